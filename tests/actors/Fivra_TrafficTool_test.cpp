// Vehicles: the data a vehicle item gives, seating a team, the front layer by facing, a
// parked vehicle's scale on a sky map, and the speed bonus of its riders.
#include <memory>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "support/NeutralActorWorld.h"
#include "world/Kestu_Light.h"

namespace orvel::test {
namespace {

class TrafficSkyWorld final : public orvel::test::NeutralActorWorld {
public:
	bool IsSkyMap(bool, bool) const override { return sky; }
	std::int32_t ViewTop() const override { return 0; }
	bool sky = true;
};

class VehicleTest : public ActorsTest {
protected:
	TPlayers &Member(std::int32_t slot, std::uint32_t id)
	{
		TPlayers &p = Players.Make(slot);
		p.Id = id;
		if (slot > HumManage->PlayerCount) HumManage->PlayerCount = slot;
		return p;
	}
};

TEST_F(VehicleTest, AVehicleItemGivesItsKindData)
{
	Fivra_TTrafficTool v(3400);
	v.SetVehicle(7, 48016);
	EXPECT_EQ(v.VehicleKind, 4);
	EXPECT_EQ(v.VehicleSeats, 2);
	EXPECT_DOUBLE_EQ(v.VehicleSpeed, 0.03);
	EXPECT_EQ(v.VehicleHasFront, 0);
	EXPECT_EQ(v.VehicleClass, RideClassOfKind(4));
	EXPECT_EQ(v.Kind, KindVehicle);
	// A non-vehicle item leaves the front flag as it was.
	v.VehicleHasFront = 1;
	v.SetVehicle(7, 1001);
	EXPECT_EQ(v.VehicleKind, 0);
	EXPECT_EQ(v.VehicleHasFront, 1);
	EXPECT_EQ(v.VehicleSeats, 0);
}

TEST_F(VehicleTest, AFullVehicleDropsTheMembersWithoutASeat)
{
	player->Id = 10;
	player->TeamState = 1;
	player->TeamMemberCount = 3;
	TPlayers &a = Member(1, 21), &b = Member(2, 22), &c = Member(3, 23);
	for (TPlayers *m : { &a, &b, &c })
		m->Vehicle = std::make_unique<Fivra_TTrafficTool>(0); // left over from an earlier ride
	player->TeamMemberAt(1).Id = 21;
	player->TeamMemberAt(2).Id = 22;
	player->TeamMemberAt(3).Id = 23;
	player->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
	Fivra_TTrafficTool &car = *player->Vehicle;
	car.SetVehicle(10, 48007); // kind 1: two seats
	car.Board(*player);
	EXPECT_EQ(player->VehicleState, 2);
	EXPECT_EQ(player->TeamPosition, 1);
	EXPECT_EQ(a.TeamPosition, 2);
	EXPECT_EQ(a.VehicleState, 2);
	EXPECT_EQ(a.VehicleItem, 48007);
	ASSERT_NE(a.Vehicle, nullptr);
	EXPECT_EQ(a.Vehicle->VehicleKind, 1);
	EXPECT_EQ(a.Vehicle->VehicleOwnerId, 10);
	for (TPlayers *m : { &b, &c }) {
		EXPECT_EQ(m->VehicleState, 0);
		EXPECT_EQ(m->TeamPosition, 0);
		EXPECT_EQ(m->Motion, 8);
		EXPECT_EQ(m->Vehicle, nullptr);
	}
	// Getting off stops the driver where it stands and drops the passenger.
	player->MapX = 300;
	player->MapY = 200;
	car.GetOff(*player);
	EXPECT_EQ(player->VehicleState, 0);
	EXPECT_EQ(player->WalkTargetX, 300);
	EXPECT_EQ(player->WalkTargetY, 200);
	EXPECT_EQ(a.VehicleState, 0);
	EXPECT_EQ(a.Vehicle, nullptr);
	EXPECT_EQ(car.LastPassengerId, 0);
}

// A team list naming the driver among its members (as a server's may) seats and drops the
// others only: the driver keeps its own vehicle through boarding and getting off.
TEST_F(VehicleTest, ADriverNamedAmongItsMembersKeepsItsVehicle)
{
	player->Id = 10;
	player->TeamState = 1;
	player->TeamMemberCount = 2;
	TPlayers &a = Member(1, 21);
	player->TeamMemberAt(1).Id = 21;
	player->TeamMemberAt(2).Id = 10;
	player->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
	Fivra_TTrafficTool *car = player->Vehicle.get();
	car->SetVehicle(10, 48007); // kind 1: two seats, the driver's and one more
	car->Board(*player);
	ASSERT_EQ(player->Vehicle.get(), car);
	EXPECT_EQ(player->VehicleState, 2);
	EXPECT_EQ(player->TeamPosition, 1);
	EXPECT_EQ(a.TeamPosition, 2);
	EXPECT_EQ(car->LastPassengerId, 21);
	car->GetOff(*player);
	ASSERT_EQ(player->Vehicle.get(), car);
	EXPECT_EQ(player->VehicleState, 0);
	EXPECT_EQ(a.Vehicle, nullptr);
	EXPECT_EQ(car->LastPassengerId, 0);
}

// The pose a driver boards in lasts through its frames and the scene's standing reset: it
// follows the kind of the vehicle sat in.
TEST_F(VehicleTest, ADriverKeepsTheSeatedPoseOfItsVehicleKind)
{
	struct Case {
		std::uint32_t item;
		std::uint8_t motion; // facing down (4)
	} cases[] = { { 48007, 22 }, { 48013, 22 }, { 48014, 22 }, { 48019, 22 }, { 48008, 50 }, { 48001, 50 },
		{ 48011, 50 }, { 48012, 50 }, { 48015, 50 }, { 48018, 50 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.item);
		TPlayers &driver = Member(1, 21);
		driver.Motion = 4;
		driver.Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
		driver.Vehicle->SetVehicle(21, static_cast<std::int32_t>(c.item));
		driver.Vehicle->Board(driver);
		EXPECT_EQ(driver.Motion, c.motion);
		driver.Update();
		EXPECT_EQ(driver.Motion, c.motion);
		driver.SetRidingPose();
		EXPECT_EQ(driver.Motion, c.motion);
		EXPECT_EQ(driver.RiddenVehicleKind(), RideKindOfVehicleItem(c.item));
	}
}

TEST_F(VehicleTest, TheFrontLayerByKindAndFacing)
{
	player->Id = 10;
	Fivra_TTrafficTool v(0);
	v.SetVehicle(10, 48019); // kind 18
	struct Case {
		std::uint8_t motion;
		bool front;
	} cases[] = { { 19, false }, { 20, false }, { 22, true }, { 24, false }, { 25, false }, { 18, true } };
	for (const Case &c : cases) {
		player->Motion = c.motion;
		EXPECT_EQ(v.HasFrontLayer(), c.front) << int(c.motion);
	}
	// Other kinds with a front layer keep it whatever the facing; no owner, no layer.
	v.SetVehicle(10, 48009); // kind 3
	player->Motion = 20;
	EXPECT_TRUE(v.HasFrontLayer());
	v.VehicleOwnerId = 99;
	EXPECT_FALSE(v.HasFrontLayer());
}

TEST_F(VehicleTest, AParkedVehicleOnASkyMapScalesWithItsDepth)
{
	TrafficSkyWorld sky;
	SetActorWorld(&sky);
	Fivra_TTrafficTool v(3400);
	v.SetVehicle(10, 48001);
	struct Case {
		std::int32_t depth;
		std::uint8_t scale; // 10: left as it was, the vehicle is not placed
	} cases[] = { { 300, 71 }, { -300, 10 }, { 1000, 10 }, { -299, 0 }, { 999, 154 } };
	for (const Case &c : cases) {
		v.DrawScaleX = 10;
		v.VehicleDepthY = c.depth;
		v.DrawParked();
		EXPECT_EQ(v.DrawScaleX, c.scale) << c.depth;
	}
	SetActorWorld(&world);
}

// A parked vehicle stays hidden while its deploy light plays and while the local player is
// busy; otherwise it is drawn where it stands, with its shadow.
TEST_F(VehicleTest, AParkedVehicleWaitsForItsLightAndAFreePlayer)
{
	TrafficSkyWorld flat;
	flat.sky = false;
	SetActorWorld(&flat);
	Fivra_TTrafficTool v(3400);
	v.SetVehicle(10, 48001);
	v.VehicleMapX = 420;
	v.VehicleDepthY = 310;
	v.VehicleLight = std::make_unique<TLight>();
	struct Case {
		std::int32_t light;
		std::uint8_t work;
		bool drawn;
	} cases[] = { { 0, 0, true }, { 1, 0, false }, { 0, 3, false } };
	for (const Case &c : cases) {
		v.VehicleLight->Active = c.light;
		Player->FightState = c.work;
		v.ShadowOn = 0;
		v.ScreenX = 0;
		v.DrawParked();
		EXPECT_EQ(v.ShadowOn, c.drawn ? 1 : 0) << c.light << " " << int(c.work);
		// The light holds it back before it is even placed; a busy player after.
		EXPECT_EQ(v.ScreenX, c.light != 0 ? 0 : 420) << c.light;
	}
	Player->FightState = 0;
	SetActorWorld(&world);
}

TEST_F(VehicleTest, SpeedBonusOfDriversAndPassengers)
{
	player->Id = 10;
	EXPECT_DOUBLE_EQ(player->VehicleSpeedBonus(), 0);
	player->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
	player->Vehicle->SetVehicle(10, 48013); // kind 13
	EXPECT_DOUBLE_EQ(player->VehicleSpeedBonus(), 0.06);
	// A passenger of the local player rides at its bonus; the local player as a member
	// rides at its leader's.
	TPlayers &rider = Member(5, 30);
	rider.TeamState = 2;
	rider.TeamLeaderId = 10;
	EXPECT_DOUBLE_EQ(rider.VehicleSpeedBonus(), 0.06);
	TPlayers &leader = Member(6, 40);
	leader.Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
	leader.Vehicle->SetVehicle(40, 48008); // kind 2
	player->TeamState = 2;
	player->TeamLeaderId = 40;
	EXPECT_DOUBLE_EQ(player->VehicleSpeedBonus(), 0.02);
}

} // namespace
} // namespace orvel::test
