// The frame clock's storage (maps and effects subsystem).
#include "world/FrameClock.h"

namespace orvel {

std::uint32_t FrameClock = 0;

} // namespace orvel
