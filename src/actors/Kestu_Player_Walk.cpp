// The local player's walk by pointer (characters subsystem): whether it may move, the work
// it leaves, the walk target from the pointer (the sky map's tilt undone), the planner of
// the map's kind, boarding and leaving a water vehicle at the shore, and the walk message.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/MovingHost.h"
#include "actors/NpcFigure.h"
#include "actors/RiderOffset.h"
#include "actors/RouteFinding.h"
#include "base/Installed.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSceneData.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/MapNumberRules.h"
#include "world/IdKinds.h"

namespace orvel {

std::uint8_t ExpansionNoticeShown = 0;

namespace {

base::Installed<MovingHost> gMovingHost { "MovingHost" };

void WalkSend(std::uint8_t kind, std::uint8_t sub)
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
}

bool WalkSpecialId(const THuman &h)
{
	const std::uint8_t kind = IdKindOf(static_cast<std::int32_t>(h.Id));
	return kind >= IdKindGm105 && kind <= IdKindGm107;
}

bool WalkWaterItem(std::uint16_t item) { return RideClassOfKind(RideKindOfVehicleItem(item)) == 2; }

// Undoes the sky map's tilt: ten bands of 10 x i + 20 screen rows, each 75 map pixels deep.
std::int32_t WalkSkyRow(std::int32_t pointerY)
{
	std::int32_t y = pointerY - 80;
	for (std::int32_t i = 1; i <= 10; ++i) {
		const std::int32_t h = 10 * i + 20;
		if (y - h > 0) {
			y -= h;
			continue;
		}
		y = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(y) * 75 / h + (i - 1) * 75));
		break;
	}
	return y;
}

void WalkExpansionNotice()
{
	if (ExpansionNoticeShown != 0) return;
	ExpansionNoticeShown = 1;
	ShowMissingExpansionNotice(3000);
}

// The first grid entry of the value in the block [cell - 2 .. cell + 3] of both axes,
// column by column; false when none.
bool WalkFindShoreCell(const TPlayer &p, std::int32_t wanted, std::int32_t &column, std::int32_t &row)
{
	for (std::int32_t c = p.CellX - 2; c <= p.CellX + 3; ++c)
		for (std::int32_t r = p.CellY - 2; r <= p.CellY + 3; ++r) {
			if (c < 0 || r < 0 || c > 900 || r > 900) continue; // no shore outside the grid
			if (ActorsWorld().WalkEntry(c, r) == wanted) {
				column = c;
				row = r;
				return true;
			}
		}
	return false;
}

// A click again where the walk was sent: board a water vehicle at the shore, or leave it.
void WalkTransport(TPlayer &p, std::int32_t tx, std::int32_t ty)
{
	ActorWorld &world = ActorsWorld();
	MovingHost &host = MovingHosts();
	const std::int32_t ownEntry = world.WalkEntry(p.CellX + 1, p.CellY + 1);
	const bool aboard = p.VehicleState == 2 || (world.IsSkyMap(false, true) && RouteRobotOrFlying(p));
	if (aboard) {
		// The landing test reads entry [tx][ty], one column and row short of the target's.
		if (!WalkWaterItem(p.VehicleItem) || world.WalkEntry(tx, ty) != 0 || (ownEntry != 2 && ownEntry != 8)) return;
		if (!WalkFindShoreCell(p, 0, p.TransportCellX, p.TransportCellY)) return;
		const std::uint16_t vehicleId = p.Vehicle ? static_cast<std::uint16_t>(p.Vehicle->Id) : p.VehicleItem;
		for (std::int32_t slot = 1; slot <= 50; ++slot) {
			if (host.BagSlot(slot).ItemId != vehicleId) continue;
			p.PlaceAt(p.TransportCellX * 20, p.TransportCellY * 20);
			host.CollectParkedVehicle(slot);
			return;
		}
		return;
	}
	const std::int32_t targetEntry = world.WalkEntry(tx + 1, ty + 1);
	if ((targetEntry != 2 && targetEntry != 8) || ownEntry != 0) return;
	if (!WalkFindShoreCell(p, 2, p.TransportCellX, p.TransportCellY)) return;
	for (std::int32_t slot = 1; slot <= 50; ++slot) {
		const BagVehicle bag = host.BagSlot(slot);
		if (bag.ItemId == 0 || !WalkWaterItem(bag.ItemId)) continue;
		const bool leads = p.TeamMemberCount > 0 && p.TeamLeaderId == p.Id;
		if (leads && VehicleSeatsOfKind(RideKindOfVehicleItem(bag.ItemId)) < p.TeamMemberCount + 1) continue;
		if (VehicleWornOut(bag.ItemId, bag.Wear) || p.OnRidePet == 1 || bag.ItemId == p.VehicleItem || bag.Mark != 0)
			continue;
		if (TrafficManage != nullptr
		    && (TrafficManage->VehicleCount >= MaxParkedVehicles || TrafficManage->IsVehicleDeployed(p.Id, bag.ItemId)))
			continue;
		bool disguised = p.TransformNpcId != 0;
		if (!disguised && p.TeamState == 1)
			for (std::size_t m = 1; m <= std::min<std::size_t>(p.TeamMemberCount, 3); ++m)
				if (const TPlayers *member = Players.At(p.TeamMember[m - 1].Slot); member && member->TransformNpcId != 0)
					disguised = true;
		if (disguised) {
			world.ShowNotice("Can't use transport", 2000);
			return;
		}
		p.TransportPending = 1;
		if (TrafficManage != nullptr) {
			TrafficManage->PendingBagSlot = static_cast<std::uint8_t>(slot);
			TrafficManage->PendingItemId = bag.ItemId;
		}
		WalkSend(15, 14);
		return;
	}
}

// A city walk with a path: a player off the screen is centred in the view with its active
// partner, and a route ending far away is run without a walk message.
void WalkCityRouteHooks(TPlayer &p)
{
	ActorWorld &world = ActorsWorld();
	const std::int32_t sx = p.MapX - world.ViewLeft(), sy = p.MapY - world.ViewTop();
	if (sx < 0 || sy < 0 || sx > world.ScreenWidth() || sy > world.ScreenHeight()) {
		world.CenterView(p.MapX, p.MapY);
		p.PlaceAt(p.MapX, p.MapY);
		if (p.ActivePartner >= 1 && p.ActivePartner <= 10)
			p.PartnerAt(static_cast<std::size_t>(p.ActivePartner)).PlaceAt(p.MapX, p.MapY);
		MovingHosts().HideWalkArrow();
	}
	const RoutePoint &end = p.RouteAt(static_cast<std::size_t>(std::min(p.RouteLength, 70)));
	p.CityRouteFlag = std::abs(p.MapX - end.X) > 700 || std::abs(p.MapY - end.Y) > 600 ? 1 : 0;
}

} // namespace

std::int32_t MovingHost::RandomBelow(std::int32_t n)
{
	if (n < 1) return 0;
	static std::mt19937 engine { 0x4f52 };
	return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine);
}

MovingHost &MovingHosts() { return gMovingHost.Get(); }
void SetMovingHost(MovingHost *host) { gMovingHost.Set(host); }
void SetMovingHostFallback(MovingHost *host) { gMovingHost.SetFallback(host); }

void TPlayer::WalkToPointer() { WalkToPointer(ActorsWorld().PointerX(), ActorsWorld().PointerY()); }

void TPlayer::WalkToPointer(std::int32_t PointerX, std::int32_t PointerY)
{
	ActorWorld &world = ActorsWorld();
	MovingHost &host = MovingHosts();
	HousePoseFlag = 0;
	if (host.PetChoiceShown()) return;
	LastPointerWalkTime = platform::TickCount();
	RouteReportFlag = 0;
	if (Fishing != 0) {
		Fishing = 0;
		host.EndFishingIcon(FishingSlot);
		FishingSlot = 0;
		FishingSlotB = 0;
		WalkSend(23, 54);
	}
	if (Collecting != 0) {
		Collecting = 0;
		CollectNpc = 0;
		WalkSend(23, 73);
	}
	Mining = 0;
	WalkExpansionNotice();
	if (host.EventBusy() || InStoryScene != 0 || StopCode != 0) return;
	if (ItemStallOpen != 0 || PetStallOpen != 0 || UtensilStallOpen != 0) {
		world.ShowNotice("Can't move right now", 1500);
		return;
	}
	if (HumManage != nullptr) {
		if (IsCityMap(MapNo) && HumManage->ShowCityCharacters == 0) return;
		if (IsCastleEditMap(MapNo) && HumManage->CastleEditShowsCharacters == 0) return;
	}
	const std::uint8_t sceneClass = FSceneData != nullptr ? FSceneData->GetSceneClass(MapNo) : 0;
	if (sceneClass == 14 && !WalkSpecialId(*this) && VehicleState != 2) {
		world.ShowNotice("Use transport", 1500);
		return;
	}
	if (host.StarSkyMode() != 0) return;
	if (PointerX < 0 || PointerY < 0 || PointerX >= world.ScreenWidth() || PointerY >= world.ScreenHeight()) return;
	WalkTargetX = world.ViewLeft() + PointerX;
	if (world.IsSkyMap(false, false) && RouteRobotOrFlying(*this))
		WalkTargetY = world.ViewTop() + WalkSkyRow(PointerY) - 80;
	else
		WalkTargetY = world.ViewTop() + PointerY;
	CellX = (MapX - world.GridOriginX()) / 20;
	CellY = (MapY - world.GridOriginY()) / 20;
	const std::int32_t tx = (WalkTargetX - world.GridOriginX()) / 20;
	const std::int32_t ty = (WalkTargetY - world.GridOriginY()) / 20;
	if (PartnersSuppressed != 0) return;
	const bool house = IsHouseMap(MapNo) && IsOrdinaryHouseArea(HouseArea);
	if (house || IsCityMap(MapNo)) {
		RouteLength = 0;
		RouteIndex = 0;
		const bool found = host.PlanHouseOrCityRoute(*this, house) && RouteLength != 0;
		if (house) {
			if (found) EndAction();
			CancelGuildRequestA();
			CancelGuildRequestB();
			if (found) LeaveFurnitureForWalk();
		} else if (found) {
			WalkCityRouteHooks(*this);
		} else if (host.CityAcceptsStandAt(world.ViewLeft() + PointerX, world.ViewTop() + PointerY)) {
			// No path to the clicked spot, but the city lets the player stand there.
			MapX = WalkTargetX;
			MapY = WalkTargetY;
			ScreenX = MapX - world.ViewLeft();
			ScreenY = MapY - world.ViewTop();
			Update();
			return;
		}
		if (!found) {
			WalkTargetX = MapX;
			WalkTargetY = MapY;
		}
	} else {
		if (MarkedByServer != 0 || CouplePose != 0) ClearServerMark();
		TargetCellX = tx;
		TargetCellY = ty;
		const bool onFootTest = VehicleState != 2 && !(world.IsSkyMap(false, true) && RouteRobotOrFlying(*this));
		if (Standing == 0 && !(onFootTest && WalkSpecialId(*this)) && CellBlocked(CellX + 1, CellY + 1)) {
			const RoutePoint &back = RouteAt(static_cast<std::size_t>(std::clamp(RouteIndex, 0, 70)));
			WalkTargetX = back.X;
			WalkTargetY = back.Y;
			return;
		}
		Standing = 0;
		PlanRoute();
	}
	if (RouteLength <= 0) return;
	SetMotion(0);
	const RoutePoint &end = RouteAt(static_cast<std::size_t>(std::min(RouteLength, 70)));
	WalkTargetX = end.X;
	WalkTargetY = end.Y;
	if (TransportPending == 0 && WalkTargetX == LastSentTargetX && WalkTargetY == LastSentTargetY)
		WalkTransport(*this, tx, ty);
	const RoutePoint &last = RouteAt(static_cast<std::size_t>(std::min(RouteLength, 70) - 1));
	EndMotion = DirectionBetween(last.X, last.Y, WalkTargetX, WalkTargetY);
	if (!(IsCityMap(MapNo) && CityRouteFlag != 0)) WalkSend(6, 1);
	FaceTarget();
}

// The server's mark is the couple pose (45/14): its owner ends it and sends 45/8.
void TPlayer::ClearServerMark()
{
	MarkedByServer = 0;
	MovingHosts().EndCouplePose();
}

void TPlayer::StartCollecting()
{
	if (CollectNpc < 1 || CollectNpc > MaxMapNpcs) return;
	const TMapNpc *npc = MapNpc.At(CollectNpc);
	if (npc == nullptr) return;
	Collecting = 1;
	CollectStart = platform::TickCount();
	StartAction(16, 255);
	FacePoint(npc->MapX, npc->MapY);
	WalkSend(23, 73);
}

void TPlayer::WalkToNpc(std::int32_t Slot)
{
	if (Slot < 1 || Slot > MaxMapNpcs) return;
	const TMapNpc *npc = MapNpc.At(Slot);
	if (npc == nullptr) return;
	const ActorWorld &world = ActorsWorld();
	// Stop 40 pixels short of the NPC on each axis, on the player's side, not on its spot.
	const std::int32_t x = npc->MapX + (npc->MapX > MapX ? -40 : 40);
	const std::int32_t y = npc->MapY + (npc->MapY > MapY ? -40 : 40);
	WalkToPointer(x - world.ViewLeft(), y - world.ViewTop());
}

void TPlayer::TalkAfterWalk()
{
	if (NpcWalkTarget == 0 || Standing == 0 || RouteIndex != RouteLength) return;
	TMapNpc *npc = NpcWalkTarget <= MaxMapNpcs ? MapNpc.At(static_cast<std::int32_t>(NpcWalkTarget)) : nullptr;
	if (npc == nullptr || HumManage == nullptr) {
		NpcWalkTarget = 0;
		return;
	}
	HumManage->SetPointedTarget(npc->MapObjectCode);
	HumManage->SetChosenTarget(npc->MapObjectCode);
	npc->Interact(true);
}

} // namespace orvel
