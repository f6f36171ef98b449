// The pack window's layout for a pack size of 1..5 rows (item windows), for the
// server's size messages: 23/136 with next byte 11, and 5/34.
#pragma once

#include <cstdint>

namespace orvel {

// Lays the pack window out for the size; does nothing before the window exists.
void SetupPackLayout(std::uint8_t packSize);

} // namespace orvel
