// The glue of item services and crafting: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::crafting {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::crafting
