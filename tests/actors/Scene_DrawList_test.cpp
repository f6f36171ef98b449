// The scene's draw list and drawing pass: which things enter the list with which keys,
// their order, and the order in which the pass draws them around the characters.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneRules.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "rules/RulesLinks.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel::test {

namespace {

struct ListEntry {
	int kind;
	int index;
	int key;
	bool operator==(const ListEntry &) const = default;
};

std::vector<ListEntry> ListOf(const THumManage &m)
{
	std::vector<ListEntry> out;
	for (const DrawListEntry &e : m.DrawList)
		out.push_back({ e.Kind, e.Index, e.Depth });
	return out;
}

} // namespace

class DrawListTest : public SceneTest { };

TEST_F(DrawListTest, CollectsAndOrdersByBottomEdge)
{
	struct Case {
		const char *name;
		std::function<void()> setUp;
		std::vector<ListEntry> expected;
	};
	const std::vector<Case> cases = {
		{ "only the local player", [this] { player->ScreenY = 300; }, { { 1, 0, 300 } } },
		{ "equal keys keep local, players, NPCs",
		    [this] {
		        player->ScreenY = 300;
		        AddNpc(1, 20001, 300);
		        AddPlayer(2, 7, 300);
		    },
		    { { 1, 0, 300 }, { 2, 2, 300 }, { 3, 1, 300 } } },
		{ "a type-10 NPC stays out",
		    [this] {
		        host.flatNpc = 20002;
		        AddNpc(1, 20002, 100);
		    },
		    { { 1, 0, 0 } } },
		{ "NPCs 18082 to 18087 sort 50 higher",
		    [this] {
		        AddNpc(1, 18082, 100);
		        AddNpc(2, 18087, 100);
		        AddNpc(3, 18088, 100);
		    },
		    { { 1, 0, 0 }, { 3, 1, 50 }, { 3, 2, 50 }, { 3, 3, 100 } } },
		{ "a rider on a flying vehicle sorts 600 lower",
		    [this] {
		        player->ScreenY = 200;
		        player->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
		        player->Vehicle->SetVehicle(static_cast<std::int32_t>(player->Id), 48001); // a flying kind
		        player->Vehicle->Board(*player);
		        AddPlayer(1, 7, 300);
		    },
		    { { 2, 1, 300 }, { 1, 0, 800 } } },
		{ "a rider on a land vehicle keeps its row",
		    [this] {
		        player->ScreenY = 200;
		        player->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
		        player->Vehicle->SetVehicle(static_cast<std::int32_t>(player->Id), 48007);
		        player->Vehicle->Board(*player);
		        AddPlayer(1, 7, 300);
		    },
		    { { 1, 0, 200 }, { 2, 1, 300 } } },
		{ "only ground objects of layer 3",
		    [this] {
		        map->ViewTop = 100;
		        AddGroundObject(1, 2, 150);
		        AddGroundObject(2, 3, 150);
		        AddGroundObject(3, 4, 150);
		        map->GroundObjs[1].Depth = 5;
		    },
		    { { 1, 0, 0 }, { 5, 2, 55 } } },
		{ "camps and ground items by map Y less the view top",
		    [this] {
		        map->ViewTop = 100;
		        host.camps[4] = { true, 36003, 0, 400 };
		        host.items[9] = { true, 250, 10 };
		    },
		    { { 1, 0, 0 }, { 21, 9, 160 }, { 20, 4, 300 } } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TearDown();
		SetUp();
		c.setUp();
		manage->BuildDrawList();
		EXPECT_EQ(ListOf(*manage), c.expected);
	}
}

TEST_F(DrawListTest, HouseAndCityMapsKeepThePreviousList)
{
	manage->BuildDrawList();
	AddPlayer(1, 7, 50);
	for (const std::uint16_t map : { std::uint16_t { 63600 }, std::uint16_t { 61001 } }) {
		player->MapNo = map;
		player->HouseArea = 1;
		manage->BuildDrawList();
		EXPECT_EQ(ListOf(*manage), (std::vector<ListEntry> { { 1, 0, 0 } })) << map;
	}
	player->HouseArea = 2; // a house area with a floor map of its own uses the list
	player->MapNo = 63600;
	manage->BuildDrawList();
	EXPECT_EQ(manage->DrawList.size(), 2u);
}

// The kept-buffer sort against the library's stable sort: lengths around the runs and
// merges, few distinct keys (many ties), and one scratch buffer reused across lists.
TEST(SortByDepthTest, OrdersAsAStableSort)
{
	std::vector<DrawListEntry> scratch;
	std::uint32_t seed = 12345;
	const auto next = [&seed] {
		seed = seed * 1103515245u + 12345u;
		return static_cast<std::int32_t>((seed >> 16) & 0x7FFF);
	};
	struct Case {
		std::size_t length;
		std::int32_t keys;
	};
	for (const Case c : { Case { 0, 1 }, Case { 1, 1 }, Case { 2, 2 }, Case { 15, 4 }, Case { 16, 4 }, Case { 17, 4 },
	         Case { 33, 3 }, Case { 100, 10 }, Case { 1000, 50 }, Case { 6163, 600 }, Case { 40, 1 }, Case { 70, 1000 } }) {
		SCOPED_TRACE(c.length);
		std::vector<DrawListEntry> list;
		for (std::size_t i = 0; i < c.length; ++i)
			list.push_back({ static_cast<std::int32_t>(i), static_cast<std::uint8_t>(i % 7), next() % c.keys - c.keys / 2 });
		std::vector<DrawListEntry> expected = list;
		std::stable_sort(expected.begin(), expected.end(),
		    [](const DrawListEntry &a, const DrawListEntry &b) { return a.Depth < b.Depth; });
		SortByDepth(list, scratch);
		ASSERT_EQ(list.size(), expected.size());
		for (std::size_t i = 0; i < list.size(); ++i) {
			EXPECT_EQ(list[i].Index, expected[i].Index) << i;
			EXPECT_EQ(list[i].Depth, expected[i].Depth) << i;
		}
	}
	// Already ordered and reversed lists.
	for (const bool reversed : { false, true }) {
		std::vector<DrawListEntry> list;
		for (std::int32_t i = 0; i < 200; ++i)
			list.push_back({ i, 0, reversed ? (200 - i) / 3 : i / 3 });
		std::vector<DrawListEntry> expected = list;
		std::stable_sort(expected.begin(), expected.end(),
		    [](const DrawListEntry &a, const DrawListEntry &b) { return a.Depth < b.Depth; });
		SortByDepth(list, scratch);
		for (std::size_t i = 0; i < list.size(); ++i)
			EXPECT_EQ(list[i].Index, expected[i].Index) << reversed << " " << i;
	}
}

class ScenePassTest : public SceneTest { };

TEST_F(ScenePassTest, GroundObjectsLieUnderAmongAndOverTheCharacters)
{
	AddGroundObject(1, 0, 400);
	AddGroundObject(2, 3, 320);
	AddGroundObject(3, 5, 100);
	player->ScreenY = 300;
	AddPlayer(1, 7, 350);
	manage->BuildDrawList();
	manage->DrawScene();
	EXPECT_EQ(
	    host.calls, (std::vector<std::string> { "ground 1", "managers", "local", "ground 2", "other 1", "ground 3" }));
}

TEST_F(ScenePassTest, FlyersComeAfterTheSkyGlowAndCamp36002Last)
{
	host.steps = true;
	host.pictures["Sky_2"] = 9;
	sky.sky = true;
	player->RobotForm = 1;
	player->ScreenY = 100;
	player->VehicleState = 2;
	player->VehicleKind = 6;
	host.camps[1] = { true, 36002, 0, 0 };
	host.camps[2] = { true, 36003, 0, 50 };
	manage->BuildDrawList();
	manage->DrawScene();
	const std::vector<std::string> expected
	    = { "ClearWarNpcSlots", "managers", "camp 2", "CastleOwnerEmblem", "add 9 800", "local", "CentreIcon",
		      "SceneLight", "GroundItemLights", "CenterNotice", "camp 1" };
	EXPECT_EQ(host.calls, expected);
}

TEST_F(ScenePassTest, BusyPlayersAreDrawnAgainOnCastleMaps)
{
	player->MapNo = 10065;
	AddPlayer(1, 7, 100).FightState = 3;
	AddPlayer(2, 8, 200);
	manage->BuildDrawList();
	manage->DrawScene();
	// Twice on top on a castle-city map: once for the castle, once for the special maps.
	EXPECT_EQ(
	    host.calls, (std::vector<std::string> { "managers", "local", "other 1", "other 2", "other 1", "other 1" }));
}

TEST_F(ScenePassTest, GuardsDrawNothingAndHiddenCharactersStayOff)
{
	AddGroundObject(1, 0, 0);
	host.blocked = true;
	manage->BuildDrawList();
	manage->DrawScene();
	EXPECT_TRUE(host.calls.empty());

	host.blocked = false;
	player->SceneHidden = 1;
	manage->DrawScene();
	EXPECT_TRUE(host.calls.empty());

	player->SceneHidden = 0;
	manage->ShowCharacters = 0;
	AddPlayer(1, 7, 10);
	manage->BuildDrawList();
	manage->DrawScene();
	EXPECT_EQ(host.calls, (std::vector<std::string> { "ground 1", "managers" }));
}

TEST_F(ScenePassTest, GroundItemsArePaintedInDepthOrder)
{
	player->ScreenY = 300;
	host.items[3] = { true, 320, 0 };
	host.items[4] = { true, 200, 0 };
	manage->BuildDrawList();
	manage->DrawScene();
	EXPECT_EQ(host.calls, (std::vector<std::string> { "managers", "item 4", "local", "item 3" }));
}

// The vehicle manager's wreck pass and the flat NPCs run before the list; a parked vehicle
// is an entry of its own by its depth.
TEST_F(ScenePassTest, WrecksFlatNpcsAndParkedVehiclesAreDrawnByTheirOwnPasses)
{
	Fivra_TTrafficManage traffic;
	TrafficManage = &traffic;
	clock.SetTick(100000);
	traffic.Wrecks[1].Used = 1;
	traffic.Wrecks[1].Time = 30000; // shown for a minute: 70 s ago it is gone
	traffic.Wrecks[2].Used = 1;
	traffic.Wrecks[2].Time = 90000;

	host.flatNpc = 14001;
	for (const std::int32_t slot : { 1, 2 }) {
		TMapNpc &npc = AddNpc(slot, slot == 1 ? 14001u : 14002u, 150);
		npc.CountdownState = 3; // present for 10 ms, so the step ends its presence
		npc.CountdownMs = 10;
		npc.CountdownStart = clock.Now();
	}
	FlatNpcList[1] = 1;
	clock.Advance(100);

	Fivra_TTrafficTool &vehicle = traffic.VehicleAt(4);
	vehicle.VehicleShown = 1;
	vehicle.VehicleIndex = 4;
	vehicle.VehicleMapX = 120;
	vehicle.VehicleDepthY = 250;
	traffic.VehicleCount = 1;
	player->ScreenY = 300;

	manage->BuildDrawList();
	manage->DrawScene();
	EXPECT_EQ(traffic.Wrecks[1].Used, 0);
	EXPECT_EQ(traffic.Wrecks[2].Used, 1);
	EXPECT_EQ(MapNpc.At(1)->CountdownState, 2); // stepped once by the flat pass
	EXPECT_EQ(host.calls, (std::vector<std::string> { "managers", "npc 14002", "local" }));
	EXPECT_EQ(ListOf(*manage).at(1), (ListEntry { KindVehicle, 4, 250 }));
	EXPECT_EQ(vehicle.ScreenX, 120); // placed by its parked drawing
	EXPECT_EQ(vehicle.ScreenY, 250);

	// A vehicle still marked shown while the manager counts none is drawn by no pass, so
	// the list leaves it out.
	traffic.VehicleCount = 0;
	vehicle.ScreenX = vehicle.ScreenY = 0;
	host.calls.clear();
	manage->BuildDrawList();
	manage->DrawScene();
	for (const ListEntry &e : ListOf(*manage))
		EXPECT_NE(e.kind, KindVehicle);
	EXPECT_EQ(vehicle.ScreenX, 0);
	EXPECT_EQ(host.calls, (std::vector<std::string> { "managers", "npc 14002", "local" }));

	FlatNpcList[1] = 0;
	TrafficManage = nullptr;
}

// On a sky map with the player flying, a flat NPC is scaled by its place on the screen
// (-300 to 1,000, both in) and drawn only when its tilted place, lifted 36 for a tall one,
// lies more than 120 below that lift.
TEST_F(ScenePassTest, FlatNpcsOnASkyMapAreScaledAndDrawnByTheirTiltedPlace)
{
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	rNpcRec flat, tall;
	flat.Id = 14001;
	tall.Id = 14002;
	tall.Byte93 = 1;
	WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { flat, tall });
	TFNpc table;
	ASSERT_TRUE(table.ReadFile());
	FNpc = &table;
	Links().perspectiveMode = [] { return std::uint8_t { 1 }; };
	sky.sky = true;
	Player->RobotForm = 1;

	struct Case {
		std::uint32_t id;
		std::int32_t screenY;
		bool drawn;
		std::uint8_t scale; // 10 where the pass leaves it
	} cases[] = {
		{ 14001, 1000, true, 154 },
		{ 14001, 1001, false, 10 },
		{ 14001, -301, false, 10 },
		{ 14001, -300, false, 0 }, // scaled, but not tilted into view
		{ 14001, -150, true, 18 }, // tilted to 126
		{ 14001, -200, false, 12 }, // tilted to 115
		{ 14002, -150, true, 18 }, // 126 - 36 = 90 > 84
		{ 14002, -250, false, 6 }, // 108 - 36 = 72
	};
	for (const Case &c : cases) {
		TMapNpc &npc = AddNpc(1, c.id, c.screenY);
		npc.DrawScaleX = 10;
		npc.SizeMode = 0;
		npc.CountdownState = 3; // present for 10 ms, so a step ends its presence
		npc.CountdownMs = 10;
		npc.CountdownStart = clock.Now();
		clock.Advance(100);
		FlatNpcList[1] = 1;
		manage->DrawFlatNpcs();
		EXPECT_EQ(npc.CountdownState, c.drawn ? 2 : 3) << c.screenY;
		EXPECT_EQ(npc.DrawScaleX, c.scale) << c.screenY;
		EXPECT_EQ(npc.ScreenY, c.screenY) << "put back";
		EXPECT_EQ(npc.SizeMode, c.id == 14002 ? 2 : 0) << c.screenY;
	}
	FlatNpcList[1] = 0;
	Links().perspectiveMode = nullptr;
	FNpc = nullptr;
}

TEST_F(ScenePassTest, ListIndexOutOfRangeThrowsToTheFrameGuard)
{
	manage->DrawList.push_back({ 4000, KindOtherPlayer, 0 });
	EXPECT_THROW(manage->DrawScene(), std::out_of_range);
}

TEST(SceneNpcScaleTest, SkyPerspectiveScaleByRow)
{
	EXPECT_EQ(SceneNpcScale(0, 300), 36);
	EXPECT_EQ(SceneNpcScale(600, 300), 107);
}

} // namespace orvel::test
