// The timing of a crafting entry.
#include "actors/CraftingTime.h"

#include "data/DataTables.h"
#include "data/TFCompound2.h"

namespace orvel {

namespace {

// Turns a crafting entry into its total seconds, seconds left and bar width, from the recipe's
// minutes and the reductions. Keeps no state.
constexpr std::int32_t kBarWidth = 47;

} // namespace

CraftingTime CraftingTimeOf(const CraftingEntry &entry, std::int32_t slot, std::uint8_t timedMask,
    std::uint8_t speedLevel, std::int64_t sinceStartMs)
{
	std::int32_t d = 0;
	if (FCompound2 != nullptr) {
		const std::uint16_t index = FCompound2->FindRecipe(entry.ProductId, entry.MachineItemId);
		if (index != 0) d = FCompound2->RecordAt(index).Minutes * 60 * entry.CountMode;
	}
	if (slot >= 1 && slot <= 8 && (timedMask >> (slot - 1) & 1) != 0) d = d * 10 / 100;
	// Whole seconds, cut down at each reduction: 600 s in a timed slot gives 60, then level 5
	// gives 80 * 60 / 100 = 48.
	if (speedLevel > 0) d = (100 - 4 * speedLevel) * d / 100;
	CraftingTime t;
	t.TotalSeconds = d;
	// TotalSeconds is already stored, so it may stay 0; the minimum keeps the bar's division from
	// dividing by zero.
	if (d < 1) d = 1;
	const std::int64_t worked
	    = (static_cast<std::int64_t>(entry.ElapsedMs) + (sinceStartMs > 0 ? sinceStartMs : 0)) / 1000;
	t.RemainingSeconds = static_cast<std::int32_t>(d - worked);
	t.BarWidth = worked >= d ? kBarWidth : static_cast<std::int32_t>(kBarWidth * worked / d);
	return t;
}

} // namespace orvel
