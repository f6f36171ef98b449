// Using furniture (player state and game rules): a character sits or lies on a placed
// piece as the server broadcasts it (23/73), with the local player's pet beside a bed or
// sofa and, once per pet, the pet's cut-scene on two of the beds.
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class BodyReader;
}
class TBasePlayer;

// 23/73: character id, piece instance id, seat mode and, in a 12-byte body, the companion
// id; the character is the local player or another player on the map.
void RevUseUtensilPiece(net::BodyReader &body);
// The character leaves the piece it used and uses the piece with that item and instance id.
void UseUtensilPiece(TBasePlayer &c, std::uint16_t itemId, std::uint16_t instanceId, std::int32_t companion,
    std::uint8_t seatMode);

} // namespace orvel
