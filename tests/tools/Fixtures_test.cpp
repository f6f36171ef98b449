// The fixture writers produce the layouts the readers expect: bitmap headers, row
// order and padding, decodable JPEG files, and the settings file lines.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "base/ByteReader.h"
#include "support/FixtureBmp.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureSettings.h"

namespace orvel::test {
namespace {

// The fields are grouped by type, not in file order; the order of the reads in ReadBmpHeader is
// what follows the file.
struct BmpHeader {
	std::uint32_t fileSize, dataOffset, infoSize, compression, imageSize, coloursUsed;
	std::int32_t width, height;
	std::uint16_t bits;
};

// Reads the 14-byte file header and the 40-byte info header in sequence, so a read moved or
// dropped shifts all later fields. It uses EXPECT because the fatal ASSERT forms need a function
// that returns void.
BmpHeader ReadBmpHeader(const std::string &file)
{
	base::ByteReader r(file);
	EXPECT_EQ(r.ReadBytes(2), "BM");
	BmpHeader h {};
	h.fileSize = r.ReadU32();
	// The reserved bytes between the file size and the data offset.
	r.Skip(4);
	h.dataOffset = r.ReadU32();
	h.infoSize = r.ReadU32();
	h.width = r.ReadI32();
	// Read as signed, because a negative height marks a file whose rows run from the top down.
	h.height = r.ReadI32();
	EXPECT_EQ(r.ReadU16(), 1); // planes
	h.bits = r.ReadU16();
	h.compression = r.ReadU32();
	h.imageSize = r.ReadU32();
	r.Skip(8);
	h.coloursUsed = r.ReadU32();
	// One check at the end covers all the reads above, so a truncated file is reported here.
	EXPECT_TRUE(r.ok());
	return h;
}

TEST(FixtureBmp, HeadersRowPaddingAndOrderForEveryDepth)
{
	const Rgb red { 255, 0, 0 }, blue { 0, 0, 255 };
	struct Case {
		const char *name;
		int width, height, bits;
		bool topDown;
		std::uint32_t dataOffset, rowBytes, compression;
	};
	// Rows are padded to a multiple of 4: 5 pixels of 3 bytes make 15, stored as 16, and 3 of 2
	// bytes make 6, stored as 8. The data follows the 54 header bytes, plus 12 for three masks at
	// 16 bits or 1024 for 256 palette entries of 4 bytes at 8 bits.
	const Case cases[] = {
		{ "24-bit, 1 wide", 1, 2, 24, false, 54, 4, 0 },
		{ "24-bit, 3 wide", 3, 2, 24, false, 54, 12, 0 },
		{ "24-bit, 5 wide, top-down", 5, 2, 24, true, 54, 16, 0 },
		{ "16-bit, 3 wide", 3, 2, 16, false, 66, 8, 3 },
		{ "16-bit, 2 wide", 2, 2, 16, true, 66, 4, 3 },
		{ "8-bit, 5 wide", 5, 2, 8, false, 54 + 1024, 8, 0 },
		{ "8-bit, 4 wide", 4, 2, 8, true, 54 + 1024, 4, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// Top row red, bottom row blue.
		std::vector<Rgb> rgb(static_cast<std::size_t>(c.width) * c.height, blue);
		// The writers receive the top row first in both layouts; the layout alone decides which
		// row is stored first.
		std::fill(rgb.begin(), rgb.begin() + c.width, red);
		std::vector<std::uint16_t> packed;
		std::vector<std::uint8_t> indices;
		for (const Rgb &p : rgb) {
			packed.push_back(Rgb565(p));
			indices.push_back(p == red ? 1 : 2);
		}
		const Rgb palette[] = { {}, red, blue };
		BmpLayout layout { c.topDown, 0 };
		std::string file = c.bits == 24 ? BmpFile24(c.width, c.height, rgb, layout)
		    : c.bits == 16                ? BmpFile16(c.width, c.height, packed, layout)
		                                  : BmpFile8(c.width, c.height, palette, indices, layout);
		BmpHeader h = ReadBmpHeader(file);
		EXPECT_EQ(h.fileSize, file.size());
		EXPECT_EQ(h.dataOffset, c.dataOffset);
		EXPECT_EQ(h.infoSize, 40u);
		EXPECT_EQ(h.width, c.width);
		EXPECT_EQ(h.height, c.topDown ? -c.height : c.height);
		EXPECT_EQ(h.bits, c.bits);
		EXPECT_EQ(h.compression, c.compression);
		EXPECT_EQ(h.imageSize, c.rowBytes * c.height);
		EXPECT_EQ(file.size(), c.dataOffset + c.rowBytes * c.height);

		// The first stored row is the top row only for top-down files.
		base::ByteReader first(std::string_view(file).substr(c.dataOffset, c.rowBytes));
		// Red is 00 00 FF because 24-bit pixels are stored blue, green, red. The explicit length
		// keeps the leading zeros, at which a plain literal would end.
		bool firstIsRed = c.bits == 24 ? first.ReadBytes(3) == std::string("\0\0\xFF", 3)
		    : c.bits == 16               ? first.ReadU16() == Rgb565(red)
		                                 : first.ReadU8() == 1;
		EXPECT_EQ(firstIsRed, c.topDown);
		// The bytes that hold pixels; the rest of the row must be zero. For 5 pixels at 24 bits
		// that is 15 of 16, and for 4 at 8 bits nothing is left and two empty strings are
		// compared.
		std::size_t used = static_cast<std::size_t>(c.width) * c.bits / 8;
		EXPECT_EQ(file.substr(c.dataOffset + used, c.rowBytes - used), std::string(c.rowBytes - used, '\0'));
	}
}

TEST(FixtureBmp, PaletteEntriesAndMasks)
{
	const Rgb palette[] = { { 1, 2, 3 }, { 4, 5, 6 } };
	const std::uint8_t indices[] = { 1 };
	std::string full = BmpFile8(1, 1, palette, indices);
	EXPECT_EQ(full.substr(54, 8), std::string("\x03\x02\x01\x00\x06\x05\x04\x00", 8)); // blue, green, red, 0
	// In the bitmap format 0 colours used means the full table for the depth, so two given colours
	// still leave 256 entries. With 16 asked for, the table shrinks to 16 * 4 = 64 bytes.
	EXPECT_EQ(ReadBmpHeader(full).coloursUsed, 0u);

	std::string sixteen = BmpFile8(1, 1, palette, indices, { false, 16 });
	EXPECT_EQ(ReadBmpHeader(sixteen).coloursUsed, 16u);
	EXPECT_EQ(ReadBmpHeader(sixteen).dataOffset, 54u + 64u);

	const std::uint16_t pixel[] = { 0x1234 };
	std::string masks = BmpFile16(1, 1, pixel);
	base::ByteReader r(std::string_view(masks).substr(54));
	// The masks for red, green and blue come in this order, 5, 6 and 5 bits wide, and the pixel
	// follows right after them.
	EXPECT_EQ(r.ReadU32(), 0xF800u);
	EXPECT_EQ(r.ReadU32(), 0x07E0u);
	EXPECT_EQ(r.ReadU32(), 0x001Fu);
	EXPECT_EQ(r.ReadU16(), 0x1234);
}

// The zero defaults are also what a failed decode returns, so the size checks catch it.
struct DecodedJpeg {
	int width = 0, height = 0, channels = 0;
	std::vector<unsigned char> pixels;
};

// The library's struct must stay the first member: the error handler gets a pointer to it and
// casts that back to the whole struct to reach the jump buffer.
struct FixtureTestJpegError {
	jpeg_error_mgr base;
	std::jmp_buf jump;
};

DecodedJpeg DecodeJpeg(const std::string &file)
{
	DecodedJpeg out;
	jpeg_decompress_struct info {};
	FixtureTestJpegError error {};
	info.err = jpeg_std_error(&error.base);
	// The library's default handler ends the process; this one jumps back to setjmp below, so a
	// broken file fails one test and not the whole run.
	error.base.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<FixtureTestJpegError *>(c->err)->jump, 1); };
	if (setjmp(error.jump) != 0) {
		jpeg_destroy_decompress(&info);
		return {};
	}
	jpeg_create_decompress(&info);
	jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(file.data()), static_cast<unsigned long>(file.size()));
	jpeg_read_header(&info, TRUE);
	jpeg_start_decompress(&info);
	out.width = static_cast<int>(info.output_width);
	out.height = static_cast<int>(info.output_height);
	out.channels = info.output_components;
	// Sized after the decompression has started, when the output dimensions and channels are set.
	out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * out.channels);
	while (info.output_scanline < info.output_height) {
		JSAMPROW row = &out.pixels[static_cast<std::size_t>(info.output_scanline) * out.width * out.channels];
		// Reading advances output_scanline, which both moves the row pointer on and ends the loop.
		jpeg_read_scanlines(&info, &row, 1);
	}
	jpeg_finish_decompress(&info);
	jpeg_destroy_decompress(&info);
	return out;
}

TEST(FixtureJpeg, DecodesToTheSizeChannelsAndColour)
{
	// Neither 17 nor 9 is a multiple of the 8-pixel JPEG block, so partly filled blocks are
	// covered. The colour is uniform, and the tolerances allow for lossy coding.
	auto pixels = SolidPixels(17, 9, { 200, 40, 90 });
	DecodedJpeg colour = DecodeJpeg(JpegFile(17, 9, pixels));
	EXPECT_EQ(colour.width, 17);
	EXPECT_EQ(colour.height, 9);
	ASSERT_EQ(colour.channels, 3);
	EXPECT_NEAR(colour.pixels[0], 200, 6);
	EXPECT_NEAR(colour.pixels[1], 40, 6);
	EXPECT_NEAR(colour.pixels[2], 90, 6);

	DecodedJpeg grey = DecodeJpeg(JpegFile(17, 9, pixels, { 95, true }));
	ASSERT_EQ(grey.channels, 1);
	// The grey value is the green channel, 40; a usual brightness weighting of 200, 40, 90 would
	// give about 94.
	EXPECT_NEAR(grey.pixels[0], 40, 4);
}

TEST(FixtureSettings, LinesAsTheReadersExpect)
{
	EXPECT_EQ(SinfoFile(), "WindowScreen\r\nTraditional\r\nFullMemory\r\n");
	// An empty third value drops its line altogether instead of leaving a blank one.
	EXPECT_EQ(SinfoFile({ false, true, "" }), "FullScreen\r\nSimplified\r\n");
	EXPECT_EQ(AmbrelLoginSetFile("1"), "1\r\n");

	struct Case {
		ServerIniGroup group;
		const char *header;
	};
	// The number is padded to two digits. A zero letter leaves out the angle brackets and an
	// absent count leaves out the trailing number, independently of each other.
	const Case cases[] = {
		{ { 3, "North", 'R', 12, {} }, "03[North]<R>12" },
		{ { 1, "Local", 0, std::nullopt, {} }, "01[Local]" },
		{ { 95, "Link", 0, 7, {} }, "95[Link]7" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(ServerIniHeaderLine(c.group), c.header);

	const ServerIniGroup groups[] = { { 1, "Local", 'G', 0, { { "Sample", "127.0.0.1" }, { "", "localhost" } } } };
	// A count of 0 is written, unlike an absent one. A server without a name keeps its star, so
	// its line begins with it.
	EXPECT_EQ(ServerIniFile(groups), "01[Local]<G>0\r\nSample*127.0.0.1\r\n*localhost\r\n");
}

} // namespace
} // namespace orvel::test
