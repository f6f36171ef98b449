// The scene's map and event file by map number.
#include "features/sceneevents/SceneMapChoice.h"

#include "rules/MapNumberRules.h"

namespace orvel {

namespace {

// Chooses which map and event file a scene number uses, testing house, instance, place and city in
// that order; the first match wins and any other number stands for itself.
constexpr std::uint16_t kHouseMap = 10000;
constexpr std::uint16_t kHouseUpperMap = 10186; // the event file of the houses' upper areas
constexpr std::uint16_t kCityMap = 10500;

SceneMapChoice Same(std::uint16_t map, std::uint16_t events)
{
	return { map, std::to_string(events), false, false };
}

} // namespace

SceneMapChoice ChooseSceneMap(std::uint16_t M, std::uint8_t HouseArea, std::uint16_t InstanceBase, std::uint16_t PlaceBase)
{
	if (IsHouseMap(M)) {
		// A special floor uses its own number for both and is not marked shared. Otherwise area 2
		// gives map 10000 with events 10186.
		if (const std::uint16_t floor = SpecialFloorMapOfHouseArea(HouseArea); floor != 0) return Same(floor, floor);
		SceneMapChoice shared = Same(kHouseMap, HouseArea >= 2 ? kHouseUpperMap : kHouseMap);
		shared.SharedHouse = true;
		return shared;
	}
	if (InstanceBase != 0) return Same(InstanceBase, InstanceBase);
	if (PlaceBase != 0) {
		SceneMapChoice place = Same(PlaceBase, PlaceBase);
		place.FixedPoint = true;
		return place;
	}
	if (IsCityMap(M)) return Same(kCityMap, kCityMap);
	return Same(M, M);
}

} // namespace orvel
