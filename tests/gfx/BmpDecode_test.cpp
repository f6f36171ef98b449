// Bitmap decoding: the depths and layouts read, the colour rules that keep black visible
// and make pure green transparent, the tint, and files that must be refused.
#include <algorithm>

#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "gfx/BmpDecode.h"
#include "support/FixtureBmp.h"

namespace orvel {
namespace {

using test::Rgb;

using base::AsBytes;

std::vector<std::uint16_t> Decode565(const std::string &file, std::uint32_t tint = 0, bool applyTint = true)
{
	auto image = LoadBmpImage(AsBytes(file));
	if (!image) return {};
	std::vector<std::uint16_t> out(std::size_t(image->Width) * image->Height);
	ConvertBmpTo565(*image, out, image->Width, image->Height, tint, applyTint);
	return out;
}

// A bitmap of a depth the shared writer does not make: 1, 4 or 32 bits, uncompressed,
// or 8-bit run-length coded data given as its raw bytes.
std::string RawBmp(int width, int height, int bits, std::uint32_t compression, const std::vector<Rgb> &palette,
    const std::string &data)
{
	const std::uint32_t paletteBytes = static_cast<std::uint32_t>(palette.size() * 4);
	const std::uint32_t offset = 14 + 40 + paletteBytes;
	base::ByteWriter w;
	w.U8('B').U8('M').U32(offset + static_cast<std::uint32_t>(data.size())).U32(0).U32(offset);
	w.U32(40).I32(width).I32(height).U16(1).U16(static_cast<std::uint16_t>(bits)).U32(compression);
	w.U32(static_cast<std::uint32_t>(data.size())).U32(0).U32(0).U32(static_cast<std::uint32_t>(palette.size())).U32(0);
	for (const Rgb &c : palette)
		w.U8(c.b).U8(c.g).U8(c.r).U8(0);
	w.Bytes(data);
	return w.Take();
}

constexpr std::uint16_t Red565 = 0xF800, White565 = 0xFFFF, Blue565 = 0x001F;

TEST(BmpColourRules, NearBlackPureGreenAndTint)
{
	struct Case {
		Rgb in;
		std::uint32_t tint;
		std::uint16_t out;
		const char *what;
	};
	const Case cases[] = {
		{ { 0, 255, 0 }, 0, 0, "pure green is the transparent 0" },
		{ { 0, 255, 0 }, 0x101010, 0, "pure green takes no tint" },
		{ { 0, 254, 0 }, 0, (254 >> 2) << 5, "nearly pure green stays visible" },
		{ { 0, 0, 0 }, 0, 1, "black becomes blue 8, value 1" },
		{ { 3, 5, 7 }, 0, 33, "near black keeps its green and gets blue 8" },
		{ { 0, 0, 0 }, 0x400000, 1, "exact (0, 0, 8) after the near-black rule takes no tint" },
		{ { 3, 5, 7 }, 0x400000, static_cast<std::uint16_t>((67 >> 3) << 11 | 1 << 5 | 1),
		    "other near black is tinted" },
		{ { 255, 255, 255 }, 0x100000, White565, "tint saturates at 255" },
		{ { 100, 100, 100 }, 0x100000, static_cast<std::uint16_t>((116 >> 3) << 11 | (100 >> 2) << 5 | (100 >> 3)),
		    "grey plus red 16" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(BmpColourTo565(c.in.r, c.in.g, c.in.b, c.tint, true), c.out) << c.what;
	EXPECT_EQ(BmpColourTo565(100, 100, 100, 0x100000, false), BmpColourTo565(100, 100, 100, 0, true));
}

TEST(BmpDecode, TwentyFourBitBottomUpAndTopDownAgree)
{
	const std::vector<Rgb> pixels { { 255, 0, 0 }, { 0, 0, 255 }, { 255, 255, 255 }, { 0, 255, 0 }, { 0, 0, 0 },
		{ 3, 5, 7 } };
	const std::vector<std::uint16_t> expected { Red565, Blue565, White565, 0, 1, 33 };
	// Width 3 makes the rows need padding (9 bytes stored in 12).
	EXPECT_EQ(Decode565(test::BmpFile24(3, 2, pixels)), expected);
	EXPECT_EQ(Decode565(test::BmpFile24(3, 2, pixels, { .topDown = true })), expected);
}

TEST(BmpDecode, EightBitReadsAsManyPaletteEntriesAsColoursUsed)
{
	std::vector<Rgb> palette(16);
	palette[2] = { 255, 0, 0 };
	palette[15] = { 0, 255, 0 };
	const std::vector<std::uint8_t> indices { 2, 15, 0, 2, 2, 15 };
	auto file = test::BmpFile8(3, 2, palette, indices, { .coloursUsed = 16 });
	EXPECT_EQ(Decode565(file), (std::vector<std::uint16_t> { Red565, 0, 1, Red565, Red565, 0 }));
	auto full = test::BmpFile8(3, 2, palette, indices, { .topDown = true });
	EXPECT_EQ(Decode565(full), (std::vector<std::uint16_t> { Red565, 0, 1, Red565, Red565, 0 }));
}

TEST(BmpDecode, SixteenBitFieldsWidenToFullIntensity)
{
	// Full green in 6 bits widens to 255, so it is keyed like 24-bit pure green.
	const std::vector<std::uint16_t> pixels { 0xF800, 0x07E0, 0x001F, 0x0000 };
	EXPECT_EQ(Decode565(test::BmpFile16(2, 2, pixels)), (std::vector<std::uint16_t> { 0xF800, 0, 0x001F, 1 }));
}

TEST(BmpDecode, OneFourAndThirtyTwoBitDepths)
{
	const std::vector<Rgb> twoColours { { 0, 0, 255 }, { 255, 0, 0 } };
	// 1 bit: row "10" then padding; bottom-up, so the file's first row is the picture's last.
	EXPECT_EQ(Decode565(RawBmp(2, 2, 1, 0, twoColours, std::string("\x40\0\0\0\x80\0\0\0", 8))),
	    (std::vector<std::uint16_t> { Red565, Blue565, Blue565, Red565 }));
	// 4 bits: one row of three pixels 1, 0, 1.
	EXPECT_EQ(Decode565(RawBmp(3, 1, 4, 0, twoColours, std::string("\x10\x10\0\0", 4))),
	    (std::vector<std::uint16_t> { Red565, Blue565, Red565 }));
	// 32 bits: blue, green, red, unused.
	EXPECT_EQ(Decode565(RawBmp(2, 1, 32, 0, {}, std::string("\0\0\xFF\0\xFF\0\0\0", 8))),
	    (std::vector<std::uint16_t> { Red565, Blue565 }));
}

TEST(BmpDecode, RunLengthEightBit)
{
	const std::vector<Rgb> palette { { 0, 0, 255 }, { 255, 0, 0 } };
	// Bottom row: run of 3 x colour 1; end of line; top row: literal 0, 1, 0 (padded);
	// end of bitmap.
	const std::string data("\x03\x01\x00\x00\x00\x03\x00\x01\x00\x00\x00\x01", 12);
	EXPECT_EQ(Decode565(RawBmp(3, 2, 8, 1, palette, data)),
	    (std::vector<std::uint16_t> { Blue565, Red565, Blue565, Red565, Red565, Red565 }));
	// A literal run cut by the end of the data is unreadable.
	EXPECT_FALSE(LoadBmpImage(AsBytes(RawBmp(3, 1, 8, 1, palette, std::string("\x00\x05\x01", 3)))));
	// Data cut before its end mark with a row still to fill is damaged; a last row filled
	// whole without the mark is not.
	EXPECT_FALSE(LoadBmpImage(AsBytes(RawBmp(3, 2, 8, 1, palette, data.substr(0, 4)))));
	EXPECT_TRUE(LoadBmpImage(AsBytes(RawBmp(3, 2, 8, 1, palette, data.substr(0, 10)))));
}

TEST(BmpDecode, RefusesWhatItCannotReadWhole)
{
	const std::string good = test::BmpFile24(4, 4, test::SolidPixels(4, 4, { 10, 20, 30 }));
	struct Case {
		std::string file;
		const char *what;
	};
	std::string badType = good;
	badType[0] = 'X';
	std::string depth12 = good;
	depth12[28] = 12;
	std::string huge = test::BmpFile24(1, 1, test::SolidPixels(1, 1, {}));
	huge[18] = 0x00;
	huge[19] = 0x00;
	huge[20] = 0x01; // width 65,536
	const Case cases[] = {
		{ good.substr(0, good.size() - 1), "pixel data one byte short" },
		{ good.substr(0, 40), "headers cut" },
		{ badType, "not a bitmap" },
		{ depth12, "unknown depth" },
		{ huge, "wider than the limit" },
		{ RawBmp(0, 1, 24, 0, {}, std::string(4, '\0')), "zero width" },
		{ RawBmp(2, 2, 8, 7, { { 1, 2, 3 } }, std::string(8, '\0')), "unknown compression" },
	};
	for (const Case &c : cases)
		EXPECT_FALSE(LoadBmpImage(AsBytes(c.file)).has_value()) << c.what;
	EXPECT_TRUE(LoadBmpImage(AsBytes(good)).has_value());
}

// The size is read from the first bytes alone, before the rest of the file is read: it
// agrees with the whole decode, and the headers the decoder refuses give none.
TEST(BmpDecode, SizeFromTheFirstBytesAgreesWithTheDecoder)
{
	const std::vector<Rgb> palette { { 1, 2, 3 }, { 200, 100, 50 } };
	const std::vector<std::uint8_t> indices(6, 1);
	const std::vector<std::uint16_t> pixels565(12, Red565);
	std::string badType = test::BmpFile24(4, 4, test::SolidPixels(4, 4, {}));
	badType[1] = 'X';
	struct Case {
		std::string file;
		const char *what;
		bool sized;
	};
	const Case cases[] = {
		{ test::BmpFile24(7, 3, test::SolidPixels(7, 3, { 10, 20, 30 })), "24 bits, bottom-up", true },
		{ test::BmpFile24(5, 9, test::SolidPixels(5, 9, {}), { .topDown = true }), "top-down", true },
		{ test::BmpFile16(4, 3, pixels565), "16-bit fields", true },
		{ test::BmpFile8(3, 2, palette, indices, { .coloursUsed = 2 }), "8 bits", true },
		{ RawBmp(40, 2, 1, 0, palette, std::string(16, '\0')), "1 bit", true },
		{ badType, "not a bitmap", false },
		{ RawBmp(0, 1, 24, 0, {}, std::string(4, '\0')), "zero width", false },
		{ RawBmp(20000, 1, 24, 0, {}, std::string(4, '\0')), "wider than the limit", false },
		{ RawBmp(2, 2, 8, 7, { { 1, 2, 3 } }, std::string(8, '\0')), "unknown compression", false },
		{ test::BmpFile24(4, 4, test::SolidPixels(4, 4, {})).substr(0, 20), "headers cut", false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		const std::string head = c.file.substr(0, BmpHeadBytes);
		const auto size = ReadBmpSize(AsBytes(head));
		ASSERT_EQ(size.has_value(), c.sized);
		if (!c.sized) continue;
		const auto image = LoadBmpImage(AsBytes(c.file));
		ASSERT_TRUE(image.has_value());
		EXPECT_EQ(size->Width, image->Width);
		EXPECT_EQ(size->Height, image->Height);
	}
	// Headers that read right say nothing of the pixels that follow.
	const std::string shortData = test::BmpFile24(4, 4, test::SolidPixels(4, 4, {}));
	EXPECT_TRUE(ReadBmpSize(AsBytes(shortData.substr(0, shortData.size() - 1))).has_value());
	EXPECT_FALSE(LoadBmpImage(AsBytes(shortData.substr(0, shortData.size() - 1))).has_value());
}

TEST(BmpDecode, ConversionIntoAnotherSizeKeepsTheOverlapOnly)
{
	auto image = LoadBmpImage(AsBytes(test::BmpFile24(2, 2, test::SolidPixels(2, 2, { 255, 0, 0 }))));
	ASSERT_TRUE(image);
	std::vector<std::uint16_t> block(9, 0x1234);
	ConvertBmpTo565(*image, block, 3, 3, 0, true);
	EXPECT_EQ(block, (std::vector<std::uint16_t> { Red565, Red565, 0, Red565, Red565, 0, 0, 0, 0 }));
	std::vector<std::uint16_t> small(1, 0);
	ConvertBmpTo565(*image, small, 1, 1, 0, true);
	EXPECT_EQ(small[0], Red565);
	// A block shorter than its size says ends the conversion inside a row.
	std::vector<std::uint16_t> cut(4, 0x1234);
	ConvertBmpTo565(*image, cut, 3, 3, 0, true);
	EXPECT_EQ(cut, (std::vector<std::uint16_t> { Red565, Red565, 0, Red565 }));
}

// The whole picture's conversion gives every pixel what the colour rules give it, with and
// without a tint.
TEST(BmpDecode, ConversionFollowsTheColourRulesInEveryPixel)
{
	const std::vector<Rgb> colours { { 0, 255, 0 }, { 0, 254, 0 }, { 0, 0, 0 }, { 3, 5, 7 }, { 0, 0, 8 },
		{ 255, 255, 255 }, { 100, 100, 100 }, { 7, 8, 7 }, { 12, 200, 31 } };
	const auto image = LoadBmpImage(AsBytes(test::BmpFile24(3, 3, colours)));
	ASSERT_TRUE(image);
	for (const std::uint32_t tint : { 0u, 0x400000u, 0x101010u, 0x1000000u })
		for (const bool applyTint : { true, false }) {
			SCOPED_TRACE(testing::Message() << std::hex << tint << " " << applyTint);
			std::vector<std::uint16_t> out(9);
			ConvertBmpTo565(*image, out, 3, 3, tint, applyTint);
			for (std::size_t i = 0; i < colours.size(); ++i)
				EXPECT_EQ(out[i], BmpColourTo565(colours[i].r, colours[i].g, colours[i].b, tint, applyTint)) << i;
		}
}

// A picture converted straight from its file gives what the whole decode and conversion
// give, for every kind, destination size and tint, and is refused where the decode is.
TEST(BmpDecode, StraightConversionMatchesTheWholeDecode)
{
	const std::vector<Rgb> colours { { 0, 255, 0 }, { 0, 0, 0 }, { 3, 5, 7 }, { 255, 255, 255 }, { 100, 100, 100 },
		{ 12, 200, 31 } };
	std::vector<Rgb> palette(3);
	palette[1] = { 0, 255, 0 };
	palette[2] = { 100, 150, 200 };
	// Index 7 lies past the three palette entries.
	const std::vector<std::uint8_t> indices { 2, 1, 0, 7, 2, 1 };
	const std::vector<Rgb> twoColours { { 0, 0, 255 }, { 255, 0, 0 } };
	const struct {
		std::string file;
		const char *what;
	} files[] = {
		{ test::BmpFile24(3, 2, colours), "24 bits, rows padded" },
		{ test::BmpFile24(3, 2, colours, { .topDown = true }), "24 bits, top down" },
		{ test::BmpFile8(3, 2, palette, indices, { .coloursUsed = 3 }), "8 bits, short palette" },
		{ test::BmpFile8(3, 2, palette, indices, { .topDown = true }), "8 bits, top down" },
		{ RawBmp(3, 2, 4, 0, twoColours, std::string("\x10\x10\0\0\x01\x10\0\0", 8)), "4 bits" },
		{ RawBmp(2, 2, 1, 0, twoColours, std::string("\x40\0\0\0\x80\0\0\0", 8)), "1 bit" },
		{ test::BmpFile16(2, 2, std::vector<std::uint16_t> { 0xF800, 0x07E0, 0x001F, 0 }), "16 bits" },
		{ RawBmp(3, 2, 8, 1, twoColours, std::string("\x03\x01\x00\x00\x00\x03\x00\x01\x00\x00\x00\x01", 12)),
		    "run-length" },
	};
	const struct {
		std::int32_t width, height;
		std::size_t pixels;
	} sizes[] = { { 3, 2, 6 }, { 2, 1, 2 }, { 4, 3, 12 }, { 4, 3, 5 } };
	for (const auto &f : files) {
		SCOPED_TRACE(f.what);
		const auto image = LoadBmpImage(AsBytes(f.file));
		const auto straight = Bmp565Source::Open(AsBytes(f.file));
		ASSERT_TRUE(image);
		ASSERT_TRUE(straight);
		EXPECT_EQ(straight->Width(), image->Width);
		EXPECT_EQ(straight->Height(), image->Height);
		for (const auto &size : sizes)
			for (const std::uint32_t tint : { 0u, 0x400000u, 0x1000000u })
				for (const bool applyTint : { true, false }) {
					SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " " << size.pixels << " "
					                                << std::hex << tint << " " << applyTint);
					std::vector<std::uint16_t> expected(size.pixels, 0x1234), got(size.pixels, 0x4321);
					ConvertBmpTo565(*image, expected, size.width, size.height, tint, applyTint);
					straight->ConvertTo(got, size.width, size.height, tint, applyTint);
					EXPECT_EQ(got, expected);
				}
		const PixelBlock block = straight->Convert(0x400000, true);
		std::vector<std::uint16_t> whole(std::size_t(image->Width) * image->Height);
		ConvertBmpTo565(*image, whole, image->Width, image->Height, 0x400000, true);
		ASSERT_EQ(block.size(), whole.size() + PixelBlockSpare);
		EXPECT_TRUE(std::equal(whole.begin(), whole.end(), block.begin()));
		// Cut anywhere in its pixel rows, a file is refused by both.
		const std::string cut = f.file.substr(0, f.file.size() - 1);
		EXPECT_EQ(Bmp565Source::Open(AsBytes(cut)).has_value(), LoadBmpImage(AsBytes(cut)).has_value());
	}
	EXPECT_FALSE(Bmp565Source::Open(AsBytes(test::BmpFile24(3, 2, colours).substr(0, 70))));
}

} // namespace
} // namespace orvel
