// The item finder's deposit at a given or the first free cell of its 25: the finder item
// takes it only whole, the grid whatever fits.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "items/GarageStore.h"

namespace orvel::test {
namespace {

// Each case hands an ItemFinderEntry to DepositFound or DepositFoundAt, then compares two views of
// the same cells: the grid, which keeps counts and the cells an item covers, and things, the item
// records. A deposit that fails part way may change the grid but not things. Cells count from 1.
class FinderDepositTest : public ::testing::Test {
protected:
	TestItems items;
	TZello_ItemGrid grid { items.Table(), 50, 25 };
	std::array<TThing, 51> things;
	static ItemFinderEntry Entry(std::uint16_t id, std::uint8_t count, std::uint8_t cell = 0)
	{
		ItemFinderEntry e;
		e.ItemId = id;
		e.Count = count;
		e.Cell = cell;
		return e;
	}
};

TEST_F(FinderDepositTest, APlaceIsFoundAndBothRecordsTakeTheWholeCount)
{
	ASSERT_TRUE(DepositFound(grid, things, items.Table(), Entry(BlueHerb, 3, 9)));
	EXPECT_EQ(grid.Cell(1).Count, 3) << "DepositFound searches from the first cell";
	EXPECT_EQ(things[1].ItemId, BlueHerb);
	EXPECT_EQ(things[1].Count, 3);
	ASSERT_TRUE(DepositFoundAt(grid, things, items.Table(), Entry(BigShield, 1, 7)));
	// In rows of five, cell 13 lies one row down and one column right of 7; the shield covers it
	// too, so it points back to 7.
	EXPECT_EQ(grid.Cell(13).Anchor, 7);
	EXPECT_EQ(things[7].ItemId, BigShield);
}

TEST_F(FinderDepositTest, ADepositThatDoesNotFitWholeLeavesTheFinderItemAsItWas)
{
	ASSERT_TRUE(DepositFoundAt(grid, things, items.Table(), Entry(BlueHerb, 3, 1)));
	// The cell holds 3 and stops at 50: 47 of the 49 pieces go in, 2 are left over, and the call
	// fails.
	EXPECT_FALSE(DepositFoundAt(grid, things, items.Table(), Entry(BlueHerb, 49, 1)));
	EXPECT_EQ(grid.Cell(1).Count, 50) << "the grid keeps the pieces it took";
	EXPECT_EQ(things[1].Count, 3);
	EXPECT_FALSE(DepositFoundAt(grid, things, items.Table(), Entry(Sword, 1, 26))) << "past the 25 cells";
	EXPECT_FALSE(DepositFoundAt(grid, things, items.Table(), Entry(BigShield, 1, 5))) << "over the right edge";
	EXPECT_EQ(things[5].ItemId, 0);
}

TEST_F(FinderDepositTest, AFullFinderTakesNothingMore)
{
	// A sword fills one cell, so 25 of them leave no place, not even for a small herb.
	for (std::uint8_t cell = 1; cell <= 25; ++cell)
		ASSERT_TRUE(DepositFoundAt(grid, things, items.Table(), Entry(Sword, 1, cell)));
	EXPECT_FALSE(DepositFound(grid, things, items.Table(), Entry(Sword, 1)));
	EXPECT_FALSE(DepositFound(grid, things, items.Table(), Entry(BlueHerb, 1)));
}

} // namespace
} // namespace orvel::test
