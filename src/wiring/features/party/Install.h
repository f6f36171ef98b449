// The glue of the partner and pet windows: their one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::party {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::party
