// The glue of the scene events and story movies (wiring/features/sceneevents).
#pragma once

namespace orvel {
class EventHost;
class MovieHost;
class StoryScenePort;
StoryScenePort &ShellStoryScenes();
EventHost &ShellEventHostInstance();
MovieHost &ShellMovieHostInstance();
} // namespace orvel
