// The games played against the server (scenario "server-games", and the sample run's
// answers): five-in-a-row, where the second player Echo sits down, plays a stone and
// loses (or stands up mid-game at the chat line "rise"; "my stone" and "echo stone" place a
// stone of either side); the card-pairs payment with its
// balance and prize (the chat line "tokens" puts tokens into the bag); and the two quiz
// events started by the chat lines "quiz" and "zone" ("transformed quiz" turns the player into
// the elder first).
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "ScenarioBytes.h"
#include "ScenarioChat.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kGameKind = 57, kGobangSub = 11;
constexpr std::uint16_t kCardToken = 34475;
constexpr std::uint32_t kGameRivalId = 3; // Echo of the chat scenarios

std::string LowBytes(std::initializer_list<unsigned> values)
{
	std::string b;
	for (unsigned v : values)
		b.push_back(static_cast<char>(v & 0xFF));
	return b;
}

std::string Id32(std::uint32_t id) { return LowBytes({ id, id >> 8, id >> 16, id >> 24 }); }

std::string Gobang(std::initializer_list<unsigned> values)
{
	return LowBytes({ kGameKind, kGobangSub }) + LowBytes(values);
}

// The table the player last sat at (for the chat line "rise").
std::shared_ptr<unsigned> gGobangTable = std::make_shared<unsigned>(0);

void InstallGobangAnswers(scripted::ScriptedServer &server)
{
	// Entering the hall: Echo's record, the hall list, the stakes and Echo at table 1.
	auto table = gGobangTable;
	server.Respond(scripted::KindSub(kGameKind, kGobangSub), [table](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3) return {};
		switch (static_cast<std::uint8_t>(body[2])) {
		case 1:
			return { SampleEchoRecordBody(360, 300), Gobang({ 1, 2, 0 }) + Id32(OwnId()) + Id32(kGameRivalId),
				Gobang({ 7, 1, 1 }), Gobang({ 3, 1, 1 }) + Id32(kGameRivalId) };
		case 3:
			// The player sits at the table asked for; Echo takes the other seat.
			*table = body.size() > 3 ? static_cast<std::uint8_t>(body[3]) : 0;
			return { Gobang({ 4, 1, 1 }), Gobang({ 2, *table, 0 }), Gobang({ 3, *table, 1 }) + Id32(OwnId()),
				Gobang({ 3, *table, 2 }) + Id32(kGameRivalId) };
		case 4:
			return { Gobang({ 5, *table }) };
		case 5: {
			// The stone comes back, Echo answers below it, and the server calls five in a
			// column from the player's stone a win.
			const unsigned cell = body.size() > 3 ? static_cast<std::uint8_t>(body[3]) : 0;
			const unsigned top = cell % 15 > 10 ? cell - 4 : cell;
			return { Gobang({ 6, 1, 1, cell }), Gobang({ 6, 1, 2, cell + 15 }),
				Gobang({ 6, 2, 1, top, top + 1, top + 2, top + 3, top + 4 }) };
		}
		case 6:
			return { Gobang({ 4, *table, 1 }), Gobang({ 4, *table, 2 }) };
		default:
			return {};
		}
	});
}

constexpr std::uint8_t kQuizSub = 8;
constexpr std::uint16_t kQuizMap = 10079, kQuizQuestion = 0x0102;
constexpr unsigned kQuizRight = 3;

std::string Quiz(std::initializer_list<unsigned> values)
{
	return LowBytes({ kGameKind, kQuizSub }) + LowBytes(values);
}

std::string QuizQuestion()
{
	std::string b = Quiz({ 1, kQuizQuestion & 0xFF, kQuizQuestion >> 8 }) + Str8("Which sea is the harbour on?");
	for (std::string_view answer : { "North", "South", "East", "West" })
		b += Str8(answer);
	return b;
}

void InstallQuizAnswers(scripted::ScriptedServer &server)
{
	// The answer: the result (right or wrong), the ranking phase, the board, the winners,
	// then the player goes back to the harbour. Leaving: the first request goes unanswered,
	// the repeat closes the window.
	auto leaves = std::make_shared<int>(0);
	server.Respond(scripted::KindSub(kGameKind, kQuizSub), [leaves](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3) return {};
		if (body[2] == 2) return ++*leaves % 2 == 0 ? std::vector<std::string> { Quiz({ 4 }) } : std::vector<std::string> {};
		if (body[2] != 3) return {};
		const unsigned chosen = body.size() > 3 ? static_cast<std::uint8_t>(body[3]) : 0;
		return { Quiz({ 5, kQuizRight, 6, chosen == kQuizRight ? 1u : 2u }), Quiz({ 9 }),
			Quiz({ 2, 2 }) + Id32(OwnId()) + Id32(kGameRivalId), Quiz({ 10, 1 }) + Str8("Sample"),
			SampleMapChangeBody(SampleWorldMap, 400, 300) };
	});
}

constexpr std::uint8_t kCardSub = 9, kPaySub = 16, kBalanceKind = 35;
constexpr std::uint32_t kCardPrize = 1003; // the sample hat
constexpr std::int32_t kSamplePoints = 120;

std::string Balance(std::int32_t points)
{
	return LowBytes({ kBalanceKind, 4 }) + Id32(static_cast<std::uint32_t>(points)) + Id32(0);
}

std::string Cards(std::initializer_list<unsigned> values)
{
	return LowBytes({ kGameKind, kCardSub }) + LowBytes(values);
}

// The card pairs' hand: the payment taken and the hand started, each card's face (the two
// cards of a try match), the open board. The stage counts the cards turned.
std::shared_ptr<unsigned> InstallCardPlayAnswers(scripted::ScriptedServer &server)
{
	server.Answer(scripted::KindSub(kMachineKind, kPaySub),
	    { LowBytes({ kMachineKind, kPaySub, 1 }), Cards({ 5 }), Balance(kSamplePoints - 10) });
	auto stage = std::make_shared<unsigned>(0);
	server.Respond(scripted::KindSub(kGameKind, kCardSub), [stage](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3) return {};
		if (body[2] == 3) {
			const unsigned card = body.size() > 3 ? static_cast<std::uint8_t>(body[3]) : 0;
			*stage = *stage % 4 + 1;
			return { Cards({ 3, card, 7, *stage }) };
		}
		if (body[2] == 4) return { Cards({ 4, 7, 7, 3, 3, 9, 9, 12, 12 }) };
		return {};
	});
	return stage;
}

// The balance on every points query, and a player leaving the card pairs after the first
// try gets the consolation prize before the end.
void InstallCardPrizeAnswers(
    scripted::ScriptedServer &server, std::shared_ptr<unsigned> stage, std::shared_ptr<unsigned> lastGame)
{
	server.Answer(scripted::KindSub(kPointsKind, 1), { Balance(kSamplePoints) });
	server.Respond(scripted::KindSub(kGameKind, 1), [stage, lastGame](std::string_view) -> std::vector<std::string> {
		const std::string end = LowBytes({ kGameKind, 2 });
		if (*lastGame != 16 || *stage < 2) return { end };
		*stage = 0;
		return { LowBytes({ kMachineKind, kPaySub, 4 }) + Id32(kCardPrize), end };
	});
}

constexpr std::uint8_t kDigSub = 20, kZoneSub = 10;
constexpr std::uint16_t kZoneMap = 10095;

std::string Zone(std::initializer_list<unsigned> values)
{
	return LowBytes({ kGameKind, kZoneSub }) + LowBytes(values);
}

std::string ZoneQuestion()
{
	std::string b = Zone({ 3 }) + Str8("Where does the ferry leave from?");
	for (std::string_view answer : { "The pier", "The gate", "The hill", "The inn" })
		b += Str8(answer);
	return b;
}

// Quiz Zone: leaving, as for Quiz Time, is answered on the repeat.
void InstallZoneAnswers(scripted::ScriptedServer &server)
{
	auto leaves = std::make_shared<int>(0);
	server.Respond(scripted::KindSub(kGameKind, kZoneSub), [leaves](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3 || body[2] != 2) return {};
		return ++*leaves % 2 == 0 ? std::vector<std::string> { Zone({ 2 }) } : std::vector<std::string> {};
	});
}

// The digging: the first dig finds nothing, the next one the sample hat, and so on.
void InstallDigAnswers(scripted::ScriptedServer &server)
{
	auto digs = std::make_shared<unsigned>(0);
	server.Respond(scripted::KindSub(kMachineKind, kDigSub), [digs](std::string_view) -> std::vector<std::string> {
		if (++*digs % 2 == 1) return { LowBytes({ kMachineKind, kDigSub, 1 }) };
		return { LowBytes({ kMachineKind, kDigSub, 3 }) + Id32(kCardPrize) + LowBytes({ 1 }) };
	});
}

constexpr std::uint8_t kDuelRequestKind = 94, kDuelRequestSub = 15, kDuelKind = 104, kLobbySub = 11, kDuelSub = 12;

std::string Lobby(std::initializer_list<unsigned> values)
{
	return LowBytes({ kDuelKind, kLobbySub }) + LowBytes(values);
}
std::string Duel(std::initializer_list<unsigned> values)
{
	return LowBytes({ kDuelKind, kDuelSub }) + LowBytes(values);
}

// One table of the lobby's table list: the table and its two seats.
std::string TableList(unsigned table, std::uint32_t seat1, std::uint32_t seat2)
{
	return Lobby({ 1, 2 }) + Id32(1) + LowBytes({ table }) + Id32(seat1) + Id32(seat2);
}

// The duel: Echo waits at table 1; the player sits down beside him, accepts, throws once
// and wins; the exit closes the game.
void InstallDuelAnswers(scripted::ScriptedServer &server)
{
	auto table = std::make_shared<unsigned>(1);
	server.Respond(scripted::KindSub(kDuelRequestKind, kDuelRequestSub), [table](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3) return {};
		switch (static_cast<std::uint8_t>(body[2])) {
		case 1:
			return { SampleEchoRecordBody(360, 300), TableList(1, kGameRivalId, 0) };
		case 2:
			*table = body.size() > 3 ? static_cast<std::uint8_t>(body[3]) : 1;
			return { TableList(*table, kGameRivalId, OwnId()), Lobby({ 2 }) + Id32(kGameRivalId) };
		case 6:
			return { Duel({ 1, *table, 2 }) + Id32(10) };
		case 4:
			// Whatever the power asked for, the server throws with 50: the ball lands on the cat.
			return { Duel({ 3, 50, 60, 100 }) };
		case 5:
			return { Duel({ 5, 2 }) };
		case 255:
			return { Duel({ 255 }) };
		default:
			return {};
		}
	});
}

} // namespace

std::optional<std::vector<std::string>> ServerGamesChatAnswer(std::string_view body)
{
	const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
	if (line == "quiz") return std::vector<std::string> { SampleMapChangeBody(kQuizMap, 400, 300), Quiz({ 3 }), QuizQuestion() };
	// "transformed quiz": the player is turned into the glade's elder (5/5) before the same.
	if (line == "transformed quiz")
		return std::vector<std::string> { SampleBody(5, 5, Id32(OwnId()) + LowBytes({ SampleElder, SampleElder >> 8 })),
			SampleMapChangeBody(kQuizMap, 400, 300), Quiz({ 3 }), QuizQuestion() };
	// "zone" opens Quiz Zone on its stage with a question and the board; "zone result" gives
	// the right answer, the winners and the way back to the harbour.
	if (line == "zone")
		return std::vector<std::string> { SampleMapChangeBody(kZoneMap, 400, 300), Zone({ 1 }), ZoneQuestion(),
			Zone({ 7, 2 }) + Id32(OwnId()) + Id32(kGameRivalId) };
	// "tokens": the bag again with ten card-pairs tokens in slot 3.
	if (line == "tokens")
		return std::vector<std::string> { SampleBagBody(
		    { { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, kCardToken, 10 } }) };
	// "leave": Echo leaves the duel's table.
	if (line == "leave") return std::vector<std::string> { Duel({ 254 }) + Id32(kGameRivalId) };
	// "my stone": the server places the player's own black stone on cell 0, which hands the
	// turn to Echo; "echo stone": Echo's white one on cell 112 hands it back.
	if (line == "my stone") return std::vector<std::string> { Gobang({ 6, 1, 1, 0 }) };
	if (line == "echo stone") return std::vector<std::string> { Gobang({ 6, 1, 2, 112 }) };
	// "rise": Echo stands up from the player's five-in-a-row table (seat 2) mid-game.
	if (line == "rise") return std::vector<std::string> { Gobang({ 4, *gGobangTable, 2 }) };
	if (line == "zone result")
		return std::vector<std::string> { Zone({ 4, 1, 3 }), Zone({ 5, 1 }) + Str8("Sample"),
			SampleMapChangeBody(SampleWorldMap, 400, 300) };
	return std::nullopt;
}

namespace {

std::shared_ptr<unsigned> gCardStage;

} // namespace

void InstallServerGameAnswers(scripted::ScriptedServer &server)
{
	InstallGobangAnswers(server);
	InstallQuizAnswers(server);
	InstallZoneAnswers(server);
	InstallDuelAnswers(server);
	InstallDigAnswers(server);
	gCardStage = InstallCardPlayAnswers(server);
}

void InstallServerGamesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallMinigameScenario(server, config);
	InstallServerGameAnswers(server);
	auto lastGame = std::make_shared<unsigned>(0);
	InstallCardPrizeAnswers(server, gCardStage, lastGame);
	server.Respond(scripted::Kind(kChatKind), [lastGame](std::string_view body) {
		const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
		if (line.substr(0, 5) == "game ") *lastGame = static_cast<unsigned>(std::atoi(std::string(line.substr(5)).c_str()));
		if (auto answer = ServerGamesChatAnswer(body)) return *answer;
		if (auto answer = MinigameChatAnswer(body)) return *answer;
		return SampleChatEcho(body);
	});
}

} // namespace orvel::sample
