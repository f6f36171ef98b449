// The glue of the social windows, the friend list, the mail windows and the ranking
// windows: their one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::social {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::social
