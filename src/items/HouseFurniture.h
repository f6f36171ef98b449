// The house's placed-furniture table and occupancy grids (item model side): the records
// 1..130 of the house shown, one grid per house floor (0, 1, 5, 6), the furnishable
// rectangle of each floor and the diamond geometry from house cells to map pixels. The
// housing windows' own furniture manager grows out of this; until then the utensil
// manager keeps it.
#pragma once

#include <array>
#include <cstdint>

#include "items/Gd_Utensil.h"

namespace orvel {

class TFItem;

struct HouseRect {
	std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
	bool operator==(const HouseRect &) const = default;
};

struct HousePoint {
	std::int32_t X = 0, Y = 0;
	bool operator==(const HousePoint &) const = default;
};

// The furnishable rectangle of a house layout 1..7, in house cells; empty for other values.
HouseRect GetHouseLayoutRect(int layout);

class THouseFurniture {
public:
	static constexpr int kPieces = 130;
	// Grid cell (gx, gy) is house cell (gx + 26, gy + 14); gx 1..18, gy 1..36, layers 1..5.
	static constexpr int kGridX = 18, kGridY = 36, kLayers = 5;
	static constexpr std::uint8_t kOutside = 255;
	// Cells are 60 x 30 pixels; the origin is where the diamond starts in map pixels.
	static constexpr std::int32_t kCellW = 60, kCellH = 30;

	void SetItemTable(const TFItem *items) { items_ = items; }
	void SetOrigin(std::int32_t x, std::int32_t y) { origin_ = { x, y }; }

	// Records, count, the occupancy grids and the flags.
	void Clear();
	rPlacedFurnitureRec &Record(int number);
	const rPlacedFurnitureRec &Record(int number) const;
	std::uint16_t Count() const { return count_; }
	// Stores the record; marks its footprint when it stands on the grid.
	void StoreRecord(int number, const rPlacedFurnitureRec &record);
	void RemoveRecord(int number);
	// Puts piece Number into the first free child entry of Container; the entry 1..10, or 0.
	int LinkInto(int number, int container);

	std::uint8_t GetGridCell(std::int32_t x, std::int32_t y, std::int32_t layer, int layout) const;
	void MarkFootprint(const rPlacedFurnitureRec &record, std::uint8_t value, int layout);
	// The record's footprint anchored at its cell in the grid of its layout byte: 0 when
	// every cell is free, 1 when one is taken or lies outside, or the item is unknown.
	std::uint8_t CanPlaceFurniture(const rPlacedFurnitureRec &record) const;
	// The first free record number 1..130; 0 when all are taken.
	int FindFreeSlot() const;
	void SetGridEdge(const HouseRect &rect, int area);
	HouseRect GridEdge(int area) const;
	// The top point of a house cell in map pixels, a layer 30 pixels higher each.
	HousePoint CellToPixel(std::int32_t x, std::int32_t y, std::int32_t layer = 1) const;
	// The house cell whose diamond holds a map point.
	HousePoint PixelToCell(std::int32_t mapX, std::int32_t mapY) const;
	// A door or wall piece is blocked when a barrier (39367) of its direction stands on its
	// wall line: the same row for direction 0, the same column for direction 1.
	bool IsDoorBlocked(int number) const;

private:
	// Width along x, depth along y and height in layers (item bytes 402, 401, 403), turned.
	void Footprint(const rPlacedFurnitureRec &record, int &w, int &d, int &h) const;
	std::uint8_t *GridByte(std::int32_t x, std::int32_t y, std::int32_t layer, int layout);
	static int GridOf(int layout);

	const TFItem *items_ = nullptr;
	std::array<rPlacedFurnitureRec, kPieces + 1> records_ {};
	std::uint16_t count_ = 0;
	std::array<std::array<std::uint8_t, (kGridX + 1) * (kGridY + 1) * (kLayers + 1)>, 4> grids_ {};
	std::array<HouseRect, 8> edges_ {};
	HousePoint origin_ { 1000, -600 };
};

} // namespace orvel
