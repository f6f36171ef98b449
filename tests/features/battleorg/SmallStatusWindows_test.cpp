// The small status windows: the minimap icons' messages and clicks, the memory card drive,
// the team bottles, the phone-lock list and error log files, and the retreat buttons,
// their messages fed through the receive dispatcher.
#include "features/battleorg/SmallStatusWindows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "features/battleorg/BattleOrg_Recv.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Files.h"
#include "support/ByteString.h"
#include "support/FullDiskSave.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {
namespace {

using test::Bytes;

// One recorded send without its third argument, so these tests can't tell two sends apart by their
// parameter.
struct SmallSent {
	int kind, sub;
	bool operator==(const SmallSent &) const = default;
};

// Answers from plain fields that a test fills in. A bag slot, cell or grade that was never set
// reads as its empty value, so each test states only what matters to it.
class FakeSmallHost : public SmallWindowsHost {
public:
	bool frameVisible = true;
	// The icons' click squares hang on this frame position. With 600, 10 the blessing's square
	// starts 50 left and 52 below, at 550, 62, and the teaching icon's at 550, 105; moving the
	// frame shifts the clicks the tests need.
	TPoint frame { 600, 10 }, pointer { 0, 0 };
	std::vector<std::string> notices;
	std::vector<SmallSent> sent;
	std::map<std::uint8_t, BagSlotFacts> bag;
	std::map<std::uint16_t, std::uint8_t> grades;
	std::int32_t drive = 0;
	// Place 0 is the player, the others are partners by slot.
	std::array<MemberFacts, 11> members {};
	std::vector<std::pair<int, int>> uses;
	bool field = true;
	// Maps a cell's x and y to the number of the fighter standing there, which is also its index
	// in soldiers.
	std::map<std::pair<int, int>, std::uint8_t> cells;
	std::array<SoldierFacts, 101> soldiers {};
	std::string villageRequest;

	bool MapFrameVisible() const override { return frameVisible; }
	TPoint MapFramePos() const override { return frame; }
	TPoint Pointer() const override { return pointer; }
	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t) override { sent.push_back({ kind, sub }); }
	void ShowWindow(std::string_view) override { }
	BagSlotFacts Bag(std::uint8_t slot) const override
	{
		const auto it = bag.find(slot);
		return it != bag.end() ? it->second : BagSlotFacts {};
	}
	std::uint8_t CardGrade(std::uint16_t item) const override
	{
		const auto it = grades.find(item);
		// An item without a grade answers 255, because 0 is a real grade: item 34237 has it and is
		// worth 13,000.
		return it != grades.end() ? it->second : 255;
	}
	// Item 500 is the one bottle here, of kind 1 and with a value of 1000.
	std::uint8_t MagicBottleKind(std::uint16_t item) const override { return item == 500 ? 1 : 0; }
	std::int32_t MagicBottleValue(std::uint16_t item) const override { return item == 500 ? 1000 : 0; }
	std::uint8_t MagicBottleVariant(std::uint16_t item) const override { return item == 34284 ? 1 : 0; }
	bool SlotFree(std::uint8_t) override { return true; }
	void UseItem(std::uint8_t slot, std::uint8_t no) override { uses.emplace_back(slot, no); }
	std::int32_t DriveAmount() const override { return drive; }
	void SetDriveAmount(std::int32_t amount) override { drive = amount; }
	std::int32_t BottleStore(std::uint8_t) const override { return 0; }
	void SetMagicBottleTarget(std::uint8_t, std::uint8_t) override { }
	MemberFacts Member(std::uint8_t m) const override { return m <= 10 ? members[m] : MemberFacts {}; }
	// Only number 4 has a partner, in slot 2. Number and slot differ on purpose of the lookup, so
	// mixing them up shows in the recorded uses.
	std::uint8_t PartnerSlotByNo(std::uint8_t no) const override { return no == 4 ? 2 : 0; }
	bool FieldExists() const override { return field; }
	std::uint8_t CellFighter(std::uint8_t x, std::uint8_t y) const override
	{
		const auto it = cells.find({ x, y });
		return it != cells.end() ? it->second : 0;
	}
	SoldierFacts Soldier(std::uint8_t slot) const override { return slot <= 100 ? soldiers[slot] : SoldierFacts {}; }
	void SetVillageRequest(std::string text) override { villageRequest = std::move(text); }
	void SetTownTarget(std::uint8_t) override { }
	// A fixed time, so whole log lines can be compared.
	std::string NowText() const override { return "2026/12/17 16:00:00"; }
};

// Puts the fake host and its own windows behind the global pointers and registers the receive
// functions, so that a message passed to Receive reaches these windows as it would in the game.
class SmallWindowsTest : public ::testing::Test {
protected:
	SmallWindowsTest()
	    : folder(dir.Path())
	{
		SetSmallWindowsHost(&host);
		AutoTeachInfo = &teach;
		BlessingInfo = &blessing;
		MemHddForm = &drive;
		Wenki_SoldierRetreatBtnAry = &retreat;
		RegisterSmallWindowReceive(dispatcher.Registry());
	}
	~SmallWindowsTest() override
	{
		// The globals point at members of this fixture and are cleared before those members are
		// destroyed; otherwise the next test would start with dangling pointers.
		AutoTeachInfo = nullptr;
		BlessingInfo = nullptr;
		MemHddForm = nullptr;
		Wenki_SoldierRetreatBtnAry = nullptr;
		SetSmallWindowsHost(nullptr);
	}
	// The kind goes in apart from the body, whose first byte is the sub-kind. The dispatch result
	// isn't checked, so a message nobody handles shows only through the expectations after it.
	void Receive(int kind, const std::string &rest) { dispatcher.ReceiveMessage(static_cast<std::uint8_t>(kind), rest); }

	// Must be declared before folder, which is built from its path and has to be gone before the
	// directory is.
	test::TempDir dir;
	test::ScopedGameFolder folder;
	FakeSmallHost host;
	TAutoTeachInfo teach;
	TBlessingInfo blessing;
	TMemHddForm drive;
	TWenki_SoldierRetreatBtnAry retreat;
	net::ReceiveDispatcher dispatcher;
};

TEST_F(SmallWindowsTest, BlessingActions)
{
	Receive(104, Bytes({ 19, 1 }));
	EXPECT_EQ(blessing.Active, 1);
	// Four bytes give three notices: 3, 5 and 7 appear in that order, and the 0 has no notice of
	// its own.
	Receive(104, Bytes({ 19, 2, 3, 0, 5, 7 }));
	const std::string day = "\xA4\xD1";
	EXPECT_EQ(host.notices, (std::vector<std::string> { "End summer #r3/#r" + day, "Happy Summer#R 5/#R" + day,
	                            "End of Year #R7/#R" + day }));
	host.notices.clear();
	// Action 4 carries a result byte: 5 passes silently, while 2 tells the player that the
	// blessing is already applied.
	Receive(104, Bytes({ 19, 4, 5 }));
	EXPECT_TRUE(host.notices.empty());
	Receive(104, Bytes({ 19, 4, 2 }));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Already applied" }));
	Receive(104, Bytes({ 19, 3 }));
	EXPECT_EQ(blessing.Active, 0);
}

// A new icon is hidden, empty and off; Escape passes over it to the window below, and a
// click asks for the blessing (94/22) only while one is in force.
TEST_F(SmallWindowsTest, TheBlessingIconStartsEmptyIsSkippedByEscapeAndAsksOnlyWhileOn)
{
	EXPECT_FALSE(blessing.Visible);
	EXPECT_EQ(blessing.Active, 0);
	EXPECT_EQ((std::vector<std::int32_t> { blessing.Left, blessing.Top, blessing.Width, blessing.Height }),
	    (std::vector<std::int32_t> { 0, 0, 0, 0 }));
	EXPECT_FALSE(blessing.Movable);
	TJarvo_UIHandler handler(nullptr);
	TJarvo_FixedForm below;
	below.Visible = true;
	handler.AddWindow(&below);
	handler.AddWindow(&blessing);
	blessing.Visible = true;
	// The icon was added last and is visible, yet the window under it is the answer.
	EXPECT_EQ(handler.EscapeTarget(), &below);
	// The handler was given plain pointers, and below is destroyed before the handler because it
	// is declared later, so both windows are taken out first.
	handler.RemoveWindow(&blessing);
	handler.RemoveWindow(&below);
	// The icon's square is 550..590 by 62..102 beside the frame at 600, 10.
	blessing.MouseUp({}, 560, 80);
	EXPECT_TRUE(host.sent.empty());
	Receive(104, Bytes({ 19, 1 }));
	// The blessing is on now, but y 50 lies above the square, which begins at 62.
	blessing.MouseUp({}, 560, 50);
	EXPECT_TRUE(host.sent.empty());
	blessing.MouseUp({}, 560, 80);
	EXPECT_EQ(host.sent, (std::vector<SmallSent> { { 94, 22 } }));
}

TEST_F(SmallWindowsTest, AutoTeachActionsAndClicks)
{
	// Zero days remaining shows nothing.
	Receive(104, Bytes({ 25, 2, 0 }));
	EXPECT_TRUE(host.notices.empty());
	Receive(104, Bytes({ 25, 2, 4 }));
	EXPECT_EQ(host.notices.back(), "Days remain: #r4/#r\xA4\xD1");
	// Inactive: nothing sent; active: a click inside (550..590, 105..145) asks.
	teach.MouseUp({}, 560, 120);
	EXPECT_TRUE(host.sent.empty());
	Receive(104, Bytes({ 25, 1 }));
	// Active, but x 540 is left of the square's edge at 550.
	teach.MouseUp({}, 540, 120);
	EXPECT_TRUE(host.sent.empty());
	teach.MouseUp({}, 560, 120);
	EXPECT_EQ(host.sent, (std::vector<SmallSent> { { 94, 28 } }));
	// The same click that just worked sends nothing while the map frame is hidden, so the count
	// stays at 1.
	host.frameVisible = false;
	teach.MouseUp({}, 560, 120);
	EXPECT_EQ(host.sent.size(), 1u);
	Receive(104, Bytes({ 25, 3 }));
	EXPECT_EQ(teach.Active, 0);
}

TEST_F(SmallWindowsTest, MemoryCardsOfGradeTenTimesThree)
{
	host.grades[34360] = 10;
	host.bag[4] = { 34360, 3, 0, 0 };
	// Three cards of grade 10 come to 78,000, which is 26,000 each.
	EXPECT_EQ(TMemHddForm::SlotValue(host.bag[4], 10), 78000);
	drive.StoreAllCards();
	EXPECT_EQ(host.sent, (std::vector<SmallSent> { { 94, 10 } }));
	// The list is a count followed by bag slots: one card, in slot 4. The three pieces in that
	// slot count as one entry.
	EXPECT_EQ(drive.CardList, Bytes({ 1, 4 }));
}

// The scan looks at each taken card alone: the capacity stop adds only this card to the
// drive, and the last card taken decides whether anything is worth storing.
TEST_F(SmallWindowsTest, TheLastTakenCardDecides)
{
	host.grades[34237] = 0; // worth 13,000
	struct Case {
		const char *what;
		std::int32_t drive;
		std::vector<std::pair<std::uint8_t, std::uint16_t>> cards; // bag slot, item (34253 worth 0)
		std::string list; // "" nothing sent
	};
	// The capacity is 80,000,000. From 79,974,000 one card gives 79,987,000, still below it, so
	// all three are taken although together they would reach 80,013,000. From 79,990,000 the first
	// card gives 80,003,000, and the scan stops with that card in the list.
	const Case cases[] = {
		{ "a last card worth 0 after a worth one", 0, { { 1, 34237 }, { 2, 34253 } }, "" },
		{ "a worth card after one worth 0", 0, { { 1, 34253 }, { 2, 34237 } }, Bytes({ 2, 1, 2 }) },
		{ "three cards under the capacity one by one", 79974000, { { 1, 34237 }, { 2, 34237 }, { 3, 34237 } },
		    Bytes({ 3, 1, 2, 3 }) },
		{ "the first card reaches the capacity", 79990000, { { 1, 34237 }, { 2, 34237 } }, Bytes({ 1, 1 }) },
		{ "only a card worth 0", 0, { { 5, 34253 } }, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.bag.clear();
		for (const auto &[slot, item] : c.cards)
			host.bag[slot] = { item, 1, 0, 0 };
		host.drive = c.drive;
		host.sent.clear();
		host.notices.clear();
		// The window is shared by all the cases, so a list left by one would pass for the result
		// of the next.
		drive.CardList.clear();
		drive.StoreAllCards();
		EXPECT_EQ(drive.CardList, c.list);
		EXPECT_EQ(host.sent.empty(), c.list.empty());
		EXPECT_EQ(host.notices,
		    c.list.empty() ? std::vector<std::string> { "No memory card available" } : std::vector<std::string> {});
	}
	// A full drive is refused before the bag is looked at: the card worth 0 from the last case is
	// still there and would otherwise give the other notice.
	host.drive = 80000000;
	drive.StoreAllCards();
	EXPECT_EQ(host.notices.back(), "Hard Drive full");
}

TEST_F(SmallWindowsTest, DriveMessages)
{
	// The amount is four bytes, lowest first: 0x10, 0x27 is 0x2710, or 10,000.
	Receive(104, Bytes({ 2, 0x10, 0x27, 0, 0 }));
	EXPECT_EQ(host.drive, 10000);
	// 0x88, 0x13 is 0x1388, or 5000. This message only announces the addition; the stored amount
	// changes with sub-kind 2, which is why the drive still reads 10,000 at the end.
	Receive(104, Bytes({ 3, 1, 0x88, 0x13, 0, 0 }));
	EXPECT_EQ(host.notices.back(), "Added to Drive 5000");
	Receive(104, Bytes({ 3, 2 }));
	EXPECT_EQ(host.notices.back(), "Not enough space");
	EXPECT_EQ(host.drive, 10000);
}

TEST_F(SmallWindowsTest, TeamBottleWorkedExample)
{
	TTuskel_TestForm module;
	// Of the bottle's 1000, 900 is used up, which leaves 100. The player lacks 50 and takes it;
	// the partner in slot 2 lacks 200 and gets the last 50, so the bottle ends empty.
	host.bag[7] = { 500, 1, 0, 900 };
	host.members[0] = { true, 950, 1000, 0, 0 };
	host.members[2] = { true, 300, 500, 0, 0 };
	host.members[3] = { false, 1, 500, 0, 0 }; // not present: skipped
	module.UseTeamHpBottle();
	// The player (the first number without a partner, so the use goes to slot 0), then slot
	// 2, whose number is 4.
	EXPECT_EQ(host.uses, (std::vector<std::pair<int, int>> { { 7, 1 }, { 7, 4 } }));
	EXPECT_EQ(host.notices.back(), "HP Bottle empty");
	// Everyone present is full now. Member 3 still has 1 of 500 but isn't present, so the team
	// counts as full and the bottle isn't touched.
	host.members[0].hp = 1000;
	host.members[2].hp = 500;
	host.uses.clear();
	module.UseTeamHpBottle();
	EXPECT_TRUE(host.uses.empty());
	EXPECT_EQ(host.notices.back(), "Team's HP is full");
	host.bag.clear();
	module.UseTeamSpBottle();
	EXPECT_EQ(host.notices.back(), "No SP bottles");
}

TEST_F(SmallWindowsTest, PhoneLockList)
{
	Receive(104, Bytes({ 21, 0 }));
	EXPECT_EQ(dir.Read("PhoneLockList.Txt"), "");
	// A count, then each line as a length byte and its characters. Every line is written with a
	// line end, the last one too.
	Receive(104, Bytes({ 21, 2, 3, 'a', 'b', 'c', 2, 'd', 'e' }));
	EXPECT_EQ(dir.Read("PhoneLockList.Txt"), "abc\r\nde\r\n");
	// A line cut by the body's end stays short; a missing length byte writes nothing.
	Receive(104, Bytes({ 21, 1, 5, 'x', 'y' }));
	EXPECT_EQ(dir.Read("PhoneLockList.Txt"), "xy\r\n");
	// Two lines are promised but the second has no length byte. Even the complete first line is
	// not written, and the file keeps its earlier content.
	Receive(104, Bytes({ 21, 2, 1, 'q' }));
	EXPECT_EQ(dir.Read("PhoneLockList.Txt"), "xy\r\n");
}

TEST_F(SmallWindowsTest, AFullDiskKeepsTheOldPhoneLockListAndErrorLogAndIsLogged)
{
	// Written first so that there is an old list for the failing write to leave in place.
	Receive(104, Bytes({ 21, 1, 2, 'a', 'b' }));
	test::ExpectFullDiskTold("PhoneLockList.Txt", [&] { Receive(104, Bytes({ 21, 1, 2, 'c', 'd' })); });
	TTuskel_TestForm::WriteErrorLog("first");
	test::ExpectFullDiskTold("Error.txt", [&] { TTuskel_TestForm::WriteErrorLog("second"); });
}

TEST_F(SmallWindowsTest, ErrorLogRotatesAfterTwoThousandLines)
{
	TTuskel_TestForm::WriteErrorLog("test3");
	EXPECT_EQ(dir.Read("Error.txt"), "\r\n2026/12/17 16:00:00   test3 \r\n");
	std::string full;
	for (int i = 0; i < 1998; ++i)
		full += "x\r\n";
	// The leading line end, the 1998 lines and the last one add up to 2000.
	dir.Write("Error.txt", "\r\n" + full + "y\r\n"); // exactly 2000 lines
	// A file of exactly 2000 lines is still appended to, so no second file appears yet. This entry
	// takes it past the limit, and the next one goes to Error01.txt.
	TTuskel_TestForm::WriteErrorLog("a", "", "b");
	EXPECT_FALSE(platform::GameFileExists("Error01.txt"));
	TTuskel_TestForm::WriteErrorLog("c");
	EXPECT_EQ(dir.Read("Error01.txt"), "\r\n2026/12/17 16:00:00   c \r\n");
}

TEST_F(SmallWindowsTest, RetreatMarksAndRefusals)
{
	// Soldiers 1 to 3 share npc 11529 and so form one army; soldier 4, with npc 12000, belongs to
	// another. Each stands at x equal to its number and y 9. The fifth value is false for soldier
	// 3 alone, which matters for the message that makes all retreat.
	for (std::uint8_t s = 1; s <= 3; ++s) {
		host.soldiers[s] = { true, 11529, 1, 77, s != 3, s, 9 };
		host.cells[{ s, 9 }] = s;
	}
	host.soldiers[4] = { true, 12000, 1, 77, true, 4, 9 };
	host.cells[{ 4, 9 }] = 4;
	// The message names a cell, not a soldier: 4, 9 is looked up and leads to fighter 4.
	Receive(90, Bytes({ 26, 4, 9 }));
	EXPECT_EQ(retreat.Marks[4], 1);
	retreat.ShowFor(4);
	retreat.RetreatUnitClick();
	EXPECT_EQ(host.notices.back(), "This unit retreating");
	// Army kind 0 is never flagged: its request is always sent.
	retreat.ShowFor(4);
	// Goes out even though this unit is already marked, because the army button looks at the
	// army's flag and not at the unit's mark.
	retreat.RetreatArmyClick();
	EXPECT_EQ(host.sent.back(), (SmallSent { 90, 16 }));
	// The request text holds the soldier's cell, x and then y.
	EXPECT_EQ(host.villageRequest, Bytes({ 4, 9 }));
	// The cell of one soldier stands for its whole army: soldier 1 raises the flag of army kind 2
	// and marks soldier 3 as well.
	Receive(90, Bytes({ 27, 1, 9 }));
	EXPECT_EQ(retreat.ArmyFlags[2], 1);
	EXPECT_EQ(retreat.Marks[3], 1);
	// Soldier 2 was not named in the message but belongs to the flagged army, so its request is
	// refused.
	retreat.ShowFor(2);
	retreat.RetreatArmyClick();
	EXPECT_EQ(host.notices.back(), "This army retreating");
	retreat.Reset();
	Receive(90, Bytes({ 28 }));
	EXPECT_EQ(retreat.Marks[1], 1);
	// Soldier 3 was marked with its army before the reset, yet is left out here because its fifth
	// value is false.
	EXPECT_EQ(retreat.Marks[3], 0);
	EXPECT_EQ(retreat.AllRetreating, 1);
	retreat.Reset();
	retreat.ShowFor(1);
	retreat.RetreatUnitClick();
	EXPECT_EQ(host.sent.back(), (SmallSent { 90, 15 }));
	EXPECT_EQ(host.villageRequest, Bytes({ 1, 9 }));
	// Without a battle field nothing is marked or sent.
	host.field = false;
	// Soldier 1's mark was cleared by the last reset and its click only sent a request, so a mark
	// could come only from this message.
	Receive(90, Bytes({ 26, 1, 9 }));
	EXPECT_EQ(retreat.Marks[1], 0);
}

// Needs no fixture, since building the window uses neither the host nor the global pointers set
// there.
TEST(SmallWindowsBuild, TownSearchWindowStartsHidden)
{
	TTownAutoSearch search;
	EXPECT_FALSE(search.Visible);
	EXPECT_EQ(search.Width, 287);
}

} // namespace
} // namespace orvel
