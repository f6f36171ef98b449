// The staggered cell grid of battles (maps and effects subsystem): 51 columns by 101 rows
// of diamond cells, 100 x 50 pixels each, every row 25 pixels below the last and odd rows
// shifted 50 pixels right. Cell and pixel conversion, the eight directions and stepping
// along them, distances, direction queries and the cell's text. Pure functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// A cell: X the column, Y the row (inside the grid 0..50 and 0..100).
struct GridCell {
	std::int32_t X = 0;
	std::int32_t Y = 0;
	constexpr bool operator==(const GridCell &) const = default;
};

// A pixel point, y growing downwards.
struct ScreenPoint {
	std::int32_t X = 0;
	std::int32_t Y = 0;
	constexpr bool operator==(const ScreenPoint &) const = default;
};

inline constexpr std::int32_t GridColumns = 51;
inline constexpr std::int32_t GridRows = 101;

// Direction codes: 0 none, then clockwise from up.
enum GridDir : std::uint8_t {
	GridDirNone = 0,
	GridDirT = 1,
	GridDirRT = 2,
	GridDirR = 3,
	GridDirRB = 4,
	GridDirB = 5,
	GridDirLB = 6,
	GridDirL = 7,
	GridDirLT = 8,
};

constexpr std::int32_t GridOriginX() { return 150; }
constexpr std::int32_t GridOriginY() { return 25; }

constexpr bool IsCellInGrid(std::int32_t X, std::int32_t Y) { return X >= 0 && X <= 50 && Y >= 0 && Y <= 100; }
constexpr bool IsCellPtInGrid(GridCell Cell) { return IsCellInGrid(Cell.X, Cell.Y); }

// The top-left corner of the cell's 100 x 50 bounding box; the diamond's centre is
// 50 right and 25 down from it.
ScreenPoint CellToScreen(std::int32_t X, std::int32_t Y);
// The cell whose diamond holds the pixel; a pixel on a diamond's edge belongs to the
// diamond whose bounding box holds it. Not clamped to the grid.
GridCell ScreenToCell(std::int32_t x, std::int32_t y);

// N single steps (N < 1 stays), each reading the parity of the row it starts from.
GridCell CellStepT(GridCell Start, std::int32_t N);
GridCell CellStepRT(GridCell Start, std::int32_t N);
GridCell CellStepR(GridCell Start, std::int32_t N);
GridCell CellStepRB(GridCell Start, std::int32_t N);
GridCell CellStepB(GridCell Start, std::int32_t N);
GridCell CellStepLB(GridCell Start, std::int32_t N);
GridCell CellStepL(GridCell Start, std::int32_t N);
GridCell CellStepLT(GridCell Start, std::int32_t N);
GridCell CellStepTXY(std::int32_t X, std::int32_t Y, std::int32_t N);
GridCell CellStepRTXY(std::int32_t X, std::int32_t Y, std::int32_t N);
GridCell CellStepRXY(std::int32_t X, std::int32_t Y, std::int32_t N);
GridCell CellStepRBXY(std::int32_t X, std::int32_t Y, std::int32_t N);
GridCell CellStepBXY(std::int32_t X, std::int32_t Y, std::int32_t N);
GridCell CellStepLBXY(std::int32_t X, std::int32_t Y, std::int32_t N);
GridCell CellStepLXY(std::int32_t X, std::int32_t Y, std::int32_t N);
GridCell CellStepLTXY(std::int32_t X, std::int32_t Y, std::int32_t N);
// The step routine of a direction code; a code outside 1..8 stays on the start.
GridCell CellStepDir(std::int32_t X, std::int32_t Y, std::int32_t N, std::uint8_t Dir);
// N steps (N >= 1) in the direction named "T", "RT", "R", "RB", "B", "LB", "L" or "LT";
// any other name gives (0, 0).
GridCell CellMoveByName(std::string_view Name, GridCell Cell, std::int32_t N);

// Diagonal steps between two cells: a straight T, B, L or R step counts two.
std::int32_t CellDistance(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);

// RT, RB, LB or LT toward cell 2.
std::uint8_t DiagonalDirTo(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);
// R when cell 2 is to the right of cell 1 (from an even row, the same column counts as
// right), else L.
std::uint8_t SideDirTo(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);
// SideDirTo when cell 2 lies in the horizontal band of cell 1 or of one of its two
// diagonal neighbours on that side, else 0.
std::uint8_t SideDirNear(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);
// T, R, B or L: the quarter between the two diagonals through cell 1 that holds cell 2.
// A cell on a diagonal gives R or L with DiagonalAsSide, else 0; so do cell 1 itself and
// cells more than 50 diagonal steps away.
std::uint8_t StraightSectorOf(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, bool DiagonalAsSide);
// The direction in which cell 2 lies 1 to MaxSteps steps away (tested T, B, R, L, LT, RT,
// LB, RB for each distance), else 0.
std::uint8_t DirOnLineTo(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t MaxSteps);
// True when N steps from (SX, SY) in Dir reach (TX, TY).
bool IsCellAtDirStep(
    std::uint8_t Dir, std::int32_t N, std::int32_t TX, std::int32_t TY, std::int32_t SX, std::int32_t SY);

constexpr bool SameCell(GridCell A, GridCell B) { return A == B; }
constexpr bool SameCellXY(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2)
{
	return X1 == X2 && Y1 == Y2;
}
constexpr bool IsSameCell(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2)
{
	return SameCellXY(X1, Y1, X2, Y2);
}

// "(X,Y) " with one trailing blank, for display.
std::string CellText(std::int32_t X, std::int32_t Y);

// N - 1, wrapping at the bottom of the range instead of overflowing.
constexpr std::int32_t DecOne(std::int32_t N) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(N) - 1u); }
constexpr bool IsValidByteIndex(std::int32_t V) { return V >= 0 && V < 255; }

} // namespace orvel
