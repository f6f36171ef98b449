// Checking and sending a command (battle fighters): the player's pointing at a fighter becomes
// an automatic attack, a skill command (50/1), an item command (50/2), a move toward the
// target, or command passing to another of the player's fighters.
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/BattleCommandPorts.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSkill.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

constexpr std::uint16_t kCommandEscapeSkill = 60041;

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

// What every step of a command reads: the field, the acting fighter A, its cell, the target
// cell, the fighter under the pointer and the local player's id.
struct CommandScene {
	TFightField &f;
	FightFieldHost &host;
	TFightHum &a;
	GridCell source, target;
	std::int32_t pointed;
	std::uint32_t me;
};

// Chooses the acting fighter's default skill; in a map battle a targeted one becomes the
// plain attack when asked.
void ChooseDefaultSkill(const CommandScene &c, bool plainInMapBattle)
{
	std::uint16_t skill = c.f.DefaultSkill(c.f.ActingSlot);
	if (plainInMapBattle && c.f.MapBattle() && FSkill->GetSkillTargetKind(skill) != 0) skill = 10001;
	c.f.ChooseSkill(skill, true, 0);
}

// No choice on an enemy: attack from here, walk into reach, or hand the cell on. False when
// the command ends here.
bool PlainAttack(const CommandScene &c)
{
	TFightField &f = c.f;
	TFightHum &a = c.a;
	ChooseDefaultSkill(c, true);
	a.BuildMoveRange(false, 0, 0, false);
	GridCell approach = c.source;
	if (a.Moved == 0 && c.target != c.source && !a.CanMoveTo(c.target))
		approach = f.FindApproachCell(f.ActingSlot, c.target);
	const auto reaches = [&](GridCell from) {
		return IsCellInSkillArea(
		    f, a.BodySize, from.X, from.Y, c.target.X, c.target.Y, a.ChosenSkill, a.SkillLevelOf(a.ChosenSkill, false));
	};
	if (reaches(c.source)) {
		ChooseDefaultSkill(c, true);
	} else if (reaches(approach)) {
		if (a.Moved == 0) {
			a.ChosenSkill = 0;
			a.BuildMoveRange(false, 0, 0, true);
			if (FightManage != nullptr) FightManage->MoveCommandFighter(true, approach.X, approach.Y);
		} else {
			ChooseDefaultSkill(c, false);
		}
	} else {
		a.ChosenSkill = 0;
		if (FightManage != nullptr) FightManage->CommandOnCell(c.target.X, c.target.Y);
		return false;
	}
	return true;
}

// The refusals of a skill on target T, each with its notice; false when one refuses.
bool SkillAllowedOn(const CommandScene &c, const TFightHum &t, const rSkillRec &r)
{
	TFightField &f = c.f;
	const TFightHum &a = c.a;
	const auto refuse = [&](const char *text) {
		c.host.ShowNotice(text, 1200);
		return false;
	};
	if (r.Byte29 == 8) {
		if (t.Hp > 0) return refuse("Can't use this");
		if (IsRevivingBattle(f.BattleKind) && a.Kind != 1 && a.Kind != 2 && a.Id != 12017 && t.ReviveLimited != 0
		    && t.GetAttr(25) <= 0)
			return refuse("Target reached resurrect limit");
		if (f.IsTrapCell(t.CellX, t.CellY)) return refuse("Can't revivre in trap");
	}
	if (a.ChosenSkill == 21018) {
		if (f.CountFighterCopies(f.ActingSlot) > 1) return refuse("Clone already exists. Can't use");
		if (f.CountSide(a.Side) >= 50) return refuse("Max people in battle, can't use");
		if (a.TimedStatusCode[7] == 53) return refuse("Can't use this");
	}
	if (a.ChosenSkill == kGuardSkill && f.Fighter(f.GetCellFighter(t.CellX, t.CellY)).Kind != 1)
		return refuse("Can't use on target");
	const bool sealed = a.Statuses[2].Code == 178 || a.Statuses[3].Code == 178;
	if (sealed && !SealedSkillOk(r.Byte29, a.ChosenSkill)) return refuse("Can't use when sealed");
	if (f.CheckSkillConsumable(a.ChosenSkill, true) != 0) return false;
	// The castle war's NPCs take no skills from the attacking side: statues and defences
	// say so, any other ends the command silently.
	if (a.Side == 2)
		if (const std::uint8_t siege = c.host.SiegeNpcsAtCell(t.CellX, t.CellY); (siege & kSiegeNpcAtCell) != 0) {
			if ((siege & kCityGuardAtCell) != 0) c.host.ShowNotice("Can't use skills on statue", 1200);
			if ((siege & kDefenceNpcAtCell) != 0) c.host.ShowNotice("Can't use skills on defense", 1200);
			return false;
		}
	if (TFSkill::IsSkill14076Group(a.ChosenSkill) && c.pointed != 0) {
		const TFightHum &p = f.Fighter(c.pointed);
		if (p.Statuses[1].Code != 0 || p.Statuses[2].Code != 0 || p.Statuses[3].Code != 0)
			return refuse("Can't use on target");
	}
	return true;
}

// A skill command on T: checked, then sent as 50/1.
void SendSkillCommand(const CommandScene &c, TFightHum &t)
{
	TFightField &f = c.f;
	TFightHum &a = c.a;
	const std::int32_t index = FSkill->IndexOfId(a.ChosenSkill);
	if (index < 1 || index > FSkill->RecordCount()) return;
	const rSkillRec &r = FSkill->RecordAt(index);
	if (CheckSkillCost(c.host, a, a.ChosenSkill) != CostCheck::Paid || !SkillAllowedOn(c, t, r)) return;
	const std::uint16_t k = a.ChosenSkill;
	if (a.ChosenItem != 0) a.ChosenSkill = a.ItemSkill(a.ChosenItem);
	if (!IsSkill60021Group(a.ChosenSkill)) {
		if (!IsCellInSkillArea(f, a.BodySize, c.source.X, c.source.Y, c.target.X, c.target.Y, a.ChosenSkill,
		        a.SkillLevelOf(a.ChosenSkill, false))) {
			a.ChosenSkill = k;
			return;
		}
		if (!f.CollectSkillTargets(3, c.source.X, c.source.Y, c.target.X, c.target.Y,
		        a.SkillLevelOf(a.ChosenSkill, false), f.ActingSlot, index)) {
			f.ExplainBadTarget(f.ActingSlot, t.Slot, true);
			return;
		}
	}
	a.Commanded = 1;
	if (FightManage != nullptr) FightManage->MarkPartnerCommanded(a.Id, a.ChosenSkill);
	f.CommandCellX = static_cast<std::uint8_t>(c.target.X);
	f.CommandCellY = static_cast<std::uint8_t>(c.target.Y);
	CommandPorts().SendFightCommand(1);
	if (f.MapBattle() && t.Side != a.Side && f.HostileCommandSent == 0) f.HostileCommandSent = 1;
	if (a.ChosenSkill == kCommandEscapeSkill && a.Kind == 1 && Player != nullptr && a.Id == Player->Id) f.EscapeAsked = 1;
	const std::uint8_t onCell = f.GetCellFighter(t.CellX, t.CellY);
	if (a.ChosenSkill == 10008 && Player != nullptr) Player->CheckCapture(1, onCell);
	f.RecordCommand(static_cast<std::uint8_t>(f.ActingSlot), onCell, 0, a.ChosenSkill);
	FinishSentCommand(f, a);
}

// An item command on T: the skill the item performs, its checks, then 50/2.
void SendItemCommand(const CommandScene &c, TFightHum &t)
{
	TFightField &f = c.f;
	FightFieldHost &host = c.host;
	TFightHum &a = c.a;
	if (FItem == nullptr) return;
	const std::int32_t itemIndex = FItem->IndexOfId(a.ChosenItem);
	if (itemIndex < 1 || itemIndex > FItem->RecordCount()) return;
	if (IsRevivingBattle(f.BattleKind) && t.ReviveLimited != 0 && t.GetAttr(25) <= 0)
		return host.ShowNotice("Target reached resurrect limit", 1200);
	if (f.IsTrapCell(c.target.X, c.target.Y)) return host.ShowNotice("Can't use in trap area", 1200);
	const rItemRec &item = FItem->RecordAt(itemIndex);
	const bool sameSide = t.Side == a.Side;
	const bool performs = item.Class == 24 || item.Id == 30000;
	std::uint16_t itemSkill = 0;
	if (performs) {
		itemSkill = item.SkillWord;
		const std::int32_t skillIndex = FSkill->IndexOfId(itemSkill);
		if (skillIndex < 1 || skillIndex > FSkill->RecordCount()) return host.ShowNotice("No skill info", 1200);
		if (host.MotionIndex(itemSkill) < 1) return host.ShowNotice("Can't find skill", 1200);
		if (ItemSideRefused(host, itemSkill, sameSide)) return;
		if (item.Class != 24 && c.pointed != 0 && f.Fighter(c.pointed).TimedStatusCode[7] == 53)
			return host.ShowNotice("No target available", 1200);
	} else {
		itemSkill = t.Kind == 1 || t.Kind == 2 || t.Kind == 9 ? 10024 : 10025;
	}
	const std::uint16_t k = a.ChosenSkill;
	a.ChosenSkill = 60021;
	if (a.ChosenItem != 0) a.ChosenSkill = a.ItemSkill(a.ChosenItem);
	if (item.Class == 24 && a.IsBindItemCommand() && f.SkillItemCellValue(t.CellX, t.CellY) == 0) {
		a.ChosenSkill = 0;
		a.ChosenItem = 0;
		return host.ShowNotice("Wrong target", 1200);
	}
	const bool goesOn = IsCellInSkillArea(f, a.BodySize, c.source.X, c.source.Y, t.CellX, t.CellY, a.ChosenSkill,
	                        a.SkillLevelOf(a.ChosenSkill, false))
	    && (performs || !ItemSideRefused(host, itemSkill, sameSide))
	    && f.CheckItemTarget(a.ChosenItem, t.CellX, t.CellY);
	if (!goesOn) {
		a.ChosenSkill = k;
		return;
	}
	a.Commanded = 1;
	f.CommandCellX = t.CellX;
	f.CommandCellY = t.CellY;
	CommandPorts().SendFightCommand(2);
	FinishSentCommand(f, a);
}

// No command: the bar shows for T, and command passes to T when it is the player's own.
void PassCommandTo(const CommandScene &c, TFightHum &t)
{
	TFightField &f = c.f;
	FightFieldHost &host = c.host;
	CommandPorts().ShowFighterCommands(f.CommandTargetSlot);
	if (&t == &c.a || t.Side != c.a.Side) return;
	const bool mine
	    = (t.Kind == 1 && t.Id == c.me) || ((t.Kind == 4 || t.Kind == 24 || t.Kind == 32) && t.OwnerId == c.me);
	if (!mine) return;
	if (c.a.Moved != 0) return host.ShowNotice("Complete action first", 1500);
	if (!f.IsCommandableFighter(t.Slot)) return host.ShowNotice("Can't control", 1500);
	if (f.IsFighterOnAuto(t.Slot) != 0) return host.ShowNotice("Character is on auto mode", 1500);
	if (t.Slot == 0 || t.Moved != 0) return;
	f.SetActingSlot(t.Slot - 1);
	f.SelectNextCommandFighter(true);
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

	const CommandScene c { f, host, a, source, target, pointed, Player != nullptr ? Player->Id : 0 };
	if (a.ChosenSkill == 0 && a.ChosenItem == 0 && Id != c.me && Side != a.Side && a.MoveMode == 0 && !PlainAttack(c))
		return;

	f.CommandTargetSlot = static_cast<std::int8_t>(Slot);
	if (f.Fighter(Slot).WaitsNextTurn != 0) return host.ShowNotice("Player unavailable yet", 2000);
	if (a.MoveMode != 0) return;
	if (a.ChosenSkill != 0) return SendSkillCommand(c, *this);
	if (a.ChosenItem != 0) return SendItemCommand(c, *this);
	PassCommandTo(c, *this);
}

} // namespace orvel
