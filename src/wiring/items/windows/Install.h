// The glue of the item, store and trade windows: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::itemwindows {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::itemwindows
