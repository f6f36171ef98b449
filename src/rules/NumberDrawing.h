// Number, icon and time-text drawing (player state and game rules): numbers in the main
// status bar's digit strip, life icons, text background boxes, tiled pictures, item
// footprints and icon numbers, and the texts of durations, dates and percentages. They
// draw through the picture cache and change no game state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/GfxTypes.h"
#include "ui/UiServices.h"

namespace orvel {

void DrawMainInfoNumber(std::int32_t x, std::int32_t y, std::int32_t value, bool withMark);
// Style 1 "_Red", 2 "_yellow", 3 "_2", other styles the plain strip.
void DrawMainInfoNumberStyled(int style, std::int32_t x, std::int32_t y, bool withMark, std::int32_t value);
void DrawMainInfoFraction(std::int32_t x, std::int32_t y, std::int32_t value, std::int32_t total);
void DrawMainInfoDigits(std::int32_t value, std::int32_t x, std::int32_t y);
void DrawLifeIcons(std::int32_t count, std::int32_t x, std::int32_t y);
// The box is cut to its picture, however long the text.
void DrawTextBackground(bool flag, std::int32_t x, std::int32_t y, std::string_view text, int kind);
// Both edges of the rectangle are filled: the widget framework's tiled fill, whose
// right and bottom edges are exclusive.
inline void DrawPicTiledInclusive(const TRect &rect, std::int32_t pictureIndex)
{
	DrawPicTiled({ rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1 }, pictureIndex);
}
bool ItemFootprintRect(std::uint16_t itemId, TRect &rect, std::int32_t pictureIndex);
std::uint16_t GetItemIconNo(int itemIndex, int bodyType);
constexpr std::int32_t FixedTextWidth(std::string_view text, std::int32_t glyphWidth)
{
	return static_cast<std::int32_t>(text.size()) * glyphWidth;
}

std::string MinutesText(std::int32_t minutes);
std::string SecondsText(std::int32_t seconds);
// The local date as yyyymmdd.
std::string DateStampText();
std::int32_t PercentOf(std::int32_t a, std::int32_t b);
// Kinds 1, 2: the local player's maximum HP or SP; 3, 4: the current partner's; the
// percentage of it, then "(", the percent and "%)".
std::string PercentOfAttrText(int kind, std::int32_t percent, int = 0);
bool HasNonAlphaNumChar(std::string_view text);

} // namespace orvel
