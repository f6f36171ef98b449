// Players and servers by name in the running client: the server name a player's number
// points to, whose first two characters tag names, and the world record of a name as the
// user typed it, tagged with its server while the client plays on the interserver.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

class TWorldPlayer;

// The name of server number 0..99 (the rows of the first server code); empty past them.
std::string_view ServerNameOfNumber(std::uint16_t server);

// The world record of a typed name; on the interserver the name reads "[" + the tag of
// the player's server + "]" + the name, and a name without its tag finds nobody.
TWorldPlayer *WorldPlayerNamed(std::string_view name);

} // namespace orvel
