// The waymark's glue (wiring): its host, and its place at each exit of a house scene.
#pragma once

#include <cstdint>

namespace orvel {

void InstallWaymark(bool on);
// A door of the scene just loaded: on a house floor without a map of its own the sign shows
// at the door's top-left; elsewhere it is hidden.
void PlaceWaymark(std::int32_t x, std::int32_t y);

} // namespace orvel
