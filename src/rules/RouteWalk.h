// The local player's walking without clicks (player state and game rules): the stored
// route the server sends and its per-frame walk, automatic travel from scene door to scene
// door, following another player, the walk to a point of the current map through the path
// planner and its per-frame continuation, the queued NPC conversations and the route item.
// The state lives beside the player object, in the one TPlayerRoute of PlayerRoute().
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/ScenePathPlanner.h"

namespace orvel {

namespace net {
class BodyReader;
}
class TPlayer;

// One leg of a scene route: the door on the leg's map and a second map field.
struct SceneRouteLeg {
	std::uint16_t Map = 0;
	std::int32_t DoorX = 0;
	std::int32_t DoorY = 0;
	std::uint16_t SecondMap = 0;
};

// The scene-route list: legs 1..LegCount of Legs (entry 0 unused).
struct SceneRouteList {
	static constexpr int MaxLegs = 100;
	std::int32_t LegCount = 0;
	std::array<SceneRouteLeg, MaxLegs + 1> Legs {};
};

// A bag slot as the shore's boat deploy reads it: the item, its wear and vehicle state,
// and its vehicle kind's movement class (2 water), seats and wear limit.
struct ShoreBagItem {
	std::uint16_t itemId = 0;
	std::int32_t wear = 0;
	std::uint8_t vehicleState = 0;
	std::uint8_t moveClass = 0;
	std::uint8_t seats = 0;
	std::int32_t wearLimit = 0;
};

// What the walking asks of the subsystems around it; the shell implements it over the
// characters, the map, the event and battle managers and the connection.
class RouteWorld {
public:
	virtual ~RouteWorld() = default;
	virtual TPlayer *Player() = 0; // nullptr outside the game

	// The map.
	virtual std::int32_t ViewLeft() const = 0;
	virtual std::int32_t ViewTop() const = 0;
	virtual std::int32_t OriginX() const = 0; // the centring offset
	virtual std::int32_t OriginY() const = 0;
	virtual const PlannerMap &Cells() const = 0;
	virtual std::uint8_t SceneClass(std::uint16_t map) const = 0;
	virtual std::uint8_t SceneFlags(std::uint16_t map) const = 0;

	// What stops or holds a walk.
	virtual bool SceneReady() const = 0;
	virtual bool EventRunning() const = 0;
	virtual bool PlayerInEventArea() const = 0;
	virtual int EventNpcCount() const = 0;
	virtual bool InBattle() const = 0;
	virtual bool BattleFieldExists() const = 0;
	virtual bool StarSkyActive() const = 0;
	virtual bool PlayerLocked() const = 0; // either of the player's two lock bytes
	virtual bool FreeMove() const = 0;
	virtual bool RobotOrFlying() const = 0;
	virtual std::uint8_t VehicleMoveClass() const = 0;

	// What the walking does.
	virtual void Send(std::uint8_t kind, std::uint8_t sub) = 0;
	virtual void Notice(std::string_view text, int ms) = 0;
	// Chooses map NPC slot n as the target and interacts with it.
	virtual void TalkToNpc(int slot, bool showMessages) = 0;
	virtual bool MapNpcPresent(int slot) const = 0; // filled and not away
	virtual bool MapNpcFilled(int slot) const = 0;
	// The mouse walk towards a screen point, given as a virtual pointer.
	virtual void WalkToPointer(std::int32_t x, std::int32_t y) = 0;
	// The scene-route finder: true when a way exists (legs filled, 0 on the same map).
	virtual bool FindSceneRoute(std::uint16_t from, std::uint16_t to, SceneRouteList &route) = 0;
	// Ends the one-shot action and the two pending states (39/50, 39/51).
	virtual void EndPendingStates() = 0;
	// Ends a work item and gathering before a walk (23/54, 23/73).
	virtual void EndWorkStates() = 0;
	// The house and city path finders: at most 70 map points from the player to the target.
	virtual std::vector<PlannerCell> HousePath(std::int32_t x, std::int32_t y) = 0;
	virtual std::vector<PlannerCell> CityPath(std::int32_t x, std::int32_t y) = 0;
	// The dialogue box's question with an OK handler; the route item's teleport gate.
	virtual void Ask(std::string_view text, std::function<void()> onOk) = 0;
	// The status and equipment window, hidden once the route item's question shows.
	virtual void HideStatusWindow() = 0;
	virtual bool TeleportBlocked() = 0;
	virtual std::string ItemName(std::uint16_t itemId) const = 0;
	virtual std::uint16_t ItemWord429(std::uint16_t itemId) const = 0;
	// A water vehicle at a shore: bag slot 1..50, the vehicle manager's parked count, its
	// deployed test and pending request (which 15/14 carries), and the equipment window's
	// stow of an oversized bag item.
	virtual ShoreBagItem BagVehicle(int slot) const = 0;
	virtual int ParkedVehicleCount() const = 0;
	virtual bool VehicleDeployed(std::uint32_t ownerId, std::uint16_t itemId) const = 0;
	virtual void SetVehicleRequest(std::uint8_t slot, std::uint16_t itemId) = 0;
	virtual void StowOversizedItem(int slot) = 0;
};

// One route step: a chain of points (map, x, y), 1..PointCount.
struct RouteStepRec {
	static constexpr int MaxPoints = 10;
	std::uint32_t StepNo = 0;
	std::uint16_t PointCount = 0;
	std::array<std::uint16_t, MaxPoints + 1> PointMap {};
	std::array<std::uint16_t, MaxPoints + 1> PointX {};
	std::array<std::uint16_t, MaxPoints + 1> PointY {};
	std::uint16_t NpcIndex = 0;
	std::uint8_t StepMode = 0; // 2: the last point by automatic travel
};

class TPlayerRoute {
public:
	static constexpr int MaxSteps = 1000;
	static constexpr std::int32_t Reach = 40;
	static constexpr std::int32_t LongLeg = 8000;
	static constexpr int CantGoMs = 2000;

	void SetWorld(RouteWorld *world) { world_ = world; }
	RouteWorld *World() const { return world_; }

	// Per frame: the route, travel or follow step, then the walk's continuation.
	void StepRoute();
	void ContinueAutoTravel();

	void WalkStoredRoute();
	// Text laid out as 88/21's body: a byte not read, then map, x and y (16 bits each).
	void StartAutoTravel(std::string_view text);
	void StartAutoTravel(std::uint16_t map, std::uint16_t x, std::uint16_t y);
	void WalkToRoutePoint(std::int32_t x, std::int32_t y);
	// The walk to map pixel (ViewLeft + x, ViewTop + y); nothing unless RouteWalking.
	void WalkToPoint(std::int32_t x, std::int32_t y);
	// The same walk whether or not a travel runs (the pointer walk's path).
	void WalkTowards(std::int32_t x, std::int32_t y);
	void StopWalking();
	void ResetWalkState();
	void ClearRoute();
	void AskRouteItem(std::uint16_t itemId);
	void ConfirmRouteItem();
	void TalkToPendingNpc();
	void TalkToGuideNpc();
	// The coarse grid of the map just loaded.
	void BuildCoarseGrid(std::int32_t W, std::int32_t H);

	// Received: 88/12, 13, 15, 16, 20, 21, 38, 39, 40.
	void RevRoute(net::BodyReader &body);
	// True when the body is a stored route whose last step ends where the body ends (88/12
	// also carries the teleport destination list, told apart by its layout).
	static bool FitsRouteLayout(const net::BodyReader &body);
	void RevRouteStep(net::BodyReader &body);
	void RevGuideNo(net::BodyReader &body);
	void RevRouteStepHeld(net::BodyReader &body);
	void RevPendingTalkNpc(net::BodyReader &body);
	void RevAutoTravel(net::BodyReader &body);
	void RevRouteTravelOn(net::BodyReader &body);
	void RevRouteTravelOff(net::BodyReader &body);
	void RevWorldPlayerMap(net::BodyReader &body);
	// 88/103: the followed player's map, as 88/40 gives it; an unknown id changes nothing.
	void HandleFollowPosition(net::BodyReader &body);

	const RouteStepRec &StepAt(int index) const { return RouteSteps.at(static_cast<std::size_t>(index)); }
	// The route list as the quest windows read it: the 1-based position of the first step
	// with this id (0 none), and the map a step's last point lies on (0 none).
	std::uint16_t PositionOfStep(std::uint32_t stepNo) const;
	std::uint16_t DestinationMapOf(int position) const;

	// Route state.
	std::uint8_t RouteActive = 0;
	std::uint16_t RouteStep = 0;
	std::uint16_t RouteStartPoint = 0;
	std::vector<RouteStepRec> RouteSteps = std::vector<RouteStepRec>(MaxSteps + 1);
	std::uint16_t RouteStepCount = 0;
	std::uint16_t RouteItemId = 0;
	std::uint16_t RouteLastMap = 0;
	std::uint8_t RouteRetryPending = 0;
	std::uint8_t RouteHeld = 0;
	std::uint8_t RouteInterrupted = 0;
	std::int32_t PendingTalkNpc = 0;
	std::int32_t PendingGuideNo = 0;
	std::uint8_t TravelMode = 0;
	std::uint16_t TravelTargetMap = 0;
	std::uint16_t TravelTargetX = 0;
	std::uint16_t TravelTargetY = 0;
	std::uint8_t TravelLeg = 0;
	std::uint8_t FollowMode = 0;
	std::int32_t FollowId = 0;
	std::uint8_t RouteWalking = 0;
	SceneRouteList SceneRoute;

	// The walk to a point.
	std::int32_t TravelLastX = 0;
	std::int32_t TravelLastY = 0;
	std::uint8_t TravelStuck = 0;
	std::int32_t DeployCellX = 0;
	std::int32_t DeployCellY = 0;
	std::uint8_t DeployPending = 0;
	PlannerCell PathStart;
	PlannerCell PathGoal;
	// The destination of the walk to a point (the minimap frame's travel target).
	std::int32_t MapFrameTargetX = 0;
	std::int32_t MapFrameTargetY = 0;
	std::int32_t DestX = 0; // the end point of the current walk
	std::int32_t DestY = 0;

	ScenePathPlanner Planner;

private:
	// The water vehicle deploy or stow when a walk ends at a shore.
	void AtShore(TPlayer &p, PlannerCell pf, PlannerCell tf, bool riding, bool skyFlying);
	bool FindShoreCell(PlannerCell pf, std::uint8_t wanted);
	bool StopOnCityMap(const TPlayer &p);
	bool WithinReach(const TPlayer &p, std::int32_t x, std::int32_t y) const;
	void TalkToStepNpc(const RouteStepRec &step);
	void ArriveAndEnd(TPlayer &p, const RouteStepRec *step);
	// The walking cases of one point or leg; false ends the frame's step.
	bool IssueWalk(TPlayer &p, std::int32_t x, std::int32_t y, bool travel, int leg);
	void WalkStoredStep(TPlayer &p);
	void StepTravelLegs(TPlayer &p, bool follow);
	void StepTravel();
	void StepFollow();
	void BeginWalk(TPlayer &p);
	void SetRouteTravelFlag(std::int32_t id, std::uint8_t value);
	void Route102();

	RouteWorld *world_ = nullptr;
};

// The local player's one route state.
TPlayerRoute &PlayerRoute();

// The guide table's rows 1..9: map and map NPC index.
struct GuideRow {
	std::uint16_t Map = 0;
	std::int32_t Npc = 0;
};
GuideRow GuideTableRow(int row);

} // namespace orvel
