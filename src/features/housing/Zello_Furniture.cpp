// The furniture placement manager: the table, the grids, the house areas and the set-up.
#include "features/housing/Zello_Furniture.h"

#include <algorithm>

#include "data/TFItem.h"

namespace orvel {

// Keeps the numbered table of placed pieces and, beside it, grids whose cells hold the number of
// the piece standing there. SetupHouseFurniture must size the grid before the floor rectangles are
// set. AddFurniture and RemoveFurniture then change table, count and grid together, with
// MarkFootprint writing the cells, so the three agree. Numbers start at 1, and 0 stands for no
// piece or an empty cell. The area functions divide the house floors into numbered rooms that
// share these cell coordinates.
HouseRect GetHouseAreaRect(int area)
{
	// Sides are left, top, right and bottom, all inclusive: area 4 covers columns 31..42 and rows
	// 39..50, which is 12 by 12 cells.
	static constexpr std::array<HouseRect, 7> rects { { { 29, 38, 44, 50 }, { 29, 32, 44, 50 }, { 29, 27, 44, 50 },
		{ 31, 39, 42, 50 }, { 31, 27, 42, 50 }, { 31, 15, 42, 50 }, { 27, 23, 38, 34 } } };
	return area >= 1 && area <= 7 ? rects[static_cast<std::size_t>(area - 1)] : HouseRect {};
}

// Areas of one floor lie inside each other, so the smallest is tested first. On floor 5 at column
// 35, row 40 gives 4, row 30 gives 5 and row 20 gives 6; testing area 6 first would hide the other
// two. A cell in no area gives 0.
std::uint8_t GetHouseAreaAt(std::int32_t x, std::int32_t y, int floor)
{
	const bool wide = x >= 29 && x <= 44, narrow = x >= 31 && x <= 42;
	if (floor == 1 && wide && y >= 38 && y <= 50) return 1;
	if (floor == 0 && wide && y >= 32 && y <= 50) return 2;
	if (floor == 0 && wide && y >= 27 && y <= 50) return 3;
	if (floor == 5 && narrow && y >= 39 && y <= 50) return 4;
	if (floor == 5 && narrow && y >= 27 && y <= 50) return 5;
	if (floor == 5 && narrow && y >= 15 && y <= 50) return 6;
	// Area 7's own test reaches one column and one row further than its rectangle.
	if (floor == 6 && x >= 26 && x <= 38 && y >= 22 && y <= 34) return 7;
	return 0;
}

TZello_FurnitureMng::TZello_FurnitureMng() { grid_.Layers = kLayers; }

TZello_FurnitureMng::~TZello_FurnitureMng() = default;

void SetupHouseFurniture(TZello_FurnitureMng &m, const TFItem *items)
{
	// Comes first because SetFloorRect drops a rectangle that exceeds the grid's counts.
	m.SetupGrid(60, 30, 1472, 960);
	// Each floor gets its largest area, which encloses the smaller ones of that floor.
	m.SetFloorRect(GetHouseAreaRect(3), 0);
	m.SetFloorRect(GetHouseAreaRect(1), 1);
	m.SetFloorRect(GetHouseAreaRect(6), 5);
	m.SetFloorRect(GetHouseAreaRect(7), 6);
	// Read before SetOrigin, so that both origins are measured from the grid's own starting point.
	const GridPoint o { m.Grid().OX, m.Grid().OY };
	m.OriginA = { o.X + 67, o.Y - 183 };
	m.OriginB = { o.X + 69, o.Y - 170 };
	m.SetOrigin(o.X + 67, o.Y - 183);
	m.SetEditMode(1);
	m.SetItemTable(items);
}

void TZello_FurnitureMng::UseFloorOrigin(int floor)
{
	// Floors 0 and 1 use OriginB, the higher ones OriginA.
	const GridPoint o = floor >= 2 ? OriginA : OriginB;
	SetOrigin(o.X, o.Y);
}

void TZello_FurnitureMng::SetFloorRect(const HouseRect &rect, int floor)
{
	if (floor < 0 || floor > 7) return;
	// The empty rectangle (a layout without one) empties the area's edges.
	const bool empty = rect == HouseRect {};
	// A rectangle outside the grid is ignored and the former one stays.
	if (!empty && (rect.Top < 1 || rect.Left < 1 || rect.Right > grid_.XCount || rect.Bottom > grid_.YCount)) return;
	floorRects_[static_cast<std::size_t>(floor)] = rect;
}

HouseRect TZello_FurnitureMng::FloorRect(int floor) const
{
	return floor >= 0 && floor <= 7 ? floorRects_[static_cast<std::size_t>(floor)] : HouseRect {};
}

bool TZello_FurnitureMng::IsInFloorRect(const rCell3Rec &cell, int floor) const
{
	const HouseRect r = FloorRect(floor);
	return cell.x >= r.Left && cell.x <= r.Right && cell.y >= r.Top && cell.y <= r.Bottom;
}

// A wrong index is clamped, not reported: -1 gives entry 0, and a number past the end gives the
// last real piece. Code that writes through the result has to check the range itself, as
// LinkFurniture does.
rPlacedFurnitureRec &TZello_FurnitureMng::Record(int index)
{
	return table_[static_cast<std::size_t>(std::clamp(index, 0, kPieces))];
}

const rPlacedFurnitureRec &TZello_FurnitureMng::Record(int index) const
{
	return table_[static_cast<std::size_t>(std::clamp(index, 0, kPieces))];
}

// Guards the item lookups in this class, since index 0 means the table has no such item.
bool TZello_FurnitureMng::Known(std::uint16_t id) const { return items_ != nullptr && items_->IndexOfId(id) != 0; }

std::uint8_t TZello_FurnitureMng::Flags(std::uint16_t id) const
{
	return Known(id) ? items_->GetItemRecord(id).FurnitureFlags : 0;
}

bool TZello_FurnitureMng::Footprint(const rPlacedFurnitureRec &rec, bool turned, int &w, int &d, int &h) const
{
	w = d = h = 0;
	if (!Known(rec.ItemId())) return false;
	const auto &size = items_->GetItemRecord(rec.ItemId()).HouseSize;
	w = size[1];
	d = size[0];
	h = size[2];
	if (turned && rec.Facing() == 1) std::swap(w, d);
	return true;
}

// Four floors own a grid; for the others -1 makes reads return kOutside and writes fail.
int TZello_FurnitureMng::GridOf(int floor)
{
	switch (floor) {
	case 0:
		return 0;
	case 1:
		return 1;
	case 5:
		return 2;
	case 6:
		return 3;
	default:
		return -1;
	}
}

std::size_t TZello_FurnitureMng::CellIndex(const rCell3Rec &g)
{
	// Layers of one cell lie next to each other. The extra entry per axis leaves room for
	// coordinates that start at 1. Callers check the range first, because a coordinate too large
	// would land on another cell.
	return static_cast<std::size_t>((g.x * (kGridY + 1) + g.y) * (kLayers + 1) + g.layer);
}

std::uint8_t TZello_FurnitureMng::GetGridCellRaw(const rCell3Rec &g, int floor) const
{
	const int grid = GridOf(floor);
	if (grid < 0 || g.x < 1 || g.x > kGridX || g.y < 1 || g.y > kGridY || g.layer < 1 || g.layer > kLayers)
		return kOutside;
	return grids_[static_cast<std::size_t>(grid)][CellIndex(g)];
}

std::uint8_t TZello_FurnitureMng::GetGridCell(const rCell3Rec &cell, int floor) const
{
	// House cells are shifted so that the grid starts at 1: cell (27, 15) becomes (1, 1). These
	// are the smallest column and row found among the area rectangles.
	return GetGridCellRaw({ cell.x - 26, cell.y - 14, cell.layer }, floor);
}

bool TZello_FurnitureMng::SetGridCell(const rCell3Rec &cell, std::uint8_t value, int floor)
{
	const rCell3Rec g { cell.x - 26, cell.y - 14, cell.layer };
	const int grid = GridOf(floor);
	if (grid < 0 || g.x < 1 || g.x > kGridX || g.y < 1 || g.y > kGridY || g.layer < 1 || g.layer > kLayers)
		return false;
	grids_[static_cast<std::size_t>(grid)][CellIndex(g)] = value;
	return true;
}

bool TZello_FurnitureMng::MarkFootprint(const rPlacedFurnitureRec &rec, std::uint8_t value, int floor)
{
	const auto out = [](std::int32_t v) { return v < 0 || v > 1000; };
	if (out(rec.X()) || out(rec.Y()) || out(rec.Layer())) return false;
	int w = 0, d = 0, h = 0;
	if (!Footprint(rec, true, w, d, h)) return false;
	// An item without width takes no cells, which counts as success.
	if (w < 1) return true;
	// The far ends are exclusive: a piece at column 30 that is 2 wide marks 30 and 31. A cell
	// outside the grid stops the marking and does not undo the cells already written, so
	// AddFurniture checks the placement beforehand.
	for (int x = rec.X(); x < rec.X() + w; ++x)
		for (int y = rec.Y(); y < rec.Y() + d; ++y)
			for (int l = rec.Layer(); l < rec.Layer() + h; ++l)
				if (!SetGridCell({ x, y, l }, value, floor)) return false;
	return true;
}

void TZello_FurnitureMng::ClearAll()
{
	table_ = {};
	count_ = 0;
	for (FloorGrid &g : grids_)
		g.fill(0);
}

std::uint16_t TZello_FurnitureMng::FindFreeSlot() const
{
	if (count_ >= kPieces) return 0;
	for (int n = 1; n <= kPieces; ++n)
		if (table_[static_cast<std::size_t>(n)].ItemId() == 0) return static_cast<std::uint16_t>(n);
	return 0;
}

void TZello_FurnitureMng::StationChanged(std::uint16_t id)
{
	// Called after the table has changed, so the host can look at the new state.
	if (TFItem::GetUtensilFlagBits(id) != 0 && host_ != nullptr) host_->CraftingStationsChanged();
}

std::int8_t TZello_FurnitureMng::AddFurniture(int index, const rPlacedFurnitureRec &rec, bool checkWall)
{
	if (items_ == nullptr) return -1;
	// Index 0 asks for the lowest free number; a full table gives 0 again and is refused by the
	// next test.
	if (index == 0) index = FindFreeSlot();
	if (index < 1 || index > kPieces) return -1;
	if (CheckPlacement(rec, index, checkWall) != 0) return -1;
	// Stored pieces and those of group D occupy no cells. Marking precedes the count and the
	// table, so a failure here leaves both unchanged.
	if (!TFItem::IsUtensilGroupD(rec.ItemId()) && rec.Stored() == 0
	    && !MarkFootprint(rec, static_cast<std::uint8_t>(index), rec.Floor()))
		return -1;
	++count_;
	table_[static_cast<std::size_t>(index)] = rec;
	StationChanged(rec.ItemId());
	return 0;
}

bool TZello_FurnitureMng::RemoveFurniture(int index)
{
	if (items_ == nullptr || CanRemoveFurniture(index) != 0) return false;
	rPlacedFurnitureRec &rec = table_[static_cast<std::size_t>(index)];
	// The same condition as in AddFurniture, so cells are cleared just for pieces that marked
	// them.
	if (!TFItem::IsUtensilGroupD(rec.ItemId()) && rec.Stored() == 0 && !MarkFootprint(rec, 0, rec.Floor()))
		return false;
	// Kept because the record is emptied before the stations are told.
	const std::uint16_t id = rec.ItemId();
	rec = {};
	if (count_ > 0) --count_;
	StationChanged(id);
	return true;
}

// Writes both ends of the link and returns its number, 1..10, or 0 when refused or full. A
// container that is itself in a container is refused.
std::uint8_t TZello_FurnitureMng::LinkFurniture(int child, int container)
{
	if (child < 1 || child > kPieces || container < 1 || container > kPieces) return 0;
	rPlacedFurnitureRec &piece = Record(child);
	rPlacedFurnitureRec &box = Record(container);
	if (piece.ItemId() == 0 || box.ItemId() == 0 || box.Container() != 0) return 0;
	for (int k = 1; k <= 10; ++k) {
		if (box.Child(k) != 0) continue;
		box.SetChild(k, static_cast<std::uint16_t>(child));
		piece.SetContainer(static_cast<std::uint16_t>(container));
		return static_cast<std::uint8_t>(k);
	}
	return 0;
}

std::uint8_t TZello_FurnitureMng::FindFurnitureById(std::uint16_t id, int floor, bool placedOnly) const
{
	if (id == 0) return 0;
	for (int n = 1; n <= kPieces; ++n) {
		const rPlacedFurnitureRec &r = table_[static_cast<std::size_t>(n)];
		// Floor 255 matches any floor.
		if (r.ItemId() != id || (floor != 255 && r.Floor() != floor) || (placedOnly && r.Stored() != 0)) continue;
		return static_cast<std::uint8_t>(n);
	}
	return 0;
}

std::uint16_t TZello_FurnitureMng::FindPieceAt(const rCell3Rec &cell) const
{
	if (count_ == 0) return 0;
	for (int n = 1; n <= kPieces; ++n) {
		const rPlacedFurnitureRec &r = table_[static_cast<std::size_t>(n)];
		// Compares the piece's own corner cell, not its footprint: a piece at (30, 40) that is 2
		// wide is not found at (31, 40).
		if (r.ItemId() != 0 && r.X() == cell.x && r.Y() == cell.y && r.Layer() == cell.layer)
			return static_cast<std::uint16_t>(n);
	}
	return 0;
}

int TZello_FurnitureMng::FindMatchingFurniture(int index, std::uint16_t id, int mode, int range, int other) const
{
	if (index < 1 || index > kPieces) return 0;
	const rPlacedFurnitureRec &at = Record(index);
	const auto qualifies = [&](int n) {
		const rPlacedFurnitureRec &r = Record(n);
		if (r.ItemId() != id) return false;
		if (mode == 1) return true;
		// Distance is counted in steps along the axes: (30, 40) to (33, 42) is 5, so range 5
		// matches and 4 does not. Mode 1 ignores distance, and mode 0 also wants the same floor.
		const int dist = std::abs(r.X() - at.X()) + std::abs(r.Y() - at.Y());
		const bool near = range >= 0 && dist <= range;
		return mode == 0 ? r.Floor() == at.Floor() && near : near;
	};
	if (other >= 1 && other <= kPieces) return qualifies(other) ? other : 0;
	for (int n = 1; n <= kPieces; ++n)
		if (qualifies(n)) return n;
	return 0;
}

void TZello_FurnitureMng::SetEditMode(std::uint8_t mode)
{
	// Must run before EditMode changes, because PutBackHeldPiece acts only while the mode is still
	// 3.
	if (mode == 1) PutBackHeldPiece();
	if (mode == 3) HeldIndex = 0;
	if (mode == 1 || mode == 3) HeldRec = {};
	EditMode = mode;
}

bool TZello_FurnitureMng::PutBackHeldPiece()
{
	if (items_ == nullptr || EditMode != 3 || HeldIndex == 0 || HeldIndex > kPieces) return false;
	const rPlacedFurnitureRec &r = Record(HeldIndex);
	if (!Known(r.ItemId())) return false;
	// The table record still has the old position, so the piece's cells are marked where it stood
	// before it was picked up.
	if (r.Stored() == 0) MarkFootprint(r, static_cast<std::uint8_t>(HeldIndex), r.Floor());
	HeldIndex = 0;
	HeldRec = {};
	return true;
}

void TZello_FurnitureMng::CellsToPixels(std::span<GridPoint> path, int count) const
{
	// The path starts at entry 1 and entry 0 is left alone. With 5 entries and a count of 10,
	// entries 1..4 are converted; an empty path gives -1 and no step.
	const int most = static_cast<int>(path.size()) - 1;
	for (int i = 1; i <= count && i <= most; ++i) {
		GridPoint &p = path[static_cast<std::size_t>(i)];
		p = grid_.CellCentre(p.X, p.Y);
	}
}

} // namespace orvel
