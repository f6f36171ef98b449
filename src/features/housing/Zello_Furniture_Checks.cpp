// The furniture placement manager's placement, move, stacking, access, pointer and
// visibility questions.
#include <algorithm>
#include <utility>

#include "data/TFItem.h"
#include "features/housing/Zello_Furniture.h"

namespace orvel {

namespace {

// Answers whether a piece may stand, move or be taken away, and which piece lies under a cell or
// the pointer. CheckPlacement tests a new record and CheckMove one already in the table; both
// check the open house area, then the grid through IsFootprintBlocked and IsCellBlocked, then the
// wall or the carrier. CheckMove and CanRemoveFurniture first ask HasStackedItems, so a piece that
// carries others stays put. The placement and move tests change nothing: they read the table, the
// grids and the host's open area and player position. UpdateHover alone writes state, the hover
// cell and index.
constexpr std::uint8_t kCarries = 1, kNeedsCarrier = 2, kOnWall = 4;
constexpr std::uint16_t kChest = 38049;

// Zero passes because an unplaced record has all three numbers at 0. The upper limit also keeps
// later sums such as X + w - 1 small.
bool OutOfRange(std::int32_t v) { return v < 0 || v > 1000; }
// Grid values 241 to 248 count as free only for another code of that range; a piece is still
// blocked by them.
bool CountsFree(std::uint8_t v) { return v == 0 || (v >= 241 && v <= 248); }
// An all-zero rectangle still holds cell (0, 0), since the edges are inclusive.
bool InRect(const HouseRect &r, std::int32_t x, std::int32_t y)
{
	return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

} // namespace

HouseRect TZello_FurnitureMng::OpenRect(int floor) const
{
	// With no host, or a floor outside 0..7, the rectangle is empty, so tests against it refuse
	// real house cells.
	return host_ != nullptr && floor >= 0 && floor <= 7 ? GetHouseAreaRect(host_->OpenHouseArea(floor)) : HouseRect {};
}

bool TZello_FurnitureMng::HasFreeSeats(std::uint16_t itemId, int piece, int sideUnturned, int sideTurned) const
{
	if (items_ == nullptr || items_->IndexOfId(itemId) == 0 || piece < 1 || piece > kPieces) return true;
	const rPlacedFurnitureRec &r = Record(piece);
	const rItemRec &item = items_->GetItemRecord(itemId);
	const bool turned = r.Facing() != 0;
	// HouseSize[1] runs along x and HouseSize[0] along y for an unturned piece; turning swaps
	// them.
	std::int32_t width = item.HouseSize[1], depth = item.HouseSize[0];
	if (turned) std::swap(width, depth);
	const auto blocked = [&](std::int32_t x, std::int32_t y) {
		// Code 1 stands for any piece here, so a seat cell outside the open area is blocked too.
		// The piece's own cells are ignored.
		return IsCellBlocked(MakeCell3(x, y, r.Layer()), 1, piece, r.Floor());
	};
	if (!turned) {
		// For a piece at column 30 with width 3, side 3 tests column 29 and any other value tests
		// column 33, over the full depth.
		const std::int32_t x = sideUnturned == 3 ? r.X() - 1 : r.X() + width;
		for (std::int32_t y = r.Y(); y < r.Y() + depth; ++y)
			if (blocked(x, y)) return false;
	} else {
		const std::int32_t y = sideTurned == 2 ? r.Y() - 1 : r.Y() + depth;
		for (std::int32_t x = r.X(); x < r.X() + width; ++x)
			if (blocked(x, y)) return false;
	}
	return true;
}

// The code is the value that wants the cell: 0 is never blocked, 241 to 248 may share a cell with
// each other, and a piece number or kPillar needs an empty cell, or one holding ignoreIndex,
// inside the open area and layers 1 to 5. Other codes are always blocked.
bool TZello_FurnitureMng::IsCellBlocked(const rCell3Rec &cell, int code, int ignoreIndex, int floor) const
{
	if (code == 0) return false;
	const std::uint8_t v = GetGridCell(cell, floor);
	if (code >= 241 && code <= 248) return !CountsFree(v);
	if ((code >= 1 && code <= kPieces) || code == kPillar) {
		if (floor < 0 || floor > 7) return true;
		if (!InRect(OpenRect(floor), cell.x, cell.y) || cell.layer < 1 || cell.layer > kLayers) return true;
		return v != 0 && v != ignoreIndex;
	}
	return true;
}

bool TZello_FurnitureMng::IsFootprintBlocked(
    const rCell3Rec &cell, const rPlacedFurnitureRec &rec, int ignoreIndex) const
{
	int w = 0, d = 0, h = 0;
	// An item with no known footprint counts as blocked, so callers refuse it.
	if (!Footprint(rec, true, w, d, h)) return true;
	if (w < 1) return false;
	for (int i = 0; i < w; ++i)
		for (int j = 0; j < d; ++j)
			for (int k = 0; k < h; ++k)
				if (IsCellBlocked({ cell.x + i, cell.y + j, cell.layer + k }, 1, ignoreIndex, rec.Floor())) return true;
	return false;
}

GridPoint TZello_FurnitureMng::GetPlayerCell() const
{
	if (host_ == nullptr) return {};
	const GridPoint p = host_->PlayerPixel();
	const rCell3Rec c = PixelToCell(p.X, p.Y);
	return { c.x, c.y };
}

// The rectangle a wall piece's back wall is measured against. On floor 5 it is the first
// of the front, middle and back rooms holding the player; a player in none of them (left
// open) measures against the floor's own rectangle, as on the other floors.
HouseRect TZello_FurnitureMng::WallReference() const
{
	// The player's floor and cell choose the room, not the piece's. An empty result tells the
	// callers to fall back to FloorRect.
	const std::uint8_t floor = PlayerFloor();
	if (floor != 5) return HouseRect {};
	const GridPoint at = GetPlayerCell();
	for (const int area : { 4, 5, 6 })
		if (const HouseRect r = GetHouseAreaRect(area); InRect(r, at.X, at.Y)) return r;
	return HouseRect {};
}

// Each cell directly behind the piece must be kPillar over its full height. An unturned piece at
// (30, 20), layer 2, with w 2 and h 2 needs (30, 19) and (31, 19) on layers 2 and 3; a turned one
// looks at column X - 1 along its depth.
bool TZello_FurnitureMng::WallBehindHolds(const rPlacedFurnitureRec &rec, int w, int d, int h) const
{
	const bool turned = rec.Facing() == 1;
	const int across = turned ? d : w;
	for (int i = 0; i < across; ++i)
		for (int k = 0; k < h; ++k) {
			const rCell3Rec c = turned ? rCell3Rec { rec.X() - 1, rec.Y() + i, rec.Layer() + k }
			                           : rCell3Rec { rec.X() + i, rec.Y() - 1, rec.Layer() + k };
			if (GetGridCell(c, rec.Floor()) != kPillar) return false;
		}
	return true;
}

// Returns 0 when the piece fits, 1 when it leaves the open area, 2 when its cells are taken, 3
// when it is turned but has no turned picture, and -1 for bad values, an unusable slot or a
// missing wall.
std::int8_t TZello_FurnitureMng::CheckPlacement(const rPlacedFurnitureRec &rec, int index, bool checkWall) const
{
	if (OutOfRange(rec.X()) || OutOfRange(rec.Y()) || OutOfRange(rec.Layer()) || !Known(rec.ItemId())) return -1;
	// Index 0 asks for a free slot; a given index must name an empty one.
	if (index == 0) index = FindFreeSlot();
	if (index < 1 || index > kPieces || Record(index).ItemId() != 0) return -1;
	// An all-zero cell skips the area tests, so a stored piece can be entered without a position.
	// Unless it is stored or in group D, the grid test still refuses it, because layer 0 is below
	// the grid.
	const bool unplaced = rec.X() == 0 && rec.Y() == 0 && rec.Layer() == 0;
	const HouseRect area = OpenRect(rec.Floor());
	if (!unplaced && !InRect(area, rec.X(), rec.Y())) return 1;
	const rItemRec &item = items_->GetItemRecord(rec.ItemId());
	if (rec.Facing() == 1 && item.TurnedPic == 0) return 3;
	int w = 0, d = 0, h = 0;
	Footprint(rec, true, w, d, h);
	// The near corner was tested above; this is the far one. With X 30 and w 3 the last column is
	// 32.
	if (!unplaced && !InRect(area, rec.X() + w - 1, rec.Y() + d - 1)) return 1;
	if (!TFItem::IsUtensilGroupD(rec.ItemId()) && rec.Stored() == 0
	    && IsFootprintBlocked({ rec.X(), rec.Y(), rec.Layer() }, rec, 0))
		return 2;
	if (!checkWall || (item.FurnitureFlags & kOnWall) == 0) return 0;
	HouseRect r = WallReference();
	if (r == HouseRect {}) r = FloorRect(rec.Floor());
	// A piece at or before the rectangle's first row, or first column when turned, needs no
	// pillars behind it.
	if (rec.Facing() != 1 ? rec.Y() <= r.Top : rec.X() <= r.Left) return 0;
	return WallBehindHolds(rec, w, d, h) ? 0 : -1;
}

// Returns 0 when the move is allowed and 255 for every refusal. The new record is tested against
// the grid while the piece still stands there.
std::uint8_t TZello_FurnitureMng::CheckMove(int index, const rPlacedFurnitureRec &n) const
{
	constexpr std::uint8_t refused = 255;
	if (index < 1 || index > kPieces || Record(index).ItemId() == 0 || HasStackedItems(index)) return refused;
	if (n.Layer() < 0 || n.Layer() > 5) return refused;
	const HouseRect area = OpenRect(n.Floor());
	if (!InRect(area, n.X(), n.Y()) || !Known(n.ItemId())) return refused;
	const rItemRec &item = items_->GetItemRecord(n.ItemId());
	if (n.Facing() == 1 && item.TurnedPic == 0) return refused;
	int w = 0, d = 0, h = 0;
	Footprint(n, true, w, d, h);
	if (!InRect(area, n.X() + w - 1, n.Y() + d - 1)) return refused;
	// Passing index lets the new footprint overlap the piece's old cells, so a shift by one cell
	// is not blocked by itself.
	if (!TFItem::IsUtensilGroupD(n.ItemId()) && IsFootprintBlocked({ n.X(), n.Y(), n.Layer() }, n, index))
		return refused;
	// From layer 2 up, every cell needs a carrying piece directly below: on layer 3 each cell of
	// layer 2 must hold a number from 1 to 130, so empty cells, pillars and marks refuse the move.
	if ((item.FurnitureFlags & kNeedsCarrier) != 0 && n.Layer() >= 2) {
		for (int i = 0; i < w; ++i)
			for (int j = 0; j < d; ++j) {
				const std::uint8_t under = GetGridCell({ n.X() + i, n.Y() + j, n.Layer() - 1 }, n.Floor());
				if (under == 0 || under > kPieces) return refused;
				const rPlacedFurnitureRec &carrier = Record(under);
				if ((Flags(carrier.ItemId()) & kCarries) == 0) return refused;
				if (carrier.ItemId() == kChest) {
					// On a kChest only the first row is usable, or the first column when the chest
					// is turned.
					const bool edge = carrier.Facing() == 1 ? n.X() + i == carrier.X() : n.Y() + j == carrier.Y();
					if (!edge) return refused;
				}
			}
		return 0;
	}
	if ((item.FurnitureFlags & kNeedsCarrier) != 0) return 0;
	if ((item.FurnitureFlags & kOnWall) == 0) return 0;
	// Despite its name, the value from GetFurnitureFacing is compared with the layer: a wall piece
	// may hang on that one layer only.
	if (n.Layer() != items_->GetFurnitureFacing(n.ItemId())) return refused;
	HouseRect r = WallReference();
	if (r == HouseRect {}) r = FloorRect(n.Floor());
	if (n.Facing() != 1) {
		// Rows 27 and 39 do not get the shortcut; there the pillars behind are tested even at the
		// rectangle's top.
		if (n.Y() <= r.Top && n.Y() != 27 && n.Y() != 39) return 0;
	} else if (n.X() <= r.Left) {
		return 0;
	}
	return WallBehindHolds(n, w, d, h) ? 0 : refused;
}

// A bad index, an empty slot or an unknown item answers true, which makes the callers refuse.
bool TZello_FurnitureMng::HasStackedItems(int index) const
{
	if (index < 1 || index > kPieces) return true;
	const rPlacedFurnitureRec &r = Record(index);
	if (r.ItemId() == 0 || !Known(r.ItemId())) return true;
	if (r.Container() != 0 || r.Stored() != 0 || TFItem::IsUtensilGroupD(r.ItemId())) return false;
	int w = 0, d = 0, h = 0;
	Footprint(r, true, w, d, h);
	// A piece on layer 2 with height 2 tops out at layer 3, so layer 4 is searched. Nothing can
	// stand above layer 5.
	const int top = r.Layer() + h - 1;
	if (top >= 5) return false;
	for (int i = 0; i < w; ++i)
		for (int j = 0; j < d; ++j) {
			const std::uint8_t v = GetGridCell({ r.X() + i, r.Y() + j, top + 1 }, r.Floor());
			if (v == 0 || v > kPieces || v == index) continue;
			// A wall piece above hangs by itself and does not hold this one down.
			if ((Flags(Record(v).ItemId()) & kOnWall) == 0) return true;
		}
	return false;
}

std::int8_t TZello_FurnitureMng::CanRemoveFurniture(int index) const
{
	if (items_ == nullptr || index < 1 || index > kPieces) return -1;
	const rPlacedFurnitureRec &r = Record(index);
	if (r.ItemId() == 0 || !Known(r.ItemId()) || HasStackedItems(index)) return -1;
	return 0;
}

bool TZello_FurnitureMng::IsAccessBlocked(int index) const
{
	if (index < 1 || index > kPieces || !Known(Record(index).ItemId())) return false;
	const rPlacedFurnitureRec &r = Record(index);
	const std::uint16_t id = r.ItemId();
	const bool side = id == 39224 || id == 39238 || id == 39313 || id == 39314;
	int w = 0, d = 0, h = 0;
	Footprint(r, false, w, d, h);
	// A barrier counts only on the piece's own layer and with the facing asked for.
	const auto barrier = [this, &r](std::int32_t x, std::int32_t y, bool turned) {
		const std::uint16_t at = FindPieceAt({ x, y, r.Layer() });
		return at != 0 && Record(at).ItemId() == kBarrier && (Record(at).Facing() == 1) == turned;
	};
	const bool turned = r.Facing() == 1;
	if (!side && !turned) {
		for (int x = r.X(); x <= r.X() + w - 2; ++x)
			if (barrier(x, r.Y() + d, false)) return true;
	} else if (!side || !turned) {
		for (int y = r.Y(); y <= r.Y() + d - 2; ++y)
			if (barrier(r.X() + w, y, true)) return true;
	} else {
		for (int x = r.X(); x <= r.X() + d - 2; ++x)
			if (barrier(x, r.Y() + w, false)) return true;
	}
	return false;
}

std::uint16_t TZello_FurnitureMng::FindPieceAtCell(const rCell3Rec &c) const
{
	if (c.x < 1 || c.x > grid_.XCount || c.y < 1 || c.y > grid_.YCount || !IsInFloorRect(c, PlayerFloor())) return 0;
	int examined = 0;
	// The search stops once as many known pieces as count_ were seen. Layers are not compared, so
	// of pieces stacked over a cell the lowest index wins.
	for (int n = 1; n <= kPieces && examined < count_; ++n) {
		const rPlacedFurnitureRec &r = Record(n);
		if (r.ItemId() == 0 || !Known(r.ItemId())) continue;
		++examined;
		int w = 0, d = 0, h = 0;
		Footprint(r, true, w, d, h);
		if (c.x >= r.X() && c.x < r.X() + w && c.y >= r.Y() && c.y < r.Y() + d) return static_cast<std::uint16_t>(n);
	}
	return 0;
}

void TZello_FurnitureMng::UpdateHover(std::int32_t x, std::int32_t y)
{
	// The origin must come off first. The layer is carried over from the last hover cell.
	HoverCell = PointToCell(x - grid_.OX, y - grid_.OY, HoverCell.layer);
	HoverIndex = static_cast<std::uint8_t>(FindPieceAtCell(HoverCell));
}

bool TZello_FurnitureMng::IsPieceVisible(int pieceFloor, std::int32_t x, std::int32_t y) const
{
	const rCell3Rec c = PixelToCell(x, y);
	const std::uint8_t a = GetHouseAreaAt(c.x, c.y, pieceFloor);
	if (ViewOpen == 1 && (a == 5 || a == 6)) return false;
	// On the player's own floor, areas up to the player's number are seen: from area 4 a piece in
	// 4 shows and one in 5 does not. From another floor only areas 4 and 7 can show.
	if (PlayerFloor() == pieceFloor) return PlayerArea >= a;
	if (a != 4 && a != 7) return false;
	return PlayerArea == 7 || (PlayerArea >= 4 && ViewOpen == 1);
}

} // namespace orvel
