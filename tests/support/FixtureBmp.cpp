// Bitmap file writer: file header, information header, palette or masks, rows.
#include "support/FixtureBmp.h"

#include <cassert>

#include "base/ByteWriter.h"

namespace orvel::test {

namespace {

// Turns pixel arrays into complete bitmap files in memory. Each of the three public writers emits
// the headers, then its palette or masks if it has them, then the rows, with two shared helpers
// doing the headers and the row order. The byte count passed as `extra` must equal what is written
// between headers and rows, or the stored data offset points to the wrong place.
constexpr std::uint32_t BmpFileHeaderSize = 14;
constexpr std::uint32_t BmpInfoHeaderSize = 40;
constexpr std::uint32_t BmpBitFields = 3;

// Rounds a row up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, and (72 + 31) / 32 * 4
// gives 12 bytes.
std::size_t BmpRowBytes(int width, int bitsPerPixel)
{
	return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// Writes both headers; `extra` is the palette or mask bytes that follow them.
void WriteBmpHeaders(base::ByteWriter &w, int width, int height, int bits, std::uint32_t compression,
    std::uint32_t extra, std::uint32_t coloursUsed, bool topDown)
{
	std::uint32_t imageBytes = static_cast<std::uint32_t>(BmpRowBytes(width, bits) * height);
	// With a full 256-entry palette this is 14 + 40 + 1024 = 1078.
	std::uint32_t offset = BmpFileHeaderSize + BmpInfoHeaderSize + extra;
	w.U8('B').U8('M').U32(offset + imageBytes).U16(0).U16(0).U32(offset);
	w.U32(BmpInfoHeaderSize).I32(width).I32(topDown ? -height : height).U16(1).U16(static_cast<std::uint16_t>(bits));
	w.U32(compression).U32(imageBytes).I32(2835).I32(2835).U32(coloursUsed).U32(0);
}

// Appends the rows in file order; `putRow` writes one picture row (0 = top).
template <typename PutRow>
void WriteBmpRows(base::ByteWriter &w, int width, int height, int bits, bool topDown, PutRow putRow)
{
	std::size_t used = static_cast<std::size_t>(width) * bits / 8;
	// Three 24-bit pixels use 9 of the row's 12 bytes, which leaves 3 zeros to add. The division
	// above is exact because the depths used are whole bytes.
	std::size_t pad = BmpRowBytes(width, bits) - used;
	for (int i = 0; i < height; ++i) {
		// The callback is handed a picture row, so the writers index their pixels the same way for
		// both layouts.
		putRow(topDown ? i : height - 1 - i);
		w.Zeros(pad);
	}
}

} // namespace

std::string BmpFile8(int width, int height, std::span<const Rgb> palette, std::span<const std::uint8_t> indices,
    BmpLayout layout)
{
	assert(indices.size() == static_cast<std::size_t>(width) * height && palette.size() <= 256);
	// This count sets both the palette bytes declared to the headers and the loop below, while the
	// header field keeps the caller's value, 0 included.
	std::uint32_t entries = layout.coloursUsed > 0 ? static_cast<std::uint32_t>(layout.coloursUsed) : 256;
	base::ByteWriter w;
	WriteBmpHeaders(w, width, height, 8, 0, entries * 4, static_cast<std::uint32_t>(layout.coloursUsed), layout.topDown);
	for (std::uint32_t i = 0; i < entries; ++i) {
		Rgb c = i < palette.size() ? palette[i] : Rgb {};
		// Palette entries are stored blue, green, red and a zero byte.
		w.U8(c.b).U8(c.g).U8(c.r).U8(0);
	}
	WriteBmpRows(w, width, height, 8, layout.topDown, [&](int row) {
		for (int x = 0; x < width; ++x)
			w.U8(indices[static_cast<std::size_t>(row) * width + x]);
	});
	return w.Take();
}

std::string BmpFile16(int width, int height, std::span<const std::uint16_t> pixels, BmpLayout layout)
{
	assert(pixels.size() == static_cast<std::size_t>(width) * height);
	base::ByteWriter w;
	WriteBmpHeaders(w, width, height, 16, BmpBitFields, 12, 0, layout.topDown);
	// Masks for red, green and blue, in the bit positions Rgb565 packs to; they are the 12 extra
	// bytes declared above.
	w.U32(0xF800).U32(0x07E0).U32(0x001F);
	WriteBmpRows(w, width, height, 16, layout.topDown, [&](int row) {
		for (int x = 0; x < width; ++x)
			w.U16(pixels[static_cast<std::size_t>(row) * width + x]);
	});
	return w.Take();
}

std::string BmpFile24(int width, int height, std::span<const Rgb> pixels, BmpLayout layout)
{
	assert(pixels.size() == static_cast<std::size_t>(width) * height);
	base::ByteWriter w;
	WriteBmpHeaders(w, width, height, 24, 0, 0, 0, layout.topDown);
	WriteBmpRows(w, width, height, 24, layout.topDown, [&](int row) {
		for (int x = 0; x < width; ++x) {
			const Rgb &c = pixels[static_cast<std::size_t>(row) * width + x];
			w.U8(c.b).U8(c.g).U8(c.r);
		}
	});
	return w.Take();
}

std::vector<Rgb> SolidPixels(int width, int height, Rgb colour)
{
	return std::vector<Rgb>(static_cast<std::size_t>(width) * height, colour);
}

} // namespace orvel::test
