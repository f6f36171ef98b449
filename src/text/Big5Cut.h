// Cutting Big5 text to a byte limit without splitting a two-byte character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvel {

// A lead byte of the double-byte code page: 0x81..0xFE.
constexpr bool IsDoubleByteLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// The longest head of Text of at most Limit bytes that ends on a whole character. A lead
// byte and the byte after it are one character; a lead byte that ends the text stands alone.
std::string CutBig5(std::string_view text, std::size_t limit);

} // namespace orvel
