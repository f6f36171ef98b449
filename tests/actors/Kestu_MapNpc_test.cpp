// Map NPCs: walk modes, pauses, holds and event routes on the fake clock, the presence
// countdown with its fixed rules and cell marks, and the kind-22 messages.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MovingTestKit.h"
#include "actors/MovingRoutes.h"
#include "net/Kestu_Connect_Recv.h"

namespace orvel::test {
namespace {

class MapNpcTest : public MovingTest {
protected:
	void SetUp() override
	{
		MovingTest::SetUp();
		receiver = std::make_unique<net::ReceiveDispatcher>();
		RegisterMovingRoutes(*receiver);
	}
	TMapNpc &Npc(std::int32_t slot, std::uint8_t mode, std::int32_t x = 200, std::int32_t y = 200)
	{
		TMapNpc &npc = MapNpc.Make(slot);
		npc.Id = 13000;
		npc.WalkMode = mode;
		npc.CountdownState = 1;
		npc.SetPositionAndTarget(x, y);
		npc.Standing = 1;
		MapNpc.Count = std::max(MapNpc.Count, slot);
		return npc;
	}
	void Route(TMapNpc &npc, std::vector<RoutePoint> points)
	{
		npc.RouteLength = static_cast<std::int32_t>(points.size()) - 1;
		for (std::size_t i = 0; i < points.size(); ++i)
			npc.RouteAt(i) = points[i];
	}
	// The NPC reached its walk target this frame.
	static void Arrive(TMapNpc &npc)
	{
		npc.MapX = npc.WalkTargetX;
		npc.MapY = npc.WalkTargetY;
		npc.Standing = 1;
	}
	static std::string Target(const THuman &h)
	{
		return std::to_string(h.WalkTargetX) + "," + std::to_string(h.WalkTargetY);
	}
	// Marks the ground cells under and above a map point carry.
	std::pair<bool, bool> Marks(std::int32_t x, std::int32_t y) const
	{
		const std::int32_t c = (x + 19) / 20;
		const std::int32_t r = (y + 19) / 20;
		return { (world.WalkEntry(c, r - 1) & 4) != 0, (world.WalkEntry(c, r) & 4) != 0 };
	}
	void Receive(std::string body) { receiver->ReceiveMessage(22, body); }

	std::unique_ptr<net::ReceiveDispatcher> receiver;
};

TEST_F(MapNpcTest, WalkModesAtTheEndOfTheirRoutes)
{
	struct Step {
		const char *what;
		std::uint8_t mode, sub;
		std::int32_t indexBefore; // the point the NPC stands at
		std::int32_t indexAfter;
		bool setsOff;
	} steps[] = {
		{ "mode 1 goes on", 1, 0, 1, 2, true },
		{ "mode 1 stays at its last point", 1, 0, 3, 3, false },
		{ "mode 5 stays at its last point", 5, 0, 3, 3, false },
		{ "mode 4/2 walks back to point 0", 4, 2, 3, 0, true },
		{ "mode 4/3 starts again at point 0", 4, 3, 3, 0, true },
		{ "mode 4/1 never leaves", 4, 1, 1, 1, false },
		{ "mode 2 never leaves", 2, 0, 1, 1, false },
	};
	for (const Step &s : steps) {
		MapNpc.FreeAll();
		TMapNpc &npc = Npc(1, s.mode);
		npc.WalkSubMode = s.sub;
		npc.PauseMs = 500;
		npc.RoutePause.fill(500);
		Route(npc, { { 10, 10 }, { 100, 100 }, { 200, 100 }, { 300, 100 } });
		npc.RouteIndex = s.indexBefore;
		npc.SetPositionAndTarget(npc.RouteAt(static_cast<std::size_t>(s.indexBefore)).X,
		    npc.RouteAt(static_cast<std::size_t>(s.indexBefore)).Y);
		npc.Update(); // the pause starts
		clock.Advance(499);
		npc.Update();
		EXPECT_EQ(npc.Standing, 1) << s.what << ": inside the pause";
		clock.Advance(1);
		npc.Update();
		EXPECT_EQ(npc.RouteIndex, s.indexAfter) << s.what;
		EXPECT_EQ(npc.Standing == 0, s.setsOff) << s.what;
	}
}

TEST_F(MapNpcTest, ABackAndForthRouteIsReversedWithItsPauses)
{
	TMapNpc &npc = Npc(1, 4);
	npc.WalkSubMode = 2;
	Route(npc, { { 10, 10 }, { 100, 100 }, { 200, 100 }, { 300, 100 }, { 400, 100 } });
	for (std::size_t i = 1; i <= 4; ++i)
		npc.RoutePause[i] = static_cast<std::int32_t>(i * 100);
	npc.RouteIndex = 4;
	npc.SetPositionAndTarget(400, 100);
	npc.Update();
	clock.Advance(400);
	npc.Update();
	EXPECT_EQ(Target(npc), "10,10");
	EXPECT_EQ(npc.RouteAt(1).X, 400);
	EXPECT_EQ(npc.RouteAt(4).X, 100);
	EXPECT_EQ(npc.RoutePause[1], 400);
	EXPECT_EQ(npc.RouteAt(0).X, 10);
	Arrive(npc);
	npc.Update();
	clock.Advance(0);
	npc.Update();
	EXPECT_EQ(Target(npc), "400,100"); // the new point 1, where it stood
}

TEST_F(MapNpcTest, AWandererDrawsFreshPointsAndReturnsToItsFirst)
{
	TMapNpc &npc = Npc(1, 3);
	npc.WanderOriginX = 1000;
	npc.WanderOriginY = 2000;
	npc.WanderRangeX = 50;
	npc.WanderRangeY = 40;
	npc.RouteLength = 30;
	npc.RouteAt(1) = { 1000, 2000 };
	npc.RouteIndex = 30;
	host.nextRandom = 7;
	npc.Update();
	EXPECT_EQ(npc.RouteIndex, 1);
	EXPECT_EQ(Target(npc), "1000,2000");
	for (std::size_t i = 2; i <= 30; ++i)
		EXPECT_EQ(npc.RouteAt(i).X, 1007) << i;
	EXPECT_EQ(npc.RouteLength, 30);
}

TEST_F(MapNpcTest, PausesHoldsAndTheServersPoint)
{
	TMapNpc &npc = Npc(1, 1);
	npc.PauseMs = 1000;
	npc.Update(); // standing since now
	clock.Advance(600);
	npc.MoveTo(500, 200, 16);
	EXPECT_DOUBLE_EQ(npc.Speed, 0.32);
	npc.Update();
	EXPECT_EQ(npc.Standing, 1) << "the pause keeps running from the arrival";
	clock.Advance(400);
	npc.Update();
	EXPECT_EQ(Target(npc), "500,200");
	// Held: standing, the pause reset, restarted from the release.
	Arrive(npc);
	npc.Hold();
	clock.Advance(5000);
	npc.Update();
	EXPECT_EQ(npc.PauseStart, 0);
	npc.Release();
	npc.RouteAt(2) = { 600, 200 };
	npc.RouteLength = 2;
	npc.Update();
	clock.Advance(999);
	npc.Update();
	EXPECT_EQ(npc.Standing, 1);
	// Both parameters set: no pause at all.
	npc.NpcParamA = 1;
	npc.NpcParamB = 1;
	npc.Update();
	EXPECT_EQ(Target(npc), "600,200");
}

TEST_F(MapNpcTest, AnEventRouteReplacesTheWalkModes)
{
	TMapNpc &npc = Npc(2, 2, 100, 100);
	host.routeMode = 1;
	host.routeSlot = 2;
	host.route = { 4, 1, { { 100, 100 }, { 150, 100 }, { 150, 160 } } };
	npc.Update();
	EXPECT_EQ(Target(npc), "150,100");
	EXPECT_EQ(host.route.Step, 2);
	EXPECT_EQ(npc.Standing, 0);
	npc.Update(); // on its way: nothing new
	EXPECT_EQ(host.route.Step, 2);
}

// Hold freezes the NPC, on an event route too; HoldStill stops only its own walking, so an
// event route still moves it, and off a route it stands with its pause restarted.
TEST_F(MapNpcTest, HoldFreezesAndHoldStillStopsOnlyTheNpcsOwnWalking)
{
	struct Case {
		const char *name;
		void (TMapNpc::*hold)();
		bool onRoute;
		std::string target;
		bool moves;
	};
	const Case cases[] = {
		{ "held, on a route", &TMapNpc::Hold, true, "100,100", false },
		{ "held still, on a route", &TMapNpc::HoldStill, true, "150,100", true },
		{ "held, wandering", &TMapNpc::Hold, false, "100,100", false },
		{ "held still, wandering", &TMapNpc::HoldStill, false, "100,100", false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TMapNpc &npc = Npc(2, 1, 100, 100);
		Route(npc, { { 100, 100 }, { 300, 300 } });
		npc.PauseStart = 1.0;
		host.routeMode = c.onRoute ? 1 : 0;
		host.routeSlot = 2;
		host.route = { 4, 0, { { 150, 100 }, { 150, 160 } } };
		(npc.*c.hold)();
		clock.Advance(5000);
		npc.Update();
		EXPECT_EQ(Target(npc), c.target);
		EXPECT_EQ(npc.MapX != 100 || npc.MapY != 100, c.moves);
		if (!c.moves) {
			EXPECT_EQ(npc.Standing, 1);
			EXPECT_EQ(npc.PauseStart, 0);
		}
		MapNpc.Free(2);
	}
}

TEST_F(MapNpcTest, CountdownsAndTheFixedRules)
{
	TMapNpc &npc = Npc(1, 1, 105, 105);
	npc.MarkNpcCells();
	EXPECT_EQ(Marks(105, 105), std::make_pair(true, true));
	npc.SetCountdown(30000);
	EXPECT_EQ(npc.CountdownState, 4);
	EXPECT_EQ(Marks(105, 105), std::make_pair(false, false));
	clock.Advance(29999);
	npc.StepCountdown();
	EXPECT_EQ(npc.CountdownState, 4);
	clock.Advance(1);
	npc.StepCountdown();
	EXPECT_EQ(npc.CountdownState, 1);
	EXPECT_EQ(Marks(105, 105), std::make_pair(true, true));
	npc.SetCountdown(65535000);
	EXPECT_EQ(npc.CountdownState, 2);
	clock.Advance(100000000);
	npc.StepCountdown();
	EXPECT_EQ(npc.CountdownState, 2);

	// NPC 14229 of the battle royale map follows the royale's state.
	world.mapNo = 10072;
	npc.Id = 14229;
	npc.CountdownState = 1;
	host.royale = 1;
	npc.StepCountdown();
	EXPECT_EQ(npc.CountdownState, 2);
	host.royale = 0;
	npc.StepCountdown();
	EXPECT_EQ(npc.CountdownState, 1);
	// An absent NPC whose countdown runs is not tested against the rules that frame.
	npc.SetCountdown(1000);
	host.royale = 0;
	npc.StepCountdown();
	EXPECT_EQ(npc.CountdownState, 4);
}

// An NPC marks the cell under it and the one above; NPC 15166 its 3 by 3 block and the
// cell two rows below its own, ten cells, but going it releases only the two of every NPC.
TEST_F(MapNpcTest, TheWideNpcMarksTenCells)
{
	const auto marked = [this] {
		std::vector<std::pair<std::int32_t, std::int32_t>> cells;
		for (std::int32_t c = 0; c <= 12; ++c)
			for (std::int32_t r = 0; r <= 12; ++r)
				if ((world.WalkEntry(c, r) & 4) != 0) cells.emplace_back(c, r);
		return cells;
	};
	TMapNpc &npc = Npc(1, 1, 105, 105); // cell 6, 6
	npc.MarkNpcCells();
	EXPECT_EQ(marked(), (std::vector<std::pair<std::int32_t, std::int32_t>> { { 6, 5 }, { 6, 6 } }));
	npc.UnmarkNpcCells();
	npc.Id = 15166;
	npc.MarkNpcCells();
	EXPECT_EQ(marked(), (std::vector<std::pair<std::int32_t, std::int32_t>> { { 5, 5 }, { 5, 6 }, { 5, 7 },
	                        { 6, 5 }, { 6, 6 }, { 6, 7 }, { 6, 8 }, { 7, 5 }, { 7, 6 }, { 7, 7 } }));
	npc.UnmarkNpcCells();
	EXPECT_EQ(marked(), (std::vector<std::pair<std::int32_t, std::int32_t>> { { 5, 5 }, { 5, 6 }, { 5, 7 },
	                        { 6, 7 }, { 6, 8 }, { 7, 5 }, { 7, 6 }, { 7, 7 } }));
}

TEST_F(MapNpcTest, StayingNpcsAndTypeNineKeepTheirMarks)
{
	TMapNpc &npc = Npc(1, 1, 105, 105);
	npc.MarkNpcCells();
	host.staySlot = 1;
	npc.SetPositionAndTarget(305, 105);
	EXPECT_EQ(Marks(105, 105), std::make_pair(true, true));
	EXPECT_EQ(npc.MapX, 305);
	host.staySlot = -1;
	npc.MarkNpcCells();
	npc.EndPresence();
	EXPECT_EQ(Marks(305, 105), std::make_pair(false, false));
	EXPECT_EQ(npc.CountdownState, 2);
}

TEST_F(MapNpcTest, KindTwentyTwoMessages)
{
	TMapNpc &npc = Npc(3, 1);
	npc.PauseMs = 0;
	struct Case {
		const char *what;
		std::string body;
		std::function<void(const TMapNpc &)> check;
	} cases[] = {
		{ "22/2 a point", std::string { 2, 3, 0, 44, 1, 88, 0, 8 },
		    [](const TMapNpc &n) {
		        EXPECT_EQ(n.RouteAt(1).X, 300);
		        EXPECT_EQ(n.RouteAt(1).Y, 88);
		        EXPECT_EQ(n.RouteLength, 1);
		    } },
		{ "22/5 a place", std::string { 5, 3, 0, 10, 0, 20, 0 },
		    [](const TMapNpc &n) { EXPECT_EQ(Target(n), "10,20"); } },
		{ "22/6 a state", std::string { 6, 3, 0, 3 }, [](const TMapNpc &n) { EXPECT_EQ(n.CountdownState, 3); } },
		{ "22/10 a countdown", std::string { 10, 3, 0, 5, 0 },
		    [](const TMapNpc &n) {
		        EXPECT_EQ(n.CountdownState, 4);
		        EXPECT_EQ(n.CountdownMs, 5000u);
		    } },
		{ "22/11 present for good", std::string { 11, 3, 0, static_cast<char>(0xFF), static_cast<char>(0xFF) },
		    [](const TMapNpc &n) { EXPECT_EQ(n.CountdownState, 1); } },
		{ "slot 0 ignored", std::string { 6, 0, 0, 4 }, [](const TMapNpc &n) { EXPECT_EQ(n.CountdownState, 1); } },
		{ "slot 101 ignored", std::string { 6, 101, 0, 4 }, [](const TMapNpc &n) { EXPECT_EQ(n.CountdownState, 1); } },
		{ "an empty slot ignored", std::string { 6, 9, 0, 4 },
		    [](const TMapNpc &n) { EXPECT_EQ(n.CountdownState, 1); } },
	};
	for (const Case &c : cases) {
		Receive(c.body);
		c.check(npc);
	}
	// 22/3 of NPC 38010 marks its place on the map.
	npc.Id = 38010;
	npc.SetPositionAndTarget(400, 300);
	Receive(std::string { 3, 3, 0, 2, 0 });
	EXPECT_EQ(npc.CountdownState, 4);
	EXPECT_EQ(HumManage->MapMarkOn, 1);
	EXPECT_EQ(HumManage->MapMarkX, 400);
	// 22/9 without frames for the motion changes nothing; the pending action stays.
	Receive(std::string { 9, 3, 0, 30, 2 });
	EXPECT_TRUE(host.calls.empty());
}

} // namespace
} // namespace orvel::test
