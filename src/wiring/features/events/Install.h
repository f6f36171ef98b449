// The glue of events, quests and story scenes: the story-scene player's host and manager,
// the quest log's and the small windows' hosts, their routes and window classes.
#pragma once

namespace orvel {
struct StartupWiring;
}

namespace orvel::wiring::events {

void Install(StartupWiring &wiring);

} // namespace orvel::wiring::events
