// What the timed-effect status bar reads and asks of the game (battle organisation's
// neighbour, the timed-effect bar): the player's effect bytes once a frame, the item
// table, the battle field's state for the context buttons, and the actions its clicks
// start. Auto-play is reached through its own narrow control.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

// Auto-play as the bar sees it: whether it runs, and stopping it.
class AutoPlayControl {
public:
	virtual ~AutoPlayControl() = default;
	virtual bool Running() const = 0;
	virtual void Stop() = 0;
};

// The player's state the effect pass tests, taken once a frame.
struct TimeEffectFacts {
	std::uint8_t expPotion = 0, expPotionKind = 0, expPotionPaused = 0;
	std::uint8_t clover = 0, spaPack = 0, hourglass = 0, hourglassMask = 0, warStronghold = 0, dogBone = 0;
	std::uint8_t mercContract = 0, protect = 0, instanceState = 0;
	bool instanceMap = false, placeMap = false, recruitMap = false;
	std::uint8_t sceneFlags = 0;
	std::uint16_t map = 0;
	std::uint8_t castleFight = 0, effect17 = 0, effect17Second = 0, leaveFight = 0, cityBattle = 0;
	bool cityMap = false, minigame = false, houseMap = false, ordinaryHouseArea = false;
	std::uint8_t fightState = 0, teamState = 0;
	std::uint32_t houseWork = 0;
	std::int32_t statsBoost = 0;
	std::uint8_t riceBall = 0, expBonus2 = 0, personalExp = 0, personalExpPaused = 0, legionStronghold = 0;
	std::uint8_t hypnotic = 0, hypnoticPaused = 0, memoryBooster = 0, memoryBoosterPaused = 0;
	bool castleEditMap = false, castleWatching = false, schedule = false, cityViewing = false;
	std::uint8_t island = 0, equipProtect = 0, equipProtectPaused = 0;
	std::array<std::uint16_t, 4> expBonusIds {}; // 1..3
	bool structBarVisible = false;
	std::int32_t structBarWidth = 0;
};

// The battle field as the context buttons see it.
struct TimeEffectBattleFacts {
	bool fieldExists = false, groundReady = false;
	std::int32_t actingSlot = 0;
	bool autoFlag = false, slot1OnCommandingSide = false, warBattle = false, cityWarBattle = false;
	std::uint8_t kindByte = 0;
	bool warCommand = false, anyAutoEntry = false, remoteControl = false, playerInCityWar = false;
	bool teamLeaderOther = false; // in a team whose leader is someone else
};

class TimeEffectHost {
public:
	virtual ~TimeEffectHost() = default;
	virtual TimeEffectFacts Facts() = 0;
	virtual TimeEffectBattleFacts BattleFacts() = 0;
	virtual void ClearLeaveFight() = 0;
	virtual void ClearWarStronghold() = 0;

	// ---- The item table and pictures.
	virtual std::int32_t ItemIcon(std::uint16_t item) = 0;
	virtual std::string ItemName(std::uint16_t item) = 0;
	virtual std::int32_t ItemEffectValue(std::uint16_t item) = 0; // the record's value less 100
	virtual bool ItemNamedInHint(std::uint16_t item) = 0; // the record's byte at 416
	virtual std::uint16_t UtensilItem(int record) = 0; // the house utensils 1..5, 0 none
	// The main button bar's castle-fight button: its swapped picture on or off.
	virtual void SetCastleFightButton(bool swapped) = 0;

	// ---- The clicks' actions.
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual void SendRaw(std::string_view body) = 0;
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void Ask(std::string_view text, std::function<void()> ok) = 0;
	virtual void ShowWindow(std::string_view name) = 0;
	virtual void ForageRequest() = 0;
	virtual void AskEnterInstance() = 0;
	virtual void AskLeaveInstance() = 0;
	virtual void AskLeaveShip() = 0;
	virtual void AskLeaveStronghold() = 0;
	virtual void RequestBodyChange() = 0;
	virtual void LeaveFight() = 0;
	virtual void AskTeleportToIsland() = 0;
	virtual void OpenPlayerMenuOverIcon(std::int32_t x, std::int32_t y) = 0;

	// ---- The context buttons' actions.
	virtual void LeaveSpectating() = 0;
	virtual void JoinWatchedBattle() = 0;
	virtual void CommandAllFighters(std::uint16_t skill) = 0;
	virtual void CancelAllAuto() = 0;
	virtual void ShowTownTactics() = 0;
	virtual void AskRetreatAll() = 0;
	virtual void AskFastFinish() = 0;
};

} // namespace orvel
