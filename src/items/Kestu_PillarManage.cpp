// The house pillars: placing and removing on the corner grid, the bit tables of 65/11 and
// 65/13, the editing modes with the change list sent when editing ends, and the passage
// tests between the big house's areas.
#include "items/Kestu_PillarManage.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "data/TFItem.h"
#include "items/ItemHost.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// Each floor also has a row and a column for corner 0, hence the + 1 in both strides. Called with
// (kFloors, 0, 0) it gives the number of slots, which the constructor uses as the size.
constexpr std::size_t PillarSlot(int floor, int x, int y)
{
	return static_cast<std::size_t>((floor * (kPillarCornersX + 1) + x) * (kPillarCornersY + 1) + y);
}

// Both edges count as inside, so rectangles that share an edge value would overlap there.
bool InRect(const HouseRect &r, std::int32_t x, std::int32_t y)
{
	return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

// Bit n of a table: bit (n - 1) mod 8 of byte (n - 1) div 8 + 1.
struct PillarBit {
	int byte;
	std::uint8_t mask;
};
// n starts at 1: number 8 is mask 0x80 of byte 1, number 9 is mask 0x01 of byte 2. A zero n would
// shift by a negative count, so callers test PillarNo against 0 first.
constexpr PillarBit BitOf(std::uint16_t n)
{
	return { (n - 1) / 8 + 1, static_cast<std::uint8_t>(1u << ((n - 1) % 8)) };
}

} // namespace

// Corners are numbered from 1 with x running fastest: n = 1 is (1, 1) and n = kPillarCornersX + 1
// is (1, 2). A number outside the grid gives the default point, which ApplyTableByte recognises by
// its X of 0.
HousePoint PillarCorner(int n)
{
	if (n < 1 || n > kPillarCornersX * kPillarCornersY) return {};
	const int y = (n - 1) / kPillarCornersX + 1;
	return { n - (y - 1) * kPillarCornersX, y };
}

TPillarManage::TPillarManage(TUtensilManage &utensils, const TFItem *items, ItemHost &host, UtensilHost &house)
    : u_(utensils)
    , items_(items)
    , host_(host)
    , house_(house)
{
	// Every slot gets a pillar object here, corner 0 included, so a lookup within the bounds
	// yields an object even where no pillar stands. Loops such as the one in ClearAll rely on this
	// and use the pointer without a test. Whether a pillar stands there is told by ItemId and
	// Placed.
	pillars_.resize(PillarSlot(kFloors, 0, 0));
	for (int f = 0; f < kFloors; ++f)
		for (int x = 0; x <= kPillarCornersX; ++x)
			for (int y = 0; y <= kPillarCornersY; ++y)
				pillars_[PillarSlot(f, x, y)] = std::make_unique<THomePillar>(x, y, this);
}

TPillarManage::~TPillarManage() = default;

void THomePillar::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// The base class handles the press first; the manager then decides by the editing mode whether
	// it removes the pillar or starts a drag.
	TJarvo_GrBasic::MouseDown(Shift, X, Y);
	if (Owner != nullptr) Owner->PillarPressed(*this, X, Y);
}

// The bounds let row and column 0 through although they hold no numbered corner. Code that goes on
// to a table bit therefore also has to check PillarNo.
THomePillar *TPillarManage::Pillar(int floor, int x, int y)
{
	if (floor < 0 || floor >= kFloors || x < 0 || x > kPillarCornersX || y < 0 || y > kPillarCornersY) return nullptr;
	return pillars_[PillarSlot(floor, x, y)].get();
}

const THomePillar *TPillarManage::Pillar(int floor, int x, int y) const
{
	return const_cast<TPillarManage *>(this)->Pillar(floor, x, y);
}

// Only layouts 0, 1, 5 and 6 have a table. The null result for other numbers doubles as the
// validity test for layout codes read from messages.
TPillarManage::Table *TPillarManage::Bits(int layout)
{
	switch (layout) {
	case 0:
		return &bits0_;
	case 1:
		return &bits1_;
	case 5:
		return &bits5_;
	case 6:
		return &bits6_;
	default:
		return nullptr;
	}
}

// The copy taken when editing begins, against which SendPillarChanges finds the changed bytes. It
// knows the same layouts as Bits, so a non-null Bits(layout) allows this result to be
// dereferenced.
TPillarManage::Table *TPillarManage::Saved(int layout)
{
	switch (layout) {
	case 0:
		return &saved0_;
	case 1:
		return &saved1_;
	case 5:
		return &saved5_;
	case 6:
		return &saved6_;
	default:
		return nullptr;
	}
}

// Messages count a layout's bytes from its own start: with base 52, byte 1 of layout 1 is table
// byte 53, and with base 18, byte 1 of layout 6 is table byte 19. Receiving adds the base and the
// sparse send form subtracts it, so both must use this one function.
int TPillarManage::ByteBase(int layout)
{
	switch (layout) {
	case 1:
		return 52;
	case 6:
		return 18;
	default:
		return 0;
	}
}

int TPillarManage::PlayerFloor() const { return house_.HouseArea(); }

bool TPillarManage::OwnHouse() const { return u_.OwnerId == house_.PlayerId(); }

// The pillar items are the wall borders the house messages set (62/15): `PillarItem` the
// main floor's border (floors 0 and 1), `PillarItem5a` to `PillarItem5c` those of rooms 1
// to 3, whose wall lines are the three regions of floor 5, and `PillarItem6` that of room
// 4, the rectangle of floor 6. A cleared border is the plain pillar 39300.
std::uint16_t TPillarManage::ItemForCorner(int x, int y, int floor) const
{
	const auto &border = u_.BorderItems;
	switch (floor) {
	case 0:
	case 1:
		return border[0];
	case 6:
		return border[4];
	case 5: {
		// Corners become furniture cells by adding 26 and 14: corner (5, 24) is cell (31, 38), the
		// first cell of room 1's region. A corner outside the three regions gets item 0, which
		// PlacePillar refuses.
		const std::int32_t cx = x + 26, cy = y + 14;
		if (InRect({ 31, 38, 42, 50 }, cx, cy)) return border[1];
		if (InRect({ 31, 26, 42, 37 }, cx, cy)) return border[2];
		if (InRect({ 31, 15, 42, 25 }, cx, cy)) return border[3];
		return 0;
	}
	default:
		return 0;
	}
}

// The furniture grid must leave the pillar's cell free (another pillar or a piece refuses).
bool TPillarManage::CellAcceptsPillar(int x, int y, int floor) const
{
	return const_cast<TUtensilManage &>(u_).Furniture().GetGridCell(x + 26, y + 14, 1, floor) == 0;
}

// All refusals come before the first change to the pillar, its table bit or the grid, so a false
// result leaves these three as they were.
bool TPillarManage::PlacePillar(int x, int y, int floor)
{
	THomePillar *p = PillarNo(x, y) != 0 ? Pillar(floor, x, y) : nullptr;
	Table *bits = Bits(floor);
	if (p == nullptr || bits == nullptr || !CellAcceptsPillar(x, y, floor)) return false;
	const std::uint16_t item = ItemForCorner(x, y, floor);
	if (item == 0) return false;
	if (items_ != nullptr && items_->IndexOfId(item) != 0)
		PillarPic = house_.FindPicture(std::to_string(items_->GetItemRecord(item).BodyPic[0]));
	// The map point comes from the furniture grid, so pillars and furniture share one cell
	// geometry. MapX and MapY stay in map coordinates; the view offset is subtracted when drawing
	// or hit-testing.
	const HousePoint at = u_.Furniture().CellToPixel(x + 26, y + 14, 1);
	p->MapX = at.X;
	p->MapY = at.Y;
	p->ItemId = item;
	p->PicIndex = PillarPic;
	const auto size = house_.PictureSize(PillarPic);
	p->PicWidth = size.first;
	p->PicHeight = size.second;
	// The pillar object, its table bit and the grid cell describe the same fact and are set
	// together here. RemovePillar takes back all three; changing one alone would make drawing,
	// sending and cell tests disagree.
	p->Placed = 1;
	p->Hover = 0;
	const PillarBit bit = BitOf(PillarNo(x, y));
	(*bits)[static_cast<std::size_t>(bit.byte)] |= bit.mask;
	// A pillar takes its one ground cell, whatever the item table holds.
	u_.Furniture().SetGridCell({ x + 26, y + 14, 1 }, kPillarGridCode, floor);
	return true;
}

// The result is true when the table bit was set before the call. It is false when a leaning piece
// keeps the pillar, and also when the bit was already clear, even though the pillar object has
// then been emptied.
bool TPillarManage::RemovePillar(int x, int y, int floor)
{
	THomePillar *p = PillarNo(x, y) != 0 ? Pillar(floor, x, y) : nullptr;
	Table *bits = Bits(floor);
	if (p == nullptr) return false;
	// A wall-mounted piece leaning on the pillar keeps it.
	TZello_FurnitureMng &f = u_.Furniture();
	for (int layer = 1; layer <= TZello_FurnitureMng::kLayers; ++layer) {
		// Grid values 1 to kPieces are numbers of furniture records; 0 and larger values, such as
		// a pillar code above that range, are not looked up. A piece leans when it has the given
		// facing and its item carries flag 4.
		const auto leans = [&](int gx, int gy, std::uint8_t facing) {
			const std::uint8_t n = f.GetGridCell(gx + 26, gy + 14, layer, floor);
			if (n == 0 || n > TZello_FurnitureMng::kPieces) return false;
			const rPlacedFurnitureRec &r = f.Record(n);
			return items_ != nullptr && r.Facing() == facing
			    && (items_->GetItemRecord(r.ItemId()).FurnitureFlags & 4) != 0;
		};
		// The pillar is held by a piece one cell further in x with facing 1, or one cell further
		// in y with facing 0. The bounds tests keep the lookup within the corner grid.
		if ((x < kPillarCornersX && leans(x + 1, y, 1)) || (y < kPillarCornersY && leans(x, y + 1, 0))) {
			host_.Notice("Remove furniture first", 2000);
			return false;
		}
	}
	p->ItemId = 0;
	p->Placed = 0;
	if (bits == nullptr) return false;
	const PillarBit bit = BitOf(PillarNo(x, y));
	auto &byte = (*bits)[static_cast<std::size_t>(bit.byte)];
	const bool was = (byte & bit.mask) != 0;
	byte = static_cast<std::uint8_t>(byte & ~bit.mask);
	// The cell is freed only while it still holds the pillar code, so a furniture piece occupying
	// it is not wiped from the grid.
	if (f.GetGridCell(x + 26, y + 14, 1, floor) == kPillarGridCode) f.SetGridCell({ x + 26, y + 14, 1 }, 0, floor);
	return was;
}

// Moving is a removal followed by a placement. When a leaning piece blocks the removal, the &&
// stops there and the pillar stays. The target cell is not tested before the removal, so a caller
// does that first, as DropItem does with CellAcceptsPillar.
bool TPillarManage::MovePillar(int fromX, int fromY, int toX, int toY, int floor)
{
	if ((fromX == toX && fromY == toY) || fromX == 0 || fromY == 0 || toX == 0 || toY == 0) return false;
	if (PillarNo(toX, toY) == 0 || floor >= kFloors) return false;
	const THomePillar *from = Pillar(floor, fromX, fromY);
	if (from == nullptr || from->ItemId == 0) return false;
	return RemovePillar(fromX, fromY, floor) && PlacePillar(toX, toY, floor);
}

// Goes through RemovePillar, so a pillar that a wall-mounted piece leans on stays and the notice
// appears.
void TPillarManage::RemoveAllPillars(int floor)
{
	for (int x = 1; x <= kPillarCornersX; ++x)
		for (int y = 1; y <= kPillarCornersY; ++y)
			if (THomePillar *p = Pillar(floor, x, y); p != nullptr && p->ItemId != 0) RemovePillar(x, y, floor);
}

// Empties the pillars directly instead of through RemovePillar, so leaning furniture cannot hold
// one back and no notice appears. The saved tables are zeroed too, which leaves them equal to the
// current ones.
void TPillarManage::ClearAll()
{
	for (int floor : { 0, 1, 5, 6 }) {
		for (int x = 1; x <= kPillarCornersX; ++x)
			for (int y = 1; y <= kPillarCornersY; ++y) {
				THomePillar *p = Pillar(floor, x, y);
				p->ItemId = 0;
				p->Placed = 0;
				if (u_.Furniture().GetGridCell(x + 26, y + 14, 1, floor) == kPillarGridCode) {
					u_.Furniture().SetGridCell({ x + 26, y + 14, 1 }, 0, floor);
				}
			}
		Bits(floor)->fill(0);
		Saved(floor)->fill(0);
	}
}

// Table byte t of a layout takes a value: the bits that change place or remove their pillars
// (with diff false every set bit is placed, the table having been cleared).
void TPillarManage::ApplyTableByte(int layout, int t, std::uint8_t value, bool diff)
{
	Table *bits = Bits(layout);
	if (bits == nullptr || t < 1 || t > kTableBytes) return;
	// With diff, bits equal in both values are skipped: going from 0101 to 0110 removes the pillar
	// of bit 1, places that of bit 2 and leaves bit 3 alone.
	const std::uint8_t old = diff ? (*bits)[static_cast<std::size_t>(t)] : 0;
	for (int b = 1; b <= 8; ++b) {
		const auto mask = static_cast<std::uint8_t>(1u << (b - 1));
		if ((old & mask) == (value & mask)) continue;
		// The inverse of BitOf: bit 3 of table byte 2 is corner number 11. Table bits beyond the
		// last corner have no pillar and are passed over, though the byte is still stored whole
		// after the loop.
		const HousePoint corner = PillarCorner((t - 1) * 8 + b);
		if (corner.X == 0) continue;
		if ((value & mask) != 0)
			PlacePillar(corner.X, corner.Y, layout);
		else
			RemovePillar(corner.X, corner.Y, layout);
	}
	(*bits)[static_cast<std::size_t>(t)] = value;
}

// The server's bytes index the tables from a layout's base and are not trusted: only table
// bytes 1..84 are written, and a group stops at the body's end or an unknown layout code.
void TPillarManage::RevPillarData(net::BodyReader &body)
{
	const std::size_t end = body.Length();
	// A body with no group leaves the present pillars standing; from here on the tables are
	// rebuilt from nothing.
	if (end <= 2) return;
	ClearAll();
	// Groups start at offset 2: layout, form, count, then the data. Form 1 carries consecutive
	// table bytes, form 2 pairs of index and value.
	std::size_t at = 2;
	while (at < end) {
		const int layout = body.U8(at++);
		if (Bits(layout) == nullptr || at >= end) return;
		const int form = body.U8(at++);
		// Another form has neither count nor data here, so the next byte is read as the layout of
		// a new group.
		if (form != 1 && form != 2) continue;
		if (at >= end) return;
		const int count = body.U8(at++);
		const int base = ByteBase(layout);
		// The floor rectangles are refreshed before this group's pillars are placed on the grid.
		if (form == 2 && house_.InHouseMap() && IsOrdinaryArea(house_.HouseArea())) {
			TZello_FurnitureMng &f = u_.Furniture();
			// The edges come from the house's layout bytes, not the layout numbers themselves.
			for (int l : { 0, 1, 5, 6 })
				f.SetFloorRect(GetHouseAreaRect(u_.HouseLayoutOf(l)), l);
		}
		for (int i = 1; i <= count && at < end; ++i) {
			if (form == 1) {
				ApplyTableByte(layout, base + i, body.U8(at++), false);
			} else {
				// A pair needs both its bytes; one cut off by the end of the body ends the
				// reading.
				if (at + 1 >= end) return;
				const int index = body.U8(at);
				const std::uint8_t value = body.U8(at + 1);
				at += 2;
				ApplyTableByte(layout, index + base, value, false);
			}
		}
		// Floor 5's front room and background follow a sparse group.
		if (form == 2 && house_.HouseArea() == 5) u_.SetupMobileFloor();
	}
}

// Changes one layout without clearing it first, so ApplyTableByte compares with the present table
// and touches only differing corners. There is no count: the data runs from offset 4 to the end of
// the body.
void TPillarManage::RevPillarUpdate(net::BodyReader &body)
{
	const std::size_t end = body.Length();
	if (end < 4) return;
	const int layout = body.U8(2);
	const int form = body.U8(3);
	if (Bits(layout) == nullptr) return;
	const int base = ByteBase(layout);
	if (form == 1) {
		// The byte at offset 4 is the layout's first, hence at - 3: for layout 6 it goes to table
		// byte 18 + 1 = 19.
		for (std::size_t at = 4; at < end; ++at)
			ApplyTableByte(layout, base + static_cast<int>(at - 3), body.U8(at), true);
	} else if (form == 2) {
		// The condition at + 1 < end drops a lone last byte that has no value.
		for (std::size_t at = 4; at + 1 < end; at += 2)
			ApplyTableByte(layout, base + body.U8(at), body.U8(at + 1), true);
	}
}

void TPillarManage::SetEditMode(std::uint8_t mode)
{
	const int floor = PlayerFloor();
	if (mode >= 1 && mode <= 3) {
		// The snapshot is taken only on entering from mode 0. Switching between modes 1, 2 and 3
		// keeps it, so the list sent at the end covers the whole editing session.
		if (EditMode == 0) {
			for (int x = 0; x <= kPillarCornersX; ++x)
				for (int y = 0; y <= kPillarCornersY; ++y) {
					const THomePillar *p = Pillar(floor, x, y);
					SavedItems[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = p ? p->ItemId : 0;
				}
			if (Table *bits = Bits(floor)) *Saved(floor) = *bits;
		}
		EditMode = mode;
		return;
	}
	if (mode != 0 || EditMode == 0) return;
	// Leaving is refused while an unbroken pillar row with no opening piece separates the player
	// from the next area. On floor 6 the player's area is 7, so neither condition holds there. A
	// refusal keeps the editing mode and sends nothing, so the player can still remove a pillar.
	if (floor == 5 || floor == 6) {
		const int here = HouseAreaAt(0, 0, -1);
		const bool closes4 = here != 4 && here != 7 && !IsPassageBlocked(4) && CountWallExtensions(4) == 0;
		const bool closes5 = here == 6 && !IsPassageBlocked(5) && CountWallExtensions(5) == 0;
		if (closes4 || closes5) {
			host_.Notice("Keep passage clear", 1000);
			return;
		}
	}
	SendPillarChanges();
	EditMode = 0;
}

void TPillarManage::SendPillarChanges()
{
	const int floor = PlayerFloor();
	Table *bits = Bits(floor);
	if (bits == nullptr) return;
	const Table &saved = *Saved(floor);
	int changed = 0;
	// Counts changed table bytes, not pillars: eight pillars that share a byte count as one
	// change.
	for (int i = 1; i <= kTableBytes; ++i)
		changed += (*bits)[static_cast<std::size_t>(i)] != saved[static_cast<std::size_t>(i)] ? 1 : 0;
	if (changed == 0) return;
	PillarText.clear();
	// A changed byte costs two bytes in the sparse form. With a table of 84 bytes, 42 changes take
	// as much room as the full table, and 43 would take 86, so from there the full form is
	// shorter.
	if (changed > 42) {
		PillarText.push_back(1);
		for (int i = 1; i <= kTableBytes; ++i)
			PillarText.push_back(static_cast<char>((*bits)[static_cast<std::size_t>(i)]));
	} else {
		PillarText.push_back(2);
		for (int i = 1; i <= kTableBytes; ++i)
			if ((*bits)[static_cast<std::size_t>(i)] != saved[static_cast<std::size_t>(i)]) {
				// The index is sent relative to the layout's base, matching RevPillarUpdate: table
				// byte 53 of layout 1 goes out as 1.
				PillarText.push_back(static_cast<char>(i - ByteBase(floor)));
				PillarText.push_back(static_cast<char>((*bits)[static_cast<std::size_t>(i)]));
			}
	}
	host_.Send(65, 11, 0);
}

HousePoint TPillarManage::PixelToCell(std::int32_t mapX, std::int32_t mapY) const
{
	return const_cast<TUtensilManage &>(u_).Furniture().HouseCellOfPixel(mapX, mapY);
}

// A negative layout asks for the player's own place: the passed cell is ignored and replaced by
// the one under the player. Floor 5 is split by rectangle into areas 4, 5 and 6, with 0 for a cell
// in none of them; floor 6 is area 7, and other layouts return their own number.
int TPillarManage::HouseAreaAt(std::int32_t cellX, std::int32_t cellY, int layout) const
{
	if (layout < 0) {
		const HousePoint p = PlayerMapPoint ? PlayerMapPoint() : HousePoint {};
		const HousePoint c = PixelToCell(p.X, p.Y);
		cellX = c.X;
		cellY = c.Y;
		layout = house_.HouseArea();
	}
	if (layout == 5) {
		for (int area : { 4, 5, 6 })
			if (InRect(GetHouseAreaRect(area), cellX, cellY)) return area;
		return 0;
	}
	return layout == 6 ? 7 : layout;
}

// Areas 4 to 7 have their own rectangles. Elsewhere, and at a spot of floor 5 outside its three
// areas, the rectangle of the whole floor is used.
HouseRect TPillarManage::RoomOfPlayer() const
{
	const int area = HouseAreaAt(0, 0, -1);
	if (area >= 4 && area <= 7) return GetHouseAreaRect(area);
	return FurnitureGrid().FloorRect(house_.HouseArea());
}

HousePoint TPillarManage::ViewOrigin() const { return { house_.ViewLeft(), house_.ViewTop() }; }

// Gives -1 when the item table is absent or lacks the wall item; DrawPillar reads -1 as no wall
// style picture.
std::int32_t TPillarManage::WallPicture(bool leftWall) const
{
	constexpr std::uint16_t kPillarWall = 39041;
	if (items_ == nullptr || items_->IndexOfId(kPillarWall) == 0) return -1;
	const rItemRec &item = items_->GetItemRecord(kPillarWall);
	return house_.FindPicture(std::to_string(leftWall ? item.TurnedPic : item.FurniturePic));
}

std::int32_t TPillarManage::PictureNumbered(std::uint16_t number) const
{
	return number == 0 ? -1 : house_.FindPicture(std::to_string(number));
}

const TZello_FurnitureMng &TPillarManage::FurnitureGrid() const { return const_cast<TUtensilManage &>(u_).Furniture(); }

void TPillarManage::ClearHover()
{
	const int floor = PlayerFloor();
	for (int x = 0; x <= kPillarCornersX; ++x)
		for (int y = 0; y <= kPillarCornersY; ++y)
			if (THomePillar *p = Pillar(floor, x, y)) p->Hover = 0;
}

// True means that at least one cell of the row has no pillar, whatever the name suggests; false
// means an unbroken row, or that no row applies. Area 4 is tested on row 38 and area 5 on row 26,
// the first rows of two room regions. The cells are read from floor 5's grid even when the player
// is on floor 6.
bool TPillarManage::IsPassageBlocked(int area) const
{
	const int floor = house_.HouseArea();
	if (floor != 5 && floor != 6) return false;
	if (area == 0) area = HouseAreaAt(0, 0, -1);
	const int row = area == 4 ? 38 : area == 5 ? 26 : 0;
	if (row == 0) return false;
	for (int x = 31; x <= 42; ++x)
		if (const_cast<TUtensilManage &>(u_).Furniture().GetGridCell(x, row, 1, 5) != kPillarGridCode) return true;
	return false;
}

// Counts the group B pieces in the row next to the one IsPassageBlocked tests: 39 for area 4, 27
// for area 5. SetEditMode takes one such piece as enough to keep a full pillar row passable.
std::uint8_t TPillarManage::CountWallExtensions(int area) const
{
	if (house_.HouseArea() != 5) return 0;
	if (area == 0) area = HouseAreaAt(0, 0, -1);
	const int row = area == 4 ? 39 : area == 5 ? 27 : 0;
	if (row == 0) return 0;
	const TZello_FurnitureMng &f = const_cast<TUtensilManage &>(u_).Furniture();
	std::uint8_t n = 0;
	for (int i = 1; i <= TZello_FurnitureMng::kPieces; ++i) {
		const rPlacedFurnitureRec &r = f.Record(i);
		if (r.ItemId() != 0 && r.OnGrid() && r.Y() == row && TFItem::IsUtensilGroupB(r.ItemId())) ++n;
	}
	return n;
}

// A click off the corner grid or on a corner that already has a pillar changes neither pillars nor
// mode.
void TPillarManage::PlaceAtPointer(std::int32_t pointerX, std::int32_t pointerY)
{
	const HousePoint cell = PixelToCell(pointerX + house_.ViewLeft(), pointerY + house_.ViewTop());
	const int x = cell.X - 26, y = cell.Y - 14;
	const int floor = PlayerFloor();
	const THomePillar *p = PillarNo(x, y) != 0 ? Pillar(floor, x, y) : nullptr;
	if (p == nullptr || p->ItemId != 0) return;
	// The click goes on in moving mode even where the furniture refused the pillar.
	PlacePillar(x, y, floor);
	EditMode = 3;
}

void TPillarManage::PillarPressed(THomePillar &pillar, std::int32_t pointerX, std::int32_t pointerY)
{
	if (!OwnHouse() || !house_.InHouseMap() || !IsOrdinaryArea(house_.HouseArea())) return;
	if (EditMode == 2) {
		RemovePillar(pillar.CellX, pillar.CellY, PlayerFloor());
		return;
	}
	if (EditMode != 3 || Drag == nullptr) return;
	const TPoint s = pillar.GetScreenPos();
	// Source ties the drag to this pillar until DropItem resets it. DrawPillar compares against it
	// to show the pillar differently meanwhile.
	Drag->Source = &pillar;
	Drag->PicIndex = pillar.PicIndex;
	Drag->ItemId = pillar.ItemId;
	Drag->Hint = pillar.Hint;
	Drag->Tag = PillarNo(pillar.CellX, pillar.CellY);
	Drag->SetPosition(s.X, s.Y);
	Drag->SetSize(pillar.Width, pillar.Height);
	// The grab offset is the pointer's distance from the pillar's corner: a pillar at 100 pressed
	// at 112 gives 12, so the picture need not jump to the pointer.
	Drag->GrabX = pointerX - s.X;
	Drag->GrabY = pointerY - s.Y;
	Drag->Dragging = true;
	Drag->UtensilFlag = 0;
	Drag->Visible = true;
	// The callback holds this manager's address, so the manager must outlive any drop it may still
	// receive.
	Drag->OnDrop = [this](TJarvo_DragItem &d, TJarvo_GrBasic *target) { DropItem(d, target); };
	pillar.Hide();
}

void TPillarManage::DropItem(TJarvo_DragItem &drag, TJarvo_GrBasic *target)
{
	// The source is a general element pointer, so the cast makes sure it is a pillar before its
	// corner is read.
	auto *pillar = dynamic_cast<THomePillar *>(drag.Source);
	if (house_.PlayerAction() != 0 || pillar == nullptr) {
		drag.Source = nullptr;
		return;
	}
	// The target cell is the one under the middle of the dragged picture, not under the pointer,
	// which may have grabbed it near an edge.
	const HousePoint cell
	    = PixelToCell(drag.Left + drag.Width / 2 + house_.ViewLeft(), drag.Top + drag.Height / 2 + house_.ViewTop());
	const int x = cell.X - 26, y = cell.Y - 14;
	const int floor = PlayerFloor();
	const bool same = target == pillar || (x == pillar->CellX && y == pillar->CellY);
	if (!same && PillarNo(x, y) != 0 && CellAcceptsPillar(x, y, floor))
		MovePillar(pillar->CellX, pillar->CellY, x, y, floor);
	// Undoes the Hide of PillarPressed whether or not the pillar moved. A move fills the target
	// corner's own object; this object stays with its old corner.
	pillar->Show();
	drag.Source = nullptr;
}

THomePillar *TPillarManage::TrackPointer(std::int32_t pointerX, std::int32_t pointerY)
{
	THomePillar *hit = nullptr;
	// Mode 1 only records the corner under the pointer. Hit-testing of standing pillars belongs to
	// modes 2 and 3.
	if (EditMode == 1) {
		PointerCell = PixelToCell(pointerX + house_.ViewLeft(), pointerY + house_.ViewTop());
		PointerCorner = { PointerCell.X - 26, PointerCell.Y - 14 };
	}
	if (EditMode < 2) return nullptr;
	const int floor = PlayerFloor();
	for (int x = 1; x <= kPillarCornersX; ++x)
		for (int y = 1; y <= kPillarCornersY; ++y) {
			THomePillar *p = Pillar(floor, x, y);
			p->Hover = 0;
			// The first pillar hit in x, then y order wins. The loop still runs on, so that the
			// Hover marks of the others are cleared.
			if (hit != nullptr || p->Placed == 0) continue;
			// This must give the same rectangle as PlaceOnScreen, including the 15 pixels down. A
			// picture 40 wide at MapX 200 with the view at 50 covers 130 to 169; the right and
			// bottom edges are outside.
			const std::int32_t left = p->MapX - p->PicWidth / 2 - house_.ViewLeft();
			const std::int32_t top = p->MapY - p->PicHeight / 2 + 15 - house_.ViewTop();
			if (pointerX >= left && pointerX < left + p->PicWidth && pointerY >= top && pointerY < top + p->PicHeight) {
				p->Hover = 1;
				hit = p;
			}
		}
	pointerOnPillar_ = hit != nullptr;
	return hit;
}

void TPillarManage::PlaceOnScreen(THomePillar &p) const
{
	// The picture is centred on the cell's point and lowered by 15: a height of 60 at AnchorY 300
	// puts the top at 285. The hit tests and the other drawing code repeat this offset, so a
	// change here has to be made there too.
	p.AnchorX = p.MapX - house_.ViewLeft();
	p.AnchorY = p.MapY - house_.ViewTop();
	p.SetPosition(p.AnchorX - p.PicWidth / 2, p.AnchorY - p.PicHeight / 2 + 15);
	p.SetSize(p.PicWidth, p.PicHeight);
}

void TPillarManage::PlaceOnScreen()
{
	const int floor = PlayerFloor();
	if (Bits(floor) == nullptr) return;
	for (int y = 1; y <= kPillarCornersY; ++y)
		for (int x = 1; x <= kPillarCornersX; ++x)
			if (THomePillar *p = Pillar(floor, x, y); p->Placed != 0) PlaceOnScreen(*p);
}

void TPillarManage::DrawPillar(THomePillar &p, std::int32_t first, std::int32_t second)
{
	if (p.Placed == 0) return;
	// Recomputed at each draw because the view may have scrolled since the last one.
	PlaceOnScreen(p);
	const std::int32_t left = p.Left, top = p.Top;
	if (Drag != nullptr && Drag->Source == &p) {
		house_.DrawPictureAdd(PillarPic, left, top, 20);
		return;
	}
	// A wall style's two pictures stand for the pillar's own: its face, and the joint
	// towards the wall piece on its right.
	const std::int32_t face = first != -1 ? first : p.PicIndex;
	// The joint needs both wall pictures and is skipped when they are the same, so one picture is
	// not drawn twice.
	const bool joint = first != -1 && second != -1 && second != first;
	if (p.SeeThrough != 0 && SeeThroughOn != 0) {
		// No message names the transparent picture: without it the pillar's own pictures
		// show through at the same level.
		if (PillarSeePic != -1) {
			house_.DrawPictureAlpha(PillarSeePic, left, top, 60);
		} else {
			house_.DrawPictureAlpha(face, left, top, 60);
			if (joint) house_.DrawPictureAlpha(second, left, top, 60);
		}
	} else {
		// Clears the mark once see-through is off. MarkSeeThrough skips marked pillars, so a stale
		// mark would stop a later fill from spreading through this one.
		p.SeeThrough = 0;
		house_.DrawPicture(face, left, top);
		if (joint) house_.DrawPicture(second, left, top);
	}
	if (p.Hover != 0) house_.DrawPictureAdd(p.PicIndex, left, top, 15);
}

// Lets a drawing pass ask cell by cell where the preview pillar belongs. The answer is yes for a
// single cell, on layer 1, in moving mode, while the pointer is on no standing pillar.
bool TPillarManage::GhostAt(std::int32_t cellX, std::int32_t cellY, std::int32_t layer) const
{
	const HousePoint c = PointerCorner;
	return EditMode == 3 && !pointerOnPillar_ && PillarNo(c.X, c.Y) != 0 && layer == 1 && cellX == c.X + 26
	    && cellY == c.Y + 14;
}

void TPillarManage::DrawGhost()
{
	const HousePoint c = PointerCorner;
	if (!GhostAt(c.X + 26, c.Y + 14, 1)) return;
	const std::uint16_t item = ItemForCorner(c.X, c.Y, PlayerFloor());
	if (items_ == nullptr || item == 0 || items_->IndexOfId(item) == 0) return;
	// The picture is looked up into a local value, so previewing does not change PillarPic, which
	// DrawPillar uses for a dragged pillar.
	const std::int32_t pic = house_.FindPicture(std::to_string(items_->GetItemRecord(item).BodyPic[0]));
	if (pic < 0) return;
	const auto [width, height] = house_.PictureSize(pic);
	const HousePoint at = u_.Furniture().CellToPixel(c.X + 26, c.Y + 14, 1);
	house_.DrawPicture(pic, at.X - width / 2 - house_.ViewLeft(), at.Y - height / 2 + 15 - house_.ViewTop());
}

void TPillarManage::MarkSeeThrough(int x, int y)
{
	const int floor = PlayerFloor();
	// The starting limits are empty, so nothing spreads on other floors. Floor 5's limits are
	// cells 31 to 42 by 15 to 50, the span of its three rooms.
	int left = 0, right = -1, top = 0, bottom = -1;
	if (floor == 5) left = 5, right = 16, top = 1, bottom = 36;
	if (floor == 6) left = 1, right = 12, top = 9, bottom = 20;
	// A flood fill with its own stack over the four neighbours. It stops at empty corners and at
	// marked pillars; without the mark test two neighbours would push each other forever.
	std::vector<HousePoint> open { { x, y } };
	while (!open.empty()) {
		const HousePoint c = open.back();
		open.pop_back();
		if (c.X < left || c.X > right || c.Y < top || c.Y > bottom) continue;
		THomePillar *p = Pillar(floor, c.X, c.Y);
		if (p == nullptr || p->ItemId == 0 || p->SeeThrough != 0) continue;
		p->SeeThrough = 1;
		open.insert(open.end(), { { c.X + 1, c.Y }, { c.X - 1, c.Y }, { c.X, c.Y + 1 }, { c.X, c.Y - 1 } });
	}
}

void TPillarManage::SeeThroughWalls(int area, int playerArea, std::int32_t screenX, std::int32_t screenY,
    const std::function<bool(std::int32_t pic, std::int32_t x, std::int32_t y)> &opaque)
{
	SeeThroughOn = 0;
	// While editing, the flag stays 0, so DrawPillar shows the pillars solid and clears old marks.
	if (EditMode != 0) return;
	TZello_FurnitureMng &f = u_.Furniture();
	for (std::int32_t row = 15; row <= 50; ++row)
		for (std::int32_t column = 27; column <= 44; ++column) {
			if (f.GetGridCell(column, row, 1, area) != kPillarGridCode) continue;
			THomePillar *p = Pillar(area, column - 26, row - 14);
			if (p == nullptr) continue;
			// For a player in area 4 or 7 the dividing row stays solid, and hits found in the rows
			// before it are dropped as well. Rows are scanned upwards from 15, so rows 39 to 50
			// can still switch the flag on again.
			if (row == 38 && (playerArea == 4 || playerArea == 7)) {
				p->SeeThrough = 0;
				SeeThroughOn = 0;
				continue;
			}
			const std::int32_t left = p->MapX - house_.ViewLeft() - p->PicWidth / 2;
			const std::int32_t top = p->MapY - house_.ViewTop() - p->PicHeight / 2 + 15;
			bool hit = false;
			// Three points at one height are probed, the given one and 14 pixels to either side,
			// so a wall turns transparent slightly before it covers the middle. Without an opaque
			// test nothing counts as hit.
			for (const std::int32_t dx : { 0, -14, 14 }) {
				const std::int32_t px = screenX + dx - left, py = screenY - top;
				hit = hit
				    || (px >= 0 && py >= 0 && px < p->PicWidth && py < p->PicHeight && opaque
				        && opaque(p->PicIndex, px, py));
			}
			if (!hit) continue;
			MarkSeeThrough(column - 26, row - 14);
			// Marks the hit pillar itself, which the fill does not do on floors where its limits
			// are empty.
			p->SeeThrough = 1;
			SeeThroughOn = 1;
		}
}

void TPillarManage::DrawWallRow()
{
	const int area = PlayerFloor();
	if (area != 5 && area != 6) return;
	const std::uint16_t item = ItemForCorner(5, 24, 5); // room 1's region holds row 38
	if (items_ == nullptr || item == 0 || items_->IndexOfId(item) == 0) return;
	const std::int32_t pic = house_.FindPicture(std::to_string(items_->GetItemRecord(item).BodyPic[0]));
	if (pic < 0) return;
	const auto [width, height] = house_.PictureSize(pic);
	TZello_FurnitureMng &f = u_.Furniture();
	for (std::int32_t x = 26; x <= 44; ++x) {
		// The row belongs to floor 5's grid, also when the player is on floor 6; cells without the
		// pillar code are left out.
		if (f.GetGridCell(x, 38, 1, 5) != kPillarGridCode || Pillar(5, x - 26, 24) == nullptr) continue;
		const HousePoint at = f.CellToPixel(x, 38, 1);
		house_.DrawPicture(pic, at.X - width / 2 - house_.ViewLeft(), at.Y - height / 2 + 15 - house_.ViewTop());
	}
}

} // namespace orvel
