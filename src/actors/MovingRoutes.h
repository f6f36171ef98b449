// The received messages of moving and acting on the map (characters subsystem): the moves
// of other players (kind 6), the map NPCs (kind 22) and the vehicles (kind 15, 23/102,
// 23/115), registered once at start-up by the shell, with the vehicle manager's renewal
// after every map change.
#pragma once

#include <cstdint>

namespace orvel::net {
class ReceiveDispatcher;
}

namespace orvel {

void RegisterMovingRoutes(net::ReceiveDispatcher &receiver);

// 6/1: another player walks to a point; 6/3: a player is put at a point.
void RevPlayerWalk(std::uint32_t id, std::uint8_t direction, std::uint16_t x, std::uint16_t y);
void RevPlayerPlace(std::uint32_t id, std::uint16_t x, std::uint16_t y);

} // namespace orvel
