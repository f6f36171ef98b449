// Handlers of worn items and looks: other players putting on and taking off items (5/1,
// 5/2, 5/29, 5/30, 5/32) and their whole equipment (5/31), kept in step in the world
// record and on the character on the map; compact look codes (23/53, 23/103); the server
// putting an item on a partner (23/24, 23/207).
#include <cstdint>
#include <utility>
#include <vector>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Looks_Recv.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/LookItemRules.h"
#include "data/DataTables.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/NetErrors.h"

namespace orvel {

namespace {

// Applies worn-item changes to as many as three holders of the same player: the registry record,
// the fighter in the local player's battle and the character on the map. The handlers take their
// fields from the body before they change anything, so a short or out-of-range body leaves no
// half-applied state. For look items the record goes first, because the fighter copies its slot
// and digits from it, while the character works out its own digits. 5/31 and 5/32 change the map
// character alone, and 23/24 and 23/207 change a partner of the local player.
constexpr std::uint8_t kPlayerStateKind = 5;
constexpr std::uint8_t kItemsKind = 23;

// Answers 0 while the item table is absent; the equipment and partner handlers accept no kind 0,
// so they then change nothing.
std::uint8_t WornKindOf(std::uint16_t id) { return FItem != nullptr ? FItem->GetItemKind(id) : 0; }

int WornIcon(std::uint16_t id, int body)
{
	return ItemIconPictureIndex(LookItemTables { FItem, &CachePictures() }, id, body);
}

// Judges by the local player's body type, not the wearer's; record tints use this, while
// characters on the map ask their own WeaponStyle.
int LocalStyle(std::uint16_t id) { return WeaponStyleFor(FItem, Player != nullptr ? Player->BodyType : 0, id); }

// Mode m takes codes[m - 1], so firstMode must be at least 1: the modes are unsigned and 0 would
// wrap the index. The default range 1..4 uses codes[0..3]; a call with 4, 4 uses codes[3] alone.
void TintPart(LookDigits &look, std::uint16_t source, int body, std::int8_t part, std::uint32_t firstMode = 1,
    std::uint32_t lastMode = 4)
{
	const auto codes = ItemLookCodes(FItem, source, body);
	for (std::uint32_t mode = firstMode; mode <= lastMode; ++mode)
		SeparatePatt(look, codes[mode - 1], mode, part);
}

// The id is read signed but the player's Id is compared unsigned, hence the cast. Without a local
// player every id counts as another player's.
bool IsOtherPlayerId(std::int32_t id) { return Player == nullptr || static_cast<std::uint32_t>(id) != Player->Id; }

TPlayers *OnMapCharacter(std::int32_t id) { return HumManage != nullptr ? HumManage->WorldPlayerOnMap(id) : nullptr; }

// The shown item and tint part of a look item, with the slot-6 item tinting its own part.
struct LookTint {
	std::uint16_t source = 0;
	std::int8_t part = 0;
};

// A style-2 item wins and tints part 2 whatever its kind. Otherwise a slot-6 item whose style
// equals k tints part k in place of the shown item: with k 3 and a back item of style 3 the answer
// is { back, 3 }. The style test is a parameter because records and characters judge it
// differently.
template <typename StyleOf>
LookTint TintSourceFor(std::uint16_t shown, std::uint8_t k, std::uint16_t back, StyleOf style)
{
	if (style(shown) == 2) return { shown, 2 };
	if (back != 0 && style(back) == k) return { back, static_cast<std::int8_t>(k) };
	return { shown, static_cast<std::int8_t>(k) };
}

// Resets only the four fields that wearing a look item writes; the other fields of the slot keep
// their values.
void EmptyLookSlot(TEquip &slot)
{
	slot.ItemId = 0;
	slot.ModelItemId = 0;
	slot.Position = 0;
	slot.PicIndex = -1;
}

// 5/1 (PutOn false) and 5/2 on the world record; answers the shown item and its kind.
void RecordLookItem(
    TWorldPlayer &p, bool putOn, std::uint16_t I, std::uint16_t J, std::uint16_t &shown, std::uint8_t &k)
{
	const int b = p.BodyType;
	// Both results are set before the range check, so the caller gets them even when the kind has
	// no look slot, and has to test k itself.
	shown = LookIdWithItem(FItem, b, I, J);
	k = WornKindOf(shown);
	if (k >= kLookSlotCount) return;
	const TEquip &body = p.LookSlots[2];
	// A style-2 item covers part 2, so once it goes the slot-2 item must tint that part again.
	// With slot 2 empty the digits stay as they are.
	const auto retintBody = [&] {
		if (body.ItemId == 0) return;
		TintPart(p.Look, LookIdWithItem(FItem, b, body.ItemId, body.ModelItemId), b, 2);
	};
	if (!putOn) {
		if (LocalStyle(shown) == 2) retintBody();
		EmptyLookSlot(p.LookSlots[k]);
		return;
	}
	const TEquip &now = p.LookSlots[k];
	// This has to come before the slot is written: now and slot are the same element, so
	// afterwards the old item's style could no longer be seen.
	if (LocalStyle(LookIdWithItem(FItem, b, now.ItemId, now.ModelItemId)) == 2) retintBody();
	TEquip &slot = p.LookSlots[k];
	slot.ItemId = I;
	slot.ModelItemId = J;
	slot.Position = k;
	slot.PicIndex = WornIcon(shown, b);
	// Without a body type the item is still stored, but no digits are tinted.
	if (b == 0) return;
	// Read after the slot is filled, so for k 6 the back item is the new item itself and both of
	// the later branches give the same tint.
	const TEquip &back = p.LookSlots[6];
	const LookTint t = TintSourceFor(shown, k, LookIdWithItem(FItem, b, back.ItemId, back.ModelItemId), LocalStyle);
	TintPart(p.Look, t.source, b, t.part);
}

// The fighter of that player in the local player's battle takes the record's slot and,
// unless its own transformation keeps them, the record's look digits (a put-on under an NPC
// look without the fourth-code switch takes the digits of the fourth code's place only).
void FighterLookItem(THuman &f, const TWorldPlayer &p, bool putOn, std::uint8_t k)
{
	// Expects k below kLookSlotCount and a record already updated by RecordLookItem; RevLookItem
	// ensures both.
	TEquip &slot = f.LookSlotAt(k);
	if (!putOn) {
		EmptyLookSlot(slot);
	} else {
		const TEquip &from = p.LookSlots[k];
		slot.ItemId = from.ItemId;
		slot.ModelItemId = from.ModelItemId;
		slot.Position = from.Position;
		slot.PicIndex = from.PicIndex;
	}
	if (f.TransformNpcId == 0) {
		f.PartColour2 = p.Look;
	} else if (putOn && FNpc != nullptr && FNpc->GetNpcRecord(f.TransformNpcId).Byte89 == 0) {
		for (std::size_t i = 27; i <= 32; ++i)
			f.PartColour2[i] = p.Look[i];
	}
}

// Takes the same steps as RecordLookItem, on a live character. The shown item and kind come from
// the caller, worked out from the record's body type when there is a record, else from the plain
// item id.
void CharacterLookItem(THuman &h, bool putOn, std::uint16_t I, std::uint16_t J, std::uint16_t shown, std::uint8_t k)
{
	if (k >= kLookSlotCount) return;
	// A transformed character tints for the body it had before.
	const bool transformed = h.TransformNpcId != 0;
	const int b = transformed ? h.TransformBodyType : h.BodyType;
	const auto style = [&h](std::uint16_t id) { return h.WeaponStyle(id); };
	const TEquip &body = h.LookSlotAt(2);
	const auto retintBody = [&] {
		if (body.ItemId == 0) return;
		TintPart(h.PartColour2, LookIdWithItem(FItem, b, body.ItemId, body.ModelItemId), b, 2);
	};
	if (!putOn) {
		if (style(shown) == 2) retintBody();
		EmptyLookSlot(h.LookSlotAt(k));
		return;
	}
	const TEquip &now = h.LookSlotAt(k);
	// Must precede the slot write for the same reason as in the record: now refers to the slot
	// about to be overwritten.
	if (style(LookIdWithItem(FItem, b, now.ItemId, now.ModelItemId)) == 2) retintBody();
	TEquip &slot = h.LookSlotAt(k);
	slot.ItemId = I;
	slot.ModelItemId = J;
	slot.Position = k;
	// The icon follows the current body type, while the tint source below is chosen with b, the
	// body from before a transformation.
	slot.PicIndex = WornIcon(shown, h.BodyType);
	if (b == 0) return;
	// A transformed character takes its codes for the NPC's model, and only models 1..4 are
	// tinted. A missing NPC table gives 0, so the item stays in its slot without a tint.
	const int m = transformed ? (FNpc != nullptr ? FNpc->GetNpcModel(h.TransformNpcId) : 0) : b;
	if (m < 1 || m > 4) return;
	const TEquip &back = h.LookSlotAt(6);
	const LookTint t = TintSourceFor(shown, k, LookIdWithItem(FItem, b, back.ItemId, back.ModelItemId), style);
	// An untransformed character gets modes 1..4 over the two calls; a transformed one gets mode 4
	// only, which leaves the digits of modes 1..3 alone.
	if (!transformed) TintPart(h.PartColour2, t.source, m, t.part, 1, 3);
	TintPart(h.PartColour2, t.source, m, t.part, 4, 4);
}

void RevLookItem(net::BodyReader &body, bool putOn)
{
	const std::int32_t id = body.ReadI32();
	const std::uint16_t I = body.ReadU16();
	const std::uint16_t J = body.ReadU16();
	if (!IsOtherPlayerId(id)) return;
	// These values serve when the player has no record; otherwise RecordLookItem overwrites both
	// through its references.
	std::uint16_t shown = I;
	std::uint8_t k = WornKindOf(I);
	if (TWorldPlayer *p = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr) {
		RecordLookItem(*p, putOn, I, J, shown, k);
		// A put-on for a record without a body type changes no fighter either.
		if (k < kLookSlotCount && (!putOn || p->BodyType != 0))
			if (THuman *fighter = ActorsWorld().PlayerFighterOf(id)) FighterLookItem(*fighter, *p, putOn, k);
	}
	if (TPlayers *h = OnMapCharacter(id)) CharacterLookItem(*h, putOn, I, J, shown, k);
}

void SetWornEquip(TEquip &slot, bool putOn, std::uint16_t id, std::uint8_t kind, int body)
{
	// Position holds the item's kind, not the slot number: a kind 17 item in slot 9 has Position
	// 17.
	slot.ItemId = putOn ? id : 0;
	slot.Position = putOn ? kind : 0;
	slot.PicIndex = putOn ? WornIcon(id, body) : -1;
}

void RevEquipItem(net::BodyReader &body, bool putOn)
{
	const std::int32_t id = body.ReadI32();
	const std::uint16_t item = body.ReadU16();
	const std::uint8_t kind = WornKindOf(item);
	// Kinds 11..16 map to slots 1..6, so kind 13 goes to slot 3, and kind 18 goes to slot 12. Only
	// kind 17 fits several slots, so only then does the body carry a slot byte to read.
	std::size_t slot = 0;
	if (kind >= 11 && kind <= 16)
		slot = kind - 10u;
	else if (kind == 18)
		slot = 12;
	else if (kind == 17)
		slot = body.ReadU8();
	else
		return;
	// Only the slot byte of kind 17 can fail here, as the derived slots end at 12. The test stands
	// before the id check, so a bad slot is refused for the local player's id too.
	if (slot >= kEquipSlotCount) throw net::RangeError("equipment slot out of range");
	if (!IsOtherPlayerId(id)) return;
	if (TWorldPlayer *p = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr) {
		SetWornEquip(p->EquipSlots[slot], putOn, item, kind, p->BodyType);
		if (THuman *fighter = ActorsWorld().PlayerFighterOf(id)) {
			TEquip &worn = fighter->EquipSlotAt(slot);
			worn.ItemId = p->EquipSlots[slot].ItemId;
			worn.Position = p->EquipSlots[slot].Position;
			worn.PicIndex = p->EquipSlots[slot].PicIndex;
			fighter->PartColour2 = p->Look;
		}
	}
	if (TPlayers *h = OnMapCharacter(id)) SetWornEquip(h->EquipSlotAt(slot), putOn, item, kind, h->BodyType);
}

// 23/24 and 23/207: the item instance as the server sends it.
TEquip ReadPartnerItem(net::BodyReader &body)
{
	// The reads follow the order of the fields in the body, 19 bytes in all; moving one shifts
	// every field after it.
	TEquip item(0);
	item.ItemId = body.ReadU16();
	item.Damage = body.ReadU8();
	item.AttrA = body.ReadU8();
	item.ForgeLevel = body.ReadU8();
	item.SocketItemId = body.ReadU16();
	item.ExpireTime = body.ReadF64();
	item.PlusLevel = body.ReadU8();
	item.AttrD = body.ReadU8();
	item.ModelItemId = body.ReadU16();
	return item;
}

TFollowNpc *PartnerOfNumber(std::uint8_t number)
{
	// A number beyond the partner slots is an error, while an empty slot or a missing local player
	// gives nullptr, which the handlers skip.
	if (number >= TBasePlayer::PartnerSlotCount) throw net::RangeError("partner number out of range");
	return Player != nullptr ? Player->PartnerSlot[number].get() : nullptr;
}

} // namespace

void RegisterWornItemHandlers(net::ReceiveDispatcher &dispatcher)
{
	net::ReceiveRegistry &r = dispatcher.Registry();
	// 5/0 is registered with an empty handler, so it is accepted and changes nothing.
	r.Register(kPlayerStateKind, 0, [](net::BodyReader &) {});
	r.Register(kPlayerStateKind, 1, [](net::BodyReader &body) { RevLookItem(body, false); });
	r.Register(kPlayerStateKind, 2, [](net::BodyReader &body) { RevLookItem(body, true); });
	r.Register(kPlayerStateKind, 29, [](net::BodyReader &body) { RevEquipItem(body, false); });
	r.Register(kPlayerStateKind, 30, [](net::BodyReader &body) { RevEquipItem(body, true); });

	r.Register(kPlayerStateKind, 31, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		struct Worn {
			std::uint16_t item;
			std::uint8_t slot;
		};
		std::vector<Worn> worn;
		// The body has no count: an entry is 3 bytes, so 10 remaining bytes make 3 entries and the
		// last byte is left unread. Entries are collected first, so a bad slot throws before the
		// character loses its old equipment.
		for (std::size_t n = body.Remaining() / 3; n > 0; --n) {
			const std::uint16_t item = body.ReadU16();
			const std::uint8_t slot = body.ReadU8();
			if (slot >= kEquipSlotCount) throw net::RangeError("equipment slot out of range");
			worn.push_back({ item, slot });
		}
		if (!IsOtherPlayerId(id)) return;
		TPlayers *h = OnMapCharacter(id);
		if (h == nullptr) return;
		// Slot 0 is neither cleared here nor filled below. Of two entries for one slot the later
		// one stays.
		for (std::size_t s = 1; s < kEquipSlotCount; ++s) {
			h->EquipSlotAt(s).ItemId = 0;
			h->EquipSlotAt(s).PicIndex = -1;
		}
		for (const Worn &w : worn) {
			if (w.item == 0 || w.slot == 0) continue;
			h->EquipSlotAt(w.slot).ItemId = w.item;
			h->EquipSlotAt(w.slot).PicIndex = WornIcon(w.item, h->BodyType);
		}
	});

	r.Register(kPlayerStateKind, 32, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		const std::uint8_t slotA = body.ReadU8();
		const std::uint32_t itemA = body.ReadU32();
		const std::uint8_t slotB = body.ReadU8();
		const std::uint32_t itemB = body.ReadU32();
		// Item ids arrive as 32-bit words but are stored in 16 bits; without this test 65536 would
		// be cut to item 0.
		if (slotA >= kEquipSlotCount || slotB >= kEquipSlotCount || itemA > 65535 || itemB > 65535)
			throw net::RangeError("equipment swap out of range");
		TPlayers *h = IsOtherPlayerId(id) ? OnMapCharacter(id) : nullptr;
		if (h == nullptr) return;
		// The pairs are applied in order, so if both name the same slot the second item stays.
		for (auto [slot, item] : { std::pair { slotA, itemA }, std::pair { slotB, itemB } }) {
			TEquip &e = h->EquipSlotAt(slot);
			e.ItemId = static_cast<std::uint16_t>(item);
			e.Position = 17;
			e.PicIndex = WornIcon(e.ItemId, h->BodyType);
		}
	});

	// A compact look code changed: 23/53 the first (mode 1), 23/103 the second (mode 5).
	struct CompactCode {
		std::uint8_t sub;
		std::uint32_t mode;
		int which;
	};
	for (const CompactCode c : { CompactCode { 53, 1, 1 }, CompactCode { 103, 5, 2 } }) {
		// Copied out of the loop variable so that the handler captures plain values that outlive
		// the loop.
		const std::uint32_t mode = c.mode;
		const int which = c.which;
		r.Register(kItemsKind, c.sub, [mode, which](net::BodyReader &body) {
			const std::int32_t id = body.ReadI32();
			const std::int32_t code = body.ReadI32();
			// Unlike the kind 5 handlers, this one serves the local player too.
			THuman *h = Player != nullptr && Player->Id == static_cast<std::uint32_t>(id)
			    ? static_cast<THuman *>(Player)
			    : OnMapCharacter(id);
			if (h != nullptr) {
				// While transformed, the new code goes to the transformation's look and leaves
				// PartColour2 untouched.
				SeparatePatt(h->TransformNpcId != 0 ? h->TransformLook : h->PartColour2, code, mode, -1);
				// The first look item tints its part over the new code again.
				const TEquip head = h->LookSlotAt(1);
				if (head.ItemId != 0) h->SetLookItem(head, false);
			}
			// The record takes the code even when the player is not on this map, so a later
			// placing starts from it.
			if (TWorldPlayer *p = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr)
				SeparatePatt(p->Look, code, mode, -1);
			ActorsWorld().LookCodeChanged(id, which, code);
		});
	}

	r.Register(kItemsKind, 24, [](net::BodyReader &body) {
		const std::uint8_t number = body.ReadU8();
		const TEquip item = ReadPartnerItem(body);
		TFollowNpc *partner = PartnerOfNumber(number);
		const std::uint8_t kind = WornKindOf(item.ItemId);
		if (partner == nullptr || kind < 1 || kind > 6) return;
		partner->SetLookItem(item, false);
		// Runs after SetLookItem, so that it is handed the partner with the new item already on.
		if (Player != nullptr) Player->RecopyRidePet(*partner);
	});

	r.Register(kItemsKind, 207, [](net::BodyReader &body) {
		const std::uint8_t number = body.ReadU8();
		const TEquip item = ReadPartnerItem(body);
		// The slot byte is read for every item, though only kind 17 uses it.
		const std::uint8_t slot = body.ReadU8();
		TFollowNpc *partner = PartnerOfNumber(number);
		if (partner == nullptr) return;
		const std::uint8_t kind = WornKindOf(item.ItemId);
		if ((kind >= 11 && kind <= 16) || kind == 18)
			partner->SetEquipItem(item, false);
		else if (kind == 17 && slot >= 7 && slot <= 11)
			partner->SetEquipItemInSlot(item, false, slot);
	});
	RegisterPetLookHandlers(dispatcher);
}

} // namespace orvel
