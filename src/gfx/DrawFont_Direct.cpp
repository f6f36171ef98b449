// The font engine's direct renderers: one line of 12-pixel 1-bit text plotted onto the
// target, and 24-pixel anti-aliased text blended onto it with wrapping.
#include <algorithm>

#include "gfx/DrawFont.h"
#include "gfx/FrameJournal.h"
#include "text/ChineseCodePage.h"

namespace orvel {

namespace {

// Steps from a pixel to the eight around it, as x, y. The outline style of both renderers draws
// the text once at each step; (0, 0) is left out because the text itself goes on top afterwards.
constexpr int kDirectNeighbours[8][2]
    = { { -1, 0 }, { -1, -1 }, { 0, -1 }, { 1, -1 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 1 } };

// Glyph number of a pair in the 24-pixel full-width file, or -1 when it has none.
std::int64_t BigGlyphIndex(std::uint8_t lead, std::uint8_t trail)
{
	// A lead byte owns 157 glyphs: 63 for trails 0x40 to 0x7E, then 94 for 0xA1 to 0xFE. Pair A4
	// 40 gives 3 * 157 = 471 and A4 A1 gives 471 + 63 = 534. Trails between the two ranges have no
	// glyph.
	if (lead < 0xA1 || lead > 0xFE) return -1;
	const std::int64_t base = std::int64_t { lead - 0xA1 } * 157;
	if (trail >= 0x40 && trail <= 0x7E) return base + (trail - 0x40);
	if (trail >= 0xA1 && trail <= 0xFE) return base + 63 + (trail - 0xA1);
	return -1;
}

// Saturating offset for pass positions near the ends of the int32 range.
std::int32_t DirectShift(std::int32_t v, int d)
{
	// Added in 64 bits, so INT32_MAX + 1 is clamped instead of overflowing.
	const std::int64_t r = std::int64_t { v } + d;
	return static_cast<std::int32_t>(std::clamp<std::int64_t>(r, INT32_MIN, INT32_MAX));
}

} // namespace

// All four bounds are inclusive and may lie off the target: they are cut to it, and to the part
// being redrawn when there is one.
void TDrawFont::FillTargetRows(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, std::uint16_t pixel)
{
	if (Bits == nullptr) return;
	x0 = std::max<std::int64_t>(x0, 0);
	y0 = std::max<std::int64_t>(y0, 0);
	x1 = std::min<std::int64_t>(x1, std::int64_t { Width } - 1);
	y1 = std::min<std::int64_t>(y1, std::int64_t { Height } - 1);
	// The part's right and bottom are exclusive, so one is taken off to match the inclusive bounds
	// here.
	if (const JournalRect *part = PartRedrawn()) {
		x0 = std::max<std::int64_t>(x0, part->left);
		y0 = std::max<std::int64_t>(y0, part->top);
		x1 = std::min<std::int64_t>(x1, std::int64_t { part->right } - 1);
		y1 = std::min<std::int64_t>(y1, std::int64_t { part->bottom } - 1);
	}
	// The column test belongs in the condition: after clipping x0 can exceed x1, and std::fill
	// must not get a reversed range.
	for (std::int64_t y = y0; y <= y1 && x0 <= x1; ++y)
		std::fill(Bits + y * Width + x0, Bits + y * Width + x1 + 1, pixel);
}

// The start must lie on the target, or the whole line is dropped rather than clipped. A pass
// shifted to x = -1 therefore draws nothing.
void TDrawFont::DrawGlyphLine(std::string_view Text, std::int32_t X, std::int32_t Y, TColor Colour)
{
	if (Bits == nullptr || X < 0 || Y < 0 || X > Width - 1 || Y > Height - 1 || CodePage != 0) return;
	const std::uint16_t c = ColorToRgb565(Colour);
	const JournalRect *part = PartRedrawn();
	std::size_t j = 0;
	while (j < Text.size() && Text[j] != '\0') {
		// Six pixels for each byte passed, so a pair takes 12: a single byte, a pair and another
		// single byte start at 0, 6 and 18.
		const std::int64_t x = std::int64_t { X } + 6 * static_cast<std::int64_t>(j);
		if (x >= Width) return; // everything further is past the right edge
		const auto b = static_cast<std::uint8_t>(Text[j]);
		// Zero stands in for the trail after the last byte, which keeps the read inside the view.
		const auto next = j + 1 < Text.size() ? static_cast<std::uint8_t>(Text[j + 1]) : std::uint8_t { 0 };
		// Glyphs are packed one bit a pixel with no row padding: 12 x 12 bits are 18 bytes, 6 x 12
		// bits are 9.
		if (IsBig5PairBytes(b, next)) {
			// Unlike the cell renderers, glyph 0 is plotted like any other.
			PlotGlyphWithin(Width, Height, Bits, GlyphBytes(Font12Full, GlyphOffset(b, next, 12, true, CodePage), 18),
			    static_cast<std::int32_t>(x), Y, c, 12, 12, part);
			j += 2;
		} else {
			PlotGlyphWithin(Width, Height, Bits, GlyphBytes(Font12Half, GlyphOffset(b, 0, 12, false, CodePage), 9),
			    static_cast<std::int32_t>(x), Y, c, 6, 12, part);
			j += 1;
		}
	}
}

void TDrawFont::DrawStyledNow(
    std::int32_t X, std::int32_t Y, std::string_view Text, TColor Colour, TColor Colour2, std::uint8_t Style)
{
	const std::int64_t x0 = std::max<std::int32_t>(X, 0);
	// Inclusive right end at six pixels a byte: X = 10 with 4 bytes gives 10 + 24 - 1 = 33.
	const std::int64_t x1
	    = std::min<std::int64_t>(std::int64_t { X } + 6 * static_cast<std::int64_t>(Text.size()), Width) - 1;
	// Shadow, outline or background must go down before the main text, which would otherwise be
	// covered.
	switch (Style) {
	case 1:
		DrawGlyphLine(Text, DirectShift(X, 1), DirectShift(Y, 1), Colour2);
		DrawGlyphLine(Text, X, DirectShift(Y, 1), Colour2);
		break;
	case 2:
		for (const auto &d : kDirectNeighbours)
			DrawGlyphLine(Text, DirectShift(X, d[0]), DirectShift(Y, d[1]), Colour2);
		break;
	case 5:
		FillTargetRows(x0, x1, Y, std::int64_t { Y } + 11, ColorToRgb565(Colour2));
		break;
	default:
		break;
	}
	DrawGlyphLine(Text, X, Y, Colour);
	// The glyphs' last row, filled after the text so that the line lies over it.
	const std::int64_t underline = std::int64_t { Y } + 11;
	if (Style == 4 && underline >= 0 && underline < Height)
		FillTargetRows(x0, x1, underline, underline, ColorToRgb565(Colour2));
}

// Coverage is 4 bits a pixel, 24 rows, with no check against the target: the caller must pass a
// pen position whose whole glyph box fits. The width must be a multiple of 4, since bytes are
// taken in twos.
void TDrawFont::BlendGlyph4(
    std::span<const std::uint8_t> glyph, std::int32_t glyphW, std::int32_t penX, std::int32_t penY, TColor Colour)
{
	// The colour holds red in its low byte; each channel is cut to the 5, 6 or 5 bits the target
	// stores.
	const int cr = static_cast<int>((Colour & 0xFFu) >> 3);
	const int cg = static_cast<int>(((Colour >> 8) & 0xFFu) >> 2);
	const int cb = static_cast<int>(((Colour >> 16) & 0xFFu) >> 3);
	const std::size_t rowBytes = static_cast<std::size_t>(glyphW) / 2;
	// The glyph's rows and columns inside the part a partial frame draws again.
	std::int64_t r0 = 0, r1 = 24, c0 = 0, c1 = glyphW;
	if (const JournalRect *part = PartRedrawn()) {
		// Part edges become glyph coordinates: a part top of 100 with the pen at 90 starts at row
		// 10.
		r0 = std::max<std::int64_t>(r0, std::int64_t { part->top } - penY);
		r1 = std::min<std::int64_t>(r1, std::int64_t { part->bottom } - penY);
		c0 = std::max<std::int64_t>(c0, std::int64_t { part->left } - penX);
		c1 = std::min<std::int64_t>(c1, std::int64_t { part->right } - penX);
		if (c1 <= c0) return;
	}
	for (std::int64_t r = r0; r < r1; ++r) {
		std::uint16_t *row = Bits + (std::int64_t { penY } + r) * Width + penX;
		const std::uint8_t *cov = glyph.data() + static_cast<std::size_t>(r) * rowBytes;
		for (std::size_t k = 0; k < rowBytes; k += 2) {
			if (cov[k] == 0 && cov[k + 1] == 0) continue; // four transparent pixels
			for (int p = 0; p < 4; ++p) {
				const std::uint8_t byte = cov[k + static_cast<std::size_t>(p / 2)];
				// The high half of the byte is the left pixel: 0xF3 gives 15, then 3.
				const int a = p % 2 == 0 ? byte >> 4 : byte & 0x0F;
				const auto column = static_cast<std::int64_t>(k * 2) + p;
				if (a == 0 || column < c0 || column >= c1) continue;
				std::uint16_t &d = row[column];
				// For a channel at 0 going to 31, coverage 8 gives 31 + (-248 >> 4) = 15, and
				// coverage 15 gives 29. The shift rounds down for negative differences too.
				const int dr = d >> 11, dg = (d >> 5) & 63, db = d & 31;
				// Toward the colour by a / 16: full coverage never quite reaches it.
				const int nr = cr + (((dr - cr) * (16 - a)) >> 4);
				const int ng = cg + (((dg - cg) * (16 - a)) >> 4);
				const int nb = cb + (((db - cb) * (16 - a)) >> 4);
				d = static_cast<std::uint16_t>((nr << 11) | (ng << 5) | nb);
			}
		}
	}
}

// Wraps by character, not by word, and never splits a pair. With a box of 48, two full-width
// glyphs reach 48 without passing it, so a third is still drawn before the break.
void TDrawFont::DrawAAText(std::int32_t BoxWidth, std::int32_t LineHeight, std::string_view Text, std::int32_t X,
    std::int32_t Y, TColor Colour)
{
	if (Bits == nullptr || X < 0 || Y < 0 || std::int64_t { Y } + 24 > Height || CodePage != 0) return;
	std::int64_t penX = X, penY = Y, adv = 0;
	std::size_t j = 0;
	while (j < Text.size() && Text[j] != '\0') {
		const auto b = static_cast<std::uint8_t>(Text[j]);
		// A glyph that would cross the right or bottom edge ends the whole text, not just its
		// line. This check is what keeps BlendGlyph4 inside the target.
		const std::int64_t glyphW = b < 128 ? 12 : 24;
		// A line height that moves the pen above the target stops the text too.
		if (penX + glyphW > Width || penY + 24 > Height || penY < 0) return;
		if (b < 128) {
			// Control characters draw nothing but still advance 12 pixels; a newline does not
			// break the line.
			if (b >= 32) {
				auto glyph = GlyphBytes(Font24Half, std::int64_t { b - 32 } * 144, 144);
				if (!glyph.empty())
					BlendGlyph4(glyph, 12, static_cast<std::int32_t>(penX), static_cast<std::int32_t>(penY), Colour);
			}
			j += 1;
		} else {
			// A lead byte with no trail ends the text.
			if (j + 1 >= Text.size() || Text[j + 1] == '\0') return;
			const std::int64_t index = BigGlyphIndex(b, static_cast<std::uint8_t>(Text[j + 1]));
			// A pair with no glyph leaves a 24-pixel gap, as the pen moves on regardless.
			if (index >= 0) {
				auto glyph = GlyphBytes(Font24Full, index * 288, 288);
				if (!glyph.empty())
					BlendGlyph4(glyph, 24, static_cast<std::int32_t>(penX), static_cast<std::int32_t>(penY), Colour);
			}
			j += 2;
		}
		penX += glyphW;
		adv += glyphW;
		// The break comes after the character that crossed the width.
		if (adv > BoxWidth) {
			penX = X;
			adv = 0;
			penY += LineHeight;
		}
	}
}

void TDrawFont::DrawBigStyledNow(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth,
    std::int32_t LineHeight, TColor Colour, TColor Colour2, std::uint8_t Style)
{
	const std::int64_t s = std::max<std::int32_t>(X, 0);
	const std::int64_t x1 = std::min<std::int64_t>(s + 12 * static_cast<std::int64_t>(Text.size()), Width) - 1;
	// Each pass lays the text out again from its shifted start, so edge checks apply to each pass
	// separately.
	auto pass = [&](int dx, int dy, TColor c) {
		DrawAAText(BoxWidth, LineHeight, Text, DirectShift(X, dx), DirectShift(Y, dy), c);
	};
	switch (Style) {
	case 0:
		pass(0, 0, Colour);
		pass(0, 0, Colour); // the second pass strengthens partly covered pixels
		return;
	case 1:
		pass(1, 1, Colour2);
		pass(0, 1, Colour2);
		pass(0, 0, Colour);
		pass(0, 0, Colour);
		return;
	case 2:
		for (const auto &d : kDirectNeighbours)
			pass(d[0], d[1], Colour2);
		pass(0, 0, Colour);
		return;
	case 4: {
		pass(0, 0, Colour);
		const std::int64_t underline = std::int64_t { Y } + 23;
		if (underline >= 0 && underline < Height) FillTargetRows(s, x1, underline, underline, ColorToRgb565(Colour2));
		return;
	}
	case 5:
		// The band has to come first, because the text blends with whatever pixels are already
		// there.
		FillTargetRows(s, x1, Y, std::int64_t { Y } + 23, ColorToRgb565(Colour2));
		pass(0, 0, Colour);
		return;
	default:
		pass(0, 0, Colour);
		return;
	}
}

} // namespace orvel
