// Neutral answers of IngameWorld for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "hud/IngameWorld.h"

namespace orvel::test {

// Answers for the game around the in-game windows: no partners, items, sounds or battle, and
// commands that leave no trace. The object has no fields, so what a setter receives is not seen by
// any getter. Two methods do more than return a constant or drop the call: delayed steps are run
// immediately, and one item id has a map link. The shared instance is registered as fallback
// during static initialisation, and a fake overrides single methods.
class NeutralIngameWorld : public IngameWorld {
public:
	IngamePlayer Player() const override { return {}; }
	void DrawPortrait(TPoint at, bool blinking) override { (void)at, (void)blinking; }
	void DrawWorldMapFigure(TPoint at) override { (void)at; }
	// Empty for every slot, slot 0 included, which agrees with PartnerCount being 0. A fake with
	// partners should override both, and PartnerSlotByNo if partners are looked up by number.
	std::optional<IngamePartner> Partner(std::uint8_t slot) const override { return (void)slot, std::nullopt; }
	std::uint8_t PlayerVoiceNo() const override { return 0; }
	void ClearFishingFlags() override { }
	void ClearCollectingFlags() override { }
	void SetChatLog(bool on) override { (void)on; }
	void StopWalking() override { }
	void ResetLockCode() override { }
	bool IsHouseMap(std::uint16_t map) const override { return (void)map, false; }
	bool SceneForbidsReturn() const override { return false; }
	std::uint8_t SceneKind() const override { return 0; }
	std::int32_t SpouseId() const override { return 0; }
	std::uint8_t ChosenPartnerSlot() const override { return 0; }
	void SetChosenPartnerSlot(std::uint8_t slot) override { (void)slot; }
	// Holds the value 0 instead of being empty, so callers see a choice that was made. Writing the
	// type out matters: a plain {} would return an empty optional.
	std::optional<std::uint8_t> StatusWindowChoice() const override { return std::uint8_t { 0 }; }
	void DrawStatusDigits(std::int32_t x, std::int32_t y, std::int32_t value) override { (void)x, (void)y, (void)value; }
	bool DrawStatusFigure(std::uint8_t partnerSlot, TPoint window) override
	{
		return (void)partnerSlot, (void)window, false;
	}
	IngameTradeLock TradeLock() const override { return {}; }
	std::int32_t ItemSlotOf(std::uint16_t id) const override { return (void)id, 0; }
	std::string ItemName(std::uint16_t id) const override { return (void)id, std::string {}; }
	// No slot holds an item, although BagSlotUsable below says yes to every slot; a usable slot
	// does not imply a filled one.
	std::optional<std::pair<std::uint16_t, std::uint8_t>> BagItem(std::int32_t slot) const override
	{
		return (void)slot, std::nullopt;
	}
	std::uint8_t BagItemTacticsBag(std::int32_t slot) const override { return (void)slot, 0; }
	CompoundPrefs CompoundPreferences() const override { return {}; }
	bool ItemKnown(std::uint16_t id) const override { return (void)id, false; }
	// Both kinds are 0, because the empty braces zero the whole array.
	std::array<std::uint16_t, 2> ItemEffectKinds(std::uint16_t id) const override
	{
		return (void)id, std::array<std::uint16_t, 2> {};
	}
	std::uint8_t SkillTargetClass(std::uint16_t id) const override { return (void)id, 0; }
	bool ItemTradeLocked() override { return false; }
	bool BagSlotLocked(std::int32_t slot) override { return (void)slot, false; }
	bool BagSlotUsable(std::int32_t slot) const override { return (void)slot, true; }
	// Depends on its argument: 34004 gives 58001, while 34005 or any other id gives 0. Both
	// numbers fit the 16-bit type, whose top is 65535. Tests that use this pair rely on it, so a
	// fake overriding this must repeat it if it still needs the link.
	std::uint16_t ItemMapLink(std::uint16_t id) const override { return id == 34004 ? 58001 : 0; }
	// Width and height are both 0, so a test whose code divides or scales by the map size must
	// supply a real one.
	std::pair<std::int32_t, std::int32_t> MapSize() const override { return { 0, 0 }; }
	std::uint8_t PartnerCount() const override { return 0; }
	std::uint8_t PartnerSlotByNo(std::uint8_t no) const override { return (void)no, 0; }
	void SetItemUseParams(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) override
	{
		(void)a, (void)b, (void)c, (void)d;
	}
	// Time does not move, even across After, so elapsed time is 0 and a loop waiting for this
	// clock would not end.
	std::uint32_t Now() const override { return 0; }
	bool SoundReady() const override { return false; }
	std::uint8_t MemoryMode() const override { return 0; }
	std::uint8_t TransitionKind() const override { return 0; }
	void SetTransition(std::uint8_t kind) override { (void)kind; }
	void ClearTransitionRunning() override { }
	void SetDelayedAction(std::uint8_t action) override { (void)action; }
	// Calls the step before returning and ignores the delay. A chain of steps thus finishes inside
	// the first call, in nested order, and anything the caller sets after this line comes too late
	// for the step. An empty function throws std::bad_function_call.
	void After(std::uint32_t ms, std::function<void()> step) override { (void)ms, step(); }
	// Not stored, so PendingAction keeps answering 0. A test of an action that is set now and
	// carried out later needs a fake that holds the code.
	void SetPendingAction(std::uint8_t code) override { (void)code; }
	std::uint8_t PendingAction() const override { return 0; }
	void SetCursorKind(std::uint8_t kind) override { (void)kind; }
	std::uint8_t CursorKind() const override { return 0; }
	void HideBattleWindows() override { }
	void RestoreBarWindow() override { }
	void RestoreQuestionBox() override { }
	void ResetGameSession() override { }
	void FlushSendQueue() override { }
	// Does nothing and returns, so the caller carries on as if the game were still open.
	void CloseWithoutAsking() override { }
	void OpenWebPage(std::string_view address) override { (void)address; }
	void OpenBrowser(std::string_view address) override { (void)address; }
	std::string GameFolder() const override { return {}; }
	void ShowNotice(std::string_view text, std::int32_t ms) override { (void)text, (void)ms; }
	// Keeps and calls neither function, so a test stops at the question unless its fake picks an
	// answer.
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		(void)text, (void)ok, (void)cancel;
	}
	// The choice callback is not called, not even with a default index; a fake has to pass the
	// index it wants to test.
	void AskChoice(std::string_view text, std::string_view choices, std::function<void(int)> choose) override
	{
		(void)text, (void)choices, (void)choose;
	}
	void HideDialogue() override { }
	void MessageBox(std::string_view text) override { (void)text; }
	// Answers 1 and does not follow SetDialogueSkin.
	std::uint8_t DialogueSkin() const override { return 1; }
	void SetDialogueSkin(std::uint8_t skin) override { (void)skin; }
	bool WindowVisible(std::string_view global) const override { return (void)global, false; }
	void ShowWindow(std::string_view global) override { (void)global; }
	void HideWindow(std::string_view global) override { (void)global; }
	void ToggleWindow(std::string_view global) override { (void)global; }
	void FlipWindow(std::string_view global) override { (void)global; }
	void RunAction(MenuAction routine) override { (void)routine; }
	void CancelExpress() override { }
	bool BlacklistHolds(std::int32_t id, std::string_view name) const override { return (void)id, (void)name, false; }
	void AskBlacklistAdd(std::int32_t id, std::string_view name) override { (void)id, (void)name; }
	std::string WorldPlayerName(std::int32_t id) const override { return (void)id, std::string {}; }
	bool GuildInviteSwitchOn() const override { return false; }
	bool InCityWar() const override { return false; }
	std::uint8_t BattleBarLayout() const override { return 1; }
	// The empty braces give 14 pairs of zeros, so every button position is (0, 0); the array
	// length is part of the type an override must return.
	std::array<std::pair<std::int32_t, std::int32_t>, 14> BattleBarPositions() const override { return {}; }
	void BuildBattleBar(std::uint8_t layout) override { (void)layout; }
	void SetBattleBarState(std::uint8_t state) override { (void)state; }
	bool BattleBarVisible() const override { return false; }
	bool VoiceInPacks(std::string_view name) const override { return (void)name, false; }
	void PlayVoice(std::string_view name) override { (void)name; }
	void PlayEffect(std::string_view file) override { (void)file; }
	void StopVoices() override { }
	void StopAmbientSounds() override { }
	void StopMusic() override { }
	void PauseMusic() override { }
	void ResumeMusic() override { }
	void PlayMusicFile(std::string_view file) override { (void)file; }
	void StopMusicChannel() override { }
	void SetMusicVolume(std::int32_t volume) override { (void)volume; }
	void UseMusicChannel() override { }
	void SetEffectVolume(std::int32_t volume) override { (void)volume; }
	// Returns false on every call instead of alternating, so a second toggle cannot be told from
	// the first.
	bool ToggleMusicMuted() override { return false; }
	bool ToggleEffectsMuted() override { return false; }
	bool ActionLocked() const override { return false; }
	void PlayStoryFile(std::string_view path) override { (void)path; }
	void AskQuit() override { }
	void ToggleDevPanel() override { }
	void FlipSignFlag() override { }
	void InvertMiningFlag() override { }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override { (void)kind, (void)sub, (void)param; }
	void SendAttributeText(std::string_view text) override { (void)text; }
};

inline NeutralIngameWorld &TheNeutralIngameWorld()
{
	static NeutralIngameWorld neutral;
	return neutral;
}
// Runs once per program, normally before main, so the fallback is in place when the first test
// starts; the function call inside it builds the object first.
inline const bool kNeutralIngameWorldInstalled = (SetIngameWorldFallback(&TheNeutralIngameWorld()), true);

} // namespace orvel::test
