// Digit fonts and big words: the strip tables, digit cells by layout and alignment,
// digits off the screen, fonts found by exact name, scaled numbers, and letters taken
// from the strip of their case in the colour of the style.
#include "PicCacheTestKit.h"
#include "gfx/DigitFonts.h"

namespace orvel {
namespace {

using testkit::Untouched;

// Band g of a strip (glyph g) has its own colour; base tells strips apart.
test::Rgb GlyphColour(int base, int g)
{
	return { static_cast<std::uint8_t>(base * 8), static_cast<std::uint8_t>((g + 1) * 8), 8 };
}
std::uint16_t GlyphPixel(int base, int g) { return static_cast<std::uint16_t>((base << 11) | ((g + 1) * 2) << 5 | 1); }

std::string StripBmp(int width, int glyphHeight, int glyphs, int base)
{
	std::vector<test::Rgb> pixels;
	for (int y = 0; y < glyphHeight * glyphs; ++y)
		for (int x = 0; x < width; ++x)
			pixels.push_back(GlyphColour(base, y / glyphHeight));
	return test::BmpFile24(width, glyphHeight * glyphs, pixels);
}

class DigitFontsTest : public testkit::PicCacheTest {
protected:
	DigitFontsTest()
	    : PicCacheTest(200, 60)
	{
	}
	void SetUp() override
	{
		const std::string skin = "menu/skins/default/";
		dir.Write(skin + "Num_White3_1.bmp", StripBmp(8, 10, 10, 1));
		dir.Write(skin + "Num_Red1_1.bmp", StripBmp(11, 20, 10, 2));
		dir.Write(skin + "Num_MainInfo.bmp", StripBmp(6, 10, 12, 3));
		dir.Write(skin + "Word_Orange_56L.bmp", StripBmp(4, 3, 26, 4));
		dir.Write(skin + "Word_Orange_56U.bmp", StripBmp(4, 3, 26, 5));
		dir.Write(skin + "Word_Red_64U.bmp", StripBmp(4, 3, 26, 6));
		SetPicCache(&cache);
		InitDigitFonts();
		InitWordFonts();
	}
	void TearDown() override
	{
		SetPicCache(nullptr);
		DigitFonts = {};
		WordFonts = {};
	}
};

TEST_F(DigitFontsTest, TablesHoldStripIndexesAndGlyphSizes)
{
	EXPECT_EQ(DigitFonts[1].PicIndex, cache.GetPicIndex("Num_White3_1"));
	EXPECT_EQ(DigitFonts[1].Width, 8);
	EXPECT_EQ(DigitFonts[1].Height, 10);
	EXPECT_EQ(DigitFonts[14].Height, 10); // twelve glyphs in this strip
	EXPECT_EQ(DigitFonts[2].PicIndex, -1);
	EXPECT_EQ(DigitFonts[2].Width, 0);
	EXPECT_EQ(DigitFonts[0].PicIndex, 0);
	EXPECT_EQ(WordFonts[3].Height, 3);
	EXPECT_EQ(WordFonts[3].UpperCase, 0);
	EXPECT_EQ(WordFonts[4].UpperCase, 1);
	EXPECT_EQ(WordFonts[1].PicIndex, -1);
}

TEST_F(DigitFontsTest, NaturalSizeDigitsOfTheAbsoluteValue)
{
	DrawNumber(10, 5, -45, 1, 11, false, false);
	EXPECT_EQ(At(10, 5), GlyphPixel(1, 4));
	EXPECT_EQ(At(17, 14), GlyphPixel(1, 4));
	EXPECT_EQ(At(18, 5), GlyphPixel(1, 5));
	EXPECT_EQ(At(26, 5), Untouched);
	EXPECT_EQ(At(9, 5), Untouched);
	// A digit whose cell leaves the screen is skipped; the others are drawn.
	ClearBack();
	DrawNumber(-4, 0, 12, 1, 11, false, true);
	EXPECT_EQ(At(0, 0), Untouched);
	EXPECT_EQ(At(4, 0), GlyphPixel(1, 2));
	// The right and bottom edges are the screen's too (200 x 60 here).
	ClearBack();
	DrawNumber(186, 0, 12, 1, 11, false, false);
	EXPECT_EQ(At(186, 0), GlyphPixel(1, 1));
	EXPECT_EQ(At(194, 0), Untouched);
	DrawNumber(0, 51, 3, 1, 11, false, false);
	EXPECT_EQ(At(0, 51), Untouched);
}

TEST_F(DigitFontsTest, LayoutCellsAndAlignment)
{
	DrawNumber(100, 0, 123, 1, 7, true, false); // 12 x 15 cells ending at x 100
	EXPECT_EQ(At(63, 0), Untouched);
	EXPECT_EQ(At(64, 0), GlyphPixel(1, 1));
	EXPECT_EQ(At(75, 14), GlyphPixel(1, 1));
	EXPECT_EQ(At(76, 0), GlyphPixel(1, 2));
	EXPECT_EQ(At(88, 0), GlyphPixel(1, 3));
	EXPECT_EQ(At(99, 14), GlyphPixel(1, 3));
	EXPECT_EQ(At(100, 0), Untouched);
	EXPECT_EQ(At(64, 15), Untouched);
	ClearBack();
	DrawNumber(100, 20, 7, 1, 0, true, false); // 4 x 6 centred: one digit at 98
	EXPECT_EQ(At(97, 20), Untouched);
	EXPECT_EQ(At(98, 20), GlyphPixel(1, 7));
	EXPECT_EQ(At(101, 25), GlyphPixel(1, 7));
	EXPECT_EQ(At(102, 20), Untouched);
}

TEST_F(DigitFontsTest, NothingForUnknownStylesLayoutsAndNames)
{
	DrawNumber(0, 0, 5, 0, 11, false, false);
	DrawNumber(0, 0, 5, 18, 11, false, false);
	DrawNumber(0, 0, 5, 2, 11, false, false); // a strip that was not found
	DrawNumber(0, 0, 5, 1, 12, false, false);
	DrawNumberText(0, 0, 5, "num_white3_1", 11, false, false); // names compare with case
	DrawNumberTextScaled(0, 0, 5, "Num_White3_1", 100, true, false, false); // the alternative is missing
	EXPECT_TRUE(std::all_of(back.begin(), back.end(), [](std::uint16_t p) { return p == Untouched; }));
	DrawNumberText(0, 0, 5, "Num_White3_1", 11, false, false);
	EXPECT_EQ(At(0, 0), GlyphPixel(1, 5));
}

TEST_F(DigitFontsTest, BlendedNumbersByName)
{
	DrawNumberTextAlpha(10, 5, 45, "Num_White3_1", 255); // plain at the natural size
	EXPECT_EQ(At(10, 5), GlyphPixel(1, 4));
	EXPECT_EQ(At(18, 5), GlyphPixel(1, 5));
	ClearBack();
	DrawNumberTextAlpha(10, 5, 45, "Num_White3_1", 0);
	EXPECT_EQ(At(10, 5), Untouched);
	DrawNumberTextAlpha(10, 5, 45, "Num_White3_1", 128);
	EXPECT_NE(At(10, 5), Untouched);
	EXPECT_NE(At(10, 5), GlyphPixel(1, 4));
	EXPECT_EQ(At(26, 5), Untouched);
	ClearBack();
	DrawNumberTextAlpha(-4, 0, 12, "Num_White3_1", 128); // the digit off the screen is skipped
	EXPECT_EQ(At(0, 0), Untouched);
	DrawNumberTextAlpha(0, 0, 5, "num_white3_1", 128);
	EXPECT_EQ(At(0, 0), Untouched);
}

TEST_F(DigitFontsTest, ScaledNumbers)
{
	// An 11 x 20 digit at 50 percent: 5 x 10 cells at X + (11 x i x 50) div 100.
	DrawNumberScaled(20, 0, 123, 4, 50, false, false);
	EXPECT_EQ(DigitFonts[4].Width, 11);
	EXPECT_EQ(At(20, 0), GlyphPixel(2, 1));
	EXPECT_EQ(At(24, 9), GlyphPixel(2, 1));
	EXPECT_EQ(At(25, 0), GlyphPixel(2, 2));
	EXPECT_EQ(At(31, 0), GlyphPixel(2, 3));
	EXPECT_EQ(At(36, 0), Untouched);
	EXPECT_EQ(At(20, 10), Untouched);
	ClearBack();
	DrawNumberTextScaled(20, 0, 123, "Num_Red1_1", 50, false, true, true); // ends at x 20
	EXPECT_EQ(At(4, 0), GlyphPixel(2, 1));
	EXPECT_EQ(At(15, 0), GlyphPixel(2, 3));
	EXPECT_EQ(At(20, 0), Untouched);
}

TEST_F(DigitFontsTest, BigWordLettersTakeTheStripOfTheirCase)
{
	for (std::uint8_t style : { 3, 4 }) {
		ClearBack();
		DrawBigWord(20, 10, "Go", style, 1.0f, 10, 0, false, false);
		EXPECT_EQ(At(20, 10), GlyphPixel(5, 'G' - 'A')) << int(style);
		EXPECT_EQ(At(30, 10), GlyphPixel(4, 'o' - 'a')) << int(style);
	}
	ClearBack();
	DrawBigWordByName(20, 10, "x", "Word_Red_64U", 2.0f, 10, 0, false, true);
	// Style 2's lower-case strip is missing, so nothing is drawn.
	EXPECT_EQ(At(20, 10), Untouched);
	DrawBigWordByName(20, 10, "X", "Word_Red_64U", 2.0f, 10, 0, false, true);
	EXPECT_EQ(At(27, 15), GlyphPixel(6, 'X' - 'A'));
	EXPECT_EQ(At(28, 10), Untouched);
	EXPECT_EQ(FindWordFont("word_red_64u"), 0);
}

// Before the table is filled every style reads as lower case: a capital of the last style
// would take the font after the table's end.
TEST_F(DigitFontsTest, ACapitalOfTheLastStyleReadAsLowerCaseDrawsNothing)
{
	const TWordFont kept = WordFonts[6];
	WordFonts[6].UpperCase = 0;
	DrawBigWord(20, 10, "A", 6, 1.0f, 10, 0, false, false);
	WordFonts[6] = kept;
	EXPECT_TRUE(std::all_of(back.begin(), back.end(), [](std::uint16_t p) { return p == Untouched; }));
}

TEST_F(DigitFontsTest, CentredWordSkipsTheSpace)
{
	DrawBigWord(100, 30, "A B", 4, 1.0f, 40, 0, true, true);
	EXPECT_EQ(At(40, 30), GlyphPixel(5, 0));
	EXPECT_EQ(At(80, 30), Untouched);
	EXPECT_EQ(At(120, 30), GlyphPixel(5, 1));
	// Style 0 counts as 1 (red): its lower-case strip is missing, its capitals are there.
	ClearBack();
	DrawBigWord(100, 30, "ab", 0, 1.0f, 40, 0, true, true);
	EXPECT_TRUE(std::all_of(back.begin(), back.end(), [](std::uint16_t p) { return p == Untouched; }));
	DrawBigWord(100, 30, "AB", 0, 1.0f, 40, 0, true, true);
	EXPECT_EQ(At(60, 30), GlyphPixel(6, 0));
	EXPECT_EQ(At(100, 30), GlyphPixel(6, 1));
	// Letters closer than their width overlap; the first is drawn last, so it shows on top.
	ClearBack();
	DrawBigWord(20, 30, "AB", 4, 1.0f, 2, 0, false, false);
	EXPECT_EQ(At(20, 30), GlyphPixel(5, 0));
	EXPECT_EQ(At(23, 30), GlyphPixel(5, 0));
	EXPECT_EQ(At(24, 30), GlyphPixel(5, 1));
}

} // namespace
} // namespace orvel
