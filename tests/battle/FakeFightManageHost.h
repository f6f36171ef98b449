// A recording stand-in for what the battle manager asks of the client, for the battle and
// shell tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/FakeFieldHost.h"
#include "battle/TFightManage.h"

namespace orvel::test {

// The manager's requests are recorded here, while everything the battle field asks goes to the
// contained FakeFieldHost, so one object covers both levels and a test reads the field's records
// through field. Many commands without a value to check are noted by name in calls. The list keeps
// their order, and Called asks about a single name.
class FakeFightManageHost : public FightManageHost {
public:
	// This hands out a reference to a member, so the host has to outlive the manager and any field
	// made with it.
	FightFieldHost &FieldHost() override { return field; }
	void SendEntry(std::uint8_t Sub) override { sent.push_back(Sub); }
	void Notice(std::string_view Text, std::uint32_t Ms) override { notices.push_back({ std::string(Text), Ms }); }
	// The text is kept; the three bytes after it are dropped, so tests cannot check them here.
	void ChatLine(std::string_view Text, std::uint8_t, std::uint8_t, std::uint8_t) override { chat.emplace_back(Text); }
	void SetControlState(std::uint8_t State) override { controlStates.push_back(State); }
	void SetHoldFlag(std::uint8_t Value) override { holdFlag = Value; }
	void ResumeWaitingEvent() override { ++eventsResumed; }
	// The kind is recorded and the callback held until the test calls transitionDone. A second
	// start replaces the callback, while the kinds pile up in transitions.
	void StartTransition(std::uint8_t Kind, std::function<void()> Done) override
	{
		transitions.push_back(Kind);
		transitionDone = std::move(Done);
	}
	// After this the callback is empty, and calling it would throw std::bad_function_call; a test
	// compares it with nullptr instead.
	void ClearTransitionDone() override { transitionDone = nullptr; }
	bool ScreenStateIs2Or16() const override { return screenState2Or16; }
	void RestoreMapView() override { calls.emplace_back("RestoreMapView"); }
	void SaveMapView() override { calls.emplace_back("SaveMapView"); }
	void CenterMapOnPlayer() override { calls.emplace_back("CenterMapOnPlayer"); }
	void SetCursor(std::uint8_t Kind) override { cursor = Kind; }
	void ShowCommandButtons(bool) override { }
	void DropSlotEntry(std::int32_t Slot) override { droppedSlots.push_back(Slot); }
	void SetStatusFightMode(bool On) override { statusFightMode = On; }
	void SetChatFightMode(bool) override { }
	void HideBattleWindows() override { calls.emplace_back("HideBattleWindows"); }
	void HideFightWindows() override { calls.emplace_back("HideFightWindows"); }
	void HideMinimapFrame() override { calls.emplace_back("HideMinimapFrame"); }
	void ShowJudgeWindow() override { calls.emplace_back("ShowJudgeWindow"); }
	void UnloadPicture(std::string_view Name) override { unloaded.emplace_back(Name); }
	// The prefix keeps big pictures apart from plain ones while both share one list, so the order
	// of unloading stays visible.
	void UnloadBattleBigPicture(std::string_view Name) override { unloaded.push_back("big " + std::string(Name)); }
	void FreeBigPictures() override { unloaded.emplace_back("all big"); }
	void CancelSkillTarget() override { calls.emplace_back("CancelSkillTarget"); }
	std::uint8_t PendingAction() const override { return pending; }
	bool SceneForbidsPk() const override { return noPkScene; }
	bool PkSwitchedOff() const override { return pkOff; }
	bool InterServer() const override { return interServer; }
	bool PkBarOn() const override { return pkBar; }
	bool IsCupid(std::uint32_t Id) const override { return Id == cupidId; }
	std::optional<std::pair<std::int32_t, std::uint16_t>> MarkerEntry(std::int32_t Code) const override
	{
		// The first marker with the code wins, and the pair comes back whole, code included. With
		// no match the result is empty rather than a zero pair, so a stored value of 0 still
		// counts as found.
		for (const auto &m : markers)
			if (m.first == Code) return m;
		return std::nullopt;
	}
	void SetWatchRequest(bool On) override { watchRequest = On; }
	// An index past the list gives 0, the same as a place without a partner.
	std::uint32_t PartnerId(std::uint8_t N) const override { return N < partners.size() ? partners[N] : 0; }
	bool SkyMap() const override { return skyMap; }
	void SetGroundLayers(std::uint8_t Mode, std::string_view L1, std::string_view L2, std::string_view L3,
	    std::int32_t V1, std::int32_t V2) override
	{
		// The views may point at text that ends with the call, so the names are copied into
		// strings. The layers list is empty until the first call and holds three names afterwards,
		// unused ones as empty strings.
		groundMode = Mode;
		layers = { std::string(L1), std::string(L2), std::string(L3) };
		groundValues = { V1, V2 };
	}
	void LoadGroundMap(std::string_view Name) override { groundMap = std::string(Name); }
	void PrepareGround(std::uint8_t, std::int32_t) override { calls.emplace_back("PrepareGround"); }
	void FreeGround() override { calls.emplace_back("FreeGround"); }
	void PlayEntryLight() override { calls.emplace_back("PlayEntryLight"); }
	void CloseStarSky() override { calls.emplace_back("CloseStarSky"); }
	void EndMinigame() override { calls.emplace_back("EndMinigame"); }
	bool CastleWarOn() const override { return castleWar; }
	bool OnCastleMap() const override { return castleMap; }
	bool JoinWarFlag() const override { return joinWarFlag; }
	// A leave is recorded as 1 in the list that SendEntry fills, so the order of entries and
	// leaves is kept, but SendEntry(1) would look the same.
	void SendLeave() override { sent.push_back(1); }
	void SetResultStatus(std::uint8_t Status) override { resultStatus = Status; }
	std::uint8_t resultStatus = 0;

	// Tells whether the name was noted at least once, not how often or when; for the order, read
	// calls directly. The name must match the recorded text exactly, including case.
	bool Called(std::string_view Name) const
	{
		for (const std::string &c : calls)
			if (c == Name) return true;
		return false;
	}

	FakeFieldHost field;
	std::vector<std::uint8_t> sent;
	bool castleWar = false, castleMap = false, joinWarFlag = false;
	std::vector<std::pair<std::string, std::uint32_t>> notices;
	std::vector<std::string> chat;
	std::vector<std::uint8_t> controlStates;
	std::uint8_t holdFlag = 0;
	int eventsResumed = 0;
	std::vector<std::uint8_t> transitions;
	std::function<void()> transitionDone;
	bool screenState2Or16 = false;
	std::vector<std::string> calls;
	// Starting at 255 rather than 0 lets a test tell a cursor set to kind 0 from one that was
	// never set.
	std::uint8_t cursor = 255;
	std::vector<std::int32_t> droppedSlots;
	bool statusFightMode = false;
	std::vector<std::string> unloaded;
	std::uint8_t pending = 0;
	bool noPkScene = false, pkOff = false, interServer = false, pkBar = false, skyMap = false;
	std::uint32_t cupidId = 0;
	std::vector<std::pair<std::int32_t, std::uint16_t>> markers;
	bool watchRequest = false;
	// The parentheses matter: they make eleven zero entries, indexes 0 to 10, where braces would
	// make a single entry of value 11.
	std::vector<std::uint32_t> partners = std::vector<std::uint32_t>(11);
	std::uint8_t groundMode = 0;
	std::vector<std::string> layers;
	std::pair<std::int32_t, std::int32_t> groundValues;
	std::string groundMap;
};

} // namespace orvel::test
