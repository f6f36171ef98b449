// Handlers of the server's player records and player field messages (characters on the
// map): kinds 3, 4 and 12, 1/1, the arena fields 37/1, 37/2 and 37/6, the state byte 5/8
// and the server numbers of 103/3. Each reads its fields first, then changes the world
// registry, then the local player and the characters on the map.
#pragma once

#include <cstdint>
#include <functional>

#include "actors/Kestu_WorldPlayer.h"

namespace orvel {

namespace net {
class ReceiveDispatcher;
}

// What the player handlers need of subsystems that are not the characters'. An empty
// entry is skipped, so the handlers still read every body.
struct WorldPlayerLinks {
	// The picture cache the item icons come from (the program's cache when empty).
	std::function<LookItemTables()> tables;
	// 5/8 goes to the friend list while the server says so.
	std::function<bool()> statesToFriends;
	std::function<void(std::int32_t id, std::uint8_t value)> friendState;
};

// The links the handlers use; the shell fills them at start-up.
WorldPlayerLinks &PlayerLinks();

// Registers the handlers above. A second registration throws std::logic_error.
void RegisterWorldPlayerHandlers(net::ReceiveDispatcher &dispatcher);

} // namespace orvel
