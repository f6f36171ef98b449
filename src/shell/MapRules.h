// The map-number tests the shell's routines gate on (client shell): house, city and
// castle-editing maps and the ordinary house areas, by their fixed number ranges.
#pragma once

#include <cstdint>

namespace orvel {

constexpr bool IsHouseMap(std::int32_t Map) { return Map >= 63501 && Map <= 65000; }
constexpr bool IsCityMap(std::int32_t Map) { return Map >= 61001 && Map <= 61501; }
constexpr bool IsCastleEditMap(std::int32_t Map) { return Map >= 10504 && Map <= 10506; }
constexpr bool IsOrdinaryHouseArea(std::int32_t Area) { return Area == 0 || Area == 1 || Area == 5 || Area == 6; }

} // namespace orvel
