// Installs the glue of the scene events and story movies at the main window's start-up
// steps: the event and movie hosts, the managers, the kind-20 routes and the rules' story
// and event links.
#pragma once

namespace orvel {
struct StartupWiring;
namespace wiring::sceneevents {
void Install(StartupWiring &wiring);
} // namespace wiring::sceneevents
} // namespace orvel
