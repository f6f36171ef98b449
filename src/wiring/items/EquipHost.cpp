// The worn sets of the player and its partners as the item model changes them.
#include "wiring/items/EquipHost.h"

#include "actors/AutoPlaySet.h"
#include "actors/Kestu_EquipReport.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "actors/LookItemRules.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "hud/CharacterWindows.h"
#include "hud/IngameWindows.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "rules/ItemSetRules.h"
#include "rules/MotionRules.h"
#include "shell/AutoItemUse.h"
#include "shell/ShellStoreWindows.h"

namespace orvel {

namespace {

constexpr std::uint8_t kCloneFighterKind = 32;

// By look, the id is resolved for the body through LookIdWithItem. Otherwise the model id wins
// when it is set: item 500 with model 620 gives 620, with model 0 it gives 500. An empty place
// gives 0 on this second path, which RefreshHolderLook takes as nothing to tint from.
std::uint16_t EquipLookOf(const TEquip &e, int body, bool byLook)
{
	if (byLook) return LookIdWithItem(FItem, body, e.ItemId, e.ModelItemId);
	return e.ModelItemId != 0 ? e.ModelItemId : e.ItemId;
}

// Parts 1..4 of the look codes the item brings for the body, laid over the body part.
void TintBodyFrom(LookDigits &look, std::uint16_t source, int body)
{
	const auto codes = ItemLookCodes(FItem, source, body);
	// The parts count from 1 and the codes from 0, so part 1 takes codes[0] and part 4 takes
	// codes[3].
	for (std::uint32_t part = 1; part <= 4; ++part)
		SeparatePatt(look, codes[part - 1], part, 2);
}

int PartnerModel(const THuman &partner)
{
	// The id is checked before it is narrowed to 16 bits; 65537 would otherwise be looked up as
	// NPC 1.
	return FNpc != nullptr && partner.Id <= 0xFFFF ? FNpc->GetNpcModel(static_cast<std::uint16_t>(partner.Id)) : 0;
}

} // namespace

THuman *EquipHolder(int holder)
{
	if (Player == nullptr || holder < 0 || holder >= static_cast<int>(TBasePlayer::PartnerSlotCount)) return nullptr;
	// Holder 0 leaves here, so entry 0 of PartnerSlot is never answered as a partner.
	if (holder == 0) return Player;
	TFollowNpc *partner = Player->PartnerSlot[static_cast<std::size_t>(holder)].get();
	// A slot object with id 0 counts as empty, so callers need only test for nullptr.
	return partner != nullptr && partner->Id != 0 ? partner : nullptr;
}

TEquip *HolderWorn(int holder, int position)
{
	THuman *who = EquipHolder(holder);
	if (who == nullptr || position < 0 || position >= static_cast<int>(THuman::LookSlotCount)) return nullptr;
	// Points into the character's own set: a write through it changes what is worn.
	return &who->LookSlotAt(static_cast<std::size_t>(position));
}

TEquip *HolderRobot(int holder, int slot)
{
	THuman *who = EquipHolder(holder);
	if (who == nullptr || slot < 0 || slot >= static_cast<int>(THuman::EquipSlotCount)) return nullptr;
	return &who->EquipSlotAt(static_cast<std::size_t>(slot));
}

std::uint16_t RefreshHolderLook(int holder, const TEquip &item, bool robot, EquipHost::LeftFor reason)
{
	THuman *who = EquipHolder(holder);
	if (who == nullptr) return 0;
	// A swap answers 0 even when it retints, so a caller passing the answer on as rebuiltFrom
	// rebuilds no fighter tint.
	if (reason == EquipHost::LeftFor::Swapped) {
		if (!robot) who->TintAfterLookLeaves(item, item.Position);
		return 0;
	}
	const bool partner = holder != 0;
	// Swapped has already returned, so Removed alone reads the plain ids; the other reasons go
	// through the body's look.
	const bool byLook = reason != EquipHost::LeftFor::Removed;
	const int body = partner ? PartnerModel(*who) : Player->BodyType;
	// The weapon style is judged on the player, also for a partner's item.
	// The style is judged on the item itself unless its look goes through the body.
	const std::uint16_t look = byLook ? EquipLookOf(item, body, true) : item.ItemId;
	if (Player->WeaponStyle(look) != 2) return 0;
	// Place 2 is read from the same set the item left, robot slots or worn places.
	const TEquip &bodyItem = robot ? who->EquipSlotAt(2) : who->LookSlotAt(2);
	const std::uint16_t source = EquipLookOf(bodyItem, body, byLook);
	if (source == 0) return 0;
	// A partner taken off into the bag keeps its tint unless it is drawn from player parts.
	if (partner && reason == EquipHost::LeftFor::Bag && !IsNpcClass4Or5(static_cast<std::int32_t>(who->Id))) return 0;
	TintBodyFrom(who->PartColour2, source, body);
	return source;
}

// Run this after RefreshHolderLook: the player's fighter copies the tint already rebuilt on the
// player, and a partner's fighter needs the item id that call answered.
void MirrorHolderToFighter(int holder, bool robot, int index, std::uint16_t rebuiltFrom)
{
	THuman *who = EquipHolder(holder);
	if (who == nullptr || FightField == nullptr || index < 0) return;
	if (holder == 0) {
		const std::int32_t slot = FightField->IndexOfPlayer(static_cast<std::int32_t>(Player->Id));
		// An index outside 1..100 means the player has no fighter to update, and Fighter must not
		// be asked for it.
		if (slot < 1 || slot > 100) return;
		TFightHum &fighter = FightField->Fighter(slot);
		fighter.PartColour2 = Player->PartColour2;
		// The tint above is copied whatever the index; the bound checked here depends on which of
		// the two sets the index belongs to.
		if (robot ? index < static_cast<int>(THuman::EquipSlotCount) : index < static_cast<int>(THuman::LookSlotCount))
			(robot ? fighter.EquipSlotAt(static_cast<std::size_t>(index))
			       : fighter.LookSlotAt(static_cast<std::size_t>(index)))
			    .Clear();
		return;
	}
	// Robot slots are mirrored for the player only.
	if (robot || index >= static_cast<int>(THuman::LookSlotCount)) return;
	const std::int32_t slot = FightField->IndexOfPartner(who->Id, Player->Id);
	if (slot < 1 || slot > 100) return;
	TFightHum &fighter = FightField->Fighter(slot);
	TEquip &place = fighter.LookSlotAt(static_cast<std::size_t>(index));
	// Only these three fields are reset; the rest of the place keeps its values.
	place.ItemId = 0;
	place.ModelItemId = 0;
	place.PicIndex = -1;
	// The tint is worked out on the fighter itself, not copied from the partner, and only for NPC
	// classes 4 and 5.
	if (rebuiltFrom != 0 && IsNpcClass4Or5(static_cast<std::int32_t>(who->Id)))
		TintBodyFrom(fighter.PartColour2, rebuiltFrom, PartnerModel(*who));
}

void ReportHolderChange(int holder, std::uint16_t itemId, bool store)
{
	if (const THuman *who = EquipHolder(holder)) who->ReportEquipChange(itemId, 2, store);
}

void SaveHolderAttributes(int holder)
{
	if (const THuman *who = EquipHolder(holder)) SaveEquipAttrs(*who);
}

EquipPartner EquipPartnerOfSlot(int slot)
{
	// EquipHolder would answer slot 0 with the player, so it is refused here first.
	const THuman *who = slot >= 1 ? EquipHolder(slot) : nullptr;
	if (who == nullptr || FNpc == nullptr || who->Id > 0xFFFF) return {};
	const auto id = static_cast<std::uint16_t>(who->Id);
	if (FNpc->IndexOfId(id) == 0) return {};
	EquipPartner p;
	p.Exists = true;
	p.NpcId = id;
	p.Level = who->Level;
	p.Model = FNpc->GetNpcModel(id);
	p.Race = FNpc->GetNpcRecord(id).Byte89;
	p.Element = who->Element;
	p.Mercenary = FNpc->GetMercenaryCode(id) != 0;
	// The cast holds because a slot of 1 or more makes EquipHolder answer from PartnerSlot, whose
	// entries are TFollowNpc.
	const auto &partner = *static_cast<const TFollowNpc *>(who);
	p.OnSale = partner.StallMark != 0;
	p.InCage = partner.Caged != 0;
	// The partner trade window is open and offers this very partner.
	p.BeingTraded = StorePartnerTradeShownSlot() == slot;
	p.IsPet = PetKindOfNpcId(id) != 0;
	// The clone test reads the acting fighter: only the character whose turn it is changes.
	const TFightHum *acting = FightField != nullptr ? FightField->ActingFighter() : nullptr;
	p.IsClone = acting != nullptr && acting->Kind == kCloneFighterKind;
	return p;
}

EquipFighter ActingEquipFighter()
{
	const TFightHum *f = FightField != nullptr ? FightField->ActingFighter() : nullptr;
	if (f == nullptr) return {};
	// The leading true marks that a fighter is acting; without one the default value goes back.
	return { true, f->WaitsNextTurn != 0, f->Commanded != 0, f->Moved != 0 };
}

void UseActingFighterTurn()
{
	TFightHum *f = FightField != nullptr ? FightField->ActingFighter() : nullptr;
	if (f == nullptr) return;
	// Set before the selection moves on, so the mark is in place while the next fighter is chosen.
	f->Commanded = 1;
	FightField->SelectNextCommandFighter(false);
}

void ClearPlayerAutoTakeOffFlags()
{
	if (AutoPlayState *s = AutoPlay()) s->AutoTakeOffDone = s->AutoTakeOffPartnerDone = 0;
}

void ShowRobotBodyIcon()
{
	if (Jarvo_EquipForm2 == nullptr || !Jarvo_EquipForm2->Visible) return;
	// Reached only while the window is open; a closed one keeps its icon state.
	if (THobra_EquipImage *icon = Jarvo_EquipForm2->EquipIcons[12]) icon->Visible = true;
}

void RefreshStatusCharacter()
{
	// Partner number 0 stands for the player, who is also shown when the equipment window does not
	// exist.
	if (TJarvo_StatusInfoForm *status = IngameWindows().StatusInfoForm)
		status->ShowCharacter(Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0);
}

} // namespace orvel
