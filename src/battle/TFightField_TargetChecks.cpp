// The target choice checks of the battle field (battle engine): the protection areas of the
// entry record, the auto-play target lock and the town-tactics robot command (90/21).
#include <string>

#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"

namespace orvel {

namespace {

constexpr std::int32_t kLockRange = 20;
constexpr std::int32_t kNoticeMs = 2000;

struct Robot {
	std::uint16_t Id;
	std::uint8_t Mode;
};
// Read in both directions by the two functions below. ChooseTownTarget treats modes 1 to 4 as
// attacking and 5 as repairing.
constexpr Robot kRobots[] = { { 11528, 1 }, { 11530, 2 }, { 11531, 3 }, { 11529, 4 }, { 11535, 5 } };

// A mode outside the table gives 0, which sends ChooseTownTarget to the slot held in the tactic.
std::uint16_t RobotIdOfMode(std::uint8_t Mode)
{
	for (const Robot &r : kRobots)
		if (r.Mode == Mode) return r.Id;
	return 0;
}

std::uint8_t ModeOfRobot(std::int32_t Id, std::uint8_t Otherwise)
{
	for (const Robot &r : kRobots)
		if (r.Id == Id) return r.Mode;
	return Otherwise;
}

} // namespace

// Tells whether the fighter in Slot may use a skill on whoever stands in the cell. An empty cell,
// an immune target or a protected cell is refused before the sides are compared. With Byte29 at 8
// a target with 0 hit points passes and one with 50 is refused; for ordinary values it is the
// other way round.
bool FieldCanHitCell(const TFightField &F, std::uint8_t TargetKind, std::int32_t Slot, GridCell C,
    std::uint8_t Byte29, std::uint16_t SkillId)
{
	if (!IsCellInGrid(C.X, C.Y) || Slot < 0 || Slot >= FieldSlots || TargetKind > 5) return false;
	const std::int32_t target = F.GetCellFighter(C.X, C.Y);
	if (target == 0) return false;
	const TFightHum &t = F.Fighter(target);
	if (t.HitImmune != 0 || F.IsInProtectionArea(C.X, C.Y)) return false;
	// Byte 29 of 8 raises the fallen, 13 asks nothing of the hit points, the two reviving
	// skills judge the target themselves; every other use wants a target still standing.
	if (Byte29 != 13 && SkillId != 14052 && SkillId != 14060 && (Byte29 == 8) != (t.Hp <= 0)) return false;
	const TFightHum &me = F.Fighter(Slot);
	// Kinds 0 and 1 go by side, 2 takes either side, 3 only the fighter itself, and 5 its side
	// without itself. Kind 4 gets past the range check above and is refused here.
	switch (TargetKind) {
	case 0: return t.Side != me.Side;
	case 1: return t.Side == me.Side;
	case 2: return true;
	case 3: return target == Slot;
	case 5: return t.Side == me.Side && target != Slot;
	default: return false;
	}
}

// The field is not const because the lookup may build the structure grid. Only kinds 0 and 1 can
// reach a structure.
bool FieldCanHitStructure(TFightField &F, std::uint8_t TargetKind, std::int32_t Slot, GridCell C, std::uint16_t SkillId)
{
	if (Slot < 0 || Slot >= FieldSlots) return false;
	const std::int32_t e = F.GetTargetElementAt(C.X, C.Y, false);
	if (e == 0) return false;
	const bool sameSide = F.Elements[static_cast<std::size_t>(e)].Side == F.Fighter(Slot).Side;
	switch (TargetKind) {
	case 0:
		// Without a skill the side test alone decides.
		return !sameSide && !(SkillId != 0 && FSkill != nullptr && FSkill->HasSkillByte52(SkillId));
	// Of the skills, only 20065 may be used on a structure of the user's own side.
	case 1: return sameSide && SkillId == 20065;
	default: return false;
	}
}

// Gates IsInProtectionArea and IsTwoStepsFromArea. IsEntryAreaCell does without it and works on
// any map with an entry record.
bool TFightField::HasProtectionAreas() const { return BattleMap == 59250 || BattleMap == 59251 || BattleMap == 59252; }

// An area cell protects itself and, by its type, one neighbour: type 3 the cell one step RB, type
// 2 the cell one step LT. Other types protect just their own cell.
bool TFightField::IsInProtectionArea(std::int32_t X, std::int32_t Y) const
{
	if (!HasProtectionAreas() || EntryRecord == 0) return false;
	const rFightEnterInfo *r = host_.EntryRecordAt(EntryRecord);
	if (r == nullptr) return false;
	// Bounded by the array size too, so a CellCount larger than the array does not read past its
	// end.
	for (std::size_t i = 0; i < r->CellCount && i < r->Cells.size(); ++i) {
		const TEnterCell &a = r->Cells[i];
		if (!IsCellInGrid(a.X, a.Y)) continue;
		if (a.X == X && a.Y == Y) return true;
		if (a.Type == 3 && CellStepRBXY(a.X, a.Y, 1) == GridCell { X, Y }) return true;
		if (a.Type == 2 && CellStepLTXY(a.X, a.Y, 1) == GridCell { X, Y }) return true;
	}
	return false;
}

bool TFightField::IsEntryAreaCell(std::int32_t X, std::int32_t Y) const
{
	const rFightEnterInfo *r = EntryRecord != 0 ? host_.EntryRecordAt(EntryRecord) : nullptr;
	if (r == nullptr) return false;
	for (std::size_t i = 0; i < r->CellCount && i < r->Cells.size(); ++i) {
		const TEnterCell &a = r->Cells[i];
		if (IsCellInGrid(a.X, a.Y) && a.X == X && a.Y == Y) return true;
	}
	return false;
}

// Matches cells exactly two steps from an area cell in the four step directions; the area cell
// itself and its direct neighbours do not match by it. Side 2 leaves out type 3 and side 1 leaves
// out type 2, while other side values use all types.
bool TFightField::IsTwoStepsFromArea(std::int32_t X, std::int32_t Y, std::uint8_t Side) const
{
	if (!HasProtectionAreas() || EntryRecord == 0) return false;
	const rFightEnterInfo *r = host_.EntryRecordAt(EntryRecord);
	if (r == nullptr) return false;
	for (std::size_t i = 0; i < r->CellCount && i < r->Cells.size(); ++i) {
		const TEnterCell &a = r->Cells[i];
		if (!IsCellInGrid(a.X, a.Y) || (Side == 2 && a.Type == 3) || (Side == 1 && a.Type == 2)) continue;
		const GridCell c { X, Y };
		if (CellStepRTXY(a.X, a.Y, 2) == c || CellStepLBXY(a.X, a.Y, 2) == c || CellStepRBXY(a.X, a.Y, 2) == c
		    || CellStepLTXY(a.X, a.Y, 2) == c)
			return true;
	}
	return false;
}

// Returns whether the lock choice was on when called, not whether a target was taken. A refusal
// leaves the choice running; only a target that is accepted reaches EndTargetLock.
bool TFightField::LockAutoTarget()
{
	const bool wasOn = host_.TargetLockOn();
	if (ActingSlot <= 0 || ActingSlot >= FieldSlots) return wasOn;
	const TFightHum &me = Fighter(ActingSlot);
	GridCell cell = MouseToCell(true, true);
	// With LayoutFlag set the mouse cell is replaced by that of the selected fighter, which must
	// be a valid, active slot.
	if (LayoutFlag != 0) {
		const std::int32_t chosen = host_.SelectedFighter();
		if (chosen != 0) {
			if (chosen < 1 || chosen >= FieldSlots || Fighter(chosen).Active == 0) return wasOn;
			cell = { Fighter(chosen).CellX, Fighter(chosen).CellY };
		} else {
			cell = {};
		}
	}
	const std::int32_t fighter = GetCellFighter(cell.X, cell.Y);
	const std::int32_t element = GetTargetElementAt(cell.X, cell.Y, false);
	// Shows its own notice, so callers only have to return. A distance of 20 still passes and 21
	// is refused.
	const auto tooFar = [&](GridCell from) {
		if (CellDistance(from.X, from.Y, me.CellX, me.CellY) <= kLockRange) return false;
		host_.ShowNotice("Exceeded lock range", kNoticeMs);
		return true;
	};
	// A structure is preferred to a fighter on the same cell. The distance is taken to the first
	// footprint cell, so it does not depend on which part was clicked.
	if (element != 0) {
		const auto &foot = Elements[static_cast<std::size_t>(element)].Footprint;
		if (tooFar(foot.empty() ? cell : foot.front())) return wasOn;
		if (!FieldCanHitStructure(*this, 0, ActingSlot, cell)) return wasOn;
		host_.SetAutoTarget(ActingSlot, false, element);
	} else if (fighter == 0) {
		host_.ShowNotice("No target", kNoticeMs);
		return wasOn;
	} else {
		if (tooFar({ Fighter(fighter).CellX, Fighter(fighter).CellY })) return wasOn;
		if (!FieldCanHitCell(*this, 0, ActingSlot, cell)) return wasOn;
		host_.SetAutoTarget(ActingSlot, true, fighter);
	}
	host_.ApplyAutoMode(ActingSlot);
	host_.EndTargetLock();
	return wasOn;
}

// Turns a click into a command for one of the player's robots. Returning false leaves the tactic's
// fields as they were, so the player can click again; true means the choice was used up.
bool TFightField::ChooseTownTarget(std::uint8_t Mode)
{
	TownTacticFields *tactic = host_.TownTactic();
	if (tactic == nullptr || !host_.TownTargetOn() || host_.PlayerBattleState() == 0) return false;
	std::uint16_t robotId = RobotIdOfMode(Mode);
	std::int32_t robot = 0;
	std::string actor;
	// A mode from the table looks for the player's own active robot of that id. Otherwise the slot
	// stored in the tactic acts, and its id decides the mode.
	if (robotId != 0) {
		for (std::int32_t s = 1; s < FieldSlots && robot == 0; ++s) {
			const TFightHum &f = Fighter(s);
			if (f.Active != 0 && f.Id == robotId && f.Kind == 7 && f.OwnerId == static_cast<std::uint32_t>(host_.PlayerId())) robot = s;
		}
		actor = std::string(1, '\x01');
	} else if (tactic->TacticSlot != 0 && tactic->TacticSlot < FieldSlots) {
		robot = tactic->TacticSlot;
		robotId = static_cast<std::uint16_t>(Fighter(robot).Id);
		Mode = ModeOfRobot(robotId, Mode);
		// Leading byte 2 is followed by the robot's cell, one byte for each coordinate; the search
		// by mode sends a lone 1 with no cell.
		actor = { '\x02', static_cast<char>(Fighter(robot).CellX), static_cast<char>(Fighter(robot).CellY) };
	}
	// Without an acting robot there is nobody to command.
	if (robot == 0 || LayoutFlag != 0) return false;
	const TFightHum &me = Fighter(robot);
	const GridCell cell = MouseToCell(true, true);
	const std::int32_t fighter = GetCellFighter(cell.X, cell.Y);
	const std::int32_t element = GetTargetElementAt(cell.X, cell.Y, false);
	const auto refuse = [&](std::string_view Text) {
		host_.ShowNotice(Text, kNoticeMs);
		return false;
	};
	// BuildBuildingReach has to run before MoveMapAt, which only reads the stored map. A reach of
	// 0, or the 255 given for a cell off the grid, refuses the target.
	if (IsCityWarBattle() && me.Side != 2 && KeepWallUp()) {
		// The robot is seldom the commanding fighter: its reach is built for this click.
		Fighter(robot).BuildBuildingReach(false, 0, 0);
		const std::uint8_t reach = MoveMapAt(robot, cell.X, cell.Y);
		if (reach == 0 || reach == 255) return refuse("Can't attack. Target within protection area");
	}
	// A mode outside 1 to 5 sets neither flag, so marker stays 0 on a fighter or structure:
	// nothing is sent, yet the tactic is reset and true is returned.
	const bool attack = Mode >= 1 && Mode <= 4;
	const bool repair = Mode == 5;
	std::uint8_t marker = 0;
	if (fighter != 0) {
		if (attack || repair) {
			if (!FieldCanHitCell(*this, repair ? 1 : 0, robot, cell)) {
				// Looks up the reason only after the refusal. Protection is named before death,
				// and death before the wrong side.
				const TFightHum &t = Fighter(fighter);
				if (IsInProtectionArea(t.CellX, t.CellY)) return refuse("Cant attack in safe area");
				if (t.Hp <= 0) return refuse("Can't target corpse");
				return refuse(repair ? "Can't heal enemy" : "Do not attack staff");
			}
			marker = 2;
		}
	} else if (element != 0) {
		const bool sameSide = Elements[static_cast<std::size_t>(element)].Side == me.Side;
		if (attack && sameSide) return refuse("Do not attack base");
		if (repair && !sameSide) return refuse("Can't repair");
		if (attack || repair) marker = 1;
	} else {
		return refuse("No target");
	}
	if (marker != 0) {
		host_.EndTownTargetChoice();
		// The id goes low byte first: 11528 is 0x2D08 and becomes 08 2D. After it come the actor
		// bytes, the marker (1 structure, 2 fighter) and the target cell, six bytes in all, or
		// eight when the actor carries its cell.
		std::string text { static_cast<char>(robotId & 0xFF), static_cast<char>(robotId >> 8) };
		text += actor;
		text += { static_cast<char>(marker), static_cast<char>(cell.X), static_cast<char>(cell.Y) };
		tactic->TacticText = std::move(text);
		// Sent only if ending the choice really switched it off; otherwise the text stays in the
		// tactic.
		if (!host_.TownTargetOn()) {
			host_.SendTownTactic();
			tactic->TacticText.clear();
		}
	}
	tactic->TacticMode = 0;
	tactic->TacticSlot = 0;
	return true;
}

} // namespace orvel
