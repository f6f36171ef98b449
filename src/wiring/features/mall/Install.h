// The glue of the item mall: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::mall {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::mall
