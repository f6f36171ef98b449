// Every blit routine at every row width 1 to 80 (single pixels, whole vector groups and
// rows ending in a group that overlaps the one before it), in each width of vector loops
// the processor has: each destination row is followed by guard bytes that must stay as they
// were, the source (and alpha map) ends exactly after its last row so a read past it is a
// sanitizer report, and each pixel must equal what the same routine gives for that pixel
// alone (which goes through the single-pixel rule).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Blit16.h"
#include "gfx/Blit16_Lanes.h"

namespace orvel {
namespace {

constexpr int kGuardRows = 3;
constexpr int kGuardBytes = 16;
constexpr std::uint8_t kGuardByte = 0xA5;

// What one case draws on: W x H pixels of source (pitch W x 2, nothing after it), their
// alpha bytes, and a destination whose rows are Pitch bytes.
struct GuardArgs {
	std::uint8_t *Dest;
	int Pitch;
	const std::uint16_t *Src;
	const std::uint8_t *Alpha;
	int W, H;

	// The destination storage is 16-bit; the screen copies see it as bytes.
	std::uint16_t *Dest16() const { return reinterpret_cast<std::uint16_t *>(Dest); }
	int DestPixels() const { return Pitch / 2; }
};

struct GuardBlit {
	const char *Name;
	int BytesPerPixel;
	void (*Draw)(const GuardArgs &);
};

// The palette blit's 8-bit source: the low byte of each pixel, in a block of its own.
void GuardPaletteDraw(const GuardArgs &a, std::uint8_t mode)
{
	std::vector<std::uint8_t> indexes(std::size_t(a.W) * a.H);
	for (std::size_t i = 0; i < indexes.size(); ++i)
		indexes[i] = static_cast<std::uint8_t>(a.Src[i]);
	std::vector<std::uint16_t> palette(256);
	for (int i = 1; i < 256; ++i)
		palette[std::size_t(i)] = static_cast<std::uint16_t>(0x1000 + i * 97);
	TRect dest { 0, 0, a.W, a.H }, src { 0, 0, a.W, a.H };
	PaletteStretchBlt16(a.DestPixels(), a.H, a.Dest16(), indexes.data(), palette.data(), a.Pitch, a.W, dest, src, mode,
	    MakeARGB(160, 200, 40, 90), true, a.H);
}

template <bool Is565, typename Fn> void GuardInFormat(Fn fn)
{
	PixelFormat565 = Is565;
	fn();
	PixelFormat565 = true;
}

TRect WholeOf(const GuardArgs &a) { return TRect { 0, 0, a.W, a.H }; }
TRect InclusiveOf(const GuardArgs &a) { return TRect { 0, 0, a.W - 1, a.H - 1 }; }

const GuardBlit kGuardBlits[] = {
	{ "KeyBlt16", 2,
	    [](const GuardArgs &a) {
	        KeyBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Pitch, a.W * 2, 0, 0, WholeOf(a), a.H);
	    } },
	{ "CopyBlt16", 2,
	    [](const GuardArgs &a) {
	        CopyBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Pitch, a.W * 2, 0, 0, WholeOf(a), a.H);
	    } },
	{ "BlendBlt16", 2,
	    [](const GuardArgs &a) {
	        BlendBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Pitch, a.W * 2, 0, 0, WholeOf(a), 101, a.H);
	    } },
	{ "BlendBlt16 in RGB555", 2,
	    [](const GuardArgs &a) {
	        GuardInFormat<false>([&] {
		        BlendBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Pitch, a.W * 2, 0, 0, WholeOf(a), 77, a.H);
	        });
	    } },
	{ "BlendBlt16 at a multiple of 4", 2,
	    [](const GuardArgs &a) {
	        BlendBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Pitch, a.W * 2, 0, 0, WholeOf(a), 128, a.H);
	    } },
	{ "BlendBlt16 in RGB555 at a multiple of 4", 2,
	    [](const GuardArgs &a) {
	        GuardInFormat<false>([&] {
		        BlendBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Pitch, a.W * 2, 0, 0, WholeOf(a), 200, a.H);
	        });
	    } },
	{ "AddBlt16", 2,
	    [](const GuardArgs &a) {
	        AddBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Pitch, a.W * 2, 0, 0, WholeOf(a), 23, a.H);
	    } },
	{ "AddBlt16 keying another colour", 2,
	    [](const GuardArgs &a) {
	        // A key of 0 takes the loops without the key test; this one is in the source too.
	        BlitColorKey = 0x0020;
	        AddBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Pitch, a.W * 2, 0, 0, WholeOf(a), 200, a.H);
	        BlitColorKey = 0;
	    } },
	{ "AddBlt16 in RGB555", 2,
	    [](const GuardArgs &a) {
	        GuardInFormat<false>([&] {
		        AddBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Pitch, a.W * 2, 0, 0, WholeOf(a), 300, a.H);
	        });
	    } },
	{ "AlphaMapBlt16", 2,
	    [](const GuardArgs &a) {
	        AlphaMapBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Alpha, a.Pitch, a.W * 2, 0, 0, WholeOf(a), a.H);
	    } },
	{ "AlphaMapBlt16 in RGB555", 2,
	    [](const GuardArgs &a) {
	        GuardInFormat<false>([&] {
		        AlphaMapBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.Alpha, a.Pitch, a.W * 2, 0, 0, WholeOf(a), a.H);
	        });
	    } },
	{ "FillBlt16", 2,
	    [](const GuardArgs &a) { FillBlt16(a.DestPixels(), a.H, a.Dest16(), a.Pitch, 0x1357, 0, 0, WholeOf(a)); } },
	{ "CopyRect16", 2,
	    [](const GuardArgs &a) { CopyRect16(a.Dest16(), a.Src, a.Pitch, a.W * 2, 0, 0, WholeOf(a), a.H, a.H); } },
	{ "ScaleCopy16", 2,
	    [](const GuardArgs &a) {
	        ScaleCopy16(a.Dest16(), a.Src, a.Pitch, a.W * 2, WholeOf(a), WholeOf(a), a.H, a.H);
	    } },
	{ "StretchBlt16", 2,
	    [](const GuardArgs &a) {
	        StretchBlt16(a.Dest16(), a.Src, a.Pitch, a.W * 2, WholeOf(a), WholeOf(a), a.H, a.H);
	    } },
	{ "PaletteStretchBlt16 keyed", 2, [](const GuardArgs &a) { GuardPaletteDraw(a, 1); } },
	{ "PaletteStretchBlt16 blended", 2, [](const GuardArgs &a) { GuardPaletteDraw(a, 2); } },
	{ "WaveBlt16 blended", 2,
	    [](const GuardArgs &a) {
	        WaveBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.W, a.H, 0, 0, 4, 0, 0, 90, false);
	    } },
	{ "WaveBlt16 added", 2,
	    [](const GuardArgs &a) {
	        WaveBlt16(a.DestPixels(), a.H, a.Dest16(), a.Src, a.W, a.H, 0, 0, 4, 0, 0, 40, true);
	    } },
	{ "FillRect16", 2,
	    [](const GuardArgs &a) {
	        TRect r = InclusiveOf(a);
	        FillRect16(a.DestPixels(), a.H, a.Dest16(), r, 0x336699);
	    } },
	{ "BlendRectHalf16", 2,
	    [](const GuardArgs &a) {
	        TRect r = InclusiveOf(a);
	        BlendRectHalf16(a.DestPixels(), a.H, a.Dest16(), r, 0x336699);
	    } },
	{ "BlendRectHalfRgb16", 2,
	    [](const GuardArgs &a) {
	        TRect r = InclusiveOf(a);
	        BlendRectHalfRgb16(a.DestPixels(), a.H, a.Dest16(), r, 0x9A5F);
	    } },
	{ "BlendRectHalf16 in RGB555", 2,
	    [](const GuardArgs &a) {
	        GuardInFormat<false>([&] {
		        TRect r = InclusiveOf(a);
		        BlendRectHalf16(a.DestPixels(), a.H, a.Dest16(), r, 0xFF8040);
	        });
	    } },
	{ "FillRectAlpha16 keeping the key", 2,
	    [](const GuardArgs &a) {
	        FillRectAlpha16(a.DestPixels(), a.H, a.Dest16(), a.Pitch, 0, 0, a.W, a.H, MakeARGB(99, 10, 200, 30), true);
	    } },
	{ "FillRectAlpha16", 2,
	    [](const GuardArgs &a) {
	        FillRectAlpha16(
	            a.DestPixels(), a.H, a.Dest16(), a.Pitch, 0, 0, a.W, a.H, MakeARGB(255, 250, 3, 128), false);
	    } },
	{ "FillRectAlpha16 in RGB555", 2,
	    [](const GuardArgs &a) {
	        GuardInFormat<false>([&] {
		        FillRectAlpha16(
		            a.DestPixels(), a.H, a.Dest16(), a.Pitch, 0, 0, a.W, a.H, MakeARGB(130, 77, 180, 220), true);
	        });
	    } },
	{ "FrameRect16 filled", 2,
	    [](const GuardArgs &a) {
	        TRect r = InclusiveOf(a);
	        FrameRect16(a.DestPixels(), a.H, a.Dest16(), r, 0x00FF00, 40);
	    } },
	{ "HLine16", 2,
	    [](const GuardArgs &a) {
	        for (int y = 0; y < a.H; ++y)
		        HLine16(a.DestPixels(), a.H, a.Dest16(), 0, y, a.W, 0xFF00FF);
	    } },
	{ "VLine16", 2,
	    [](const GuardArgs &a) {
	        for (int x = 0; x < a.W; ++x)
		        VLine16(a.DestPixels(), a.H, a.Dest16(), x, 0, a.H, 0xFF00FF);
	    } },
	{ "BlitConvert16 to 15 bits", 2,
	    [](const GuardArgs &a) { BlitConvert16(a.W, a.H, a.Dest, a.Src, 15, a.Pitch, a.W * 2); } },
	{ "BlitConvert16 to 16 bits", 2,
	    [](const GuardArgs &a) { BlitConvert16(a.W, a.H, a.Dest, a.Src, 16, a.Pitch, a.W * 2); } },
	{ "BlitConvert16 to 24 bits", 3,
	    [](const GuardArgs &a) { BlitConvert16(a.W, a.H, a.Dest, a.Src, 24, a.Pitch, a.W * 2); } },
	{ "BlitConvert16 to 32 bits", 4,
	    [](const GuardArgs &a) { BlitConvert16(a.W, a.H, a.Dest, a.Src, 32, a.Pitch, a.W * 2); } },
	{ "BlitConvertClipped16 to 24 bits", 3,
	    [](const GuardArgs &a) {
	        BlitConvertClipped16(a.Pitch / 3, a.H, a.Dest, a.Src, 24, a.Pitch, a.W * 2, 0, 0, a.W, a.H, 0);
	    } },
	{ "BlitConvertClipped16 to 32 bits", 4,
	    [](const GuardArgs &a) {
	        BlitConvertClipped16(a.Pitch / 4, a.H, a.Dest, a.Src, 32, a.Pitch, a.W * 2, 0, 0, a.W, a.H, 0);
	    } },
	{ "SurfaceKeyCopy16", 2,
	    [](const GuardArgs &a) {
	        SurfaceKeyCopy16(a.Src, a.Dest16(), WholeOf(a), 0, 0, 0, a.W * 2, a.Pitch, a.H, a.H);
	    } },
	{ "SurfaceKeyCopy555", 2,
	    [](const GuardArgs &a) {
	        SurfaceKeyCopy555(a.Src, a.Dest16(), WholeOf(a), 0, 0, 0x0020, a.W * 2, a.Pitch, a.H, a.H);
	    } },
};

// Source pixels: distinct, with a scatter of key pixels (0) and of 0x0020, which the
// RGB555 surface copy keys out too.
std::uint16_t GuardSourcePixel(int x, int y)
{
	if ((x + 2 * y) % 5 == 2) return 0;
	if ((x + y) % 7 == 3) return 0x0020;
	return static_cast<std::uint16_t>(0x0841 + x * 2179 + y * 911);
}
// Destination pixels inside the rows, with a few key pixels for the keep-key fill.
std::uint16_t GuardDestPixel(int x, int y)
{
	return (x * 3 + y) % 6 == 0 ? 0 : static_cast<std::uint16_t>(0xF0F0 - x * 1543 - y * 331);
}
std::uint8_t GuardAlpha(int x, int y) { return static_cast<std::uint8_t>((x * 5 + y * 3) % 40); }

// A destination of H rows of W pixels, each row followed by guard bytes; its size is
// exact, and a whole number of 16-bit pixels.
struct GuardedDest {
	int Bpp, W, H, Pitch;
	std::vector<std::uint16_t> Storage;

	GuardedDest(int bpp, int w, int h)
	    : Bpp(bpp)
	    , W(w)
	    , H(h)
	    , Pitch((w * bpp + kGuardBytes + 1) / 2 * 2)
	    , Storage(std::size_t(Pitch) * h / 2)
	{
		std::memset(Bytes(), kGuardByte, Storage.size() * 2);
	}
	std::uint8_t *Bytes() { return reinterpret_cast<std::uint8_t *>(Storage.data()); }
	std::uint8_t *PixelAt(int x, int y) { return Bytes() + std::size_t(y) * Pitch + std::size_t(x) * Bpp; }
	// Fills a pixel's bytes from a 16-bit value (its low bytes for wider pixels).
	void Set(int x, int y, std::uint16_t v)
	{
		std::uint8_t *p = PixelAt(x, y);
		for (int b = 0; b < Bpp; ++b)
			p[b] = b < 2 ? static_cast<std::uint8_t>(v >> (8 * b)) : std::uint8_t { 0x5A };
	}
	std::string Pixel(int x, int y) { return { reinterpret_cast<const char *>(PixelAt(x, y)), std::size_t(Bpp) }; }
};

// The pixel (x, y) of a case drawn alone: a 1 x 1 block with that pixel's source,
// alpha and destination values.
std::string GuardAlone(const GuardBlit &blit, int x, int y)
{
	GuardedDest dest(blit.BytesPerPixel, 1, 1);
	dest.Set(0, 0, GuardDestPixel(x, y));
	const std::vector<std::uint16_t> src { GuardSourcePixel(x, y) };
	const std::vector<std::uint8_t> alpha { GuardAlpha(x, y) };
	blit.Draw({ dest.Bytes(), dest.Pitch, src.data(), alpha.data(), 1, 1 });
	return dest.Pixel(0, 0);
}

void GuardEveryBlit()
{
	for (const GuardBlit &blit : kGuardBlits) {
		for (int w = 1; w <= 80; ++w) {
			std::vector<std::uint16_t> src(std::size_t(w) * kGuardRows);
			std::vector<std::uint8_t> alpha(src.size());
			GuardedDest dest(blit.BytesPerPixel, w, kGuardRows);
			for (int y = 0; y < kGuardRows; ++y)
				for (int x = 0; x < w; ++x) {
					src[std::size_t(y) * w + x] = GuardSourcePixel(x, y);
					alpha[std::size_t(y) * w + x] = GuardAlpha(x, y);
					dest.Set(x, y, GuardDestPixel(x, y));
				}
			GuardedDest before = dest;
			blit.Draw({ dest.Bytes(), dest.Pitch, src.data(), alpha.data(), w, kGuardRows });
			// The last column is drawn too (a routine that drew nothing would match itself).
			bool lastColumnDrawn = false;
			for (int y = 0; y < kGuardRows; ++y)
				lastColumnDrawn = lastColumnDrawn || dest.Pixel(w - 1, y) != before.Pixel(w - 1, y);
			EXPECT_TRUE(lastColumnDrawn) << blit.Name << ", width " << w;
			for (int y = 0; y < kGuardRows; ++y) {
				for (int x = 0; x < w; ++x)
					ASSERT_EQ(dest.Pixel(x, y), GuardAlone(blit, x, y))
					    << blit.Name << ", width " << w << ", pixel " << x << "," << y;
				const std::uint8_t *guard = dest.PixelAt(w, y);
				const int guardBytes = dest.Pitch - w * blit.BytesPerPixel;
				for (int b = 0; b < guardBytes; ++b)
					ASSERT_EQ(guard[b], kGuardByte) << blit.Name << ", width " << w << ", row " << y << " guard " << b;
			}
		}
	}
}

// The whole-row loops run in the processor's widest vectors where it has them (AVX-512,
// else AVX2), else in the baseline ones; each width the processor has is checked here.
class BlitRowGuards : public ::testing::TestWithParam<blit16::LaneWidth> {
protected:
	void SetUp() override { blit16::WidestAllowed = GetParam(); }
	void TearDown() override { blit16::WidestAllowed = blit16::LaneWidth::Avx512; }
};

TEST_P(BlitRowGuards, EveryRoutineChangesItsRowsOnlyAndMatchesItsOnePixelResult) { GuardEveryBlit(); }

// Rows of two whole vector groups and three single pixels at every blend alpha and additive
// level (and past 256): the grouped pixels must equal the one-pixel results.
TEST_P(BlitRowGuards, BlendAndAddGroupsMatchOnePixelAtEveryAmount)
{
	constexpr int w = 2 * blit16::kMaxLanes + 3;
	std::vector<std::uint16_t> src(w), start(w);
	for (int x = 0; x < w; ++x) {
		src[std::size_t(x)] = static_cast<std::uint16_t>(x == 5 ? 0 : 0x1234 + x * 40503u);
		start[std::size_t(x)] = static_cast<std::uint16_t>(0xFEDC - x * 30011u);
	}
	for (const bool is565 : { true, false }) {
		PixelFormat565 = is565;
		for (int amount = 0; amount <= 260; ++amount) {
			for (const bool add : { false, true }) {
				auto draw = [&](std::uint16_t *d, const std::uint16_t *s, int n) {
					const auto a = static_cast<std::uint16_t>(amount);
					if (add)
						AddBlt16(n, 1, d, s, n * 2, n * 2, 0, 0, TRect { 0, 0, n, 1 }, a, 1);
					else
						BlendBlt16(n, 1, d, s, n * 2, n * 2, 0, 0, TRect { 0, 0, n, 1 }, a, 1);
				};
				std::vector<std::uint16_t> row = start;
				draw(row.data(), src.data(), w);
				for (int x = 0; x < w; ++x) {
					std::uint16_t alone = start[std::size_t(x)];
					draw(&alone, &src[std::size_t(x)], 1);
					ASSERT_EQ(row[std::size_t(x)], alone) << (add ? "AddBlt16" : "BlendBlt16") << " at " << amount
					                                      << (is565 ? "" : " in RGB555") << ", pixel " << x;
				}
			}
		}
	}
	PixelFormat565 = true;
}

// Every pair of source and destination channel values (and, in RGB555, the unused top
// bit both ways) at every amount: one long row, drawn in vector groups, against the same
// pixels drawn as rows of one pixel each, which go through the per-pixel rule.
std::vector<std::uint16_t> ChannelPairPixels(bool is565, bool source)
{
	std::vector<std::uint16_t> px;
	for (std::uint32_t a = 0; a < 64; ++a)
		for (std::uint32_t b = 0; b < 64; ++b) {
			const std::uint32_t v = source ? a : b, v5 = v & 31;
			const std::uint32_t top = is565 ? 0 : ((a + b) & 1) << 15;
			px.push_back(
			    static_cast<std::uint16_t>(is565 ? (v5 << 11 | v << 5 | v5) : (top | v5 << 10 | v5 << 5 | v5)));
		}
	return px;
}

// Draws start once as one row of n pixels and once as n rows of one (draw(pixels, w));
// the first pixel that differs, with its index, as a failure.
template <typename Draw>
::testing::AssertionResult SameAsOnePixelRows(const std::vector<std::uint16_t> &start, Draw draw)
{
	std::vector<std::uint16_t> row = start, alone = start;
	draw(row.data(), static_cast<int>(start.size()));
	draw(alone.data(), 1);
	for (std::size_t x = 0; x < start.size(); ++x)
		if (row[x] != alone[x])
			return ::testing::AssertionFailure()
			    << "pixel " << x << " from " << start[x] << ": " << row[x] << " in a row, " << alone[x] << " alone";
	return ::testing::AssertionSuccess();
}

TEST_P(BlitRowGuards, PictureBlendsMatchOnePixelForEveryChannelPair)
{
	for (const bool is565 : { true, false }) {
		PixelFormat565 = is565;
		const std::vector<std::uint16_t> src = ChannelPairPixels(is565, true), start = ChannelPairPixels(is565, false);
		const int n = static_cast<int>(src.size());
		std::vector<std::uint8_t> alpha(src.size());
		for (int amount = 0; amount <= 260; ++amount) {
			for (std::size_t i = 0; i < alpha.size(); ++i)
				alpha[i] = static_cast<std::uint8_t>((amount + i / 64) % 40);
			for (const int kind : { 0, 1, 2 }) {
				if (kind == 2 && amount > 40) continue;
				// As one row of n pixels (w = n) or as n rows of one.
				auto draw = [&](std::uint16_t *d, int w) {
					const int h = n / w;
					const TRect whole { 0, 0, w, h };
					const auto a = static_cast<std::uint16_t>(amount);
					if (kind == 0) BlendBlt16(w, h, d, src.data(), w * 2, w * 2, 0, 0, whole, a, h);
					if (kind == 1) AddBlt16(w, h, d, src.data(), w * 2, w * 2, 0, 0, whole, a, h);
					if (kind == 2) AlphaMapBlt16(w, h, d, src.data(), alpha.data(), w * 2, w * 2, 0, 0, whole, h);
				};
				ASSERT_TRUE(SameAsOnePixelRows(start, draw)) << (kind == 0 ? "BlendBlt16"
				        : kind == 1                                        ? "AddBlt16"
				                                                           : "AlphaMapBlt16") << " at "
				                                             << amount << (is565 ? "" : " in RGB555");
			}
		}
	}
	PixelFormat565 = true;
}

// The fills over every destination pixel value: every alpha of the alpha fill, and colours
// that give every channel value of the half blend.
TEST_P(BlitRowGuards, FillsMatchOnePixelForEveryDestinationValue)
{
	std::vector<std::uint16_t> start(65536);
	for (std::size_t i = 0; i < start.size(); ++i)
		start[i] = static_cast<std::uint16_t>(i);
	const int n = static_cast<int>(start.size());
	for (const bool is565 : { true, false }) {
		PixelFormat565 = is565;
		for (std::uint32_t step = 0; step < 256; ++step) {
			const std::uint32_t argb = MakeARGB(step, step * 7, step * 13, step * 29);
			const TColor rgb = MakeARGB(0, (step % 32) * 8, (step % 64) * 4, (step * 5 % 32) * 8);
			for (const int kind : { 0, 1, 2 }) {
				// Keeping the key changes key pixels only; the half blend's colours repeat past 64.
				if ((kind == 1 && step % 16 != 0) || (kind == 2 && step >= 64)) continue;
				auto draw = [&](std::uint16_t *d, int w) {
					const int h = n / w;
					TRect r { 0, 0, w - 1, h - 1 };
					if (kind == 2)
						BlendRectHalf16(w, h, d, r, rgb);
					else
						FillRectAlpha16(w, h, d, w * 2, 0, 0, w, h, argb, kind == 1);
				};
				ASSERT_TRUE(SameAsOnePixelRows(start, draw)) << (kind == 2 ? "BlendRectHalf16"
				        : kind == 1                                        ? "FillRectAlpha16 keeping the key"
				                                                           : "FillRectAlpha16") << " step "
				                                             << step << (is565 ? "" : " in RGB555");
			}
		}
	}
	PixelFormat565 = true;
}

INSTANTIATE_TEST_SUITE_P(, BlitRowGuards,
    ::testing::Values(blit16::LaneWidth::Avx512, blit16::LaneWidth::Avx2, blit16::LaneWidth::Base),
    [](const ::testing::TestParamInfo<blit16::LaneWidth> &info) {
	    return info.param == blit16::LaneWidth::Avx512 ? "Avx512Vectors"
	        : info.param == blit16::LaneWidth::Avx2    ? "Avx2Vectors"
	                                                   : "BaselineVectors";
    });

} // namespace
} // namespace orvel
