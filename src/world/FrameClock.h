// The frame clock: the tick count the main loop takes once at the start of every frame
// (maps and effects subsystem keeps the value; the shell sets it). Everything that paces
// itself on the time of the current frame (ground-object animation, the short effects)
// reads it instead of the clock, so one frame sees one time.
#pragma once

#include <cstdint>

namespace orvel {

extern std::uint32_t FrameClock;

} // namespace orvel
