// Small fighter routines: the look of monster NPC fighters as they join and the tests
// the command, turn and war code ask of one fighter.

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/NpcLookClasses.h"
#include "actors/TEquip.h"
#include "battle/BattleCommandPorts.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "world/MapHost.h"

namespace orvel {

namespace {

// Gives NPC fighters their picture and worn look, applies look changes queued in battle to the
// character behind a fighter, and answers two war battle questions about a fighter.
// SetupNpcFighterLook picks the picture and, for some NPC classes, fills the look slots from the
// linked NPC's item set. ApplyLookChange works the other way, from the fighter's PendingLooks to
// the player or a partner. The war tests read the shared field, and one of them also opens the
// retreat buttons.
void PutLookSet(TFightHum &F, std::uint16_t LinkedNpc)
{
	if (FNpc == nullptr || FItem == nullptr) return;
	const std::uint8_t set = FNpc->GetNpcByte136(LinkedNpc);
	for (const std::uint16_t item : NpcLookClassItems(set)) {
		if (item == 0) continue;
		const std::uint8_t kind = FItem->GetItemKind(item);
		// Only item kinds 1 to 6 are used here as look slots; other items of the set are skipped.
		if (kind < 1 || kind > 6) continue;
		F.LookSlotAt(kind).ItemId = item;
	}
}

// The character a look change lands on: the local player for its own fighter, the active
// partner for kind 4, the partner of the list slot for kind 24.
THuman *LookWearerOf(const TFightHum &F)
{
	if (Player == nullptr) return nullptr;
	if (F.Kind == 1) return Player;
	if (F.Kind == 4) return Player->ActivePartnerFollower();
	// Partner number 0 means none, so valid numbers run from 1 to PartnerSlotCount - 1.
	if (F.Kind != 24 || F.PartnerNo == 0 || F.PartnerNo >= TBasePlayer::PartnerSlotCount) return nullptr;
	return Player->PartnerSlot[F.PartnerNo].get();
}

} // namespace

void TFightHum::ApplyLookChange(std::size_t Part)
{
	// A Set of 0 marks an entry with nothing pending.
	if ((Kind != 1 && Kind != 4 && Kind != 24) || Part >= PendingLooks.size() || PendingLooks[Part].Set == 0) return;
	if (THuman *wearer = LookWearerOf(*this)) {
		wearer->LookSlotAt(Part).Clear();
		TEquip item;
		item.ItemId = PendingLooks[Part].ItemId;
		item.Damage = 250;
		wearer->SetLookItem(item, false);
	}
	// The entry is emptied even when no wearer was found, so a change is tried once and not kept
	// for later.
	PendingLooks[Part] = {};
}

void SetupNpcFighterLook(TFightHum &F)
{
	// The picture code stays 0 for fighters that return below and for classes the switch does not
	// handle.
	F.PictureCode = 0;
	if (F.Kind == 1 || F.Kind == 2 || F.Kind == 4 || F.Kind == 24 || IsSpecialNpcFighter(F) || FNpc == nullptr) return;
	const auto id = static_cast<std::uint16_t>(F.Id);
	const rNpcRec &npc = FNpc->GetNpcRecord(id);
	const std::uint16_t linked = F.LinkedNpcId;
	// Without a linked NPC this is 0, which makes the cases below use their fallback picture.
	const std::uint16_t linkedPic = linked != 0 ? FNpc->GetNpcRecord(linked).HeadPic : 0;
	switch (FNpc->GetNpcDword132(id)) {
	case 0:
		if (npc.HeadPic != 0) {
			F.PictureCode = npc.HeadPic;
			// The side of the fighter in slot 1 counts as the own side. Those fighters and type 2
			// NPCs get figure mode 1, the rest 2.
			const bool ownSide = FightField != nullptr && F.Side == FightField->Fighter(1).Side;
			F.FigureMode = ownSide || FNpc->IsNpcType2(id) ? 1 : 2;
		}
		break;
	case 1:
	case 3:
		F.PictureCode = linkedPic != 0 ? linkedPic : static_cast<std::uint16_t>(8065 + WorldRandom(20));
		PutLookSet(F, linked);
		F.FigureMode = 2;
		break;
	case 2:
		F.PictureCode = npc.HeadPic;
		F.FigureMode = 2;
		break;
	case 4:
	case 5:
		F.PictureCode = linkedPic != 0 ? linkedPic : 8053;
		PutLookSet(F, linked);
		F.FigureMode = 2;
		break;
	default: break;
	}
}

} // namespace orvel

namespace orvel {

// True only in a war battle, for an owned fighter of kind 7 whose Id is the guard NPC in the
// building's record. An index of 0 means the building is unknown.
bool IsBuildingGuardFighter(const TFightHum &F, std::uint16_t BuildingId)
{
	if (FightField == nullptr || !FightField->IsWarBattle() || FBuilding == nullptr) return false;
	if (FBuilding->IndexOfId(BuildingId) == 0 || F.Kind != 7 || F.OwnerId == 0) return false;
	return FBuilding->GetBuildingRecord(BuildingId).GuardNpc == F.Id;
}

// Shows the buttons for an NPC fighter the player owns and controls, and returns whether it did.
// In battle state 4 the fighter must be on the local side; in other states the acting fighter must
// be idle.
bool OpenSoldierRetreatButtons(const TFightHum &F)
{
	if (FightField == nullptr || Player == nullptr) return false;
	TFightField &field = *FightField;
	if (!field.IsWarBattle() || !field.IsControlledNpc(F.Slot)) return false;
	if (F.OwnerId != Player->Id || F.Id == Player->Id) return false;
	const bool watching = field.Host().PlayerBattleState() == 4;
	if (!watching) {
		const TFightHum *a
		    = field.ActingSlot >= 1 && field.ActingSlot < FieldSlots ? &field.Fighter(field.ActingSlot) : nullptr;
		// Idle means no skill or item chosen and not on auto. Having no acting fighter also
		// counts.
		const bool idle = a == nullptr
		    || (a->ChosenSkill == 0 && a->ChosenItem == 0 && field.IsFighterOnAuto(field.ActingSlot) == 0);
		if (!idle) return false;
	} else if (field.LocalSide == 0 || F.Side != field.LocalSide) {
		return false;
	}
	CommandPorts().ShowSoldierRetreatButtons(F.Slot);
	return true;
}

} // namespace orvel
