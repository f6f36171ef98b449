// The glue of the player state and the game rules: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::rules {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::rules
