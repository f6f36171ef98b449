// The glue of skills and careers: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::skills {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::skills
