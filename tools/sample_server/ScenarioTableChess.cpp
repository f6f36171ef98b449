// The table games (scenario "table-chess", and the sample run's answers): a ZMChess game the
// chat line "chess" starts, where the player discards and the second seat wins on that
// piece; the big/small table's throw; ShiBaDou's turn ("dice"), both throws and the
// outcome; the lotto's purchase and the draw ("draw").
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SampleScript.h"
#include "ScenarioChat.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kTableDiceKind = 58, kTableBettingKind = 59, kTableChessKind = 60, kTableLottoKind = 61;
constexpr std::uint8_t kTableChatKind = 2;
constexpr std::uint32_t kTableEchoId = 3, kTableSeat3Id = 901, kTableSeat4Id = 902;
constexpr std::uint32_t kTableSeatGold = 5000;

std::string TableBytes(std::initializer_list<unsigned> values)
{
	std::string b;
	for (unsigned v : values)
		b.push_back(static_cast<char>(v & 0xFF));
	return b;
}

std::string TableI32(std::uint32_t v) { return TableBytes({ v, v >> 8, v >> 16, v >> 24 }); }

std::string Chess(unsigned sub, std::initializer_list<unsigned> values)
{
	return TableBytes({ kTableChessKind, sub }) + TableBytes(values);
}

std::string Seat(unsigned seat, std::uint32_t id) { return TableBytes({ seat }) + TableI32(id) + TableI32(kTableSeatGold); }

constexpr std::uint8_t kTableGoldKind = 26, kTableGoldSet = 4;
constexpr std::uint32_t kTablePlayerGold = 5000;

// The table: the player's gold for the stakes, the player at seat 1 (the banker) with three
// others; the deal of 11, 12, 14 and 27, the first turn, and the banker's fifth piece 25.
std::vector<std::string> ChessStart()
{
	return { TableBytes({ kTableGoldKind, kTableGoldSet }) + TableI32(kTablePlayerGold),
		Chess(1, { 11, 1 }) + Seat(2, kTableEchoId) + Seat(3, kTableSeat3Id) + Seat(4, kTableSeat4Id),
		Chess(3, { 1, 1 }), Chess(1, { 7, 31, 1, 0, 0, 0, 11 }), Chess(1, { 7, 30, 2, 0, 0, 0, 12 }),
		Chess(1, { 7, 29, 3, 0, 0, 0, 14 }), Chess(1, { 7, 28, 4, 0, 0, 0, 27 }), Chess(2, { 7, 16, 4, 4, 4, 4 }),
		Chess(3, { 3, 1 }), Chess(1, { 7, 15, 5, 4, 4, 4, 25 }) };
}

// A discard: the server takes it, the second seat wins on it (one point, the player gave
// the piece) and the game ends with the hands shown.
std::vector<std::string> ChessDiscard(unsigned position)
{
	return { Chess(1, { 5, 1, 4, 4, 4, 4, 25, 2, position }), Chess(2, { 2, 2, 1, 6 }),
		Chess(3, { 5, 4, 11, 12, 14, 27, 4, 24, 26, 22, 22, 0, 0 }) };
}

void InstallChessAnswers(scripted::ScriptedServer &server)
{
	server.Respond(scripted::KindSub(kTableChessKind, 1), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 4 || static_cast<std::uint8_t>(body[2]) != 5) return {};
		return ChessDiscard(static_cast<std::uint8_t>(body[3]));
	});
}

// The big/small bet: the dice 3, 5 and 6 (big) and the stake back as the amount.
void InstallDiceAnswers(scripted::ScriptedServer &server)
{
	server.Respond(scripted::Kind(kTableDiceKind), [](std::string_view body) -> std::vector<std::string> {
		const std::string stake = body.size() >= 6 ? std::string(body.substr(2, 4)) : TableI32(0);
		return { TableBytes({ kTableDiceKind, 1, 3, 5, 6, 1 }) + stake };
	});
}

// ShiBaDou: the player's throw, the turn to the house, the house's throw, the player wins;
// then the next game's turn is the player's again.
void InstallShiBaDouAnswers(scripted::ScriptedServer &server)
{
	server.Answer(scripted::KindSub(kTableBettingKind, 1),
	    { TableBytes({ kTableBettingKind, 2, 4, 4, 2, 6 }), TableBytes({ kTableBettingKind, 1, 1 }),
	        TableBytes({ kTableBettingKind, 2, 3, 3, 1, 4 }), TableBytes({ kTableBettingKind, 3, 2 }),
	        TableBytes({ kTableBettingKind, 1, 2 }) });
}

// The lotto: every purchase is taken, and the pool grows.
void InstallLottoAnswers(scripted::ScriptedServer &server)
{
	server.Answer(scripted::KindSub(kTableLottoKind, 1),
	    { TableBytes({ kTableLottoKind, 3, 3 }), TableBytes({ kTableLottoKind, 2 }) + TableI32(15000) });
}

} // namespace

std::optional<std::vector<std::string>> TableGamesChatAnswer(std::string_view body)
{
	const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
	if (line == "chess") return ChessStart();
	if (line == "dice") return std::vector<std::string> { TableBytes({ kTableBettingKind, 1, 2 }) };
	if (line == "draw")
		return std::vector<std::string> { TableBytes({ kTableLottoKind, 4 }),
			TableBytes({ kTableLottoKind, 9, 5, 12, 19, 23, 37, 41 }),
			TableBytes({ kTableLottoKind, 8, 1 }) + TableI32(1) + TableI32(80000),
			TableBytes({ kTableLottoKind, 10 }) + "Echo" };
	return std::nullopt;
}

void InstallTableGameAnswers(scripted::ScriptedServer &server)
{
	InstallChessAnswers(server);
	InstallDiceAnswers(server);
	InstallShiBaDouAnswers(server);
	InstallLottoAnswers(server);
}

void InstallTableChessScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallMinigameScenario(server, config);
	InstallTableGameAnswers(server);
	server.Respond(scripted::Kind(kTableChatKind), [](std::string_view body) {
		if (auto answer = TableGamesChatAnswer(body)) return *answer;
		if (auto answer = MinigameChatAnswer(body)) return *answer;
		return SampleChatEcho(body);
	});
}

} // namespace orvel::sample
