// What the in-game interface's windows ask of the game around them (main interface): the
// local player's values and flags, its partners, the dialogue boxes, the main window's
// transitions, delayed actions and timers, and the action routines of subsystems that
// are not built yet. The shell installs one object that answers from what exists; every
// default is what an empty game answers, so the windows run in tests with nothing set.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
	virtual IngamePlayer Player() const { return {}; }
	// The status bar's portrait of the local player (its disguise's looks while disguised)
	// standing at that drawing position, its eyes closed while Blinking.
	virtual void DrawPortrait(TPoint at, bool blinking) { (void)at, (void)blinking; }
	// The world-map window's marker: the local player's figure of its special form (body
	// types 3 and 4) standing in motion 4 at that drawing position.
	virtual void DrawWorldMapFigure(TPoint at) { (void)at; }
	virtual std::optional<IngamePartner> Partner(std::uint8_t slot) const { return (void)slot, std::nullopt; }
	virtual std::uint8_t PlayerVoiceNo() const { return 0; }
	virtual void ClearFishingFlags() { }
	virtual void ClearCollectingFlags() { }
	virtual void SetChatLog(bool on) { (void)on; }
	virtual void StopWalking() { }
	// The player's lock-code field back to the default lock code (a setting).
	virtual void ResetLockCode() { }
	virtual bool IsHouseMap(std::uint16_t map) const { return (void)map, false; }
	virtual bool SceneForbidsReturn() const { return false; }
	// The player's spouse (0 unmarried); the social windows answer it once they exist.
	virtual std::int32_t SpouseId() const { return 0; }
	virtual std::uint8_t ChosenPartnerSlot() const { return 0; }
	virtual void SetChosenPartnerSlot(std::uint8_t slot) { (void)slot; }
	// The partner number the status window opens on (0 the player); nothing keeps the one
	// it shows.
	virtual std::optional<std::uint8_t> StatusWindowChoice() const { return std::uint8_t { 0 }; }
	// The status window's figure of the player (slot 0) or of a partner slot, for the
	// window at that drawing position; answers whether the pointer is over the figure.
	virtual bool DrawStatusFigure(std::uint8_t partnerSlot, TPoint window)
	{
		return (void)partnerSlot, (void)window, false;
	}
	virtual IngameTradeLock TradeLock() const { return {}; }

	// ---- Items.
	virtual std::int32_t ItemSlotOf(std::uint16_t id) const { return (void)id, 0; }
	virtual std::string ItemName(std::uint16_t id) const { return (void)id, std::string {}; }
	// Item number and count of a bag slot 1..50; nothing for an empty slot.
	virtual std::optional<std::pair<std::uint16_t, std::uint8_t>> BagItem(std::int32_t slot) const
	{
		return (void)slot, std::nullopt;
	}
	virtual std::uint8_t BagItemTacticsBag(std::int32_t slot) const { return (void)slot, 0; }
	virtual bool ItemKnown(std::uint16_t id) const { return (void)id, false; }
	virtual std::array<std::uint16_t, 2> ItemEffectKinds(std::uint16_t id) const
	{
		return (void)id, std::array<std::uint16_t, 2> {};
	}
	virtual std::uint8_t SkillTargetClass(std::uint16_t id) const { return (void)id, 0; }
	virtual bool ItemTradeLocked() { return false; }
	// The bag slot's lock state (its own message shown when locked) and whether it can be used.
	virtual bool BagSlotLocked(std::int32_t slot) { return (void)slot, false; }
	virtual bool BagSlotUsable(std::int32_t slot) const { return (void)slot, true; }
	// The map a map item belongs to (0 none).
	virtual std::uint16_t ItemMapLink(std::uint16_t id) const { return id == 34004 ? 58001 : 0; }
	virtual std::pair<std::int32_t, std::int32_t> MapSize() const { return { 0, 0 }; }
	// The player's partner count and the slot of the active partner with a partner number.
	virtual std::uint8_t PartnerCount() const { return 0; }
	virtual std::uint8_t PartnerSlotByNo(std::uint8_t no) const { return (void)no, 0; }
	// The inventory manager's four item-use parameters.
	virtual void SetItemUseParams(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
	{
		(void)a, (void)b, (void)c, (void)d;
	}

	// ---- The main window.
	virtual std::uint32_t Now() const { return 0; }
	virtual bool SoundReady() const { return false; }
	virtual std::uint8_t MemoryMode() const { return 0; } // 2: "ShortMemory"
	virtual std::uint8_t TransitionKind() const { return 0; }
	virtual void SetTransition(std::uint8_t kind) { (void)kind; }
	virtual void ClearTransitionRunning() { }
	virtual void SetDelayedAction(std::uint8_t action) { (void)action; }
	virtual void After(std::uint32_t ms, std::function<void()> step) { (void)ms, step(); }
	virtual void SetPendingAction(std::uint8_t code) { (void)code; }
	virtual std::uint8_t PendingAction() const { return 0; }
	virtual void SetCursorKind(std::uint8_t kind) { (void)kind; }
	virtual std::uint8_t CursorKind() const { return 0; }
	virtual void HideBattleWindows() { }
	virtual void RestoreBarWindow() { }
	virtual void ResetGameSession() { }
	virtual void FlushSendQueue() { }
	virtual void CloseWithoutAsking() { }
	virtual void OpenWebPage(std::string_view address) { (void)address; }
	virtual void OpenBrowser(std::string_view address) { (void)address; }
	virtual std::string GameFolder() const { return {}; }

	// ---- The dialogue boxes and the notice window.
	virtual void ShowNotice(std::string_view text, std::int32_t ms) { (void)text, (void)ms; }
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel)
	{
		(void)text, (void)ok, (void)cancel;
	}
	virtual void AskChoice(std::string_view text, std::string_view choices, std::function<void(int)> choose)
	{
		(void)text, (void)choices, (void)choose;
	}
	virtual void HideDialogue() { }
	virtual void MessageBox(std::string_view text) { (void)text; }
	virtual std::uint8_t DialogueSkin() const { return 1; }
	virtual void SetDialogueSkin(std::uint8_t skin) { (void)skin; }

	// ---- Windows by global name.
	virtual bool WindowVisible(std::string_view global) const { return (void)global, false; }
	virtual void ShowWindow(std::string_view global) { (void)global; }
	virtual void HideWindow(std::string_view global) { (void)global; }
	virtual void ToggleWindow(std::string_view global) { (void)global; }

	// ---- Action routines of other subsystems, each with its own refusals.
	virtual void RunAction(std::string_view routine) { (void)routine; }
	virtual void CancelExpress() { }
	virtual bool BlacklistHolds(std::int32_t id, std::string_view name) const { return (void)id, (void)name, false; }
	virtual void AskBlacklistAdd(std::int32_t id, std::string_view name) { (void)id, (void)name; }
	virtual std::string WorldPlayerName(std::int32_t id) const { return (void)id, std::string {}; }
	virtual bool GuildInviteSwitchOn() const { return false; }
	virtual bool InCityWar() const { return false; }
	// The battle command bar's layout, its 14 button positions and its rebuild.
	virtual std::uint8_t BattleBarLayout() const { return 1; }
	virtual std::array<std::pair<std::int32_t, std::int32_t>, 14> BattleBarPositions() const { return {}; }
	virtual void BuildBattleBar(std::uint8_t layout) { (void)layout; }
	virtual void SetBattleBarState(std::uint8_t state) { (void)state; }
	virtual bool BattleBarVisible() const { return false; }

	// ---- Sound and voices.
	virtual bool VoiceInPacks(std::string_view name) const { return (void)name, false; }
	virtual void PlayVoice(std::string_view name) { (void)name; }
	virtual void PlayEffect(std::string_view file) { (void)file; }
	virtual void StopVoices() { }
	virtual void StopAmbientSounds() { }
	virtual void StopMusic() { }
	virtual void PauseMusic() { }
	virtual void ResumeMusic() { }
	virtual void PlayMusicFile(std::string_view file) { (void)file; }
	virtual void StopMusicChannel() { }
	virtual void SetMusicVolume(std::int32_t volume) { (void)volume; }
	virtual void SetEffectVolume(std::int32_t volume) { (void)volume; }
	// The volume window's mute switches; each answers whether it is now set.
	virtual bool ToggleMusicMuted() { return false; }
	virtual bool ToggleEffectsMuted() { return false; }

	// ---- The developer windows.
	virtual bool ActionLocked() const { return false; }
	// Plays a story script (a name inside the program folder) with the action state held.
	virtual void PlayStoryFile(std::string_view path) { (void)path; }
	// The main window's close, which asks first.
	virtual void AskQuit() { }
	virtual void ToggleDevPanel() { }
	virtual void FlipSignFlag() { }
	virtual void InvertMiningFlag() { }

	// ---- Sending.
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param = 0)
	{
		(void)kind, (void)sub, (void)param;
	}
	// 8/1 carrying this attribute text in place of the equipment window's.
	virtual void SendAttributeText(std::string_view text) { (void)text; }
};

// The object in use (a plain one until SetIngameWorld; nullptr restores it).
IngameWorld &Ingame();
void SetIngameWorld(IngameWorld *world);

} // namespace orvel
