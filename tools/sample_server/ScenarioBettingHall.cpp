// The betting hall of the pipe race (game 41, 106/11) and the jewel swap (game 44, 106/10)
// (scenario "table-games", and the sample run's answers): entering a hall brings the
// player 1,000 gold, the hall's two members and Echo waiting at table 2 with an ante of
// 100. When the player takes a table, Echo leaves table 2 and sits down beside the player;
// the player's start starts the table. The server then plays its side of one match: in
// the pipe race the first piece placed is accepted, water flows through it and the player
// wins; in the jewel swap a swap is made, three jewels vanish, the board settles, the top
// two jewels of column 1 vanish and the two waiting above it fall in, and the player wins.
// Back in the hall both seats are freed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioChat.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kHallKind = 106, kPipeSub = 11, kJewelSub = 10;
constexpr std::uint32_t kHallRivalId = 3; // Echo of the chat scenarios
constexpr std::uint32_t kHallGold = 1000;
constexpr unsigned kRivalTable = 2, kRivalAnteCode = 2;

std::string HallBytes(std::initializer_list<unsigned> values)
{
	std::string b;
	for (unsigned v : values)
		b.push_back(static_cast<char>(v & 0xFF));
	return b;
}

std::string HallI32(std::int64_t v)
{
	const auto u = static_cast<std::uint32_t>(v);
	return HallBytes({ u, u >> 8, u >> 16, u >> 24 });
}

std::uint32_t HallOwnId() { return static_cast<std::uint32_t>(SampleOwnCharacter().id); }

std::int32_t HallReadI32(std::string_view body, std::size_t at)
{
	if (body.size() < at + 4) return 0;
	std::uint32_t v = 0;
	for (std::size_t i = 0; i < 4; ++i)
		v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(body[at + i])) << (8 * i);
	return static_cast<std::int32_t>(v);
}

// The hall's answers both games share: entering, taking a seat, starting and going back.
std::vector<std::string> HallAnswer(std::uint8_t sub, std::string_view body, unsigned &table,
    const std::vector<std::string> &started)
{
	const auto hall = [sub](std::initializer_list<unsigned> values) { return HallBytes({ kHallKind, sub }) + HallBytes(values); };
	switch (static_cast<std::uint8_t>(body[2])) {
	case 1:
		return { HallBytes({ 26, 4 }) + HallI32(kHallGold), SampleEchoRecordBody(360, 300),
			hall({ 1, 2, 0 }) + HallI32(HallOwnId()) + HallI32(kHallRivalId), hall({ 2, kRivalTable, kRivalAnteCode }),
			hall({ 3, kRivalTable, 1 }) + HallI32(kHallRivalId) };
	case 3: {
		// The seat asked for, with the ante it names; Echo moves over beside the player.
		table = body.size() > 3 ? static_cast<std::uint8_t>(body[3]) : 0;
		const unsigned code = body.size() > 4 ? static_cast<std::uint8_t>(body[4]) : 0;
		return { hall({ 2, table, code }), hall({ 3, table, 1 }) + HallI32(HallOwnId()), hall({ 4, kRivalTable, 1 }),
			hall({ 3, table, 2 }) + HallI32(kHallRivalId) };
	}
	case 4: {
		std::vector<std::string> answer { hall({ 5, table }) };
		answer.insert(answer.end(), started.begin(), started.end());
		return answer;
	}
	case 6:
		return { hall({ 4, table, 1 }), hall({ 4, table, 2 }) };
	default:
		return {};
	}
}

std::string Pipe(std::initializer_list<unsigned> values) { return HallBytes({ kHallKind, kPipeSub }) + HallBytes(values); }

// The queue: places 0..4 (4 the current piece), the inlet and the outlet column.
std::string PipeQueue(std::initializer_list<std::int32_t> kinds, std::int32_t inlet, std::int32_t outlet)
{
	std::string b = Pipe({ 8 });
	for (std::int32_t k : kinds)
		b += HallI32(k);
	return b + HallI32(inlet) + HallI32(outlet);
}

void InstallPipeRaceAnswers(scripted::ScriptedServer &server)
{
	auto table = std::make_shared<unsigned>(0);
	server.Respond(scripted::KindSub(kHallKind, kPipeSub), [table](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3) return {};
		const std::uint8_t op = static_cast<std::uint8_t>(body[2]);
		if (op == 5) {
			// The piece goes where it was placed; water runs through it, the player's score
			// reaches 8 and the player has won.
			const std::int32_t row = HallReadI32(body, 3), column = HallReadI32(body, 7);
			std::string placed = Pipe({ 9, 1 }) + HallI32(row) + HallI32(column) + HallI32(3);
			for (std::int32_t k : { 1, 2, 4, 5, 6 })
				placed += HallI32(k);
			// The flag after the whole column (offset 11): the client reads it from offset 10.
			std::string flow = Pipe({ 10 }) + HallI32(row) + HallI32(column) + HallI32(1);
			const std::string flowPicture = Pipe({ 11, 2, static_cast<unsigned>(row), static_cast<unsigned>(column) });
			return { placed, flow, flowPicture, Pipe({ 12, 1, 8 }), Pipe({ 13, 3, 0 }) };
		}
		// Time up: a draw.
		if (op == 7) return { Pipe({ 13, 4, 0 }) };
		return HallAnswer(kPipeSub, body, *table, { PipeQueue({ 1, 2, 4, 5, 3 }, 2, 5) });
	});
}

std::string Jewel(std::initializer_list<unsigned> values) { return HallBytes({ kHallKind, kJewelSub }) + HallBytes(values); }

// The board: kinds 1..6 in a pattern with no line of three; (4,1) and (4,2) traded make
// row 4's columns 2..4 one kind.
constexpr int kJewelBoard[7][7] = {
	{ 1, 2, 3, 4, 5, 6, 1 },
	{ 3, 4, 5, 6, 1, 2, 3 },
	{ 5, 6, 1, 2, 3, 4, 5 },
	{ 1, 2, 1, 1, 4, 5, 6 },
	{ 4, 5, 6, 1, 2, 3, 4 },
	{ 6, 1, 2, 3, 4, 5, 6 },
	{ 2, 3, 4, 5, 6, 1, 2 },
};

std::string JewelBoard()
{
	std::string b = Jewel({ 8 });
	for (const auto &row : kJewelBoard)
		for (int kind : row)
			b += HallI32(kind);
	return b;
}

// The top two jewels of column 1 go and two wait above that column: the fall fills both
// gaps, the lower from the jewel waiting nearer the board.
std::vector<std::string> JewelTopOfColumnOneGoes()
{
	std::string vanish = Jewel({ 7, 1 });
	for (int r = 1; r <= 7; ++r)
		for (int c = 1; c <= 7; ++c)
			vanish.push_back(c == 1 && r <= 2 ? '\0' : '\1');
	std::string coming = Jewel({ 9 });
	for (int r = 1; r <= 7; ++r)
		for (int c = 1; c <= 7; ++c)
			coming.push_back(static_cast<char>(c != 1 ? 0 : r == 7 ? 6 : r == 6 ? 4 : 0));
	return { vanish, coming, Jewel({ 13 }) };
}

// The next jewels, one above each column.
std::string JewelsToCome()
{
	std::string b = Jewel({ 9 });
	for (int r = 1; r <= 7; ++r)
		for (int c = 1; c <= 7; ++c)
			b.push_back(static_cast<char>(r == 7 ? (c % 6) + 1 : 0));
	return b;
}

void InstallJewelSwapAnswers(scripted::ScriptedServer &server)
{
	auto table = std::make_shared<unsigned>(0);
	auto settled = std::make_shared<unsigned>(0);
	server.Respond(scripted::KindSub(kHallKind, kJewelSub), [table, settled](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3) return {};
		const std::uint8_t op = static_cast<std::uint8_t>(body[2]);
		if (op == 5) {
			// Any swap is made as asked; row 4's columns 2..4 then vanish.
			*settled = 0;
			const unsigned r1 = static_cast<unsigned>(HallReadI32(body, 3)), c1 = static_cast<unsigned>(HallReadI32(body, 7));
			const unsigned r2 = static_cast<unsigned>(HallReadI32(body, 11)), c2 = static_cast<unsigned>(HallReadI32(body, 15));
			const auto kindAt = [](unsigned r, unsigned c) {
				return r >= 1 && r <= 7 && c >= 1 && c <= 7 ? static_cast<unsigned>(kJewelBoard[r - 1][c - 1]) : 1u;
			};
			std::string vanish = Jewel({ 7, 1 });
			for (int r = 1; r <= 7; ++r)
				for (int c = 1; c <= 7; ++c)
					vanish.push_back(r == 4 && c >= 2 && c <= 4 ? '\0' : '\1');
			return { Jewel({ 6, r1, c1, kindAt(r2, c2), r2, c2, kindAt(r1, c1) }), vanish, JewelsToCome() };
		}
		// The board has settled: once more after a further vanish at the top of column 1, then
		// the score, the win, and a new swap may be chosen.
		if (op == 7 && (*settled)++ == 0) return JewelTopOfColumnOneGoes();
		if (op == 7) return { Jewel({ 12, 1 }) + HallI32(30), Jewel({ 11, 3 }), Jewel({ 10 }) };
		if (op == 8) return { Jewel({ 11, 4 }) };
		return HallAnswer(kJewelSub, body, *table, { JewelBoard(), JewelsToCome() });
	});
}

} // namespace

void InstallBettingHallAnswers(scripted::ScriptedServer &server)
{
	InstallPipeRaceAnswers(server);
	InstallJewelSwapAnswers(server);
}

void InstallBettingHallScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallMinigameScenario(server, config);
	InstallBettingHallAnswers(server);
}

} // namespace orvel::sample
