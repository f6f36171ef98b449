// The glue of the item model, the utensils and the house objects: its one step of the start-up list
// (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::items {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::items
