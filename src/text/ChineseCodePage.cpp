// Pair tests, indexes and the two whole-text conversions between GB2312 and Big5
// (Chinese code-page conversion).
#include "text/ChineseCodePage.h"

#include <cstddef>
#include <optional>

#include "text/CodePageTables.h"

namespace orvel {
namespace {

constexpr int GbCellsPerRow = 94;
constexpr int Big5TrailsPerLead = 157;
constexpr int Big5LowTrails = 63; // trails 0x40..0x7E come before 0xA1..0xFE
// The byte paired with the last byte of a text; it passes no pair test.
constexpr std::uint8_t ChineseMissingTrail = 0x20;

constexpr bool IsGbPairBytes(std::uint8_t lead, std::uint8_t trail)
{
	return lead >= 0xA1 && lead <= 0xFE && trail >= 0xA1 && trail <= 0xFE;
}

constexpr std::int32_t GbIndexOf(std::uint8_t lead, std::uint8_t trail)
{
	return (lead - 0xA1) * GbCellsPerRow + (trail - 0xA1);
}

constexpr std::int32_t Big5IndexOf(std::uint8_t lead, std::uint8_t trail)
{
	int position = trail <= 0x7E ? trail - 0x40 : Big5LowTrails + (trail - 0xA1);
	return (lead - 0xA1) * Big5TrailsPerLead + position;
}

constexpr std::uint8_t ChineseByte(char c) { return static_cast<std::uint8_t>(c); }

constexpr std::int32_t SpecialPairSlot(std::uint8_t lead, std::uint8_t trail)
{
	auto code = static_cast<std::uint16_t>(lead << 8 | trail);
	for (std::size_t i = 0; i < SpecialPairGbkCodes.size(); ++i) {
		if (SpecialPairGbkCodes[i] == code) return static_cast<std::int32_t>(i);
	}
	return -1;
}

// The code that replaces the pair (lead, trail), if any.
std::optional<std::uint16_t> GbPairToBig5(std::uint8_t lead, std::uint8_t trail)
{
	if (IsGbPairBytes(lead, trail)) {
		// Rows 0xF8..0xFE are GB2312-shaped but no table covers them.
		auto index = static_cast<std::size_t>(GbIndexOf(lead, trail));
		if (index < GbToBig5Table.size()) return GbToBig5Table[index];
		return std::nullopt;
	}
	auto slot = SpecialPairSlot(lead, trail);
	if (slot < 0) return std::nullopt;
	return SpecialPairTable[static_cast<std::size_t>(slot)];
}

std::optional<std::uint16_t> Big5PairToGb(std::uint8_t lead, std::uint8_t trail)
{
	if (!IsBig5PairBytes(lead, trail)) return std::nullopt;
	return Big5ToGbTable[static_cast<std::size_t>(Big5IndexOf(lead, trail))];
}

// Walks the text from its first byte: a pair the lookup knows becomes its code's two
// bytes, anything else is copied one byte at a time.
template <typename Lookup> std::string ConvertChinesePairs(std::string_view text, Lookup lookup)
{
	std::string result;
	result.reserve(text.size());
	std::size_t pos = 0;
	while (pos < text.size()) {
		std::uint8_t lead = ChineseByte(text[pos]);
		std::uint8_t trail = pos + 1 < text.size() ? ChineseByte(text[pos + 1]) : ChineseMissingTrail;
		if (auto code = lookup(lead, trail)) {
			result += PairFromCode(*code);
			pos += 2;
		} else {
			result += text[pos];
			pos += 1;
		}
	}
	return result;
}

} // namespace

bool IsGbCode(std::string_view text)
{
	return text.size() >= 2 && IsGbPairBytes(ChineseByte(text[0]), ChineseByte(text[1]));
}

bool IsBig5Code(std::string_view text)
{
	return text.size() >= 2 && IsBig5PairBytes(ChineseByte(text[0]), ChineseByte(text[1]));
}

bool IsBig5Pair(const char *p)
{
	// The lead is tested first, so a terminating zero there leaves the next byte unread.
	std::uint8_t lead = ChineseByte(p[0]);
	return lead >= 0xA1 && lead <= 0xF9 && IsBig5TrailByte(ChineseByte(p[1]));
}

std::int32_t GbCodeIndex(std::string_view text)
{
	if (text.size() < 2) return -1;
	return GbIndexOf(ChineseByte(text[0]), ChineseByte(text[1]));
}

std::int32_t Big5CodeIndex(std::string_view text)
{
	if (text.size() < 2 || !IsBig5TrailByte(ChineseByte(text[1]))) return -1;
	return Big5IndexOf(ChineseByte(text[0]), ChineseByte(text[1]));
}

std::int32_t SpecialPairIndex(std::string_view text)
{
	if (text.size() < 2) return -1;
	return SpecialPairSlot(ChineseByte(text[0]), ChineseByte(text[1]));
}

std::string PairFromCode(std::uint16_t code)
{
	return { static_cast<char>(code >> 8), static_cast<char>(code & 0xFF) };
}

std::string ConvertChineseText(std::string_view text) { return ConvertChinesePairs(text, GbPairToBig5); }

std::string Big5ToGb(std::string_view text) { return ConvertChinesePairs(text, Big5PairToGb); }

} // namespace orvel
