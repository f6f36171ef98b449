// The staggered cell grid of battles: conversions, steps, distances and direction
// queries (maps and effects subsystem).
#include "world/CellGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvel {

namespace {

constexpr std::int64_t CellGridOdd(std::int64_t y) { return y % 2 != 0 ? 1 : 0; }

constexpr GridCell CellGridMake(std::int64_t x, std::int64_t y)
{
	// Far-off starts and step counts wrap instead of overflowing.
	return { static_cast<std::int32_t>(x), static_cast<std::int32_t>(y) };
}

// N steps in one direction in closed form: every diagonal step flips the row's parity,
// so the column moves on every second step, starting with the first from a row whose
// parity lets it.
GridCell CellGridSteps(std::int32_t X, std::int32_t Y, std::int64_t N, std::uint8_t Dir)
{
	if (N < 1) return { X, Y };
	const std::int64_t x = X, y = Y, odd = CellGridOdd(Y);
	const std::int64_t right = odd != 0 ? 1 + (N - 1) / 2 : N / 2; // column gain of RT and RB
	const std::int64_t left = odd != 0 ? N / 2 : 1 + (N - 1) / 2; // column loss of LT and LB
	switch (Dir) {
	case GridDirT:
		return CellGridMake(x, y - 2 * N);
	case GridDirRT:
		return CellGridMake(x + right, y - N);
	case GridDirR:
		return CellGridMake(x + N, y);
	case GridDirRB:
		return CellGridMake(x + right, y + N);
	case GridDirB:
		return CellGridMake(x, y + 2 * N);
	case GridDirLB:
		return CellGridMake(x - left, y + N);
	case GridDirL:
		return CellGridMake(x - N, y);
	case GridDirLT:
		return CellGridMake(x - left, y - N);
	default:
		return { X, Y };
	}
}

// Cell 2 lies to the right of cell 1, the row offset counted.
constexpr bool CellGridIsRight(std::int32_t X1, std::int32_t Y1, std::int32_t X2)
{
	return CellGridOdd(Y1) != 0 ? X2 > X1 : X2 >= X1;
}

// Cell 2 lies in the horizontal band of cell C.
bool CellGridInBand(GridCell C, std::int32_t X2, std::int32_t Y2)
{
	return std::llabs(std::int64_t { Y2 } - C.Y) <= 2 * std::llabs(std::int64_t { C.X } - X2);
}

} // namespace

ScreenPoint CellToScreen(std::int32_t X, std::int32_t Y)
{
	const std::int64_t x = 100 * std::int64_t { X } + 50 * CellGridOdd(Y) - GridOriginX();
	const std::int64_t y = 25 * std::int64_t { Y } - GridOriginY();
	return { static_cast<std::int32_t>(x), static_cast<std::int32_t>(y) };
}

GridCell ScreenToCell(std::int32_t x, std::int32_t y)
{
	const std::int64_t px = std::int64_t { x } + GridOriginX();
	const std::int64_t py = std::int64_t { y } + GridOriginY();
	// Truncating division: left of or above the origin the block is taken toward zero and
	// the remainder is negative; the corner tests then run on it as it stands.
	const std::int64_t bx = px / 100, by = py / 50;
	const std::int64_t rx = px % 100, ry = py % 50;
	const double half = 0.5 * static_cast<double>(rx);
	const double fy = static_cast<double>(ry);
	std::int64_t ox = 0, oy = 0;
	if (ry <= 25 && rx <= 50) {
		if (fy < std::nearbyint(-half) + 25) {
			ox = -1;
			oy = -1;
		}
	} else if (ry <= 25) {
		if (fy < std::nearbyint(half - 25)) oy = -1;
	} else if (rx <= 50) {
		if (fy > std::nearbyint(half + 25)) {
			ox = -1;
			oy = 1;
		}
	} else {
		if (fy > std::nearbyint(-half) + 75) oy = 1;
	}
	return CellGridMake(bx + ox, 2 * by + oy);
}

GridCell CellStepT(GridCell Start, std::int32_t N) { return CellGridSteps(Start.X, Start.Y, N, GridDirT); }
GridCell CellStepRT(GridCell Start, std::int32_t N) { return CellGridSteps(Start.X, Start.Y, N, GridDirRT); }
GridCell CellStepR(GridCell Start, std::int32_t N) { return CellGridSteps(Start.X, Start.Y, N, GridDirR); }
GridCell CellStepRB(GridCell Start, std::int32_t N) { return CellGridSteps(Start.X, Start.Y, N, GridDirRB); }
GridCell CellStepB(GridCell Start, std::int32_t N) { return CellGridSteps(Start.X, Start.Y, N, GridDirB); }
GridCell CellStepLB(GridCell Start, std::int32_t N) { return CellGridSteps(Start.X, Start.Y, N, GridDirLB); }
GridCell CellStepL(GridCell Start, std::int32_t N) { return CellGridSteps(Start.X, Start.Y, N, GridDirL); }
GridCell CellStepLT(GridCell Start, std::int32_t N) { return CellGridSteps(Start.X, Start.Y, N, GridDirLT); }
GridCell CellStepTXY(std::int32_t X, std::int32_t Y, std::int32_t N) { return CellGridSteps(X, Y, N, GridDirT); }
GridCell CellStepRTXY(std::int32_t X, std::int32_t Y, std::int32_t N) { return CellGridSteps(X, Y, N, GridDirRT); }
GridCell CellStepRXY(std::int32_t X, std::int32_t Y, std::int32_t N) { return CellGridSteps(X, Y, N, GridDirR); }
GridCell CellStepRBXY(std::int32_t X, std::int32_t Y, std::int32_t N) { return CellGridSteps(X, Y, N, GridDirRB); }
GridCell CellStepBXY(std::int32_t X, std::int32_t Y, std::int32_t N) { return CellGridSteps(X, Y, N, GridDirB); }
GridCell CellStepLBXY(std::int32_t X, std::int32_t Y, std::int32_t N) { return CellGridSteps(X, Y, N, GridDirLB); }
GridCell CellStepLXY(std::int32_t X, std::int32_t Y, std::int32_t N) { return CellGridSteps(X, Y, N, GridDirL); }
GridCell CellStepLTXY(std::int32_t X, std::int32_t Y, std::int32_t N) { return CellGridSteps(X, Y, N, GridDirLT); }

GridCell CellStepDir(std::int32_t X, std::int32_t Y, std::int32_t N, std::uint8_t Dir)
{
	return CellGridSteps(X, Y, N, Dir);
}

GridCell CellMoveByName(std::string_view Name, GridCell Cell, std::int32_t N)
{
	static constexpr std::string_view names[] = { "T", "RT", "R", "RB", "B", "LB", "L", "LT" };
	for (std::uint8_t i = 0; i < 8; ++i)
		if (Name == names[i]) return CellGridSteps(Cell.X, Cell.Y, N, static_cast<std::uint8_t>(i + 1));
	return { 0, 0 };
}

std::int32_t CellDistance(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2)
{
	// A diagonal step moves 50 pixels across and 25 down, a straight step twice one of
	// them; a shortest path therefore needs as many diagonal steps as the larger count.
	const ScreenPoint a = CellToScreen(X1, Y1), b = CellToScreen(X2, Y2);
	const std::int64_t across = std::llabs(std::int64_t { a.X } - b.X) / 50;
	const std::int64_t down = std::llabs(std::int64_t { a.Y } - b.Y) / 25;
	return static_cast<std::int32_t>(std::max(across, down));
}

std::uint8_t DiagonalDirTo(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2)
{
	if (CellGridIsRight(X1, Y1, X2)) return Y2 <= Y1 ? GridDirRT : GridDirRB;
	return Y2 > Y1 ? GridDirLB : GridDirLT;
}

std::uint8_t SideDirTo(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t)
{
	return CellGridIsRight(X1, Y1, X2) ? GridDirR : GridDirL;
}

std::uint8_t SideDirNear(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2)
{
	const std::uint8_t side = SideDirTo(X1, Y1, X2, Y2);
	const GridCell start { X1, Y1 };
	const GridCell upper = CellGridSteps(X1, Y1, 1, side == GridDirR ? GridDirRT : GridDirLT);
	const GridCell lower = CellGridSteps(X1, Y1, 1, side == GridDirR ? GridDirRB : GridDirLB);
	for (const GridCell &c : { start, upper, lower })
		if (CellGridInBand(c, X2, Y2)) return side;
	return GridDirNone;
}

std::uint8_t StraightSectorOf(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, bool DiagonalAsSide)
{
	const bool right = CellGridIsRight(X1, Y1, X2);
	const bool down = Y2 >= Y1;
	const std::uint8_t walk = down ? (right ? GridDirRB : GridDirLB) : (right ? GridDirRT : GridDirLT);
	GridCell at { X1, Y1 };
	for (int i = 0; i < 50; ++i) {
		at = CellGridSteps(at.X, at.Y, 1, walk);
		if (at.X == X2 && at.Y == Y2) return DiagonalAsSide ? (right ? GridDirR : GridDirL) : GridDirNone;
		const std::uint8_t seen = DiagonalDirTo(at.X, at.Y, X2, Y2);
		switch (walk) {
		case GridDirRB:
			if (seen == GridDirRT) return GridDirR;
			if (seen == GridDirLB) return GridDirB;
			break;
		case GridDirRT:
			if (seen == GridDirRB) return GridDirR;
			if (seen == GridDirLT) return GridDirT;
			break;
		case GridDirLB:
			if (seen == GridDirRB) return GridDirB;
			if (seen == GridDirLT) return GridDirL;
			break;
		default: // GridDirLT
			if (seen == GridDirRT) return GridDirT;
			if (seen == GridDirLB) return GridDirL;
			break;
		}
	}
	return GridDirNone;
}

std::uint8_t DirOnLineTo(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t MaxSteps)
{
	if (X1 == X2 && Y1 == Y2) return GridDirNone;
	static constexpr std::uint8_t order[]
	    = { GridDirT, GridDirB, GridDirR, GridDirL, GridDirLT, GridDirRT, GridDirLB, GridDirRB };
	// No cell farther than the distance can be reached by N steps in one direction.
	const std::int32_t last = std::min(MaxSteps, CellDistance(X1, Y1, X2, Y2));
	for (std::int32_t n = 1; n <= last; ++n)
		for (std::uint8_t dir : order)
			if (CellGridSteps(X1, Y1, n, dir) == GridCell { X2, Y2 }) return dir;
	return GridDirNone;
}

bool IsCellAtDirStep(
    std::uint8_t Dir, std::int32_t N, std::int32_t TX, std::int32_t TY, std::int32_t SX, std::int32_t SY)
{
	return CellGridSteps(SX, SY, N, Dir) == GridCell { TX, TY };
}

std::string CellText(std::int32_t X, std::int32_t Y)
{
	return "(" + std::to_string(X) + "," + std::to_string(Y) + ") ";
}

} // namespace orvel
