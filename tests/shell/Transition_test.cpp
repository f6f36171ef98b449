// Screen transitions: the step counts of each kind, when the screen is covered, the order
// in which callbacks run (also when one kind replaces another), what is drawn in and out
// of the game, the zoom steps of the wheel and of kind 17, and the click arrow's frames on
// the fake clock.
#include <algorithm>
#include <numeric>

#include "WorldTestSupport.h"
#include "actors/Kestu_Player.h"
#include "gfx/Kilpa_texmgr.h"
#include "gfx/PixelRun.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTestKit.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "support/FixtureArchive.h"
#include "support/FixtureBmp.h"
#include "support/FixtureJpeg.h"
#include "support/FixturePixelRuns.h"
#include "world/Kestu_Map.h"

namespace orvel {
namespace {

class TransitionTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		FCtrl->InGame = 1;
	}
	void FillBack(std::uint16_t pixel) { std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), pixel); }
	std::uint16_t Back(int x, int y) const { return form->BackBuffer[static_cast<std::size_t>(y) * 800 + x]; }
	// Steps until the transition has ended; the number of steps taken.
	int RunToEnd(int limit = 40)
	{
		int steps = 0;
		while (form->TransKind != 0 && steps < limit) {
			form->Transition();
			++steps;
		}
		return steps;
	}
	test::WorldRecorder world;
	std::vector<std::string> order;
};

TEST_F(TransitionTest, StepCountsCoverAndCallbacksOfEachKind)
{
	struct Case {
		std::uint8_t kind;
		int steps;
		std::uint8_t coveredAfter;
	} cases[] = { { 1, 15, 1 }, { 2, 15, 0 }, { 3, 20, 0 }, { 4, 20, 0 }, { 5, 20, 0 }, { 6, 20, 0 }, { 7, 20, 0 },
		{ 8, 20, 0 }, { 9, 20, 0 }, { 10, 20, 0 }, { 11, 20, 0 }, { 12, 20, 0 }, { 13, 20, 0 }, { 14, 20, 0 },
		{ 16, 15, 0 }, { 17, 15, 1 } };
	for (const Case &c : cases) {
		int calls = 0;
		form->SetTransition(c.kind);
		form->TransCallback = [&calls] { ++calls; };
		EXPECT_EQ(RunToEnd(), c.steps) << int(c.kind);
		EXPECT_EQ(calls, 1) << int(c.kind);
		EXPECT_EQ(form->TransCovered, c.coveredAfter) << int(c.kind);
		EXPECT_TRUE(form->GridBuffer.empty()) << int(c.kind);
		form->TransCovered = 0;
	}
}

TEST_F(TransitionTest, FadeOutOutsideTheGameDrawsNothingAndThenRunsItsCallback)
{
	FCtrl->InGame = 0;
	FillBack(0xFFFF);
	form->SetTransition(1);
	form->TransCallback = [this] { order.push_back("callback at step " + std::to_string(form->TransStep)); };
	for (int i = 0; i < 14; ++i)
		form->Transition();
	EXPECT_TRUE(order.empty());
	EXPECT_EQ(Back(400, 300), 0xFFFF); // nothing drawn outside the game
	form->Transition();
	EXPECT_EQ(order, std::vector<std::string> { "callback at step 15" });
	EXPECT_EQ(form->TransCovered, 1);
	EXPECT_EQ(form->StillBuffer[0], 0xFFFF); // the still picture is the last frame
}

TEST_F(TransitionTest, FadesBlendBlackByTwelveAStep)
{
	FillBack(0xFFFF);
	form->SetTransition(1);
	form->Transition(); // alpha 12
	const std::uint16_t once = Back(10, 10);
	EXPECT_LT(once, 0xFFFF);
	EXPECT_GT(once, 0xE000);
	FillBack(0xFFFF);
	form->SetTransition(2);
	form->Transition(); // step 15: alpha 180
	EXPECT_LT(Back(10, 10) >> 11, 12);
}

TEST_F(TransitionTest, ANewTransitionRunsTheOldCallbackFirstAndOnce)
{
	form->SetTransition(3);
	form->TransCallback = [this] { order.push_back("squeeze"); };
	form->Transition();
	form->Transition();
	form->SetTransition(4);
	form->TransCallback = [this] { order.push_back("open"); };
	EXPECT_EQ(order, std::vector<std::string> { "squeeze" });
	EXPECT_EQ(form->TransStep, 20);
	RunToEnd();
	EXPECT_EQ(order, (std::vector<std::string> { "squeeze", "open" }));

	// A callback that starts the next transition does not run itself again.
	form->SetTransition(1);
	form->TransCallback = [this] {
		order.push_back("fade out");
		form->SetTransition(2);
	};
	RunToEnd(60);
	EXPECT_EQ(std::count(order.begin(), order.end(), "fade out"), 1);
	EXPECT_EQ(form->TransKind, 0);
}

TEST_F(TransitionTest, TilesFallAtTheirRowSpeeds)
{
	form->SetTransition(13);
	form->Transition();
	ASSERT_FALSE(form->GridBuffer.empty());
	EXPECT_EQ(form->TransCovered, 1);
	for (std::size_t c = 0; c < 20; ++c) {
		EXPECT_GE(form->FallSpeeds[c][0], 30);
		EXPECT_LE(form->FallSpeeds[c][0], 60);
		EXPECT_GE(form->FallSpeeds[c][14], 2);
		EXPECT_LE(form->FallSpeeds[c][14], 32);
		EXPECT_EQ((form->FallSpeeds[c][3] - 30 + 2 * 3) % 10, 0);
	}
	RunToEnd();
	EXPECT_TRUE(form->GridBuffer.empty());
	EXPECT_EQ(form->TransCovered, 0);
}

TEST_F(TransitionTest, HeldStillPictureEndsByItsClearAndOnlyThen)
{
	FillBack(0x1234);
	form->SetTransition(16);
	form->Transition();
	EXPECT_EQ(form->TransCovered, 1);
	FillBack(0);
	form->Transition(); // the still picture is copied over the frame, hardly shaded yet
	EXPECT_NE(Back(5, 5), 0);
	int calls = 0;
	form->TransCallback = [&calls] { ++calls; };
	form->ClearRemainFieldTrans();
	EXPECT_EQ(calls, 1);
	EXPECT_EQ(form->TransKind, 0);
	EXPECT_EQ(form->TransCovered, 0);
	form->ClearRemainFieldTrans(); // only kind 16 ends this way
	EXPECT_EQ(calls, 1);
}

TEST_F(TransitionTest, ZoomToBlackStepsTheZoomAndRestoresIt)
{
	test::FakeWindows windows;
	RuleWindows *before = Links().windows;
	Links().windows = &windows;
	form->SetTransition(17);
	for (int i = 0; i < 14; ++i)
		form->Transition();
	EXPECT_EQ(form->ZoomStep, 14);
	EXPECT_EQ(form->ZoomRect, (TRect { 280, 210, 520, 390 }));
	// Each step hides the interface for the zoom.
	EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "HideAll"), 14);
	// On the map that counts as a sky map here with the hold flag at 1, the end fades in again.
	LocalPlayer().MapNo = 11099;
	FCtrl->HoldFlag = 1;
	form->Transition();
	EXPECT_EQ(form->ZoomStep, 0);
	EXPECT_EQ(form->ZoomRect, (TRect { 0, 0, 800, 600 }));
	EXPECT_EQ(FCtrl->HoldFlag, 0);
	EXPECT_EQ(form->TransKind, 2);
	EXPECT_EQ(form->TransCovered, 0); // the fade-in that started clears it
	EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "HideAll"), 15);
	// Then it is shown again, the chat window last but for the map frame the scene's map brings.
	ASSERT_GE(windows.calls.size(), 2u);
	EXPECT_EQ(windows.calls[windows.calls.size() - 2], "Show TTalkMsgForm");
	EXPECT_EQ(windows.calls.back(), "Show TJarvo_MapFrame");
	LocalPlayer().MapNo = 0;
	Links().windows = before;
}

TEST_F(TransitionTest, WheelZoomStopsAtNineAndGrowsBackInsideTheScreen)
{
	for (int i = 0; i < 10; ++i)
		form->ShrinkZoomRect();
	EXPECT_EQ(form->ZoomStep, 9);
	EXPECT_EQ(form->ZoomRect, (TRect { 180, 135, 620, 465 }));
	// Panned to the left edge, growing moves the rectangle back inside at each step.
	form->ZoomRect = { 0, 135, 440, 465 };
	for (int i = 0; i < 10; ++i) {
		form->GrowZoomRect();
		EXPECT_GE(form->ZoomRect.Left, 0);
		EXPECT_LE(form->ZoomRect.Right, 800);
	}
	EXPECT_EQ(form->ZoomStep, 0);
	EXPECT_EQ(form->ZoomRect, (TRect { 0, 0, 800, 600 }));
}

// The wipe draw works in the still buffer, which a covering transition holds outside the
// player's battle: the wipe is refused then and the frozen picture stays whole.
TEST_F(TransitionTest, ACoveringTransitionKeepsTheWipeOutOfTheStillBuffer)
{
	dir.Write("pic/wipebar.bmp", test::BmpFile24(8, 2, test::SolidPixels(8, 2, { 200, 0, 0 })));
	form->PicCache->LoadPicFile("pic\\", "wipebar", 0, true);
	const std::int32_t bar = form->PicCache->GetPicIndex("wipebar");
	ASSERT_GE(bar, 0);
	ASSERT_NE(Player, nullptr);
	struct Case {
		std::uint8_t covered, fightState;
		bool drawn;
	};
	const Case cases[] = { { 1, 0, false }, { 1, 4, true }, { 0, 0, true } };
	for (const Case &c : cases) {
		std::fill(form->StillBuffer.begin(), form->StillBuffer.end(), std::uint16_t { 0x1234 });
		form->TransCovered = c.covered;
		Player->FightState = c.fightState;
		EXPECT_EQ(form->PicCache->DrawPicWipe(50, bar, 0, 0), c.drawn) << int(c.covered) << " " << int(c.fightState);
		if (!c.drawn) EXPECT_EQ(form->StillBuffer[0], 0x1234);
	}
	form->TransCovered = 0;
	Player->FightState = 0;
}

TEST_F(TransitionTest, TheLargeScreenDrawsMoreTilesOfABigPicture)
{
	struct Case {
		std::int32_t mode;
		std::int32_t width, height, across, down;
	} cases[] = { { 1, 1024, 748, 17, 13 }, { 0, 800, 600, 13, 10 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.mode);
		form->ChangeScreenSize(c.mode);
		EXPECT_EQ(ScreenWidth, c.width);
		EXPECT_EQ(ScreenHeight, c.height);
		EXPECT_EQ(TilesAcross, c.across);
		EXPECT_EQ(TilesDown, c.down);
	}
}

TEST_F(TransitionTest, ClickArrowShowsFramesTwoToFourThenStops)
{
	for (int n = 1; n <= 4; ++n)
		dir.Write("menu/skins/default/Arrow" + std::to_string(n) + ".bmp",
		    test::BmpFile24(64, 64, test::SolidPixels(64, 64, { static_cast<std::uint8_t>(60 * n), 0, 0 })));
	ASSERT_NE(SceneMap(), nullptr);
	SceneMap()->SetViewPos(100, 50);
	form->StartClickArrow(500, 350); // screen 400, 300: drawn from 368, 268
	std::vector<std::int32_t> shown;
	for (int frame = 0; frame < 20 && ClickArrow.Active != 0; ++frame) {
		headless.Time().Advance(61);
		form->MouseArrowPlay();
		if (ClickArrow.Active != 0) shown.push_back(ClickArrow.Frame);
	}
	EXPECT_EQ(ClickArrow.Active, 0);
	// Each frame holds for more than 120 ms (two 61 ms steps), frames 2 to 4 in turn.
	EXPECT_EQ(shown, (std::vector<std::int32_t> { 2, 2, 3, 3, 4, 4 }));
	EXPECT_EQ(form->PicCache->GetPicName(ClickArrow.Pic), "Arrow4");
	form->StartClickArrow(0, 0);
	EXPECT_EQ(ClickArrow.Frame, 1);
	EXPECT_EQ(ClickArrow.Active, 1);
}


// The flying view's sky band through the window's own picture host: it moves 5 pixels
// against the local player's horizontal steps, at most every 10 ms.
TEST_F(TransitionTest, TheSkyBandMovesAgainstTheLocalPlayersSteps)
{
	dir.Write("pic/Sky_1.bmp", test::BmpFile24(800, 104, test::SolidPixels(800, 104, { 0, 0, 200 })));
	form->PicCache->LoadPicFile("pic\\", "Sky_1", 0, true);
	ASSERT_GE(form->PicCache->GetPicIndex("Sky_1"), 0);
	form->PicCache->LoadJpgPic("pic\\", "LogPic1");
	const std::int32_t map = form->PicCache->FindJpgPic("LogPic1");
	ASSERT_GE(map, 0);
	ASSERT_NE(Player, nullptr);
	struct Case {
		const char *what;
		std::int32_t x;
		std::uint32_t after;
		std::int32_t offset;
	} cases[] = {
		{ "the first step right", 1000, 11, -5 },
		{ "right again", 1010, 11, -10 },
		{ "too soon after", 990, 10, -10 },
		{ "left", 980, 11, -5 },
		{ "standing", 980, 11, -5 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Player->MapX = c.x;
		headless.Time().Advance(c.after);
		form->PicCache->DrawFlyingMapView(map, 0, 0, 0);
		EXPECT_EQ(form->PicCache->GetSkyOffset(), c.offset);
	}
}

// The flying view is reshaped by the pixel-run table only while the local player is in
// robot form: the map tile's top row, where the map buffer holds it (600 rows down, 300
// across), is copied as it stands into view row 10 and doubled into view row 20.
TEST_F(TransitionTest, ThePixelRunsShapeTheFlyingViewOnlyInRobotForm)
{
	const std::vector<test::Rgb> grey(64 * 64, test::Rgb { 90, 90, 90 });
	dir.Write("pic/Fly.JMg", test::FixtureArchive(1).Add("Fly.jpg", test::JpegFile(64, 64, grey)).Build());
	form->PicCache->AddArchiveFile("pic\\Fly.JMg");
	form->PicCache->LoadPicFromArchives("Fly", 1, 0, false);
	const std::int32_t map = form->PicCache->FindJpgPic("Fly");
	ASSERT_GE(map, 0);
	test::FixturePixelRuns runs(FlyMapWidth, 800);
	runs.AddUniform(600, 10, 5);
	runs.AddUniform(600, 20, 10);
	dir.Write("Data/pxlbits.dat", runs.Bytes());
	LoadPixelRuns();
	ASSERT_EQ(PixelRunHeader.RecordCount, 2);
	ASSERT_NE(Player, nullptr);
	struct Case {
		const char *what;
		std::uint8_t robot;
		bool shaped;
	} cases[] = { { "walking", 0, false }, { "in robot form", 1, true } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Player->RobotForm = c.robot;
		Player->MapX += 20; // a new view position redraws the map buffer
		FillBack(0xFFFF);
		form->PicCache->DrawFlyingMapView(map, 0, 0, 0);
		const std::uint16_t tile = Back(300, 10);
		EXPECT_EQ(tile != 0, c.shaped);
		EXPECT_EQ(Back(363, 10), tile);
		EXPECT_EQ(Back(299, 10), 0); // left and right of the tile the map buffer is empty
		EXPECT_EQ(Back(364, 10), 0);
		EXPECT_EQ(Back(600, 20), tile);
		EXPECT_EQ(Back(727, 20), tile);
		EXPECT_EQ(Back(728, 20), 0);
	}
	Player->RobotForm = 0;
	FreePixelRuns();
}

} // namespace
} // namespace orvel
