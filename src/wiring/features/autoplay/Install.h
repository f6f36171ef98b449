// The glue of auto-play: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::autoplay {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::autoplay
