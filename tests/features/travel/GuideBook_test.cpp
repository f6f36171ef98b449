// The guide book: the guide name file, the pages and their buttons, the jump's checks in
// their order with the remote control ended first, the item's lock, and the leave request.
#include "features/travel/TfirstBookForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/travel/RoomFakes.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

using test::FakeRoomHost;

// Links the intro quest's mark to the player's flags: holding the flag means the quest is done,
// and a test that clears the flags makes it undone.
constexpr std::uint16_t kBookIntroFlag = 3;

// Answers the book's questions from plain fields that a test sets, and records interface modes and
// message boxes for checking.
class FakeGuideBookHost : public GuideBookHost {
public:
	void ShowMainInterface(int mode) override { interfaceModes.push_back(mode); }
	std::uint8_t BookOpenFlag() const override { return bookFlag; }
	void SetBookOpenFlag(std::uint8_t flag) override { bookFlag = flag; }
	bool FishingToolInUse() const override { return fishing; }
	std::uint8_t VehicleState() const override { return vehicle; }
	bool RemoteControlActive() const override { return remote; }
	// The message goes out through the room host, so it lands in the same list as the book's own
	// messages and their order can be compared. Without a room host only the flag is cleared.
	void EndRemoteControl() override
	{
		remote = false;
		if (rooms != nullptr) rooms->Send(5, 18, 0);
	}
	// A name starting with "Map_" gets picture 7 and others get -1. Names shorter than four
	// characters are fine, since substr stops at the end.
	std::int32_t BookPicture(std::string_view name) override { return name.substr(0, 4) == "Map_" ? 7 : -1; }
	std::int32_t ItemPicture(std::uint16_t) override { return 9; }
	std::optional<std::string> GuideNameFile() const override { return file; }
	void MessageBox(std::string_view text) override { boxes.emplace_back(text); }

	// Not owned; it has to point at the host whose sent list the test reads.
	TravelRoomHost *rooms = nullptr;
	std::vector<int> interfaceModes;
	std::uint8_t bookFlag = 0, vehicle = 0;
	bool fishing = false, remote = false;
	// No value means that there is no file, which differs from a file with bad content: the first
	// gives no message box.
	std::optional<std::string> file;
	std::vector<std::string> boxes;
};

// The book is not a member, because building one reads the guide name file at once. Each test sets
// the file and the host first and then builds its own book.
class GuideBookTest : public ::testing::Test {
protected:
	GuideBookTest()
	    : scope(host)
	{
		guide.rooms = &host;
		SetGuideBookHost(&guide);
		host.player.mapNo = 10001;
		// By default the quest is done and slot 4 holds the guide book, so a jump succeeds unless
		// a test spoils one of these.
		host.marks[13001] = { true, "Intro", "", kBookIntroFlag };
		host.flags.insert(kBookIntroFlag);
		host.bag[4] = kGuideBookItem;
	}
	~GuideBookTest() override { SetGuideBookHost(nullptr); }

	FakeRoomHost host;
	test::RoomHostScope scope;
	FakeGuideBookHost guide;
};

// The first line is a heading and is skipped. After it, the text up to the first comma is the
// number and the rest is kept whole, so "2,LV 20,30" stores "LV 20,30". A bad line gives one box;
// the entries read before it stay.
TEST_F(GuideBookTest, GuideNameFiles)
{
	struct Case {
		const char *what;
		std::optional<std::string> file;
		std::string first, second;
		std::size_t boxes;
	} cases[] = {
		{ "missing", std::nullopt, "", "", 0 },
		{ "read", std::string("head\r\n1,LV 10\r\n2,LV 20,30\r\n"), "LV 10", "LV 20,30", 0 },
		{ "bad number", std::string("head\r\n1,LV 10\r\nx,LV 20\r\n3,LV 30\r\n"), "LV 10", "", 1 },
		{ "no comma", std::string("head\r\n7 LV 10\r\n"), "", "", 1 },
	};
	for (const Case &c : cases) {
		guide.file = c.file;
		guide.boxes.clear();
		TfirstBookForm book;
		EXPECT_EQ(book.GuideTexts[1], c.first) << c.what;
		EXPECT_EQ(book.GuideTexts[2], c.second) << c.what;
		EXPECT_EQ(guide.boxes.size(), c.boxes) << c.what;
	}
	std::string long_file = "head\r\n";
	for (int i = 1; i <= 43; ++i)
		long_file += std::to_string(i) + ",T" + std::to_string(i) + "\r\n";
	TfirstBookForm book;
	// 42 texts are the limit, which matches 21 pages of two halves.
	EXPECT_EQ(book.LoadGuideNames(long_file), 44); // the 43rd entry stops the reading
	EXPECT_EQ(book.GuideTexts[42], "T42");
}

// Half h of page p shows entry 2(p - 1) + h + 1, with h from 0: page 1 has entries 1 and 2, and
// page 2 begins with 3, hence "30" after one turn.
TEST_F(GuideBookTest, PagesLevelsAndTheButtonsOfEachHalf)
{
	guide.file = std::string("head\r\n1,10\r\n2,\r\n3,30\r\n");
	TfirstBookForm book;
	book.OpenBook();
	EXPECT_EQ(guide.interfaceModes, std::vector<int> { 2 });
	EXPECT_EQ(guide.bookFlag, 1);
	EXPECT_EQ(book.LevelTexts[0], "10");
	EXPECT_EQ(book.LevelTexts[1], "None"); // an empty text shows no level line
	EXPECT_FALSE(book.PrevButton->Visible);
	// Turning back on the first page does nothing.
	book.PrevPage();
	EXPECT_EQ(book.Page, 1);
	book.NextPage();
	EXPECT_EQ(book.LevelTexts[0], "30");
	EXPECT_TRUE(book.PrevButton->Visible);
	// Nineteen turns from page 2 reach 21; the others must be ignored.
	for (int i = 0; i < 30; ++i)
		book.NextPage();
	EXPECT_EQ(book.Page, 21);
	EXPECT_FALSE(book.NextButton->Visible);
	// The half under the pointer shows its jump and, for a book the server opened, its leave.
	book.MouseMove({}, 399, 300);
	EXPECT_TRUE(book.JumpButtons[0]->Visible && book.LeaveButtons[0]->Visible);
	EXPECT_FALSE(book.JumpButtons[1]->Visible || book.LeaveButtons[1]->Visible);
	book.MouseMove({}, 400, 300);
	EXPECT_TRUE(book.JumpButtons[1]->Visible && book.LeaveButtons[1]->Visible);
	EXPECT_FALSE(book.JumpButtons[0]->Visible);
	// A slot number marks a book opened from an item, which offers no leave. The pointer is moved
	// again because the buttons are chosen on the move.
	book.ItemSlot = 4;
	book.MouseMove({}, 400, 300);
	EXPECT_FALSE(book.LeaveButtons[1]->Visible);
}

// Each case changes a fresh copy of the fixture's host, so conditions do not add up here as they
// do in the teleport test. The remote-control row pairs two: 5/18 is sent although the quest then
// refuses, which shows that the control ends first.
TEST_F(GuideBookTest, JumpChecksInTheirOrder)
{
	struct Case {
		const char *what;
		std::function<void(FakeRoomHost &, FakeGuideBookHost &)> setUp;
		std::string notice; // empty: none
		std::vector<test::RoomSent> sent;
		bool stopped = false, closed = false; // the player stopped walking; the book closed
		// 4 means that the book still holds its item and 0 that it let go. A locked item closes
		// the book and releases the slot; another item in the slot stops the player but leaves the
		// book open and the slot kept.
		std::uint8_t slotAfter = 4;
	} cases[] = {
		{ "no teleport map", [](FakeRoomHost &h, FakeGuideBookHost &) { h.noTeleportMaps.insert(10001); },
		    "Not available", {} },
		{ "minigame", [](FakeRoomHost &h, FakeGuideBookHost &) { h.player.minigame = true; }, "", {} },
		{ "fishing", [](FakeRoomHost &, FakeGuideBookHost &g) { g.fishing = true; }, "", {} },
		{ "stall", [](FakeRoomHost &h, FakeGuideBookHost &) { h.player.thirdStall = true; }, "Can't do. Stall open",
		    {} },
		{ "driving", [](FakeRoomHost &, FakeGuideBookHost &g) { g.vehicle = 2; }, "Exit vehicle first", {} },
		{ "collecting", [](FakeRoomHost &h, FakeGuideBookHost &) { h.player.collecting = true; }, "Collecting now",
		    {} },
		{ "battle", [](FakeRoomHost &h, FakeGuideBookHost &) { h.player.inBattle = true; }, "Can't use here", {} },
		{ "remote control, then the intro quest",
		    [](FakeRoomHost &h, FakeGuideBookHost &g) {
			    g.remote = true;
			    h.flags.clear();
		    },
		    "Task not done [Intro ] can't perform", { { 5, 18, 0 } } },
		{ "locked item", [](FakeRoomHost &h, FakeGuideBookHost &) { h.busySlots.insert(4); },
		    "Locked, can't use item", {}, true, true, 0 },
		{ "another item", [](FakeRoomHost &h, FakeGuideBookHost &) { h.bag[4] = 2001; }, "", {}, true, false, 4 },
		{ "made", [](FakeRoomHost &, FakeGuideBookHost &) {}, "", { { 23, 134, 0 } }, true, true, 0 },
		{ "remote control ended, then made", [](FakeRoomHost &, FakeGuideBookHost &g) { g.remote = true; }, "",
		    { { 5, 18, 0 }, { 23, 134, 0 } }, true, true, 0 },
	};
	for (const Case &c : cases) {
		FakeRoomHost h = host;
		test::RoomHostScope s(h);
		FakeGuideBookHost g;
		g.rooms = &h;
		SetGuideBookHost(&g);
		TfirstBookForm book;
		// Must precede OpenBook, which locks the cell of the slot it finds here.
		book.ItemSlot = 4;
		book.OpenBook();
		EXPECT_EQ(h.cellLocks[4], kGuideBookLock) << c.what;
		// Applied after opening, so the condition meets the jump and not the opening.
		c.setUp(h, g);
		book.Jump(1);
		EXPECT_EQ(h.notices.empty() ? std::string {} : h.notices.back().first, c.notice) << c.what;
		EXPECT_EQ(h.sent, c.sent) << c.what;
		EXPECT_EQ(h.stopWalks > 0, c.stopped) << c.what;
		EXPECT_EQ(book.Visible, !c.closed) << c.what;
		EXPECT_EQ(book.ItemSlot, c.slotAfter) << c.what;
		if (!c.sent.empty() && c.sent.back().kind == 23) {
			// Slot 4, then entry 2, the right half of page 1.
			EXPECT_EQ(test::ToHex(book.PendingItemCode), "04 02") << c.what;
			EXPECT_FALSE(book.Visible);
			EXPECT_EQ(h.cellLocks[4], 0);
			EXPECT_EQ(g.interfaceModes.back(), 1);
		}
		// g dies at the end of this round, so the global goes back to the fixture's host first;
		// the book's destruction then also runs with a living host.
		SetGuideBookHost(&guide);
	}
}

// With no item slot set, a jump costs a point and asks first, and leaving is possible. The target
// is held only while a request is under way: cancelling resets it to 0, and confirming on page 2's
// left half leaves 3.
TEST_F(GuideBookTest, APaidJumpAndALeaveFromABookTheServerOpened)
{
	TfirstBookForm book;
	book.OpenBook();
	book.NextPage();
	book.Jump(0);
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0].text, "Want to teleport using 1 Mall Point?");
	host.asked[0].cancel();
	EXPECT_EQ(book.TargetIndex, 0);
	book.Jump(0);
	host.Ok();
	EXPECT_EQ(book.TargetIndex, 3);
	EXPECT_EQ(host.sent, (std::vector<test::RoomSent> { { 23, 137, 0 } }));
	// Opening again returns to page 1: the leave from the right half below targets entry 2, where
	// page 2 would have given 4.
	book.OpenBook();
	std::uint8_t atSend = 0;
	// Leaving clears the target once the message is out, so its value has to be caught during the
	// send. The lambda refers to this test's locals and must not be called after they are gone.
	host.onSend = [&] { atSend = book.TargetIndex; };
	book.Leave(1);
	EXPECT_EQ(atSend, 2);
	EXPECT_EQ(host.sent.back(), (test::RoomSent { 23, 129, 0 }));
	EXPECT_EQ(book.TargetIndex, 0);
	EXPECT_FALSE(book.Visible);
	// Without the intro quest the server's book asks nothing.
	host.flags.clear();
	book.OpenBook();
	book.Jump(0);
	EXPECT_EQ(host.NoticeTexts().back(), "Finish intro quest!");
	// Still the two questions from the jumps above, so the quest refusal comes before any asking.
	EXPECT_EQ(host.asked.size(), 2u);
}

} // namespace
} // namespace orvel
