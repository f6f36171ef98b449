/*
 * Plays the brawl through the sport manager's messages, buttons and keys, on a neutral host that
 * records calls, hands out queued random numbers and keeps the clock. The fixture stops short of
 * the start button, so a test that needs a running fight presses it first. Enemies arrive by
 * themselves or are planted beside the fighter; positions, lives and kills are read from the game,
 * sent results from the host's record.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "minigames/Cirva_scotd.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

class BrawlTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SportManage = &manage;
		RegisterBrawlGame(manage.Games());
		// After the 2 that selects the game comes the enemy's number, low byte first: 0x70, 0x46
		// gives 0x4670. The next byte, 2, leaves 5 - 2 = 3 lives.
		const std::uint8_t body[] = { 57, 1, 2, 0x70, 0x46, 2, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSport_scotd>(2);
		ASSERT_NE(game, nullptr);
	}
	void TearDown() override
	{
		// The sport ends while the host and manager pointers are still set; clearing them
		// afterwards keeps them from outliving the fixture's objects.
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
	// An enemy standing right of the fighter, within its strike.
	brawl::TScotd_role &EnemyBeside()
	{
		auto e = std::make_unique<brawl::TScotd_role>();
		e->X = game->Fighter->X + 20;
		e->Y = game->Fighter->Y;
		brawl::TScotd_role &ref = *e;
		// The count is raised before it serves as the index, so the first enemy lies at 1. The
		// array takes ownership, and the reference stays valid because only the pointer moves, not
		// the enemy.
		game->Enemies[static_cast<std::size_t>(++game->EnemyCount)] = std::move(e);
		return ref;
	}
	test::NeutralSportHost host;
	TSportManage manage;
	TSport_scotd *game = nullptr;
};

TEST_F(BrawlTest, StartMessageGivesTheEnemyAndTheLives)
{
	EXPECT_EQ(game->EnemyNpc, 0x4670u);
	EXPECT_EQ(game->Lives, 3) << "5 minus the byte";
	EXPECT_EQ(game->Fighter->X, 150);
}

TEST_F(BrawlTest, KeysBeforeTheStartOnlySetFlags)
{
	manage.KeyDown(39, 0);
	for (int f = 0; f < 10; ++f)
		Frame();
	EXPECT_EQ(game->Fighter->X, 150);
	EXPECT_TRUE(game->Fighter->Walking);
	EXPECT_EQ(game->EnemyCount, 0);
}

TEST_F(BrawlTest, ManagerKeyDownWalksAndJumps)
{
	ASSERT_TRUE(manage.StartButton(2));
	manage.KeyDown(39, 0);
	for (int f = 0; f < 5; ++f)
		Frame();
	EXPECT_EQ(game->Fighter->X, 150 + 5 * 12) << "a walk step: five frames of 12 pixels";
	manage.KeyDown(38, 0);
	for (int f = 0; f < 25; ++f)
		Frame();
	EXPECT_EQ(game->Fighter->Y, 500 - 125);
	for (int f = 0; f < 25; ++f)
		Frame();
	EXPECT_EQ(game->Fighter->Y, 500);
	EXPECT_FALSE(game->Fighter->Jumping);
}

TEST_F(BrawlTest, TheTenthKillGivesOneLife)
{
	ASSERT_TRUE(manage.StartButton(2));
	host.figureSize = { 40, 60 };
	for (int kill = 1; kill <= 12; ++kill) {
		// Faces right, towards the enemy planted 20 pixels that way. Clearing Attacking below lets
		// each round strike anew without waiting for the last blow to finish.
		game->Fighter->Motion = 6;
		brawl::TScotd_role &e = EnemyBeside();
		game->Fighter->Attacking = false;
		manage.KeyDown(32, 0);
		Frame();
		EXPECT_TRUE(e.Dead) << kill;
		EXPECT_EQ(game->Lives, kill < 10 ? 3 : 4) << kill;
	}
	EXPECT_EQ(game->Kills, 12);
	EXPECT_TRUE(host.Saw("ClearChatInput"));
	EXPECT_FALSE(host.Saw("Sound sound\\SEB0")) << "the key strike is silent";
}

// A strike fells only in front of the fighter, within its reach; the hit effect shows
// between the two. Touching a living enemy costs one life, then 100 frames of
// invulnerability and 50 of the hurt pose's state.
TEST_F(BrawlTest, StrikesReachForwardAndContactCostsALifeOnce)
{
	ASSERT_TRUE(manage.StartButton(2));
	host.figureSize = { 40, 60 };
	// dx is the enemy's X minus the fighter's. With figures 40 wide both directions reach 54
	// pixels forward, but they differ behind: facing left still fells an enemy 19 pixels to the
	// right, while facing right already misses one 5 pixels to the left.
	struct Case {
		const char *what;
		std::uint8_t facing;
		std::int32_t dx;
		bool felled;
	} const cases[] = {
		{ "right, in reach", 6, 54, true },
		{ "right, past reach", 6, 55, false },
		{ "right, behind", 6, -5, false },
		{ "left, in reach", 2, -54, true },
		{ "left, past reach", 2, -55, false },
		{ "left, just behind", 2, 19, true },
		{ "left, behind", 2, 20, false },
	};
	for (const Case &c : cases) {
		game->Fighter->Motion = c.facing;
		game->Fighter->Attacking = false;
		game->Fighter->Invulnerable = true; // no contact while testing reach
		brawl::TScotd_role &e = EnemyBeside();
		e.X = game->Fighter->X + c.dx;
		manage.KeyDown(32, 0);
		Frame();
		EXPECT_EQ(e.Dead, c.felled) << c.what;
		// Facing left, both X values are first shifted by the figure width of 40: 150 and 96 give
		// (110 + 56) / 2 = 83. Facing right, 150 and 204 give 177.
		if (c.felled)
			EXPECT_EQ(game->HitX, c.facing == 6 ? (e.X + game->Fighter->X) / 2 : (game->Fighter->X - 40 + e.X - 40) / 2)
			    << c.what;
		e.Dead = true; // out of the way of the next case
		for (int f = 0; f < 20; ++f)
			Frame();
	}
	game->Fighter->Invulnerable = false;
	game->Fighter->InvulnerableCounter = 100;
	game->Fighter->Attacking = false;
	game->Fighter->Hurt = false;
	const std::int32_t lives = game->Lives;
	brawl::TScotd_role &toucher = EnemyBeside();
	toucher.X = game->Fighter->X + 5;
	toucher.WalkDirection = 0;
	Frame();
	EXPECT_EQ(game->Lives, lives - 1);
	EXPECT_TRUE(game->Fighter->Invulnerable);
	EXPECT_TRUE(game->Fighter->Hurt);
	// The enemy is put back on the fighter before each frame so that the contact holds. With the
	// frame above this makes 99 frames, just short of the 100; the second life goes within the
	// three that follow.
	for (int f = 0; f < 98; ++f) {
		toucher.X = game->Fighter->X + 5;
		toucher.Y = game->Fighter->Y;
		Frame();
	}
	EXPECT_EQ(game->Lives, lives - 1) << "invulnerable for 100 frames";
	EXPECT_FALSE(game->Fighter->Hurt) << "hurt for 50";
	for (int f = 0; f < 3; ++f) {
		toucher.X = game->Fighter->X + 5;
		toucher.Y = game->Fighter->Y;
		Frame();
	}
	EXPECT_EQ(game->Lives, lives - 2);
}

// Q gives up at every press while lives remain, and the game goes on.
TEST_F(BrawlTest, QGivesUpAtEveryPressAndTheGameRunsOn)
{
	ASSERT_TRUE(manage.StartButton(2));
	for (int press = 0; press < 3; ++press)
		manage.KeyDown(81, 0);
	EXPECT_EQ(host.Count("Send 57/1 "), 3);
	EXPECT_EQ(manage.Result, 0);
	Frame();
	EXPECT_EQ(game->FrameCount, 1);
	game->Lives = 0;
	manage.KeyDown(81, 0);
	EXPECT_EQ(host.Count("Send 57/1 "), 3) << "no lives left";
}

// 100 frames after the end the result goes out after a pause with the music stopped, and
// the game starts its lives and kills again: the end word goes, the hearts come back.
TEST_F(BrawlTest, TheEndSendsItsResultAndStartsTheLivesAgain)
{
	struct Case {
		std::int32_t kills, lives;
		std::uint8_t result;
		const char *word;
	};
	for (const Case c : { Case { 20, 3, 1, "Word You Win" }, Case { 4, 0, 0, "Word You Lose" } }) {
		ASSERT_TRUE(manage.StartButton(2));
		game->Kills = c.kills;
		game->Lives = c.lives;
		for (int f = 0; f < 100; ++f)
			Frame();
		EXPECT_EQ(host.Count("Send 57/1 "), 0) << c.word;
		EXPECT_TRUE(host.Saw(c.word));
		host.calls.clear();
		// The 101st frame ends the wait. The record was cleared just before it, so the counts
		// below cover this frame alone.
		Frame();
		EXPECT_TRUE(host.Saw("StopMusic")) << c.word;
		EXPECT_EQ(host.Count("Send 57/1 "), 1) << c.word;
		EXPECT_EQ(manage.Result, c.result) << c.word;
		EXPECT_EQ(game->Lives, 3) << c.word;
		EXPECT_EQ(game->Kills, 0) << c.word;
		host.calls.clear();
		Frame();
		EXPECT_FALSE(host.Saw("Word ")) << c.word;
		EXPECT_EQ(host.Count("Stretch "), 3) << c.word;
		// The next case needs a game still waiting for its start button, so the sport is ended and
		// started anew, and the pointer is fetched again.
		manage.EndSport();
		host.calls.clear();
		const std::uint8_t body[] = { 57, 1, 2, 0x70, 0x46, 2, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSport_scotd>(2);
		ASSERT_NE(game, nullptr);
	}
}

TEST_F(BrawlTest, AnEnemyDropsInAndLandsOnTheGround)
{
	host.randoms = { 100, 150 }; // x 190, y 350
	ASSERT_TRUE(manage.StartButton(2));
	for (int f = 0; f < 50; ++f)
		Frame();
	ASSERT_EQ(game->EnemyCount, 1);
	brawl::TScotd_role &e = *game->Enemies[1];
	EXPECT_EQ(std::abs(e.X - 190), 3) << "came at 190 and took its first walk step";
	EXPECT_EQ(e.Y, 355) << "its first fall step ran in the frame it came";
	for (int f = 0; f < 18; ++f)
		Frame();
	EXPECT_EQ(e.Y, 355 + 18 * 5);
	Frame();
	EXPECT_EQ(e.Y, 450 + 6) << "the twentieth step of 5, then the first of 6";
	Frame();
	EXPECT_EQ(e.Y, 462);
	for (int f = 0; f < 40; ++f)
		Frame();
	// Forty more steps of 6 would carry the enemy 240 pixels below 462; it stops at the ground
	// instead.
	EXPECT_EQ(e.Y, 500);
}

TEST_F(BrawlTest, ExitSendsOnceAndFreesTheFighters)
{
	ASSERT_TRUE(manage.StartButton(2));
	EXPECT_TRUE(manage.LeaveButton(2));
	manage.KeyDown(81, 0);
	host.Advance(60);
	// Q was pressed between the leave and the clock's advance, yet a single result goes out in
	// all.
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
	EXPECT_EQ(game->Fighter, nullptr);
	Frame();
}

// The exit after a give-up still pauses, stops the music, sends 0 and hides the start window.
TEST_F(BrawlTest, TheExitAfterAGiveUpStillSendsAndHides)
{
	ASSERT_TRUE(manage.StartButton(2));
	manage.KeyDown(81, 0);
	// The window is shown first so that its hiding can be observed, and the record is cleared so
	// that the result sent by Q is not counted.
	host.ShowWindow("Fivra_GameStartForm");
	host.calls.clear();
	manage.ExitButton(2);
	EXPECT_EQ(host.Count("Send 57/1 "), 0) << "after the pause";
	host.Advance(60);
	EXPECT_TRUE(host.Saw("StopMusic"));
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
	EXPECT_FALSE(host.WindowVisible("Fivra_GameStartForm"));
}

} // namespace
} // namespace orvel
