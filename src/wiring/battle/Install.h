// The glue of the battle: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::battle {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::battle
