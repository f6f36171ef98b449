// The font engine's files, glyph offsets, bit-stream glyphs and the cached-cell renderers
// (wrapping and scrolled): positions, line breaks, double-byte rules, styles and caches.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "gfx/Blit16.h"
#include "gfx/DrawFont.h"
#include "gfx/FontTestFolder.h"
#include "gfx/FrameJournal.h"
#include "gfx/JournalTestScreen.h"

namespace orvel {
namespace {

using test::Canvas;
using test::FontTestFolder;
using test::kBig5Char;
using test::LitColumns;
using Target = test::FontTarget;

using test::kTextWhite;
using test::kTextWhite565;

TEST(FontFiles, NamesFollowKindDepthAndSize)
{
	struct Case {
		std::int32_t Size, Kind, Big;
		const char *Name;
	};
	const Case cases[] = {
		{ 12, 0, 0, "EM0612.fnt" },
		{ 12, 1, 0, "CM1212.fnt" },
		{ 16, 0, 0, "EM0816.fnt" },
		{ 16, 1, 0, "CM1616.fnt" },
		{ 24, 0, 1, "EQ1224.fnt" },
		{ 24, 1, 1, "CQ2424.fnt" },
		{ 16, 2, 0, "" },
		{ 16, 0, 2, "" },
	};
	setenv("LC_ALL", "en_US.UTF-8", 1);
	for (const Case &c : cases)
		EXPECT_EQ(TDrawFont::FontFileName(c.Size, c.Kind, c.Big), c.Name);
	setenv("LC_ALL", "zh_CN.GB2312", 1);
	EXPECT_EQ(TDrawFont::FontFileName(16, 1, 0), "SCM1616.fnt");
	EXPECT_EQ(TDrawFont::FontFileName(16, 0, 0), "EM0816.fnt");
	unsetenv("LC_ALL");
	// The fixture writer names its files the same way.
	EXPECT_EQ(test::FixtureFont(24, true).FileName(true), "SCQ2424.fnt");
	EXPECT_EQ(test::FixtureFont(12, false).FileName(), "EM0612.fnt");
}

TEST(FontFiles, GlyphOffsets)
{
	struct Case {
		std::uint8_t First, Second;
		std::int32_t Size;
		bool Full;
		std::int32_t Want;
	};
	const Case cases[] = {
		{ 'A', 0, 16, false, 33 * 16 },
		{ 'A', 0, 12, false, 33 * 9 },
		{ ' ', 0, 16, false, 0 },
		{ 31, 0, 16, false, 0 },
		{ 128, 0, 16, false, 0 },
		{ 127, 0, 16, false, 95 * 16 },
		{ 0xA1, 0x40, 16, true, 0 },
		{ 0xA1, 0x7E, 16, true, 62 * 32 },
		{ 0xA1, 0xA1, 16, true, 63 * 32 },
		{ 0xA1, 0xFE, 16, true, 156 * 32 },
		{ 0xA2, 0x40, 16, true, 157 * 32 },
		{ 0xA2, 0x40, 12, true, 157 * 18 },
		{ 0xA1, 0x7F, 16, true, 0 },
		{ 0xA1, 0x80, 16, true, 0 },
		{ 0xA0, 0x40, 16, true, 0 },
	};
	for (const Case &c : cases)
		EXPECT_EQ(GlyphOffset(c.First, c.Second, c.Size, c.Full, 0), c.Want)
		    << int { c.First } << "," << int { c.Second };
}

TEST(FontFiles, OneBitGlyphRowsAreNotPaddedToBytes)
{
	test::FixtureFont f(12, false); // 6 x 12: the second row starts in the first byte
	f.SetGlyphRows(1, { "#....#", ".##...", "......", ".....#" });
	const auto *bytes = reinterpret_cast<const std::uint8_t *>(f.Bytes().data()) + 9;
	EXPECT_EQ(bytes[0], 0x85); // 100001 01: the second row starts at bit 6
	EXPECT_EQ(bytes[1], 0x80);
	EXPECT_EQ(bytes[2], 0x01);
	Canvas c(6, 5);
	PlotGlyph(c.W, c.H, c.Bits(), { bytes, 9 }, 0, 0, 0xFFFF, 6, 12);
	EXPECT_EQ(c.Rows(), "#....#\n.##...\n......\n.....#\n......\n");
	Canvas clipped(4, 2);
	PlotGlyph(clipped.W, clipped.H, clipped.Bits(), { bytes, 9 }, 1, 1, 0xFFFF, 6, 12);
	EXPECT_EQ(clipped.Rows(), "....\n.#..\n");
	// A glyph shorter than its size plots only the bits it has.
	PlotGlyph(c.W, c.H, c.Bits(), { bytes, 1 }, 0, 0, 0xFFFF, 6, 12);
}

TEST(CellText, PositionsOfLettersAndDoubleByteCharacters)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	Target t(*font);
	font->DrawText(100, 10, "A" + kBig5Char + "A", 200, 16, kTextWhite, 0, 0);
	EXPECT_EQ(LitColumns(t.Px, 10), (std::vector<int> { 100, 108, 124 }));

	Target s(*font);
	font->DrawTextSmall(20, 10, "AB" + kBig5Char + "A", 200, 16, kTextWhite, 0, 0);
	// Letters use the 16-pixel glyphs lifted 2 pixels; the 12-pixel Chinese glyph advances 14.
	EXPECT_EQ(LitColumns(s.Px, 8), (std::vector<int> { 20, 28, 50 }));
	EXPECT_EQ(LitColumns(s.Px, 10), (std::vector<int> { 36 }));
}

TEST(CellText, BreaksLinesAtTheBoxWidth)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	Target t(*font);
	font->DrawText(0, 0, kBig5Char + kBig5Char + kBig5Char, 40, 20, kTextWhite, 0, 0);
	EXPECT_EQ(LitColumns(t.Px, 0), (std::vector<int> { 0, 16 }));
	EXPECT_EQ(LitColumns(t.Px, 20), (std::vector<int> { 0 }));
}

TEST(CellText, DoubleByteRules)
{
	struct Case {
		const char *Name;
		std::string Text;
		std::vector<int> Lit; // row 0
	};
	const Case cases[] = {
		{ "trail 0x7F is no pair: its own glyph",
		    "\xA4\x7F"
		    "A",
		    { 8, 16 } },
		{ "trail 0x80 is no pair",
		    "\xA4\x80"
		    "A",
		    { 16 } },
		{ "space and ideographic space draw nothing",
		    " A\xA1\x40"
		    "A",
		    { 8, 32 } },
		{ "lead past 0xF9 is a blank byte, its trail a letter",
		    "\xFA"
		    "A",
		    { 8 } },
		{ "a lone lead byte at the end is blank", "A\xA4", { 0 } },
		{ "control bytes are blank characters",
		    "\x01"
		    "A",
		    { 8 } },
	};
	FontTestFolder fonts;
	auto font = fonts.Load();
	for (const Case &c : cases) {
		Target t(*font);
		font->DrawText(0, 0, c.Text, 400, 16, kTextWhite, 0, 0);
		EXPECT_EQ(LitColumns(t.Px, 0), c.Lit) << c.Name;
		EXPECT_EQ(t.Px.CountNot(0), static_cast<int>(c.Lit.size())) << c.Name;
	}
}

TEST(CellText, BlankTextTouchesNoCache)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	Target t(*font);
	font->DrawText(0, 0, " \x01\x1F ", 100, 16, kTextWhite, 0, 5);
	font->DrawText(0, 0, "", 100, 16, kTextWhite, 0, 5);
	EXPECT_EQ(font->RenderedCellCount(), 0);
	EXPECT_EQ(t.Px.CountNot(0), 0);
}

TEST(CellText, CellsAreCachedRecycledAndFlushed)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	Target t(*font);
	font->DrawText(0, 0, "AB", 100, 16, kTextWhite, 0, 0);
	EXPECT_EQ(font->RenderedCellCount(), 2);
	font->DrawText(0, 20, "AB", 100, 16, kTextWhite, 0, 0);
	EXPECT_EQ(font->RenderedCellCount(), 2);
	font->DrawText(0, 20, "AB", 100, 16, 0x0000FF, 0, 0); // another colour is another cell
	EXPECT_EQ(font->RenderedCellCount(), 4);
	font->FreeGlyphCaches();
	font->DrawText(0, 0, "AB", 100, 16, kTextWhite, 0, 0);
	EXPECT_EQ(font->RenderedCellCount(), 6);

	// 401 distinct full-width glyphs: the counter started at 0, so the first glyph went
	// into entry 1 and the 401st takes that entry back.
	font->FreeGlyphCaches();
	const std::int64_t before = font->RenderedCellCount();
	for (int n = 1; n <= 401; ++n)
		font->DrawText(0, 0, test::PairForIndex(n), 100, 16, kTextWhite, 0, 0);
	EXPECT_EQ(font->RenderedCellCount() - before, 401);
	font->DrawText(0, 0, test::PairForIndex(2), 100, 16, kTextWhite, 0, 0);
	EXPECT_EQ(font->RenderedCellCount() - before, 401);
	font->DrawText(0, 0, test::PairForIndex(1), 100, 16, kTextWhite, 0, 0);
	EXPECT_EQ(font->RenderedCellCount() - before, 402);
}

TEST(CellText, StylesDecorateTheCell)
{
	constexpr TColor kRed = 0x0000FF;
	constexpr std::uint16_t kRed565 = 0xF800;
	struct Case {
		std::uint8_t Style;
		std::vector<std::pair<int, int>> Red; // offsets from the glyph's dot
		int RedCount;
	};
	const Case cases[] = {
		{ 0, {}, 0 },
		{ 3, {}, 0 },
		{ 1, { { 1, 1 }, { 0, 1 } }, 2 },
		{ 2, { { -1, 0 }, { -1, -1 }, { 0, -1 }, { 1, -1 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 1 } }, 8 },
		{ 4, { { -1, 16 }, { 8, 16 } }, 10 }, // the bottom row of the 10-wide cell
		{ 5, { { -1, -1 }, { 8, 16 } }, 10 * 18 - 1 },
	};
	FontTestFolder fonts;
	auto font = fonts.Load();
	for (const Case &c : cases) {
		Target t(*font, 40, 40);
		font->DrawText(10, 10, "A", 100, 16, kTextWhite, kRed, c.Style);
		EXPECT_EQ(t.Px.At(10, 10), kTextWhite565) << "style " << int { c.Style };
		for (auto [dx, dy] : c.Red)
			EXPECT_EQ(t.Px.At(10 + dx, 10 + dy), kRed565) << "style " << int { c.Style } << " at " << dx << "," << dy;
		int red = 0;
		for (std::uint16_t p : t.Px.Px)
			red += p == kRed565 ? 1 : 0;
		EXPECT_EQ(red, c.RedCount) << "style " << int { c.Style };
	}
	// A style above 5 leaves the cell blank but still advances.
	Target blank(*font, 40, 40);
	font->DrawText(0, 0, "AA", 100, 16, kTextWhite, kRed, 6);
	EXPECT_EQ(blank.Px.CountNot(0), 0);
	// A box colour that converts to the cell key is transparent.
	Target clear(*font, 40, 40);
	font->DrawText(10, 10, "A", 100, 16, kTextWhite, 0x080808, 5);
	EXPECT_EQ(clear.Px.CountNot(0), 1);
	EXPECT_EQ(BlitColorKey, 0);
}

// A text that changes redraws the tiles under its cells, not under its box: a line in a
// wide box, or a box that wraps, marks only the rows its cells take. The journal's checks
// find the partial frame equal to a whole drawing.
TEST(CellText, AChangedTextRedrawsOnlyTheTilesOfItsCells)
{
	enum class Entry { Box, Small, Styled };
	struct Case {
		const char *what;
		Entry entry;
		int x, y, box, line;
		std::string before, after;
	};
	const Case cases[] = {
		{ "a line in a wide box", Entry::Box, 40, 100, 400, 20, "Welcome to the town", "Welcome to the city" },
		{ "wrapped in a narrow box", Entry::Box, 40, 60, 36, 18, "ABCDEFGHIJ", "ABCDEFGHIK" },
		{ "lines going up", Entry::Box, 40, 200, 36, -18, "ABCDEFGH", "ABCDEFGX" },
		{ "small text with a double-byte character", Entry::Small, 8, 8, 300, 16, "A" + kBig5Char + "B",
		    "A" + kBig5Char + "C" },
		{ "a styled line", Entry::Styled, 100, 150, 0, 0, "0/10000", "1/10000" },
	};
	constexpr TColor kRed = 0x0000FF;
	FontTestFolder fonts;
	auto font = fonts.Load();
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		test::JournalTestScreen screen(480, 320);
		font->SetTarget(480, 320, screen.back.Bits());
		const auto draw = [&](const std::string &text) {
			// Style 5 fills every cell (and the styled line's rows) with the second colour.
			if (c.entry == Entry::Box) font->DrawText(c.x, c.y, text, c.box, c.line, kTextWhite, kRed, 5);
			if (c.entry == Entry::Small) font->DrawTextSmall(c.x, c.y, text, c.box, c.line, kTextWhite, kRed, 5);
			if (c.entry == Entry::Styled) font->DrawStyledText(c.x, c.y, text, kTextWhite, kRed, 5);
		};
		// Where a text's pixels lie, by a straight drawing.
		const auto drawn = [&](const std::string &text) {
			Canvas alone(480, 320);
			font->SetTarget(480, 320, alone.Bits());
			draw(text);
			font->SetTarget(480, 320, screen.back.Bits());
			return alone;
		};
		const int faults = screen.journal.Faults();
		for (int i = 0; i < 3; ++i)
			screen.Frame([&](Canvas &) { draw(c.before); });
		ASSERT_EQ(screen.Frame([&](Canvas &) { draw(c.after); }), FrameJournal::Present::Partial);
		const Canvas after = drawn(c.after);
		EXPECT_EQ(screen.surface.Px, after.Px);
		EXPECT_EQ(screen.journal.Faults(), faults);
		// The rows of tiles the two texts' pixels meet hold every changed part.
		const Canvas before = drawn(c.before);
		int top = 320, bottom = 0;
		for (int y = 0; y < 320; ++y)
			for (int x = 0; x < 480; ++x)
				if (before.At(x, y) != 0 || after.At(x, y) != 0) top = std::min(top, y), bottom = std::max(bottom, y + 1);
		for (const JournalRect &r : screen.journal.ChangedRects()) {
			EXPECT_GE(r.top, top / 16 * 16);
			EXPECT_LE(r.bottom, (bottom + 15) / 16 * 16);
		}
	}
}

TEST(CellText, MissingOrShortFontFilesNeverCrash)
{
	FontTestFolder fonts;
	// The half-width file ends after 'A': 'B' cannot be drawn, and the call ends there.
	std::string half = fonts.Half16.Bytes().substr(0, 34 * 16);
	auto font = fonts.Load(&fonts.Half16);
	fonts.Dir.Write("Font/" + fonts.Half16.FileName(), half);
	font->LoadFontFiles("Font");
	Target t(*font);
	font->DrawText(0, 0, "ABA" + kBig5Char, 100, 16, kTextWhite, 0, 0);
	EXPECT_EQ(LitColumns(t.Px, 0), (std::vector<int> { 0 }));

	FontTestFolder none;
	none.Scope = std::make_unique<test::ScopedGameFolder>(none.Dir.Path());
	TDrawFont empty("Font");
	Target e(empty);
	empty.DrawText(0, 0, "A" + kBig5Char, 100, 16, kTextWhite, 0, 5);
	empty.DrawTextSmall(0, 0, kBig5Char + "A", 100, 16, kTextWhite, 0, 1);
	empty.DrawTextScrolled(0, 0, "AB", 100, kTextWhite, 0, 0, 3);
	empty.DrawStyledText(0, 0, "A" + kBig5Char, kTextWhite, 0, 2);
	empty.DrawBigStyledText(0, 0, "A" + kBig5Char, 100, 24, kTextWhite, 0, 0);
	EXPECT_EQ(e.Px.CountNot(0), 0);
}

TEST(CellText, DrawsNothingOutsideTheTarget)
{
	FontTestFolder fonts;
	auto font = fonts.Load();
	Target t(*font, 30, 20);
	const std::int32_t points[][2]
	    = { { -100, 0 }, { 25, 15 }, { 0, -30 }, { INT32_MAX, INT32_MAX }, { INT32_MIN, 0 } };
	for (const auto &p : points) {
		font->DrawText(p[0], p[1], "ABCDEF" + kBig5Char, 1000, 16, kTextWhite, 0xFF, 5);
		font->DrawTextScrolled(p[0], p[1], "ABCDEF", 1000, kTextWhite, 0xFF, 5, 9);
	}
	font->SetTarget(30, 20, nullptr);
	font->DrawText(0, 0, "A", 100, 16, kTextWhite, 0, 0);
}

TEST(ScrolledText, StartsWithTheStraddlingCharacterAndCutsIt)
{
	FontTestFolder fonts;
	for (char ch : std::string("ABC"))
		fonts.Half16.SetGlyphRows(test::FixtureFont::HalfIndex(static_cast<std::uint8_t>(ch)), { "########" });
	auto font = fonts.Load();
	Target t(*font);
	font->DrawTextScrolled(50, 10, "ABC", 40, kTextWhite, 0, 0, 12);
	// B's cell columns 4..7 land on 49..52; C's cell is copied to 53, its glyph at 54..61.
	std::vector<int> want { 49, 50, 51, 52 };
	for (int x = 54; x <= 61; ++x)
		want.push_back(x);
	EXPECT_EQ(LitColumns(t.Px, 10), want);
}

TEST(ScrolledText, CutsAtTheRightEdgeAndStopsPastIt)
{
	FontTestFolder fonts;
	const std::string rows16(16, '#');
	fonts.Full16.SetGlyphRows(test::FixtureFont::PairIndex(0xA4, 0x40), { rows16 });
	auto font = fonts.Load();
	Target t(*font);
	font->DrawTextScrolled(10, 10, kBig5Char + kBig5Char + kBig5Char, 20, kTextWhite, 0, 0, 0);
	std::vector<int> want;
	for (int x = 10; x <= 28; ++x)
		want.push_back(x);
	EXPECT_EQ(LitColumns(t.Px, 10), want);

	// Single bytes stop before one that would pass the window.
	Target s(*font);
	font->DrawTextScrolled(0, 10, "AAAA", 20, kTextWhite, 0, 0, 0);
	EXPECT_EQ(LitColumns(s.Px, 10), (std::vector<int> { 0, 8 }));
}

} // namespace
} // namespace orvel
