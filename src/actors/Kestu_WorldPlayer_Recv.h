// Handlers of the server's player records and player field messages (characters on the
// map): kinds 3, 4 and 12, 1/1, the arena fields 37/1, 37/2 and 37/6, the state byte 5/8
// and the server numbers of 103/3. Each reads its fields first, then changes the world
// registry, then tells the characters on the map through the links.
#pragma once

#include <cstdint>
#include <functional>

#include "actors/Kestu_WorldPlayer.h"

namespace orvel {

namespace net {
class ReceiveDispatcher;
}

// What the player handlers act on besides the world registry. An empty entry is skipped,
// so the handlers still read every body before the characters exist.
struct WorldPlayerLinks {
	std::function<LookItemTables()> tables;
	std::function<int()> localBodyType;
	std::function<std::int32_t()> localPlayerId;
	std::function<std::uint16_t()> localMap;
	// Kind 3: the local player takes its record, map and position.
	std::function<void(const WorldPlayerRecord &)> ownRecord;
	// Kind 4 on the local player's map, and kind 12 onto it: the character is placed.
	std::function<void(const WorldPlayerRecord &)> placeOther;
	std::function<void(std::int32_t id, std::uint16_t map, std::uint16_t x, std::uint16_t y)> enterMap;
	// 1/1, and kind 12 to another map: the character leaves the map.
	std::function<void(std::int32_t id)> removeOther;
	// 37/1, 37/2, 37/6 of a player: which field (1, 2, 6) and the value, for the local
	// player (id 0 there) or the on-map character of the id.
	std::function<void(std::int32_t id, int field, std::uint16_t value)> arenaField;
	// 5/8 while player states go to the friend list: true when the id was a friend.
	std::function<bool()> statesToFriends;
	std::function<void(std::int32_t id, std::uint8_t value)> friendState;
	// 103/3: the server number of the local player (id 0) or of an on-map character.
	std::function<void(std::int32_t id, std::uint16_t server)> serverNumber;
};

// The links the handlers use; the shell fills them at start-up.
WorldPlayerLinks &PlayerLinks();

// Registers the handlers above. A second registration throws std::logic_error.
void RegisterWorldPlayerHandlers(net::ReceiveDispatcher &dispatcher);

} // namespace orvel
