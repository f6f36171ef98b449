/*
 * Drives the boxing game through the sport manager on a neutral host: a start message creates game
 * 35, the start button opens it, and 30 ms frames run it. The punching helper waits for a chosen
 * bar step, presses the mouse and fixes the random draw, so strengths and points left come out
 * exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "minigames/SportBoxing2.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"
#include "support/SportResultRepeat.h"

namespace orvel {
namespace {

class Boxing2Test : public ::testing::Test {
protected:
	void SetUp() override
	{
		host.AddPic("BoxingGameBoxer", 339, 402);
		SetSportHost(&host);
		SportManage = &manage;
		RegisterBoxing2Game(manage.Games());
		const std::uint8_t body[] = { 57, 1, 35, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSportBoxing2>(35);
		ASSERT_NE(game, nullptr);
		host.HideWindow("Fivra_GameStartForm");
		ASSERT_TRUE(manage.StartButton(35));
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
	// Lets the bar run to step `step` on its way up, then punches.
	void PunchAt(std::int32_t step, int random)
	{
		// Step 10 is the top, where the bar turns.
		for (int f = 0; f < 100 && !(game->BarSteps == step && (step == 10 || game->Growing == 1)); ++f)
			Frame();
		// A failed assertion leaves just this helper; the calling test would still go on to its
		// own checks.
		ASSERT_EQ(game->BarSteps, step);
		game->PointerOverTarget = 1;
		manage.MouseDown(0, 0, 300, 400);
		host.randoms.push_front(random);
		for (int f = 0; f < 100 && game->Punching == 1; ++f)
			Frame();
		Frame();
	}
	test::NeutralSportHost host;
	TSportManage manage;
	TSportBoxing2 *game = nullptr;
};

TEST_F(Boxing2Test, BarSweep)
{
	std::vector<std::int32_t> lengths;
	for (int f = 0; f < 21; ++f) {
		game->BarStep();
		lengths.push_back(game->BarLength);
	}
	// Steps of 30, clipped at both ends: the tenth gives 284 instead of 300, and the way down ends
	// 14, 0 instead of 14, -16.
	const std::vector<std::int32_t> expected { 30, 60, 90, 120, 150, 180, 210, 240, 270, 284, 254, 224, 194, 164,
		134, 104, 74, 44, 14, 0, 30 };
	EXPECT_EQ(lengths, expected);
}

TEST_F(Boxing2Test, PunchStrengthsAndTheEnd)
{
	struct Case {
		std::int32_t step;
		int random;
		std::int32_t strength, left;
	};
	// Three punches at the top: 300..309 each, 800 reached.
	const Case punches[] = { { 10, 9, 309, 491 }, { 10, 0, 300, 191 }, { 10, 5, 305, 0 } };
	// Strength is 30 per bar step plus the draw, so 10 * 30 + 9 = 309. It comes off 800, leaving
	// 491, then 191, then 0 because 191 - 305 does not go negative.
	for (const Case &c : punches) {
		PunchAt(c.step, c.random);
		EXPECT_EQ(game->Strength, c.strength);
		EXPECT_EQ(game->Grade.Left, c.left);
	}
	EXPECT_EQ(game->Punches, 3);
	EXPECT_EQ(game->GameOver, 1);
	EXPECT_EQ(game->Won, 1);
	test::ExpectResultEveryFrameUntilTheEnd(host, manage, [this] { Frame(); }, 200);
	EXPECT_EQ(manage.Result, 1);
}

TEST_F(Boxing2Test, PressesAwayFromTheBoxerDoNothing)
{
	game->PointerOverTarget = 0;
	manage.MouseDown(0, 0, 10, 10);
	EXPECT_EQ(game->Punching, 0);
	// A weak second punch leaves the goal out of reach.
	PunchAt(10, 0);
	// 5 * 30 + 9 = 159 leaves 800 - 300 - 159 = 341, more than the 309 a best third punch takes.
	PunchAt(5, 9);
	EXPECT_EQ(game->Strength, 159);
	EXPECT_GT(game->Grade.Left, 310);
}

} // namespace
} // namespace orvel
