// The travel windows' classes for the window registry.
#pragma once

namespace orvel {

void RegisterTravelWindowClasses();

} // namespace orvel
