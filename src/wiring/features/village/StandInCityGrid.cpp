// A stand-in for the player's city grid (composition root).
#include "wiring/features/village/StandInCityGrid.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "world/Hobra_Swm.h"

namespace orvel {

// Keeps building records by position, 1 to 100, and a map from each covered cell to its occupant.
// Store and Forget change both together, so a cell should not outlive the record that marked it.
// Steps between cells, and the conversions between cells and map pixels, follow one diamond
// layout. The road queries read occupants 101 to 200 as road pieces 1 to 100.
void StandInCityGrid::Clear()
{
	records_ = {};
	cells_.clear();
}

void StandInCityGrid::Store(int Position, const rPlacedBuildingRec &Record, const TSceElementRec &Look, int)
{
	if (Position < 1 || Position > 100) return;
	// Storing a position again first drops its old footprint; cells the new one does not cover
	// would otherwise stay marked.
	Forget(Position);
	records_[static_cast<std::size_t>(Position)] = Record;
	GridCell across { Record.X, Record.Y };
	// SizeX rows go along Y and SizeY cells along falling X. A record at (10, 10) of size 2 by 3
	// marks X 10, 9 and 8 for Y 10 and again for Y 11. A size of 0 counts as 1, and a cell already
	// taken passes to the new position.
	for (int w = 0; w < std::max<int>(1, Look.SizeX); ++w) {
		GridCell cell = across;
		for (int h = 0; h < std::max<int>(1, Look.SizeY); ++h) {
			cells_[{ cell.X, cell.Y }] = Position;
			cell = Step(cell, 3);
		}
		across = Step(across, 4);
	}
}

void StandInCityGrid::Forget(int Position)
{
	if (Position < 1 || Position > 100) return;
	records_[static_cast<std::size_t>(Position)].reset();
	std::erase_if(cells_, [Position](const auto &e) { return e.second == Position; });
}

rPlacedBuildingRec *StandInCityGrid::Record(int Position)
{
	if (Position < 1 || Position > 100) return nullptr;
	auto &r = records_[static_cast<std::size_t>(Position)];
	// The pointer leads to the stored record itself and ends with Forget or Clear. Changing X or Y
	// through it does not move the marked cells; only Store does.
	return r ? &*r : nullptr;
}

const rPlacedBuildingRec *StandInCityGrid::Record(int Position) const
{
	if (Position < 1 || Position > 100) return nullptr;
	const auto &r = records_[static_cast<std::size_t>(Position)];
	return r ? &*r : nullptr;
}

int StandInCityGrid::Occupancy(int X, int Y) const
{
	const auto it = cells_.find({ X, Y });
	return it != cells_.end() ? it->second : 0;
}

GridCell StandInCityGrid::Step(GridCell Cell, int Direction) const
{
	switch (Direction) {
	case 1:
		return { Cell.X, Cell.Y - 1 };
	case 2:
		return { Cell.X + 1, Cell.Y };
	case 3:
		return { Cell.X - 1, Cell.Y };
	case 4:
		return { Cell.X, Cell.Y + 1 };
	default:
		return Cell;
	}
}

// Diamond cells of 100 by 50 pixels; cell (30, 35) lies at (800, 600) of the city map.
ScreenPoint StandInCityGrid::CellPixel(int X, int Y) const { return { 1050 + (X - Y) * 50, (X + Y) * 25 - 1025 }; }

// The diamond whose centre, 50 and 25 pixels into its cell's box, lies nearest.
GridCell StandInCityGrid::CellAt(std::int32_t MapX, std::int32_t MapY) const
{
	// Inverse of CellPixel for centres: (850, 625) gives across -5 and down 65, so cell (30, 35).
	// Floor, unlike a plain cast, also rounds evenly below zero.
	const double across = (MapX - 1100) / 50.0, down = (MapY + 1000) / 25.0;
	return { static_cast<int>(std::floor((across + down) / 2 + 0.5)), static_cast<int>(std::floor((down - across) / 2 + 0.5)) };
}

int StandInCityGrid::RoadAt(int X, int Y) const
{
	const int occupant = Occupancy(X, Y);
	return occupant > 100 && occupant <= 200 ? occupant - 100 : 0;
}

bool StandInCityGrid::HasFreeRoadPiece() const
{
	// A piece may cover several cells, so the set counts each number once.
	std::set<int> pieces;
	for (const auto &[cell, occupant] : cells_)
		if (occupant > 100 && occupant <= 200) pieces.insert(occupant);
	return pieces.size() < 100;
}

} // namespace orvel
