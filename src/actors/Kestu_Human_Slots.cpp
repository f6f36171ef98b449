// Worn items of characters: putting an instance into an equipment or look slot with its
// icon and tint, swapping equipment slots, and the report rule.
#include <cstdint>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/LookItemRules.h"
#include "data/DataTables.h"

namespace orvel {

namespace {

bool SlotsIsPlayerKind(std::uint8_t kind) { return kind == KindLocalPlayer || kind == KindOtherPlayer; }
bool SlotsIsPartnerKind(std::uint8_t kind) { return kind == KindFollower || kind == 24; }

std::uint8_t KindOfItem(std::uint16_t id) { return FItem != nullptr ? FItem->GetItemKind(id) : 0; }

// The icon of a slot: its look item's when it has one, for the local player's body.
std::int32_t SlotIcon(const TEquip &slot)
{
	const std::uint16_t shown = slot.ModelItemId != 0 ? slot.ModelItemId : slot.ItemId;
	return ItemIconPictureIndex(LookItemTables { FItem, &CachePictures() }, shown, 0);
}

// Which of ExtraA..ExtraD (AttrE..AttrH) a setter takes; the others keep their values.
enum class Extras { None, ABC, ABCD };

void StoreInstance(TEquip &slot, const TEquip &item, Extras extras)
{
	slot.ItemId = item.ItemId;
	slot.Damage = item.Damage;
	slot.AttrA = item.AttrA;
	slot.ForgeLevel = item.ForgeLevel;
	slot.SocketItemId = item.SocketItemId;
	slot.ExpireTime = item.ExpireTime;
	slot.PlusLevel = item.PlusLevel;
	slot.AttrD = item.AttrD;
	slot.ModelItemId = item.ModelItemId;
	slot.PlayerSet = item.PlayerSet;
	slot.PartnerSet = item.PartnerSet;
	if (extras != Extras::None) {
		slot.AttrE = item.AttrE;
		slot.AttrF = item.AttrF;
		slot.AttrG = item.AttrG;
	}
	if (extras == Extras::ABCD) slot.AttrH = item.AttrH;
	slot.PicIndex = SlotIcon(slot);
}

std::uint8_t NpcModelOf(std::uint32_t id)
{
	return FNpc != nullptr && id <= 65535 ? FNpc->GetNpcModel(static_cast<std::uint16_t>(id)) : 0;
}

bool IsNpcClass4Or5(std::uint32_t id)
{
	if (FNpc == nullptr || id > 65535) return false;
	const std::uint16_t cls = FNpc->GetNpcRecord(static_cast<std::uint16_t>(id)).ClassCode;
	return cls >= 4000 && cls <= 5999;
}

void TintLook(
    LookDigits &look, std::uint16_t source, int body, std::uint32_t firstMode, std::uint32_t lastMode, std::int8_t part)
{
	const auto codes = ItemLookCodes(FItem, source, body);
	for (std::uint32_t mode = firstMode; mode <= lastMode; ++mode)
		SeparatePatt(look, codes[mode - 1], mode, part);
}

// No report for an item bound to this character while the status window is shut.
void ApplyReportRule(const THuman &h, std::uint16_t itemId, bool report)
{
	if (FItem == nullptr) return;
	const std::uint16_t bound = FItem->GetItemRecord(itemId).NpcWord;
	if (bound != 0 && bound == h.Id && !ActorsWorld().StatusWindowShown()) return;
	if (report) h.ReportEquipChange(itemId, 1, false);
}

// A player's robot part reaches the status window showing the player, a partner's the
// window showing a partner.
void ShowInStatusWindow(const THuman &h, std::size_t slot)
{
	const bool player = SlotsIsPlayerKind(h.Kind) && h.BodyType != 0;
	if (!player && !SlotsIsPartnerKind(h.Kind)) return;
	ActorsWorld().StatusRobotSlotChanged(!player, static_cast<int>(slot), h.EquipSlotAt(slot).PicIndex);
}

// A worn change of the local player or a partner reaches its fighter while the player takes
// part in a battle (not watching one).
void MirrorToFighter(const THuman &h, bool equipment, std::size_t slot, std::size_t first = 0, std::size_t last = 44)
{
	if (Player == nullptr || Player->FightState == 0 || Player->FightState == 4) return;
	if (SlotsIsPlayerKind(h.Kind) ? h.Kind != KindLocalPlayer || h.FightState == 0 : !SlotsIsPartnerKind(h.Kind)) return;
	ActorsWorld().MirrorSlotToFighter(h, equipment, slot, first, last);
}

} // namespace

int THuman::LookBodyType() const { return SlotsIsPlayerKind(Kind) ? BodyType : NpcModelOf(Id); }

void THuman::SetEquipItem(const TEquip &item, bool report)
{
	if (FItem == nullptr || FItem->IndexOfId(item.ItemId) == 0) return;
	const std::uint8_t kind = KindOfItem(item.ItemId);
	std::size_t slot = 0;
	if (kind >= 11 && kind <= 16)
		slot = kind - 10u;
	else if (kind == 18)
		slot = 12;
	else
		return;
	StoreInstance(EquipSlotAt(slot), item, Extras::None);
	if (!SlotsIsPlayerKind(Kind) || BodyType != 0) MirrorToFighter(*this, true, slot);
	ShowInStatusWindow(*this, slot);
	ApplyReportRule(*this, item.ItemId, report);
}

void THuman::SetEquipItemInSlot(const TEquip &item, bool report, std::size_t slot)
{
	if (slot >= EquipSlotCount || KindOfItem(item.ItemId) != 17) return;
	StoreInstance(EquipSlotAt(slot), item, Extras::ABCD);
	// A partner's piece by slot shows only on a partner of a drawn model.
	if (!SlotsIsPartnerKind(Kind) || NpcModelOf(Id) != 0) {
		if (!SlotsIsPlayerKind(Kind) || BodyType != 0) MirrorToFighter(*this, true, slot);
		ShowInStatusWindow(*this, slot);
	}
	ApplyReportRule(*this, item.ItemId, report);
}

void THuman::SetLookItem(const TEquip &item, bool report)
{
	const std::uint8_t k = KindOfItem(item.ItemId);
	if (k >= LookSlotCount) return;
	TEquip &slot = LookSlotAt(k);
	StoreInstance(slot, item, Extras::ABC);

	const int b = LookBodyType();
	const std::uint16_t look = LookIdWithItem(FItem, b, slot.ItemId, slot.ModelItemId);
	const TEquip &back = LookSlotAt(6);
	const std::uint16_t backLook = LookIdWithItem(FItem, b, back.ItemId, back.ModelItemId);
	const std::uint16_t i = look != 0 ? look : (slot.ModelItemId != 0 ? slot.ModelItemId : slot.ItemId);
	std::int8_t part = static_cast<std::int8_t>(k);
	std::uint16_t source = i;
	if (WeaponStyle(look) == 2)
		part = 2;
	else if (WeaponStyle(backLook) == k && backLook != 0)
		source = backLook;

	if (SlotsIsPlayerKind(Kind) && TransformNpcId != 0) {
		// The own look kept while transformed takes the tint; the shape's weapon colours
		// come from the shape's model.
		if (TransformBodyType >= 1 && TransformBodyType <= 4) TintLook(TransformLook, source, TransformBodyType, 1, 4, part);
		if (const std::uint8_t m = NpcModelOf(TransformNpcId); m != 0)
			TintLook(PartColour2, i, m, 4, 4, static_cast<std::int8_t>(k));
		// The shape keeps its own colours on the fighter but for the weapon's digits.
		MirrorToFighter(*this, false, k, 27, 32);
	}
	if (SlotsIsPlayerKind(Kind) && BodyType != 0) {
		TintLook(PartColour2, source, BodyType, 1, 4, part);
		MirrorToFighter(*this, false, k);
	} else if (SlotsIsPartnerKind(Kind)) {
		const std::uint8_t m = NpcModelOf(Id);
		if (m != 0 && IsNpcClass4Or5(Id)) TintLook(PartColour2, source, m, 1, 4, part);
		MirrorToFighter(*this, false, k);
		if (m != 0) TintLook(PartColour2, i, m, 4, 4, static_cast<std::int8_t>(k));
	}
	ApplyReportRule(*this, item.ItemId, report);
}

void THuman::TintAfterLookLeaves(const TEquip &item, std::size_t k)
{
	if (k < 1 || k >= LookSlotCount) return;
	const bool partner = SlotsIsPartnerKind(Kind);
	if (partner && !IsNpcClass4Or5(Id)) return;
	const int b = LookBodyType();
	if (b < 1 || b > 4) return;
	const auto lookOf = [b](const TEquip &e) { return LookIdWithItem(FItem, b, e.ItemId, e.ModelItemId); };
	if (WeaponStyle(lookOf(item)) == 2) {
		if (const std::uint16_t body = lookOf(LookSlotAt(2)); body != 0) TintLook(PartColour2, body, b, 1, 4, 2);
		return;
	}
	const std::uint16_t back = lookOf(LookSlotAt(6));
	if (back != 0 && WeaponStyle(back) == k) TintLook(PartColour2, back, b, 1, 4, static_cast<std::int8_t>(k));
}

void THuman::SwapEquipSlots(std::size_t a, std::size_t b)
{
	TEquip &x = EquipSlotAt(a);
	TEquip &y = EquipSlotAt(b);
	const auto swapField = [](auto &p, auto &q) {
		auto t = p;
		p = q;
		q = t;
	};
	swapField(x.ItemId, y.ItemId);
	swapField(x.Damage, y.Damage);
	swapField(x.AttrA, y.AttrA);
	swapField(x.ForgeLevel, y.ForgeLevel);
	swapField(x.SocketItemId, y.SocketItemId);
	swapField(x.ExpireTime, y.ExpireTime);
	swapField(x.PlusLevel, y.PlusLevel);
	swapField(x.AttrD, y.AttrD);
	swapField(x.ModelItemId, y.ModelItemId);
	swapField(x.PicIndex, y.PicIndex);
	swapField(x.AttrE, y.AttrE);
	swapField(x.AttrF, y.AttrF);
}

} // namespace orvel
