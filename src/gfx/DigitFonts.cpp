// Digit fonts and big words (pictures subsystem).
#include "gfx/DigitFonts.h"

#include <algorithm>
#include <string>

#include "gfx/Kilpa_texmgr.h"

namespace orvel {

// Draws numbers and words from picture strips in which the glyphs stand one below another, so a
// glyph is cut out by multiplying its position by the glyph height. InitDigitFonts and
// InitWordFonts look the strips up and store picture index and glyph size in two shared tables,
// and must run before drawing. The functions that take a font name search those tables for a style
// number and pass it on, or draw nothing when the name is not found. Glyphs that would cross the
// screen's edge are left out whole, not clipped.
std::array<TDigitFont, 18> DigitFonts {};
std::array<TWordFont, 7> WordFonts {};

namespace {

// The position here is the style number. Slot 0 stays empty because 0 means "no such font" to the
// name searches.
constexpr std::array<std::string_view, 18> DigitStripNames { "", "Num_White3_1", "Num_Black1_1", "Num_Blue1_1",
	"Num_Red1_1", "Num_White1_1", "Num_White3_2", "Num_Yellow3_1", "Num_YellowRed10_1", "Num_Blue10_1",
	"Num_YellowRed10_2", "Num_Blue10_2", "Num_YellowRed10_3", "Num_White5_1", "Num_MainInfo", "Num_white4_1",
	"Num_YellowRed10_4", "Num_YellowRed10_5" };
constexpr int MainInfoFont = 14; // its strip holds twelve glyphs

struct WordStrip {
	std::string_view name;
	std::uint8_t upperCase;
};
// Styles come in pairs, lower case at the odd number and its capitals at the next even one.
// DrawBigWord steps between the two by adding or subtracting 1, so the order must be kept.
constexpr std::array<WordStrip, 7> WordStrips { { { "", 0 }, { "Word_Red_64L", 0 }, { "Word_Red_64U", 1 },
	{ "Word_Orange_56L", 0 }, { "Word_Orange_56U", 1 }, { "Word_Pink_55L", 0 }, { "Word_Pink_55U", 1 } } };

// advance is the distance between digits and step the shift to the left per digit when alignment
// is asked for. A step of half the advance centres the number on X: three digits of layout 2 at X
// = 100 shift by 18 and span 82 to 118. A step equal to the advance, as in layout 7, ends the
// number at X.
struct DigitLayout {
	std::int32_t advance, cellWidth, cellHeight, step;
};
// Layouts 0..10; 11 is the font's natural size.
constexpr std::array<DigitLayout, 11> DigitLayouts { { { 4, 4, 6, 2 }, { 8, 8, 10, 4 }, { 12, 12, 14, 6 },
	{ 16, 16, 17, 8 }, { 20, 20, 27, 10 }, { 26, 26, 35, 13 }, { 32, 32, 41, 16 }, { 12, 12, 15, 12 },
	{ 20, 20, 28, 20 }, { 10, 10, 12, 10 }, { 10, 14, 19, 7 } } };
constexpr std::uint8_t NaturalLayout = 11;

// Big words are tested against this fixed size, digits against the cache's own screen size.
constexpr std::int32_t WordScreenWidth = 800;
constexpr std::int32_t WordScreenHeight = 600;

TJarvo_CachePicDB *FontCache(TJarvo_CachePicDB *cache) { return cache != nullptr ? cache : GetPicCache(); }

std::string DigitsOf(std::int32_t value)
{
	// Widened first so that the lowest 32-bit value can be negated. The sign is dropped: -25 gives
	// "25".
	std::int64_t v = value;
	return std::to_string(v < 0 ? -v : v);
}

bool InsideScreen(const TRect &r, std::int32_t width, std::int32_t height)
{
	// Right and Bottom lie one past the last pixel, so they may equal the screen's size.
	return r.Left >= 0 && r.Top >= 0 && r.Right <= width && r.Bottom <= height;
}

const TDigitFont *UsableDigitFont(std::uint8_t style)
{
	if (style >= DigitFonts.size()) return nullptr;
	const TDigitFont &font = DigitFonts[style];
	if (style == 0 || font.PicIndex < 0 || font.Width == 0 || font.Height == 0) return nullptr;
	return &font;
}

void StretchGlyph(TJarvo_CachePicDB &cache, std::int32_t pic, const TRect &dest, const TRect &src, bool toBuffer)
{
	if (toBuffer)
		cache.StretchPicToBuffer(pic, dest, src, nullptr);
	else
		cache.StretchDrawPic(pic, dest, src, true, 0);
}

// Compares with the name the cache gives for the stored index, so a strip that was not found at
// Init cannot match. Returns 0 for no match.
int FindDigitFont(TJarvo_CachePicDB &cache, std::string_view name)
{
	for (int k = 1; k < static_cast<int>(DigitFonts.size()); ++k) {
		if (DigitFonts[static_cast<std::size_t>(k)].PicIndex >= 0
		    && cache.GetPicName(DigitFonts[static_cast<std::size_t>(k)].PicIndex) == name)
			return k;
	}
	return 0;
}

} // namespace

void InitDigitFonts(TJarvo_CachePicDB *cache)
{
	// The indexes stored here are later used with GetPicCache(), so another cache passed in must
	// number its pictures the same way.
	TJarvo_CachePicDB *pics = FontCache(cache);
	if (pics == nullptr) return;
	for (std::size_t k = 1; k < DigitFonts.size(); ++k) {
		TDigitFont &font = DigitFonts[k];
		font.PicIndex = pics->GetPicIndex(DigitStripNames[k]);
		font.Width = static_cast<std::uint8_t>(pics->GetPicWidth(font.PicIndex));
		// The strip's height is divided by its glyph count: 240 rows give 20 per glyph for
		// MainInfoFont and 24 for the others. The size is kept in one byte, so a glyph can be at
		// most 255 high or wide.
		font.Height = static_cast<std::uint8_t>(pics->GetPicHeight(font.PicIndex) / (k == MainInfoFont ? 12 : 10));
	}
}

void InitWordFonts(TJarvo_CachePicDB *cache)
{
	TJarvo_CachePicDB *pics = FontCache(cache);
	if (pics == nullptr) return;
	for (std::size_t k = 1; k < WordFonts.size(); ++k) {
		TWordFont &font = WordFonts[k];
		font.PicIndex = pics->GetPicIndex(WordStrips[k].name);
		font.Width = static_cast<std::uint8_t>(pics->GetPicWidth(font.PicIndex));
		font.Height = static_cast<std::uint8_t>(pics->GetPicHeight(font.PicIndex) / 26);
		font.UpperCase = WordStrips[k].upperCase;
	}
}

void DrawNumber(std::int32_t X, std::int32_t Y, std::int32_t Value, std::uint8_t Style, std::uint8_t Layout,
    bool UseLayout, bool ToBuffer)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	const TDigitFont *font = UsableDigitFont(Style);
	// The Layout test also guards the DigitLayouts lookup below, which has entries for 0 to 10.
	if (cache == nullptr || font == nullptr || Layout > NaturalLayout) return;
	const std::string digits = DigitsOf(Value);
	const auto n = static_cast<std::int32_t>(digits.size());
	const std::int32_t w = font->Width, h = font->Height;
	const DigitLayout layout = Layout == NaturalLayout ? DigitLayout { w, w, h, w } : DigitLayouts[Layout];
	const std::int32_t offset = UseLayout ? n * layout.step : 0;
	for (std::int32_t i = 0; i < n; ++i) {
		const std::int32_t d = digits[static_cast<std::size_t>(i)] - '0';
		const std::int32_t x = X + i * layout.advance - offset;
		const TRect cell { x, Y, x + layout.cellWidth, Y + layout.cellHeight };
		if (!InsideScreen(cell, cache->ScreenWidth(), cache->ScreenHeight())) continue;
		const TRect glyph { 0, d * h, w, d * h + h };
		if (Layout != NaturalLayout) {
			StretchGlyph(*cache, font->PicIndex, cell, glyph, ToBuffer);
		} else if (ToBuffer) {
			// The natural size draws where the digit stands without the alignment offset.
			cache->DrawPicRectToBuffer(font->PicIndex, X + i * w, Y, glyph, nullptr);
		} else {
			cache->DrawPicRect(font->PicIndex, X + i * w, Y, glyph, true, 0);
		}
	}
}

void DrawNumberText(std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view FontName, std::uint8_t Layout,
    bool UseLayout, bool ToBuffer)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	if (int style = FindDigitFont(*cache, FontName); style != 0)
		DrawNumber(X, Y, Value, static_cast<std::uint8_t>(style), Layout, UseLayout, ToBuffer);
}

void DrawNumberTextAlpha(
    std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view FontName, std::int32_t Alpha)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	const int style = FindDigitFont(*cache, FontName);
	if (style == 0) return;
	// Full opacity takes the ordinary drawing path, at natural size and without alignment, so the
	// digits stand where the blended ones below would.
	if (Alpha >= 255) {
		DrawNumber(X, Y, Value, static_cast<std::uint8_t>(style), NaturalLayout, false, true);
		return;
	}
	const TDigitFont *font = UsableDigitFont(static_cast<std::uint8_t>(style));
	if (font == nullptr) return;
	const std::string digits = DigitsOf(Value);
	const std::int32_t w = font->Width, h = font->Height;
	const auto level = static_cast<std::uint8_t>(std::clamp(Alpha, 0, 255));
	for (std::size_t i = 0; i < digits.size(); ++i) {
		const std::int32_t d = digits[i] - '0';
		const std::int32_t x = X + static_cast<std::int32_t>(i) * w;
		if (!InsideScreen({ x, Y, x + w, Y + h }, cache->ScreenWidth(), cache->ScreenHeight())) continue;
		cache->DrawPicRectAlpha(font->PicIndex, x, Y, level, { 0, d * h, w, d * h + h });
	}
}

void DrawNumberScaled(std::int32_t X, std::int32_t Y, std::int32_t Value, std::uint8_t Style,
    std::uint16_t ScalePercent, bool RightAlign, bool ToBuffer)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	const TDigitFont *font = UsableDigitFont(Style);
	if (cache == nullptr || font == nullptr) return;
	const std::string digits = DigitsOf(Value);
	const auto n = static_cast<std::int32_t>(digits.size());
	const std::int32_t w = font->Width, h = font->Height, p = ScalePercent;
	const std::int32_t cellWidth = w * p / 100, cellHeight = h * p / 100;
	const std::int32_t offset = RightAlign ? n * w * p / 100 : 0;
	for (std::int32_t i = 0; i < n; ++i) {
		const std::int32_t d = digits[static_cast<std::size_t>(i)] - '0';
		// Scaled from the whole distance, not by adding up cellWidth, so rounding does not pile
		// up: with w = 15 at 50 percent the cells are 7 wide, but digits start at 0, 7, 15 and 22.
		const std::int32_t x = X + i * w * p / 100 - offset;
		const TRect cell { x, Y, x + cellWidth, Y + cellHeight };
		if (InsideScreen(cell, cache->ScreenWidth(), cache->ScreenHeight()))
			StretchGlyph(*cache, font->PicIndex, cell, { 0, d * h, w, d * h + h }, ToBuffer);
	}
}

void DrawNumberTextScaled(std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view FontName,
    std::uint16_t ScalePercent, bool UseAltFont, bool RightAlign, bool ToBuffer)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	// The alternative font replaces whatever name was passed, and still has to be found in the
	// table.
	if (UseAltFont) FontName = "Num_YellowRed10_5";
	if (int style = FindDigitFont(*cache, FontName); style != 0)
		DrawNumberScaled(X, Y, Value, static_cast<std::uint8_t>(style), ScalePercent, RightAlign, ToBuffer);
}

void DrawBigWord(std::int32_t X, std::int32_t Y, std::string_view Text, std::uint8_t Style, float Scale,
    std::int32_t StepX, std::int32_t StepY, bool Centred, bool ToBuffer)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	if (Style == 0 || Style > 6) Style = 1;
	const auto length = static_cast<std::int32_t>(Text.size());
	// Centring uses the step per letter, not the glyph width: five letters 40 apart move left by
	// 100.
	const std::int32_t shiftX = Centred ? -(length * StepX) / 2 : 0, shiftY = Centred ? -(length * StepY) / 2 : 0;
	const bool styleUpper = WordFonts[Style].UpperCase != 0;
	// Last letter first.
	for (std::int32_t i = length - 1; i >= 0; --i) {
		// Going backwards puts earlier letters on top where neighbours overlap.
		const char c = Text[static_cast<std::size_t>(i)];
		int fontIndex = 0, letter = 0;
		if (c >= 'A' && c <= 'Z') {
			// Either style of a pair gives the same result: with 3 or 4, a capital uses font 4 and
			// a small letter font 3.
			fontIndex = styleUpper ? Style : Style + 1;
			letter = c - 'A';
		} else if (c >= 'a' && c <= 'z') {
			fontIndex = styleUpper ? Style - 1 : Style;
			letter = c - 'a';
		} else {
			// Spaces, digits and other characters draw nothing but keep their place, since
			// positions come from i.
			continue;
		}
		// Before the table is filled every style reads as lower case, so a capital of the last
		// style would name the font after the table's end.
		if (fontIndex < 0 || fontIndex >= static_cast<int>(WordFonts.size())) continue;
		const TWordFont &font = WordFonts[static_cast<std::size_t>(fontIndex)];
		if (font.PicIndex < 0 || font.Width == 0 || font.Height == 0) continue;
		const std::int32_t x = X + i * StepX + shiftX, y = Y + i * StepY + shiftY;
		const TRect dest { x, y, x + static_cast<std::int32_t>(font.Width * Scale),
			y + static_cast<std::int32_t>(font.Height * Scale) };
		if (!InsideScreen(dest, WordScreenWidth, WordScreenHeight)) continue;
		StretchGlyph(
		    *cache, font.PicIndex, dest, { 0, letter * font.Height, font.Width, (letter + 1) * font.Height }, ToBuffer);
	}
}

int FindWordFont(std::string_view FontName)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return 0;
	for (int k = 1; k < static_cast<int>(WordFonts.size()); ++k) {
		if (WordFonts[static_cast<std::size_t>(k)].PicIndex >= 0
		    && cache->GetPicName(WordFonts[static_cast<std::size_t>(k)].PicIndex) == FontName)
			return k;
	}
	return 0;
}

void DrawBigWordByName(std::int32_t X, std::int32_t Y, std::string_view Text, std::string_view FontName, float Scale,
    std::int32_t StepX, std::int32_t StepY, bool Centred, bool ToBuffer)
{
	// The test for 0 is needed because DrawBigWord would turn style 0 into style 1 and draw in the
	// wrong font.
	if (int style = FindWordFont(FontName); style != 0)
		DrawBigWord(X, Y, Text, static_cast<std::uint8_t>(style), Scale, StepX, StepY, Centred, ToBuffer);
}

} // namespace orvel
