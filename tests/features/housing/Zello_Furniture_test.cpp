// The furniture placement manager: the house grid's geometry, the placement, move, stacking
// and access questions, and the table's adds and removals.
#include <gtest/gtest.h>

#include "HousingTestSupport.h"
#include "features/housing/Zello_Furniture.h"

namespace orvel::test {
namespace {

// The origin is the pixel that offsets the grid, not the corner of cell (1, 1): that corner lies
// 57 * 30 = 1710 to its right, since -893 + 1710 = 817, and level with it at -558.
TEST(FurnitureGeometry, TheHouseSetUpAndCellCorners)
{
	FurnitureWorld w;
	EXPECT_EQ(w.m.Grid().XCount, 57);
	EXPECT_EQ(w.m.Grid().YCount, 57);
	EXPECT_EQ((GridPoint { w.m.Grid().OX, w.m.Grid().OY }), (GridPoint { -893, -558 }));
	EXPECT_EQ(w.m.OriginA, (GridPoint { -893, -558 }));
	EXPECT_EQ(w.m.OriginB, (GridPoint { -891, -545 }));
	// A column step moves the corner by (30, 15) and a row step by (-30, 15), so (2, 1) is at
	// (847, -543). A coordinate past 1000 or below zero gives (-1, -1), with the layer still
	// passed through.
	const struct {
		rCell3Rec cell;
		GridPixel at;
	} cases[] = {
		{ { 1, 1, 1 }, { 817, -558, 1 } },
		{ { 1, 1, 2 }, { 817, -588, 2 } }, // each layer lifts the picture by 30
		{ { 1, 1, 5 }, { 817, -678, 5 } },
		{ { 2, 1, 1 }, { 847, -543, 1 } },
		{ { 1, 2, 1 }, { 787, -543, 1 } },
		{ { 1001, 1, 1 }, { -1, -1, 1 } },
		{ { 1, -1, 1 }, { -1, -1, 1 } },
	};
	for (const auto &c : cases)
		EXPECT_EQ(w.m.CellToPixel(c.cell), c.at) << c.cell.x << "," << c.cell.y << "," << c.cell.layer;
}

// This is the inverse of CellToPixel, whose point is the top corner of a diamond 60 wide and 30
// high.
TEST(FurnitureGeometry, PointsFallInTheCellWhoseDiamondHoldsThem)
{
	FurnitureWorld w;
	const GridPoint top = w.m.CellToPixel(36, 43);
	const GridPoint first = w.m.CellToPixel(1, 1);
	// Side corners belong to the neighbour: 30 right is the next column, 30 left the next row.
	// Counted from the corner of cell (1, 1), the column is dx / 60 + dy / 30 + 1, so 45 up gives
	// -1.5 + 1 = -0.5.
	const struct {
		std::int32_t x, y;
		GridPoint cell;
	} cases[] = {
		{ top.X, top.Y + 1, { 36, 43 } },
		{ top.X, top.Y + 15, { 36, 43 } }, // the centre
		{ top.X, top.Y + 29, { 36, 43 } },
		{ top.X, top.Y - 1, { 35, 42 } }, // the cell behind
		{ top.X + 30, top.Y + 15, { 37, 43 } },
		{ top.X - 30, top.Y + 15, { 36, 44 } },
		// Half a cell before the first column (u = -0.5) is column -1; a whole one (u = -1.0) -2.
		{ first.X, first.Y - 45, { -1, -1 } },
		{ first.X, first.Y - 60, { -2, -2 } },
	};
	for (const auto &c : cases)
		EXPECT_EQ(w.m.HouseCellOfPixel(c.x, c.y), c.cell) << c.x << "," << c.y;
	// The layer of the point is copied to the cell.
	EXPECT_EQ(w.m.PointToCell(top.X - w.m.Grid().OX, top.Y + 15 - w.m.Grid().OY, 3), (rCell3Rec { 36, 43, 3 }));
}

TEST(FurnitureGeometry, HouseAreasByCellAndFloor)
{
	// The floor chooses which areas are tried before the cell is looked at: (31, 39) is area 4 on
	// floor 5, while floor 7 has no area for (35, 40).
	const struct {
		std::int32_t x, y;
		int floor;
		std::uint8_t area;
	} cases[] = {
		{ 29, 38, 1, 1 },
		{ 44, 50, 1, 1 },
		{ 28, 38, 1, 0 },
		{ 30, 33, 0, 2 },
		{ 30, 28, 0, 3 },
		{ 30, 26, 0, 0 },
		{ 31, 39, 5, 4 },
		{ 31, 27, 5, 5 },
		{ 42, 15, 5, 6 },
		{ 43, 40, 5, 0 },
		// Area 7's test reaches a column and a row beyond its rectangle (27, 23, 38, 34).
		{ 26, 22, 6, 7 },
		{ 39, 34, 6, 0 },
		{ 35, 40, 7, 0 },
	};
	for (const auto &c : cases)
		EXPECT_EQ(GetHouseAreaAt(c.x, c.y, c.floor), c.area) << c.x << "," << c.y;
	EXPECT_EQ(GetHouseAreaRect(7), (HouseRect { 27, 23, 38, 34 }));
	// A number past area 7 gives an empty rectangle, not an error.
	EXPECT_EQ(GetHouseAreaRect(8), HouseRect {});
}

// 255 stands for "no such cell", whether the column, row, layer or floor is out of range, while a
// free cell reads 0. Code that tests only for zero therefore treats the outside as taken.
TEST(FurnitureGrid, CellsOutsideTheGridsReadAsOutside)
{
	FurnitureWorld w;
	const struct {
		rCell3Rec cell;
		int floor;
		std::uint8_t value;
	} cases[] = {
		{ { 30, 40, 1 }, 0, 0 },
		{ { 30, 40, 1 }, 2, 255 },
		{ { 30, 40, 1 }, 7, 255 },
		{ { 26, 40, 1 }, 0, 255 },
		{ { 45, 40, 1 }, 1, 255 },
		{ { 30, 14, 1 }, 5, 255 },
		{ { 30, 51, 1 }, 6, 255 },
		{ { 30, 40, 6 }, 0, 255 },
	};
	for (const auto &c : cases)
		EXPECT_EQ(w.m.GetGridCell(c.cell, c.floor), c.value) << c.cell.x << "," << c.cell.y;
	EXPECT_FALSE(w.m.SetGridCell({ 26, 40, 1 }, 9, 0));
	// A rectangle past the grid's right edge is ignored.
	w.m.SetFloorRect({ 1, 1, 58, 10 }, 0);
	// The right edge of 58 exceeds the 57 columns, so floor 0 must still have the rectangle of
	// area 3 that the fixture gave it.
	EXPECT_EQ(w.m.FloorRect(0), GetHouseAreaRect(3));
}

// The answers are 0 for a fit, -1 for a bad record or slot, 1 for outside the open area, 2 for
// cells not free and 3 for a turn the piece does not allow. Index 0 asks about no particular slot.
TEST(FurniturePlacement, CheckPlacementAnswers)
{
	const struct {
		const char *name;
		rPlacedFurnitureRec rec;
		int index;
		std::int8_t result;
	} cases[] = {
		{ "a free spot", Placed(Bed, 30, 40), 0, 0 },
		{ "an unknown item", Placed(999, 30, 40), 0, -1 },
		{ "a coordinate past 1000", Placed(Bed, 1001, 40), 0, -1 },
		{ "a taken slot", Placed(Bed, 30, 45), 1, -1 },
		{ "outside the open area", Placed(Bed, 30, 20), 0, 1 },
		{ "its far corner outside", Placed(Bed, 44, 40), 0, 1 },
		{ "cells taken", Placed(Bed, 35, 41), 0, 2 },
		{ "a stool turned", Placed(Crate, 30, 40, 1, 1), 0, 3 },
		// No place on the floor skips both area tests; its footprint still lies outside.
		{ "the (0, 0, 0) record", Placed(Bed, 0, 0, 0), 0, 2 },
	};
	// Each case gets a new world with a bed in slot 1 on columns 35 to 36, rows 40 to 42. A second
	// bed at (35, 41) would share rows 41 and 42, hence the answer 2.
	for (const auto &c : cases) {
		FurnitureWorld w;
		ASSERT_EQ(w.m.AddFurniture(1, Placed(Bed, 35, 40), false), 0);
		EXPECT_EQ(w.m.CheckPlacement(c.rec, c.index, false), c.result) << c.name;
	}
	FurnitureWorld w;
	// Adding does not pass on the reason: the record that CheckPlacement answers with 2 comes back
	// as -1, and the table stays empty.
	EXPECT_EQ(w.m.AddFurniture(0, Placed(Bed, 0, 0, 0), false), -1);
	EXPECT_EQ(w.m.Count(), 0);
}

TEST(FurniturePlacement, TheSeatStripBesideAPiece)
{
	// A bed two wide and three deep stands for the piano: unturned its seats are the column
	// left of it, turned (three wide, two deep) the row above it.
	struct Case {
		const char *name;
		std::uint8_t turned;
		std::int32_t stoolX, stoolY;
		bool free;
	} cases[] = {
		{ "a stool beside the last row", 0, 34, 42, false },
		{ "a stool past the last row", 0, 34, 43, true },
		{ "a stool on the other side", 0, 37, 40, true },
		{ "turned: a stool above the last column", 1, 37, 39, false },
		{ "turned: a stool left of the strip", 1, 34, 39, true },
	};
	// With the bed at (35, 40) the strip is column 34, rows 40 to 42. Turned, it is row 39,
	// columns 35 to 37, so a stool at (34, 39) leaves it free.
	for (const Case &c : cases) {
		FurnitureWorld w;
		ASSERT_EQ(w.m.AddFurniture(1, Placed(Bed, 35, 40, 1, c.turned), false), 0) << c.name;
		ASSERT_EQ(w.m.AddFurniture(2, Placed(Crate, c.stoolX, c.stoolY), false), 0) << c.name;
		EXPECT_EQ(w.m.HasFreeSeats(Bed, 1, 3, 2), c.free) << c.name;
	}
	FurnitureWorld w;
	EXPECT_TRUE(w.m.HasFreeSeats(999, 1, 3, 2)); // an item the table does not know
}

TEST(FurniturePlacement, AWallPieceNeedsPillarsBehindItBelowTheBackWall)
{
	// Floor 5 with the player in the front room (area 4, top row 39): at its top row the
	// placement accepts the picture without pillars, the move does not (rows 27 and 39).
	const struct {
		const char *name;
		std::int32_t y;
		bool pillars;
		std::int8_t placed;
		std::uint8_t moved;
	} cases[] = {
		{ "the top row", 39, false, 0, 255 },
		{ "the top row, pillars behind", 39, true, 0, 0 },
		{ "a row further in", 41, false, -1, 255 },
		{ "a row further in, pillars behind", 41, true, 0, 0 },
	};
	for (const auto &c : cases) {
		FurnitureWorld w;
		w.host.floor = 5;
		w.host.open[5] = 4;
		w.m.SetFloorRect(GetHouseAreaRect(4), 5);
		w.StandOn(35, 45);
		// Pillars are cells of value 201 in the row just behind the picture, set here on all five
		// layers.
		if (c.pillars)
			for (int layer = 1; layer <= 5; ++layer)
				w.m.SetGridCell({ 35, c.y - 1, layer }, 201, 5);
		const rPlacedFurnitureRec rec = Placed(Picture, 35, c.y, 4, 0, 5);
		EXPECT_EQ(w.m.CheckPlacement(rec, 0, true), c.placed) << c.name;
		// CheckMove needs a piece in the slot it is asked about, so a crate fills slot 2, well
		// away from the picture's cells. The item judged is the one in the record passed, not the
		// crate.
		ASSERT_EQ(w.m.AddFurniture(2, Placed(Crate, 40, 48, 1, 0, 5), false), 0);
		EXPECT_EQ(w.m.CheckMove(2, Placed(Picture, 35, c.y, 4, 0, 5)), c.moved) << c.name;
	}
}

// A piece counts as stacked when it rests on the one below. A picture over the same cells hangs on
// the wall, so it does not keep the bed from being removed.
TEST(FurnitureStacking, PiecesOnTopHoldThePieceBelow)
{
	const struct {
		const char *name;
		std::uint16_t onTop;
		bool stacked;
	} cases[] = {
		{ "nothing on top", 0, false },
		{ "a lamp on the bed", Lamp, true },
		{ "a picture on the wall above it", Picture, false },
	};
	for (const auto &c : cases) {
		FurnitureWorld w;
		ASSERT_EQ(w.m.AddFurniture(1, Placed(Bed, 35, 40), false), 0);
		if (c.onTop != 0) {
			ASSERT_EQ(w.m.AddFurniture(2, Placed(c.onTop, 36, 41, 2), false), 0) << c.name;
		}
		EXPECT_EQ(w.m.HasStackedItems(1), c.stacked) << c.name;
		// A refused removal must leave the grid alone: the bed's cell still reads 1 afterwards,
		// and 0 only when the bed is really gone.
		EXPECT_EQ(w.m.RemoveFurniture(1), !c.stacked) << c.name;
		EXPECT_EQ(w.m.GetGridCell(35, 40, 1, 0), c.stacked ? 1 : 0) << c.name;
	}
}

// A move above layer 1 needs a carrier underneath. The bed carries on its last row too, (31, 42),
// but the chest only on its first, row 40. Refusals read 255 here, where CheckPlacement gives -1.
TEST(FurnitureMoves, CarriersAndTheChestsFirstRow)
{
	FurnitureWorld w;
	ASSERT_EQ(w.m.AddFurniture(1, Placed(Bed, 30, 40), false), 0);
	ASSERT_EQ(w.m.AddFurniture(2, Placed(Chest, 35, 40), false), 0);
	ASSERT_EQ(w.m.AddFurniture(3, Placed(Lamp, 40, 45), false), 0);
	const struct {
		const char *name;
		rPlacedFurnitureRec to;
		std::uint8_t result;
	} cases[] = {
		{ "on the floor", Placed(Lamp, 41, 46), 0 },
		{ "on the bed", Placed(Lamp, 31, 42, 2), 0 },
		{ "in the air", Placed(Lamp, 41, 46, 2), 255 },
		{ "the chest's first row", Placed(Lamp, 36, 40, 2), 0 },
		{ "the chest's second row", Placed(Lamp, 36, 41, 2), 255 },
		{ "onto the bed's own floor cells", Placed(Lamp, 30, 40), 255 },
		{ "above layer 5", Placed(Lamp, 41, 46, 6), 255 },
	};
	for (const auto &c : cases)
		EXPECT_EQ(w.m.CheckMove(3, c.to), c.result) << c.name;
	// Slot 0 holds no piece, so even a free target is refused.
	EXPECT_EQ(w.m.CheckMove(0, Placed(Lamp, 41, 46)), 255);
}

// The bed is three deep, so its front is row 40 + 3 = 43. Both the barrier's position and its turn
// count: the side door is blocked only by the turned barrier at (31, 41).
TEST(FurnitureAccess, ABarrierBeforeTheOpeningBlocksIt)
{
	const struct {
		const char *name;
		rPlacedFurnitureRec piece, barrier;
		bool blocked;
	} cases[] = {
		{ "before the bed's front", Placed(Bed, 30, 40), Placed(BarrierPiece, 30, 43), true },
		{ "past the bed's front", Placed(Bed, 30, 40), Placed(BarrierPiece, 31, 43), false },
		{ "turned, before the front", Placed(Bed, 30, 40), Placed(BarrierPiece, 30, 43, 1, 1), false },
		{ "at the side door's side", Placed(SideDoor, 30, 40), Placed(BarrierPiece, 31, 41, 1, 1), true },
		{ "at the side door, not turned", Placed(SideDoor, 30, 40), Placed(BarrierPiece, 31, 41), false },
	};
	for (const auto &c : cases) {
		FurnitureWorld w;
		ASSERT_EQ(w.m.AddFurniture(1, c.piece, false), 0) << c.name;
		ASSERT_EQ(w.m.AddFurniture(2, c.barrier, false), 0) << c.name;
		EXPECT_EQ(w.m.IsAccessBlocked(1), c.blocked) << c.name;
	}
}

TEST(FurnitureTable, SlotsLinksAndTheCraftingStations)
{
	FurnitureWorld w;
	// Index 0 takes the first free slot, here 1. Adding a station also notifies the host once.
	EXPECT_EQ(w.m.AddFurniture(0, Placed(Station, 30, 40), false), 0);
	EXPECT_EQ(w.host.stationChanges, 1);
	EXPECT_EQ(w.m.FindFreeSlot(), 2);
	EXPECT_EQ(w.m.AddFurniture(1, Placed(Lamp, 31, 40), false), -1); // the slot is taken
	ASSERT_EQ(w.m.AddFurniture(5, Placed(Chest, 35, 40), false), 0);
	// A stored record takes no floor cells, so many copies can be added without a position and
	// without colliding.
	rPlacedFurnitureRec kept;
	kept.SetItemId(Station);
	kept.SetStored(1);
	for (int n = 10; n < 20; ++n) {
		ASSERT_EQ(w.m.AddFurniture(n, kept, false), 0);
		// The link returns the child's place under its parent, counted from 1: slot 10 gives 1 and
		// slot 19 gives 10. Zero means refused.
		EXPECT_EQ(w.m.LinkFurniture(n, 5), n - 9);
	}
	ASSERT_EQ(w.m.AddFurniture(20, kept, false), 0);
	EXPECT_EQ(w.m.LinkFurniture(20, 5), 0); // ten children at most
	// Slots 10 to 20 hold the same item, yet the placed station in slot 1 is the one found.
	EXPECT_EQ(w.m.FindFurnitureById(Station, 0, true), 1);
	EXPECT_EQ(w.m.FindFurnitureById(Station, 255, false), 1);
	EXPECT_EQ(w.m.FindPieceAt({ 35, 40, 1 }), 5);
	EXPECT_TRUE(w.m.RemoveFurniture(1));
	EXPECT_EQ(w.m.GetGridCell(30, 40, 1, 0), 0);
	w.m.ClearAll();
	EXPECT_EQ(w.m.Count(), 0);
}

// The table has 130 slots numbered from 1, which leaves 0 free to mean that none is left. Stored
// records fill it without running out of floor.
TEST(FurnitureTable, AFullTableTakesNoMore)
{
	FurnitureWorld w;
	rPlacedFurnitureRec kept;
	kept.SetItemId(Lamp);
	kept.SetStored(1);
	for (int n = 1; n <= 130; ++n)
		ASSERT_EQ(w.m.AddFurniture(0, kept, false), 0);
	EXPECT_EQ(w.m.FindFreeSlot(), 0);
	EXPECT_EQ(w.m.AddFurniture(0, kept, false), -1);
}

TEST(FurniturePointer, ThePieceUnderThePointerOnTheCurrentFloor)
{
	FurnitureWorld w;
	ASSERT_EQ(w.m.AddFurniture(1, Placed(Bed, 30, 40), false), 0);
	EXPECT_EQ(w.m.FindPieceAtCell({ 31, 42, 1 }), 1);
	EXPECT_EQ(w.m.FindPieceAtCell({ 32, 42, 1 }), 0);
	// The bed stays in the table, but its column 31 is now left of the rectangle's first column,
	// 35, so the pointer no longer finds it.
	w.m.SetFloorRect({ 35, 40, 44, 50 }, 0);
	EXPECT_EQ(w.m.FindPieceAtCell({ 31, 42, 1 }), 0); // outside the floor's rectangle
	const GridPoint p = w.m.CellToPixel(36, 41);
	// 15 below the top corner is the centre of the diamond, clear of the edges shared with
	// neighbouring cells.
	w.m.UpdateHover(p.X, p.Y + 15);
	EXPECT_EQ((GridPoint { w.m.HoverCell.x, w.m.HoverCell.y }), (GridPoint { 36, 41 }));
}

} // namespace
} // namespace orvel::test
