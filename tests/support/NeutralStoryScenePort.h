// Neutral answers of StoryScenePort for tests whose event results reach the story-scene
// player without looking at what it does.
#pragma once

#include "features/sceneevents/StoryScenePort.h"

namespace orvel::test {

class NeutralStoryScenePort : public StoryScenePort {
public:
	void OpenScene(std::int32_t, std::uint8_t) override { }
	void CloseScene(std::uint8_t, bool) override { }
	void SetBackground(std::int32_t, std::uint8_t) override { }
	void PlaySceneSound(std::int32_t, std::uint8_t) override { }
	void PlacePlayerActor(std::uint8_t, std::int32_t, std::uint8_t, std::int32_t) override { }
	void PlaceNpcActor(std::uint16_t, std::uint8_t, std::uint8_t, std::int32_t, std::int32_t) override { }
	void RemoveActors() override { }
	void RemovePlayerActors() override { }
	void RemoveNpcActors(std::uint16_t) override { }
	void StartTimer(std::uint8_t, std::int32_t) override { }
	void ActorLeave(std::uint8_t, std::uint16_t, std::int32_t) override { }
	void SetPointerGroup(std::uint8_t) override { }
	void PointerWindow(std::uint8_t) override { }
	void PlayCgScene(std::int32_t) override { }
};

} // namespace orvel::test
