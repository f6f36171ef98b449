// Checking and sending a command (battle fighters): the player's pointing at a fighter becomes
// an automatic attack, a skill command (50/1), an item command (50/2), a move toward the
// target, or command passing to another of the player's fighters.
#include "battle/TFightHum.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/BattleCommandPorts.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSkill.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

bool IsRevivingBattle(std::uint8_t Kind)
{
	return Kind == 3 || Kind == 4 || Kind == 8 || Kind == 9 || Kind == 14 || Kind == 15;
}

bool SealedSkillOk(std::uint8_t Use, std::uint16_t Skill)
{
	const bool useOk = Use == 1 || Use == 2 || (Use >= 10 && Use <= 13) || Use == 20;
	return useOk && Skill != 15222 && Skill != 15225 && Skill != 25067 && Skill != 15166;
}

// The side test of a skill an item performs: an enemies-only skill on the own side, an own
// side skill on the other side.
bool ItemSideRefused(FightFieldHost &Host, std::uint16_t Skill, bool SameSide)
{
	const std::uint8_t side = FSkill->GetSkillTargetKind(Skill);
	if (side == 0 && SameSide) {
		Host.ShowNotice("Can't attack this", 1200);
		return true;
	}
	if ((side == 1 || side == 3) && !SameSide) {
		Host.ShowNotice("Can't use on foe", 1200);
		return true;
	}
	return false;
}

} // namespace

void TFightHum::DoCommand()
{
	if (FightField == nullptr || FSkill == nullptr) return;
	TFightField &f = *FightField;
	FightFieldHost &host = f.Host();
	if (f.ActingSlot < 1 || f.ActingSlot > 100) return;
	TFightHum &a = f.Fighter(f.ActingSlot);
	if (a.Walking != 0) return;
	if (f.IsWarBattle() && OpenSoldierRetreatButtons(*this)) return;
	const GridCell source { a.CellX, a.CellY };
	const bool realSkill = a.ChosenSkill != 0 && !IsSkill60021Group(a.ChosenSkill);
	if (realSkill && f.IsInProtectionArea(source.X, source.Y)) return host.ShowNotice("Can't atk, safe area", 2000);

	const GridCell mouse = f.MouseToCell(false, true);
	const std::int32_t pointed = IsCellInGrid(mouse.X, mouse.Y) ? f.GetCellFighter(mouse.X, mouse.Y) : 0;
	GridCell target { CellX, CellY };
	if (pointed != 0 && pointed == Slot) target = mouse;
	if (realSkill && f.IsInProtectionArea(target.X, target.Y)) return host.ShowNotice("Cant attack in safe area", 2000);
	if (f.CommandLock == 0 && FightManage != nullptr && FightManage->CommandMode != 0) return;

	const std::uint32_t me = Player != nullptr ? Player->Id : 0;
	const auto defaultSkill = [&](bool plainInMapBattle) {
		std::uint16_t skill = f.DefaultSkill(f.ActingSlot);
		if (plainInMapBattle && f.MapBattle() && FSkill->GetSkillTargetKind(skill) != 0) skill = 10001;
		f.ChooseSkill(skill, true, 0);
	};
	if (a.ChosenSkill == 0 && a.ChosenItem == 0 && Id != me && Side != a.Side && a.MoveMode == 0) {
		defaultSkill(true);
		a.BuildMoveRange(false, 0, 0, false);
		GridCell approach = source;
		if (a.Moved == 0 && target != source && !a.CanMoveTo(target))
			approach = f.FindApproachCell(f.ActingSlot, target);
		const auto reaches = [&](GridCell from) {
			return IsCellInSkillArea(
			    f, a.BodySize, from.X, from.Y, target.X, target.Y, a.ChosenSkill, a.SkillLevelOf(a.ChosenSkill, false));
		};
		if (reaches(source)) {
			defaultSkill(true);
		} else if (reaches(approach)) {
			if (a.Moved == 0) {
				a.ChosenSkill = 0;
				a.BuildMoveRange(false, 0, 0, true);
				if (FightManage != nullptr) FightManage->MoveCommandFighter(true, approach.X, approach.Y);
			} else {
				defaultSkill(false);
			}
		} else {
			a.ChosenSkill = 0;
			if (FightManage != nullptr) FightManage->CommandOnCell(target.X, target.Y);
			return;
		}
	}

	f.CommandTargetSlot = static_cast<std::int8_t>(Slot);
	if (f.Fighter(Slot).WaitsNextTurn != 0) return host.ShowNotice("Player unavailable yet", 2000);
	if (a.MoveMode != 0) return;

	if (a.ChosenSkill != 0) {
		const std::int32_t index = FSkill->IndexOfId(a.ChosenSkill);
		if (index < 1 || index > FSkill->RecordCount()) return;
		const rSkillRec &r = FSkill->RecordAt(index);
		if (a.Kind == 1 || a.Kind == 4 || a.Kind == 24) {
			const THuman *payer = Player;
			if (a.Kind != 1) {
				const std::uint8_t n = Player != nullptr ? Player->PartnerSlotById(a.Id) : 0;
				if (n == 0 || n >= TBasePlayer::PartnerSlotCount || !Player->PartnerSlot[n]) return;
				payer = Player->PartnerSlot[n].get();
			}
			// The character model keeps no energy of its own: the fighter's entrant record holds it.
			if (r.Energy > a.Energy) return host.ShowNotice("Low energy", 1200);
			if (payer != nullptr && payer->Sp < FSkill->GetSkillSpCost(a.ChosenSkill, a.GetAttr(206)))
				return host.ShowNotice("Low SP", 1200);
		}
		if (r.Byte29 == 8) {
			if (Hp > 0) return host.ShowNotice("Can't use this", 1200);
			if (IsRevivingBattle(f.BattleKind) && a.Kind != 1 && a.Kind != 2 && a.Id != 12017 && ReviveLimited != 0
			    && GetAttr(25) <= 0)
				return host.ShowNotice("Target reached resurrect limit", 1200);
			if (f.IsTrapCell(CellX, CellY)) return host.ShowNotice("Can't revivre in trap", 1200);
		}
		if (a.ChosenSkill == 21018) {
			if (f.CountFighterCopies(f.ActingSlot) > 1) return host.ShowNotice("Clone already exists. Can't use", 1200);
			if (f.CountSide(a.Side) >= 50) return host.ShowNotice("Max people in battle, can't use", 1200);
			if (a.TimedStatusCode[7] == 53) return host.ShowNotice("Can't use this", 1200);
		}
		if (a.ChosenSkill == 25012 && f.Fighter(f.GetCellFighter(CellX, CellY)).Kind != 1)
			return host.ShowNotice("Can't use on target", 1200);
		const bool sealed = a.Statuses[2].Code == 178 || a.Statuses[3].Code == 178;
		if (sealed && !SealedSkillOk(r.Byte29, a.ChosenSkill)) return host.ShowNotice("Can't use when sealed", 1200);
		if (f.CheckSkillConsumable(a.ChosenSkill, true) != 0) return;
		if (TFSkill::IsSkill14076Group(a.ChosenSkill) && pointed != 0) {
			const TFightHum &p = f.Fighter(pointed);
			if (p.Statuses[1].Code != 0 || p.Statuses[2].Code != 0 || p.Statuses[3].Code != 0)
				return host.ShowNotice("Can't use on target", 1200);
		}
		const std::uint16_t k = a.ChosenSkill;
		if (a.ChosenItem != 0) a.ChosenSkill = a.ItemSkill(a.ChosenItem);
		if (!IsSkill60021Group(a.ChosenSkill)) {
			if (!IsCellInSkillArea(f, a.BodySize, source.X, source.Y, target.X, target.Y, a.ChosenSkill,
			        a.SkillLevelOf(a.ChosenSkill, false))) {
				a.ChosenSkill = k;
				return;
			}
			if (!f.CollectSkillTargets(
			        3, source.X, source.Y, target.X, target.Y, a.SkillLevelOf(a.ChosenSkill, false), f.ActingSlot, index)) {
				f.ExplainBadTarget(f.ActingSlot, Slot, true);
				return;
			}
		}
		a.Commanded = 1;
		if (FightManage != nullptr) FightManage->MarkPartnerCommanded(a.Id, a.ChosenSkill);
		f.CommandCellX = static_cast<std::uint8_t>(target.X);
		f.CommandCellY = static_cast<std::uint8_t>(target.Y);
		CommandPorts().SendFightCommand(1);
		if (f.MapBattle() && Side != a.Side && f.HostileCommandSent == 0) f.HostileCommandSent = 1;
		const std::uint8_t onCell = f.GetCellFighter(CellX, CellY);
		if (a.ChosenSkill == 10008 && Player != nullptr) Player->CheckCapture(1, onCell);
		f.RecordCommand(static_cast<std::uint8_t>(f.ActingSlot), onCell, 0, a.ChosenSkill);
		FinishSentCommand(f, a);
		return;
	}

	if (a.ChosenItem != 0) {
		if (FItem == nullptr) return;
		const std::int32_t itemIndex = FItem->IndexOfId(a.ChosenItem);
		if (itemIndex < 1 || itemIndex > FItem->RecordCount()) return;
		if (IsRevivingBattle(f.BattleKind) && ReviveLimited != 0 && GetAttr(25) <= 0)
			return host.ShowNotice("Target reached resurrect limit", 1200);
		if (f.IsTrapCell(target.X, target.Y)) return host.ShowNotice("Can't use in trap area", 1200);
		const rItemRec &item = FItem->RecordAt(itemIndex);
		const bool sameSide = Side == a.Side;
		const bool performs = item.Class == 24 || item.Id == 30000;
		std::uint16_t itemSkill = 0;
		if (performs) {
			itemSkill = item.SkillWord;
			const std::int32_t skillIndex = FSkill->IndexOfId(itemSkill);
			if (skillIndex < 1 || skillIndex > FSkill->RecordCount()) return host.ShowNotice("No skill info", 1200);
			if (host.MotionIndex(itemSkill) < 1) return host.ShowNotice("Can't find skill", 1200);
			if (ItemSideRefused(host, itemSkill, sameSide)) return;
			if (item.Class != 24 && pointed != 0 && f.Fighter(pointed).TimedStatusCode[7] == 53)
				return host.ShowNotice("No target available", 1200);
		} else {
			itemSkill = Kind == 1 || Kind == 2 || Kind == 9 ? 10024 : 10025;
		}
		const std::uint16_t k = a.ChosenSkill;
		a.ChosenSkill = 60021;
		if (a.ChosenItem != 0) a.ChosenSkill = a.ItemSkill(a.ChosenItem);
		if (item.Class == 24 && a.IsBindItemCommand() && f.SkillItemCellValue(CellX, CellY) == 0) {
			a.ChosenSkill = 0;
			a.ChosenItem = 0;
			return host.ShowNotice("Wrong target", 1200);
		}
		if (!IsCellInSkillArea(
		        f, a.BodySize, source.X, source.Y, CellX, CellY, a.ChosenSkill, a.SkillLevelOf(a.ChosenSkill, false))) {
			a.ChosenSkill = k;
			return;
		}
		if (!performs && ItemSideRefused(host, itemSkill, sameSide)) {
			a.ChosenSkill = k;
			return;
		}
		if (!f.CheckItemTarget(a.ChosenItem, CellX, CellY)) {
			a.ChosenSkill = k;
			return;
		}
		a.Commanded = 1;
		f.CommandCellX = CellX;
		f.CommandCellY = CellY;
		CommandPorts().SendFightCommand(2);
		FinishSentCommand(f, a);
		return;
	}

	CommandPorts().ShowFighterCommands(f.CommandTargetSlot);
	if (this == &a || Side != a.Side) return;
	const bool mine = (Kind == 1 && Id == me) || ((Kind == 4 || Kind == 24 || Kind == 32) && OwnerId == me);
	if (!mine) return;
	if (a.Moved != 0) return host.ShowNotice("Complete action first", 1500);
	if (!f.IsCommandableFighter(Slot)) return host.ShowNotice("Can't control", 1500);
	if (f.IsFighterOnAuto(Slot) != 0) return host.ShowNotice("Character is on auto mode", 1500);
	if (Slot == 0 || Moved != 0) return;
	f.SetActingSlot(Slot - 1);
	f.SelectNextCommandFighter(true);
}

} // namespace orvel
