// Numbers in the "Num_MainInfo" strip.
#include "ui/MainInfoDigits.h"

#include <algorithm>
#include <string>

#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr std::int32_t kMainInfoRows = 11, kMainInfoSeparatorRow = 11;

struct InfoStripCells {
	std::int32_t index = -1, width = 0, height = 0;
};

InfoStripCells InfoStrip()
{
	const std::int32_t index = UiPicIndex("Num_MainInfo");
	// The zero width returned here lets callers go on computing positions without a picture.
	if (index < 0) return {};
	return { index, UiPicWidth(index), UiPicHeight(index) / kMainInfoRows };
}

void DrawMainInfoGlyph(const InfoStripCells &s, std::int32_t row, std::int32_t x, std::int32_t y)
{
	UiDrawPicPart(s.index, x, y, 0, row * s.height, s.width, s.height);
}

// The text must hold digits only, since each character picks its row by its distance from '0'. A
// minus sign would give a negative row, which is why the callers raise negative values to 0 first.
std::int32_t DrawMainInfoText(const InfoStripCells &s, std::int32_t x, std::int32_t y, const std::string &digits)
{
	for (const char c : digits) {
		DrawMainInfoGlyph(s, c - '0', x, y);
		x += s.width;
	}
	return x;
}

} // namespace

std::int32_t DrawMainInfoGlyphs(std::int32_t X, std::int32_t Y, std::int32_t Value)
{
	const InfoStripCells s = InfoStrip();
	const std::string digits = std::to_string(std::max(Value, 0));
	// The width is 0 in this case, so the result is X itself and whatever follows closes up.
	if (s.index < 0) return X + s.width * static_cast<std::int32_t>(digits.size());
	return DrawMainInfoText(s, X, Y, digits);
}

void DrawMainInfoSeparator(std::int32_t X, std::int32_t Y)
{
	const InfoStripCells s = InfoStrip();
	if (s.index >= 0) DrawMainInfoGlyph(s, kMainInfoSeparatorRow, X, Y);
}

void DrawMainInfoPages(std::int32_t SeparatorX, std::int32_t Y, std::int32_t Page, std::int32_t Count)
{
	const InfoStripCells s = InfoStrip();
	if (s.index < 0) return;
	const std::string page = std::to_string(std::max(Page, 0));
	// The page number is set from its right end: with the separator at 100, glyphs 8 wide and page
	// 12, it starts at 100 - 16 - 1 = 83. The count then starts at 108.
	DrawMainInfoText(s, SeparatorX - static_cast<std::int32_t>(page.size()) * s.width - 1, Y, page);
	DrawMainInfoGlyph(s, kMainInfoSeparatorRow, SeparatorX, Y);
	DrawMainInfoText(s, SeparatorX + s.width, Y, std::to_string(std::max(Count, 0)));
}

} // namespace orvel
