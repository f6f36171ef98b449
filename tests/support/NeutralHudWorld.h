// Neutral answers of HudWorld for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "hud/HudWorld.h"

namespace orvel::test {

// Supplies the chat, hot key, battle and window code of the HUD with a game in which nothing is
// going on. Most questions have constant answers and commands are dropped, while a few methods
// pass the call to a sibling, so an override of the sibling catches both. The input channel is the
// single remembered value, written by two setters and read by one getter. The shared instance is
// registered as fallback at start-up, so a channel chosen there stays chosen for later tests in
// the same process.
class NeutralHudWorld : public HudWorld {
public:
	std::int32_t PlayerId() const override { return 0; }
	std::string PlayerName() const override { return {}; }
	std::uint16_t PlayerMap() const override { return 0; }
	std::uint8_t ChatItemKind() const override { return 0; }
	std::string PlayerTagText() const override { return {}; }
	bool ChatTagOn() const override { return false; }
	bool ShortMemory() const override { return false; }
	std::uint16_t MasteryPoints() const override { return 0; }
	std::uint8_t MasterySkillLevel() const override { return 0; }
	std::string TaggedName(std::int32_t id) const override { return (void)id, std::string {}; }
	bool ChatBlocked(std::int32_t id) const override { return (void)id, false; }
	// Both ways of asking, by id or by name, get the same answer, so a fake that tells them apart
	// has to look at the flag.
	bool ChatBlacklisted(std::int32_t id, bool byName) const override { return (void)id, (void)byName, false; }
	bool ServerGroupFlag() const override { return false; }
	std::string ListedName(std::int32_t id) const override { return (void)id, std::string {}; }
	void OfferBlacklistName(std::int32_t id) override { (void)id; }
	void ClearShopTicker() override { }
	// Accepts every text, the empty one included, so a test of refused words must override this.
	bool TextClean(std::string_view text) const override { return (void)text, true; }
	// Reports that no figure was drawn; the caller sees false for every channel and on either
	// window.
	bool DrawSpeakerFigure(
	    std::int32_t speakerId, std::uint8_t channel, std::int32_t x, std::int32_t y, bool onChatWindow) override
	{
		return (void)speakerId, (void)channel, (void)x, (void)y, (void)onChatWindow, false;
	}
	void AddChatLog(std::string_view text) override { (void)text; }
	// Lets every channel through, so lines are not held back by the window's channel choice unless
	// a fake says so.
	bool ChatWindowPasses(std::uint8_t sub) const override { return (void)sub, true; }
	bool GmHeadphonesOn() const override { return false; }
	// An empty optional means no colour was chosen, which is different from a chosen colour with
	// the value 0.
	std::optional<std::uint8_t> ChosenChannelColour(std::uint8_t channel) const override
	{
		return (void)channel, std::nullopt;
	}
	std::uint8_t InputChannel() const override { return inputChannel_; }
	// Stores the channel without checking its range, and InputChannel returns it from then on:
	// after 5 is set, 5 is read.
	void SetInputChannel(std::uint8_t channel) override { inputChannel_ = channel; }
	// Does the same as SetInputChannel here but writes the field directly, so a fake that
	// overrides only the other setter does not see this call.
	void SelectInputChannel(std::uint8_t channel) override { inputChannel_ = channel; }
	void SetWhisperTarget(std::int32_t id) override { (void)id; }
	void AddWhisperName(std::string_view name) override { (void)name; }
	void StartGmSpeechBlock() override { }
	void SwitchChatWindow() override { }
	void UpdateSwitchButton(std::uint8_t mode, bool flag) override { (void)mode, (void)flag; }
	bool MainBarExtended() const override { return false; }
	// Empty rather than 0: the item is not in the bag at all, which a flag value of 0 would not
	// say. The item, skill and icon lookups below follow the same rule, so callers reach their
	// not-found path.
	std::optional<std::uint8_t> BagItemFlag(std::uint16_t id) const override { return (void)id, std::nullopt; }
	std::optional<HotKeyItemInfo> ItemInfo(std::uint16_t id) const override { return (void)id, std::nullopt; }
	std::optional<HotKeySkillInfo> SkillInfo(std::uint16_t id) const override { return (void)id, std::nullopt; }
	std::optional<std::int32_t> SkillIconNumber(std::uint16_t id) const override { return (void)id, std::nullopt; }
	bool SkillKnown(std::uint16_t id) const override { return (void)id, false; }
	void DropKeyOnSkillMemory(std::uint16_t id) override { (void)id; }
	// False reports that no auto play key took the drop, so the caller goes on as for any other
	// target.
	bool DropKeyOnAutoPlayKey(const TJarvo_GrBasic &target, std::uint16_t id) override { return (void)target, (void)id, false; }
	std::uint16_t SpecialSkillId() const override { return 0; }
	bool SoundAvailable() const override { return false; }
	// The volume comes in hundredths of a decibel, so -600 is -6 dB; an override that records it
	// should keep that unit.
	void SetMusicVolume(std::int32_t hundredthsDb, bool on) override { (void)hundredthsDb, (void)on; }
	void SetSoundVolume(std::int32_t hundredthsDb) override { (void)hundredthsDb; }
	void SetSoundMode(std::uint8_t mode) override { (void)mode; }
	std::uint8_t SystemSettingByte(int which) const override { return (void)which, 0; }
	std::uint8_t BattleState() const override { return 0; }
	bool BattleFieldExists() const override { return false; }
	std::uint8_t RunningMinigame() const override { return 0; }
	bool InCityWar() const override { return false; }
	std::int32_t PlayerSp() const override { return 0; }
	// Answers 0 for every id, in step with BagCountOf, which counts none of any item. A fake that
	// puts an item in the bag should override both so that they agree.
	std::int32_t BagSlotOf(std::uint16_t id) const override { return (void)id, 0; }
	void UseItem(std::int32_t bagSlot) override { (void)bagSlot; }
	void ChooseBattleItem(std::uint16_t id, std::int32_t bagSlot) override { (void)id, (void)bagSlot; }
	void ChooseBattleSkill(std::uint16_t id) override { (void)id; }
	void SetMouseMode(std::uint8_t mode) override { (void)mode; }
	void SetCursorKind(std::uint8_t kind) override { (void)kind; }
	// Neither function is called or kept, so the question stays unanswered. A fake that wants to
	// go on must call ok or cancel itself.
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		(void)text, (void)ok, (void)cancel;
	}
	std::int32_t BagCountOf(std::uint16_t id) const override { return (void)id, 0; }
	// Forwards to the virtual UseItem, so a fake that records UseItem also records uses from a
	// cell. UseMapItem below does not forward and needs its own override.
	void UseCellItem(std::int32_t bagSlot) override { UseItem(bagSlot); }
	void UseMapItem(std::int32_t bagSlot) override { (void)bagSlot; }
	bool PlayerItemUseBlocked() const override { return false; }
	bool SprintBagUsed() const override { return false; }
	// The grid answers are yes here and in GridCellFreeFor, so a full inventory does not stop an
	// action unless a test asks for one.
	bool InventoryGridHasFreeCell() const override { return true; }
	bool GridCellFreeFor(std::uint16_t id) const override { return (void)id, true; }
	std::uint16_t LinkedItemOf(std::uint16_t id) const override { return (void)id, 0; }
	std::uint16_t VehicleItem() const override { return 0; }
	bool VehicleTakesFuel(std::uint16_t fuelId) const override { return (void)fuelId, false; }
	void SetToolMode(std::uint8_t variant) override { (void)variant; }
	std::uint16_t SpecialSkillWeapon() const override { return 0; }
	std::uint16_t WeaponItem() const override { return 0; }
	bool SkillCostsSp(std::uint16_t id) const override { return (void)id, false; }
	bool ActingFighterHasStatus(std::uint8_t status) const override { return (void)status, false; }
	bool ActingFighterActed() const override { return false; }
	bool ActingFighterInSafeArea() const override { return false; }
	std::uint8_t BattleFieldKind() const override { return 0; }
	// Returns a new empty list on each call, so loops over the fighters do nothing and a search
	// finds no one.
	std::vector<HotKeyFighter> BattleFighters() const override { return {}; }
	bool PlayerLeadsTeam() const override { return false; }
	std::int32_t TeamLeaderId() const override { return 0; }
	bool IsEnemyPlayer() const override { return false; }
	std::uint8_t MapRestrictionKind() const override { return 0; }
	bool SceneBarsMedal() const override { return false; }
	std::uint16_t PlayerCharacterId() const override { return 0; }
	// Together with the next two answers this lets every skill pass: usable, not refused, and
	// consumables in order. To test one refusal, override just that method and the other two stay
	// out of the way.
	bool BattleSkillUsableNow(std::uint16_t id) const override { return (void)id, true; }
	bool BattleRefusesSkill(std::uint16_t id) const override { return (void)id, false; }
	bool BattleSkillConsumableOk(std::uint16_t id) const override { return (void)id, true; }
	void EndActingFighterTurn() override { }
	void CommandFromActingFighterCell() override { }
	void DropActingFighterCommand() override { }
	void SetPendingItemSlot(std::int32_t slot) override { (void)slot; }
	void ConfirmVictoryMedal() override { }
	void ClearPendingItem() override { }
	void SetThrowItemFlag() override { }
	void KeepLeaveFightSlot(bool, std::int32_t) override { }
	std::uint8_t TeamRole() const override { return 0; }
	bool PlayerBlocked() const override { return false; }
	bool OnInterserver() const override { return false; }
	std::int32_t FriendCount() const override { return 0; }
	bool SceneForbidsTeams() const override { return false; }
	std::int32_t TradingCounter() const override { return 0; }
	// Stays 0 after SetMouseMode, which drops its value; a test that switches modes and reads them
	// back must override both.
	std::uint8_t MouseMode() const override { return 0; }
	bool CanStartMining() const override { return false; }
	bool OnCityOrCastleEditMap() const override { return false; }
	bool IntroQuestDone() const override { return false; }
	bool MallListReceived() const override { return false; }
	// Goes through the virtual ToggleWindow with the mall window's global name, so a fake that
	// handles windows by name sees the mall too. Without an override the result is false.
	bool ToggleMall() override { return ToggleWindow("Morla_ShoppingForm"); }
	bool StarSkyBusy() const override { return false; }
	bool CityEntryPending() const override { return false; }
	void AskEnterOrDefendCity() override { }
	void AskEnterCity() override { }
	std::uint8_t PlayerHouseArea() const override { return 0; }
	// False on every call: no visible state is flipped, and two toggles in a row give the same
	// answer.
	bool ToggleWindow(std::string_view global) override { return (void)global, false; }
	void ToggleStatusWindow() override { }
	void ToggleTeamWindow() override { }
	void ToggleSocialWindow() override { }
	bool WindowVisible(std::string_view global) const override { return (void)global, false; }
	void HideWindow(std::string_view global) override { (void)global; }
	void ShowWindow(std::string_view global) override { (void)global; }
	// The flag is not kept, so WindowVisible still answers false after it was set to true here.
	// Tests that open a window and then check it need a fake with its own set of names.
	void SetWindowVisibleFlag(std::string_view global, bool visible) override { (void)global, (void)visible; }
	void OpenStageMissionPage() override { }
	// Passes text and time on unchanged, so overriding ShowNotice alone catches both kinds of
	// notice.
	void ShowMidNotice(std::string_view text, std::int32_t ms) override { ShowNotice(text, ms); }
	bool AutoReconnectArmed() const override { return false; }
	bool AutoPlayOn() const override { return false; }
	bool AutoLogin() const override { return false; }
	void SetAutoLogin() override { }
	std::uint8_t AutoPlayItemSlot() const override { return 0; }
	void SetResumeItemSlot(std::uint8_t slot) override { (void)slot; }
	void ResetGameSession() override { }
	void ResetServerSwitch() override { }
	// Returns at once and closes nothing, so the code after the call still runs in the test.
	void CloseMainWindowAfter(std::uint32_t ms, bool ask) override { (void)ms, (void)ask; }
	bool StartUpdater() override { return false; }
	void CloseOtherInstances() override { }
	std::string MainCaption() const override { return {}; }
	void PlaySoundEffect(std::string_view file) override { (void)file; }
	void MarkNearbyTargets() override { }
	std::vector<std::int32_t> TeamMemberIds() const override { return {}; }
	void ClearTeam(std::int32_t id) override { (void)id; }
	void StartPlayerAction(std::uint8_t action) override { (void)action; }
	std::int32_t PointerX() const override { return 0; }
	std::int32_t PointerY() const override { return 0; }
	void ShowNotice(std::string_view text, std::int32_t ms) override { (void)text, (void)ms; }
	// Drops the message; to check what is sent, override this and record the kind, sub and param
	// together.
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override { (void)kind, (void)sub, (void)param; }

private:
	// Starts at 2, not 0, so a test that expects channel 0 must set it first.
	std::uint8_t inputChannel_ = 2;
};

inline NeutralHudWorld &TheNeutralHudWorld()
{
	// One object for the whole process: its input channel is not reset between tests. A test that
	// needs the starting value should use its own fake.
	static NeutralHudWorld neutral;
	return neutral;
}
inline const bool kNeutralHudWorldInstalled = (SetHudWorldFallback(&TheNeutralHudWorld()), true);

} // namespace orvel::test
