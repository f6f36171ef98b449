// The waymark in the running client: placed only on house floors, and used only by a player
// who may leave (not a team member behind a leader, not in the bath or at a stall).
#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/travel/TWaymarkForm.h"
#include "gfx/TextRecord.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Handler.h"
#include "shell/WorldScene.h"
#include "shell/WorldTestSupport.h"
#include "ui/Gormi_Cursor.h"
#include "wiring/features/travel/WaymarkWiring.h"

namespace orvel {
namespace {

class WaymarkHostTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(WaymarkHostTest, TheSignShowsOnHouseFloorsAndLeavesOnlyWhenThePlayerMay)
{
	ASSERT_NE(WaymarkForm, nullptr);
	TWaymarkForm &mark = *WaymarkForm;
	TPlayer &p = LocalPlayer();
	p.MapNo = 64000;
	p.HouseArea = 0;
	PlaceWaymark(200, 100);
	EXPECT_TRUE(mark.Visible);
	EXPECT_EQ(mark.MarkX, 237);
	EXPECT_EQ(mark.MarkY, 127);
	mark.FrameWidth = 40; // no sign picture in the test folder
	mark.FrameHeight = 30;
	const std::int32_t x = mark.MarkX - MapView().X + 5, y = mark.MarkY - MapView().Y + 5;

	struct Case {
		const char *what;
		std::uint8_t team, bath, stall;
	};
	for (const Case &c : { Case { "team member", 2, 0, 0 }, Case { "bath", 0, 1, 0 }, Case { "stall", 0, 0, 1 } }) {
		SCOPED_TRACE(c.what);
		p.TeamState = c.team;
		p.Bathing = c.bath;
		p.ItemStallOpen = c.stall;
		p.MapX = p.MapY = 0;
		mark.MapPress(x, y);
		EXPECT_TRUE(mark.Visible);
		EXPECT_EQ(p.MapX, 0);
	}
	p.TeamState = 1; // the leader may
	p.Bathing = 0;
	p.ItemStallOpen = 0;
	mark.MapPress(x, y);
	EXPECT_FALSE(mark.Visible);
	EXPECT_EQ(p.MapX, 200);
	EXPECT_EQ(p.MapY, 100);
	ASSERT_NE(Gormi_Cursor, nullptr);
	EXPECT_EQ(Gormi_Cursor->CurrentKind, 10);

	// Off the house maps the scene's doors hide the sign.
	mark.Show();
	p.MapNo = 1;
	PlaceWaymark(200, 100);
	EXPECT_FALSE(mark.Visible);
	p.TeamState = 0;
}

// What the sign draws: the "Exit" hint just above it while the pointer is
// on it, nothing of it while a story movie has the screen.
TEST_F(WaymarkHostTest, TheExitHintShowsAboveTheSignUnderThePointer)
{
	ASSERT_NE(WaymarkForm, nullptr);
	TWaymarkForm &mark = *WaymarkForm;
	TPlayer &p = LocalPlayer();
	p.MapNo = 64000;
	p.HouseArea = 0;
	PlaceWaymark(200, 100);
	mark.FrameWidth = 40; // no sign picture in the test folder
	mark.FrameHeight = 30;
	const std::int32_t x = mark.MarkX - MapView().X, y = mark.MarkY - MapView().Y;
	const auto hints = [&] {
		TakeDrawnTexts();
		mark.Draw();
		std::vector<DrawnText> exits;
		for (DrawnText &t : TakeDrawnTexts())
			if (t.Text == "Exit") exits.push_back(t);
		return exits;
	};
	SetTextRecording(true);
	mark.MouseMove({}, x + 40, y + 5); // just right of the sign
	EXPECT_TRUE(hints().empty());
	mark.MouseMove({}, x + 5, y + 5);
	const std::vector<DrawnText> shown = hints();
	ASSERT_EQ(shown.size(), 1u);
	EXPECT_GE(shown[0].X, x);
	EXPECT_LT(shown[0].Y, y);
	EXPECT_GE(shown[0].Y, y - 20);
	ASSERT_NE(FCtrl, nullptr);
	for (const std::uint8_t movie : { 1, 3, 4 }) {
		FCtrl->DisplayMode = movie;
		EXPECT_TRUE(hints().empty()) << int(movie);
	}
	FCtrl->DisplayMode = DisplayMap;
	EXPECT_EQ(hints().size(), 1u);
	SetTextRecording(false);
	mark.Hide();
}

// The window pass never draws the sign: only the frame's own step on a house floor does, so
// a sign left shown after the player left the house shows nowhere else, and no window lies
// under it.
TEST_F(WaymarkHostTest, TheWindowPassLeavesTheSignOut)
{
	ASSERT_NE(WaymarkForm, nullptr);
	TWaymarkForm &mark = *WaymarkForm;
	LocalPlayer().MapNo = 1;
	mark.Show();
	mark.FrameWidth = 40;
	mark.FrameHeight = 30;
	mark.Hover = 1;
	SetTextRecording(true);
	TakeDrawnTexts();
	MainUIHandler()->Paint();
	for (const DrawnText &t : TakeDrawnTexts())
		EXPECT_NE(t.Text, "Exit");
	SetTextRecording(false);
	mark.Hide();
}

} // namespace
} // namespace orvel
