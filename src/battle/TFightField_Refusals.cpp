// The target refusals of the battle's commands (battle engine): the text a refused target
// shows, and the tests whether a structure or a fighter on a cell is a valid target of a skill.
#include "battle/TFightField.h"

#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

constexpr std::int32_t kRefusalMs = 1200;

} // namespace

// True means there was a target to judge, not that a text was shown: a fitting target returns true
// in silence. False covers a bad slot, a missing table, an absent structure and target 0, which
// still shows its notice. TargetIsFighter decides whether Target is a fighter slot or an index
// into Elements.
bool TFightField::ExplainBadTarget(std::int32_t ActingSlotNo, std::int32_t Target, bool TargetIsFighter)
{
	if (ActingSlotNo < 1 || ActingSlotNo > 100 || FSkill == nullptr) return false;
	if (Target == 0) {
		host_.ShowNotice("No target available", kRefusalMs);
		return false;
	}
	const TFightHum &a = Fighter(ActingSlotNo);
	const rSkillRec &skill = FSkill->GetSkillRecord(a.ChosenSkill);
	if (TargetIsFighter) {
		if (Target > 100) return false;
		const TFightHum &t = Fighter(Target);
		const bool sameSide = t.Side == a.Side;
		const char *text = nullptr;
		// The same codes as in IsValidFighterTarget: 0 foes, 1 own side, 2 anyone, 3 oneself, 5
		// own side without oneself. A new code has to be added in both.
		switch (skill.TargetKind) {
		case 0:
			if (sameSide)
				text = skill.Byte116 == 3 ? "No target available" : "Can't attack this";
			else if (t.TimedStatusCode[7] == 53 && a.ChosenSkill != 14012)
				text = "No target available";
			break;
		case 1:
			if (!sameSide) text = "Can't use on foe";
			break;
		case 2: break;
		case 3:
			// Addresses are compared, so being the same fighter means standing in the same slot.
			if (&t != &a) text = "Can only use on yourself";
			break;
		case 5:
			if (!sameSide || &t == &a) text = "Can't use on target";
			break;
		default: text = "No target available"; break;
		}
		if (text != nullptr) host_.ShowNotice(text, kRefusalMs);
		return true;
	}
	if (Target > 200 || Elements[static_cast<std::size_t>(Target)].Present == 0) return false;
	if (skill.TargetKind != 0) {
		host_.ShowNotice("Cant use on building", kRefusalMs);
		return true;
	}
	if (Elements[static_cast<std::size_t>(Target)].Side == a.Side) host_.ShowNotice("Can't attack this", kRefusalMs);
	if (FSkill->HasSkillByte52(a.ChosenSkill)) host_.ShowNotice("Can't use on target", kRefusalMs);
	return true;
}

// The answer depends on the acting fighter's ChosenSkill as well as on the arguments, so that
// field must be set before the call.
bool TFightField::IsValidStructureTarget(
    std::uint8_t TargetKind, std::int32_t ActingSlotNo, std::int32_t X, std::int32_t Y, std::int32_t) const
{
	if (ActingSlotNo < 1 || ActingSlotNo > 100 || !IsCellInGrid(X, Y)) return false;
	const std::int32_t structure = GetElementAt(X, Y);
	if (structure == 0) return false;
	const TFightHum &a = Fighter(ActingSlotNo);
	const FieldElement &e = Elements[static_cast<std::size_t>(structure)];
	if (TargetKind == 0)
		return e.Side != a.Side && !(FSkill != nullptr && FSkill->HasSkillByte52(a.ChosenSkill));
	// Skill 20065 is the one case in which a structure of one's own side is valid.
	if (TargetKind == 1) return a.ChosenSkill == 20065 && e.Side == a.Side;
	return false;
}

// Tests the target's condition first, then whether it can be reached at all, and its side last. As
// with structures, ChosenSkill takes part.
bool TFightField::IsValidFighterTarget(std::uint8_t TargetKind, std::uint8_t UseKind, std::int32_t ActingSlotNo,
    std::int32_t X, std::int32_t Y, std::int32_t) const
{
	if (ActingSlotNo < 1 || ActingSlotNo > 100 || !IsCellInGrid(X, Y)) return false;
	const std::int32_t slot = GetCellFighter(X, Y);
	if (slot == 0) return false;
	const TFightHum &a = Fighter(ActingSlotNo);
	const TFightHum &t = Fighter(slot);
	// Use kind 13 skips the whole test of life and death.
	if (UseKind != 13) {
		if (a.ChosenSkill == 14052) {
			if (!t.IsFallen()) return false;
		} else if (a.ChosenSkill == 14060) {
			if (!t.IsFallen() && t.DeadPose == 1) return false;
		} else if (UseKind == 8 ? t.Hp > 0 : t.Hp < 1) {
			// A target with 0 HP passes for use kind 8 and is refused for the others; with 1 HP it
			// is the other way round.
			return false;
		}
	}
	// Applies to every target kind, even to the fighter itself.
	if (t.WaitsNextTurn != 0 || IsInProtectionArea(X, Y)) return false;
	switch (TargetKind) {
	case 0: return t.Side != a.Side;
	case 1: return t.Side == a.Side;
	case 2: return true;
	case 3: return &t == &a;
	case 5: return t.Side == a.Side && &t != &a;
	default: return false;
	}
}

} // namespace orvel
