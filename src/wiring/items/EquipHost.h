// The worn sets the item model changes, kept by the characters themselves (shell): holder 0
// the local player, 1..10 the partner in that slot. The equipment replies' look refresh,
// battle mirror, change report and the acting fighter's turn go to their owners here.
#pragma once

#include <cstdint>

#include "items/EquipHost.h"

namespace orvel {

class THuman;
class TEquip;

// The character of a holder; nullptr outside the game or for an empty partner slot.
THuman *EquipHolder(int holder);
TEquip *HolderWorn(int holder, int position);
TEquip *HolderRobot(int holder, int slot);

// The look refresh after an item left a worn place (robot false) or robot slot: an item
// drawn over the body (judged on the player) hands the body's tint back to the item at
// place 2. Answers the item whose look codes were used, 0 when the look stayed.
std::uint16_t RefreshHolderLook(int holder, const TEquip &item, bool robot, EquipHost::LeftFor reason);
// The holder's fighter follows the emptied place while a battle runs; a partner's fighter
// takes the rebuilt tint of RebuiltFrom (0: none).
void MirrorHolderToFighter(int holder, bool robot, int index, std::uint16_t rebuiltFrom);
void ReportHolderChange(int holder, std::uint16_t itemId, bool store);
void SaveHolderAttributes(int holder);

EquipPartner EquipPartnerOfSlot(int slot);
EquipFighter ActingEquipFighter();
// Marks the acting fighter's command given and moves the command input on.
void UseActingFighterTurn();
void ClearPlayerAutoTakeOffFlags();
void ShowRobotBodyIcon();
void RefreshStatusCharacter();

} // namespace orvel
