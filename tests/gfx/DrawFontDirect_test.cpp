// The direct renderers: one-line 12-pixel text plotted onto the target and 24-pixel
// anti-aliased text blended with wrapping, edges and styles.
#include <gtest/gtest.h>

#include "gfx/DrawFont.h"
#include "gfx/FontTestFolder.h"

namespace orvel {
namespace {

using test::FontTestFolder;
using test::kBig5Char;
using test::LitColumns;
using DirectTarget = test::FontTarget;

using test::kTextRed;
using test::kTextRed565;
using test::kTextWhite;

TEST(LineText, SixPixelsPerByteAndUnderline)
{
	// The fixture gives each printable glyph a single dot at its top-left pixel, so the lit
	// columns of a row are the pen positions of its characters.
	FontTestFolder fonts;
	auto font = fonts.Load();
	DirectTarget t(*font, 60, 40);
	font->DrawStyledText(10, 20, "abc", kTextWhite, kTextRed, 4);
	// Each byte advances 6 pixels: 10, 16, 22. The underline below spans 3 * 6 = 18 columns, 10 to
	// 27, in the line's last row, 20 + 11 = 31.
	EXPECT_EQ(LitColumns(t.Px, 20), (std::vector<int> { 10, 16, 22 }));
	std::vector<int> underline;
	for (int x = 10; x <= 27; ++x)
		underline.push_back(x);
	EXPECT_EQ(LitColumns(t.Px, 31), underline);
	EXPECT_EQ(t.Px.At(10, 31), kTextRed565);

	// Constructing a target makes it the font's target, so from here on draws go to `pair` and `t`
	// keeps its pixels.
	DirectTarget pair(*font, 60, 20);
	font->DrawStyledText(5, 0, kBig5Char + "A", kTextWhite, 0, 0);
	// The double-byte character takes two bytes of 6 pixels, which puts the letter at 5 + 12 = 17.
	EXPECT_EQ(LitColumns(pair.Px, 0), (std::vector<int> { 5, 17 }));
}

TEST(LineText, GlyphZeroIsPlottedForBytesWithoutAGlyph)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	DirectTarget t(*font, 20, 14);
	font->DrawStyledText(0, 0, "\x01", kTextWhite, 0, 0);
	// Glyph 0 is the fixture's full block, so plotting it once lights all 6 * 12 pixels; the 20 x
	// 14 target is large enough not to clip it.
	EXPECT_EQ(t.Px.CountNot(0), 6 * 12);
}

TEST(LineText, StylesAsPasses)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	struct Case {
		std::uint8_t Style;
		int RedCount;
	};
	// Around a single dot, style 1 adds two red pixels and style 2 all eight neighbours. Styles 0
	// and 3 add none, and style 6 draws nothing, not even the dot.
	const Case cases[] = { { 0, 0 }, { 3, 0 }, { 1, 2 }, { 2, 8 }, { 6, 0 } };
	for (const Case &c : cases) {
		DirectTarget t(*font, 30, 30);
		font->DrawStyledText(10, 10, "a", kTextWhite, kTextRed, c.Style);
		int red = 0;
		for (std::uint16_t p : t.Px.Px)
			red += p == kTextRed565 ? 1 : 0;
		EXPECT_EQ(red, c.RedCount) << "style " << int { c.Style };
		EXPECT_EQ(t.Px.At(10, 10), c.Style > 5 ? 0 : 0xFFFF) << "style " << int { c.Style };
	}
	DirectTarget shadow(*font, 30, 30);
	font->DrawStyledText(10, 10, "a", kTextWhite, kTextRed, 1);
	EXPECT_EQ(shadow.Px.At(11, 11), kTextRed565);
	EXPECT_EQ(shadow.Px.At(10, 11), kTextRed565);
}

TEST(LineText, StartOutsideDrawsNoTextButTheBoxIsClipped)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	DirectTarget t(*font, 30, 30);
	// The box is 18 x 12 from (-1, 5), so its visible part is columns 0 to 16 and rows 5 to 16.
	// The checks take its corners and the first pixels past them.
	font->DrawStyledText(-1, 5, "abc", kTextWhite, kTextRed, 5);
	EXPECT_EQ(t.Px.At(0, 5), kTextRed565);
	EXPECT_EQ(t.Px.At(16, 16), kTextRed565);
	EXPECT_EQ(t.Px.At(17, 5), 0);
	EXPECT_EQ(t.Px.At(0, 17), 0);
	int white = 0;
	for (std::uint16_t p : t.Px.Px)
		white += p == 0xFFFF ? 1 : 0;
	EXPECT_EQ(white, 0);

	// Cut at the right and bottom edges; far positions draw nothing.
	DirectTarget edge(*font, 10, 8);
	// The first block covers columns 6 to 11 and rows 2 to 13, leaving (9, 7) as its last visible
	// corner. The far draws follow it, so a red box that wrapped round onto that corner would
	// show.
	font->DrawStyledText(6, 2, "\x01\x01", kTextWhite, kTextRed, 5);
	font->DrawStyledText(INT32_MAX, INT32_MAX, "abc", kTextWhite, kTextRed, 5);
	font->DrawStyledText(INT32_MIN, INT32_MIN, "abc", kTextWhite, kTextRed, 4);
	EXPECT_EQ(edge.Px.At(9, 7), 0xFFFF);
}

TEST(BigText, BlendsByCoverage)
{
	FontTestFolder fonts;
	// The glyph must be set before Load, which writes the font files from the fixtures' current
	// bytes.
	fonts.Half24.SetGlyphRows(test::FixtureFont::HalfIndex('h'), { "8" });
	auto font = fonts.Load();
	struct Case {
		std::uint8_t Style;
		char Letter;
		std::uint16_t Want;
	};
	// The wanted values fit a blend in sixteenths, rounded down: 31 * 15 / 16 gives 29, and a
	// second pass gives (31 * 15 + 29) / 16 = 30. Coverage 8 gives 31 * 8 / 16 = 15.
	const Case cases[] = {
		{ 3, 'A', (29u << 11) | (59u << 5) | 29u }, // coverage 15 once: never quite the colour
		{ 0, 'A', (30u << 11) | (62u << 5) | 30u }, // style 0 blends twice
		{ 3, 'h', (15u << 11) | (31u << 5) | 15u }, // coverage 8: about half
	};
	for (const Case &c : cases) {
		DirectTarget t(*font, 40, 30);
		font->DrawBigStyledText(0, 0, std::string(1, c.Letter), 100, 24, kTextWhite, 0, c.Style);
		EXPECT_EQ(t.Px.At(0, 0), c.Want) << "style " << int { c.Style } << " " << c.Letter;
		EXPECT_EQ(t.Px.CountNot(0), 1);
	}
}

TEST(BigText, WrapsAfterTheCharacterThatCrossesTheBox)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	DirectTarget t(*font, 100, 60);
	font->DrawBigStyledText(0, 0, "ABCD", 30, 30, kTextWhite, 0, 3);
	// C starts at 24, inside the box of 30, and ends at 36, so it is still drawn on this line and
	// D opens the next one, 30 rows down.
	EXPECT_EQ(LitColumns(t.Px, 0), (std::vector<int> { 0, 12, 24 }));
	EXPECT_EQ(LitColumns(t.Px, 30), (std::vector<int> { 0 }));
}

TEST(BigText, CharactersAndPairs)
{
	struct Case {
		const char *Name;
		std::string Text;
		std::vector<int> Lit;
	};
	// A pair advances 24 pixels and a single byte 12, even when blank, so the final letter's
	// column tells how the bytes before it were grouped. In the second case the 'x' is consumed as
	// the pair's second byte.
	const Case cases[] = {
		{ "Big5 pair then a letter", kBig5Char + "A", { 0, 24 } },
		{ "a high byte below 0xA1 is a blank pair",
		    "\x90x"
		    "A",
		    { 24 } },
		{ "a pair outside the ranges is blank",
		    "\xA4\x30"
		    "A",
		    { 24 } },
		{ "a lone lead byte ends the text", "A\xA4", { 0 } },
		{ "a zero byte ends the text", std::string("A\0A", 3), { 0 } },
		{ "control bytes are blank",
		    "\x05"
		    "A",
		    { 12 } },
	};
	FontTestFolder fonts;
	auto font = fonts.Load();
	for (const Case &c : cases) {
		DirectTarget t(*font, 100, 30);
		font->DrawBigStyledText(0, 0, c.Text, 200, 24, kTextWhite, 0, 3);
		EXPECT_EQ(LitColumns(t.Px, 0), c.Lit) << c.Name;
	}
}

TEST(BigText, StopsAtTheRightAndBottomEdges)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	DirectTarget right(*font, 50, 30);
	font->DrawBigStyledText(20, 0, "ABCD", 200, 24, kTextWhite, 0, 3);
	// C would start at 44 and end at 56, past the target's 50 columns. It is dropped whole,
	// although its dot at column 44 would fit.
	EXPECT_EQ(LitColumns(right.Px, 0), (std::vector<int> { 20, 32 }));

	DirectTarget below(*font, 50, 40);
	// A crosses the 10-pixel box, so B moves to row 20, where 20 + 24 = 44 exceeds the 40 rows and
	// the text stops. The two later calls start too low or left of the target, so the count stays
	// at 1.
	font->DrawBigStyledText(0, 0, "AB", 10, 20, kTextWhite, 0, 3);
	EXPECT_EQ(below.Px.CountNot(0), 1);
	font->DrawBigStyledText(0, 20, "AB", 100, 20, kTextWhite, 0, 3);
	font->DrawBigStyledText(-1, 0, "AB", 100, 20, kTextWhite, 0, 3);
	EXPECT_EQ(below.Px.CountNot(0), 1);

	// A line height that would move the pen above the target stops the text.
	DirectTarget up(*font, 50, 60);
	// After A the pen would go from row 30 to row -10.
	font->DrawBigStyledText(0, 30, "ABCD", 10, -40, kTextWhite, 0, 3);
	EXPECT_EQ(up.Px.CountNot(0), 1);
}

TEST(BigText, UnderlineAndBox)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	DirectTarget t(*font, 60, 40);
	font->DrawBigStyledText(5, 2, "AB", 100, 24, kTextWhite, kTextRed, 4);
	std::vector<int> line;
	for (int x = 5; x < 29; ++x)
		line.push_back(x);
	// Two letters of 12 pixels underline columns 5 to 28, in the last of the 24 rows: 2 + 23 = 25.
	EXPECT_EQ(LitColumns(t.Px, 25), line);

	DirectTarget box(*font, 20, 30);
	font->DrawBigStyledText(0, 0, "AB", 100, 24, kTextWhite, kTextRed, 5);
	// B would end at 24 and does not fit in 20 columns, yet the box behind it is still filled up
	// to the edge.
	EXPECT_EQ(box.Px.At(19, 23), kTextRed565);
	EXPECT_EQ(box.Px.At(19, 24), 0);
	EXPECT_NE(box.Px.At(0, 0), kTextRed565); // the letter is blended over the box
	DirectTarget none(*font, 20, 30);
	font->DrawBigStyledText(0, 0, "AB", 100, 24, kTextWhite, kTextRed, 6);
	// Empty text has no box to fill, even in style 5.
	font->DrawBigStyledText(0, 0, "", 100, 24, kTextWhite, kTextRed, 5);
	EXPECT_EQ(none.Px.CountNot(0), 0);
}

} // namespace
} // namespace orvel
