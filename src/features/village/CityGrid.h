// What the city manager needs of the player's city grid `TArchitectureMng` (village
// subsystem): the placed-building records by position, the occupancy of the city cells,
// the four neighbour steps of the grid, the stage test and a cell's pixel position.
#pragma once

#include <cstdint>

#include "world/CellGrid.h"

namespace orvel {

struct rPlacedBuildingRec;
struct TSceElementRec;

class CityGrid {
public:
	virtual ~CityGrid() = default;
	virtual void Clear() = 0;
	// Keeps the record at Position (1..100) and marks the cells its look covers.
	virtual void Store(int Position, const rPlacedBuildingRec &Record, const TSceElementRec &Look, int Stage) = 0;
	virtual void Forget(int Position) = 0;
	// The record at Position; nullptr for none or a position outside 1..100.
	virtual rPlacedBuildingRec *Record(int Position) = 0;
	virtual const rPlacedBuildingRec *Record(int Position) const = 0;
	// 0 free, 1..100 a placed building's position, 101..200 a road piece; 255 outside.
	virtual int Occupancy(int X, int Y) const = 0;
	// The neighbour of a cell in direction 1..4 (1 and 4 on one axis, 2 and 3 on the other).
	virtual GridCell Step(GridCell Cell, int Direction) const = 0;
	// The reach-grid cell (column 1..34, row 1..22) lies inside the stage's rectangle.
	virtual bool StageAccepts(int Column, int Row, int Stage) const = 0;
	// The map pixel position of a city cell.
	virtual ScreenPoint CellPixel(int X, int Y) const = 0;
	virtual void SetGridEdge(int Stage) = 0;
	// The cell that holds a map pixel point.
	virtual GridCell CellAt(std::int32_t MapX, std::int32_t MapY) const = 0;
	// The road manager's share: the road piece 1..100 lying on a cell (0: none) and whether
	// one of its 100 pieces is still free.
	virtual int RoadAt(int X, int Y) const = 0;
	virtual bool HasFreeRoadPiece() const = 0;
	// Moves on with every change of what Occupancy and StageAccepts answer, to a number no
	// grid had before, so an answer kept with it holds while it stands; 0 when the grid
	// cannot tell (its cells are asked every time).
	virtual std::uint64_t Revision() const = 0;
};

} // namespace orvel
