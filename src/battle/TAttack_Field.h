// The battle field's action objects (battle fighters and actions): one TAttack per slot
// 0..100, and the field as the actions see it. The field holds one set; its update steps a
// slot's action, its set-up starts the entry and its slot changes clear an action.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/TAttack.h"

namespace orvel {

class TFightField;

class FieldActionSet final : public AttackField {
public:
	static constexpr std::int32_t SlotCount = 101;

	explicit FieldActionSet(TFightField &Field);
	~FieldActionSet() override;
	FieldActionSet(const FieldActionSet &) = delete;
	FieldActionSet &operator=(const FieldActionSet &) = delete;

	// The field's per-frame step of a slot, the entry of a fighter set up, and the
	// clearing of a slot handed out anew or at a new round.
	void Update(std::int32_t Slot);
	void StartEntry(std::int32_t Slot);
	void Clear(std::int32_t Slot);
	// Starts an action kind on a slot against a target; slots outside 0..100 are passed over.
	void Start(std::int32_t Slot, std::int32_t Kind, std::int32_t Target);

	TFightHum *Fighter(std::int32_t Slot) override;
	TAttack *Action(std::int32_t Slot) override;
	std::uint8_t &EntrySoundPlaying() override;
	std::int32_t BattleMapId() const override;
	bool SkillCostsEnergy(std::uint16_t SkillId) const override;
	bool IsNpcType2(std::uint32_t NpcId) const override;
	void CellPoint(std::int32_t X, std::int32_t Y, std::int32_t &PixelX, std::int32_t &PixelY) const override;
	TFightField *BattleField() override { return &field_; }

private:
	TFightField &field_;
	std::array<std::unique_ptr<TAttack>, SlotCount> actions_;
	bool closing_ = false;
};

} // namespace orvel
