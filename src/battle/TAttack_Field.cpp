// The battle field's action objects.
#include "battle/TAttack_Field.h"

#include <cstddef>

#include "battle/TFightField.h"
#include "battle/TFightField_Recv.h"
#include "data/DataTables.h"

namespace orvel {

FieldActionSet::FieldActionSet(TFightField &Field)
    : field_(Field)
{
	for (std::int32_t s = 0; s < SlotCount; ++s)
		actions_[static_cast<std::size_t>(s)] = std::make_unique<TAttack>(*this, s);
}

FieldActionSet::~FieldActionSet()
{
	// The field is going: the actions are freed without touching its fighters (no one
	// leaves or goes back to rest any more).
	closing_ = true;
	for (auto &a : actions_)
		a.reset();
}

// An action that ends the battle (an escape's leave on a sky map) frees the field only
// once the action has returned, so neither the action nor its performance outlives it.
void FieldActionSet::Update(std::int32_t Slot)
{
	const BattleFieldWork work;
	if (TAttack *a = Action(Slot)) a->Update();
}

void FieldActionSet::StartEntry(std::int32_t Slot) { Start(Slot, ActionEnter, Slot); }

void FieldActionSet::Clear(std::int32_t Slot)
{
	const BattleFieldWork work;
	if (TAttack *a = Action(Slot)) a->Clear();
}

void FieldActionSet::Start(std::int32_t Slot, std::int32_t Kind, std::int32_t Target)
{
	const BattleFieldWork work;
	if (TAttack *a = Action(Slot)) a->Start(Kind, Target);
}

TFightHum *FieldActionSet::Fighter(std::int32_t Slot)
{
	if (closing_ || Slot < 0 || Slot >= SlotCount) return nullptr;
	return field_.Fighters[static_cast<std::size_t>(Slot)].get();
}

TAttack *FieldActionSet::Action(std::int32_t Slot)
{
	return !closing_ && Slot >= 0 && Slot < SlotCount ? actions_[static_cast<std::size_t>(Slot)].get() : nullptr;
}

std::uint8_t &FieldActionSet::EntrySoundPlaying() { return field_.EntrySoundPlaying; }

std::int32_t FieldActionSet::BattleMapId() const { return field_.BattleMap; }

bool FieldActionSet::SkillCostsEnergy(std::uint16_t SkillId) const
{
	return FSkill != nullptr && FSkill->HasSkillWord122(SkillId);
}

bool FieldActionSet::IsNpcType2(std::uint32_t NpcId) const
{
	return FNpc != nullptr && NpcId <= 65535 && FNpc->IsNpcType2(static_cast<std::uint16_t>(NpcId));
}

void FieldActionSet::CellPoint(std::int32_t X, std::int32_t Y, std::int32_t &PixelX, std::int32_t &PixelY) const
{
	if (const rFightCell *c = field_.Cell(X, Y)) {
		PixelX = c->CenterX;
		PixelY = c->CenterY;
	}
}

} // namespace orvel
