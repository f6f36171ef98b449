#include <gtest/gtest.h>

#include "minigames/SportObstacleRace.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

class SkiTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		host.AddPic("unused", 1, 1); // a real picture index is never 0
		for (int f = 1; f <= 8; ++f)
			host.AddPic("Skiing" + std::to_string(f), 60, 80);
		host.AddPic("SkiStone", 60, 40);
		host.AddPic("ObstacleRaceRoad", 600, 100);
		host.now = 100000;
		SetSportHost(&host);
		SportManage = &manage;
		RegisterObstacleRaceGame(manage.Games());
		const std::uint8_t body[] = { 57, 1, 43, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSport_ObstacleRace>(43);
		ASSERT_NE(game, nullptr);
		ASSERT_TRUE(manage.StartButton(43));
		host.pointerX = 338 + 30; // the skier's centre: it stays put
		for (int f = 0; f < 200 && game->State != 2; ++f)
			Frame(30);
		ASSERT_EQ(game->State, 2);
	}
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	void Frame(double ms)
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(ms);
	}
	test::NeutralSportHost host;
	TSportManage manage;
	TSport_ObstacleRace *game = nullptr;
};

TEST_F(SkiTest, SpeedRampsToFiftyAndACrashFallsAndRestarts)
{
	for (int f = 0; f < 250; ++f)
		Frame(10);
	EXPECT_EQ(game->Speed, 50) << "2 every 100 ms from 10";
	EXPECT_EQ(game->SkierX, 338) << "the pointer at the centre does not move it";
	// Off the road: a crash.
	game->SkierX = 100;
	const double crash = host.now;
	Frame(10);
	EXPECT_EQ(game->Skier.Pose, 5);
	EXPECT_EQ(game->Lives, 2);
	EXPECT_EQ(game->Speed, 0);
	struct Step {
		double at;
		std::uint8_t pose;
		std::int32_t speed;
	};
	for (const Step s : { Step { 150, 5, 0 }, Step { 250, 6, 0 }, Step { 450, 7, 0 }, Step { 600, 8, 0 },
	         Step { 1700, 8, 0 }, Step { 1900, 1, 0 }, Step { 2050, 1, 2 }, Step { 2160, 1, 4 } }) {
		while (host.now < crash + s.at)
			Frame(10);
		EXPECT_EQ(game->Skier.Pose, s.pose) << s.at;
		EXPECT_EQ(game->Speed, s.speed) << s.at;
	}
	EXPECT_EQ(game->SkierX, 338) << "put back on the road";
}

// The skier (60 wide, centre at its x + 30) moves 6 a frame towards the pointer, 4 more while
// the pointer is over 80 right of its left edge (or left of it), and never past the pointer.
TEST_F(SkiTest, SteeringFollowsThePointerWithoutPassingIt)
{
	struct Case {
		std::int32_t pointer, x;
	} const cases[] = { { 368, 338 }, { 371, 341 }, { 378, 344 }, { 500, 348 }, { 360, 332 }, { 300, 332 },
		{ 200, 328 } };
	for (const Case &c : cases) {
		game->SkierX = 338;
		game->Skier.Place(338, 488, 0, 0);
		host.pointerX = c.pointer;
		game->CrashTime = 0;
		game->Speed = 50;
		Frame(10);
		EXPECT_EQ(game->SkierX, c.x) << c.pointer;
	}
}

// Only the walking snowman moves sideways, 4 a step towards the skier, at most 30 steps.
TEST_F(SkiTest, OnlyTheWalkingSnowmanChasesAndOnlyThirtySteps)
{
	for (int f = 1; f <= 8; ++f)
		host.AddPic("Snowman1_" + std::to_string(f), 40, 60);
	host.AddPic("Snowman2", 40, 60);
	struct Case {
		std::uint8_t kind;
		std::int32_t endX;
	} const cases[] = { { 2, 200 + 30 * 4 }, { 3, 200 } };
	for (const Case &c : cases) {
		ski::TObstacleRace_Object &o = game->Obstacles[1];
		o.Setup(host, c.kind, 200, 100);
		o.Visible = true;
		game->Speed = 0; // no fall, no crash
		game->CrashTime = host.now; // the skier held at home
		game->SpawnTime = host.now + 1e9;
		for (int f = 0; f < 40; ++f)
			Frame(10);
		EXPECT_EQ(o.DrawRect.Left, c.endX) << int(c.kind);
		EXPECT_EQ(o.ChaseSteps, c.kind == 2 ? 30 : 0) << int(c.kind);
		o.Pose = 0;
	}
}

TEST_F(SkiTest, NoCrashBelowSpeedTen)
{
	game->Speed = 8;
	game->SpeedUpTime = host.now; // no speed step in this frame
	game->SkierX = 100;
	game->CrashTime = 0;
	Frame(10);
	EXPECT_EQ(game->Lives, 3);
	EXPECT_NE(game->Skier.Pose, 5);
}

TEST_F(SkiTest, TheFinishComesAfter14820Pixels)
{
	game->Speed = 50;
	game->Distance = 14700;
	game->Marker = 550 - 14700 / 30;
	int frames = 0;
	while (game->State == 2 && frames++ < 100) {
		EXPECT_LT(game->Distance, 14900);
		Frame(10);
	}
	EXPECT_EQ(game->State, 4);
	EXPECT_GE(game->Distance, 14820);
	for (int f = 0; f < 320 && host.Count("Send 57/1 ") == 0; ++f)
		Frame(10);
	EXPECT_EQ(manage.Result, 1);
}

TEST_F(SkiTest, TheLastLifeOnTheFinishFrameLoses)
{
	game->Speed = 50;
	game->Distance = 14900;
	game->Marker = 50;
	game->Lives = 1;
	game->SkierX = 100; // off the road in the same frame
	Frame(10);
	EXPECT_EQ(game->State, 3);
	manage.DrawGame();
	EXPECT_TRUE(host.Saw("Word Game Over 400,300"));
}

TEST_F(SkiTest, ACrowdedRoadTopSkipsTheSpawn)
{
	// Slots 2..6 fill the top of the road, so no x is free for slot 1.
	for (std::size_t i = 2; i <= 6; ++i) {
		ski::TObstacleRace_Object &o = game->Obstacles[i];
		o.Kind = 4;
		o.Pose = 1;
		o.Visible = true;
		o.DrawRect = { 100, -200, 700, 100 };
	}
	host.randoms.assign(60, 50); // a stone every time
	game->SpawnTime = 0;
	game->Spawn();
	EXPECT_EQ(game->Obstacles[1].Pose, 0);
	EXPECT_GT(game->SpawnTime, 0) << "the spawn clock restarted";
	for (std::size_t i = 2; i <= 6; ++i)
		game->Obstacles[i].Pose = 0;
	game->SpawnTime = 0;
	game->Spawn();
	EXPECT_EQ(game->Obstacles[1].Pose, 1);
	EXPECT_EQ(game->Obstacles[1].Kind, 4);
	EXPECT_EQ(game->Obstacles[1].DrawRect.Top, -40);
}

TEST(SkiCorners, CornersMovedInwards)
{
	const SportRect road { 170, 0, 590, 600 };
	struct Case {
		SportRect box;
		std::int32_t inset;
		std::uint8_t corners;
	};
	for (const Case c : { Case { { 338, 488, 398, 568 }, 15, 15 }, Case { { 150, 488, 210, 568 }, 15, 12 },
	         Case { { 156, 488, 216, 568 }, 15, 15 }, Case { { 560, 488, 620, 568 }, 15, 3 },
	         Case { { 0, 0, 10, 10 }, 0, 0 } })
		EXPECT_EQ(ski::RectCornersInRect(road, c.box, c.inset), c.corners) << c.box.Left;
}

} // namespace
} // namespace orvel
