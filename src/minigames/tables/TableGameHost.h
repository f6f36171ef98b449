// What the table games (ZMChess, the two dice tables, the lotto) need beyond the minigame
// host and the server games' host: the local player's gold routines with their notices,
// the names of the characters on the map and the chat box's system channel. The
// composition root installs the one implementation; tests install a fake.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class TableGameHost {
public:
	virtual ~TableGameHost() = default;
	// A gain goes through the gold routine with the notice of a received gold gain, a loss
	// through the one with the notice of a gold loss; 0 does nothing.
	virtual void ChangePlayerGold(std::int32_t change) = 0;
	// The name of the character with that id on the map; empty when none stands there.
	virtual std::string MapCharacterName(std::uint32_t id) const = 0;
	// A line of the chat box's system channel.
	virtual void AddSystemLine(std::string_view text) = 0;
};

void SetTableGameHost(TableGameHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
TableGameHost *TableGameHostOf();

} // namespace orvel
