// The home life pieces of the sample house and their answers.
#include "ScenarioHouseLife.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "ScenarioHouseObjects.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kLifePlayerX = 560, kLifePlayerY = 540;
constexpr std::uint32_t kLifeLetterFrom = 2;
// 2026/12/19 in days since 1899-12-30.
constexpr double kLifeBoardDate = 46375.5;

} // namespace

std::vector<std::string> HouseLifeAfterEntry(const std::vector<SampleHousePiece> &more)
{
	std::vector<SampleHousePiece> pieces { { SampleMusicCentre, 34, 41 }, { SamplePiano, 37, 43 },
		{ SampleBlackboard, 36, 40 }, { SampleMailbox, 32, 43 }, { SampleFishBowl, 35, 43 } };
	pieces.insert(pieces.end(), more.begin(), more.end());
	std::vector<std::string> bodies = HouseAfterEntry(false, 1, pieces);
	SamplePlayerRecord self = SampleOwnCharacter();
	self.map = 63501;
	self.x = kLifePlayerX;
	self.y = kLifePlayerY;
	bodies.front() = PlayerRecordBody(SampleOwnRecordKind, self);
	// A letter from Bea through the mailbox (14/16, selector 2).
	std::string letter(1, '\2');
	detail::PutU32(letter, kLifeLetterFrom);
	letter.push_back(3);
	letter += "Bea";
	char date[8];
	std::memcpy(date, &kLifeBoardDate, sizeof date);
	letter.append(date, sizeof date);
	letter += "Come and visit";
	bodies.push_back(SampleBody(14, 16, letter));
	return bodies;
}

namespace {

void PutBoardRow(std::string &out, std::uint8_t row, std::string_view author, std::string_view text)
{
	out.push_back(static_cast<char>(row));
	detail::PutU32(out, static_cast<std::uint32_t>(author.size()));
	out += author;
	char date[8];
	std::memcpy(date, &kLifeBoardDate, sizeof date);
	out.append(date, sizeof date);
	detail::PutU32(out, static_cast<std::uint32_t>(text.size()));
	out += text;
}

// The board: a visitor's row, and the row just posted when there is one.
std::string LifeBoard(std::uint8_t postedRow, std::string_view posted)
{
	std::string rows;
	PutBoardRow(rows, 1, "Visitor", "Nice house");
	if (postedRow != 0) PutBoardRow(rows, postedRow, SampleOwnCharacter().name, posted);
	rows.push_back('\0'); // the reading stops before the last byte
	return SampleBody(72, 1, rows);
}

} // namespace

void InstallHouseLifeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseScenarioWith(server, config, false);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) { return HouseLifeAfterEntry(); });
	// 62/61: the house plays the choice (62/59 operation 1 with the index and the name).
	server.Respond(scripted::KindSub(62, 61), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 6) return {};
		return { SampleBody(62, 59, std::string(1, '\1') + std::string(body.substr(2))) };
	});
	// 62/56: the fish bowl's fish (23/160 code 9: a kind-3 and a kind-6 fish), its coins
	// and food with the window (code 11), and feeding armed (code 1); a feeding press (23/97)
	// drops a pellet (code 2 with the food left).
	server.Answer(scripted::KindSub(62, 56),
	    { SampleBody(23, 160, std::string { 9, 3, 6, 0, 0, 0, 0, 0, 0 }), SampleBody(23, 160, std::string { 11, 40, 3 }),
	        SampleBody(23, 160, std::string(1, '\1')) });
	server.Answer(scripted::KindSub(23, 97), { SampleBody(23, 160, std::string { 2, 2 }) });
	server.Respond(scripted::KindSub(72, 1), [](std::string_view) -> std::vector<std::string> { return { LifeBoard(0, {}) }; });
	server.Respond(scripted::KindSub(72, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 7) return {};
		return { LifeBoard(static_cast<std::uint8_t>(body[6]), body.substr(7)) };
	});
}

} // namespace orvel::sample
