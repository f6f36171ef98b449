// The furniture placement manager (housing and furniture): `TZello_FurnitureMng`, the
// table of the up to 130 pieces placed in the house the player is in, one occupancy grid
// per ordinary house floor (0, 1, 5, 6), the furnishable rectangle of each floor, the
// diamond geometry from house cells to map pixels and back, the placement, move,
// stacking and access questions of the housing windows, and the house's walking paths.
// The server owns the truth: the house messages fill the table; nothing here sends.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "features/housing/DiamondGrid.h"
#include "features/housing/FurnitureHost.h"
#include "features/housing/GridPath.h"
#include "features/housing/Zello_FurnitureRec.h"

namespace orvel {

class TFItem;

// A rectangle of house cells, all edges inclusive.
struct HouseRect {
	std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
	bool operator==(const HouseRect &) const = default;
};

using HousePoint = GridPoint;

// The rectangle of a house area 1..7; empty for any other number.
HouseRect GetHouseAreaRect(int area);
// The house area holding a cell on a floor, tested 1 to 7 in order; 0 when none does.
std::uint8_t GetHouseAreaAt(std::int32_t x, std::int32_t y, int floor);

class TZello_FurnitureMng {
public:
	static constexpr int kPieces = 130;
	// Grid cell (gx, gy) is house cell (gx + 26, gy + 14); gx 1..18, gy 1..36, layers 1..5.
	static constexpr int kGridX = 18, kGridY = 36, kLayers = 5;
	static constexpr std::uint8_t kOutside = 255;
	static constexpr std::uint8_t kPillar = 201;
	static constexpr std::uint16_t kBarrier = 39367;

	TZello_FurnitureMng();
	~TZello_FurnitureMng();
	TZello_FurnitureMng(const TZello_FurnitureMng &) = delete;
	TZello_FurnitureMng &operator=(const TZello_FurnitureMng &) = delete;

	// Set-up and geometry.
	void SetItemTable(const TFItem *items) { items_ = items; }
	const TFItem *ItemTable() const { return items_; }
	void SetHost(FurnitureHost *host) { host_ = host; }
	void SetCellSize(std::int32_t w, std::int32_t h) { grid_.SetCellSize(w, h); }
	void SetGridSize(std::int32_t x, std::int32_t y, std::int32_t layers) { grid_.SetGridSize(x, y, layers); }
	void FitGridToArea(std::int32_t w, std::int32_t h) { grid_.FitGridToArea(w, h); }
	bool SetupGrid(std::int32_t cellW, std::int32_t cellH, std::int32_t areaW, std::int32_t areaH)
	{
		return grid_.SetupGrid(cellW, cellH, areaW, areaH);
	}
	void SetOrigin(std::int32_t x, std::int32_t y) { grid_.SetOrigin(x, y); }
	const TDiamondGrid &Grid() const { return grid_; }
	// Stores a floor's furnishable rectangle when it lies inside the grid.
	void SetFloorRect(const HouseRect &rect, int floor);
	HouseRect FloorRect(int floor) const;
	GridPixel CellToPixel(const rCell3Rec &cell, bool useOwn = true, std::int32_t yCount = 0, std::int32_t ox = 0,
	    std::int32_t oy = 0) const
	{
		return grid_.CellToPixel(cell, useOwn, yCount, ox, oy);
	}
	GridPoint CellToPixel(std::int32_t x, std::int32_t y, std::int32_t layer = 1) const
	{
		const GridPixel p = grid_.CellToPixel(MakeCell3(x, y, layer));
		return { p.X, p.Y };
	}
	rCell3Rec PointToCell(std::int32_t px, std::int32_t py, std::int32_t layer) const
	{
		return grid_.PointToCell(px, py, layer);
	}
	rCell3Rec PixelToCell(std::int32_t x, std::int32_t y) const { return grid_.PixelToCell(x, y); }
	// The house cell (column, row) under a map pixel.
	GridPoint HouseCellOfPixel(std::int32_t x, std::int32_t y) const
	{
		const rCell3Rec c = PixelToCell(x, y);
		return { c.x, c.y };
	}
	// Path cells 1..Count turned in place into the centres of their diamonds.
	void CellsToPixels(std::span<GridPoint> path, int count) const;
	// The walking path from Start to Goal (map points with the origin subtracted) on a
	// floor's grid, in view; Count 0 is no path.
	void FindPath(GridPoint start, GridPoint goal, int mode, std::int32_t viewLeft, std::int32_t viewTop,
	    std::int32_t viewWidth, std::int32_t viewHeight, int &count, std::span<GridPoint> path, int floor);
	// The origins the house-floor message switches between (A floors 2 and up, B 0 and 1).
	GridPoint OriginA, OriginB;
	void UseFloorOrigin(int floor);

	// The table and the grids.
	std::int8_t AddFurniture(int index, const rPlacedFurnitureRec &rec, bool checkWall);
	bool RemoveFurniture(int index);
	void ClearAll();
	std::uint8_t LinkFurniture(int child, int container);
	std::uint16_t FindFreeSlot() const;
	std::uint8_t FindFurnitureById(std::uint16_t id, int floor, bool placedOnly) const;
	std::uint16_t FindPieceAt(const rCell3Rec &cell) const;
	int FindMatchingFurniture(int index, std::uint16_t id, int mode, int range, int other) const;
	rPlacedFurnitureRec &Record(int index);
	const rPlacedFurnitureRec &Record(int index) const;
	std::uint16_t Count() const { return count_; }
	std::uint8_t GetGridCell(const rCell3Rec &cell, int floor) const;
	std::uint8_t GetGridCell(std::int32_t x, std::int32_t y, std::int32_t layer, int floor) const
	{
		return GetGridCell(MakeCell3(x, y, layer), floor);
	}
	bool SetGridCell(const rCell3Rec &cell, std::uint8_t value, int floor);
	std::uint8_t GetGridCellRaw(const rCell3Rec &gridCell, int floor) const;
	bool MarkFootprint(const rPlacedFurnitureRec &rec, std::uint8_t value, int floor);
	bool IsInFloorRect(const rCell3Rec &cell, int floor) const;

	// Placement tests and queries.
	std::int8_t CheckPlacement(const rPlacedFurnitureRec &rec, int index, bool checkWall) const;
	bool IsCellBlocked(const rCell3Rec &cell, int code, int ignoreIndex, int floor) const;
	// The seat strip beside a piece (a piano) is free: for an unturned piece the column left
	// of it (side 3) or right of it, for a turned one the row above it (side 2) or below it.
	// An item the table does not know passes.
	bool HasFreeSeats(std::uint16_t itemId, int piece, int sideUnturned, int sideTurned) const;
	bool IsFootprintBlocked(const rCell3Rec &cell, const rPlacedFurnitureRec &rec, int ignoreIndex) const;
	std::uint8_t CheckMove(int index, const rPlacedFurnitureRec &newRec) const;
	bool HasStackedItems(int index) const;
	std::int8_t CanRemoveFurniture(int index) const;
	bool IsAccessBlocked(int index) const;
	std::uint16_t FindPieceAtCell(const rCell3Rec &cell) const;
	void UpdateHover(std::int32_t x, std::int32_t y);
	GridPoint GetPlayerCell() const;
	// The piece behind a utensil is in a part of the house the player sees: its floor and
	// its map position.
	bool IsPieceVisible(int pieceFloor, std::int32_t x, std::int32_t y) const;
	void SetEditMode(std::uint8_t mode);
	bool PutBackHeldPiece();

	rCell3Rec HoverCell;
	std::uint8_t HoverIndex = 0;
	std::uint8_t EditMode = 0;
	std::uint16_t HeldIndex = 0;
	rPlacedFurnitureRec HeldRec;
	// Written every frame by the house scene.
	std::uint8_t PlayerArea = 0, ViewOpen = 0;

private:
	using FloorGrid = std::array<std::uint8_t, (kGridX + 1) * (kGridY + 1) * (kLayers + 1)>;
	friend class FurnitureGridReader;
	// Width along x, depth along y, height in layers (item bytes 402, 401, 403).
	bool Footprint(const rPlacedFurnitureRec &rec, bool turned, int &w, int &d, int &h) const;
	bool Known(std::uint16_t id) const;
	std::uint8_t Flags(std::uint16_t id) const;
	static int GridOf(int floor);
	static std::size_t CellIndex(const rCell3Rec &gridCell);
	std::uint8_t PlayerFloor() const { return host_ != nullptr ? host_->PlayerFloor() : 0; }
	HouseRect OpenRect(int floor) const;
	HouseRect WallReference() const;
	bool WallBehindHolds(const rPlacedFurnitureRec &rec, int w, int d, int h) const;
	void StationChanged(std::uint16_t id);

	TDiamondGrid grid_;
	const TFItem *items_ = nullptr;
	FurnitureHost *host_ = nullptr;
	std::array<rPlacedFurnitureRec, kPieces + 1> table_ {};
	std::uint16_t count_ = 0;
	std::array<FloorGrid, 4> grids_ {};
	std::array<HouseRect, 8> floorRects_ {};
	std::unique_ptr<TGridPathFinder> finder_;
};

// The set-up every entry into the world gives a fresh manager: the 60 x 30 house grid,
// the four floors' rectangles, origins A and B, edit mode 1.
void SetupHouseFurniture(TZello_FurnitureMng &m, const TFItem *items);

} // namespace orvel
