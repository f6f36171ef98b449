/*
 * Plays the snow and pillow fight, game 31, through the manager on a recording host with its own
 * clock. The tests cover the start window's number, dragging the own figure, throwing, hits, the
 * end of the game and what is drawn. Balls and fighters are often written straight into the game's
 * arrays, so that one update settles the case without a whole throw or walk before it. Tests that
 * need live play go through Playing, which runs the countdown out; the others use the game as
 * Start leaves it.
 */
#include <string>

#include <gtest/gtest.h>

#include "minigames/SnowThrowGame.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

// The host is declared before the manager, so it is still there when the manager is destroyed.
class SnowThrowGameTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SportManage = &manage;
		RegisterSnowThrowGame(manage.Games());
	}
	// Ending the game comes before the globals are cleared, as the game may still reach the host
	// and the manager while it is freed.
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	// Sends only the packet: the start button is left to the caller, so the game is not yet in
	// play. The stage goes low byte first, 11000 as 248, 42.
	TSnowThrowGame &Start(std::uint16_t stage = 100)
	{
		const std::uint8_t body[] = { 57, 1, 31, std::uint8_t(stage & 0xFF), std::uint8_t(stage >> 8), 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSnowThrowGame>(31);
		EXPECT_NE(game, nullptr);
		return *game;
	}
	// Start, then the one-second countdown.
	TSnowThrowGame &Playing()
	{
		TSnowThrowGame &g = Start();
		EXPECT_TRUE(manage.StartButton(31));
		// The countdown takes about ten of these 100 ms frames; the limit of 40 keeps a game that
		// never reaches state 3 from hanging the test.
		for (int f = 0; f < 40 && g.State != 3; ++f)
			Frame(100);
		EXPECT_EQ(g.State, 3);
		return g;
	}
	// Update and drawing share one time, and the clock moves after them.
	void Frame(double ms = 30)
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(ms);
	}
	test::NeutralSportHost host;
	TSportManage manage;
	TSnowThrowGame *game = nullptr;
};

TEST_F(SnowThrowGameTest, PillowStagesOpenTheStartWindowAs32ForTheSameGame)
{
	struct Case {
		std::uint16_t stage;
		std::uint8_t window;
	};
	for (const Case c : { Case { 11000, 32 }, Case { 12000, 32 }, Case { 11001, 31 } }) {
		host.calls.clear();
		TSnowThrowGame &g = Start(c.stage);
		EXPECT_TRUE(host.Saw("StartWindow " + std::to_string(c.window))) << c.stage;
		EXPECT_TRUE(manage.StartButton(c.window)) << "the window's number reaches game 31's object";
		EXPECT_TRUE(g.Running);
		EXPECT_EQ(g.State, 2);
		// rfind with position 0 matches only at the beginning, so this asks whether the
		// description starts with game 31, even when the window was 32.
		EXPECT_EQ(manage.Describe().rfind("minigame 31 ", 0), 0u);
		manage.EndSport();
	}
}

// The half is cut off by a slanting left edge: x may go down to 690 at y 250 and to 390 at y 400.
// Right of it the figure may go as far as x 800 and down to y 600. A pointer outside is brought
// back to the nearest allowed values, and one inside, such as 650, 500, is followed exactly.
TEST_F(SnowThrowGameTest, DraggingKeepsTheFigureInTheOwnHalf)
{
	TSnowThrowGame &g = Playing();
	struct Case {
		std::int32_t pointerX, pointerY, x, y;
	};
	for (const Case c : {
	         Case { 100, 100, 690, 250 }, // above the half: its top corner
	         Case { 900, 100, 690, 250 },
	         Case { 0, 400, 390, 400 }, // the diagonal's left edge
	         Case { 900, 400, 800, 400 }, // the screen's right edge
	         Case { 0, 700, 270, 600 }, // the bottom
	         Case { 650, 500, 650, 500 },
	     }) {
		// The drag before this one moved the figure, so it is put back under the press point and
		// made free to be grabbed.
		g.OwnFigures[1].X = 600;
		g.OwnFigures[1].Y = 450;
		g.OwnFigures[1].State = 0;
		manage.MouseDown(0, 0, 600, 450);
		ASSERT_TRUE(g.Holding);
		manage.MouseMove(0, c.pointerX, c.pointerY);
		EXPECT_EQ(g.OwnFigures[1].X, c.x) << c.pointerX << "," << c.pointerY;
		EXPECT_EQ(g.OwnFigures[1].Y, c.y) << c.pointerX << "," << c.pointerY;
		manage.MouseUp(0, 0, c.pointerX, c.pointerY);
		EXPECT_FALSE(g.Holding);
	}
}

TEST_F(SnowThrowGameTest, ARightPressOrAStunnedFigureTakesNoGrab)
{
	TSnowThrowGame &g = Playing();
	manage.MouseDown(1, 0, 600, 450);
	EXPECT_FALSE(g.Holding);
	// State 3 is the stunned state; the same left press would otherwise take hold, as the drag
	// cases show.
	g.OwnFigures[1].State = 3;
	manage.MouseDown(0, 0, 600, 450);
	EXPECT_FALSE(g.Holding);
}

TEST_F(SnowThrowGameTest, AQuickReleaseThrowsShortAndDescendsAfter30Pixels)
{
	TSnowThrowGame &g = Playing();
	manage.MouseDown(0, 0, 600, 450);
	manage.MouseUp(0, 0, 600, 450);
	EXPECT_EQ(host.figureFrames[1], 4) << "the release starts the throw at frame 4";
	// The ball leaves on the throw's frame 5, so the host's frame is set by hand instead of
	// waiting for the animation.
	host.figureFrames[1] = 5;
	manage.UpdateGame();
	const snowgame::TBall &b = g.Balls[1];
	ASSERT_EQ(b.State, 1);
	// No charge gives the shortest throw, 130 across and 72 up.
	EXPECT_EQ(b.StartX - b.TargetX, 130);
	EXPECT_EQ(b.StartY - b.TargetY, 72);
	// The ball covers 30 pixels in 50 ms, or 0.6 a millisecond. At 40 ms it is 24 out and still
	// level.
	host.Advance(40);
	manage.UpdateGame();
	EXPECT_FALSE(b.Descending);
	host.Advance(10);
	manage.UpdateGame();
	EXPECT_TRUE(b.Descending) << "50 ms: 30 pixels out";
	EXPECT_EQ(b.Height, 65);
	host.Advance(100);
	manage.UpdateGame();
	// 100 ms of descent take 30 from the height, 65 to 35.
	EXPECT_EQ(b.Height, 35);
}

TEST_F(SnowThrowGameTest, FullChargeSendsTheBallFar)
{
	TSnowThrowGame &g = Start();
	g.ThrowBall(1, 1, 15);
	// Charge 15 adds 600 across and 360 up to the uncharged 130 and 72, which comes to 40 and 24
	// for each level.
	EXPECT_EQ(g.Balls[1].StartX - g.Balls[1].TargetX, 730);
	EXPECT_EQ(g.Balls[1].StartY - g.Balls[1].TargetY, 432);
	g.ThrowBall(1, 2, 0);
	EXPECT_EQ(g.Balls[2].TargetX - g.Balls[2].StartX, 130) << "the enemies throw down and right";
}

TEST_F(SnowThrowGameTest, BothSidesOutInOneFrameLoses)
{
	TSnowThrowGame &g = Playing();
	// With the other two enemies already out, one hit on the last one empties that side.
	g.EnemyFigures[2].Hearts = g.EnemyFigures[3].Hearts = 0;
	g.EnemyFigures[1].Hearts = g.OwnFigures[1].Hearts = 1;
	// Puts a flying ball on a fighter so that the next update hits it: 30 below the fighter's
	// place, at the full height of 65. Start and position are equal and the throw time is now, so
	// it has not travelled yet, and the target 300 pixels on keeps it from landing first.
	const auto aim = [&](std::size_t slot, std::uint8_t side, const throwgame::TFighter &at) {
		snowgame::TBall &b = g.Balls[slot];
		b.Side = side;
		b.State = 1;
		b.X = b.StartX = at.X;
		b.Y = b.StartY = at.Y + 30;
		b.TargetX = side == 1 ? at.X - 300 : at.X + 300;
		b.Height = 65;
		b.ThrowTime = host.Now();
	};
	aim(1, 1, g.EnemyFigures[1]);
	aim(2, 2, g.OwnFigures[1]);
	// Both hits must fall in this one update; with two, the side hit first would decide the game.
	manage.UpdateGame();
	EXPECT_EQ(g.EnemyFigures[1].Hearts, 0);
	EXPECT_EQ(g.OwnFigures[1].Hearts, 0);
	EXPECT_EQ(g.OwnFigures[1].State, 4);
	EXPECT_EQ(g.State, 0);
	EXPECT_FALSE(g.Won);
	// Long enough for the result to be sent; the count of 1 shows that it is not repeated.
	for (int f = 0; f < 110; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
	EXPECT_EQ(manage.Result, 0);
	EXPECT_TRUE(host.Saw("Sound sound\\wav1607.wav"));
	EXPECT_TRUE(host.Saw("Word You Lose 400,300"));
}

// The hit flash plays rows 4 to 9 of its six-row strip and the splash all nine rows, both
// added onto the field at level 30.
TEST_F(SnowThrowGameTest, HitAndSplashEffectsAreAddedAtLevelThirty)
{
	TSnowThrowGame &g = Playing();
	const throwgame::TFighter &enemy = g.EnemyFigures[1];
	snowgame::TBall &hit = g.Balls[1];
	hit.Side = 1;
	hit.State = 1;
	hit.X = hit.StartX = enemy.X;
	hit.Y = hit.StartY = enemy.Y + 30;
	hit.TargetX = enemy.X - 300;
	hit.Height = 65;
	hit.ThrowTime = host.Now();
	snowgame::TBall &lands = g.Balls[2];
	lands.Side = 2;
	lands.State = 1;
	// Start and target share the same x, so this ball has no way to go and lands in the next
	// update.
	lands.X = lands.StartX = lands.TargetX = 400;
	lands.Y = lands.StartY = 300;
	lands.Height = 65;
	lands.ThrowTime = host.Now();
	host.calls.clear();
	manage.UpdateGame();
	EXPECT_TRUE(host.Saw("PicLight 1 -1 5 4..9/6 " + std::to_string(enemy.X) + "," + std::to_string(enemy.Y - 20)
	    + " level 30"));
	EXPECT_TRUE(host.Saw("PicLight 2 -1 10 1..9/9 400,300 level 30"));
}

TEST_F(SnowThrowGameTest, AlliesOutDoNotLoseAndAFallenEnemyIsNeverHitAgain)
{
	TSnowThrowGame &g = Playing();
	// Only the own figure, number 1, is left on this side, and the game must stay in play.
	g.OwnFigures[2].Hearts = g.OwnFigures[3].Hearts = 0;
	g.EnemyFigures[1].Hearts = 0;
	manage.UpdateGame();
	EXPECT_EQ(g.State, 3);
	snowgame::TBall b;
	b.Side = 1;
	b.State = 1;
	b.X = g.EnemyFigures[1].X;
	b.Y = g.EnemyFigures[1].Y + 30;
	b.StartX = b.X;
	b.StartY = b.Y;
	b.ThrowTime = host.Now();
	b.Height = 65;
	// A target far off the field keeps the ball from landing, so a state other than 1 could only
	// come from a hit.
	b.TargetX = -1000;
	g.Balls[1] = b;
	manage.UpdateGame();
	EXPECT_EQ(g.Balls[1].State, 1) << "flies on past the fallen enemy";
}

TEST_F(SnowThrowGameTest, AnAllyWalkAtTheTopCornerHasOnePlaceToGo)
{
	TSnowThrowGame &g = Start();
	throwgame::TFighter ally;
	host.randoms = { 0, 0 }; // y 250, then Random(0)
	// At y 250 the half narrows to its corner, x 690, so there is no width left to choose from and
	// the second draw has a range of 0.
	g.AIWalkTarget(1, ally);
	EXPECT_EQ(ally.WalkTargetX, 690);
	EXPECT_EQ(ally.WalkTargetY, 250);
}

// The figures carry their base motion, frame range code and animation flag into the
// drawing, so the own throw's motion reaches its sixth frame on a capped sprite.
TEST_F(SnowThrowGameTest, FiguresDrawWithTheirSkillPose)
{
	TSnowThrowGame &g = Playing();
	Frame();
	struct Seen {
		bool animated;
		std::uint8_t base, range;
	};
	// Reads what the last drawing passed to the host for a slot. The at() call throws if nothing
	// was drawn there, so a missing figure fails the test.
	const auto seen = [this](int slot) {
		const SportFigure &f = host.drawnFigures.at(slot);
		EXPECT_TRUE(f.SkillPose) << slot;
		return Seen { f.Animated, f.BaseMotion, f.FrameRange };
	};
	const Seen own = seen(TSnowThrowGame::OwnSlot(1)), enemy = seen(TSnowThrowGame::EnemySlot(1));
	EXPECT_TRUE(own.animated && enemy.animated);
	EXPECT_EQ(own.base, 9);
	EXPECT_EQ(enemy.base, 13);
	EXPECT_EQ(own.range, 4);
	EXPECT_EQ(enemy.range, 4);
	manage.MouseDown(0, 0, 600, 450);
	Frame();
	const Seen charging = seen(TSnowThrowGame::OwnSlot(1));
	EXPECT_TRUE(charging.animated);
	EXPECT_EQ(charging.base, 34) << "the wind-up is the motion and the base motion";
	// A walk shows 64 or 65 without a base motion: the drawing drops the pose.
	throwgame::TFighter &ally = g.OwnFigures[2];
	// The walk is set up whole, with its target, distance and both clocks, because the next update
	// works from these fields. The clocks start now, so the ally has just set off and cannot have
	// arrived.
	ally.State = 2;
	ally.Action = 2;
	ally.WalkTargetX = ally.X - 100;
	ally.WalkTargetY = ally.Y;
	ally.WalkDX = 100;
	ally.WalkDY = 0;
	ally.WalkTimeX = ally.WalkTimeY = host.Now();
	Frame();
	EXPECT_EQ(ally.Motion, 64);
	EXPECT_FALSE(ally.Animated);
	EXPECT_EQ(ally.BaseMotion, 0);
	EXPECT_EQ(ally.FrameRange, 0);
}

TEST_F(SnowThrowGameTest, CountdownShowsReadyThenStart)
{
	host.AddPic("Ready5", 200, 80);
	host.AddPic("Start1", 200, 80);
	Start();
	manage.StartButton(31);
	Frame(100);
	EXPECT_TRUE(host.Saw("Draw Ready5 303,258"));
	// The tenth frame is drawn at 900 ms and still shows the start picture; the next one, at 1000
	// ms, begins play.
	for (int f = 0; f < 9; ++f)
		Frame(100);
	EXPECT_TRUE(host.Saw("Draw Start1 303,258")) << "one second in all";
	Frame(100);
	EXPECT_EQ(game->State, 3);
}

} // namespace
} // namespace orvel
