// The occupancy grid: footprints, stacks, searches and removal.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "items/Zello_ItemGrid.h"

namespace orvel::test {
namespace {

// Cells count from 1, five to a row, so cell 10 ends the second row and cell 47 lies in the tenth;
// the row numbers that LastRow reports count from 0.
class GridTest : public ::testing::Test {
protected:
	TestItems items;
	TZello_ItemGrid grid { items.Table(), 50, 50 };

	// The cell is passed by value, so the place that AddItem writes back is lost here. Tests that
	// check the chosen cell call AddItem with a variable of their own.
	int Put(std::uint16_t id, int count, int cell) { return grid.AddItem(id, count, cell); }
};

TEST_F(GridTest, FootprintSizeFromTheRecordWithZeroAndUnknownAsOne)
{
	struct Case {
		std::uint16_t id;
		int w, h;
	};
	for (const Case c : { Case { BigShield, 2, 2 }, { LongSpear, 1, 2 }, { WidePlank, 2, 1 }, { OddCrate, 1, 1 },
	         { 9999, 1, 1 }, { BlueHerb, 1, 1 } }) {
		const TGridSize size = grid.GetItemSize(c.id);
		EXPECT_EQ(size.Width, c.w) << c.id;
		EXPECT_EQ(size.Height, c.h) << c.id;
	}
}

TEST_F(GridTest, WideItemsNeverAnchorInTheLastColumnNorTallOnesInTheLastRow)
{
	// Fill every cell but one column-5 cell and one bottom-row cell with single items.
	for (int cell = 1; cell <= 50; ++cell) {
		// The two gaps have taken neighbours: a plank at 47 would need 48 and a spear at 10 would
		// need 15. Only a search that ignored the grid's edges could place either one.
		if (cell == 10 || cell == 47) continue;
		Put(Sword, 1, cell);
	}
	EXPECT_EQ(grid.FindFreeCell(WidePlank), 0); // cell 10 is in column 5
	EXPECT_EQ(grid.FindFreeCell(LongSpear), 0); // cell 47 is in the last row
	EXPECT_EQ(grid.FindFreeCell(Sword), 10);
}

TEST_F(GridTest, FreeCellSearchTakesTheFirstCellWhoseWholeFootprintIsFree)
{
	Put(Sword, 1, 2);
	// A two by two footprint anchored at 3 covers 3, 4, 8 and 9.
	EXPECT_EQ(grid.FindFreeCell(BigShield), 3); // 1 would cover cell 2
	// A stack of the same item counts as taken.
	Put(BlueHerb, 5, 1);
	EXPECT_EQ(grid.FindFreeCell(BlueHerb), 3);
}

TEST_F(GridTest, StackOf48TakesTwoOfFiveAtItsCellAndASearchNeverSplitsTheCount)
{
	ASSERT_EQ(Put(BlueHerb, 48, 1), 48);
	// The stack limit is 50, so 50 - 48 leaves room for 2 of the 5.
	EXPECT_EQ(grid.CountAddable(1, BlueHerb, 5, 0), 2);
	EXPECT_EQ(Put(BlueHerb, 5, 1), 2);
	EXPECT_EQ(grid.Cell(1).Count, 50);
	int cell = 0;
	// Cell 0 asks for a search. Cell 1 is full by now, so all five go to the next free cell, whose
	// number comes back through the argument.
	EXPECT_EQ(grid.AddItem(BlueHerb, 5, cell), 5);
	EXPECT_EQ(cell, 2);
	EXPECT_EQ(grid.Cell(2).Count, 5);
}

TEST_F(GridTest, SearchSkipsAStackWithoutRoomForTheWholeCount)
{
	Put(BlueHerb, 48, 1);
	// 48 + 2 just reaches the limit of 50 and joins the stack; 48 + 3 would pass it, so the answer
	// is the next free cell.
	EXPECT_EQ(grid.FindPlaceFor(BlueHerb, 2, 1), 1);
	EXPECT_EQ(grid.FindPlaceFor(BlueHerb, 3, 1), 2);
}

TEST_F(GridTest, CountsTheSearchCannotPlaceAreRefusedWithCellZero)
{
	struct Case {
		std::uint16_t id;
		int count;
	};
	// 51 is one more than a full stack, and two swords can't share a cell. With cell 0 such a
	// count is refused whole, not cut down.
	for (const Case c : { Case { BlueHerb, 51 }, { Sword, 2 }, { 0, 1 }, { 9999, 1 } }) {
		int cell = 0;
		EXPECT_EQ(grid.AddItem(c.id, c.count, cell), 0) << c.id;
		EXPECT_EQ(cell, 0) << c.id;
	}
	for (int i = 1; i <= 50; ++i)
		EXPECT_EQ(grid.Cell(i), TGridCell {});
}

TEST_F(GridTest, AnExplicitCellTakesOnePieceOfAnItemThatDoesNotStack)
{
	// Unlike a search, which refuses two swords, a named cell cuts the count to what fits and
	// returns 1.
	EXPECT_EQ(Put(Sword, 3, 7), 1);
	EXPECT_EQ(grid.Cell(7).Count, 1);
}

TEST_F(GridTest, EveryCellOfAFootprintCarriesTheAnchorItemAndCount)
{
	ASSERT_EQ(Put(BigShield, 1, 4), 1);
	// Anchor 4 covers 4 and 5 and, a row further down, 9 and 10. Each holds the anchor's number,
	// so the item can be traced from any of them.
	for (int cell : { 4, 5, 9, 10 })
		EXPECT_EQ(grid.Cell(cell), (TGridCell { 4, BigShield, 1 })) << cell;
	EXPECT_EQ(grid.Cell(3), TGridCell {});
	EXPECT_EQ(grid.CountAddable(5, Sword, 1, 0), 0);
	// Its own old place counts as free while it moves.
	EXPECT_EQ(grid.CountAddable(5, Sword, 1, 4), 1);
}

TEST_F(GridTest, RemovalOnlyAtTheAnchorAndAWholeCountFreesTheFootprint)
{
	Put(BigShield, 1, 1);
	// Cell 2 is covered by the shield, but the anchor is cell 1, so the call fails and changes
	// nothing.
	EXPECT_FALSE(grid.RemoveItem(2, 1));
	EXPECT_FALSE(grid.RemoveItem(3, 1)); // nothing there
	// Asking for 5 where 1 is held still succeeds and empties all four cells.
	EXPECT_TRUE(grid.RemoveItem(1, 5));
	for (int cell : { 1, 2, 6, 7 })
		EXPECT_EQ(grid.Cell(cell), TGridCell {});
	Put(BlueHerb, 10, 3);
	EXPECT_TRUE(grid.RemoveItem(3, 4));
	EXPECT_EQ(grid.Cell(3), (TGridCell { 3, BlueHerb, 6 }));
}

TEST_F(GridTest, SmallGridsHaveFewerRows)
{
	TZello_ItemGrid small(items.Table(), 50, 25);
	EXPECT_EQ(small.LastRow(), 4);
	// Cell 21 opens row 4, so the spear's lower half would need a row 5. From 16, in row 3, it
	// reaches just to 21.
	EXPECT_EQ(small.CountAddable(21, LongSpear, 1, 0), 0); // row 4 is the last
	EXPECT_EQ(small.CountAddable(16, LongSpear, 1, 0), 1);
	EXPECT_EQ(TZello_ItemGrid(items.Table(), 50, 10).LastRow(), 1);
	// A size of 33 ends at row 9, as 50 does, so the last row is not simply the size divided by
	// five.
	EXPECT_EQ(TZello_ItemGrid(items.Table(), 50, 33).LastRow(), 9);
}

TEST_F(GridTest, CopyFromASmallGridChangesOnlyItsCells)
{
	TZello_ItemGrid small(items.Table(), 50, 25);
	int cell = 25;
	small.AddItem(BlueHerb, 3, cell);
	Put(Sword, 1, 26);
	// Cell 25 is taken in both grids, so the copy has to overwrite it, while 26 lies past the
	// small grid's end and must survive.
	Put(Sword, 1, 25);
	EXPECT_TRUE(small.CopyTo(&grid));
	EXPECT_EQ(grid.Cell(25), (TGridCell { 25, BlueHerb, 3 }));
	EXPECT_EQ(grid.Cell(26), (TGridCell { 26, Sword, 1 }));
	EXPECT_FALSE(small.CopyTo(nullptr));
}

TEST_F(GridTest, CellsOutsideTheGridAreRefused)
{
	EXPECT_EQ(grid.CountAddable(51, Sword, 1, 0), 0);
	EXPECT_EQ(grid.CountAddable(-1, Sword, 1, 0), 0);
	EXPECT_FALSE(grid.RemoveItem(60, 1));
	int cell = 51;
	EXPECT_EQ(grid.AddItem(Sword, 1, cell), 0);
}

} // namespace
} // namespace orvel::test
