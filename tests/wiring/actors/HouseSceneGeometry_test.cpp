// The house grid geometry the house scene puts its characters on: map points to grid
// cells against the furniture table's own placing, and the house areas of the floors.
#include <gtest/gtest.h>

#include "items/HouseFurniture.h"
#include "wiring/actors/HouseSceneGeometry.h"

namespace orvel {
namespace {

TEST(HouseSceneGeometryTest, MapPointsFallInTheCellWhoseDiamondHoldsThem)
{
	THouseFurniture furniture;
	const HousePoint top = furniture.CellToPixel(21, 32);
	const HousePoint origin = furniture.CellToPixel(1, 1);
	const struct {
		std::int32_t x, y;
		HouseCell cell;
	} cases[] = {
		{ top.X, top.Y, { 21, 32 } }, // the top vertex belongs to its cell
		{ top.X, top.Y + 15, { 21, 32 } }, // the centre
		{ top.X, top.Y + 29, { 21, 32 } },
		{ top.X, top.Y - 1, { 20, 31 } }, // just above: the bottom of the cell behind
		{ top.X + 30, top.Y + 15, { 22, 32 } }, // the right vertex starts the next column
		{ top.X - 29, top.Y + 15, { 21, 32 } },
		{ top.X - 30, top.Y + 15, { 21, 33 } },
		// Outside the grid: half a cell out gives -1, a whole cell out -2.
		{ origin.X, origin.Y - 45, { -1, -1 } },
		{ origin.X, origin.Y - 60, { -2, -2 } },
	};
	for (const auto &c : cases)
		EXPECT_EQ(HouseCellOfPixel(furniture, c.x, c.y), c.cell) << c.x << "," << c.y;

	// The sample house's middle of the main floor.
	EXPECT_EQ(HouseCellOfPixel(furniture, 775, 577), (HouseCell { 36, 43 }));
	furniture.SetOrigin(0, 0);
	EXPECT_EQ(HouseCellOfPixel(furniture, 0, 15), (HouseCell { 1, 1 }));
}

TEST(HouseSceneGeometryTest, AreasOfTheFloorsByCell)
{
	const struct {
		std::int32_t column, row;
		std::uint8_t floor, area;
	} cases[] = {
		{ 29, 38, 1, 1 }, { 44, 50, 1, 1 }, { 28, 38, 1, 0 }, { 30, 37, 1, 0 }, { 30, 33, 0, 2 }, { 30, 28, 0, 3 },
		{ 30, 26, 0, 0 }, { 31, 39, 5, 4 }, { 31, 27, 5, 5 }, { 42, 15, 5, 6 }, { 43, 40, 5, 0 }, { 26, 22, 6, 7 },
		{ 39, 34, 6, 0 }, { 35, 40, 7, 0 }, // not a floor
	};
	for (const auto &c : cases)
		EXPECT_EQ(HouseAreaAt(c.column, c.row, c.floor), c.area) << c.column << "," << c.row << " on " << +c.floor;
}

} // namespace
} // namespace orvel
