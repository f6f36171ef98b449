// Commands on the battle field (battle engine): the field's left click, the watcher's click,
// the command on a clicked cell with its refusals, the join answer 11/3, the move command
// 50/3 and the manager's small operations around it.
#include "battle/TFightManage.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/BattleCommandPorts.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSkill.h"
#include "net/BodyReader.h"
#include "world/CellGrid.h"

namespace orvel {

// OpenMoveRange raises this; while it is nonzero, MoveCommandFighter takes its target from
// MovePreviewX and MovePreviewY instead of reading the mouse.
std::uint8_t BattleClickTaken = 0;
std::int32_t MovePreviewX = 0, MovePreviewY = 0;

namespace {

constexpr const char *kCommandSound = "sound\\wav0151.wav";

// Returns false so that a caller can show the notice and report the click as not taken in one
// statement; CheckSkillCost discards that value and returns its own result.
bool RefuseCell(FightFieldHost &Host, std::string_view Text, std::int32_t Ms)
{
	Host.ShowNotice(Text, Ms);
	return false;
}

// The acting fighter's move range opens for a move order on the field.
bool OpenMoveRange(TFightField &F, TFightHum &A)
{
	// The skill goes first: with one still chosen, the next CommandOnCell could treat the click as
	// an attack instead of a move.
	A.ChosenSkill = 0;
	A.BuildMoveRange(false, 0, 0, true);
	BattleClickTaken = 1;
	F.Host().SetBaseCursor(7);
	CommandPorts().ShowCommandButtons(false);
	return true;
}

// A player fighter becomes the whisper target of the chat input bar in use.
void WhisperToFighter(TFightField &F, std::int32_t Slot)
{
	// Slot 0 stands for no fighter on the cell, so the range test also covers a double click on
	// empty ground.
	if (Slot < 1 || Slot > 100 || F.Host().PlayerBattleState() == 0) return;
	const TFightHum &t = F.Fighter(Slot);
	if (t.Kind == 2 && t.Id != 0) CommandPorts().WhisperTo(t.Id);
}

} // namespace

// Paid means the cost can be met; nothing is deducted here. The SP price comes from the fighter's
// attribute 206, but the SP and energy it is compared with belong to the player or partner behind
// the fighter. Exact amounts pass: a price of 30 SP is accepted at 30 and refused at 29.
CostCheck CheckSkillCost(FightFieldHost &Host, const TFightHum &A, std::uint16_t Skill)
{
	// Without the skill table or the local player there is nothing to compare, so the check lets
	// the command through.
	if (FSkill == nullptr || Player == nullptr) return CostCheck::Paid;
	const rSkillRec &r = FSkill->GetSkillRecord(Skill);
	const std::uint16_t sp = FSkill->GetSkillSpCost(Skill, A.GetAttr(206));
	const THuman *payer = nullptr;
	if (A.Kind == 1) {
		payer = Player;
	} else if (A.Kind == 4 || A.Kind == 24) {
		const std::uint8_t n = Player->PartnerSlotById(A.Id);
		// Slot 0 means the id is not among the partners. The bounds test has to come before the
		// slot is indexed, and an empty slot counts as no partner; no notice is shown in this
		// case.
		if (n == 0 || n >= TBasePlayer::PartnerSlotCount || !Player->PartnerSlot[n]) return CostCheck::NoPartner;
		payer = Player->PartnerSlot[n].get();
	} else {
		// Fighters of the remaining kinds have no payer on this client and are not checked.
		return CostCheck::Paid;
	}
	// The character pays: its energy (attribute 66) now, not the fighter's at the entry.
	if (r.Energy > payer->GetAttr(66)) return RefuseCell(Host, "Low energy", 1200), CostCheck::Refused;
	if (payer->Sp < sp) return RefuseCell(Host, "Low SP", 1200), CostCheck::Refused;
	return CostCheck::Paid;
}

// The common end of a sent command: the sound, the bar, the cursor and the next fighter.
void FinishSentCommand(TFightField &F, TFightHum &A)
{
	F.Host().PlaySound(kCommandSound);
	CommandPorts().ShowCommandButtons(false);
	F.Host().SetBaseCursor(0);
	A.ChosenSkill = 0;
	A.ChosenItem = 0;
	F.SelectNextCommandFighter(false);
}

// The branches are in order of precedence, and the first that applies uses up the click: lock
// picking, watching, a pending move, a pointed fighter in a map battle, then the fighter on the
// cell, and last the bare cell.
void TFightManage::FieldMouseDown()
{
	TFightField *field = FightField;
	if (field == nullptr) return;
	TFightField &f = *field;
	CommandPorts().HideFighterMenus();
	// The old choice is dropped before the branches, so it is gone even when remote auto play ends
	// the click on the next line.
	SetChosenTarget(0);
	if (CommandPorts().RemoteAutoPlay()) return;
	if (LockPickMode != 0) {
		f.Host().SetBaseCursor(7);
		f.LockAutoTarget();
		return;
	}
	const bool pointed = SelectedValid != 0 && SelectedSlot >= 1 && SelectedSlot <= 100;
	// A watcher can only address a pointed fighter; this return keeps the click away from the move
	// and attack orders below.
	if (f.ViewOnly()) {
		if (pointed) {
			SetChosenTarget(SelectedSlot);
			if (f.Fighter(SelectedSlot).Kind != 0) f.Fighter(SelectedSlot).DoCommand();
		}
		return;
	}
	if (f.ActingSlot >= 1 && f.ActingSlot <= 100) {
		const TFightHum &a = f.Fighter(f.ActingSlot);
		// The result of the move is ignored: a refused destination still uses up the click and
		// does not turn into an attack.
		if (a.MoveMode != 0 && a.Moved == 0) {
			f.PromptOff = 0;
			MoveCommandFighter(false, 0, 0);
			return;
		}
	}
	if (f.MapBattle() && !f.IsSelectingTarget(f.Host().TargetLockOn(), f.Host().TownTargetOn())
	    && !f.IsMoveModeActive(false) && pointed) {
		f.PromptOff = 1;
		SetChosenTarget(SelectedSlot);
		PointerOnWindow = 1;
		if (f.Fighter(SelectedSlot).Kind != 0) f.Fighter(SelectedSlot).DoCommand();
		return;
	}
	const GridCell c = f.MouseToCell(false, true);
	if (const std::int32_t s = f.GetCellFighter(c.X, c.Y); s != 0 && IsCellInGrid(c.X, c.Y)) {
		f.Fighter(s).DoCommand();
		return;
	}
	// CommandOnCell answers false after a refusal notice too, so TargetPartnerFrame runs for
	// refused clicks as well as for ignored ones.
	if (!CommandOnCell(c.X, c.Y)) CommandPorts().TargetPartnerFrame();
}

bool TFightManage::WatcherClick()
{
	if (FightField == nullptr) return false;
	TFightField &f = *FightField;
	const GridCell c = f.MouseToCell(false, true);
	const std::int32_t s = f.GetCellFighter(c.X, c.Y);
	const std::int32_t structure = f.GetElementAt(c.X, c.Y);
	// A fighter on a structure can be clicked only when the building id is 122; any other
	// structure on the cell hides it.
	const bool gate = structure != 0 && f.Elements[static_cast<std::size_t>(structure)].BuildingId == 122;
	if (s == 0 || (structure != 0 && !gate)) return false;
	return OpenSoldierRetreatButtons(f.Fighter(s));
}

// Turns a click into a move range, an approach walk, a skill command or an item command. Occupied
// cells are handled too, since the occupant's side and Hp decide several cases. True means an
// order was given or the move range opened; false covers refusals and clicks that only chose a
// skill.
bool TFightManage::CommandOnCell(std::int32_t X, std::int32_t Y)
{
	if (FightField == nullptr) return false;
	TFightField &f = *FightField;
	FightFieldHost &host = f.Host();
	if (f.ViewOnly()) return false;
	const std::int32_t occupant = IsCellInGrid(X, Y) ? f.GetCellFighter(X, Y) : 0;
	if (f.ActingSlot < 1 || f.ActingSlot > 100) return false;
	TFightHum &a = f.Fighter(f.ActingSlot);
	if (a.Walking != 0) return false;
	if (!IsSkill60021Group(a.ChosenSkill) && f.IsInProtectionArea(X, Y))
		return RefuseCell(host, "Cant attack in safe area", 2000);
	const std::int32_t structure = IsCellInGrid(X, Y) ? f.GetElementAt(X, Y) : 0;
	if (f.CommandLock == 0 && CommandMode != 0) return false;
	const std::uint8_t structureSide = structure != 0 ? f.Elements[static_cast<std::size_t>(structure)].Side : 0;
	// Sides are compared for inequality, so a structure of any side but the acting fighter's
	// counts as hostile.
	const bool enemyStructure = structure != 0 && structureSide != a.Side;
	const bool enemyFighter = occupant != 0 && f.Fighter(occupant).Side != a.Side;
	const GridCell own { a.CellX, a.CellY };
	const GridCell cell { X, Y };
	// A fighter that has moved, or is picking a target, skips the offers to walk and goes straight
	// to the attack or item part.
	bool skipFree = f.IsSelectingTarget(host.TargetLockOn(), host.TownTargetOn()) || a.Moved != 0;
	if (!skipFree) {
		if (!enemyStructure && !enemyFighter) return OpenMoveRange(f, a);
		if (a.ChosenSkill == 0 && a.ChosenItem == 0 && a.MoveMode == 0) {
			// The default skill is chosen provisionally, because the reach tests below need a
			// skill to measure with; the paths that do not attack clear it again.
			f.ChooseSkill(f.DefaultSkill(f.ActingSlot), true, 0);
			GridCell approach = own;
			// The range has to be built before CanMoveTo and FindApproachCell are asked about it.
			a.BuildMoveRange(false, 0, 0, false);
			if (cell != own && !a.CanMoveTo(cell)) approach = f.FindApproachCell(f.ActingSlot, cell);
			const auto reaches = [&](GridCell from) {
				return IsCellInSkillArea(f, a.BodySize, from.X, from.Y, X, Y, a.ChosenSkill, a.SkillLevelOf(a.ChosenSkill, false));
			};
			// In reach from where it stands, the fighter needs no walk: the provisional skill
			// stays chosen and control falls through to the skill command below.
			if (reaches(own)) {
				if (f.IsInProtectionArea(X, Y)) {
					f.ChooseSkill(0, true, 0);
					return RefuseCell(host, "Cant attack in safe area", 2000);
				}
				if (f.IsInProtectionArea(own.X, own.Y)) {
					f.ChooseSkill(0, true, 0);
					return RefuseCell(host, "Can't atk, safe area", 2000);
				}
			} else if (!reaches(approach)) {
				return OpenMoveRange(f, a);
			} else if (approach != own) {
				// The foe is out of reach now but in reach after a walk. For example, from (5,5)
				// with a foe on (9,5) and an approach cell (8,5), the move goes to (8,5) while the
				// command cell keeps (9,5), the cell clicked.
				a.BuildMoveRange(false, 0, 0, true);
				a.ChosenSkill = 0;
				MoveCommandFighter(true, approach.X, approach.Y);
				f.CommandCellX = static_cast<std::uint8_t>(X);
				f.CommandCellY = static_cast<std::uint8_t>(Y);
				return true;
			}
		}
	}
	if (a.ChosenSkill == 0 && a.ChosenItem == 0 && a.MoveMode == 0) {
		if (f.IsInProtectionArea(X, Y)) return RefuseCell(host, "Cant attack in safe area", 2000);
		if (f.IsInProtectionArea(own.X, own.Y)) return RefuseCell(host, "Can't atk, safe area", 2000);
		std::uint16_t skill = f.DefaultSkill(f.ActingSlot);
		// Target kind 0 is the one refused on the fighter's own side further down; a default skill
		// of another kind is replaced by 10001 for this attack.
		if (FSkill != nullptr && FSkill->GetSkillTargetKind(skill) != 0) skill = 10001;
		f.ChooseSkill(skill, true, 0);
		// Without a structure on the cell, this click only chooses the skill and sends nothing;
		// with one, the command continues at once.
		if (structure == 0) return false;
	}
	if (a.MoveMode != 0) return false;
	// Tests reach first, then targets. Byte116 of 99 skips the reach test, and the 60021 group
	// skips both. Callers must have checked FSkill and the index, as neither is tested here;
	// restore is the skill put back when the cell is out of reach.
	const auto areaAllows = [&](std::uint16_t restore, std::int32_t index) {
		if (IsSkill60021Group(a.ChosenSkill)) return true;
		const std::uint8_t area = FSkill->RecordAt(index).Byte116;
		if (area != 99
		    && !IsCellInSkillArea(f, a.BodySize, own.X, own.Y, X, Y, a.ChosenSkill, a.SkillLevelOf(a.ChosenSkill, false))) {
			a.ChosenSkill = restore;
			return false;
		}
		if (!f.CollectSkillTargets(3, own.X, own.Y, X, Y, a.SkillLevelOf(a.ChosenSkill, false), f.ActingSlot, index)) {
			f.ExplainBadTarget(f.ActingSlot, structure, false);
			return false;
		}
		return true;
	};
	if (a.ChosenSkill != 0) {
		if (FSkill == nullptr) return false;
		const std::int32_t index = FSkill->IndexOfId(a.ChosenSkill);
		// Table positions count from 1, so 0 means the id was not found.
		if (index < 1 || index > FSkill->RecordCount()) return false;
		if (const CostCheck paid = CheckSkillCost(host, a, a.ChosenSkill); paid != CostCheck::Paid) return false;
		const std::uint16_t k = FSkill->RecordAt(index).Id;
		a.ChosenSkill = k;
		if (a.ChosenItem != 0) a.ChosenSkill = a.ItemSkill(a.ChosenItem);
		if (!areaAllows(k, index)) return false;
		const std::uint8_t use = FSkill->GetSkillByte29(a.ChosenSkill);
		// Use 8 needs a fallen occupant and uses 6, 7 and 14 a living one: at Hp 0 the first
		// passes and the others are refused, at Hp 1 the reverse. An empty cell passes both tests.
		if (use == 8 && occupant != 0 && f.Fighter(occupant).Hp > 0) return RefuseCell(host, "Can't use this", 1200);
		if ((use == 6 || use == 7 || use == 14) && occupant != 0 && f.Fighter(occupant).Hp < 1)
			return RefuseCell(host, "Can't use this", 1200);
		// SendFightCommand receives only a number, so the flag, skill and cell are stored before
		// the call.
		a.Commanded = 1;
		MarkPartnerCommanded(a.Id, a.ChosenSkill);
		f.CommandCellX = static_cast<std::uint8_t>(X);
		f.CommandCellY = static_cast<std::uint8_t>(Y);
		CommandPorts().SendFightCommand(1);
		if (f.MapBattle() && f.HostileCommandSent == 0) f.HostileCommandSent = 1;
		if (a.ChosenSkill == 10008 && Player != nullptr) Player->CheckCapture(1, static_cast<std::uint8_t>(occupant));
		f.RecordCommand(static_cast<std::uint8_t>(f.ActingSlot), static_cast<std::uint8_t>(occupant), 0, a.ChosenSkill);
		FinishSentCommand(f, a);
		return true;
	}
	if (a.ChosenItem == 0) {
		if (a.Moved != 0) return false;
		// The true from OpenMoveRange is dropped on purpose of the return below: the range opens,
		// yet the click is reported as not taken.
		OpenMoveRange(f, a);
		return false;
	}
	if (FItem == nullptr || FSkill == nullptr) return false;
	const std::int32_t itemIndex = FItem->IndexOfId(a.ChosenItem);
	if (itemIndex < 1 || itemIndex > FItem->RecordCount()) return false;
	const std::uint16_t itemSkill = a.ItemSkill(a.ChosenItem);
	const std::int32_t index = FSkill->IndexOfId(itemSkill);
	if (index < 1) return false;
	// The skill branch above returns in every case, so this is 0 here; putting it back on a
	// refusal keeps the item's skill from being taken for a chosen skill on the next click.
	const std::uint16_t k = a.ChosenSkill;
	a.ChosenSkill = FSkill->RecordAt(index).Id;
	if (a.ChosenItem != 0) a.ChosenSkill = a.ItemSkill(a.ChosenItem);
	if (!areaAllows(k, index)) return false;
	const std::uint8_t side = FSkill->GetSkillTargetKind(a.ChosenSkill);
	const bool ownStructure = structure != 0 && structureSide == a.Side;
	const bool ownFighter = occupant != 0 && f.Fighter(occupant).Side == a.Side;
	// Kind 0 may not hit the own side, kinds 1 and 3 may not hit the other; further kinds are not
	// limited by side here.
	if (side == 0 && (ownStructure || ownFighter)) {
		a.ChosenSkill = k;
		return RefuseCell(host, "Can't attack this", 1200);
	}
	if ((side == 1 || side == 3) && (enemyStructure || enemyFighter)) {
		a.ChosenSkill = k;
		return RefuseCell(host, "Can't use on foe", 1200);
	}
	a.Commanded = 1;
	f.CommandCellX = static_cast<std::uint8_t>(X);
	f.CommandCellY = static_cast<std::uint8_t>(Y);
	CommandPorts().SendFightCommand(2);
	FinishSentCommand(f, a);
	return true;
}

void TFightManage::RevJoinResult(net::BodyReader &Body)
{
	static constexpr const char *kAnswers[] = { "", "Can't fight, max ppl", "Partners disabled on this map",
		"Max spectators", "Battle is over", "Battle is full" };
	const std::uint8_t reason = Body.U8(2);
	// Reasons 1 to 5 index the table directly, with entry 0 as filler: 3 shows "Max spectators".
	// Zero and values above 5 show nothing.
	if (reason >= 1 && reason <= 5) host_.Notice(kAnswers[reason], 1000);
}

void TFightManage::EndSoldierTargetPick()
{
	// Cleared before the field test, so the pick mode ends even when no battle field exists.
	SoldierPickMode = 0;
	if (FightField == nullptr) return;
	if (TownTacticFields *tactic = FightField->Host().TownTactic()) {
		tactic->TacticMode = 0;
		tactic->TacticSlot = 0;
	}
}

void TFightManage::SendBattleRequest4() { CommandPorts().SendFightCommand(4); }

bool TFightManage::HasPendingMove() const
{
	if (FightField == nullptr || FightField->ActingSlot < 1 || FightField->ActingSlot > 100) return false;
	const TFightHum &a = FightField->Fighter(FightField->ActingSlot);
	return a.MoveMode != 0 && a.Moved == 0;
}

// The target is the given cell, the previewed cell or the one under the mouse, in that order; only
// the mouse cell is adjusted to a nearby approach cell. CanMoveTo has the last word on all three,
// and false leaves the fighter's move unspent.
bool TFightManage::MoveCommandFighter(bool Given, std::int32_t X, std::int32_t Y)
{
	if (FightField == nullptr || FightField->ActingSlot <= 0 || FightField->ActingSlot > 100) return false;
	TFightField &f = *FightField;
	const std::int32_t s = f.ActingSlot;
	TFightHum &a = f.Fighter(s);
	if (a.Moved != 0) return false;
	GridCell t;
	if (Given) {
		if (!IsCellInGrid(X, Y)) return false;
		t = { X, Y };
	} else if (BattleClickTaken != 0) {
		t = { MovePreviewX, MovePreviewY };
	} else {
		t = f.MouseToCell(true, true);
		if (t == GridCell { a.CellX, a.CellY }) return false;
		if (f.GetCellFighter(t.X, t.Y) != 0 || f.GetTargetElementAt(t, false) != 0) t = f.FindApproachCell(s, t);
		if (!a.CanMoveTo(t)) {
			// While a move is pending, a click out of range is refused; otherwise the fighter goes
			// to an approach cell instead.
			if (HasPendingMove()) return false;
			t = f.FindApproachCell(s, t);
		}
	}
	if (!a.CanMoveTo(t)) return false;
	// The limit applies only to a fighter starting outside a protection area; one already inside
	// may move on within it. The refusal is silent unless the fighter is on side 1.
	if (!f.IsInProtectionArea(a.CellX, a.CellY)
	    && (f.IsInProtectionArea(t.X, t.Y) || f.IsTwoStepsFromArea(t.X, t.Y, a.Side))) {
		if (a.Side == 1) f.Host().ShowNotice("Cant enter safe area", 2000);
		return false;
	}
	if (f.CameraOnOwnMove == 0 && a.Kind == 1) {
		f.CameraOnOwnMove = 1;
		f.FocusCameraOnFighter(true, s);
	}
	f.FocusCameraOnFighter(false, s);
	// Marks the move as spent, which blocks a second one and makes HasPendingMove false. The
	// target is stored before request 3 goes out, as that call passes no cell.
	a.Moved = 1;
	a.MoveMode = 0;
	a.WalkPending = 1;
	a.MoveTargetX = static_cast<std::uint8_t>(t.X);
	a.MoveTargetY = static_cast<std::uint8_t>(t.Y);
	CommandPorts().ShowFighterCommands(s);
	CommandPorts().SendFightCommand(3);
	f.Host().PlaySound(kCommandSound);
	f.Host().SetBaseCursor(0);
	return true;
}

void TFightManage::PlaceDummyOnEmptyCell(std::int32_t X, std::int32_t Y)
{
	if (FightField == nullptr || !IsCellInGrid(X, Y)) return;
	TFightField &f = *FightField;
	// Slot 0 lies outside the fighters' range of 1 to 100 and is used only while its id is 0.
	if (f.CellOccupant(X, Y) != 0 || f.Fighter(0).Id != 0) return;
	f.Fighter(0).StandOnCell(X, Y);
}

void TFightManage::DoubleClickField()
{
	if (FightField == nullptr) return;
	TFightField &f = *FightField;
	const GridCell c = f.MouseToCell(true, true);
	const std::int32_t slot = f.GetCellFighter(c.X, c.Y);
	SetChosenTarget(0);
	if (SelectedValid != 0) {
		// The pointed fighter's fields are copied as a set, but the whisper goes to the slot found
		// on the cell under the mouse.
		ChosenValid = SelectedValid;
		ChosenSlot = SelectedSlot;
		LastChosenSlot = LastSelectedSlot;
		ChosenKind = SelectedKind;
		if (ChosenKind != 0) WhisperToFighter(f, slot);
	} else if (slot != 0 && f.Fighter(slot).Kind == 2) {
		WhisperToFighter(f, slot);
	}
}

// The skill's word 56 names the partner's id, with 0 for none. The first slot of kind 4 or 24 that
// matches both this id and the owner is marked; the owner test keeps another player's partner with
// the same id untouched.
TFightHum *TFightManage::MarkPartnerCommanded(std::uint32_t OwnerId, std::uint16_t SkillId)
{
	if (FightField == nullptr || FSkill == nullptr || !FSkill->IsKey31To34Skill(SkillId)) return nullptr;
	const std::uint16_t npc = FSkill->GetSkillWord56(SkillId);
	if (npc == 0) return nullptr;
	for (std::int32_t s = 1; s <= 100; ++s) {
		TFightHum &f = FightField->Fighter(s);
		if ((f.Kind == 4 || f.Kind == 24) && f.Id == npc && f.OwnerId == OwnerId) {
			f.Commanded = 1;
			return &f;
		}
	}
	return nullptr;
}

} // namespace orvel
