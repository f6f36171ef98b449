// The pieces the equipment totals of the local player's kind and of partners share
// (player state and game rules): the accumulators, the item look-up, the effect counts
// and the bonuses by count. Private to the rules.
#pragma once

#include <array>
#include <cstdint>

#include "data/ItemRecord.h"

namespace orvel {

class RuleHuman;
class TCalculator;

namespace equip {

inline constexpr int kBonusCodes[] = { 207, 208, 210, 211, 214, 215, 216 };

bool IsBonusCode(int code);
// The record of a nonzero id the item table knows, else nullptr.
const rItemRec *KnownItem(std::uint16_t id);
// RefineBonusTable at a refine level 0..10; 0 outside.
std::int32_t RefineBonus(int level);

// The 256 accumulators by attribute code; codes beyond them from a data file are not
// totalled (they would fall outside the table).
struct Totals {
	std::array<std::int64_t, 256> v {};
	void Add(int code, std::int64_t amount);
	std::int64_t At(int code) const { return v[static_cast<std::size_t>(code)]; }
};

// one for a count of 1, two for 2, else 0.
constexpr std::int32_t ByCount(int n, std::int32_t one, std::int32_t two) { return n == 1 ? one : n == 2 ? two : 0; }

// The positive effects whose code is a bonus code, and those whose code is not 250.
struct PositiveEffects {
	int bonusCodes = 0;
	int not250 = 0;
};
PositiveEffects CountPositive(const rItemRec &r);
// Twice the inlay item's grade for one positive effect, the grade for two; 0 without an
// inlay of class 52.
std::int32_t InlayBonusOf(std::uint16_t inlayId, const PositiveEffects &n);
// The set bonus of a wildcard piece (set 20) in worn slot `slot`: the largest count of
// another set among the other worn pieces, mapped 1, 3, 5, 9, 15.
int WildcardSetBonus(const RuleHuman &c, int slot, std::uint16_t id);

// Adds each total of the seven bonus codes to the character's value; the maximum HP and
// SP follow their bonus only when apply is set.
void AddTotalsToBonuses(const TCalculator &calc, RuleHuman &c, const Totals &totals, bool apply);
// Sets the seven bonus values to the totals; 207 and 208 only when passHpSp is set.
void SetBonusesToTotals(RuleHuman &c, const Totals &totals, bool passHpSp);

} // namespace equip
} // namespace orvel
