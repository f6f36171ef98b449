#include <gtest/gtest.h>

#include "minigames/SportRacingCar.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"
#include "support/SportResultRepeat.h"

namespace orvel {
namespace {

TEST(RectCornerHitsTest, Edges)
{
	const SportRect a { 0, 0, 100, 100 };
	struct Case {
		SportRect b;
		std::uint8_t inset, hits;
	};
	// Left and top edges lie inside, right and bottom outside.
	const Case cases[] = {
		{ { 10, 10, 90, 90 }, 0, 15 },
		{ { 0, 0, 99, 99 }, 0, 15 },
		{ { 0, 0, 100, 100 }, 0, 1 },
		{ { -1, 10, 50, 50 }, 0, 4 | 8 },
		{ { 50, 50, 150, 150 }, 0, 1 },
		{ { 90, 90, 110, 110 }, 0, 1 },
		{ { 98, 98, 110, 110 }, 2, 0 },
		{ { 95, 95, 110, 110 }, 2, 1 },
		{ { -10, -10, 110, 110 }, 0, 0 },
		{ { 10, 90, 20, 120 }, 0, 1 | 4 },
	};
	for (const Case &c : cases)
		EXPECT_EQ(RectCornerHits(a, c.b, c.inset), c.hits) << c.b.Left << "," << c.b.Top << " inset " << int(c.inset);
}

class RacingTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		for (int f = 1; f <= 4; ++f)
			host.AddPic("CarPlayer_" + std::to_string(f), 40, 80);
		host.AddPic("RacingCar_END", 420, 40);
		SetSportHost(&host);
		SportManage = &manage;
		RegisterRacingCarGame(manage.Games());
		const std::uint8_t body[] = { 57, 1, 34, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSport_RacingCar>(34);
		ASSERT_NE(game, nullptr);
		manage.StartButton(34);
		host.pointerX = 358; // the car's centre
		for (int f = 0; f < 300 && game->State != 2; ++f)
			Frame();
		// No spawns: the road stays clear.
		game->SpawnTime = 1e12;
	}
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	void Frame()
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	}
	test::NeutralSportHost host;
	TSportManage manage;
	TSport_RacingCar *game = nullptr;
};

TEST_F(RacingTest, CrashTimeline)
{
	ASSERT_EQ(game->State, 2);
	EXPECT_EQ(game->Car.Width, 40);
	host.pointerX = 0;
	int frames = 0;
	while (game->Lives == 3 && frames++ < 100)
		Frame();
	ASSERT_EQ(game->Lives, 2);
	const double crash = game->CrashTime;
	const std::int32_t distance = game->Distance;
	host.pointerX = 358;
	struct Step {
		double at; // ms after the crash
		std::int32_t speed;
	};
	// Stopped and parked on the start spot, slow after 2.2 s, full speed after 3.9 s.
	const Step steps[] = { { 100, 0 }, { 2150, 0 }, { 2260, 15 }, { 3850, 15 }, { 3960, 30 } };
	for (const Step &s : steps) {
		while (host.now < crash + s.at)
			Frame();
		EXPECT_EQ(game->Speed, s.speed) << s.at;
		if (s.speed == 0) {
			EXPECT_EQ(game->CarX, TSport_RacingCar::kStartX);
			EXPECT_EQ(game->Distance, distance);
		}
	}
	EXPECT_EQ(game->Lives, 2);
	EXPECT_LT(game->Distance, distance);
}

// The progress figure is the player's role sprite of the standing action, motion 4,
// frame 0, at (40, Distance).
TEST_F(RacingTest, TheProgressFigureIsTheRoleSprite)
{
	host.calls.clear();
	Frame();
	EXPECT_TRUE(host.Saw("Sprite 0 40," + std::to_string(game->Distance) + " 4601 4 0"));
	EXPECT_FALSE(host.Saw("Figure 0 "));
}

// The car follows the pointer 6 pixels a frame, 10 when the pointer is more than 80 pixels
// ahead, and stops with its centre on the pointer rather than passing it (the car is 40 wide).
TEST_F(RacingTest, SteeringFollowsThePointer)
{
	struct Case {
		std::int32_t pointer, carX;
	} const cases[] = { { 358, 338 }, { 400, 344 }, { 500, 348 }, { 362, 342 }, { 300, 332 }, { 100, 328 },
		{ 355, 335 } };
	for (const Case &c : cases) {
		game->CarX = TSport_RacingCar::kStartX;
		host.pointerX = c.pointer;
		game->Steer();
		EXPECT_EQ(game->CarX, c.carX) << c.pointer;
		EXPECT_EQ(game->Car.Bounds.Left, c.carX) << c.pointer;
	}
}

// A spawn step: 40 in 100 steps place nothing; the kind by the second draw, never a second
// stone while one is on the road; the item comes in above the road's top.
TEST_F(RacingTest, SpawnKinds)
{
	struct Case {
		bool stoneOut;
		int chance, kindDraw;
		std::uint8_t kind; // 0: nothing placed
	} const cases[] = {
		{ false, 60, 0, 0 },
		{ false, 59, 24, 2 },
		{ false, 59, 25, 4 },
		{ false, 59, 40, 4 },
		{ false, 59, 41, 3 },
		{ true, 59, 28, 2 },
		{ true, 59, 29, 3 },
		{ true, 0, 99, 3 },
	};
	host.AddPic("RacingStone", 30, 30);
	for (const Case &c : cases) {
		for (TSport_RacingCar_MoveItem &item : game->Items)
			item.Free = 1;
		if (c.stoneOut) game->Items[0].Setup(4, 200, 100);
		TSport_RacingCar_MoveItem &slot = game->Items[c.stoneOut ? 1 : 0];
		game->SpawnTime = 0;
		host.randoms.assign({ c.chance, c.kindDraw, 10 });
		game->SpawnItem();
		if (c.kind == 0) {
			EXPECT_NE(slot.Free, 0) << c.kindDraw;
			EXPECT_EQ(game->SpawnTime, 0) << c.kindDraw;
			continue;
		}
		EXPECT_EQ(slot.Free, 0) << c.kindDraw;
		EXPECT_EQ(slot.Kind, c.kind) << c.kindDraw;
		EXPECT_EQ(slot.Bounds.Left, 180) << c.kindDraw;
		EXPECT_EQ(slot.Bounds.Top, -slot.Height) << c.kindDraw;
		EXPECT_EQ(game->SpawnTime, host.now) << c.kindDraw;
	}
}

// A stone counts only when it reaches 2 pixels into the car: it is freed, both sounds play
// and a life goes.
TEST_F(RacingTest, AStoneHitsTwoPixelsIn)
{
	host.AddPic("RacingStone", 30, 30);
	struct Case {
		std::int32_t x, y;
		bool hit;
	} const cases[] = { { 350, 470, true }, { 375, 460, false }, { 320, 540, true }, { 309, 540, false } };
	for (const Case &c : cases) {
		game->Lives = 3;
		game->Speed = 30;
		game->CrashTime = 0;
		game->Car.Active = 1;
		game->Car.SetBounds(TSport_RacingCar::kStartX, TSport_RacingCar::kStartY, 0, 0);
		TSport_RacingCar_MoveItem &stone = game->Items[0];
		stone.Setup(4, c.x, c.y);
		stone.Active = 1;
		host.calls.clear();
		game->CheckCrash();
		EXPECT_EQ(game->Lives, c.hit ? 2 : 3) << c.x << "," << c.y;
		EXPECT_EQ(stone.Free != 0, c.hit) << c.x << "," << c.y;
		EXPECT_EQ(host.Saw("Sound Sound\\SEB0015.wav"), c.hit) << c.x << "," << c.y;
		EXPECT_EQ(host.Saw("Sound Sound\\SEB0054.wav"), c.hit) << c.x << "," << c.y;
		EXPECT_EQ(game->Speed, c.hit ? 0 : 30) << c.x << "," << c.y;
	}
}

// Enemy car 1 closes in on the player 4 pixels a step for at most 30 steps; from the right it
// stops on the car's left edge rather than pass its centre; every car comes down 10 a frame.
TEST_F(RacingTest, TheFirstEnemyCarClosesIn)
{
	for (int f = 1; f <= 4; ++f) {
		host.AddPic("CarEnemy1_" + std::to_string(f), 40, 80);
		host.AddPic("CarEnemy2_" + std::to_string(f), 40, 80);
	}
	struct Case {
		std::uint8_t kind;
		std::int32_t left;
		std::uint8_t steps;
		std::int32_t wantLeft;
		std::uint8_t wantSteps;
	} const cases[] = {
		{ 2, 348, 0, 344, 1 },
		{ 2, 340, 0, 338, 1 },
		{ 2, 328, 5, 332, 6 },
		{ 2, 348, 30, 348, 30 },
		{ 3, 348, 0, 348, 0 },
	};
	for (const Case &c : cases) {
		TSport_RacingCar_MoveItem &car = game->Items[0];
		car.Setup(c.kind, c.left, 100);
		car.HomingSteps = c.steps;
		game->MoveItems();
		EXPECT_EQ(car.Bounds.Left, c.wantLeft) << int(c.kind) << " " << c.left;
		EXPECT_EQ(car.HomingSteps, c.wantSteps) << int(c.kind) << " " << c.left;
		EXPECT_EQ(car.Bounds.Top, 110) << int(c.kind) << " " << c.left;
	}
}

TEST_F(RacingTest, EndsRepeatTheResultUntilTheServersEnd)
{
	struct Case {
		const char *what;
		std::uint8_t lives, time;
		std::int32_t distance;
		const char *word;
		std::uint8_t result;
	};
	const Case cases[] = {
		{ "time out", 2, 1, 400, "You Lose", 0 },
		{ "no lives", 0, 20, 400, "Game Over", 0 },
		{ "the finish", 3, 20, 51, "You Win", 1 },
	};
	for (const Case &c : cases) {
		game->State = 2;
		game->Lives = c.lives;
		game->TimeLeft = c.time;
		game->Distance = c.distance;
		host.calls.clear();
		test::ExpectResultEveryFrameUntilTheEnd(host, manage, [this] { Frame(); }, 250);
		EXPECT_TRUE(host.Saw(std::string("Word ") + c.word)) << c.what;
		EXPECT_EQ(manage.Result, c.result) << c.what;
		EXPECT_FALSE(host.WindowVisible("Sport_RacingCar_Form"));
		// A new round for the next case.
		const std::uint8_t body[] = { 57, 1, 34, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSport_RacingCar>(34);
		game->State = 2;
		game->SpawnTime = 1e12;
	}
}

} // namespace
} // namespace orvel
