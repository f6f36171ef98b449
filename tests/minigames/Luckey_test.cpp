/*
 * Runs the Luckey game inside a TSportManage, with a neutral host standing in for pictures,
 * windows, pointer, clock and random draws. SetUp sends a start message as raw bytes and fetches
 * the game the manager made from it. The tests then set State to 3, feed pointer positions and
 * draws, and step frames by hand. Results are read from the game's fields, from manage.Result and
 * from the host's record of calls.
 */
#include <gtest/gtest.h>

#include "minigames/SportLuckey.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"
#include "support/SportResultRepeat.h"

namespace orvel {
namespace {

class LuckeyTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		host.AddPic("1932", 30, 30);
		host.AddPic("S10428L01", 30, 30);
		SetSportHost(&host);
		SportManage = &manage;
		RegisterLuckeyGame(manage.Games());
		// The host id stands low byte first: 0x93 + 0x42 * 256 = 147 + 16896 = 17043.
		const std::uint8_t body[] = { 57, 1, 13, 0x93, 0x42, 0, 0 }; // host 17043
		manage.StartSport(body);
		game = manage.GameAs<TLuckey>(13);
		ASSERT_NE(game, nullptr);
		host.HideWindow("Fivra_GameStartForm");
	}
	void TearDown() override
	{
		// The game ends first, while both globals still point at live objects.
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	test::NeutralSportHost host;
	TSportManage manage;
	TLuckey *game = nullptr;
};

TEST_F(LuckeyTest, HostAndItsName)
{
	EXPECT_EQ(game->HostId, 17043u);
	EXPECT_EQ(game->HostLook, 23);
	const SportRow *row = manage.Games().Find(13);
	ASSERT_TRUE(row != nullptr && row->startTexts);
	const auto texts = row->startTexts(game);
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(texts[0].Full, "npc 17043");
	EXPECT_EQ(texts[0].X, 302);
}

TEST_F(LuckeyTest, FigureFollowsThePointer)
{
	game->State = 3;
	game->TimeLeft = 30;
	struct Step {
		std::int32_t pointer, x;
		std::uint8_t motion;
	};
	// The figure moves 10 a frame and its last step is cut to what remains: 410, 420, then 425
	// rather than 430. Motion is 6 to the right, 2 to the left, and 12 already on the frame that
	// arrives.
	const Step steps[] = { { 425, 410, 6 }, { 425, 420, 6 }, { 425, 425, 12 }, { 425, 425, 12 }, { 400, 415, 2 },
		{ 400, 405, 2 }, { 400, 400, 12 } };
	for (const Step &s : steps) {
		host.pointerX = s.pointer;
		host.randoms.push_back(10); // no drop
		manage.UpdateGame();
		EXPECT_EQ(game->PlayerPos.X, s.x);
		EXPECT_EQ(game->PlayerMotion, s.motion);
	}
}

// The close button and Leave give the game up each time they are pressed; the hidden window
// comes back and play goes on until the server ends the game.
TEST_F(LuckeyTest, LeavingSendsZeroEachTimeAndTheGamePlaysOn)
{
	game->State = 3;
	manage.UpdateGame();
	ASSERT_TRUE(host.WindowVisible("LuckeyForm"));
	host.calls.clear();
	game->Quit();
	game->Quit();
	host.Advance(50);
	EXPECT_EQ(host.Count("Send 57/1 "), 2);
	EXPECT_EQ(manage.Result, 0);
	EXPECT_FALSE(host.WindowVisible("LuckeyForm"));
	const std::int32_t hostX = game->HostPos.X;
	host.randoms.push_back(10); // no drop
	manage.UpdateGame();
	EXPECT_TRUE(host.WindowVisible("LuckeyForm"));
	// The host figure's step of 7 in this one update shows that play was not stopped by leaving.
	EXPECT_EQ(game->HostPos.X, hostX + 7);
}

TEST_F(LuckeyTest, CatchesAndEndings)
{
	game->State = 3;
	auto &items = game->Items;
	items.Drop(400, 600, 10, 1, 0, 1); // a gift at the figure
	items.Drop(400, 600, 10, 1, 1, 2); // a bomb too
	items.CatchAt(*game, 400, 550);
	EXPECT_EQ(game->Score, 1);
	EXPECT_EQ(game->Lives, 2);
	// A full table takes no further drop.
	for (int i = 0; i < 60; ++i)
		items.Drop(100, 100, 10, 1, 0, 1);
	// Counting to exactly kItems relies on the 60 drops above being enough to fill the table.
	int active = 0;
	for (const auto &t : items.Items)
		active += t.Active ? 1 : 0;
	EXPECT_EQ(active, luckey::TobjManage::kItems);

	struct Case {
		std::int32_t lives, score, time;
		const char *word;
		std::uint8_t result;
	};
	// Running out of lives loses even with 30 points and time left. When time runs out, 30 points
	// win and 29 lose.
	const Case cases[] = { { 0, 30, 20, "Game Over", 0 }, { 1, 30, 0, "You Win", 1 }, { 2, 29, 0, "You Lose", 0 } };
	for (const Case &c : cases) {
		manage.EndSport();
		const std::uint8_t body[] = { 57, 1, 13, 0, 0, 0, 0 };
		manage.StartSport(body);
		// Each start makes a new game, so the pointer to the ended one must be replaced.
		game = manage.GameAs<TLuckey>(13);
		host.HideWindow("Fivra_GameStartForm");
		host.calls.clear();
		game->State = 3;
		game->Lives = c.lives;
		game->Score = c.score;
		game->TimeLeft = c.time;
		test::ExpectResultEveryFrameUntilTheEnd(host, manage, [this] {
			host.randoms.push_back(10);
			manage.UpdateGame();
			manage.DrawGame();
			host.Advance(30);
		}, 150);
		EXPECT_TRUE(host.Saw(std::string("Word ") + c.word)) << c.word;
		EXPECT_EQ(manage.Result, c.result);
	}
}

} // namespace
} // namespace orvel
