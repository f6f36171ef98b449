// Item-set and pet rules (player state and game rules): the nine pet kinds, the set
// numbers of set items and the pets they suit, paired items, NPC item groups and the
// small item and job classifications that the totals, pop-ups and windows share.
#pragma once

#include <cstdint>

namespace orvel {

int PetKindOfNpcId(std::uint32_t npcId); // 1..9, 0 for any other NPC
std::uint16_t NpcIdOfPetKind(int kind); // 0 outside 1..9
bool IsBasicPetNpc(std::uint32_t npcId);
int SetNumberOfItem(std::uint16_t itemId); // 1..12, 20 for the wildcards, 0 for none
bool IsSameSetLow(std::uint16_t itemA, std::uint16_t itemB);
bool IsSameSetHigh(std::uint16_t itemA, std::uint16_t itemB);
bool IsSetItemForPet(std::uint32_t npcId, std::uint16_t itemId);
bool IsHighSetItemForPet(std::uint32_t npcId, std::uint16_t itemId);
bool IsPairedItem(std::uint16_t itemA, std::uint16_t itemB);
bool IsPairedItemForPet(std::uint32_t npcId, std::uint16_t itemId);
bool IsSet6OrWildItem(std::uint16_t itemId);
// The item is one of the six of the NPC's item group (its record's group number).
bool IsNpcGroupItem(std::uint32_t npcId, std::uint16_t itemId);
bool IsForgeListItem(std::uint16_t itemId);
bool IsPartnerWeaponItem(std::uint16_t itemId);
constexpr bool IsJobSuitItem(std::uint16_t itemId) { return itemId >= 21191 && itemId <= 21194; }
constexpr int CityCardKind(std::uint16_t itemId) { return itemId >= 34465 && itemId <= 34467 ? itemId - 34464 : 0; }
constexpr std::uint16_t CityCardItemId(int kind)
{
	return kind >= 1 && kind <= 3 ? static_cast<std::uint16_t>(34464 + kind) : 0;
}
bool IsMallSpecialItem(std::uint16_t itemId);
int UtensilLevelOf(std::uint16_t itemId, int mode);
constexpr int PetVariantOf(std::uint32_t npcId, int value, int mode)
{
	return mode != 1 && mode != 2 && (npcId == 12007 || npcId == 12017) ? 2 : value;
}
constexpr bool IsPartnerNpc14230(std::uint32_t npcId) { return npcId == 14230; }
bool JobsCompatible(int jobA, int jobB);
constexpr bool IsSecondCareerJob(std::uint8_t job) { return job >= 7 && job <= 10; }
// The high nibble read as sign (bit 7) and magnitude (bits 4..6).
constexpr int SignedNibble(std::uint8_t b)
{
	const int magnitude = (b >> 4) & 7;
	return (b & 0x80) != 0 ? -magnitude : magnitude;
}
// which 1: the high value, 2: the low nibble's; 0 for byte 0 and other which.
constexpr int SignedNibbleOf(std::uint8_t b, int which)
{
	if (b == 0) return 0;
	if (which == 1) return SignedNibble(b);
	if (which == 2) return SignedNibble(static_cast<std::uint8_t>(b << 4));
	return 0;
}
constexpr bool IsSecondSlotOf(int slotA, int slotB) { return slotB >= 1 && slotB <= 6 && slotA == slotB + 6; }
constexpr int MaxLevelOfRebirth(int rebirths) { return rebirths < 1 ? 195 : 200; }
constexpr int TotalLevel(int level, int rebirths) { return level + 120 * rebirths; }
constexpr int EquipSlotOfItemKind(std::uint8_t kind)
{
	if (kind >= 11 && kind <= 16) return kind - 10;
	if (kind == 17) return 7;
	if (kind == 18) return 12;
	return 0;
}
int SpecialItemSlot(std::uint16_t itemId);
constexpr bool IsCode257Group(std::int32_t v) { return v == 257 || v == 259 || v == 260; }
constexpr bool IsCode1245(std::int32_t v) { return v == 1 || v == 2 || v == 4 || v == 5; }
constexpr bool IsNotCode1224(std::int32_t v) { return v != 1 && v != 2 && v != 24; }
void ApplyGradeToId(std::uint16_t &id, int grade);

} // namespace orvel
