/*
 * Checks the deal of pieces by itself, then plays the puzzle through TSportManage: mouse events
 * lift and drop pieces, DrawGame is read back from the host's call log, and UpdateGame turns time
 * on the host's clock into a win or a loss. Pieces are numbered row by row, row x 5 + column + 1,
 * while Placed is indexed column first. Where a piece lies in the trays depends on the shuffle, so
 * tests look it up by PieceId before pressing on it.
 */
#include <random>

#include <gtest/gtest.h>

#include "minigames/SportPuzzle.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel {
namespace {

TEST(PuzzleShuffle, TakenPlacesStepOnByThree)
{
	std::array<puzzle::TTrayPlace, 20> tray {};
	// Every draw lands on place 4: the pieces then fill 4, 7, 10, ... around the ring.
	puzzle::Shuffle(tray, [] { return 4; });
	// Pieces are dealt down each column: 1, 6, 11, 16, then 2. Since 3 and 20 share no factor,
	// stepping on by three reaches every place, so even a constant draw fills the tray.
	EXPECT_EQ(tray[4].PieceId, 1);
	EXPECT_EQ(tray[7].PieceId, 6) << "column 0, row 1";
	EXPECT_EQ(tray[10].PieceId, 11);
	EXPECT_EQ(tray[13].PieceId, 16);
	EXPECT_EQ(tray[16].PieceId, 2) << "column 1, row 0";
	// A seeded generator: every piece lies once.
	std::mt19937 seeded(39);
	// The tray is still full from the first deal, so Shuffle must not count the old pieces as
	// taken places.
	puzzle::Shuffle(tray, [&seeded] { return static_cast<int>(seeded() % 20); });
	std::array<int, 21> seen {};
	for (const auto &place : tray)
		++seen[place.PieceId];
	EXPECT_EQ(seen[0], 0);
	for (int p = 1; p <= 20; ++p)
		EXPECT_EQ(seen[static_cast<std::size_t>(p)], 1) << p;
}

class PuzzleTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		host.AddPic("Puzzle_1", 603, 402);
		for (const char *name : { "Icon_GotIt_1", "Icon_Lost_1", "MiniGame_Time_1" })
			host.AddPic(name, 100, 40);
		host.randoms = { 0 }; // "Puzzle_1"
		SetSportHost(&host);
		SportManage = &manage;
		RegisterPuzzleGame(manage.Games());
		const std::uint8_t body[] = { 57, 1, 39, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TSportPuzzle>(39);
		ASSERT_NE(game, nullptr);
		ASSERT_TRUE(manage.StartButton(39));
	}
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	// Picks the piece up from its tray place and drops it at (x, y).
	void Drag(int piece, std::int32_t x, std::int32_t y)
	{
		for (int t = 0; t < 20; ++t)
			if (game->Tray[static_cast<std::size_t>(t)].PieceId == piece) {
				const SportRect at = TSportPuzzle::TrayPlace(t);
				manage.MouseDown(0, 0, at.Left + 1, at.Top + 1);
			}
		manage.MouseMove(0, x, y);
		manage.MouseUp(0, 0, x, y);
	}
	test::NeutralSportHost host;
	TSportManage manage;
	TSportPuzzle *game = nullptr;
};

TEST_F(PuzzleTest, PiecesAreAFifthAndAQuarterRoundedUp)
{
	// 603 / 5 is 120.6 and 402 / 4 is 100.5, so both sizes round up.
	EXPECT_EQ(game->PieceWidth, 121);
	EXPECT_EQ(game->PieceHeight, 101);
	EXPECT_EQ(game->State, 3) << "no countdown";
}

TEST_F(PuzzleTest, OnlyThePiecesOwnCellKeepsIt)
{
	// Piece 7 belongs in column 1, row 1: (271, 191).
	Drag(7, 150 + 5, 90 + 5);
	EXPECT_FALSE(game->Placed[0][0]) << "another piece's cell";
	Drag(7, 100, 500);
	EXPECT_FALSE(game->Placed[1][1]) << "off the board";
	// Lands in the middle of the cell, which it can only do if the wrong drops left piece 7 in a
	// tray for Drag to find.
	Drag(7, 271 + 60, 191 + 50);
	EXPECT_TRUE(game->Placed[1][1]);
	manage.MouseUp(0, 0, 271, 191);
	EXPECT_EQ(game->Held, -1) << "a release with nothing held does nothing";
	Drag(2, 271 + 60, 191 + 50);
	EXPECT_FALSE(game->Placed[1][0]);
	host.Advance(60);
	// Three wrong drops, two of piece 7 and one of piece 2, and one right one; the release with
	// nothing held adds no sound.
	EXPECT_EQ(host.Count("Sound sound\\wav1609.wav"), 3);
	EXPECT_EQ(host.Count("Sound sound\\wav0152.wav"), 1);
}

TEST_F(PuzzleTest, BoardTraysAndTheDraggedPieceAreDrawnInPlace)
{
	int place = -1;
	for (int t = 0; t < 20; ++t)
		if (game->Tray[static_cast<std::size_t>(t)].PieceId == 6) place = t;
	ASSERT_GE(place, 0);
	const SportRect at = TSportPuzzle::TrayPlace(place);
	// Picked up before the pointer ever moved: drawn round (0, 0), halves cut towards zero.
	manage.MouseDown(0, 0, at.Left + 1, at.Top + 1);
	host.calls.clear();
	manage.DrawGame();
	EXPECT_EQ(host.Count("Alpha Puzzle_1 150,90 70"), 1) << "empty cells show the picture faintly";
	EXPECT_EQ(host.Count("Alpha Puzzle_1 634,393 70"), 1) << "column 4, row 3";
	EXPECT_EQ(host.Count("Alpha "), 20);
	// The space at the end keeps a top such as 9 from matching 90.
	EXPECT_EQ(host.Count("DrawRect Puzzle_1 " + std::to_string(at.Left) + "," + std::to_string(at.Top) + " "), 0) << "lifted off its tray";
	// 121 / 2 and 101 / 2 give 60 and 50; row 1 is cut from 101 to 202 in the picture.
	EXPECT_EQ(host.Count("DrawRect Puzzle_1 -60,-50 101..202"), 1) << "piece 6 is row 1";
	EXPECT_EQ(host.Count("DrawRect "), 20) << "nineteen in the trays and the held one";
	EXPECT_TRUE(host.Saw("Number 60 Num_White5_1 430,18"));
	EXPECT_TRUE(host.Saw("Draw MiniGame_Time_1 330,15"));
	EXPECT_FALSE(host.Saw("Draw Icon_")) << "no outcome while playing";
	// Dropped on its own cell (column 0, row 1): drawn there whole, no longer faint.
	manage.MouseMove(0, 150 + 10, 191 + 10);
	manage.MouseUp(0, 0, 150 + 10, 191 + 10);
	host.calls.clear();
	manage.DrawGame();
	EXPECT_EQ(host.Count("DrawRect Puzzle_1 150,191 101..202"), 1);
	EXPECT_EQ(host.Count("Alpha Puzzle_1 150,191"), 0);
	EXPECT_EQ(host.Count("DrawRect "), 20);
}

TEST_F(PuzzleTest, CompletedInTheLastFrameWins)
{
	manage.UpdateGame();
	for (auto &column : game->Placed)
		column.fill(true);
	// One second left and one second passing: the same update takes the time to 0 and finds the
	// board full, and the full board decides.
	game->TimeLeft = 1;
	host.Advance(1000);
	manage.UpdateGame();
	EXPECT_EQ(game->TimeLeft, 0);
	EXPECT_EQ(game->State, 0);
	EXPECT_TRUE(game->Won);
	manage.DrawGame();
	EXPECT_TRUE(host.Saw("Draw Icon_GotIt_1 290,200"));
	host.Advance(3000);
	manage.UpdateGame();
	host.Advance(60);
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
	EXPECT_EQ(manage.Result, 1);
	host.Advance(3000);
	manage.UpdateGame();
	host.Advance(60);
	EXPECT_EQ(host.Count("Send 57/1 "), 2) << "repeated every 3 s until the end";
}

TEST_F(PuzzleTest, TimeUpLoses)
{
	for (int s = 0; s < 60; ++s) {
		host.Advance(1000);
		manage.UpdateGame();
	}
	EXPECT_EQ(game->State, 0);
	EXPECT_FALSE(game->Won);
	manage.DrawGame();
	EXPECT_TRUE(host.Saw("Draw Icon_Lost_1 290,200"));
	// 3.1 s passes the 3 s wait once, so a single send goes out; the next is due 3 s later.
	host.Advance(3100);
	manage.UpdateGame();
	host.Advance(60);
	EXPECT_EQ(manage.Result, 0);
	EXPECT_EQ(host.Count("Send 57/1 "), 1);
}

} // namespace
} // namespace orvel
