// The battle field's skill ranges, areas and targets (battle engine).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/Fivra_MotionSkill.h"
#include "battle/TFightField.h"
#include "data/TFSkill.h"

namespace orvel {

// ---- The skill-area test's questions.

SkillAreaFields TFightField::SkillFields(std::uint16_t SkillId) const
{
	// The names cross over here: the area test's AreaKind is filled from the record's RangeKind,
	// and its OwnCellFlag from the record's AreaKind.
	const FieldSkill s = host_.SkillRecord(host_.SkillIndexOfId(SkillId));
	SkillAreaFields f;
	f.TargetKind = s.TargetKind;
	f.MinDistance = s.MinDistance;
	f.AreaKind = s.RangeKind;
	f.OwnCellFlag = s.AreaKind;
	return f;
}

// A cell off the grid counts as not blocked, so callers have to check the bounds themselves.
bool TFightField::IsCellBlocked(std::int32_t X, std::int32_t Y) const
{
	return IsCellInGrid(X, Y) && TrapGrid.At(X, Y) != 0;
}

SkillAreaFighter TFightField::FighterFields(std::int32_t Slot) const
{
	if (Slot < 0 || Slot >= FieldSlots) return {};
	const TFightHum &f = Fighter(Slot);
	return { f.Side, f.ChosenItem, 0, f.Statuses[2].Code, f.Statuses[3].Code };
}

// Returns 255 for a slot outside 1 to 100 or a cell off the grid, a value ChooseTownTarget refuses
// along with 0.
std::uint8_t TFightField::MoveMapAt(std::int32_t Slot, std::int32_t X, std::int32_t Y) const
{
	// The fighter's siege reach map, rebuilt by the turn, the skill choice and the field's
	// messages; no map is read off the grid.
	if (Slot < 1 || Slot > 100 || !IsCellInGrid(X, Y)) return 255;
	return Fighter(Slot).ReachRange[CellMapIndex(X, Y)];
}

// The span points into objects_, which the next call clears and refills, so it must not be kept
// across calls. Absent structures stay in the list with their first field false, so entry n
// belongs to slot n + 1.
std::span<const SkillAreaObject> TFightField::Objects() const
{
	objects_.clear();
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		objects_.push_back(
		    { e.Present != 0 && e.Live != 0, e.BuildingId, e.Broken != 0, e.Solid != 0, e.MaxDamage, e.Name });
	}
	return objects_;
}

std::int32_t TFightField::BuildingCost(std::int32_t BuildingNo, std::int32_t Level) const
{
	return host_.BuildingCost(BuildingNo, Level);
}

// Only the low 16 bits are kept: 70000 would come out as 4464.
std::uint16_t TFightField::CurrentMapNumber() const { return static_cast<std::uint16_t>(host_.PlayerMapNo() & 0xFFFF); }

// ---- Ranges and areas.

void TFightField::MarkRange(std::int32_t Slot, const FieldSkill &Skill, std::int32_t Level, std::uint8_t Marker)
{
	if (Slot < 0 || Slot >= FieldSlots) return;
	const TFightHum &f = Fighter(Slot);
	const RangeWalk walk { Skill.RangeKind, Level, f.BodySize, Skill.MinDistance, false };
	// The visitor returns false so that the walk goes on to the end and the whole range is drawn.
	WalkRange(
	    walk, { f.CellX, f.CellY }, [this](GridCell c) { return IsUsableCell(c); },
	    [&](GridCell c) {
		    DrawCellMarker(c.X, c.Y, Marker);
		    return false;
	    });
}

bool TFightField::IsCellInRange(std::int32_t Slot, const FieldSkill &Skill, std::int32_t Level, GridCell Target) const
{
	if (Slot < 0 || Slot >= FieldSlots) return false;
	const TFightHum &f = Fighter(Slot);
	return IsCellInSkillArea(*this, f.BodySize, f.CellX, f.CellY, Target.X, Target.Y, Skill.Id, Level);
}

// Draws the cells a skill would cover at this aim. With the aim out of range nothing is drawn,
// except for area kind 99.
void TFightField::MarkSkillArea(std::int32_t Slot, std::int32_t SkillIndex, bool AimInRange, GridCell Aim)
{
	if (Slot < 0 || Slot >= FieldSlots) return;
	const FieldSkill skill = host_.SkillRecord(SkillIndex);
	if (!AimInRange && skill.AreaKind != 99) return;
	const TFightHum &f = Fighter(Slot);
	const std::int32_t level = f.SkillLevelOf(0, false);
	const AreaWalk walk { skill.AreaKind, skill.RangeKind, AreaSizeOf(skill.AreaKind, level), f.BodySize, false };
	WalkArea(
	    walk, { f.CellX, f.CellY }, Aim, [this](GridCell c) { return IsUsableCell(c); },
	    [&](GridCell c, AreaCellTest test) {
		    // The walk says which cells need a range test; those passed with None are drawn
		    // without one.
		    if (test == AreaCellTest::None || IsCellInRange(Slot, skill, level, c)) DrawCellMarker(c.X, c.Y, 3);
		    return false;
	    });
}

// ---- Targets.

namespace {

bool TargetsFriends(std::uint8_t TargetKind) { return TargetKind == 1 || TargetKind == 3 || TargetKind == 5; }
// A status-53 fighter counts at once for these skills, else it waits until another target is found.
bool HitsHiddenAtOnce(const FieldSkill &s)
{
	// Waiting applies only to Byte29 values 1, 2 and 24, and skill 14012 is exempt even with one
	// of those.
	return !(s.Byte29 == 1 || s.Byte29 == 2 || s.Byte29 == 24) || s.Id == 14012;
}
// Fighters beyond this number are dropped, so they are neither marked nor counted.
constexpr std::size_t kMaxDeferred = 50;

} // namespace

// Handles one cell of the area. Mode 1 starts the hit displays, 2 marks targets, 4 counts them,
// and 3 stops at the first one. Found, Count, Stop and Deferred belong to CollectSkillTargets and
// build up over the cells of one call.
void TFightField::HandleTargetCell(std::uint8_t Mode, GridCell C, const FieldSkill &Skill, const TFightHum &Actor,
    std::vector<std::int32_t> &Deferred, std::int32_t &Count, bool &Found, bool &Stop)
{
	if (Stop) return;
	const std::int32_t element = GetTargetElementAt(C.X, C.Y, true);
	// A structure other than a road shields the fighter on its cell, who then cannot be hit,
	// marked or counted.
	const bool shielded = element != 0 && Elements[static_cast<std::size_t>(element)].BuildingId != kRoad;
	const bool canHitStructure = element != 0 && FieldCanHitStructure(*this, Skill.TargetKind, Actor.Slot, C, Skill.Id);
	const auto canHitCell = [&] { return FieldCanHitCell(*this, Skill.TargetKind, Actor.Slot, C, Skill.Byte29, Skill.Id); };
	// Returns without touching Found, so CollectSkillTargets answers false in mode 1 even when
	// hits were started.
	if (Mode == 1) {
		if (element != 0 && canHitStructure) {
			// A skill without a motion record reads the empty record 0: time 0, shown at once.
			const TSkillMotionRec *motion
			    = Fivra_MotionSkill != nullptr ? Fivra_MotionSkill->Find(Skill.HitMotion) : nullptr;
			Elements[static_cast<std::size_t>(element)].StartHit(
			    motion != nullptr ? motion->MotionTime : 0, host_.FrameTime());
		}
		if (!shielded && canHitCell()) MarkFighterHit(C, host_.SkillIndexOfId(Skill.Id));
		return;
	}
	// A structure makes the search succeed but does not raise Count, which is for fighters.
	if ((Mode == 2 || Mode == 4) && element != 0 && canHitStructure) Found = true;
	bool cellDone = false;
	if (!shielded && canHitCell()) {
		const std::uint8_t s = GetCellFighter(C.X, C.Y);
		TFightHum &f = Fighter(s);
		// For the skills that do not wait, such a fighter sets Found only; it gets no mark and
		// does not raise Count here.
		if (f.Statuses[4].Code == 53) {
			if (HitsHiddenAtOnce(Skill))
				Found = true;
			else if (Deferred.size() < kMaxDeferred)
				Deferred.push_back(s);
			// Keeps mode 3 from going on to test a structure on the same cell.
			cellDone = true;
		} else if (TFSkill::IsSkill14076Group(Skill.Id) && (f.Statuses[1].Code != 0 || f.Statuses[2].Code != 0 || f.Statuses[3].Code != 0)) {
			// Skills of this group pass over a fighter who already has a status in places 1 to 3,
			// and the cell yields no target.
			cellDone = true;
		} else if (Mode == 2) {
			f.TargetMark = TargetsFriends(Skill.TargetKind) ? 4 : 2;
			f.TargetMark2 = 0;
			if (LayoutFlag != 0) f.LayoutTarget = 1;
			Found = true;
		} else if (Mode == 4) {
			++Count;
			Found = true;
		} else {
			Stop = true;
			Found = true;
			cellDone = true;
		}
	}
	if (Mode == 3 && !cellDone && element != 0 && canHitStructure) {
		Stop = true;
		Found = true;
	}
}

// Runs HandleTargetCell over the cells the skill reaches and returns whether a target was found.
// Modes 2 and 4 need the extra pass at the end, because waiting fighters can be settled only when
// all cells are known.
bool TFightField::CollectSkillTargets(std::uint8_t Mode, std::int32_t, std::int32_t, std::int32_t AimX,
    std::int32_t AimY, std::int32_t, std::int32_t Slot, std::int32_t SkillIndex)
{
	// Cleared before the early returns, so a failed count leaves 0 and not the previous result.
	if (Mode == 4) AreaScratch = 0;
	if (Slot < 0 || Slot >= FieldSlots) return false;
	const TFightHum &actor = Fighter(Slot);
	if (actor.ChosenSkill == 0) return false;
	const FieldSkill skill = host_.SkillRecord(SkillIndex);
	// Mode 1 uses the level stored with the action; the others use the fighter's current skill
	// level.
	const std::int32_t level = Mode == 1 ? actor.ActionLevel : actor.SkillLevelOf(0, false);
	bool found = false, stop = false;
	std::int32_t count = 0;
	std::vector<std::int32_t> deferred;
	const auto handle = [&](GridCell c) { HandleTargetCell(Mode, c, skill, actor, deferred, count, found, stop); };
	const auto inRange = [&](GridCell c) { return IsCellInRange(Slot, skill, level, c); };
	const GridCell own { actor.CellX, actor.CellY };

	// Area kind 3 ignores the aim and tries all active fighters of the wanted side, then the
	// structures, keeping the cells in range.
	if (skill.AreaKind == 3) {
		for (std::int32_t s = 0; s < FieldSlots && !stop; ++s) {
			const TFightHum &f = Fighter(s);
			// Target kind 0 keeps the other side; any other kind keeps the actor's own.
			if (f.Active == 0 || ((f.Side == actor.Side) != (skill.TargetKind != 0))) continue;
			const std::int32_t r = f.BodySize;
			// Odd sizes from 3 up are tested cell by cell. For size 3, d is 1: the walk starts one
			// step RB of the centre and takes three steps along LT, each with one cell to either
			// side, nine cells in all. Other sizes test only the fighter's own cell.
			if (r >= 3 && r % 2 == 1) {
				const std::int32_t d = (r - 1) / 2;
				GridCell start = CellStepDir(f.CellX, f.CellY, d, GridDirRB);
				for (std::int32_t n = 0; n < r && !stop; ++n) {
					if (inRange(start)) handle(start);
					for (std::int32_t k = 1; k <= d; ++k)
						for (const std::uint8_t dir : { GridDirRT, GridDirLB }) {
							const GridCell c = CellStepDir(start.X, start.Y, k, dir);
							if (inRange(c)) handle(c);
						}
					start = CellStepDir(start.X, start.Y, 1, GridDirLT);
				}
			} else if (inRange({ f.CellX, f.CellY })) {
				handle({ f.CellX, f.CellY });
			}
		}
		for (std::int32_t i = 1; i <= ElementCount && i < FieldElements && !stop; ++i) {
			const FieldElement &e = Elements[static_cast<std::size_t>(i)];
			// Only standing structures count: present, unbroken, live and not solid.
			if (e.Present == 0 || e.Broken != 0 || e.Live == 0 || e.Solid != 0) continue;
			for (const GridCell c : e.Footprint)
				if (inRange(c)) handle(c);
		}
	} else {
		const AreaWalk walk { skill.AreaKind, skill.RangeKind, AreaSizeOf(skill.AreaKind, level), actor.BodySize,
			true };
		const bool walked = WalkArea(
		    walk, own, { AimX, AimY }, [this](GridCell c) { return IsUsableCell(c); },
		    [&](GridCell c, AreaCellTest test) {
			    if (test == AreaCellTest::None || inRange(c)) handle(c);
			    // Ends the walk as soon as mode 3 has its target.
			    return stop;
		    });
		if (!walked) return false;
	}
	// Waiting fighters join only if something else was found. Two of them alone give a count of 0;
	// together with one ordinary fighter the count is 3.
	if ((Mode == 2 || Mode == 4) && found)
		for (const std::int32_t s : deferred) {
			if (Mode == 4) {
				++count;
				continue;
			}
			TFightHum &f = Fighter(s);
			// Friends who waited get mark 1, where HandleTargetCell gives 4; enemies get 2 in both
			// places.
			f.TargetMark = TargetsFriends(skill.TargetKind) ? 1 : 2;
			f.TargetMark2 = 0;
			if (LayoutFlag != 0) f.LayoutTarget = 1;
		}
	if (Mode == 4) AreaScratch = count;
	return found;
}

// Expects a fighter on the cell: an empty one would give slot 0 and flag that entry.
// HandleTargetCell makes sure of it through FieldCanHitCell.
void TFightField::MarkFighterHit(GridCell C, std::int32_t SkillIndex)
{
	if (!IsCellInGrid(C.X, C.Y)) return;
	TFightHum &f = Fighter(GetCellFighter(C.X, C.Y));
	const FieldSkill skill = host_.SkillRecord(SkillIndex);
	// A fallen fighter is flagged only by skills with Byte29 of 8 or by the three ids listed.
	if (f.Hp < 1 && !(skill.Byte29 == 8 || skill.Id == 10024 || skill.Id == 14052 || skill.Id == 14060)) return;
	if (f.HitImmune != 0) return;
	if (skill.Byte29 == 8) {
		if (const std::int32_t n = host_.NpcVoiceNo(f.NpcNumber); n != 0) {
			// Voice number 7 gives "2007_bt61.ogg". It is played only if the voice packs hold it,
			// since not all numbers need have a recording.
			char name[32];
			std::snprintf(name, sizeof name, "20%.2d_bt61.ogg", static_cast<int>(n));
			if (host_.IsVoiceInPacks(name)) host_.PlaySound(name);
		}
	}
	f.HitFlag = 1;
	f.HitMotion = host_.MotionIndex(skill.HitMotion);
}

} // namespace orvel
