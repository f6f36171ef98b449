// The local player's route walking and chat log in the running client (client shell): the
// walking's world, the travel family's send answers and the frame's and the input's calls.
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
// The chat log: its timed write each frame, its reset on entering the world; the end of a
// game session writes it and forgets the stored route.
void PlayerChatLogFrame();
void ResetPlayerChatLog();
void EndPlayerSession();
// The program's end writes what the chat log collected since its last write.
void SavePlayerChatLog();
// The dump's lines of the route walk: active, step, walking to a point.
void DescribePlayerRoute(std::string &out);

} // namespace orvel
