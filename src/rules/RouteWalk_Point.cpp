// The walk to a point of the current map (path planner, house and city finders) and its
// per-frame continuation from leg to leg.
#include <algorithm>
#include <vector>

#include "actors/Kestu_Player.h"
#include "rules/MapNumberRules.h"
#include "rules/RouteWalk.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Turns a screen point into a path for the player and renews it until the target is reached.
// WalkTowards gets the points from the house or city finder or from the planner, and stores them
// as entries 1..RouteLength of the player's route. ContinueAutoTravel then runs per frame and,
// while RouteWalking is set, plans again from where the player came to rest. Coarse cells of 40
// pixels serve planning and arrival; fine cells of 20 pixels serve the ground and shore tests.
constexpr std::int32_t kWalkCoarse = 40;
constexpr std::int32_t kWalkFine = 20;
constexpr std::uint8_t kWalkStuckFrames = 10;
constexpr std::uint8_t kWalkNoFootClass = 14;
constexpr std::uint8_t kWalkWater = 2;
constexpr std::uint8_t kWalkFishingSpot = 8;
constexpr int kWalkBagSlots = 50;
constexpr int kWalkMaxParked = 50;
constexpr std::uint8_t kWalkVehicleKind = 15;
constexpr std::uint8_t kWalkDeploySub = 14;

// Relies on the kinds from IdKindGm105 to IdKindGm107 being consecutive. Such characters may walk
// on scene class 14 without riding, and are planned with move class 3.
bool WalkVehicleCharacter(const TPlayer &p)
{
	const std::uint8_t kind = IdKindOf(static_cast<std::int32_t>(p.Id));
	return kind >= IdKindGm105 && kind <= IdKindGm107;
}

} // namespace

void TPlayerRoute::WalkToPoint(std::int32_t x, std::int32_t y)
{
	if (RouteWalking != 0) WalkTowards(x, y);
}

void TPlayerRoute::WalkTowards(std::int32_t x, std::int32_t y)
{
	if (world_ == nullptr) return;
	TPlayer *pp = world_->Player();
	if (pp == nullptr) return;
	TPlayer &p = *pp;
	// Runs before the checks below, so work and gathering end even when the walk is then refused.
	world_->EndWorkStates();
	if (world_->EventRunning() || world_->PlayerLocked()) return;
	if (p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0) {
		world_->Notice("Can't move right now", 1500);
		return;
	}
	const bool riding = p.VehicleState == 2;
	const bool vehicleCharacter = WalkVehicleCharacter(p);
	if (world_->SceneClass(p.MapNo) == kWalkNoFootClass && !vehicleCharacter && !riding) return;
	if (world_->StarSkyActive() || IsCastleEditMap(p.MapNo)) return;
	const std::int32_t ox = world_->OriginX();
	const std::int32_t oy = world_->OriginY();
	p.WalkTargetX = world_->ViewLeft() + x;
	p.WalkTargetY = world_->ViewTop() + y;
	DestX = p.WalkTargetX;
	DestY = p.WalkTargetY;
	PathStart = { (p.MapX - ox) / kWalkCoarse, (p.MapY - oy) / kWalkCoarse };
	if (world_->FreeMove()) return;

	PlannerMode mode;
	mode.riding = riding || vehicleCharacter;
	mode.moveClass = vehicleCharacter ? 3 : world_->VehicleMoveClass();
	mode.skyMap = IsSkyMap(p.MapNo, false, true);
	mode.robotOrFlying = world_->RobotOrFlying();
	mode.routeTravel = p.RouteTravelFlag != 0;
	// Points are stored from entry 1 and cut to MaxPathPoints; an empty list leaves RouteLength 0,
	// which means no path.
	const auto setPath = [&p](const std::vector<PlannerCell> &points) {
		p.RouteLength
		    = static_cast<std::int32_t>(std::min<std::size_t>(points.size(), ScenePathPlanner::MaxPathPoints));
		p.RouteIndex = 0;
		for (std::int32_t i = 0; i < p.RouteLength; ++i)
			p.RouteAt(static_cast<std::size_t>(i + 1))
			    = { points[static_cast<std::size_t>(i)].X, points[static_cast<std::size_t>(i)].Y };
	};
	// WalkTarget has already been overwritten with the new point, so a refused change of course
	// must put back the waypoint the player was heading for.
	const auto keepWalking = [&p] {
		const RoutePoint &at = p.RouteAt(static_cast<std::size_t>(std::clamp(p.RouteIndex, 0, 70)));
		p.WalkTargetX = at.X;
		p.WalkTargetY = at.Y;
	};
	const bool house = IsHouseMap(p.MapNo) && IsOrdinaryHouseArea(p.HouseArea);
	if (house || IsCityMap(p.MapNo)) {
		setPath({});
		const std::vector<PlannerCell> points
		    = house ? world_->HousePath(p.WalkTargetX, p.WalkTargetY) : world_->CityPath(p.WalkTargetX, p.WalkTargetY);
		if (house) {
			// An empty path means the player stays, so the action and the furniture in use are
			// kept; the pending states end either way.
			if (!points.empty()) p.EndAction();
			world_->EndPendingStates();
			// Walking off ends the bath, the piano and the furniture in use.
			if (!points.empty()) p.LeaveFurnitureForWalk();
		}
		setPath(points);
		if (p.RouteLength == 0) {
			p.WalkTargetX = p.MapX;
			p.WalkTargetY = p.MapY;
		} else {
			const RoutePoint &second = p.RouteAt(2);
			p.WalkTargetX = second.X;
			p.WalkTargetY = second.Y;
		}
	} else {
		// Division truncates towards zero, so offsets from -39 to 39 all give cell 0; a negative
		// goal cell needs an offset of -40 or less.
		PathGoal = { (p.WalkTargetX - ox) / kWalkCoarse, (p.WalkTargetY - oy) / kWalkCoarse };
		const PlannerCell pf { (p.MapX - ox) / kWalkFine, (p.MapY - oy) / kWalkFine };
		const std::uint8_t fine
		    = pf.X >= 0 && pf.Y >= 0 && pf.X < 900 && pf.Y < 900 ? world_->Cells().FineEntry(pf.X + 1, pf.Y + 1) : 0;
		const auto masked = [fine](int cls) { return (fine & (BlockMask[static_cast<std::size_t>(cls)] + 4)) != 0; };
		// Entry 0 matches no mask, so class 2, the water class, needs its own test to count plain
		// ground as blocked.
		const bool ownBlocked = (mode.riding && masked(mode.Class())) || (mode.SkyFlying() && masked(3))
		    || (mode.riding && mode.Class() == 2 && fine == 0);
		// A moving player on a blocked cell finishes the current waypoint first. One that stands
		// may plan from there, or it could not get off the cell.
		if (p.Standing == 0 && ownBlocked) {
			keepWalking();
			return;
		}
		if (!(vehicleCharacter || riding || mode.SkyFlying() || p.Standing != 0 || !masked(0))) {
			keepWalking();
			return;
		}
		p.Standing = 0;
		p.EndAction();
		world_->EndPendingStates();
		PlanRequest request;
		request.posX = p.MapX;
		request.posY = p.MapY;
		request.targetX = p.WalkTargetX;
		request.targetY = p.WalkTargetY;
		request.pathStart = PathStart;
		request.pathGoal = PathGoal;
		request.originX = ox;
		request.originY = oy;
		request.viewLeft = world_->ViewLeft();
		request.viewTop = world_->ViewTop();
		request.mode = mode;
		const PlanResult plan = Planner.PlanPath(world_->Cells(), request);
		setPath(plan.points);
		if (plan.stay) {
			p.WalkTargetX = p.MapX;
			p.WalkTargetY = p.MapY;
		}
	}
	if (p.RouteLength == 0) return;
	p.SetMotion(0);
	const RoutePoint &last = p.RouteAt(static_cast<std::size_t>(p.RouteLength));
	p.WalkTargetX = last.X;
	p.WalkTargetY = last.Y;
	// The shore is considered when the path ends exactly at the requested point, and not while an
	// earlier deploy is pending.
	if (DeployPending == 0 && p.WalkTargetX == DestX && p.WalkTargetY == DestY) {
		const PlannerCell pf { (p.MapX - ox) / kWalkFine, (p.MapY - oy) / kWalkFine };
		const PlannerCell tf { (p.WalkTargetX - ox) / kWalkFine, (p.WalkTargetY - oy) / kWalkFine };
		AtShore(p, pf, tf, riding, mode.SkyFlying());
		if (!riding && !mode.SkyFlying() && (PathGoal.X < 0 || PathGoal.Y < 0)) {
			RouteWalking = 0;
			return;
		}
	}
	// The final facing comes from the last segment: with five points, from point 4 to point 5.
	const RoutePoint &before = p.RouteAt(static_cast<std::size_t>(std::max(0, p.RouteLength - 1)));
	p.Facing = p.DirectionBetween(before.X, before.Y, p.WalkTargetX, p.WalkTargetY);
	p.FaceTarget();
}

// Cell entries are 1-based, so pf.X = 100 scans 98..103 around its own entry 101. The first match
// in x, then y order is taken, not the nearest, and the deploy cell stays unchanged when none
// matches.
bool TPlayerRoute::FindShoreCell(PlannerCell pf, std::uint8_t wanted)
{
	for (std::int32_t x = pf.X - 2; x <= pf.X + 3; ++x)
		for (std::int32_t y = pf.Y - 2; y <= pf.Y + 3; ++y)
			if (world_->Cells().FineEntry(x, y) == wanted) {
				DeployCellX = x;
				DeployCellY = y;
				return true;
			}
	return false;
}

void TPlayerRoute::AtShore(TPlayer &p, PlannerCell pf, PlannerCell tf, bool riding, bool skyFlying)
{
	const PlannerMap &cells = world_->Cells();
	const std::uint8_t under = cells.FineEntry(pf.X + 1, pf.Y + 1);
	if (!riding && !skyFlying) {
		const std::uint8_t target = cells.FineEntry(tf.X + 1, tf.Y + 1);
		if ((target != kWalkWater && target != kWalkFishingSpot) || under != 0) return;
		if (!FindShoreCell(pf, kWalkWater)) return;
		const bool leader = p.TeamMemberCount != 0 && p.TeamMember[0].Id == p.Id;
		for (int slot = 1; slot <= kWalkBagSlots; ++slot) {
			const ShoreBagItem b = world_->BagVehicle(slot);
			if (b.itemId == 0 || b.moveClass != 2) continue;
			// A team leader needs more seats than TeamMemberCount: a count of 3 takes a boat with
			// at least 4.
			if (leader && b.seats <= p.TeamMemberCount) continue;
			if (b.wearLimit <= b.wear || p.Mounted == 1) continue;
			if (b.itemId == p.VehicleItem || b.vehicleState != 0) continue;
			if (world_->ParkedVehicleCount() >= kWalkMaxParked || world_->VehicleDeployed(p.Id, b.itemId)) continue;
			DeployPending = 1;
			// The request must be stored before the send, since 15/14 carries it. The first bag
			// slot that passes the tests is used.
			world_->SetVehicleRequest(static_cast<std::uint8_t>(slot), b.itemId);
			world_->Send(kWalkVehicleKind, kWalkDeploySub);
			return;
		}
		return;
	}
	if (!riding || world_->VehicleMoveClass() != 2) return;
	if (cells.FineEntry(tf.X, tf.Y) != 0 || (under != kWalkWater && under != kWalkFishingSpot)) return;
	if (!FindShoreCell(pf, 0)) return;
	for (int slot = 1; slot <= kWalkBagSlots; ++slot) {
		if (p.VehicleItem == 0 || world_->BagVehicle(slot).itemId != p.VehicleItem) continue;
		// The player is moved to the ground cell found above before the boat is stowed, so as not
		// to be left on water without it.
		p.PlaceAt(DeployCellX * kWalkFine, DeployCellY * kWalkFine);
		world_->StowOversizedItem(slot);
		return;
	}
}

void TPlayerRoute::ContinueAutoTravel()
{
	if (RouteWalking == 0 || world_ == nullptr) return;
	TPlayer *p = world_->Player();
	if (p == nullptr) return;
	// TravelLast holds the position of the last renewal, so this counts frames spent on that spot.
	// The 11th in a row gives up the walk.
	if (p->MapX == TravelLastX && p->MapY == TravelLastY) {
		++TravelStuck;
	} else {
		TravelStuck = 0;
	}
	if (TravelStuck > kWalkStuckFrames) {
		RouteWalking = 0;
		TravelStuck = 0;
		return;
	}
	if (p->Standing == 0) return;
	// Sharing a coarse cell is enough to arrive: 1200 and 1239 are both cell 30, while 1240 is
	// cell 31.
	if (p->MapX / kWalkCoarse == MapFrameTargetX / kWalkCoarse
	    && p->MapY / kWalkCoarse == MapFrameTargetY / kWalkCoarse) {
		RouteWalking = 0;
		return;
	}
	if (p->MapX / kWalkCoarse != p->WalkTargetX / kWalkCoarse || p->MapY / kWalkCoarse != p->WalkTargetY / kWalkCoarse)
		return;
	TravelLastX = p->MapX;
	TravelLastY = p->MapY;
	// A path can end short of the target, so the rest is planned from here; WalkTowards adds the
	// view offset back.
	WalkToPoint(MapFrameTargetX - world_->ViewLeft(), MapFrameTargetY - world_->ViewTop());
}

} // namespace orvel
