// A route world of the rules tests: the map's fine entries, the view and the world's
// answers set by the test, and what the walking sends, shows and asks, recorded.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/RouteWalk.h"
#include "rules/ScenePathPlanner.h"

namespace orvel::test {

// Fine entries 0 but those set.
class OpenCells final : public PlannerMap {
public:
	// Looks up with find, not the index operator, so that reading a cell never adds it to the map
	// and the method can stay const.
	std::uint8_t FineEntry(std::int32_t x, std::int32_t y) const override
	{
		auto it = entries.find({ x, y });
		return it == entries.end() ? 0 : it->second;
	}
	// Keyed by (x, y) in entry numbers, which in the fishing tests are one higher than the
	// player's cell numbers.
	std::map<std::pair<std::int32_t, std::int32_t>, std::uint8_t> entries;
};

// Queries answer from the public fields or with a fixed value, and the actions that matter append
// to a record the test reads afterwards. The route code is given a plain pointer to this object,
// so a test has to detach it with SetWorld(nullptr) before the object goes.
class FakeRouteWorld final : public RouteWorld {
public:
	TPlayer *Player() override { return player; }
	std::int32_t ViewLeft() const override { return viewLeft; }
	std::int32_t ViewTop() const override { return viewTop; }
	std::int32_t OriginX() const override { return originX; }
	std::int32_t OriginY() const override { return originY; }
	const PlannerMap &Cells() const override { return cells; }
	std::uint8_t SceneClass(std::uint16_t) const override { return 0; }
	// One map at a time carries the flag. While flaggedMap keeps its default of 0, map number 0 is
	// the flagged one.
	std::uint8_t SceneFlags(std::uint16_t map) const override { return map == flaggedMap ? 0x80 : 0; }
	bool SceneReady() const override { return ready; }
	bool EventRunning() const override { return false; }
	bool PlayerInEventArea() const override { return false; }
	int EventNpcCount() const override { return npcCount; }
	bool InBattle() const override { return inBattle; }
	bool BattleFieldExists() const override { return battleField; }
	bool StarSkyActive() const override { return false; }
	bool PlayerLocked() const override { return false; }
	bool FreeMove() const override { return false; }
	bool RobotOrFlying() const override { return false; }
	std::uint8_t VehicleMoveClass() const override { return vehicleMoveClass; }
	// Packs both numbers into one: kind 23 with sub 53 is recorded as 23053. A sub is at most 255,
	// so two different messages never share a number.
	void Send(std::uint8_t kind, std::uint8_t sub) override { sent.push_back(kind * 1000 + sub); }
	void Notice(std::string_view text, int ms) override { notices.emplace_back(std::string(text), ms); }
	void TalkToNpc(int slot, bool show) override { talks.emplace_back(slot, show); }
	// Slot 3 is both present and filled, slot 4 is filled but not present, and other slots are
	// neither, which lets a test tell the two questions apart.
	bool MapNpcPresent(int slot) const override { return slot == 3; }
	bool MapNpcFilled(int slot) const override { return slot == 3 || slot == 4; }
	void WalkToPointer(std::int32_t x, std::int32_t y) override { pointerWalks.push_back({ x, y }); }
	bool FindSceneRoute(std::uint16_t from, std::uint16_t to, SceneRouteList &route) override
	{
		// Clears what the caller passed in first, so a failed search or one from a map to itself
		// leaves no old legs behind.
		route = {};
		if (from == to) return true;
		// Knows a single door, and in one direction only: the way back from doorTarget to doorMap
		// is refused.
		if (from != doorMap || to != doorTarget) return false;
		route.LegCount = 1;
		// Legs are counted from 1, so the only leg goes into place 1.
		route.Legs[1] = { doorMap, doorX, doorY, doorTarget };
		return true;
	}
	void EndPendingStates() override { }
	void EndWorkStates() override { }
	std::vector<PlannerCell> HousePath(std::int32_t, std::int32_t) override { return housePath; }
	std::vector<PlannerCell> CityPath(std::int32_t, std::int32_t) override { return {}; }
	void Ask(std::string_view text, std::function<void()> ok) override
	{
		question = std::string(text);
		// The answer is not given here. A test plays the OK button by calling onOk itself, and a
		// second question replaces the first.
		onOk = std::move(ok);
	}
	void HideStatusWindow() override { ++statusHidden; }
	bool TeleportBlocked() override { return false; }
	std::string ItemName(std::uint16_t) const override { return "Map"; }
	// Only item 500 has the word set; a test that needs an item with it uses that id.
	std::uint16_t ItemWord429(std::uint16_t id) const override { return id == 500 ? 1 : 0; }
	ShoreBagItem BagVehicle(int slot) const override
	{
		auto it = bag.find(slot);
		// An empty slot answers with a default item, not an error.
		return it == bag.end() ? ShoreBagItem {} : it->second;
	}
	int ParkedVehicleCount() const override { return parked; }
	// Looks at the item id alone. With deployedItem left at 0, an item id of 0 counts as deployed.
	bool VehicleDeployed(std::uint32_t, std::uint16_t itemId) const override { return itemId == deployedItem; }
	// Keeps the last request only, unlike the stows, which are all kept in order.
	void SetVehicleRequest(std::uint8_t slot, std::uint16_t itemId) override { vehicleRequest = { slot, itemId }; }
	void StowOversizedItem(int slot) override { stowed.push_back(slot); }

	// Not owned: the test creates the player and must keep it alive while the world is in use.
	TPlayer *player = nullptr;
	std::vector<PlannerCell> housePath; // the furniture manager's path on a house map
	OpenCells cells;
	std::int32_t viewLeft = 0, viewTop = 0;
	std::int32_t originX = 0, originY = 0;
	std::uint8_t vehicleMoveClass = 0;
	bool ready = true, inBattle = false, battleField = false;
	int npcCount = 10;
	std::uint16_t flaggedMap = 0;
	std::uint16_t doorMap = 0, doorTarget = 0;
	std::int32_t doorX = 0, doorY = 0;
	std::vector<int> sent;
	std::vector<std::pair<std::string, int>> notices;
	std::vector<std::pair<int, bool>> talks;
	std::vector<PlannerCell> pointerWalks;
	std::string question;
	int statusHidden = 0;
	std::function<void()> onOk;
	// The bag's vehicles by slot, the parked count, the one deployed item, and the vehicle
	// requests and stows made.
	std::map<int, ShoreBagItem> bag;
	int parked = 0;
	std::uint16_t deployedItem = 0;
	std::pair<int, int> vehicleRequest {};
	std::vector<int> stowed;
};

} // namespace orvel::test
