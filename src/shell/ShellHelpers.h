// Small shared helpers of the client shell: the elapsed-time test in units of time,
// rounding, bit fields, the folder test, the cursor table and the mouse-state object
// with its walking gate.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/Gormi_Cursor.h"

namespace orvel {

// Units of TimeHasPassed: 1 seconds, 2 minutes, 3 hours, 4 days; anything else counts
// milliseconds.
inline constexpr std::uint8_t TimeUnitSeconds = 1;
inline constexpr std::uint8_t TimeUnitMinutes = 2;
inline constexpr std::uint8_t TimeUnitHours = 3;
inline constexpr std::uint8_t TimeUnitDays = 4;

// True when at least N units have passed since Start (a date-time): IsTimeElapsedMs
// with N units in milliseconds.
bool TimeHasPassed(std::uint32_t N, std::uint8_t Unit, double Start);

// 2.5 gives 3, 2.4 gives 2, -1.3 and -1.7 give -2: the ceiling when the signed fraction
// is 0.5 or more, else the floor. Values beyond the integer range clamp to it.
std::int32_t RoundHalfUp(double X);

// Bits Width x (Index - 1) up of Value, Width of them (Index counts from 1); 0 when the
// width or index leaves the 32-bit value.
std::int32_t GetBitField(std::uint32_t Value, std::uint8_t Width, std::uint8_t Index);


// True when Path names an existing folder (a game-folder name).
bool DirExists(std::string_view Path);

// One system cursor value per cursor kind; -1 is no system cursor over the surface.
extern std::array<std::int8_t, 256> CursorTable;
void ResetCursorTable();

// The pointer and button state of the last mouse events (TfMouse, with the walking
// gate TfMouse::Elapsed, is the widget framework's; hold-to-walk is TForm1's).
extern TfMouse *fMouse;

} // namespace orvel
