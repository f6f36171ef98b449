// The occupancy grid behind an item window.
#include "items/Zello_ItemGrid.h"

#include <algorithm>

#include "data/TFItem.h"

namespace orvel {

// Tracks which item covers each cell of a grid five cells wide, numbered from 1. Placing an item
// goes from a size lookup to a rectangle, then a room check, and last a write of the same anchor,
// id and count into every covered cell. Searches and removals rely on that: a cell is free when
// its anchor is 0, and a stack's count can be read at its anchor. Item ids and sizes come from the
// item table, so without one nothing can be placed.
TZello_ItemGrid::TZello_ItemGrid(const TFItem *Table, std::uint8_t MaxStack, std::uint8_t CellCount)
    : table_(Table)
    , cellCount_(std::min<std::uint8_t>(CellCount, kMaxCells))
    , maxStack_(MaxStack)
{
	// The raw argument decides the last row, counted from 0: 25 cells end at row 4, 10 cells at
	// row 1, and all other counts at row 9.
	lastRow_ = CellCount == 25 ? 4 : CellCount == 10 ? 1 : 9;
}

void TZello_ItemGrid::Clear() { cells_.fill({}); }

bool TZello_ItemGrid::SetItemTable(const TFItem *Table)
{
	table_ = Table;
	return true;
}

TGridCell TZello_ItemGrid::Cell(int cell) const
{
	if (cell < 0 || cell > kMaxCells) return {};
	return cells_[static_cast<std::size_t>(cell)];
}

// An index of 0 from the table means the id is unknown.
bool TZello_ItemGrid::Knows(std::uint16_t ItemId) const
{
	return table_ != nullptr && ItemId != 0 && table_->IndexOfId(ItemId) != 0;
}

// A table passed in replaces the grid's own for this call only, so a grid without a table can
// still measure items.
TGridSize TZello_ItemGrid::GetItemSize(std::uint16_t ItemId, const TFItem *Table) const
{
	const TFItem *table = Table != nullptr ? Table : table_;
	if (table == nullptr || ItemId == 0 || table->IndexOfId(ItemId) == 0) return {};
	const rItemRec &rec = table->GetItemRecord(ItemId);
	if (rec.BagCellsAcross == 0 || rec.BagCellsDown == 0) return {};
	return { rec.BagCellsAcross, rec.BagCellsDown };
}

// Cell numbers start at 1, hence the minus one before dividing. Cell 7 with a 2 x 3 item gives Top
// 1, Left 2, Right 3, Bottom 3; both ends are inclusive.
TGridRect TZello_ItemGrid::CellRect(int Cell, TGridSize Size)
{
	TGridRect rect;
	rect.Top = (Cell - 1) / kRowWidth;
	rect.Left = Cell - rect.Top * kRowWidth;
	rect.Right = rect.Left + Size.Width - 1;
	rect.Bottom = rect.Top + Size.Height - 1;
	return rect;
}

// Anchor, id and count all 0 free the rectangle.
bool TZello_ItemGrid::FillCells(const TGridRect &Rect, std::uint8_t Anchor, std::uint16_t ItemId, std::uint8_t Count)
{
	for (int column = Rect.Left; column <= Rect.Right; ++column) {
		for (int row = Rect.Top; row <= Rect.Bottom; ++row) {
			const int cell = row * kRowWidth + column;
			if (cell < 0 || cell > kMaxCells) return false;
			cells_[static_cast<std::size_t>(cell)] = { Anchor, ItemId, Count };
		}
	}
	return true;
}

bool TZello_ItemGrid::IsItemStackable(std::uint16_t ItemId) const
{
	return Knows(ItemId) && table_->IsStackable(ItemId);
}

int TZello_ItemGrid::FindFreeCell(std::uint16_t ItemId) const
{
	if (!Knows(ItemId)) return 0;
	const TGridSize size = GetItemSize(ItemId);
	for (int cell = 1; cell <= cellCount_; ++cell) {
		const TGridRect rect = CellRect(cell, size);
		// This has to come before the cell arithmetic: a width of 2 at cell 5 reaches column 6,
		// which would be computed as cell 6, the start of the next row.
		if (rect.Bottom > lastRow_ || rect.Right > lastColumn_) continue;
		bool fits = true;
		for (int row = rect.Top; row <= rect.Bottom && fits; ++row) {
			for (int column = rect.Left; column <= rect.Right && fits; ++column) {
				const int covered = row * kRowWidth + column;
				if (covered < 0 || covered > kMaxCells) return 0;
				fits = cells_[static_cast<std::size_t>(covered)].Anchor == 0;
			}
		}
		if (fits) return cell;
	}
	return 0;
}

int TZello_ItemGrid::CountAddable(int Cell, std::uint16_t ItemId, int Count, int IgnoreAnchor) const
{
	const TGridRect rect = CellRect(Cell, GetItemSize(ItemId));
	if (!Knows(ItemId)) return 0;
	if (Cell < 0 || Cell > kMaxCells) return 0;
	const bool stackable = IsItemStackable(ItemId);
	for (int column = rect.Left; column <= rect.Right; ++column) {
		for (int row = rect.Top; row <= rect.Bottom; ++row) {
			if (column < firstColumn_ || column > lastColumn_ || row < firstRow_ || row > lastRow_) return 0;
			const int covered = row * kRowWidth + column;
			if (covered < 0 || covered > kMaxCells) return 0;
			const TGridCell &c = cells_[static_cast<std::size_t>(covered)];
			// A free cell or one of the ignored item counts as open. A stackable item may also lie
			// over cells that hold its own id, as long as they are below the limit.
			const bool ownPlace = c.Anchor == 0 || (IgnoreAnchor != 0 && c.Anchor == IgnoreAnchor);
			if (stackable) {
				if (!ownPlace && c.ItemId != ItemId) return 0;
				if (c.Count >= maxStack_) return 0;
			} else if (!ownPlace) {
				return 0;
			}
		}
	}
	if (!stackable) return 1;
	const int held = cells_[static_cast<std::size_t>(Cell)].Count;
	// With 45 held and a limit of 50, asking for 10 returns 5, while asking for 3 returns 3.
	return held + Count <= maxStack_ ? Count : maxStack_ - held;
}

int TZello_ItemGrid::FindPlaceFor(std::uint16_t ItemId, int Count, int StartCell) const
{
	const int start = std::clamp(StartCell, 1, static_cast<int>(cellCount_));
	const TGridSize size = GetItemSize(ItemId);
	for (int cell = start; cell <= cellCount_; ++cell) {
		const int row = (cell - 1) / kRowWidth;
		const int column = cell - row * kRowWidth;
		if (column + size.Width - 1 > lastColumn_ || row + size.Height - 1 > lastRow_) continue;
		// Only a full fit counts. An unstackable item yields 1 at most, so a Count above 1 finds
		// no place for it.
		if (CountAddable(cell, ItemId, Count, 0) == Count) return cell;
	}
	return 0;
}

int TZello_ItemGrid::AddItem(std::uint16_t ItemId, int Count, int &Cell)
{
	if (Cell == 0) Cell = FindPlaceFor(ItemId, Count, 1);
	if (Cell == 0 || ItemId == 0 || Count == 0) return 0;
	if (Cell < 0 || Cell > kMaxCells) return 0;
	const int n = CountAddable(Cell, ItemId, Count, 0);
	if (n == 0) return 0;
	// The whole footprint is rewritten with the new total, so its cells keep agreeing on the
	// count.
	const int total = cells_[static_cast<std::size_t>(Cell)].Count + n;
	FillCells(
	    CellRect(Cell, GetItemSize(ItemId)), static_cast<std::uint8_t>(Cell), ItemId, static_cast<std::uint8_t>(total));
	return n;
}

bool TZello_ItemGrid::RemoveItem(int Cell, int Count)
{
	if (Cell < 0 || Cell > kMaxCells) return false;
	// Taken by value because FillCells overwrites this cell. Only the anchor cell is accepted.
	// Removing 3 of 10 rewrites the footprint with 7; removing 10 or more frees it.
	const TGridCell c = cells_[static_cast<std::size_t>(Cell)];
	if (c.ItemId == 0 || c.Anchor != Cell) return false;
	const TGridRect rect = CellRect(Cell, GetItemSize(c.ItemId));
	if (c.Count > Count) return FillCells(rect, c.Anchor, c.ItemId, static_cast<std::uint8_t>(c.Count - Count));
	return FillCells(rect, 0, 0, 0);
}

// Only cells travel: Dest keeps its own table, stack limit and last row, and its cells above this
// grid's count.
bool TZello_ItemGrid::CopyTo(TZello_ItemGrid *Dest) const
{
	if (Dest == nullptr) return false;
	for (int cell = 1; cell <= cellCount_; ++cell)
		Dest->cells_[static_cast<std::size_t>(cell)] = cells_[static_cast<std::size_t>(cell)];
	return true;
}

} // namespace orvel
