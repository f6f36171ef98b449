// The battle's command records and fighter look-ups (battle fighters): the last command of
// each of the local player's fighters, the commanding slot, the look-ups by id, owner and
// side, a few fighter predicates, and the ports of the command input.
#include "battle/TFightField.h"

#include <algorithm>
#include <limits>

#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/TEquip.h"
#include "base/Installed.h"
#include "battle/BattleCommandPorts.h"
#include "battle/FightAutoHost.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSkill.h"
#include "rules/SkillUseCheck.h"
#include "rules/TCalculator.h"

namespace orvel {

namespace {

std::uint32_t RecordsPlayerId() { return Player != nullptr ? Player->Id : 0; }

base::Installed<BattleCommandPorts> gCommandPorts { "BattleCommandPorts" };

} // namespace

BattleCommandPorts &CommandPorts() { return gCommandPorts.Get(); }
void SetCommandPorts(BattleCommandPorts *Ports) { gCommandPorts.Set(Ports); }
void SetCommandPortsFallback(BattleCommandPorts *Ports) { gCommandPorts.SetFallback(Ports); }

// The result indexes a fighter's CommandRecords, so 0 stands for a kind without a record. Slot 0
// passes the bound here, and RecordCommand refuses it itself.
std::uint8_t TFightField::FighterClass(std::uint8_t Slot) const
{
	if (Slot > 100) return 0;
	switch (Fighter(Slot).Kind) {
	case 1: return 1;
	case 4: return 2;
	case 24: return 3;
	case 32: return 4;
	default: return 0;
	}
}

// Writes one command twice: into the actor's record and into the target's, both under the actor's
// class. The answer is the kind recorded, or 0 when the actor is not the local player's own. A
// target of 0 is accepted and lands in the record of slot 0.
std::uint8_t TFightField::RecordCommand(
    std::uint8_t ActorSlot, std::uint8_t TargetSlot, std::int32_t ItemId, std::uint16_t SkillId)
{
	if (ActorSlot < 1 || ActorSlot > 100 || TargetSlot > 100) return 0;
	TFightHum &a = Fighter(ActorSlot);
	const std::uint32_t me = RecordsPlayerId();
	// A player fighter is matched by its own id, a partner (kind 4 or 24) by its owner's, so kind
	// 32 never records here although FighterClass gives it 4.
	const bool own = (a.Kind == 1 && a.Id == me) || ((a.Kind == 4 || a.Kind == 24) && a.OwnerId == me);
	const std::uint8_t c = FighterClass(ActorSlot);
	if (!own || c == 0) return 0;
	TFightHum &t = Fighter(TargetSlot);
	TFightHum::CommandRecord &ra = a.CommandRecords[c];
	TFightHum::CommandRecord &rt = t.CommandRecords[c];
	// Only Target and Id are cleared. Kind keeps its earlier value until a branch below writes it,
	// and that value is what gets returned.
	ra.Target = ra.Id = 0;
	rt.Target = rt.Id = 0;
	// A known skill wins over an item: ItemId counts only when the table has no such skill.
	const bool skillKnown = FSkill != nullptr && FSkill->IndexOfId(SkillId) != 0;
	if (!skillKnown && ItemId >= 1) {
		// The range test must come before the narrowing cast, or item 65537 would be looked up as
		// item 1.
		if (FItem != nullptr && ItemId <= 0xFFFF && FItem->IndexOfId(static_cast<std::uint16_t>(ItemId)) != 0) {
			ra = { 4, TargetSlot, static_cast<std::uint16_t>(ItemId) };
			rt.Kind = 4;
			rt.Id = static_cast<std::uint16_t>(ItemId);
		}
	} else if (skillKnown) {
		// Use kinds 10, 11 and 12 become record kinds 1, 2 and 3. Anything else becomes 11 for a
		// class 0 skill and 7 for the rest.
		const std::uint8_t use = FSkill->GetSkillByte29(SkillId);
		if (use == 10) {
			ra.Kind = 1;
			ra.Id = SkillId;
		} else if (use == 11) {
			ra = { 2, TargetSlot, SkillId };
			if (CommandTargetSlot >= 0 && CommandTargetSlot <= 100) Fighter(CommandTargetSlot).CommandRecords[c].Kind = 2;
		} else if (use == 12) {
			ra.Kind = 3;
			ra.Id = SkillId;
		} else {
			const bool plain = FSkill->GetSkillClass(SkillId) == 0;
			ra = { static_cast<std::uint8_t>(plain ? 11 : 7), TargetSlot, SkillId };
			rt.Kind = ra.Kind;
			// For a class 0 skill the target learns the kind only, and its Id stays 0.
			if (!plain) rt.Id = SkillId;
			// The basic skills are reported under one number: 10004 goes to the port as 10001,
			// while the record above keeps 10004.
			const bool basic = (SkillId >= 10001 && SkillId <= 10007) || SkillId == 10056;
			CommandPorts().NoteRecordedSkill(ActorSlot, basic ? 10001 : SkillId);
		}
	}
	if (c <= 3) CommandPorts().NoteRecordedKind(c == 1, ra.Kind);
	return c <= 3 ? ra.Kind : 0;
}

void TFightField::SetActingSlot(std::int32_t Slot)
{
	// The slot changes before the port is called, so anything asked back from there meets the new
	// commander.
	ActingSlot = Slot;
	// The skill answers held belong to the fighter that commanded before.
	ClearSkillMemoTables();
	CommandPorts().ShowFighterCommands(Slot);
}

// Returns the first match in slot order, and 0 for none. Slot 0 is never searched, which is what
// leaves 0 free for that answer.
std::int32_t TFightField::IndexOfPartner(std::uint32_t NpcId, std::uint32_t OwnerId) const
{
	if (host_.PlayerBattleState() == 0) return 0;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &f = Fighter(s);
		if (f.Active != 0 && f.Id == NpcId && (f.Kind == 4 || f.Kind == 24) && f.OwnerId == OwnerId) return s;
	}
	return 0;
}

// The twin is a kind 9 or 32 fighter sharing id, side and owner with the one in Slot. Only the
// twin has to be active.
std::int32_t TFightField::IndexOfTwin(std::int32_t Slot) const
{
	if (Slot <= 0 || Slot >= FieldSlots) return 0;
	const TFightHum &main = Fighter(Slot);
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &f = Fighter(s);
		// A copy asked about itself is its own twin.
		if (f.Active != 0 && (f.Kind == 9 || f.Kind == 32) && f.Id == main.Id && f.Side == main.Side
		    && f.OwnerId == main.OwnerId)
			return s;
	}
	return 0;
}

// The starting slot is not left out of the search, so a living partner of this owner may be
// compared with its own cell.
std::int32_t TFightField::NearestLivingPartner(std::uint8_t Slot, std::uint32_t OwnerId) const
{
	if (host_.PlayerBattleState() == 0 || Slot > 100) return 0;
	const TFightHum &from = Fighter(Slot);
	std::int32_t best = 0, bestDistance = 999'999;
	for (std::int32_t s = 1; s <= 100; ++s) {
		const TFightHum &f = Fighter(s);
		if (f.Active == 0 || (f.Kind != 4 && f.Kind != 24) || f.OwnerId != OwnerId || f.GetAttr(25) <= 0) continue;
		const std::int32_t d = CellDistance(from.CellX, from.CellY, f.CellX, f.CellY);
		// The strict comparison settles ties for the lower slot: with slots 3 and 8 both at
		// distance 2, slot 3 stays.
		if (d < bestDistance) {
			bestDistance = d;
			best = s;
		}
	}
	return best;
}

// An OwnerId of 0 means a player is wanted, any other value a partner of that owner. Null is
// returned when the look-up finds nobody or a slot above 100.
TFightHum *TFightField::FighterById(std::uint32_t Id, std::uint32_t OwnerId)
{
	const std::int32_t slot = OwnerId == 0 ? IndexOfPlayer(static_cast<std::int32_t>(Id)) : IndexOfPartner(Id, OwnerId);
	return slot >= 1 && slot <= 100 ? &Fighter(slot) : nullptr;
}

// Counts by Side alone; neither Active nor HP is asked.
std::int32_t TFightField::CountSide(std::uint8_t Side) const
{
	std::int32_t n = 0;
	for (std::int32_t s = 1; s <= 100; ++s)
		if (Fighter(s).Side == Side) ++n;
	return n;
}

// Picks the first candidate, in the order given, that stands in the middle of three fighters in a
// row along the RT-LB diagonal. Returns 0 when the remote play conditions fail or nobody stands
// so.
std::int32_t TFightField::FindRemoteLineTarget(std::span<const std::uint8_t> Candidates) const
{
	if (!MapBattle() || !CommandPorts().RemoteAutoPlay() || RemotePreselected == 0) return 0;
	// Only a remote skill that reaches over an area aims along a line.
	const bool anySkill = std::any_of(RemoteSkills.begin(), RemoteSkills.end(),
	    [](std::uint16_t k) { return k != 0 && SkillTableFlagSet(k) && SkillTableFlagActive(k); });
	if (!anySkill) return 0;
	for (const std::uint8_t slot : Candidates) {
		if (slot < 1 || slot > 100) continue;
		const TFightHum &f = Fighter(slot);
		const GridCell rt = CellStepDir(f.CellX, f.CellY, 1, GridDirRT);
		const GridCell lb = CellStepDir(f.CellX, f.CellY, 1, GridDirLB);
		// Whoever stands on the two neighbouring cells counts, whatever their side.
		if (GetCellFighter(rt.X, rt.Y) != 0 && GetCellFighter(lb.X, lb.Y) != 0) return slot;
	}
	return 0;
}

void TFightField::UpdateAutoFlag()
{
	// Dropped first, so the flag falls back to 0 when no test below raises it.
	AutoPlayActive = 0;
	if (CommandPorts().RemoteAutoPlay()) {
		AutoPlayActive = 1;
		return;
	}
	const std::uint32_t me = RecordsPlayerId();
	for (std::int32_t s = 1; s <= 100; ++s) {
		const TFightHum &f = Fighter(s);
		// A kind 1 fighter counts whoever it is, the others only when the local player owns them.
		if (f.Id != 0 && (f.Kind == 1 || f.OwnerId == me) && IsFighterOnAuto(s) != 0) {
			AutoPlayActive = 1;
			return;
		}
	}
}

void TFightField::ClearTargetMarks()
{
	// Starts at slot 0, unlike the searches, so its marks go too.
	for (std::int32_t s = 0; s < FieldSlots; ++s) {
		Fighter(s).TargetMark = 0;
		Fighter(s).TargetMark2 = 0;
	}
}

GridCell TFightField::FindApproachCell(std::int32_t Slot, GridCell Target)
{
	if (Slot < 1 || Slot > 100) return {};
	// Starts from the fighter's own cell, which is therefore the answer when the search writes no
	// other. A slot out of range gives a default cell instead.
	GridCell out { Fighter(Slot).CellX, Fighter(Slot).CellY };
	SearchApproachCell(Slot, Target, out, true, false, GetCellFighter(Target.X, Target.Y) != 0, Fighter(Slot).ChosenSkill);
	return out;
}

// Gives the element's number, or 0 when the cell lies off the grid or its Kind is 0.
std::int32_t TFightField::SkillItemCellValue(std::int32_t X, std::int32_t Y) const
{
	const rFightCell *c = Cell(X, Y);
	return c != nullptr && c->Kind != 0 ? GetElementAt(X, Y) : 0;
}

// Falls back to 10001 whenever the bar yields nothing, so the caller never gets 0.
std::uint16_t TFightField::DefaultSkill(std::int32_t Slot)
{
	constexpr std::uint16_t plainAttack = 10001;
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return plainAttack;
	const TFightHum &f = Fighter(Slot);
	// The skill window's remembered skills in bar order: the first the fighter may use now,
	// as the rule check leaves it, when the skill table knows it.
	for (std::uint8_t n = 1; n <= 5; ++n) {
		// Kept as a variable because CheckFighterSkill takes it by reference and may change it. An
		// empty entry (0) comes back as 254 and is skipped.
		std::uint16_t id = FightAuto->BarSkill(f.Kind, f.Id, n);
		if (CheckFighterSkill(static_cast<std::uint8_t>(Slot), id, false) != 0) continue;
		// An entry that passes the check ends the search even without a record; later entries are
		// not tried then.
		return FightAuto->SkillRecord(id) != nullptr ? id : plainAttack;
	}
	return plainAttack;
}

// ---- Fighter predicates.

std::uint8_t TFightHum::Status13703Tier() const
{
	std::uint8_t tier = 0;
	for (std::size_t i = 1; i <= 9; ++i) {
		if (TimedStatusSkill[i] != 13703) continue;
		const std::uint8_t turns = TimedStatusTurns[i];
		// 5 turns give tier 1, 6 to 9 give 2, and 10 or more give 3. The loop runs on, so with
		// several entries the highest index decides.
		tier = turns < 6 ? 1 : turns <= 9 ? 2 : 3;
	}
	return tier;
}

// Needs both a firearm in look slot 3 and item 25069 in one of the equipment slots 7 to 11.
bool TFightHum::IsPartner12002Armed() const
{
	if ((Kind != 4 && Kind != 24) || Id != 12002 || FItem == nullptr) return false;
	const TEquip *hand = LookSlot[3].get();
	if (hand == nullptr || !FItem->IsFirearm(hand->ItemId)) return false;
	for (std::size_t i = 7; i <= 11 && i < EquipSlot.size(); ++i)
		if (EquipSlot[i] && EquipSlot[i]->ItemId == 25069) return true;
	return false;
}

// SlotCode chooses where to look: 0 means slots 1 to 12, 17 means 7 to 11, and 11 to 16 and 18
// name a slot to try first. Unknown codes count nothing.
std::int32_t TFightHum::CountEquippedItem(std::uint16_t ItemId, std::uint8_t SlotCode) const
{
	if (Kind != 1 && Kind != 2 && Kind != 4 && Kind != 24 && Kind != 32) return 0;
	const auto holds = [&](std::size_t i) {
		// An item whose AttrH is not 0 does not count as equipped.
		return i < EquipSlot.size() && EquipSlot[i] && EquipSlot[i]->ItemId == ItemId && EquipSlot[i]->AttrH == 0;
	};
	std::size_t first = 0, lo = 1, hi = 12;
	if (SlotCode >= 11 && SlotCode <= 16)
		first = SlotCode - 10u;
	else if (SlotCode == 17)
		lo = 7, hi = 11;
	else if (SlotCode == 18)
		first = 12;
	else if (SlotCode != 0)
		return 0;
	if (first != 0 && holds(first)) return 1;
	std::int32_t n = 0;
	for (std::size_t i = lo; i <= hi; ++i)
		if (holds(i)) ++n;
	return n;
}

std::int32_t TFightHum::MoveBonus() const
{
	std::int32_t bonus = 0;
	if ((Kind == 4 || Kind == 24) && Id == 12061 && CountEquippedItem(25210, 0) != 0) bonus = 1;
	// Each matching look slot adds one, so two of these items give 2.
	if (Job == 10 && Calculator != nullptr && Calculator->MeetsJobStatRule(HumanRuleView(*this)))
		for (const auto &look : LookSlot)
			if (look && (look->ItemId == 21486 || look->ItemId == 22369)) ++bonus;
	return bonus;
}

} // namespace orvel
