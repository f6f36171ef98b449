// The house grid geometry the house scene needs of the furniture manager until it is
// built (wiring): a map point's grid cell, the inverse of the furniture table's own
// cell-to-pixel placing, and the house area a cell lies in.
#pragma once

#include <cstdint>

namespace orvel {

class THouseFurniture;

struct HouseCell {
	std::int32_t Column = 0, Row = 0;
	bool operator==(const HouseCell &) const = default;
};

// The cell whose diamond (top vertex at the cell's pixel point, centre half a cell lower)
// holds the map point; points left of or above the grid give negative cells.
HouseCell HouseCellOfPixel(const THouseFurniture &furniture, std::int32_t x, std::int32_t y);

// The house area 1..7 holding the cell on a floor (0, 1, 5, 6); 0 outside them all.
std::uint8_t HouseAreaAt(std::int32_t column, std::int32_t row, std::uint8_t floor);

} // namespace orvel
