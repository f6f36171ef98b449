// The trigger scan on the fake clock: the approach distance (20 pixels, 40 with the speed
// flag), the 6,000 ms re-arm after an approach event, a door that fires once and forgets
// the previous map, and the states that refuse NPC clicks.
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

} // namespace
} // namespace orvel
