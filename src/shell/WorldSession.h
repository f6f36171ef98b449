// Entering and leaving the world (client shell): the entry runs as TFCtrl::EnterWorld when
// the server has sent the chosen character's record; ResetGameSession is the one way back
// to the server choice, from the game or from a login screen.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

// The scene map file of a map number: "data\" + the number of the map it draws on + ".Map"
// (a house's, an instance's or a stronghold's base, the city map).
std::string EnterWorldMapFile(std::uint16_t MapNumber);

// Saves what the windows keep, closes the game connection, hides every window and shows
// the server choice; after a world entry it also replaces the local player, the map and
// the queues with fresh ones. Whatever a step raises ends the routine there.
void ResetGameSession();

} // namespace orvel
