// The range and area walks of battle skills (battle engine).
#include "battle/FieldShapes.h"

#include <array>

namespace orvel {

namespace {

// Turns shape numbers, levels and sizes into ordered sequences of cells, each handed to a visitor
// that can stop the walk by answering true. WalkRange builds its shapes around the fighter, while
// WalkArea starts from the fighter or the aimed cell, and both share the small walks below. Those
// helpers return true when the visitor stopped them, so a caller knows to skip the remaining half;
// WalkArea's own result means something else. RangeWalkMeets runs WalkRange with a comparing
// visitor, which keeps the test in step with the drawn shape for the kinds it walks. No state is
// kept between calls.
GridCell Step(GridCell From, std::uint8_t Dir, std::int32_t N) { return CellStepDir(From.X, From.Y, N, Dir); }

// The two cells beside a diagonal direction, in the order the bands visit them.
std::array<std::uint8_t, 2> SidesOf(std::uint8_t Dir)
{
	// The two sides are the diagonals at right angles to Dir. Anything that is not a diagonal
	// would fall into the last pair, which is why the band of area kind 2 checks IsDiagonal first.
	switch (Dir) {
	case GridDirRT:
		return { GridDirLT, GridDirRB };
	case GridDirRB:
		return { GridDirRT, GridDirLB };
	case GridDirLB:
		return { GridDirLT, GridDirRB };
	default:
		return { GridDirRT, GridDirLB };
	}
}

bool IsDiagonal(std::uint8_t Dir)
{
	return Dir == GridDirRT || Dir == GridDirRB || Dir == GridDirLB || Dir == GridDirLT;
}

// Kind 0 and kind 11: the cells at step distance 1..N in the walk's order.
bool WalkSteps(GridCell From, std::int32_t N, const CellVisitor &Visit)
{
	for (std::int32_t i = 1; i <= N; ++i) {
		const GridCell rt = Step(From, GridDirRT, i);
		const GridCell lb = Step(From, GridDirLB, i);
		for (const GridCell c : { rt, lb, Step(From, GridDirRB, i), Step(From, GridDirLT, i) })
			if (Visit(c)) return true;
		// The arms fill the space between the diagonals: from i steps out they go at most N - i
		// further, so no cell lies beyond N steps in total. For N = 2 that makes 4 cells and 4 arm
		// cells at i = 1, then 4 cells at i = 2, twelve in all and none twice.
		for (const GridCell arm : { rt, lb })
			for (std::int32_t k = 1; k <= N - i; ++k)
				if (Visit(Step(arm, GridDirLT, k)) || Visit(Step(arm, GridDirRB, k))) return true;
	}
	return false;
}

// Kinds 2 and 4 (Stride 1) and kind 6 (Stride 2): rings walked from T r clockwise.
bool WalkRings(GridCell From, std::int32_t First, std::int32_t Last, std::int32_t Stride, const CellVisitor &Visit)
{
	for (std::int32_t r = First; r <= Last; ++r) {
		GridCell c = Step(From, GridDirT, r);
		// Each of the four sides takes 2r / Stride steps and leaves its end corner to the next
		// side. Ring 1 has 8 cells with Stride 1, but only the corners T, R, B and L with Stride
		// 2.
		for (const std::uint8_t dir : { GridDirRB, GridDirLB, GridDirLT, GridDirRT })
			for (std::int32_t n = 0; n < 2 * r / Stride; ++n) {
				if (Visit(c)) return true;
				c = Step(c, dir, Stride);
			}
	}
	return false;
}

// Kinds 7 and 8: on each ring the diagonal point and its two ring neighbours.
bool WalkDiagonalBands(GridCell From, std::int32_t First, std::int32_t Last, const CellVisitor &Visit)
{
	struct Edge {
		std::uint8_t corner, toward;
	};
	static constexpr Edge edges[]
	    = { { GridDirT, GridDirRB }, { GridDirR, GridDirLB }, { GridDirB, GridDirLT }, { GridDirL, GridDirRT } };
	for (std::int32_t r = First; r <= Last; ++r)
		for (const Edge e : edges) {
			// A side is 2r steps long, so its middle, the diagonal point, is r steps from the
			// corner; starting at r - 1 covers the middle and one cell on either side. On ring 1
			// the three cells span the whole side, so the corners are visited twice, once from
			// each side.
			GridCell c = Step(Step(From, e.corner, r), e.toward, r - 1);
			for (int n = 0; n < 3; ++n) {
				if (Visit(c)) return true;
				c = Step(c, e.toward, 1);
			}
		}
	return false;
}

// One half of kind 9: start lines toward StartDir, each walked toward StepDir while usable.
bool WalkFieldHalf(
    GridCell From, std::uint8_t StartDir, std::uint8_t StepDir, const CellUsable &Usable, const CellVisitor &Visit)
{
	// An empty function would throw when called, so it counts as no usable cell.
	if (!Usable) return false;
	for (std::int32_t j = 0;; ++j) {
		const GridCell start = Step(From, StartDir, j);
		// This is the only end of the outer loop besides the visitor, so Usable must answer false
		// somewhere along StartDir, and along StepDir for the inner loop. An unusable start cell
		// ends the half even if usable cells lie behind it.
		if (!Usable(start)) return false;
		for (GridCell c = start; Usable(c); c = Step(c, StepDir, 1))
			if (!(c == From) && Visit(c)) return true;
	}
}

// One quadrant of kind 10: StartDir j + StepDir i for i, j in 0..N.
bool WalkQuadrant(
    GridCell From, std::uint8_t StartDir, std::uint8_t StepDir, std::int32_t N, bool WithOwn, const CellVisitor &Visit)
{
	for (std::int32_t j = 0; j <= N; ++j)
		for (std::int32_t i = 0; i <= N; ++i) {
			// N = 2 gives 9 cells with the fighter's own cell and 8 without it.
			if (i == 0 && j == 0 && !WithOwn) continue;
			if (Visit(Step(Step(From, StartDir, j), StepDir, i))) return true;
		}
	return false;
}

} // namespace

void WalkRange(const RangeWalk &Walk, GridCell From, const CellUsable &Usable, const CellVisitor &Visit)
{
	const std::int32_t n = Walk.Level;
	switch (Walk.Kind) {
	case 0:
		WalkSteps(From, n, Visit);
		return;
	case 1:
		// A larger fighter gets three-cell bands that begin on ring 2, so level 1 walks ring 2
		// alone and level 3 walks rings 2 to 4.
		if (Walk.SizeByte >= 2) {
			WalkDiagonalBands(From, 2, n + 1, Visit);
			return;
		}
		for (std::int32_t i = 1; i <= n; ++i)
			for (const std::uint8_t dir : { GridDirRB, GridDirRT, GridDirLB, GridDirLT })
				if (Visit(Step(From, dir, i))) return;
		return;
	case 2:
		WalkRings(From, 1, n, 1, Visit);
		return;
	case 3:
		// Closed loops through the four diagonal cells at distance k, with k steps on each side.
		// Level 1 walks only k = 3, which is 12 cells.
		for (std::int32_t k = 3; k <= n + 2; ++k) {
			GridCell c = Step(From, GridDirLT, k);
			for (const std::uint8_t dir : { GridDirR, GridDirB, GridDirL, GridDirT })
				for (std::int32_t s = 0; s < k; ++s) {
					if (Visit(c)) return;
					c = Step(c, dir, 1);
				}
		}
		return;
	case 4:
		WalkRings(From, 2, n + 1, 1, Visit);
		return;
	case 5:
		// Six directions: R and L are left out, and the target collection of area kind 2 refuses
		// the same two for range kind 5.
		for (std::int32_t i = 1; i <= n; ++i)
			for (const std::uint8_t dir : { GridDirLT, GridDirT, GridDirRT, GridDirRB, GridDirB, GridDirLB })
				if (Visit(Step(From, dir, i))) return;
		return;
	case 6:
		WalkRings(From, 1, n, 2, Visit);
		return;
	case 7:
		WalkDiagonalBands(From, 2, n + 1, Visit);
		return;
	case 8:
		WalkDiagonalBands(From, 1, n, Visit);
		return;
	case 9:
		// The second half runs only if the visitor did not stop the first.
		if (!WalkFieldHalf(From, GridDirLT, GridDirLB, Usable, Visit))
			WalkFieldHalf(From, GridDirRT, GridDirRB, Usable, Visit);
		return;
	case 10:
		if (!WalkQuadrant(From, GridDirLT, GridDirLB, n, Walk.TestMode, Visit))
			WalkQuadrant(From, GridDirRT, GridDirRB, n, Walk.TestMode, Visit);
		return;
	case 11:
		WalkSteps(From, n, [&](GridCell c) {
			const std::int32_t d = CellDistance(From.X, From.Y, c.X, c.Y);
			// A cell outside the distance limits answers false, so it is passed over and the walk
			// goes on to farther cells.
			return Walk.MinDistance <= d && d <= n && Visit(c);
		});
		return;
	default:
		return;
	}
}

bool RangeWalkMeets(const RangeWalk &Walk, GridCell From, GridCell Cell, const CellUsable &Usable)
{
	// Kind 9 is decided by side alone, without asking Usable, so the answer does not depend on
	// blocked cells.
	if (Walk.Kind == 9) return IsInFieldSides(From.X, From.Y, Cell.X, Cell.Y);
	RangeWalk test = Walk;
	test.TestMode = true;
	bool met = false;
	// The assignment is intended: its value also ends the walk at the first match. If the walk
	// went on, the next cell would set met back to false.
	WalkRange(test, From, Usable, [&](GridCell c) { return met = (c == Cell); });
	return met;
}

bool IsInFieldSides(std::int32_t FromX, std::int32_t FromY, std::int32_t CellX, std::int32_t CellY)
{
	if (FromX == CellX && FromY == CellY) return false;
	const std::uint8_t side = SideDirNear(FromX, FromY, CellX, CellY);
	return side == GridDirR || side == GridDirL;
}

std::int32_t AreaSizeOf(std::uint8_t AreaKind, std::int32_t Level)
{
	switch (AreaKind) {
	case 9:
		return 2;
	case 0:
	case 1:
	case 4:
	case 5:
		return 1;
	default:
		return Level;
	}
}

bool WalkArea(const AreaWalk &Walk, GridCell Fighter, GridCell Aim, const CellUsable &Usable, const AreaVisitor &Visit)
{
	using T = AreaCellTest;
	const std::int32_t size = Walk.Size;
	// Marks a cell as one the visitor must range-test itself; nothing is tested here.
	const auto ranged = [&](GridCell c) { return Visit(c, T::Range); };
	switch (Walk.AreaKind) {
	case 0:
		Visit(Aim, T::None);
		return true;
	case 1:
	case 9: {
		if (Visit(Aim, T::None)) return true;
		const std::int32_t k = Walk.AreaKind == 9 ? 2 : 1;
		for (std::int32_t i = 1; i <= k; ++i)
			for (const std::uint8_t dir : { GridDirRT, GridDirRB, GridDirLT, GridDirLB })
				if (ranged(Step(Aim, dir, i))) return true;
		return true;
	}
	case 4:
		if (Visit(Aim, Walk.ForTargets ? T::Range : T::None)) return true;
		for (std::int32_t i = 1; i <= size; ++i)
			for (std::uint8_t dir = GridDirT; dir <= GridDirLT; ++dir)
				if (ranged(Step(Aim, dir, i))) return true;
		return true;
	case 5:
		if (Visit(Aim, T::None)) return true;
		// The result can be dropped, because a walk stopped by the visitor also counts as started.
		WalkSteps(Aim, 2, ranged);
		return true;
	case 2: {
		// This line starts at the fighter, not at the aimed cell, and its cells need no range
		// test.
		const auto line = [&](std::uint8_t dir) {
			for (std::int32_t k = 1; k <= size; ++k)
				if (Visit(Step(Fighter, dir, k), T::None)) return true;
			return false;
		};
		if (Walk.RangeKind == 1 && (Walk.SizeByte > 1 || !Walk.ForTargets)) {
			// f is the distance of the band's first cell: size 1 gives 1, sizes 2 and 3 give 2,
			// size 4 gives 3. With f = 1 the direction comes from DirOnLineTo, otherwise from
			// DiagonalDirTo.
			const std::int32_t f = Walk.SizeByte / 2 + 1;
			const std::uint8_t dir = f == 1 ? DirOnLineTo(Fighter.X, Fighter.Y, Aim.X, Aim.Y, size)
			                                : DiagonalDirTo(Fighter.X, Fighter.Y, Aim.X, Aim.Y);
			if (!IsDiagonal(dir)) return !Walk.ForTargets;
			const auto sides = SidesOf(dir);
			for (std::int32_t k = 0; k < size; ++k) {
				const GridCell p = Step(Fighter, dir, f + k);
				if (Visit(p, T::None)) return true;
				// Collecting takes one range-tested cell on each side whatever the body size.
				// Drawing widens by f / 2 instead, so size 6 (f = 4) draws two cells on each side.
				if (Walk.ForTargets) {
					for (const std::uint8_t side : sides)
						if (ranged(Step(p, side, 1))) return true;
				} else if (Walk.SizeByte != 1) {
					for (const std::uint8_t side : sides)
						for (std::int32_t s = 1; s <= f / 2; ++s)
							if (Visit(Step(p, side, s), T::None)) return true;
				}
			}
			// The line covers the cells nearer than f, but it also overlaps the band: with f = 2
			// and size 3 the band's centre is at 2 to 4 and the line at 1 to 3, so cells 2 and 3
			// reach the visitor twice.
			if (Walk.ForTargets) line(dir);
			return true;
		}
		const std::uint8_t dir = DirOnLineTo(Fighter.X, Fighter.Y, Aim.X, Aim.Y, size);
		if (Walk.RangeKind == 5) {
			if (Walk.ForTargets && (dir == GridDirR || dir == GridDirL)) return false;
			// An aim off the lines refuses the collection, while drawing just shows nothing.
			if (dir == GridDirNone) return Walk.ForTargets ? false : true;
			line(dir);
			return true;
		}
		if (Walk.RangeKind == 1) {
			if (!IsDiagonal(dir)) return false;
			line(dir);
			return true;
		}
		if (Walk.ForTargets) line(dir);
		return true;
	}
	case 6: {
		const std::uint8_t d = DiagonalDirTo(Fighter.X, Fighter.Y, Aim.X, Aim.Y);
		// The area runs both ways through the fighter, so aiming at RT or at LB gives the same
		// cells in the same order, the upper one first at each distance.
		const bool rising = d == GridDirRT || d == GridDirLB;
		for (std::int32_t i = 1; i <= size; ++i) {
			const std::uint8_t first = rising ? GridDirRT : GridDirLT;
			const std::uint8_t second = rising ? GridDirLB : GridDirRB;
			if (ranged(Step(Fighter, first, i)) || ranged(Step(Fighter, second, i))) return true;
		}
		return true;
	}
	case 8:
	case 10: {
		const std::uint8_t d = DiagonalDirTo(Fighter.X, Fighter.Y, Aim.X, Aim.Y);
		const auto sides = SidesOf(d);
		// Kind 8 is a band three cells wide. Kind 10 widens each row by size on both sides: size 2
		// covers two rows of 5 cells.
		for (std::int32_t i = 1; i <= size; ++i) {
			const GridCell p = Step(Fighter, d, i);
			if (ranged(p)) return true;
			if (Walk.AreaKind == 8) {
				if (ranged(Step(p, sides[0], 1)) || ranged(Step(p, sides[1], 1))) return true;
				continue;
			}
			for (std::int32_t k = 1; k <= size; ++k) {
				if (Walk.ForTargets && d == GridDirRT && k >= 2 && ranged(Step(p, sides[1], k - 1))) return true;
				if (ranged(Step(p, sides[0], k)) || ranged(Step(p, sides[1], k))) return true;
			}
		}
		return true;
	}
	case 7: {
		// Any side other than R counts as left. Range kinds other than 9 and 10 visit nothing
		// here.
		const bool right = SideDirTo(Fighter.X, Fighter.Y, Aim.X, Aim.Y) == GridDirR;
		const std::uint8_t start = right ? GridDirRT : GridDirLT;
		const std::uint8_t step = right ? GridDirRB : GridDirLB;
		if (Walk.RangeKind == 10)
			WalkQuadrant(Fighter, start, step, size, false, ranged);
		else if (Walk.RangeKind == 9)
			WalkFieldHalf(Fighter, start, step, Usable, ranged);
		return true;
	}
	case 99: {
		const std::uint8_t s = StraightSectorOf(Fighter.X, Fighter.Y, Aim.X, Aim.Y, false);
		// Each straight sector becomes the two diagonals next to it, walked in turn by distance:
		// drawing toward T with size 2 visits RT 1, LT 1, RT 2, LT 2. Collecting toward T or L
		// swaps the pair, which matters to a visitor that stops early.
		std::array<std::uint8_t, 2> pair {};
		switch (s) {
		case GridDirT:
			pair = Walk.ForTargets ? std::array<std::uint8_t, 2> { GridDirLT, GridDirRT }
			                       : std::array<std::uint8_t, 2> { GridDirRT, GridDirLT };
			break;
		case GridDirR:
			pair = { GridDirRT, GridDirRB };
			break;
		case GridDirB:
			pair = { GridDirRB, GridDirLB };
			break;
		case GridDirL:
			pair = Walk.ForTargets ? std::array<std::uint8_t, 2> { GridDirLT, GridDirLB }
			                       : std::array<std::uint8_t, 2> { GridDirLB, GridDirLT };
			break;
		default:
			return true;
		}
		for (std::int32_t i = 1; i <= size; ++i)
			if (Visit(Step(Fighter, pair[0], i), T::None) || Visit(Step(Fighter, pair[1], i), T::None)) return true;
		return true;
	}
	default:
		return true;
	}
}

} // namespace orvel
