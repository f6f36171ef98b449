// The characters in the running client (client shell): the world registry's manager
// object, the links of the player handlers, the actions family of the send builder, and
// the own character as the record of kind 3 gave it until a local player object exists.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

namespace net {
class SendSink;
class TFConnect;
} // namespace net

// Registers the registry's manager factory, fills the player handlers' links and
// installs the send builder's actions family.
void InstallWorldPlayers(net::TFConnect &connect, net::SendSink &queue);

// The own character's name from its record; empty before the record.
std::string OwnCharacterName();
// The dump's lines of the characters: the player's motion and the other players on the
// map with their motions.
void DescribeCharacters(const std::function<void(std::string_view name, std::int64_t value)> &fact);

} // namespace orvel
