// The local player's walk requests (characters subsystem): the keyboard walk to a target,
// the reach probe of the team menus, the activities every request leaves first, and
// auto-play's walk along a fixed figure of points.
#include <algorithm>
#include <array>

#include "actors/ActorWorld.h"
#include "actors/Kestu_Player.h"
#include "actors/MovingHost.h"
#include "actors/WalkingHost.h"
#include "data/DataTables.h"
#include "data/TFSceneData.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/MapNumberRules.h"
#include "rules/RouteWalk.h"

namespace orvel {

namespace {

// Steps 1..8 of the auto-walk figure, offsets from its start point.
constexpr std::array<RoutePoint, 8> kAutoWalkOffsets { { { 0, 0 }, { -200, -100 }, { -200, 0 }, { -100, 200 },
	{ -150, 150 }, { 100, -100 }, { 200, 50 }, { 150, 150 } } };
constexpr std::uint32_t kAutoWalkTimerMs = 60000;

void RequestSend(std::uint8_t kind, std::uint8_t sub)
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
}

// What a walk request leaves first, in this order; the keyboard walk also ends the piano.
void LeaveActivity(TPlayer &p, bool keyboard)
{
	WalkingHost &host = WalkingHosts();
	p.PendingInteraction = 0;
	if (keyboard) p.PendingInteractionB = 0;
	if (p.UsedUtensilNo != 0 && p.UsingUtensil == 1) p.LeaveUsedUtensil();
	if (p.ItemUsePending != 0) {
		p.ItemUsePending = 0;
		if (p.ItemUseSlot >= 1 && p.ItemUseSlot <= 50) host.ClearItemUseLock(p.ItemUseSlot);
		p.ItemUseSlot = 0;
		p.ItemUseByte = 0;
		RequestSend(23, 54);
	}
	if (p.WorkState != 0) {
		p.WorkState = 0;
		p.WorkPartner = 0;
		RequestSend(23, 73);
	}
	p.ActivityByte = 0;
	if (keyboard && p.PlayingPiano == 1) {
		p.PlayingPiano = 0;
		host.ClosePiano();
	}
	if (p.UtensilInUse != 0) p.StopUsingUtensil(p.UtensilInUse);
}

// While walking, a cell the movement mode may not cross sends the player back to the
// point it walks to.
bool BlockedWhileWalking(TPlayer &p)
{
	if (p.Standing != 0 || !p.CellBlocked(p.CellX + 1, p.CellY + 1)) return false;
	const RoutePoint &back = p.RouteAt(static_cast<std::size_t>(std::clamp(p.RouteIndex, 0, 70)));
	p.WalkTargetX = back.X;
	p.WalkTargetY = back.Y;
	return true;
}

void TakeCells(TPlayer &p)
{
	const ActorWorld &world = ActorsWorld();
	p.CellX = (p.MapX - world.GridOriginX()) / 20;
	p.CellY = (p.MapY - world.GridOriginY()) / 20;
	p.TargetCellX = (p.WalkTargetX - world.GridOriginX()) / 20;
	p.TargetCellY = (p.WalkTargetY - world.GridOriginY()) / 20;
}

// One walk by pointer to a point of the figure: the point goes to the walk as its pointer,
// so the real pointer never moves.
void AutoWalkTo(TPlayer &p, std::int32_t screenX, std::int32_t screenY)
{
	const RoutePoint &offset = kAutoWalkOffsets[static_cast<std::size_t>(std::clamp<int>(p.AutoWalkStep, 1, 8) - 1)];
	p.WalkToPointer(screenX + offset.X, screenY + offset.Y);
}

} // namespace

void TPlayer::LeaveUsedUtensil()
{
	UsingUtensil = 0;
	RequestSend(23, 56);
	UsedUtensilNo = 0;
}

void TPlayer::WalkToTarget()
{
	LeaveActivity(*this, true);
	if (ItemStallOpen == 1 || PetStallOpen == 1 || UtensilStallOpen == 1) {
		WalkingHosts().ShowNotice("Can't move right now", 1500);
		return;
	}
	if (StandStill != 0) return;
	if (FSceneData != nullptr) {
		const std::uint8_t kind = FSceneData->GetSceneRecord(MapNo).Kind;
		if ((kind == 8 || kind == 14) && VehicleState != 2) return;
	}
	TakeCells(*this);
	if (BlockedWhileWalking(*this)) return;
	if (MovingHosts().StarSkyMode() != 0) return;
	Standing = 0;
	const bool house = IsHouseMap(MapNo) && IsOrdinaryHouseArea(HouseArea);
	if (house || IsCityMap(MapNo)) {
		RouteLength = 0;
		RouteIndex = 0;
		MovingHosts().PlanHouseOrCityRoute(*this, house);
		WalkTargetX = MapX;
		WalkTargetY = MapY;
	} else {
		PlanRoute();
	}
	SetMotion(0);
	if (RouteLength < 1) return;
	const std::size_t last = static_cast<std::size_t>(std::min(RouteLength, 70));
	WalkTargetX = RouteAt(last).X;
	WalkTargetY = RouteAt(last).Y;
	const RoutePoint &before = RouteAt(last - 1);
	EndMotion = DirectionBetween(before.X, before.Y, WalkTargetX, WalkTargetY);
	RequestSend(6, 1);
	FaceTarget();
}

bool TPlayer::CanReachPoint(std::int32_t X, std::int32_t Y)
{
	LeaveActivity(*this, false);
	WalkTargetX = X;
	WalkTargetY = Y;
	TakeCells(*this);
	bool reached = false;
	if (!BlockedWhileWalking(*this) && MovingHosts().StarSkyMode() == 0) {
		Standing = 0;
		PlanRoute();
		if (RouteLength >= 1) {
			const RoutePoint &end = RouteAt(static_cast<std::size_t>(std::min(RouteLength, 70)));
			reached = end.X / 20 == X / 20 && end.Y / 20 == Y / 20;
		}
	}
	// A probe leaves no route behind, whatever it found.
	RouteLength = 0;
	Route.fill({});
	WalkTargetX = MapX;
	WalkTargetY = MapY;
	return reached;
}

void TPlayer::StartAutoWalk()
{
	if (ItemStallOpen == 1) {
		CloseStall();
		RequestSend(23, 31);
	}
	if (PlayerRoute().TravelMode != 0) PlayerRoute().StopWalking();
	if (AutoWalking == 0) {
		const std::uint32_t now = platform::TickCount();
		AutoWalkStartTick = now;
		AutoWalkTimer = now;
		AutoWalkStartX = MapX;
		AutoWalkStartY = MapY;
		AutoWalkStep = 2;
		if (TeamPosition < 2) AutoWalkTo(*this, ScreenX, ScreenY);
		AutoWalking = 1;
	}
	AutoWalkTimer += kAutoWalkTimerMs;
}

void TPlayer::StepAutoWalk()
{
	if (!WalkingHosts().AutoWalkOption() || TeamPosition >= 2 || AutoWalking == 0 || Standing == 0) return;
	AutoWalkStep = static_cast<std::uint8_t>((AutoWalkStep & 7) + 1);
	const ActorWorld &world = ActorsWorld();
	AutoWalkTo(*this, AutoWalkStartX - world.ViewLeft(), AutoWalkStartY - world.ViewTop());
}

void TPlayer::TickHoldCounter()
{
	if (HoldSkip != 0) {
		HoldSkip = 0;
		return;
	}
	if (HoldCounter > 0) --HoldCounter;
	if (HoldCounter == 0) HoldFlag = 0;
}

void TPlayer::AnswerItemUse(bool Yes)
{
	if (!Yes) {
		ItemUseSlot = 0;
		return;
	}
	if (ItemUseSlot >= 1 && ItemUseSlot <= 50 && net::FConnect != nullptr) net::FConnect->SendMessage(77, 0, 0);
}

void TPlayer::AnswerBattleItemUse(bool Yes)
{
	if (!Yes) {
		BattleItemSlot = 0;
		return;
	}
	if (BattleItemSlot < 1 || BattleItemSlot > 50) return;
	WalkingHosts().CommandFighterActed();
	if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 136, 0);
	BattleItemConfirmed = 1;
}

} // namespace orvel
