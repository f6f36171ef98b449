// The building table (data tables subsystem).
#include "data/TFBuilding.h"

#include <algorithm>
#include <cmath>

#include "data/TableServices.h"

namespace orvel {

bool TFBuilding::ReadFile()
{
	available_.fill(0);
	return table_.Load(Spec, [](const rBuildingRec &r) { return r.Id; });
}

std::int32_t TFBuilding::GetBuildingCost(std::uint16_t id, std::int32_t level) const
{
	if (IndexOfId(id) == 0) return 1;
	const rBuildingRec &r = GetBuildingRecord(id);
	double base = r.CostBase;
	double cost = base + base * r.CostFactor * level;
	if (!(cost > 0)) // also a factor that is not a number
		return 0;
	return cost >= 65535 ? 65535 : static_cast<std::int32_t>(cost);
}

std::int32_t TFBuilding::GetBuildingStat(std::uint16_t id, int statKind, std::int32_t level, int) const
{
	if (IndexOfId(id) == 0 || statKind < 1 || statKind > 5) return 0;
	const TBuildingStat &s = GetBuildingRecord(id).Stats[static_cast<std::size_t>(statKind - 1)];
	if (!calculator_) return s.Base;
	return calculator_->ScaleByLevel(s.Base, level, s.Factor, s.Exponent);
}

std::uint16_t TFBuilding::FindByWord35(std::uint16_t key, int start) const
{
	for (int i = std::max(start, 1); i <= table_.Count(); ++i) {
		if (table_.At(i).Producer == key) return static_cast<std::uint16_t>(i);
	}
	return 0;
}

void TFBuilding::SetAvailable(int index, bool available)
{
	if (index >= 1 && index <= 100) available_[static_cast<std::size_t>(index)] = available ? 1 : 0;
}

bool TFBuilding::IsAvailable(int index) const
{
	return index >= 1 && index <= 100 && available_[static_cast<std::size_t>(index)] != 0;
}

std::int32_t TFBuilding::AddWeightedStats(std::int32_t base, std::int32_t a, std::int32_t b)
{
	if (base == 0) return 0;
	// Round to the nearest whole number, halves to even.
	double extra = std::nearbyint(a * 0.3 + b * 0.02);
	return static_cast<std::int32_t>(std::clamp(base + extra, -2147483648.0, 2147483647.0));
}

} // namespace orvel
