// Rectangle fills, half blends, alpha fills, frames and lines with inclusive corners, and
// the copies to the screen's depth.
#include <climits>

#include <gtest/gtest.h>

#include "gfx/Blit16.h"
#include "gfx/BlitTestCanvas.h"

namespace orvel {
namespace {

using test::Canvas;

// Draws small shapes into fresh Canvas buffers and compares the result with text pictures, in
// which # marks a changed pixel, or with exact 16-bit values. Fills, half blends and frames take a
// TRect whose right and bottom edges are drawn too, while the alpha fills and lines take a
// position and a size. The copy tests hand BlitConvert16 raw arrays and check single bytes, so
// byte order and row length are pinned. PixelFormat565 is shared by the tests, and the one that
// clears it sets it back.
struct FillCase {
	const char *Name;
	TRect Rect;
	const char *Rows; // the 6 x 4 buffer afterwards
};

TEST(RectFills, FillRectIncludesBothCornersAndClips)
{
	// Both corners are drawn, so { 1, 1, 3, 2 } covers 3 columns by 2 rows, and a Right of -1 ends
	// one column short of the buffer. In the INT32_MIN to INT32_MAX case the width does not fit in
	// 32 bits, so clipping must not rely on a 32-bit size.
	const FillCase cases[] = {
		{ "one pixel", { 2, 1, 2, 1 }, "......\n..#...\n......\n......\n" },
		{ "ordered", { 1, 1, 3, 2 }, "......\n.###..\n.###..\n......\n" },
		{ "inverted", { 3, 2, 1, 1 }, "......\n.###..\n.###..\n......\n" },
		{ "past top left", { -5, -5, 0, 1 }, "#.....\n#.....\n......\n......\n" },
		{ "past bottom right", { 4, 2, 99, 99 }, "......\n......\n....##\n....##\n" },
		{ "whole buffer and more", { INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX }, "######\n######\n######\n######\n" },
		{ "left of the buffer", { -3, 0, -1, 3 }, "......\n......\n......\n......\n" },
		{ "below the buffer", { 0, 4, 5, 9 }, "......\n......\n......\n......\n" },
		{ "right of the buffer", { 6, 0, 9, 3 }, "......\n......\n......\n......\n" },
	};
	for (const FillCase &c : cases) {
		Canvas buf(6, 4);
		// FillRect16 puts the caller's corners in order, so it gets a copy. The checks below read
		// that copy, even for rectangles that draw nothing.
		TRect r = c.Rect;
		FillRect16(buf.W, buf.H, buf.Bits(), r, 0xFFFFFF);
		EXPECT_EQ(buf.Rows(), c.Rows) << c.Name;
		EXPECT_LE(r.Left, r.Right) << c.Name;
		EXPECT_LE(r.Top, r.Bottom) << c.Name;
	}
}

TEST(RectFills, ColoursConvertFromTColor)
{
	Canvas buf(1, 1);
	TRect r { 0, 0, 0, 0 };
	FillRect16(1, 1, buf.Bits(), r, 0x0000FF); // red in the low byte
	EXPECT_EQ(buf.At(0, 0), 0xF800);
	// Bytes from the top are blue 0x80, green 0x40 and red 0x20. Keeping 5, 6 and 5 bits gives
	// blue 128 / 8 = 16, green 64 / 4 = 16 and red 32 / 8 = 4.
	FillRect16(1, 1, buf.Bits(), r, 0x804020);
	EXPECT_EQ(buf.At(0, 0), (4u << 11) | (16u << 5) | 16u);
	PixelFormat565 = false;
	FillRect16(1, 1, buf.Bits(), r, 0x00FF00);
	// Restored before the check, since the flag outlives this test. In 555 green has five bits, so
	// 255 becomes 31 and lands at 0x03E0.
	PixelFormat565 = true;
	EXPECT_EQ(buf.At(0, 0), 0x03E0);
}

TEST(RectFills, HalfBlendsAverageEachChannel)
{
	Canvas buf(2, 1);
	buf.At(0, 0) = 0xF800; // red 31
	buf.At(1, 0) = 0x0000;
	TRect r { 1, 0, 0, 0 }; // inverted, both pixels
	BlendRectHalf16(2, 1, buf.Bits(), r, 0x00FF00); // green 63
	// Each channel is halved on its own and rounded down: red (31 + 0) / 2 = 15, green (0 + 63) /
	// 2 = 31.
	EXPECT_EQ(buf.At(0, 0), (15u << 11) | (31u << 5));
	EXPECT_EQ(buf.At(1, 0), 31u << 5);
	EXPECT_EQ(r, (TRect { 0, 0, 1, 0 }));

	Canvas b2(1, 1, 0x001F); // blue 31
	TRect whole { 0, 0, 0, 0 };
	// This variant takes a colour already packed as 565: 0xF800 is red 31 here, but would be a
	// strong green as a TColor.
	BlendRectHalfRgb16(1, 1, b2.Bits(), whole, 0xF800);
	EXPECT_EQ(b2.At(0, 0), (15u << 11) | 15u);
	TRect outside { 3, 3, 5, 5 };
	BlendRectHalfRgb16(1, 1, b2.Bits(), outside, 0xFFFF);
	EXPECT_EQ(b2.At(0, 0), (15u << 11) | 15u);
}

TEST(RectFills, AlphaFillBlendsAndKeepsKeyPixels)
{
	Canvas buf(4, 2, 0x0000);
	buf.At(1, 0) = 0x1111;
	// With the last argument false the old pixel does not matter: both 0x0000 and 0x1111 are
	// overwritten.
	FillRectAlpha16(buf.W, buf.H, buf.Bits(), buf.Pitch(), 0, 0, 2, 1, MakeARGB(255, 255, 0, 0), false);
	EXPECT_EQ(buf.At(0, 0), 0xF800);
	EXPECT_EQ(buf.At(1, 0), 0xF800);

	Canvas keyed(3, 1, 0x0000);
	keyed.At(1, 0) = 0x07E0;
	// The key is looked for in the destination, not in the fill colour. Pitch is in bytes: 3
	// pixels x 2 = 6.
	FillRectAlpha16(3, 1, keyed.Bits(), 6, 0, 0, 3, 1, ColorToARGB(255, 0xFF0000), true); // blue
	EXPECT_EQ(keyed.At(0, 0), 0x0000); // equal to the key: kept
	EXPECT_EQ(keyed.At(1, 0), 0x001F);

	Canvas half(1, 1, 0);
	FillRectAlpha16(1, 1, half.Bits(), 2, 0, 0, 1, 1, MakeARGB(128, 255, 0, 0), false);
	EXPECT_EQ(half.At(0, 0), 15u << 11);
	FillRectAlpha16(1, 1, half.Bits(), 2, 0, 0, 1, 1, MakeARGB(0, 0, 255, 0), false);
	EXPECT_EQ(half.At(0, 0), 15u << 11);
}

TEST(RectFills, AlphaFillClipsAtEveryEdge)
{
	struct Case {
		std::int32_t X, Y, W, H;
		const char *Rows;
	};
	// The size is a count, not a corner: a 2 x 2 fill at -1, -1 leaves just pixel 0, 0. Zero and
	// negative sizes draw nothing. The last case ends at INT32_MIN + INT32_MAX = -1, left of the
	// buffer.
	const Case cases[] = {
		{ -1, -1, 2, 2, "#...\n....\n....\n" },
		{ 3, 2, 5, 5, "....\n....\n...#\n" },
		{ 1, 1, 0, 5, "....\n....\n....\n" },
		{ 1, 1, -2, 2, "....\n....\n....\n" },
		{ 4, 0, 2, 2, "....\n....\n....\n" },
		{ INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, "....\n....\n....\n" },
	};
	for (const Case &c : cases) {
		Canvas buf(4, 3);
		FillRectAlpha16(buf.W, buf.H, buf.Bits(), buf.Pitch(), c.X, c.Y, c.W, c.H, MakeARGB(255, 255, 255, 255), false);
		EXPECT_EQ(buf.Rows(), c.Rows) << c.X << "," << c.Y << " " << c.W << "x" << c.H;
	}
}

TEST(RectFrames, FramesDrawInclusiveBands)
{
	struct Case {
		const char *Name;
		TRect Rect;
		std::uint16_t LineWidth;
		const char *Rows; // 7 x 5
	};
	// In "clipped" the left and top bands lie at -2 and vanish, so each band is clipped by itself;
	// clipping the rectangle first would draw a false edge at column 0. In "inverted with right
	// negative", ordered corners would span -5 to 10 and draw rows 1 and 3, yet nothing is
	// expected: a negative Right as passed ends the draw.
	const Case cases[] = {
		{ "outline", { 1, 1, 5, 3 }, 1, ".......\n.#####.\n.#...#.\n.#####.\n.......\n" },
		{ "inverted outline", { 5, 3, 1, 1 }, 1, ".......\n.#####.\n.#...#.\n.#####.\n.......\n" },
		{ "wide bands fill", { 1, 1, 5, 3 }, 3, ".......\n.#####.\n.#####.\n.#####.\n.......\n" },
		{ "zero width", { 1, 1, 5, 3 }, 0, ".......\n.......\n.......\n.......\n.......\n" },
		{ "clipped", { -2, -2, 2, 2 }, 1, "..#....\n..#....\n###....\n.......\n.......\n" },
		{ "inverted with right negative", { 10, 1, -5, 3 }, 1, ".......\n.......\n.......\n.......\n.......\n" },
		{ "odd width band", { 0, 0, 2, 4 }, 1, "###....\n#.#....\n#.#....\n#.#....\n###....\n" },
	};
	for (const Case &c : cases) {
		Canvas buf(7, 5);
		TRect r = c.Rect;
		FrameRect16(buf.W, buf.H, buf.Bits(), r, 0xFFFFFF, c.LineWidth);
		EXPECT_EQ(buf.Rows(), c.Rows) << c.Name;
	}
}

TEST(RectFrames, OneWideFrameOfElevenSquare)
{
	Canvas buf(32, 32);
	TRect r { 10, 10, 20, 20 };
	FrameRect16(buf.W, buf.H, buf.Bits(), r, 0xFFFFFF, 1);
	// Corners 10 and 20 span 11 pixels, so the outline has 11 x 11 - 9 x 9 = 40.
	EXPECT_EQ(buf.CountNot(0), 40);
	EXPECT_NE(buf.At(20, 20), 0);
	EXPECT_NE(buf.At(20, 15), 0);
	EXPECT_EQ(buf.At(15, 15), 0);
}

TEST(RectLines, LinesClipToTheBuffer)
{
	struct Case {
		bool Vertical;
		std::int32_t X, Y, Length;
		const char *Rows; // 4 x 3
	};
	// Length counts pixels from the start, before clipping: 4 from column -2 covers -2 to 1 and
	// leaves columns 0 and 1. The INT32_MAX lengths make start plus length overflow 32 bits, so
	// the end must be found without a 32-bit sum.
	const Case cases[] = {
		{ false, 1, 1, 2, "....\n.##.\n....\n" },
		{ false, -2, 0, 4, "##..\n....\n....\n" },
		{ false, 2, 2, 100, "....\n....\n..##\n" },
		{ false, 0, 3, 4, "....\n....\n....\n" },
		{ false, 0, -1, 4, "....\n....\n....\n" },
		{ false, 1, 0, 0, "....\n....\n....\n" },
		{ false, INT32_MAX, 0, INT32_MAX, "....\n....\n....\n" },
		{ true, 3, -1, 3, "...#\n...#\n....\n" },
		{ true, 4, 0, 3, "....\n....\n....\n" },
		{ true, 0, 1, INT32_MAX, "....\n#...\n#...\n" },
	};
	for (const Case &c : cases) {
		Canvas buf(4, 3);
		if (c.Vertical)
			VLine16(buf.W, buf.H, buf.Bits(), c.X, c.Y, c.Length, 0xFFFFFF);
		else
			HLine16(buf.W, buf.H, buf.Bits(), c.X, c.Y, c.Length, 0xFFFFFF);
		EXPECT_EQ(buf.Rows(), c.Rows) << (c.Vertical ? "V " : "H ") << c.X << "," << c.Y << " " << c.Length;
	}
}

TEST(ScreenCopies, ConvertToEachDepth)
{
	const std::uint16_t px[2] = { 0xF800 | (0x21 << 5) | 0x01, 0x001F };
	std::uint8_t out[8] = {};
	BlitConvert16(2, 1, out, px, 32, 8, 4);
	// The first pixel is red 31, green 33, blue 1, written blue first. Channels are shifted up
	// with zeros below: 1 x 8 = 0x08, 33 x 4 = 0x84, 31 x 8 = 0xF8 rather than 0xFF.
	EXPECT_EQ(out[0], 0x08);
	EXPECT_EQ(out[1], 0x84);
	EXPECT_EQ(out[2], 0xF8);
	EXPECT_EQ(out[3], 0x00);
	EXPECT_EQ(out[4], 0xF8);
	std::uint8_t out24[6] = {};
	BlitConvert16(2, 1, out24, px, 24, 6, 4);
	EXPECT_EQ(out24[3], 0xF8);
	EXPECT_EQ(out24[5], 0x00);
	std::uint16_t out15[2] = {};
	BlitConvert16(2, 1, out15, px, 15, 4, 4);
	EXPECT_EQ(out15[0], Rgb565To555(px[0]));
	// Green loses its lowest bit, 33 becoming 16, and red moves down one bit.
	EXPECT_EQ(out15[0], 0x7C00 | (0x10 << 5) | 0x01);
	std::uint16_t out16[2] = {};
	BlitConvert16(2, 1, out16, px, 16, 4, 4);
	EXPECT_EQ(out16[1], 0x001F);
	// A depth of 8 has no conversion, so the output must stay as it was.
	std::uint8_t untouched[4] = { 9, 9, 9, 9 };
	BlitConvert16(2, 1, untouched, px, 8, 4, 4);
	EXPECT_EQ(untouched[0], 9);
}

TEST(ScreenCopies, A24BitRowOfEightHundredIs2400Bytes)
{
	std::vector<std::uint16_t> src(800, 0xFFFF);
	std::vector<std::uint8_t> dest(2408, 0);
	BlitConvert16(800, 1, dest.data(), src.data(), 24, 2400, 1600);
	EXPECT_EQ(dest[2399], 0xF8);
	// Index 2400 is the first of 8 spare bytes, so a write running past 800 x 3 bytes shows here.
	EXPECT_EQ(dest[2400], 0);
}

TEST(ScreenCopies, ClippedConvertPlacesAndCuts)
{
	Canvas src = test::PatternCanvas(3, 2);
	struct Case {
		std::int32_t X, Y;
		const char *Rows; // 4 x 3 destination
	};
	const Case cases[] = {
		{ 0, 0, "###.\n###.\n....\n" },
		{ 2, 2, "....\n....\n..##\n" },
		{ -2, -1, "#...\n....\n....\n" },
		{ 4, 0, "....\n....\n....\n" },
		{ INT32_MIN, 0, "....\n....\n....\n" },
	};
	for (const Case &c : cases) {
		Canvas dest(4, 3);
		BlitConvertClipped16(
		    dest.W, dest.H, dest.Bits(), src.Bits(), 16, dest.Pitch(), src.Pitch(), c.X, c.Y, src.W, src.H, 0);
		EXPECT_EQ(dest.Rows(), c.Rows) << c.X << "," << c.Y;
	}
	Canvas dest(4, 3);
	// The pictures show only that a pixel changed. This repeats the -2, -1 case to prove that
	// source pixel 2, 1 is the one landing at 0, 0.
	BlitConvertClipped16(dest.W, dest.H, dest.Bits(), src.Bits(), 16, dest.Pitch(), src.Pitch(), -2, -1, 3, 2, 0);
	EXPECT_EQ(dest.At(0, 0), src.At(2, 1));
}

TEST(SurfaceCopies, Rgb555KeyAlsoHidesTheLowestGreenBit)
{
	const std::uint16_t src[3] = { 0x0020, 0x0000, 0xF800 };
	std::uint16_t dest[3] = { 0x1111, 0x1111, 0x1111 };
	// The source comes before the destination here, unlike the other blits. 0x0020 is green 1 of
	// 63, which turns into 0 in 555 and so counts as the key.
	SurfaceKeyCopy555(src, dest, TRect { 0, 0, 3, 1 }, 0, 0, 0, 6, 6, 1, 1);
	EXPECT_EQ(dest[0], 0x1111);
	EXPECT_EQ(dest[1], 0x1111);
	EXPECT_EQ(dest[2], 0x7C00);
}

TEST(ColourPacking, ArgbHelpers)
{
	EXPECT_EQ(MakeARGB(0x80, 0x11, 0x22, 0x33), 0x80112233u);
	// A TColor holds blue above green above red, so 0x332211 has its outer bytes swapped on the
	// way to ARGB.
	EXPECT_EQ(ColorToARGB(0x40, 0x00332211), 0x40112233u);
	EXPECT_EQ(ColorToRgb565(0xFFFFFF), 0xFFFF);
}

} // namespace
} // namespace orvel
