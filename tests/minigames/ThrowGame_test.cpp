/*
 * Runs the throwing minigame through its manager against a host that records calls as text and
 * moves its clock only when told. The fixture installs the host and manager globally, Start opens
 * a game from a message body, Play gets past the start form, and Frame runs one update and draw.
 * Tests then check the game's public fields and the host's recorded calls, sometimes writing
 * figures, balls and the clock by hand to reach a state directly.
 */
#include <gtest/gtest.h>

#include "minigames/Fivra_ThrowGame.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

class ThrowGameTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SportManage = &manage;
		RegisterThrowGame(manage.Games());
	}
	void TearDown() override
	{
		// The sport ends while the host and the manager are still installed; both global pointers
		// are cleared only afterwards, before the members they point to are destroyed.
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	Fivra_TThrowGame &Start(std::uint8_t stage = 3)
	{
		// Bytes 0x34, 0x12 are the enemy's number, low byte first, which the team test reads back
		// as Look.Npc 0x1234. The last byte is the stage.
		const std::uint8_t body[] = { 57, 1, 1, 0x34, 0x12, 0, stage };
		manage.StartSport(body);
		game = manage.GameAs<Fivra_TThrowGame>(1);
		EXPECT_NE(game, nullptr);
		return *game;
	}
	void Play()
	{
		host.HideWindow("Fivra_GameStartForm");
		EXPECT_TRUE(manage.StartButton(1));
	}
	// The clock moves after the update and draw, so a frame sees the time left by the previous
	// one. Frame(0) runs a full pass with no time gone by.
	void Frame(double ms = 30)
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(ms);
	}
	test::NeutralSportHost host;
	TSportManage manage;
	Fivra_TThrowGame *game = nullptr;
};

TEST_F(ThrowGameTest, PlayerThrowsLandFartherWithStrength)
{
	struct Case {
		std::uint8_t strength;
		std::int32_t distance;
	};
	// The pairs 5/6 and 10/11 sit on both sides of a jump in range: strength 0 to 5 adds 75 pixels
	// in all, 5 to 6 alone adds another 75, and 10 to 11 adds 190.
	for (const Case c :
	    { Case { 0, 230 }, Case { 5, 305 }, Case { 6, 380 }, Case { 10, 480 }, Case { 11, 670 }, Case { 15, 830 } }) {
		Fivra_TThrowGame &g = Start();
		g.ThrowBall(g.PlayerIndex, 1, c.strength);
		const throwgame::TBall &b = g.Balls[1];
		EXPECT_EQ(b.X, 570) << int(c.strength);
		EXPECT_EQ(b.X - b.TargetX, c.distance) << int(c.strength);
		EXPECT_EQ(b.TargetY, 450) << "the thrower's own row";
		manage.EndSport();
	}
}

TEST_F(ThrowGameTest, BallPeaksAt166PixelsHalfway)
{
	Fivra_TThrowGame &g = Start();
	Play();
	Frame(0);
	g.ThrowBall(g.PlayerIndex, 1, 0); // 230 px at 0.5 px/ms
	// The whole flight takes 230 / 0.5 = 460 ms, so 230 ms is the middle: 115 pixels flown and the
	// ball at its highest. The second 230 ms brings it down at X 340, and the splash is drawn 10
	// right of and 100 below that point.
	host.Advance(230);
	manage.UpdateGame();
	EXPECT_EQ(g.Balls[1].X, 570 - 115);
	EXPECT_EQ(g.Balls[1].Height, 166);
	host.Advance(230);
	manage.UpdateGame();
	EXPECT_EQ(g.Balls[1].State, 3) << "landed";
	EXPECT_TRUE(host.Saw("PicLight 1"));
	EXPECT_TRUE(host.Saw("PicLight 1 -1 70 1..12/12 350,550 level 30")) << "the splash, added";
	EXPECT_EQ(g.BallsInAir, 0);
}

// The check is called directly on a loose ball and figure, so no movement interferes. Most rows
// come in pairs, the last value that hits and the first that misses. Side 2 mirrors side 1: with
// the figure at 200, side 1 accepts landing points 130 to 220 and side 2 accepts 180 to 270.
TEST_F(ThrowGameTest, BallHitsOnlyWithinItsWindows)
{
	Fivra_TThrowGame &g = Start();
	throwgame::TFighter enemy;
	enemy.X = 200;
	enemy.Y = 450;
	struct Case {
		std::uint8_t side;
		std::int32_t x, y, targetX, targetY;
		bool hits;
	};
	// Side 1 flies left at the enemies, side 2 right at the player's side.
	for (const Case c : {
	         Case { 1, 200, 450, 150, 450, true },
	         Case { 1, 200, 450, 150, 465, true }, // landing row 15 below
	         Case { 1, 200, 450, 150, 466, false },
	         Case { 1, 200, 450, 130, 450, true }, // figure 70 before the landing point
	         Case { 1, 200, 450, 129, 450, false },
	         Case { 1, 200, 450, 220, 450, true }, // 20 beyond it
	         Case { 1, 200, 450, 221, 450, false },
	         Case { 1, 221, 450, 150, 450, false }, // ball passes beside
	         Case { 1, 200, 380, 150, 450, true }, // 70 above the feet
	         Case { 1, 200, 379, 150, 450, false },
	         Case { 1, 200, 466, 150, 450, false },
	         Case { 2, 200, 450, 270, 450, true },
	         Case { 2, 200, 450, 271, 450, false },
	         Case { 2, 200, 450, 180, 450, true },
	         Case { 2, 200, 450, 179, 450, false },
	     }) {
		throwgame::TBall b;
		b.Side = c.side;
		b.X = c.x;
		b.Y = c.y;
		b.TargetX = c.targetX;
		b.TargetY = c.targetY;
		EXPECT_EQ(g.BallHitsFigure(b, enemy), c.hits)
		    << int(c.side) << " " << c.x << "," << c.y << " -> " << c.targetX << "," << c.targetY;
	}
}

// One ball passing two enemies in the same frame hits both: each hit restarts the ball's
// effect and lowers the balls in the air.
TEST_F(ThrowGameTest, OneBallHitsTwoFiguresInOnePass)
{
	Fivra_TThrowGame &g = Start();
	Play();
	Frame(0);
	for (int i : { 1, 2 }) {
		g.EnemyFigures[i].X = 300;
		g.EnemyFigures[i].Y = 450;
	}
	throwgame::TBall &b = g.Balls[1];
	b.State = 1;
	b.Side = 1;
	b.X = 300;
	b.Y = 450;
	b.TargetX = 250;
	b.TargetY = 450;
	b.DX = 50;
	// Stamped with the current time, so no flight time has passed and the ball is still at the
	// figures' X when they are checked.
	b.TimeX = b.TimeY = host.Now();
	// Two are counted although one ball is set up, because each of the two hits takes one off; the
	// count ends at 0.
	g.BallsInAir = 2;
	manage.UpdateGame();
	EXPECT_EQ(g.EnemyFigures[1].Hearts, 2);
	EXPECT_EQ(g.EnemyFigures[2].Hearts, 2);
	EXPECT_EQ(g.EnemyFigures[3].Hearts, 3);
	EXPECT_EQ(host.Count("PicLight 1 "), 2);
	EXPECT_EQ(host.Count("PicLight 1 -1 70 1..7/7 310,450 level 30"), 2) << "the hit flash, added";
	EXPECT_EQ(host.Count("Sound Sound\\SEB0036.Wav"), 2);
	EXPECT_EQ(g.BallsInAir, 0);
	EXPECT_EQ(b.State, 2);
}

// A figure knocked out during its after-throw pose stays as it fell: the pose no longer steps.
TEST_F(ThrowGameTest, AFigureThatFallsDuringItsPoseStaysDown)
{
	Fivra_TThrowGame &g = Start();
	Play();
	Frame(0);
	throwgame::TFighter &p = g.OwnFigures[1];
	g.ThrowPose = true;
	p.Hearts = 0;
	p.State = 3;
	p.StunTime = host.Now();
	host.figureFrames[1] = 0;
	// StunTime is the current time, so the two updates run 0 and 150 ms into the fall.
	Frame(150);
	Frame(150);
	EXPECT_TRUE(g.ThrowPose);
	EXPECT_EQ(p.State, 3);
	EXPECT_EQ(p.Motion, 26) << "lying, not back to standing";
}

TEST_F(ThrowGameTest, TeamOfTwoMeetsTwoEnemiesAndWinsWhenBothAreOut)
{
	// One teammate beside the player makes two own figures, and the enemy side is matched to two.
	// The second own figure copies the look of id 8002.
	host.team = { true, { 8002 } };
	Fivra_TThrowGame &g = Start();
	EXPECT_EQ(g.OwnCount, 2);
	EXPECT_EQ(g.EnemyCount, 2);
	EXPECT_FALSE(g.AllyAIOn);
	EXPECT_EQ(g.OwnFigures[2].Look.CopyOfId, 8002u);
	EXPECT_EQ(g.EnemyFigures[2].Look.Npc, 0x1234u);
	EXPECT_EQ(g.EnemyFigures[2].X, 175);
	Play();
	g.EnemyFigures[1].Hearts = 0;
	Frame();
	EXPECT_EQ(g.State, 1) << "one enemy still stands";
	g.EnemyFigures[2].Hearts = 0;
	Frame();
	EXPECT_EQ(g.State, 0);
	EXPECT_TRUE(g.Won);
	// 110 frames of 30 ms are 3.3 s, enough for one report but not two; the next 100 frames bring
	// the total to about 6.3 s and the second report.
	for (int f = 0; f < 110; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 1) << "3 s after the end";
	EXPECT_EQ(manage.Result, 1);
	for (int f = 0; f < 100; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 2) << "and again every 3 s until the server ends it";
}

TEST_F(ThrowGameTest, ChargingOnTheOwnFigureThrowsOnTheThirdFrame)
{
	host.AddPic("Str_Bar", 12, 30);
	Fivra_TThrowGame &g = Start();
	Play();
	Frame();
	manage.MouseDown(0, 0, 600, 440); // the 60-pixel figure's box reaches 30 above the feet
	EXPECT_EQ(g.OwnFigures[1].State, 1);
	for (int f = 0; f < 30; ++f)
		Frame(30);
	EXPECT_EQ(g.Charge, 15) << "stops at 15";
	EXPECT_TRUE(host.Saw("DrawRect Str_Bar 620,400 0..30")) << "the full bar, 30 pixels";
	manage.MouseUp(0, 0, 600, 440);
	// The host supplies the figure's animation frame, so the test decides when the throw is
	// released. Charge 15 then gives the same 830 pixels as a direct ThrowBall with strength 15,
	// and the charge is cleared.
	host.figureFrames[1] = 2;
	Frame();
	EXPECT_EQ(g.BallsInAir, 0) << "waits for the third frame";
	host.figureFrames[1] = 3;
	Frame();
	EXPECT_EQ(g.BallsInAir, 1);
	EXPECT_EQ(g.Balls[1].X - g.Balls[1].TargetX, 830);
	EXPECT_TRUE(g.ThrowPose);
	EXPECT_EQ(g.Charge, 0);
}

TEST_F(ThrowGameTest, PressInTheAreaWalksAndAPressElsewhereDoesNothing)
{
	Fivra_TThrowGame &g = Start();
	Play();
	Frame();
	manage.MouseDown(0, 0, 100, 100);
	EXPECT_EQ(g.OwnFigures[1].State, 0);
	EXPECT_TRUE(g.Pressed);
	manage.MouseUp(0, 0, 100, 100);
	manage.MouseDown(0, 0, 700, 450);
	Frame();
	EXPECT_EQ(g.OwnFigures[1].State, 5);
	// Letting go does not stop the walk: the figure goes on to the pressed X and only then returns
	// to state 0.
	manage.MouseUp(0, 0, 700, 450);
	for (int f = 0; f < 40; ++f)
		Frame();
	EXPECT_EQ(g.OwnFigures[1].X, 700);
	EXPECT_EQ(g.OwnFigures[1].State, 0);
}

TEST_F(ThrowGameTest, StagePicturesComeFromTheSceneRecord)
{
	host.scenes[59003] = { { 101, 102, 103 }, { 40, 50 } };
	host.AddPic("101", 1300, 400);
	host.AddPic("102", 1300, 400);
	host.AddPic("103", 1300, 800);
	Start(3);
	manage.DrawGame();
	// The record's 40 and 50 shift the first two pictures down from the third one's top at -232:
	// 50 - 232 = -182 for 102, and 40 - 232 = -192 for 101.
	EXPECT_TRUE(host.Saw("DrawJpg 103 -432,-232"));
	EXPECT_TRUE(host.Saw("DrawRect 102 0,-182 0..400"));
	EXPECT_TRUE(host.Saw("DrawRect 101 0,-192 0..400"));
}

TEST_F(ThrowGameTest, NoPlayerGivesUpAtOnce)
{
	host.playerExists = false;
	Fivra_TThrowGame &g = Start();
	EXPECT_EQ(g.State, 0);
	// No frame is run: the report is out within 60 ms without any update or draw, unlike the 3 s
	// wait after a win.
	host.Advance(60);
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
	EXPECT_EQ(manage.Result, 0);
}

} // namespace
} // namespace orvel
