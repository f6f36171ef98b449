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
