// What the story-scene player needs of the rest of the client (events, quests and story
// scenes): time and chance, pictures, sounds, the local player's story flags, the four
// actor figures and the speaker figure, the dialogue boxes, the pick marker, the map NPCs
// and the event manager's doors and continue flag, and the messages it sends.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

// The measures of a figure's current picture that line story actors up.
struct AvgPictureMetrics {
	bool Valid = false;
	std::int32_t OffsetX = 0; // d
	std::uint16_t Size1 = 0; // s1
	std::uint16_t Size2 = 0; // s2
};

// How a question box answers: 20 OK, 21 Cancel, 30 + line for a choice, 40 closed.
using AvgAnswer = std::function<void(std::uint8_t code)>;

class AvgHost {
public:
	virtual ~AvgHost() = default;

	// ---- Time and chance.
	virtual std::uint32_t Tick() const = 0;
	// 0..below-1.
	virtual int Random(int below) = 0;
	// Runs step once ms have passed (a main-loop timer, never a wait in the frame).
	virtual void After(std::uint32_t ms, std::function<void()> step) = 0;

	// ---- Pictures.
	// The separately loaded picture of that name, loaded from "pic\" or the archives
	// when absent; -1 when nothing is found.
	virtual std::int32_t LoadStoryPicture(std::string_view name) = 0;
	virtual std::int32_t StoryPictureWidth(std::int32_t index) const = 0;
	virtual std::int32_t StoryPictureHeight(std::int32_t index) const = 0;
	virtual void DrawStoryPicture(std::int32_t index, std::int32_t x, std::int32_t y) = 0;
	// A cached picture by name (-1 none), drawn blended (alpha 0..100) or colour-keyed.
	virtual std::int32_t UiPicture(std::string_view name) = 0;
	virtual void DrawUiPictureAlpha(std::int32_t index, std::int32_t x, std::int32_t y, std::uint8_t alpha) = 0;
	virtual void DrawUiPicture(std::int32_t index, std::int32_t x, std::int32_t y) = 0;
	virtual std::int32_t SurfaceHeight() const = 0;
	virtual bool ScreenIs1024() const = 0;
	// The story box's place (the talk frames follow it).
	virtual std::int32_t StoryBoxLeft() const = 0;
	virtual std::int32_t StoryBoxTop() const = 0;

	// ---- Sound. Names are game-folder paths.
	virtual bool GameFileExists(std::string_view name) const = 0;
	virtual void PlayEffect(std::string_view name) = 0;
	virtual void PlayMusic(std::string_view name) = 0;
	virtual void StopMusic() = 0;
	virtual void StopEffects() = 0;
	virtual void StopVoices() = 0;
	// The current map's music again.
	virtual void PlaySceneMusic() = 0;

	// ---- The local player.
	virtual std::uint16_t PlayerMapNo() const = 0;
	virtual std::uint8_t PlayerBodyType() const = 0;
	virtual bool PickMode() const = 0;
	virtual void SetPickMode(bool on) = 0;
	virtual bool PickBusy() const = 0;
	virtual void SetPickBusy(bool on) = 0;
	virtual bool DoorBusy() const = 0;
	virtual void SetDoorBusy(bool on) = 0;
	// The player's story-scene flag: walking stops and NPC clicks go to the event manager
	// while it is set.
	virtual void SetInStoryScene(bool on) = 0;
	// The main interface back (input bar, button bars, status windows).
	virtual void ShowMainInterface() = 0;

	// ---- Actor figures 1..4: a copy of the local player's look or an NPC.
	virtual void ActorBecomePlayer(int slot) = 0;
	virtual void ActorBecomeNpc(int slot, std::uint32_t npcNo) = 0;
	// The metrics of the figure's current picture in that motion and variant (pose 1..13:
	// the NPC pose picture instead).
	virtual AvgPictureMetrics ActorPicture(int slot, std::uint8_t motion, std::uint8_t variant, std::uint8_t pose) = 0;
	// Draws the figure at (x, y) in that motion and variant; pose 1..13 draws the NPC pose.
	virtual void DrawActor(int slot, std::int32_t x, std::int32_t y, std::uint8_t motion, std::uint8_t variant, std::uint8_t pose) = 0;

	// ---- Dialogue. Texts are the talk table's.
	virtual std::string TalkText(std::uint16_t talkId) const = 0;
	// The story box shows text spoken by the player or by NPC npcNo (its figure the
	// speaker figure), actor slot 1..4 marked speaking (0 none); done runs on the click.
	virtual void StoryLine(std::uint32_t npcNo, std::string_view text, std::int32_t actorSlot, std::function<void()> done) = 0;
	// Plays the voice of a talk id through the main dialogue box.
	virtual void PlayVoice(std::uint16_t voiceId) = 0;
	// A question in box selector 0..3 (0 and 1: the main box, or the second talk box while
	// a story plays; 2 the third; 3 the second), spoken by the player (npcNo 0) or an NPC.
	// With choices (lines ended by "\r") a choice box; else OK/Cancel with exactly two
	// buttons, or OK/Cancel/Close.
	virtual void Ask(std::uint16_t box, std::uint32_t npcNo, std::string_view question, std::string_view choices,
	    int buttons, AvgAnswer answer) = 0;

	// ---- Pick mode: the help-mode window, its marker moved to (x, y) when place is set.
	virtual void ShowPickMarker(bool place, std::int32_t x, std::int32_t y) = 0;
	virtual void HidePickMarker() = 0;
	virtual void ClearChosenTarget() = 0;
	// Map NPC slot 1..100.
	virtual bool MapNpcExists(std::int32_t slot) const = 0;
	// Chosen target := that map NPC; its click (THuman.Interact (1)).
	virtual void InteractMapNpc(std::int32_t slot) = 0;

	// ---- The event manager.
	// Its current result is kind 25 with sub-kind 8 or 9 (it waits on the story).
	virtual bool EventWaitsOnStory() const = 0;
	virtual void SetEventContinue() = 0;
	virtual bool EventDoorExists(std::int32_t door) const = 0;
	// Enters that door as a pick-area click (entry state 4, the door object, pending).
	virtual void EnterEventDoor(std::int32_t door) = 0;

	// ---- Messages and the leave window.
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual void SetLeaveWindowVisible(bool visible) = 0;
	// Shows a story file reader's failure text (Big5).
	virtual void ReaderMessage(std::string_view big5) = 0;
};

} // namespace orvel
