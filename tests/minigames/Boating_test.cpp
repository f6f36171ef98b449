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
		host.AddPic("", 0, 0); // the cache's index 0 is drawn as no picture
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

// A spawn step: 25 in 100 steps place nothing; the kind by the second draw, never a second
// whirlpool while one is on the river; the item comes in at the river's bottom.
TEST_F(BoatingTest, SpawnKinds)
{
	struct Case {
		bool whirlpoolOut;
		int chance, kindDraw;
		std::uint8_t kind; // 0: nothing placed
	} const cases[] = {
		{ false, 75, 0, 0 },
		{ false, 74, 44, 2 },
		{ false, 74, 45, 4 },
		{ false, 74, 74, 4 },
		{ false, 74, 75, 3 },
		{ true, 74, 68, 2 },
		{ true, 74, 69, 4 },
		{ true, 0, 99, 4 },
	};
	for (const Case &c : cases) {
		for (TSport_Boating_MoveItem &item : game->Items)
			item.Free = 1;
		if (c.whirlpoolOut) game->Items[0].Setup(3, 200, 100);
		TSport_Boating_MoveItem &slot = game->Items[c.whirlpoolOut ? 1 : 0];
		game->SpawnTime = 0;
		// The chance, the kind, (the probe's boatman,) the place, (the boatman).
		if (c.kind == 2)
			host.randoms.assign({ c.chance, c.kindDraw, 0, 10, 0 });
		else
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
		EXPECT_EQ(slot.Bounds.Top, 600) << c.kindDraw;
	}
	// A crashed boat brings nothing, and the step waits for the next 1.2 s.
	for (TSport_Boating_MoveItem &item : game->Items)
		item.Free = 1;
	game->Boat.Active = 0;
	game->SpawnTime = 0;
	host.randoms.assign({ 0, 0, 0, 10, 0 });
	game->SpawnItem();
	EXPECT_NE(game->Items[0].Free, 0);
	EXPECT_EQ(game->SpawnTime, host.now);
}

// The boatman by the draw, and the riders' motions: standing, or facing the way they move
// while the race runs.
TEST_F(BoatingTest, BoatmenAndTheirFacing)
{
	struct Case {
		int draw;
		std::uint32_t npc;
		std::uint8_t standing, left, right;
	} const cases[] = { { 24, 14626, 4, 3, 5 }, { 25, 17450, 4, 3, 5 }, { 74, 20022, 4, 3, 5 }, { 75, 17369, 52, 51, 53 } };
	for (const Case &c : cases) {
		TSport_Boating_MoveItem &boatman = game->Items[0];
		host.randoms.assign({ c.draw });
		boatman.Setup(2, 300, 300);
		EXPECT_EQ(boatman.Npc, c.npc) << c.draw;
		EXPECT_EQ(boatman.Motion, c.standing) << c.draw;
		boatman.SetBounds(296, 300, 0, 0);
		EXPECT_EQ(boatman.Motion, c.left) << c.draw;
		EXPECT_EQ(boatman.FigureX, boatman.CenterX) << c.draw;
		boatman.SetBounds(300, 300, 0, 0);
		EXPECT_EQ(boatman.Motion, c.right) << c.draw;
		game->State = 1;
		boatman.SetBounds(296, 300, 0, 0);
		EXPECT_EQ(boatman.Motion, c.standing) << c.draw;
		game->State = 2;
	}
	game->Boat.SetBounds(game->Boat.Bounds.Left - 4, game->Boat.Bounds.Top, 0, 0);
	EXPECT_EQ(game->Boat.Motion, 49);
	game->Boat.SetBounds(game->Boat.Bounds.Left + 4, game->Boat.Bounds.Top, 0, 0);
	EXPECT_EQ(game->Boat.Motion, 51);
}

// Running into a boatman is a crash that knocks him off: he spins (his motion cycling through
// its range, the spin sound from 100 ms on) and is gone after 0.9 s; the stopped boat cannot
// hit him again meanwhile.
TEST_F(BoatingTest, ABoatmanRunIntoSpinsAway)
{
	TSport_Boating_MoveItem &boatman = game->Items[0];
	host.randoms.assign({ 0 });
	boatman.Setup(2, game->Boat.Bounds.Left + 12, game->Boat.Bounds.Top + 15);
	boatman.Active = 1;
	game->CheckCrash();
	EXPECT_EQ(game->Lives, 2);
	EXPECT_EQ(game->Speed, 0);
	EXPECT_TRUE(host.Saw("Sound Sound\\Wav9932.wav"));
	EXPECT_TRUE(host.Saw("Sound Sound\\SEB0054.wav"));
	EXPECT_EQ(boatman.Spinning, 1);
	EXPECT_FALSE(boatman.OnBoat);
	std::vector<std::uint8_t> motions;
	for (int step = 0; step < 20; ++step) {
		host.Advance(50);
		boatman.SpinStep();
		if (boatman.Spinning != 0) motions.push_back(boatman.Motion);
		game->CheckCrash();
	}
	EXPECT_EQ(game->Lives, 2);
	ASSERT_FALSE(motions.empty());
	EXPECT_EQ(*std::ranges::max_element(motions), 17);
	EXPECT_EQ(*std::ranges::min_element(motions), 1);
	EXPECT_TRUE(host.Saw("Sound Sound\\SEB0077.wav"));
	EXPECT_EQ(boatman.Free, 1);
	EXPECT_EQ(boatman.Active, 0);
}

// Rocks and whirlpools lie under the boatmen, and the lower of two boatmen is drawn last.
TEST_F(BoatingTest, ItemsDrawnUnderTheLowerBoatman)
{
	host.AddPic("BoatingStone", 50, 50);
	game->Items[0].Setup(2, 200, 300);
	game->Items[1].Setup(4, 300, 400);
	game->Items[2].Setup(2, 400, 200);
	game->Items[3].Setup(3, 450, 450);
	for (TSport_Boating_MoveItem &item : game->Items)
		item.Active = 1;
	host.calls.clear();
	game->Draw();
	const auto at = [this](std::string_view prefix) {
		return std::ranges::find_if(host.calls, [prefix](const std::string &c) { return c.rfind(prefix, 0) == 0; })
		    - host.calls.begin();
	};
	const auto rock = at("Draw BoatingStone"), pool = at("Draw WhirlPool_1");
	const auto upper = at("Figure " + std::to_string(game->Items[2].FigureSlot) + " ");
	const auto lower = at("Figure " + std::to_string(game->Items[0].FigureSlot) + " ");
	EXPECT_LT(rock, pool);
	EXPECT_LT(pool, upper);
	EXPECT_LT(upper, lower);
	EXPECT_LT(lower, static_cast<std::ptrdiff_t>(host.calls.size()));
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
