// Numbers in the "Num_MainInfo" strip (ui): its glyphs stand one above the other, each the
// picture's width wide and a eleventh of its height high; rows 0 to 9 are the digits and
// row 11, past the strip's end when it holds eleven rows, the separator of a page counter.
// Nothing is drawn while the picture is missing.
#pragma once

#include <cstdint>

namespace orvel {

// The decimal digits of Value (negative values as 0) from X, one glyph width apart;
// returns the x after the last digit.
std::int32_t DrawMainInfoGlyphs(std::int32_t X, std::int32_t Y, std::int32_t Value);
void DrawMainInfoSeparator(std::int32_t X, std::int32_t Y);
// A page counter around the separator at SeparatorX: Page ends one pixel before it, Count
// starts one glyph width after it.
void DrawMainInfoPages(std::int32_t SeparatorX, std::int32_t Y, std::int32_t Page, std::int32_t Count);

} // namespace orvel
