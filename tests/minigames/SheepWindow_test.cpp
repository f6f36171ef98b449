// The sheep game's window in the widget framework: presses reach the sheep through the
// window handler and the router as the running client delivers them.
#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/SportGames.h"
#include "minigames/TSportManage.h"
#include "minigames/TSport_Clutchsheep.h"
#include "support/NeutralSportHost.h"
#include "ui/UiTestKit.h"

namespace orvel {
namespace {

class SheepWindowTest : public uitest::UiFrameTest {
protected:
	SheepWindowTest()
	{
		SetSportHost(&sport);
		SportManage = &manage;
		RegisterSportGames(manage.Games());
		form = new TClutchsheepForm();
		handler.AddWindow(form);
		ClutchsheepForm = form;
		const std::uint8_t body[] = { 57, 1, 21, 0, 0, 0, 0 };
		manage.StartSport(body);
		manage.StartButton(21);
		sport.HideWindow("Fivra_GameStartForm"); // the start window's own button hides it
		form->Show();
		game = manage.GameAs<TSport_Clutchsheep>(21);
	}
	~SheepWindowTest() override
	{
		manage.EndSport();
		handler.FreeAllWindows();
		ClutchsheepForm = nullptr;
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	// One 30 ms frame: the game's step, the widget passes, the game's drawing.
	void Step()
	{
		manage.UpdateGame();
		router.ClearStopObject();
		handler.Update();
		handler.Paint();
		manage.DrawGame();
		sport.Advance(30);
	}
	// The pointer moves as the main window reports it: the router and the pointer the
	// game reads agree.
	void Pointer(int x, int y, platform::ShiftState shift = 0)
	{
		sport.pointerX = x;
		sport.pointerY = y;
		router.MouseMove(shift, x, y);
		Step();
	}
	void Down(int x, int y)
	{
		router.MouseDown(0, platform::ssLeft, x, y);
		Step();
	}
	void Up(int x, int y)
	{
		router.Click();
		router.MouseUp(0, 0, x, y);
		Step();
	}
	// Drags from the sheep's middle to the drop point in small moves; true when the press
	// took hold of it.
	bool DragSheep(const Tmaterial &sheep, int toX, int toY)
	{
		const TPoint at = sheep.GetScreenPos();
		int x = at.X + 40, y = at.Y + 28;
		Pointer(x, y);
		stopAtPress = router.FStopObject;
		Down(x, y);
		const bool held = sheep.Grabbed;
		while (x != toX || y != toY) {
			x += std::clamp(toX - x, -6, 6);
			y += std::clamp(toY - y, -6, 6);
			Pointer(x, y, platform::ssLeft);
		}
		stopAtRelease = router.FStopObject;
		Up(x, y);
		return held;
	}
	const TJarvo_GrBasic *stopAtPress = nullptr, *stopAtRelease = nullptr;

	test::NeutralSportHost sport;
	TSportManage manage;
	TClutchsheepForm *form = nullptr;
	TSport_Clutchsheep *game = nullptr;
};

TEST_F(SheepWindowTest, ANewGamePlacesItsFirstSheepOnTheUpperMeadowAndKeepsTheirTargets)
{
	manage.EndSport();
	Tmaterial &sheep = *form->Sheep[1];
	sheep.Visible = sheep.Free = sheep.Catchable = false;
	sheep.Penned = true;
	sheep.TargetX = 123;
	sheep.TargetY = 321;
	sport.randoms = { 0, 249 }; // X 100, Y 100 + 249 mod 220
	const std::uint8_t body[] = { 57, 1, 21, 0, 0, 0, 0 };
	manage.StartSport(body);
	EXPECT_TRUE(sheep.Visible);
	EXPECT_TRUE(sheep.Free);
	EXPECT_FALSE(sheep.Penned);
	EXPECT_EQ(sheep.X, 100);
	EXPECT_EQ(sheep.Y, 129);
	EXPECT_EQ(sheep.TargetX, 123);
	EXPECT_EQ(sheep.TargetY, 321);
	EXPECT_FALSE(sheep.Catchable);
}

TEST_F(SheepWindowTest, SheepShowWhereTheirScreenPlacesPutThem)
{
	ASSERT_NE(game, nullptr);
	for (int f = 0; f < 5; ++f)
		Step();
	// The window keeps on screen as every window does; the sheep do not move with it.
	EXPECT_EQ(form->Left, 0);
	EXPECT_EQ(form->Top, -25);
	for (int i = 1; i <= 4; ++i) {
		const Tmaterial &s = *form->Sheep[static_cast<std::size_t>(i)];
		EXPECT_TRUE(s.Visible) << i;
		const TPoint at = s.GetScreenPos();
		EXPECT_NEAR(at.X, s.X, 3) << i; // an animation step re-places them every 70 ms
		EXPECT_NEAR(at.Y, s.Y, 3) << i;
	}
}

TEST_F(SheepWindowTest, ADragThroughTheHandlerPensTheSheepOnceTheCountdownEnds)
{
	ASSERT_NE(game, nullptr);
	// Sheep 1 (colour 1, pen 1 at x 248..396): the window's first shown child, which the
	// hit test finds above the other wandering sheep.
	Tmaterial &sheep = *form->Sheep[1];
	const int penX = 100 + 148 + 60, penY = 450;
	for (int f = 0; f < 5; ++f)
		Step();
	// A press before play starts grabs nothing.
	ASSERT_GE(game->Countdown, 0);
	EXPECT_FALSE(DragSheep(sheep, penX, penY));
	EXPECT_EQ(stopAtPress, &sheep);
	EXPECT_FALSE(sheep.Penned);
	EXPECT_EQ(game->PennedCount, 0);
	for (int f = 0; f < 250 && game->State != 3; ++f)
		Step();
	ASSERT_EQ(game->State, 3);
	for (int f = 0; f < 3; ++f)
		Step();
	EXPECT_TRUE(DragSheep(sheep, penX, penY));
	EXPECT_EQ(stopAtPress, &sheep);
	EXPECT_EQ(stopAtRelease, &sheep);
	EXPECT_TRUE(sheep.Penned);
	EXPECT_FALSE(sheep.Visible);
	EXPECT_FALSE(sheep.Grabbed);
	EXPECT_EQ(game->PennedCount, 1);
	EXPECT_TRUE(sport.Saw("Sound sound\\wav1611.wav"));
	// The window itself did not move under the drag.
	EXPECT_EQ(form->Left, 0);
	EXPECT_EQ(form->Top, -25);
}

} // namespace
} // namespace orvel
