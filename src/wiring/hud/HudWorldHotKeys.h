// The shell's answers to the hot-key bar and the chat panes (wiring): the item and skill records, the
// bag, the local player's skills, SP, weapon and vehicle, and the item use, read from the
// item model, the data tables and the characters; the battle questions from the battle
// field and its acting fighter. The chat panes' speaker figures are drawn from the local player and the map's players.
#pragma once

#include <memory>

#include "hud/HudWorld.h"

namespace orvel {

class THuman;

class ShellHotKeyWorld : public HudWorld {
public:
	ShellHotKeyWorld();
	~ShellHotKeyWorld() override;
	bool DrawSpeakerFigure(
	    std::int32_t speakerId, std::uint8_t channel, std::int32_t x, std::int32_t y, bool onChatWindow) override;
	// The speaker's figure dressed for a chat line, or none when nothing knows a drawable one.
	THuman *DressSpeakerFigure(std::int32_t speakerId, std::uint8_t channel);
	std::optional<std::uint8_t> BagItemFlag(std::uint16_t id) const override;
	std::optional<HotKeyItemInfo> ItemInfo(std::uint16_t id) const override;
	std::optional<HotKeySkillInfo> SkillInfo(std::uint16_t id) const override;
	std::optional<std::int32_t> SkillIconNumber(std::uint16_t id) const override;
	bool SkillKnown(std::uint16_t id) const override;
	std::uint16_t SpecialSkillId() const override;
	std::uint8_t MasterySkillLevel() const override;
	std::int32_t PlayerSp() const override;
	std::int32_t BagSlotOf(std::uint16_t id) const override;
	std::int32_t BagCountOf(std::uint16_t id) const override;
	void UseItem(std::int32_t bagSlot) override;
	void UseCellItem(std::int32_t bagSlot) override;
	void UseMapItem(std::int32_t bagSlot) override;
	bool InventoryGridHasFreeCell() const override;
	bool GridCellFreeFor(std::uint16_t id) const override;
	std::uint16_t LinkedItemOf(std::uint16_t id) const override;
	std::uint16_t VehicleItem() const override;
	bool VehicleTakesFuel(std::uint16_t fuelId) const override;
	void SetToolMode(std::uint8_t variant) override;
	std::uint16_t SpecialSkillWeapon() const override;
	std::uint16_t WeaponItem() const override;
	bool SkillCostsSp(std::uint16_t id) const override;
	std::uint16_t PlayerCharacterId() const override;
	std::uint8_t MapRestrictionKind() const override;
	bool SceneBarsMedal() const override;
	bool SceneForbidsTeams() const override;
	bool IntroQuestDone() const override;
	bool OnCityOrCastleEditMap() const override;
	std::vector<std::int32_t> TeamMemberIds() const override;
	std::uint8_t PlayerHouseArea() const override;
	bool ActingFighterHasStatus(std::uint8_t status) const override;
	bool ActingFighterActed() const override;
	bool ActingFighterInSafeArea() const override;
	std::vector<HotKeyFighter> BattleFighters() const override;
	bool BattleSkillUsableNow(std::uint16_t id) const override;
	bool BattleRefusesSkill(std::uint16_t id) const override;
	bool BattleSkillConsumableOk(std::uint16_t id) const override;
	void ChooseBattleItem(std::uint16_t id, std::int32_t bagSlot) override;
	void ChooseBattleSkill(std::uint16_t id) override;
	void EndActingFighterTurn() override;
	void CommandFromActingFighterCell() override;
	void DropActingFighterCommand() override;

private:
	std::unique_ptr<THuman> speakerFigure_; // the one figure every chat pane draws speakers with
	std::unique_ptr<THuman> listedFigure_; // speakers known only from the world or friend list
};

} // namespace orvel
