// The stage windows: the stage window's dragging, the mission page's main line and its
// pages, the description keys, the guide and teleport requests, the test panel's stack,
// and the loading window and help overlay with their messages.
#include "features/travel/Faspo_StageForm.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "features/travel/TravelFakes.h"
#include "features/travel/Travel_Recv.h"
#include "net/Kestu_Connect_Recv.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {
namespace {

using test::FakeTravelHost;
using test::Bytes;
using test::SentRequest;

// Shared ground for the stage window tests: a fake host with the player on map 100, and a builder
// for a main line of missions. The host's sent, asked and notices lists are what most tests
// compare.
class StageTest : public ::testing::Test {
protected:
	StageTest()
	    : scope(host)
	{
		host.player.mapNo = 100;
	}
	// Missions 1..count of the main line: record 2k - 1 the mission, 2k its done mark.
	void MainLine(int count, int passed)
	{
		host.markTable.clear();
		for (int k = 1; k <= count; ++k) {
			TravelMarkRecord m;
			m.name = "Mission " + std::to_string(k);
			// List numbers and done marks follow the mission number: mission 2 has list 302 and
			// mark 502. The tests below use these numbers directly.
			m.listNo = static_cast<std::uint16_t>(300 + k);
			m.order = static_cast<std::uint8_t>(k);
			m.locationMap = 100;
			m.locationX = 10;
			m.locationY = 20;
			host.markTable.push_back(m);
			TravelMarkRecord done;
			done.markId = static_cast<std::uint16_t>(500 + k);
			host.markTable.push_back(done);
			// Marks are only added here, never removed, so a second call keeps those of the first
			// unless the test clears them.
			if (k <= passed) host.marks.insert(done.markId);
		}
	}

	FakeTravelHost host;
	test::TravelHostScope scope;
};

// Both windows are put into the globals so that showing the stage window can bring up its mission
// page.
class MissionPageTest : public StageTest {
protected:
	MissionPageTest()
	{
		Faspo_StageForm = &stage;
		Faspo_Stage_MissionSubForm = &page;
	}
	void Open()
	{
		// The table is built from host.markTable before the window is shown, so a test must finish
		// its records and marks before calling this.
		page.BuildMainLineTable();
		stage.PageMode = 3;
		stage.Show();
	}
	TFaspo_StageForm stage;
	TFaspo_Stage_MissionSubForm page;
};

TEST_F(MissionPageTest, MainLineShowsPassedThenTheNextOne)
{
	struct Case {
		int missions, passed;
		int rows; // on the first page
		int pages;
	};
	// A page holds ten rows. With 2 of 5 passed, the list has missions 1 and 2 and the offered
	// third: three rows, one page.
	const Case cases[] = {
		{ 5, 0, 0, 0 }, // the first needs its own record's mark
		{ 5, 2, 3, 1 },
		{ 12, 10, 10, 1 }, // the offered 11th gives no second page
		{ 10, 10, 10, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.missions << " missions, " << c.passed << " passed");
		MainLine(c.missions, c.passed);
		// Emptied and refilled so that a case has exactly its own passed missions, whatever the
		// cases before it left.
		host.marks.clear();
		for (int k = 1; k <= c.passed; ++k)
			host.marks.insert(static_cast<std::uint16_t>(500 + k));
		Open();
		EXPECT_EQ(page.MainList->GetCount(), c.rows);
		EXPECT_EQ(page.MainPageCount, c.pages);
		stage.Hide();
	}
}

TEST_F(MissionPageTest, OnlyATakenEleventhIsOnAReachablePage)
{
	MainLine(12, 10);
	Open();
	page.NextPage(); // offered only: the page count stays 1
	EXPECT_EQ(page.MainPage, 1);
	EXPECT_EQ(page.MainList->GetCount(), 10);

	stage.Hide();
	// The list is keyed by list number, so 311 is mission 11. Once taken it counts towards the
	// pages: eleven entries need two.
	host.markList[311] = 1;
	Open();
	EXPECT_EQ(page.MainPageCount, 2);
	page.NextPage();
	EXPECT_EQ(page.MainPage, 2);
	ASSERT_EQ(page.MainList->GetCount(), 1);
	EXPECT_EQ(page.MainList->GetItem(0), "Mission 11");
	// Rows holds the record number, not the mission number: mission 11 is record 2 * 11 - 1 = 21.
	EXPECT_EQ(page.MainList->Rows[0], 21);
	stage.Hide();
}

// An entry neither passed nor taken counts nothing, and the count goes on past it.
TEST_F(MissionPageTest, PassedEntriesAfterAnOpenOneStillCount)
{
	MainLine(14, 9);
	host.marks.insert(511); // the 11th passed too, the 10th left open
	host.marks.insert(512);
	Open();
	// Missions 1 to 9 and then 11 and 12 make eleven. Stopping at the open 10th would give 9 and a
	// single page.
	EXPECT_EQ(page.MainShownCount, 11);
	EXPECT_EQ(page.MainPageCount, 2);
}

TEST_F(MissionPageTest, OrderAboveHundredIsLeftOut)
{
	MainLine(2, 0);
	// Index 2 is the third record, which is mission 2, so only mission 1 stays in the table.
	host.markTable[2].order = 150;
	page.BuildMainLineTable();
	EXPECT_EQ(page.MainLineCount, 1);
}

TEST_F(MissionPageTest, InProgressMissionEndsThePage)
{
	MainLine(4, 1);
	// Mission 2 is in progress at stage 2. It takes the last row, and missions 3 and 4 are not
	// listed after it.
	host.markList[302] = 2;
	Open();
	ASSERT_EQ(page.MainList->GetCount(), 2);
	EXPECT_EQ(page.MainList->GetItem(1), "Mission 2");
}

TEST_F(MissionPageTest, GuideAndTeleportSendTheSelectedList)
{
	MainLine(3, 1);
	Open();
	// Rows count from 0, so this is the offered mission 2, whose list number 302 goes out in the
	// request.
	page.RowReleased(1);
	page.GuideClick();
	EXPECT_EQ(host.sent, (std::vector<SentRequest> { { 88, 11, 302 } }));
	EXPECT_FALSE(stage.Visible);

	host.sent.clear();
	Open();
	page.RowReleased(1);
	page.TeleportClick();
	ASSERT_EQ(host.asked.size(), 1u);
	// The teleport, unlike the guide, waits for the answer. Nothing may be sent while the question
	// is open.
	EXPECT_TRUE(host.sent.empty());
	host.Answer(true);
	EXPECT_EQ(host.sent, (std::vector<SentRequest> { { 88, 18, 302 } }));
	EXPECT_EQ(host.stopWalks, 1);
}

TEST_F(MissionPageTest, RefusalsSendNothing)
{
	struct Case {
		const char *what;
		bool city, team, blocked;
		const char *notice;
	};
	const Case cases[] = {
		{ "city", true, false, false, "Can't go" },
		{ "team", false, true, false, "Cant do in team" },
		{ "blocked", false, false, true, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// Every condition is set anew in each pass, so the request is refused for one reason at a
		// time and the notice belongs to that reason.
		host.notices.clear();
		host.player.mapNo = c.city ? 61001 : 100;
		host.player.teamRole = c.team ? 2 : 0;
		host.teleportBlocked = c.blocked;
		MainLine(3, 1);
		Open();
		// A mission that could be guided to is selected first. Without it, an empty sent list
		// would prove nothing about the refusal.
		page.RowReleased(1);
		page.GuideClick();
		EXPECT_TRUE(host.sent.empty());
		if (*c.notice != '\0') {
			ASSERT_EQ(host.notices.size(), 1u);
			EXPECT_EQ(host.notices[0].first, c.notice);
		} else {
			EXPECT_TRUE(host.notices.empty());
		}
		stage.Hide();
	}
}

TEST_F(MissionPageTest, SecondReleaseOnARowUnselectsIt)
{
	MainLine(3, 1);
	Open();
	page.RowReleased(0);
	EXPECT_EQ(page.MainSelected, 0);
	EXPECT_TRUE(page.TeleportButton->Visible);
	page.RowReleased(0);
	EXPECT_EQ(page.MainSelected, -1);
	// The teleport button follows the selection, so it must go when the row is released a second
	// time.
	EXPECT_FALSE(page.TeleportButton->Visible);
}

// A move over the frame shows its page again only while a stage window holds the focus,
// which the dragged frame does.
TEST_F(MissionPageTest, ThePageFollowsOnlyAFocusedFrame)
{
	MainLine(2, 0);
	Open();
	TJarvo_HInputDevice input;
	TJarvo_UIHandler handler(&input);
	stage.Handler = &handler;
	page.Hide();
	// Focus on the page itself is not enough: the same mouse move brings the page back only once
	// the frame has the focus.
	input.FFocusedObject = &page;
	stage.MouseMove(0, 10, 10);
	EXPECT_FALSE(page.Visible);
	input.FFocusedObject = &stage;
	stage.MouseMove(0, 10, 10);
	EXPECT_TRUE(page.Visible);
	// The handler is local and dies before the fixture's stage window, which must not keep a
	// pointer to it.
	stage.Handler = nullptr;
}

TEST(MissionDescription, LinesByStage)
{
	// Each text follows a two-digit key. Stage 0 reads as 1, and a stage without a key falls back
	// to 99: stage 5 gives "all done". With no 99 either, one empty line is left. A passed mission
	// shows the finished heading and then the text of 99, whatever its stage.
	const std::string d = "#01first step#02second step#99all done";
	struct Case {
		bool passed;
		std::string description;
		std::uint8_t stage;
		std::vector<std::string> lines;
	};
	const Case cases[] = {
		{ false, d, 0, { "first step" } },
		{ false, d, 1, { "first step" } },
		{ false, d, 2, { "second step" } },
		{ false, d, 5, { "all done" } }, // no key of its own
		{ true, d, 2, { "(Quest finished)", "all done" } },
		{ true, "plain", 0, { "(Quest finished)", "" } },
		{ false, "plain", 3, { "" } },
		{ false, "#01only", 7, { "" } },
	};
	for (const Case &c : cases)
		EXPECT_EQ(TFaspo_Stage_MissionSubForm::DescriptionLines(c.passed, c.description, c.stage), c.lines)
		    << c.description << " stage " << int(c.stage);
}

// A tab presses down without the press sound (it has the release sound); a tab button
// without the release sound plays the press sound at once.
TEST_F(StageTest, TabsPressWithoutThePressSound)
{
	std::vector<std::pair<std::string, std::uint32_t>> played;
	SetUiSoundPlayer([&](std::string_view file, std::uint32_t delayMs) { played.emplace_back(std::string(file), delayMs); });
	TFaspo_StageForm stage;
	stage.Visible = true;
	stage.ShowMissionPage();
	for (TFaspo_TabBtn *tab : { stage.MissionTab, stage.InstanceTab }) {
		tab->PixelHitTest = false;
		const TRect r = tab->GetScreenBounds();
		tab->MouseDown(platform::ssLeft, r.Left + 2, r.Top + 2);
		EXPECT_TRUE(tab->Pressed);
	}
	EXPECT_TRUE(played.empty());
	// With no release sound to wait for, the press sound must come on the press itself, with a
	// delay of 0.
	stage.InstanceTab->ReleaseSound = false;
	stage.InstanceTab->MouseDown(platform::ssLeft, 0, 0);
	EXPECT_EQ(played, (std::vector<std::pair<std::string, std::uint32_t>> { { std::string(PressSoundFile), 0u } }));
	// The player holds a reference to the local list, so it has to be removed before the test
	// returns.
	SetUiSoundPlayer(nullptr);
}

TEST_F(StageTest, DragSnapsToTheScreenEdges)
{
	TFaspo_StageForm stage;
	stage.Visible = true;
	stage.Dragging = true;
	// With no offset the window's corner follows the mouse exactly, so the numbers below are both
	// mouse and window positions.
	stage.DragOffsetX = 0;
	stage.DragOffsetY = 0;
	struct Case {
		std::int32_t y;
		std::int32_t top;
	};
	// Near an edge the window jumps to it: 5 becomes 0, and 60 becomes 64, where a height of 486
	// ends at 550. In between, 30 stays as it is.
	const Case cases[] = { { 5, 0 }, { 30, 30 }, { 60, 550 - 486 } };
	for (const Case &c : cases) {
		stage.MouseMove(platform::ssLeft, 50, c.y);
		EXPECT_EQ(stage.Top, c.top) << c.y;
	}
	// Docked: the left and right edges snap, the top only stops short of the bottom.
	stage.Docked = true;
	// The same struct now holds the mouse x and the expected left. At 400 the window moves on to
	// 405, where its width of 395 meets the right edge at 800.
	const Case docked[] = { { 5, 0 }, { 200, 200 }, { 400, 800 - 395 } };
	for (const Case &c : docked) {
		stage.MouseMove(platform::ssLeft, c.y, 580);
		EXPECT_EQ(stage.Left, c.top) << c.y;
		EXPECT_EQ(stage.Top, 550 - stage.BorderTop) << c.y;
	}
	stage.Docked = false;
	// A move with no button held ends the drag, even if no release was seen.
	stage.MouseMove(0, 50, 100);
	EXPECT_FALSE(stage.Dragging);
}

// The battle conditions page: the goal lists by battle, the fort battles' default and the
// special battles whose player side sees the win goals as its lose goals.
TEST(BattleConditions, GoalLinesByBattle)
{
	struct Case {
		std::uint8_t kind;
		std::int32_t number;
		std::uint8_t side;
		std::vector<std::string> winGoals, loseGoals, win, lose;
	};
	// With no win goals both lists take their defaults, so the "Lose all" of the kind 12 row is
	// not used. In battle 99992, side 2 sees "Beat the boss" as its lose goal and the default
	// "Kill Foe" as its win goal. Battle 99997 for side 1 and 99998 for side 2 keep their lists as
	// given.
	const Case cases[] = {
		{ 1, 100, 1, {}, {}, { "Kill Foe" }, { "Defeat" } },
		{ 12, 100, 1, {}, { "Lose all" }, { "Fort broken" }, { "Defeat" } },
		{ 5, 100, 1, {}, {}, { "Fort broken" }, { "Defeat" } },
		{ 18, 100, 1, {}, {}, { "Fort broken" }, { "Defeat" } },
		{ 1, 100, 2, { "Beat the boss" }, { "Lose all" }, { "Beat the boss" }, { "Lose all" } },
		{ 1, 99992, 2, { "Beat the boss" }, { "Lose all" }, { "Kill Foe" }, { "Beat the boss" } },
		{ 1, 99997, 1, { "Beat the boss" }, { "Lose all" }, { "Beat the boss" }, { "Lose all" } },
		{ 1, 99998, 2, { "Beat the boss" }, { "Lose all" }, { "Beat the boss" }, { "Lose all" } },
	};
	for (const Case &c : cases) {
		TravelBattleFacts battle;
		battle.exists = true;
		battle.kind = c.kind;
		battle.number = c.number;
		battle.playerSide = c.side;
		battle.winGoals = c.winGoals;
		battle.loseGoals = c.loseGoals;
		std::vector<std::string> win, lose;
		TFaspo_Stage_Info_BattleSubForm::GoalLines(battle, win, lose);
		EXPECT_EQ(win, c.win) << int(c.kind) << " " << c.number << " side " << int(c.side);
		EXPECT_EQ(lose, c.lose) << int(c.kind) << " " << c.number << " side " << int(c.side);
	}
}

// The battle information window opens on its page only in battle, centred, and closes by
// itself in the first frame after the battle.
TEST_F(StageTest, BattleInformationOnlyInBattle)
{
	TFaspo_StageForm info;
	TFaspo_Stage_Info_BattleSubForm page;
	Faspo_StageInfoForm = &info;
	Faspo_Stage_Info_BattleSubForm = &page;
	info.PageMode = 2;
	// The first toggle is made outside battle and must leave the window closed.
	info.Toggle();
	EXPECT_FALSE(info.Visible);
	host.player.inBattle = 1;
	host.battle.exists = true;
	info.Toggle();
	EXPECT_TRUE(info.Visible);
	EXPECT_TRUE(page.Visible);
	EXPECT_EQ(info.PicName, "Form_StageInfo_2");
	EXPECT_EQ(std::make_pair(info.Width, info.Height), std::make_pair(319, 430));
	EXPECT_EQ(std::make_pair(info.OkButton->Left, info.CloseButton->Left), std::make_pair(90, 171));
	EXPECT_EQ(info.SmallCloseButton->Left, 297);
	EXPECT_FALSE(info.MissionTab->Visible);
	EXPECT_EQ(std::make_pair(page.Left, page.Top), std::make_pair(info.Left, info.Top));
	host.player.inBattle = 0;
	// No message closes the window. Drawing notices that the battle is over and hides both the
	// frame and its page.
	info.Draw();
	EXPECT_FALSE(info.Visible);
	EXPECT_FALSE(page.Visible);
	// On an inter-server link the window does not open.
	host.player.inBattle = 1;
	host.interServer = true;
	info.Toggle();
	EXPECT_FALSE(info.Visible);
	// Both windows are local to this test, so the globals must be cleared before they go.
	Faspo_StageInfoForm = nullptr;
	Faspo_Stage_Info_BattleSubForm = nullptr;
}

// ---- The test panel.

TEST_F(StageTest, PanelStackGivesBackNewestFirstThenNothing)
{
	TFaspo_MenuForm panel;
	// TravelPopStageHistory is given no panel and works through this global, so the panel has to
	// be set before the history is read.
	Faspo_MenuForm = &panel;
	// Position 30, 40 on map 100, as the second pop below confirms.
	host.player = { 30, 40, 100 };
	panel.RecordPosition();
	host.npcs[3] = { 70, 80 };
	panel.IndexField->SetText("3");
	// The click adds the position found in slot 3 on top of the recorded one, so 70, 80 comes back
	// first and the player's own place second.
	panel.TeleportClick();
	EXPECT_EQ(host.sent, (std::vector<SentRequest> { { 88, 2, 0 } }));
	const auto first = TravelPopStageHistory();
	ASSERT_TRUE(first.has_value());
	EXPECT_EQ(first->first, 70);
	EXPECT_EQ(first->second, 80);
	const auto second = TravelPopStageHistory();
	ASSERT_TRUE(second.has_value());
	EXPECT_EQ(second->value, 100);
	EXPECT_EQ(second->first, 30);
	EXPECT_FALSE(TravelPopStageHistory().has_value());
	Faspo_MenuForm = nullptr;
}

TEST_F(StageTest, PanelTeleportNeedsAKnownSlot)
{
	TFaspo_MenuForm panel;
	host.npcs[3] = { 70, 80 };
	// Slot 3 is the only one filled, so 0, 4 and 101 find nothing. "3x" is refused although it
	// begins with a good number: the whole text has to be one.
	for (const char *text : { "", "NPCIDX", "0", "101", "4", "3x" }) {
		panel.IndexField->SetText(text);
		panel.TeleportClick();
		EXPECT_TRUE(host.sent.empty()) << text;
	}
	// A refused click must not leave a position behind either, or a later pop would return a place
	// that was never asked for.
	EXPECT_TRUE(panel.Positions.Empty());
}

// ---- Loading window and help overlay.

class StageMessagesTest : public StageTest {
protected:
	// Messages go through the real dispatcher and the registered travel routes, so these tests
	// cover the path from an 88 body to the window it changes.
	StageMessagesTest()
	{
		Faspo_LoadingForm = &loading;
		Faspo_HelpModeForm = &help;
		RegisterTravelRoutes(dispatcher.Registry());
	}
	~StageMessagesTest() override
	{
		Faspo_LoadingForm = nullptr;
		Faspo_HelpModeForm = nullptr;
	}
	void Receive(const std::string &rest)
	{
		// The first byte of the body picks the action. Even a body that is too short must count as
		// handled, since the check applies to it as well.
		ASSERT_EQ(dispatcher.ReceiveMessage(88, rest), net::DispatchResult::Handled);
	}
	TFaspo_LoadingForm loading;
	TFaspo_HelpModeForm help;
	net::ReceiveDispatcher dispatcher;
};

TEST_F(StageMessagesTest, LoadingShowsOn8AndHidesOnlyOnState3)
{
	Receive(Bytes({ 8 }));
	EXPECT_TRUE(loading.Visible);
	for (int state : { 1, 2 }) {
		Receive(Bytes({ 5, state }));
		EXPECT_TRUE(loading.Visible) << state;
	}
	Receive(Bytes({ 5 })); // too short: nothing
	EXPECT_TRUE(loading.Visible);
	Receive(Bytes({ 5, 3 }));
	EXPECT_FALSE(loading.Visible);
}

TEST_F(StageMessagesTest, LoadingFramesAdvanceEvery50ms)
{
	Receive(Bytes({ 8 }));
	// Time passed since the last draw, then the expected frame. 20 + 30 reaches 50 and gives frame
	// 1, then 49 is one short and the next 1 completes it. After frame 3 the count returns to 0.
	const std::pair<std::uint32_t, std::int32_t> steps[] = { { 20, 0 }, { 30, 1 }, { 49, 1 }, { 1, 2 }, { 50, 3 },
		{ 50, 0 } };
	for (auto [ms, frame] : steps) {
		host.now += ms;
		loading.Draw();
		EXPECT_EQ(loading.Frame, frame) << host.now;
	}
}

TEST_F(StageMessagesTest, HelpOverlayLeaveAndClose)
{
	help.Show();
	// Leaving by the button ends the help mode and tells the server with 88/8. The server's own 9
	// further down closes the overlay without a click.
	help.LeaveClick();
	EXPECT_FALSE(help.Visible);
	EXPECT_EQ(host.helpModeEnds, 1);
	EXPECT_EQ(host.sent, (std::vector<SentRequest> { { 88, 8, 0 } }));
	help.Show();
	Receive(Bytes({ 9 }));
	EXPECT_FALSE(help.Visible);
}

} // namespace
} // namespace orvel
