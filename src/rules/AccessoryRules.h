// Accessory stacking rules (player state and game rules): which of a partner's accessory
// slots 7..11 the equipment totals pass over, a second copy of an accessory, or a weaker
// one of a family while a stronger one is worn.
#pragma once

namespace orvel {

class RuleHuman;

// Both false for a character id of 0, a slot outside 7..11, an empty slot or an item the
// item table does not know.
bool IsDuplicateAccessory(const RuleHuman &c, int slot);
bool IsOutrankedAccessory(const RuleHuman &c, int slot);

} // namespace orvel
