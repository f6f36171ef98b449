// The local player's gold changed by an amount with the notice a received gold change
// shows (actors; the routine of 26/1 and 26/2 in Kestu_Player_Money.cpp).
#pragma once

#include <cstdint>

namespace orvel {

// A gain as 26/1 makes it, a loss as 26/2; 0 does nothing.
void ApplyGoldChange(std::int32_t change);

} // namespace orvel
