// Scaled, palette and wave blits, and the two scratch blocks.
#include <array>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "gfx/Blit16.h"
#include "gfx/Blit16_Clip.h"
#include "gfx/BlitTestCanvas.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

using test::Canvas;

// Checks the blits that resample or shift their source, against hand-worked values or a per-pixel
// model written in the test. Two sampling rules are kept apart: ScaleCopy16 reads at pixel
// centres, while PaletteStretchBlt16 steps by a ratio truncated to whole hundredths and writes its
// clipped rectangles back to the caller. PaletteScene draws each case on a newly filled
// destination, so two draws can be compared pixel by pixel. The column-loop switch, the clock and
// the scratch blocks are shared beyond one test, so the tests that change them put them back.
TEST(ScaledBlits, NearestPixelSamplesAtCentres)
{
	Canvas small = test::PatternCanvas(2, 2);
	Canvas big(4, 4);
	ScaleCopy16(big.Bits(), small.Bits(), big.Pitch(), small.Pitch(), TRect { 0, 0, 4, 4 }, TRect { 0, 0, 2, 2 }, 4, 2);
	for (int y = 0; y < 4; ++y)
		for (int x = 0; x < 4; ++x)
			EXPECT_EQ(big.At(x, y), small.At(x / 2, y / 2)) << x << "," << y;

	Canvas src = test::PatternCanvas(4, 4);
	Canvas half(2, 2);
	// The last two arguments are the destination and source heights; no widths are passed. At half
	// size column i reads floor((2i + 1) x 4 / 4), which is columns 1 and 3.
	ScaleCopy16(half.Bits(), src.Bits(), half.Pitch(), src.Pitch(), TRect { 0, 0, 2, 2 }, TRect { 0, 0, 4, 4 }, 2, 4);
	EXPECT_EQ(half.At(0, 0), src.At(1, 1));
	EXPECT_EQ(half.At(1, 1), src.At(3, 3));

	// Three columns onto two: floor((2i + 1) x 3 / 4) gives columns 0 and 2.
	Canvas row = test::PatternCanvas(3, 1);
	Canvas two(2, 1);
	ScaleCopy16(two.Bits(), row.Bits(), two.Pitch(), row.Pitch(), TRect { 0, 0, 2, 1 }, TRect { 0, 0, 3, 1 }, 1, 1);
	EXPECT_EQ(two.At(0, 0), row.At(0, 0));
	EXPECT_EQ(two.At(1, 0), row.At(2, 0));
}

TEST(ScaledBlits, StretchSkipsKeyAndEmptySizesDrawNothing)
{
	Canvas src(2, 1);
	src.At(0, 0) = 0;
	src.At(1, 0) = 0x1234;
	// The fill is not 0, so a skipped pixel can be told from a copied key. Doubling makes columns
	// 0 and 1 read the key, and column 2 read 0x1234.
	Canvas dest(4, 1, 0x0841);
	StretchBlt16(dest.Bits(), src.Bits(), dest.Pitch(), src.Pitch(), TRect { 0, 0, 4, 1 }, TRect { 0, 0, 2, 1 }, 1, 1);
	EXPECT_EQ(dest.At(0, 0), 0x0841);
	EXPECT_EQ(dest.At(1, 0), 0x0841);
	EXPECT_EQ(dest.At(2, 0), 0x1234);

	Canvas untouched(4, 4, 0x0841);
	const TRect srcRects[] = { { 0, 0, 2, 1 }, { 0, 0, 0, 1 }, { 0, 0, 2, 0 } };
	// The last rectangle is inverted, with width and height -1, and must count as empty.
	const TRect destRects[] = { { 0, 0, 0, 4 }, { 0, 0, 4, 4 }, { 2, 2, 1, 1 } };
	for (const TRect &s : srcRects)
		for (const TRect &d : destRects) {
			// Skips the one pairing in which both sides have an area; the other eight must leave
			// the canvas alone.
			if (s.Width() > 0 && s.Height() > 0 && d.Width() > 0) continue;
			ScaleCopy16(untouched.Bits(), src.Bits(), 8, 4, d, s, 4, 1);
			StretchBlt16(untouched.Bits(), src.Bits(), 8, 4, d, s, 4, 1);
		}
	EXPECT_EQ(untouched.CountNot(0x0841), 0);
}

TEST(ScaledBlits, ClipBothBlocksKeepingTheMapping)
{
	struct Case {
		const char *Name;
		TRect Dest, Src;
	};
	// Destination 5 x 4, source 4 x 3; doubled scale so every sample is easy to name.
	const Case cases[] = {
		{ "past the left and top", { -3, -1, 5, 5 }, { 0, 0, 4, 3 } },
		{ "past the right and bottom", { 2, 1, 10, 7 }, { 0, 0, 4, 3 } },
		{ "source past its block", { 0, 0, 4, 4 }, { 2, 1, 6, 5 } },
		{ "source before its block", { 0, 0, 4, 4 }, { -2, -2, 2, 2 } },
		{ "far away", { INT32_MAX - 4, 0, INT32_MAX, 4 }, { 0, 0, 4, 3 } },
	};
	const Canvas src = test::PatternCanvas(4, 3);
	for (const Case &c : cases) {
		Canvas dest(5, 4, 0x0841);
		ScaleCopy16(dest.Bits(), src.Bits(), dest.Pitch(), src.Pitch(), c.Dest, c.Src, dest.H, src.H);
		const std::int64_t dw = c.Dest.Width(), dh = c.Dest.Height(), sw = c.Src.Width(), sh = c.Src.Height();
		for (int y = 0; y < dest.H; ++y)
			for (int x = 0; x < dest.W; ++x) {
				// Offsets are taken from the rectangle as given, not as clipped, because clipping
				// must not change which source pixel lands where.
				const std::int64_t i = x - std::int64_t { c.Dest.Left }, j = y - std::int64_t { c.Dest.Top };
				std::uint16_t want = 0x0841;
				if (i >= 0 && i < dw && j >= 0 && j < dh) {
					// For "past the left and top", x = 0 gives i = 3 and (2 x 3 + 1) x 4 / 16 = 1,
					// so source column 1. Left is added after the division, whose operands are not
					// negative, so truncation is the same as floor even when the source starts
					// before its block.
					const std::int64_t sx = c.Src.Left + (2 * i + 1) * sw / (2 * dw);
					const std::int64_t sy = c.Src.Top + (2 * j + 1) * sh / (2 * dh);
					// Samples outside the source block leave the fill showing; they are neither
					// clamped to the edge nor wrapped.
					if (sx >= 0 && sx < src.W && sy >= 0 && sy < src.H)
						want = src.At(static_cast<int>(sx), static_cast<int>(sy));
				}
				ASSERT_EQ(dest.At(x, y), want) << c.Name << " at " << x << "," << y;
			}
	}
}

// Entry i holds 0x2000 + i, so a drawn pixel tells which index it came from. Entry 0 stays 0.
struct PaletteFixture {
	std::array<std::uint16_t, 256> Palette {};
	PaletteFixture()
	{
		for (int i = 1; i < 256; ++i)
			Palette[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(0x2000 + i);
	}
};

TEST(PaletteBlits, ModesAndTransparentIndexZero)
{
	PaletteFixture pal;
	pal.Palette[1] = 0xF800;
	const std::uint8_t src[2] = { 0, 1 };
	struct Case {
		std::uint8_t Mode;
		std::uint32_t Color;
		std::uint16_t Want0, Want1; // over a destination of 0x001F
	};
	// Red 31 x 31 / 32 truncates to 30, hence 0xF000. Mode 2 leaves nothing of the blue
	// underneath, while mode 3 keeps it whole. Index 0 is drawn in mode 0 but skipped in modes 1
	// to 4.
	const Case cases[] = {
		{ 0, 0, 0x0000, 0xF800 }, // copies index 0's colour too
		{ 1, 0, 0x001F, 0xF800 }, // colour 0 transparent
		{ 2, MakeARGB(0xFF, 0, 0, 0), 0x001F, 0xF000 | 0x0000 }, // a = 31: 31/32 of the source
		{ 3, MakeARGB(0xFF, 0, 0, 0), 0x001F, 0xF000 | 0x001F }, // add 31/32 of the source
		{ 4, MakeARGB(0x00, 0, 0, 0xFF), 0x001F, 0xF000 }, // a = 0: source alone, scaled
		{ 5, 0, 0x001F, 0x001F }, // unknown mode: nothing
	};
	for (const Case &c : cases) {
		std::uint16_t dest[2] = { 0x001F, 0x001F };
		// Declared inside the loop because the call can rewrite both rectangles.
		TRect d { 0, 0, 2, 1 }, s { 0, 0, 2, 1 };
		PaletteStretchBlt16(2, 1, dest, src, pal.Palette.data(), 4, 2, d, s, c.Mode, c.Color, true, 1);
		EXPECT_EQ(dest[0], c.Want0) << "mode " << int { c.Mode };
		EXPECT_EQ(dest[1], c.Want1) << "mode " << int { c.Mode };
	}
}

TEST(PaletteBlits, LeftClipMovesTheSourceOrigin)
{
	PaletteFixture pal;
	std::array<std::uint8_t, 40> src {};
	// Column i holds i + 1, so column 13 shows up as palette entry 14, and no column holds the
	// transparent index 0.
	for (int i = 0; i < 40; ++i)
		src[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
	std::array<std::uint16_t, 30> dest {};
	// 40 source pixels onto 30 destination pixels starting 10 left of the block.
	TRect d { -10, 0, 20, 1 }, s { 0, 0, 40, 1 };
	PaletteStretchBlt16(30, 1, dest.data(), src.data(), pal.Palette.data(), 60, 40, d, s, 1, 0, true, 1);
	EXPECT_EQ(d, (TRect { 0, 0, 20, 1 }));
	EXPECT_EQ(s.Left, 13); // 10 x 40 / 30, truncated
	// Ratio 133%: destination column 0 reads source column 13, column 3 reads 13 + 3.
	EXPECT_EQ(dest[0], pal.Palette[14]);
	EXPECT_EQ(dest[3], pal.Palette[17]);
	EXPECT_EQ(dest[20], 0);
}

TEST(PaletteBlits, RightAndBottomClipAndSourceBounds)
{
	PaletteFixture pal;
	const std::uint8_t src[4] = { 1, 2, 3, 4 }; // 2 x 2
	std::uint16_t dest[4] = {};
	// Four columns and rows starting at 1 are cut to the single pixel 1, 1, which is dest[3].
	// Cutting on the right or bottom leaves the source origin alone, so it reads index 1.
	TRect d { 1, 1, 5, 5 }, s { 0, 0, 2, 2 };
	PaletteStretchBlt16(2, 2, dest, src, pal.Palette.data(), 4, 2, d, s, 0, 0, true, 2);
	EXPECT_EQ(d, (TRect { 1, 1, 2, 2 }));
	EXPECT_EQ(dest[3], pal.Palette[1]);
	EXPECT_EQ(dest[0], 0);

	// A source rectangle reaching past the block reads nothing outside it.
	std::uint16_t dest2[4] = {};
	// Only source pixel 1, 1 exists, with index 4. The other samples fall in column or row 2, past
	// the 2 x 2 block.
	TRect d2 { 0, 0, 2, 2 }, s2 { 1, 1, 3, 3 };
	PaletteStretchBlt16(2, 2, dest2, src, pal.Palette.data(), 4, 2, d2, s2, 0, 0, true, 2);
	EXPECT_EQ(dest2[0], pal.Palette[4]);
	EXPECT_EQ(dest2[1], 0);
	EXPECT_EQ(dest2[2], 0);
}

// An indexed source of 7 x 5 whose index 0 falls every few pixels, drawn on a 12 x 6
// destination of distinct pixels.
struct PaletteScene {
	static constexpr int kSrcW = 7, kSrcH = 5;
	PaletteFixture Pal;
	std::array<std::uint8_t, kSrcW * kSrcH> Src {};
	PaletteScene()
	{
		// The largest value, at i = 34, is 17 + 238 = 255, which just fits a byte. Zeros fall
		// every 5 pixels in rows of 7, so the transparent columns differ from row to row.
		for (int i = 0; i < kSrcW * kSrcH; ++i)
			Src[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 5 == 0 ? 0 : 17 + 7 * i);
	}
	// The destination after one draw, and the rectangles as the draw left them.
	struct Drawn {
		test::Canvas Dest { 12, 6 };
		TRect D, S;
	};
	// Both rectangles are passed by value: the blit changes these copies, which are returned in D
	// and S, and the caller's case table stays intact for the next draw.
	Drawn Draw(TRect d, TRect s, std::uint8_t mode, bool is565) const
	{
		Drawn out;
		// The values wrap past 65535 but stay distinct because 997 is odd, so a pixel copied from
		// the wrong place cannot go unseen.
		for (int i = 0; i < 12 * 6; ++i)
			out.Dest.Px[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(0x0841 + i * 997);
		PaletteStretchBlt16(out.Dest.W, out.Dest.H, out.Dest.Bits(), Src.data(), Pal.Palette.data(), out.Dest.Pitch(),
		    kSrcW, d, s, mode, MakeARGB(0x90, 0x30, 0xC0, 0x50), is565, kSrcH);
		out.D = d;
		out.S = s;
		return out;
	}
};

struct PaletteCase {
	const char *Name;
	TRect Dest, Src;
};

TEST(PaletteBlits, OneToOneColumnsMatchTheSampledLoop)
{
	// For "201 columns onto 200" the widths differ, but 201 x 100 / 200 truncates to 100, so
	// columns still step one by one. Clipping 190 columns there moves the source from -192 to -2,
	// still left of its rows. "taller than it is drawn" keeps that step while its rows shrink.
	const PaletteCase cases[] = {
		{ "inside", { 2, 1, 9, 6 }, { 0, 0, 7, 5 } },
		{ "past the left and top", { -3, -2, 4, 3 }, { 0, 0, 7, 5 } },
		{ "past the right and bottom", { 8, 3, 15, 8 }, { 0, 0, 7, 5 } },
		{ "source before its rows", { 0, 0, 7, 5 }, { -3, -1, 4, 4 } },
		{ "source past its rows", { 0, 0, 7, 5 }, { 4, 2, 11, 7 } },
		{ "source wholly outside", { 0, 0, 3, 2 }, { 9, 0, 12, 2 } },
		{ "one column", { 11, 0, 12, 6 }, { 6, 0, 7, 5 } },
		{ "source wider than its rows", { 0, 0, 10, 3 }, { 0, 0, 10, 3 } },
		{ "201 columns onto 200", { -190, 0, 10, 5 }, { -192, 0, 9, 5 } },
		{ "taller than it is drawn", { 1, 0, 8, 2 }, { 0, 0, 7, 5 } },
	};
	const PaletteScene scene;
	for (const PaletteCase &c : cases)
		for (std::uint8_t mode = 0; mode <= 4; ++mode)
			for (const bool is565 : { true, false }) {
				const PaletteScene::Drawn straight = scene.Draw(c.Dest, c.Src, mode, is565);
				// The lambda ends the switch's lifetime right after this draw, so the next round's
				// first draw uses the straight loop again.
				const PaletteScene::Drawn sampled = [&] {
					// Back on however the draw ends: later tests take the straight loop.
					struct Sampling {
						Sampling() { blit16::PaletteStraightColumns = false; }
						~Sampling() { blit16::PaletteStraightColumns = true; }
					} sampling;
					return scene.Draw(c.Dest, c.Src, mode, is565);
				}();
				const std::string where
				    = std::string(c.Name) + ", mode " + std::to_string(mode) + (is565 ? "" : ", 555");
				EXPECT_EQ(straight.Dest.Px, sampled.Dest.Px) << where;
				// The clipped rectangles go back to the caller, so the two loops must agree on
				// them as well as on the pixels.
				EXPECT_EQ(straight.D, sampled.D) << where;
				EXPECT_EQ(straight.S, sampled.S) << where;
			}
}

TEST(PaletteBlits, ScaledColumnsFollowTheTruncatedRatio)
{
	// Ratios of 233, 58, 350, 150 and 133 per hundred, so the stepped column carries at
	// different places (150 on a whole hundred); the last one reaches the left of its source.
	const PaletteCase cases[] = {
		{ "shrunk", { 0, 0, 3, 5 }, { 0, 0, 7, 5 } },
		{ "grown", { 0, 0, 12, 5 }, { 0, 0, 7, 5 } },
		{ "shrunk by more than three", { 1, 0, 3, 5 }, { 0, 0, 7, 5 } },
		{ "shrunk by a half step", { 2, 0, 6, 5 }, { 1, 0, 7, 5 } },
		{ "grown from before the row", { 0, 0, 9, 5 }, { -5, 0, 7, 5 } },
	};
	const PaletteScene scene;
	for (const PaletteCase &c : cases) {
		const PaletteScene::Drawn drawn = scene.Draw(c.Dest, c.Src, 1, true);
		// An empty source draws nothing, which yields the untouched background to expect where a
		// pixel is skipped.
		const PaletteScene::Drawn before = scene.Draw(c.Dest, TRect { 0, 0, 0, 0 }, 1, true);
		const std::int64_t ratio = std::int64_t { c.Src.Width() } * 100 / c.Dest.Width();
		for (int x = 0; x < drawn.Dest.W; ++x) {
			const std::int64_t i = x - c.Dest.Left;
			// Truncating the ratio first matters: for 12 columns onto 9, column 6 gives 133 x 6 /
			// 100 = 7, where the exact 12 x 6 / 9 is 8.
			const std::int64_t sx = c.Src.Left + ratio * i / 100;
			// Row 2 is checked because 5 rows map onto 5, so it reads source row 2, where columns
			// 1 and 6 are transparent. The index is used only after sx is known to lie in the row.
			const std::size_t at = static_cast<std::size_t>(2 * PaletteScene::kSrcW + sx);
			std::uint16_t want = before.Dest.At(x, 2);
			if (i >= 0 && i < c.Dest.Width() && sx >= 0 && sx < PaletteScene::kSrcW && scene.Src[at] != 0)
				want = scene.Pal.Palette[scene.Src[at]];
			EXPECT_EQ(drawn.Dest.At(x, 2), want) << c.Name << " at column " << x;
		}
	}
}

TEST(WaveBlits, RowsFollowTheWave)
{
	// A one-pixel column of eight rows: Period 4, Amplitude 8 shifts the rows by
	// 0, 2, 4, 4, 0, -2, -4, -4.
	const int shifts[8] = { 0, 2, 4, 4, 0, -2, -4, -4 };
	Canvas src(1, 8, 0xFFFF);
	// From X = 10 the shifts reach columns 6 to 14, so no row is clipped.
	Canvas dest(24, 8);
	WaveBlt16(dest.W, dest.H, dest.Bits(), src.Bits(), 1, 8, 10, 0, 4, 8, 0, 255, false);
	for (int r = 0; r < 8; ++r) {
		EXPECT_EQ(dest.At(10 + shifts[r], r), 0xFFFF) << "row " << r;
		// Counting lit pixels catches a row that was drawn at its shifted place but also left a
		// copy elsewhere.
		int lit = 0;
		for (int x = 0; x < dest.W; ++x)
			lit += dest.At(x, r) != 0 ? 1 : 0;
		EXPECT_EQ(lit, 1) << "row " << r;
	}
}

TEST(WaveBlits, AddModeAndClippedEdges)
{
	Canvas src(2, 2, 1u << 11);
	Canvas dest(3, 2, 1u << 11);
	// No amplitude: a plain add at X, Y, clipped at the right edge.
	WaveBlt16(dest.W, dest.H, dest.Bits(), src.Bits(), 2, 2, 2, 0, 4, 0, 0, 32, true);
	// Level 32 adds the source once, 1 + 1 = 2. Source column 1 would land on column 3 and is cut,
	// and column 1 lies left of the blit.
	EXPECT_EQ(dest.At(2, 0), 2u << 11);
	EXPECT_EQ(dest.At(1, 0), 1u << 11);
	// Degenerate wave settings stay inside the work block and the destination.
	WaveBlt16(dest.W, dest.H, dest.Bits(), src.Bits(), 2, 2, -1, -1, 0, 3, INT32_MIN, 32, true);
	WaveBlt16(dest.W, dest.H, dest.Bits(), src.Bits(), 2, 2, 0, 0, -7, -5, 9, 32, false);
	// A null source must be tolerated. Like the two calls above, this one has no expectation and
	// passes by returning.
	WaveBlt16(dest.W, dest.H, dest.Bits(), nullptr, 2, 2, 0, 0, 4, 1, 0, 32, false);
}

TEST(ScratchBlocks, ReuseAndReplaceTheMoreRecent)
{
	platform::FakeClock clock(1000);
	platform::SetClock(&clock);
	// Empties both slots, so blocks kept from earlier draws cannot affect which one is replaced.
	BlitShutdown16();
	void *a = GetScratchBuffer(100);
	clock.Advance(10);
	void *b = GetScratchBuffer(200);
	// Reuse must not renew a block's stamp. The blocks are stamped 1000 and 1010; if this call set
	// the first to 1010 as well, the tie would make the request for 300 replace it instead of the
	// second.
	EXPECT_EQ(GetScratchBuffer(100), a);
	EXPECT_EQ(GetScratchBuffer(200), b);
	clock.Advance(10);
	GetScratchBuffer(300); // replaces the block of 200, the more recent
	EXPECT_EQ(GetScratchBuffer(100), a);

	// Equal stamps: slot one is replaced.
	BlitShutdown16();
	a = GetScratchBuffer(100);
	// The clock has not moved since the block of 100 was made, which is what makes the stamps
	// equal.
	b = GetScratchBuffer(200);
	GetScratchBuffer(300);
	EXPECT_EQ(GetScratchBuffer(200), b);
	// The fake clock is a local variable, so it must be detached before the test returns, or a
	// pointer to a dead object would remain.
	platform::SetClock(nullptr);
	BlitShutdown16();
}

} // namespace
} // namespace orvel
