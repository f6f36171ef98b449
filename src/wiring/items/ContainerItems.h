// The bag's container items, whose points live with their windows: the HP and SP bottles
// (23/173), the memory drive (104/2) and the puppet box (23/178).
#pragma once

#include <cstdint>

namespace orvel::wiring::items {

// The points the container item holds, 0 for any other item.
std::int64_t ContainerStoredAmount(std::uint16_t containerId);
// The container's window takes the bag slot as its one source and sends its request:
// the bottle refill (94/3), the memory drive's store (94/10), the puppet store (23/172).
void FillContainerFromSlot(std::uint16_t containerId, std::uint8_t slot);

} // namespace orvel::wiring::items
