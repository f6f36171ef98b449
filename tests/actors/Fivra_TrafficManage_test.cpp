// The vehicle manager: the refusal orders of deploying and using a vehicle, the server's
// answers that park, board, collect and remove vehicles, the vehicle list, and the wreck.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MovingTestKit.h"
#include "actors/MovingRoutes.h"
#include "net/Kestu_Connect_Recv.h"
#include "support/ByteString.h"
#include "world/Kestu_Light.h"

namespace orvel::test {
namespace {

class TrafficTest : public MovingTest {
protected:
	void SetUp() override
	{
		MovingTest::SetUp();
		receiver = std::make_unique<net::ReceiveDispatcher>();
		RegisterMovingRoutes(*receiver);
		PlacePlayer(505, 505);
	}
	void Receive(std::uint8_t kind, std::string body) { receiver->ReceiveMessage(kind, body); }
	static std::string Deployed(
	    std::uint8_t sub, std::uint8_t bag, std::uint32_t owner, std::uint16_t item, std::int32_t x, std::int32_t y)
	{
		return std::string { static_cast<char>(sub), static_cast<char>(bag) } + Le32(owner) + Le16(item)
		    + Le32(static_cast<std::uint32_t>(x)) + Le32(static_cast<std::uint32_t>(y));
	}

	VehicleItems items { { 48001, 2 }, { 48007, 2 }, { 48010, 2 }, { 48014, 0 }, { 48016, 2 } };
	std::unique_ptr<net::ReceiveDispatcher> receiver;
};

TEST_F(TrafficTest, DeployingFromTheBagRefusesInOrder)
{
	struct Case {
		const char *what;
		std::function<void(TPlayer &, RecordingHost &, Fivra_TTrafficManage &, GridWorld &)> set;
		std::string notice; // empty: sent
		bool sent;
	} cases[] = {
		{ "a plain item does nothing",
		    [](TPlayer &, RecordingHost &h, Fivra_TTrafficManage &, GridWorld &) { h.bag[2].ItemId = 1001; }, "",
		    false },
		{ "a house map", [](TPlayer &p, RecordingHost &, Fivra_TTrafficManage &, GridWorld &) { p.MapNo = 63600; },
		    "Can't use vehicle in house 2000", false },
		{ "no interaction here",
		    [](TPlayer &p, RecordingHost &, Fivra_TTrafficManage &, GridWorld &) { p.MapNo = 10079; },
		    "Vehicle not allowed here 2000", false },
		{ "a boat 7 cells from the water",
		    [](TPlayer &, RecordingHost &h, Fivra_TTrafficManage &, GridWorld &w) {
		        h.bag[2].ItemId = 48010;
		        w.SetWalkEntry(25 + 7, 25, 2);
		    },
		    "Too far from water 2000", false },
		{ "a boat 6 cells from the water",
		    [](TPlayer &, RecordingHost &h, Fivra_TTrafficManage &, GridWorld &w) {
		        h.bag[2].ItemId = 48010;
		        w.SetWalkEntry(25 + 6, 25, 8);
		    },
		    "", true },
		{ "grade 2 worn 3,600 goes",
		    [](TPlayer &, RecordingHost &h, Fivra_TTrafficManage &, GridWorld &) { h.bag[2].Wear = 3600; }, "", true },
		{ "grade 2 worn 5,400 is damaged",
		    [](TPlayer &, RecordingHost &h, Fivra_TTrafficManage &, GridWorld &) { h.bag[2].Wear = 5400; },
		    "Vehicle is damaged 2000", false },
		{ "grade 0 is always damaged",
		    [](TPlayer &, RecordingHost &h, Fivra_TTrafficManage &, GridWorld &) { h.bag[2].ItemId = 48014; },
		    "Vehicle is damaged 2000", false },
		{ "the vehicle driven",
		    [](TPlayer &p, RecordingHost &, Fivra_TTrafficManage &, GridWorld &) { p.VehicleItem = 48001; },
		    "Vehicle is in use 2000", false },
		{ "a parked one", [](TPlayer &, RecordingHost &h, Fivra_TTrafficManage &, GridWorld &) { h.bag[2].Mark = 1; },
		    "Vehicle is in use 2000", false },
		{ "a full map", [](TPlayer &, RecordingHost &, Fivra_TTrafficManage &t, GridWorld &) { t.VehicleCount = 50; },
		    "This map is full 2000", false },
		{ "the same one parked",
		    [](TPlayer &p, RecordingHost &, Fivra_TTrafficManage &t, GridWorld &) {
		        t.AddVehicle(4, p.Id, 48001, 0, 0, 2, false);
		    },
		    "Deployed same vehicle 2000", false },
		{ "a castle city", [](TPlayer &p, RecordingHost &, Fivra_TTrafficManage &, GridWorld &) { p.MapNo = 10066; },
		    "Vehicle not allowed here 2000", false },
		{ "sent", [](TPlayer &, RecordingHost &, Fivra_TTrafficManage &, GridWorld &) {}, "", true },
	};
	for (const Case &c : cases) {
		TearDown();
		SetUp();
		host.bag[2] = { .ItemId = 48001 };
		c.set(*Player, host, *TrafficManage, world);
		TrafficManage->DeployFromBag(2);
		EXPECT_EQ(world.notices, c.notice.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.notice })
		    << c.what;
		EXPECT_EQ(Sent(), c.sent ? std::vector<std::string> { "15/9" } : std::vector<std::string> {}) << c.what;
		if (c.sent) {
			EXPECT_EQ(TrafficManage->PendingBagSlot, 2) << c.what;
		}
	}
}

TEST_F(TrafficTest, UsingAParkedVehicleRefusesInOrder)
{
	struct Case {
		const char *what;
		std::function<void(TPlayer &, Fivra_TTrafficTool &, GridWorld &)> set;
		std::string notice;
		bool sent;
	} cases[] = {
		{ "a stall", [](TPlayer &p, Fivra_TTrafficTool &, GridWorld &) { p.PetStallOpen = 1; },
		    "Not allowed. Stall is open 1500", false },
		{ "a bath", [](TPlayer &p, Fivra_TTrafficTool &, GridWorld &) { p.Bathing = 1; },
		    "Can't use vehicle in bath 2000", false },
		{ "mining", [](TPlayer &p, Fivra_TTrafficTool &, GridWorld &) { p.Mining = 1; }, "Mining now 2000", false },
		{ "a cell of its own kind",
		    [](TPlayer &p, Fivra_TTrafficTool &, GridWorld &w) { w.SetWalkEntry(p.CellX + 1, p.CellY + 1, 8); },
		    "Vehicle not allowed here 2000", false },
		{ "disguised", [](TPlayer &p, Fivra_TTrafficTool &, GridWorld &) { p.TransformNpcId = 12000; },
		    "Can't use transport 2000", false },
		{ "100 pixels to the right", [](TPlayer &, Fivra_TTrafficTool &v, GridWorld &) { v.VehicleMapX = 505 - 100; },
		    "Too far away 2000", false },
		{ "99 pixels to the right", [](TPlayer &, Fivra_TTrafficTool &v, GridWorld &) { v.VehicleMapX = 505 - 99; }, "",
		    true },
		{ "already driving", [](TPlayer &p, Fivra_TTrafficTool &, GridWorld &) { p.VehicleState = 2; },
		    "Vehicle taken 2000", false },
		{ "not shown", [](TPlayer &, Fivra_TTrafficTool &v, GridWorld &) { v.VehicleShown = 0; }, "", false },
		{ "another's", [](TPlayer &, Fivra_TTrafficTool &v, GridWorld &) { v.VehicleOwnerId = 8; },
		    "ID doesn't match 2000", false },
		{ "a team of four in two seats",
		    [](TPlayer &p, Fivra_TTrafficTool &, GridWorld &) {
		        p.TeamState = 1;
		        p.TeamMemberCount = 3;
		    },
		    "Reached player limit 2000", false },
		{ "a team of two in two seats",
		    [](TPlayer &p, Fivra_TTrafficTool &, GridWorld &) {
		        p.TeamState = 1;
		        p.TeamMemberCount = 1;
		    },
		    "", true },
	};
	for (const Case &c : cases) {
		TearDown();
		SetUp();
		ASSERT_TRUE(TrafficManage->AddVehicle(5, Player->Id, 48007, 505, 505, 2, false)); // two seats
		c.set(*Player, TrafficManage->VehicleAt(5), world);
		TrafficManage->UseVehicle(5);
		EXPECT_EQ(world.notices, c.notice.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.notice })
		    << c.what;
		EXPECT_EQ(Sent(), c.sent ? std::vector<std::string> { "15/7" } : std::vector<std::string> {}) << c.what;
	}
}

TEST_F(TrafficTest, TheServersAnswersParkBoardAndCollect)
{
	// 15/12 for the player: parked, marked 1, the equipment window hidden.
	host.bag[2] = { .ItemId = 48001 };
	Receive(15, Deployed(12, 2, Player->Id, 48001, 600, 700));
	ASSERT_EQ(TrafficManage->VehicleCount, 1);
	const Fivra_TTrafficTool &parked = TrafficManage->VehicleAt(1);
	EXPECT_EQ(parked.MapObjectCode, 3400);
	EXPECT_EQ(parked.VehicleMapX, 600);
	EXPECT_EQ(host.bag[2].Mark, 1);
	EXPECT_EQ(host.calls, (std::vector<std::string> { "HideEquip" }));
	// Out-of-range bag slots are ignored, and so is an owner out of range with a plain
	// item; either alone still parks (an owner 1..9,000,000 or a vehicle item).
	struct Ignored {
		const char *what;
		std::uint8_t bag;
		std::uint32_t owner;
		std::uint16_t item;
		bool parks;
	};
	for (const Ignored c : { Ignored { "bag slot 0", 0, Player->Id, 48001, false },
	         Ignored { "bag slot 51", 51, Player->Id, 48001, false },
	         Ignored { "owner 0 and a plain item", 3, 0, 1001, false },
	         Ignored { "owner 9,000,001 and a plain item", 3, 9000001, 1001, false },
	         Ignored { "owner 0 with a vehicle", 3, 0, 48010, true },
	         Ignored { "a plain item of an owner", 3, 8, 1001, true } }) {
		const std::uint8_t before = TrafficManage->VehicleCount;
		Receive(15, Deployed(12, c.bag, c.owner, c.item, 0, 0));
		EXPECT_EQ(TrafficManage->VehicleCount, before + (c.parks ? 1 : 0)) << c.what;
	}
	TrafficManage->Reset();
	Receive(15, Deployed(12, 2, Player->Id, 48001, 600, 700));
	EXPECT_EQ(TrafficManage->VehicleCount, 1);
	// 15/10 boards the player: marked 2, the parked vehicle leaves the map. A driven mark
	// left on another slot is cleared on the bag item and on its icon each on its own.
	host.bag[4] = { .ItemId = 48010, .Mark = 2, .IconMark = 1 };
	host.bag[5] = { .ItemId = 48007, .Mark = 1, .IconMark = 2 };
	Receive(15, std::string { 10, 2 } + Le32(Player->Id) + Le16(48001));
	EXPECT_EQ(Player->VehicleState, 2);
	EXPECT_EQ(Player->VehicleItem, 48001);
	EXPECT_EQ(Player->DrivenBagSlot, 2);
	EXPECT_EQ(host.bag[2].Mark, 2);
	EXPECT_EQ(host.bag[2].IconMark, 2);
	EXPECT_EQ(host.bag[4].Mark, 0);
	EXPECT_EQ(host.bag[4].IconMark, 1);
	EXPECT_EQ(host.bag[5].Mark, 1);
	EXPECT_EQ(host.bag[5].IconMark, 0);
	EXPECT_EQ(TrafficManage->VehicleCount, 0);
	// Parking it again asks the server (15/8); 15/11 gets the player off.
	TrafficManage->ParkVehicle(*Player);
	EXPECT_EQ(Sent(), (std::vector<std::string> { "15/8" }));
	Receive(15, std::string { 11, 2 } + Le32(Player->Id));
	EXPECT_EQ(Player->VehicleState, 0);
	EXPECT_FALSE(Player->Vehicle);
	EXPECT_EQ(host.bag[2].Mark, 0);
	// A rider without a vehicle object gets out all the same: standing, its walk stopped.
	Player->VehicleState = 2;
	Player->TeamPosition = 1;
	Player->ShadowOn = 0;
	Player->Motion = 22;
	Player->WalkTargetX = Player->MapX + 100;
	Receive(15, std::string { 11, 2 } + Le32(Player->Id));
	EXPECT_EQ(Player->VehicleState, 0);
	EXPECT_EQ(Player->TeamPosition, 0);
	EXPECT_EQ(Player->ShadowOn, 1);
	EXPECT_EQ(Player->ActionCode, 8);
	EXPECT_EQ(Player->WalkTargetX, Player->MapX);
	// 15/13 collects a parked vehicle back into the bag.
	Receive(15, Deployed(12, 2, Player->Id, 48001, 600, 700));
	Receive(15, std::string { 13, 2 });
	EXPECT_EQ(TrafficManage->VehicleCount, 0);
	EXPECT_EQ(world.notices.back(), "Vehicle collected 2000");
	// 15/22 removes another player's.
	Receive(15, Deployed(12, 3, 8, 48010, 0, 0));
	Receive(15, std::string { 22 } + Le32(8) + Le16(48010));
	EXPECT_EQ(TrafficManage->VehicleCount, 0);
}

// The deploy light travels from the player to the parked vehicle even once its frames have
// run out; the vehicle is drawn only after it arrived.
TEST_F(TrafficTest, TheDeployLightTravelsToTheVehicleAndEnds)
{
	host.bag[2] = { .ItemId = 48001 };
	Receive(15, Deployed(12, 2, Player->Id, 48001, 520, 505));
	ASSERT_EQ(TrafficManage->VehicleCount, 1);
	TLight &light = *TrafficManage->VehicleAt(1).VehicleLight;
	ASSERT_NE(light.Active, 0);
	light.Done = true; // a one-frame strip has ended at once
	// 15 pixels at 0.24 a millisecond: there after about 63 ms, gone on the next step.
	for (int i = 0; i < 20 && light.Active != 0; ++i) {
		TrafficManage->DrawLights();
		clock.Advance(10);
	}
	EXPECT_EQ(light.Active, 0);
}

TEST_F(TrafficTest, AFullMapTakesNoMoreVehicles)
{
	for (std::uint8_t slot = 1; slot <= 50; ++slot)
		ASSERT_TRUE(TrafficManage->AddVehicle(slot, 100 + slot, 48001, 0, 0, 1, false));
	EXPECT_FALSE(TrafficManage->AddVehicle(1, 1, 48001, 0, 0, 1, false));
	Receive(15, Deployed(12, 2, Player->Id, 48001, 600, 700));
	EXPECT_EQ(TrafficManage->VehicleCount, 50);
	EXPECT_FALSE(TrafficManage->IsVehicleDeployed(Player->Id, 48001));
}

TEST_F(TrafficTest, TheVehicleListAndTheDrivers)
{
	const auto record = [](std::uint8_t slot, std::uint32_t owner, std::uint16_t item, std::uint8_t bag) {
		return std::string { static_cast<char>(slot) } + Le32(owner) + Le16(item) + Le32(300) + Le32(400)
		    + std::string { static_cast<char>(bag) };
	};
	// 33 bytes: the sub-code and two records; a third cut short is not read.
	const std::string list = std::string { 102 } + record(3, 8, 48001, 2) + record(9, 9, 48010, 5);
	ASSERT_EQ(list.size(), 33u);
	Receive(23, list + std::string(10, '\0'));
	EXPECT_EQ(TrafficManage->VehicleCount, 2);
	EXPECT_EQ(TrafficManage->VehicleAt(9).VehicleBagSlot, 5);
	Receive(23, std::string { 102 } + record(0, 8, 48001, 2) + record(51, 8, 48001, 2));
	EXPECT_EQ(TrafficManage->VehicleCount, 0);

	TPlayers &other = Players.Make(4);
	other.Id = 8;
	HumManage->PlayerCount = 4;
	Receive(23, std::string { 115 } + Le32(8) + Le16(48010) + Le32(77) + Le16(48001));
	EXPECT_EQ(other.VehicleState, 2);
	EXPECT_EQ(other.VehicleItem, 48010);
	ASSERT_TRUE(other.Vehicle);
	EXPECT_EQ(other.Vehicle->MapObjectCode, other.MapObjectCode);
}

TEST_F(TrafficTest, AWreckStaysAMinuteAndReportsOnce)
{
	Receive(15, std::string { 15 } + Le32(Player->Id) + Le16(48016));
	const Fivra_TTrafficManage::Wreck &wreck = TrafficManage->Wrecks[1];
	EXPECT_EQ(wreck.Item, 48010);
	EXPECT_EQ(wreck.Used, 1);
	EXPECT_EQ(world.notices, (std::vector<std::string> { "Vehicle is damaged 2000" }));
	TrafficManage->StepVehicles();
	TrafficManage->StepVehicles();
	EXPECT_EQ(Sent(), (std::vector<std::string> { "15/13" }));
	EXPECT_EQ(TrafficManage->BrokenOwnerId, static_cast<std::int32_t>(Player->Id));
	clock.Advance(60000);
	TrafficManage->StepVehicles();
	EXPECT_EQ(wreck.Used, 1);
	clock.Advance(1);
	TrafficManage->StepVehicles();
	EXPECT_EQ(wreck.Used, 0);
	// A breakdown of a player not on the map is ignored.
	Receive(15, std::string { 15 } + Le32(999) + Le16(48001));
	EXPECT_EQ(TrafficManage->Wrecks[1].Used, 0);
}

TEST_F(TrafficTest, ARightClickOnAnyParkedVehicleAsksToCollectIt)
{
	ASSERT_TRUE(TrafficManage->AddVehicle(7, 8, 48010, 0, 0, 6, false)); // another player's
	HumManage->SetPointedTarget(3399 + 7);
	HumManage->RightClickTarget();
	EXPECT_EQ(Sent(), (std::vector<std::string> { "15/10" }));
	EXPECT_EQ(TrafficManage->PendingBagSlot, 6);
	EXPECT_EQ(TrafficManage->PendingItemId, 48010);
	EXPECT_EQ(ToHex(sink.bodies.at(0)), ToHex(std::string { 15, 10, 6 } + Le16(48010)));
}

} // namespace
} // namespace orvel::test
