// The glue of the game-master and monitor tools: their one step of the start-up list
// (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::tools {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::tools
