// The glue of the widget framework: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::ui {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::ui
