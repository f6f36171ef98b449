// The event results that act on the scene in the running client: a result that sets a map
// NPC's show state reaches the NPC through the installed event host, as 22/1 would; a route
// result holds the NPC on its route and moves its marks on the walk grid.
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "shell/WorldTestSupport.h"
#include "world/Kestu_Map.h"

namespace orvel {
namespace {

class EventResultsWiringTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		Player = &own;
	}
	void TearDown() override
	{
		MapNpc.FreeAll();
		if (EventManage != nullptr) {
			EventManage->Scene.Roles = {};
			EventManage->ClearWalkers();
		}
		Player = nullptr;
	}
	// A wandering NPC of slot 2 standing on its marked cells at (x, y), whose role has route
	// 1 from (300, 200), ending at (340, 200).
	TMapNpc &RouteNpc(std::int32_t x, std::int32_t y)
	{
		auto role = std::make_unique<TRole>();
		TRoleRoute &route = role->Routes[1];
		route.A = 4;
		route.Present = 1;
		route.Count = 2;
		route.Points[0] = { 300, 200 };
		route.Points[1] = { 320, 200 };
		route.Points[2] = { 340, 200 };
		EventManage->Scene.Roles[2] = std::move(role);
		TMapNpc &npc = MapNpc.Make(2);
		npc.Id = 13000;
		npc.WalkMode = 3;
		npc.WanderOriginX = 500;
		npc.WanderOriginY = 500;
		npc.WanderRangeX = npc.WanderRangeY = 50;
		npc.RouteLength = 30;
		npc.RouteIndex = 30;
		npc.CountdownState = 1;
		npc.MapX = npc.WalkTargetX = x;
		npc.MapY = npc.WalkTargetY = y;
		npc.Standing = 1;
		npc.MarkNpcCells();
		return npc;
	}
	static void RunRoute(std::uint8_t mode)
	{
		rEventResult r;
		r.Kind = 4;
		r.Op = 3;
		r.P1 = 2;
		r.P2 = mode;
		r.Value = 1;
		EventManage->RevResult(r);
	}
	// The blocking marks of the cells under and above a map point.
	static std::pair<bool, bool> Marks(std::int32_t x, std::int32_t y)
	{
		const ActorWorld &world = ActorsWorld();
		const std::int32_t c = (x - world.GridOriginX() + 19) / 20;
		const std::int32_t r = (y - world.GridOriginY() + 19) / 20;
		return { (world.WalkEntry(c, r - 1) & 4) != 0, (world.WalkEntry(c, r) & 4) != 0 };
	}
	TPlayer own;
};

TEST_F(EventResultsWiringTest, AShowStateResultSetsTheNpcsState)
{
	ASSERT_NE(EventManage, nullptr);
	TMapNpc &npc = MapNpc.Make(3);
	npc.SceneFlag = 0;
	for (const std::int32_t value : { 2, 0x104 }) { // only the value's low byte is the state
		rEventResult r;
		r.Kind = 0;
		r.Op = 3;
		r.P1 = 3;
		r.P2 = 5;
		r.Value = value;
		EventManage->RevResult(r);
		EXPECT_EQ(npc.SceneFlag, value & 0xFF);
		EXPECT_EQ(EventManage->NextResultDue, 1);
	}
}

// A walk frees the cells the NPC stood on and holds it to the route: it walks on while the
// route lasts and, at its end, stays there instead of wandering off.
TEST_F(EventResultsWiringTest, AWalkingRouteFreesTheCellsAndKeepsTheNpcToItsRoute)
{
	ASSERT_NE(EventManage, nullptr);
	ASSERT_NE(SceneMap(), nullptr);
	TMapNpc &npc = RouteNpc(200, 260);
	ASSERT_EQ(Marks(200, 260), std::pair(true, true));
	RunRoute(1);
	EXPECT_EQ(Marks(200, 260), std::pair(false, false));
	EXPECT_EQ(npc.WanderHeld, 1);
	EXPECT_EQ(npc.Held, 0);
	ASSERT_EQ(EventManage->FindWalker(2), 1);
	for (int frame = 0; frame < 3; ++frame) {
		npc.Update();
		EXPECT_EQ(npc.Standing, 0) << "walking its route, frame " << frame;
		EXPECT_EQ(npc.WalkTargetX, 300);
		EXPECT_EQ(npc.WalkTargetY, 200);
	}
	// On each point the route's next point is taken.
	for (const std::int32_t next : { 320, 340 }) {
		npc.MapX = npc.WalkTargetX;
		npc.MapY = npc.WalkTargetY;
		npc.Update();
		EXPECT_EQ(npc.WalkTargetX, next);
	}
	// The route is done: the NPC stands where it ended.
	npc.MapX = npc.WalkTargetX;
	npc.MapY = npc.WalkTargetY;
	npc.Standing = 1;
	EventManage->ClearWalkers();
	for (int frame = 0; frame < 3; ++frame)
		npc.Update();
	EXPECT_EQ(npc.Standing, 1);
	EXPECT_EQ(npc.WalkTargetX, 340);
	EXPECT_EQ(npc.WalkTargetY, 200);
}

// Every point of a route is walked to in turn, and on the last one the walk ends: the
// walker is freed and the next result is asked, for a route of one point too.
TEST_F(EventResultsWiringTest, ARouteWalkVisitsEveryPointAndEnds)
{
	ASSERT_NE(EventManage, nullptr);
	ASSERT_NE(SceneMap(), nullptr);
	struct Case {
		std::uint8_t count;
		std::vector<std::int32_t> targets;
	};
	for (const Case &c : { Case { 2, { 300, 320, 340 } }, Case { 1, { 300, 320 } } }) {
		SCOPED_TRACE(c.count);
		TMapNpc &npc = RouteNpc(200, 260);
		EventManage->Scene.Roles[2]->Routes[1].Count = c.count;
		RunRoute(1);
		ASSERT_EQ(EventManage->NextResultDue, 1);
		std::vector<std::int32_t> targets;
		for (int leg = 0; leg < 5 && EventManage->RouteActive != 0; ++leg) {
			targets.push_back(npc.WalkTargetX);
			npc.MapX = npc.WalkTargetX;
			npc.MapY = npc.WalkTargetY;
			npc.Update();
			EventManage->Update();
		}
		EXPECT_EQ(targets, c.targets);
		EXPECT_EQ(EventManage->RouteActive, 0);
		EXPECT_EQ(EventManage->FindWalker(2), 0);
		EXPECT_EQ(EventManage->NextResultDue, 0) << "the next result is asked";
		MapNpc.FreeAll();
		EventManage->ClearWalkers();
	}
}

// An NPC held by the click stays frozen on its route; the route's own hold only keeps it
// from wandering, so it walks on.
TEST_F(EventResultsWiringTest, AHeldNpcStaysFrozenOnItsRoute)
{
	ASSERT_NE(EventManage, nullptr);
	ASSERT_NE(SceneMap(), nullptr);
	for (const bool held : { false, true }) {
		SCOPED_TRACE(held);
		TMapNpc &npc = RouteNpc(200, 260);
		RunRoute(1);
		if (held) npc.Hold();
		npc.MapX = 300;
		npc.MapY = 200;
		npc.Update();
		EXPECT_EQ(npc.WalkTargetX, held ? 300 : 320);
		EXPECT_EQ(npc.Standing, held ? 1 : 0);
		MapNpc.FreeAll();
		EventManage->ClearWalkers();
	}
}

// A placing route moves the NPC's marks with it: the old cells are walkable, the new blocked.
TEST_F(EventResultsWiringTest, APlacingRouteMovesTheBlockedCells)
{
	ASSERT_NE(EventManage, nullptr);
	ASSERT_NE(SceneMap(), nullptr);
	TMapNpc &npc = RouteNpc(200, 260);
	RunRoute(2);
	EXPECT_EQ(npc.MapX, 300);
	EXPECT_EQ(npc.MapY, 200);
	EXPECT_EQ(Marks(200, 260), std::pair(false, false));
	EXPECT_EQ(Marks(300, 200), std::pair(true, true));
	EXPECT_EQ(EventManage->FindWalker(2), 1);
}

} // namespace
} // namespace orvel
