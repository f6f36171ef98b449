// The glue of the map and its effects: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::world {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::world
