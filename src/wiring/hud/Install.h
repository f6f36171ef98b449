// The glue of the main and in-game interface and the chat: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::hud {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::hud
