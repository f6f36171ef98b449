// The diamond (isometric) cell grid of the house and city placement managers (housing and
// furniture): cell size and edge slopes, the grid fitted around a pixel area, and the
// conversions between cells and pixels relative to the grid's origin.
#pragma once

#include <array>
#include <cstdint>

#include "features/housing/Zello_FurnitureRec.h"

namespace orvel {

struct GridPoint {
	std::int32_t X = 0, Y = 0;
	bool operator==(const GridPoint &) const = default;
};

// A point with the layer it belongs to (CellToPixel's answer).
struct GridPixel {
	std::int32_t X = 0, Y = 0, Layer = 0;
	bool operator==(const GridPixel &) const = default;
};

class TDiamondGrid {
public:
	// Stores the cell size and the slopes of the diamond's four edges.
	void SetCellSize(std::int32_t w, std::int32_t h);
	// Stores the counts and computes the four corners relative to the origin.
	void SetGridSize(std::int32_t xCount, std::int32_t yCount, std::int32_t layers);
	// The grid that encloses a pixel rectangle: origin and counts (five layers).
	void FitGridToArea(std::int32_t areaW, std::int32_t areaH);
	bool SetupGrid(std::int32_t cellW, std::int32_t cellH, std::int32_t areaW, std::int32_t areaH)
	{
		SetCellSize(cellW, cellH);
		FitGridToArea(areaW, areaH);
		return true;
	}
	void SetOrigin(std::int32_t x, std::int32_t y) { OX = x, OY = y; }

	// The top vertex of a cell's diamond in map pixels, 30 pixels higher per layer above the
	// first; (-1, -1) for a coordinate outside 0..1000. With useOwn false the passed count
	// and origin stand for the grid's own.
	GridPixel CellToPixel(
	    const rCell3Rec &cell, bool useOwn, std::int32_t yCount = 0, std::int32_t ox = 0, std::int32_t oy = 0) const;
	GridPixel CellToPixel(const rCell3Rec &cell) const { return CellToPixel(cell, true); }
	// The cell whose diamond holds a point relative to the origin; the layer is copied.
	rCell3Rec PointToCell(std::int32_t px, std::int32_t py, std::int32_t layer) const;
	// The same for a map pixel: the origin is subtracted, layer 1.
	rCell3Rec PixelToCell(std::int32_t x, std::int32_t y) const { return PointToCell(x - OX, y - OY, 1); }
	// The centre of a layer-1 cell's diamond in map pixels.
	GridPoint CellCentre(std::int32_t x, std::int32_t y) const;

	std::int32_t XCount = 0, YCount = 0, Layers = 5;
	std::int32_t OX = 0, OY = 0;
	std::int32_t CellW = 0, CellH = 0;
	std::array<GridPoint, 5> Corners {}; // 1 top, 2 right, 3 bottom, 4 left
	std::array<double, 5> Slopes {};
};

} // namespace orvel
