// The scene path planner on small text maps: the coarse grid's 2 by 2 rule, straight paths
// and their splitting, targets out of reach, sky flying, walls with a gap, a walled-in goal
// and a goal beyond the fills' reach.
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/ScenePathPlanner.h"

namespace orvel {
namespace {

// Fine cell bytes 1..900 on each axis.
class TextMap final : public PlannerMap {
public:
	TextMap()
	    : bytes_(901 * 901, 0)
	{
	}
	std::uint8_t FineEntry(std::int32_t x, std::int32_t y) const override
	{
		return x >= 1 && y >= 1 && x <= 900 && y <= 900 ? bytes_[static_cast<std::size_t>(x * 901 + y)] : 0;
	}
	void Set(std::int32_t x, std::int32_t y, std::uint8_t v) { bytes_[static_cast<std::size_t>(x * 901 + y)] = v; }
	// One character per coarse cell ('#' blocked): the walker judges coarse cell (u, v) by the
	// coarse entry [u+1][v+1], made of fine entries 2u+2 and 2u+3 on each axis.
	void Coarse(std::int32_t u, std::int32_t v, std::uint8_t value)
	{
		for (int dx = 2; dx <= 3; ++dx)
			for (int dy = 2; dy <= 3; ++dy)
				Set(2 * u + dx, 2 * v + dy, value);
	}
	void Draw(const std::vector<std::string> &rows)
	{
		for (std::size_t v = 0; v < rows.size(); ++v)
			for (std::size_t u = 0; u < rows[v].size(); ++u)
				if (rows[v][u] == '#') Coarse(static_cast<int>(u), static_cast<int>(v), 1);
	}

private:
	std::vector<std::uint8_t> bytes_;
};

PlannerCell CellOf(PlannerCell pixel) { return { (pixel.X - 22) / 40, (pixel.Y - 35) / 40 }; }
PlannerCell PixelOf(PlannerCell cell) { return { cell.X * 40 + 22, cell.Y * 40 + 35 }; }

class PlannerTest : public ::testing::Test {
protected:
	PlanResult Plan(PlannerCell from, PlannerCell to, PlannerMode mode = {})
	{
		planner.BuildCoarseGrid(map, width, height);
		PlanRequest request;
		const PlannerCell start = PixelOf(from);
		const PlannerCell target = PixelOf(to);
		request.posX = start.X;
		request.posY = start.Y;
		request.targetX = target.X;
		request.targetY = target.Y;
		request.pathStart = from;
		request.pathGoal = to;
		request.mode = mode;
		return planner.PlanPath(map, request);
	}
	static void ExpectShortLegs(const PlanResult &plan)
	{
		for (std::size_t i = 1; i < plan.points.size(); ++i) {
			const PlannerCell a = CellOf(plan.points[i - 1]);
			const PlannerCell b = CellOf(plan.points[i]);
			EXPECT_LE(std::abs(a.X - b.X) + std::abs(a.Y - b.Y), 11) << "leg " << i;
		}
	}
	bool Blocked(PlannerCell c) const { return planner.CoarseAt(c.X + 1, c.Y + 1) != 0; }
	// An independent flood over the walker's cells: steps from the origin, -1 unreached.
	std::vector<int> Flood(PlannerCell origin) const
	{
		std::vector<int> dist(460 * 460, -1);
		std::deque<PlannerCell> queue { origin };
		dist[static_cast<std::size_t>(origin.X * 460 + origin.Y)] = 0;
		while (!queue.empty()) {
			const PlannerCell c = queue.front();
			queue.pop_front();
			for (const PlannerCell n : { PlannerCell { c.X + 1, c.Y }, PlannerCell { c.X - 1, c.Y },
			         PlannerCell { c.X, c.Y + 1 }, PlannerCell { c.X, c.Y - 1 } }) {
				if (n.X < 0 || n.Y < 0 || n.X > 450 || n.Y > 450 || Blocked(n)) continue;
				int &d = dist[static_cast<std::size_t>(n.X * 460 + n.Y)];
				if (d >= 0) continue;
				d = dist[static_cast<std::size_t>(c.X * 460 + c.Y)] + 1;
				queue.push_back(n);
			}
		}
		return dist;
	}
	static int At(const std::vector<int> &dist, PlannerCell c) { return dist[static_cast<std::size_t>(c.X * 460 + c.Y)]; }

	TextMap map;
	ScenePathPlanner planner;
	std::int32_t width = 900, height = 900;
};

TEST_F(PlannerTest, ACoarseCellIsBlockedByThreeOrFourOfItsFineBytes)
{
	struct Case {
		std::vector<std::pair<int, int>> set; // fine entries of coarse cell (1, 1): 2..3 on each axis
		std::uint8_t expected;
	};
	const Case cases[] = {
		{ {}, 0 },
		{ { { 2, 2 }, { 3, 3 } }, 0 },
		{ { { 2, 2 }, { 3, 2 }, { 2, 3 } }, 1 },
		{ { { 2, 2 }, { 3, 2 }, { 2, 3 }, { 3, 3 } }, 1 },
	};
	for (const Case &c : cases) {
		TextMap m;
		for (auto [x, y] : c.set)
			m.Set(x, y, 8);
		planner.BuildCoarseGrid(m, 20, 20);
		EXPECT_EQ(planner.CoarseAt(1, 1), c.expected) << c.set.size();
	}
	// The last row and column stay free whatever lies under them.
	TextMap full;
	for (int x = 1; x <= 60; ++x)
		for (int y = 1; y <= 60; ++y)
			full.Set(x, y, 1);
	planner.BuildCoarseGrid(full, 10, 10);
	EXPECT_EQ(planner.CoarseAt(5, 5), 1);
	EXPECT_EQ(planner.CoarseAt(10, 5), 0);
	EXPECT_EQ(planner.CoarseAt(5, 10), 0);
}

TEST_F(PlannerTest, AFreeLineGivesItsEndsSplitIntoLegsOfAtMostTenCells)
{
	const PlanResult plan = Plan({ 2, 3 }, { 40, 3 });
	ASSERT_FALSE(plan.stay);
	ASSERT_GE(plan.points.size(), 4u);
	EXPECT_EQ(plan.points.front(), PixelOf({ 2, 3 }));
	EXPECT_EQ(plan.points.back(), PixelOf({ 40, 3 }));
	ExpectShortLegs(plan);
	// A short line keeps its two ends.
	EXPECT_EQ(Plan({ 2, 3 }, { 8, 6 }).points.size(), 2u);
}

TEST_F(PlannerTest, ATargetMoreThanTwoHundredCellsAwayGivesNoPathAndTheWalkerStays)
{
	const PlanResult plan = Plan({ 2, 3 }, { 203, 3 });
	EXPECT_TRUE(plan.stay);
	EXPECT_TRUE(plan.points.empty());
	EXPECT_FALSE(Plan({ 2, 3 }, { 202, 3 }).stay);
}

TEST_F(PlannerTest, FlyingOnASkyMapGoesStraightThroughWalls)
{
	for (int v = 0; v < 40; ++v)
		map.Coarse(10, v, 1);
	PlannerMode flying;
	flying.skyMap = true;
	flying.robotOrFlying = true;
	const PlanResult plan = Plan({ 2, 5 }, { 20, 5 }, flying);
	ASSERT_FALSE(plan.points.empty());
	for (const PlannerCell p : plan.points)
		EXPECT_EQ(CellOf(p).Y, 5);
	// The route-travel flag flies too, on a sky map only.
	PlannerMode travelling;
	travelling.skyMap = true;
	travelling.routeTravel = true;
	EXPECT_EQ(Plan({ 2, 5 }, { 20, 5 }, travelling).points.size(), plan.points.size());
	EXPECT_NE(Plan({ 2, 5 }, { 20, 5 }).points.size(), plan.points.size());
}

TEST_F(PlannerTest, AWallIsWalkedRoundThroughItsGap)
{
	map.Draw({
	    "..............",
	    "......#.......",
	    "......#.......",
	    "......#.......",
	    "......#.......",
	    "......#.......",
	    "..............",
	});
	for (int u = 0; u < 14; ++u) { // closed above and below, so the way leads through row 6
		map.Coarse(u, 0, 1);
	}
	width = 60;
	height = 30;
	const PlanResult plan = Plan({ 2, 3 }, { 11, 3 });
	ASSERT_FALSE(plan.stay);
	ASSERT_GE(plan.points.size(), 3u);
	EXPECT_EQ(plan.points.front(), PixelOf({ 2, 3 }));
	EXPECT_EQ(plan.points.back(), PixelOf({ 11, 3 }));
	bool throughGap = false;
	for (const PlannerCell p : plan.points) {
		EXPECT_FALSE(Blocked(CellOf(p))) << CellOf(p).X << "," << CellOf(p).Y;
		throughGap = throughGap || CellOf(p).Y >= 6;
	}
	EXPECT_TRUE(throughGap);
	ExpectShortLegs(plan);
}

TEST_F(PlannerTest, AWalledInGoalIsPulledBackToTheNearestReachedCellOnTheLine)
{
	map.Draw({
	    "....................",
	    "..............###...",
	    "..............#.#...",
	    "..............###...",
	    "....................",
	});
	width = 60;
	height = 30;
	const PlanResult plan = Plan({ 2, 2 }, { 15, 2 });
	ASSERT_FALSE(plan.points.empty());
	EXPECT_EQ(CellOf(plan.points.back()), (PlannerCell { 13, 2 }));
}

// The start's fill reaches 98 steps; a goal round a long wall lies beyond it, and the walk
// ends where the start's outermost ring meets the goal's fill.
TEST_F(PlannerTest, AGoalBeyondTheFillsEndsTheWalkOnTheStartsOuterRing)
{
	for (int v = 85; v <= 449; ++v)
		map.Coarse(80, v, 1);
	const PlannerCell start { 30, 100 };
	const PlannerCell goal { 130, 100 };
	const PlanResult plan = Plan(start, goal);
	ASSERT_FALSE(plan.points.empty());
	const PlannerCell end = CellOf(plan.points.back());
	EXPECT_NE(end, goal);
	// An independent flood from the start: the end lies 98 steps away.
	EXPECT_EQ(At(Flood(start), end), 98);
}

// A target on other ground far off is first pulled back to the view's edge; with the line
// there blocked and the target beyond the start's reach, the walk still ends on the start's
// outer ring at a cell the target's own fill reaches.
TEST_F(PlannerTest, AFarTargetOnOtherGroundMeetsTheStartsRingFromTheTargetItself)
{
	for (int v = 3; v <= 7; ++v)
		map.Coarse(12, v, 1); // between the start and the view's edge
	for (int v = 0; v <= 449; ++v)
		map.Coarse(140, v, 1); // the target's fill ends here
	const PlannerCell start { 5, 5 };
	const PlannerCell goal { 130, 5 };
	const PlannerCell target = PixelOf(goal);
	map.Set(target.X / 20 + 1, target.Y / 20 + 1, 2); // water under the target only
	const PlanResult plan = Plan(start, goal);
	ASSERT_FALSE(plan.points.empty());
	const PlannerCell end = CellOf(plan.points.back());
	EXPECT_EQ(At(Flood(start), end), 98) << end.X << "," << end.Y;
	const int fromGoal = At(Flood(goal), end);
	EXPECT_TRUE(fromGoal >= 0 && fromGoal <= 98) << end.X << "," << end.Y << " " << fromGoal;
}

TEST_F(PlannerTest, AWaterVehicleAwayFromWaterDoesNotPlanFarWalks)
{
	PlannerMode boat;
	boat.riding = true;
	boat.moveClass = 2;
	EXPECT_TRUE(Plan({ 2, 2 }, { 12, 2 }, boat).stay);
	for (int x = 1; x <= 120; ++x)
		for (int y = 1; y <= 40; ++y)
			map.Set(x, y, 2);
	EXPECT_FALSE(Plan({ 2, 2 }, { 12, 2 }, boat).stay);
}

} // namespace
} // namespace orvel
