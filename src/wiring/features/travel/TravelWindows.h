// The travel windows' classes for the window registry.
#pragma once

namespace orvel {

void RegisterTravelWindowClasses();
// The riding pet is ordered off: the pet status window is pointed at the ridden partner
// and given order 0.
void OrderRiddenPetOff();

} // namespace orvel
