// Look digits: the placement of a look code's three groups by mode and part selector.
#include "actors/LookDigits.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

#include "base/Log.h"

namespace orvel {

namespace {

std::function<void(std::string_view)> &LookDebugSink()
{
	static std::function<void(std::string_view)> sink;
	return sink;
}

// One write of a group (1..3) to the triple starting at Index.
struct LookGroupWrite {
	std::uint8_t Group;
	std::uint8_t Index;
};

// The writes of a mode for a part selector; Count 0 writes nothing.
struct LookPartWrites {
	std::int8_t Part;
	std::uint8_t Count;
	std::array<LookGroupWrite, 3> Writes;
};

// Per mode 1..6: the whole code (part -1) first, then the selectors the mode knows.
constexpr std::array<std::array<LookPartWrites, 3>, 6> kLookModeTable { {
	{ { { -1, 3, { { { 1, 0 }, { 2, 3 }, { 3, 6 } } } }, { 1, 1, { { { 1, 0 } } } }, {} } },
	{ { { -1, 3, { { { 1, 9 }, { 2, 12 }, { 3, 15 } } } }, { 2, 2, { { { 2, 12 }, { 3, 15 } } } }, {} } },
	{ { { -1, 3, { { { 1, 18 }, { 2, 21 }, { 3, 24 } } } }, { 2, 1, { { { 1, 18 } } } },
	    { 5, 2, { { { 2, 21 }, { 3, 24 } } } } } },
	{ { { -1, 3, { { { 1, 27 }, { 2, 30 }, { 3, 33 } } } }, { 3, 2, { { { 1, 27 }, { 2, 30 } } } },
	    { 4, 1, { { { 3, 33 } } } } } },
	{ { { -1, 3, { { { 1, 9 }, { 2, 39 }, { 3, 42 } } } }, { 5, 1, { { { 3, 42 } } } }, {} } },
	{ { { -1, 1, { { { 3, 33 } } } }, { 6, 1, { { { 3, 33 } } } }, {} } },
} };

// Group 1 of a code of a billion or more keeps its first digit above 9, as stored.
constexpr std::int32_t LookGroupOf(std::int32_t code, std::uint8_t group)
{
	switch (group) {
	case 1:
		return code / 1000000;
	case 2:
		return (code / 1000) % 1000;
	default:
		return code % 1000;
	}
}

void NoteLookFailure(std::string_view message)
{
	std::string line(message);
	line += "In THumManage.SeparatePatt Procedure ";
	if (LookDebugSink())
		LookDebugSink()(line);
	else
		base::LogWarn(line);
}

} // namespace

std::int32_t CompactLookCode(const LookDigits &Digits, int Which)
{
	static constexpr std::array<std::uint8_t, 9> kCode1 { 0, 1, 2, 3, 4, 5, 6, 7, 8 };
	static constexpr std::array<std::uint8_t, 9> kCode2 { 9, 10, 11, 39, 40, 41, 42, 43, 44 };
	std::int64_t code = 0;
	for (const std::uint8_t at : Which == 1 ? kCode1 : kCode2)
		code = std::min<std::int64_t>(code * 10 + Digits[at], INT32_MAX);
	return static_cast<std::int32_t>(code);
}

void SetLookDebugSink(std::function<void(std::string_view line)> sink) { LookDebugSink() = std::move(sink); }

void SeparatePatt(LookDigits &Digits, std::int32_t Code, std::uint32_t Mode, std::int8_t Part)
{
	if (Mode < 1 || Mode > 6) return;
	for (const LookPartWrites &entry : kLookModeTable[Mode - 1]) {
		if (entry.Count == 0 || entry.Part != Part) continue;
		for (std::uint8_t w = 0; w < entry.Count; ++w) {
			const std::int32_t g = LookGroupOf(Code, entry.Writes[w].Group);
			const std::array<std::int32_t, 3> digits { g / 100, (g / 10) % 10, g % 10 };
			for (std::size_t i = 0; i < 3; ++i) {
				if (digits[i] < 0) {
					NoteLookFailure("Range check error: negative look digit ");
					return;
				}
				Digits[entry.Writes[w].Index + i] = static_cast<std::uint8_t>(digits[i]);
			}
		}
		return;
	}
}

} // namespace orvel
