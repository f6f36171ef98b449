// Partner looks and riding of every player on the map.
#include "rules/PartnerRiding.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/LookDigits.h"
#include "actors/LookItemRules.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFRobot.h"
#include "net/BodyReader.h"
#include "rules/CharacterRules.h"
#include "rules/ItemSetRules.h"
#include "rules/MotionRules.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

// Applies received messages about partners' worn items and about riding to the player objects on
// the map. Each handler reads its body at fixed offsets, finds the owner or rider by id and drops
// the message when that object is not there. The look and equipment handlers change the partner's
// slot first, then its colour patterns where the model needs them, and in battle repeat the change
// on the partner's fighter. The riding handlers share one ride character per rider, which a mount
// message must create before ride look messages can take effect and which the end of the ride
// destroys.
constexpr std::size_t kLookSlots = 6; // look items 1..6
// This is the highest index, not a count, so range checks reject only values above it.
constexpr std::size_t kEquipSlots = 12; // equipment items 0..12
constexpr std::uint8_t kLastPartnerSlot = 10;
constexpr std::int32_t kRideObjectCode = 1900; // + the ridden partner slot, the robot 0
constexpr std::uint32_t kRobotNpc = 11500;
constexpr std::uint8_t kRidingPartner = 1;
constexpr std::uint8_t kRidingRobot = 2;
constexpr std::uint8_t kStandingMotion = 8;
constexpr std::int8_t kAllParts = -1; // the byte 255 of the pattern calls
constexpr std::uint8_t kHandKind = 3;


TPlayers *OtherPlayerOf(std::uint32_t id)
{
	if (HumManage == nullptr || id == 0) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot > 0 ? Players.At(slot) : nullptr;
}

// A slot out of range, an empty slot and a partner with id 0 all answer null, so callers need a
// single check.
TFollowNpc *PartnerIn(TBasePlayer &owner, std::size_t slot)
{
	TFollowNpc *p = slot < owner.PartnerSlot.size() ? owner.PartnerSlot[slot].get() : nullptr;
	return p != nullptr && p->Id != 0 ? p : nullptr;
}

// Another player's accompanying partner is its partner 1; the local player's the active one.
TFollowNpc *ShownPartnerOf(TBasePlayer &owner)
{
	return PartnerIn(owner, &owner == Player ? Player->ActivePartner : 1);
}

std::uint8_t NpcModel(std::uint32_t npcId)
{
	// Ids beyond 16 bits answer model 0 instead of being cut: 65541 would otherwise be looked up
	// as 5.
	return FNpc != nullptr && npcId <= 65535 ? FNpc->GetNpcModel(static_cast<std::uint16_t>(npcId)) : 0;
}

const rItemRec &ItemRecord(std::uint16_t id)
{
	// Static because a reference is returned; with no item table, callers read a blank record
	// instead of checking for null.
	static const rItemRec kBlank {};
	return FItem != nullptr ? FItem->GetItemRecord(id) : kBlank;
}

// The item drawn for a worn item on a body model: its look item when that has a look for
// the model, else the item itself.
std::uint16_t ShownItem(std::uint8_t model, std::uint16_t itemId, std::uint16_t lookId)
{
	if (model == 0) return itemId;
	const std::uint16_t shown = LookIdWithItem(FItem, model, itemId, lookId);
	return shown != 0 ? shown : itemId;
}

// The weapon style of an item as the local player's object judges it.
std::uint8_t LocalWeaponStyle(std::uint16_t itemId) { return Player != nullptr ? Player->WeaponStyle(itemId) : 0; }

// Pattern groups first..last of an item's record for a body model, on one part of a look.
void ApplyPatterns(LookDigits &look, std::uint16_t itemId, std::uint8_t model, std::uint32_t first,
    std::uint32_t last, std::int8_t part)
{
	const auto codes = ItemLookCodes(FItem, itemId, model);
	// Groups count from 1 and the codes from 0, so first must be at least 1 or the index would
	// wrap.
	for (std::uint32_t g = first; g <= last; ++g)
		SeparatePatt(look, codes[g - 1], g, part);
}

// Wearing: the item and its look item; every attribute and the 64-bit value start at 0,
// the three further bytes and the picture stay.
void Wear(TEquip &slot, std::uint16_t itemId, std::uint16_t lookId)
{
	// Copied before Clear, since the values restored below are read from this copy.
	const TEquip kept = slot;
	slot.Clear();
	slot.ItemId = itemId;
	slot.ModelItemId = lookId;
	slot.AttrE = kept.AttrE;
	slot.AttrF = kept.AttrF;
	slot.AttrG = kept.AttrG;
	slot.PicIndex = kept.PicIndex;
}

// Taking off: the item, its attributes, the 64-bit value and the look item go; the
// further bytes and the picture stay.
void Empty(TEquip &slot) { Wear(slot, 0, 0); }

// The picture-cache index of the look word of an item for a body model.
std::int32_t LookPicture(std::uint16_t itemId, std::uint8_t model)
{
	// Models 1 to 4 select entries 0 to 3 of the record's pictures; any other model looks up
	// picture 0.
	const std::uint16_t pic = model >= 1 && model <= 4 ? ItemRecord(itemId).BodyPic[model - 1u] : 0;
	return Links().pictureIndex ? Links().pictureIndex(std::to_string(pic)) : -1;
}

bool InBattle() { return Links().player != nullptr && Links().player->BattleState() != 0; }

THuman *FighterOf(const TFollowNpc &partner, std::uint32_t ownerId)
{
	// Null outside battle, which lets the handlers skip the fighter's copy with one test.
	return InBattle() && Links().partnerFighter ? Links().partnerFighter(partner.Id, ownerId) : nullptr;
}

// The copy of the partner shown at the furniture piece its owner uses follows it.
void UpdateUtensilCopy(TBasePlayer &owner, const TFollowNpc &partner)
{
	if (owner.UtensilInUse != 0 && owner.AuxFigure && owner.AuxFigure->Id == partner.Id)
		owner.AuxFigure->CopyFrom(partner);
}

// Step 5 of a look item put on: the patterns of a model of class 4000..5999.
void ApplyClassPatterns(TFollowNpc &p, std::uint16_t shown, std::uint8_t model, std::uint8_t k, std::uint16_t &record)
{
	std::uint8_t st = LocalWeaponStyle(shown);
	if (st == 2) {
		const TEquip &body = p.LookSlotAt(2);
		if (body.ItemId != 0) {
			record = ShownItem(model, body.ItemId, body.ModelItemId);
			ApplyPatterns(p.PartColour2, record, model, 1, 4, 2);
		}
	} else {
		const TEquip &back = p.LookSlotAt(6);
		const std::uint16_t b = ShownItem(model, back.ItemId, back.ModelItemId);
		if (b != 0 && LocalWeaponStyle(b) == k) {
			st = k;
			record = b;
		}
	}
	// An item without a weapon style goes on the part numbered like its own kind.
	if (st == 0) st = k;
	ApplyPatterns(p.PartColour2, record, model, 1, 4, static_cast<std::int8_t>(st));
}

void ClearRideLooks(TFollowNpc &ride)
{
	for (std::size_t i = 1; i <= kLookSlots; ++i)
		ride.LookSlotAt(i).Clear();
}

void PutRideLook(TFollowNpc &ride, std::uint16_t itemId, std::uint16_t lookId)
{
	TEquip item;
	item.ItemId = itemId;
	item.ModelItemId = lookId;
	ride.SetLookItem(item, false);
}

// The ride character: made by the first mount, kept by later ones until the rider leaves.
TFollowNpc &Mount(TBasePlayer &rider, std::uint32_t npcId, std::uint8_t slot)
{
	if (!rider.RidePet)
		rider.RidePet = std::make_unique<TFollowNpc>(kRideObjectCode + slot, rider.MapObjectCode);
	TFollowNpc &ride = *rider.RidePet;
	ride.OwnerId = rider.Id;
	ride.SetNpc(npcId);
	ride.MapX = rider.MapX;
	ride.MapY = rider.MapY;
	ride.Ridden = 1;
	rider.OnRidePet = kRidingPartner;
	ride.OnRidePet = kRidingPartner;
	rider.RideMode = slot;
	rider.RidePetSlot = slot;
	// Read after SetNpc, so that any height set by that call reaches the rider's label.
	rider.LabelHeight = ride.LabelHeight;
	return ride;
}

// The robot's picture: the robot record keyed by the look word for model 1 of the item in
// the rider's equipment item 12.
void SetRobotPicture(const TBasePlayer &rider, TFollowNpc &ride)
{
	const std::uint16_t key = ItemRecord(rider.EquipSlotAt(kEquipSlots).ItemId).BodyPic[0];
	const std::uint16_t index = FRobot != nullptr ? FRobot->IndexOfKey(key) : 0;
	// Index 0 means no record for the key, and the ride then gets picture 0.
	ride.LookNo = index != 0 ? FRobot->RecordAt(index).BodyPic : 0;
}

void ApplyPetLook(TFollowNpc &ride, std::uint32_t npcId, std::int32_t code)
{
	if (PetKindOfNpcId(npcId) != 0) SeparatePetPatt(ride.PartColour2, code, -1);
}

// Another rider's pet look code is kept in its world record.
std::int32_t StorePetLook(const TBasePlayer &rider, std::int32_t code)
{
	if (TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(static_cast<std::int32_t>(rider.Id)) : nullptr)
		w->PetLookCode = code;
	return code;
}

std::int32_t StoredPetLook(const TBasePlayer &rider)
{
	const TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(static_cast<std::int32_t>(rider.Id)) : nullptr;
	return w != nullptr ? w->PetLookCode : 0;
}

// Indexes the slots directly, so PartnerSlot must hold at least 11 entries.
void ClearRiddenFlags(TBasePlayer &rider)
{
	for (std::size_t i = 1; i <= kLastPartnerSlot; ++i)
		if (TFollowNpc *p = rider.PartnerSlot[i].get()) p->Ridden = 0;
}

// The ride character of another rider riding partner slot s (15/26 to 15/28).
TFollowNpc *OtherRideOf(std::uint8_t slot, std::uint32_t riderId)
{
	TBasePlayer *rider = PlayerOnMapById(riderId);
	if (rider == nullptr || rider == Player || !rider->RidePet || slot < 1 || slot > kLastPartnerSlot
	    || rider->RideMode != slot)
		return nullptr;
	return rider->RidePet.get();
}

} // namespace

// Puts a look item on another player's partner. The slot comes from the kind of the item actually
// shown, not from the message, while the slot stores both ids as received so that the shown item
// can be worked out again when it is taken off.
void RevPartnerLookItem(net::BodyReader &body)
{
	if (!body.Has(2, 8)) return;
	TPlayers *owner = OtherPlayerOf(body.U32(2));
	TFollowNpc *p = owner != nullptr ? PartnerIn(*owner, 1) : nullptr;
	if (p == nullptr) return;
	const std::uint16_t item = body.U16(6), look = body.U16(8);
	const std::uint8_t m = NpcModel(p->Id);
	const std::uint16_t shown = ShownItem(m, item, look);
	const std::uint8_t k = ItemRecord(shown).Kind;
	if (k > kLookSlots) return;
	Wear(p->LookSlotAt(k), item, look);
	std::uint16_t record = shown;
	if (m != 0) {
		// Must run before the hand check and the fighter's picture, as both use the record it may
		// replace.
		if (IsNpcClass4Or5(static_cast<std::int32_t>(p->Id))) ApplyClassPatterns(*p, shown, m, k, record);
		if (ItemRecord(record).Kind == kHandKind) ApplyPatterns(p->PartColour2, record, m, 4, 4, kAllParts);
		if (THuman *f = FighterOf(*p, owner->Id)) {
			TEquip &mirror = f->LookSlotAt(k);
			mirror.ItemId = item;
			mirror.ModelItemId = look;
			mirror.PicIndex = LookPicture(record, m);
			if (IsNpcClass4Or5(static_cast<std::int32_t>(f->Id)))
				ApplyPatterns(f->PartColour2, record, m, 1, 4, static_cast<std::int8_t>(k));
		}
	}
	// Comes after the slot and pattern changes so that the copy receives them.
	UpdateUtensilCopy(*owner, *p);
}

void RevPartnerLookOff(net::BodyReader &body)
{
	if (!body.Has(2, 5)) return;
	const std::uint32_t id = body.U32(2);
	const std::uint8_t slot = body.U8(6);
	if (slot > kLookSlots) return;
	// The local player's partner takes the slot straight from the message and changes no patterns;
	// other players' partners go through the derivation below.
	if (Player != nullptr && id == Player->Id) {
		TFollowNpc *p = ShownPartnerOf(*Player);
		if (p == nullptr) return;
		TEquip &worn = p->LookSlotAt(slot);
		Empty(worn);
		// Emptying a slot keeps these two bytes, so they are cleared separately here.
		worn.AttrE = 0;
		worn.AttrF = 0;
		if (THuman *f = FighterOf(*p, Player->Id)) {
			TEquip &mirror = f->LookSlotAt(slot);
			mirror.ItemId = 0;
			mirror.ModelItemId = 0;
			mirror.PicIndex = -1;
		}
		return;
	}
	TPlayers *owner = OtherPlayerOf(id);
	TFollowNpc *p = owner != nullptr ? PartnerIn(*owner, 1) : nullptr;
	if (p == nullptr) return;
	// The slot of the item worn there is derived again from its kind.
	const TEquip &worn = p->LookSlotAt(slot);
	const std::uint8_t m = NpcModel(p->Id);
	// Worked out before the slot is emptied, because worn refers to the live slot and would read
	// item 0 afterwards.
	const std::uint16_t shown = ShownItem(m, worn.ItemId, worn.ModelItemId);
	const std::uint8_t k = ItemRecord(shown).Kind;
	if (k > kLookSlots) return;
	std::uint16_t record = shown;
	Empty(p->LookSlotAt(k));
	std::uint8_t st = k;
	if (m != 0 && IsNpcClass4Or5(static_cast<std::int32_t>(p->Id))) {
		st = LocalWeaponStyle(shown);
		const TEquip &bodyItem = p->LookSlotAt(2);
		// Putting on a style 2 item also writes part 2, so the patterns of the item still worn in
		// slot 2 are applied there again.
		if (st == 2 && bodyItem.ItemId != 0) {
			record = ShownItem(m, bodyItem.ItemId, bodyItem.ModelItemId);
			ApplyPatterns(p->PartColour2, record, m, 1, 4, 2);
		}
	}
	UpdateUtensilCopy(*owner, *p);
	if (THuman *f = FighterOf(*p, owner->Id)) {
		TEquip &mirror = f->LookSlotAt(k);
		mirror.ItemId = 0;
		mirror.ModelItemId = 0;
		mirror.PicIndex = -1;
		if (IsNpcClass4Or5(static_cast<std::int32_t>(f->Id)))
			ApplyPatterns(f->PartColour2, record, m, 1, 4, static_cast<std::int8_t>(st));
	}
}

void RevPartnerEquipItem(net::BodyReader &body)
{
	if (!body.Has(2, 6)) return;
	TPlayers *owner = OtherPlayerOf(body.U32(2));
	TFollowNpc *p = owner != nullptr ? PartnerIn(*owner, 1) : nullptr;
	if (p == nullptr) return;
	const std::uint16_t item = body.U16(6);
	// The message carries no slot; it follows from the item's kind, and 0 or less means the item
	// has none. The sign is tested before the cast to an unsigned type.
	const int e = EquipSlotOfItemKind(ItemRecord(item).Kind);
	if (e <= 0 || static_cast<std::size_t>(e) > kEquipSlots) return;
	Wear(p->EquipSlotAt(static_cast<std::size_t>(e)), item, 0);
	if (THuman *f = FighterOf(*p, owner->Id)) {
		TEquip &mirror = f->EquipSlotAt(static_cast<std::size_t>(e));
		mirror.ItemId = item;
		mirror.PicIndex = LookPicture(item, NpcModel(p->Id));
	}
}

void RevPartnerEquipOff(net::BodyReader &body)
{
	if (!body.Has(2, 5)) return;
	const std::uint32_t id = body.U32(2);
	const std::uint8_t e = body.U8(6);
	if (e > kEquipSlots) return;
	TBasePlayer *owner = PlayerOnMapById(id);
	// Unlike the handler that puts equipment on, this one also serves the local player, whose
	// active partner is used instead of partner 1.
	TFollowNpc *p = owner != nullptr ? ShownPartnerOf(*owner) : nullptr;
	if (p == nullptr) return;
	Empty(p->EquipSlotAt(e));
	if (THuman *f = FighterOf(*p, owner->Id)) {
		TEquip &mirror = f->EquipSlotAt(e);
		mirror.ItemId = 0;
		mirror.ModelItemId = 0;
		mirror.PicIndex = -1;
	}
}

void RevRiderList(net::BodyReader &body)
{
	constexpr std::size_t kRecord = 11;
	// Records of 11 bytes follow a 2-byte head: slot, rider id, 16-bit NPC id and pet look code. A
	// length of 24 gives two records, at 2 and 13; a partial record at the end is ignored.
	const std::size_t count = (body.Length() - 2) / kRecord;
	for (std::size_t r = 0; r < count; ++r) {
		const std::size_t at = 2 + r * kRecord;
		const std::uint8_t slot = body.U8(at);
		const std::uint32_t riderId = body.U32(at + 1);
		const std::uint16_t npc = body.U16(at + 5);
		const std::int32_t petLook = body.I32(at + 7);
		// Slots outside 1 to 10 are accepted only for the robot, which is no partner.
		if ((slot < 1 || slot > kLastPartnerSlot) && npc != kRobotNpc) continue;
		TBasePlayer *rider = PlayerOnMapById(riderId);
		if (rider == nullptr) return;
		TFollowNpc &ride = Mount(*rider, npc, slot);
		if (npc == kRobotNpc) {
			ride.OnRidePet = kRidingRobot;
			SetRobotPicture(*rider, ride);
		}
		// The kind is tested here as well, so that a ride that is no pet leaves the stored look
		// code untouched.
		if (PetKindOfNpcId(npc) != 0) ApplyPetLook(ride, npc, StorePetLook(*rider, petLook));
	}
}

void RevRidePartner(net::BodyReader &body)
{
	if (!body.Has(2, 13)) return;
	const std::uint8_t slot = body.U8(2);
	if (slot < 1 || slot > kLastPartnerSlot) return;
	TBasePlayer *rider = PlayerOnMapById(body.U32(3));
	if (rider == nullptr) return;
	const std::uint32_t npc = body.U32(7);
	const std::int32_t petLook = body.I32(11);
	TFollowNpc &ride = Mount(*rider, npc, slot);
	rider->ShadowOn = 0;
	// The ride character may be left from an earlier mount, so its old looks go before new ones
	// are added.
	ClearRideLooks(ride);
	// The local rider's ride is dressed from the partner's own slots and the player's own pet
	// codes, not from the look code in the message. Other riders use that code, and their items
	// come in RevRideLookItems.
	if (rider == Player) {
		if (TFollowNpc *ridden = rider->PartnerSlot[slot].get()) {
			ridden->Ridden = 1;
			for (std::size_t i = 1; i <= kLookSlots; ++i) {
				const TEquip &worn = ridden->LookSlotAt(i);
				if (worn.ItemId != 0) PutRideLook(ride, worn.ItemId, worn.ModelItemId);
			}
		}
		const int kind = PetKindOfNpcId(npc);
		if (kind > 0 && static_cast<std::size_t>(kind) < Player->PetCodes.size())
			ApplyPetLook(ride, npc, Player->PetCodes[static_cast<std::size_t>(kind)]);
		return;
	}
	if (PetKindOfNpcId(npc) != 0) ApplyPetLook(ride, npc, StorePetLook(*rider, petLook));
}

// Undoes a mount of either sort. The marks, flags and rider fields are reset even when no ride
// character exists, so a repeated message does no more than set the same values again.
void RevRideEnd(net::BodyReader &body)
{
	if (!body.Has(2, 4)) return;
	TBasePlayer *rider = PlayerOnMapById(body.U32(2));
	if (rider == nullptr) return;
	if (Links().clearRideMarks) Links().clearRideMarks();
	ClearRiddenFlags(*rider);
	if (rider->RidePet) {
		for (std::size_t i = 1; i <= kLookSlots; ++i)
			rider->RidePet->LookSlotAt(i).ItemId = 0;
		rider->RidePet.reset();
	}
	rider->OnRidePet = 0;
	rider->RideMode = 0;
	rider->RidePetSlot = 0;
	// A rider already using furniture keeps its present motion.
	if (rider->UtensilInUse == 0) rider->SetMotion(kStandingMotion);
	rider->LabelHeight = 0;
	rider->ShadowOn = 1;
}

void RevRideRobot(net::BodyReader &body)
{
	if (!body.Has(2, 4)) return;
	TBasePlayer *rider = PlayerOnMapById(body.U32(2));
	if (rider == nullptr) return;
	TFollowNpc &ride = Mount(*rider, kRobotNpc, 0);
	SetRobotPicture(*rider, ride);
	// Set after Mount, which writes the partner value; the rider itself keeps that one.
	ride.OnRidePet = kRidingRobot;
	rider->RideMode = 0;
	rider->ShadowOn = 0;
	if (Links().clearRideMarks) Links().clearRideMarks();
	// A change from a partner straight to the robot sends no ride end through here, so the
	// partner's ridden flag is dropped now.
	ClearRiddenFlags(*rider);
}

void RevRideLookItems(net::BodyReader &body)
{
	if (!body.Has(2, 9)) return;
	TFollowNpc *ride = OtherRideOf(body.U8(2), body.U32(3));
	if (ride == nullptr) return;
	const std::uint32_t npc = body.U32(7);
	// The message carries the full set of looks, so items missing from it must disappear.
	ClearRideLooks(*ride);
	// Pairs of item and look item, 4 bytes each, start at 11: a length of 19 gives pairs at 11 and
	// 15. The length check above keeps the subtraction from going below zero.
	const std::size_t pairs = (body.Length() - 11) / 4;
	for (std::size_t i = 0; i < pairs; ++i)
		PutRideLook(*ride, body.U16(11 + 4 * i), body.U16(13 + 4 * i));
	// This message has no pet look code, so the one stored at mounting is used, or 0 without a
	// world record.
	if (TBasePlayer *rider = PlayerOnMapById(body.U32(3))) ApplyPetLook(*ride, npc, StoredPetLook(*rider));
}

// Adds or replaces one item on another rider's ride and leaves the other looks alone; item 0 is
// ignored, as removal has its own message.
void RevRideLookItem(net::BodyReader &body)
{
	if (!body.Has(2, 13)) return;
	TFollowNpc *ride = OtherRideOf(body.U8(2), body.U32(3));
	const std::uint16_t item = body.U16(11);
	if (ride == nullptr || item == 0) return;
	PutRideLook(*ride, item, body.U16(13));
}

void RevRideLookOff(net::BodyReader &body)
{
	if (!body.Has(2, 10)) return;
	TFollowNpc *ride = OtherRideOf(body.U8(2), body.U32(3));
	const std::uint8_t slot = body.U8(11);
	// Look slots count from 1, so 0 is refused along with anything above 6.
	if (ride == nullptr || slot == 0 || slot > kLookSlots) return;
	ride->LookSlotAt(slot).Clear();
}

} // namespace orvel
