// The glue of the guilds: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::guild {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::guild
