// The look classes of NPCs: the items an NPC of a look class wears (characters subsystem).
#pragma once

#include <cstdint>
#include <span>

namespace orvel {

// The items of an NPC's look class 1..27 (the low byte of its record's Dword136), each worn
// by its item kind; empty for any other class.
std::span<const std::uint16_t> NpcLookClassItems(std::uint8_t LookClass);

} // namespace orvel
