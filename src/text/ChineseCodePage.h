// Conversion of Chinese text between GB2312 and Big5, pair by pair through the mapping
// tables, and the pair tests the bitmap font steps through text with (Chinese code-page
// conversion). Texts are byte strings; any byte may occur, zero included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// True when the text has two bytes or more and the first two form a GB2312 pair
// (both 0xA1..0xFE).
bool IsGbCode(std::string_view text);
// True when the text has two bytes or more and the first two form a Big5 pair
// (lead 0xA1..0xF9, trail 0x40..0x7E or 0xA1..0xFE).
bool IsBig5Code(std::string_view text);
// A Big5 trail byte: 0x40..0x7E or 0xA1..0xFE.
constexpr bool IsBig5TrailByte(std::uint8_t trail)
{
	return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE);
}
// The Big5 pair test on two bytes already read (lead 0xA1..0xF9 and a trail byte);
// a zero in either place fails it.
constexpr bool IsBig5PairBytes(std::uint8_t lead, std::uint8_t trail)
{
	return lead >= 0xA1 && lead <= 0xF9 && IsBig5TrailByte(trail);
}
// The Big5 pair test on the two bytes at p, which the caller guarantees are readable;
// a text's terminating zero fails the test in either place.
bool IsBig5Pair(const char *p);

// GB index (lead - 0xA1) * 94 + (trail - 0xA1) of the first two bytes, unchecked; -1 for
// fewer than two bytes.
std::int32_t GbCodeIndex(std::string_view text);
// Big5 index (lead - 0xA1) * 157 + trail position of the first two bytes; -1 for fewer
// than two bytes or a trail in neither Big5 range. The lead is not checked.
std::int32_t Big5CodeIndex(std::string_view text);
// 0..2 when the first two bytes are one of the GBK codes of the special pairs, else -1.
std::int32_t SpecialPairIndex(std::string_view text);
// The two bytes of a code: the high byte, then the low byte.
std::string PairFromCode(std::uint16_t code);

// GB2312 text as Big5; bytes that start no convertible pair are copied, so the result
// always has as many bytes as the argument.
std::string ConvertChineseText(std::string_view text);
// Big5 text as GB2312, by the same rules (without the special pairs).
std::string Big5ToGb(std::string_view text);

} // namespace orvel
