/*
 * Drives the arrow game through its manager against a neutral host, checking key judgements,
 * missed arrows and the win at time-out. The fixture registers and starts game 40, and the tests
 * then place arrows directly in lanes, so no outcome depends on random spawns. Keys and frames go
 * in through the manager, while score, lives and state are read from the game object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "minigames/SportDDR.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"
#include "support/SportResultRepeat.h"

namespace orvel {
namespace {

constexpr std::uint16_t kUp = 38, kRight = 39, kLeft = 37;

class DDRTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		host.AddPic("DDR_Top", 40, 40);
		SetSportHost(&host);
		SportManage = &manage;
		RegisterDDRGame(manage.Games());
		const std::uint8_t body[] = { 57, 1, 40, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<CDDR_Chack>(40);
		ASSERT_NE(game, nullptr);
	}
	// Undoes SetUp from the end, so the sport closes while the manager pointer and the host are
	// still installed.
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	void Place(int lane, std::int32_t x)
	{
		// The last argument is the step per update: an arrow placed at 12 is at 7 after one update
		// and at 2 after the next.
		game->Lanes[std::size_t(lane)].Spawn(x, 500, -1, 5);
	}
	test::NeutralSportHost host;
	TSportManage manage;
	CDDR_Chack *game = nullptr;
};

TEST_F(DDRTest, Judgements)
{
	struct Arrow {
		int lane;
		std::int32_t x;
	};
	struct Case {
		const char *what;
		std::vector<Arrow> arrows;
		std::uint16_t key;
		std::int32_t score, lives;
	};
	// Each lane in the zone is judged on its own: a wrong key with two arrows there takes 3 lives
	// to 1, while a key matching one of them scores 1 and still costs a life for the other.
	const Case cases[] = {
		{ "the lane's key in the zone", { { 0, 120 } }, kUp, 1, 3 },
		{ "no arrow in the zone", { { 0, 300 } }, kUp, 0, 2 },
		{ "the zone's edges are outside", { { 1, 85 }, { 2, 185 } }, kRight, 0, 2 },
		{ "a wrong key with two lanes in the zone", { { 1, 100 }, { 2, 150 } }, kLeft, 0, 1 },
		{ "the right key on one of two lanes", { { 1, 100 }, { 3, 150 } }, kLeft, 1, 2 },
		{ "not an arrow key", { { 0, 120 } }, 65, 0, 3 },
	};
	for (const Case &c : cases) {
		// A fresh start per case restores 3 lives and a zero score, and the game pointer is
		// fetched again because the restart may replace the object.
		manage.EndSport();
		const std::uint8_t body[] = { 57, 1, 40, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<CDDR_Chack>(40);
		for (const Arrow &a : c.arrows)
			Place(a.lane, a.x);
		manage.KeyDown(c.key, 0);
		EXPECT_EQ(game->Score, c.score) << c.what;
		EXPECT_EQ(game->Lives, c.lives) << c.what;
	}
}

TEST_F(DDRTest, MissesCostOneLifeAFrame)
{
	host.HideWindow("Fivra_GameStartForm");
	game->State = 3;
	game->TimeLeft = 4; // no spawns
	Place(0, 12);
	Place(2, 12);
	manage.UpdateGame(); // both at 7: one costs a life
	EXPECT_EQ(game->Lives, 2);
	manage.UpdateGame(); // the other at 2, still counted
	EXPECT_EQ(game->Lives, 1);
	manage.UpdateGame();
	EXPECT_EQ(game->Lives, 1);
}

TEST_F(DDRTest, WinsWhenTheClockRunsOutWithALife)
{
	host.HideWindow("Fivra_GameStartForm");
	// The bound stops a stuck clock from hanging the test; 2000 frames of 30 allow up to 60000 on
	// the host's clock.
	for (int f = 0; f < 2000 && game->State != 0; ++f) {
		// Nothing spawns: every draw of the random source picks no lane.
		host.randoms.push_back(10);
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	}
	EXPECT_EQ(game->TimeLeft, 0);
	test::ExpectResultEveryFrameUntilTheEnd(host, manage, [this] {
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(30);
	});
	EXPECT_TRUE(host.Saw("Word You Win"));
	EXPECT_EQ(manage.Result, 1);
}

} // namespace
} // namespace orvel
