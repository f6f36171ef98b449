// The players' route step (characters subsystem): the walk target moves on to the next
// route point once the player stands on the last one.
#include <algorithm>

#include "actors/Kestu_Player.h"
#include "net/Kestu_Connect.h"
#include "rules/MapNumberRules.h"

namespace orvel {

void TBasePlayer::StepRoutePoint()
{
	auto *local = Kind == KindLocalPlayer ? dynamic_cast<TPlayer *>(this) : nullptr;
	if (local != nullptr && local->CityRouteFlag != 0 && !IsCityMap(local->MapNo)) local->CityRouteFlag = 0;
	if (RouteLength <= RouteIndex) return;
	if (RouteIndex == 0)
		RouteIndex = 2;
	else if (MapX == WalkTargetX && MapY == WalkTargetY)
		++RouteIndex;
	else
		return;
	const RoutePoint &next = RouteAt(static_cast<std::size_t>(std::min(RouteIndex, 70)));
	WalkTargetX = next.X;
	WalkTargetY = next.Y;
	Standing = 0;
	Motion = DirectionBetween(MapX, MapY, WalkTargetX, WalkTargetY);
	if (local != nullptr && (local->RouteReportFlag != 0 || local->CityRouteFlag != 0) && net::FConnect != nullptr)
		net::FConnect->SendMessage(6, 1, 0);
}

} // namespace orvel
