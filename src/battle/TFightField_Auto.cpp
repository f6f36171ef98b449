// Automatic play in battle (battle fighters): the per-frame step for the acting fighter, its
// attack choice, reach verdicts, walking toward the target and sending the order.
#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"

namespace orvel {

void TFightField::RunAutoPlay() {}
void TFightField::AutoChooseAttack(std::int32_t, bool) {}
bool TFightField::AutoReachFighter(std::int32_t, std::uint16_t, std::int32_t, bool) { return false; }
bool TFightField::AutoReachStructure(std::int32_t, std::uint16_t, std::int32_t, bool) { return false; }
void TFightField::AutoActOnTarget(std::int32_t, std::uint16_t, bool) {}
void TFightField::AutoUseItemOnTarget(std::int32_t, std::uint16_t) {}
bool TFightField::IsAutoSkillAllowed(std::uint16_t, std::int32_t, std::int32_t) const { return false; }
bool TFightField::AutoKeepNearPlayer(std::int32_t) { return false; }
std::uint8_t TFightField::IsFighterOnAuto(std::int32_t) const { return 0; }
void TFightField::ApplyAutoPlaySet(const AutoPlaySetBytes &, std::int32_t) {}
void TFightField::PreselectRemoteCommands() {}
bool TFightField::AutoTakeOffWorn(std::uint8_t, std::int32_t) { return false; }
bool TFightField::AutoPickBagItem(std::uint16_t, std::int32_t) { return false; }
std::uint8_t TFightField::OwnPartnerListSlot(std::int32_t) const { return 0; }
void TFightField::ChooseAutoTarget(std::int32_t, std::uint16_t) {}
bool TFightField::UseLockedTarget(std::int32_t, std::uint16_t) { return false; }
void TFightField::ChooseNearestHostileStructure(std::int32_t, std::uint16_t) {}
void TFightField::SearchApproachCell(std::int32_t, GridCell, GridCell &, bool, bool, bool, std::uint16_t) {}
void TFightField::WalkablePathEnd(std::int32_t, GridCell, GridCell &, bool) {}
void TFightField::ChooseSkill(std::uint16_t, bool, std::int32_t) {}
void TFightField::CancelSkillChoice() {}
void TFightField::ChooseItem(std::uint16_t, std::int32_t) {}
TFightHum *TFightField::ActingFighter() { return ActingSlot >= 1 && ActingSlot < FieldSlots ? &Fighter(ActingSlot) : nullptr; }
std::int32_t TFightField::FindColumnFighter(std::uint8_t, std::int32_t) const { return 0; }
std::int32_t TFightField::FindSideFighter(std::uint8_t, std::int32_t, std::uint8_t, bool, std::uint16_t) const { return 0; }
void TFightField::SendAutoSkill(std::int32_t, std::uint16_t, std::int32_t, std::int32_t) {}
void TFightField::SendAutoItem(std::int32_t, std::uint16_t, std::int32_t, std::int32_t) {}
bool TFightField::AutoPartnerHoldsPlace(std::int32_t) { return false; }
bool TFightField::AutoPlayerHoldsPlace(std::int32_t) { return false; }

} // namespace orvel
