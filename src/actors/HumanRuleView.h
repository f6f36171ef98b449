// A character as the rules read it (characters subsystem): the attributes, worn items and
// the few fields the formulas and character tests look at, read from the character live.
#pragma once

#include "rules/RuleActors.h"

namespace orvel {

class THuman;

class HumanRuleView final : public RuleHuman {
public:
	explicit HumanRuleView(const THuman &h)
	    : h_(h)
	{
	}
	std::int32_t GetAttr(int code) const override;
	void SetAttr(int, std::int32_t, std::int32_t) override { }
	void SetEquipBonusField(int, std::int32_t) override { }
	std::int32_t Id() const override;
	std::uint8_t Kind() const override;
	std::int32_t NpcId() const override { return Id(); }
	std::string Name() const override;
	std::uint8_t BodyType() const override;
	std::uint8_t LookByte() const override;
	RuleEquip LookItem(int slot) const override;
	RuleEquip EquipItem(int slot) const override;
	std::uint16_t LookItemId(int slot) const override;
	std::uint16_t EquipItemId(int slot) const override;
	std::uint16_t TransformNpcId() const override;
	bool RobotForm() const override;
	std::uint16_t VehicleItem() const override;
	bool DrawFormTest() const override { return false; }
	std::uint8_t PartnerNumber() const override { return 0; }
	bool InCage() const override { return false; }
	bool SkillEnabled(int) const override { return false; }
	std::uint8_t Fatigue() const override { return 0; }
	void SetFatigue(std::uint8_t) override { }
	void SetExTrainValue(std::uint8_t) override { }
	std::uint8_t StateByte() const override { return 0; }
	std::int32_t ScreenX() const override;
	std::int32_t ScreenY() const override;

private:
	const THuman &h_;
};

} // namespace orvel
