// "marriage": the visitor (id 2, "Visitor") stands beside the player. The chat line
// "propose" brings the visitor's proposal (45/1); the acceptance (45/11) is answered with
// three ceremony steps (45/21), the wedding start twice (45/20 code 29; the second is not
// shown again) and the couple card (45/3). The card's request (45/4) is answered with the spouse online (45/6). "divorce"
// brings the spouse's divorce (45/23); the agreement (45/12) is answered with "Divorced"
// (45/24 code 2) and the spouse id cleared (code 9). "board" opens the notice board (82/9);
// its page request (82/2) is answered with two rows (82/1) and the page (82/4), the
// request to write (82/5) with the permission (82/8), a notice asked for (82/3) with the
// Visitor's notice (82/2). The default run answers the board
// the same way.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kBoardKind = 82;
constexpr std::uint32_t kMarriageVisitorId = 2;

void PutLong(std::string &b, std::string_view text)
{
	detail::PutU32(b, static_cast<std::uint32_t>(text.size()));
	b += text;
}

std::string Visitor()
{
	SamplePlayerRecord p;
	p.id = static_cast<std::int32_t>(kMarriageVisitorId);
	p.name = "Visitor";
	p.bodyType = 4;
	p.level = 35;
	p.x = 330;
	p.y = 300;
	p.looks = { { SampleCoatItem, 0 } };
	constexpr std::uint8_t kOtherRecordKind = 4;
	return PlayerRecordBody(kOtherRecordKind, p);
}

// The player at level 20, so the board lets it write.
std::string OwnRecord()
{
	SamplePlayerRecord own = SampleOwnCharacter();
	own.level = 20;
	return PlayerRecordBody(SampleOwnRecordKind, own);
}

std::string Ceremony(std::uint8_t step, bool couple)
{
	std::string b = Head(kMarriageKind, 21);
	b.push_back(static_cast<char>(step));
	if (couple) {
		detail::PutU32(b, static_cast<std::uint32_t>(SampleOwnCharacter().id));
		detail::PutU32(b, kMarriageVisitorId);
	}
	return b;
}

std::string WeddingStart()
{
	std::string b = Head(kMarriageKind, 20);
	b.push_back(29);
	detail::PutU32(b, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	detail::PutU32(b, kMarriageVisitorId);
	detail::PutStr8(b, "Sample");
	detail::PutStr8(b, "Visitor");
	b += "Chapel";
	return b;
}

// 45/3: the visitor as the spouse, with five values, level 35, a warrior, on the harbour.
std::string CoupleCard()
{
	std::string b = Head(kMarriageKind, 3);
	detail::PutU32(b, kMarriageVisitorId);
	b += std::string { 4, 1, 0, 1, 2 }; // gender, look words and byte, element
	for (int i = 0; i < 6; ++i)
		detail::PutU16(b, 0);
	detail::PutU32(b, 444444444);
	detail::PutU32(b, 444444444);
	detail::PutU16(b, 0);
	detail::PutU16(b, 0);
	for (const std::uint16_t v : { 11, 12, 13, 14, 15 })
		detail::PutU16(b, v);
	b.push_back(35);
	detail::PutU32(b, 0);
	b.push_back(0);
	b.push_back(8);
	detail::PutU16(b, SampleWorldMap);
	PutLong(b, "Visitor");
	PutLong(b, "Harbour hand");
	PutLong(b, "Sweetheart");
	detail::PutU32(b, 3);
	return b;
}

std::string BoardRow(std::string_view author, std::string_view title, double date, std::uint32_t authorId,
    std::uint32_t key)
{
	std::string b;
	PutLong(b, author);
	PutLong(b, title);
	PutDate(b, date);
	detail::PutU32(b, authorId);
	detail::PutU32(b, key);
	return b;
}

std::vector<std::string> BoardPage()
{
	// Two rows, written 2023/03/15 18:00 and the next day at noon; the list ends short.
	std::string rows = Head(kBoardKind, 1) + BoardRow("Visitor", "Fish for sale", 45000.75, kMarriageVisitorId, 71)
	    + BoardRow("Cara", "Lost hat", 45001.5, 5, 72);
	std::string page = Head(kBoardKind, 4);
	detail::PutU32(page, 2);
	page.push_back(1);
	return { rows, page };
}

std::vector<std::string> MarriageChat(std::string_view body)
{
	const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
	if (line == "propose") {
		std::string b = Head(kMarriageKind, 1);
		detail::PutU32(b, kMarriageVisitorId);
		return { b };
	}
	if (line == "divorce") {
		std::string b = Head(kMarriageKind, 23);
		detail::PutU32(b, kMarriageVisitorId);
		b.push_back(1);
		return { b };
	}
	if (line == "board") return { Head(kBoardKind, 9) };
	return {};
}

} // namespace

void InstallBoardAnswers(scripted::ScriptedServer &server)
{
	server.Respond(scripted::KindSub(kBoardKind, 2), [](std::string_view) { return BoardPage(); });
	std::string permission = Head(kBoardKind, 8);
	permission.push_back(1);
	server.Answer(scripted::KindSub(kBoardKind, 5), { permission });
	// A notice asked for (82/3) is the Visitor's: its author, title, date, body and author id.
	std::string notice = Head(kBoardKind, 2);
	PutLong(notice, "Visitor");
	PutLong(notice, "Fish for sale");
	PutDate(notice, 45000.75);
	const std::string_view text = "Fresh carp at the harbour";
	detail::PutU32(notice, static_cast<std::uint32_t>(text.size()));
	detail::PutU32(notice, kMarriageVisitorId);
	notice += text;
	server.Answer(scripted::KindSub(kBoardKind, 3), { notice });
}

void InstallMarriageScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { Visitor() }; }, OwnRecord());
	InstallBoardAnswers(server);
	server.Respond(scripted::KindSub(kMarriageKind, 11), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 11 || body[10] != 1) return {};
		return { Ceremony(5, true), Ceremony(2, false), Ceremony(25, false), WeddingStart(), WeddingStart(), CoupleCard() };
	});
	std::string online = Head(kMarriageKind, 6);
	online += std::string { 0, 1 };
	server.Answer(scripted::KindSub(kMarriageKind, 4), { online });
	std::string divorced = Head(kMarriageKind, 24), cleared = Head(kMarriageKind, 24);
	divorced.push_back(2);
	cleared.push_back(9);
	server.Answer(scripted::KindSub(kMarriageKind, 12), { divorced, cleared });
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) { return MarriageChat(body); });
}

} // namespace orvel::sample
