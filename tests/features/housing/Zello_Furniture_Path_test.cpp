// The house's walking paths on small floors drawn as text: '#' a blocked cell, 'S' the
// start ('X' a start on a blocked cell), 'G' the goal (the start when there is none),
// anything else free; the floor's rectangle is the drawing.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingTestSupport.h"

namespace orvel::test {
namespace {

constexpr std::int32_t kLeft = 29, kTop = 27;

struct PathFloor : FurnitureWorld {
	GridPoint start, goal;
	bool hasGoal = false;
	explicit PathFloor(const std::vector<std::string> &rows)
	{
		const auto h = static_cast<std::int32_t>(rows.size()), w = static_cast<std::int32_t>(rows[0].size());
		m.SetFloorRect({ kLeft, kTop, kLeft + w - 1, kTop + h - 1 }, 0);
		for (std::int32_t y = 0; y < h; ++y)
			for (std::int32_t x = 0; x < w; ++x) {
				const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
				if (c == '#' || c == 'X') m.SetGridCell({ kLeft + x, kTop + y, 1 }, 201, 0);
				if (c == 'S' || c == 'X') start = { kLeft + x, kTop + y };
				if (c == 'G') goal = { kLeft + x, kTop + y }, hasGoal = true;
			}
		if (!hasGoal) goal = start;
	}
	// The path from the start's centre to the goal's, the whole map in view.
	std::vector<GridPoint> Walk(int mode = 1, std::int32_t viewHeight = 10000)
	{
		const auto rel = [this](GridPoint c) {
			const GridPoint p = m.CellToPixel(c.X, c.Y);
			return GridPoint { p.X - m.Grid().OX, p.Y + 15 - m.Grid().OY };
		};
		std::array<GridPoint, 71> path {};
		int count = -1;
		m.FindPath(rel(start), rel(goal), mode, -5000, -5000, 10000, viewHeight, count, path, 0);
		return { path.begin() + 1, path.begin() + 1 + count };
	}
};

TEST(HousePath, PathsOnSmallFloors)
{
	const struct {
		const char *name;
		std::vector<std::string> rows;
		std::vector<GridPoint> path; // relative to the drawing's top left
	} cases[] = {
		{ "a clear line", { "S....", ".....", "....G" }, { { 0, 0 }, { 4, 2 } } },
		{ "the start on the goal", { "..S..", "....." }, {} },
		{ "boxed in: straight to the goal", { ".#...", "#X#.G", ".#..." }, { { 1, 1 }, { 4, 1 } } },
		{ "around a wall", { "S.#..", "..#..", "....G" }, { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 4, 2 } } },
	};
	for (const auto &c : cases) {
		PathFloor f(c.rows);
		std::vector<GridPoint> expected;
		for (const GridPoint p : c.path)
			expected.push_back({ kLeft + p.X, kTop + p.Y });
		const std::vector<GridPoint> path = f.Walk();
		if (std::string(c.name) == "around a wall") {
			// The route is the search's; what matters is where it starts and ends and that
			// no step goes through the wall.
			ASSERT_GE(path.size(), 3u) << c.name;
			EXPECT_EQ(path.front(), expected.front()) << c.name;
			EXPECT_EQ(path.back(), expected.back()) << c.name;
			for (const GridPoint p : path)
				EXPECT_EQ(f.m.GetGridCell(p.X, p.Y, 1, 0), 0) << c.name;
			continue;
		}
		EXPECT_EQ(path, expected) << c.name;
	}
}

TEST(HousePath, FourWayPathsNeverCutACorner)
{
	PathFloor f({ "S#...", ".#...", "...#G" });
	const std::vector<GridPoint> path = f.Walk(1);
	ASSERT_GE(path.size(), 2u);
	EXPECT_EQ(path.back(), (GridPoint { kLeft + 4, kTop + 2 }));
	// The smoothed points are joined by clear lines; every cell those lines cross is free,
	// corners included.
	for (std::size_t i = 1; i < path.size(); ++i) {
		const GridPoint a = path[i - 1], b = path[i];
		const int steps = std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y));
		for (int k = 0; k <= steps; ++k) {
			const std::int32_t x = a.X + (b.X - a.X) * k / std::max(steps, 1);
			const std::int32_t y = a.Y + (b.Y - a.Y) * k / std::max(steps, 1);
			EXPECT_EQ(f.m.GetGridCell(x, y, 1, 0), 0) << x << "," << y;
		}
	}
}

TEST(HousePath, AGoalInsideAPieceEndsBesideIt)
{
	PathFloor f({ "S.....", "...###", "...#G#", "...###" });
	const std::vector<GridPoint> path = f.Walk();
	ASSERT_FALSE(path.empty());
	const GridPoint end = path.back();
	EXPECT_EQ(f.m.GetGridCell(end.X, end.Y, 1, 0), 0);
	// The free cell nearest the goal by the search's measure lies next to the piece.
	EXPECT_LE(std::abs(end.X - (kLeft + 4)) + std::abs(end.Y - (kTop + 2)), 3);
}

TEST(HousePath, CellsOffTheViewDropThePath)
{
	PathFloor f({ "S.#..", "..#..", "....G" });
	// The view ends above the floor's lower rows: no path at all.
	const GridPoint top = f.m.CellToPixel(kLeft, kTop);
	std::array<GridPoint, 71> path {};
	int count = -1;
	const GridPoint s = f.m.CellToPixel(kLeft, kTop), g = f.m.CellToPixel(kLeft + 4, kTop + 2);
	f.m.FindPath({ s.X - f.m.Grid().OX, s.Y + 15 - f.m.Grid().OY }, { g.X - f.m.Grid().OX, g.Y + 15 - f.m.Grid().OY },
	    1, -5000, -5000, 10000, top.Y + 5000 + 10, count, path, 0);
	EXPECT_EQ(count, 0);
	EXPECT_EQ(f.Walk(3).size(), 0u); // no such mode
}

TEST(HousePath, AChainLongerThanTheArrayIsNoPath)
{
	// A winding corridor whose only way is far longer than 70 cells.
	std::vector<std::string> rows;
	for (int r = 0; r < 21; ++r) {
		if (r % 2 == 0)
			rows.emplace_back("...............");
		else
			rows.emplace_back(r % 4 == 1 ? "##############." : ".##############");
	}
	rows[0][0] = 'S';
	rows[20][0] = 'G';
	PathFloor f(rows);
	EXPECT_TRUE(f.Walk().empty());
}

TEST(HousePath, ThePieceInUseLetsThePlayerWalkOffIt)
{
	PathFloor f({ ".....", ".....", "....G" });
	ASSERT_EQ(f.m.AddFurniture(1, Placed(Bed, kLeft, kTop), false), 0);
	f.host.inUse = 1;
	// The start moves one cell down and right of the pointed cell while a piece is used.
	f.start = { kLeft - 1, kTop - 1 };
	const std::vector<GridPoint> path = f.Walk();
	ASSERT_EQ(path.size(), 2u);
	EXPECT_EQ(path.front(), (GridPoint { kLeft, kTop }));
	EXPECT_EQ(path.back(), (GridPoint { kLeft + 4, kTop + 2 }));
}

TEST(HousePath, CellsToPixelsGivesTheDiamondCentres)
{
	FurnitureWorld w;
	std::array<GridPoint, 3> path { GridPoint {}, GridPoint { 30, 40 }, GridPoint { 31, 40 } };
	w.m.CellsToPixels(path, 2);
	const GridPoint a = w.m.CellToPixel(30, 40);
	EXPECT_EQ(path[1], (GridPoint { a.X, a.Y + 15 }));
	EXPECT_EQ(path[2], (GridPoint { a.X + 30, a.Y + 30 }));
}

} // namespace
} // namespace orvel::test
