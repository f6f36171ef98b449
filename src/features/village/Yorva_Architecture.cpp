// The building placement manager of the player's city: the table, the grid and the
// placement questions.
#include "features/village/Yorva_Architecture.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "data/TFBuilding.h"
#include "world/Hobra_Swm.h"

namespace orvel {

namespace {

// Keeps the buildings of the player's city in a table of numbered slots and stamps each slot's
// number on the grid cells its picture covers. Adding runs the placement checks first, then marks
// the cells, then fills the slot; removing frees the cells before it empties the slot. Footprints
// are not stored but worked out from the building table and the scene elements, so SetLooks and an
// item table must be in place before a building can be added or removed. City cells and grid cells
// differ by the offset (20, 24). Changes to cells or floor rectangles take a new revision number,
// by which a reader can tell that the grid changed.
constexpr std::int32_t kGridToCityX = 20, kGridToCityY = 24;
constexpr std::uint16_t kFreeInFirstColumns = 99;

// The low bound is 0 although real cells start at 1: GridMinusXClamped(2, 5, 3) gives (0, 5),
// which ReadGridCell answers with kOutside.
GridPoint ClampToGrid(GridPoint p)
{
	return { std::clamp(p.X, 0, TArchitectureMng::kGridX), std::clamp(p.Y, 0, TArchitectureMng::kGridY) };
}

} // namespace

std::uint16_t BuildingLookNumber(const TFBuilding &Buildings, std::uint16_t Id, int Level, int Variant)
{
	if (Buildings.IndexOfId(Id) == 0) return 0;
	const auto &pics = Buildings.GetBuildingRecord(Id).LevelPics;
	// Levels 0 and 1 share the first picture, and levels from 3 up share the third.
	const std::uint16_t pic = Level <= 1 ? pics[0] : (Level == 2 ? pics[1] : pics[2]);
	const std::int32_t look = pic * 10 + (Variant == 1 ? 1 : 0);
	// Picture 120 with variant 1 gives 1201. Picture 6554 would give 65540, which does not fit 16
	// bits, so it reads as no picture.
	return look > 65535 ? 0 : static_cast<std::uint16_t>(look);
}

CityRect GetBuildingAreaRect(int Area)
{
	switch (Area) {
	case 1:
		return { 21, 32, 40, 53 };
	case 2:
		return { 21, 32, 46, 46 };
	case 3:
		return { 21, 32, 54, 46 };
	default:
		// The all-zero rectangle is refused by SetFloorRect, whose edges start at 1, so
		// SetGridEdge with an unknown stage keeps the old rectangle.
		return {};
	}
}

GridPoint GridPlusXClamped(std::int32_t gx, std::int32_t gy, std::int32_t n) { return ClampToGrid({ gx + n, gy }); }
GridPoint GridMinusXClamped(std::int32_t gx, std::int32_t gy, std::int32_t n) { return ClampToGrid({ gx - n, gy }); }
GridPoint GridPlusYClamped(std::int32_t gx, std::int32_t gy, std::int32_t n) { return ClampToGrid({ gx, gy + n }); }
GridPoint GridMinusYClamped(std::int32_t gx, std::int32_t gy, std::int32_t n) { return ClampToGrid({ gx, gy - n }); }

TArchitectureMng::TArchitectureMng() = default;
TArchitectureMng::~TArchitectureMng() = default;

void TArchitectureMng::SetUpForEntry(const TFItem *Items) { SetUp(Items, true); }

void TArchitectureMng::SetUpForPlayer(const TFItem *Items) { SetUp(Items, false); }

void TArchitectureMng::SetUp(const TFItem *Items, bool ForEntry)
{
	// The player's own manager holds floor 0 in the house grid's area 3; the one each world
	// entry makes holds the city's three building areas on floors 1 to 3.
	static constexpr CityRect kHouseAreaThree { 29, 27, 44, 50 };
	// The order matters: SetFloorRect tests against the grid's cell counts, so SetupGrid has to
	// run first, and the origin is then moved from where SetupGrid left it.
	ClearAll();
	SetupGrid(100, 50, 2950, 1800);
	if (ForEntry)
		for (int floor = 1; floor <= 3; ++floor)
			SetFloorRect(GetBuildingAreaRect(floor), floor);
	else
		SetFloorRect(kHouseAreaThree, 0);
	SetOrigin(grid_.OX + 49, grid_.OY - 148);
	SetEditMode(1);
	SetItemTable(Items);
}

void TArchitectureMng::SetEditMode(std::uint8_t Mode)
{
	// Must run before editMode_ is overwritten, because PutBackHeldPiece acts only while the mode
	// is still 3.
	if (Mode == 1 && heldIndex_ != 0) PutBackHeldPiece();
	if (Mode == 3) heldIndex_ = 0;
	editMode_ = Mode;
}

void TArchitectureMng::PutBackHeldPiece()
{
	if (editMode_ != 3 || heldIndex_ == 0 || heldIndex_ > kSlots) return;
	// The held piece's record stays in the table; only its cells are stamped again with its slot
	// number.
	MarkFootprint(table_[heldIndex_], static_cast<std::uint8_t>(heldIndex_), cityFloor_);
	heldIndex_ = 0;
}

GridPoint TArchitectureMng::CellToPixel(GridPoint Cell) const
{
	const GridPixel p = grid_.CellToPixel(MakeCell3(Cell.X, Cell.Y, 1));
	return { p.X, p.Y };
}

// X and Y are map pixels with the origin already subtracted; PixelToCell does that subtraction for
// its callers.
GridPoint TArchitectureMng::PointToCell(std::int32_t X, std::int32_t Y) const
{
	const rCell3Rec c = grid_.PointToCell(X, Y, 1);
	return { c.x, c.y };
}

void TArchitectureMng::CellsToPixels(std::span<GridPoint> Path, int Count) const
{
	// Entry 0 is not part of a path, so a span of n entries holds n - 1 steps; an empty span gives
	// -1 and the loop does not run. The conversion is in place, so a second call would take pixels
	// for cells.
	const int most = static_cast<int>(Path.size()) - 1;
	for (int i = 1; i <= Count && i <= most; ++i) {
		GridPoint &p = Path[static_cast<std::size_t>(i)];
		p = grid_.CellCentre(p.X, p.Y);
	}
}

GridCell TArchitectureMng::BuildingCellToSceneCell(GridPoint Cell, std::int32_t AnchorX, std::int32_t AnchorY) const
{
	const GridPoint p = CellToPixel(Cell);
	const ScreenPoint q = CellToScreen(AnchorX, AnchorY);
	// The pixel distance from the anchor's scene cell to the building cell is turned back into a
	// scene cell.
	return ScreenToCell(p.X - q.X, p.Y - q.Y);
}

void TArchitectureMng::SetFloorRect(const CityRect &Rect, int Floor)
{
	if (Floor < 0 || Floor > 3) return;
	// A rectangle reaching outside the grid is refused without a report, and the floor keeps the
	// one it had.
	if (Rect.Left < 1 || Rect.Top < 1 || Rect.Right > grid_.XCount || Rect.Bottom > grid_.YCount) return;
	floorRects_[static_cast<std::size_t>(Floor)] = Rect;
	revision_ = NewRevision();
}

std::uint64_t TArchitectureMng::NewRevision()
{
	// The counter is shared by all managers, so two grids never show the same revision, even when
	// one manager replaces another.
	static std::atomic<std::uint64_t> last { 0 };
	return ++last;
}

CityRect TArchitectureMng::FloorRect(int Floor) const
{
	return Floor >= 0 && Floor <= 3 ? floorRects_[static_cast<std::size_t>(Floor)] : CityRect {};
}

bool TArchitectureMng::IsInFloorRect(GridPoint Cell, int Floor) const
{
	if (Floor < 0 || Floor > 3) return false;
	const CityRect &r = floorRects_[static_cast<std::size_t>(Floor)];
	return Cell.X >= r.Left && Cell.X <= r.Right && Cell.Y >= r.Top && Cell.Y <= r.Bottom;
}

bool TArchitectureMng::IsInBuildRect(std::uint16_t Id, std::int32_t X, std::int32_t Y, int Floor) const
{
	if (Floor < 0 || Floor > 3) return false;
	const CityRect &r = floorRects_[static_cast<std::size_t>(Floor)];
	// Three columns are kept free on both sides. On floor 1, columns 21 to 40, a building may
	// cover columns 24 to 37; id 99 may start at 21 but also ends at 37.
	const std::int32_t left = Id == kFreeInFirstColumns ? r.Left : r.Left + 3;
	return X >= left && X <= r.Right - 3 && Y >= r.Top && Y <= r.Bottom;
}

bool TArchitectureMng::IsGridCellInFloor(std::int32_t Gx, std::int32_t Gy, int Floor) const
{
	if (Floor < 1 || Floor > 3 || Gx < 1 || Gx > kGridX || Gy < 1 || Gy > kGridY) return false;
	// Grid cell (1, 8) is city cell (21, 32), the first corner of building area 1. Floor 0 is
	// refused here, unlike in IsInFloorRect.
	return IsInFloorRect(GridToCellXY(Gx, Gy), Floor);
}

std::uint16_t TArchitectureMng::FindFreeSlot() const
{
	if (count_ >= kSlots) return 0;
	// The lowest empty slot wins, so freed numbers are used again; 0 means the table is full.
	for (int n = 1; n <= kSlots; ++n)
		if (table_[static_cast<std::size_t>(n)].Id == 0) return static_cast<std::uint16_t>(n);
	return 0;
}

void TArchitectureMng::ClearAll()
{
	// Floor rectangles, origin and lookup tables survive; only the buildings and their cells go.
	table_ = {};
	count_ = 0;
	ClearGrid();
}

void TArchitectureMng::ClearGrid()
{
	for (auto &column : cells_)
		column.fill(0);
	revision_ = NewRevision();
}

std::optional<TArchitectureMng::Footprint> TArchitectureMng::FootprintOf(const rPlacedBuildingRec &Rec) const
{
	if (buildings_ == nullptr || elements_ == nullptr || buildings_->IndexOfId(Rec.Id) == 0) return std::nullopt;
	const std::uint16_t look = BuildingLookNumber(*buildings_, Rec.Id, Rec.Level, Rec.Variant);
	if (look == 0) return std::nullopt;
	const std::int32_t index = elements_->FindIndex(look);
	const TSceElement *e = index != 0 ? elements_->Element(index) : nullptr;
	if (e == nullptr) return std::nullopt;
	// SizeX becomes the rows along -y and SizeY the columns along +x. As the picture depends on
	// the level, the footprint can change with it.
	return Footprint { e->SizeX, e->SizeY };
}

// The anchor; the rest of its row along +x; then each row along -y, from its start. A
// picture of no rows or no columns covers no cell, not even the anchor.
template <typename Visit> bool TArchitectureMng::WalkFootprint(const rPlacedBuildingRec &Rec, Footprint F, Visit &&visit)
{
	// Anchor (30, 40) with 2 rows and 3 columns visits (30, 40), (31, 40), (32, 40), then (30,
	// 39), (31, 39), (32, 39).
	for (int j = 0; j < F.Rows; ++j)
		for (int i = 0; i < F.Columns; ++i)
			if (!visit(GridPoint { Rec.X + i, Rec.Y - j }, i == 0)) return false;
	return true;
}

std::int8_t TArchitectureMng::CheckArea(const rPlacedBuildingRec &Rec, int Floor) const
{
	const std::optional<Footprint> f = FootprintOf(Rec);
	if (!f) return -1;
	// A record at (0, 0) skips this test, so the walk below answers -1 for it instead of 1.
	if ((Rec.X != 0 || Rec.Y != 0) && !IsInBuildRect(Rec.Id, Rec.X, Rec.Y, Floor)) return 1;
	std::int8_t outside = 0;
	WalkFootprint(Rec, *f, [&](GridPoint c, bool rowStart) {
		if (IsInBuildRect(Rec.Id, c.X, c.Y, Floor)) return true;
		// Leaving the area at the start of a row gives -1, farther along a row 1. On floor 1,
		// three columns from x 36 reach 38 and give 1; a second row above an anchor at y 32 starts
		// at 31 and gives -1.
		outside = rowStart ? -1 : 1;
		return false;
	});
	if (outside != 0) return outside;
	return IsFootprintBlocked({ Rec.X, Rec.Y }, Rec, 0, Floor) ? 2 : 0;
}

std::int8_t TArchitectureMng::CheckPlacement(
    const rPlacedBuildingRec &Rec, std::uint16_t Index, bool SkipSlot, int Floor) const
{
	if (!FootprintOf(Rec)) return -1;
	// With SkipSlot only the place is judged, so a full table or a taken slot does not matter.
	if (!SkipSlot) {
		if (Index == 0) Index = FindFreeSlot();
		if (Index == 0 || Index > kSlots || table_[Index].Id != 0) return -1;
	}
	return CheckArea(Rec, Floor);
}

std::int8_t TArchitectureMng::AddBuilding(std::uint16_t Index, const rPlacedBuildingRec &Rec, int Floor)
{
	if (items_ == nullptr) return -1;
	if (Index == 0) Index = FindFreeSlot();
	if (Index == 0 || Index > kSlots) return -1;
	// Each refusal becomes -1 here; a caller who needs to tell 1 from 2 has to ask CheckPlacement.
	// This also refuses a slot already in use.
	if (CheckPlacement(Rec, Index, false, Floor) != 0) return -1;
	if (!MarkFootprint(Rec, static_cast<std::uint8_t>(Index), Floor)) return -1;
	++count_;
	table_[Index] = Rec;
	return 0;
}

std::int8_t TArchitectureMng::CanRemoveBuilding(std::uint16_t Index) const
{
	return Index >= 1 && Index <= kSlots && table_[Index].Id != 0 && items_ != nullptr ? 0 : -1;
}

bool TArchitectureMng::RemoveBuilding(std::uint16_t Index)
{
	if (items_ == nullptr || CanRemoveBuilding(Index) != 0) return false;
	// The footprint is worked out from the stored record, so the cells must be freed before the
	// slot is emptied.
	if (!MarkFootprint(table_[Index], 0, 0)) return false;
	table_[Index] = {};
	--count_;
	return true;
}

void TArchitectureMng::SetBuildingState(
    std::uint16_t Id, std::uint16_t Index, std::uint8_t State, std::uint16_t Value, std::uint8_t Level)
{
	// The id must match the slot's, so a message about a building that has since been replaced
	// changes nothing.
	if (Index < 1 || Index > kSlots || table_[Index].Id != Id) return;
	rPlacedBuildingRec &r = table_[Index];
	r.State = State;
	r.Durability = Value;
	// Level 0 means the level is not given and the old one stays.
	if (Level != 0) r.Level = Level;
}

std::uint8_t TArchitectureMng::FindBuildingById(std::uint16_t Id, int, int Flag) const
{
	// Empty slots carry id 0, so a search for 0 would find one of them. The floor plays no part.
	if (Id == 0 || Flag != 0) return 0;
	for (int n = 1; n <= kSlots; ++n)
		if (table_[static_cast<std::size_t>(n)].Id == Id) return static_cast<std::uint8_t>(n);
	return 0;
}

bool TArchitectureMng::IsCellBlocked(GridPoint Cell, int Code, int IgnoreIndex, int Floor) const
{
	if (Code == 0) return false;
	const std::uint8_t v = GetGridCell(Cell, Floor, false);
	if (Code >= 1 && Code <= 200) {
		if (!IsInFloorRect(Cell, Floor)) return true;
		// IgnoreIndex lets a building overlap its own cells: with 7, cells holding 7 count as
		// free. With 0 nothing is ignored. Cells off the grid read 255 and are blocked.
		return v != 0 && v != IgnoreIndex;
	}
	// Codes 241 to 248 may share a cell with each other but not with buildings or roads, and the
	// floor rectangle is not asked.
	if (Code >= 241 && Code <= 248) return v != 0 && (v < 241 || v > 248);
	return true;
}

bool TArchitectureMng::IsFootprintBlocked(GridPoint, const rPlacedBuildingRec &Rec, int IgnoreIndex, int Floor) const
{
	if (items_ == nullptr) return true;
	const std::optional<Footprint> f = FootprintOf(Rec);
	if (!f) return true;
	// The cells come from the record's own anchor, not from the point passed in. Without a
	// footprint the answer is blocked.
	return !WalkFootprint(Rec, *f, [&](GridPoint c, bool) { return !IsCellBlocked(c, 1, IgnoreIndex, Floor); });
}

bool TArchitectureMng::MarkFootprint(const rPlacedBuildingRec &Rec, std::uint8_t Value, int Floor)
{
	const std::optional<Footprint> f = FootprintOf(Rec);
	if (!f) return false;
	return WalkFootprint(Rec, *f, [&](GridPoint c, bool) { return SetGridCell(c, Value, Floor); });
}

std::uint8_t TArchitectureMng::ReadGridCell(std::int32_t Gx, std::int32_t Gy, bool Filter) const
{
	if (Gx < 1 || Gx > kGridX || Gy < 1 || Gy > kGridY) return kOutside;
	const std::uint8_t v = cells_[static_cast<std::size_t>(Gx)][static_cast<std::size_t>(Gy)];
	if (!Filter) return v;
	// Road pieces are stored as 100 plus their slot, so they must be told apart before the value
	// is used as a table index.
	if (v >= 101 && v <= 200) return 0;
	if (v >= 1 && v <= kSlots) {
		const std::uint16_t id = table_[v].Id;
		if (id == 117 || id == 122) return 0;
	}
	return v;
}

bool TArchitectureMng::WriteGridCell(std::int32_t Gx, std::int32_t Gy, std::uint8_t Value)
{
	if (Gx < 1 || Gx > kGridX || Gy < 1 || Gy > kGridY) return false;
	cells_[static_cast<std::size_t>(Gx)][static_cast<std::size_t>(Gy)] = Value;
	// Each write takes a new revision, even when the cell already held the value.
	revision_ = NewRevision();
	return true;
}

std::uint8_t TArchitectureMng::GetGridCell(GridPoint Cell, int, bool Filter) const
{
	// City cell (21, 25) is grid cell (1, 1). The floor is ignored because all floors share one
	// grid.
	return ReadGridCell(Cell.X - kGridToCityX, Cell.Y - kGridToCityY, Filter);
}

std::uint8_t TArchitectureMng::GetGridCellRaw(GridPoint At, int, bool Filter) const
{
	return ReadGridCell(At.X, At.Y, Filter);
}

bool TArchitectureMng::SetGridCell(GridPoint Cell, std::uint8_t Value, int)
{
	return WriteGridCell(Cell.X - kGridToCityX, Cell.Y - kGridToCityY, Value);
}

void TArchitectureMng::Store(int Position, const rPlacedBuildingRec &Record, const TSceElementRec &, int)
{
	if (Position < 1 || Position > kSlots) return;
	// AddBuilding refuses a taken slot, so the old building goes first. The look passed in is not
	// used; the footprint comes from the scene elements.
	if (table_[static_cast<std::size_t>(Position)].Id != 0) RemoveBuilding(static_cast<std::uint16_t>(Position));
	AddBuilding(static_cast<std::uint16_t>(Position), Record, cityFloor_);
}

void TArchitectureMng::Forget(int Position)
{
	if (Position >= 1 && Position <= kSlots) RemoveBuilding(static_cast<std::uint16_t>(Position));
}

rPlacedBuildingRec *TArchitectureMng::Record(int Position)
{
	if (Position < 1 || Position > kSlots) return nullptr;
	rPlacedBuildingRec &r = table_[static_cast<std::size_t>(Position)];
	// The pointer leads into the table itself, so changes through it are lasting but do not touch
	// the grid cells.
	return r.Id != 0 ? &r : nullptr;
}

const rPlacedBuildingRec *TArchitectureMng::Record(int Position) const
{
	if (Position < 1 || Position > kSlots) return nullptr;
	const rPlacedBuildingRec &r = table_[static_cast<std::size_t>(Position)];
	return r.Id != 0 ? &r : nullptr;
}

GridCell TArchitectureMng::Step(GridCell Cell, int Direction) const
{
	// These directions are not those of TownStep: here 1 is -y and 2 is +x, there 1 is -x and 2 is
	// +y. In both, 1 and 4 are opposite, as are 2 and 3.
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

ScreenPoint TArchitectureMng::CellPixel(int X, int Y) const
{
	const GridPoint p = CellToPixel({ X, Y });
	return { p.X, p.Y };
}

bool TArchitectureMng::HasFreeRoadPiece() const
{
	std::array<bool, 101> used {};
	int count = 0;
	for (int y = 1; y <= grid_.YCount; ++y)
		for (int x = 1; x <= grid_.XCount; ++x)
			if (const int piece = RoadAt(x, y); piece != 0 && !used[static_cast<std::size_t>(piece)]) {
				used[static_cast<std::size_t>(piece)] = true;
				++count;
			}
	return count < 100;
}

} // namespace orvel
