// A fighter's move points, move range, siege reach maps, path and per-turn reset (battle
// fighters). The maps themselves are built by the field's reach rules.
#include <algorithm>
#include <vector>

#include "actors/TEquip.h"
#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "data/TFSkill.h"
#include "data/TFormula.h"
#include "rules/TCalculator.h"

namespace orvel {

namespace {

// Works out how far a fighter can go and turns a chosen cell into a route. BuildMoveRange floods
// MoveRange outward from the fighter's cell, and CanMoveTo and TracePathTo then read that map, so
// it must be built first and again after the fighter moves. The siege builders run the same flood
// without a move limit into ReachRange. In both maps the origin holds 1 and a reached cell holds
// its cost plus 1, while 0 and 255 mean not reached.
constexpr std::uint16_t kGuardLookItem = 34031;
constexpr std::int32_t kSiegeRings = 255;

std::int32_t MoveBase(std::uint16_t MoveStat)
{
	// The curve reads no formula value, so a calculator of its own answers before start-up.
	static const TCalculator spare { rFormulaRec {} };
	return (Calculator != nullptr ? *Calculator : spare).RootCurve(MoveStat);
}

// Leaves out both unreached marks, so a cell reached at cost 3 holds 4 and passes, while 0 and 255
// fail.
bool Reached(std::uint8_t V) { return V >= 1 && V <= 254; }

// The rings of a flood from the fighter's cell; Cap < 0 relaxes every reached cell.
void FloodRings(TFightField &Field, TFightHum &F, std::span<std::uint8_t> Map, std::int32_t Rings, std::int32_t Cap)
{
	const GridCell origin { F.CellX, F.CellY };
	std::vector<std::uint8_t> before;
	for (std::int32_t s = 1; s <= Rings; ++s) {
		const GridCell a = CellStepLT(origin, s), b = CellStepRB(origin, s);
		// Once a ring box covers the whole grid every later pass repeats the same walk: a
		// pass that changed nothing ends the flood with the map it would have left.
		const bool whole = a.X <= 0 && a.Y <= 0 && b.X >= GridColumns - 1 && b.Y >= GridRows - 1;
		// The copy is needed only once the box covers the grid; before that, a pass without
		// changes does not prove that a wider one would find nothing.
		if (whole) before.assign(Map.begin(), Map.end());
		for (std::int32_t x = std::max(a.X, 0); x <= std::min(b.X, GridColumns - 1); ++x)
			for (std::int32_t y = std::max(a.Y, 0); y <= std::min(b.Y, GridRows - 1); ++y) {
				const std::uint8_t v = Map[CellMapIndex(x, y)];
				// With a cap of 6 a cell holding 7 still spreads and one holding 8 does not.
				// Neighbours marked beyond the cap are refused later by CanMoveTo.
				if (Reached(v) && (Cap < 0 || v - 1 <= Cap)) Field.RelaxFromCell(Map, x, y, F.Slot, Field.Cells.At(x, y).Height);
			}
		if (whole && std::equal(before.begin(), before.end(), Map.begin())) break;
	}
}

// The start of a flood: the origin reached and relaxed once.
void StartFlood(TFightField &Field, TFightHum &F, std::span<std::uint8_t> Map)
{
	F.FromCellX = F.CellX;
	F.FromCellY = F.CellY;
	const std::int8_t h = Field.Cells.At(F.CellX, F.CellY).Height;
	F.FromCellHeight = static_cast<std::uint8_t>(h);
	// The rings spread only from reached cells, so without this seed the flood would never begin.
	Map[CellMapIndex(F.CellX, F.CellY)] = 1;
	Field.RelaxFromCell(Map, F.CellX, F.CellY, F.Slot, h);
}

// Sets the target to 0 so that the flood can treat it as not yet reached instead of closed. A
// target off the grid is ignored.
void OpenTargetCell(std::span<std::uint8_t> Map, bool Open, std::int32_t X, std::int32_t Y)
{
	if (Open && IsCellInGrid(X, Y)) Map[CellMapIndex(X, Y)] = 0;
}

using MarkCells = void (TFightField::*)(std::int32_t, std::span<std::uint8_t>, std::uint8_t);

// Builds a siege map in ReachRange, with Mark run once before the flood and once after it. The
// result is the map; the return value is false on every path.
bool BuildSiegeReach(TFightHum &F, MarkCells Mark, bool Open, std::int32_t X, std::int32_t Y)
{
	if (FightField == nullptr || !IsCellInGrid(F.CellX, F.CellY)) return false;
	TFightField &field = *FightField;
	const std::span<std::uint8_t> map(F.ReachRange);
	std::fill(map.begin(), map.end(), 255);
	(field.*Mark)(F.Slot, map, 255);
	OpenTargetCell(map, Open, X, Y);
	StartFlood(field, F, map);
	// A cap of -1 lifts the move limit, so the flood ends when a pass over the whole grid changes
	// nothing, or after 255 rings.
	FloodRings(field, F, map, kSiegeRings, -1);
	(field.*Mark)(F.Slot, map, 1);
	return false;
}

} // namespace

// For kind 1 each of the two skills adds 1 once it is learned to its top grade, so the bonus is 0
// to 2. Other kinds use their stored NpcMoveBonus.
std::int32_t TFightHum::PassiveMoveBonus() const
{
	if (Kind != 1) return NpcMoveBonus;
	if (FightAuto == nullptr) return 0;
	std::int32_t bonus = 0;
	for (const std::uint16_t skill : { std::uint16_t { 14020 }, std::uint16_t { 14025 } }) {
		const rSkillRec *r = FightAuto->SkillRecord(skill);
		if (r != nullptr && r->Key != 0 && FightAuto->LearnedLevel(r->Key) == r->MaxGrade) ++bonus;
	}
	return bonus;
}

namespace {

// Sums the curve value, status, passive bonus and gear. Without FightAuto, status and gear count
// as 0.
std::int32_t MoveTotal(const TFightHum &F)
{
	const std::int32_t status = FightAuto != nullptr ? FightAuto->Status13703Tier(F) : 0;
	const std::int32_t gear = FightAuto != nullptr ? FightAuto->MoveBonus(F) : 0;
	return MoveBase(F.MoveStat) + status + F.PassiveMoveBonus() + gear;
}

} // namespace

std::int32_t TFightHum::FullMovePoints() const { return 2 * MoveTotal(*this); }

// Move points are twice the total, less one step while hovering. A total of 4 gives 8, or 6 when
// hovering; a total of 1 while hovering would drop to 0 and is raised to 1, giving 2.
std::int32_t TFightHum::MovePoints() const
{
	std::int32_t t = MoveTotal(*this) - (Hovering != 0 ? 1 : 0);
	if (t == 0) t = 1;
	return 2 * t;
}

// Filling with 255 makes CanMoveTo refuse each cell until a new range is built.
void TFightHum::ClearMoveRange()
{
	std::fill(MoveRange.begin(), MoveRange.end(), 255);
	ReachList.fill({});
	ReachListCount = 0;
	RouteCellsLeft = 0;
	MoveMode = 0;
}

// Floods the move range and, on a leaving walk, also picks the cell to walk to. The result is in
// MoveRange and the LeavingCell fields; the return value is false on every path.
bool TFightHum::BuildMoveRange(bool OpenTarget, std::int32_t TargetX, std::int32_t TargetY, bool Mark)
{
	if (FightField == nullptr || !IsCellInGrid(CellX, CellY)) return false;
	TFightField &field = *FightField;
	// The ring count uses the full points and the cap the current ones, so hovering lowers the cap
	// but not the area scanned.
	const std::int32_t rings = FullMovePoints();
	const std::int32_t cap = MovePoints();
	ClearMoveRange();
	const std::span<std::uint8_t> map(MoveRange);
	field.BuildPassMap(Slot, map);
	// This must follow BuildPassMap, which fills the map, and come before the flood, which reads
	// it.
	OpenTargetCell(map, OpenTarget, TargetX, TargetY);
	// Set after ClearMoveRange, which resets MoveMode to 0.
	if (Mark) MoveMode = 1;
	StartFlood(field, *this, map);
	FloodRings(field, *this, map, rings, cap);
	if (LeavingWalk == 0) return false;
	if (IsCellInGrid(TargetX, TargetY) && Reached(map[CellMapIndex(TargetX, TargetY)])) {
		LeavingCellX = static_cast<std::uint32_t>(TargetX);
		LeavingCellY = static_cast<std::uint32_t>(TargetY);
		return false;
	}
	// The target was not reached, so the reached cell nearest to it is taken. For target (10, 4),
	// cell (8, 5) at squared distance 5 beats (7, 4) at 9; on a tie the cell scanned first stays.
	const GridCell origin { CellX, CellY };
	const GridCell a = CellStepLT(origin, rings), b = CellStepRB(origin, rings);
	const auto dist = [&](std::int32_t x, std::int32_t y) {
		return (x - TargetX) * (x - TargetX) + (y - TargetY) * (y - TargetY);
	};
	GridCell best = a;
	std::int32_t d = dist(a.X, a.Y);
	for (std::int32_t x = a.X; x <= b.X; ++x)
		for (std::int32_t y = a.Y; y <= b.Y; ++y)
			if (IsCellInGrid(x, y) && Reached(map[CellMapIndex(x, y)]) && dist(x, y) < d) {
				best = { x, y };
				d = dist(x, y);
			}
	// The corner of the last ring may lie off the grid; the walk then stays where it is.
	if (!IsCellInGrid(best.X, best.Y) || !Reached(map[CellMapIndex(best.X, best.Y)])) best = origin;
	LeavingCellX = static_cast<std::uint32_t>(best.X);
	LeavingCellY = static_cast<std::uint32_t>(best.Y);
	return false;
}

bool TFightHum::BuildBuildingReach(bool OpenTarget, std::int32_t TargetX, std::int32_t TargetY)
{
	return BuildSiegeReach(*this, &TFightField::MarkBuildingCells, OpenTarget, TargetX, TargetY);
}

// Shares ReachRange with BuildBuildingReach, so each call replaces the other's map.
bool TFightHum::BuildGuardReach(bool OpenTarget, std::int32_t TargetX, std::int32_t TargetY)
{
	return BuildSiegeReach(*this, &TFightField::MarkGuardElementCells, OpenTarget, TargetX, TargetY);
}

// Builds the route backwards from the destination, which is entry 1; index 0 is not used.
// MoveRange must be current and the destination reached in it.
bool TFightHum::TracePathTo(GridCell Destination)
{
	// The move points limit the steps of this walk alone.
	StepsTaken = 0;
	ReachListCount = 1;
	ReachList[1] = Destination;
	// Off the grid, or without a field, the route is the destination alone, and Walking is still
	// set.
	if (FightField == nullptr || !IsCellInGrid(Destination.X, Destination.Y)) {
		RouteCellsLeft = ReachListCount;
		Walking = 1;
		return false;
	}
	TFightField &field = *FightField;
	GridCell c = Destination;
	const std::int32_t k = MoveRange[CellMapIndex(Destination.X, Destination.Y)];
	// The cost counts down from the destination's value to the origin's 1: a destination holding 4
	// gives passes for 4, 3, 2 and 1.
	for (std::int32_t cost = k; cost >= 1; --cost)
		field.TraceStepBack(Slot, c, ReachListCount, MoveRange, ReachList, c.X, c.Y, cost);
	RouteCellsLeft = ReachListCount;
	Walking = 1;
	// Doors along the whole route are opened now, before the walk, and the index is kept inside
	// ReachList.
	for (std::uint32_t i = 1; i <= RouteCellsLeft && i < ReachList.size(); ++i)
		field.OpenDoorAt(ReachList[i].X, ReachList[i].Y);
	return false;
}

bool TFightHum::CanMoveTo(GridCell C) const
{
	if (FightField == nullptr || !IsCellInGrid(C.X, C.Y)) return false;
	const TFightField &field = *FightField;
	// A door cell cannot be chosen as the end of a move, although a route may pass through one.
	if (field.IsDoorCell(C.X, C.Y) || field.Cells.At(C.X, C.Y).Kind == 8) return false;
	const std::int32_t o = field.CellOccupant(C.X, C.Y);
	// A cell held by this fighter's own slot does not count as occupied.
	if (o != 0 && o != Slot) return false;
	if (C == GridCell { CellX, CellY }) return false;
	const std::uint8_t v = MoveRange[CellMapIndex(C.X, C.Y)];
	// With 6 move points, values 1 to 7 pass and 8 is refused, because the stored value is the
	// cost plus 1.
	if (v == 0 || v == 255 || v - 1 > MovePoints()) return false;
	return field.CanFootprintEnter(Slot, C.X, C.Y, MoveRange, true);
}

void TFightHum::ResetTurnChoices()
{
	SelectMark = 0;
	Moved = 0;
	MoveDone = 0;
	WalkPending = 0;
	ReceptionTurnBytes = {};
	AutoTarget = 0;
	AutoTargetStructure = 0;
	AutoTargetKind = 0;
	AutoTargetFixed = 0;
	AutoTurnBytes = {};
	// Only a player goes on to the look slots, where each worn item 34031 is cleared at the reset.
	if (!IsPlayer()) return;
	for (std::size_t i = 0; i < LookSlot.size(); ++i)
		if (LookSlot[i] != nullptr && LookSlot[i]->ItemId == kGuardLookItem) LookSlot[i]->Clear();
}

} // namespace orvel
