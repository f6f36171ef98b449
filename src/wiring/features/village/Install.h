// Installs the glue of the player's city at the main window's start-up steps.
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::village {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::village
