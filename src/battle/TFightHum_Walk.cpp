// The fighter's walk (battle fighters): a traced path walked one diagonal step at a time with
// its pixel offset and facing, the end of the walk with the command clicked meanwhile, the
// check whether the acting fighter can still do anything, and the pointer hover.
#include "battle/TFightHum.h"

#include <cstdlib>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/TEquip.h"
#include "battle/BattleCommandPorts.h"
#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "world/Facings.h"

namespace orvel {

namespace {

// Carries a fighter along ReachList, which is used up from its high end towards index 0. StepWalk
// drives it: NextWalkStep takes the next pair of cells, AnimateWalkStep shifts the pixel offset
// until the far cell is reached, and EndWalk settles the state and runs a command left waiting.
// StepActive marks a step under way and RouteCellsLeft says how much path remains. EndWalk asks
// HasUsableCommand whether the acting fighter must be given the wait order. UpdateHover sets the
// flag that DrawCompanion needs before it draws the highlight.
constexpr std::uint16_t kPlainAttack = 10001;
constexpr std::uint16_t kWaitOrder = 60021;
constexpr std::uint16_t kBagSkillItem = 30000;

std::uint32_t WalkPlayerId() { return Player != nullptr ? Player->Id : 0; }

// A player is matched by its own id, and the follower kinds 4, 24 and 32 by their owner's id.
bool IsOwnFighter(const TFightHum &F)
{
	const std::uint32_t me = WalkPlayerId();
	if (F.Kind == 1) return F.Id == me;
	return (F.Kind == 4 || F.Kind == 24 || F.Kind == 32) && F.OwnerId == me;
}

} // namespace

// Clears one step and leaves the route counters and Walking alone, so it can run between two steps
// of the same walk. ClimbFrames goes back to its full allowance of 100.
void TFightHum::ResetStepState()
{
	FromCellX = FromCellY = ToCellX = ToCellY = 0;
	StepOffsetX = StepOffsetY = 0;
	CameraStepX = CameraStepY = 0;
	StepDir = 0;
	StepActive = 0;
	MoveMode = 0;
	FromCellHeight = 0;
	ClimbFrames = 100;
}

void TFightHum::StepWalk(bool EndNow)
{
	if (EndNow) {
		EndWalk();
		return;
	}
	if (Walking == 0) return;
	// RouteCellsLeft includes the cell the fighter stands on, so 1 means arrived: a count of 3
	// allows two steps. A new step needs movement points beyond the steps taken, except on a
	// leaving walk, which ignores that limit.
	if (RouteCellsLeft > 1 && StepActive == 0 && (LeavingWalk != 0 || MovePoints() > static_cast<std::int32_t>(StepsTaken)))
		NextWalkStep();
	if (StepActive != 0)
		AnimateWalkStep({ static_cast<std::int32_t>(FromCellX), static_cast<std::int32_t>(FromCellY) },
		    { static_cast<std::int32_t>(ToCellX), static_cast<std::int32_t>(ToCellY) });
	// Tested after the animation, so the call that finishes the last step also ends the walk.
	if (RouteCellsLeft == 1 && StepActive == 0) EndWalk();
}

void TFightHum::NextWalkStep()
{
	// The count doubles as the index of the current cell: at 3 the step goes from entry 3 to entry
	// 2. The clamp keeps it inside the list. At 0 both ends are the same cell, which
	// AnimateWalkStep handles by snapping to it.
	const std::size_t at = std::min<std::size_t>(ReachListCount, ReachList.size() - 1);
	const GridCell from = ReachList[at];
	const GridCell to = ReachList[at == 0 ? 0 : at - 1];
	FromCellX = static_cast<std::uint32_t>(from.X);
	FromCellY = static_cast<std::uint32_t>(from.Y);
	ToCellX = static_cast<std::uint32_t>(to.X);
	ToCellY = static_cast<std::uint32_t>(to.Y);
	if (RouteCellsLeft > 0) --RouteCellsLeft;
	if (ReachListCount > 0) --ReachListCount;
	// Stops at 255 so that the count cannot wrap to 0 and give the fighter its movement back.
	if (StepsTaken < 255) ++StepsTaken;
	StepActive = 1;
}

// Advances the current step by one call's worth of pixels. Direction and motion are worked out
// afresh from the two cells each time, so the offsets are what carries progress from call to call.
void TFightHum::AnimateWalkStep(GridCell From, GridCell To)
{
	if (FightField == nullptr || !IsCellInGrid(From.X, From.Y) || !IsCellInGrid(To.X, To.Y)) return;
	TFightField &f = *FightField;
	const std::int32_t s = CommandPorts().FastBattleMoves() ? 15 : 10;
	const rFightCell &c1 = f.Cells.At(From.X, From.Y);
	const rFightCell &c2 = f.Cells.At(To.X, To.Y);
	const std::int32_t h1 = c1.Height, h2 = c2.Height;
	const std::int32_t dx = To.X - From.X, dy = To.Y - From.Y;
	// Every other row is shifted by half a cell, so the column change of a diagonal depends on the
	// row. From row 4, right is 0 and left is -1; from row 5, right is 1 and left is 0.
	const std::int32_t right = From.Y % 2, left = -((From.Y - 1) % 2);
	std::uint8_t dir = 0, motion = 0;
	if (dx == right && dy == -1) {
		dir = 5;
		motion = 7;
	} else if (dx == right && dy == 1) {
		dir = 6;
		motion = 5;
	} else if (dx == left && dy == -1) {
		dir = 8;
		motion = 1;
	} else if (dx == left && dy == 1) {
		dir = 7;
		motion = 3;
	} else {
		// The cells are not diagonal neighbours, so no direction fits. The fighter is put on the
		// centre of the starting cell and the step is dropped.
		PosX = TargetX = c1.CenterX;
		PosY = TargetY = c1.CenterY;
		ResetStepState();
		return;
	}
	if (Motion != motion) {
		Motion = motion;
		Heading = motion;
	}
	StepDir = dir;
	// Going up to a higher cell moves the offset straight up, by the height difference times s:
	// two levels at s 10 give 20 pixels a call. If the allowance of ClimbFrames runs out, the step
	// goes on as a plain diagonal.
	const bool rising = ClimbFrames > 0 && h2 > h1;
	if (rising) {
		StepOffsetY -= (h2 - h1) * s;
		--ClimbFrames;
	} else {
		// Twice as far across as down matches the slant of the cells. Directions 5 and 6 go right,
		// 6 and 7 go down.
		StepOffsetX += dir == 5 || dir == 6 ? 2 * s : -2 * s;
		StepOffsetY += dir == 6 || dir == 7 ? s : -s;
	}
	// The camera follows the player's own fighters by the step's displacement.
	if (IsOwnFighter(*this)) {
		// The camera amounts carry no sign, so StepDir has to be set before this call to tell the
		// field which way to move.
		CameraStepX = 2 * s;
		CameraStepY = rising ? (h2 - h1) * s : s;
		f.FollowWalkingFighter(CameraStepX, CameraStepY, StepDir);
	}
	// Reaching the distance on either axis ends the step: at s 10, centres 60 apart across are
	// covered in three calls. Snapping to the exact centre removes any overshoot, and the reset
	// clears StepActive so that StepWalk can take the next cell.
	if (std::abs(StepOffsetX) >= std::abs(c2.CenterX - c1.CenterX) || std::abs(StepOffsetY) >= std::abs(c2.CenterY - c1.CenterY)) {
		PosX = TargetX = c2.CenterX;
		PosY = TargetY = c2.CenterY;
		ResetStepState();
	}
}

// The order matters: the walking flags go first, even without a field, then the pose, then the
// leaving case, which returns early, and last the commands, which may start something new.
void TFightHum::EndWalk()
{
	ResetStepState();
	WalkPending = 0;
	Walking = 0;
	if (FightField == nullptr) return;
	TFightField &f = *FightField;
	if (AnimState == 3) {
		if (AutoTarget >= 1 && AutoTarget < FieldSlots) {
			TFightHum &t = f.Fighter(static_cast<std::int32_t>(AutoTarget));
			Heading = static_cast<std::uint8_t>(FacingToward8(ScreenX(), ScreenY(), t.ScreenX(), t.ScreenY()) + 8);
		}
		// The server's move event switched the fast moves on and kept the value before.
		f.MethodFlags[1] = f.MethodFlags[0];
		SetFighterState(*this, PoseDrawMode);
	}
	f.CloseIdleDoors();
	const bool playerKind = Kind == 1 || Kind == 2 || Kind == 4 || Kind == 24 || Kind == 32;
	if (!playerKind) {
		Commanded = 1;
		ShowArrivalEffects();
	}
	// A leaving fighter takes no further command. The flag is cleared before LeaveBattle, and the
	// return keeps the code below from using the field afterwards.
	if (LeavingWalk != 0) {
		LeavingWalk = 0;
		const std::int32_t onCell = f.GetCellFighter(CellX, CellY);
		if (onCell != 0) f.Fighter(onCell).ResetOwnSideIcons();
		if (FightManage != nullptr) FightManage->Events().ClearAutoPlaySteps();
		LeaveBattle();
		return;
	}
	if (playerKind) {
		const std::uint8_t state = f.Host().PlayerBattleState();
		if (state != 0 && state != 4) f.Host().ShowObtainedItems();
		ShowArrivalEffects();
		f.FieldItems.ResetEntries();
	}
	if (IsOwnFighter(*this)) {
		// A click already taken is used up here and holds back the waiting command once.
		if (BattleClickTaken != 0) {
			BattleClickTaken = 0;
		} else {
			// A fighter clicked while this one walked takes the command now.
			if (FightManage != nullptr && FightManage->ChosenValid != 0 && FightManage->ChosenSlot >= 1
			    && FightManage->ChosenSlot < FieldSlots && f.Fighter(FightManage->ChosenSlot).Active != 0)
				f.Fighter(FightManage->ChosenSlot).DoCommand();
			// The command just run may have replaced or removed the field, so the global pointer
			// is compared before f is used again.
			if (FightField != &f) return;
			// Next comes a waiting command on a cell that holds a structure. If it is accepted the
			// skill choice is dropped and the buttons return, otherwise the partner frame is
			// targeted.
			if (IsCellInGrid(f.CommandCellX, f.CommandCellY) && f.GetElementAt(f.CommandCellX, f.CommandCellY) != 0
			    && FightManage != nullptr) {
				if (FightManage->CommandOnCell(f.CommandCellX, f.CommandCellY)) {
					f.CancelSkillChoice();
					CommandPorts().ShowCommandButtons(true);
				} else {
					CommandPorts().TargetPartnerFrame();
				}
			}
		}
	}
	// With nothing left to do, the acting fighter gets the wait order. ChooseSkill can leave no
	// skill chosen, and then DoCommand is skipped while the buttons still come back.
	if (f.ActingSlot == Slot && !HasUsableCommand() && CommandPorts().CurrentFrameIs(Slot)) {
		f.ChooseSkill(kWaitOrder, true, 0);
		if (ChosenSkill != 0) DoCommand();
		CommandPorts().ShowCommandButtons(true);
	}
}

// Looks for a single thing the acting fighter could do and stops at the first: battle items, own
// skills, skills of worn pieces, the bag item, then the plain attack. Any other fighter gets
// false.
bool TFightHum::HasUsableCommand()
{
	if (FightField == nullptr || FightField->ActingSlot != Slot) return false;
	TFightField &f = *FightField;
	if (f.HasUsableBattleItem(Slot)) return true;
	// The skill as the quiet rule check leaves it when the skill table knows it, else 0.
	const auto allowed = [&](std::uint16_t skill) -> std::uint16_t {
		if (skill == 0 || FSkill == nullptr || FSkill->IndexOfId(skill) == 0) return 0;
		std::uint16_t checked = skill;
		return f.CheckFighterSkill(Slot, checked, false) == 0 ? checked : 0;
	};
	const auto usable = [&](std::uint16_t skill) {
		// The rule check works on a copy and may change it, so SkillUsable is asked about the
		// skill that came out, not the one that went in.
		const std::uint16_t checked = allowed(skill);
		return checked != 0 && f.SkillUsable(Slot, checked);
	};
	if (FightAuto != nullptr && (Kind == 4 || Kind == 24 || Kind == 32)) {
		const std::uint8_t n = FightAuto->PartnerSlotById(Id);
		// A follower without a partner slot ends the search here, before its equipment and the
		// plain attack are considered.
		if (n == 0) return false;
		const std::uint32_t npcId = FightAuto->PartnerId(n);
		const rNpcRec *npc = npcId <= 65535 ? FightAuto->NpcRecord(static_cast<std::uint16_t>(npcId)) : nullptr;
		if (npc != nullptr)
			for (std::size_t k = 0; k < npc->Skills.size(); ++k)
				if (FightAuto->PartnerSkillLevel(n, static_cast<std::uint8_t>(k + 1)) != 0 && usable(npc->Skills[k])) return true;
		// The active partner can still guard its player.
		if (Kind == 4 && allowed(kGuardSkill) != 0 && f.PartnerCanGuardPlayer(Slot)) return true;
	} else if (FightAuto != nullptr && Kind == 1 && FSkill != nullptr) {
		// Runs through the skill keys, not the ids. The learned and passive tests come before the
		// rule check, so most of that work is spared for skills the player does not have.
		for (int key = 1; key <= 500; ++key) {
			const std::uint16_t skill = FSkill->SkillIdOfKey(key);
			if (skill != 0 && FightAuto->LearnedLevel(static_cast<std::uint16_t>(key)) != 0 && !FSkill->IsPassiveSkill(skill)
			    && usable(skill))
				return true;
		}
	}
	// The skills the fighter's worn pieces and look items bring.
	const auto wornSkill = [&](const TEquip &e) { return FItem != nullptr && e.ItemId != 0 && usable(FItem->GetItemSkillId(e.ItemId)); };
	if (Kind == 1 || Kind == 4 || Kind == 24 || Kind == 32) {
		// Slots count from 1, so entry 0 is left out here and in the look slots below.
		for (std::size_t i = 1; i < EquipSlotCount; ++i)
			if (wornSkill(EquipSlotAt(i))) return true;
		for (std::size_t i = 1; i < LookSlotCount; ++i)
			if (wornSkill(LookSlotAt(i))) return true;
	}
	if (FightAuto != nullptr && FItem != nullptr && FightAuto->FindItemSlot(kBagSkillItem) != 0
	    && usable(FItem->GetItemSkillId(kBagSkillItem)))
		return true;
	return usable(kPlainAttack);
}

void TFightHum::UpdateHover()
{
	// All three flags are cleared first, so each early return leaves the later ones off.
	PointerOver = 0;
	PointerOverFixed = 0;
	HoverFigure = 0;
	if (FightField == nullptr) return;
	TFightField &f = *FightField;
	if (f.ViewOnly()) PointerOverFixed = 1;
	if (WalkPending != 0) return;
	const bool alwaysKind = Kind == 1 || Kind == 2 || Kind == 4 || Kind == 24 || (Kind == 7 && CompanionNpcId != 0);
	// The remaining kinds react when the player's battle state is 4, a command phase is on or a
	// countdown is running.
	if (!alwaysKind && f.Host().PlayerBattleState() != 4 && f.CommandPhase == 0 && f.Countdown == -1) return;
	if (f.ViewOnly()) return;
	const GridCell c = f.MouseToCell(false, true);
	// The pointer is matched by cell, not by the drawn figure, so a tall figure's head over
	// another cell does not count.
	if (!IsCellInGrid(c.X, c.Y) || f.GetCellFighter(c.X, c.Y) != Slot) return;
	// From here on PointerOver stays set, and the tests below withhold just the highlighted
	// figure.
	PointerOver = 1;
	const rNpcRec *npc = FNpc != nullptr && Id <= 65535 ? &FNpc->GetNpcRecord(static_cast<std::uint16_t>(Id)) : nullptr;
	const std::uint8_t npcType = npc != nullptr ? npc->Type : 0;
	const bool moving = Motion < 1 || Motion > 15;
	if ((Kind == 4 || Kind == 24) && (npcType == 11 || npcType == 12) && npc != nullptr && npc->Word122 == 0) return;
	if ((Kind == 1 || Kind == 2 || Kind == 4 || Kind == 24) && moving) return;
	if (Kind == 7 && CompanionNpcId != 0 && moving) return;
	if (Kind != 1 && Kind != 2 && Kind != 4 && Kind != 7 && Kind != 24) return;
	if (DrawFormTest(1)) return;
	if (Kind == 7 && (npcType == 4 || npcType == 11 || npcType == 12)) return;
	HoverFigure = 1;
}

void TFightHum::DrawCompanion()
{
	if (HoverFigure == 0) return;
	THuman &c = Companion();
	// The copy comes first because it would overwrite the pose, place and kind set below.
	c.CopyFrom(*this);
	c.MapX = MapX;
	c.MapY = MapY;
	c.ScreenX = THuman::ScreenX;
	c.ScreenY = THuman::ScreenY;
	// The highlight holds the standing pose of the fighter's facing.
	const std::uint8_t d = MotionDir(Heading);
	// Facings pair up on one odd motion: 2 gives 11 and 3 gives 11 as well.
	c.Motion = static_cast<std::uint8_t>(d % 2 == 0 ? d + 9 : d + 8);
	c.PoseHeld = 1;
	c.HeldPoseVariant = static_cast<std::uint8_t>(IdleVariant + 4);
	if (Kind == 4 || Kind == 7 || Kind == 24) c.BodyType = 0;
	if (CompanionNpcId != 0) {
		c.Kind = 4;
		c.SetNpc(CompanionNpcId);
	}
	c.DrawFigure(1, 1, 0, 255);
}

// Moves gates and doors of other sides from state 3 to 4 and clears their busy mark. Those in
// another state, and those of the own side, stay as they are.
void TFightField::CloseOtherSideGates()
{
	for (std::int32_t i = NextPresentElement(0); i < FieldElements; i = NextPresentElement(i)) {
		FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (!IsGateOrDoor(e) || e.Side == OwnSide) continue;
		if (e.DoorState == 3) {
			e.DoorState = 4;
			e.DoorBusy = false;
		}
	}
}

} // namespace orvel
