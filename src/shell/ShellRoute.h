// The local player's route walking in the running client (client shell): its world, the
// travel family's send answers and the frame's and the input's direct calls.
#pragma once

#include <string>

namespace orvel {

namespace net {
class TFConnect;
}

void InstallRouteWorld(bool on);
void InstallTravelSendState(net::TFConnect &connect);
// The frame's steps: the route, travel or follow step; the walk to a point's continuation.
void PlayerRouteFrame();
void PlayerWalkFrame();
// Ends the walk to a point (while a battle field exists).
void EndPointWalk();
// The keyboard and a click end the walk to a point and forget the travel target.
void ClearAutoTravelTarget();
bool PlayerWalksRoute();
void ResetPlayerWalkState();
// The dump's lines of the route walk: active, step, walking to a point.
void DescribePlayerRoute(std::string &out);

} // namespace orvel
