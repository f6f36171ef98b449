// The house grid geometry of the house scene.
#include "wiring/actors/HouseSceneGeometry.h"

#include <cmath>

#include "items/HouseFurniture.h"

namespace orvel {

HouseCell HouseCellOfPixel(const THouseFurniture &furniture, std::int32_t x, std::int32_t y)
{
	// Cell (1, 1) has its top vertex at the grid origin.
	const HousePoint origin = furniture.CellToPixel(1, 1);
	const double across = static_cast<double>(x - origin.X) / THouseFurniture::kCellW;
	const double down = static_cast<double>(y - origin.Y) / THouseFurniture::kCellH;
	// A whole negative value still falls one cell further out, as the manager's own does.
	const auto cell = [](double u) {
		const auto whole = static_cast<std::int32_t>(std::trunc(u));
		return u >= 0 ? whole : whole - 1;
	};
	return { cell(across + down + 1), cell(down - across + 1) };
}

std::uint8_t HouseAreaAt(std::int32_t column, std::int32_t row, std::uint8_t floor)
{
	const auto within = [&](std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
		return column >= left && column <= right && row >= top && row <= bottom;
	};
	if (floor == 1 && within(29, 38, 44, 50)) return 1;
	if (floor == 0 && within(29, 32, 44, 50)) return 2;
	if (floor == 0 && within(29, 27, 44, 50)) return 3;
	if (floor == 5 && within(31, 39, 42, 50)) return 4;
	if (floor == 5 && within(31, 27, 42, 50)) return 5;
	if (floor == 5 && within(31, 15, 42, 50)) return 6;
	if (floor == 6 && within(26, 22, 38, 34)) return 7;
	return 0;
}

} // namespace orvel
