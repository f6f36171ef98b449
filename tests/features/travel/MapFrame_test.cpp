// The minimap frame: its place at the right edge, minimise and restore, the shortcut
// panel by level, the click-to-walk against a drag, the zoom of a miniature and the
// shortcut buttons' refusals; and the overview window's minimise switch.
#include "features/travel/Jarvo_MapFrame.h"

#include <gtest/gtest.h>

#include <string>

#include "features/travel/Faspo_StageForm.h"
#include "features/travel/Fivra_MiniMapForm.h"
#include "features/travel/TravelFakes.h"
#include "features/travel/Travel_Recv.h"

namespace orvel {
namespace {

using test::FakeTravelHost;
using test::SentRequest;

class MapFrameTest : public ::testing::Test {
protected:
	MapFrameTest()
	    : scope(host)
	{
		MainMapFrame = &frame;
		host.player.mapNo = 100;
		// Lies above the switch between levels 4 and 5, so tests that leave it alone get the panel
		// with the stage and auction buttons.
		host.player.totalLevel = 10;
		// The size feeds the zoom sum, and it puts a player at (1600, 800) in the exact middle of
		// the map.
		scene.width = 3200;
		scene.height = 1600;
		scene.mapNo = 100;
	}
	~MapFrameTest() override
	{
		// Clears the global only while it still points at this frame, so a pointer that something
		// else has set since is left alone.
		if (MainMapFrame == &frame) MainMapFrame = nullptr;
	}

	FakeTravelHost host;
	test::TravelHostScope scope;
	TJarvo_MapFrame frame;
	SmallMapScene scene;
};

// The overview window shrinks to its icon centred on the minimise button and grows back by
// the fixed offsets; on map 12533 it never shows.
TEST_F(MapFrameTest, OverviewWindowMinimisesOntoItsButton)
{
	Fivra_TMiniMapForm overview;
	ASSERT_EQ(overview.Left + overview.Width, 800);
	TJarvo_FixedButton &b = *overview.Buttons[1];
	EXPECT_EQ(b.Hint, "Minimize map");
	EXPECT_FALSE(b.Visible);
	// Screen position of the button, taken before the window changes. The window's corner and the
	// button's offset inside it both change on minimising, but their sum must not.
	const std::int32_t buttonX = overview.Left + b.Left, buttonY = overview.Top + b.Top;
	overview.ButtonClick(2);
	EXPECT_EQ(overview.Minimised, 0) << "only Tag 1 switches";
	overview.ButtonClick(1);
	EXPECT_EQ(overview.Minimised, 1);
	// The 39 by 38 icon starts 10 left of and 10 above the button's corner, which puts the button
	// near its middle.
	EXPECT_TRUE(overview.PlacedAs("Form_HotKey_Mini", buttonX - 10, buttonY - 10, 39, 38));
	EXPECT_EQ(b.Hint, "Expand map");
	EXPECT_EQ(overview.Left + b.Left, buttonX);
	EXPECT_EQ(overview.Top + b.Top, buttonY);
	overview.ButtonClick(1);
	EXPECT_EQ(overview.Minimised, 0);
	EXPECT_EQ(overview.DropState, 3);
	// The +10 undoes the icon's -10, so the window lands 117 left of and 2 above the button, at
	// its full 226 by 144.
	EXPECT_TRUE(overview.PlacedAs("MiniMapForm", buttonX - 10 + 10 - 117, buttonY - 10 + 10 - 2, 226, 144, true, 0, 0, 226, 144));
	EXPECT_EQ(b.Hint, "Minimize map");

	host.player.mapNo = 12533;
	overview.Show();
	EXPECT_FALSE(overview.Visible);
	host.player.mapNo = 100;
	overview.Show();
	EXPECT_TRUE(overview.Visible);
}

TEST_F(MapFrameTest, MinimiseAndRestoreKeepThePlace)
{
	frame.SetMap(scene);
	frame.Visible = true;
	// Saved while the frame is full size, to compare with after the round trip.
	const std::int32_t left = frame.Left, top = frame.Top, w = frame.Width, h = frame.Height;
	ASSERT_EQ(left + w, 800);
	frame.ToggleMinimise();
	EXPECT_EQ(frame.Width, 31);
	EXPECT_EQ(frame.Height, 33);
	EXPECT_FALSE(frame.ZoomButton->Visible);
	EXPECT_FALSE(frame.StageButton->Visible);
	// The small frame must still end within the 800 wide screen.
	EXPECT_LE(frame.Left + frame.Width, 800);
	frame.ToggleMinimise();
	EXPECT_EQ(frame.Width, w);
	EXPECT_EQ(frame.Height, h);
	// The left edge may come back up to 10 off, while the size and the top must match exactly.
	EXPECT_NEAR(frame.Left, left, 10);
	EXPECT_LE(frame.Left + frame.Width, 800);
	EXPECT_EQ(frame.Top, top);
	EXPECT_TRUE(frame.StageButton->Visible);
}

TEST_F(MapFrameTest, PanelButtonsByTotalLevel)
{
	struct Case {
		std::int32_t level;
		bool guide, stage;
	};
	// Levels 4 and 5 are the two sides of the switch: at 4 the first guide button shows without
	// stage or auction, at 5 the second guide button shows with both.
	for (const Case &c : { Case { 4, true, false }, Case { 5, false, true } }) {
		host.player.totalLevel = c.level;
		// The buttons are set again by SetMap, so the new level has to be in place before this
		// call.
		frame.SetMap(scene);
		EXPECT_EQ(frame.GuideStoryButton->Visible, c.guide) << c.level;
		EXPECT_EQ(frame.GuideStoryButton2->Visible, !c.guide) << c.level;
		EXPECT_EQ(frame.StageButton->Visible, c.stage) << c.level;
		EXPECT_EQ(frame.AuctionButton->Visible, c.stage) << c.level;
		// The bulletin button does not depend on the level.
		EXPECT_TRUE(frame.BulletinButton->Visible);
	}
}

TEST_F(MapFrameTest, ClickWalksButADragDoesNot)
{
	frame.SetMap(scene);
	frame.Visible = true;
	host.player.x = 1600;
	host.player.y = 800;
	// The player's dot lies at (738, 112); a click 38 left and 12 up of it walks 16 times that.
	frame.MouseDown(platform::ssLeft, 700, 100);
	frame.MouseUp(platform::ssLeft, 700, 100);
	// 1600 - 38 * 16 = 992 and 800 - 12 * 16 = 608.
	EXPECT_EQ(host.walks, (std::vector<std::pair<std::int32_t, std::int32_t>> { { 992, 608 } }));

	host.walks.clear();
	frame.MouseDown(platform::ssLeft, 700, 100);
	// A move of 5 right and 4 down between press and release is enough to make it a drag, so the
	// release must not walk.
	frame.MouseMove(platform::ssLeft, 705, 104);
	frame.MouseUp(platform::ssLeft, 705, 104);
	EXPECT_TRUE(host.walks.empty());

	// Outside the map's picture: no walk.
	frame.Grab = 0;
	// Measured from the frame's present corner, because the drag before may have moved it. The
	// point is inside the frame but in its border.
	frame.MouseDown(platform::ssLeft, frame.Left + 1, frame.Top + 1);
	frame.MouseUp(platform::ssLeft, frame.Left + 1, frame.Top + 1);
	EXPECT_TRUE(host.walks.empty());
}

TEST_F(MapFrameTest, NoWalkWhileUnbuiltWithoutTheLayoutBlockOrInATeam)
{
	host.AddTiled("7000", 5, 4);
	scene.pieces.push_back({ 7000, 0, 0, 0 });
	host.player.x = 1600;
	host.player.y = 800;
	struct Case {
		bool block;
		std::uint8_t role;
		bool walks;
	};
	// The first two cases each break one condition, the missing block and then the team role. The
	// last breaks neither and must walk, which shows that the click itself is a good one.
	for (const Case &c : { Case { false, 0, false }, Case { true, 2, false }, Case { true, 0, true } }) {
		host.walks.clear();
		host.optionalBlock = c.block;
		host.player.teamRole = c.role;
		// Runs again for each case, after the block flag is set, so the map view is built under
		// that case's conditions.
		frame.SetMap(scene);
		// Drops any grab left from the case before, so each press starts fresh.
		frame.Grab = 0;
		frame.MouseDown(platform::ssLeft, 700, 100);
		frame.MouseUp(platform::ssLeft, 700, 100);
		EXPECT_EQ(host.walks.size(), c.walks ? 1u : 0u) << c.block << int(c.role);
	}
}

TEST_F(MapFrameTest, ZoomOfAMiniatureWithoutWidthKeepsTheScale)
{
	// A picture of width 0 exists but gives nothing to divide the map's width by.
	host.AddPicture("7000_Mini_Form", 0, 0, 0x1234);
	scene.pieces.push_back({ 7000, 0, 0, -1 });
	frame.SetMap(scene);
	ASSERT_TRUE(frame.MapView->HasMiniPicture);
	frame.ToggleZoom();
	// The scale stays at its unzoomed 16, though the zoom switch itself still flips to 1.
	EXPECT_EQ(frame.MapView->Scale, 16);
	EXPECT_EQ(frame.Zoomed, 1);
}

TEST_F(MapFrameTest, ZoomOfAMiniatureUsesItsWidth)
{
	host.AddPicture("7000_Mini_Form", 400, 200, 0x1234);
	scene.pieces.push_back({ 7000, 0, 0, -1 });
	frame.SetMap(scene);
	frame.ToggleZoom();
	// The map's width over the picture's: 3200 / 400 = 8. The second toggle goes back to 16.
	EXPECT_EQ(frame.MapView->Scale, 8);
	frame.ToggleZoom();
	EXPECT_EQ(frame.MapView->Scale, 16);
}

TEST_F(MapFrameTest, GuideStoryAsksAndSendsTheFirstOpenQuest)
{
	host.firstOpenStory = 42;
	frame.GuideStoryClick();
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0].text, "Go to next story quest?");
	host.Answer(true);
	EXPECT_EQ(host.sent, (std::vector<SentRequest> { { 88, 1, 0 } }));
	// The quest number is not among the request's values (88, 1, 0); it is read through this
	// function instead.
	EXPECT_EQ(TravelMapFrameTarget(), 42);

	// firstOpenStory is still 42, so this also shows that finished stories take priority over an
	// open quest.
	host.storiesDone = true;
	frame.GuideStoryClick();
	EXPECT_EQ(host.asked.back().text, "Review story campaign?");
	host.Answer(true);
	EXPECT_TRUE(host.WindowVisible("Wenki_MissionReviewForm"));
}

TEST_F(MapFrameTest, ShortcutRefusals)
{
	struct Case {
		const char *what;
		// A pointer to the click method lets one loop drive different buttons.
		void (TJarvo_MapFrame::*click)();
		std::function<void(FakeTravelHost &)> set;
		const char *notice;
		bool second; // the notice goes to the second notice line
	};
	const Case cases[] = {
		{ "stage spectator", &TJarvo_MapFrame::StageClick, [](FakeTravelHost &h) { h.spectator = true; },
		    "Can't use in spectator mode", false },
		{ "stage inter-server", &TJarvo_MapFrame::StageClick, [](FakeTravelHost &h) { h.interServer = true; },
		    "Doesn't work on Interserver", false },
		{ "stage intro", &TJarvo_MapFrame::StageClick, [](FakeTravelHost &h) { h.introDone = false; },
		    "Finish intro quest!", true },
		{ "guide event", &TJarvo_MapFrame::GuideStoryClick, [](FakeTravelHost &h) { h.player.inEvent = true; },
		    "Cant do in event", false },
		{ "guide team", &TJarvo_MapFrame::GuideStoryClick, [](FakeTravelHost &h) { h.player.teamRole = 2; },
		    "Cant do in team", false },
		{ "auction inter-server", &TJarvo_MapFrame::AuctionClick, [](FakeTravelHost &h) { h.interServer = true; },
		    "Doesn't work on Interserver", false },
		{ "game spectator", &TJarvo_MapFrame::ShowGameClick, [](FakeTravelHost &h) { h.spectator = true; },
		    "Can't use in spectator mode", false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// A fresh host for each case keeps conditions from adding up, so the notice can come from
		// this case's condition alone.
		FakeTravelHost h;
		h.player.mapNo = 100;
		c.set(h);
		// Declared after h, so it is destroyed before the host it refers to.
		test::TravelHostScope inner(h);
		(frame.*c.click)();
		const auto &notices = c.second ? h.notices2 : h.notices;
		ASSERT_EQ(notices.size(), 1u);
		EXPECT_EQ(notices[0].first, c.notice);
		// A refusal stops at its notice: no question, no request and no window.
		EXPECT_TRUE(h.asked.empty());
		EXPECT_TRUE(h.sent.empty());
		EXPECT_TRUE(h.shownLog.empty());
		SetTravelHost(&host);
	}
}

TEST_F(MapFrameTest, StageButtonOpensTheInstanceList)
{
	TFaspo_StageForm stage;
	// The stage form is registered so that the click could reach it; the test then shows that the
	// instance list opens instead and the stage form stays hidden.
	Faspo_StageForm = &stage;
	frame.StageClick();
	EXPECT_TRUE(host.WindowVisible("DupMisForm"));
	EXPECT_FALSE(stage.Visible);
	// The form is local to this test, so the global must let go of it before the test ends.
	Faspo_StageForm = nullptr;
}

TEST_F(MapFrameTest, CityMapHidesTheFrame)
{
	frame.SetMap(scene);
	frame.Show();
	// Shown on an ordinary map first, so the hiding below can only come from the change to map
	// 61001.
	EXPECT_TRUE(frame.Visible);
	host.player.mapNo = 61001;
	frame.Show();
	EXPECT_FALSE(frame.Visible);
}

TEST_F(MapFrameTest, ShareWinAsksWithThreeButtons)
{
	// Starts each round with empty logs and one new question, then marks the help window visible
	// so that the answer can be seen to close it.
	const auto ask = [this] {
		host.asked.clear();
		host.sent.clear();
		frame.ShareWinClick();
		EXPECT_EQ(host.asked.size(), 1u);
		EXPECT_EQ(host.asked.back().text, "Shared victory: 25few points. Sure?");
		host.visible.insert("HelpForm");
	};
	ask();
	host.asked.back().ok();
	EXPECT_EQ(host.sent, (std::vector<SentRequest> { { 86, 17, 0 } }));
	EXPECT_FALSE(host.WindowVisible("HelpForm"));
	ask();
	// Cancelling closes the help window just as OK does, but sends nothing.
	host.asked.back().cancel();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_FALSE(host.WindowVisible("HelpForm"));
	ask();
	// Hides the help window that ask() had marked visible; otherwise the last check would pass
	// without the help button doing anything.
	host.visible.clear();
	// Stops the test here if no help handler was set, instead of calling an empty one.
	ASSERT_TRUE(host.asked.back().help);
	host.asked.back().help(); // the help button shows the help window and sends nothing
	EXPECT_TRUE(host.sent.empty());
	EXPECT_TRUE(host.WindowVisible("HelpForm"));
}

TEST_F(MapFrameTest, GameButtonOpensTheMinigamePageAndClosesItOpen)
{
	frame.ShowGameClick();
	EXPECT_TRUE(host.gamePage);
	EXPECT_EQ(host.shownLog, (std::vector<std::string> { "game page" }));
	frame.ShowGameClick();
	EXPECT_FALSE(host.gamePage);
	// The second click closes the page and opens nothing, so the log keeps its single entry.
	EXPECT_EQ(host.shownLog.size(), 1u);
}

TEST_F(MapFrameTest, ActivityBlinkStopsOnlyWithNoCalendarEventPending)
{
	frame.StartButtonBlink(frame.ActivityButton);
	// Read after the blink has started, because blinking shifts the button 2 to the left and
	// stopping it adds the 2 back.
	const std::int32_t blinkLeft = frame.ActivityButton->Left;
	host.calendarPending = true;
	frame.OpenActivity();
	EXPECT_TRUE(host.WindowVisible("Wenki_ActivityForm"));
	// The window opens either way, but a pending calendar event keeps the button blinking after
	// the click.
	EXPECT_TRUE(frame.ActivityButton->Blinking);
	host.calendarPending = false;
	frame.OpenActivity();
	EXPECT_FALSE(frame.ActivityButton->Blinking);
	EXPECT_EQ(frame.ActivityButton->Left, blinkLeft + 2);
}

} // namespace
} // namespace orvel
