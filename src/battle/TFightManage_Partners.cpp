// Partner and pet equipment, looks and names in battle (battle engine): the 11/14 family on
// the partner found by its NPC id and owner, or on the fighter of a cell, and the manager's
// host of the client around these messages.
#include <stdexcept>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/LookDigits.h"
#include "actors/LookItemRules.h"
#include "actors/TEquip.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "rules/CharacterRules.h"
#include "rules/ItemSetRules.h"
#include "rules/MotionRules.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

FightEventsHost *gEventsFallback = nullptr;

bool InBattle() { return Player != nullptr && Player->FightState != 0; }

// The partner the body addresses (owner id at OwnerAt, NPC id after it), or its twin.
TFightHum *AddressedPartner(const net::BodyReader &Body, std::size_t OwnerAt, bool Twin)
{
	if (FightField == nullptr || !InBattle()) return nullptr;
	const std::uint32_t owner = Body.U32(OwnerAt);
	const std::uint16_t npc = Body.U16(OwnerAt + 4);
	std::int32_t slot = FightField->IndexOfPartner(npc, owner);
	if (slot != 0 && Twin) slot = FightField->IndexOfTwin(slot);
	return slot != 0 ? &FightField->Fighter(slot) : nullptr;
}

std::uint8_t LookModelOf(std::uint16_t NpcId) { return FNpc != nullptr ? FNpc->GetNpcModel(NpcId) : 0; }

// The item a look item shows on a model: its appearance where that has a look for the model.
std::uint16_t ShownLookItem(std::uint8_t Model, std::uint16_t ItemId, std::uint16_t Appearance)
{
	return Model == 0 ? ItemId : LookIdWithItem(FItem, Model, ItemId, Appearance);
}

std::uint8_t LocalStyleOf(std::uint16_t ItemId) { return Player != nullptr ? Player->WeaponStyle(ItemId) : 0; }

void TintFighterLook(TFightHum &F, std::uint16_t Source, std::uint8_t Model, std::int8_t Layout)
{
	const auto codes = ItemLookCodes(FItem, Source, Model);
	for (std::uint32_t g = 1; g <= 4; ++g)
		SeparatePatt(F.PartColour2, codes[g - 1], g, Layout);
}

// A body-wide look leaving a slot gives the body part back to the item worn in slot 2.
void RestoreBodyLook(TFightHum &F, std::uint8_t Model)
{
	const TEquip &body = F.LookSlotAt(2);
	const std::uint16_t shown = ShownLookItem(Model, body.ItemId, body.ModelItemId);
	if (body.ItemId != 0 && shown != 0) TintFighterLook(F, shown, Model, 2);
}

// One look item (ItemId, Appearance) put on F for the partner of NPC id Npc; Replacing is
// set where it may replace a body-wide look.
void PutFighterLook(TFightHum &F, std::uint16_t Npc, std::uint16_t ItemId, std::uint16_t Appearance, bool Replacing)
{
	if (FItem == nullptr) return;
	const std::uint8_t m = LookModelOf(Npc);
	const std::uint16_t shown = ShownLookItem(m, ItemId, Appearance);
	const std::uint8_t part = FItem->GetItemKind(m == 0 ? ItemId : shown);
	// The look slot indexes the look items unchecked where it comes from; outside 1..6 skipped.
	if (part < 1 || part > 6) return;
	if (IsNpcClass4Or5(static_cast<std::int32_t>(F.Id))) {
		const TEquip &now = F.LookSlotAt(part);
		if (Replacing && LocalStyleOf(ShownLookItem(m, now.ItemId, now.ModelItemId)) == 2) RestoreBodyLook(F, m);
		std::uint8_t layout = LocalStyleOf(shown);
		std::uint16_t source = shown;
		if (layout != 2) {
			const TEquip &back = F.LookSlotAt(6);
			const std::uint16_t six = ShownLookItem(m, back.ItemId, back.ModelItemId);
			if (LocalStyleOf(six) == part) {
				layout = part;
				source = six;
			}
		}
		if (layout == 0) layout = part;
		TintFighterLook(F, source, m, static_cast<std::int8_t>(layout));
	}
	TEquip &slot = F.LookSlotAt(part);
	slot.ItemId = ItemId;
	slot.ModelItemId = Appearance;
}

void EmptyFighterLook(TEquip &E)
{
	E.ItemId = 0;
	E.ModelItemId = 0;
	E.PicIndex = -1;
}

// The owner's world record keeps the pet look code of each pet kind.
TWorldPlayer *PetOwnerRecord(std::uint32_t OwnerId)
{
	return WHumManage != nullptr ? WHumManage->FindById(static_cast<std::int32_t>(OwnerId)) : nullptr;
}

} // namespace

FightEventsHost &TFightManage::Events() const
{
	if (events_ != nullptr) return *events_;
	if (gEventsFallback != nullptr) return *gEventsFallback;
	throw std::logic_error("nothing installed: FightEventsHost");
}

void TFightManage::SetEventsFallback(FightEventsHost *Host) { gEventsFallback = Host; }

void TFightManage::RevPartnerEquipList(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 5, Body.U8(3) == 1);
	if (f == nullptr) return;
	for (std::size_t i = 1; i <= 12; ++i) {
		f->EquipSlotAt(i).ItemId = 0;
		f->EquipSlotAt(i).ModelItemId = 0;
	}
	const std::uint8_t n = Body.U8(4);
	for (std::size_t i = 0; i < n; ++i) {
		const std::uint16_t item = Body.U16(11 + 3 * i);
		const std::uint8_t slot = Body.U8(13 + 3 * i);
		if (slot < 1 || slot > 12) return;
		f->EquipSlotAt(slot).ItemId = item;
	}
}

void TFightManage::RevPartnerEquipPut(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 3, false);
	if (f == nullptr) return;
	const std::uint16_t item = Body.U16(9);
	const std::uint8_t slot = Body.U8(11);
	if (slot >= 1 && slot <= 12) f->EquipSlotAt(slot).ItemId = item;
}

void TFightManage::RevPartnerEquipRemove(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 3, false);
	if (f == nullptr) return;
	const std::uint8_t slot = Body.U8(9);
	// The slot indexes the equipment unchecked where it comes from; one outside 1..12 is skipped.
	if (slot < 1 || slot > 12) return;
	EmptyFighterLook(f->EquipSlotAt(slot));
}

void TFightManage::RevPartnerLookList(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 5, Body.U8(3) == 1);
	if (f == nullptr) return;
	for (std::size_t i = 1; i <= 6; ++i) {
		f->LookSlotAt(i).ItemId = 0;
		f->LookSlotAt(i).ModelItemId = 0;
	}
	const std::uint16_t npc = Body.U16(9);
	if (const int kind = PetKindOfNpcId(npc); kind != 0)
		if (const TWorldPlayer *w = PetOwnerRecord(Body.U32(5))) {
			f->PartColour2.fill(4);
			SeparatePetPatt(f->PartColour2, w->PetKindLooks[static_cast<std::size_t>(kind)], -1);
		}
	const std::uint8_t n = Body.U8(4);
	for (std::size_t i = 0; i < n; ++i)
		PutFighterLook(*f, npc, Body.U16(11 + 4 * i), Body.U16(13 + 4 * i), false);
}

void TFightManage::RevPartnerLookPut(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 3, false);
	if (f == nullptr) return;
	PutFighterLook(*f, Body.U16(7), Body.U16(9), Body.U16(11), true);
}

void TFightManage::RevPartnerLookRemove(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 3, false);
	if (f == nullptr) return;
	const std::uint8_t look = Body.U8(9);
	// The look slot indexes the look items unchecked where it comes from; outside 1..6 skipped.
	if (look < 1 || look > 6) return;
	const std::uint16_t npc = Body.U16(7);
	const std::uint8_t m = LookModelOf(npc);
	TEquip &e = f->LookSlotAt(look);
	if (IsNpcClass4Or5(npc) && LocalStyleOf(ShownLookItem(m, 0, e.ModelItemId)) == 2) RestoreBodyLook(*f, m);
	EmptyFighterLook(e);
}

void TFightManage::RevCellLookPut(net::BodyReader &Body)
{
	if (FightField == nullptr || !InBattle()) return;
	const std::uint8_t slot = FightField->GetCellFighter(Body.U8(3), Body.U8(4));
	if (slot == 0) return;
	PutFighterLook(FightField->Fighter(slot), Body.U16(5), Body.U16(7), Body.U16(9), true);
}

void TFightManage::RevCellLookRemove(net::BodyReader &Body)
{
	if (FightField == nullptr || !InBattle()) return;
	const std::uint8_t slot = FightField->GetCellFighter(Body.U8(3), Body.U8(4));
	TFightHum &f = FightField->Fighter(slot);
	const std::uint8_t look = Body.U8(7);
	// The look slot indexes the look items unchecked where it comes from; outside 1..6 skipped.
	if (slot == 0 || f.Kind != 32 || look < 1 || look > 6) return;
	EmptyFighterLook(f.LookSlotAt(look));
}

void TFightManage::RevPartnerRename(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 4, Body.U8(3) == 1);
	if (f == nullptr) return;
	const std::uint8_t length = Body.U8(10);
	const std::string_view name = Body.Text(11, length);
	const std::size_t after = 11 + static_cast<std::size_t>(length);
	const std::uint8_t grade = Body.U8(after);
	const std::uint8_t aura = Body.U8(after + 1);
	f->Name = CutWholeChars(name, 17);
	f->Grade = grade;
	f->Aura = aura;
	const std::int32_t code = Body.I32(after + 2);
	if (const int kind = PetKindOfNpcId(Body.U16(8)); kind != 0)
		if (TWorldPlayer *w = PetOwnerRecord(Body.U32(4))) {
			w->PetKindLooks[static_cast<std::size_t>(kind)] = code;
			SeparatePetPatt(f->PartColour2, code, -1);
		}
}

} // namespace orvel
