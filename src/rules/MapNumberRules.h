// The map-number rules (player state and game rules): which maps are houses, cities,
// castle-editing, sky and special maps, where teleporting is barred, the map restriction
// kind, the house-area rules and the two id blocks of 4,500,000. Pure look-ups over
// fixed numbers, except where a rule names the scene table or a manager's state.
#pragma once

#include <cstdint>

namespace orvel {

constexpr bool IsHouseMap(std::uint16_t map) { return map >= 63501 && map <= 65000; }
constexpr bool IsCityMap(std::uint16_t map) { return map >= 61001 && map <= 61501; }
constexpr bool IsCastleEditMap(std::uint16_t map) { return map == 10504 || map == 10505 || map == 10506; }
constexpr bool IsMapGroup10041(std::uint16_t map)
{
	return (map >= 10041 && map <= 10052) || (map >= 10054 && map <= 10056);
}
constexpr bool IsMapGroup10073(std::uint16_t map) { return map >= 10073 && map <= 10078; }
constexpr bool IsMapGroup10127(std::uint16_t map)
{
	return (map >= 10127 && map <= 10130) || map == 10139 || map == 10209;
}
constexpr bool IsMapGroup10129(std::uint16_t map) { return map == 10129 || map == 10130 || map == 10139; }
constexpr bool IsMapGroup10507(std::uint16_t map) { return map >= 10507 && map <= 10511; }
constexpr bool IsMapGroup10508(std::uint16_t map) { return map == 10508 || map == 10509 || map == 10511; }
constexpr bool IsNoInteractionMap(std::uint16_t map) { return map == 10079 || map == 10095; }
constexpr bool IsMapGroup10004(std::uint16_t map) { return map == 10004 || map == 10009 || map == 12064; }
constexpr bool IsMapGroup63251(std::uint16_t map) { return map >= 63251 && map <= 63400; }
constexpr bool IsSpecialDrawMap(std::uint16_t map)
{
	return IsMapGroup10127(map) || IsMapGroup10507(map) || map == 10065 || map == 10066 || map == 10068 || map == 10208
	    || map == 10210 || map == 12064;
}
// The battle-royale map, and the castle manager's excluded maps (none).
constexpr bool IsBrMap(std::uint16_t map) { return map == 10072; }
constexpr bool IsCastleExcludedMap(std::uint16_t) { return false; }

// False while a minigame runs; unless ignoreFlying, the local player must be in robot
// form or flying; unless ignoreState, not in a battle; then one of the two sky maps.
bool IsSkyMap(std::uint16_t map, bool ignoreState, bool ignoreFlying);
// The group 10004, house, scene rule bit 4, groups 10073 and 10041, the battle-royale
// map, the castle's excluded maps and the no-interaction maps, in that order.
bool IsNoTeleportMap(std::uint16_t map);
// 0 none, 1 special map, 2 instance map, 3 group 63251 (the last that holds wins); id
// 11,197,005 is never restricted.
int MapRestrictionKind(std::uint16_t map, std::int32_t id);

constexpr bool IsOrdinaryHouseArea(std::uint8_t area) { return area == 0 || area == 1 || area == 5 || area == 6; }
constexpr std::uint16_t SpecialFloorMapOfHouseArea(std::uint8_t area)
{
	switch (area) {
	case 2:
		return 10081;
	case 3:
		return 10083;
	case 4:
		return 10138;
	case 7:
		return 10084;
	default:
		return 0;
	}
}

// Folds 4,500,001..9,000,000 into the first block (9,000,000 becomes 0); other values
// stay. Note the boundary differs by one from IdBlockOf's.
constexpr std::int32_t LocalPartOfId(std::int32_t value)
{
	return value >= 4500001 && value <= 9000000 ? value % 4500000 : value;
}
// 1 for 0..4,499,999 (and negatives above -4,500,000), 2 for the next block, else 0.
constexpr int IdBlockOf(std::int32_t value)
{
	const int block = value / 4500000 + 1;
	return block == 1 || block == 2 ? block : 0;
}

} // namespace orvel
