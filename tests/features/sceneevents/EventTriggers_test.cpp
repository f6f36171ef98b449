// The trigger scan on the fake clock: the approach distance (20 pixels, 40 with the speed
// flag), the 6,000 ms re-arm after an approach event (gone with the scene), a door that fires once and forgets
// the previous map, the states that refuse NPC clicks, a click during an event and an NPC
// with an area, the server's refusal texts and the route walker records.
#include <gtest/gtest.h>

#include <memory>

#include "EventWorldTest.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "platform/Clock.h"
#include "support/FixtureEventDoor.h"

namespace orvel {
namespace {

class EventTriggersTest : public EventWorldTest {
protected:
	void SetUp() override
	{
		EventWorldTest::SetUp();
		BuildScene();
	}
	void BuildScene()
	{
		// Slot 1: an NPC at (100, 100) whose one event fires on approach; door 1 at
		// (300, 300) to (340, 340) whose event fires on a click.
		auto role = std::make_unique<TRole>();
		role->EventNos[1] = 1;
		role->EventCount = 1;
		events.Scene.Roles[1] = std::move(role);
		events.Scene.Events[1] = std::make_unique<TEvent>(TEvent { 1, 1, 1, 0, 0 });
		events.Scene.EventSlotOf[1] = 1;
		events.Scene.NpcCount = 1;
		TMapNpc &npc = MapNpc.Make(1);
		npc.MapX = 100;
		npc.MapY = 100;
		test::AddEventDoor(events.Scene, 300, 300, 40);
	}
	// A scan 201 ms after the last with the player at a point.
	std::vector<std::string> ScanAt(std::int32_t x, std::int32_t y)
	{
		host.sent.clear();
		Player->MapX = x;
		Player->MapY = y;
		clock.Advance(201);
		events.ScanTriggers();
		return host.sent;
	}
};

TEST_F(EventTriggersTest, AnApproachStartsAt20PixelsOr40WithTheSpeedFlag)
{
	struct Case {
		std::uint8_t speedFlag;
		std::int32_t dx;
		bool starts;
	};
	for (const Case &c : { Case { 0, 20, true }, Case { 0, 21, false }, Case { 1, 40, true }, Case { 1, 41, false } }) {
		Player->MoveMode = c.speedFlag;
		events.EventRunning = 0;
		EXPECT_EQ(ScanAt(100 + c.dx, 100 - c.dx).empty(), !c.starts) << int(c.speedFlag) << " " << c.dx;
		if (c.starts) {
			EXPECT_EQ(events.TriggerKind, 2);
			EXPECT_EQ(events.TriggerNpc, 1);
		}
		events.ProximityTime.fill(0);
	}
}

TEST_F(EventTriggersTest, AnApproachEventReArmsAfter6000Ms)
{
	EXPECT_EQ(ScanAt(110, 100), (std::vector<std::string> { "20/2 0" }));
	events.EndEvent();
	EXPECT_TRUE(ScanAt(110, 100).empty());
	clock.Advance(5597);
	EXPECT_TRUE(ScanAt(110, 100).empty()); // 5,999 ms after the end
	EXPECT_EQ(ScanAt(110, 100), (std::vector<std::string> { "20/2 0" })); // 6,200 ms
}

// The wait belongs to the map's NPCs, which a scene load makes anew.
TEST_F(EventTriggersTest, ASceneLoadEndsTheApproachWaitOfTheOldNpcs)
{
	EXPECT_EQ(ScanAt(110, 100), (std::vector<std::string> { "20/2 0" }));
	events.EndEvent();
	EXPECT_TRUE(ScanAt(110, 100).empty());
	events.ResetSceneEvents();
	BuildScene();
	EXPECT_EQ(ScanAt(110, 100), (std::vector<std::string> { "20/2 0" }));
}

TEST_F(EventTriggersTest, ADoorFiresOnceUntilThePlayerLeavesIt)
{
	EXPECT_EQ(ScanAt(310, 310), (std::vector<std::string> { "20/4 0" }));
	EXPECT_EQ(events.DoorTriggerKind, 8);
	EXPECT_EQ(events.PlayerDoor, 1);
	events.EndEvent();
	EXPECT_TRUE(ScanAt(320, 320).empty()); // still in the door
	EXPECT_TRUE(ScanAt(200, 200).empty()); // out of every door
	EXPECT_EQ(events.PlayerDoor, 0);
	EXPECT_EQ(ScanAt(310, 310), (std::vector<std::string> { "20/4 0" }));
}

TEST_F(EventTriggersTest, AWalkInForgetsThePreviousMapAndEndsHoldToWalk)
{
	events.TitleMap = 10005;
	events.TriggerMapNo = 10005;
	EXPECT_EQ(ScanAt(310, 310), (std::vector<std::string> { "20/4 0" }));
	// The walk cursor is chosen while hold-to-walk still holds, and only then is it ended.
	EXPECT_EQ(host.cursor, (std::vector<std::string> { "cursor 0", "walk cursor off" }));
	EXPECT_EQ(events.TitleMap, 0);
	EXPECT_EQ(events.TriggerMapNo, 0);
}

// The NPC of slot 1 clicked: 20/1 unless one of the states holds the click back; the star
// held for the sky also keeps the next result from being asked for.
TEST_F(EventTriggersTest, ClicksAreRefusedWhileAStateHoldsThem)
{
	enum Hold { None, ActionState2, InnRest, Star };
	for (const Hold hold : { None, ActionState2, InnRest, Star }) {
		host.sent.clear();
		events.EventRunning = 0;
		events.NextResultDue = 0;
		host.actionState = hold == ActionState2 ? 2 : 1;
		host.innRest = hold == InnRest;
		events.StarEventFlag = hold == Star ? 1 : 0;
		HumManage->Chosen.Active = 1;
		HumManage->Chosen.Kind = 3;
		HumManage->Chosen.Index = 1;
		events.ClickNpc();
		EXPECT_EQ(host.sent.empty(), hold != None) << int(hold);
		events.NextResultDue = 1;
		events.Update();
		EXPECT_EQ(events.NextResultDue, hold == Star ? 1 : 0) << int(hold);
	}
}

TEST_F(EventTriggersTest, ADoorClickFindsTheDoorUnderThePointer)
{
	EXPECT_FALSE(events.ClickDoor(340, 300)); // the right edge is outside
	EXPECT_TRUE(events.ClickDoor(339, 300));
	EXPECT_EQ(events.DoorTriggerKind, 4);
	EXPECT_EQ(events.ClickConsumed, 1);
	EXPECT_EQ(host.sent, (std::vector<std::string> { "20/4 0" }));
}

// A click on the NPC while an event runs: nothing while the server's answer is awaited, the
// next result asked for once a result has arrived; an NPC with an area only from closer
// than 170 pixels on both axes while it stands.
TEST_F(EventTriggersTest, AClickWaitsForTheServerAndAnAreaNpcOnlyFromClose)
{
	HumManage->Chosen.Active = 1;
	HumManage->Chosen.Kind = 3;
	HumManage->Chosen.Index = 1;
	events.EventRunning = 1;
	events.WaitingServer = 1;
	events.ClickNpc();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(events.NextResultDue, 0);
	events.WaitingServer = 0;
	events.ClickNpc();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(events.NextResultDue, 1);

	events.Scene.Roles[1]->AreaW = 30;
	events.Scene.Roles[1]->AreaH = 30;
	struct Case {
		std::int32_t dx, dy;
		std::uint8_t standing, mounted, ground;
		bool starts;
	};
	// Mounted it rides (18) unless its ground is of kind 2, where it stands again.
	const Case cases[] { { 169, -169, 1, 0, 0, true }, { 170, 0, 1, 0, 0, false }, { 0, 170, 1, 0, 0, false },
		{ 10, 10, 0, 0, 0, false }, { 10, 10, 1, 1, 0, false }, { 10, 10, 1, 1, 2, true } };
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + " standing " + std::to_string(c.standing)
		    + " mounted " + std::to_string(c.mounted) + " ground " + std::to_string(c.ground));
		host.sent.clear();
		events.EventRunning = 0;
		events.NextResultDue = 0;
		MapNpc.At(1)->Standing = c.standing;
		MapNpc.At(1)->Mounted = c.mounted;
		MapNpc.At(1)->GroundKind = c.ground;
		Player->MapX = 100 + c.dx;
		Player->MapY = 100 + c.dy;
		events.ClickNpc();
		EXPECT_EQ(host.sent, c.starts ? std::vector<std::string> { "20/1 0" } : std::vector<std::string> {});
	}
	MapNpc.At(1)->Mounted = 0;
	// Nor does its approach start it.
	events.EventRunning = 0;
	EXPECT_TRUE(ScanAt(105, 100).empty());
}

// The server's refusal of an event (20/20) names the evening event of the NPC or door that
// started it.
TEST_F(EventTriggersTest, TheRefusalNamesTheEventOfItsTrigger)
{
	struct Case {
		std::uint32_t npcId;
		std::uint16_t npc, door;
		const char *text;
	};
	const Case cases[] {
		{ 15162, 1, 0, "Sun/Wed/Fri evening events are held 7 to 9 PM" },
		{ 0, 4, 0, "Group PVP on Sun 7:00 to 9:00 PM" },
		{ 0, 3, 0, "Chaos Arena on Wed 7:00 to 9:00 PM" },
		{ 0, 5, 0, "Ring Battle on Fri 7:00 to 9:00 PM" },
		{ 0, 14, 0, "Redeem reward after Friday event is over" },
		{ 0, 0, 8, "Sun/Wed/Fri evening events are held 7 to 9 PM" },
		{ 0, 4, 8, "Group PVP on Sun 7:00 to 9:00 PM" },
		{ 0, 1, 7, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.text);
		MapNpc.At(1)->Id = c.npcId;
		events.TriggerNpc = c.npc;
		events.TriggerDoor = c.door;
		EXPECT_EQ(events.RefusalNoticeText(), c.text);
	}
}

// Route walkers: the first free record of ten, found again by NPC, freed one by one.
TEST_F(EventTriggersTest, RouteWalkersTakeTheFirstFreeRecord)
{
	for (std::uint16_t npc = 1; npc <= 10; ++npc)
		EXPECT_EQ(events.AddRouteWalker(npc, 4, 0, 1), npc);
	EXPECT_EQ(events.AddRouteWalker(11, 4, 0, 1), 0);
	events.RemoveWalker(3);
	EXPECT_EQ(events.WalkerCount, 9);
	EXPECT_EQ(events.FindWalker(3), 0);
	EXPECT_EQ(events.FindWalker(7), 7);
	EXPECT_EQ(events.AddRouteWalker(12, 4, 3, 2), 3);
	EXPECT_EQ(events.Walkers[3].EndKind, 3);
	events.ClearWalkers();
	EXPECT_EQ(events.WalkerCount, 0);
	EXPECT_EQ(events.FindWalker(7), 0);
}

} // namespace
} // namespace orvel
