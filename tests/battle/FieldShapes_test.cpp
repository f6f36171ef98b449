// The range and area walks of battle skills.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/FieldShapes.h"

namespace orvel {
namespace {

using Cells = std::vector<GridCell>;

Cells RangeCells(RangeWalk walk, GridCell from, const CellUsable &usable = {})
{
	Cells out;
	WalkRange(walk, from, usable, [&](GridCell c) {
		out.push_back(c);
		return false;
	});
	return out;
}

// The offset (half-columns, rows) of each cell from the start: parity-free.
std::vector<std::pair<int, int>> Offsets(const Cells &cells, GridCell from)
{
	std::vector<std::pair<int, int>> out;
	for (const GridCell c : cells)
		out.push_back({ 2 * (c.X - from.X) + (c.Y & 1) - (from.Y & 1), c.Y - from.Y });
	return out;
}

std::size_t Distinct(const Cells &cells)
{
	std::set<std::pair<int, int>> s;
	for (const GridCell c : cells)
		s.insert({ c.X, c.Y });
	return s.size();
}

TEST(FieldShapesTest, RangeKindsVisitTheirCellCounts)
{
	struct Case {
		std::uint8_t kind;
		std::size_t (*count)(std::size_t);
	};
	const Case cases[] = {
		{ 0, [](std::size_t n) { return 2 * n * (n + 1); } },
		{ 1, [](std::size_t n) { return 4 * n; } },
		{ 2, [](std::size_t n) { return 4 * n * (n + 1); } },
		{ 3, [](std::size_t n) { return 2 * n * (n + 5); } },
		{ 4, [](std::size_t n) { return 4 * n * (n + 3); } },
		{ 5, [](std::size_t n) { return 6 * n; } },
		{ 6, [](std::size_t n) { return 2 * n * (n + 1); } },
		{ 7, [](std::size_t n) { return 12 * n; } },
		{ 8, [](std::size_t n) { return 12 * n; } }, // visits; ring 1 repeats its corners
		{ 10, [](std::size_t n) { return 2 * ((n + 1) * (n + 1) - 1); } },
	};
	for (const Case &c : cases)
		for (const std::int32_t n : { 1, 2, 3, 5 }) {
			const Cells cells = RangeCells({ c.kind, n }, { 25, 50 });
			EXPECT_EQ(cells.size(), c.count(static_cast<std::size_t>(n))) << "kind " << int(c.kind) << " N " << n;
			if (c.kind != 8 || n > 1) continue;
			EXPECT_EQ(Distinct(cells), 8u);
		}
	// Kind 11 keeps the step-distance band; with the minimum above N it is empty.
	EXPECT_EQ(Distinct(RangeCells({ 11, 2, 1, 2 }, { 25, 50 })), 8u);
	EXPECT_TRUE(RangeCells({ 11, 2, 1, 3 }, { 25, 50 }).empty());
	// A large fighter's kind 1 is the diagonal bands of kind 7.
	EXPECT_EQ(RangeCells({ 1, 2, 3 }, { 25, 50 }).size(), 24u);
	EXPECT_TRUE(RangeCells({ 0, 0 }, { 25, 50 }).empty());
}

// Each range kind's set of cells, as offsets (h, v) from the fighter: s is the step distance
// max(|h|, |v|), r the ring distance (|h| + |v|) / 2.
TEST(FieldShapesTest, RangeKindsCoverTheirOffsetSets)
{
	using Offset = std::pair<int, int>;
	using Rule = bool (*)(int h, int v, int n);
	static const auto stepOf = [](int h, int v) { return std::max(std::abs(h), std::abs(v)); };
	static const auto ringOf = [](int h, int v) { return (std::abs(h) + std::abs(v)) / 2; };
	// On ring r the diagonal point (r, r) of each quarter and its two ring neighbours (on ring
	// 1 these are the four straight neighbours, shared by two quarters).
	static const auto bands = [](int h, int v, int first, int last) {
		const int a = std::abs(h), b = std::abs(v), ring = (a + b) / 2;
		return ring >= first && ring <= last && std::abs(a - b) <= 2;
	};
	struct Case {
		std::uint8_t kind;
		std::uint8_t minDistance;
		Rule in;
	};
	const Case cases[] = {
		{ 0, 0, [](int h, int v, int n) { return stepOf(h, v) >= 1 && stepOf(h, v) <= n; } },
		{ 1, 0, [](int h, int v, int n) { return std::abs(h) == std::abs(v) && h != 0 && std::abs(h) <= n; } },
		{ 2, 0, [](int h, int v, int n) { return ringOf(h, v) >= 1 && ringOf(h, v) <= n; } },
		{ 3, 0, [](int h, int v, int n) { return stepOf(h, v) >= 3 && stepOf(h, v) <= n + 2; } },
		{ 4, 0, [](int h, int v, int n) { return ringOf(h, v) >= 2 && ringOf(h, v) <= n + 1; } },
		// Six rays: the diagonals and straight up and down, no ray to either side.
		{ 5, 0,
		    [](int h, int v, int n) {
			    return (std::abs(h) == std::abs(v) && h != 0 && std::abs(h) <= n)
			        || (h == 0 && v != 0 && v % 2 == 0 && std::abs(v) <= 2 * n);
		    } },
		{ 6, 0,
		    [](int h, int v, int n) { return h % 2 == 0 && v % 2 == 0 && ringOf(h, v) >= 1 && ringOf(h, v) <= n; } },
		{ 7, 0, [](int h, int v, int n) { return bands(h, v, 2, n + 1); } },
		{ 8, 0, [](int h, int v, int n) { return bands(h, v, 1, n); } },
		{ 10, 0,
		    [](int h, int v, int n) {
			    // LT j + LB i is (-(i + j), i - j); RT j + RB i is (i + j, i - j).
			    const int i = (std::abs(h) + v) / 2, j = (std::abs(h) - v) / 2;
			    return h != 0 && i >= 0 && j >= 0 && i <= n && j <= n;
		    } },
		{ 11, 2, [](int h, int v, int n) { return stepOf(h, v) >= 2 && stepOf(h, v) <= n; } },
	};
	for (const Case &c : cases)
		for (const std::int32_t n : { 1, 2, 3 })
			for (const GridCell from : { GridCell { 25, 50 }, GridCell { 25, 51 } }) {
				const RangeWalk walk { c.kind, n, 1, c.minDistance };
				const std::vector<Offset> visited = Offsets(RangeCells(walk, from), from);
				const std::set<Offset> got(visited.begin(), visited.end());
				std::set<Offset> expected;
				for (int h = -12; h <= 12; ++h)
					for (int v = -12; v <= 12; ++v)
						if ((h + v) % 2 == 0 && c.in(h, v, n)) expected.insert({ h, v });
				EXPECT_EQ(got, expected) << "kind " << int(c.kind) << " N " << n << " row " << from.Y;
			}
}

// The walks' orders, which the target collection follows: kind 0 takes RT, LB, RB, LT at
// each step before the arms; kind 1 RB, RT, LB, LT; kind 5 LT, T, RT, RB, B, LB; the rings
// start straight above the fighter.
TEST(FieldShapesTest, RangeWalksVisitInTheirOrder)
{
	using Offset = std::pair<int, int>;
	const GridCell from { 25, 50 };
	const auto first = [&](std::uint8_t kind, std::int32_t n, std::size_t count) {
		std::vector<Offset> all = Offsets(RangeCells({ kind, n }, from), from);
		all.resize(std::min(all.size(), count));
		return all;
	};
	EXPECT_EQ(first(0, 2, 6), (std::vector<Offset> { { 1, -1 }, { -1, 1 }, { 1, 1 }, { -1, -1 }, { 0, -2 }, { 2, 0 } }));
	EXPECT_EQ(first(1, 1, 4), (std::vector<Offset> { { 1, 1 }, { 1, -1 }, { -1, 1 }, { -1, -1 } }));
	EXPECT_EQ(first(5, 1, 6),
	    (std::vector<Offset> { { -1, -1 }, { 0, -2 }, { 1, -1 }, { 1, 1 }, { 0, 2 }, { -1, 1 } }));
	EXPECT_EQ(first(2, 1, 2), (std::vector<Offset> { { 0, -2 }, { 1, -1 } }));
	EXPECT_EQ(first(4, 1, 1), (std::vector<Offset> { { 0, -4 } }));
	EXPECT_EQ(first(3, 1, 2), (std::vector<Offset> { { -3, -3 }, { -1, -3 } }));
	EXPECT_EQ(first(7, 1, 3), (std::vector<Offset> { { 1, -3 }, { 2, -2 }, { 3, -1 } }));
}

TEST(FieldShapesTest, ShapesDoNotDependOnTheRowParity)
{
	for (std::uint8_t kind = 0; kind <= 11; ++kind) {
		if (kind == 9) continue;
		const RangeWalk walk { kind, 3, 1, 1 };
		EXPECT_EQ(Offsets(RangeCells(walk, { 20, 50 }), { 20, 50 }), Offsets(RangeCells(walk, { 20, 51 }), { 20, 51 }))
		    << "kind " << int(kind);
	}
}

TEST(FieldShapesTest, SideQuadrantsDrawAroundTheOwnCellButTestIt)
{
	const GridCell from { 25, 50 };
	for (const GridCell c : RangeCells({ 10, 2 }, from))
		EXPECT_FALSE(c == from);
	EXPECT_TRUE(RangeWalkMeets({ 10, 2 }, from, from, {}));
	// The field sides stop at the first unusable start cell.
	const CellUsable usable = [](GridCell c) { return IsCellInGrid(c.X, c.Y) && c.Y >= 46 && c.Y <= 54; };
	const Cells sides = RangeCells({ 9, 1 }, from, usable);
	EXPECT_FALSE(sides.empty());
	for (const GridCell c : sides)
		EXPECT_TRUE(usable(c));
}

Cells AreaCells(AreaWalk walk, GridCell fighter, GridCell aim)
{
	Cells out;
	WalkArea(walk, fighter, aim, {}, [&](GridCell c, AreaCellTest) {
		out.push_back(c);
		return false;
	});
	return out;
}

TEST(FieldShapesTest, AreaKindsAroundTheAimedCell)
{
	const GridCell f { 25, 50 }, aim = CellStepDir(25, 50, 2, GridDirRT);
	struct Case {
		std::uint8_t area;
		std::int32_t size;
		std::size_t cells;
	};
	const Case cases[] = { { 0, 1, 1 }, { 1, 1, 5 }, { 9, 2, 9 }, { 4, 1, 9 }, { 5, 1, 13 }, { 6, 3, 6 }, { 8, 2, 6 },
		{ 10, 2, 10 }, { 3, 1, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(AreaCells({ c.area, 0, c.size }, f, aim).size(), c.cells) << "area " << int(c.area);
	// The vee draws nothing when aimed along a diagonal, two arms otherwise.
	EXPECT_TRUE(AreaCells({ 99, 0, 2 }, f, aim).empty());
	EXPECT_EQ(AreaCells({ 99, 0, 2 }, f, CellStepDir(25, 50, 3, GridDirT)).size(), 4u);
}

// The lines, bands and vee around the fighter as offsets, in their order. A cell straight
// above the fighter counts as its right on an even row and its left on an odd one.
TEST(FieldShapesTest, AreaBandsAndVeeAsOffsets)
{
	using Offsets_ = std::vector<std::pair<int, int>>;
	struct Case {
		std::uint8_t area;
		std::int32_t size;
		GridCell fighter;
		std::uint8_t aimDir;
		std::int32_t aimSteps;
		Offsets_ cells;
	} cases[] = {
		{ 6, 2, { 25, 50 }, GridDirRT, 2, { { 1, -1 }, { -1, 1 }, { 2, -2 }, { -2, 2 } } },
		{ 6, 2, { 25, 50 }, GridDirRB, 1, { { -1, -1 }, { 1, 1 }, { -2, -2 }, { 2, 2 } } },
		{ 6, 1, { 25, 50 }, GridDirT, 2, { { 1, -1 }, { -1, 1 } } },
		{ 6, 1, { 25, 51 }, GridDirT, 2, { { -1, -1 }, { 1, 1 } } },
		{ 8, 2, { 25, 50 }, GridDirRT, 2, { { 1, -1 }, { 0, -2 }, { 2, 0 }, { 2, -2 }, { 1, -3 }, { 3, -1 } } },
		{ 8, 1, { 25, 50 }, GridDirLB, 2, { { -1, 1 }, { -2, 0 }, { 0, 2 } } },
		{ 10, 2, { 25, 50 }, GridDirRT, 1,
		    { { 1, -1 }, { 0, -2 }, { 2, 0 }, { -1, -3 }, { 3, 1 }, { 2, -2 }, { 1, -3 }, { 3, -1 }, { 0, -4 }, { 4, 0 } } },
		{ 99, 2, { 25, 50 }, GridDirT, 3, { { 1, -1 }, { -1, -1 }, { 2, -2 }, { -2, -2 } } },
		{ 99, 1, { 25, 50 }, GridDirR, 3, { { 1, -1 }, { 1, 1 } } },
		{ 99, 1, { 25, 50 }, GridDirB, 3, { { 1, 1 }, { -1, 1 } } },
		{ 99, 1, { 25, 50 }, GridDirL, 3, { { -1, 1 }, { -1, -1 } } },
	};
	for (const Case &c : cases) {
		const GridCell aim = CellStepDir(c.fighter.X, c.fighter.Y, c.aimSteps, c.aimDir);
		EXPECT_EQ(Offsets(AreaCells({ c.area, 0, c.size }, c.fighter, aim), c.fighter), c.cells)
		    << "area " << int(c.area) << " toward " << int(c.aimDir) << " row " << c.fighter.Y;
	}
}

// The side area takes the quadrant (range kind 10) or the field half (range kind 9) on the
// aimed side; other range kinds draw nothing. The straight line of range kind 5 runs toward
// the aimed cell, and nothing is drawn off its eight lines.
TEST(FieldShapesTest, SideAreasAndStraightLinesFollowTheAim)
{
	const GridCell f { 25, 50 };
	const GridCell right = CellStepDir(25, 50, 2, GridDirR), left = CellStepDir(25, 50, 2, GridDirL);
	const auto onSide = [&](const Cells &cells, bool toRight) {
		for (const GridCell c : cells)
			if (Offsets({ c }, f)[0].first * (toRight ? 1 : -1) < 0) return false;
		return !cells.empty();
	};
	const Cells quadrant = AreaCells({ 7, 10, 2 }, f, right);
	EXPECT_EQ(quadrant.size(), 8u);
	EXPECT_TRUE(onSide(quadrant, true));
	EXPECT_TRUE(onSide(AreaCells({ 7, 10, 2 }, f, left), false));
	EXPECT_TRUE(AreaCells({ 7, 0, 2 }, f, right).empty());
	const auto rb = [&](std::int32_t k) { return CellStepDir(f.X, f.Y, k, GridDirB); };
	EXPECT_EQ(AreaCells({ 2, 5, 3 }, f, rb(2)), (Cells { rb(1), rb(2), rb(3) }));
	EXPECT_TRUE(AreaCells({ 2, 5, 3 }, f, { f.X + 1, f.Y + 6 }).empty());
	EXPECT_TRUE(AreaCells({ 2, 0, 3 }, f, rb(2)).empty());
}

TEST(FieldShapesTest, AreaLineOfDiagonalRangesFollowsTheBody)
{
	const GridCell f { 25, 50 };
	const auto rt = [&](std::int32_t k) { return CellStepDir(f.X, f.Y, k, GridDirRT); };
	// A thin fighter draws the diagonal next to it; off the diagonal nothing.
	EXPECT_EQ(AreaCells({ 2, 1, 3, 1 }, f, rt(2)), (Cells { rt(1), rt(2), rt(3) }));
	EXPECT_TRUE(AreaCells({ 2, 1, 3, 1 }, f, CellStepDir(f.X, f.Y, 1, GridDirT)).empty());
	// A fighter of size 3 starts at the edge of its body with a cell to each side.
	const Cells band = AreaCells({ 2, 1, 3, 3 }, f, rt(2));
	ASSERT_EQ(band.size(), 9u);
	EXPECT_EQ(band[0], rt(2));
	// The target collection adds the line after the band, so RT 1 is reached as well.
	const Cells targets = AreaCells({ 2, 1, 3, 3, true }, f, rt(2));
	ASSERT_EQ(targets.size(), 12u);
	EXPECT_EQ((Cells { targets[9], targets[10], targets[11] }), (Cells { rt(1), rt(2), rt(3) }));
}

} // namespace
} // namespace orvel
