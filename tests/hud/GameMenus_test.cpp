// The small in-game menus and the side bar.
#include <gtest/gtest.h>

#include "FakeHud.h"
#include "hud/GameMenus.h"
#include "ui/UiServices.h"

namespace orvel {
namespace {

// Checks the layout and behaviour of the small menus, then the sliding of the side bar, against a
// FakeHud that supplies the player's state and records the effects. Tests call the menus' handlers
// directly or through a button's OnMouseUp, then read notices, mouse mode, requests and
// visibility. The hud is declared before the menus in each test, so it is in place when they are
// built and outlives them. The side bar tests play the frame timer themselves by calling Slide
// after TrackPointer.
TEST(GameMenus, RootMenuGridAndCentredLastButtons)
{
	test::FakeHud hud;
	TDoska_GamePopupMenu root;
	// Two columns 40 apart and three rows 30 apart, filled row by row: button 5 is in column 1 of
	// row 2, at 10 + 40 = 50 and 5 + 60 = 65.
	const std::pair<std::int32_t, std::int32_t> places[]
	    = { { 10, 5 }, { 50, 5 }, { 10, 35 }, { 50, 35 }, { 10, 65 }, { 50, 65 } };
	for (int i = 0; i < 6; ++i) {
		EXPECT_EQ(root.Buttons[static_cast<std::size_t>(i)]->Left, places[i].first) << i;
		EXPECT_EQ(root.Buttons[static_cast<std::size_t>(i)]->Top, places[i].second) << i;
	}
	TDoska_GameSystem system;
	// Integer division drops the half: 113 / 2 is 56.
	EXPECT_EQ(system.Buttons[3]->Left, (177 - 64) / 2);
	EXPECT_EQ(system.Buttons[3]->Top, 160 - 28 - 15);
}

TEST(GameMenus, FightMenuModesByTeamRole)
{
	struct Case {
		void (TDoska_GameFight::*entry)();
		std::uint8_t role;
		std::string notice;
		std::uint8_t mode;
	};
	// In the refused rows mode 0 is the value a new FakeHud starts with, so it shows that the
	// entry left the mouse mode alone.
	const Case cases[] = {
		{ &TDoska_GameFight::StartSpectateMode, 0, "", 3 },
		{ &TDoska_GameFight::StartSpectateMode, 2, "Not allowed", 0 },
		{ &TDoska_GameFight::StartJoinMode, 1, "", 4 },
		{ &TDoska_GameFight::StartJoinMode, 2, "Can't attack", 0 },
		{ &TDoska_GameFight::StartPKMode, 1, "", 1 },
		{ &TDoska_GameFight::StartPKMode, 2, "Only the leader can PK", 0 },
	};
	for (const Case &c : cases) {
		// A new hud for each case keeps notices and mouse mode from carrying over.
		test::FakeHud hud;
		hud.teamRole = c.role;
		TDoska_GameFight fight;
		fight.Show();
		(fight.*c.entry)();
		// The fight menu closes whether the mode was entered or refused.
		EXPECT_FALSE(fight.Visible);
		EXPECT_EQ(hud.notices.empty() ? std::string {} : hud.notices.back(), c.notice);
		EXPECT_EQ(hud.mouseMode, c.mode) << c.notice;
	}
}

// Each menu's place and size on the 800 x 600 surface, and where its last button stands.
TEST(GameMenus, MenuPlacesAndLastButtons)
{
	test::FakeHud hud;
	TDoska_GamePopupMenu root;
	TDoska_GameFight fight;
	TDoska_GameSystem system;
	TBrelo_ICQSystem friends;
	THobra_SystemTeam team;
	THobra_ActPose pose;
	struct Case {
		const char *what;
		const TJarvo_GrBasic *menu, *last;
		std::int32_t left, top, width, height, lastLeft, lastTop;
	};
	// The first four menus are centred: a width of 177 gives (800 - 177) / 2 = 311 after rounding
	// down. The team and pose menus have fixed places instead. Button places are relative to their
	// menu.
	const Case cases[] = {
		{ "root", &root, root.Buttons[5], 350, 250, 100, 100, 50, 65 },
		{ "fight", &fight, fight.Buttons[3], 330, 230, 140, 140, 38, 107 },
		{ "system", &system, system.Buttons[3], 311, 220, 177, 160, 56, 117 },
		{ "friends", &friends, friends.Buttons[2], 330, 230, 140, 140, 38, 107 },
		{ "team", &team, team.CloseButton, 0, 130, 150, 170, 40, 110 },
		{ "pose", &pose, pose.OffButton, 700, 30, 80, 200, 10, 130 },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(c.menu->Left, c.left) << c.what;
		EXPECT_EQ(c.menu->Top, c.top) << c.what;
		EXPECT_EQ(c.menu->Width, c.width) << c.what;
		EXPECT_EQ(c.menu->Height, c.height) << c.what;
		EXPECT_EQ(c.last->Left, c.lastLeft) << c.what;
		EXPECT_EQ(c.last->Top, c.lastTop) << c.what;
		EXPECT_FALSE(c.menu->Visible) << c.what;
	}
	EXPECT_FALSE(root.Movable);
	EXPECT_TRUE(fight.Movable);
}

TEST(GameMenus, TeamMenuLeaveAndDissolve)
{
	test::FakeHud hud;
	THobra_SystemTeam team;
	team.Show();
	team.JoinedClick();
	EXPECT_EQ(hud.mouseMode, 2);
	EXPECT_EQ(hud.cursor, 2);
	EXPECT_FALSE(team.Visible);
	// Cleared so that the refused join below can be seen not to set it again.
	hud.mouseMode = 0;
	team.Show();
	hud.teamRole = 2;
	team.JoinedClick();
	EXPECT_EQ(hud.notices, std::vector<std::string> { "Leave this team to join another" });
	EXPECT_EQ(hud.mouseMode, 0);
	EXPECT_TRUE(team.Visible); // a refused join keeps the menu open
	team.LeaveClick();
	EXPECT_EQ(hud.sent, (std::vector<std::tuple<int, int, int>> { { 13, 4, 0 } }));
	hud.sent.clear();
	hud.teamRole = 1;
	hud.teamMembers = { 11, 12 };
	team.LeaveClick(); // a leader does not leave this way
	EXPECT_TRUE(hud.sent.empty());
	team.DissolveClick();
	EXPECT_EQ(hud.sent.size(), 1u);
	// The listed members are cleared in order, followed by a final call with 0, which comes even
	// when the list is empty, as the last check shows.
	EXPECT_EQ(hud.clearedTeams, (std::vector<std::int32_t> { 11, 12, 0 }));
	hud.teamMembers.clear();
	hud.clearedTeams.clear();
	team.DissolveClick();
	EXPECT_EQ(hud.clearedTeams, std::vector<std::int32_t> { 0 });
}

TEST(GameMenus, PoseMenuActionsKeepItOpen)
{
	test::FakeHud hud;
	THobra_ActPose pose;
	pose.Show();
	pose.LayButton->OnMouseUp();
	pose.DeadButton->OnMouseUp();
	pose.PrepButton->OnMouseUp();
	// The presses go through the buttons' own handlers, so this also checks that each button is
	// wired to its action.
	EXPECT_EQ(hud.actions, (std::vector<std::uint8_t> { 26, 30, 16 }));
	EXPECT_TRUE(pose.Visible);
}

TEST(GamePlatform, ButtonsSlideOutWhileThePointerIsOnTheStripAndBack)
{
	test::FakeHud hud;
	TDoska_GamePlatform bar;
	bar.TrackPointer(ScreenWidth - 5, 300);
	EXPECT_TRUE(bar.Sliding);
	EXPECT_EQ(bar.Speed, -5);
	int frames = 0;
	// The limit of 100 makes a slide that never ends fail the count below instead of hanging the
	// test.
	while (bar.Sliding && frames < 100) {
		if (frames == 6) EXPECT_EQ(bar.Buttons[0]->Left, ScreenWidth - 60); // the first slide starts at W - 30
		bar.Slide();
		++frames;
	}
	// Six steps of 5 cover the 30 pixels, and a seventh ends the slide with the buttons at their
	// resting place.
	EXPECT_EQ(frames, 7);
	EXPECT_EQ(bar.Offset, 30);
	EXPECT_EQ(bar.Buttons[0]->Left, ScreenWidth - 30);
	bar.TrackPointer(ScreenWidth - 5, 300); // still on the strip: nothing new
	EXPECT_FALSE(bar.Sliding);
	bar.TrackPointer(100, 300);
	while (bar.Sliding)
		bar.Slide();
	EXPECT_EQ(bar.Offset, 0);
	EXPECT_EQ(bar.Buttons[5]->Left, ScreenWidth);
}

// The strip's edges count as inside; leaving it halfway reverses the slide from where it is.
TEST(GamePlatform, TheStripsEdgesAndAReversalHalfway)
{
	test::FakeHud hud;
	struct Case {
		std::int32_t x, y;
		bool inside;
	};
	// Both limits are inclusive: x from ScreenWidth - 30 to ScreenWidth and y from 150 to
	// ScreenHeight - 150. The three outside cases each miss by one pixel.
	const Case cases[] = { { ScreenWidth - 30, 150, true }, { ScreenWidth, ScreenHeight - 150, true },
		{ ScreenWidth - 31, 300, false }, { ScreenWidth - 10, 149, false }, { ScreenWidth - 10, ScreenHeight - 149, false } };
	for (const Case &c : cases) {
		// A new bar per case, because a slide already under way would hide whether this point
		// started one.
		TDoska_GamePlatform bar;
		bar.TrackPointer(c.x, c.y);
		EXPECT_EQ(bar.Sliding, c.inside) << c.x << "," << c.y;
	}
	TDoska_GamePlatform bar;
	bar.TrackPointer(ScreenWidth - 5, 300);
	bar.Slide();
	bar.Slide();
	// Stops the test here if two steps did not give 10, since the reversal below counts from that
	// value.
	ASSERT_EQ(bar.Offset, 10);
	bar.TrackPointer(100, 300);
	EXPECT_EQ(bar.Speed, 5);
	bar.Slide();
	EXPECT_EQ(bar.Offset, 5);
	// Two steps out from ScreenWidth - 30 reach ScreenWidth - 40, and one step back gives
	// ScreenWidth - 35.
	EXPECT_EQ(bar.Buttons[0]->Left, ScreenWidth - 35);
}

} // namespace
} // namespace orvel
