// The sample server's "calendar" scenario: after the entry the intro quest's flag (24/5,
// flag 1), three activities (88/18: a weekly race, the snow festival on the snowfield and
// a night market), their states (88/19: soon, ongoing, on hold) and the calendar's opening
// (88/26 with 4). The festival's quest mark is the intro quest, already done, so the
// minimap's activity button does not blink. A trip to an activity (88/14) is refused with
// 88/26 reason 1, and the battle description of the bridge battle follows (88/31). The
// party finder's list (96/1) holds two recruitments.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kCalendarKind = 88, kCalendarList = 18, kCalendarStates = 19, kCalendarNotice = 26,
                       kCalendarGo = 14, kBattleDescription = 31;
constexpr std::uint16_t kBridgeBattleQuest = 13051;
constexpr std::uint8_t kRecruitKind = 96;

struct SampleActivity {
	std::uint8_t weekday = 0;
	std::string_view name;
	std::uint8_t kind = 0;
	std::uint16_t start = 0, duration = 0, map = 0, npcSlot = 0;
	std::int32_t date = 0;
	std::string_view description;
	std::uint8_t levelLimit = 0;
	std::uint16_t markId = 0;
};

void PutCalendarU16(std::string &b, std::uint16_t v)
{
	b.push_back(static_cast<char>(v & 0xFF));
	b.push_back(static_cast<char>(v >> 8));
}

// A short string field: its length byte and `width` bytes.
void PutCalendarText(std::string &b, std::string_view text, std::size_t width)
{
	b.push_back(static_cast<char>(text.size()));
	std::string field(text);
	field.resize(width, '\0');
	b += field;
}

std::string ActivityRecord(const SampleActivity &a)
{
	std::string b;
	b.push_back(static_cast<char>(a.weekday));
	PutCalendarText(b, a.name, 16);
	b.push_back(static_cast<char>(a.kind));
	PutCalendarU16(b, a.start);
	PutCalendarU16(b, a.duration);
	PutCalendarU16(b, a.map);
	b.append(4, '\0');
	PutCalendarU16(b, a.npcSlot);
	for (int i = 0; i < 4; ++i)
		b.push_back(static_cast<char>((a.date >> (8 * i)) & 0xFF));
	PutCalendarText(b, a.description, 150);
	b.push_back('\0'); // the state comes with 88/19
	b.push_back(static_cast<char>(a.levelLimit));
	PutCalendarU16(b, a.markId);
	return b;
}

std::string CalendarBytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

// A recruitment of the party finder (67 bytes): the quest's completion id, the leader, the
// member slots, the recruit number, the minimum level, the party size and the message.
std::string RecruitRecord(std::uint16_t quest, std::uint32_t leader, std::uint8_t number, std::uint8_t size,
    std::string_view message)
{
	std::string b;
	PutCalendarU16(b, quest);
	for (int k = 0; k < 2; ++k) {
		PutCalendarU16(b, static_cast<std::uint16_t>(leader & 0xFFFF));
		PutCalendarU16(b, static_cast<std::uint16_t>(leader >> 16));
		if (k == 0) b.push_back('\0');
	}
	b.append(12, '\0'); // member slots 1 to 3 empty
	b.push_back(static_cast<char>(number));
	b.push_back(10);
	b.push_back(static_cast<char>(size));
	PutCalendarText(b, message, 40);
	return b;
}

std::vector<std::string> CalendarAfterEntry()
{
	const SampleActivity activities[] = {
		{ 6, "Harbour race", 3, 1930, 90, 10001, 0, 0, "Row round the harbour.", 0, 0 },
		{ 0, "Snow festival", 54, 900, 600, 10002, 1, 20261218, "Build snowmen on the snowfield.", 10, 13001 },
		{ 0, "Night market", 5, 2000, 120, 10001, 0, 20261220, "Stalls by the pier.", 0, 0 },
	};
	std::string list = CalendarBytes({ kCalendarKind, kCalendarList, 3 });
	for (const SampleActivity &a : activities)
		list += ActivityRecord(a);
	return { CalendarBytes({ 24, 5, 1, 0, 1 }), list,
		CalendarBytes({ kCalendarKind, kCalendarStates, 3, 1, 0, 2, 1, 3, 255 }),
		CalendarBytes({ kCalendarKind, kCalendarNotice, 4 }) };
}

// The party finder's list: the player's own recruitment for the crates and the ring's.
void InstallRecruitList(scripted::ScriptedServer &server)
{
	server.Answer(scripted::KindSub(kRecruitKind, 1),
	    { CalendarBytes({ kRecruitKind, 1, 2 }) + RecruitRecord(13011, static_cast<std::uint32_t>(SampleOwnCharacter().id), 7, 3, "Crates by the pier")
	        + RecruitRecord(13021, 4242, 9, 4, "Who saw a ring?") });
}

} // namespace

void InstallPartyFinderScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { CalendarBytes({ 24, 5, 1, 0, 1 }) }; });
	InstallRecruitList(server);
	// A start gathers the party (result 18); a join is taken (result 4) and the server shows
	// the joined quest's detail (96/3 with the ring's completion id).
	server.Answer(scripted::KindSub(kRecruitKind, 4), { CalendarBytes({ kRecruitKind, 2, 18 }) });
	server.Answer(scripted::KindSub(kRecruitKind, 3),
	    { CalendarBytes({ kRecruitKind, 2, 4 }), CalendarBytes({ kRecruitKind, 3, 13021 & 0xFF, 13021 >> 8 }) });
}

void InstallCalendarScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, CalendarAfterEntry);
	InstallItemAnswers(server);
	InstallRecruitList(server);
	server.Answer(scripted::KindSub(kCalendarKind, kCalendarGo),
	    { CalendarBytes({ kCalendarKind, kCalendarNotice, 1 }),
	        CalendarBytes({ kCalendarKind, kBattleDescription, kBridgeBattleQuest & 0xFF, kBridgeBattleQuest >> 8 }) });
}

} // namespace orvel::sample
