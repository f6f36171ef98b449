#include <gtest/gtest.h>

#include "minigames/SportBoating.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"
#include "support/SportResultRepeat.h"

namespace orvel {
namespace {

class BoatingTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		host.AddPic("WhirlPool_1", 60, 60);
		SetSportHost(&host);
		SportManage = &manage;
		RegisterBoatingGame(manage.Games());
		const std::uint8_t body[] = { 57, 1, 45, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSport_BoatingGame>(45);
		ASSERT_NE(game, nullptr);
		ASSERT_TRUE(manage.StartButton(45));
		host.pointerX = 374; // the boat's centre
		for (int f = 0; f < 300 && game->State != 2; ++f)
			Frame();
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
	TSport_BoatingGame *game = nullptr;
};

TEST_F(BoatingTest, CrashAndSpeedTimeline)
{
	ASSERT_EQ(game->State, 2);
	EXPECT_EQ(game->Speed, 25);
	host.pointerX = 0;
	for (int f = 0; f < 100 && game->Lives == 3; ++f)
		Frame();
	ASSERT_EQ(game->Lives, 2);
	const double crash = game->CrashTime;
	host.pointerX = 374;
	struct Step {
		double at;
		std::int32_t speed;
	};
	// Stopped at the start spot for 1.9 s, then 12, 25 after 3.3 s, 37 2.5 s later.
	const Step steps[] = { { 100, 0 }, { 1850, 0 }, { 1960, 12 }, { 3250, 12 }, { 3360, 25 }, { 5800, 25 }, { 5920, 37 } };
	for (const Step &s : steps) {
		while (host.now < crash + s.at)
			Frame();
		EXPECT_EQ(game->Speed, s.speed) << s.at;
		if (s.speed == 0) {
			EXPECT_EQ(game->BoatX, TSport_BoatingGame::kStartX);
			EXPECT_EQ(game->BoatY, TSport_BoatingGame::kStartY);
		}
	}
	// At top speed the distance grows by 3 every 110 ms.
	const std::int32_t d = game->Distance;
	const double t = game->DistanceTime;
	while (game->DistanceTime == t)
		Frame();
	EXPECT_EQ(game->Distance, d + 3);
	EXPECT_EQ(game->Lives, 2);
}

TEST_F(BoatingTest, WhirlpoolDriftsWithoutCostingALife)
{
	auto &pool = game->Items[0];
	// Under the boat's bottom-left corner once it has moved up.
	pool.Setup(3, game->Boat.Bounds.Left - 20, game->Boat.Bounds.Top + 40);
	pool.Active = 1;
	host.randoms.push_back(1); // drift left
	Frame();
	EXPECT_EQ(game->Lives, 3);
	EXPECT_NE(game->DriftTime, 0);
	const std::int32_t x = game->BoatX;
	Frame();
	EXPECT_EQ(game->BoatX, x - game->Speed / 5);
	EXPECT_EQ(game->Speed, 25);
}

TEST_F(BoatingTest, KnockPushesAwayFromTheHitSide)
{
	struct Case {
		const char *side;
		SportRect boat;
		int xSign, ySign; // 0: not checked
	};
	const SportRect item { 300, 300, 390, 390 };
	const Case cases[] = {
		{ "left", { 250, 330, 310, 360 }, 1, 0 },
		{ "right", { 380, 330, 440, 360 }, -1, 0 },
		{ "top", { 330, 250, 360, 310 }, 0, 1 },
		{ "bottom", { 330, 380, 360, 440 }, 0, -1 },
	};
	const auto sign = [](std::int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
	for (const Case &c : cases) {
		TSport_Boating_MoveItem boatman(9, 9);
		boatman.Setup(2, item.Left, item.Top);
		boatman.Knock(40, item, c.boat);
		if (c.xSign != 0) {
			EXPECT_EQ(sign(boatman.PushX), c.xSign) << c.side;
		}
		if (c.ySign != 0) {
			EXPECT_EQ(sign(boatman.PushY), c.ySign) << c.side;
		}
		EXPECT_EQ(boatman.Spinning, 1);
	}
	// A level hit from the side pushes upwards; the spin ends after 0.9 s.
	TSport_Boating_MoveItem boatman(9, 9);
	boatman.Setup(2, item.Left, item.Top);
	boatman.Knock(40, item, { 250, 335, 310, 355 });
	EXPECT_LT(boatman.PushY, 0);
	host.Advance(950);
	boatman.SpinStep();
	EXPECT_EQ(boatman.Spinning, 0);
	EXPECT_EQ(boatman.Free, 1);
}

TEST_F(BoatingTest, EndsRepeatTheResultUntilTheServersEnd)
{
	struct Case {
		const char *what;
		std::uint8_t lives, time;
		std::int32_t distance;
		std::uint8_t result;
	};
	const Case cases[] = {
		{ "time out", 2, 1, 100, 0 },
		{ "no lives", 0, 20, 100, 0 },
		{ "the goal", 3, 20, 549, 1 },
	};
	for (const Case &c : cases) {
		game->State = 2;
		game->Lives = c.lives;
		game->TimeLeft = c.time;
		game->Distance = c.distance;
		host.calls.clear();
		test::ExpectResultEveryFrameUntilTheEnd(host, manage, [this] { Frame(); }, 250);
		EXPECT_EQ(manage.Result, c.result) << c.what;
		const std::uint8_t body[] = { 57, 1, 45, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSport_BoatingGame>(45);
		game->SpawnTime = 1e12;
		host.HideWindow("Fivra_GameStartForm");
	}
}

} // namespace
} // namespace orvel
