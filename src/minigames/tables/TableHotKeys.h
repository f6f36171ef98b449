// The table games' openers (minigames): nothing in the game world opens the tables, so
// Ctrl+Shift and a letter does (B, K, L and N are the developer panels'): U the big/small
// table, D ShiBaDou, R the lotto tickets, W the ball machine, Z and X the ZMChess board at a
// stake of 100 or 1000. The same key closes a table that is open.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Keys.h"

namespace orvel {

// True when the key opened or closed a table.
bool TableGameHotKey(std::uint16_t key, platform::ShiftState shift);
// A line per table window shown, with its game's record, for the state dump.
std::string DescribeTableGames();

} // namespace orvel
