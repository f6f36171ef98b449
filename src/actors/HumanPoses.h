// Pose rules: which vehicles seat their riders, which team member sits in which seat for
// a facing, and the pose of a robot or flying figure.
#pragma once

#include <cstdint>

namespace orvel {

// False for the vehicles whose picture already holds their riders.
bool IsSeatedVehicleItem(std::uint16_t itemId);
// The team member 1..3 in seat 1..4 of a vehicle of the kind driven in the motion; 0 is
// the driver (also for anything the seat tables do not cover).
std::uint8_t SeatMemberIndex(std::uint8_t motion, std::uint8_t vehicleKind, std::uint8_t seat);
// The pose a robot or flying figure takes for its motion: riding motions turn to standing
// (0..7) or, once the path is done, moving (8..15) poses.
std::uint8_t FollowerPoseMotion(std::uint8_t motion, bool pathDone);

} // namespace orvel
