// The glue of the characters: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::actors {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::actors
