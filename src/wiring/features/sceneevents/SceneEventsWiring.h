// The glue of the scene events and story movies (wiring/features/sceneevents).
#pragma once

namespace orvel {
class EventHost;
class MovieHost;
EventHost &ShellEventHostInstance();
MovieHost &ShellMovieHostInstance();
} // namespace orvel
