// What the main interface and chat ask of the game around them (main interface and chat):
// the local player, the chat filters and lists of other subsystems, the chat input bar,
// the inventory and skill look-ups of the hot-key bar, notices and sending. The shell
// installs one object that answers from the subsystems that exist; every default is what
// an empty game answers, so the windows run in tests with nothing set.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class TJarvo_GrBasic;

// What the hot-key bar needs to know of an item id.
struct HotKeyItemInfo {
	std::string Name {};
	std::int32_t IconPicture = -1;
	bool Stackable = true;
	std::uint8_t ClassByte = 0;
	std::uint8_t SubKind = 0;
	std::uint16_t ContainedItem = 0;
	std::uint8_t ToolGrade = 0;
	// The record's two effects: code and stored value (the value plus 100).
	std::uint8_t EffectCode[2] {};
	std::int32_t EffectValue[2] {};
};

// What the hot-key bar needs to know of a skill id.
struct HotKeySkillInfo {
	std::string Name {};
	std::int32_t IconNumber = 0;
	std::int32_t SpPercent = 0;
	std::int32_t SpCost = 0; // fixed cost
	std::int32_t Power = 0;
	bool Passive = false;
	std::uint8_t UseTarget = 0; // the use-target byte
	std::uint8_t PlayerLevel = 0; // the player's level byte for the skill's key (0: none)
	std::int32_t SpNeeded = 0; // the cost for the player's maximum SP
	// In a battle, the cost for the acting fighter's maximum SP (fighter 1 while none acts).
	std::int32_t BattleSpNeeded = 0;
};

class HudWorld {
public:
	virtual ~HudWorld() = default;

	// ---- The local player.
	virtual std::int32_t PlayerId() const = 0;
	virtual std::string PlayerName() const = 0;
	virtual std::uint16_t PlayerMap() const = 0;
	// TPlayer.GetChatItemKind: the special level of the chat charm the player wears (3 makes
	// the player's own world lines "(All)" lines).
	virtual std::uint8_t ChatItemKind() const = 0;
	// The player's own tag text, its server's name (the first two bytes tag its own chat lines),
	// and whether chat lines carry tags (the welcome answer's flag byte).
	virtual std::string PlayerTagText() const = 0;
	virtual bool ChatTagOn() const = 0;
	// The start-up memory mode is "ShortMemory".
	virtual bool ShortMemory() const = 0;
	// The player's skill mastery points (kept from 5/33) and its level in the mastery skill 14014.
	virtual std::uint16_t MasteryPoints() const = 0;
	virtual std::uint8_t MasterySkillLevel() const = 0;

	// ---- Other players and the chat lists.
	virtual std::string TaggedName(std::int32_t id) const = 0;
	virtual bool ChatBlocked(std::int32_t id) const = 0;
	// The blacklist holds the sender: with byName its id and its world name, else the id.
	virtual bool ChatBlacklisted(std::int32_t id, bool byName) const = 0;
	// The server-group flag the login reply sets: only then do the friend and guild member
	// lists name a speaker the world list does not know.
	virtual bool ServerGroupFlag() const = 0;
	// The friend with that id, else the guild member with it (empty when neither).
	virtual std::string ListedName(std::int32_t id) const = 0;
	// A name double-clicked in a chat box: the blacklist window, when shown, takes it.
	virtual void OfferBlacklistName(std::int32_t id) = 0;
	// TTalkMsgForm.ClearAll empties the announcement ticker (TShopSysMsgForm) too.
	virtual void ClearShopTicker() = 0;
	// TFCtrl.IsTextClean: the chat filter.
	virtual bool TextClean(std::string_view text) const = 0;
	// The small figure beside a tagged chat line: the speaker's looks from the first source
	// that knows it, drawn only for a special-skill body at (x, y). True when the pointer (the
	// one inside the chat window for a figure drawn there) is over the drawn figure.
	virtual bool DrawSpeakerFigure(
	    std::int32_t speakerId, std::uint8_t channel, std::int32_t x, std::int32_t y, bool onChatWindow) = 0;
	// The player's chat log (written out by the player's own rule).
	virtual void AddChatLog(std::string_view text) = 0;

	// The chat window of the chat subsystem (TCirva_channelForm) lets received chat of
	// kind 2 with that sub-code through; a line passes only when both windows let it.
	virtual bool ChatWindowPasses(std::uint8_t sub) const = 0;
	// The game-master window's headphones box: world chat reaches a game master only
	// while it is checked.
	virtual bool GmHeadphonesOn() const = 0;
	// The system window's colour choice for chat channel 1, 2 or 3 (an index into the chat
	// colours), or nullopt for no choice.
	virtual std::optional<std::uint8_t> ChosenChannelColour(std::uint8_t channel) const = 0;

	// ---- The chat input bar.
	virtual std::uint8_t InputChannel() const = 0;
	virtual void SetInputChannel(std::uint8_t channel) = 0;
	virtual void SelectInputChannel(std::uint8_t channel) = 0;
	virtual void SetWhisperTarget(std::int32_t id) = 0;
	virtual void AddWhisperName(std::string_view name) = 0;
	virtual void StartGmSpeechBlock() = 0;
	virtual void SwitchChatWindow() = 0;
	// TJarvo_InputBar.UpdateSwitchButton: the button between the chat windows.
	virtual void UpdateSwitchButton(std::uint8_t mode, bool flag) = 0;
	// The main button bar's extended layout flag (the ticker line is shorter then).
	virtual bool MainBarExtended() const = 0;

	// ---- Items and skills for the hot-key bar.
	// The flag byte of the first bag item with that id, when one of bag slots 1..50 holds it.
	virtual std::optional<std::uint8_t> BagItemFlag(std::uint16_t id) const = 0;
	virtual std::optional<HotKeyItemInfo> ItemInfo(std::uint16_t id) const = 0;
	virtual std::optional<HotKeySkillInfo> SkillInfo(std::uint16_t id) const = 0;
	// SkillInfo's icon number alone: the hot keys ask for it every frame.
	virtual std::optional<std::int32_t> SkillIconNumber(std::uint16_t id) const = 0;
	// The player or one of its active partners can use the skill.
	virtual bool SkillKnown(std::uint16_t id) const = 0;
	// A hot key dropped onto the skill memory window's memory list (class "TMemSkillList"):
	// the memory takes the key's id.
	virtual void DropKeyOnSkillMemory(std::uint16_t id) = 0;
	// A skill key dropped onto an auto-play settings key: the key's window takes the skill;
	// false when the target is no such key.
	virtual bool DropKeyOnAutoPlayKey(const TJarvo_GrBasic &target, std::uint16_t id) = 0;
	virtual std::uint16_t SpecialSkillId() const = 0;

	// ---- Sound (the options window's switches and bars act through these).
	virtual bool SoundAvailable() const = 0;
	virtual void SetMusicVolume(std::int32_t hundredthsDb, bool on) = 0;
	virtual void SetSoundVolume(std::int32_t hundredthsDb) = 0;
	virtual void SetSoundMode(std::uint8_t mode) = 0;
	// The system window's setting bytes sent with 33/1 and 33/2.
	// Nothing asks it yet.
	virtual std::uint8_t SystemSettingByte(int which) const = 0;

	// ---- What a hot-key slot's use asks.
	virtual std::uint8_t BattleState() const = 0;
	virtual bool BattleFieldExists() const = 0;
	virtual std::uint8_t RunningMinigame() const = 0;
	virtual bool InCityWar() const = 0;
	virtual std::int32_t PlayerSp() const = 0;
	// The first bag slot 1..50 holding the item, 0 when none.
	virtual std::int32_t BagSlotOf(std::uint16_t id) const = 0;
	// TThingManage.UseItem with the bag slot and 1, 0, 0, 0.
	virtual void UseItem(std::int32_t bagSlot) = 0;
	// The battle field takes the item or the skill as the acting fighter's command.
	virtual void ChooseBattleItem(std::uint16_t id, std::int32_t bagSlot) = 0;
	virtual void ChooseBattleSkill(std::uint16_t id) = 0;
	// TForm1.SetupMouse with a mode and TMouseInfo.SetCursorKind.
	virtual void SetMouseMode(std::uint8_t mode) = 0;
	virtual void SetCursorKind(std::uint8_t kind) = 0;
	// The dialogue box's question with OK and Cancel.
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	// The number of pieces of the first bag item with that id (0 when none).
	virtual std::int32_t BagCountOf(std::uint16_t id) const = 0;
	// The inventory window's own use of a cell (tool-grade items).
	virtual void UseCellItem(std::int32_t bagSlot) = 0;
	// The world map window's use of the map item.
	virtual void UseMapItem(std::int32_t bagSlot) = 0;
	// A player flag that blocks the use of some items outside a battle, and the hot-spring
	// bag flag.
	virtual bool PlayerItemUseBlocked() const = 0;
	virtual bool SprintBagUsed() const = 0;
	virtual bool InventoryGridHasFreeCell() const = 0;
	// A free inventory grid cell for the item, or none.
	virtual bool GridCellFreeFor(std::uint16_t id) const = 0;
	// The item the exchange item turns into (0 none).
	virtual std::uint16_t LinkedItemOf(std::uint16_t id) const = 0;
	// The ridden vehicle's item (0 when the player rides none) and whether the fuel fits it.
	virtual std::uint16_t VehicleItem() const = 0;
	virtual bool VehicleTakesFuel(std::uint16_t fuelId) const = 0;
	// The inventory's tool mode and the tool cursor.
	virtual void SetToolMode(std::uint8_t variant) = 0;
	// The item the job's special skill needs in the weapon position (0 none) and the one there.
	virtual std::uint16_t SpecialSkillWeapon() const = 0;
	virtual std::uint16_t WeaponItem() const = 0;
	// A skill with neither a fixed SP cost nor an SP percentage costs no SP.
	virtual bool SkillCostsSp(std::uint16_t id) const = 0;

	// ---- The battle field as a slot use sees it (the battle library answers; no field, no fighters).
	struct HotKeyFighter {
		std::int32_t Id = 0;
		std::uint8_t Side = 0;
		std::int32_t Hp = 0;
		bool OtherPlayerBusy = false; // another player whose battle state is 2
	};
	virtual bool ActingFighterHasStatus(std::uint8_t status) const = 0;
	virtual bool ActingFighterActed() const = 0;
	virtual bool ActingFighterInSafeArea() const = 0;
	virtual std::uint8_t BattleFieldKind() const = 0;
	virtual std::vector<HotKeyFighter> BattleFighters() const = 0;
	virtual bool PlayerLeadsTeam() const = 0;
	virtual std::int32_t TeamLeaderId() const = 0;
	// The castle war's rule: the local player fights on the other side.
	virtual bool IsEnemyPlayer() const = 0;
	// The map classifier of the medal maps; a scene flag that bars the second medal.
	virtual std::uint8_t MapRestrictionKind() const = 0;
	virtual bool SceneBarsMedal() const = 0;
	virtual std::uint16_t PlayerCharacterId() const = 0;
	// The acting character (none: not usable) meets the skill's requirement and SP, passes
	// the skill-use check, and the partner the skill calls is there.
	virtual bool BattleSkillUsableNow(std::uint16_t id) const = 0;
	// The key's mark: the field finds no target for the skill, or refuses it.
	virtual bool BattleRefusesSkill(std::uint16_t id) const = 0;
	// The field's own refusal of a skill (it shows its own text).
	virtual bool BattleSkillConsumableOk(std::uint16_t id) const = 0;
	// The acting fighter has acted; the field moves on to the next fighter to command.
	virtual void EndActingFighterTurn() = 0;
	// The battle item command of the second medal: the fighter's cell becomes the command cell.
	virtual void CommandFromActingFighterCell() = 0;
	// The second medal's command went out: the command bar hides its buttons and the acting
	// fighter drops its chosen skill and pending target.
	virtual void DropActingFighterCommand() = 0;
	// The victory medal's question: the medal's bag slot waits in the fight test panel;
	// its OK ends the battle as won (23/106), its Cancel clears the slot.
	virtual void SetPendingItemSlot(std::int32_t slot) = 0;
	virtual void ConfirmVictoryMedal() = 0;
	virtual void ClearPendingItem() = 0;
	// The player flag the throw item sets on its OK.
	virtual void SetThrowItemFlag() = 0;
	// The player's slot memory the leave-fight item's 77 (first) or the throw item's 23/136
	// (second) carries.
	virtual void KeepLeaveFightSlot(bool second, std::int32_t slot) = 0;

	// ---- What the button bars ask.
	virtual std::uint8_t TeamRole() const = 0; // 0 none, 1 leader, 2 member
	// The player's blocking flag refuses the bar's buttons; the trading counter is its hint.
	virtual bool PlayerBlocked() const = 0;
	virtual bool OnInterserver() const = 0;
	virtual std::int32_t FriendCount() const = 0;
	virtual bool SceneForbidsTeams() const = 0;
	virtual std::int32_t TradingCounter() const = 0;
	virtual std::uint8_t MouseMode() const = 0;
	virtual bool CanStartMining() const = 0;
	virtual bool OnCityOrCastleEditMap() const = 0;
	virtual bool IntroQuestDone() const = 0;
	virtual bool MallListReceived() const = 0;
	// The mall window shown when hidden (its character card then filled from the player) and
	// hidden when shown; true when it is shown after.
	virtual bool ToggleMall() = 0;
	virtual bool StarSkyBusy() const = 0;
	// The main bar's City button: the player's city-entry flag and the city structures'
	// questions (the city subsystem answers; without it there is no city to enter).
	virtual bool CityEntryPending() const = 0;
	virtual void AskEnterOrDefendCity() = 0;
	virtual void AskEnterCity() = 0;
	// The player's house area byte (0 outside a house's special floors).
	virtual std::uint8_t PlayerHouseArea() const = 0;
	// Shows a hidden window of that global name and hides a shown one; true when it is shown after.
	virtual bool ToggleWindow(std::string_view global) = 0;
	// The status window: its enhance button set up again, then shown or hidden.
	virtual void ToggleStatusWindow() = 0;
	// The party window through its own toggle, which turns it back to its first page.
	virtual void ToggleTeamWindow() = 0;
	// The social window through its own toggle: hidden on its marriage page, it opens the
	// couple card again instead.
	virtual void ToggleSocialWindow() = 0;
	virtual bool WindowVisible(std::string_view global) const = 0;
	virtual void HideWindow(std::string_view global) = 0;
	virtual void ShowWindow(std::string_view global) = 0;
	// Only the window's visible flag: it is neither raised nor made active.
	virtual void SetWindowVisibleFlag(std::string_view global, bool visible) = 0;
	// The stage window opened on its mission page (page mode 3, then its toggle).
	virtual void OpenStageMissionPage() = 0;
	// The mid-screen notice window (TZello_TalkMsgFormPlus_2).
	virtual void ShowMidNotice(std::string_view text, std::int32_t ms) = 0;

	// ---- What the disconnect window asks.
	virtual bool AutoReconnectArmed() const = 0;
	virtual bool AutoPlayOn() const = 0;
	virtual bool AutoLogin() const = 0;
	virtual void SetAutoLogin() = 0;
	virtual std::uint8_t AutoPlayItemSlot() const = 0;
	virtual void SetResumeItemSlot(std::uint8_t slot) = 0;
	// ResetGameSession: back to the login screens.
	virtual void ResetGameSession() = 0;
	// The system window's server-switch state, interserver address and flag cleared.
	virtual void ResetServerSwitch() = 0;
	// Closes the main window (asking "Want to quit?" unless without asking) after a delay
	// of the main loop, never a wait inside the frame.
	virtual void CloseMainWindowAfter(std::uint32_t ms, bool ask) = 0;
	// Starts the updater; false when it could not be started.
	virtual bool StartUpdater() = 0;
	// The main window's caption text.
	virtual std::string MainCaption() const = 0;
	// Tells this program's other running main windows to close.
	virtual void CloseOtherInstances() = 0;

	// ---- What the game menus ask.
	virtual void PlaySoundEffect(std::string_view file) = 0;
	// TForm1.MarkNearbyTargets: the players and NPCs near the local player become PK candidates.
	virtual void MarkNearbyTargets() = 0;
	// The ids of the player's team members (entries 1 to 3 of its member table).
	virtual std::vector<std::int32_t> TeamMemberIds() const = 0;
	// THobra_TeamManage.ClearTeam for a member id (0: the local player).
	virtual void ClearTeam(std::int32_t id) = 0;
	// THuman.StartAction of the local player with the facing kept.
	virtual void StartPlayerAction(std::uint8_t action) = 0;
	// The pointer on the main surface.
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;

	// ---- Output.
	// The notice window's text for ms milliseconds.
	virtual void ShowNotice(std::string_view text, std::int32_t ms) = 0;
	// TFConnect.SendMessage.
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param = 0) = 0;
};

// The object in use (the shell installs its own; nullptr uninstalls it).
HudWorld &Hud();
void SetHudWorld(HudWorld *world);
// What answers while none is installed (tests set a neutral one).
void SetHudWorldFallback(HudWorld *fallback);

} // namespace orvel
