// Text drawn again in a part of the target (a partial frame's redraw): every renderer
// keeps to the part, gives there the pixels of the whole draw, and leaves the rest alone.
#include <functional>
#include <string>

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
using test::kTextRed;
using test::kTextWhite;

using TextDraw = std::function<void(TDrawFont &, std::uint8_t style)>;

constexpr int kW = 90, kH = 70;

// 'A' stays a dot at its glyph's corner; 'B' and the double-byte character are solid, so a
// part's edge cuts through lit pixels.
void MakeSolidGlyphs(FontTestFolder &fonts)
{
	for (test::FixtureFont *f : fonts.All()) {
		const bool half = f == &fonts.Half12 || f == &fonts.Half16 || f == &fonts.Half24;
		FontTestFolder::Fill(*f, half ? 'B' - 32 : 471, true);
	}
}

// The pixels the blended text mixes with, and that must survive outside the part.
Canvas Backdrop() { return test::PatternCanvas(kW, kH); }

// Draws `draw` whole, and again over the same backdrop as a partial frame's redraw of
// `part`; the second must equal the first inside the part and the backdrop outside it.
void ExpectDrawnInPartAsWhole(TDrawFont &font, const TextDraw &draw, std::uint8_t style, const JournalRect &part)
{
	const Canvas backdrop = Backdrop();
	Canvas whole = backdrop, inPart = backdrop;
	font.SetTarget(kW, kH, whole.Bits());
	draw(font, style);
	font.SetTarget(kW, kH, inPart.Bits());
	ActiveJournalClip = { inPart.Bits(), part, false };
	draw(font, style);
	const bool honoured = ActiveJournalClip.honoured;
	ActiveJournalClip = {};
	font.SetTarget(kW, kH, nullptr);
	EXPECT_TRUE(honoured) << "the redraw did not keep to the part";
	int inside = 0, outside = 0;
	for (int y = 0; y < kH; ++y)
		for (int x = 0; x < kW; ++x) {
			const bool in = x >= part.left && x < part.right && y >= part.top && y < part.bottom;
			if (in && inPart.At(x, y) != whole.At(x, y)) ++inside;
			if (!in && inPart.At(x, y) != backdrop.At(x, y)) ++outside;
		}
	EXPECT_EQ(inside, 0) << "pixels inside the part unlike the whole draw's";
	EXPECT_EQ(outside, 0) << "pixels written outside the part";
}

TEST(TextInAPart, EveryRendererAndStyleKeepsToThePart)
{
	struct Entry {
		const char *what;
		TextDraw draw;
	};
	const Entry entries[] = {
		{ "wrapped box", [](TDrawFont &f, std::uint8_t s) {
		     f.DrawText(5, 7, "AB" + kBig5Char + "BA", 40, 19, kTextWhite, kTextRed, s);
		 } },
		{ "small wrapped box", [](TDrawFont &f, std::uint8_t s) {
		     f.DrawTextSmall(6, 9, kBig5Char + "BAB", 30, 15, kTextWhite, kTextRed, s);
		 } },
		{ "scrolled line", [](TDrawFont &f, std::uint8_t s) {
		     f.DrawTextScrolled(3, 6, "ABBA" + kBig5Char, 45, kTextWhite, kTextRed, s, 7);
		 } },
		{ "plotted line", [](TDrawFont &f, std::uint8_t s) {
		     f.DrawStyledText(4, 10, "AB" + kBig5Char + "B", kTextWhite, kTextRed, s);
		 } },
		{ "blended big text", [](TDrawFont &f, std::uint8_t s) {
		     f.DrawBigStyledText(2, 3, "B" + kBig5Char + "AB", 40, 26, kTextWhite, kTextRed, s);
		 } },		// Text the target cuts off: whole and in a part alike.
		{ "a line past the right edge", [](TDrawFont &f, std::uint8_t s) {
		     f.DrawStyledText(71, 10, "BAB" + kBig5Char + "B", kTextWhite, kTextRed, s);
		 } },
		{ "a box begun left of the target", [](TDrawFont &f, std::uint8_t s) {
		     f.DrawText(-6, 7, "BB" + kBig5Char + "B", 40, 19, kTextWhite, kTextRed, s);
		 } },
		{ "big text past the right edge", [](TDrawFont &f, std::uint8_t s) {
		     f.DrawBigStyledText(66, 40, "BA" + kBig5Char, 40, 26, kTextWhite, kTextRed, s);
		 } },
	};
	const struct {
		const char *what;
		JournalRect part;
	} parts[] = {
		{ "the whole target", { 0, 0, kW, kH } },
		{ "one column through the glyphs", { 13, 0, 14, kH } },
		{ "one row through the glyphs", { 0, 12, kW, 13 } },
		{ "a box cutting glyphs on odd edges", { 7, 11, 31, 29 } },
		{ "the second line only", { 0, 26, kW, 55 } },
		{ "a single pixel", { 9, 13, 10, 14 } },
		{ "the target's right edge", { 80, 0, kW, kH } },
		{ "beside every glyph", { 60, 60, 70, 70 } },
	};
	FontTestFolder fonts;
	MakeSolidGlyphs(fonts);
	auto font = fonts.Load();
	for (const Entry &e : entries)
		for (const std::uint8_t style : { 0, 1, 2, 4, 5 })
			for (const auto &p : parts) {
				SCOPED_TRACE(std::string(e.what) + ", style " + std::to_string(style) + ", " + p.what);
				ExpectDrawnInPartAsWhole(*font, e.draw, style, p.part);
			}
}

TEST(TextInAPart, AGlyphTheFontLacksBesideThePartStillEndsTheText)
{
	// The half-width file ends after a solid 'A': the whole draw stops at 'B', so the
	// second 'A', inside the part while 'B' lies beside it, is never drawn.
	FontTestFolder fonts;
	FontTestFolder::Fill(fonts.Half16, 'A' - 32, true);
	auto font = fonts.Load(&fonts.Half16);
	fonts.Dir.Write("Font/" + fonts.Half16.FileName(), fonts.Half16.Bytes().substr(0, 34 * 16));
	font->LoadFontFiles("Font");
	const TextDraw draw = [](TDrawFont &f, std::uint8_t s) { f.DrawText(0, 0, "ABA", 100, 16, kTextWhite, 0, s); };
	for (const std::uint8_t style : { 0, 2 })
		ExpectDrawnInPartAsWhole(*font, draw, style, { 18, 0, 30, 20 });
}

// Through the journal: a flake crossing names over a backdrop redraws them in its parts
// only, and the surface is the whole frame's.
TEST(TextInAPart, AFlakeCrossingNamesGivesTheWholeFramesPicture)
{
	FontTestFolder fonts;
	MakeSolidGlyphs(fonts);
	auto font = fonts.Load();
	const Canvas backdrop = Backdrop();
	int flakeX = 0;
	const auto draw = [&](Canvas &on) {
		{
			const TrackedSources tracked;
			CopyBlt16(kW, kH, on.Bits(), backdrop.Bits(), on.Pitch(), backdrop.Pitch(), 0, 0, { 0, 0, kW, kH }, kH);
		}
		font->SetTarget(kW, kH, on.Bits());
		font->DrawStyledText(3, 4, "AB" + kBig5Char + "BAB", kTextWhite, kTextRed, 2);
		font->DrawText(2, 20, "BAB" + kBig5Char + "B", 80, 16, kTextWhite, kTextRed, 1);
		font->DrawBigStyledText(1, 40, "B" + kBig5Char + "B", 80, 26, kTextWhite, kTextRed, 2);
		TRect flake { flakeX, flakeX / 2, flakeX + 3, flakeX / 2 + 4 };
		FillRect16(kW, kH, on.Bits(), flake, TColor { 0xFFFFFF });
	};
	test::JournalTestScreen screen(kW, kH);
	const int faults = screen.journal.Faults();
	for (int i = 0; i < 2; ++i)
		screen.Frame(draw);
	for (flakeX = 5; flakeX < 70; flakeX += 7) {
		SCOPED_TRACE(flakeX);
		ASSERT_EQ(screen.Frame(draw), FrameJournal::Present::Partial);
		Canvas whole(kW, kH);
		draw(whole);
		font->SetTarget(kW, kH, screen.back.Bits());
		EXPECT_EQ(screen.surface.Px, whole.Px);
	}
	EXPECT_EQ(screen.journal.Faults(), faults) << "checking found a partial frame unlike the whole one";
	font->SetTarget(kW, kH, nullptr);
}

} // namespace
} // namespace orvel
