// The player's garage things (item model): the 50 things of the garage piece of the house
// (slots 1..50) and the pending take-out that the send builder reads for 62/9.
#pragma once

#include <array>
#include <cstdint>

#include "items/Kestu_Thing.h"

namespace orvel {

struct GarageStore {
	GarageStore();
	std::array<TThing, 51> Things;
	std::uint8_t TakeSlot = 0, TakeCell = 0, TakeCount = 0;
};
GarageStore &Garage();

} // namespace orvel
