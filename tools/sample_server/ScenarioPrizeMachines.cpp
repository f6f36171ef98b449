// The paid prize machines of the sample server: the points query (34/1) answered with a
// balance of 500 (35/4); the egg machine's play with prize slot 3 and its delivery mark;
// the slot machines' prize 2 on the reels 3, 5 and 7; the reel games' prize 2;
// the crane's drop accepted with its reward; the wheel's board on every open or new-board
// request (57/14 operation 1) and its play accepted (57/14 operation 4) with stop cell 3.
// "reel-bad-prize": the same, reel game 11 answering with a prize index past its table.
// "reel-bad-stop": the same, reel game 11 answering with a line result whose second stop
// lies past 8, then the line-win kind.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kSportKind = 57;
constexpr std::uint32_t kCraneReward = 34422;
constexpr std::uint8_t kEggSlot = 3, kWheelStop = 3;

std::string Body(std::uint8_t kind, std::uint8_t sub, std::string_view rest)
{
	return std::string { static_cast<char>(kind), static_cast<char>(sub) } + std::string(rest);
}

std::string Int32(std::uint32_t v)
{
	return Bytes({ static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
	    static_cast<std::uint8_t>(v >> 24) });
}

// Cell 1 the A prize, 2 a B prize, 3 a C prize, the rest D prizes.
std::string WheelBoard()
{
	std::string codes = Bytes({ 1, 1, 46, 91 });
	for (std::uint8_t code = 136; codes.size() < 21; ++code)
		codes.push_back(static_cast<char>(code));
	return Body(kSportKind, 14, codes);
}

} // namespace

void InstallPrizeMachineAnswers(scripted::ScriptedServer &server, bool answerPoints)
{
	if (answerPoints)
		server.Answer(scripted::KindSub(34, 1), { Body(35, 4, Int32(500) + Int32(0) + std::string(8, '\0')) });
	for (const std::uint8_t egg : { std::uint8_t { 6 }, std::uint8_t { 37 } })
		server.Answer(scripted::KindSub(kMachineKind, egg),
		    { Body(kMachineKind, egg, Bytes({ 1, kEggSlot })), Body(kMachineKind, egg, Bytes({ 3 })) });
	// Slot machines 8 and 10: prize 2 on the reels 3, 5, 7, one item; machine 19 without a count.
	for (const std::uint8_t slot : { std::uint8_t { 8 }, std::uint8_t { 10 } })
		server.Answer(scripted::KindSub(kMachineKind, slot), { Body(kMachineKind, slot, Bytes({ 1, 2, 3, 5, 7, 1 })) });
	server.Answer(scripted::KindSub(kMachineKind, 19), { Body(kMachineKind, 19, Bytes({ 1, 2, 3, 5, 7 })) });
	// The reel games: the play accepted, then a full result with prize 2 at stop positions 1, 2, 3.
	for (const std::uint8_t reels : { std::uint8_t { 11 }, std::uint8_t { 12 }, std::uint8_t { 14 } })
		server.Answer(scripted::KindSub(kMachineKind, reels),
		    { Body(kMachineKind, reels, Bytes({ 1 })), Body(kMachineKind, reels, Bytes({ 3, 2, 1, 2, 3 })) });
	// The punching machine: the prize after the outcome, the consolation prize after giving up.
	server.Respond(scripted::KindSub(kMachineKind, 9), [](std::string_view body) -> std::vector<std::string> {
		const std::uint8_t op = body.size() >= 4 && body[3] == 2 ? 4 : 3;
		return { Body(kMachineKind, 9, Bytes({ op }) + Int32(kCraneReward)) };
	});
	server.Answer(scripted::KindSub(kMachineKind, 7),
	    { Body(kMachineKind, 7, Bytes({ 1 })), Body(kMachineKind, 7, Bytes({ 3 }) + Int32(kCraneReward)) });
	server.Respond(scripted::KindSub(kSportKind, 14), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3) return {};
		if (body[2] == 1 || body[2] == 3) return { WheelBoard() };
		if (body[2] == 2) return { Body(kSportKind, 14, Bytes({ 2, 1 })) };
		return {};
	});
	server.Answer(scripted::KindSub(kMachineKind, 30),
	    { Body(kSportKind, 14, Bytes({ 4, 1 })), Body(kMachineKind, 30, Bytes({ 3, kWheelStop, 1 })) });
}

void InstallPrizeMachinesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallMinigameScenario(server, config);
	InstallPrizeMachineAnswers(server, true);
}

void InstallReelBadPrizeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallPrizeMachinesScenario(server, config);
	// The newest rule answers: reel game 11's play accepted, then a full result with prize
	// index 11, which the machine does not have.
	server.Answer(scripted::KindSub(kMachineKind, 11),
	    { Body(kMachineKind, 11, Bytes({ 1 })), Body(kMachineKind, 11, Bytes({ 3, 11, 1, 2, 3 })) });
}

void InstallReelBadStopScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallPrizeMachinesScenario(server, config);
	// The newest rule answers: reel game 11's play accepted, then a line result (status 4)
	// with prize 2, stops 1 and 9 (past the reel's 8) and 3, and the line-win kind 1.
	server.Answer(scripted::KindSub(kMachineKind, 11),
	    { Body(kMachineKind, 11, Bytes({ 1 })), Body(kMachineKind, 11, Bytes({ 4, 2, 1, 9, 3, 1 })) });
}

} // namespace orvel::sample
