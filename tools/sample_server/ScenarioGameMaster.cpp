// The "game-master" scenario of the sample server: the game master "Tester" (id 101) enters
// the world and is sent a letter from player 2 (199/3), a player look-up with two players
// (16/14), a question (16/1) and, for monitor slot 1, the trace of player 2 (200/103) with a
// protocol and a chat line (200/104); then, cut short, a game-id result (16/28) and a second
// trace state of slot 1 (200/103 ending after its slot). A 199/1 naming a player is answered with 199/1 for
// that player; each reply 199/3 with its confirmation 199/7.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kGmTesterId = 101;
constexpr std::int32_t kGmWriterId = 2;

void GmPut32(std::string &b, std::int32_t v)
{
	for (int i = 0; i < 4; ++i)
		b.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

std::string GmName(std::string_view name) { return std::string(1, static_cast<char>(name.size())) + std::string(name); }

std::string GmTesterRecord()
{
	SamplePlayerRecord r = SampleOwnCharacter();
	r.id = kGmTesterId;
	r.name = "Tester";
	return PlayerRecordBody(SampleOwnRecordKind, r);
}

// 199/3: the sender, the date-time it was sent (2026/12/19 10:30), the text.
std::string GmLetterBody()
{
	std::string b = SampleBody(199, 3);
	GmPut32(b, kGmWriterId);
	const double sent = 46375.4375;
	char bytes[8];
	std::memcpy(bytes, &sent, 8);
	b.append(bytes, 8);
	return b + "Please help";
}

// 16/14: the count, then id and name per player.
std::string GmLookUpBody()
{
	std::string b = SampleBody(16, 14, std::string { 2, 0 });
	GmPut32(b, kGmWriterId);
	b += GmName("Writer");
	GmPut32(b, 3);
	return b + GmName("Reader");
}

// 16/1 in mode 1: the question, three answers, the rest the fourth.
std::string GmQuestionBody()
{
	return SampleBody(16, 1, std::string(1, '\x01')) + GmName("Which is red?") + GmName("Apple") + GmName("Sky")
	    + GmName("Sea") + "Snow";
}

std::vector<std::string> GmMonitorBodies()
{
	std::string trace = SampleBody(200, 103, std::string { 1, 1 });
	GmPut32(trace, kGmWriterId);
	trace += std::string { 3, 0 };
	std::string chat = SampleBody(200, 104, std::string { 2, 1, 1 });
	GmPut32(chat, kGmWriterId);
	// Cut after the slot: the slot keeps its trace.
	const std::string cutTrace = SampleBody(200, 103, std::string { 1, 1 });
	return { trace, SampleBody(200, 104, std::string { 1, 1, 5, 6 }), chat + "hi all", cutTrace };
}

std::int32_t GmRead32(std::string_view body, std::size_t at)
{
	std::uint32_t v = 0;
	for (std::size_t i = 0; i < 4 && at + i < body.size(); ++i)
		v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(body[at + i])) << (8 * i);
	return static_cast<std::int32_t>(v);
}

} // namespace

void InstallGameMasterScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(
	    server, false,
	    [] {
		    // The game id cut to two bytes: no result line.
		    std::vector<std::string> bodies { GmLetterBody(), GmLookUpBody(), GmQuestionBody(),
			    SampleBody(16, 28, std::string { 9, 0 }) };
		    for (std::string &body : GmMonitorBodies())
			    bodies.push_back(std::move(body));
		    return bodies;
	    },
	    GmTesterRecord());
	// 199/1: target id, own id. The answer names the target.
	server.Respond(scripted::KindSub(199, 1), [](std::string_view body) -> std::vector<std::string> {
		std::string answer = SampleBody(199, 1);
		GmPut32(answer, GmRead32(body, 2));
		return { answer };
	});
	// 199/3: own id, mail id, player id, time, text. The answer confirms that mail.
	server.Respond(scripted::KindSub(199, 3), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 12) return {};
		std::string answer = SampleBody(199, 7);
		GmPut32(answer, GmRead32(body, 8));
		return { answer + std::string(body.substr(6, 2)) };
	});
}

} // namespace orvel::sample
