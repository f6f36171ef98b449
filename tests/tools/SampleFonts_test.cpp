// The sample font builder: Unifont parsing, the unpadded 1-bit stream, the 4-bit
// nibble order, Big5 glyph order and whole-file sizes.
#include "SampleFonts.h"

#include <gtest/gtest.h>

namespace orvel::sample {
namespace {

TEST(SampleFonts, ParsesNarrowAndWideUnifontGlyphs)
{
	// The first line ends in CR LF and the others in a bare LF, and both endings parse. 32 hex
	// digits make an 8 x 16 glyph and 64 make a 16 x 16 one; a bad line is dropped without
	// spoiling its neighbours.
	const GlyphMap glyphs = ParseUnifontHex("0041:0000000018242442427E424242420000\r\n"
	                                        "4E00:" + std::string(12, '0') + "7FFE" + std::string(48, '0') + "\n"
	                                        "0042:00FF\n"          // wrong length
	                                        "0043:" + std::string(31, '0') + "G\n" // not hex
	                                        "nonsense\n");
	ASSERT_EQ(glyphs.size(), 2u);
	const MonoGlyph &a = glyphs.at(U'A');
	EXPECT_EQ(a.width, 8);
	EXPECT_EQ(a.height, 16);
	// Row 4 is 0x18: columns 3 and 4.
	std::vector<std::uint8_t> row4(a.on.begin() + 4 * 8, a.on.begin() + 5 * 8);
	EXPECT_EQ(row4, (std::vector<std::uint8_t>{ 0, 0, 0, 1, 1, 0, 0, 0 }));
	const MonoGlyph &one = glyphs.at(U'\u4E00');
	EXPECT_EQ(one.width, 16);
	// Twelve zero digits fill rows 0 to 2 at four digits a row, so 7FFE is row 3: columns 1 to 14
	// are set, 0 and 15 are clear.
	EXPECT_EQ(one.on[3 * 16 + 0], 0);
	EXPECT_EQ(one.on[3 * 16 + 1], 1);
	EXPECT_EQ(one.on[3 * 16 + 14], 1);
	EXPECT_EQ(one.on[3 * 16 + 15], 0);
}

TEST(SampleFonts, OneBitGlyphsAreOneStreamWithoutRowPadding)
{
	// 6 x 12: 72 bits in 9 bytes; row 1 starts at bit 6 of the first byte.
	std::vector<float> coverage(72, 0.0f);
	// Bits fill each byte from its high end: bit 6 of byte 0 is 0x02, and bit 71 is the low bit of
	// byte 8, 0x01. Rows padded to whole bytes would need 12 bytes instead of 9.
	coverage[1 * 6 + 0] = 1.0f;  // bit 6
	coverage[11 * 6 + 5] = 1.0f; // bit 71, the last
	coverage[2 * 6 + 1] = 0.2f;  // under the threshold
	std::string packed = Pack1Bit(coverage, 6, 12);
	ASSERT_EQ(packed.size(), 9u);
	EXPECT_EQ(static_cast<std::uint8_t>(packed[0]), 0x02);
	EXPECT_EQ(static_cast<std::uint8_t>(packed[8]), 0x01);
	EXPECT_EQ(packed.substr(1, 7), std::string(7, '\0'));
}

TEST(SampleFonts, FourBitGlyphsPutTheLeftPixelInTheHighNibble)
{
	// A level is the coverage times 15, rounded: 0.5 gives 7.5 and so 8, 0.2 gives 3, and the pair
	// packs as 0x83.
	const float coverage[] = { 1.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.2f };
	std::string packed = Pack4Bit(coverage, 6, 1);
	EXPECT_EQ(packed, std::string("\xF0\x0F\x83", 3));
}

TEST(SampleFonts, ScaledCoverageAveragesTheCoveredArea)
{
	MonoGlyph half { 8, 16, {} };
	for (int y = 0; y < 16; ++y)
		for (int x = 0; x < 8; ++x)
			half.on.push_back(x < 4 ? 1 : 0);
	auto down = ScaledCoverage(half, 2, 4); // each target pixel is 4 x 4 source pixels
	EXPECT_EQ(down, (std::vector<float>{ 1, 0, 1, 0, 1, 0, 1, 0 }));
	// Each target pixel spans 8/3 source columns; the middle one runs from 2.67 to 5.33 and the
	// ink ends at 4, so half of it is covered.
	auto odd = ScaledCoverage(half, 3, 1); // the middle pixel straddles the edge
	EXPECT_FLOAT_EQ(odd[0], 1.0f);
	EXPECT_FLOAT_EQ(odd[1], 0.5f);
	EXPECT_FLOAT_EQ(odd[2], 0.0f);
}

TEST(SampleFonts, FullWidthGlyphOrderFollowsBig5)
{
	struct Case {
		int index;
		std::uint8_t lead, trail;
	};
	// A lead byte has 157 trails: 0x40 to 0x7E are places 0 to 62, 0xA1 to 0xFE are places 63 to
	// 156. So 471 = 3 x 157 opens the fourth lead, 0xA4.
	const Case cases[] = {
		{ 0, 0xA1, 0x40 }, { 62, 0xA1, 0x7E }, { 63, 0xA1, 0xA1 }, { 156, 0xA1, 0xFE },
		{ 157, 0xA2, 0x40 }, { 471, 0xA4, 0x40 }, { FullWidthGlyphCount - 1, 0xFE, 0xFE },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.index);
		EXPECT_EQ(FullWidthPair(c.index), std::make_pair(c.lead, c.trail));
	}
}

TEST(SampleFonts, FilesHoldEveryGlyphAtItsPlace)
{
	MonoGlyph full { 16, 16, std::vector<std::uint8_t>(256, 1) };
	MonoGlyph narrow { 8, 16, std::vector<std::uint8_t>(128, 1) };
	GlyphMap glyphs { { U'A', narrow }, { U'\u007F', narrow }, { U'\u4E00', full } };
	// One pair maps, so a full-width file has ink at glyph 471 alone; unmapped pairs still take up
	// their blank places, or later glyphs would shift.
	Big5Mapper big5 = [](std::uint8_t lead, std::uint8_t trail) -> std::optional<char32_t> {
		if (lead == 0xA4 && trail == 0x40)
			return U'\u4E00';
		return std::nullopt;
	};
	struct Case {
		int spec;
		std::size_t glyphBytes;
		int inkedGlyph;
	};
	const Case cases[] = {
		{ 0, 9, 'A' - 32 }, { 1, 18, 471 }, { 2, 16, 'A' - 32 }, { 3, 32, 471 }, { 4, 144, 'A' - 32 }, { 5, 288, 471 },
	};
	for (const Case &c : cases) {
		const FontFileSpec &spec = SampleFontFiles[c.spec];
		SCOPED_TRACE(spec.name);
		ASSERT_EQ(GlyphBytes(spec), c.glyphBytes);
		std::string file = BuildFontFile(spec, glyphs, big5);
		const int count = spec.fullWidth ? FullWidthGlyphCount : HalfWidthGlyphCount;
		ASSERT_EQ(file.size(), c.glyphBytes * count);
		// Half-width places start at code 32, so 'A' is glyph 33.
		for (int i = 0; i < count; ++i) {
			std::string glyph = file.substr(i * c.glyphBytes, c.glyphBytes);
			bool blank = glyph == std::string(c.glyphBytes, '\0');
			ASSERT_EQ(blank, i != c.inkedGlyph) << "glyph " << i; // code 127 stays blank
		}
	}
}

TEST(SampleFonts, SystemConverterMapsBig5)
{
	Big5Mapper big5 = SystemBig5Mapper();
	EXPECT_EQ(big5(0xA4, 0x40), U'\u4E00');
	EXPECT_EQ(big5(0xA1, 0x40), U'\u3000');
	EXPECT_EQ(big5(0xA4, 0x30), std::nullopt);
}

} // namespace
} // namespace orvel::sample
