// The story-scene results' port over the story-scene player TAvgManage: result kinds 24,
// 25 and 31 drive it through these operations (its names: StartStory, EndStory,
// StartTimer, ShakeActor, EnterPickMode, StartCG).
#include "features/sceneevents/StoryScenePort.h"

#include "features/events/Yorva_AVG.h"
#include "wiring/features/sceneevents/SceneEventsWiring.h"

namespace orvel {

namespace {

// Passes the story-scene operations on to the story-scene player, one call for each. It holds no
// state and looks at AvgManage anew every time, so the player may be created or destroyed between
// calls. While there is none, an operation is dropped and the caller gets no sign of it.
class AvgStoryScenes final : public StoryScenePort {
public:
	void OpenScene(std::int32_t Picture, std::uint8_t Family) override
	{
		if (AvgManage != nullptr) AvgManage->StartStory(Picture, Family);
	}
	void CloseScene(std::uint8_t Mode, bool Force) override
	{
		if (AvgManage != nullptr) AvgManage->EndStory(Mode, Force);
	}
	void SetBackground(std::int32_t Picture, std::uint8_t Family) override
	{
		if (AvgManage != nullptr) AvgManage->LoadBackground(Picture, Family);
	}
	void PlaySceneSound(std::int32_t Number, std::uint8_t Channel) override
	{
		if (AvgManage != nullptr) AvgManage->PlayStorySound(Number, Channel);
	}
	void PlacePlayerActor(std::uint8_t Pose, std::int32_t Slot, std::uint8_t Flag, std::int32_t X) override
	{
		// Any non-zero flag byte counts as true.
		if (AvgManage != nullptr) AvgManage->ShowPlayerActor(Pose, Slot, Flag != 0, X);
	}
	void PlaceNpcActor(std::uint16_t NpcId, std::uint8_t Pose, std::uint8_t Flag, std::int32_t X, std::int32_t Slot) override
	{
		// Slot comes last here but second in the call for the player's actor. Slot and X are both
		// 32-bit integers, so the compiler would not notice a swap.
		if (AvgManage != nullptr) AvgManage->ShowNpcActor(NpcId, Pose, Flag != 0, X, Slot);
	}
	void RemoveActors() override
	{
		if (AvgManage != nullptr) AvgManage->ClearActors();
	}
	void RemovePlayerActors() override
	{
		if (AvgManage != nullptr) AvgManage->ClearPlayerActors();
	}
	void RemoveNpcActors(std::uint16_t NpcId) override
	{
		if (AvgManage != nullptr) AvgManage->ClearNpcActor(NpcId);
	}
	void StartTimer(std::uint8_t SubKind, std::int32_t Ms) override
	{
		if (AvgManage != nullptr) AvgManage->StartTimer(SubKind, Ms);
	}
	void ActorLeave(std::uint8_t Which, std::uint16_t NpcId, std::int32_t Ms) override
	{
		// Calls ShakeActor, whatever the operation's own name suggests.
		if (AvgManage != nullptr) AvgManage->ShakeActor(Which, NpcId, Ms);
	}
	void SetPointerGroup(std::uint8_t Group) override
	{
		// Only stores the group; pick mode is entered by the separate PointerWindow call.
		if (AvgManage != nullptr) AvgManage->PickGroup = Group;
	}
	void PointerWindow(std::uint8_t Mode) override
	{
		if (AvgManage != nullptr) AvgManage->EnterPickMode(Mode);
	}
	void PlayCgScene(std::int32_t Number) override
	{
		if (AvgManage != nullptr) AvgManage->StartCG(Number);
	}
};

AvgStoryScenes gAvgStoryScenes;

} // namespace

StoryScenePort &ShellStoryScenes() { return gAvgStoryScenes; }

} // namespace orvel
