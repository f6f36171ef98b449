// What an NPC-based figure wears over its body picture (characters subsystem): the weapon
// of an NPC of the two player models, the worn layers of a fighter that has acted, and a
// partner's back item and weapon by its NPC's model.
#include "actors/Kestu_Human.h"
#include "actors/LayerOrder.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

const rItemRec *NpcLooksItem(std::uint16_t id)
{
	if (FItem == nullptr || id == 0 || FItem->IndexOfId(id) == 0) return nullptr;
	return &FItem->GetItemRecord(id);
}

// Picture word 26 (index 2) or 28 (index 3) of an item; 0 for an unknown item.
std::uint16_t NpcLooksWord(std::uint16_t id, std::size_t index)
{
	const rItemRec *r = NpcLooksItem(id);
	return r != nullptr ? r->BodyPic[index] : 0;
}

std::uint8_t NpcLooksClass(std::uint16_t id)
{
	const rItemRec *r = NpcLooksItem(id);
	return r != nullptr ? r->Class : 0;
}

bool NpcLooksPartner(std::uint8_t kind) { return kind == 4 || kind == 14 || kind == 24; }

} // namespace

void THuman::DrawNpcLayers(const rNpcRec &npc, const FigureOptions &o)
{
	if (LayersOff != 0) return;
	const bool class45 = npc.ClassCode >= 4000 && npc.ClassCode <= 5999;
	const bool plainMotions = npc.Byte89 == 0 || npc.Byte89 == 2;
	const bool twoModels = npc.Model == 3 || npc.Model == 4;
	if (NpcLooksPartner(Kind)) {
		if (!twoModels || (!class45 && !plainMotions)) return;
		if (class45)
			DrawLooksBody(npc.Model, o);
		else
			DrawNpcLooks(npc.Model, o);
		return;
	}
	if (class45) {
		if (twoModels) DrawLooksBody(npc.Model, o);
		return;
	}
	if (ActOrder != 0 && FighterOrderReached(ActOrder)) {
		if (BodyType == 3 || BodyType == 4) DrawLooksBody(BodyType, o);
		return;
	}
	if (!plainMotions || npc.WeaponSwitch != 1 || ChairSeat != 0) return;
	if (npc.Model == 3 && npc.WeaponPic >= 4001) DrawLayer("004w", npc.WeaponPic - 1, Motion, o);
	if (npc.Model == 4 && npc.WeaponPic >= 5001) DrawLayer("005w", npc.WeaponPic - 1, Motion, o);
}

void THuman::DrawNpcLooks(std::uint8_t model, const FigureOptions &o)
{
	if (LayersOff != 0) return;
	const bool three = model == 3;
	const std::size_t word = three ? 2 : 3;
	const TEquip &back = LookSlotAt(6);
	const std::uint16_t bodyItem = WeaponStyle(back.ItemId) != 0 ? back.ItemId : LookSlotAt(2).ItemId;
	const std::int32_t figureCode = NpcLooksWord(bodyItem, 3);
	const rItemRec *bodyRecord = NpcLooksItem(LookSlotAt(2).ItemId);
	const std::uint8_t style = bodyRecord != nullptr ? bodyRecord->LookStyle : 0;
	const bool seatedRiding = Motion >= 46 && Motion <= 53 && (VehicleState == 2 || OnRidePet != 0);
	for (std::uint8_t position = 7; position >= 1; --position) {
		const std::uint8_t l = LayerOrderOf(*this, style, position, figureCode);
		if (MinigameFigureMode == 2 || (l != 3 && l != 6)) continue;
		const TEquip &slot = LookSlotAt(l);
		if (slot.ItemId == 0) continue;
		std::uint16_t p = NpcLooksWord(slot.ModelItemId != 0 ? slot.ModelItemId : slot.ItemId, word);
		// A look item without a picture of its own takes the worn item's word 28 for both models.
		if (slot.ModelItemId != 0 && p == 1000) p = NpcLooksWord(slot.ItemId, 3);
		if (p == 0 || p == 1000 || PartsHidden != 0) continue;
		if (l == 6) {
			if (Id != 12064 && WeaponStyle(back.ItemId) != 0 && NpcLooksClass(back.ItemId) == 16)
				DrawLayer(three ? "004e" : "005e", p, Motion, o);
			continue;
		}
		if (MinigameFigureMode == 1 || ChairSeat != 0) continue;
		if (seatedRiding && NpcLooksClass(slot.ItemId) != 6) continue;
		DrawLayer(three ? "004w" : "005w", p - 1, Motion, o);
	}
}

} // namespace orvel
