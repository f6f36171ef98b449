// Clicks on characters and the other players' moves: a map NPC near and far, the partner's
// greeting and the riding refusals, the right-click menus, the kind-6 messages and the jump
// of a far player with its partner.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MovingTestKit.h"
#include "actors/MovingRoutes.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "net/Kestu_Connect_Recv.h"
#include "support/ByteString.h"
#include "support/FixtureTables.h"
#include "support/NeutralCampHost.h"
#include "support/TempDir.h"
#include "world/Zello_CampManage.h"

namespace orvel::test {
namespace {

class InteractTest : public MovingTest {
protected:
	void SetUp() override
	{
		MovingTest::SetUp();
		receiver = std::make_unique<net::ReceiveDispatcher>();
		RegisterMovingRoutes(*receiver);
		PlacePlayer(1000, 1000);
	}
	TMapNpc &Npc(std::int32_t slot, std::int32_t x, std::int32_t y)
	{
		TMapNpc &npc = MapNpc.Make(slot);
		npc.Id = 13000;
		npc.MapX = x;
		npc.MapY = y;
		MapNpc.Count = std::max(MapNpc.Count, slot);
		return npc;
	}
	void ClickNpc(TMapNpc &npc, bool report = true)
	{
		HumManage->SetPointedTarget(npc.MapObjectCode);
		HumManage->SetChosenTarget(npc.MapObjectCode);
		npc.Interact(report);
	}
	TPlayers &Other(std::int32_t slot, std::uint32_t id)
	{
		TPlayers &p = Players.Make(slot);
		p.Id = id;
		HumManage->PlayerCount = std::max(HumManage->PlayerCount, slot);
		return p;
	}
	void Receive(std::uint8_t kind, std::string body) { receiver->ReceiveMessage(kind, body); }

	std::unique_ptr<net::ReceiveDispatcher> receiver;
};

TEST_F(InteractTest, AMapNpcNearIsTalkedToAndAFarOneWalkedTo)
{
	struct Case {
		const char *what;
		std::uint16_t map;
		std::int32_t dx, dy;
		bool talks;
	} cases[] = {
		{ "170 pixels on both axes", 10001, 170, 170, true },
		{ "171 on one axis", 10001, 171, 0, false },
		{ "240 on map 10991", 10991, 240, 240, true },
		{ "far on map 12064", 12064, 700, 500, true },
	};
	for (const Case &c : cases) {
		host.calls.clear();
		Player->MapNo = c.map;
		Player->NpcWalkTarget = 0;
		Player->Standing = 1;
		TMapNpc &npc = Npc(4, 1000 + c.dx, 1000 + c.dy);
		ClickNpc(npc);
		EXPECT_EQ(host.calls, c.talks ? std::vector<std::string> { "ClickNpc" } : std::vector<std::string> {})
		    << c.what;
		EXPECT_EQ(Player->NpcWalkTarget, c.talks ? 0u : 4u) << c.what;
		EXPECT_EQ(npc.Chosen, 1) << c.what;
	}
	// A second click while the walk target is still set: "Too far away", only when asked.
	Player->MapNo = 10001;
	TMapNpc &far = Npc(4, 1171, 1000);
	ClickNpc(far, false);
	EXPECT_EQ(Player->NpcWalkTarget, 4u);
	ClickNpc(far, false);
	EXPECT_TRUE(world.notices.empty());
	EXPECT_EQ(Player->NpcWalkTarget, 0u);
	ClickNpc(far);
	ClickNpc(far);
	EXPECT_EQ(world.notices, (std::vector<std::string> { "Too far away 1500" }));
	EXPECT_EQ(Player->NpcWalkTarget, 0u);
	// With the pet choice window open nothing changes, not even Chosen.
	host.petChoice = true;
	far.Chosen = 0;
	ClickNpc(far);
	EXPECT_EQ(far.Chosen, 0);
}

// The walk to a distant NPC ends in its conversation once the player stands at the route's
// end; while walking nothing happens, and an NPC still out of reach is "Too far away".
TEST_F(InteractTest, AWalkToAFarNpcEndsInItsTalk)
{
	struct Case {
		const char *what;
		std::int32_t dx;
		std::uint8_t standing;
		std::int32_t routeIndex;
		std::vector<std::string> calls;
		std::vector<std::string> notices;
		std::uint32_t walkTarget;
	} cases[] = {
		{ "still walking", 100, 0, 3, {}, {}, 4 },
		{ "standing short of the route's end", 100, 1, 2, {}, {}, 4 },
		{ "arrived beside it", 100, 1, 3, { "ClickNpc" }, {}, 0 },
		{ "arrived, still out of reach", 400, 1, 3, {}, { "Too far away 1500" }, 0 },
	};
	for (const Case &c : cases) {
		host.calls.clear();
		world.notices.clear();
		Player->MapNo = 10001;
		TMapNpc &npc = Npc(4, 1000 + c.dx, 1000);
		HumManage->SetChosenTarget(0);
		Player->NpcWalkTarget = 4;
		Player->Standing = c.standing;
		Player->RouteLength = 3;
		Player->RouteIndex = c.routeIndex;
		Player->TalkAfterWalk();
		EXPECT_EQ(host.calls, c.calls) << c.what;
		EXPECT_EQ(world.notices, c.notices) << c.what;
		EXPECT_EQ(Player->NpcWalkTarget, c.walkTarget) << c.what;
		EXPECT_EQ(npc.Chosen, c.walkTarget == 0 ? 1 : 0) << c.what;
		npc.Chosen = 0;
	}
}

TEST_F(InteractTest, OwnPartnersGreetAndRidingNeedsTheSkill)
{
	TFollowNpc &partner = Player->PartnerAt(2);
	partner.Id = 12009;
	partner.MasterId = Player->Id;
	partner.OwnerCode = 0;
	Player->ActivePartner = 2;
	HumManage->SetChosenTarget(3451);
	partner.Interact(true);
	partner.Interact(true);
	EXPECT_EQ(host.calls, (std::vector<std::string> { "Greet", "Greet" })); // no NPC record: byte 89 unknown

	partner.NpcType = 9;
	// Without the riding skill nothing of the riding part runs.
	world.notices.clear();
	Player->Mounted = 1;
	partner.Interact(true);
	EXPECT_TRUE(world.notices.empty());
}

TEST_F(InteractTest, RightClicksOpenMenusByKind)
{
	TPlayers &other = Other(5, 70);
	TMapNpc &npc = Npc(3, 0, 0);
	struct Case {
		const char *what;
		std::int32_t code;
		std::function<void()> set;
		std::vector<std::string> calls;
	} cases[] = {
		{ "a free player", 5, [] {}, { "Menu 70 1" } },
		{ "a player in battle", 5, [&other] { other.FightState = 1; }, { "Menu 70 2" } },
		{ "a map NPC", 1503, [] {}, { "Menu 13000 5" } },
		{ "a map NPC in a battle", 1503, [&npc] { npc.FightState = 2; }, {} },
		{ "another player's partner", 3460 + 4, [] {}, {} },
	};
	for (const Case &c : cases) {
		host.calls.clear();
		other.FightState = 0;
		npc.FightState = 0;
		c.set();
		HumManage->SetPointedTarget(c.code);
		HumManage->RightClickTarget();
		EXPECT_EQ(host.calls, c.calls) << c.what;
	}
}

// A flat NPC that has played its one-shot motion takes no right click: nothing is chosen
// and no menu opens; before it has played, its menu opens as any NPC's.
TEST_F(InteractTest, APlayedFlatNpcTakesNoRightClick)
{
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	rNpcRec flat;
	flat.Id = 13000;
	flat.Type = 10;
	WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { flat });
	TFNpc table;
	ASSERT_TRUE(table.ReadFile());
	FNpc = &table;
	TMapNpc &npc = Npc(3, 0, 0);
	for (const auto &[played, calls] : { std::pair { 1, std::vector<std::string> {} },
	         std::pair { 0, std::vector<std::string> { "Menu 13000 5" } } }) {
		host.calls.clear();
		npc.PlayedOnce = static_cast<std::uint8_t>(played);
		HumManage->SetPointedTarget(1503);
		HumManage->RightClickTarget();
		EXPECT_EQ(host.calls, calls) << played;
		EXPECT_EQ(HumManage->Chosen.Active, played == 1 ? 0 : 1) << played;
	}
	FNpc = nullptr;
}

// A left click on the map acts on the pointed player: its offers end with the duel, join
// and watch applications, which the battle manager takes or refuses by the pending action.
TEST_F(InteractTest, AClickOnAPointedPlayerOffersTheBattleApplications)
{
	Other(5, 70);
	HumManage->SetPointedTarget(5);
	HumManage->ActOnPointedTarget();
	EXPECT_EQ(Players.At(5)->Chosen, 1);
	const auto offer = [](PlayerClickOffer o) { return "Offer " + std::to_string(static_cast<int>(o)); };
	ASSERT_GE(host.calls.size(), 3U);
	EXPECT_EQ(std::vector<std::string>(host.calls.end() - 3, host.calls.end()),
	    (std::vector<std::string> { offer(PlayerClickOffer::Duel), offer(PlayerClickOffer::JoinBattle),
	        offer(PlayerClickOffer::WatchBattle) }));
}

// Camps and parked vehicles have map codes of their own: a click on a camp asks for its
// owner's house, unless the player stands where no house opens; one on a parked vehicle
// chooses that slot for the ride.
TEST_F(InteractTest, AClickOnACampOrAParkedVehicleActsOnIt)
{
	NeutralCampHost campHost;
	SetCampHost(&campHost);
	TZello_CampManage camps;
	CampManage = &camps;
	const std::uint16_t slot = camps.AddCamp(12, 36003, 1100, 1000, 1, 0, 0);
	ASSERT_NE(slot, 0);
	HumManage->SetPointedTarget(4959 + slot);
	HumManage->ActOnPointedTarget();
	EXPECT_EQ(host.calls, std::vector<std::string> { "House 12 36003" });

	host.calls.clear();
	Player->GroundKind = 1;
	HumManage->SetPointedTarget(4959 + slot);
	HumManage->ActOnPointedTarget();
	EXPECT_EQ(host.calls, std::vector<std::string> {});
	Player->GroundKind = 0;

	// An empty camp slot does nothing.
	HumManage->SetPointedTarget(4959 + 300);
	HumManage->ActOnPointedTarget();
	EXPECT_EQ(host.calls, std::vector<std::string> {});
	CampManage = nullptr;
	SetCampHost(nullptr);

	HumManage->SetPointedTarget(3399 + 4);
	HumManage->ActOnPointedTarget();
	EXPECT_EQ(TrafficManage->ChosenVehicle, 4);
}

// A click on a gathering NPC with a gathering tool worn starts the gathering when
// the player is free for it, keeping the NPC's slot; another tool, or the player already
// mining, starts nothing.
TEST_F(InteractTest, AGatheringNpcIsGatheredWithItsTool)
{
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	rItemRec tool, other;
	tool.Id = 30001;
	tool.SubKind = 117;
	other.Id = 30002;
	other.SubKind = 116;
	WriteTable(dir, TFItem::Spec, std::vector<rItemRec> { tool, other });
	TFItem items;
	ASSERT_TRUE(items.ReadFile());
	FItem = &items;
	struct Case {
		const char *what;
		std::uint16_t worn;
		std::uint8_t mining;
		bool gathers;
	} cases[] = {
		{ "the tool", 30001, 0, true },
		{ "another tool", 30002, 0, false },
		{ "already mining", 30001, 1, false },
	};
	for (const Case &c : cases) {
		sink.bodies.clear();
		Player->Collecting = 0;
		Player->Mining = c.mining;
		Player->LookSlotAt(6).ItemId = c.worn;
		TMapNpc &npc = Npc(4, 1000, 1000);
		npc.Id = 19052;
		ClickNpc(npc);
		EXPECT_EQ(Player->Collecting, c.gathers ? 1 : 0) << c.what;
		EXPECT_EQ(Player->CollectNpc, c.gathers ? 4 : 0) << c.what;
		Player->CollectNpc = 0;
	}
	FItem = nullptr;
}

// With the riding skill learned, a click on an own rideable partner asks "Want to ride?"
// unless, in this order, the player already rides, the partner is the active one, the
// player has no body type or a stall is open.
TEST_F(InteractTest, RidingAPartnerRefusesInOrder)
{
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	rSkillRec riding;
	riding.Id = 14023;
	riding.Key = 23;
	WriteTable(dir, TFSkill::Spec, std::vector<rSkillRec> { riding });
	TFSkill skills;
	ASSERT_TRUE(skills.ReadFile());
	FSkill = &skills;
	Player->LearnedSkills[23][0] = 1;
	TFollowNpc &partner = Player->PartnerAt(2);
	partner.Id = 12009;
	partner.MasterId = Player->Id;
	partner.OwnerCode = 0;
	partner.NpcType = 9;
	struct Case {
		const char *what;
		std::function<void()> set;
		std::vector<std::string> notices, calls;
	} cases[] = {
		{ "already riding", [] { Player->Mounted = 1; }, { "Turn ride off and on 1500" }, {} },
		{ "the active partner", [] { Player->ActivePartnerId = 12009; }, { "Can't change ride! 1500" }, {} },
		{ "no body type", [] { Player->BodyType = 0; }, { "Unable to ride! 1500" }, {} },
		{ "a stall open", [] { Player->PetStallOpen = 1; }, { "Can't ride now 1500" }, {} },
		{ "free", [] {}, {}, { "Ride 2" } },
	};
	for (const Case &c : cases) {
		world.notices.clear();
		Player->Mounted = 0;
		Player->ActivePartnerId = 0;
		Player->BodyType = 1;
		Player->PetStallOpen = 0;
		c.set();
		HumManage->SetChosenTarget(3451);
		host.calls.clear();
		partner.Interact(true);
		std::vector<std::string> rides;
		for (const std::string &call : host.calls)
			if (call.rfind("Ride", 0) == 0) rides.push_back(call);
		EXPECT_EQ(world.notices, c.notices) << c.what;
		EXPECT_EQ(rides, c.calls) << c.what;
	}
	FSkill = nullptr;
}

// A click on a parked vehicle is refused, in this order, under remote control, on a riding
// pet, and when a member of the player's team rides a pet or wears an NPC's figure; no
// request leaves then.
TEST_F(InteractTest, AParkedVehicleRefusesInOrder)
{
	TPlayers &member = Other(6, 71);
	Fivra_TTrafficTool &vehicle = TrafficManage->VehicleAt(4);
	vehicle.VehicleShown = 1;
	struct Case {
		const char *what;
		std::function<void()> set;
		const char *notice;
	} cases[] = {
		{ "auto-play running", [] { Player->AutoPlay.AutoPlayOn = 1; }, "Can't use during remote control 1500" },
		{ "on a riding pet", [] { Player->OnRidePet = 1; }, "Can't use while riding 1500" },
		{ "a member on a riding pet", [&member] { member.OnRidePet = 1; }, "Can't use vehicle when riding 1500" },
		{ "a disguised member", [&member] { member.TransformNpcId = 13001; }, "Teammate can't use 1500" },
	};
	for (const Case &c : cases) {
		world.notices.clear();
		Player->AutoPlay.AutoPlayOn = Player->OnRidePet = 0;
		member.OnRidePet = 0;
		member.TransformNpcId = 0;
		Player->TeamState = 1;
		Player->TeamMemberCount = 1;
		Player->TeamMember[0] = { member.Id, 6 };
		c.set();
		HumManage->SetPointedTarget(3399 + 4);
		HumManage->ActOnPointedTarget();
		EXPECT_EQ(world.notices, std::vector<std::string> { c.notice }) << c.what;
	}
	EXPECT_TRUE(sink.bodies.empty());
}

// A click on a camp is refused while a stall is open, while fishing or collecting, and
// where the ground is not plain; otherwise the camp's house is asked for.
TEST_F(InteractTest, ACampRefusesInOrderBeforeItsHouseOpens)
{
	struct Case {
		const char *what;
		std::function<void()> set;
		std::vector<std::string> notices, calls;
	} cases[] = {
		{ "a stall", [] { Player->ItemStallOpen = 1; }, { "Close stall to use house 1500" }, {} },
		{ "fishing", [] { Player->Fishing = 1; }, { "Fishing. Can't use house 1500" }, {} },
		{ "collecting", [] { Player->Collecting = 1; }, { "Stop collecting to use House 1500" }, {} },
		{ "other ground", [] { Player->GroundKind = 1; }, { "Cant open house here 1500" }, {} },
		{ "free", [] {}, {}, { "House 12 36003" } },
	};
	for (const Case &c : cases) {
		world.notices.clear();
		host.calls.clear();
		Player->ItemStallOpen = Player->Fishing = Player->Collecting = 0;
		Player->GroundKind = 0;
		c.set();
		InteractCamp(12, 36003);
		EXPECT_EQ(world.notices, c.notices) << c.what;
		EXPECT_EQ(host.calls, c.calls) << c.what;
	}
}

TEST_F(InteractTest, OtherPlayersWalkAndJump)
{
	TPlayers &other = Other(2, 70);
	other.PlaceAt(500, 500);
	// 6/1 plans its route and keeps the facing to stand in at the end.
	Receive(6, std::string { 1 } + Le32(70) + std::string { 3 } + Le16(700) + Le16(500));
	EXPECT_EQ(other.EndMotion, 11);
	EXPECT_EQ(other.Standing, 0);
	EXPECT_GE(other.RouteLength, 2);
	EXPECT_EQ(other.TargetCellX, 35);
	// 6/3 for the player's own id puts it at the point, its route dropped.
	Player->RouteLength = Player->RouteIndex = 3;
	Receive(6, std::string { 3 } + Le32(Player->Id) + Le16(50) + Le16(60));
	EXPECT_EQ(Player->MapX, 50);
	EXPECT_EQ(Player->WalkTargetY, 60);
	EXPECT_EQ(Player->ScreenX, 50);
	EXPECT_EQ(Player->RouteLength, 0);
	// So does one for an id that no slot holds.
	Receive(6, std::string { 3 } + Le32(71) + Le16(80) + Le16(90));
	EXPECT_EQ(Player->MapX, 80);
	EXPECT_EQ(Player->MapY, 90);
	EXPECT_EQ(other.MapX, 500);
	// The team the local player leads: its members' moves are ignored.
	Player->TeamState = 1;
	Player->TeamMemberCount = 1;
	Player->TeamMember[0].Id = 70;
	Receive(6, std::string { 1 } + Le32(70) + std::string { 0 } + Le16(100) + Le16(100));
	EXPECT_NE(other.WalkTargetX, 100);
	Player->TeamState = 0;

	// A target 850 pixels right of the view centre: placed there in one frame with its partner
	// around it (within 30 pixels right of and below it), its trail starting there too.
	other.PartnerAt(1).Id = 12009;
	other.SetWalkTarget(400 + 850, 300);
	other.Update();
	EXPECT_EQ(other.MapX, 1250);
	EXPECT_GE(other.PartnerAt(1).MapX, 1250);
	EXPECT_LT(other.PartnerAt(1).MapX, 1280);
	EXPECT_GE(other.PartnerAt(1).MapY, 300);
	EXPECT_LT(other.PartnerAt(1).MapY, 330);
	EXPECT_GE(other.TrailAt(2).X, 1250);
	EXPECT_LT(other.TrailAt(2).X, 1280);
	// 700 right and 500 down is walked.
	other.PlaceAt(400, 300);
	other.SetWalkTarget(400 + 700, 300 + 500);
	other.Update();
	EXPECT_NE(other.MapX, 1100);
	// The local player's team leader jumps: the player comes along, the view on it.
	Player->TeamState = 2;
	Player->TeamLeaderId = 70;
	other.SetWalkTarget(3000, 3000);
	other.Update();
	EXPECT_EQ(Player->MapX, 3000);
	EXPECT_EQ(Player->RouteIndex, 2);
	EXPECT_EQ(world.viewLeft, 3000 - 400);
	EXPECT_EQ(Player->ScreenX, 400);
}

TEST_F(InteractTest, ADoneRouteStandsInTheLastReceivedFacing)
{
	TPlayers &other = Other(2, 70);
	other.PlaceAt(400, 300);
	other.EndMotion = 14;
	other.RouteLength = other.RouteIndex = 3;
	other.Update();
	EXPECT_EQ(other.Motion, 14);
	other.TeamState = 1;
	other.Motion = 2;
	other.Update();
	EXPECT_EQ(other.Motion, 2);
}

} // namespace
} // namespace orvel::test
