// The stall name plates in the running client (wiring): one plate for each player on
// the map whose stall is open, made when a stall opens and freed when one closes, placed and
// passed over by the player's stall title pass.
#pragma once

#include <cstdint>

namespace orvel {

class THuman;
class TBasePlayer;

// A stall of the player opened or closed (the player object's sign changed).
void StallSignChanged(const TBasePlayer &player);
// The plate above the player: placed, its per-frame pass, then drawn.
void DrawStallPlate(const THuman &player, std::int32_t x, std::int32_t y);

} // namespace orvel
