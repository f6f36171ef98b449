// Reach maps of the battle grid (battle engine): the pass map of one fighter, the move-cost
// flood, the trace back, footprints, contact, the skill hit cell and the small target tests.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"

namespace orvel {

FightAutoHost *FightAuto = nullptr;

namespace {

// The reach maps hold 255 for blocked, 0 for open but not reached, and 1 to 254 for a cost. The
// flood and the trace rely on these three ranges.
constexpr std::uint8_t kBlocked = 255;
constexpr std::uint8_t kStatusStepOnly = 183;
// Bounds the trace's depth counter independently of the caller's array, whose size is checked
// separately before each write.
constexpr std::uint32_t kTraceDepthCap = 50;
constexpr std::int32_t kFloodPasses = 20;

bool CarriesStepOnly(const TFightHum &F)
{
	return F.Statuses[2].Code == kStatusStepOnly || F.Statuses[3].Code == kStatusStepOnly;
}

std::int32_t FootprintRadius(std::uint8_t BodySize)
{
	// Only odd sizes from 3 up cover more than one cell: 3 gives 1 and 5 gives 2, while 1, 2 and 4
	// give 0.
	return BodySize >= 3 && BodySize % 2 == 1 ? (BodySize - 1) / 2 : 0;
}

bool IsGateName(std::string_view Name) { return Name == "21010" || Name == "21150" || Name == "21120"; }

// Note that Solid must be 0 here. An element that fails this test neither blocks the pass map nor
// counts as a hostile target.
bool Stands(const FieldElement &E) { return E.Present != 0 && E.Broken == 0 && E.Live != 0 && E.Solid == 0; }

// False as long as no FightAuto is set, so the flat movement in RelaxFromCell is then off.
bool MeetsJobRule(const TFightHum &F) { return FightAuto != nullptr && FightAuto->MeetsJobStatRule(F); }

} // namespace

bool IsStartOrNeighbour(GridCell Start, GridCell C)
{
	if (C == Start) return true;
	// All eight directions count here, while IsSameOrAdjacentCell accepts just the four diagonal
	// steps. Swapping the two would change the step-only rule or contact.
	for (const GridCell n : { CellStepRT(Start, 1), CellStepRB(Start, 1), CellStepLT(Start, 1), CellStepLB(Start, 1),
	         CellStepT(Start, 1), CellStepB(Start, 1), CellStepL(Start, 1), CellStepR(Start, 1) })
		if (n == C) return true;
	return false;
}


bool IsSameOrAdjacentCell(GridCell A, GridCell B)
{
	return A == B || CellStepRT(A, 1) == B || CellStepRB(A, 1) == B || CellStepLT(A, 1) == B || CellStepLB(A, 1) == B;
}

std::vector<GridCell> FootprintCells(GridCell Centre, std::uint8_t BodySize)
{
	const std::int32_t r = FootprintRadius(BodySize);
	if (r == 0) return { Centre };
	std::vector<GridCell> out;
	out.reserve(static_cast<std::size_t>(BodySize) * BodySize);
	// Starts r steps RB of the centre and moves LT row by row, adding r cells to each side of the
	// row's middle. Size 3 gives 3 rows of 3 cells. Cells may lie off the grid, so callers must
	// check them.
	GridCell row = CellStepRB(Centre, r);
	for (std::int32_t i = 0; i < BodySize; ++i) {
		out.push_back(row);
		for (std::int32_t k = 1; k <= r; ++k) {
			out.push_back(CellStepRT(row, k));
			out.push_back(CellStepLB(row, k));
		}
		row = CellStepLT(row, 1);
	}
	return out;
}

// ---- Pass maps.

bool TFightField::IsStructureOpenFor(std::int32_t Index, std::uint8_t Side, std::span<std::uint8_t> Map)
{
	const FieldElement &e = Elements[static_cast<std::size_t>(Index)];
	const bool gate = IsGateOrDoor(e);
	// False means the structure blocks. Gates and doors open for their own side; the named
	// structures open for side 2 only.
	if (!gate && !IsGateName(e.Name) && e.Name != "21441") return false;
	if (gate && e.Side != Side) return false;
	if ((IsGateName(e.Name) || e.Name == "21441") && Side != 2) return false;
	if (!IsCellInGrid(e.CellX, e.CellY)) return false;
	// Even in an open structure the origin cell stays blocked when the structure belongs to
	// another side. The rest of its footprint can still be passed.
	if ((e.BuildingId != 0 || e.KindWord == 23036) && e.Live != 0 && e.Solid == 0 && e.Side != Side)
		Map[CellMapIndex(e.CellX, e.CellY)] = kBlocked;
	// BuildPassMap calls this once per footprint cell, so the same index arrives several times in
	// a row. Comparing with the last entry is enough to keep it listed once.
	if ((DoorList.empty() || DoorList.back() != Index) && DoorList.size() < FieldElements - 1)
		DoorList.push_back(static_cast<std::uint8_t>(Index));
	return true;
}

bool TFightField::BuildPassMap(std::int32_t Slot, std::span<std::uint8_t> Map)
{
	if (Slot < 1 || Slot > 100 || Map.size() < TFightHum::CellMapSize) return false;
	const TFightHum &me = Fighter(Slot);
	const GridCell own { me.CellX, me.CellY };
	// A fighter with the step-only status starts from a fully blocked map, in which just its own
	// cell and the eight around it take their walk mask values.
	if (CarriesStepOnly(me)) {
		std::fill(Map.begin(), Map.end(), kBlocked);
		for (std::int32_t x = 0; x < GridColumns; ++x)
			for (std::int32_t y = 0; y < GridRows; ++y)
				if (IsStartOrNeighbour(own, { x, y })) Map[CellMapIndex(x, y)] = WalkMask.At(x, y);
	} else {
		std::copy(WalkMask.Cells.begin(), WalkMask.Cells.end(), Map.begin());
	}
	// The list belongs to the latest pass map and is refilled by IsStructureOpenFor in the loop
	// below.
	DoorList.clear();
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		// Roads never block; they make cells cheaper for side 2 in RelaxFromCell.
		if (!Stands(e) || e.BuildingId == kRoad) continue;
		for (const GridCell c : e.Footprint)
			if (IsCellInGrid(c.X, c.Y) && !IsStructureOpenFor(i, me.Side, Map)) Map[CellMapIndex(c.X, c.Y)] = kBlocked;
	}
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &f = Fighter(s);
		// Only living fighters of another side block, with their whole footprint. Fighters of the
		// same side can be walked through at this stage, so ending a move on one must be checked
		// elsewhere.
		if (f.Id == 0 || f.Side == me.Side || f.Hp <= 0) continue;
		for (const GridCell c : FootprintCells({ f.CellX, f.CellY }, f.BodySize))
			if (IsCellInGrid(c.X, c.Y)) Map[CellMapIndex(c.X, c.Y)] = kBlocked;
	}
	// A fighter already inside a protection area is not held back by the areas; otherwise its
	// surroundings would be closed to it.
	if (!HasProtectionAreas() || IsInProtectionArea(own.X, own.Y)) return true;
	const rFightEnterInfo *r = EntryRecord != 0 ? host_.EntryRecordAt(EntryRecord) : nullptr;
	if (r == nullptr) return true;
	const auto close = [&](GridCell c) {
		if (IsCellInGrid(c.X, c.Y)) Map[CellMapIndex(c.X, c.Y)] = kBlocked;
	};
	for (std::size_t i = 0; i < r->CellCount && i < r->Cells.size(); ++i) {
		const TEnterCell &a = r->Cells[i];
		if (!IsCellInGrid(a.X, a.Y)) continue;
		close({ a.X, a.Y });
		// Types 2 and 3 close more than the listed cell: the next cell toward LT for 2 or RB for
		// 3, and the second one if IsTwoStepsFromArea agrees.
		if (a.Type != 2 && a.Type != 3) continue;
		const std::uint8_t dir = a.Type == 3 ? GridDirRB : GridDirLT;
		close(CellStepDir(a.X, a.Y, 1, dir));
		const GridCell two = CellStepDir(a.X, a.Y, 2, dir);
		if (IsCellInGrid(two.X, two.Y) && IsTwoStepsFromArea(two.X, two.Y, me.Side)) close(two);
	}
	return true;
}

void TFightField::MarkBuildingCells(std::int32_t, std::span<std::uint8_t> Map, std::uint8_t Value)
{
	if (Map.size() < TFightHum::CellMapSize) return;
	// The value 255 also resets the map to the walk mask before marking. Any other value is
	// written over the map as the caller passed it, so marking with 255 and then 0 opens those
	// cells again.
	if (Value == kBlocked) std::copy(WalkMask.Cells.begin(), WalkMask.Cells.end(), Map.begin());
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (!Stands(e) || (e.BuildingId != 120 && e.BuildingId != kGate)) continue;
		for (const GridCell c : e.Footprint)
			if (IsCellInGrid(c.X, c.Y)) Map[CellMapIndex(c.X, c.Y)] = Value;
	}
	DoorList.clear();
}

void TFightField::MarkGuardElementCells(std::int32_t, std::span<std::uint8_t> Map, std::uint8_t Value)
{
	if (Map.size() < TFightHum::CellMapSize) return;
	if (Value == kBlocked) std::copy(WalkMask.Cells.begin(), WalkMask.Cells.end(), Map.begin());
	const std::int32_t map = host_.PlayerMapNo();
	const auto guards = [map](const FieldElement &e) {
		// On the three listed maps only the named elements count; on any other map each standing
		// element does.
		switch (map) {
		case 10065: return e.Name == "21150";
		case 10066: return e.Name == "21090" || e.Name == "21010";
		case 10068: return e.Name == "21120";
		default: return true;
		}
	};
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (!Stands(e) || !guards(e)) continue;
		for (const GridCell c : e.Footprint)
			if (IsCellInGrid(c.X, c.Y)) Map[CellMapIndex(c.X, c.Y)] = Value;
	}
	DoorList.clear();
}

// ---- The flood.

namespace {

// The cheap cell of side 2 movers: a standing road covers it (the grid as built).
bool IsRampCell(const TFightField &F, GridCell C)
{
	// Grid value 0 means no element. The answer is only as fresh as ElementGrid, which
	// RelaxFromCell rebuilds for side 2 before asking.
	const std::uint8_t slot = F.ElementGrid.At(C.X, C.Y);
	if (slot == 0 || slot >= FieldElements) return false;
	const FieldElement &e = F.Elements[slot];
	return e.BuildingId == kRoad && e.Live != 0 && e.Broken == 0;
}

} // namespace

void TFightField::RelaxFromCell(
    std::span<std::uint8_t> Map, std::int32_t X, std::int32_t Y, std::int32_t Slot, std::int32_t Height)
{
	if (Map.size() < TFightHum::CellMapSize || !IsCellInGrid(X, Y) || Slot < 1 || Slot > 100) return;
	const TFightHum &me = Fighter(Slot);
	if (me.Side == 2) BuildElementGrid();
	const std::int32_t from = Map[CellMapIndex(X, Y)];
	const bool flat = me.Job == 10 && MeetsJobRule(me);
	for (const GridCell n : { CellStepRTXY(X, Y, 1), CellStepRBXY(X, Y, 1), CellStepLTXY(X, Y, 1), CellStepLBXY(X, Y, 1) }) {
		// Occupants are not checked here, because the pass map already holds the blocked cells. A
		// large fighter needs its whole footprint free of them, not just the centre.
		if (!IsCellInGrid(n.X, n.Y) || !CanFootprintEnter(Slot, n.X, n.Y, Map, false)) continue;
		const rFightCell &cell = Cells.At(n.X, n.Y);
		std::int32_t c = cell.StepCost;
		if (me.Side == 2 && IsRampCell(*this, n)) c = 1;
		const std::int32_t climb = std::abs(cell.Height - Height);
		// From cost 3, with step cost 2 and a climb of 1, the neighbour gets 6, or 5 for a flat
		// mover. A height difference of 2 or more stops both.
		const std::int32_t cost = flat ? from + c : climb + from + c;
		std::uint8_t &v = Map[CellMapIndex(n.X, n.Y)];
		// A cost past the byte's reach is never written: it would wrap onto a cheap one.
		if (climb >= 2 || v == kBlocked || (v != 0 && v <= cost) || cost > 254) continue;
		// Reached for a cell not visited yet or held at a higher cost, so values only fall and
		// repeated passes settle on cheaper routes.
		v = static_cast<std::uint8_t>(cost);
	}
}

std::int32_t TFightField::BuildMoveCostMap(std::int32_t Slot, GridCell Start, bool FullPasses, std::span<std::uint8_t> Map)
{
	if (Slot < 1 || Slot > 100 || Map.size() < TFightHum::CellMapSize || !IsCellInGrid(Start.X, Start.Y)) return 0;
	const TFightHum &me = Fighter(Slot);
	// Map must already hold the pass map. The start counts as 1 because 0 means not reached, so
	// each value is one more than the cost spent.
	Map[CellMapIndex(Start.X, Start.Y)] = 1;
	RelaxFromCell(Map, Start.X, Start.Y, Slot, Cells.At(Start.X, Start.Y).Height);
	// Kinds 2, 4 and 24 flood only as many passes as they have full move points, unless the caller
	// asks for the full 20.
	const bool ownPasses = !FullPasses && (me.Kind == 2 || me.Kind == 4 || me.Kind == 24);
	const std::int32_t passes = ownPasses ? me.FullMovePoints() : kFloodPasses;
	const bool stepOnly = CarriesStepOnly(me);
	// The box grows by one step per pass and is scanned again in full, so a cheaper route found
	// late can still lower cells handled earlier.
	for (std::int32_t k = 1; k <= passes; ++k) {
		const GridCell a = CellStepLT(Start, k), b = CellStepRB(Start, k);
		for (std::int32_t x = a.X; x <= b.X; ++x)
			for (std::int32_t y = a.Y; y <= b.Y; ++y) {
				if (!IsCellInGrid(x, y)) continue;
				std::uint8_t &v = Map[CellMapIndex(x, y)];
				// The start has passed its cost on before the loop, so blocking it here does not
				// stop the neighbours from being reached. It does keep the start and all farther
				// cells out of the result.
				if (stepOnly && (GridCell { x, y } == Start || !IsStartOrNeighbour(Start, { x, y }))) v = kBlocked;
				if (v >= 1 && v <= 254) RelaxFromCell(Map, x, y, Slot, Cells.At(x, y).Height);
			}
	}
	return 0;
}

void TFightField::TraceStepBack(std::int32_t Slot, GridCell &Out, std::uint32_t &Depth, std::span<const std::uint8_t> Map,
    std::span<GridCell> Path, std::int32_t X, std::int32_t Y, std::int32_t Cost) const
{
	if (Map.size() < TFightHum::CellMapSize || Path.empty() || !IsCellInGrid(X, Y) || Slot < 1 || Slot > 100) return;
	const std::int32_t v = Map[CellMapIndex(X, Y)];
	// A value of 1 is the start, where the trace ends. A value below Cost means the caller's
	// countdown has not come down to this cell yet, so the call changes nothing.
	if (v == 1 || v < Cost) return;
	// Counted before the search so that Depth is the index of the new node; the decrement at the
	// end takes it back if no neighbour fits.
	if (Depth < kTraceDepthCap) ++Depth;
	const TFightHum &me = Fighter(Slot);
	std::int32_t c = Cells.At(X, Y).StepCost;
	// The step cost has to match the one used when the map was filled, or the exact comparison
	// below finds no neighbour. The road's cost of 1 overrides the others for side 2.
	if (me.Job == 10) c = 2;
	if (me.Side == 2 && IsRampCell(*this, { X, Y })) c = 1;
	for (const GridCell n : { CellStepRTXY(X, Y, 1), CellStepLTXY(X, Y, 1), CellStepRBXY(X, Y, 1), CellStepLBXY(X, Y, 1) }) {
		if (!IsCellInGrid(n.X, n.Y) || Map[CellMapIndex(n.X, n.Y)] != Cost - c) continue;
		// A full path array skips only the write. Out still moves on, so the trace can continue to
		// the start.
		if (Depth < Path.size()) Path[Depth] = n;
		Out = n;
		return;
	}
	if (Depth > 0) --Depth;
}

bool TFightField::CanFootprintEnter(
    std::int32_t Slot, std::int32_t X, std::int32_t Y, std::span<const std::uint8_t> Map, bool CheckOccupants) const
{
	if (Map.size() < TFightHum::CellMapSize || !IsCellInGrid(X, Y) || Slot < 1 || Slot > 100) return false;
	const auto fits = [&](GridCell c) {
		if (!IsCellInGrid(c.X, c.Y) || Map[CellMapIndex(c.X, c.Y)] == kBlocked) return false;
		if (!CheckOccupants) return true;
		const std::int32_t o = Cells.At(c.X, c.Y).OccupantSlot;
		// A cell counts as free if it has no occupant, holds the fighter itself, or names a slot
		// that is out of range or has no id.
		return o == 0 || o == Slot || o >= FieldSlots || Fighter(o).Id == 0;
	};
	const std::uint8_t size = Fighter(Slot).BodySize;
	if (FootprintRadius(size) == 0) return fits({ X, Y });
	const std::vector<GridCell> cells = FootprintCells({ X, Y }, size);
	return std::all_of(cells.begin(), cells.end(), fits);
}

// ---- Contact and targets.

bool TFightField::IsInContact(GridCell A, GridCell B, std::int32_t Attacker) const
{
	if (Attacker < 1 || Attacker > 100) return false;
	const std::uint8_t sizeA = Fighter(Attacker).BodySize;
	const std::int32_t occupant = IsCellInGrid(B.X, B.Y) ? CellOccupant(B.X, B.Y) : 0;
	// B may be any cell of a large target: its occupant is looked up and the footprint is laid
	// around that fighter's own centre. With no occupant, B is tested alone.
	const TFightHum *t = occupant != 0 ? &Fighter(occupant) : nullptr;
	const std::int32_t rA = FootprintRadius(sizeA), rT = t != nullptr ? FootprintRadius(t->BodySize) : 0;
	const std::vector<GridCell> mine = rA > 0 ? FootprintCells(A, sizeA) : std::vector<GridCell> { A };
	const std::vector<GridCell> theirs
	    = rT > 0 ? FootprintCells({ t->CellX, t->CellY }, t->BodySize) : std::vector<GridCell> { B };
	// Any touching pair is enough. A is a parameter, not the attacker's current cell, so a
	// position not yet taken can be tested too.
	for (const GridCell a : mine)
		for (const GridCell b : theirs)
			if (IsSameOrAdjacentCell(a, b)) return true;
	return false;
}

bool TFightField::FindSkillHitCell(std::int32_t Slot, std::int32_t FromX, std::int32_t FromY, GridCell &Out,
    std::uint16_t SkillId, bool UseExplicit, std::int32_t ExplicitSlot)
{
	Out = {};
	if (Slot < 1 || Slot > 100) return false;
	const TFightHum &me = Fighter(Slot);
	// An explicit slot of 0 falls back to the fighter's AutoTarget, even with UseExplicit set.
	std::int32_t target = UseExplicit && ExplicitSlot != 0 ? ExplicitSlot : static_cast<std::int32_t>(me.AutoTarget);
	if (target < 0 || target > 100) target = 0;
	std::int32_t structure = static_cast<std::int32_t>(me.AutoTargetStructure);
	// With UseExplicit, the structure under the target replaces AutoTargetStructure. A structure
	// then takes precedence, so the skill is tested against its footprint and not the fighter's.
	if (UseExplicit)
		structure = target != 0 ? GetTargetElementAt(Fighter(target).CellX, Fighter(target).CellY, false) : 0;
	if (structure < 0 || structure >= FieldElements) structure = 0;
	if (target == 0 && structure == 0) return false;
	const std::int32_t level = me.SkillLevelOf(SkillId, false);
	std::vector<GridCell> cells;
	if (structure != 0) {
		cells = Elements[static_cast<std::size_t>(structure)].Footprint;
	} else {
		const TFightHum &t = Fighter(target);
		cells = FootprintCells({ t.CellX, t.CellY }, t.BodySize);
	}
	// The first covered cell in footprint order is returned, which need not be the nearest one. If
	// none is covered, Out stays at the cleared value set at the top.
	for (const GridCell c : cells)
		if (IsCellInSkillArea(*this, me.BodySize, FromX, FromY, c.X, c.Y, SkillId, level)) {
			Out = c;
			return true;
		}
	return false;
}

bool TFightField::IsHostileTarget(std::int32_t Attacker, std::int32_t Target, bool TargetIsFighter) const
{
	if (Target == 0 || Attacker < 1 || Attacker > 100) return false;
	const std::uint8_t side = Fighter(Attacker).Side;
	if (TargetIsFighter) {
		if (Target < 1 || Target > 100) return false;
		const TFightHum &t = Fighter(Target);
		// A fighter standing on a goal structure is no target itself, nor is one waiting for the
		// next turn or without hit points.
		return t.Id != 0 && t.Hp >= 1 && t.WaitsNextTurn == 0 && t.Side != side && t.TimedStatusCode[7] != 53
		    && !IsOnGoalStructure(Target);
	}
	if (Target < 1 || Target >= FieldElements) return false;
	const FieldElement &e = Elements[static_cast<std::size_t>(Target)];
	return Stands(e) && e.Side != side;
}

bool TFightField::IsOnGoalStructure(std::int32_t Slot) const
{
	if (Slot < 1 || Slot > 100) return false;
	const TFightHum &f = Fighter(Slot);
	const std::int32_t s = GetTargetElementAt(GridCell { f.CellX, f.CellY }, false);
	if (s == 0) return false;
	const std::string &name = Elements[static_cast<std::size_t>(s)].Name;
	std::int32_t number = 0;
	// Goals refer to elements by number, so the name is parsed: \"21010\" becomes 21010. A name
	// that does not begin with a number matches no goal.
	if (std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc {}) return false;
	for (std::int32_t i = 1; i < FieldGoals; ++i) {
		const rBattleGoalRec &g = Goals[static_cast<std::size_t>(i)];
		if (g.SubKind == 3 && g.TargetElement == number) return true;
	}
	return false;
}

bool TFightField::IsSurrounded(std::int32_t Slot) const
{
	if (Slot < 1 || Slot > 100) return false;
	const TFightHum &me = Fighter(Slot);
	for (const GridCell n : { CellStepLTXY(me.CellX, me.CellY, 1), CellStepLBXY(me.CellX, me.CellY, 1),
	         CellStepRTXY(me.CellX, me.CellY, 1), CellStepRBXY(me.CellX, me.CellY, 1) }) {
		// One neighbour off the grid is enough to answer false, so a fighter at the grid's edge
		// never counts as surrounded.
		if (!IsCellInGrid(n.X, n.Y)) return false;
		if (Cells.At(n.X, n.Y).Kind == 0) continue;
		const std::int32_t o = CellOccupant(n.X, n.Y);
		// An enemy closes the cell, but a fighter of the same side does not. Only when all four
		// diagonal neighbours are closed by void, enemy or structure is the answer true.
		if (o != 0 && Fighter(o).Side != me.Side) continue;
		if (GetTargetElementAt(n, false) != 0) continue;
		return false;
	}
	return true;
}

} // namespace orvel
