// The place-map registry.
#include "features/travel/TPlaceManage.h"

namespace orvel {

TPlaceManage *PlaceManage = nullptr;

void TPlaceManage::AddPlace(std::uint16_t, std::uint16_t)
{
	if (Count >= MaxPlaces) return;
	++Count;
	baseMaps_[Count] = BaseScene;
	Last = Count;
}

// The range runs one map past the last registered one; that map has no entry, so
// BaseMapOf gives it no base and its own map file is loaded.
bool TPlaceManage::IsPlaceMap(std::uint16_t mapNo) const
{
	return mapNo >= FirstPlaceMap && mapNo <= FirstPlaceMap + Last;
}

std::uint16_t TPlaceManage::BaseMapOf(std::uint16_t mapNo) const
{
	if (!IsPlaceMap(mapNo)) return 0;
	const int k = mapNo - (FirstPlaceMap - 1);
	return k >= 1 && k <= MaxPlaces ? baseMaps_[static_cast<std::size_t>(k)] : 0;
}

} // namespace orvel
