// The client's own forging and repair rules (item services): what may be forged, the
// forging bonus of a level, and the repair tools' kinds and texts. The server decides;
// these only spare a request the server would refuse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

struct rItemRec;
class TFItem;

// The highest forging level.
inline constexpr std::uint8_t kMaxForgeLevel = 10;

// Items that may be forged although their record word 413 is set.
bool IsForgeListedItem(std::uint16_t itemId);

// A refusal: the notice text and its time; an empty text refuses silently.
struct CraftRefusal {
	std::string Text;
	int Ms = 0;
	bool operator==(const CraftRefusal &) const = default;
};

// The forging rules of one item at a forging level, in their order; Refused stays false
// when it may be forged.
struct ForgeCheck {
	bool Refused = false;
	CraftRefusal Why;
};
ForgeCheck CheckForgeItem(const TFItem &items, std::uint16_t itemId, std::uint8_t forgeLevel);
// The record rules of forging (kind, word 413, job suits, flag 0x200, a positive forging
// effect), shared by the forging transfer; the item must be in the table.
bool ForgeableRecord(const TFItem &items, std::uint16_t itemId);

// "<name> forged to max", cut to 26 bytes without splitting a character.
std::string ForgedToMaxText(std::string_view name);

// The forging bonus of an item at a level: the level's table value, halved when both
// effects take it, 0 when none does or the item is no equipment.
int ForgeBonus(const rItemRec &rec, std::uint8_t level);

// Repair tools: 0 any, 1 general kit, 2 gun kit, 3 fine kit.
std::uint8_t RepairKindOf(std::uint16_t toolId);
// The notice after a repair of an item of that wear.
std::string RepairDoneText(std::uint8_t kind, std::string_view name, std::uint8_t wear);
// The kind's own rules for an item: Stop with its own text (a firearm under kinds 1 and 3,
// anything but a firearm under kind 2), or Refused for the general "Can't place" (an item
// with a uses count under kinds 1 and 3).
struct RepairKindCheck {
	bool Stop = false; // refused with its own text
	bool Refused = false; // refused with "Can't place"
	CraftRefusal Why;
};
RepairKindCheck CheckRepairKind(std::uint8_t kind, const rItemRec &rec);

// The items 22152..22168, 22176 and 22177.
constexpr bool IsItem22152Group(std::uint16_t id) { return (id >= 22152 && id <= 22168) || id == 22176 || id == 22177; }
// One signed step of an effect-steps byte: the high nibble for effect 1, the low for 2; bit 3
// of the nibble is the sign, bits 0..2 the size. 0 for a steps byte of 0.
constexpr int GetEffectStep(std::uint8_t steps, int which)
{
	const int nibble = which == 1 ? steps >> 4 : steps & 0x0F;
	return (nibble & 8) != 0 ? -(nibble & 7) : nibble & 7;
}

// Weapon classes that share looks: both 1..10 and in {1, 2, 3, 6, 7, 8, 9}, both 4, or
// both in {5, 10}.
bool IsSameWeaponGroup(std::uint8_t a, std::uint8_t b);
// Looks a sewing kit may give any weapon class.
bool IsFreeLook(std::uint16_t id);
// A target's model group against a design's: whether the design's look fits.
bool ModelGroupsMatch(std::uint8_t target, std::uint8_t design);

} // namespace orvel
