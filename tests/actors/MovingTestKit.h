// Test helpers of walking, the map NPCs, the vehicles and clicks: a world with a walk grid
// drawn as ASCII art, a host that records what the characters hand over, and a send builder
// whose queue keeps the bodies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/MovingHost.h"
#include "data/DataTables.h"
#include "data/DataTestSupport.h"
#include "data/TFItem.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Partner.h"
#include "net/Kestu_Connect_Send_Start.h"
#include "net/SendFixture.h"
#include "support/FixtureTables.h"
#include "support/NeutralMovingHost.h"

namespace orvel::test {

// Walk-grid cells by character: '.' ground 0, '#' wall 1, '~' water 2, 'o' an NPC 4,
// 's' shallow water 8, 'x' for everyone 16.
inline std::uint8_t GridCellOf(char c)
{
	// A character not listed here, a blank for example, falls to the default and becomes open
	// ground just as '.' does. Each character yields a single bit; a cell with several bits needs
	// SetWalkEntry.
	switch (c) {
	case '#':
		return 1;
	case '~':
		return 2;
	case 'o':
		return 4;
	case 's':
		return 8;
	case 'x':
		return 16;
	default:
		return 0;
	}
}

// Answers for the map from one byte per walk entry, kept column by column in a flat vector, and
// from plain fields a test may set. The index is c * 901 + r, so entry (3, 2) lies at 2705;
// reading and writing must keep the same formula.
class GridWorld : public RecordingWorld {
public:
	GridWorld()
	    : grid(901 * 901, 0)
	{
	}
	std::int32_t WalkEntry(std::int32_t c, std::int32_t r) const override
	{
		// Both axes run from 0 to 900. Outside them the answer is -1, which no stored byte can
		// equal, so callers can tell it from ground.
		if (c < 0 || r < 0 || c > 900 || r > 900) return -1;
		return grid[static_cast<std::size_t>(c) * 901 + static_cast<std::size_t>(r)];
	}
	void SetWalkEntry(std::int32_t c, std::int32_t r, std::uint8_t v) override
	{
		// Writes outside the grid are dropped, so art hanging over an edge is cut off there.
		if (c >= 0 && r >= 0 && c <= 900 && r <= 900)
			grid[static_cast<std::size_t>(c) * 901 + static_cast<std::size_t>(r)] = v;
	}
	std::int32_t MapNumber() const override { return mapNo; }
	bool IsSkyMap(bool, bool) const override { return sky; }
	void CenterView(std::int32_t x, std::int32_t y) override
	{
		// Puts the map point at (400, 300) of the view without clamping: (100, 100) gives viewLeft
		// -300 and viewTop -200.
		viewLeft = x - 400;
		viewTop = y - 300;
	}
	bool InBattle() const override { return battle; }
	// The art's first character is ground cell (left, top); each ground cell's entry is one
	// column and one row further.
	void Draw(std::int32_t left, std::int32_t top, const std::vector<std::string> &art)
	{
		// Rows may differ in length. An empty string leaves its row as it was, while '.' writes
		// ground over what stood there. With left and top 0, the character at row 1, position 2
		// lands in entry (3, 2).
		for (std::size_t r = 0; r < art.size(); ++r)
			for (std::size_t c = 0; c < art[r].size(); ++c)
				SetWalkEntry(left + static_cast<std::int32_t>(c) + 1, top + static_cast<std::int32_t>(r) + 1,
				    GridCellOf(art[r][c]));
	}
	void Fill(std::uint8_t v) { std::fill(grid.begin(), grid.end(), v); }
	std::uint8_t GroundCell(std::int32_t c, std::int32_t r) const
	{
		// Adds the same shift as Draw, so a cell is read back by its place in the art. Outside the
		// grid the -1 becomes 255 in the cast.
		return static_cast<std::uint8_t>(WalkEntry(c + 1, r + 1));
	}

	std::int32_t MapWidth() const override { return mapWidth; }

	std::vector<std::uint8_t> grid;
	std::int32_t mapNo = 10001;
	std::int32_t mapWidth = 2000;
	bool sky = false;
	bool battle = false;
};

// Answers questions from public fields set by the test and logs many of the orders as text in
// calls, in the order they arrive. Bag marks and the event route's step go into the fields
// instead, so look for them there.
class RecordingHost : public orvel::test::NeutralMovingHost {
public:
	// Repeatable on purpose of the caller's field: nextRandom is folded into 0 to n - 1 and stays
	// until a test changes it. With nextRandom 7, n 5 gives 2. An n of 0 must not reach the
	// division.
	std::int32_t RandomBelow(std::int32_t n) override { return n > 0 ? nextRandom % n : 0; }
	bool ContentFlag(int level) const override { return level <= contentLevels; }
	const char *ExpansionTitle(int level) const override
	{
		return level == 1 ? "First" : level == 2 ? "Second" : "Third";
	}
	bool EventBusy() const override { return eventBusy; }
	bool NpcStays(std::int32_t slot) const override { return slot == staySlot; }
	std::uint8_t NpcRouteMode() const override { return routeMode; }
	// The NPC in routeSlot gets a copy of route, other slots an empty one. Changing the copy has
	// no effect here; SetEventRouteStep moves the stored route on, whichever slot it is given.
	NpcEventRoute EventRouteOf(std::int32_t slot) const override
	{
		return slot == route.Entry * 0 + routeSlot ? route : NpcEventRoute {};
	}
	void SetEventRouteStep(std::int32_t, std::int32_t step) override { route.Step = step; }
	void ClickNpc(TMapNpc &) override { calls.emplace_back("ClickNpc"); }
	void DropPendingNpcAction(std::int32_t slot) override { calls.emplace_back("Drop " + std::to_string(slot)); }
	std::uint8_t PendingPlayerAction() const override { return pendingAction; }
	void OfferPlayerClick(PlayerClickOffer offer, THuman &) override
	{
		calls.emplace_back("Offer " + std::to_string(static_cast<int>(offer)));
	}
	void OpenTargetMenu(std::uint32_t id, std::uint8_t kind) override
	{
		calls.emplace_back("Menu " + std::to_string(id) + " " + std::to_string(kind));
	}
	void GreetPartner(THuman &, bool greet) override { calls.emplace_back(greet ? "Greet Captain?" : "Greet"); }
	void AskToRide(std::uint8_t slot, THuman &) override { calls.emplace_back("Ride " + std::to_string(slot)); }
	bool PetChoiceShown() const override { return petChoice; }
	BagVehicle BagSlot(std::int32_t slot) const override
	{
		return slot >= 0 && slot < static_cast<std::int32_t>(bag.size()) ? bag[static_cast<std::size_t>(slot)]
		                                                                 : BagVehicle {};
	}
	void SetBagVehicleMark(std::int32_t slot, std::uint8_t mark) override
	{
		// Sets both marks together, where SetBagVehicleMarkOf changes one and leaves the other.
		if (slot >= 0 && slot < static_cast<std::int32_t>(bag.size()))
			bag[static_cast<std::size_t>(slot)].Mark = bag[static_cast<std::size_t>(slot)].IconMark = mark;
	}
	void SetBagVehicleMarkOf(std::int32_t slot, bool icon, std::uint8_t mark) override
	{
		if (slot < 0 || slot >= static_cast<std::int32_t>(bag.size())) return;
		(icon ? bag[static_cast<std::size_t>(slot)].IconMark : bag[static_cast<std::size_t>(slot)].Mark) = mark;
	}
	void HideEquipWindow() override { calls.emplace_back("HideEquip"); }
	void EndCouplePose() override { calls.emplace_back("EndCouplePose"); }
	void CollectParkedVehicle(std::int32_t slot) override { calls.emplace_back("Collect " + std::to_string(slot)); }
	void OrderRidePetOff() override { calls.emplace_back("PetOff"); }
	void OpenCampHouse(std::int32_t owner, std::uint16_t item) override
	{
		calls.emplace_back("House " + std::to_string(owner) + " " + std::to_string(item));
	}
	std::uint8_t BattleRoyaleState() const override { return royale; }
	// A city walk takes cityPath (map points) as its route.
	bool PlanHouseOrCityRoute(THuman &h, bool) override
	{
		// The length is written even for an empty path, which empties the old route and returns
		// false. Route points count from 1, so cityPath[0] goes to RouteAt(1).
		h.RouteLength = static_cast<std::int32_t>(cityPath.size());
		h.RouteIndex = 0;
		for (std::size_t i = 0; i < cityPath.size(); ++i)
			h.RouteAt(i + 1) = cityPath[i];
		return !cityPath.empty();
	}
	bool CityAcceptsStandAt(std::int32_t, std::int32_t) const override { return cityStand; }
	void HideWalkArrow() override { calls.emplace_back("HideArrow"); }

	std::int32_t nextRandom = 0;
	int contentLevels = 3;
	bool eventBusy = false, petChoice = false;
	std::int32_t staySlot = -1;
	std::uint8_t routeMode = 0, pendingAction = 0, royale = 0;
	std::int32_t routeSlot = -1;
	NpcEventRoute route;
	std::vector<BagVehicle> bag = std::vector<BagVehicle>(51);
	std::vector<RoutePoint> cityPath;
	bool cityStand = false;
	std::vector<std::string> calls;
};

// An item table of vehicles (class 39) by id and grade, installed as FItem for one test.
class VehicleItems {
public:
	explicit VehicleItems(std::initializer_list<std::pair<std::uint16_t, std::uint8_t>> grades)
	{
		std::vector<rItemRec> items;
		for (auto [id, grade] : grades) {
			rItemRec r;
			r.Id = id;
			r.Name = "Vehicle" + std::to_string(id);
			r.Class = 39;
			r.Grade = grade;
			// Expects ids from 40000 up: 48010 gives picture 8010, while a smaller id would wrap
			// round in 16 bits.
			r.PicNo = static_cast<std::uint16_t>(id - 40000);
			items.push_back(r);
		}
		rItemRec plain;
		plain.Id = 1001;
		plain.Name = "Plain";
		items.push_back(plain);
		WriteTable(folder.Dir(), TFItem::Spec, items);
		EXPECT_TRUE(table.ReadFile());
		// The global points into this object, so the object must outlive the use of FItem. The
		// destructor sets null, not the former table, so two of these must not overlap. A copy
		// would clear FItem too early, hence the deleted copying.
		FItem = &table;
	}
	~VehicleItems() { FItem = nullptr; }
	VehicleItems(const VehicleItems &) = delete;
	VehicleItems &operator=(const VehicleItems &) = delete;

	TableFolder folder;
	TFItem table;
};

// The walk and vehicle answers of the send builder, from the local player and the manager.
class MovingSendStates final : public net::StartSendState, public net::PartnerSendState {
public:
	std::string TakeChatText() override { return {}; }
	std::int32_t WhisperTarget() override { return 0; }
	net::ChatChannels Channels() override { return {}; }
	bool IsPlayerInCityWar() override { return false; }
	void SayOwnLine(std::string_view) override { }
	net::WalkState Walk() override
	{
		// Filled from Player on each call, so a change to the player shows in the next send;
		// Player must be set. SetSentTarget writes the fields that come back here as sentTargetX
		// and sentTargetY.
		net::WalkState w;
		w.moveBlocked = Player->NpcTalkLock;
		w.direction = Player->EndMotion;
		w.targetX = Player->WalkTargetX;
		w.targetY = Player->WalkTargetY;
		w.sentTargetX = Player->LastSentTargetX;
		w.sentTargetY = Player->LastSentTargetY;
		w.playerId = static_cast<std::int32_t>(Player->Id);
		return w;
	}
	void SetSentTarget(std::int32_t x, std::int32_t y) override
	{
		Player->LastSentTargetX = x;
		Player->LastSentTargetY = y;
	}
	net::JumpRequest Jump() override { return {}; }
	std::uint8_t TeamFormPartnerSlot() override { return 0; }
	std::string TeamFormPartnerName() override { return {}; }
	std::uint8_t RidingMenuPartnerSlot() override { return 0; }
	std::uint8_t PlayerPartnerSlot() override { return 0; }
	std::int32_t PartnerId(std::uint8_t) override { return 0; }
	std::uint8_t CurrentVehicleSlot() override { return TrafficManage->ChosenVehicle; }
	net::VehicleFields Vehicle(std::uint8_t slot) override
	{
		const Fivra_TTrafficTool &v = TrafficManage->VehicleAt(slot);
		return { v.VehicleBagSlot, static_cast<std::int32_t>(v.Id) };
	}
	std::uint8_t VehicleRequestSlot() override { return TrafficManage->PendingBagSlot; }
	std::uint16_t VehicleRequestItem() override { return TrafficManage->PendingItemId; }
	std::int32_t VehicleRequestId() override { return TrafficManage->BrokenOwnerId; }
	net::StarSkyChoice StarSky() override { return {}; }
	std::string InnRequestText() override { return {}; }
};

// The characters' globals, a grid world, a recording host and a send builder whose queue
// keeps the bodies (kind and sub-code first).
class MovingTest : public ::testing::Test {
protected:
	// Installs the clock, world and host first, so that the constructors of the player and
	// managers can already reach them. It may run again between cases: world and host are assigned
	// in place and keep their addresses, and the global pointers move to the new objects.
	void SetUp() override
	{
		// Tests of tables start each case afresh.
		world = GridWorld {};
		host = RecordingHost {};
		sink.bodies.clear();
		platform::SetClock(&clock);
		SetActorWorld(&world);
		SetMovingHost(&host);
		player = std::make_unique<TPlayer>();
		player->Id = 7;
		player->MapNo = 10001;
		Player = player.get();
		manage = std::make_unique<THumManage>();
		HumManage = manage.get();
		traffic = std::make_unique<Fivra_TTrafficManage>();
		TrafficManage = traffic.get();
		connect.Sources().start = &states;
		connect.Sources().partner = &states;
		net::FConnect = &connect;
		net::MaySend = 1;
		ExpansionNoticeShown = 1;
	}
	// Undoes SetUp roughly backwards. Player, HumManage and TrafficManage become null before their
	// objects go, so no destructor can follow them to a half-destroyed object. World, host and
	// clock are detached last, in case freeing a character still asks them.
	void TearDown() override
	{
		net::MaySend = 0;
		net::FConnect = nullptr;
		TrafficManage = nullptr;
		traffic.reset();
		Players.FreeAll();
		MapNpc.FreeAll();
		MapNpc.Count = 0;
		HumManage = nullptr;
		manage.reset();
		Player = nullptr;
		player.reset();
		SetMovingHost(nullptr);
		SetActorWorld(nullptr);
		platform::SetClock(nullptr);
	}
	// Puts the local player on a map point (screen position from the view).
	void PlacePlayer(std::int32_t x, std::int32_t y)
	{
		// Cells are 20 map points wide, so x 105 gives cell 105 / 20 = 5. Its walk entry is one
		// further, 6, as in Draw.
		Player->PlaceAt(x, y);
		Player->CellX = x / 20;
		Player->CellY = y / 20;
	}
	// The kind and sub-code of every body sent, "6/1" and so on.
	std::vector<std::string> Sent() const
	{
		// The casts keep bytes above 127 positive where char is signed: E8 prints as 232, not -24.
		// A body shorter than two bytes shows as "?" and so still counts in comparisons.
		std::vector<std::string> out;
		for (const std::string &b : sink.bodies)
			out.push_back(b.size() >= 2 ? std::to_string(static_cast<std::uint8_t>(b[0])) + "/"
			            + std::to_string(static_cast<std::uint8_t>(b[1]))
			                            : std::string("?"));
		return out;
	}

	platform::FakeClock clock { 1000 };
	GridWorld world;
	RecordingHost host;
	std::unique_ptr<TPlayer> player;
	std::unique_ptr<THumManage> manage;
	std::unique_ptr<Fivra_TTrafficManage> traffic;
	// These three come before connect because it is built from them, and members are constructed
	// in the order of declaration and destroyed in reverse.
	net::testing::RecordingSink sink;
	net::testing::RecordingNotice netNotice;
	net::testing::ScriptedRandom random;
	net::TFConnect connect { sink, netNotice, random };
	MovingSendStates states;
};

} // namespace orvel::test
