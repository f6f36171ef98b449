// What the event manager needs of the subsystems around it (events, quests and story
// scenes): windows by class name, the notice window and message boxes, the map's
// origin and view, the battle, minigame and story-scene players, sound, the door
// lights and the main window's flags. The shell installs one implementation.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace orvel {

class EventHost {
public:
	virtual ~EventHost() = default;

	// ---- Windows and messages.
	virtual bool WindowShown(std::string_view className) const = 0;
	virtual void HideWindow(std::string_view className) = 0;
	virtual void Notice(std::string_view big5, int ms) = 0;
	// A message box that leaves the frame running; Big5 text.
	virtual void MessageBox(std::string_view big5) = 0;
	// The same with a caption of its own (Big5 too).
	virtual void CaptionedMessageBox(std::string_view big5, std::string_view captionBig5) = 0;
	// The NPC partner window asks whether the chosen map NPC may join the player's party.
	virtual void OfferChosenNpcAsPartner() = 0;
	// A map NPC's show state set as message 22/1 sets it; Body is 22/1's body after its kind
	// byte (the sub-code 1, the NPC slot as two bytes, the state).
	virtual void SetMapNpcShowState(std::string_view body) = 0;
	// A line of the main window's hidden debug memo.
	virtual void DebugLine(std::string_view text) = 0;
	virtual void HideBattleWindows() = 0;
	// The main dialogue box hidden (a scene change).
	virtual void HideDialogueBox() = 0;
	virtual void RestoreBarWindow() = 0;
	// The chat box's system line (speaker 0, channel 10).
	virtual void ChatSystemLine(std::string_view big5) = 0;

	// An NPC store record: style 1 an equipment store, 3 a goods store, with its items.
	virtual void OpenNpcStore(std::uint8_t style, std::span<const std::uint16_t> itemIds) = 0;

	// ---- The protocol: a message of the send builder (kind, sub-code).
	virtual void Send(std::uint8_t kind, std::uint8_t sub) = 0;

	// ---- The map.
	virtual std::int32_t MapOriginX() const = 0;
	virtual std::int32_t MapOriginY() const = 0;
	virtual std::int32_t ViewX() const = 0;
	virtual std::int32_t ViewY() const = 0;
	// The door lights of the scene's doors, taken again from the loaded catalogue.
	virtual void RefreshDoorLights() = 0;
	// A door of the scene just loaded, at its top-left in map pixels: the house exit's sign.
	virtual void PlaceWaymark(std::int32_t x, std::int32_t y) = 0;
	virtual void SetCursorInfoKind(int kind) = 0;
	virtual void SetScreenCursor(int kind) = 0;
	// Ends hold-to-walk: the pointer no longer leads the player (the main window's walk
	// cursor flag, which kind 0 of the screen cursor reads).
	virtual void ClearWalkCursorFlag() = 0;
	// The scene title: the animated title picture, the title light effect and its reset.
	virtual void ShowTitlePicture(std::string_view picture, int value) = 0;
	virtual void StartTitleLight(std::string_view picture, std::int32_t x, std::int32_t y) = 0;
	virtual void ResetTitleLight() = 0;
	// Stops the animated title picture a scene before may still be playing.
	virtual void HideTitlePicture() = 0;
	// The house owner of the house map and the name of a world player (empty when unknown).
	virtual std::int32_t HouseOwnerId() const = 0;
	virtual std::string WorldPlayerName(std::int32_t id) const = 0;

	// The camp and town managers' map change: their objects freed.
	virtual void ClearMapCamps() = 0;
	// The scene map changed to map Map with the view centred on (X, Y).
	virtual void ChangeMap(std::uint16_t map, std::int32_t x, std::int32_t y) = 0;
	// The house utensil manager's house objects set up where still unset (a house map of
	// an area without a map of its own).
	virtual void SetUpHouseObjects() = 0;
	// The place maps of the second instance range; the holder of such a place: the own
	// guild's stronghold place and name, and the alliance window's holder name (empty none).
	virtual bool IsPlaceMap(std::uint16_t map) const = 0;
	// The base map of such a place, 0 for any other map.
	virtual std::uint16_t PlaceBaseMapOf(std::uint16_t map) const = 0;
	virtual std::uint16_t OwnStrongholdPlace() const = 0;
	virtual std::string OwnGuildName() const = 0;
	virtual std::string AllianceHolderName(std::uint16_t place) const = 0;

	// ---- The spa window: its destination map (0 none), which the door check waits for, and
	// the request it keeps until the event ends.
	virtual std::uint16_t SpaDestinationMap() const = 0;
	virtual void ClearSpaDestination() = 0;
	virtual void SendSpaRequest() = 0;

	// ---- Other players of the scene.
	virtual bool InFight() const = 0;
	virtual bool BattleFieldExists() const = 0;
	virtual bool MinigameRunning() const = 0;
	// The local player's action state (2 holds NPC clicks back, as it holds the scan).
	virtual std::int32_t PlayerActionState() const = 0;
	// The inn answer window's rest is under way (its Resting flag).
	virtual bool InnRestPending() const = 0;
	virtual bool StoryScenePlaying() const = 0; // the story-scene player shows a scene
	// Its cut-scene runner plays a prepared scene, which runs events of its own.
	virtual bool StoryCutScenePlaying() const = 0;
	// The story-scene player's saved 15-byte record (result kind 6).
	virtual void SaveStoryResult(const std::uint8_t (&record)[15]) = 0;

	// ---- Sound and music: files under the program folder.
	virtual void StopSceneSounds() = 0; // positional sounds, effects and music
	virtual void StopForMovie() = 0; // the light picture, positional sounds and music
	virtual void PlayMusic(std::string_view file, bool fromEvent) = 0;
	virtual void StopMusic() = 0;
	virtual bool FileExists(std::string_view file) const = 0;
	virtual bool PlayerRobotOrFlying() const = 0;
	virtual void PlaySound(std::string_view file) = 0;
	// The house's music: the music centre's flag and the chosen song's name (empty none).
	virtual bool HouseMusicFlag() const = 0;
	virtual void SetHouseMusicFlag(bool on) = 0;
	virtual std::string HouseSongName() const = 0;

	// ---- The connection control's movie state byte and the main window's flags.
	virtual std::uint8_t MovieState() const = 0;
	virtual void SetMovieState(std::uint8_t state) = 0;
	virtual bool AfterMovieHold() const = 0;
	virtual void SetAfterMovieHold(bool on) = 0;
	virtual void ClearStoryBackdrop() = 0;

	// ---- Chance: a whole number 0..n - 1.
	virtual std::int32_t RandomBelow(std::int32_t n) = 0;
	// Runs work after Ms milliseconds on the main loop.
	virtual void After(std::uint32_t ms, std::function<void()> work) = 0;
};

void SetEventHost(EventHost *host);
// Tests only: what answers while nothing is installed.
void SetEventHostFallback(EventHost *host);
EventHost &EventHosts();

} // namespace orvel
