// The local player's walk requests, state messages, stalls and the camps on the map in
// the running client (client shell): the walking and camp hosts, the camp manager's
// factory, and the send answers of the tool family the casts use.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace orvel {

namespace net {
class TFConnect;
}

class TForm1;

// The facts of the state dump: the local player's stall and the camps on the map.
void DescribeWalking(const std::function<void(std::string_view name, std::int64_t value)> &fact);

// The bottom lines of the main timer: the channel, map and position of the player, and
// the channel with the map name; with them the lights and pictures of the same pass.
void DrawPositionLine();
void DrawMapNameLine();
// Whether the position line draws the instance status with it: the line is shown, no
// full-screen map of the guide book is open and the player is outside battle.
bool InstanceStatusShown();

// nullptr uninstalls the hosts.
void InstallWalkingShell(TForm1 *form);
void InstallWalkingSendStates(net::TFConnect &connect);

} // namespace orvel
