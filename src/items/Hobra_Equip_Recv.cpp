// The equipment replies: worn lists, take-offs into the bag or the store, removals, swaps,
// wear and breakage of worn items and the forging results on them.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/TFItem.h"
#include "items/EquipHost.h"
#include "items/Hobra_Equip.h"
#include "items/ItemHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "net/BodyReader.h"

namespace orvel {

// The worn-item record's fields from ItemId to ModelItemId (23/11, 23/204, 25/12).
TEquip ReadWornRecord(const net::BodyReader &body, std::size_t at)
{
	// The nine fields fill 19 bytes, at+0 to at+18, without padding; callers read their own
	// trailing bytes from at+19 on. No place is set here, so a caller that needs one passes it to
	// the setter separately.
	TEquip e;
	e.ItemId = body.U16(at);
	e.Damage = body.U8(at + 2);
	e.AttrA = body.U8(at + 3);
	e.ForgeLevel = body.U8(at + 4);
	e.SocketItemId = body.U16(at + 5);
	e.ExpireTime = body.F64(at + 7);
	e.PlusLevel = body.U8(at + 15);
	e.AttrD = body.U8(at + 16);
	e.ModelItemId = body.U16(at + 17);
	return e;
}

namespace {

// Big5: "equipment of", "ammunition left", "durability left".
constexpr char kEquipOf[] = "\xAA\xBA\xB8\xCB\xB3\xC6";
constexpr char kAmmoLeft[] = "\xBC\x75\xC3\xC4\xBC\xC6\xB3\xD1\xBE\x6C";
constexpr char kDurabilityLeft[] = "\xAD\x40\xA4\x5B\xAB\xD7\xB3\xD1\xBE\x6C";

// For replies where slot 0 is not a valid partner. Handlers in which holder 0 means the player
// check 0..10 themselves instead.
int CheckedPartner(net::BodyReader &body, std::size_t at)
{
	return static_cast<int>(net::CheckRange(body.U8(at), 1, 10, "partner slot"));
}

} // namespace

std::string TEquipManage::HolderName(int holder) const
{
	return holder == 0 ? player_->Name() : player_->PartnerName(holder);
}

TEquip WornCopyOf(const TThing &thing, int place)
{
	// Only the place goes through the constructor; the rest is copied field by field, so a new
	// instance field must be added here and in PutInBag, or it is lost when an item is put on or
	// taken off.
	TEquip item(static_cast<std::uint8_t>(place));
	item.ItemId = thing.ItemId;
	item.Damage = thing.Damage;
	item.AttrA = thing.AttrA;
	item.ForgeLevel = thing.ForgeLevel;
	item.SocketItemId = thing.SocketItemId;
	item.ExpireTime = thing.ExpireTime;
	item.PlusLevel = thing.PlusLevel;
	item.AttrD = thing.AttrD;
	item.ModelItemId = thing.ModelItemId;
	item.AttrE = thing.AttrE;
	item.AttrF = thing.AttrF;
	item.AttrG = thing.AttrG;
	item.AttrH = thing.AttrH;
	// The item keeps its set membership when it is put on.
	item.PlayerSet = thing.PlayerSet;
	item.PartnerSet = thing.PartnerSet;
	return item;
}

// The counterpart of WornCopyOf: one piece goes into the named bag slot with its instance fields.
// Callers choose the slot and clear the worn place themselves.
void TEquipManage::PutInBag(const TEquip &item, int bagSlot, bool withAttrH, bool grid)
{
	TItemInstance f;
	f.Damage = item.Damage;
	f.AttrA = item.AttrA;
	f.ForgeLevel = item.ForgeLevel;
	f.SocketItemId = item.SocketItemId;
	f.ExpireTime = item.ExpireTime;
	f.PlusLevel = item.PlusLevel;
	f.AttrD = item.AttrD;
	f.ModelItemId = item.ModelItemId;
	f.AttrE = item.AttrE;
	f.AttrF = item.AttrF;
	f.AttrG = item.AttrG;
	// AttrH survives only where the caller asks for it: robot take-offs do, while the places 0..6
	// pass false and the bag item gets 0.
	f.AttrH = withAttrH ? item.AttrH : 0;
	TThing &thing = lists_->Bag(bagSlot);
	thing.AddItem(items_, host_, player_->BodyType(), item.ItemId, 1, f);
	// Set membership is not among the fields handed to AddItem, so it is written to the slot
	// afterwards.
	thing.PlayerSet = item.PlayerSet;
	thing.PartnerSet = item.PartnerSet;
	// The grid follows the bag, also for a partner's take-off.
	(void)grid;
	lists_->RefreshCells();
}

void TEquipManage::RevWornList(net::BodyReader &body)
{
	// Two leading bytes, then records of 22 bytes. A length of 46 gives (46 - 2) / 22 = 2 records,
	// at offsets 2 and 24; an incomplete last record is dropped by the division. The length test
	// keeps the subtraction from going below zero.
	const std::size_t records = body.Length() < 2 ? 0 : (body.Length() - 2) / 22;
	for (std::size_t r = 0; r < records && equip_ != nullptr; ++r) {
		const std::size_t at = 2 + r * 22;
		TEquip e = ReadWornRecord(body, at);
		e.AttrE = body.U8(at + 19);
		e.AttrF = body.U8(at + 20);
		e.AttrG = body.U8(at + 21);
		equip_->SetLookItem(0, e, false);
	}
}

void TEquipManage::RevRobotList(net::BodyReader &body)
{
	// As in RevWornList, but with 24 bytes a record: a length of 50 gives two records, at offsets
	// 2 and 26.
	const std::size_t records = body.Length() < 2 ? 0 : (body.Length() - 2) / 24;
	for (std::size_t r = 0; r < records && equip_ != nullptr; ++r) {
		const std::size_t at = 2 + r * 24;
		TEquip e = ReadWornRecord(body, at);
		const std::uint8_t slot = body.U8(at + 19);
		// Only kind 17 uses the slot byte and the four attribute bytes. Other kinds are passed
		// with -1, which names no slot. In the record AttrH comes before AttrG, so the two offsets
		// must not be put in sequence by name.
		if (items_ != nullptr && items_->GetItemKind(e.ItemId) == 17) {
			e.AttrE = body.U8(at + 20);
			e.AttrF = body.U8(at + 21);
			e.AttrH = body.U8(at + 22);
			e.AttrG = body.U8(at + 23);
			equip_->SetEquipItem(0, e, slot, false);
		} else {
			equip_->SetEquipItem(0, e, -1, false);
		}
	}
}

// The store form carries no bag slot, so the quiet flag moves up: place at 2, bag slot at 3 and
// flag at 4 for the bag, but place at 2 and flag at 3 for the store.
void TEquipManage::RevTakeOff(net::BodyReader &body, bool store)
{
	const int position = static_cast<int>(net::CheckRange(body.U8(2), 0, 6, "worn position"));
	const int bagSlot = store ? 0 : static_cast<int>(net::CheckRange(body.U8(3), 1, 50, "bag slot"));
	const bool quiet = body.U8(store ? 3 : 4) == 1;
	if (!Ready()) return;
	TEquip *worn = equip_->Worn(0, position);
	if (worn == nullptr) return;
	// A copy by value, because the look refresh and the report need the item while the place
	// itself is emptied further down.
	const TEquip item = *worn;
	if (!store) PutInBag(item, bagSlot, false, true);
	equip_->RefreshLook(0, item, false, store ? EquipHost::LeftFor::Store : EquipHost::LeftFor::Bag);
	// Only the robot-or-flying state is remembered; the wings (item 25041) are held against it.
	const bool wasRobotOrFlying = (equip_->PlayerFlightLook() & 1) != 0;
	if (!quiet) equip_->ReportChange(0, item.ItemId, store);
	// The place is emptied between the two readings of PlayerFlightLook; moving it before the
	// first or after the second would hide the change the music test looks for.
	worn->Clear();
	const int state = equip_->BattleState();
	const std::uint8_t look = equip_->PlayerFlightLook();
	const bool robotOrFlying = (look & 1) != 0, wings = (look & 2) != 0;
	// The music goes on only when both bits equal the remembered state. With nothing before and
	// nothing now it is left alone; with flying before and neither bit now it restarts.
	if (state == 0 && (robotOrFlying != wasRobotOrFlying || wings != wasRobotOrFlying)) equip_->RestartSkyMapMusic();
	if (state != 0 && state != 4) equip_->MirrorToFighter(0, false, position);
	equip_->ShowStatusCharacter();
	equip_->ClearAutoTakeOffFlags();
}

// Robot parts have no store form, so bag slot and quiet flag keep fixed offsets. Unlike
// RevTakeOff, the part's AttrH goes into the bag with it.
void TEquipManage::RevRobotTakeOff(net::BodyReader &body)
{
	const int slot = static_cast<int>(net::CheckRange(body.U8(2), 0, 12, "robot slot"));
	const int bagSlot = static_cast<int>(net::CheckRange(body.U8(3), 1, 50, "bag slot"));
	const bool quiet = body.U8(4) == 1;
	if (!Ready()) return;
	TEquip *part = equip_->Robot(0, slot);
	if (part == nullptr) return;
	const TEquip item = *part;
	PutInBag(item, bagSlot, true, true);
	equip_->RefreshLook(0, item, true, EquipHost::LeftFor::Removed);
	if (!quiet) equip_->ReportChange(0, item.ItemId, false);
	part->Clear();
	// Slot 12 holds the robot body, kind 18 in WearFromBag, and its icon has to follow the change.
	if (slot == 12) equip_->RobotBodyIconShown();
	const int state = equip_->BattleState();
	if (state != 0 && state != 4) equip_->MirrorToFighter(0, true, slot);
	equip_->ShowStatusCharacter();
	equip_->ClearAutoTakeOffFlags();
}

// The layout of RevTakeOff moved on by one byte for the partner slot: the flag is at 5 with a bag
// slot and at 4 for the store.
void TEquipManage::RevPartnerTakeOff(net::BodyReader &body, bool store)
{
	const int partner = CheckedPartner(body, 2);
	const int position = static_cast<int>(net::CheckRange(body.U8(3), 0, 6, "worn position"));
	const int bagSlot = store ? 0 : static_cast<int>(net::CheckRange(body.U8(4), 1, 50, "bag slot"));
	const bool quiet = body.U8(store ? 4 : 5) == 1;
	if (!Ready()) return;
	TEquip *worn = equip_->Worn(partner, position);
	if (worn == nullptr) return;
	const TEquip item = *worn;
	if (!store) PutInBag(item, bagSlot, false, false);
	equip_->RefreshLook(partner, item, false, store ? EquipHost::LeftFor::Store : EquipHost::LeftFor::Bag);
	if (equip_->BattleState() != 0) equip_->MirrorToFighter(partner, false, position);
	if (!quiet) equip_->ReportChange(partner, item.ItemId, store);
	// The active partner's follower is this same character: it loses the place here too.
	worn->Clear();
	equip_->ShowStatusCharacter();
	// Comes after the place is emptied, just as WearFromBag calls it after the new item is set.
	equip_->RecopyMount(partner);
	equip_->ClearAutoTakeOffFlags();
}

void TEquipManage::RevPartnerRobotTakeOff(net::BodyReader &body)
{
	const int partner = CheckedPartner(body, 2);
	const int slot = static_cast<int>(net::CheckRange(body.U8(3), 0, 12, "robot slot"));
	const int bagSlot = static_cast<int>(net::CheckRange(body.U8(4), 1, 50, "bag slot"));
	const bool quiet = body.U8(5) == 1;
	if (!Ready()) return;
	TEquip *part = equip_->Robot(partner, slot);
	if (part == nullptr) return;
	const TEquip item = *part;
	PutInBag(item, bagSlot, true, false);
	if (!quiet) equip_->ReportChange(partner, item.ItemId, false);
	// The last argument tells the direction: 2 here for a part taken off, 1 in WearFromBag for one
	// put into a slot.
	equip_->ReportPartnerAccessory(partner, item.ItemId, 2);
	part->Clear();
	if (slot == 12) equip_->RobotBodyIconShown();
	equip_->ShowStatusCharacter();
	equip_->ClearAutoTakeOffFlags();
}

// The item is gone for good: nothing is put in the bag. One handler serves both holders and both
// kinds of place, and the partner byte moves the place from offset 2 to 3.
void TEquipManage::RevRemove(net::BodyReader &body, bool partner, bool robot)
{
	const int holder = partner ? CheckedPartner(body, 2) : 0;
	const std::size_t at = partner ? 3 : 2;
	const int place = static_cast<int>(net::CheckRange(body.U8(at), 0, robot ? 12 : 6, "worn place"));
	if (!Ready()) return;
	TEquip *worn = robot ? equip_->Robot(holder, place) : equip_->Worn(holder, place);
	if (worn == nullptr) return;
	// The id is kept because the report needs it and the place is cleared right after.
	const std::uint16_t id = worn->ItemId;
	if (!partner) equip_->RefreshLook(0, *worn, robot, EquipHost::LeftFor::Removed);
	equip_->ReportChange(holder, id, false);
	worn->Clear();
	if (!partner) {
		if (robot && place == 12) equip_->RobotBodyIconShown();
		if (equip_->BattleState() != 0) equip_->MirrorToFighter(0, robot, place);
	}
	equip_->ShowStatusCharacter();
}

// Empties a place of the player without a report, a look refresh or a return to the bag;
// RevClearPartnerEquip does the same for a named holder.
void TEquipManage::RevClear(net::BodyReader &body, bool robot)
{
	const int place = static_cast<int>(net::CheckRange(body.U8(2), 0, robot ? 12 : 6, "worn place"));
	if (!Ready()) return;
	if (TEquip *worn = robot ? equip_->Robot(0, place) : equip_->Worn(0, place)) worn->Clear();
}

void TEquipManage::RevSwapRobot(net::BodyReader &body, bool partner)
{
	const int holder = partner ? CheckedPartner(body, 2) : 0;
	const std::size_t at = partner ? 3 : 2;
	const int a = static_cast<int>(net::CheckRange(body.U8(at), 0, 12, "robot slot"));
	const int b = static_cast<int>(net::CheckRange(body.U8(at + 1), 0, 12, "robot slot"));
	// Slot 0 passes the range check but names no part to swap, so such a reply changes nothing.
	if (!Ready() || a == 0 || b == 0) return;
	equip_->SwapRobotSlots(holder, a, b);
}

// The optional bytes shift those after them, so at walks the body in order. For the player into a
// slot: bag slot 2, off slot 3, robot slot 4, flag 5. For a partner into a slot: partner 2, bag
// slot 3, robot slot 4, flag 5. Without a robot slot the flag is at 4 for both.
void TEquipManage::RevWearBagItem(net::BodyReader &body, bool partner, bool robot, bool intoSlot)
{
	const int holder = partner ? CheckedPartner(body, 2) : 0;
	std::size_t at = partner ? 3 : 2;
	const int bagSlot = static_cast<int>(net::CheckRange(body.U8(at++), 1, 50, "bag slot"));
	// Left unchecked by range because 0 has a meaning of its own: WearFromBag then looks for a
	// free slot for the item taken off. A partner's reply has no such byte.
	const int offSlot = partner ? 0 : body.U8(at++);
	const int robotSlot = intoSlot ? static_cast<int>(net::CheckRange(body.U8(at++), 7, 11, "robot slot")) : -1;
	// The flag goes to the character's set-item operation inverted: 1 keeps it quiet.
	const bool report = body.U8(at) == 0;
	if (!Ready()) return;
	WearFromBag(holder, bagSlot, offSlot, robotSlot, partner, robot, intoSlot, report);
	// Worn or refused, the status window shows the character anew and the automatic
	// equipping waits no more.
	equip_->ShowStatusCharacter();
	lists_->AutoEquipPending = {};
	if (partner && !intoSlot && host_ != nullptr) host_->RefreshUtensilBuyWindow();
}

// The order matters: copy the new and the old item, take one piece from the bag, put the old item
// back, clear the place, then set the new one. A return before the bag is touched leaves bag and
// wearer unchanged.
void TEquipManage::WearFromBag(
    int holder, int bagSlot, int offSlot, int robotSlot, bool partner, bool robot, bool intoSlot, bool report)
{
	const TThing &thing = lists_->Bag(bagSlot);
	if (thing.Count == 0) return;
	const std::uint8_t kind = items_->GetItemKind(thing.ItemId);
	// The player's robot parts are kinds 11..18; a partner's kind 17 goes only into a slot.
	const bool robotKind = kind >= 11 && kind <= 18 && (kind != 17 || !partner);
	// One test for each form of the reply: a robot slot takes only kind 17, a robot part needs a
	// robot kind, and a look item needs kinds 1..6, which also serve as its place.
	const bool fits = intoSlot ? kind == 17 : robot ? robotKind : kind >= 1 && kind <= 6;
	if (!fits) return;
	// For robot parts kind 11 gives place 1 and kind 16 gives place 6, while the body, kind 18,
	// gives 12. Look items use the kind unchanged, so kind 4 is worn at place 4.
	const int place = intoSlot ? robotSlot : robot ? (kind == 18 ? 12 : kind - 10) : kind;
	TEquip *worn = robot || intoSlot ? equip_->Robot(holder, place) : equip_->Worn(holder, place);
	if (worn == nullptr) return;
	// thing refers to the live bag slot, which is about to lose a piece and may receive the old
	// item, so the new item must be copied first.
	TEquip item = WornCopyOf(thing, place);
	if (partner && !robot && !intoSlot) item.AttrG = 0; // a partner's look item comes without ExtraC
	const TEquip old = *worn;
	const bool look = !robot && !intoSlot;
	// The sky map's music follows the player's flying look (see RevTakeOff).
	const bool wasRobotOrFlying = !partner && look && (equip_->PlayerFlightLook() & 1) != 0;
	// Has to come before the old item is put back, since a partner's old item goes into this same
	// slot.
	lists_->DecBagItem(bagSlot, 1);
	if (old.ItemId != 0) {
		// The player's replies name the slot of the item taken off; a partner's goes into the
		// very bag slot the new one came from, with the extras its slot kind carries.
		if (partner) {
			TEquip back = old;
			// A partner's ordinary robot part goes back without these three attributes, and
			// PutInBag drops AttrH as well because intoSlot is false.
			if (robot && !intoSlot) back.AttrE = back.AttrF = back.AttrG = 0;
			PutInBag(back, bagSlot, intoSlot, true);
		} else if (offSlot >= 1 && offSlot <= 50) {
			PutInBag(old, offSlot, robot || intoSlot, true);
		} else if (look && offSlot == 0) {
			// Slot 0 names none: the look item goes where any add to the bag would put it.
			if (const int free = lists_->FreeBagSlot(old.ItemId); free != 0)
				PutInBag(old, free, false, true);
			else
				lists_->NoteBagFull();
		}
		// A two-handed weapon going back hands the body's tint back to the body armour (a
		// back item drawn over the place tints it again) before the new item tints its part.
		if (look && (partner || offSlot <= 50))
			equip_->RefreshLook(holder, old, false, EquipHost::LeftFor::Swapped);
	}
	worn->Clear();
	if (robot || intoSlot) {
		equip_->SetEquipItem(holder, item, intoSlot ? robotSlot : -1, report);
		if (partner && intoSlot) equip_->ReportPartnerAccessory(holder, item.ItemId, 1);
	} else
		equip_->SetLookItem(holder, item, report);
	if (partner && look) equip_->RecopyMount(holder);
	// Same test as in RevTakeOff, with the remembered state read before the old item left its
	// place and the new one read after the item is set.
	if (!partner && look && equip_->BattleState() == 0) {
		const std::uint8_t flight = equip_->PlayerFlightLook();
		const bool robotOrFlying = (flight & 1) != 0, wings = (flight & 2) != 0;
		if (robotOrFlying != wasRobotOrFlying || wings != wasRobotOrFlying) equip_->RestartSkyMapMusic();
	}
}

// Carries the new total of damage, not an increase. A full item has 0 and a worn-out one 250.
void TEquipManage::RevEquipDamage(net::BodyReader &body, bool partner, bool robot)
{
	const int holder = partner ? static_cast<int>(net::CheckRange(body.U8(2), 0, 10, "partner slot")) : 0;
	const std::size_t at = partner ? 3 : 2;
	const int place = static_cast<int>(net::CheckRange(body.U8(at), 0, robot ? 12 : 6, "worn place"));
	const std::uint8_t damage = body.U8(at + 1);
	if (!Ready()) return;
	TEquip *worn = robot ? equip_->Robot(holder, place) : equip_->Worn(holder, place);
	if (worn == nullptr || worn->ItemId == 0) return;
	const std::string name = worn->GetName(items_);
	if (!robot) {
		const bool uses = items_->HasUseCount(worn->ItemId);
		// A shot wears 250 / uses points, a fraction when the use count does not divide 250.
		const double perShot = 250.0 / std::max<int>(1, items_->GetItemRecord(worn->ItemId).UseCount);
		// For items without a use count the result is a whole percentage, rounded down: damage 241
		// gives 900 / 250 = 3, 242 still gives 3, and 243 gives 2.
		const auto left = [&](int d) {
			return uses ? static_cast<int>(std::ceil((250 - d) / perShot)) : (250 - d) * 100 / 250;
		};
		// Needs the old damage, so it must run before worn->Damage is overwritten.
		const int before = left(worn->Damage), after = left(damage);
		// Warns only when the figure shown changes and is 1, 2 or 3, so several replies within one
		// percent do not repeat the notice. Robot parts get no such countdown.
		if (after != before && after >= 1 && after <= 3)
			host_->Notice(HolderName(holder) + kEquipOf + name + "\r" + (uses ? kAmmoLeft : kDurabilityLeft)
			        + std::to_string(after),
			    2000);
	}
	worn->Damage = damage;
	// Applies to robot parts too. During a battle this notice is left out; RevEquipBroken shows
	// its own there.
	if (damage == 250 && !player_->InBattle())
		host_->Notice((holder == 0 ? std::string() : HolderName(holder) + " ") + name + " Broken", 2000);
}

// A robot reply names its slot at 3 and the id at 4. Otherwise the id is at 3 and the place
// follows from the item's kind.
void TEquipManage::RevEquipBroken(net::BodyReader &body, bool robot)
{
	const int holder = static_cast<int>(net::CheckRange(body.U8(2), 0, 10, "holder"));
	const int robotSlot = robot ? static_cast<int>(net::CheckRange(body.U8(3), 1, 12, "robot slot")) : 0;
	const std::uint16_t id = body.U16(robot ? 4 : 3);
	if (!Ready()) return;
	const std::uint8_t kind = items_->GetItemKind(id);
	if (robot && (kind < 11 || kind > 17)) return;
	// The kind is used as the place below, so anything above 6 has none.
	if (!robot && kind > 6) return;
	TEquip *worn = robot ? equip_->Robot(holder, robotSlot) : equip_->Worn(holder, kind);
	if (worn == nullptr) return;
	// A fresh item rather than the worn one: only the id and the full damage of 250 are set, and
	// forging and other attributes are not carried over.
	TEquip again;
	again.ItemId = id;
	again.Damage = 250;
	if (player_->InBattle()) {
		// An id the item table does not list leaves the name empty instead of asking for it.
		const std::string name = items_->IndexOfId(id) != 0 ? items_->GetItemName(id) : std::string();
		host_->Notice((holder == 0 ? std::string() : HolderName(holder) + " ") + name + "broken", 2000);
		equip_->MarkFighterBroken(holder, robot, robot ? robotSlot : kind, id);
	} else {
		// Outside a battle the socket stays with the worn-out item.
		again.SocketItemId = worn->SocketItemId;
	}
	// The socket was read above, so the place can be emptied now.
	worn->Clear();
	// Slots 7..11 are named explicitly, as one kind may sit in any of them; for the others -1 is
	// passed, as in RevRobotList.
	if (!robot)
		equip_->SetLookItem(holder, again, false);
	else
		equip_->SetEquipItem(holder, again, robotSlot >= 7 && robotSlot <= 11 ? robotSlot : -1, false);
}

void TEquipManage::RevClearPartnerEquip(net::BodyReader &body, bool robot)
{
	const int partner = static_cast<int>(net::CheckRange(body.U8(2), 0, 10, "partner slot"));
	const int place = static_cast<int>(net::CheckRange(body.U8(3), 0, robot ? 12 : 6, "worn place"));
	if (!Ready()) return;
	if (TEquip *worn = robot ? equip_->Robot(partner, place) : equip_->Worn(partner, place)) worn->Clear();
}

void TEquipManage::RevForgeFailed(net::BodyReader &body)
{
	const int holder = static_cast<int>(net::CheckRange(body.U8(2), 0, 10, "holder"));
	const int position = static_cast<int>(net::CheckRange(body.U8(3), 0, 6, "worn position"));
	const std::uint8_t forge = body.U8(4);
	if (!Ready()) return;
	TEquip *worn = equip_->Worn(holder, position);
	if (worn == nullptr) return;
	// Compares with the old level, so it must precede the assignment. Going from 3 to 3 or to 2
	// shows the failure; from 3 to 4 only stores the level.
	if (worn->ForgeLevel >= forge) ShowForgeFailed(*host_);
	worn->ForgeLevel = forge;
}

void TEquipManage::RevUpgradeFailed(net::BodyReader &body)
{
	// The holder comes last here, after place and damage, unlike in RevForgeFailed, where it
	// leads.
	const int position = static_cast<int>(net::CheckRange(body.U8(2), 0, 6, "worn position"));
	const std::uint8_t damage = body.U8(3);
	const int holder = static_cast<int>(net::CheckRange(body.U8(4), 0, 10, "holder"));
	if (!Ready()) return;
	TEquip *worn = equip_->Worn(holder, position);
	if (worn == nullptr) return;
	worn->Damage = damage;
	host_->Notice("Upgrade failed. Equip damaged by 50", 2000);
	if (damage == 250 && !player_->InBattle()) host_->Notice(worn->GetName(items_) + " Broken", 2000);
}

void TEquipManage::SetWornDamage(int holder, int position, std::uint8_t damage)
{
	if (!Ready() || position < 0 || position > 6) return;
	TEquip *worn = equip_->Worn(holder, position);
	// Stackable items are left alone here and in WornRanOut, as is an empty place.
	if (worn == nullptr || worn->ItemId == 0 || items_->IsStackable(worn->ItemId)) return;
	worn->Damage = damage;
}

void TEquipManage::WornRanOut(int holder, int position, std::uint16_t newId)
{
	if (!Ready() || position < 0 || position > 6 || holder < 0 || holder > 10) return;
	TEquip *worn = equip_->Worn(holder, position);
	if (worn == nullptr || worn->ItemId == 0 || items_->IsStackable(worn->ItemId)) return;
	// Id and kind are read before the place is cleared, as the chat line needs them.
	const std::uint16_t id = worn->ItemId;
	const std::uint8_t kind = items_->GetItemKind(id);
	// Only items with an hours allowance say so in the chat.
	if (kind >= 1 && kind <= 7 && items_->GetMaxForgeLevel(id) != 0)
		host_->ChatLine((holder == 0 ? std::string() : HolderName(holder)) + "Equipped [" + items_->GetItemName(id)
		        + "] durability run out",
		    0);
	worn->Clear();
	// With no new id the place simply stays empty; otherwise the replacement is worn at damage
	// 250, already worn out, and without a report.
	if (newId == 0) return;
	TEquip again;
	again.ItemId = newId;
	again.Damage = 250;
	equip_->SetLookItem(holder, again, false);
}

namespace {

// The telling rows of the robot-part offset tables: (table, motion, frame, x, y). The
// tables are (body part byte, part kind): 0 (1, 13), 1 (1, 14), 2 (1, 15), 3 (0, 13),
// 4 (0, 14), 5 (0, 15), 6 (0, 16); rows not listed are 0.
struct RobotOffsetRow {
	int table, motion, frame, x, y;
};
// Only tables 0 and 3 have rows, for motions 0 and 8. Every other combination finds nothing and
// ends at 0, 0.
constexpr RobotOffsetRow kRobotOffsetRows[] = {
	{ 0, 0, 0, 7, 2 },
	{ 0, 0, 1, 0, 4 },
	{ 0, 0, 2, 6, 2 },
	{ 0, 0, 3, 3, 5 },
	{ 0, 8, 0, 4, 7 },
	{ 0, 8, 1, 4, 7 },
	{ 0, 8, 2, 4, 7 },
	{ 0, 8, 3, 4, 7 },
	{ 3, 0, 0, -1, 15 },
	{ 3, 0, 1, -8, 9 },
	{ 3, 0, 2, -5, 15 },
	{ 3, 0, 3, 1, 8 },
	{ 3, 8, 0, 0, 10 },
	{ 3, 8, 1, 0, 10 },
	{ 3, 8, 2, 0, 10 },
	{ 3, 8, 3, 0, 10 },
};

// Picks a table only when body and part have different part bytes, 0 against 1. Body 1 with a part
// of kind 14 gives 14 - 13 = 1; body 0 with kind 16 gives 3 + 16 - 13 = 6. Kind 16 on body 1 has
// no table.
int RobotOffsetTable(const TFItem *items, std::uint16_t body, std::uint16_t part)
{
	if (items == nullptr || body == 0 || part == 0 || body == part) return -1;
	const std::uint8_t partKind = items->GetItemKind(part);
	if (items->GetItemKind(body) != 18 || partKind < 13 || partKind > 16) return -1;
	const std::uint8_t bodyByte = items->GetRobotPartByte(body), partByte = items->GetRobotPartByte(part);
	if (bodyByte == 1 && partByte == 0) return partKind == 16 ? -1 : partKind - 13;
	if (bodyByte == 0 && partByte == 1) return 3 + partKind - 13;
	return -1;
}

} // namespace

std::pair<std::int32_t, std::int32_t> RobotPartOffset(
    const TFItem *items, std::uint16_t body, std::uint16_t part, int motion, int frame)
{
	if (motion < 0 || motion > 87 || frame < 0 || frame > 3) return { 0, 0 };
	// May be -1, which matches no row, so an unsuitable pair needs no test of its own. Table 3 at
	// motion 0 and frame 1 gives -8, 9.
	const int table = RobotOffsetTable(items, body, part);
	for (const RobotOffsetRow &row : kRobotOffsetRows) {
		if (row.table == table && row.motion == motion && row.frame == frame) return { row.x, row.y };
	}
	return { 0, 0 };
}

std::int32_t RobotPartOffsetX(const TFItem *items, std::uint16_t body, std::uint16_t part, int motion, int frame)
{
	// Runs the whole search for one half; a caller that needs both saves the second search by
	// taking the pair.
	return RobotPartOffset(items, body, part, motion, frame).first;
}

std::int32_t RobotPartOffsetY(const TFItem *items, std::uint16_t body, std::uint16_t part, int motion, int frame)
{
	return RobotPartOffset(items, body, part, motion, frame).second;
}

} // namespace orvel
