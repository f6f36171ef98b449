// Item effect text (player state and game rules): the final value of each of an owned
// item's two effects with its forge, set and plus bonuses and its attribute adjustments,
// the one-line summary the crafting windows show, and the effects text every window writes
// in its own style.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/ItemRecord.h"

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
	Stats, // the eleven stat effects (the hot-key hint, the goods of furniture, the stores)
	ItemText, // and Friend and Trust (this item effect text)
	Recipe, // and EXP (the recipe pop-up)
	StatLines, // and EXP, Lives, Anger, Fatigue and Hate (the item pop-up's stat lines, the auction house)
	StallGoods, // the stat lines' but EXP (a stall's goods)
};

// The name an effect code shows ("" for codes shown by value only).
const char *ItemEffectName(std::int32_t code, EffectNameSet names = EffectNameSet::ItemText);

// One of an item's effects as a window writes it.
struct ShownEffect {
	std::int32_t Code = 0;
	std::int32_t Stored = 100; // the value plus 100
	std::int32_t Adjust = 0; // added to the value (an attribute nibble)
	std::uint8_t SubKind = 0; // the item's, for the styles that mark a percentage by it
	// Added after the value, each as "+" and the bonus when above 0, only for a raising effect.
	std::array<std::int32_t, 3> Bonus {};
};

// How a window writes its effects: the windows differ in the names, what they pass over, the
// mark after a name and where the effects are joined.
struct EffectTextStyle {
	EffectNameSet Names = EffectNameSet::Stats;
	bool SkipsAbsent = false; // code 0 is passed over
	bool Skips73 = false; // code 73 is passed over (250 always is)
	bool SkipsUnnamed = false; // an effect without a name is passed over
	bool ZeroIsValue = false; // a stored 0 shows as -100, not as no value
	bool NameWithoutValue = false; // an effect without a value still writes its name
	bool TightColon = false; // ":" after every name, even an empty one; else ": " after a name
	bool PercentBySubKind = false; // "%" for EXP of sub-kind 113 and Bulletproof of 119, else after Bulletproof
	std::string_view AfterValue {}; // between the value and its bonuses
	std::string_view Separator = ", "; // before an effect when text precedes it
	bool SeparatorNeedsName = false; // only before an effect with a name
};

// The windows' styles. The crafting text passes over code 0, an absent effect that would
// only leave a separator behind.
inline constexpr EffectTextStyle kCraftingEffectStyle { .Names = EffectNameSet::ItemText, .SkipsAbsent = true,
	.Skips73 = true, .NameWithoutValue = true, .TightColon = true };
inline constexpr EffectTextStyle kGoodsEffectStyle { .NameWithoutValue = true, .TightColon = true,
	.SeparatorNeedsName = true };
inline constexpr EffectTextStyle kHotKeyEffectStyle { .Separator = " " };
inline constexpr EffectTextStyle kStatLineEffectStyle { .Names = EffectNameSet::StatLines, .Skips73 = true,
	.PercentBySubKind = true, .AfterValue = " " };
inline constexpr EffectTextStyle kAuctionEffectStyle { .Names = EffectNameSet::StatLines, .Skips73 = true,
	.PercentBySubKind = true };
inline constexpr EffectTextStyle kStallEffectStyle { .Names = EffectNameSet::StallGoods, .Skips73 = true,
	.NameWithoutValue = true, .TightColon = true, .SeparatorNeedsName = true };
inline constexpr EffectTextStyle kRecipeEffectStyle { .Names = EffectNameSet::Recipe, .Skips73 = true,
	.PercentBySubKind = true };
inline constexpr EffectTextStyle kStoreEffectStyle { .SkipsUnnamed = true, .ZeroIsValue = true };

// An item record's two effects, unadjusted and without bonuses.
std::array<ShownEffect, 2> RecordEffects(const rItemRec &item);

// The effects in order, joined as the style says.
std::string ItemEffectsText(std::span<const ShownEffect> effects, const EffectTextStyle &style);

void BuildItemEffectText(std::uint16_t itemId, int forgeLevel, int plusLevel, TItemEffectText &result,
    std::uint8_t attributeByte, std::uint16_t secondItemId);

} // namespace orvel
