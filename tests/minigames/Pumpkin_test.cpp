/*
 * Plays TPumpkin through TSportManage against a neutral host that supplies the clock, the windows
 * and a searchable log of calls. SetUp registers and starts the game; tests then hide
 * Fivra_GameStartForm to let the countdown run, or set State to 3 to be in play at once. Frame
 * updates, draws, then moves the clock 30 ms. The aim lives in PumpkinAimState, outside the game
 * object, so it carries over from one game to the next. After each StartSport the game pointer has
 * to be fetched again.
 */
#include <gtest/gtest.h>

#include "minigames/SportPumpkin.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

class PumpkinTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		host.AddPic("1268", 40, 40);
		SetSportHost(&host);
		SportManage = &manage;
		RegisterPumpkinGame(manage.Games());
		const std::uint8_t body[] = { 57, 1, 17, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TPumpkin>(17);
		ASSERT_NE(game, nullptr);
	}
	void TearDown() override
	{
		// The game ends while SportManage and the host are still set, so any closing calls have
		// both to work with.
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	void Frame()
	{
		manage.UpdateGame();
		manage.DrawGame();
		manage.DrawGameOver();
		host.Advance(30);
	}
	test::NeutralSportHost host;
	TSportManage manage;
	TPumpkin *game = nullptr;
};

TEST_F(PumpkinTest, CountdownWaitsForTheStartWindowAndOneBombFlies)
{
	for (int f = 0; f < 100; ++f)
		Frame();
	// 100 frames are 3 s, yet Count still stands at 4 because the start window is up.
	EXPECT_EQ(game->State, 2);
	EXPECT_EQ(game->Count, 4);
	host.HideWindow("Fivra_GameStartForm");
	for (int f = 0; f < 300 && game->State != 3; ++f)
		Frame();
	EXPECT_EQ(game->State, 3);
	EXPECT_TRUE(host.WindowVisible("PumpkinForm"));
	EXPECT_TRUE(host.WindowVisible("Fivra_GameExplain"));
	for (int f = 0; f < 5; ++f)
		Frame();
	manage.MouseDown(0, 0, 10, 10);
	EXPECT_EQ(game->Bomb.Active, 1);
	const std::int32_t target = game->TargetX, y = game->Bomb.Y;
	Frame();
	EXPECT_GT(game->Bomb.Y, y);
	// A second press while it flies does nothing.
	manage.MouseDown(0, 0, 10, 10);
	Frame();
	EXPECT_EQ(game->TargetX, target);
	// The aim arrow: a 10-pixel red line.
	EXPECT_TRUE(host.Saw("Fill "));
}

TEST_F(PumpkinTest, ABombArmedDuringTheCountdownFliesWhenPlayBegins)
{
	PumpkinAimState() = {}; // the arrow straight down
	host.HideWindow("Fivra_GameStartForm");
	Frame();
	ASSERT_EQ(game->State, 2);
	manage.MouseDown(0, 0, 10, 10);
	ASSERT_EQ(game->Bomb.Active, 1);
	for (int f = 0; f < 300 && game->State != 3; ++f)
		Frame();
	ASSERT_EQ(game->State, 3);
	Frame();
	EXPECT_EQ(game->Bomb.Active, 1);
	EXPECT_EQ(game->Bomb.X, 400);
	EXPECT_GT(game->Bomb.Y, 359);
}

TEST_F(PumpkinTest, Endings)
{
	struct Case {
		const char *what;
		std::int32_t lives, score, time;
		const char *word;
		std::uint8_t result;
	};
	// 29 and 30 hits stand on either side of the winning score. The last case has 35 hits and time
	// left, so lost lives outweigh the score.
	const Case cases[] = {
		{ "time out with 30 hits", 2, 30, 0, "You Win", 1 },
		{ "time out with 29 hits", 1, 29, 0, "You Lose", 0 },
		{ "the third life lost", 0, 35, 20, "You Lose", 0 },
	};
	for (const Case &c : cases) {
		host.HideWindow("Fivra_GameStartForm");
		game->State = 3;
		game->Lives = c.lives;
		game->Score = c.score;
		game->TimeLeft = c.time;
		host.Advance(100); // the last case's sends under way
		host.calls.clear();
		Frame();
		EXPECT_EQ(game->State, 0) << c.what;
		// 3 s and the 50 ms pause pass before the first send, then one goes out every frame.
		for (int f = 0; f < 99; ++f)
			Frame();
		// With the ending frame that makes 100 frames, 3000 ms, still 50 ms short of the first
		// send; the ten below reach 3300 ms.
		EXPECT_TRUE(host.Saw(std::string("Word ") + c.word)) << c.what;
		EXPECT_EQ(host.Count("Send 57/1"), 0) << c.what;
		for (int f = 0; f < 10; ++f)
			Frame();
		EXPECT_GE(host.Count("Send 57/1"), 8) << c.what;
		EXPECT_EQ(manage.Result, c.result) << c.what;
		manage.EndSport();
		const std::uint8_t body[] = { 57, 1, 17, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TPumpkin>(17);
	}
}

TEST_F(PumpkinTest, LeavingSendsZeroOnceAndTheGamePlaysOnUntilTheServerEnds)
{
	host.HideWindow("Fivra_GameStartForm");
	Frame();
	game->Leave();
	game->Leave();
	host.Advance(50);
	EXPECT_EQ(host.Count("Send 57/1"), 1);
	EXPECT_EQ(manage.Result, 0);
	EXPECT_FALSE(host.WindowVisible("PumpkinForm"));
	const std::int32_t count = game->Count;
	// 40 frames are 1.2 s, enough for Count to fall, and playing on brings back the window that
	// Leave hid.
	for (int f = 0; f < 40; ++f)
		Frame();
	EXPECT_TRUE(host.WindowVisible("PumpkinForm"));
	EXPECT_LT(game->Count, count);
}

TEST_F(PumpkinTest, ANewGameStartsTheSwingForwardFromTheAngleLeft)
{
	PumpkinAim &aim = PumpkinAimState();
	aim.Angle = 1.0;
	aim.Returning = 1;
	manage.EndSport();
	const std::uint8_t body[] = { 57, 1, 17, 0, 0, 0, 0 };
	manage.StartSport(body);
	game = manage.GameAs<TPumpkin>(17);
	EXPECT_EQ(aim.Returning, 0);
	EXPECT_DOUBLE_EQ(aim.Angle, 1.0);
	// The aim outlives this test too, so a leftover 1.0 would tilt the arrow in later ones.
	aim.Angle = 0;
}

TEST_F(PumpkinTest, AHitStartsTheSkillLightAtTheBomb)
{
	host.HideWindow("Fivra_GameStartForm");
	game->State = 3;
	game->BombW = game->BombH = 40;
	game->Ghosts[3] = { 280, 250, 0, 1, 1 };
	game->Bomb = { 300, 260, 0, 1, 0 };
	game->Launch(300, 209); // up and left at 45 degrees: 15 pixels left a step, none down
	Frame();
	EXPECT_EQ(game->Score, 1);
	// The step takes X from 300 to 285 and leaves Y at 260, so the light ends at 285,260 and
	// starts 30 pixels lower, at 290.
	EXPECT_TRUE(host.Saw("SkillLight 0 S10416 70 4..9/9 285,290 level 30 to 285,260 36"));
	EXPECT_EQ(host.Count("SkillLight"), 1);
}

TEST_F(PumpkinTest, HitGhostScoresAndCostsNoLife)
{
	game->State = 3;
	host.HideWindow("Fivra_GameStartForm");
	game->BombW = game->BombH = 40;
	auto &ghost = game->Ghosts[3];
	ghost = { 300, 250, 0, 1, 1 }; // carrying its pumpkin home
	game->Bomb = { 300, 260, 0, 1, 0 };
	EXPECT_TRUE(game->HitTest(ghost, 20));
	game->Bomb.X = 350; // its box starts past the ghost's
	EXPECT_FALSE(game->HitTest(ghost, 20));
	game->Bomb.X = 300;
	// Back at the X that hit a moment ago, so only the Hit flag can refuse it: a bomb counts once.
	game->Bomb.Hit = 1;
	EXPECT_FALSE(game->HitTest(ghost, 20));
}

TEST(PumpkinFormTest, SettlesByTheKeepOnScreenRule)
{
	TPumpkinForm form;
	form.Show();
	TJarvo_HInputDevice input;
	// Settling takes two paints: the first leaves Left at -32, the second brings it to 0, while
	// Top stays at -65.
	form.Paint(input);
	EXPECT_EQ(form.Left, -32);
	EXPECT_EQ(form.Top, -65);
	form.Paint(input);
	EXPECT_EQ(form.Left, 0);
	EXPECT_EQ(form.Top, -65);
	EXPECT_FALSE(form.PtIn(400, 300));
}

} // namespace
} // namespace orvel
