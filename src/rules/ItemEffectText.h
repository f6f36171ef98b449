// Item effect text (player state and game rules): the final value of each of an owned
// item's two effects with its forge, set and plus bonuses and its attribute adjustments,
// and the one-line summary the crafting windows show.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvel {

// Entries 1 and 2 of the arrays are used.
struct TItemEffectText {
	std::string Text;
	std::array<std::string, 3> Detail;
	std::array<std::int32_t, 3> Total {};
	std::array<std::int32_t, 3> Code {};
	std::array<std::int32_t, 3> Base {};
	std::array<std::int32_t, 3> Attr {};
	std::int32_t ForgeBonus = 0;
	std::int32_t SetBonus = 0;
	std::int32_t PlusBonus = 0;
};

// Which windows' names: each names a set of the effect codes, the other codes showing by
// value only.
enum class EffectNameSet : std::uint8_t {
	Stats, // the eleven stat effects (the hot-key hint, the goods of furniture)
	ItemText, // and Friend and Trust (this item effect text)
	Recipe, // and EXP (the recipe pop-up)
	StatLines, // and EXP, Lives, Anger, Fatigue and Hate (the item pop-up's stat lines)
};

// The name an effect code shows ("" for codes shown by value only).
const char *ItemEffectName(std::int32_t code, EffectNameSet names = EffectNameSet::ItemText);

void BuildItemEffectText(std::uint16_t itemId, int forgeLevel, int plusLevel, TItemEffectText &result,
    std::uint8_t attributeByte, std::uint16_t secondItemId);

} // namespace orvel
