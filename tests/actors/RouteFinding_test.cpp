// Route finding on the walk grid: who a cell stops, the straight line test, the local
// player's planner over walls, water and occupied cells, and the other players' planner.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MovingTestKit.h"

namespace orvel::test {
namespace {

constexpr std::uint16_t kRouteBoat = 48010; // kind 4, a water vehicle

RoutePoint CellPixel(std::int32_t c, std::int32_t r) { return { c * 20 + 2, r * 20 + 15 }; }

std::vector<RoutePoint> RouteOf(const THuman &h)
{
	std::vector<RoutePoint> out;
	for (std::int32_t i = 1; i <= h.RouteLength; ++i)
		out.push_back(h.RouteAt(static_cast<std::size_t>(i)));
	return out;
}

std::string Text(const std::vector<RoutePoint> &points)
{
	std::string out;
	for (const RoutePoint &p : points)
		out += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
	return out;
}

class RouteTest : public MovingTest {
protected:
	// Plans the local player's route from a ground cell to another.
	void Plan(RoutePoint from, RoutePoint to)
	{
		PlacePlayer(from.X * 20 + 5, from.Y * 20 + 5);
		Player->WalkTargetX = to.X * 20 + 5;
		Player->WalkTargetY = to.Y * 20 + 5;
		Player->PlanRoute();
	}
	void DriveBoat()
	{
		Player->VehicleState = 2;
		Player->VehicleItem = kRouteBoat;
		Player->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
		Player->Vehicle->VehicleClass = 2;
	}
};

TEST_F(RouteTest, CellsStopCharactersByTheirMovementClass)
{
	struct Case {
		const char *who;
		std::uint8_t entry;
		bool blocked;
	} onFoot[] = { { "ground", 0, false }, { "wall", 1, true }, { "water", 2, true }, { "npc", 4, true },
		{ "deep", 8, false }, { "cliff", 16, true } };
	for (const Case &c : onFoot) {
		world.SetWalkEntry(3, 3, c.entry);
		EXPECT_EQ(Player->CellBlocked(3, 3), c.blocked) << c.who;
	}
	DriveBoat();
	for (const Case &c : { Case { "ground", 0, true }, Case { "wall", 1, true }, Case { "water", 2, false },
	         Case { "npc", 4, true }, Case { "deep", 8, false } }) {
		world.SetWalkEntry(3, 3, c.entry);
		EXPECT_EQ(Player->CellBlocked(3, 3), c.blocked) << "boat on " << c.who;
	}
	// A flying robot on a sky map passes everything but bits 2 and 4.
	Player->VehicleState = 0;
	Player->RobotForm = 1;
	world.sky = true;
	for (const Case &c : { Case { "wall", 1, false }, Case { "water", 2, false }, Case { "npc", 4, true },
	         Case { "cliff", 16, true } }) {
		world.SetWalkEntry(3, 3, c.entry);
		EXPECT_EQ(Player->CellBlocked(3, 3), c.blocked) << "flyer over " << c.who;
	}
	// Entries outside the grid are never read: blocked.
	EXPECT_TRUE(Player->CellBlocked(901, 3));
	EXPECT_TRUE(Player->CellBlocked(-1, 3));
}

TEST_F(RouteTest, StraightLinesTestEveryCellTheyCross)
{
	world.Draw(0, 0, { "......", "..#...", "......" });
	// Along one column the line is tested cell by cell.
	EXPECT_TRUE(Player->LinePassable(2, 1, 2, 3));
	EXPECT_FALSE(Player->LinePassable(3, 1, 3, 3));
	// A line of one cell tests that cell.
	EXPECT_FALSE(Player->LinePassable(3, 2, 3, 2));
	// The diagonal passes beside the wall on both roundings.
	EXPECT_FALSE(Player->LinePassable(1, 1, 5, 3));
	EXPECT_TRUE(Player->LinePassable(1, 3, 6, 3));
}

TEST_F(RouteTest, PlannedRoutes)
{
	struct Case {
		const char *what;
		std::vector<std::string> art; // from ground cell (0, 0)
		RoutePoint from, to;
		std::vector<RoutePoint> route; // ground cells; empty: no route
		bool boat = false;
	} cases[] = {
		{ "41 cells away", {}, { 5, 5 }, { 46, 5 }, {} },
		{ "a straight line of two points", {}, { 5, 5 }, { 15, 5 }, { { 5, 5 }, { 15, 5 } } },
		{ "a target inside a wall is pulled back",
		    { "..........#####", "..........#####", "..........#####", "..........#####", "..........#####",
		        "..........#####", "..........#####" },
		    { 5, 5 }, { 12, 5 }, { { 5, 5 }, { 9, 5 } } },
		{ "a blocked start moves towards the target", { "", "", "", "", "", ".....o" }, { 5, 5 }, { 15, 5 },
		    { { 6, 5 }, { 15, 5 } } },
		{ "a wall walked round, the staircase smoothed to its corners",
		    { "..........#", "..........#", "..........#", "..........#", "..........#", "..........#", "..........#",
		        "..........#" },
		    { 5, 5 }, { 15, 5 }, { { 5, 5 }, { 8, 8 }, { 11, 8 }, { 15, 5 } } },
		{ "start and target on one cell after the pull-back", { "", "", "", "", "", "......#" }, { 5, 5 }, { 6, 5 },
		    {} },
		{ "a boat off the water goes 8 cells", { "", "", "", "", "~" }, { 5, 5 }, { 13, 5 }, { { 5, 5 }, { 13, 5 } },
		    true },
		{ "a boat off the water does not go 9", { "", "", "", "", "~" }, { 5, 5 }, { 14, 5 }, {}, true },
	};
	for (const Case &c : cases) {
		world.Fill(0);
		if (c.boat) {
			world.Fill(2);
			world.Draw(0, 0, { "", "", "", "", "....." }); // the entry left of and above the start is ground
		}
		world.Draw(0, 0, c.art);
		Player->Vehicle.reset();
		Player->VehicleState = 0;
		if (c.boat) DriveBoat();
		Plan(c.from, c.to);
		std::vector<RoutePoint> expected;
		for (const RoutePoint &p : c.route)
			expected.push_back(CellPixel(p.X, p.Y));
		EXPECT_EQ(Text(RouteOf(*Player)), Text(expected)) << c.what;
		if (c.route.empty()) {
			EXPECT_EQ(Player->WalkTargetX, Player->MapX) << c.what;
			EXPECT_EQ(Player->WalkTargetY, Player->MapY) << c.what;
		}
	}
}

TEST_F(RouteTest, RoutesKeepTheirFirstSeventyPoints)
{
	for (std::int32_t i = 1; i <= 75; ++i)
		Player->AddRouteCell(i, 0);
	EXPECT_EQ(Player->RouteLength, 70);
	EXPECT_EQ(Player->RouteAt(70).X, 70);
}

TEST_F(RouteTest, PlanningCancelsThePendingGuildRequests)
{
	Player->WorkKind = 1;
	Player->TaskKind = 1;
	Plan({ 5, 5 }, { 8, 5 });
	EXPECT_EQ(Sent(), (std::vector<std::string> { "39/50", "39/51" }));
	EXPECT_EQ(Player->WorkKind, 0);
}

TEST_F(RouteTest, OtherPlayersTakeTiesAtRandomAndFlyStraightOnSkyMaps)
{
	TPlayers &other = Players.Make(3);
	other.Id = 90;
	world.Draw(0, 0, { "", "", "", "", "", "", "", "......#", "......#", "......#", "......#" });
	other.MapX = 4 * 20 + 5;
	other.MapY = 10 * 20 + 5;
	other.WalkTargetX = 8 * 20 + 5;
	other.WalkTargetY = 7 * 20 + 5;
	other.PlanRoute();
	ASSERT_GE(other.RouteLength, 2);
	EXPECT_EQ(Text({ other.RouteAt(static_cast<std::size_t>(other.RouteLength)) }), Text({ CellPixel(8, 7) }));
	// The route never crosses the wall column.
	for (const RoutePoint &p : RouteOf(other))
		EXPECT_NE(p.X, 6 * 20 + 2);
	world.sky = true;
	other.RobotForm = 1;
	other.PlanRoute();
	EXPECT_EQ(Text(RouteOf(other)), Text({ CellPixel(4, 10), CellPixel(8, 7) }));
}

} // namespace
} // namespace orvel::test
