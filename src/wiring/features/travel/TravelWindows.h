// The travel windows' classes for the window registry, and the orders the pet status
// window gives for the other subsystems.
#pragma once

#include <cstdint>

namespace orvel {

void RegisterTravelWindowClasses();
// The riding pet is ordered off: the pet status window is pointed at the ridden partner
// and given order 0.
void OrderRiddenPetOff();
// The pet status window pointed at the partner of a slot gives it an order (0 off, 1 rest,
// 2 follow, 3 ride).
void OrderPartnerPet(std::uint8_t slot, std::int32_t order);

} // namespace orvel
