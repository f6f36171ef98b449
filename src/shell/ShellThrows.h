// Thrown objects in the running client (client shell): the scene the throws read, made
// with the rules' links, and the per-frame hit reaction of every character on the map.
#pragma once

#include <string>

namespace orvel {

// Makes the scene's throws (or frees them with false).
void InstallSceneThrows(bool on);
// The hit reaction of the local player and of every other player on the map.
void SceneThrowsFrame();
// The state dump's line of the local player's throw and hit state.
void DescribeSceneThrows(std::string &out);

} // namespace orvel
