// Installs the glue of housing and furniture at the main window's start-up steps.
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::housing {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::housing
