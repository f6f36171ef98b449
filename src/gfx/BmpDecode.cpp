// Bitmap (BMP) decoding for the picture cache (pictures subsystem).
#include "gfx/BmpDecode.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/ByteReader.h"
#include "base/Log.h"
#include "gfx/GfxTypes.h"

namespace orvel {

namespace {

// Turns BMP bytes into pixels in two stages: the headers and palette are checked into a BmpLayout,
// then the rows are read by that layout into a BmpImage. ReadBmpHeaders serves both the size query
// and the full load; ReadBmpLayout adds default masks, the palette and the start of the pixel
// data. Conversion to RGB565 goes through BmpColourRules, whether it starts from a BmpImage or, in
// Bmp565Source, straight from the file's rows. The uncompressed row loops index the file without
// checks of their own, so the size tests before them must stay first.
constexpr std::uint32_t BmpCompressionRgb = 0;
constexpr std::uint32_t BmpCompressionRle8 = 1;
constexpr std::uint32_t BmpCompressionRle4 = 2;
constexpr std::uint32_t BmpCompressionBitFields = 3;
constexpr std::size_t BmpFileHeaderSize = 14;

// Where a colour channel lies in a 16- or 32-bit pixel: shift is the mask's lowest set bit, bits
// the length of the run of set bits from there. 0x03E0 gives shift 5, bits 5; bits 0 means the
// channel is absent and reads as 0.
struct BmpMaskChannel {
	std::uint32_t mask = 0;
	int shift = 0;
	int bits = 0;
};

// ReadBmpHeaders leaves palette and dataStart empty, so its result can give a size but cannot be
// used to read pixels until ReadBmpLayout has completed it.
struct BmpLayout {
	std::int32_t width = 0;
	std::int32_t height = 0;
	bool topDown = false;
	int bitsPerPixel = 0;
	std::uint32_t compression = BmpCompressionRgb;
	std::array<BmpMaskChannel, 3> masks {}; // red, green, blue
	std::vector<std::array<std::uint8_t, 3>> palette; // blue, green, red
	std::size_t dataStart = 0;
	// As the headers give them.
	std::uint32_t dataOffset = 0;
	std::uint32_t colourCount = 0;
	std::size_t paletteStart = 0;
	std::size_t paletteEntrySize = 4;
};

BmpMaskChannel MakeBmpMask(std::uint32_t mask)
{
	BmpMaskChannel channel;
	channel.mask = mask;
	// With no set bit to find, the loop below would shift past bit 31.
	if (mask == 0) return channel;
	while (((mask >> channel.shift) & 1) == 0)
		++channel.shift;
	// The bound is tested first because a mask that reaches bit 31, such as 0xFF000000, would
	// otherwise be shifted by 32, which is undefined.
	while (channel.shift + channel.bits < 32 && ((mask >> (channel.shift + channel.bits)) & 1) != 0)
		++channel.bits;
	return channel;
}

// Widens a channel to 8 bits by repeating its bits, so full intensity stays 255.
std::uint8_t BmpMaskedByte(std::uint32_t pixel, const BmpMaskChannel &channel)
{
	if (channel.bits == 0) return 0;
	std::uint32_t value = (pixel & channel.mask) >> channel.shift;
	if (channel.bits >= 8) return static_cast<std::uint8_t>(value >> (channel.bits - 8));
	std::uint32_t out = 0;
	int filled = 0;
	// A 5-bit 16 becomes 16 * 32 + 16 = 528 after two rounds with 10 bits filled, and the last
	// shift by 2 gives 132; 31 becomes 1023, then 255.
	while (filled < 8) {
		out = (out << channel.bits) | value;
		filled += channel.bits;
	}
	return static_cast<std::uint8_t>(out >> (filled - 8));
}

// Pairs the storage codes with the depths they can carry and refuses other codes. The readers rely
// on it: their palette size, bit shifts and pixel loads are right just for these depths.
bool BmpDepthAllowed(int bits, std::uint32_t compression)
{
	switch (compression) {
	case BmpCompressionRgb:
		return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
	case BmpCompressionRle8:
		return bits == 8;
	case BmpCompressionRle4:
		return bits == 4;
	case BmpCompressionBitFields:
		return bits == 16 || bits == 32;
	default:
		return false;
	}
}

// The two headers' fields, checked as the decoder needs them; the palette and the pixel
// data are not looked at, so the first bytes of a file are enough.
std::optional<BmpLayout> ReadBmpHeaders(std::span<const std::uint8_t> file)
{
	base::ByteReader in(file);
	if (in.ReadU8() != 'B' || in.ReadU8() != 'M') return std::nullopt;
	in.Seek(10);
	BmpLayout layout;
	layout.dataOffset = in.ReadU32();
	std::uint32_t headerSize = in.ReadU32();
	layout.paletteStart = BmpFileHeaderSize + headerSize;
	// This header has unsigned 16-bit sides and neither compression nor colour count, so such
	// files are bottom-up and keep the defaults: uncompressed, full palette.
	if (headerSize == 12) {
		layout.width = in.ReadU16();
		layout.height = in.ReadU16();
		in.Skip(2);
		layout.bitsPerPixel = in.ReadU16();
		layout.paletteEntrySize = 3;
	} else if (headerSize >= 40 && headerSize <= 124) {
		layout.width = in.ReadI32();
		layout.height = in.ReadI32();
		in.Skip(2);
		layout.bitsPerPixel = in.ReadU16();
		layout.compression = in.ReadU32();
		in.Skip(12);
		layout.colourCount = in.ReadU32();
		in.Skip(4);
		// The fields read so far end at byte 54 and the masks follow there in both cases: inside a
		// longer header, or behind a 40-byte one, whose palette then starts at 66.
		if (layout.compression == BmpCompressionBitFields) {
			// A plain 40-byte header keeps its three masks just after it.
			if (headerSize == 40) layout.paletteStart += 12;
			for (auto &mask : layout.masks)
				mask = MakeBmpMask(in.ReadU32());
		}
	} else {
		return std::nullopt;
	}
	if (!in.ok() || !BmpDepthAllowed(layout.bitsPerPixel, layout.compression)) return std::nullopt;
	// A negative height means rows stored top to bottom: -480 becomes 480 with topDown set.
	// Run-length data is refused in that form, so ReadBmpRunLength can count rows from the bottom
	// without asking topDown. INT32_MIN has no positive 32-bit counterpart and must be refused
	// before the negation.
	if (layout.height < 0) {
		if (layout.compression == BmpCompressionRle4 || layout.compression == BmpCompressionRle8
		    || layout.height == INT32_MIN)
			return std::nullopt;
		layout.topDown = true;
		layout.height = -layout.height;
	}
	// 16384 x 1024 is exactly BmpMaxPixels and passes, 16384 x 1025 does not. LoadBmpImage sizes
	// its buffer from these values, so the limit holds it to 48 MiB.
	if (layout.width < 1 || layout.height < 1 || layout.width > BmpMaxSide || layout.height > BmpMaxSide
	    || std::int64_t { layout.width } * layout.height > BmpMaxPixels)
		return std::nullopt;
	return layout;
}

std::optional<BmpLayout> ReadBmpLayout(std::span<const std::uint8_t> file)
{
	auto layout = ReadBmpHeaders(file);
	if (!layout) return std::nullopt;
	// Without bit fields a 16-bit pixel is 5-5-5 and a 32-bit one 8-8-8, the top bits unused.
	// Setting masks here lets both share the bit-field code.
	if (layout->compression == BmpCompressionRgb && layout->bitsPerPixel == 16)
		layout->masks = { MakeBmpMask(0x7C00), MakeBmpMask(0x03E0), MakeBmpMask(0x001F) };
	if (layout->compression == BmpCompressionRgb && layout->bitsPerPixel == 32)
		layout->masks = { MakeBmpMask(0xFF0000), MakeBmpMask(0xFF00), MakeBmpMask(0xFF) };

	std::size_t paletteEnd = layout->paletteStart;
	if (layout->bitsPerPixel <= 8) {
		std::size_t maxColours = std::size_t { 1 } << layout->bitsPerPixel;
		// A count of 0 means the full palette of the depth: 16 entries, or 64 bytes at 4 each, for
		// a 4-bit file.
		std::size_t count = layout->colourCount == 0 ? maxColours : std::min<std::size_t>(layout->colourCount, 256);
		if (layout->paletteStart + count * layout->paletteEntrySize > file.size()) return std::nullopt;
		for (std::size_t i = 0; i < count; ++i) {
			const std::uint8_t *entry = file.data() + layout->paletteStart + i * layout->paletteEntrySize;
			layout->palette.push_back({ entry[0], entry[1], entry[2] });
		}
		paletteEnd = layout->paletteStart + count * layout->paletteEntrySize;
	}
	// An offset of 0 counts as not given; the pixels are then taken to follow the palette
	// directly.
	layout->dataStart = layout->dataOffset != 0 ? layout->dataOffset : paletteEnd;
	if (layout->dataStart >= file.size()) return std::nullopt;
	return layout;
}

// Writes one palette pixel, with y counted from the top. The caller must keep x and y inside the
// image, as just the index is checked here.
void PutBmpPaletteColour(BmpImage &image, const BmpLayout &layout, std::int32_t x, std::int32_t y, std::size_t index)
{
	if (index >= layout.palette.size()) return; // an index past the palette stays black
	std::uint8_t *out = image.Bgr.data() + (std::size_t(y) * image.Width + x) * 3;
	const auto &colour = layout.palette[index];
	std::copy(colour.begin(), colour.end(), out);
}

bool ReadBmpUncompressed(std::span<const std::uint8_t> file, const BmpLayout &layout, BmpImage &image)
{
	const int bits = layout.bitsPerPixel;
	// Rows are padded to 4 bytes: 5 pixels of 24 bits make 120 bits, so stride is 151 / 32 * 4 =
	// 16 while the pixels fill 15.
	const std::size_t stride = ((std::size_t(layout.width) * bits + 31) / 32) * 4;
	const std::size_t lastRowBytes = (std::size_t(layout.width) * bits + 7) / 8;
	// The last row may lack its padding, so it counts with its pixel bytes alone. This single test
	// covers the reads in the loop below.
	if (layout.dataStart + stride * (layout.height - 1) + lastRowBytes > file.size()) return false;
	for (std::int32_t row = 0; row < layout.height; ++row) {
		const std::uint8_t *src = file.data() + layout.dataStart + stride * row;
		std::int32_t y = layout.topDown ? row : layout.height - 1 - row;
		std::uint8_t *out = image.Bgr.data() + std::size_t(y) * image.Width * 3;
		if (bits == 24) {
			// Already the image's byte order: the row in one copy.
			std::copy(src, src + std::size_t(layout.width) * 3, out);
			continue;
		}
		for (std::int32_t x = 0; x < layout.width; ++x, out += 3) {
			if (bits <= 8) {
				std::size_t bitPos = std::size_t(x) * bits;
				// The leftmost pixel sits in the highest bits. At 4 bits, x = 3 gives bitPos 12:
				// byte 1, shift 8 - 4 - 4 = 0, so the low half.
				std::size_t index = (src[bitPos / 8] >> (8 - bits - bitPos % 8)) & ((1u << bits) - 1);
				PutBmpPaletteColour(image, layout, x, y, index);
			} else {
				std::uint32_t pixel = bits == 16 ? base::LoadU16(src + x * 2) : base::LoadU32(src + x * 4);
				out[0] = BmpMaskedByte(pixel, layout.masks[2]);
				out[1] = BmpMaskedByte(pixel, layout.masks[1]);
				out[2] = BmpMaskedByte(pixel, layout.masks[0]);
			}
		}
	}
	return true;
}

// Run-length coded 8- and 4-bit data; pixels the runs skip stay black. Data that ends
// before its end mark with rows still to fill was cut and is unreadable, as is a run cut
// short.
bool ReadBmpRunLength(std::span<const std::uint8_t> file, const BmpLayout &layout, BmpImage &image)
{
	const bool fourBit = layout.compression == BmpCompressionRle4;
	std::size_t pos = layout.dataStart;
	// Runs and skips may carry x beyond the width; put drops such pixels but still advances, so x
	// is 64-bit and is reset by the end of a line.
	std::int64_t x = 0, row = 0;
	auto put = [&](std::size_t index) {
		if (x < layout.width && row < layout.height)
			PutBmpPaletteColour(
			    image, layout, static_cast<std::int32_t>(x), static_cast<std::int32_t>(layout.height - 1 - row), index);
		++x;
	};
	while (pos + 1 < file.size() && row < layout.height) {
		std::uint8_t count = file[pos], value = file[pos + 1];
		pos += 2;
		if (count > 0) {
			// A 4-bit run alternates the halves of value, high half first: count 5 with 0x37 gives
			// 3, 7, 3, 7, 3.
			for (int i = 0; i < count; ++i)
				put(fourBit ? ((i & 1) ? value & 0x0F : value >> 4) : value);
		} else if (value == 0) {
			x = 0;
			++row;
		} else if (value == 1) {
			return true;
		} else if (value == 2) {
			if (pos + 1 >= file.size()) return false;
			x += file[pos];
			row += file[pos + 1];
			pos += 2;
		} else {
			// A literal run of 3 to 255 pixels, padded to an even number of bytes: five 4-bit
			// pixels take 3 bytes and pos moves on by 4. The check leaves out the pad byte, which
			// may be missing at the end.
			std::size_t bytes = fourBit ? (value + 1u) / 2 : value;
			if (pos + bytes > file.size()) return false;
			for (int i = 0; i < value; ++i) {
				std::uint8_t b = file[pos + (fourBit ? i / 2 : i)];
				put(fourBit ? ((i & 1) ? b & 0x0F : b >> 4) : b);
			}
			pos += (bytes + 1) & ~std::size_t { 1 };
		}
	}
	// Data without an end mark still counts as whole once the last row is filled or passed.
	if (row >= layout.height || (row == layout.height - 1 && x >= layout.width)) return true;
	base::LogWarn("Bitmap damaged: its run-length data ends before the picture does");
	return false;
}

} // namespace

std::optional<BmpSize> ReadBmpSize(std::span<const std::uint8_t> head)
{
	auto layout = ReadBmpHeaders(head);
	if (!layout) return std::nullopt;
	return BmpSize { layout->width, layout->height };
}

std::optional<BmpImage> LoadBmpImage(std::span<const std::uint8_t> file)
{
	auto layout = ReadBmpLayout(file);
	if (!layout) return std::nullopt;
	BmpImage image;
	image.Width = layout->width;
	image.Height = layout->height;
	// The zero fill is needed: the readers leave skipped pixels and indexes past the palette
	// untouched, and those must come out black.
	image.Bgr.assign(std::size_t(image.Width) * image.Height * 3, 0);
	bool ok = (layout->compression == BmpCompressionRle8 || layout->compression == BmpCompressionRle4)
	    ? ReadBmpRunLength(file, *layout, image)
	    : ReadBmpUncompressed(file, *layout, image);
	if (!ok) return std::nullopt;
	return image;
}

namespace {

// The colour rules of one pixel, kept inline so the conversion's loop runs them in place.
inline std::uint16_t BmpColourRules(
    std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint32_t tint, bool applyTint)
{
	// The order matters. Black is lifted first, (0, 0, 0) to (0, 0, 8), so that it stays nonzero
	// in RGB565. Pure green is tested on the file's colour, before a tint could change it. The
	// tint spares exactly (0, 0, 8), so a near black such as (5, 3, 2), by now (5, 3, 8), is
	// tinted.
	if (red < 8 && green < 8 && blue < 8) blue = 8;
	if (red == 0 && green == 255 && blue == 0) return 0;
	if (applyTint && !(red == 0 && green == 0 && blue == 8)) AddPictureTint(red, green, blue, tint);
	return Rgb888To565(red, green, blue);
}

// One row of blue, green, red bytes; a tint of 0 adds nothing, so the loop then leaves
// the tint step out.
inline void ConvertBgrRow(
    const std::uint8_t *src, std::uint16_t *out, std::int32_t count, std::uint32_t tint, bool tinted)
{
	if (tinted) {
		for (std::int32_t x = 0; x < count; ++x, src += 3)
			out[x] = BmpColourRules(src[2], src[1], src[0], tint, true);
	} else {
		for (std::int32_t x = 0; x < count; ++x, src += 3)
			out[x] = BmpColourRules(src[2], src[1], src[0], 0, false);
	}
}

} // namespace

std::uint16_t BmpColourTo565(
    std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint32_t tint, bool applyTint)
{
	return BmpColourRules(red, green, blue, tint, applyTint);
}

void ConvertBmpTo565(const BmpImage &image, std::span<std::uint16_t> dest, std::int32_t destWidth,
    std::int32_t destHeight, std::uint32_t tint, bool applyTint)
{
	if (destWidth <= 0 || destHeight <= 0) return;
	// A dest shorter than the block limits the work to what fits; elements past the block are left
	// alone.
	const std::size_t pixels = std::min(dest.size(), std::size_t(destWidth) * destHeight);
	std::fill(dest.begin(), dest.begin() + static_cast<std::ptrdiff_t>(pixels), std::uint16_t { 0 });
	const std::int32_t width = std::min(image.Width, destWidth);
	const std::int32_t height = std::min(image.Height, destHeight);
	// A tint of 0 adds nothing: the loop then leaves the tint step out.
	const bool tinted = applyTint && (tint & 0xFFFFFFu) != 0;
	for (std::int32_t y = 0; y < height; ++y) {
		const std::size_t rowStart = std::size_t(y) * destWidth;
		if (rowStart >= pixels) break;
		const auto count = static_cast<std::int32_t>(std::min<std::size_t>(width, pixels - rowStart));
		// The source steps by the image's full width even when the block is narrower, so cropped
		// columns are passed over.
		ConvertBgrRow(image.Bgr.data() + std::size_t(y) * image.Width * 3, dest.data() + rowStart, count, tint, tinted);
	}
}

std::optional<Bmp565Source> Bmp565Source::Open(std::span<const std::uint8_t> file)
{
	auto layout = ReadBmpLayout(file);
	if (!layout) return std::nullopt;
	Bmp565Source source;
	source.width_ = layout->width;
	source.height_ = layout->height;
	const int bits = layout->bitsPerPixel;
	// Run-length files have 4 or 8 bits too, so the depth alone cannot choose this path.
	if (layout->compression == BmpCompressionRgb && (bits == 24 || bits <= 8)) {
		// The same whole-data check as ReadBmpUncompressed.
		const std::size_t stride = ((std::size_t(layout->width) * bits + 31) / 32) * 4;
		const std::size_t lastRowBytes = (std::size_t(layout->width) * bits + 7) / 8;
		if (layout->dataStart + stride * (layout->height - 1) + lastRowBytes > file.size()) return std::nullopt;
		source.file_ = file;
		source.dataStart_ = layout->dataStart;
		source.stride_ = stride;
		source.bits_ = bits;
		source.topDown_ = layout->topDown;
		source.palette_ = std::move(layout->palette);
		return source;
	}
	source.image_ = LoadBmpImage(file);
	if (!source.image_) return std::nullopt;
	return source;
}

void Bmp565Source::ConvertTo(std::span<std::uint16_t> dest, std::int32_t destWidth, std::int32_t destHeight,
    std::uint32_t tint, bool applyTint) const
{
	// image_ is set just for the kinds decoded at Open. The path below must give the same pixels,
	// so a change to the conversion belongs in both.
	if (image_) {
		ConvertBmpTo565(*image_, dest, destWidth, destHeight, tint, applyTint);
		return;
	}
	if (destWidth <= 0 || destHeight <= 0) return;
	const std::size_t pixels = std::min(dest.size(), std::size_t(destWidth) * destHeight);
	const bool tinted = applyTint && (tint & 0xFFFFFFu) != 0;
	const std::uint32_t useTint = tinted ? tint : 0;
	// A palette file's colours once: an index past the palette is black, as decoded.
	std::array<std::uint16_t, 256> colours {};
	if (bits_ <= 8) {
		// 256 slots cover whatever index a byte can hold, so the lookups below need no bounds
		// check. Slots past the palette get converted black, blue 8, because a plain 0 would be
		// transparent.
		colours.fill(BmpColourRules(0, 0, 0, useTint, tinted));
		for (std::size_t i = 0; i < palette_.size() && i < colours.size(); ++i)
			colours[i] = BmpColourRules(palette_[i][2], palette_[i][1], palette_[i][0], useTint, tinted);
	}
	const std::int32_t width = std::min(width_, destWidth);
	const std::int32_t height = std::min(height_, destHeight);
	std::int32_t y = 0;
	for (; y < height; ++y) {
		const std::size_t rowStart = std::size_t(y) * destWidth;
		if (rowStart >= pixels) break;
		const auto count = static_cast<std::int32_t>(std::min<std::size_t>(width, pixels - rowStart));
		const std::int32_t fileRow = topDown_ ? y : height_ - 1 - y;
		const std::uint8_t *src = file_.data() + dataStart_ + stride_ * std::size_t(fileRow);
		std::uint16_t *out = dest.data() + rowStart;
		if (bits_ == 24) {
			ConvertBgrRow(src, out, count, tint, tinted);
		} else if (bits_ == 8) {
			for (std::int32_t x = 0; x < count; ++x)
				out[x] = colours[src[x]];
		} else {
			const unsigned mask = (1u << bits_) - 1;
			for (std::int32_t x = 0; x < count; ++x) {
				const std::size_t bitPos = std::size_t(x) * bits_;
				out[x] = colours[(src[bitPos / 8] >> (8 - bits_ - bitPos % 8)) & mask];
			}
		}
		// Clears the row to the right of the bitmap, stopping at pixels when dest ends within this
		// row.
		std::fill(out + count, dest.data() + std::min(pixels, rowStart + destWidth), std::uint16_t { 0 });
	}
	// Rows below the bitmap, and the rest of a destination wider than it, are 0.
	const std::size_t converted = std::min(pixels, std::size_t(y) * destWidth);
	std::fill(dest.begin() + static_cast<std::ptrdiff_t>(converted), dest.begin() + static_cast<std::ptrdiff_t>(pixels),
	    std::uint16_t { 0 });
}

PixelBlock Bmp565Source::Convert(std::uint32_t tint, bool applyTint) const
{
	PixelBlock block = MakePixelBlock(width_, height_);
	ConvertTo(block, width_, height_, tint, applyTint);
	return block;
}

} // namespace orvel
