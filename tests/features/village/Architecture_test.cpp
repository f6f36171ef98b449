// The city's building placement manager: geometry, the grid bounds and read filter, the
// building areas, footprints, the table and the walking paths.
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "features/village/ArchitectureFixture.h"

namespace orvel::test {
namespace {

// Checks the building placement manager that the fixture sets up as for a world entry: its grid,
// its table of 100 slots and its path search. A cell holds the slot number of the building on it,
// or a number above 100 for a road piece, so most tests place a building and read the cells back.
// City cells are grid cells shifted by 20 columns and 24 rows; both kinds of coordinate appear
// here. Floor 3, columns 21 to 54 and rows 32 to 46, is the ground most tests build on.
TEST_F(ArchitectureTest, EntrySetUpPlacesTheGridAndItsFloors)
{
	EXPECT_EQ(m.Grid().XCount, 66);
	EXPECT_EQ(m.Grid().YCount, 66);
	EXPECT_EQ(m.Grid().OX, -1751);
	EXPECT_EQ(m.Grid().OY, -898);
	EXPECT_EQ(m.CellToPixel({ 21, 32 }), (GridPoint { 999, 377 }));
	// This point lies 25 below the one CellToPixel gives for the same cell, so the two calls are
	// not tested with one shared point.
	EXPECT_EQ(m.PixelToCell(999, 402), (GridPoint { 21, 32 }));
	EXPECT_EQ(m.CellToPixel({ 1001, 5 }), (GridPoint { -1, -1 }));
	EXPECT_EQ(m.FloorRect(1), GetBuildingAreaRect(1));
	EXPECT_EQ(m.FloorRect(3), (CityRect { 21, 32, 54, 46 }));
	EXPECT_EQ(GetBuildingAreaRect(4), CityRect {});
	// A rectangle reaching past the grid is not stored.
	m.SetFloorRect({ 1, 1, 67, 10 }, 2);
	// The grid has 66 columns, so a right edge of 67 is one too many. The rectangle is refused
	// whole, not clipped, and area 2 keeps what the entry gave it.
	EXPECT_EQ(m.FloorRect(2), GetBuildingAreaRect(2));
}

TEST_F(ArchitectureTest, GridBoundsAndReadFilter)
{
	struct Case {
		GridPoint cell;
		std::uint8_t stored, raw, filtered;
	};
	// Added with floor 3 but read with floor 1 below: the floors share one set of cells.
	ASSERT_EQ(m.AddBuilding(7, Placed(122, 30, 40), 3), 0);
	ASSERT_EQ(m.AddBuilding(8, Placed(98, 31, 40), 3), 0);
	const Case cases[] = {
		{ { 20, 30 }, 0, 255, 255 }, // left of the grid
		{ { 55, 30 }, 0, 255, 255 }, // right of it
		{ { 21, 25 }, 9, 9, 9 }, // grid cell (1, 1)
		{ { 40, 40 }, 150, 150, 0 }, // a road piece
		{ { 30, 40 }, 0, 7, 0 }, // building 122 reads as free
		{ { 31, 40 }, 0, 8, 8 }, // any other building does not
	};
	for (const Case &c : cases) {
		// A stored value of 0 marks a case that only reads, which keeps the cells of the two
		// buildings intact.
		if (c.stored != 0) {
			EXPECT_EQ(m.SetGridCell(c.cell, c.stored, 1), c.raw != 255);
		}
		EXPECT_EQ(m.GetGridCell(c.cell, 1, false), c.raw) << c.cell.X << "," << c.cell.Y;
		EXPECT_EQ(m.GetGridCell(c.cell, 1, true), c.filtered) << c.cell.X << "," << c.cell.Y;
	}
	// The same cell as city cell 21, 25, given here in grid coordinates: 21 - 20 and 25 - 24.
	EXPECT_EQ(m.GetGridCellRaw({ 1, 1 }, 0, false), 9);
	EXPECT_FALSE(m.SetGridCell({ 55, 30 }, 1, 1));
}

TEST_F(ArchitectureTest, TheRevisionMovesOnWithEachChangeOfTheCellsOrFloors)
{
	struct Case {
		const char *what;
		std::function<void()> act;
		bool moves;
	};
	// The order matters: the removal needs the building of the first case, and the clearing comes
	// last because it wipes what the others wrote.
	const Case cases[] = {
		{ "a building added", [&] { m.AddBuilding(7, Placed(98, 31, 40), 3); }, true },
		{ "a building removed", [&] { m.Forget(7); }, true },
		{ "a cell written", [&] { m.SetGridCell({ 30, 30 }, 5, 1); }, true },
		{ "a cell outside the grid", [&] { m.SetGridCell({ 55, 30 }, 5, 1); }, false },
		{ "a floor set", [&] { m.SetFloorRect({ 1, 1, 10, 10 }, 2); }, true },
		{ "a floor past the grid", [&] { m.SetFloorRect({ 1, 1, 67, 10 }, 2); }, false },
		{ "cells and floors read", [&] { (void)(m.Occupancy(30, 30) + m.StageAccepts(5, 5, 1)); }, false },
		{ "the grid cleared", [&] { m.Clear(); }, true },
	};
	for (const Case &c : cases) {
		const std::uint64_t before = m.Revision();
		c.act();
		EXPECT_EQ(m.Revision() != before, c.moves) << c.what;
	}
	// Another grid never starts at a revision this one had.
	const TArchitectureMng other;
	EXPECT_NE(other.Revision(), m.Revision());
}

TEST_F(ArchitectureTest, BuildingAreaKeepsItsEdgeColumns)
{
	struct Case {
		std::uint16_t id;
		int x, y;
		std::int8_t result;
	};
	const Case cases[] = {
		{ 99, 21, 40, 0 }, // building 99 may use the first three columns
		{ 99, 23, 40, 0 },
		{ 98, 21, 40, 1 }, // no other building may
		{ 98, 23, 40, 1 },
		{ 98, 24, 40, 0 },
		{ 98, 51, 40, 0 },
		{ 99, 52, 40, 1 }, // none may use the last three
		{ 98, 54, 40, 1 },
		{ 98, 30, 47, 1 }, // below the area
		{ 100, 50, 40, 1 }, // its row runs past the right edge
		{ 100, 30, 32, -1 }, // its second row starts above the area
		{ 100, 30, 33, 0 },
		{ 555, 30, 40, -1 }, // not in the building table
	};
	for (const Case &c : cases)
		EXPECT_EQ(m.CheckPlacement(Placed(c.id, c.x, c.y), 0, false, 3), c.result) << c.id << " at " << c.x << "," << c.y;
}

TEST_F(ArchitectureTest, FootprintMarksAndBlocks)
{
	ASSERT_EQ(m.AddBuilding(5, Placed(100, 30, 40), 3), 0);
	// The footprint grows to the right and upwards from the anchor 30, 40: columns 30 to 32, rows
	// 39 and 40.
	for (int x = 30; x <= 32; ++x)
		for (int y = 39; y <= 40; ++y)
			EXPECT_EQ(m.GetGridCell({ x, y }, 3, false), 5) << x << "," << y;
	EXPECT_EQ(m.GetGridCell({ 33, 40 }, 3, false), 0);
	EXPECT_EQ(m.GetGridCell({ 30, 38 }, 3, false), 0);
	EXPECT_EQ(m.Count(), 1);

	// 2 means a cell is taken; 32, 39 is the corner farthest from the anchor.
	EXPECT_EQ(m.CheckPlacement(Placed(98, 32, 39), 0, false, 3), 2);
	// At 31, 41 the building would cover columns 31 to 33 of rows 40 and 41, and so meet slot 5 in
	// row 40.
	EXPECT_EQ(m.CheckArea(Placed(100, 31, 41), 3), 2);
	EXPECT_EQ(m.CheckPlacement(Placed(98, 33, 40), 5, false, 3), -1) << "slot taken";
	// The flag lifts only the refusal of a taken slot; the cells are still checked.
	EXPECT_EQ(m.CheckPlacement(Placed(98, 33, 40), 5, true, 3), 0);
	EXPECT_FALSE(m.IsFootprintBlocked({}, Placed(100, 30, 40), 5, 3)) << "its own cells are ignored";

	// A road cell blocks placement.
	ASSERT_TRUE(m.SetGridCell({ 40, 42 }, 101, 3));
	EXPECT_EQ(m.CheckPlacement(Placed(98, 40, 42), 0, false, 3), 2);
	// Index 0 asks for the first free slot. Adding runs the placement check itself and answers -1
	// for a refusal, not the check's own 2.
	EXPECT_EQ(m.AddBuilding(0, Placed(98, 40, 42), 3), -1);

	EXPECT_TRUE(m.RemoveBuilding(5));
	EXPECT_EQ(m.GetGridCell({ 31, 39 }, 3, false), 0);
	EXPECT_EQ(m.Slot(5).Id, 0);
	EXPECT_EQ(m.Count(), 0);
	// The slot is empty by now, so a second removal has nothing to take away.
	EXPECT_FALSE(m.RemoveBuilding(5));
}

TEST_F(ArchitectureTest, APictureOfNoRowsOrNoColumnsCoversNoCell)
{
	for (const std::uint16_t id : { 102, 103 }) {
		SCOPED_TRACE(id);
		// Both rounds use slot 5, which is still filled at the end of the first.
		m.Clear();
		// Its anchor stands on another building and on a road piece: nothing blocks it.
		ASSERT_EQ(m.AddBuilding(5, Placed(98, 30, 40), 3), 0);
		ASSERT_TRUE(m.SetGridCell({ 31, 40 }, 150, 3));
		for (const int x : { 30, 31 }) {
			EXPECT_FALSE(m.IsFootprintBlocked({}, Placed(id, x, 40), 0, 3)) << x;
			EXPECT_EQ(m.CheckPlacement(Placed(id, x, 40), 0, false, 3), 0) << x;
		}
		ASSERT_EQ(m.AddBuilding(7, Placed(id, 30, 40), 3), 0);
		EXPECT_EQ(m.GetGridCell({ 30, 40 }, 3, false), 5) << "the anchor keeps the building under it";
		EXPECT_EQ(m.GetGridCell({ 31, 40 }, 3, false), 150);
		EXPECT_EQ(m.Slot(7).Id, id);
		EXPECT_TRUE(m.RemoveBuilding(7));
		EXPECT_EQ(m.GetGridCell({ 30, 40 }, 3, false), 5) << "its removal clears no cell";
		// The anchor itself must still lie in the building area.
		EXPECT_EQ(m.CheckPlacement(Placed(id, 21, 40), 0, false, 3), 1);
	}
}

TEST_F(ArchitectureTest, TableRefusals)
{
	// 0 and 101 lie outside the table; 1 and 100 are its first and last slots, still empty here.
	for (const std::uint16_t index : { 0, 1, 100, 101 })
		EXPECT_EQ(m.CanRemoveBuilding(index), -1) << index;
	// Every slot filled with a one-cell building.
	int placed = 0;
	// A row offers the 28 columns from 24 to 51, so 100 buildings fill rows 32 to 34 and 16 cells
	// of row 35. Cell 30, 46 stays free, and the refusal below can only come from the full table.
	for (int y = 32; y <= 46 && placed < 100; ++y)
		for (int x = 24; x <= 51 && placed < 100; ++x, ++placed)
			ASSERT_EQ(m.AddBuilding(0, Placed(98, x, y), 3), 0);
	EXPECT_EQ(m.Count(), 100);
	// 0 is no slot of the table, so it can stand for none free.
	EXPECT_EQ(m.FindFreeSlot(), 0);
	EXPECT_EQ(m.AddBuilding(0, Placed(98, 30, 46), 3), -1);

	TArchitectureMng bare;
	bare.SetLooks(&buildings, &elements);
	bare.SetUpForEntry(nullptr);
	EXPECT_EQ(bare.AddBuilding(1, Placed(98, 30, 40), 3), -1) << "no item table";
	EXPECT_TRUE(bare.IsFootprintBlocked({}, Placed(98, 30, 40), 0, 3));
	EXPECT_EQ(m.AddBuilding(101, Placed(98, 30, 40), 3), -1);
}

TEST_F(ArchitectureTest, ThePlayersManagerHoldsFloorZeroAndEachEntrysTheBuildingFloors)
{
	struct Case {
		const char *what;
		bool entry;
		std::array<CityRect, 4> floors;
	};
	const Case cases[] = {
		{ "made with the player", false, { CityRect { 29, 27, 44, 50 }, {}, {}, {} } },
		{ "made at a world entry", true,
		    { CityRect {}, GetBuildingAreaRect(1), GetBuildingAreaRect(2), GetBuildingAreaRect(3) } },
	};
	for (const Case &c : cases) {
		// A new manager for each case, so that no floor set by one set-up is mistaken for the work
		// of the other.
		TArchitectureMng fresh;
		if (c.entry)
			fresh.SetUpForEntry(nullptr);
		else
			fresh.SetUpForPlayer(nullptr);
		for (int floor = 0; floor <= 3; ++floor)
			EXPECT_EQ(fresh.FloorRect(floor), c.floors[static_cast<std::size_t>(floor)]) << c.what << ", floor " << floor;
	}
}

TEST_F(ArchitectureTest, LookUpAndStateOfRecords)
{
	ASSERT_EQ(m.AddBuilding(9, Placed(124, 30, 40, 2), 3), 0);
	ASSERT_EQ(m.AddBuilding(4, Placed(124, 35, 40, 1), 3), 0);
	// Slot 4 is found before slot 9 although it was filled later.
	EXPECT_EQ(m.FindBuildingById(124, 255, 0), 4);
	EXPECT_EQ(m.FindBuildingById(124, 255, 1), 0);
	// An empty slot has the id 0, so a search for 0 must not return one.
	EXPECT_EQ(m.FindBuildingById(0, 1, 0), 0);

	m.SetBuildingState(124, 9, 3, 777, 0);
	EXPECT_EQ(m.Slot(9).State, 3);
	EXPECT_EQ(m.Slot(9).Durability, 777);
	EXPECT_EQ(m.Slot(9).Level, 2) << "level 0 keeps the level";
	m.SetBuildingState(124, 9, 1, 5, 3);
	EXPECT_EQ(m.Slot(9).Level, 3);
	m.SetBuildingState(138, 9, 8, 8, 8); // another id: nothing changes
	EXPECT_EQ(m.Slot(9).State, 1);
}

TEST_F(ArchitectureTest, CityCodeStoresThroughTheGrid)
{
	// City code sees the manager only through this interface, so the calls below must reach the
	// same cells and records as the manager's own.
	CityGrid &grid = m;
	grid.SetGridEdge(2);
	EXPECT_EQ(m.FloorRect(m.CityFloor()), GetBuildingAreaRect(2));
	TSceElementRec look;
	grid.Store(12, Placed(100, 30, 40), look, 2);
	ASSERT_NE(grid.Record(12), nullptr);
	EXPECT_EQ(grid.Record(12)->Id, 100);
	EXPECT_EQ(grid.Occupancy(32, 39), 12);
	EXPECT_EQ(grid.Occupancy(20, 39), 255);
	// These are grid cells: 10, 10 is city cell 30, 34, and column 30 below is city column 50.
	EXPECT_TRUE(grid.StageAccepts(10, 10, 2));
	EXPECT_FALSE(grid.StageAccepts(30, 10, 2)) << "column 50 lies right of area 2";
	EXPECT_EQ(grid.CellPixel(21, 32), (ScreenPoint { 999, 377 }));
	// Storing under a number in use moves the building. Columns 30 to 32 and 35 to 37 do not
	// overlap, so a cell left over from the old place would show.
	grid.Store(12, Placed(100, 35, 40), look, 2);
	EXPECT_EQ(grid.Occupancy(32, 39), 0) << "the old footprint goes with the record";
	EXPECT_EQ(grid.Occupancy(37, 39), 12);
	grid.Forget(12);
	EXPECT_EQ(grid.Record(12), nullptr);
	EXPECT_EQ(grid.Occupancy(37, 39), 0);
}

TEST_F(ArchitectureTest, WalkingPaths)
{
	// A clear line needs only 2 points; a count of 0 below means no path was found.
	EXPECT_EQ(PathLength({ 30, 40 }, { 33, 40 }), 2) << "a clear straight line";
	// Roads and building 122 do not block walking; another building does.
	for (int y = 32; y <= 46; ++y)
		m.SetGridCell({ 31, y }, 120, 3);
	ASSERT_EQ(m.AddBuilding(1, Placed(122, 32, 40), 3), 0);
	EXPECT_EQ(PathLength({ 30, 40 }, { 33, 40 }), 2);
	// Slot 2 is filled far from the walk, so that the 2 written down column 31 next names a real
	// building that blocks. The column spans every row of the floor and leaves no way round.
	ASSERT_EQ(m.AddBuilding(2, Placed(98, 45, 45), 3), 0);
	for (int y = 32; y <= 46; ++y)
		m.SetGridCell({ 31, y }, 2, 3);
	EXPECT_EQ(PathLength({ 30, 40 }, { 33, 40 }), 0) << "a wall across the floor";
	// Far along one axis the straight line stops at the city's reach and the search goes on.
	EXPECT_GT(PathLength({ 32, 36 }, { 50, 36 }), 2);
	// 12 columns are still within one straight line, while the 18 columns above are not.
	EXPECT_EQ(PathLength({ 32, 36 }, { 44, 36 }), 2);
}

} // namespace
} // namespace orvel::test
