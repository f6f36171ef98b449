// The glue of the item, store and trade windows: its one step of the start-up list (wiring/Startup.cpp).
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::itemwindows {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::itemwindows

namespace orvel {

// A press on an item cell: the open item windows that have not yet come to the front since
// they opened do so, in their order.
void RaiseItemWindows();

} // namespace orvel::wiring::itemwindows
