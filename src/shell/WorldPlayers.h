// The characters in the running client (client shell): the world registry's manager
// object and the looks handlers' send queue.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

namespace net {
class SendSink;
} // namespace net

// Registers the registry's manager factory and gives the looks handlers their send queue.
void InstallWorldPlayers(net::SendSink &queue);

// The own character's name from its record; empty before the record.
std::string OwnCharacterName();
// The dump's lines of the characters: the player's motion and the other players on the
// map with their motions.
void DescribeCharacters(const std::function<void(std::string_view name, std::int64_t value)> &fact);

} // namespace orvel
