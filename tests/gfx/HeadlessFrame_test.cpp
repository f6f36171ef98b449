// A whole frame drawn without a window: a game folder with a picture archive and a font
// written by the fixture writers, two pictures from the archive drawn through the picture
// cache and a line of Big5 text through the text entry point onto an 800 x 600 back
// buffer, the frame saved as a bitmap and read back.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PicCacheTestKit.h"
#include "gfx/BmpDecode.h"
#include "gfx/DrawFont.h"
#include "gfx/Kilpa_Chinese.h"
#include "platform/DisplayBmp.h"
#include "support/FixtureFont.h"

namespace orvel {
namespace {

using testkit::PatternColour;
using testkit::PatternPixel;
using testkit::Untouched;

constexpr int kFrameW = 800, kFrameH = 600;
constexpr std::uint16_t kFrameWhite565 = 0xFFFF;

// "hero": 32 x 24, a pure-green (transparent) 4 x 4 hole at (10, 8). "tree": 40 x 30 of
// another pattern, drawn so that it hangs over the right and bottom edges.
constexpr int kHeroW = 32, kHeroH = 24, kHeroX = 100, kHeroY = 80;
constexpr int kTreeW = 40, kTreeH = 30, kTreeX = 780, kTreeY = 585, kTreeSeed = 7;
bool InHeroHole(int x, int y) { return x >= 10 && x < 14 && y >= 8 && y < 12; }

std::string HeroBmp()
{
	std::vector<test::Rgb> pixels;
	for (int y = 0; y < kHeroH; ++y)
		for (int x = 0; x < kHeroW; ++x)
			pixels.push_back(InHeroHole(x, y) ? test::Rgb { 0, 255, 0 } : PatternColour(x, y));
	return test::BmpFile24(kHeroW, kHeroH, pixels);
}

// Three glyph shapes, one per character: a bar across row 8 (0xA4 0x40), a bar down
// column 8 (0xA4 0x41), and the 16 x 16 frame (0xA4 0x42).
constexpr int kGlyphs = 3;
bool GlyphBit(int shape, int x, int y)
{
	switch (shape) {
	case 0:
		return y == 8 && x >= 1 && x <= 14;
	case 1:
		return x == 8 && y >= 1 && y <= 14;
	default:
		return x == 0 || y == 0 || x == 15 || y == 15;
	}
}

// The line: eight characters, the shapes in turn.
constexpr int kTextChars = 8, kTextX = 200, kTextY = 300;
std::string TextLine()
{
	std::string line;
	for (int i = 0; i < kTextChars; ++i) {
		line += '\xA4';
		line += static_cast<char>(0x40 + i % kGlyphs);
	}
	return line;
}

class HeadlessFrame : public testkit::PicCacheTest {
protected:
	HeadlessFrame()
	    : PicCacheTest(kFrameW, kFrameH)
	{
	}
	void SetUp() override
	{
		dir.Write("pic/Frame.BMg",
		    test::FixtureArchive(1)
		        .Add("hero.bmp", HeroBmp())
		        .Add("tree.bmp", testkit::PatternBmp(kTreeW, kTreeH, kTreeSeed))
		        .Build());
		test::FixtureFont full(16, true);
		for (int shape = 0; shape < kGlyphs; ++shape) {
			std::vector<std::uint8_t> px(16 * 16);
			for (int y = 0; y < 16; ++y)
				for (int x = 0; x < 16; ++x)
					px[std::size_t(y * 16 + x)] = GlyphBit(shape, x, y) ? 1 : 0;
			full.SetGlyph(test::FixtureFont::PairIndex(0xA4, static_cast<std::uint8_t>(0x40 + shape)), px);
		}
		dir.Write("Font/" + TDrawFont::FontFileName(16, 1, 0), full.Bytes());
		font = std::make_unique<TDrawFont>("Font");
		font->SetTarget(kFrameW, kFrameH, back.data());
		SetDrawFontInstance(font.get());
	}
	void TearDown() override { SetDrawFontInstance(nullptr); }

	std::unique_ptr<TDrawFont> font;
};

TEST_F(HeadlessFrame, PicturesAndTextLandWhereTheyMustAndTheFrameSavesAsABitmap)
{
	ASSERT_TRUE(cache.AddArchiveFile("pic\\Frame.BMg"));
	const std::int32_t hero = cache.GetPicIndex("hero");
	const std::int32_t tree = cache.GetPicIndex("TREE"); // names match in any letter case
	ASSERT_GE(hero, 0);
	ASSERT_GE(tree, 0);
	EXPECT_EQ(cache.GetPicWidth(hero), kHeroW);
	EXPECT_EQ(cache.GetPicHeight(tree), kTreeH);

	cache.DrawPic(hero, kHeroX, kHeroY, true, 0);
	cache.DrawPic(tree, kTreeX, kTreeY, true, 0);
	TKilpa_Chinese::DrawTextBox(kTextX, kTextY, 0, 0xFFFFFF, 0, 700, 16, TextLine());

	// The hero, with its hole showing the untouched buffer, and nothing around it.
	for (int y = -1; y <= kHeroH; ++y)
		for (int x = -1; x <= kHeroW; ++x) {
			const bool inside = x >= 0 && y >= 0 && x < kHeroW && y < kHeroH;
			const std::uint16_t want = inside && !InHeroHole(x, y) ? PatternPixel(x, y) : Untouched;
			ASSERT_EQ(At(kHeroX + x, kHeroY + y), want) << "hero at " << x << "," << y;
		}
	// The tree, cut at the right and bottom edges: 20 x 15 of it is on the frame.
	for (int y = 0; y < kFrameH - kTreeY; ++y)
		for (int x = 0; x < kFrameW - kTreeX; ++x)
			ASSERT_EQ(At(kTreeX + x, kTreeY + y), PatternPixel(x, y, kTreeSeed)) << "tree at " << x << "," << y;
	EXPECT_EQ(At(kTreeX - 1, kFrameH - 1), Untouched);
	EXPECT_TRUE(std::all_of(back.begin() + kFrameW * kFrameH, back.end(), [](std::uint16_t p) { return p == Untouched; }))
	    << "written past the frame";

	// Each character's glyph, 16 pixels on from the last, in white on the untouched buffer.
	for (int i = 0; i < kTextChars; ++i)
		for (int y = -1; y <= 16; ++y)
			for (int x = -1; x <= 16; ++x) {
				const bool lit = x >= 0 && y >= 0 && x < 16 && y < 16 && GlyphBit(i % kGlyphs, x, y);
				const int fx = kTextX + 16 * i + x, fy = kTextY + y;
				// Columns -1, 0, 15 and 16 may hold a neighbour's bits; the rest are this glyph's alone.
				if (lit) {
					ASSERT_EQ(At(fx, fy), kFrameWhite565) << "character " << i << " at " << x << "," << y;
				} else if (x >= 1 && x <= 14) {
					ASSERT_EQ(At(fx, fy), Untouched) << "character " << i << " at " << x << "," << y;
				}
			}
	EXPECT_EQ(At(kTextX + 16 * kTextChars + 1, kTextY + 8), Untouched) << "the line ends after its characters";

	// The frame as a bitmap under the test's folder, read back pixel for pixel.
	const std::filesystem::path saved = dir.Path() / "frame.bmp";
	ASSERT_TRUE(platform::WriteBmpFile(saved, platform::FrameView { back.data(), kFrameW, kFrameH, kFrameW * 2 }));
	std::ifstream in(saved, std::ios::binary);
	const std::vector<std::uint8_t> file { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
	const std::optional<BmpImage> image = LoadBmpImage(file);
	ASSERT_TRUE(image.has_value());
	ASSERT_EQ(image->Width, kFrameW);
	ASSERT_EQ(image->Height, kFrameH);
	auto savedPixel = [&](int x, int y) {
		const std::uint8_t *bgr = image->Bgr.data() + (std::size_t(y) * kFrameW + x) * 3;
		return platform::Rgb888 { bgr[2], bgr[1], bgr[0] };
	};
	for (int y = 0; y < kFrameH; y += 7)
		for (int x = 0; x < kFrameW; x += 3)
			ASSERT_EQ(savedPixel(x, y), platform::ExpandRgb565(At(x, y))) << "saved at " << x << "," << y;
	EXPECT_EQ(savedPixel(kHeroX + 1, kHeroY + 1), platform::ExpandRgb565(PatternPixel(1, 1)));
	EXPECT_EQ(savedPixel(kTextX + 8, kTextY + 8), (platform::Rgb888 { 255, 255, 255 }));
}

} // namespace
} // namespace orvel
