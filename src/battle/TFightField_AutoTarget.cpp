// The automatic choice of a fighter's target and of the cell it walks to this turn to use
// its skill on it (battle engine).
#include <algorithm>
#include <limits>
#include <vector>

#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "data/TFSkill.h"

namespace orvel {

namespace {

constexpr std::int32_t kApproachBox = 20;
constexpr std::int32_t kSplashReach = 11;
constexpr std::size_t kSplashMax = 5;

bool RemoteActive() { return FightAuto != nullptr && FightAuto->AutoPlayRunning() && FightAuto->RemoteControl(); }

GridCell CellOf(const TFightHum &F) { return { F.CellX, F.CellY }; }

bool IsDiagonal(std::uint8_t Dir) { return Dir == GridDirRT || Dir == GridDirRB || Dir == GridDirLB || Dir == GridDirLT; }

} // namespace

// Settles AutoTarget and AutoTargetStructure for this turn. A usable locked target comes first,
// then the fighter already held if the skill reaches it from here, then a search over the hostile
// fighters. The nearest structure is chosen as well, unless the lock or the remote line rule has
// returned earlier.
void TFightField::ChooseAutoTarget(std::int32_t Slot, std::uint16_t SkillId)
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr) return;
	TFightHum &a = Fighter(Slot);
	std::vector<std::int32_t> hostile;
	for (std::int32_t i = 1; i < FieldSlots; ++i)
		if (IsHostileTarget(Slot, i, true)) hostile.push_back(i);
	// In a map battle the search below keeps the first fighter it may take, so this order by PosY
	// decides the target there; equal PosY values stay in slot order.
	std::stable_sort(hostile.begin(), hostile.end(), [this](std::int32_t l, std::int32_t r) { return Fighter(l).PosY < Fighter(r).PosY; });
	if (FightAuto->AutoSetting(Slot, 1) != 0) {
		if (a.AutoTargetFixed != 0) return;
		a.AutoTargetKind = static_cast<std::uint8_t>(FightAuto->AutoSetting(Slot, 4));
		const auto locked = static_cast<std::uint32_t>(std::max(FightAuto->AutoSetting(Slot, 3), 0));
		std::uint32_t *field = a.AutoTargetKind == 1 ? &a.AutoTarget : a.AutoTargetKind == 2 ? &a.AutoTargetStructure : nullptr;
		if (field != nullptr) *field = locked;
		if (UseLockedTarget(Slot, SkillId)) {
			a.AutoTargetFixed = 1;
			return;
		}
		// The locked target cannot be used now, so it is taken out of the same field again and the
		// ordinary choice below starts without it.
		a.AutoTargetKind = 0;
		if (field != nullptr) *field = 0;
	}
	const std::uint8_t member = AutoRecordSlot(Slot);
	const AutoPlaySetBytes record = FightAuto->AutoPlaySetOf(member);
	const bool rotation = RemoteActive() && record[12] != 0 && hostile.size() > 1;
	const auto passedOver = [&](std::int32_t t) { return rotation && FightAuto->RotationPassesOver(member, t); };
	bool current = false;
	if (a.AutoTarget >= 1 && a.AutoTarget <= 100) {
		const TFightHum &t = Fighter(static_cast<std::int32_t>(a.AutoTarget));
		current = IsCellInSkillArea(*this, a.BodySize, a.CellX, a.CellY, t.CellX, t.CellY, SkillId, a.SkillLevelOf(SkillId, false))
		    && !passedOver(static_cast<std::int32_t>(a.AutoTarget));
	}
	std::int32_t best = std::numeric_limits<std::int32_t>::max();
	const auto store = [&](std::int32_t t, std::int32_t d) {
		a.AutoTarget = static_cast<std::uint32_t>(t);
		best = d;
		FightAuto->RecordRotationTarget(member, t);
	};
	if (!current) {
		const rSkillRec *r = FightAuto->SkillRecord(SkillId);
		if (RemoteActive() && RemoteLineRule != 0 && MapBattle() && (r == nullptr || r->TargetKind == 0)) {
			if (const std::int32_t t = FightAuto->FindRemoteLineTarget(hostile.data(), static_cast<std::int32_t>(hostile.size())); t != 0) {
				store(t, CellDistance(a.CellX, a.CellY, Fighter(t).CellX, Fighter(t).CellY));
				return;
			}
		}
		bool stored = false;
		std::int32_t passed = 0;
		for (const std::int32_t i : hostile) {
			if (!IsHostileTarget(Slot, i, true)) continue;
			const std::int32_t d = CellDistance(Fighter(i).CellX, Fighter(i).CellY, a.CellX, a.CellY);
			if (!stored) {
				if (passedOver(i)) {
					// The first fighter passed over is kept as a fallback, so a target is still
					// found when rotation rejects the whole list.
					if (passed == 0) passed = i;
					continue;
				}
				store(i, d);
				stored = true;
			} else if (!MapBattle() && d < best) {
				// Outside a map battle the nearest fighter wins and a tie leaves the earlier one:
				// distances 7, 4 and 4 store the first, then the second, and skip the third.
				store(i, d);
			}
		}
		if (!stored && passed != 0)
			store(passed, CellDistance(Fighter(passed).CellX, Fighter(passed).CellY, a.CellX, a.CellY));
	}
	ChooseNearestHostileStructure(Slot, SkillId);
}

// Keeps the hostile structure whose first footprint cell is nearest to the fighter. With none
// found AutoTargetStructure is left as it was, so an earlier choice can remain. The skill id is
// not used.
void TFightField::ChooseNearestHostileStructure(std::int32_t Slot, std::uint16_t)
{
	if (Slot < 1 || Slot > 100) return;
	TFightHum &a = Fighter(Slot);
	bool stored = false;
	std::int32_t best = 0;
	for (std::int32_t j = 1; j <= ElementCount && j < FieldElements; ++j) {
		if (!IsHostileTarget(Slot, j, false)) continue;
		const FieldElement &e = Elements[static_cast<std::size_t>(j)];
		if (e.Side == 0) break;
		if (e.Footprint.empty()) continue;
		const std::int32_t d = CellDistance(e.Footprint.front().X, e.Footprint.front().Y, a.CellX, a.CellY);
		if (!stored || d < best || (d == best && host_.Random(100) + 1 > 50)) {
			a.AutoTargetStructure = static_cast<std::uint32_t>(j);
			best = d;
			stored = true;
		}
	}
}

// Tests the target locked in the settings: setting 4 tells fighter (1) or structure (2), setting 3
// gives its slot or index. The reach call is made only for a target that is hostile now. With
// another kind the result is false.
bool TFightField::UseLockedTarget(std::int32_t Slot, std::uint16_t SkillId)
{
	if (Slot < 1 || Slot > 100 || FightAuto == nullptr || FightAuto->AutoSetting(Slot, 1) == 0) return false;
	const std::int32_t target = FightAuto->AutoSetting(Slot, 3);
	switch (FightAuto->AutoSetting(Slot, 4)) {
	case 1: return IsHostileTarget(Slot, target, true) && AutoReachFighter(Slot, SkillId, target, true);
	case 2: return IsHostileTarget(Slot, target, false) && AutoReachStructure(Slot, SkillId, target, true);
	default: return false;
	}
}

// Looks for the cheapest cell from which the skill can hit the target and gives the cell to walk
// to in Out. For a valid slot, Out stays the fighter's own cell when nothing qualifies.
// TargetFromCell and UseLock decide where the target is taken from.
void TFightField::SearchApproachCell(std::int32_t Slot, GridCell Target, GridCell &Out, bool TargetFromCell, bool UseLock,
    bool TargetIsFighter, std::uint16_t SkillId)
{
	Out = Target;
	if (Slot < 1 || Slot > 100) return;
	TFightHum &a = Fighter(Slot);
	const GridCell own = CellOf(a);
	Out = own;
	a.AutoPath.fill({});
	if (!IsCellInGrid(own.X, own.Y)) return;
	// The pass map has to come first: both calls work on the same MoveRange, and the scan below
	// reads the finished costs from it.
	BuildPassMap(Slot, a.MoveRange);
	BuildMoveCostMap(Slot, own, true, a.MoveRange);
	const std::int32_t allowance = a.MovePoints();
	std::int32_t fighter = 0, structure = 0;
	if (TargetFromCell) {
		a.AutoTarget = 0;
		a.AutoTargetStructure = 0;
		if (IsCellInGrid(Target.X, Target.Y) && (fighter = CellOccupant(Target.X, Target.Y)) != 0) {
			a.AutoTarget = static_cast<std::uint32_t>(fighter);
			TargetIsFighter = true;
		} else if ((structure = GetTargetElementAt(Target.X, Target.Y, false)) != 0) {
			a.AutoTargetStructure = static_cast<std::uint32_t>(structure);
			TargetIsFighter = false;
		} else {
			return;
		}
	} else if (UseLock && FightAuto != nullptr) {
		const std::int32_t kind = FightAuto->AutoSetting(Slot, 4), locked = FightAuto->AutoSetting(Slot, 3);
		if (kind == 1) fighter = locked;
		if (kind == 2) structure = locked;
	} else {
		fighter = static_cast<std::int32_t>(a.AutoTarget);
		structure = static_cast<std::int32_t>(a.AutoTargetStructure);
	}
	if (TargetIsFighter ? (fighter < 1 || fighter > 100) : (structure < 1 || structure >= FieldElements)) return;
	if (!TargetIsFighter && Elements[static_cast<std::size_t>(structure)].Footprint.empty()) return;
	const TFightHum *t = TargetIsFighter ? &Fighter(fighter) : nullptr;
	std::vector<std::int32_t> splash;
	if (t != nullptr && !TargetFromCell)
		for (std::int32_t i = 1; i < FieldSlots && splash.size() < kSplashMax; ++i) {
			const TFightHum &f = Fighter(i);
			if (f.Id != 0 && f.Kind != 0 && (f.Side == t->Side || f.Side == 4) && f.Hp > 0
			    && CellDistance(f.CellX, f.CellY, t->CellX, t->CellY) < kSplashReach)
				splash.push_back(i);
		}
	const rSkillRec *r = FightAuto != nullptr ? FightAuto->SkillRecord(SkillId) : nullptr;
	const bool area = r != nullptr && r->Byte116 != 0 && !TargetFromCell;
	const bool lineKind = r != nullptr && (r->Byte114 == 1 || r->Byte114 == 5 || r->Byte114 == 8);
	std::int32_t bestCost = std::numeric_limits<std::int32_t>::max(), bestHits = 0;
	bool taken = false;
	GridCell best = own;
	const GridCell from = CellStepLT(own, kApproachBox), to = CellStepRB(own, kApproachBox);
	for (std::int32_t x = std::max(from.X, 0); x <= std::min(to.X, GridColumns - 1); ++x)
		for (std::int32_t y = std::max(from.Y, 0); y <= std::min(to.Y, GridRows - 1); ++y) {
			const GridCell c { x, y };
			const std::uint8_t v = a.MoveRange[CellMapIndex(x, y)];
			// A map value is the cost plus one, and 0 and 255 are not entered. With an allowance
			// of 4, values up to 5 pass, as 5 - 1 = 4.
			if (c == own || v < 1 || v > 254 || v - 1 > allowance || !CanFootprintEnter(Slot, x, y, a.MoveRange, true)) continue;
			const std::int32_t cost = v - 1;
			GridCell hit;
			// Only a strictly cheaper cell is looked at, so of two cells with equal cost the one
			// taken first stays.
			if (cost >= bestCost || !FindSkillHitCell(Slot, x, y, hit, SkillId, TargetIsFighter, fighter)) continue;
			if (area) {
				std::int32_t hits = 0;
				for (const std::int32_t s : splash) {
					GridCell ignored;
					if (FindSkillHitCell(Slot, x, y, ignored, SkillId, true, s)) ++hits;
				}
				// An area skill takes a cheaper cell only if it hits no fewer fighters. Holding
				// cost 5 with 2 hits, a cell of cost 3 with 1 hit is skipped, one with 3 hits is
				// taken, and one with 2 goes to the tie rules.
				if (hits < bestHits) continue;
				if (hits == bestHits && taken) {
					if (RemoteLineRule != 0 && lineKind && !IsDiagonal(DirOnLineTo(hit.X, hit.Y, x, y, 50))) continue;
					if (host_.Random(100) < 50) continue;
				}
				bestHits = hits;
			}
			bestCost = cost;
			best = c;
			taken = true;
		}
	if (taken) WalkablePathEnd(Slot, best, Out, false);
}

// Traces the path back from Goal and gives the cell where the walk ends, or the fighter's own cell
// if nothing on the path can be entered. With Rebuild false, MoveRange must already hold this
// fighter's costs from its present cell.
void TFightField::WalkablePathEnd(std::int32_t Slot, GridCell Goal, GridCell &Out, bool Rebuild)
{
	if (Slot < 1 || Slot > 100) return;
	TFightHum &a = Fighter(Slot);
	const GridCell own = CellOf(a);
	Out = own;
	if (!IsCellInGrid(own.X, own.Y) || !IsCellInGrid(Goal.X, Goal.Y)) return;
	if (Rebuild) {
		BuildPassMap(Slot, a.MoveRange);
		BuildMoveCostMap(Slot, own, true, a.MoveRange);
	}
	const std::int32_t allowance = a.MovePoints();
	a.AutoPath.fill({});
	a.AutoPath[1] = Goal;
	std::uint32_t depth = 1;
	GridCell c = Goal;
	for (std::int32_t cost = a.MoveRange[CellMapIndex(Goal.X, Goal.Y)]; cost >= 1; --cost)
		TraceStepBack(Slot, c, depth, a.MoveRange, a.AutoPath, c.X, c.Y, cost);
	const auto walkable = [&](GridCell p) {
		if (!IsCellInGrid(p.X, p.Y)) return false;
		const std::int32_t cost = a.MoveRange[CellMapIndex(p.X, p.Y)] - 1;
		return cost >= 1 && cost <= allowance && CanFootprintEnter(Slot, p.X, p.Y, a.MoveRange, true);
	};
	GridCell pick = Goal;
	// Entry 1 is the goal and later entries lead back toward the fighter, so the first walkable
	// entry ends the walk as near to the goal as the path allows.
	for (std::uint32_t i = 1; i <= depth && i < a.AutoPath.size(); ++i)
		if (walkable(a.AutoPath[i])) {
			pick = a.AutoPath[i];
			break;
		}
	// Goal is still in pick when no traced cell passed, so the range is tested again. The cell
	// must also be empty or held by this fighter.
	const std::uint8_t v = a.MoveRange[CellMapIndex(pick.X, pick.Y)];
	const std::int32_t o = CellOccupant(pick.X, pick.Y);
	if (v != 255 && v - 1 >= 1 && v - 1 <= allowance && (o == 0 || o == Slot)) Out = pick;
}

} // namespace orvel
