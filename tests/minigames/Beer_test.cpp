/*
 * Plays the beer-serving game through the sport manager on a recording host. The fixture starts
 * game 38, presses its start button and steps frames until play is under way; the cases then send
 * keys and mouse events or write the game's fields by hand. Outcomes are read from those fields
 * and from the host's call log. Time is the host's own clock, so a frame is an update, a draw and
 * then a step of that clock.
 */
#include <gtest/gtest.h>

#include "minigames/SportBeer.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

class BeerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SportManage = &manage;
		RegisterBeerGame(manage.Games());
		const std::uint8_t body[] = { 57, 1, 38, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSportBeer>(38);
		ASSERT_NE(game, nullptr);
		ASSERT_TRUE(manage.StartButton(38));
		// Play is state 3; twenty frames of 100 ms give the game two seconds to reach it.
		for (int f = 0; f < 20 && game->State != 3; ++f)
			Frame(100);
		ASSERT_EQ(game->State, 3);
	}
	void TearDown() override
	{
		// The game ends while the manager and host pointers are still set; they are cleared
		// afterwards.
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	void Frame(double ms = 30)
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(ms);
	}
	test::NeutralSportHost host;
	TSportManage manage;
	TSportBeer *game = nullptr;
};

TEST_F(BeerTest, TouchRectanglesPickTheCounter)
{
	struct Case {
		std::int32_t x, y;
		std::uint8_t lane;
		bool ready; // a press on the counter itself readies the pour
	};
	// Right and bottom edges lie outside: between the bands and at x 575 no rectangle holds
	// the point and the barkeeper stays at counter 4.
	for (const Case c : { Case { 420, 80, 1, true }, Case { 574, 219, 1, true }, Case { 500, 220, 4, false },
		 Case { 500, 221, 2, true }, Case { 575, 400, 4, false }, Case { 576, 400, 3, false },
		 Case { 744, 589, 4, false }, Case { 600, 100, 1, false }, Case { 419, 100, 4, false },
		 Case { 500, 590, 4, false } }) {
		game->Lane = 4;
		game->BarkeeperMotion = 12;
		// 255 differs from the 1 of a readied pour, so a 1 found below comes from this press.
		game->BarkeeperHeld = 255;
		manage.MouseDown(0, 0, c.x, c.y);
		EXPECT_EQ(game->Lane, c.lane) << c.x << "," << c.y;
		EXPECT_EQ(game->BarkeeperHeld == 1, c.ready) << c.x << "," << c.y;
	}
}

TEST_F(BeerTest, LanesStopAtTheEndsAndSpacePours)
{
	manage.KeyDown(38, 0);
	EXPECT_EQ(game->Lane, 1);
	// Five steps down from counter 1 are two more than the three that reach 4, so the lane has to
	// stop there.
	for (int k = 0; k < 5; ++k)
		manage.KeyDown(40, 0);
	EXPECT_EQ(game->Lane, 4);
	manage.KeyDown(32, 0);
	manage.KeyDown(38, 0); // moved between press and release
	manage.KeyUp(32, 0);
	EXPECT_EQ(game->MugsInPlay, 1);
	manage.MouseUp(0, 0, 500, 100);
	EXPECT_EQ(game->MugsInPlay, 1) << "a release pours only after a press on a counter";
}

TEST_F(BeerTest, WavesComeFasterAsTimeRunsOut)
{
	struct Case {
		std::int32_t timeLeft, period;
	};
	for (const Case c : { Case { 30, 9000 }, Case { 21, 9000 }, Case { 20, 6000 }, Case { 9, 6000 }, Case { 8, 5000 },
	         Case { 1, 5000 } })
		EXPECT_EQ(beer::WavePeriod(c.timeLeft), c.period) << c.timeLeft;
	EXPECT_EQ(game->CustomerCount, 4);
	// The tenth frame runs 9000 ms after the first: one more wave of four, not two.
	for (int s = 0; s < 10; ++s)
		Frame(1000);
	EXPECT_EQ(game->CustomerCount, 8) << "a wave after 9 s";
}

TEST_F(BeerTest, AFullMugWithNobodyOnItsCounterBreaks)
{
	for (std::size_t c = 1; c <= 4; ++c)
		game->Customers[c].State = 0;
	manage.KeyDown(32, 0);
	manage.KeyUp(32, 0);
	for (int f = 0; f < 120 && game->MugsInPlay > 0; ++f)
		Frame();
	EXPECT_EQ(game->MugsInPlay, 0);
	EXPECT_EQ(game->Lives, 2);
	host.Advance(60);
	EXPECT_TRUE(host.Saw("Sound sound\\wav9931.wav"));
}

TEST_F(BeerTest, AServedCustomerSendsTheMugBack)
{
	// Served near the bar, it is pushed back but not out before its 3.5 s of drinking.
	game->Customers[1].X = 450;
	manage.KeyDown(32, 0);
	manage.KeyUp(32, 0);
	for (int f = 0; f < 100 && game->Customers[1].State != 2; ++f)
		Frame();
	ASSERT_EQ(game->Customers[1].State, 2);
	Frame();
	EXPECT_EQ(game->Score, 1);
	// 120 frames of 30 ms are 3.6 s, just past the drinking time.
	for (int f = 0; f < 120 && game->Customers[1].State == 2; ++f)
		Frame();
	EXPECT_EQ(game->Customers[1].State, 1);
	EXPECT_EQ(game->MugsInPlay, 1) << "the empty mug slides back";
}

// A customer reaching the bar costs a life; one pushed back out at the left gives 8; an
// empty mug caught at its counter's end gives 2, and one whose counter the barkeeper left
// falls at x 570 and breaks, a life.
TEST_F(BeerTest, CustomersAndEmptyMugsAtTheCounterEnds)
{
	for (std::size_t c = 2; c <= 4; ++c)
		game->Customers[c].State = 0;
	game->Customers[1].X = 549;
	Frame();
	Frame();
	EXPECT_EQ(game->Customers[1].State, 0);
	EXPECT_EQ(game->Lives, 2);
	host.Advance(60);
	EXPECT_TRUE(host.Saw("Sound sound\\seb0036.wav"));
	game->Customers[1] = {};
	game->Customers[1].X = 62;
	game->Customers[1].Y = 98;
	game->Customers[1].Kind = 1;
	game->Customers[1].State = 2;
	// Served at this moment, the customer cannot finish drinking within the two frames, so leaving
	// at the left end is what empties the slot.
	game->ServedTime[1] = host.now;
	Frame();
	Frame();
	EXPECT_EQ(game->Customers[1].State, 0);
	EXPECT_EQ(game->Score, 8);
	struct Case {
		const char *what;
		std::uint8_t lane;
		std::int32_t score;
		std::uint8_t lives;
	} const cases[] = { { "caught", 1, 10, 2 }, { "left to fall", 2, 8, 1 } };
	// Both start from 8 points and 2 lives: the catch makes 8 + 2 = 10, the fall leaves 8 and
	// takes one life.
	for (const Case &c : cases) {
		game->Score = 8;
		game->Lives = 2;
		game->Lane = c.lane;
		beer::TBarItem sender;
		sender.X = 500;
		sender.Y = 98; // counter 1
		game->SpawnMug(2, &sender);
		for (int f = 0; f < 80 && game->MugsInPlay > 0; ++f)
			Frame();
		EXPECT_EQ(game->MugsInPlay, 0) << c.what;
		EXPECT_EQ(game->Score, c.score) << c.what;
		EXPECT_EQ(game->Lives, c.lives) << c.what;
	}
}

TEST_F(BeerTest, FiftyNinePointsLoseAndSixtyWin)
{
	struct Case {
		std::int32_t score;
		std::uint8_t lives, result;
	};
	// The last case loses in spite of 80 points because no lives are left.
	for (const Case c : { Case { 59, 3, 0 }, Case { 60, 3, 1 }, Case { 80, 0, 0 } }) {
		game->State = 3;
		game->Score = c.score;
		game->Lives = c.lives;
		game->TimeLeft = 0;
		game->EndCheck();
		EXPECT_EQ(game->Won, c.result == 1) << c.score;
	}
	host.calls.clear();
	// 110 frames are 3.3 s, and the result must go out once in that time, not once a frame.
	for (int f = 0; f < 110; ++f)
		Frame();
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
	EXPECT_EQ(manage.Result, 0);
}

} // namespace
} // namespace orvel
