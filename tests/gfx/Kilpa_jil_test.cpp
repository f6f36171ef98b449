// The JPEG decoder object: loading, region decoding against a whole-picture decode,
// the strip plan of large regions, the tint rule and unreadable data.
#include <gtest/gtest.h>

#include "gfx/Kilpa_jil.h"
#include "platform/System.h"
#include "support/FixtureJpeg.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using test::Rgb;

// Pixels are row-major. The max(…, 1) keeps a one-pixel side from dividing by zero. Red runs from
// 0 at the left to 255 at the right, green does the same from top to bottom, and blue wraps after
// 255, so a region read from the wrong place gives other values.
std::vector<Rgb> Gradient(int width, int height)
{
	std::vector<Rgb> pixels(std::size_t(width) * height);
	for (int y = 0; y < height; ++y) {
		for (int x = 0; x < width; ++x)
			pixels[std::size_t(y) * width + x] = { static_cast<std::uint8_t>(x * 255 / std::max(width - 1, 1)),
				static_cast<std::uint8_t>(y * 255 / std::max(height - 1, 1)),
				static_cast<std::uint8_t>((x + y) % 256) };
	}
	return pixels;
}

// Untinted decode of the full picture, the reference that the region tests compare with. It uses
// EXPECT because ASSERT can't be used in a function that returns a value, so after a failure the
// buffer is still returned.
std::vector<std::uint16_t> Whole16(TIJL_JpgToBmp &jpg)
{
	std::vector<std::uint16_t> out(std::size_t(jpg.Width()) * jpg.Height());
	EXPECT_TRUE(jpg.DecodeRectTo16(out, { 0, 0, jpg.Width(), jpg.Height() }, 0));
	return out;
}

TEST(JpgToBmp, LoadsColourAndGreyPictures)
{
	TIJL_JpgToBmp colour;
	const std::string file = test::JpegFile(70, 45, Gradient(70, 45));
	ASSERT_TRUE(colour.LoadFromStream(file));
	EXPECT_EQ(colour.Width(), 70);
	EXPECT_EQ(colour.Height(), 45);
	EXPECT_EQ(colour.Channels(), 3);
	EXPECT_EQ(colour.CompressedSize(), static_cast<std::int32_t>(file.size()));
	EXPECT_TRUE(colour.FileName().empty());

	TIJL_JpgToBmp grey;
	ASSERT_TRUE(grey.LoadFromStream(test::JpegFile(8, 8, test::SolidPixels(8, 8, { 0, 200, 0 }), { .grey = true })));
	EXPECT_EQ(grey.Channels(), 1);
	std::vector<std::uint8_t> bgr(TIJL_JpgToBmp::BgrRowSize(8) * 8);
	ASSERT_TRUE(grey.DecodeRectBgr(bgr, { 0, 0, 8, 8 }));
	// A grey picture comes out as equal triples.
	EXPECT_EQ(bgr[0], bgr[1]);
	EXPECT_EQ(bgr[1], bgr[2]);
	// The level is the green value itself; a luma weighting of (0, 200, 0) would give about 117.
	// The margin of 2 allows for JPEG loss.
	EXPECT_NEAR(bgr[0], 200, 2);
}

TEST(JpgToBmp, LoadsFromAGameFile)
{
	test::TempDir dir;
	test::ScopedGameFolder game(dir.Path());
	dir.Write("pic/map.jpg", test::JpegFile(16, 16, Gradient(16, 16)));
	TIJL_JpgToBmp jpg;
	// The name differs from the stored file in case and separator, yet must find it; FileName()
	// keeps the spelling of the caller.
	ASSERT_TRUE(jpg.LoadFromFile("Pic\\Map.jpg"));
	EXPECT_EQ(jpg.FileName(), "Pic\\Map.jpg");
	// A failed load also drops the picture that was loaded before it.
	EXPECT_FALSE(jpg.LoadFromFile("pic\\none.jpg"));
	EXPECT_FALSE(jpg.Ready());
}

TEST(JpgToBmp, UnreadableDataLeavesTheDecoderIdle)
{
	const std::string good = test::JpegFile(16, 16, Gradient(16, 16));
	for (const std::string &bytes : { std::string(), std::string("not a jpeg at all"), good.substr(0, 20) }) {
		TIJL_JpgToBmp jpg;
		EXPECT_FALSE(jpg.LoadFromStream(bytes));
		// The marker value shows that a failed decode does not write to the start of the caller's
		// buffer.
		std::vector<std::uint16_t> out(16 * 16, 0x1234);
		EXPECT_FALSE(jpg.DecodeRectTo16(out, { 0, 0, 16, 16 }, 0));
		EXPECT_EQ(out[0], 0x1234);
		EXPECT_TRUE(jpg.DecodeRect({ 0, 0, 16, 16 }, 0).empty());
	}
	// Reloading a ready decoder with bad bytes makes it idle again.
	TIJL_JpgToBmp jpg;
	ASSERT_TRUE(jpg.LoadFromStream(good));
	EXPECT_FALSE(jpg.LoadFromStream("junk"));
	EXPECT_FALSE(jpg.Ready());
}

TEST(JpgToBmp, PictureCutInsideItsDataIsDamagedNotGrey)
{
	const std::string good = test::JpegFile(64, 64, Gradient(64, 64));
	TIJL_JpgToBmp jpg;
	// The cut falls after the headers, so loading succeeds and the damage shows only when the rows
	// are decoded.
	ASSERT_TRUE(jpg.LoadFromStream(good.substr(0, good.size() * 2 / 3)));
	std::vector<std::uint16_t> out(64 * 64);
	// The message list is shared by the whole process, so the test counts from what is already
	// there.
	const std::size_t shown = platform::HeadlessShownMessages().size();
	EXPECT_FALSE(jpg.DecodeRectTo16(out, { 0, 0, 64, 64 }, 0));
	EXPECT_FALSE(jpg.Ready());
	// The failure is put before the player once, with the library's text and code.
	const std::vector<std::string> &messages = platform::HeadlessShownMessages();
	ASSERT_EQ(messages.size(), shown + 1);
	EXPECT_TRUE(messages.back().ends_with(")")) << messages.back();
	EXPECT_FALSE(jpg.DecodeRectTo16(out, { 0, 0, 64, 64 }, 0));
	EXPECT_EQ(messages.size(), shown + 1);
	// The rows before the cut decode as they are.
	ASSERT_TRUE(jpg.LoadFromStream(good.substr(0, good.size() * 2 / 3)));
	// The reload above is needed because the failure left the decoder idle. Eight rows end well
	// before the cut, so this decode never meets it.
	EXPECT_TRUE(jpg.DecodeRectTo16(out, { 0, 0, 64, 8 }, 0));
}

// Rect decoded alone equals that part of the whole decode (of a 150-pixel-wide picture).
void ExpectPartOfWhole(TIJL_JpgToBmp &jpg, const std::vector<std::uint16_t> &whole, const TRect &r)
{
	std::vector<std::uint16_t> part(std::size_t(r.Width()) * r.Height());
	ASSERT_TRUE(jpg.DecodeRectTo16(part, r, 0));
	// Pixel (x, y) of the part lies at (Left + x, Top + y) of the whole: for the rect at 17,9 the
	// first pixel is compared with whole[9 * 150 + 17] = whole[1367].
	for (int y = 0; y < r.Height(); ++y) {
		for (int x = 0; x < r.Width(); ++x)
			ASSERT_EQ(part[std::size_t(y) * r.Width() + x], whole[std::size_t(r.Top + y) * 150 + r.Left + x])
			    << "at " << x << "," << y;
	}
}

TEST(JpgToBmp, RegionsMatchTheWholePicture)
{
	TIJL_JpgToBmp jpg;
	ASSERT_TRUE(jpg.LoadFromStream(test::JpegFile(150, 100, Gradient(150, 100))));
	const std::vector<std::uint16_t> whole = Whole16(jpg);
	// An aligned tile, one ending at the bottom edge, one off the 8-pixel block grid on all sides,
	// and the last pixel alone.
	for (const TRect &r :
	    { TRect { 0, 0, 64, 64 }, TRect { 64, 64, 128, 100 }, TRect { 17, 9, 51, 42 }, TRect { 149, 99, 150, 100 } }) {
		SCOPED_TRACE(::testing::Message() << "rect " << r.Left << "," << r.Top);
		ExpectPartOfWhole(jpg, whole, r);
	}
}

// The decoder stays open after a region: a next region further down within its columns
// goes on from there (right after it, after a gap, narrower), any other starts again. Every
// one must equal the whole decode.
TEST(JpgToBmp, RegionsInAnyOrderMatchTheWholePicture)
{
	TIJL_JpgToBmp jpg;
	ASSERT_TRUE(jpg.LoadFromStream(test::JpegFile(150, 100, Gradient(150, 100))));
	const std::vector<std::uint16_t> whole = Whole16(jpg);
	// The order matters. The second follows on at row 16, the third skips rows 40 to 56 and is
	// narrower, the fifth goes back up, and the sixth starts where the fifth ended but needs wider
	// columns.
	const TRect regions[] = { { 20, 0, 100, 16 }, { 20, 16, 100, 40 }, { 30, 57, 90, 70 }, { 20, 70, 100, 100 },
		{ 20, 10, 100, 30 }, { 0, 30, 150, 50 }, { 40, 50, 60, 60 }, { 40, 60, 60, 61 }, { 149, 99, 150, 100 } };
	for (const TRect &r : regions) {
		SCOPED_TRACE(::testing::Message() << "rect " << r.Left << "," << r.Top);
		ExpectPartOfWhole(jpg, whole, r);
	}
	// New bytes end the open decoder: the next region reads them.
	ASSERT_TRUE(jpg.LoadFromStream(test::JpegFile(150, 100, test::SolidPixels(150, 100, { 255, 255, 255 }))));
	// The new picture has the size of the old one, so only the pixel values can tell which bytes
	// were read.
	std::vector<std::uint16_t> white(80 * 10);
	ASSERT_TRUE(jpg.DecodeRectTo16(white, { 20, 80, 100, 90 }, 0));
	EXPECT_EQ(white.front(), 0xFFFF);
	EXPECT_EQ(white.back(), 0xFFFF);
}

TEST(JpgToBmp, RegionPastThePictureEdgeReadsBlackThere)
{
	TIJL_JpgToBmp jpg;
	ASSERT_TRUE(jpg.LoadFromStream(test::JpegFile(100, 70, test::SolidPixels(100, 70, { 255, 255, 255 }))));
	// The right-hand edge tile of a 100-pixel-wide picture: 36 columns inside, 28 outside.
	std::vector<std::uint16_t> tile(64 * 64, 0x1234);
	// Rows 64 to 69 are inside, so tile rows 0 to 5 hold picture. The zeros expected beyond them
	// replace the 0x1234 fill, which proves black is written and not just left out.
	ASSERT_TRUE(jpg.DecodeRectTo16(tile, { 64, 64, 128, 128 }, 0));
	EXPECT_EQ(tile[0], 0xFFFF);
	EXPECT_EQ(tile[35], 0xFFFF);
	EXPECT_EQ(tile[36], 0);
	EXPECT_EQ(tile[5 * 64], 0xFFFF);
	EXPECT_EQ(tile[6 * 64], 0); // row 70 is past the bottom
	// A region wholly outside decodes nothing.
	EXPECT_FALSE(jpg.DecodeRectTo16(tile, { 200, 0, 264, 64 }, 0));
	// Asking for nothing visible is refused without making the decoder idle, unlike damaged data.
	EXPECT_TRUE(jpg.Ready());
}

TEST(JpgToBmp, TintIsAddedOnlyToPixelsThatAreNotNearBlack)
{
	TIJL_JpgToBmp jpg;
	std::vector<Rgb> pixels(16 * 8, Rgb { 0, 0, 0 });
	// Fills columns 8 to 15 only: i = 9 gives row 1, column 9, index 25.
	for (int i = 0; i < 8 * 8; ++i)
		pixels[std::size_t(i / 8) * 16 + 8 + i % 8] = { 120, 60, 30 };
	ASSERT_TRUE(jpg.LoadFromStream(test::JpegFile(16, 8, pixels, { .quality = 100 })));
	std::vector<std::uint8_t> bgr(TIJL_JpgToBmp::BgrRowSize(16) * 8);
	ASSERT_TRUE(jpg.DecodeRectBgr(bgr, { 0, 0, 16, 8 }));
	std::vector<std::uint16_t> tinted(16 * 8);
	ASSERT_TRUE(jpg.DecodeRectTo16(tinted, { 0, 0, 16, 8 }, 0x204060));
	for (int y = 0; y < 8; ++y) {
		for (int x = 0; x < 16; ++x) {
			const std::uint8_t *p = &bgr[std::size_t(y) * TIJL_JpgToBmp::BgrRowSize(16) + x * 3];
			int b = p[0], g = p[1], r = p[2];
			// The OR reaches 4 only if some channel does: (3, 3, 3) gives 3 and stays untinted,
			// while (0, 0, 4) is tinted.
			if ((r | g | b) >= 4) {
				r = std::min(255, r + 0x20);
				g = std::min(255, g + 0x40);
				b = std::min(255, b + 0x60);
			}
			// The tint is added at 8 bits, before packing to 5-6-5. An exact 120, 60, 30 becomes
			// 152, 124, 126 and packs to 0x9BEF.
			ASSERT_EQ(tinted[std::size_t(y) * 16 + x], ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)) << x << "," << y;
		}
	}
	EXPECT_EQ(tinted[0], 0); // the black half stays black
}

TEST(JpgStrips, LargeRegionsAreHalvedFromTheTop)
{
	struct Case {
		TRect rect;
		std::vector<std::int32_t> rows;
	};
	// Each strip takes half of the rows left, rounded up: 375 rows end as 188 and 187. A strip may
	// itself exceed the limit, as 1500 rows of 3000 pixels do.
	const Case cases[] = {
		{ { 0, 0, 3000, 3000 }, { 1500, 750, 375, 188, 187 } },
		{ { 0, 0, 1500, 1500 }, { 750, 375, 375 } },
		{ { 0, 0, 1448, 1448 }, { 1448 } }, // 2,096,704 pixels: not above 2,097,152
		{ { 10, 100, 74, 164 }, { 64 } },
	};
	for (const Case &c : cases) {
		std::vector<TRect> strips = JpgStripPlan(c.rect);
		std::vector<std::int32_t> rows;
		// Carries the bottom of the last strip, so a gap, an overlap or a short end fails. The
		// case starting at 10,100 checks that strips keep picture coordinates.
		std::int32_t top = c.rect.Top;
		for (const TRect &s : strips) {
			rows.push_back(s.Height());
			EXPECT_EQ(s.Top, top);
			EXPECT_EQ(s.Left, c.rect.Left);
			EXPECT_EQ(s.Right, c.rect.Right);
			top = s.Bottom;
		}
		EXPECT_EQ(top, c.rect.Bottom);
		EXPECT_EQ(rows, c.rows);
	}
}

TEST(JpgToBmp, StripDecodeEqualsOneRegionDecode)
{
	TIJL_JpgToBmp jpg;
	ASSERT_TRUE(jpg.LoadFromStream(test::JpegFile(1500, 1500, Gradient(1500, 1500), { .quality = 80 })));
	const TRect all { 0, 0, 1500, 1500 };
	// Makes sure this size really is split; with a single strip the comparison would prove nothing
	// about the joins.
	ASSERT_EQ(JpgStripPlan(all).size(), 3u);
	PixelBlock strips = jpg.DecodeRect(all, 0x001000);
	std::vector<std::uint16_t> once(1500 * 1500);
	ASSERT_TRUE(jpg.DecodeRectTo16(once, all, 0x001000));
	// The block may be longer than the picture, so only its first 1500 * 1500 pixels are compared.
	ASSERT_GE(strips.size(), once.size());
	EXPECT_TRUE(std::equal(once.begin(), once.end(), strips.begin()));
}

TEST(JpgToBmp, ErrorTextEndsWithTheCode)
{
	const std::string text = TIJL_JpgToBmp::ErrorText(1);
	// Some text must stand before the three characters "(1)"; its wording is left open.
	EXPECT_GT(text.size(), 3u);
	EXPECT_EQ(text.substr(text.size() - 3), "(1)");
}

} // namespace
} // namespace orvel
