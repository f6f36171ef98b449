// The city's roads: the road table, the pictures from the neighbours, the road messages and
// the edit clicks.
#include "features/village/Yorva_Road.h"

#include <algorithm>
#include <string>

#include "data/TFBuilding.h"
#include "features/village/CityHost.h"
#include "features/village/Yorva_Architecture.h"
#include "features/village/Yorva_GdStruct.h"
#include "features/village/Yorva_Village.h"
#include "net/BodyReader.h"
#include "world/CellGrid.h"
#include "world/Hobra_Swm.h"

namespace orvel {

namespace {

// Keeps the city's roads in parallel tables by slot: cell and durability, picture number, and
// scene object. Server messages add, remove and update roads, and the grid carries 100 + slot at a
// road's cell, which is how neighbours are found. Pictures follow from the neighbours in two
// passes, first the basic shape and then the approach to a junction, with a delayed recomputation
// after single changes. Edit clicks just send a request and leave the tables alone.
constexpr std::uint16_t kRoadBuilding = 122;
constexpr std::uint32_t kJunction = 20300;
constexpr std::int32_t kRoadPointX = 60, kRoadPointY = 33;

// Indexed by the neighbour bits (direction 1 = bit 0 .. direction 4 = bit 3).
constexpr std::array<std::uint32_t, 16> kRoadPictures { 20241, 20281, 20271, 20291, 20280, 20293, 20241, 20300, 20270,
	20240, 20292, 20300, 20290, 20300, 20300, 20300 };
// The approach towards a junction lying in direction 1..4.
constexpr std::array<std::uint32_t, 5> kApproach { 0, 20250, 20260, 20251, 20261 };

bool IsCornerOrJunction(std::uint32_t id) { return id == kJunction || (id >= 20290 && id <= 20293); }

// The blocked test, the marking and the unmarking all build their record here, so they cover the
// same footprint.
rPlacedBuildingRec RoadRecord(int x, int y)
{
	rPlacedBuildingRec r;
	r.Id = kRoadBuilding;
	r.X = static_cast<std::uint8_t>(x);
	r.Y = static_cast<std::uint8_t>(y);
	r.Level = 1;
	return r;
}

} // namespace

TRoadManage::TRoadManage()
{
	// One object per slot, with index 0 included so that slots can be used as indexes directly.
	// Adding and removing roads resets these objects instead of replacing them.
	for (int s = 0; s <= kSlots; ++s)
		objects_[static_cast<std::size_t>(s)] = std::make_unique<TGdRoad>(s);
	for (int n = 0; n <= kWalkers; ++n)
		walkers_[static_cast<std::size_t>(n)].Number = n;
}

TRoadManage::~TRoadManage() = default;

void TRoadManage::SetLinks(
    RoadHost *Host, TStructManage *City, TArchitectureMng *Grid, const TFBuilding *Buildings, TSwmData *Elements)
{
	host_ = Host;
	city_ = City;
	grid_ = Grid;
	buildings_ = Buildings;
	elements_ = Elements;
}

// The cost of building 122 at level 1 serves as a road's full durability; without a table the
// answer is 1. Callers clamp it to 65535 before storing it in 16 bits.
std::int32_t TRoadManage::FullDurability() const
{
	return buildings_ != nullptr ? buildings_->GetBuildingCost(kRoadBuilding, 1) : 1;
}

void TRoadManage::ReceiveMessage(std::uint8_t Sub, net::BodyReader &Body)
{
	switch (Sub) {
	case 12: {
		const int slot = Body.ReadU8(), x = Body.ReadU8(), y = Body.ReadU8();
		if (!InSlots(slot)) return;
		// The new road must be in the grid before any picture is chosen, because the neighbours
		// are read from there. Durability stands between X and Y in the argument list.
		AddRoad(slot, x, static_cast<std::uint16_t>(std::clamp(FullDurability(), 0, 65535)), y);
		UpdatePicture(slot);
		for (int dir = 1; dir <= 4; ++dir)
			if (const int n = RoadInGrid(Neighbour(slot, dir)); n != 0) UpdatePicture(n);
		// A second loop, because ApproachCheck reads the pictures of surrounding roads and the
		// first loop has to finish those.
		for (int dir = 1; dir <= 4; ++dir)
			if (const int n = RoadInGrid(Neighbour(slot, dir)); n != 0) ApproachCheck(n);
		ApproachCheck(slot);
		// A neighbour that has just become a junction can change roads two cells away, which the
		// loops above do not reach. The full recomputation covers them later.
		RequestRefresh(3000);
		break;
	}
	case 13: {
		const int n = Body.ReadU8();
		for (int i = 0; i < n; ++i) {
			// The whole entry is read before the slot is tested; skipping the reads for a bad slot
			// would shift every entry after it.
			const int slot = Body.ReadU8(), x = Body.ReadU8(), y = Body.ReadU8();
			const std::uint16_t durability = Body.ReadU16();
			if (InSlots(slot)) AddRoad(slot, x, durability, y);
		}
		// Runs once after the list, when all the roads that were accepted are in the grid.
		RecomputePictures();
		break;
	}
	case 14: {
		const int slot = Body.ReadU8();
		if (!InSlots(slot)) return;
		RemoveRoad(slot);
		UpdatePicture(slot);
		// The former neighbours keep their old pictures until this refresh runs.
		RequestRefresh(2000);
		break;
	}
	case 15: {
		const int slot = Body.ReadU8();
		const std::uint16_t durability = Body.ReadU16();
		// Cell (0, 0) means an empty slot, so a durability for a road that is not there is
		// dropped.
		if (InSlots(slot) && (roads_[static_cast<std::size_t>(slot)].X != 0 || roads_[static_cast<std::size_t>(slot)].Y != 0))
			roads_[static_cast<std::size_t>(slot)].Durability = durability;
		break;
	}
	default:
		break;
	}
}

// Empties the road tables but not the marks on the grid. A refresh still waiting is cancelled.
void TRoadManage::Reset()
{
	roads_ = {};
	pictures_ = {};
	count_ = 0;
	for (auto &o : objects_)
		o->Reset();
	refreshPending_ = false;
	respawnPending_ = resetPending_ = true;
}

// Every check comes before the first write, so a refusal leaves table, object and grid as they
// were. A slot already in use is refused, not moved.
bool TRoadManage::AddRoad(int Slot, int X, std::uint16_t Durability, int Y)
{
	if (!InSlots(Slot) || grid_ == nullptr || buildings_ == nullptr || elements_ == nullptr) return false;
	Road &r = roads_[static_cast<std::size_t>(Slot)];
	if (r.X != 0 || r.Y != 0) return false;
	const rPlacedBuildingRec rec = RoadRecord(X, Y);
	const int floor = grid_->CityFloor();
	if (grid_->IsFootprintBlocked({ X, Y }, rec, 0, floor)) return false;
	const std::int32_t look = elements_->FindIndex(BuildingLookNumber(*buildings_, kRoadBuilding, 1, 0));
	const TSceElement *e = look != 0 ? elements_->Element(look) : nullptr;
	if (e == nullptr) return false;
	r = { static_cast<std::uint8_t>(X), static_cast<std::uint8_t>(Y), Durability };
	TGdRoad &o = *objects_[static_cast<std::size_t>(Slot)];
	o.Reset();
	o.BuildingId = kRoadBuilding;
	o.Slot = Slot;
	o.Position = static_cast<std::uint16_t>(Slot);
	const GridPoint pixel = grid_->CellToPixel({ X, Y });
	o.CellPixelX = pixel.X;
	o.CellPixelY = pixel.Y;
	o.Element.Assign(*e);
	o.Element.MaxValue = static_cast<std::uint16_t>(std::clamp(FullDurability(), 0, 65535));
	o.PicIndex = o.Element.PicIndex;
	o.Width = o.Element.Width;
	o.Height = o.Element.Height;
	o.Placed = 1;
	count_ = std::min(count_ + 1, kSlots);
	// Slot 7 is marked as 107, and RoadInGrid turns that back into 7.
	grid_->MarkFootprint(rec, static_cast<std::uint8_t>(100 + Slot), floor);
	return true;
}

void TRoadManage::RemoveRoad(int Slot)
{
	if (!InSlots(Slot) || grid_ == nullptr) return;
	Road &r = roads_[static_cast<std::size_t>(Slot)];
	if (r.X == 0 && r.Y == 0) return;
	// The road is forgotten once the grid has given up its footprint; if that fails, the table
	// keeps the road and still matches the grid.
	if (!grid_->MarkFootprint(RoadRecord(r.X, r.Y), 0, 0)) return;
	r = {};
	objects_[static_cast<std::size_t>(Slot)]->Reset();
	count_ = std::max(count_ - 1, 0);
}

int TRoadManage::RoadAt(int X, int Y) const
{
	// Empty slots hold (0, 0), so a search for that cell would otherwise return the first free
	// slot.
	if (X == 0 && Y == 0) return 0;
	for (int s = 1; s <= kSlots; ++s)
		if (roads_[static_cast<std::size_t>(s)].X == X && roads_[static_cast<std::size_t>(s)].Y == Y) return s;
	return 0;
}

int TRoadManage::FreeSlot() const
{
	for (int s = 1; s <= kSlots; ++s)
		if (roads_[static_cast<std::size_t>(s)].X == 0 && roads_[static_cast<std::size_t>(s)].Y == 0) return s;
	return 0;
}

GridPoint TRoadManage::RoadCell(int Slot) const
{
	if (!InSlots(Slot)) return {};
	return { roads_[static_cast<std::size_t>(Slot)].X, roads_[static_cast<std::size_t>(Slot)].Y };
}

std::uint16_t TRoadManage::Durability(int Slot) const
{
	return InSlots(Slot) ? roads_[static_cast<std::size_t>(Slot)].Durability : 0;
}

std::uint32_t TRoadManage::Picture(int Slot) const { return InSlots(Slot) ? pictures_[static_cast<std::size_t>(Slot)] : 0; }

TGdRoad *TRoadManage::RoadObject(int Slot) { return InSlots(Slot) ? objects_[static_cast<std::size_t>(Slot)].get() : nullptr; }

// The road slot a grid cell holds (grid value 101..200); 0 for none.
int TRoadManage::RoadInGrid(GridPoint Cell) const
{
	if (grid_ == nullptr) return 0;
	const int v = grid_->GetGridCell(Cell, grid_->CityFloor(), false);
	return v >= 101 && v <= 200 ? v - 100 : 0;
}

GridPoint TRoadManage::Neighbour(int Slot, int Direction) const { return TownStep(RoadCell(Slot), Direction); }

// The number is stored even when its look is not loaded, since ApproachCheck works from the
// numbers. On the object just the picture index changes; anchor and size stay those given by
// AddRoad.
void TRoadManage::SetPicture(int Slot, std::uint32_t Id)
{
	pictures_[static_cast<std::size_t>(Slot)] = Id;
	const std::int32_t index = elements_ != nullptr ? elements_->FindIndex(static_cast<std::int32_t>(Id)) : 0;
	const TSceElement *e = index != 0 ? elements_->Element(index) : nullptr;
	if (e == nullptr) return;
	TGdRoad &o = *objects_[static_cast<std::size_t>(Slot)];
	o.Element.PicIndex = e->PicIndex;
	o.PicIndex = e->PicIndex;
}

// Each neighbouring road sets one bit. Roads in directions 1 and 4 give 1 + 8 = 9 and picture
// 20240; directions 1, 2 and 3 give 7 and the junction 20300.
void TRoadManage::UpdatePicture(int Slot)
{
	if (!InSlots(Slot)) return;
	unsigned bits = 0;
	for (int dir = 1; dir <= 4; ++dir)
		if (RoadInGrid(Neighbour(Slot, dir)) != 0) bits |= 1u << (dir - 1);
	SetPicture(Slot, kRoadPictures[bits]);
}

// Gives a plain road next to exactly one junction the picture leading into it. With a plain road
// in direction 1 and a junction in direction 4 the result is 20261. Corners and junctions keep
// their pictures, as does a road between two junctions. The neighbours' basic pictures must be up
// to date first.
void TRoadManage::ApproachCheck(int Slot)
{
	if (!InSlots(Slot) || elements_ == nullptr || elements_->FindIndex(static_cast<std::int32_t>(kJunction)) == 0) return;
	if (IsCornerOrJunction(pictures_[static_cast<std::size_t>(Slot)])) return;
	int roads = 0, junctions = 0, junctionDir = 0;
	for (int dir = 1; dir <= 4; ++dir) {
		const int n = RoadInGrid(Neighbour(Slot, dir));
		if (n == 0) continue;
		++roads;
		if (pictures_[static_cast<std::size_t>(n)] == kJunction) {
			++junctions;
			junctionDir = dir;
		}
	}
	if (roads >= 1 && roads <= 2 && junctions == 1) SetPicture(Slot, kApproach[static_cast<std::size_t>(junctionDir)]);
}

// A new request replaces one still waiting, so the wait starts over with the new delay.
void TRoadManage::RequestRefresh(std::int32_t DelayMs)
{
	refreshPending_ = true;
	refreshStart_ = host_ != nullptr ? host_->FrameClock() : 0;
	refreshDelay_ = DelayMs;
}

void TRoadManage::RefreshTick()
{
	if (!refreshPending_) return;
	const double now = host_ != nullptr ? host_->FrameClock() : 0;
	// The wait must be exceeded, not just met: a start at 10000 with a delay of 3000 fires after
	// 13000. A delay of 0 counts as 2000.
	if (now - refreshStart_ <= (refreshDelay_ != 0 ? refreshDelay_ : 2000)) return;
	refreshPending_ = false;
	RecomputePictures();
}

void TRoadManage::RecomputePictures()
{
	pictures_ = {};
	for (int s = 1; s <= kSlots; ++s)
		if (RoadCell(s) != GridPoint {}) UpdatePicture(s);
	// Needs its own loop: in a single pass a road could be checked before the junction beside it
	// had its picture.
	for (int s = 1; s <= kSlots; ++s)
		if (RoadCell(s) != GridPoint {}) ApproachCheck(s);
	respawnPending_ = true;
}

void TRoadManage::EditClick(std::uint8_t Sub)
{
	if (host_ == nullptr || city_ == nullptr || city_->Host() == nullptr) return;
	const GridPoint cell = host_->PointerCell();
	const int slot = RoadInGrid(cell);
	if (slot == 0) return;
	if (host_->CityUnderAttack()) {
		city_->Host()->Notice("Can't delete on attack", 1000);
		return;
	}
	// The body is the slot as one raw byte, not as digits. The road itself changes when a message
	// such as 14 or 15 arrives.
	city_->RequestBody = std::string(1, static_cast<char>(slot));
	city_->Host()->Send(92, Sub);
}

std::array<TRoadManage::PromptLine, 2> TRoadManage::ModePrompt(
    std::uint8_t EditMode, std::int32_t PointerX, std::int32_t PointerY) const
{
	const std::int32_t x = PointerX - 45;
	if (EditMode == 2) return { { { "Select to delete", x, PointerY + 20 }, { "RightClick to cancel", x, PointerY + 35 } } };
	if (EditMode == 4) return { { { "Select to repair", x, PointerY + 20 }, { "Right-click cancels", x, PointerY + 35 } } };
	return {};
}

GridPoint TRoadManage::RoadDrawPoint(int Slot) const
{
	if (grid_ == nullptr || !InSlots(Slot)) return {};
	// The anchor comes from the slot's object, so it is the one of the look assigned in AddRoad,
	// whatever picture is shown now.
	const GridCell anchor = objects_[static_cast<std::size_t>(Slot)]->Element.Cell;
	const GridCell scene = grid_->BuildingCellToSceneCell(RoadCell(Slot), anchor.X, anchor.Y);
	const ScreenPoint p = CellToScreen(scene.X, scene.Y);
	return { p.X + kRoadPointX, p.Y + kRoadPointY };
}

GridPoint TRoadManage::RoadPoint(int Slot) const { return RoadDrawPoint(Slot); }

bool TRoadManage::AnyBuildingBurning() const
{
	if (grid_ == nullptr) return false;
	// Goes over the building records, not the roads, passes over missing ones and stops at the
	// first with a nonzero Fire.
	for (int s = 1; s <= TArchitectureMng::kSlots; ++s)
		if (const rPlacedBuildingRec *r = grid_->Record(s); r != nullptr && r->Fire != 0) return true;
	return false;
}

} // namespace orvel
