// The automatic item use of auto-play (client shell): the settings and state it reads and
// writes belong to the local player; the auto-play shell installs them.
#pragma once

#include <cstdint>

#include "actors/AutoPlaySet.h"

namespace orvel {

// The state the step reads: the local player's, installed by the auto-play shell when the
// player object is made (nullptr: none, and the step does nothing).
AutoPlayState *AutoPlay();
void SetAutoPlayState(AutoPlayState *State);

// Equipment about to wear out: with a use count, when (250 - Wear) div (250 div
// Durability) is below 3; without one, at wear 230. A durability of 0 or above 250
// (which would divide by zero) never counts as worn out.
bool EquipmentWornOut(bool HasUseCount, std::uint8_t Wear, std::uint16_t Durability);

} // namespace orvel
