// What the in-game interface's windows ask of the game around them (main interface): the
// local player's values and flags, its partners, the dialogue boxes, the main window's
// transitions, delayed actions and timers, and the action routines of other subsystems.
// The shell installs one object that answers from their owners; tests install fakes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "hud/MenuAction.h"
#include "ui/UiServices.h"

namespace orvel {

// A character's growth values the status window shows: the free points and the five
// attributes 1..5 (entry 0 unused).
struct IngameGrowth {
	std::int32_t FreePoints = 0;
	std::array<std::int32_t, 6> Attributes {};
	std::array<std::int32_t, 5> Bonuses {}; // the equipment bonuses of attributes 1..4
};

// The local player's values the status bar, the system window and the menus read.
struct IngamePlayer {
	std::int32_t Id = 0;
	std::string Name {};
	std::string Account;
	std::int32_t Hp = 0, MaxHp = 0;
	std::int32_t Sp = 0, MaxSp = 0;
	std::uint8_t Level = 0, ExpFlag = 0;
	std::uint32_t Exp = 0;
	std::uint8_t Element = 0, Career = 0, MilitaryRank = 0;
	std::int32_t Exploit = 0, Gold = 0, Power = 0;
	std::uint8_t BattleState = 0;
	std::int32_t ControlledNpc = 0;
	std::uint8_t ControlledNpcKind = 0;
	std::uint8_t BodyType = 0, SecondLook = 0;
	IngameGrowth Growth {};
	std::uint16_t MapNo = 0;
	std::int32_t X = 0, Y = 0;
	std::uint8_t Area = 0; // 0..4
	bool StateSet = false; // the player's special state byte
	bool EventFlag = false, InEvent = false, SpectatorMode = false, AutoTravelling = false;
	bool StallOpen = false, OnVehicle = false, Fishing = false, Collecting = false, Mining = false;
	bool RecordedPoint = false, InterserverPvpEnded = false;
	std::uint8_t TeamState = 0; // 0 none, 1 leader, 2 member
	std::int32_t TeamLeaderId = 0;
	bool ChatLog = false;
};

// One of the player's partners (slots 1..10).
struct IngamePartner {
	std::int32_t Id = 0;
	std::string Name {};
	std::uint8_t PartnerNo = 0;
	std::int32_t Hp = 0, MaxHp = 0;
	std::int32_t Sp = 0, MaxSp = 0;
	std::uint8_t Loyalty = 0;
	std::uint8_t Level = 0;
	std::uint8_t Element = 0;
	std::uint32_t Exp = 0;
	IngameGrowth Growth {};
	std::uint8_t PetStat2 = 0;
	std::uint8_t NpcVoiceNo = 0, NpcPlayerVoiceNo = 0;
};

// The player's security lock and the exchange lock window's switch, for the status bar's icon.
struct IngameTradeLock {
	std::uint8_t State = 0; // not 0 unlocked
	bool PlayerEnabled = false;
	bool WindowExists = false, WindowEnabled = false;
};

class IngameWorld {
public:
	virtual ~IngameWorld() = default;

	// ---- The local player.
	virtual IngamePlayer Player() const = 0;
	// The status bar's portrait of the local player (its disguise's looks while disguised)
	// standing at that drawing position, its eyes closed while Blinking.
	virtual void DrawPortrait(TPoint at, bool blinking) = 0;
	// The world-map window's marker: the local player's figure of its special form (body
	// types 3 and 4) standing in motion 4 at that drawing position.
	virtual void DrawWorldMapFigure(TPoint at) = 0;
	virtual std::optional<IngamePartner> Partner(std::uint8_t slot) const = 0;
	virtual std::uint8_t PlayerVoiceNo() const = 0;
	virtual void ClearFishingFlags() = 0;
	virtual void ClearCollectingFlags() = 0;
	virtual void SetChatLog(bool on) = 0;
	virtual void StopWalking() = 0;
	// The player's lock-code field back to the default lock code (a setting).
	virtual void ResetLockCode() = 0;
	virtual bool IsHouseMap(std::uint16_t map) const = 0;
	virtual bool SceneForbidsReturn() const = 0;
	// The kind byte of the current scene's record (0 without one).
	virtual std::uint8_t SceneKind() const = 0;
	// The player's spouse (0 unmarried); the social windows answer it once they exist.
	virtual std::int32_t SpouseId() const = 0;
	virtual std::uint8_t ChosenPartnerSlot() const = 0;
	virtual void SetChosenPartnerSlot(std::uint8_t slot) = 0;
	// The partner number the status window opens on (0 the player); nothing keeps the one
	// it shows.
	virtual std::optional<std::uint8_t> StatusWindowChoice() const = 0;
	// The status window's figure of the player (slot 0) or of a partner slot, for the
	// window at that drawing position; answers whether the pointer is over the figure.
	virtual bool DrawStatusFigure(std::uint8_t partnerSlot, TPoint window) = 0;
	// The status window's level and player value: digit sprites of style 9 in cell layout 6.
	virtual void DrawStatusDigits(std::int32_t x, std::int32_t y, std::int32_t value) = 0;
	virtual IngameTradeLock TradeLock() const = 0;

	// ---- Items.
	// The slot that holds the item in the inventory or an item bag (the bags' cells after
	// slot 50), 0 when none.
	virtual std::int32_t ItemSlotOf(std::uint16_t id) const = 0;
	virtual std::string ItemName(std::uint16_t id) const = 0;
	// Item number and count of a bag slot 1..50; nothing for an empty slot.
	virtual std::optional<std::pair<std::uint16_t, std::uint8_t>> BagItem(std::int32_t slot) const = 0;
	virtual std::uint8_t BagItemTacticsBag(std::int32_t slot) const = 0;
	// The compounding window's two options (middle alchemy ticked, the chosen skill level),
	// which the system window's save writes with its own settings.
	struct CompoundPrefs {
		bool MiddleUse = false;
		std::uint8_t Level = 0;
	};
	virtual CompoundPrefs CompoundPreferences() const = 0;
	virtual bool ItemKnown(std::uint16_t id) const = 0;
	virtual std::array<std::uint16_t, 2> ItemEffectKinds(std::uint16_t id) const = 0;
	virtual std::uint8_t SkillTargetClass(std::uint16_t id) const = 0;
	virtual bool ItemTradeLocked() = 0;
	// The bag slot's lock state (its own message shown when locked) and whether it can be used.
	virtual bool BagSlotLocked(std::int32_t slot) = 0;
	virtual bool BagSlotUsable(std::int32_t slot) const = 0;
	// The map a map item belongs to (0 none).
	virtual std::uint16_t ItemMapLink(std::uint16_t id) const = 0;
	virtual std::pair<std::int32_t, std::int32_t> MapSize() const = 0;
	// The player's partner count and the slot of the active partner with a partner number.
	virtual std::uint8_t PartnerCount() const = 0;
	virtual std::uint8_t PartnerSlotByNo(std::uint8_t no) const = 0;
	// The inventory manager's four item-use parameters.
	virtual void SetItemUseParams(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) = 0;

	// ---- The main window.
	virtual std::uint32_t Now() const = 0;
	virtual bool SoundReady() const = 0;
	virtual std::uint8_t MemoryMode() const = 0; // 2: "ShortMemory"
	virtual std::uint8_t TransitionKind() const = 0;
	virtual void SetTransition(std::uint8_t kind) = 0;
	virtual void ClearTransitionRunning() = 0;
	virtual void SetDelayedAction(std::uint8_t action) = 0;
	virtual void After(std::uint32_t ms, std::function<void()> step) = 0;
	virtual void SetPendingAction(std::uint8_t code) = 0;
	virtual std::uint8_t PendingAction() const = 0;
	virtual void SetCursorKind(std::uint8_t kind) = 0;
	virtual std::uint8_t CursorKind() const = 0;
	virtual void HideBattleWindows() = 0;
	virtual void RestoreBarWindow() = 0;
	// The game-master question box the leave question hid, shown again while its question
	// is still pending.
	virtual void RestoreQuestionBox() = 0;
	virtual void ResetGameSession() = 0;
	virtual void FlushSendQueue() = 0;
	virtual void CloseWithoutAsking() = 0;
	// The game's web window on the address; the user's own browser.
	virtual void OpenWebPage(std::string_view address) = 0;
	virtual void OpenBrowser(std::string_view address) = 0;
	virtual std::string GameFolder() const = 0;

	// ---- The dialogue boxes and the notice window.
	virtual void ShowNotice(std::string_view text, std::int32_t ms) = 0;
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	virtual void AskChoice(std::string_view text, std::string_view choices, std::function<void(int)> choose) = 0;
	virtual void HideDialogue() = 0;
	virtual void MessageBox(std::string_view text) = 0;
	virtual std::uint8_t DialogueSkin() const = 0;
	virtual void SetDialogueSkin(std::uint8_t skin) = 0;

	// ---- Windows by global name.
	virtual bool WindowVisible(std::string_view global) const = 0;
	virtual void ShowWindow(std::string_view global) = 0;
	virtual void HideWindow(std::string_view global) = 0;
	virtual void ToggleWindow(std::string_view global) = 0;
	// Sets the visible flag to its opposite; the window is neither activated nor raised.
	virtual void FlipWindow(std::string_view global) = 0;

	// ---- Action routines of other subsystems, each with its own refusals.
	virtual void RunAction(MenuAction routine) = 0;
	virtual void CancelExpress() = 0;
	virtual bool BlacklistHolds(std::int32_t id, std::string_view name) const = 0;
	virtual void AskBlacklistAdd(std::int32_t id, std::string_view name) = 0;
	virtual std::string WorldPlayerName(std::int32_t id) const = 0;
	virtual bool GuildInviteSwitchOn() const = 0;
	virtual bool InCityWar() const = 0;
	// The battle command bar's layout, its 14 button positions and its rebuild.
	virtual std::uint8_t BattleBarLayout() const = 0;
	virtual std::array<std::pair<std::int32_t, std::int32_t>, 14> BattleBarPositions() const = 0;
	virtual void BuildBattleBar(std::uint8_t layout) = 0;
	virtual void SetBattleBarState(std::uint8_t state) = 0;
	virtual bool BattleBarVisible() const = 0;

	// ---- Sound and voices.
	virtual bool VoiceInPacks(std::string_view name) const = 0;
	virtual void PlayVoice(std::string_view name) = 0;
	virtual void PlayEffect(std::string_view file) = 0;
	virtual void StopVoices() = 0;
	virtual void StopAmbientSounds() = 0;
	virtual void StopMusic() = 0;
	virtual void PauseMusic() = 0;
	virtual void ResumeMusic() = 0;
	virtual void PlayMusicFile(std::string_view file) = 0;
	virtual void StopMusicChannel() = 0;
	virtual void SetMusicVolume(std::int32_t volume) = 0;
	virtual void SetEffectVolume(std::int32_t volume) = 0;
	// After the system menu set the volumes: music through the channel, a battle's music
	// taking the new volume at once.
	virtual void UseMusicChannel() = 0;
	// The volume window's mute switches; each answers whether it is now set.
	virtual bool ToggleMusicMuted() = 0;
	virtual bool ToggleEffectsMuted() = 0;

	// ---- The developer windows.
	virtual bool ActionLocked() const = 0;
	// Plays a story script (a name inside the program folder) with the action state held.
	virtual void PlayStoryFile(std::string_view path) = 0;
	// The main window's close, which asks first.
	virtual void AskQuit() = 0;
	virtual void ToggleDevPanel() = 0;
	virtual void FlipSignFlag() = 0;
	virtual void InvertMiningFlag() = 0;

	// ---- Sending.
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param = 0) = 0;
	// 8/1 carrying this attribute text in place of the equipment window's.
	virtual void SendAttributeText(std::string_view text) = 0;
};

// The object in use (the shell installs its own; nullptr uninstalls it).
IngameWorld &Ingame();
void SetIngameWorld(IngameWorld *world);
// What answers while none is installed (tests set a neutral one).
void SetIngameWorldFallback(IngameWorld *fallback);

} // namespace orvel
