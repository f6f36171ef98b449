// The glue of the battle organisation and its status windows: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::battleorg {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::battleorg
