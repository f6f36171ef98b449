// The glue of the travel windows (instances, travel and navigation): their host, routes,
// map-change step and window classes.
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::travel {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::travel
