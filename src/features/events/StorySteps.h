// What the main window's frame, input and entry steps call on the story-scene player
// (events, quests and story scenes). Each does nothing while the player is not made.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

// A story scene is shown: the frame draws it in place of the map.
bool StoryScenePlaying();
// The frame's three steps while it plays: timers, background, actors.
void StorySceneSteps();
// Outside the game, in the movie pass and over a battle: a held scene ends.
void StopStoryScene();
// The story box's choice state: 1 while it asks a choice, else 0.
int StoryChoiceState();
// A press on the screen: a left press clicks a cut scene's lump or a pick area; true
// when the story took it.
bool StorySceneMouseDown(std::uint8_t Button, std::int32_t X, std::int32_t Y);
// A scene runs: clicks on the map go to it and nowhere else.
bool StorySceneRunning();
void StorySceneClick(std::int32_t X, std::int32_t Y);
// Entering the world.
void ResetStoryScenePlayer();
// The state dump's line of the story player.
void DescribeStoryScene(std::string &out);

} // namespace orvel
