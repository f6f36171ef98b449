// The compounding and making table (data tables subsystem).
#include "data/TFCompound2.h"

#include <algorithm>

namespace orvel {

bool TFCompound2::ReadFile()
{
	return table_.Load(
	    Spec, [](const rCompound2Rec &r) { return r.MainId; }, true);
}

std::uint16_t TFCompound2::FindRecipe(std::uint16_t mainId, std::uint16_t secondId) const
{
	std::uint16_t first = table_.Find(mainId);
	if (first == 0 || secondId == 0) return first;
	for (int i = first; i <= table_.Count(); ++i) {
		const rCompound2Rec &r = table_.At(i);
		if (r.MainId == mainId && r.SecondId == secondId) return static_cast<std::uint16_t>(i);
	}
	return 0;
}

std::uint16_t TFCompound2::FindFrom(std::uint16_t key, int start) const
{
	for (int i = std::max(start, 1); i <= table_.Count(); ++i) {
		if (table_.At(i).SecondId == key) return static_cast<std::uint16_t>(i);
	}
	return 0;
}

std::uint16_t TFCompound2::FindBySecondWord(std::uint16_t key) const
{
	for (int i = table_.Count(); i >= 1; --i) {
		if (table_.At(i).ToolId == key) return table_.At(i).MainId;
	}
	return 0;
}

} // namespace orvel
