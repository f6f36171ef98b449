// Whether a pending hot key is needed on the character it is used on (main interface):
// the skill's target class or the item's two effect kinds against the character's values.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvel {

struct HotKeyUseTarget {
	bool self = false; // the player, else a partner
	std::uint8_t slot = 0; // the partner slot (0 the player)
	std::int32_t hp = 0, maxHp = 0, sp = 0, maxSp = 0;
	std::uint8_t loyalty = 0, petStat2 = 0;
};

struct HotKeyVerdict {
	bool send = false;
	std::string_view notice; // shown when not sent and not empty
	std::int32_t ms = 0;
};

// kind 1 item (with its effect kinds), 2 skill (with its target class); sourceSlot is
// whose key it is.
HotKeyVerdict HotKeySkillNeed(std::uint8_t targetClass, std::uint8_t sourceSlot, const HotKeyUseTarget &target);
HotKeyVerdict HotKeyItemNeed(const std::array<std::uint16_t, 2> &effects, const HotKeyUseTarget &target);

} // namespace orvel
