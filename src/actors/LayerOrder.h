// The order of a figure's sprite layers (characters subsystem): which layer is drawn at
// each stack position 1..7 (asked from 7 down to 1, so position 1 ends on top) for human
// figures, pose actions and robot figures, and the extra pose layers.
#pragma once

#include <cstdint>

namespace orvel {

class THuman;

// Layer 0 the hair, 1..6 the look slots; style is the look style byte of look slot 2.
std::uint8_t LayerOrderOf(const THuman &character, std::uint8_t style, std::uint8_t position, std::int32_t actionId);
std::uint8_t LayerOrderOfPose(
    const THuman &character, std::uint8_t style, std::uint8_t position, std::int32_t actionId);
// Robot layers 11..18.
std::uint8_t RobotLayerOrderOf(const THuman &character, std::uint8_t position, std::int32_t actionId);
bool DrawJobPoseLayer(THuman &character, std::int32_t actionId, std::uint8_t scaleReset, std::uint8_t forcedFrame,
    std::uint8_t mode, std::uint8_t alpha, std::uint32_t overlayColour);
bool DrawPoseLayer(THuman &character, std::int32_t actionId, std::uint8_t scaleReset, std::uint8_t forcedFrame,
    std::uint8_t mode, std::uint8_t alpha, std::uint32_t overlayColour);

} // namespace orvel
