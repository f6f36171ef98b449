// Vehicle kinds, movement classes and rider offsets on vehicles (characters subsystem).
#pragma once

#include <cstdint>

#include "actors/Fivra_RidePet.h"

namespace orvel {

// Added to the kind-18 driver's offset; the developer panel sets them (-200..200).
extern std::int32_t RiderTuneX;
extern std::int32_t RiderTuneY;

// The vehicle kind 1..18 of a vehicle item, 0 for any other item.
std::uint8_t RideKindOfVehicleItem(std::uint32_t itemId);
// 1 land, 2 water, 3 flying, 0 not a vehicle.
std::uint8_t RideClassOfKind(std::uint8_t kind);
// (x, y) moved by the offset of a rider in a seat (1 the driver, 2..4 passengers) of a
// vehicle kind; a body type above 4 or a motion outside the kind's riding rows adds none.
RiderPoint RiderOffset(
    std::uint8_t bodyType, std::uint8_t motion, std::uint8_t seat, std::uint8_t kind, std::int32_t x, std::int32_t y);

} // namespace orvel
