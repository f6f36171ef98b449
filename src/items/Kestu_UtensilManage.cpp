// The house utensils: look-ups, placing, moving and taking pieces, their layout and goods.
#include "items/Kestu_UtensilManage.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/TFItem.h"
#include "items/ItemHost.h"
#include "items/UtensilHost.h"
#include "items/UtensilPerson.h"

namespace orvel {

namespace {

// Kinds whose two item numbers count as one.
constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 9> kPairedKinds { { { 39146, 39147 }, { 39149, 39260 },
	{ 39150, 39261 }, { 39155, 39265 }, { 39162, 39272 }, { 39165, 39275 }, { 39169, 39280 }, { 39170, 39281 },
	{ 39112, 39198 } } };

// Both numbers must come from the same pair, in either order: 39146 and 39147 match, 39146 and
// 39149 do not.
bool SameKind(std::uint16_t a, std::uint16_t b)
{
	if (a == b) return true;
	return std::any_of(kPairedKinds.begin(), kPairedKinds.end(),
	    [a, b](const auto &p) { return (a == p.first || a == p.second) && (b == p.first || b == p.second); });
}

// The pixels a piece adds to the pieces standing on it.
std::int32_t StackOffsetOfItem(std::uint16_t id)
{
	// Items not listed add 0, so they do not shift what stands on them.
	switch (id) {
	case 39081:
	case 39112:
	case 39198:
		return 5;
	case 39057:
	case 39084:
		return 10;
	case 38049:
	case 39018:
	case 39023:
	case 39089:
	case 39219:
		return 15;
	case 39020:
	case 39085:
		return 20;
	case 39078:
		return 25;
	default:
		return 0;
	}
}

// Pictures and offsets are indexed by facing, and each offset is x, then y. AddUtensil copies the
// matching row into the placed piece.
struct AnimatedUtensil {
	std::uint16_t item;
	const char *pictures[2];
	std::int32_t offsets[2][2];
	std::uint8_t frames;
	std::uint16_t width, height;
	std::uint8_t state;
};

// A 39125 at facing 1 gets OvenAct_R at offset -56, -38, with 4 frames of 80 by 80.
constexpr std::array<AnimatedUtensil, 5> kAnimated { {
	{ 39125, { "OvenAct_L", "OvenAct_R" }, { { -24, -38 }, { -56, -38 } }, 4, 80, 80, 0 },
	{ 39126, { "Fire_LB", "Fire_RB" }, { { 9, 2 }, { -39, 2 } }, 4, 30, 25, 2 },
	{ 39176, { "GuGuClock_L", "GuGuClock_R" }, { { -45, -55 }, { -25, -55 } }, 4, 78, 82, 0 },
	{ 39388, { "Pumpkin", "Pumpkin" }, { { -19, -17 }, { -19, -17 } }, 6, 41, 41, 2 },
	{ 39449, { "BianPao_LB", "BianPao_RB" }, { { -8, -44 }, { -43, -40 } }, 8, 54, 82, 3 },
} };

} // namespace

// The switch utensils' pictures by facing and state.
const char *SwitchPicture(std::uint16_t item, std::uint8_t facing, std::uint8_t state)
{
	// The first index is the facing and the second the state, so 39486 at facing 1 and state 0
	// shows 7076.
	static constexpr const char *k39486[2][2] { { "7077", "7079" }, { "7076", "7078" } };
	static constexpr const char *k39509[2][2] { { "7144", "7146" }, { "7145", "7147" } };
	// Keeps both indexes inside the tables. On null, AddUtensil stays with the picture from the
	// item record.
	if (facing > 1 || state > 1) return nullptr;
	if (item == 39486) return k39486[facing][state];
	if (item == 39509) return k39509[facing][state];
	return nullptr;
}

TGdUtensil::TGdUtensil(std::int32_t slotIndex, TUtensilManage *owner)
    : Owner(owner)
    , SlotIndex(slotIndex)
{
}

// ItemId 0 is what marks the slot as free for FirstFreeUtensil, and FurnitureNo 0 keeps IndexOfId
// from finding it. AddUtensil sets SlotIndex again when the slot is filled.
void TGdUtensil::Clear()
{
	ItemId = 0;
	SlotIndex = 0;
	Shown = 1;
	DrawX = DrawY = PosX = PosY = 0;
	FurnitureNo = 0;
	Goods[0] = Goods[1] = 0;
	GrabX = GrabY = 0;
	StackCount = 0;
	StackOffsetX = StackOffsetY = 0;
	Animating = 0;
	AnimMode = 0;
	CraftPictures.fill(-1);
	AnimDuration = 0;
}

TUtensilManage::TUtensilManage(const TFItem *items, ItemHost &host, UtensilHost &house)
    : items_(items)
    , host_(host)
    , house_(house)
{
	NewFurnitureManager();
	// Entry 0 is a placeholder with index -1. The searches start at 1, which leaves 0 free to mean
	// that nothing was found.
	Utensils[0] = std::make_unique<TGdUtensil>(-1, this);
	for (int i = 1; i <= kSlots; ++i)
		Utensils[static_cast<std::size_t>(i)] = std::make_unique<TGdUtensil>(i, this);
	// A piece's animation clock starts with the manager; a clear leaves it running.
	for (auto &u : Utensils)
		u->AnimStart = host_.Now();
	// The goods lists follow the same scheme, with entry 0 as a placeholder numbered -1.
	const auto makeGoods = [this](auto &list) {
		for (std::size_t i = 0; i < list.size(); ++i)
			list[i] = std::make_unique<TStallInFurItem>(i == 0 ? -1 : static_cast<std::int32_t>(i), this);
	};
	makeGoods(SaleGoods);
	makeGoods(CounterGoods);
	makeGoods(MachineGoods);
	// Dereferences the utensils and goods, so it has to come after they are made.
	ResetHouse();
	ClearRecycleRequest();
	BorderItems[0] = kNoBorder;
	for (auto &table : DecorPreloads)
		std::fill(table.begin() + 1, table.end(), -1);
}

TUtensilManage::~TUtensilManage() = default;

// Gives the new manager its item table and its way back to this class. furnitureAnswers_ is handed
// over by address and must stay alive as long as the manager can call it.
void TUtensilManage::NewFurnitureManager()
{
	furniture_ = std::make_unique<TZello_FurnitureMng>();
	SetupHouseFurniture(*furniture_, items_);
	furniture_->SetHost(&furnitureAnswers_);
}

std::uint8_t TUtensilManage::FurnitureAnswers::PlayerFloor() const { return m_.house_.HouseArea(); }

// Without a person the default point is returned.
GridPoint TUtensilManage::FurnitureAnswers::PlayerPixel() const
{
	return m_.person_ != nullptr ? GridPoint { m_.person_->MapX(), m_.person_->MapY() } : GridPoint {};
}

std::uint16_t TUtensilManage::FurnitureAnswers::PieceInUse() const { return m_.house_.OwnPieceInUse(); }

std::uint8_t TUtensilManage::FurnitureAnswers::OpenHouseArea(int floor) const { return m_.HouseLayoutOf(floor); }

// The station kinds are scanned again and the crafting windows hide.
void TUtensilManage::FurnitureAnswers::CraftingStationsChanged()
{
	m_.player_.HouseScan[1] = 0;
	m_.house_.ScanHouseThingKinds();
	m_.house_.HideMakingWindows(false);
}

// Both pointers change together; otherwise the furniture manager would go on with the former
// table.
void TUtensilManage::SetItemTable(const TFItem *items)
{
	items_ = items;
	furniture_->SetItemTable(items);
}

// Null covers three cases: no table, id 0, and an id for which the table gives index 0. The result
// is a pointer and not a copy, so do not keep it across SetItemTable.
const rItemRec *TUtensilManage::ItemRecord(std::uint16_t itemId) const
{
	if (items_ == nullptr || itemId == 0 || items_->IndexOfId(itemId) == 0) return nullptr;
	return &items_->GetItemRecord(itemId);
}

std::string TUtensilManage::ItemName(std::uint16_t itemId) const
{
	const rItemRec *r = ItemRecord(itemId);
	return r != nullptr ? r->Name : std::string {};
}

std::int32_t TUtensilManage::PictureOfWord(std::uint16_t word) { return house_.FindPicture(std::to_string(word)); }

// The test against 0 keeps a house without an owner from counting as the player's own, even if
// PlayerId were 0 too.
bool TUtensilManage::OwnHouse() const { return OwnerId != 0 && OwnerId == house_.PlayerId(); }

// The pointer is measured within the view, so the view's corner is added to get a map pixel:
// pointer x 100 with a left edge of 400 gives 500.
HousePoint TUtensilManage::PointedCell() const
{
	if (person_ == nullptr) return {};
	return furniture_->HouseCellOfPixel(person_->PointerX() + person_->ViewLeft(), person_->PointerY() + person_->ViewTop());
}

// Turns a furniture number into the slot that holds it. Both run from 1 to kSlots but are separate
// numberings, so one must not be used in place of the other.
std::uint16_t TUtensilManage::IndexOfId(std::uint16_t number) const
{
	if (number < 1 || number > kSlots) return 0;
	for (int i = 1; i <= kSlots; ++i)
		if (Utensil(i).FurnitureNo == number) return static_cast<std::uint16_t>(i);
	return 0;
}

std::uint16_t TUtensilManage::FirstFreeUtensil() const
{
	for (int i = 1; i <= kSlots; ++i)
		if (Utensil(i).ItemId == 0) return static_cast<std::uint16_t>(i);
	return 0;
}

// Counts occupied slots from 1: with slots 2, 5 and 7 filled, n = 2 gives slot 5. The && lets seen
// grow only on an occupied slot. An n of 0 or beyond the last piece gives 0.
std::uint16_t TUtensilManage::NthPlacedUtensil(std::uint16_t n) const
{
	int seen = 0;
	for (int i = 1; i <= kSlots; ++i)
		if (Utensil(i).ItemId != 0 && ++seen == n) return static_cast<std::uint16_t>(i);
	return 0;
}

// Matches the exact item number, without the pairs of SameKind, and skips pieces that are not
// animating.
std::uint16_t TUtensilManage::FindCraftingUtensil(std::uint16_t itemId) const
{
	for (int i = 1; i <= kSlots; ++i)
		if (Utensil(i).ItemId == itemId && Utensil(i).Animating != 0) return static_cast<std::uint16_t>(i);
	return 0;
}

// Returns a furniture number, not a slot. The numbers are sorted first, so the order does not
// depend on which slots the pieces took: for 12, 4 and 9, n = 2 gives 9.
std::uint16_t TUtensilManage::NthUtensilOfKind(std::uint16_t itemId, std::uint8_t n) const
{
	std::vector<std::uint16_t> numbers;
	for (int i = 1; i <= kSlots; ++i) {
		const TGdUtensil &u = Utensil(i);
		if (u.ItemId != 0 && SameKind(static_cast<std::uint16_t>(u.ItemId), itemId)) numbers.push_back(u.FurnitureNo);
	}
	if (n == 0 || numbers.size() < n) return 0;
	std::sort(numbers.begin(), numbers.end());
	return numbers[n - 1u];
}

// Entry 0 is not counted. With 40 entries used there is still room, with 41 there is none.
bool TUtensilManage::CupboardHasRoom() const
{
	const auto used = std::count_if(
	    Cupboard.begin() + 1, Cupboard.end(), [](const rStoredItemSlot &s) { return s.FurnitureNo != 0; });
	return used < 41;
}

// Mode 2 is the one mode handled: it returns 2 if a 39540 is placed. Other modes give 0 without a
// search.
std::uint8_t TUtensilManage::EffectUtensilPresent(std::uint8_t mode) const
{
	if (mode != 2) return 0;
	for (int i = 1; i <= kSlots; ++i)
		if (Utensil(i).ItemId == 39540) return mode;
	return 0;
}

// The own player, or the house's owner on the map, uses the piece: the piece stays where it
// is, whoever asked (the server's removal or move too).
bool TUtensilManage::InUseBy(std::uint16_t number)
{
	// Without this test, number 0 could match a piece in use that is reported as 0.
	if (number == 0) return false;
	if (OwnHouse()) {
		if (house_.OwnPieceInUse() != number) return false;
		// The notice belongs to the own house; in another player's house the refusal is silent.
		host_.Notice("Currently in use", 2000);
		return true;
	}
	std::uint16_t piece = 0;
	return OwnerId != 0 && house_.OtherPieceInUse(OwnerId, piece) && piece == number;
}

// True means that a slot was freed. A number in range that has no slot still has its furniture
// record removed, yet the answer is false.
bool TUtensilManage::RemoveUtensil(std::uint16_t number)
{
	if (InUseBy(number)) return false;
	if (number < 1 || number > kSlots) return false;
	// Read before the removal, because the test for 39001 at the end still needs it.
	const std::uint16_t itemId = furniture_->Record(number).ItemId();
	furniture_->RemoveFurniture(number);
	if (OwnHouse()) {
		player_.OwnHouse[number] = {};
		// The test keeps the count from dropping below 0.
		if (player_.OwnHouseCount > 0) --player_.OwnHouseCount;
	}
	const std::uint16_t slot = IndexOfId(number);
	if (slot == 0) return false;
	NumberToIndex[number] = 0;
	Utensil(slot).Clear();
	if (PlacedCount > 0) --PlacedCount;
	// The characters' pass keeps no utensils of its own yet (no item is drawn among them).
	if (itemId == 39001) DisplayItem.StandFlag = 0;
	return true;
}

// Takes the piece out and adds it again under the same number and in the same slot, then carries
// its goods to the new place.
bool TUtensilManage::MoveUtensil(std::uint16_t number, const rPlacedFurnitureRec &record)
{
	if (InUseBy(number)) return false;
	const std::uint16_t slot = IndexOfId(number);
	if (slot == 0 || Utensil(slot).ItemId == 0) return false;
	// Copied before the piece is taken out, because AddUtensil zeroes the links from entry 1 on.
	const auto goods = Utensil(slot).Goods;
	RemoveUtensil(number);
	AddUtensil(record, number, slot);
	TGdUtensil &u = Utensil(slot);
	u.Goods = goods;
	const auto id = static_cast<std::uint16_t>(u.ItemId);
	if (items_ != nullptr) {
		// Picks the pieces whose sale goods must follow them: N grade 1 with the L, M and O grades
		// at 0, leaving out three item numbers.
		const bool sales = items_->GetSubKindNGrade(id) == 1 && items_->GetSubKindOGrade(id) == 0 && id != 39057
		    && items_->GetSubKindLGrade(id) == 0 && items_->GetSubKindMGrade(id) == 0 && id != 39069 && id != 39001;
		for (int p = 1; sales && p <= 5; ++p) {
			// Each link is an index into SaleGoods, with 0 for an empty position. The range test
			// below drops the 0 and keeps the index within the list.
			const std::uint8_t g = u.Goods[static_cast<std::size_t>(p)];
			if (g >= 1 && g <= 50) LayoutGoods(u, *SaleGoods[g], false);
		}
		// Pieces with N grade 3 carry machine goods at positions 1 and 2, laid out with the stall
		// offset.
		for (int p = 1; items_->GetSubKindNGrade(id) == 3 && p <= 2; ++p) {
			const std::uint8_t g = u.Goods[static_cast<std::size_t>(p)];
			if (g >= 1 && g <= 4) LayoutGoods(u, *MachineGoods[g], true);
		}
	}
	rPlacedFurnitureRec &kept = furniture_->Record(number);
	if (kept.Stored() != 0) {
		// The stored mark is cleared before the refresh, so the depot list is rebuilt from the new
		// state.
		kept.SetStored(0);
		RetainedListRefresh();
	}
	return true;
}

// Records a piece and, if it is on the grid, fills a slot for it. A result of 0 stands for failure
// but also for a piece recorded off the grid, so it does not prove that nothing was added. Passing
// slot 0 asks for the first free one; MoveUtensil passes the slot it has just emptied.
std::uint16_t TUtensilManage::AddUtensil(const rPlacedFurnitureRec &record, std::uint16_t number, std::uint16_t slot)
{
	if (number < 1 || number > kSlots) return 0;
	// The free slot and the item record are settled before AddFurniture, so a full house or an
	// unknown item changes nothing.
	if (record.OnGrid() && slot == 0) {
		slot = FirstFreeUtensil();
		if (slot == 0) return 0;
	}
	const rItemRec *item = ItemRecord(record.ItemId());
	if (item == nullptr) return 0;
	// A nonzero answer is a refusal, and the own-house copy below must not be made then.
	if (furniture_->AddFurniture(number, record, false) != 0) return 0;
	if (OwnHouse()) {
		player_.OwnHouse[number] = record;
		++player_.OwnHouseCount;
	}
	if (!record.OnGrid()) return 0;
	TGdUtensil &u = Utensil(slot);
	u.ItemId = record.ItemId();
	u.SlotIndex = slot;
	const HousePoint at = furniture_->CellToPixel(record.X(), record.Y(), record.Layer());
	u.PosX = at.X;
	u.PosY = at.Y;
	u.FurnitureNo = number;
	std::fill(u.Goods.begin() + 1, u.Goods.end(), 0);
	std::int32_t main = -1;
	const std::uint8_t facing = record.Facing();
	// A facing above 1 has no picture: main stays -1 and the size further down becomes 0 by 0.
	if (facing <= 1) {
		const std::string name = std::to_string(facing == 0 ? item->FurniturePic : item->TurnedPic);
		main = house_.FindPicture(name);
		u.OverlayPic = record.ItemId() == 39025 ? house_.FindPicture(name + "_a") : -1;
		u.AnimPic = -1;
		// A switch utensil's picture depends on its state as well as its facing, so it replaces
		// the one chosen above.
		if (const char *pic = SwitchPicture(record.ItemId(), facing, record.SwitchState()))
			main = house_.FindPicture(pic);
		for (const AnimatedUtensil &a : kAnimated) {
			if (a.item != record.ItemId()) continue;
			u.AnimOffsetX = a.offsets[facing][0];
			u.AnimOffsetY = a.offsets[facing][1];
			u.FrameCount = a.frames;
			u.FrameWidth = a.width;
			u.FrameHeight = a.height;
			// Frame and clock restart together, so a piece that was placed or moved begins its
			// animation at the first frame.
			u.AnimFrame = 0;
			u.AnimStart = host_.Now();
			u.AnimState = a.state;
			u.AnimPic = house_.LoadPicture(a.pictures[facing], 0);
		}
	}
	u.PicIndex = main;
	const auto [w, h] = main >= 0 ? house_.PictureSize(main) : std::pair<std::int32_t, std::int32_t> { 0, 0 };
	u.PicWidth = w;
	u.PicHeight = h;
	u.Width = w;
	u.Height = h;
	u.PixelHitTest = 1;
	// Kept in eight bits, so slot numbers must stay below 256.
	NumberToIndex[number] = static_cast<std::uint8_t>(slot);
	++PlacedCount;
	if ((item->FurnitureFlags & 2) != 0 && record.Layer() > 1) {
		u.StackCount = 200;
		// The grid holds furniture numbers, so NumberToIndex is needed to reach the slot of the
		// piece underneath. That piece, on layer 1 of the same cell, then counts one more on top
		// of it.
		const std::uint8_t under = furniture_->GetGridCell(record.X(), record.Y(), 1, record.Floor());
		if (under >= 1 && under <= kSlots && NumberToIndex[under] != 0) ++Utensil(NumberToIndex[under]).StackCount;
	}
	if (record.ItemId() == 39001) {
		// Placing a 39001 empties the display item and raises StandFlag; RemoveUtensil lowers the
		// flag again.
		DisplayItem.ItemId = 0;
		DisplayItem.OwnerItem = 0;
		DisplayItem.StandFlag = 1;
	}
	return slot;
}

// Shifts a piece on a higher layer by the summed offsets of the pieces below its footprint. Above
// a 39057 and a 39081 it moves by 10 + 5 = 15 pixels in y. Pieces on layer 1 or with flag 4 stay
// where they are.
void TUtensilManage::LayoutUtensil(std::uint16_t slot)
{
	if (slot < 1 || slot > kSlots) return;
	TGdUtensil &u = Utensil(slot);
	if (u.ItemId == 0 || u.FurnitureNo == 0) return;
	u.StackOffsetX = u.StackOffsetY = 0;
	const rPlacedFurnitureRec record = furniture_->Record(u.FurnitureNo);
	const rItemRec *item = ItemRecord(static_cast<std::uint16_t>(u.ItemId));
	if (item == nullptr || (item->FurnitureFlags & 4) != 0 || record.Layer() <= 1) return;
	// HouseSize[1] runs along x and HouseSize[0] along y. Facing 1 swaps them, so a footprint of 2
	// by 1 becomes 1 by 2.
	int w = item->HouseSize[1], d = item->HouseSize[0];
	if (record.Facing() == 1) std::swap(w, d);
	std::set<std::uint8_t> met;
	for (int x = record.X(); x < record.X() + w; ++x)
		for (int y = record.Y(); y < record.Y() + d; ++y)
			for (int layer = 1; layer < record.Layer(); ++layer) {
				const std::uint8_t n = furniture_->GetGridCell(x, y, layer, record.Floor());
				// One piece can cover several cells or layers. The insert succeeds only the first
				// time its number is met, so its offset is added once.
				if (n < 1 || n > kSlots || !met.insert(n).second) continue;
				u.StackOffsetY += StackOffsetOfItem(furniture_->Record(n).ItemId());
			}
	u.PosX += u.StackOffsetX;
	u.PosY += u.StackOffsetY;
}

void TUtensilManage::RelayoutAll()
{
	// Outside a house map, or in an area that is not ordinary, the pieces keep their positions.
	if (!house_.InHouseMap() || !IsOrdinaryArea(house_.HouseArea())) return;
	for (int i = 1; i <= kSlots; ++i)
		if (Utensil(i).ItemId != 0) LayoutUtensil(static_cast<std::uint16_t>(i));
}

// The orientation of a piece by the picture it shows; unknown when it shows neither.
bool TUtensilManage::IsFirstOrientation(const TGdUtensil &u, bool &known)
{
	known = false;
	const rItemRec *item = ItemRecord(static_cast<std::uint16_t>(u.ItemId));
	if (item == nullptr) return false;
	if (u.PicIndex == PictureOfWord(item->FurniturePic)) {
		known = true;
		return true;
	}
	// False is returned for a turned piece and for an unknown one alike, so the caller has to look
	// at known first.
	known = u.PicIndex == PictureOfWord(item->TurnedPic);
	return false;
}

// Positions lie 32 pixels apart in x and 15 in y, with y falling instead of rising for a turned
// piece. Position 3 without the stall offset lands at PosX + 64, PosY + 0 in the first orientation
// and at PosX + 39, PosY - 45 when turned.
void TUtensilManage::LayoutGoods(TGdUtensil &u, TStallInFurItem &goods, bool stallCase)
{
	bool known = false;
	const bool first = IsFirstOrientation(u, known);
	// Goods on a piece of unknown orientation keep the screen position they had.
	if (!known) return;
	const std::int32_t p = goods.Position - 1;
	const std::int32_t sx = stallCase ? (first ? -18 : 10) : 0, sy = stallCase ? 6 : 0;
	if (first) {
		goods.ScreenX = u.PosX + sx + p * 32;
		goods.ScreenY = u.PosY + sy + p * 15 - 30;
	} else {
		goods.ScreenX = u.PosX + sx + p * 32 - 25;
		goods.ScreenY = u.PosY + sy - p * 15 - 15;
	}
}

bool TUtensilManage::SetGoodsPicture(TFurGoodsPicture &goods, std::uint16_t itemId)
{
	// An unknown item leaves the picture fields untouched. The test also covers a null items_,
	// which the next line dereferences.
	if (ItemRecord(itemId) == nullptr) return false;
	goods.PicIndex = house_.FindPicture(std::to_string(items_->IconNumber(items_->IndexOfId(itemId), 0)));
	const auto size
	    = goods.PicIndex >= 0 ? house_.PictureSize(goods.PicIndex) : std::pair<std::int32_t, std::int32_t> {};
	goods.PicWidth = size.first;
	goods.PicHeight = size.second;
	// Goods are drawn at 32 by 32 whatever the size of their picture.
	goods.DrawWidth = goods.DrawHeight = 32;
	goods.VisibleByte = 1;
	return true;
}

bool TUtensilManage::PlaceGoodsOnFurniture(
    std::uint16_t number, std::uint8_t position, const rStoredItemRec &item, int g)
{
	if (number < 1 || number > kSlots || g < 0 || g > 50) return false;
	const std::uint16_t slot = IndexOfId(number);
	TStallInFurItem &goods = *SaleGoods[static_cast<std::size_t>(g)];
	goods.ItemId = item.ItemId();
	goods.FurnitureNo = number;
	goods.GoodsNo = g;
	goods.Position = position;
	// Position is set above because LayoutGoods reads it. When the furniture has no slot, the
	// goods are still filled in but get no screen position and no link.
	if (slot != 0) {
		LayoutGoods(Utensil(slot), goods, false);
		if (position >= 1 && position <= 10) Utensil(slot).Goods[position] = static_cast<std::uint8_t>(g);
	}
	return SetGoodsPicture(goods, item.ItemId());
}

// Reads a record of nine bytes: furniture number, position, item number in two bytes, count, and
// price in four, with the lowest byte first.
bool TUtensilManage::PlaceMachineGoods(int g, std::string_view record)
{
	if (g < 0 || g > 4 || record.size() < 9) return false;
	const auto byte = [&record](std::size_t i) { return static_cast<std::uint8_t>(record[i]); };
	const std::uint16_t number = byte(0);
	if (number < 1 || number > kSlots) return false;
	TStallInFurItem &goods = *MachineGoods[static_cast<std::size_t>(g)];
	goods.Position = byte(1);
	goods.ItemId = byte(2) | byte(3) << 8;
	goods.Count = byte(4);
	// Price bytes E8 03 00 00 give 1000. The last byte is made unsigned before the shift by 24,
	// because its top bit would otherwise reach the sign bit of an int.
	goods.Price
	    = static_cast<std::int32_t>(byte(5) | byte(6) << 8 | byte(7) << 16 | static_cast<std::uint32_t>(byte(8)) << 24);
	goods.FurnitureNo = number;
	goods.GoodsNo = g;
	const std::uint16_t slot = IndexOfId(number);
	if (slot != 0) {
		LayoutGoods(Utensil(slot), goods, true);
		if (goods.Position >= 1 && goods.Position <= 10)
			Utensil(slot).Goods[goods.Position] = static_cast<std::uint8_t>(g);
	}
	return SetGoodsPicture(goods, static_cast<std::uint16_t>(goods.ItemId));
}

bool TUtensilManage::PlaceDisplayItem(std::uint16_t number, std::uint8_t position, const rStoredItemRec &)
{
	if (number < 1 || number > kSlots) return false;
	DisplayItem.FurnitureNo = number;
	const std::uint16_t slot = IndexOfId(number);
	if (slot != 0) {
		// Uses the same steps of 32 and 15 as the goods, plus 100 both ways: position 2 lands at
		// PosX + 132, PosY + 115.
		const std::int32_t p = position - 1;
		DisplayItem.ScreenX = Utensil(slot).PosX + p * 32 + 100;
		DisplayItem.ScreenY = Utensil(slot).PosY + p * 15 + 100;
	}
	SetGoodsPicture(DisplayItem, static_cast<std::uint16_t>(DisplayItem.ItemId));
	return true;
}

// Cuts the link from both sides, the pieces' entries 1 to 5 and the goods' ItemId. The other
// fields of the goods keep their values, unlike in ResetHouse, which calls Clear on them.
void TUtensilManage::ClearGoodsLinks()
{
	for (int i = 1; i <= kSlots; ++i)
		std::fill(Utensil(i).Goods.begin() + 1, Utensil(i).Goods.begin() + 6, 0);
	for (std::size_t g = 1; g < SaleGoods.size(); ++g)
		SaleGoods[g]->ItemId = 0;
	for (std::size_t g = 1; g < MachineGoods.size(); ++g)
		MachineGoods[g]->ItemId = 0;
}

// Empties the slots, the sale and machine goods and the number table. OwnerId 0 makes OwnHouse
// false until an owner is set again. The records held by furniture_ are not part of this reset.
void TUtensilManage::ResetHouse()
{
	for (std::size_t g = 1; g < SaleGoods.size(); ++g)
		SaleGoods[g]->Clear();
	for (std::size_t g = 1; g < MachineGoods.size(); ++g)
		MachineGoods[g]->Clear();
	PlacedCount = 0;
	OwnerId = 0;
	AdjustState = kAdjustStart;
	for (int i = 1; i <= kSlots; ++i) {
		Utensil(i).Clear();
		NumberToIndex[static_cast<std::size_t>(i)] = 0;
	}
	FloorItems = {};
	WallItems = {};
	TvIndex = 0;
}

// ResetHouse leaves the recycle request and the craft entries standing; this clears them as well.
void TUtensilManage::ResetAll()
{
	ResetHouse();
	ClearRecycleRequest();
	ClearCraftEntries();
}

void TUtensilManage::ClearRecycleRequest()
{
	RecycleRecord = {};
	RecycleSlot = RequestNumber = RecycleCount = 0;
	HourglassMachine = 0;
}

void TUtensilManage::RetainedListRefresh() { house_.RefreshFurnitureDepot(OwnHouse()); }

void TUtensilManage::MaterialsRefresh() { house_.RefreshMakingMaterials(); }

} // namespace orvel
