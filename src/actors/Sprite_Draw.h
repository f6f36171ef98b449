// The motion a sprite layer is drawn in when the wanted one has no frames (characters
// subsystem); the draw entry itself is Trole_show::Draw.
#pragma once

#include <cstdint>

namespace orvel {

class THuman;
class Trole_show;

// The motion code to draw, or 255 to keep the wanted motion.
std::uint8_t MotionPick(Trole_show &set, std::int32_t actionId, THuman &character);

} // namespace orvel
