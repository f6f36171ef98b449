// The occupancy grid behind an item window (item model): which item covers each cell, so
// that items of several cells can be placed, stacked up to a limit, searched for room and
// removed. It holds no item instances and draws nothing.
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

class TFItem;

struct TGridCell {
	std::uint8_t Anchor = 0; // the top-left cell of the covering item; 0 free
	std::uint16_t ItemId = 0;
	std::uint8_t Count = 0;
	bool operator==(const TGridCell &) const = default;
};

struct TGridSize {
	int Width = 1;
	int Height = 1;
};

struct TGridRect {
	int Left = 0, Top = 0, Right = 0, Bottom = 0; // columns 1..5, rows from 0
};

class TZello_ItemGrid {
public:
	static constexpr int kMaxCells = 50;
	static constexpr int kRowWidth = 5;

	// A grid of 50, 25 or 10 cells (any other count gets the rows of 50).
	TZello_ItemGrid(const TFItem *Table = nullptr, std::uint8_t MaxStack = 50, std::uint8_t CellCount = 50);

	void Clear();
	bool SetItemTable(const TFItem *Table);
	const TFItem *ItemTable() const { return table_; }
	std::uint8_t CellCount() const { return cellCount_; }
	std::uint8_t MaxStack() const { return maxStack_; }
	std::uint8_t LastRow() const { return lastRow_; }
	// The last row (from 0) an item may reach; the pack's size moves it.
	void SetLastRow(std::uint8_t Row) { lastRow_ = Row; }
	// Cell 0..50; anything else reads as a free cell.
	TGridCell Cell(int cell) const;

	// The footprint of an item; 0 in either record byte, or an unknown id, gives 1 x 1.
	TGridSize GetItemSize(std::uint16_t ItemId, const TFItem *Table = nullptr) const;
	static TGridRect CellRect(int Cell, TGridSize Size);
	// False when the walk met a cell outside 0..50 (the cells before it stay written).
	bool FillCells(const TGridRect &Rect, std::uint8_t Anchor, std::uint16_t ItemId, std::uint8_t Count);
	bool IsItemStackable(std::uint16_t ItemId) const;
	// The first cell whose footprint lies on free cells; stacks count as taken.
	int FindFreeCell(std::uint16_t ItemId) const;
	// How many of Count pieces Cell can take; IgnoreAnchor names an item whose cells count as free.
	int CountAddable(int Cell, std::uint16_t ItemId, int Count, int IgnoreAnchor) const;
	// The first cell from StartCell on that takes the whole count; never splits it.
	int FindPlaceFor(std::uint16_t ItemId, int Count, int StartCell) const;
	// Puts pieces at Cell, or at a searched cell when Cell is 0 (handed back); the number placed.
	int AddItem(std::uint16_t ItemId, int Count, int &Cell);
	bool RemoveItem(int Cell, int Count);
	// Copies this grid's cells 1..CellCount into Dest.
	bool CopyTo(TZello_ItemGrid *Dest) const;

private:
	bool Knows(std::uint16_t ItemId) const;

	std::array<TGridCell, kMaxCells + 1> cells_ {};
	const TFItem *table_ = nullptr;
	std::uint8_t cellCount_ = 50;
	std::uint8_t maxStack_ = 50;
	std::uint8_t firstColumn_ = 1;
	std::uint8_t lastColumn_ = 5;
	std::uint8_t firstRow_ = 0;
	std::uint8_t lastRow_ = 9;
};

} // namespace orvel
