// Small shared helpers of the client shell: the elapsed-time test on date-time values,
// rounding, bit fields, the folder test, the cursor table and the mouse-state object
// with its walking gate.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvel {

// Units of TimeHasPassed: 1 seconds, 2 minutes, 3 hours, 4 days; anything else counts
// milliseconds.
inline constexpr std::uint8_t TimeUnitSeconds = 1;
inline constexpr std::uint8_t TimeUnitMinutes = 2;
inline constexpr std::uint8_t TimeUnitHours = 3;
inline constexpr std::uint8_t TimeUnitDays = 4;

// True when at least N units have passed since Start (a date-time) on the clock.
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

// Hold-to-walk: while set, the walking gate opens without a held button.
extern std::uint8_t HoldToWalk;

// The pointer and button state of the last mouse events.
class TfMouse {
public:
	TfMouse() = default;
	virtual ~TfMouse() = default;

	// True when a button is held (or hold-to-walk is on) and more than N ms, rounded,
	// have passed since PressTime; PressTime then moves to now.
	bool Elapsed(std::int32_t N);

	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::uint8_t Pressed = 0;
	double PressTime = 0; // date-time of the press, then of the last walk step
	std::uint16_t Shift = 0;
	std::int32_t RightPointX = 0; // last right press in battle
	std::int32_t RightPointY = 0;
};

extern TfMouse *fMouse;

} // namespace orvel
