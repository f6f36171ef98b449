// Installs the glue of the minigames at the main window's start-up steps.
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::minigames {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::minigames
