// Look digits of characters (characters on the map): the row of 45 colour digits every
// character carries, and the one routine that writes a look code's digits into it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace orvel {

// 45 decimal digits in fifteen triples (red, green, blue); 4 leaves a channel as it is.
using LookDigits = std::array<std::uint8_t, 45>;

inline constexpr std::int32_t kNeutralLookCode = 444444444;

constexpr LookDigits NeutralLookDigits()
{
	LookDigits d {};
	d.fill(4);
	return d;
}

// Where failures of SeparatePatt are noted (the main window's hidden debug memo); the
// log when none is set.
void SetLookDebugSink(std::function<void(std::string_view line)> sink);

// Writes the groups of a look code that Mode (1..6) and Part (-1 the whole code, else
// one part of the look) name into Digits, leaving every other digit as it was. A
// negative digit stops the writing where it stands and notes a line; nothing is raised.
void SeparatePatt(LookDigits &Digits, std::int32_t Code, std::uint32_t Mode, std::int8_t Part);

// A figure's two whole look codes: code 1 as mode 1 writes it, code 2 as mode 5 does.
inline void SeparateLookCodes(LookDigits &Digits, std::int32_t Code1, std::int32_t Code2)
{
	SeparatePatt(Digits, Code1, 1, -1);
	SeparatePatt(Digits, Code2, 5, -1);
}

// The compact look code of the digits, the inverse of the whole code's writing (code 1 as
// mode 1 writes it, code 2 as mode 5 does), so that a figure drawn from the two codes looks
// as the digits do. A code past the 32-bit range (a digit above 9 in front) is cut to its
// largest value.
std::int32_t CompactLookCode(const LookDigits &Digits, int Which);

} // namespace orvel
