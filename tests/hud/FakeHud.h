// A game around the main interface for its tests: a local player, a few named players,
// the chat filter and block list, items and skills, and a record of notices and sends.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hud/HudWorld.h"
#include "support/NeutralHudWorld.h"

namespace orvel::test {

// Stands in for the game behind the main interface by installing itself as the global HUD world
// for its lifetime. Questions from the interface are answered from public fields and maps that a
// test fills beforehand, and commands are stored in fields or appended to lists that the test
// reads afterwards. Some state runs both ways, such as the mouse mode and the shown windows, so a
// command changes what a later question returns. Most tables are independent of each other, and a
// test must fill each one its case touches. Create it before the windows under test, so that it is
// also destroyed after them.
class FakeHud : public orvel::test::NeutralHudWorld {
public:
	FakeHud() { SetHudWorld(this); }
	~FakeHud() override { SetHudWorld(nullptr); }

	std::int32_t playerId = 1000;
	bool headphones = false; // the game-master window's headphones box
	std::string playerName = "Me";
	std::uint16_t map = 1;
	std::uint8_t chatItem = 0;
	bool shortMemory = false;
	std::map<std::int32_t, std::string> names;
	std::map<std::int32_t, std::string> listed; // the friend and guild member lists' names
	bool serverGroup = false;
	std::vector<std::int32_t> blacklistOffers;
	int shopTickerClears = 0;
	std::set<std::int32_t> blocked;
	std::set<std::int32_t> blacklisted;
	// Mutable because the question is const, yet asking it leaves a record here.
	mutable std::vector<std::pair<std::int32_t, bool>> blacklistAsked; // (id, by name)
	std::set<std::string> dirty; // texts the filter rejects
	std::vector<std::string> log;
	std::vector<std::string> notices;
	std::vector<std::tuple<int, int, int>> sent;
	std::vector<std::string> whispers;
	// Holds the flag byte and nothing else: the slot of an item comes from bagSlots and its count
	// from bagCounts, so an item fully in the bag needs an entry in all three.
	std::map<std::uint16_t, std::uint8_t> bag; // item id to its flag byte
	std::map<std::uint16_t, HotKeyItemInfo> items;
	std::map<std::uint16_t, HotKeySkillInfo> skills;
	std::set<std::uint16_t> known;
	std::vector<std::uint16_t> droppedOnMemory;
	std::set<const TJarvo_GrBasic *> autoPlayKeyTargets; // what the world takes for a settings key
	std::vector<std::pair<const TJarvo_GrBasic *, std::uint16_t>> droppedOnAutoPlayKey;
	std::uint8_t battle = 0;
	std::uint8_t minigame = 0;
	bool cityWar = false;
	std::int32_t pointedFigure = 0; // the speaker whose drawn figure the pointer is over
	std::map<std::uint16_t, std::int32_t> bagSlots; // item id to its bag slot
	std::vector<std::int32_t> used; // bag slots used
	std::int32_t sp = 100;
	std::uint8_t cursor = 0;
	std::uint8_t mouseMode = 0;
	std::uint8_t teamRole = 0;
	bool armed = false, autoPlay = false, autoLogin = false;
	std::uint8_t autoPlaySlot = 0, resumeSlot = 0;
	bool updaterStarts = true;
	std::string caption = "Orvel Online";
	// One list shared by several calls, so a test can check their order relative to each other and
	// not just that they happened.
	std::vector<std::string> events; // the session calls, in order
	std::map<std::string, bool> windows; // shown windows by global name
	std::vector<std::int32_t> teamMembers, clearedTeams;
	std::vector<std::uint8_t> actions;
	// The slot use's further state: the acting fighter's statuses, item blocks and vehicle.
	bool battleField = false;
	std::set<std::uint8_t> statuses;
	bool itemBlocked = false, sprintUsed = false, gridFull = false, actingActed = false, enemy = false;
	std::uint16_t vehicle = 0, fuel = 0, linked = 0, weapon = 0, neededWeapon = 0, characterId = 1000;
	std::uint8_t fieldKind = 0;
	std::vector<HotKeyFighter> fighters;
	std::map<std::uint16_t, std::int32_t> bagCounts;
	std::vector<std::string> questions;
	// Set by Ask and empty until then; calling an empty std::function throws, so a test must first
	// make the interface ask something.
	std::function<void()> ok, cancel;
	std::vector<std::string> cellUses; // the map item and the inventory window's own use
	bool safeArea = false, leader = false;
	std::int32_t leaderId = 0;
	std::vector<std::uint16_t> battleSkills; // the skills handed to the battle field

	std::int32_t PlayerId() const override { return playerId; }
	bool GmHeadphonesOn() const override { return headphones; }
	std::string PlayerName() const override { return playerName; }
	std::uint16_t PlayerMap() const override { return map; }
	std::uint8_t ChatItemKind() const override { return chatItem; }
	bool ShortMemory() const override { return shortMemory; }
	// An unknown id gives an empty string, the same as a player entered with an empty name.
	std::string TaggedName(std::int32_t id) const override
	{
		const auto it = names.find(id);
		return it == names.end() ? std::string {} : it->second;
	}
	bool ChatBlocked(std::int32_t id) const override { return blocked.count(id) != 0; }
	bool ServerGroupFlag() const override { return serverGroup; }
	std::string ListedName(std::int32_t id) const override
	{
		const auto it = listed.find(id);
		return it == listed.end() ? std::string {} : it->second;
	}
	void OfferBlacklistName(std::int32_t id) override { blacklistOffers.push_back(id); }
	void ClearShopTicker() override { ++shopTickerClears; }
	// The question is logged before it is answered, and byName affects the log but not the answer.
	// A test can therefore check which kind of lookup was made.
	bool ChatBlacklisted(std::int32_t id, bool byName) const override
	{
		blacklistAsked.push_back({ id, byName });
		return blacklisted.count(id) != 0;
	}
	// Compares the whole text: with "bad" in dirty, "bad" is rejected but "bad word" passes.
	bool TextClean(std::string_view text) const override { return dirty.count(std::string(text)) == 0; }
	// Draws nothing and reports whether the pointer is on this speaker. The check against 0
	// matters because pointedFigure is 0 by default, and a line without a speaker would otherwise
	// count as pointed at.
	bool DrawSpeakerFigure(std::int32_t speakerId, std::uint8_t, std::int32_t, std::int32_t, bool) override
	{
		return speakerId != 0 && speakerId == pointedFigure;
	}
	void AddChatLog(std::string_view text) override { log.emplace_back(text); }
	void AddWhisperName(std::string_view name) override { whispers.emplace_back(name); }
	void ShowNotice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	// The three numbers are kept as ints in sending order, so a test can compare the list with
	// plain tuples such as { 13, 4, 0 }.
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override { sent.emplace_back(kind, sub, param); }
	void KeepLeaveFightSlot(bool second, std::int32_t slot) override { keptLeaveSlots.emplace_back(second, slot); }
	std::vector<std::pair<bool, std::int32_t>> keptLeaveSlots;
	// The fight test panel's pending slot and its medal OK.
	std::int32_t pendingSlot = 0;
	int medalConfirmed = 0;
	// Slot 0 doubles as "nothing pending", which is also what ClearPendingItem writes back.
	void SetPendingItemSlot(std::int32_t slot) override { pendingSlot = slot; }
	void ConfirmVictoryMedal() override { ++medalConfirmed; }
	void ClearPendingItem() override { pendingSlot = 0; }
	// Tells an item that is absent (no value) from one that is present with flag 0.
	std::optional<std::uint8_t> BagItemFlag(std::uint16_t id) const override
	{
		const auto it = bag.find(id);
		if (it == bag.end()) return std::nullopt;
		return it->second;
	}
	// Item data is looked up apart from the bag, so an item can be described here without the
	// player owning it.
	std::optional<HotKeyItemInfo> ItemInfo(std::uint16_t id) const override
	{
		const auto it = items.find(id);
		if (it == items.end()) return std::nullopt;
		return it->second;
	}
	std::optional<HotKeySkillInfo> SkillInfo(std::uint16_t id) const override
	{
		const auto it = skills.find(id);
		if (it == skills.end()) return std::nullopt;
		return it->second;
	}
	// Reads the same table as SkillInfo, so one entry in skills serves both and the icon cannot
	// disagree with the rest of the data.
	std::optional<std::int32_t> SkillIconNumber(std::uint16_t id) const override
	{
		const auto it = skills.find(id);
		if (it == skills.end()) return std::nullopt;
		return it->second.IconNumber;
	}
	bool SkillKnown(std::uint16_t id) const override { return known.count(id) != 0; }
	void DropKeyOnSkillMemory(std::uint16_t id) override { droppedOnMemory.push_back(id); }
	// The comma operator records the drop first and then gives the result, so a refused drop is
	// logged too. Targets are matched by address: a test must register the very control it drops
	// on, and the stored pointers are valid just as long as that control lives.
	bool DropKeyOnAutoPlayKey(const TJarvo_GrBasic &target, std::uint16_t id) override { return droppedOnAutoPlayKey.emplace_back(&target, id), autoPlayKeyTargets.count(&target) != 0; }
	std::uint8_t BattleState() const override { return battle; }
	std::uint8_t RunningMinigame() const override { return minigame; }
	bool InCityWar() const override { return cityWar; }
	std::int32_t PlayerSp() const override { return sp; }
	// Returns 0 for an item without a slot, so real slots in bagSlots should start at 1.
	std::int32_t BagSlotOf(std::uint16_t id) const override
	{
		const auto it = bagSlots.find(id);
		return it == bagSlots.end() ? 0 : it->second;
	}
	void UseItem(std::int32_t bagSlot) override { used.push_back(bagSlot); }
	void SetCursorKind(std::uint8_t kind) override { cursor = kind; }
	void SetMouseMode(std::uint8_t mode) override { mouseMode = mode; }
	std::uint8_t MouseMode() const override { return mouseMode; }
	std::uint8_t TeamRole() const override { return teamRole; }
	bool AutoReconnectArmed() const override { return armed; }
	bool AutoPlayOn() const override { return autoPlay; }
	bool AutoLogin() const override { return autoLogin; }
	void SetAutoLogin() override { autoLogin = true; }
	// The slot set by the test and the one stored by SetResumeItemSlot are separate fields, so
	// writing the second does not change the first.
	std::uint8_t AutoPlayItemSlot() const override { return autoPlaySlot; }
	void SetResumeItemSlot(std::uint8_t slot) override { resumeSlot = slot; }
	void ResetGameSession() override { events.emplace_back("ResetGameSession"); }
	void ResetServerSwitch() override { events.emplace_back("ResetServerSwitch"); }
	// Both arguments are folded into one text: 500 ms with ask set logs "Close after 500 asking".
	void CloseMainWindowAfter(std::uint32_t ms, bool ask) override
	{
		events.push_back("Close after " + std::to_string(ms) + (ask ? " asking" : " without asking"));
	}
	// The call is logged even when updaterStarts is false, so a failed start can still be told
	// from no attempt.
	bool StartUpdater() override { return events.emplace_back("StartUpdater"), updaterStarts; }
	void CloseOtherInstances() override { events.emplace_back("CloseOtherInstances"); }
	std::string MainCaption() const override { return caption; }
	bool ToggleWindow(std::string_view global) override
	{
		// Indexing adds a missing window as hidden, so the first toggle shows it and returns true,
		// and the second hides it and returns false.
		bool &shown = windows[std::string(global)];
		return shown = !shown;
	}
	// This toggle and the two after it leave a log entry but do not touch windows, so
	// WindowVisible does not reflect them.
	void ToggleStatusWindow() override { events.emplace_back("ToggleStatusWindow"); }
	void ToggleTeamWindow() override { events.emplace_back("ToggleTeamWindow"); }
	void ToggleSocialWindow() override { events.emplace_back("ToggleSocialWindow"); }
	bool WindowVisible(std::string_view global) const override
	{
		// Uses find because indexing would insert an entry, which a const method cannot do; a
		// window not yet mentioned counts as hidden.
		const auto it = windows.find(std::string(global));
		return it != windows.end() && it->second;
	}
	void HideWindow(std::string_view global) override { windows[std::string(global)] = false; }
	void ShowWindow(std::string_view global) override { windows[std::string(global)] = true; }
	// Writes the same entry as ShowWindow and HideWindow, so the map does not tell which of the
	// three calls was used.
	void SetWindowVisibleFlag(std::string_view global, bool visible) override { windows[std::string(global)] = visible; }
	void OpenStageMissionPage() override
	{
		// Leaves two traces: the call in events, and the form marked as shown so that a later
		// WindowVisible or ToggleWindow sees it open.
		events.emplace_back("OpenStageMissionPage");
		windows["Faspo_StageForm"] = true;
	}
	bool BattleFieldExists() const override { return battleField; }
	bool ActingFighterHasStatus(std::uint8_t status) const override { return statuses.count(status) != 0; }
	bool ActingFighterActed() const override { return actingActed; }
	bool PlayerItemUseBlocked() const override { return itemBlocked; }
	bool SprintBagUsed() const override { return sprintUsed; }
	// This answer and the next share gridFull, so a grid with free cells that still refuses a
	// certain item cannot be set up with these fields.
	bool InventoryGridHasFreeCell() const override { return !gridFull; }
	bool GridCellFreeFor(std::uint16_t) const override { return !gridFull; }
	// The same linked item is given whatever id is asked about; 0 is the default.
	std::uint16_t LinkedItemOf(std::uint16_t) const override { return linked; }
	std::uint16_t VehicleItem() const override { return vehicle; }
	// Without a vehicle no item counts as fuel. The check also keeps id 0 from matching the
	// default fuel of 0 in that case.
	bool VehicleTakesFuel(std::uint16_t id) const override { return vehicle != 0 && fuel == id; }
	std::uint16_t WeaponItem() const override { return weapon; }
	std::uint16_t SpecialSkillWeapon() const override { return neededWeapon; }
	std::uint8_t BattleFieldKind() const override { return fieldKind; }
	std::vector<HotKeyFighter> BattleFighters() const override { return fighters; }
	bool IsEnemyPlayer() const override { return enemy; }
	bool ActingFighterInSafeArea() const override { return safeArea; }
	bool PlayerLeadsTeam() const override { return leader; }
	std::int32_t TeamLeaderId() const override { return leaderId; }
	void ChooseBattleSkill(std::uint16_t id) override { battleSkills.push_back(id); }
	// A flat cost or a percentage is enough, and a skill missing from the table costs nothing.
	bool SkillCostsSp(std::uint16_t id) const override
	{
		const auto it = skills.find(id);
		return it != skills.end() && (it->second.SpCost != 0 || it->second.SpPercent != 0);
	}
	std::uint16_t PlayerCharacterId() const override { return characterId; }
	std::int32_t BagCountOf(std::uint16_t id) const override
	{
		const auto it = bagCounts.find(id);
		return it == bagCounts.end() ? 0 : it->second;
	}
	void UseMapItem(std::int32_t slot) override { cellUses.push_back("map " + std::to_string(slot)); }
	void UseCellItem(std::int32_t slot) override { cellUses.push_back("cell " + std::to_string(slot)); }
	// Runs neither answer: the test plays the user by calling ok or cancel. A second question
	// replaces both callbacks while questions keeps both texts. Whatever the callbacks refer to
	// must still exist when the test calls them.
	void Ask(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		questions.emplace_back(text);
		ok = std::move(onOk);
		cancel = std::move(onCancel);
	}
	std::vector<std::int32_t> TeamMemberIds() const override { return teamMembers; }
	// Records the id without removing it from teamMembers, so the member list stays as the test
	// set it.
	void ClearTeam(std::int32_t id) override { clearedTeams.push_back(id); }
	void StartPlayerAction(std::uint8_t action) override { actions.push_back(action); }
};

} // namespace orvel::test
