// The fixed GB2312 <-> Big5 mapping tables and the three special pairs (Chinese code-page
// conversion). The tables convert characters, simplified to traditional and back, not only
// encodings. Their values are built by tools/codepage_gen and held as constant data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvel {

// Table value of a character without counterpart; it is written out as two spaces.
inline constexpr std::uint16_t NoCounterpartCode = 0x2020;

// GB2312 rows 0xA1..0xF7 with 94 cells each; Big5 leads 0xA1..0xFE with 157 trails each.
inline constexpr std::size_t GbToBig5TableSize = 8178;
inline constexpr std::size_t Big5ToGbTableSize = 14758;

// Big5 code (lead byte high) of every GB2312 cell, by GB index.
extern const std::array<std::uint16_t, GbToBig5TableSize> GbToBig5Table;
// GB code (lead byte high) of every Big5 cell, by Big5 index. Three entries hold the GBK
// codes of characters GB2312 lacks (see the special pairs below).
extern const std::array<std::uint16_t, Big5ToGbTableSize> Big5ToGbTable;

// Three characters GB2312 lacks (燻, 妳, 祂) arrive under their GBK codes; the conversion to
// Big5 recognises those codes and writes the Big5 code at the same position.
inline constexpr std::array<std::uint16_t, 3> SpecialPairGbkCodes { 0xA060, 0x8A85, 0xB56B };
inline constexpr std::array<std::uint16_t, 3> SpecialPairTable { 0xC274, 0xA970, 0xCDA2 };

} // namespace orvel
