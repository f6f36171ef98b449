// The staggered battle grid: cell and pixel conversion at row, column and grid edges,
// the corner and edge rules of the pixel test, steps from odd and even rows, distances,
// the direction queries and the cell's text.
#include <climits>

#include <gtest/gtest.h>

#include "world/CellGrid.h"

namespace orvel {
namespace {

struct CellPixel {
	GridCell cell;
	ScreenPoint pixel;
};

TEST(CellGridTest, CellToScreenGivesTheBoundingBoxCorner)
{
	const CellPixel cases[] = {
		{ { 0, 0 }, { -150, -25 } }, { { 1, 0 }, { -50, -25 } }, { { 1, 1 }, { 0, 0 } },
		{ { 0, 1 }, { -100, 0 } }, // odd rows sit half a cell right
		{ { 50, 0 }, { 4850, -25 } }, { { 0, 100 }, { -150, 2475 } }, { { 50, 99 }, { 4900, 2450 } },
		{ { 50, 100 }, { 4850, 2475 } }, { { 0, -1 }, { -100, -50 } }, // a negative odd row is odd too
	};
	for (const CellPixel &c : cases)
		EXPECT_EQ(CellToScreen(c.cell.X, c.cell.Y), c.pixel) << c.cell.X << "," << c.cell.Y;
}

TEST(CellGridTest, ScreenToCellFindsTheDiamondOrTheCornerCell)
{
	// Block (1, 1) holds the whole diamond of cell (1, 2); its top-left pixel is at
	// (-50, 25). Offsets are within the block.
	struct Case {
		std::int32_t rx, ry;
		GridCell cell;
		const char *what;
	};
	const Case cases[] = {
		{ 0, 0, { 0, 1 }, "block's top-left pixel: the odd cell up-left" },
		{ 50, 25, { 1, 2 }, "diamond centre" },
		{ 10, 20, { 1, 2 }, "on the up-left edge" },
		{ 10, 19, { 0, 1 }, "just above the up-left edge" },
		{ 60, 5, { 1, 2 }, "on the up-right edge" },
		{ 60, 4, { 1, 1 }, "just above the up-right edge" },
		{ 10, 30, { 1, 2 }, "on the down-left edge" },
		{ 10, 31, { 0, 3 }, "just below the down-left edge" },
		{ 60, 45, { 1, 2 }, "on the down-right edge" },
		{ 60, 46, { 1, 3 }, "just below the down-right edge" },
		{ 50, 0, { 1, 2 }, "top corner" },
		{ 99, 49, { 1, 3 }, "block's bottom-right pixel" },
		// Half-slope values on odd columns round half to even: -1.5 becomes -2, so
		// the pixel below is already the diamond's; -2.5 becomes -2 as well.
		{ 3, 23, { 1, 2 }, "half-even rounding of -1.5" },
		{ 5, 22, { 0, 1 }, "half-even rounding of -2.5" },
		{ 1, 24, { 0, 1 }, "half-even rounding of -0.5" },
		{ 51, 0, { 1, 2 }, "half-even rounding of 0.5" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(ScreenToCell(-50 + c.rx, 25 + c.ry), c.cell) << c.what;
	EXPECT_EQ(ScreenToCell(0, 0), (GridCell { 1, 0 })); // the centre of cell (1, 0)
}

TEST(CellGridTest, ScreenToCellIsNotClampedLeftOfOrAboveTheOrigin)
{
	// x + 150 = -10: the truncating division keeps block 0 with a remainder of -10.
	EXPECT_EQ(ScreenToCell(-160, 0), (GridCell { -1, -1 }));
	EXPECT_EQ(ScreenToCell(-150, -25), (GridCell { -1, -1 }));
	EXPECT_EQ(ScreenToCell(INT_MAX, INT_MAX).X, (std::int64_t { INT_MAX } + 150) / 100);
}

TEST(CellGridTest, EveryGridCellsDiamondConvertsBackToItself)
{
	for (std::int32_t y = 0; y <= 100; ++y)
		for (std::int32_t x = 0; x <= 50; ++x) {
			const ScreenPoint p = CellToScreen(x, y);
			const GridCell cell { x, y };
			// The centre and four points just inside the corners of the diamond.
			for (auto [dx, dy] : { std::pair { 50, 25 }, { 2, 25 }, { 98, 25 }, { 50, 1 }, { 50, 48 } })
				ASSERT_EQ(ScreenToCell(p.X + dx, p.Y + dy), cell) << x << "," << y << " +" << dx << "," << dy;
		}
}

TEST(CellGridTest, IsCellInGridAtItsEdges)
{
	EXPECT_TRUE(IsCellInGrid(0, 0));
	EXPECT_TRUE(IsCellInGrid(50, 100));
	EXPECT_FALSE(IsCellInGrid(51, 0));
	EXPECT_FALSE(IsCellInGrid(0, -1));
	EXPECT_FALSE(IsCellInGrid(-1, 50));
	EXPECT_FALSE(IsCellInGrid(0, 101));
	EXPECT_TRUE(IsCellPtInGrid({ 25, 50 }));
}

TEST(CellGridTest, OneStepInEachDirectionFromOddAndEvenRows)
{
	struct Case {
		std::uint8_t dir;
		GridCell fromEven, fromOdd; // from (10, 4) and from (10, 5)
	};
	const Case cases[] = {
		{ GridDirT, { 10, 2 }, { 10, 3 } },
		{ GridDirRT, { 10, 3 }, { 11, 4 } },
		{ GridDirR, { 11, 4 }, { 11, 5 } },
		{ GridDirRB, { 10, 5 }, { 11, 6 } },
		{ GridDirB, { 10, 6 }, { 10, 7 } },
		{ GridDirLB, { 9, 5 }, { 10, 6 } },
		{ GridDirL, { 9, 4 }, { 9, 5 } },
		{ GridDirLT, { 9, 3 }, { 10, 4 } },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(CellStepDir(10, 4, 1, c.dir), c.fromEven) << int(c.dir);
		EXPECT_EQ(CellStepDir(10, 5, 1, c.dir), c.fromOdd) << int(c.dir);
	}
	EXPECT_EQ(CellStepRT({ 10, 4 }, 1), (GridCell { 10, 3 }));
	EXPECT_EQ(CellStepRT({ 10, 4 }, 2), (GridCell { 11, 2 }));
	EXPECT_EQ(CellStepLB({ 10, 3 }, 1), (GridCell { 10, 4 }));
}

TEST(CellGridTest, ManyStepsMatchRepeatedSingleStepsInEveryForm)
{
	static const char *names[] = { "T", "RT", "R", "RB", "B", "LB", "L", "LT" };
	using CellForm = GridCell (*)(GridCell, std::int32_t);
	using XYForm = GridCell (*)(std::int32_t, std::int32_t, std::int32_t);
	static const CellForm cellForms[]
	    = { CellStepT, CellStepRT, CellStepR, CellStepRB, CellStepB, CellStepLB, CellStepL, CellStepLT };
	static const XYForm xyForms[] = { CellStepTXY, CellStepRTXY, CellStepRXY, CellStepRBXY, CellStepBXY, CellStepLBXY,
		CellStepLXY, CellStepLTXY };
	for (GridCell start : { GridCell { 10, 4 }, GridCell { 10, 5 }, GridCell { 0, 0 }, GridCell { 3, -3 } })
		for (std::uint8_t dir = 1; dir <= 8; ++dir) {
			GridCell walked = start;
			for (std::int32_t n = 1; n <= 7; ++n) {
				walked = CellStepDir(walked.X, walked.Y, 1, dir);
				const std::size_t i = dir - 1u;
				EXPECT_EQ(CellStepDir(start.X, start.Y, n, dir), walked) << names[i] << " x" << n;
				EXPECT_EQ(cellForms[i](start, n), walked) << names[i] << " x" << n;
				EXPECT_EQ(xyForms[i](start.X, start.Y, n), walked) << names[i] << " x" << n;
				EXPECT_EQ(CellMoveByName(names[i], start, n), walked) << names[i] << " x" << n;
			}
		}
}

TEST(CellGridTest, StepsThatGoNowhere)
{
	EXPECT_EQ(CellStepDir(10, 4, 0, GridDirT), (GridCell { 10, 4 }));
	EXPECT_EQ(CellStepDir(10, 4, -3, GridDirR), (GridCell { 10, 4 }));
	EXPECT_EQ(CellStepDir(10, 4, 2, GridDirNone), (GridCell { 10, 4 }));
	EXPECT_EQ(CellStepDir(10, 4, 2, 9), (GridCell { 10, 4 }));
	EXPECT_EQ(CellMoveByName("rt", { 10, 4 }, 1), (GridCell { 0, 0 }));
	EXPECT_EQ(CellMoveByName("", { 10, 4 }, 1), (GridCell { 0, 0 }));
	EXPECT_FALSE(IsCellAtDirStep(9, 1, 10, 2, 10, 4));
	EXPECT_TRUE(IsCellAtDirStep(0, 3, 10, 4, 10, 4));
	EXPECT_TRUE(IsCellAtDirStep(GridDirT, 1, 10, 2, 10, 4));
}

TEST(CellGridTest, DistanceCountsStraightStepsTwice)
{
	struct Case {
		GridCell a, b;
		std::int32_t distance;
	};
	const Case cases[] = {
		{ { 10, 10 }, { 10, 12 }, 2 }, // one B step
		{ { 10, 10 }, { 11, 10 }, 2 }, // one R step
		{ { 10, 10 }, { 10, 11 }, 1 }, // one RB step
		{ { 10, 10 }, { 12, 15 }, 5 }, { { 10, 10 }, { 10, 10 }, 0 }, { { 10, 11 }, { 10, 14 }, 3 },
		{ { 0, 0 }, { 50, 100 }, 100 }, { { 0, 100 }, { 50, 0 }, 100 }, { { 0, 50 }, { 50, 50 }, 100 },
		{ { 5, 5 }, { 9, 6 }, 7 }, // mostly sideways: 7 diagonal steps across
	};
	for (const Case &c : cases) {
		EXPECT_EQ(CellDistance(c.a.X, c.a.Y, c.b.X, c.b.Y), c.distance) << c.a.X << "," << c.a.Y;
		EXPECT_EQ(CellDistance(c.b.X, c.b.Y, c.a.X, c.a.Y), c.distance);
	}
}

TEST(CellGridTest, SidesAndDiagonalsHonourTheRowOffset)
{
	// The same column is right of an even row's cell but left of an odd row's.
	EXPECT_EQ(SideDirTo(10, 10, 10, 10), GridDirR);
	EXPECT_EQ(SideDirTo(10, 11, 10, 11), GridDirL);
	EXPECT_EQ(SideDirTo(10, 11, 11, 30), GridDirR);
	EXPECT_EQ(DiagonalDirTo(10, 10, 10, 9), GridDirRT);
	EXPECT_EQ(DiagonalDirTo(10, 10, 10, 11), GridDirRB);
	EXPECT_EQ(DiagonalDirTo(10, 10, 10, 10), GridDirRT);
	EXPECT_EQ(DiagonalDirTo(10, 11, 10, 12), GridDirLB);
	EXPECT_EQ(DiagonalDirTo(10, 11, 10, 10), GridDirLT);
	EXPECT_EQ(DiagonalDirTo(10, 11, 10, 11), GridDirLT);
}

TEST(CellGridTest, SideDirNearLooksAtTheStartAndItsTwoNeighboursOnThatSide)
{
	EXPECT_EQ(SideDirNear(10, 10, 50, 10), GridDirR); // far along the row
	EXPECT_EQ(SideDirNear(10, 10, 12, 14), GridDirR); // |dy| 4 within 2 x 2 columns
	EXPECT_EQ(SideDirNear(10, 10, 12, 15), GridDirR); // through the lower neighbour (10, 11)
	EXPECT_EQ(SideDirNear(10, 10, 12, 16), GridDirNone);
	EXPECT_EQ(SideDirNear(10, 10, 10, 12), GridDirNone); // straight below
	EXPECT_EQ(SideDirNear(10, 10, 8, 13), GridDirL); // within the start's own band
	EXPECT_EQ(SideDirNear(10, 11, 9, 14), GridDirL); // through the lower-left neighbour (10, 12)
	EXPECT_EQ(SideDirNear(10, 10, 10, 10), GridDirR); // the start itself counts
}

TEST(CellGridTest, StraightSectorOfWalksTheDiagonalTowardTheTarget)
{
	EXPECT_EQ(StraightSectorOf(10, 10, 12, 10, false), GridDirR);
	EXPECT_EQ(StraightSectorOf(10, 10, 10, 4, false), GridDirT);
	EXPECT_EQ(StraightSectorOf(10, 10, 10, 16, false), GridDirB);
	EXPECT_EQ(StraightSectorOf(10, 10, 7, 10, false), GridDirL);
	// (11, 13) is three RB steps away: on the diagonal.
	EXPECT_EQ(StraightSectorOf(10, 10, 11, 13, true), GridDirR);
	EXPECT_EQ(StraightSectorOf(10, 10, 11, 13, false), GridDirNone);
	EXPECT_EQ(StraightSectorOf(10, 10, 8, 13, true), GridDirL); // three LB steps
	EXPECT_EQ(StraightSectorOf(10, 10, 10, 10, true), GridDirNone);
}

TEST(CellGridTest, DirOnLineToTriesEachDistanceUpToTheLimit)
{
	EXPECT_EQ(DirOnLineTo(10, 10, 10, 6, 2), GridDirT);
	EXPECT_EQ(DirOnLineTo(10, 10, 10, 6, 1), GridDirNone);
	EXPECT_EQ(DirOnLineTo(10, 10, 13, 10, 3), GridDirR);
	EXPECT_EQ(DirOnLineTo(10, 10, 11, 13, 3), GridDirRB);
	EXPECT_EQ(DirOnLineTo(10, 10, 10, 10, 5), GridDirNone);
	EXPECT_EQ(DirOnLineTo(10, 10, 12, 11, 5), GridDirNone); // on no line
	EXPECT_EQ(DirOnLineTo(0, 0, 0, 100, INT_MAX), GridDirB); // a huge limit ends at the distance
}

TEST(CellGridTest, CellTextEndsWithOneBlank)
{
	EXPECT_EQ(CellText(3, 7), "(3,7) ");
	EXPECT_EQ(CellText(12, 40), "(12,40) ");
	EXPECT_EQ(CellText(-1, 0), "(-1,0) ");
}

TEST(CellGridTest, SmallIntegerHelpers)
{
	EXPECT_EQ(DecOne(5), 4);
	EXPECT_EQ(DecOne(0), -1);
	EXPECT_EQ(DecOne(INT_MIN), INT_MAX);
	EXPECT_TRUE(IsValidByteIndex(0));
	EXPECT_TRUE(IsValidByteIndex(254));
	EXPECT_FALSE(IsValidByteIndex(255));
	EXPECT_FALSE(IsValidByteIndex(-1));
}

} // namespace
} // namespace orvel
