// The camp table and the camps' drawing (maps and effects subsystem).
#include "world/Zello_CampManage.h"

#include <algorithm>
#include <cmath>

#include "base/Installed.h"
#include "platform/Clock.h"
#include "text/Big5Cut.h"

namespace orvel {

// Keeps the placed camps in slots 1 to 300 and draws each one with its owner's name. The Receive
// methods turn server records into calls of AddCamp and RemoveCamp or into shape changes, and what
// they need from outside comes through CampHosts(). Draw has to run before DrawName in a frame,
// because DrawName reads the ScreenX, ScreenY and DrawScaleByte that Draw leaves in the camp. For
// the local player's own camps AddCamp also fills the host's CampHomes, which ReceiveRemove reads
// and clears.
TZello_CampManage *CampManage = nullptr;

namespace {

constexpr std::array<std::uint16_t, 11> kCampShapeSet1 { 9001, 9018, 9020, 9022, 9024, 9026, 9028, 9030, 9032, 9034,
	9036 };
constexpr std::array<std::uint16_t, 18> kCampShapeSet2 { 9001, 9039, 9041, 9043, 9045, 9047, 9049, 9051, 9057, 9088,
	9090, 9092, 9094, 9096, 9098, 9103, 9107, 9109 };
constexpr std::int32_t kCampOtherPicture = 9083; // another player's camp without a shape while HumInfo9 is clear
constexpr std::uint16_t kCampBobMap = 10122; // camps stand in motion 2 there
constexpr std::uint32_t kCampBobStepMs = 100;

base::Installed<CampHost> gCampHost { "CampHost" };

} // namespace

std::uint16_t HouseShapePicture(std::uint8_t shape, std::uint8_t set)
{
	if (shape == 0) return 0;
	// Shapes count from 1: shape 2 of set 1 reads index 1 and gives 9018, while shape 12 is past
	// the 11 entries and ends as 0.
	if (set == 1 && shape <= kCampShapeSet1.size()) return kCampShapeSet1[shape - 1];
	if (set == 2 && shape <= kCampShapeSet2.size()) return kCampShapeSet2[shape - 1];
	return 0;
}

CampHomes &CampHost::Homes() { return homes_; }
std::uint32_t CampHost::TickCount() const { return platform::TickCount(); }

CampHost &CampHosts() { return gCampHost.Get(); }
void SetCampHost(CampHost *host) { gCampHost.Set(host); }
void SetCampHostFallback(CampHost *host) { gCampHost.SetFallback(host); }

bool TZello_Camp::IsOwn() const { return OwnerId == CampHosts().LocalId(); }

std::int32_t TZello_Camp::ShapePicture(bool &fromShape) const
{
	// A nonzero ShapeB decides alone: if it is out of range, ShapeA is not tried and the item's
	// picture is used.
	std::int32_t pic = ShapeB != 0 ? HouseShapePicture(ShapeB, 2) : HouseShapePicture(ShapeA, 1);
	if (IsBattleship()) pic = 9001;
	// Noted before the item's picture is filled in, so Draw can still tell a shape from the
	// fallback. A battleship counts as a shape.
	fromShape = pic != 0;
	if (pic == 0) pic = CampHosts().ItemSpritePicture(Id);
	return pic;
}

void TZello_Camp::Draw()
{
	CampHost &host = CampHosts();
	if (host.InBattle()) return;
	// Battleships are seen by their owner only.
	if (IsBattleship() && !IsOwn()) return;
	const CampScreenPoint view = host.ViewOrigin();
	ScreenX = X - view.X;
	ScreenY = Y - view.Y;
	if (IsHome() && ShapeB == 0) ScreenY += 70;
	bool fromShape = false;
	std::int32_t pic = ShapePicture(fromShape);
	// Leaves only after ScreenX and ScreenY are set, so DrawName still has a fresh position on a
	// castle map.
	if (host.IsCastleMap()) return;
	if (!IsOwn() && !host.HumInfo9()) {
		if (fromShape) {
			// Worked out again from Y, not added to ScreenY, so a home already lowered by 70 above
			// is not lowered twice.
			ScreenY = Y - view.Y + 70;
			// Another player's shape uses the picture after the listed one: 9018 is drawn as 9019.
			pic += 1;
		} else {
			pic = kCampOtherPicture;
		}
		host.DrawSprite(MapObjectCode, pic, 0, { ScreenX, ScreenY });
		return;
	}
	const std::uint8_t motion = host.MapNumber() == kCampBobMap ? 2 : 0;
	const bool perspective = host.IsSkyMap();
	if (perspective) {
		const CampScreenPoint plain { ScreenX, ScreenY };
		if (ScreenY >= 0 && ScreenY <= 1000) {
			CampScreenPoint p = host.PerspectivePoint(plain);
			// ScreenY 542 gives 841 / 29 * 100 / 29 = 100, less 30 is 70. The sprite needs more
			// than 100, which starts at ScreenY 799 (131 - 30 = 101), but the scale is stored for
			// DrawName either way.
			const std::int32_t scale
			    = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(ScreenY + 299) / 29.0 * 100.0 / 29.0))
			    - 30;
			DrawScaleByte = static_cast<std::uint8_t>(std::clamp(scale, 0, 255));
			p.Y -= 20;
			if (scale > 100) host.DrawSprite(MapObjectCode, pic, motion, p);
		}
	} else {
		host.DrawSprite(MapObjectCode, pic, motion, { ScreenX, ScreenY });
	}
	if (!IsHome()) BobStep(perspective);
}

// Moves Y itself, one unit per step of at least 100 ms: ten steps down, one to turn, ten up, one
// to turn. BobOffset holds how far Y is from its resting place, so the two must change together.
void TZello_Camp::BobStep(bool perspective)
{
	CampHost &host = CampHosts();
	// The shadow stays still while the sprite bobs.
	if (!perspective) host.DrawShadow({ ScreenX - 47, ScreenY - 18 - BobOffset });
	const std::uint32_t now = host.TickCount();
	// The unsigned difference stays right when the tick count wraps past zero. After a long pause
	// a single step is made, not all the missed ones.
	if (now - BobTime < kCampBobStepMs) return;
	if (BobState == 1) {
		if (BobOffset < 10) {
			++Y;
			++BobOffset;
		} else {
			BobState = 2;
		}
	} else if (BobOffset > 0) {
		--Y;
		--BobOffset;
	} else {
		BobState = 1;
	}
	BobTime = now;
}

void TZello_Camp::DrawName()
{
	CampHost &host = CampHosts();
	if (host.InBattle() || OwnerId == 0) return;
	const bool own = IsOwn();
	if (IsBattleship() && !own) return;
	std::string name;
	std::string label;
	if (!own) {
		if (!host.WorldPlayerTexts(OwnerId, name, label)) return;
	} else if (IsHome()) {
		name = host.LocalName();
		label = host.DoorplateText();
	} else {
		name = "Battleship";
	}
	if (name.empty() || host.GuideBookOpen()) return;
	CampScreenPoint point { ScreenX, ScreenY };
	std::int32_t scale = 100;
	if (host.IsSkyMap()) {
		point = host.PerspectivePoint(point);
		scale = DrawScaleByte;
		if (point.Y < 130) return;
	}
	const bool plainOther = !own && !host.HumInfo9();
	// Half the width at 8 pixels a byte: a 6-byte name starts 24 to the left. It is taken before
	// the home suffix is added, so the suffix does not shift the start.
	const std::int32_t left = point.X - 4 * static_cast<std::int32_t>(name.size());
	// Kept in double and bounded: a sprite's frame height is outside data.
	const double lift = std::nearbyint(scale * static_cast<double>(std::max(NameHeight, 0)) / 100.0);
	std::int32_t top = static_cast<std::int32_t>(std::clamp(point.Y - lift - 30.0, -1.0e9, 1.0e9));
	if (plainOther) top += 77;
	if (IsHome()) name += "'s Home ";
	if (name == host.LocalName()) {
		host.DrawNameBox({ left, top }, name);
	} else {
		// With the 77 above this makes 117. The label is placed from top, so it moves along.
		if (plainOther) top += 40;
		host.DrawNameLine({ left, top }, name);
	}
	if (!label.empty()) host.DrawLabel({ point.X - 4 * static_cast<std::int32_t>(label.size()), top - 16 }, label);
}

// Empties the table and its Count only; the pending request and the host's CampHomes keep their
// values.
void TZello_CampManage::Clear()
{
	for (auto &camp : Camps)
		camp.reset();
	Count = 0;
}

std::uint16_t TZello_CampManage::FirstFreeSlot(std::uint16_t From) const
{
	if (From > kCampSlots) return 0;
	// Slot 0 is never handed out, because 0 means "none" to the callers.
	for (std::uint16_t slot = std::max<std::uint16_t>(From, 1); slot <= kCampSlots; ++slot)
		if (!Camps[slot]) return slot;
	return 0;
}

// Does not look for a camp the owner already has: the same record received twice takes two slots.
// An occupied slot asked for by number is refused, not replaced.
std::uint16_t TZello_CampManage::AddCamp(std::int32_t OwnerId, std::uint16_t ItemId, std::int32_t X, std::int32_t Y,
    std::uint8_t ShapeA, std::uint8_t ShapeB, std::uint16_t Slot)
{
	if (Slot != 0) {
		if (Slot > kCampSlots || Camps[Slot]) return 0;
	} else {
		Slot = FirstFreeSlot(1);
		if (Slot == 0) return 0;
	}
	CampHost &host = CampHosts();
	// Slot 1 gets code 4960 and slot 300 gets 5259.
	auto camp = std::make_unique<TZello_Camp>(kCampCodeBase + Slot);
	camp->OwnerId = OwnerId;
	camp->Id = ItemId;
	camp->X = X;
	camp->Y = Y;
	camp->ShapeA = ShapeA;
	camp->ShapeB = ShapeB;
	// A negative frame height would lift the name below the sprite.
	camp->NameHeight = std::max(host.FirstFrameHeight(host.ItemSpritePicture(ItemId)), 0);
	Camps[Slot] = std::move(camp);
	if (OwnerId == host.LocalId()) {
		CampHomes &homes = host.Homes();
		if (ItemId == kBattleshipItem) {
			homes.ShipMap = host.MapNumber();
			homes.ShipItem = kBattleshipItem;
		} else if (ItemId == kHomeItem) {
			homes.HomeMap = host.MapNumber();
			homes.HomeItem = kHomeItem;
		}
		host.HidePlacingWindows();
	}
	// Must match the number of filled slots, since both Find methods stop after Count camps and
	// would miss the later ones if it were too low.
	++Count;
	return Slot;
}

void TZello_CampManage::RemoveCamp(std::uint16_t Slot)
{
	// Accepts 0, so the result of FindByOwner can be passed in without a test.
	if (Slot == 0 || Slot > kCampSlots || !Camps[Slot]) return;
	Camps[Slot].reset();
	if (Count > 0) --Count;
}

std::uint16_t TZello_CampManage::FindByOwner(std::int32_t OwnerId) const
{
	std::uint16_t seen = 0;
	for (std::uint16_t slot = 1; slot <= kCampSlots && seen < Count; ++slot) {
		if (!Camps[slot]) continue;
		++seen;
		if (Camps[slot]->OwnerId == OwnerId) return slot;
	}
	return 0;
}

std::uint16_t TZello_CampManage::FindByOwnerAndItem(std::int32_t OwnerId, std::uint16_t ItemId) const
{
	std::uint16_t seen = 0;
	for (std::uint16_t slot = 1; slot <= kCampSlots && seen < Count; ++slot) {
		if (!Camps[slot]) continue;
		++seen;
		if (Camps[slot]->OwnerId == OwnerId && Camps[slot]->Id == ItemId) return slot;
	}
	return 0;
}

void TZello_CampManage::RequestEnter(std::int32_t OwnerId, std::uint16_t ItemId)
{
	CampHost &host = CampHosts();
	if (const std::string_view busy = host.BusyActivityNotice(); !busy.empty()) {
		host.ShowNotice(busy, 2000);
		return;
	}
	// Set before sending, because message 65/1 is built from these two fields. A busy player
	// leaves an earlier request untouched.
	PendingOwnerId = OwnerId;
	PendingItemId = ItemId;
	host.SendCampMessage(1);
}

void TZello_CampManage::ReceiveCamp(const CampRecord &r)
{
	AddCamp(r.OwnerId, r.ItemId, r.X, r.Y, r.ShapeA, r.ShapeB, 0);
}

void TZello_CampManage::ReceiveCampList(std::span<const CampRecord> records)
{
	// With slot 0 asked for, AddCamp fails only when the table is full, so the remaining records
	// could not be added either.
	for (const CampRecord &r : records)
		if (AddCamp(r.OwnerId, r.ItemId, r.X, r.Y, r.ShapeA, r.ShapeB, 0) == 0) return;
}

void TZello_CampManage::ReceiveRemove(std::int32_t OwnerId, std::uint16_t ItemId)
{
	CampHost &host = CampHosts();
	if (OwnerId != host.LocalId()) {
		// The owner's first camp in slot order goes, whatever the item: one per message.
		RemoveCamp(FindByOwner(OwnerId));
		return;
	}
	CampHomes &homes = host.Homes();
	// A camp placed on another map is not looked up in this table; only its numbers are cleared.
	// The notice comes before the clearing because it reads the item number through the reference.
	auto recover = [&](std::uint16_t &map, std::uint16_t &item) {
		if (map == host.MapNumber()) {
			const std::uint16_t slot = FindByOwnerAndItem(OwnerId, ItemId);
			if (slot == 0) return false; // not in the table: the numbers stay set
			RemoveCamp(slot);
		}
		if (AnnounceRecover) host.ShowNotice(CutBig5(host.ItemName(item) + " recovered", 22), 1500);
		map = 0;
		item = 0;
		return true;
	};
	if (ItemId == kBattleshipItem) {
		if (!recover(homes.ShipMap, homes.ShipItem)) return;
	} else if (ItemId == kHomeItem) {
		if (!recover(homes.HomeMap, homes.HomeItem)) return;
	}
	// The announcement is good for one removal. It stays set when recover found no camp and
	// returned early above.
	AnnounceRecover = false;
}

void TZello_CampManage::ReceiveShapes(std::int32_t OwnerId, std::uint8_t ShapeA, std::uint8_t ShapeB)
{
	// Reaches every camp of the owner. A battleship stores the shapes too, but ShapePicture still
	// gives it 9001.
	for (auto &camp : Camps)
		if (camp && camp->OwnerId == OwnerId) {
			camp->ShapeA = ShapeA;
			camp->ShapeB = ShapeB;
		}
	CampHost &host = CampHosts();
	if (OwnerId == host.LocalId()) host.ShowNotice("House design changed", 1500);
}

TZello_Camp *TZello_CampManage::At(std::int32_t slot)
{
	// The range is tested while the slot is still signed, so a negative number never becomes a
	// huge index.
	return slot >= 1 && slot <= kCampSlots ? Camps[static_cast<std::size_t>(slot)].get() : nullptr;
}

const TZello_Camp *TZello_CampManage::At(std::int32_t slot) const
{
	return slot >= 1 && slot <= kCampSlots ? Camps[static_cast<std::size_t>(slot)].get() : nullptr;
}

} // namespace orvel
