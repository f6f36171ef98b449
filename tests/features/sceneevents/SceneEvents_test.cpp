// The scene events and story movies: the instance maps, the event pack, the result records,
// the answers, the store surfaces, the movie's facing, pacing and drawing order.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "data/DataTables.h"
#include "data/TFTalk.h"
#include "features/events/Zello_EveStruct.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventHost.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "rules/RulesTables.h"
#include "support/FixtureEveFile.h"
#include "support/FixtureTables.h"
#include "support/NeutralStoryScenePort.h"
#include "support/TempDir.h"
#include "RecordingEventHost.h"

namespace orvel {
namespace {

// Each base scene gets ten consecutive instance maps: the first group 63001 to 63010, the second
// 63011 to 63020, the third 63021 to 63030. That is why 63031 is still outside after three groups.
TEST(DupMisManage, GroupsOfTenFrom63001)
{
	TDupMisManage m;
	int pos = 7;
	for (std::uint16_t base : { 10001, 10002, 10003 })
		m.AddGroup(base, pos++);
	// Groups is counted from 1, so the second scene added stands at index 2; it carries position 8
	// because pos starts at 7.
	const TDupMisManage::Group &second = m.Groups[2];
	EXPECT_EQ(second.RecordPos, 8);
	EXPECT_EQ(second.Maps.front(), 63011);
	EXPECT_EQ(second.Maps.back(), 63020);
	EXPECT_EQ(second.Flag, 0);
	EXPECT_TRUE(m.IsInstanceMap(63001));
	EXPECT_TRUE(m.IsInstanceMap(63030));
	EXPECT_FALSE(m.IsInstanceMap(63031));
	EXPECT_FALSE(m.IsInstanceMap(63000));
	// 63015 lies in the second group's range and leads back to 10002. A base scene is not an
	// instance map itself, so asking for its base gives 0.
	EXPECT_EQ(m.BaseMapOf(63015), 10002);
	EXPECT_EQ(m.BaseMapOf(10002), 0);
	// With three groups present these 22 calls would make 25; the last one is dropped, which
	// leaves 24 groups of ten, 240 maps.
	for (int g = 4; g <= 25; ++g)
		m.AddGroup(static_cast<std::uint16_t>(20000 + g), g);
	EXPECT_EQ(m.GroupCount, 24); // a 25th base scene gets no group
	EXPECT_EQ(m.InstanceMapCount, 240);
}

// Builds an event pack in memory: a 12-byte header whose third word is the entry count, one
// 12-byte index record per entry, then the data back to back. A nonzero badLength replaces only
// the length stored for entry 10500.
std::string Pack(const std::vector<std::pair<std::uint16_t, std::string>> &entries, std::int32_t badLength = 0)
{
	base::ByteWriter out;
	out.U32(0).U32(0).U32(static_cast<std::uint32_t>(entries.size()));
	// Data offsets count from the start of the pack, so the first one skips the header and the
	// whole index: with two entries, 12 + 24 = 36.
	std::int32_t at = 12 + 12 * static_cast<std::int32_t>(entries.size());
	for (const auto &[number, bytes] : entries) {
		out.U16(number).U16(0).I32(at).I32(badLength != 0 && number == 10500 ? badLength : static_cast<std::int32_t>(bytes.size()));
		// The offset advances by the real size even when a false length was written, so the other
		// entries stay readable.
		at += static_cast<std::int32_t>(bytes.size());
	}
	for (const auto &e : entries)
		out.Bytes(e.second);
	// These two zero bytes stand where the text table begins and read as a count of 0.
	out.U16(0);
	return out.Take();
}

TEST(EventPack, AMissingSceneFallsBackTo12003)
{
	const std::string empty = test::EveFileWriter().Build();
	TEventManage m(false);
	ASSERT_EQ(m.Pack.Open(Pack({ { 12003, empty }, { 10500, empty } })), TEventPack::OpenResult::Ok);
	m.LoadEventFile("10500");
	EXPECT_EQ(m.EventFileNo, 10500);
	// 10001 is not in the pack, so the default scene is loaded, and EventFileNo names the scene
	// really loaded rather than the one asked for.
	m.LoadEventFile("10001");
	EXPECT_EQ(m.EventFileNo, 12003);
	// The fallback belongs to LoadEventFile; Find on the pack reports a missing number as no
	// value.
	EXPECT_FALSE(m.Pack.Find("0").has_value());
}

TEST(EventPack, AnEntryPastTheEndIsNotListedAndAnEmptyPackSaysSo)
{
	const std::string empty = test::EveFileWriter().Build();
	TEventPack pack;
	// A length of 100000 runs past the end of the pack. Open still succeeds and leaves out just
	// that entry.
	ASSERT_EQ(pack.Open(Pack({ { 12003, empty }, { 10500, empty } }, 100000)), TEventPack::OpenResult::Ok);
	EXPECT_TRUE(pack.Find("12003").has_value());
	EXPECT_FALSE(pack.Find("10500").has_value());
	EXPECT_EQ(pack.Open(std::string(12, '\0')), TEventPack::OpenResult::Empty);
	EXPECT_EQ(pack.Open(std::string(5, '\0')), TEventPack::OpenResult::Empty); // a cut header reads as 0
}

// The text table follows the data of the entry the index names last, wherever the other
// entries' data lie: here the second entry's data stands first and the first's last.
TEST(EventPack, TheTextTableFollowsTheEntryNamedLast)
{
	const std::string scene = test::EveFileWriter().Build();
	std::string table;
	{
		base::ByteWriter t;
		// One record: the count 1, the id 77, a byte, then a 21-byte text field whose first byte
		// is the length 4 and whose unused tail stays zero.
		t.U16(1).U16(77).U8(2);
		std::string text(21, '\0');
		text[0] = 4;
		text.replace(1, 4, "Gate");
		t.Bytes(text);
		table = t.Take();
	}
	// The data of 12003 starts at 36 with the table right behind it, and the data of 10500 comes
	// after both. A reader that looked behind the data lying furthest back would find the end of
	// the pack instead of the table.
	const std::int32_t first = 12 + 24, second = first + static_cast<std::int32_t>(scene.size() + table.size());
	base::ByteWriter out;
	out.U32(0).U32(0).U32(2);
	out.U16(10500).U16(0).I32(second).I32(static_cast<std::int32_t>(scene.size()));
	out.U16(12003).U16(0).I32(first).I32(static_cast<std::int32_t>(scene.size()));
	out.Bytes(scene).Bytes(table).Bytes(scene);
	// The text table is shared by the whole program, so it is emptied before and after; otherwise
	// Count would include records left by another test.
	EventTextTable.Clear();
	TEventPack pack;
	ASSERT_EQ(pack.Open(out.Take()), TEventPack::OpenResult::Ok);
	EXPECT_TRUE(pack.Find("10500").has_value());
	ASSERT_EQ(EventTextTable.Count(), 1);
	EXPECT_EQ(EventTextTable.RecordAt(EventTextTable.IndexOfId(77)).Text, "Gate");
	EventTextTable.Clear();
}

TEST(EventPack, ABrokenEntryShowsTheReadersTextsBeforeTheManagersOwn)
{
	const std::string readFailed = "\xC5\xAA\xC0\xC9\xA5\xA2\xB1\xD1!!!\r"; // "讀檔失敗!!!"
	const std::string sectionFailed = "\xB5\x6F\xA5\xCD\xBF\xF9\xBB\x7E!! TMainForm.ReadClsFmt()\r";
	test::NpcSpec tooHigh;
	tooHigh.Id = 101;
	struct Case {
		const char *label;
		std::string file;
		std::vector<std::string> shown;
	};
	const Case cases[] = {
		{ "wrong version", test::EveFileWriter().Version(115).Build(),
		    { "Event file ver:115 Editorevent ver:116NotMatch", readFailed + "Read SceneHead.", "Open EveMrg Error!!" } },
		{ "npc id 101", test::EveFileWriter().Section(0, 1, test::NpcRecord(tooHigh)).Build(),
		    { sectionFailed + "Read Npc.; ErrNo1: 1; ErrNo2: 0; ErrNo3: 0", "Fail!! When Read Npc.", readFailed + "Read Npc.",
		        "Open EveMrg Error!!" } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.label);
		RecordingEventHost host;
		SetEventHost(&host);
		// The reader shows its texts through its own hook. Sending them to the same list as the
		// host's boxes lets one comparison check the order across both.
		SetReaderMessageBox([&host](std::string_view text) { host.boxes.emplace_back(text); });
		TEventManage m(false);
		ASSERT_EQ(m.Pack.Open(Pack({ { 10500, c.file } })), TEventPack::OpenResult::Ok);
		m.LoadEventFile("10500");
		// The hook holds a reference to host, which is destroyed at the end of each pass, so both
		// registrations are withdrawn before that.
		SetReaderMessageBox({});
		SetEventHost(nullptr);
		EXPECT_EQ(host.boxes, c.shown);
	}
}

// Puts a recording host, a neutral story scene and a fresh event manager behind the global
// pointers for each test. The members are built before SetUp and outlive TearDown, so the globals
// do not point at destroyed objects.
class EventResultsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetEventHost(&host);
		SetStoryScenePort(&story);
		EventManage = &events;
	}
	void TearDown() override
	{
		EventManage = nullptr;
		SetStoryScenePort(nullptr);
		SetEventHost(nullptr);
	}
	// Fills a result record and passes it through RevResult, the entry for received results. Note
	// the argument order: P3 comes last, after Value, because few kinds need it.
	void Run(std::uint8_t kind, std::uint8_t op, std::uint16_t p1, std::uint8_t p2, std::int32_t value, std::uint16_t p3 = 0)
	{
		rEventResult r;
		r.Kind = kind;
		r.Op = op;
		r.P1 = p1;
		r.P2 = p2;
		r.Value = value;
		r.P3 = p3;
		events.RevResult(r);
	}
	RecordingEventHost host;
	test::NeutralStoryScenePort story;
	TEventManage events { false };
};

TEST_F(EventResultsTest, MusicOverridesNameTheirFileByFourDigitsAtLeast)
{
	struct Case {
		std::int32_t value;
		const char *name;
	};
	// Short numbers are padded with zeros to four digits, so 7 gives BGM0007, while a five-digit
	// number such as 12345 is kept whole.
	for (const Case &c : { Case { 7, "BGM0007" }, Case { 12345, "BGM12345" }, Case { 40, "BGM0040" } }) {
		Run(15, 1, 0, 0, c.value);
		EXPECT_EQ(events.MusicOverride, c.name);
		EXPECT_EQ(events.NextResultDue, 1);
	}
	// Op 2 takes the override away again.
	Run(15, 2, 0, 0, 0);
	EXPECT_TRUE(events.MusicOverride.empty());
}

// The boxes of an NPC joining or leaving the dark forces: each with its own caption, the
// face and the NPC's name before "joins" or "leaves".
TEST_F(EventResultsTest, TheDarkForcesBoxesCarryTheirCaptions)
{
	rNpcRec wolf;
	wolf.Id = 12345;
	wolf.Name = "Wolf";
	// The NPC's name for the box is looked up by P1, so the tables must stay alive across both
	// calls. P2 chooses the box: 1 for joining, 2 for leaving.
	test::RulesTables tables;
	tables.Npcs({ wolf });
	Run(0, 8, 12345, 1, 0);
	Run(0, 8, 12345, 2, 0);
	EXPECT_EQ(host.boxes,
	    (std::vector<std::string> { "黑暗的勢力又增加了... / ^__^Wolf 加入", "黑暗的勢力削弱了... / =__=Wolf 離開" }));
}

TEST_F(EventResultsTest, AnUnknownKindOnlyMarksTheEventRunning)
{
	// Both flags get known values first, so the checks tell what the result changed: the waiting
	// flag is cleared, while the next result stays unasked.
	events.NextResultDue = 0;
	events.WaitingServer = 1;
	Run(9, 1, 1, 1, 1);
	EXPECT_EQ(events.EventRunning, 1);
	EXPECT_EQ(events.NextResultDue, 0);
	EXPECT_EQ(events.WaitingServer, 0); // the received result cleared it
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(EventResultsTest, IndexesOutsideTheirTablesTakeTheErrorPath)
{
	struct Case {
		std::uint8_t kind, op;
		std::uint16_t p1;
		std::uint8_t p2;
		std::int32_t value;
		std::uint16_t p3;
	};
	for (const Case &c : { Case { 0, 2, 201, 1, 1, 0 }, Case { 3, 0, 0, 0, 0, 101 }, Case { 6, 0, 0, 1, 0, 51 },
	         Case { 25, 0, 12, 1, 256, 0 }, Case { 4, 3, 101, 1, 0, 0 }, Case { 1, 3, 101, 1, 0, 1 },
	         Case { 6, 3, 101, 1, 0, 1 }, Case { 0, 3, 7, 3, 10, 0 }, Case { 4, 3, 1, 1, 11, 0 } }) {
		// Reset for each case, so that the 1 below comes from this case alone. The error path
		// still makes the next result due, which keeps the event from stalling on a bad index.
		events.NextResultDue = 0;
		host.debug.clear();
		Run(c.kind, c.op, c.p1, c.p2, c.value, c.p3);
		EXPECT_EQ(events.NextResultDue, 1) << int(c.kind);
		ASSERT_EQ(host.debug.size(), 1u) << int(c.kind);
		EXPECT_NE(host.debug[0].find("In <procedure TEventManage.Inter_RunResults>"), std::string::npos);
	}
}

// A question put by an NPC whose slot is empty is not shown: the result stops quietly and
// leaves the pacing flags as its P2 set them, the next result not asked for by itself.
TEST_F(EventResultsTest, AQuestionOfAnEmptyNpcSlotStopsWithItsFlags)
{
	auto surface = std::make_unique<TEventSurface>();
	// Items is counted from 1, hence the increment before the store; slot 0 stays unused.
	surface->Items[++surface->ItemCount] = { 1, 1, 2, 1 };
	// The scene owns its surfaces. Index 1 is what the result's P3 names below, while its P1 names
	// NPC slot 5, which nothing has filled.
	events.Scene.Surfaces[1] = std::move(surface);
	// P2 sets the pacing before the slot is looked at: 0 leaves the next result due and the
	// question open, 1 leaves only the question open, 2 leaves neither.
	struct Case {
		std::uint8_t p2, due, open;
	} cases[] = { { 0, 1, 1 }, { 1, 0, 1 }, { 2, 0, 0 } };
	for (const Case &c : cases) {
		events.NextResultDue = 0;
		events.QuestionOpen = 0;
		events.OpenSurface = nullptr;
		host.debug.clear();
		Run(6, 3, 5, c.p2, 0, 1);
		EXPECT_EQ(events.NextResultDue, c.due) << int(c.p2);
		EXPECT_EQ(events.QuestionOpen, c.open) << int(c.p2);
		EXPECT_EQ(events.OpenSurface, nullptr) << int(c.p2);
		EXPECT_TRUE(host.debug.empty()) << int(c.p2);
	}
}

// A store surface of both store styles: only its choice lines whose source is an item stock
// the store, in order; question text, buttons, hidden lines and talk lines do not.
TEST_F(EventResultsTest, AStoreTakesOnlyTheItemChoiceLines)
{
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	test::WriteTable(dir, TFTalk::Spec, std::vector<rTalkRec> { { 10003, "Buy something?" }, { 10004, "Bye" } });
	TFTalk talk;
	ASSERT_TRUE(talk.ReadFile());
	// FTalk is a global and talk is local to this test, so the former pointer is kept and put back
	// before talk goes away.
	TFTalk *const kept = FTalk;
	FTalk = &talk;
	struct Line {
		std::uint16_t id;
		std::uint8_t source, role;
	};
	// Source 2 is an item and source 1 a talk line; role 3 is a choice. Only 101, 104 and 105 are
	// both item and choice: 10004 in role 3 is talk, and 102 and 103 are items in other roles.
	const Line lines[] = { { 10003, 1, 1 }, { 101, 2, 3 }, { 10004, 1, 3 }, { 102, 2, 2 }, { 103, 2, 4 }, { 104, 2, 3 },
		{ 10004, 1, 2 }, { 105, 2, 3 } };
	for (const std::uint8_t style : { 1, 3 }) {
		auto surface = std::make_unique<TEventSurface>();
		surface->Style = style;
		for (const Line &l : lines)
			surface->Items[++surface->ItemCount] = { l.id, l.source, l.role, 1 };
		events.Scene.Surfaces[7] = std::move(surface);
		host.stores.clear();
		host.debug.clear();
		Run(6, 0, 0, 1, 1, 7);
		EXPECT_TRUE(host.debug.empty()) << (host.debug.empty() ? "" : host.debug[0]);
		EXPECT_EQ(host.stores, std::vector<std::string> { std::to_string(style) + ": 101 104 105" });
	}
	FTalk = kept;
}

TEST_F(EventResultsTest, TheAnswersSendTheirCodes)
{
	events.QuestionOpen = 1;
	events.AnswerOk();
	events.AnswerCancel();
	events.AnswerClose();
	events.AnswerChoice(2);
	// The answers share message 20/9 and differ in the code: 20 for OK, 21 for cancel, 40 for
	// close, and 32 for choice 2.
	EXPECT_EQ(host.sent, (std::vector<std::string> { "20/9 20", "20/9 21", "20/9 40", "20/9 32" }));
	EXPECT_EQ(events.QuestionOpen, 0);
}

TEST_F(EventResultsTest, TheNextResultIsAskedOnlyWhenNothingIsOpen)
{
	// Set only once: a blocked Update must leave the request pending, so the last Update can still
	// send it and clear the flag.
	events.NextResultDue = 1;
	events.QuestionOpen = 1;
	events.Update();
	EXPECT_TRUE(host.sent.empty());
	events.QuestionOpen = 0;
	host.movie = 1; // a movie plays: nothing is asked until it has ended
	events.Update();
	EXPECT_TRUE(host.sent.empty());
	// State 2 no longer blocks, as the last Update shows by sending in it, so here the cut scene
	// alone holds the request back.
	host.movie = 2;
	host.cutScene = true; // a cut scene runs its own events
	events.Update();
	EXPECT_TRUE(host.sent.empty());
	// A story scene shown by results asks for the next one.
	host.cutScene = false;
	host.story = true;
	events.Update();
	EXPECT_EQ(host.sent, (std::vector<std::string> { "20/6 0" }));
	EXPECT_EQ(events.NextResultDue, 0);
}

TEST_F(EventResultsTest, EndingAnEventClearsItsFlagsAndTheMovieState)
{
	// Ending takes two messages: 7 marks the event as ending, 8 finishes it and also resets the
	// movie state, here from 2 to 0.
	events.RevSimple(7);
	EXPECT_EQ(events.EventEnding, 1);
	events.EventRunning = 1;
	host.movie = 2;
	events.RevSimple(8);
	EXPECT_EQ(events.EventEnding, 0);
	EXPECT_EQ(events.EventRunning, 0);
	EXPECT_EQ(events.NextResultDue, 0);
	EXPECT_EQ(host.movie, 0);
}

TEST(EventManage, VoiceVariants)
{
	// The third argument alone can change the variant: 3 gives 2 and 4 gives 1 for the same pair,
	// whereas 12266 in place of 12265 gives 0.
	EXPECT_EQ(TEventManage::VoiceVariant(12265, 14548, 3), 2);
	EXPECT_EQ(TEventManage::VoiceVariant(12265, 14548, 4), 1);
	EXPECT_EQ(TEventManage::VoiceVariant(12266, 14548, 3), 0);
	EXPECT_EQ(TEventManage::VoiceVariant(12508, 65535, 9), 1);
}

TEST(MovieRole, FaceTowardsAndFacingForMotion)
{
	TLorvi_Role role(2);
	role.Form = 1;
	struct Case {
		std::int32_t tx, ty, facing;
	};
	// Facings run 0 for negative y, 1 for the diagonal towards negative x and y, 4 for positive y
	// and 6 for positive x. Flat or steep lines snap to an axis: (10, 2) gives 6, (10, 30) gives
	// 4, and (10, 5) in between gives the diagonal 5.
	for (const Case &c : { Case { 10, 0, 6 }, Case { 0, 10, 4 }, Case { 10, 2, 6 }, Case { 10, 5, 5 }, Case { 10, 30, 4 },
	         Case { -10, -5, 1 }, Case { 0, -10, 0 } })
		EXPECT_EQ(role.FaceTowards(0, 0, c.tx, c.ty, 255), c.facing) << c.tx << "," << c.ty;
	// 11 is outside the eight facings and wraps to 11 - 8 = 3.
	role.Facing = 11;
	EXPECT_EQ(role.FaceTowards(5, 5, 5, 5, 255), 3); // no movement keeps the facing, within 0..7
	role.Motion = 16;
	EXPECT_EQ(role.FaceTowards(0, 0, 10, 0, 3), 3); // a body-kind 1 role keeps a fixed facing
	role.Form = 0;
	EXPECT_EQ(role.FacingForMotion(1), -7);
	EXPECT_EQ(role.DiagonalMarker, 4);
	role.Motion = 28;
	EXPECT_EQ(role.FacingForMotion(5), 1);
	EXPECT_EQ(role.FacingForMotion(-2), 1);
	EXPECT_EQ(role.DiagonalMarker, 0);
	// With this picture code the direction passes through unmapped: 5 stays 5, where the same
	// motion gave 1 above.
	role.PictureCode = 2500;
	EXPECT_EQ(role.FacingForMotion(5), 5);
}

// Each motion group's eight facings and whether the odd ones mark the missing diagonal.
TEST(MovieRole, FacingForMotionTablePerMotion)
{
	struct Case {
		std::uint8_t motion;
		std::array<std::int32_t, 8> dirs;
		bool marksDiagonals;
	};
	// Even directions give 0 for 0 and 2, and 1 for 4 and 6, except in the last two rows, which
	// pass the direction through. Odd ones differ by group: motion 16 gives dir - 8, so 3 becomes
	// -5; motion 26 gives half, so 5 becomes 2; motion 42 gives (dir - 5) / 2, so 1 becomes -2.
	const Case cases[] {
		{ 16, { 0, -7, 0, -5, 1, -3, 1, -1 }, true },
		{ 26, { 0, 0, 0, 1, 1, 2, 1, 3 }, false },
		{ 30, { 0, 0, 0, 1, 1, 2, 1, 3 }, false },
		{ 34, { 0, 0, 0, 1, 1, 2, 1, 3 }, true },
		{ 62, { 0, 0, 0, 1, 1, 2, 1, 3 }, true },
		{ 42, { 0, -2, 0, -1, 1, 0, 1, 1 }, true },
		{ 44, { 0, 0, 0, 0, 1, 1, 1, 1 }, false },
		{ 64, { 0, 0, 0, 0, 1, 1, 1, 1 }, false },
		{ 20, { 0, 1, 2, 3, 4, 5, 6, 7 }, false },
		{ 67, { 0, 1, 2, 3, 4, 5, 6, 7 }, false },
	};
	// One role serves all rows, so a marker of 4 left by direction 7 must be set back to 0 by the
	// next call.
	TLorvi_Role role(2);
	for (const Case &c : cases) {
		role.Motion = c.motion;
		for (std::int32_t dir = 0; dir < 8; ++dir) {
			EXPECT_EQ(role.FacingForMotion(dir), c.dirs[static_cast<std::size_t>(dir)]) << int(c.motion) << " dir " << dir;
			EXPECT_EQ(role.DiagonalMarker, c.marksDiagonals && dir % 2 == 1 ? 4 : 0) << int(c.motion) << " dir " << dir;
		}
		if (c.motion != 44 && c.motion != 64) EXPECT_EQ(role.FacingForMotion(9), 9) << int(c.motion);
	}
}

TEST(MovieRole, LookCodesAndFrameIntervals)
{
	TLorvi_Role role(2);
	// The nine decimal digits go into nine bytes of Look, highest digit first. Part 1 fills bytes
	// 0 to 8 and part 3 bytes 18 to 26.
	role.SetLookCode(123456789, 1);
	EXPECT_EQ(std::vector<std::uint8_t>(role.Look.begin(), role.Look.begin() + 9),
	    (std::vector<std::uint8_t> { 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
	role.SetLookCode(987654321, 3);
	EXPECT_EQ(std::vector<std::uint8_t>(role.Look.begin() + 18, role.Look.begin() + 27),
	    (std::vector<std::uint8_t> { 9, 8, 7, 6, 5, 4, 3, 2, 1 }));
	const auto before = role.Look;
	role.SetLookCode(123456789, 6); // no such part: nothing written
	EXPECT_EQ(role.Look, before);
	role.Look.fill(0);
	// Part 5 is split: its first six digits go to bytes 9 to 14, its last three to bytes 24 to 26.
	role.SetLookCode(123456789, 5);
	EXPECT_EQ(std::vector<std::uint8_t>(role.Look.begin() + 9, role.Look.begin() + 15),
	    (std::vector<std::uint8_t> { 1, 2, 3, 4, 5, 6 }));
	EXPECT_EQ(std::vector<std::uint8_t>(role.Look.begin() + 24, role.Look.begin() + 27), (std::vector<std::uint8_t> { 7, 8, 9 }));
	// Speeds 1 to 7 are the valid ones; 0 and 8 lie just outside and give an interval of 0.
	for (const auto &[speed, ms] : { std::pair { 1, 500 }, { 4, 230 }, { 7, 1 }, { 0, 0 }, { 8, 0 } })
		EXPECT_EQ(TLorvi_Role::FrameIntervalOfSpeed(speed), ms) << speed;
	EXPECT_DOUBLE_EQ(MovieSpeedOf(0), 0.12);
	EXPECT_DOUBLE_EQ(MovieSpeedOf(6), 4);
}

TEST(Movie, EqualDepthsAreNotKeptInOrder)
{
	TMovie movie;
	movie.RoleCount = 3;
	for (int i = 1; i <= 3; ++i)
		movie.Roles[static_cast<std::size_t>(i)]->Y = i == 3 ? 1 : 2;
	// Smaller Y is drawn first, so role 3 leads. Roles 1 and 2 tie and come out reversed; a stable
	// sort would give 3, 1, 2 and fail here.
	movie.SortDrawList();
	ASSERT_EQ(movie.DrawCount, 3);
	// A (2), B (2), C (1) are drawn C, B, A.
	EXPECT_EQ(movie.DrawList[1].Index, 3);
	EXPECT_EQ(movie.DrawList[2].Index, 2);
	EXPECT_EQ(movie.DrawList[3].Index, 1);
}

TEST(Movie, MovesShareTheStepAlongTheLine)
{
	std::int32_t x = 0, y = 0;
	// The step of 100 is longer than the way, so the position lands on the target without
	// overshooting.
	MovieMoveToward(x, y, 10, 5, 100);
	EXPECT_EQ(x, 10);
	EXPECT_EQ(y, 5);
	x = y = 0;
	// The longer axis takes the whole step and the other its share: x moves 10, y moves 10 * 50 /
	// 100 = 5. Measuring the step along the slanted line would move x by only about 9.
	MovieMoveToward(x, y, 100, 50, 10);
	EXPECT_EQ(x, 10);
	EXPECT_EQ(y, 5);
}

TEST(Movie, AShortFileKeepsWhatWasReadAndAnEmptyMovieEnds)
{
	TMovie movie;
	// Written byte by byte because a string literal would end at its first zero. The data stops
	// after the role count, so the step count stays 0.
	const std::string header { 1, 0, 0, 0, 0, 3, 0, 0, 0 }; // file kind, main flag, role count 3, cut
	movie.LoadFromBytes(std::span(reinterpret_cast<const std::uint8_t *>(header.data()), header.size()));
	EXPECT_EQ(movie.RoleCount, 3);
	EXPECT_EQ(movie.StepCount, 0);
	movie.RoleCount = 0;
	movie.Running = 1;
	// With no steps loaded, step 1 is already past the end, and the first Update stops the movie.
	movie.CurrentStep = 1;
	MovieHosts().SetMovieState(4);
	movie.Update();
	EXPECT_EQ(movie.Running, 0);
	EXPECT_EQ(MovieHosts().MovieState(), 2); // begun in state 4, the last picture stays
}

} // namespace
} // namespace orvel
