// The local player's walk by pointer: the order of its refusals and of the work it ends,
// the missing-expansion notice, the sky map's bands, the walk message once per target, and
// boarding a water vehicle at the shore.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MovingTestKit.h"
#include "actors/Kestu_Human.h"
#include "actors/NpcFigure.h"
#include "net/Kestu_Connect_Send_Start.h"

namespace orvel::test {
namespace {

class WalkTest : public MovingTest {
protected:
	void SetUp() override
	{
		MovingTest::SetUp();
		PlacePlayer(105, 105); // ground cell (5, 5)
	}
	void Click(std::int32_t x, std::int32_t y) { Player->WalkToPointer(x, y); }
	std::vector<std::string> Notices() const { return world.notices; }
};

TEST_F(WalkTest, RefusalsComeInOrderAfterTheWorkTheWalkEnds)
{
	struct Case {
		const char *what;
		std::function<void(TPlayer &, RecordingHost &)> set;
		std::vector<std::string> sent;
		std::vector<std::string> notices;
		bool stamped; // LastPointerWalkTime taken
		std::int32_t x = 300, y = 105;
	} cases[] = {
		{ "the pet choice window",
		    [](TPlayer &p, RecordingHost &h) {
		        h.petChoice = true;
		        p.Fishing = 1;
		    },
		    {}, {}, false },
		{ "a stall, after fishing ended",
		    [](TPlayer &p, RecordingHost &) {
		        p.Fishing = 1;
		        p.ItemStallOpen = 1;
		    },
		    { "23/54" }, { "Can't move right now 1500" }, true },
		{ "an event holds the player, after gathering ended",
		    [](TPlayer &p, RecordingHost &h) {
		        p.Collecting = 1;
		        p.CollectNpc = 4;
		        h.eventBusy = true;
		    },
		    {}, {}, true },
		{ "the server's stop order", [](TPlayer &p, RecordingHost &) { p.StopCode = 1; }, {}, {}, true },
		{ "a pointer off the surface", [](TPlayer &, RecordingHost &) {}, {}, {}, true, 800, 10 },
		{ "partners suppressed", [](TPlayer &p, RecordingHost &) { p.PartnersSuppressed = 1; }, {}, {}, true },
		{ "a free click walks", [](TPlayer &, RecordingHost &) {}, { "6/1" }, {}, true },
	};
	for (const Case &c : cases) {
		TearDown();
		SetUp();
		Player->LastPointerWalkTime = -1;
		c.set(*Player, host);
		Click(c.x, c.y);
		EXPECT_EQ(Sent(), c.sent) << c.what;
		EXPECT_EQ(Notices(), c.notices) << c.what;
		EXPECT_EQ(Player->LastPointerWalkTime != -1, c.stamped) << c.what;
		EXPECT_EQ(Player->Mining, 0) << c.what;
		EXPECT_EQ(Player->Collecting, 0) << c.what; // gathering ends before the event refuses
	}
}

// A walk on an ordinary map ends the couple pose through its owner, then walks on.
TEST_F(WalkTest, AWalkEndsTheCouplePose)
{
	Player->CouplePose = 1;
	Click(300, 105);
	EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "EndCouplePose"), 1);
	EXPECT_EQ(Sent(), std::vector<std::string> { "6/1" });
}

// In the own city: a route ending more than 700 pixels to the side (or 600 up or down) is
// walked without a walk message; a player off the screen is centred first, the click's arrow
// gone; with no path the city may let the player stand on the clicked point at once.
TEST_F(WalkTest, CityWalksRecentreRunFarAndStandWhereThePathEnds)
{
	struct Case {
		const char *what;
		std::int32_t playerX;
		std::vector<RoutePoint> path;
		bool stand;
		std::vector<std::string> sent;
		std::uint8_t far;
		std::int32_t viewLeft, atX;
		std::vector<std::string> calls;
	} cases[] = {
		{ "a near route", 1000, { { 1000, 300 }, { 1300, 300 } }, false, { "6/1" }, 0, 700, 1000, {} },
		{ "a route ending 701 to the side", 1000, { { 1000, 300 }, { 1701, 300 } }, false, {}, 1, 700, 1000, {} },
		{ "a route ending 700 to the side", 1000, { { 1000, 300 }, { 1700, 300 } }, false, { "6/1" }, 0, 700, 1000,
		    {} },
		{ "a player off the screen", 2000, { { 2000, 300 }, { 2100, 300 } }, false, { "6/1" }, 0, 1600, 2000,
		    { "HideArrow" } },
		{ "no path, the city lets the player stand", 1000, {}, true, {}, 0, 700, 1100, {} },
		{ "no path, nowhere to stand", 1000, {}, false, {}, 0, 700, 1000, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		TearDown();
		SetUp();
		Player->MapNo = 61001;
		world.viewLeft = 700;
		PlacePlayer(c.playerX, 300);
		host.cityPath = c.path;
		host.cityStand = c.stand;
		Click(400, 300); // map point (1100, 300)
		EXPECT_EQ(Sent(), c.sent);
		EXPECT_EQ(Player->CityRouteFlag, c.far);
		EXPECT_EQ(world.viewLeft, c.viewLeft);
		EXPECT_EQ(Player->MapX, c.atX);
		EXPECT_EQ(host.calls, c.calls);
	}
}

TEST_F(WalkTest, TheMissingExpansionIsNamedOnceAfterEntering)
{
	const std::pair<int, const char *> levels[] = { { 0, "First expansion not installed! 3000" },
		{ 1, "Second expansion not installed! 3000" }, { 2, "Third expansion not installed! 3000" }, { 3, nullptr } };
	for (auto [installed, notice] : levels) {
		world.notices.clear();
		host.contentLevels = installed;
		ExpansionNoticeShown = 0;
		Click(300, 105);
		Click(320, 105);
		const std::vector<std::string> expected
		    = notice ? std::vector<std::string> { notice } : std::vector<std::string> {};
		EXPECT_EQ(Notices(), expected) << installed;
		EXPECT_EQ(ExpansionNoticeShown, 1);
	}
}

TEST_F(WalkTest, AnNpcTheTableLacksNamesTheMissingExpansionOnceTheNewestLonger)
{
	const std::pair<int, std::vector<std::string>> levels[]
	    = { { 0, { "First expansion not installed! 3000" } }, { 1, { "Second expansion not installed! 3000" } },
		      { 2, { "Third expansion not installed! 5000" } }, { 3, {} } };
	for (const auto &[installed, expected] : levels) {
		world.notices.clear();
		host.contentLevels = installed;
		ResetMissingExpansionNotice();
		THuman figure(0);
		EXPECT_EQ(figure.SetNpc(59999), 0);
		EXPECT_EQ(figure.SetNpc(59998), 0);
		EXPECT_EQ(Notices(), expected) << installed;
		EXPECT_TRUE(MissingExpansionNoticeShown());
		EXPECT_EQ(figure.Id, 0u);
	}
	ResetMissingExpansionNotice();
}

TEST_F(WalkTest, TheSkyMapsBandsUndoTheTilt)
{
	world.sky = true;
	world.viewTop = 500;
	Player->RobotForm = 1;
	Player->PartnersSuppressed = 1; // keeps the target as computed
	Click(100, 120);
	EXPECT_EQ(Player->WalkTargetY, 500 + 14);
	world.sky = false;
	Click(100, 120);
	EXPECT_EQ(Player->WalkTargetY, 500 + 120);
}

TEST_F(WalkTest, TheWalkMessageGoesOncePerRouteEnd)
{
	Click(300, 105);
	ASSERT_EQ(sink.bodies.size(), 1u);
	const std::string &walk = sink.bodies[0];
	EXPECT_EQ(ToHex(walk.substr(0, 7)), ToHex(std::string { 6, 1, 6, 46, 1, 115, 0 })); // facing right, (302, 115)
	EXPECT_EQ(Player->WalkTargetX, 302);
	EXPECT_EQ(Player->Standing, 0);
	Click(300, 105);
	EXPECT_EQ(Sent(), (std::vector<std::string> { "6/1" }));
	// Walled in, no target can be reached: no route and no message.
	world.Draw(0, 0, { "", "", "", "", "....###", "....#.#", "....###" });
	Player->Standing = 1;
	Click(500, 405);
	EXPECT_EQ(sink.bodies.size(), 1u);
	EXPECT_EQ(Player->RouteLength, 0);
	EXPECT_EQ(Player->WalkTargetX, Player->MapX);
}

// Walking to an NPC stops 40 pixels short of it on each axis, on the player's side (the
// target is that point's cell, as for a click).
TEST_F(WalkTest, AWalkToAnNpcStopsShortOfItOnThePlayersSide)
{
	struct Case {
		std::int32_t playerX, playerY, npcX, npcY, targetX, targetY;
	} cases[] = {
		{ 105, 105, 505, 305, 462, 275 },
		{ 505, 305, 105, 105, 142, 155 },
		{ 305, 305, 305, 105, 342, 155 }, // level on x: the step goes right
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.npcX << "," << c.npcY);
		PlacePlayer(c.playerX, c.playerY);
		TMapNpc &npc = MapNpc.Make(6);
		npc.MapX = c.npcX;
		npc.MapY = c.npcY;
		Player->WalkToNpc(6);
		EXPECT_EQ(Player->WalkTargetX, c.targetX);
		EXPECT_EQ(Player->WalkTargetY, c.targetY);
		MapNpc.FreeAll();
	}
}

TEST_F(WalkTest, ASecondClickOnTheWaterDeploysABoat)
{
	VehicleItems items { { 48010, 2 }, { 48003, 2 }, { 48006, 2 } };
	// Water from ground column 7 on; the player stands on ground one cell from the shore.
	world.Draw(0, 0, { "", "", "", "", "", ".......~~~~~", ".......~~~~~", ".......~~~~~" });
	struct Case {
		const char *what;
		std::uint16_t item;
		std::uint8_t members;
		bool deploys;
	} cases[] = {
		{ "a boat", 48010, 0, true },
		{ "a one-seat boat for a team of four", 48003, 3, false },
		{ "a four-seat boat for a team of four", 48006, 3, true },
	};
	for (const Case &c : cases) {
		sink.bodies.clear();
		Player->LastSentTargetX = Player->LastSentTargetY = 0;
		Player->TransportPending = 0;
		Player->TeamMemberCount = c.members;
		Player->TeamLeaderId = c.members > 0 ? Player->Id : 0;
		host.bag[3] = { c.item, 0, 0 };
		Click(9 * 20 + 5, 5 * 20 + 5);
		Click(9 * 20 + 5, 5 * 20 + 5);
		const std::vector<std::string> expected
		    = c.deploys ? std::vector<std::string> { "6/1", "15/14" } : std::vector<std::string> { "6/1" };
		EXPECT_EQ(Sent(), expected) << c.what;
		EXPECT_EQ(Player->TransportPending, c.deploys ? 1 : 0) << c.what;
		if (c.deploys) {
			EXPECT_EQ(TrafficManage->PendingBagSlot, 3) << c.what;
			EXPECT_EQ(TrafficManage->PendingItemId, c.item) << c.what;
		}
	}
}

TEST_F(WalkTest, LeavingTheWaterPutsTheBoatAway)
{
	VehicleItems items { { 48010, 2 } };
	world.Draw(0, 0, { "", "", "", "", "", "~~~~~~....", "~~~~~~....", "~~~~~~...." });
	Player->VehicleState = 2;
	Player->VehicleItem = 48010;
	Player->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
	Player->Vehicle->Id = 48010;
	Player->Vehicle->VehicleClass = 2;
	host.bag[6] = { 48010, 2, 0 };
	// The shore stops the boat at its own cell, where the walk was sent before; the landing
	// test reads the entry one column and row short of the clicked cell's.
	Player->LastSentTargetX = 5 * 20 + 2;
	Player->LastSentTargetY = 5 * 20 + 15;
	Click(7 * 20 + 5, 5 * 20 + 5);
	EXPECT_EQ(host.calls, (std::vector<std::string> { "Collect 6" }));
	EXPECT_EQ(Player->MapX, Player->TransportCellX * 20);
	EXPECT_EQ(world.WalkEntry(Player->TransportCellX, Player->TransportCellY), 0);
}

} // namespace
} // namespace orvel::test
