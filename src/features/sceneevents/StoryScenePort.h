// The story-scene player as the event results drive it (events, quests and story
// scenes): result kinds 24, 25 and 31 call these operations. The story-scene player
// installs its answers; while none is installed the results change no scene.
#pragma once

#include <cstdint>

namespace orvel {

class StoryScenePort {
public:
	virtual ~StoryScenePort() = default;
	virtual void OpenScene(std::int32_t Picture, std::uint8_t Family) = 0;
	virtual void CloseScene(std::uint8_t Mode, bool Force) = 0;
	virtual void SetBackground(std::int32_t Picture, std::uint8_t Family) = 0;
	virtual void PlaySceneSound(std::int32_t Number, std::uint8_t Channel) = 0;
	virtual void PlacePlayerActor(std::uint8_t Pose, std::int32_t Slot, std::uint8_t Flag, std::int32_t X) = 0;
	virtual void PlaceNpcActor(std::uint16_t NpcId, std::uint8_t Pose, std::uint8_t Flag, std::int32_t X, std::int32_t Slot) = 0;
	virtual void RemoveActors() = 0;
	virtual void RemovePlayerActors() = 0;
	virtual void RemoveNpcActors(std::uint16_t NpcId) = 0;
	// Sub-kind 0 or 1 the background shakes, 2 the scene only waits.
	virtual void StartTimer(std::uint8_t SubKind, std::int32_t Ms) = 0;
	// Which 1 the player's actor, 3 the actor of NPC NpcId.
	virtual void ActorLeave(std::uint8_t Which, std::uint16_t NpcId, std::int32_t Ms) = 0;
	virtual void SetPointerGroup(std::uint8_t Group) = 0;
	virtual void PointerWindow(std::uint8_t Mode) = 0;
	virtual void PlayCgScene(std::int32_t Number) = 0;
};

void SetStoryScenePort(StoryScenePort *port);
// The installed host, never null: a call with none installed is a wiring fault that shows.
StoryScenePort *StoryScenes();

} // namespace orvel
