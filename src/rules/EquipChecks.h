// Equip, teleport and item-lock checks (player state and game rules): whether the local
// player or one of its partners may put an item on, whether the player may teleport
// now, and whether the item lock forbids an item action. Each shows its reason in the
// notice window when asked and changes nothing.
#pragma once

#include <cstdint>

namespace orvel {

// Body-type restriction byte of an item against a player's body type and element byte,
// and against a partner NPC's model, attack-type and restriction bytes.
bool PlayerBodyRestrictionAllows(std::uint8_t code, std::uint8_t bodyType, std::uint8_t element);
bool PartnerBodyRestrictionAllows(
    std::uint8_t code, std::uint8_t model, std::uint8_t attackType, std::uint8_t restriction);

bool CanEquipItem(std::uint16_t itemId, bool showMessage);
bool CanPartnerEquipItem(int partnerSlot, std::uint16_t itemId, bool showMessage);
// The first bar that holds shows its notice; always shown.
bool IsTeleportBlocked();
// The same bars for a trip to a guild stronghold, without the map tests and the second
// quest test.
bool IsStrongholdTripBlocked();
// The stronghold trip from the alliance window: a vehicle refuses in place of a team.
bool IsAllianceStrongholdTripBlocked();
bool IsItemActionLocked(int action, bool showMessage, std::uint8_t subKind);
inline bool IsMallBuyLocked(bool showMessage) { return IsItemActionLocked(1, showMessage, 1); }

} // namespace orvel
