// Bitmap (BMP) decoding for the picture cache (pictures subsystem): a whole BMP file of
// any common depth becomes 24-bit rows, which then become the cache's RGB565 pixels by
// the colour rules that keep black visible and make pure green transparent; the cache's
// own reads convert the common kinds straight from the file (Bmp565Source).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gfx/PixelBlock.h"

namespace orvel {

// Largest bitmap accepted, per side and in pixels; bigger files are treated as unreadable.
inline constexpr std::int32_t BmpMaxSide = 16384;
inline constexpr std::int64_t BmpMaxPixels = 16 * 1024 * 1024;

// A decoded bitmap: Width x Height pixels of blue, green, red bytes, rows top to bottom.
struct BmpImage {
	std::int32_t Width = 0;
	std::int32_t Height = 0;
	std::vector<std::uint8_t> Bgr;
};

// A bitmap's size as its headers give it.
struct BmpSize {
	std::int32_t Width = 0;
	std::int32_t Height = 0;
};

// The first bytes of a BMP file needed to know its size (the file header and the largest
// information header).
inline constexpr std::size_t BmpHeadBytes = 14 + 124;

// The size of a bitmap from its first bytes, checked as LoadBmpImage checks it (the
// signature, the header kind, the depth and the size limits); nothing when LoadBmpImage
// would refuse the headers. The rest of the file may still be unreadable.
std::optional<BmpSize> ReadBmpSize(std::span<const std::uint8_t> head);

// Reads a whole BMP file: 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed, with bit
// fields or run-length coded, bottom-up or top-down, with the 12-byte or any later
// information header. Nothing when the data is not a bitmap this reader can read
// completely (a truncated file is unreadable, never read past).
std::optional<BmpImage> LoadBmpImage(std::span<const std::uint8_t> file);

// The colour rules for one pixel: all channels below 8 get blue 8 (so black is never the
// transparent 0); pure green (0, 255, 0) becomes 0; otherwise Tint (bits 16..23 red,
// 8..15 green, 0..7 blue) is added with saturation, except to the exact (0, 0, 8).
// The result is packed as RGB565.
std::uint16_t BmpColourTo565(
    std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint32_t tint, bool applyTint);

// Converts image into a block of destWidth x destHeight pixels (rows top to bottom, no
// gap). Only the overlap of the two sizes is converted; the rest of the block becomes 0.
void ConvertBmpTo565(const BmpImage &image, std::span<std::uint16_t> dest, std::int32_t destWidth,
    std::int32_t destHeight, std::uint32_t tint, bool applyTint);

// A bitmap file checked as LoadBmpImage checks it, whose pixels convert to RGB565 as
// ConvertBmpTo565 of LoadBmpImage's picture would. Uncompressed 24-bit and palette files
// (most pictures) are converted straight from the file's rows, without the 24-bit copy
// between; other kinds are decoded whole at Open. The file's bytes must outlive it.
class Bmp565Source {
public:
	// Nothing when LoadBmpImage would refuse the file.
	static std::optional<Bmp565Source> Open(std::span<const std::uint8_t> file);
	std::int32_t Width() const { return width_; }
	std::int32_t Height() const { return height_; }
	// ConvertBmpTo565's conversion into dest.
	void ConvertTo(std::span<std::uint16_t> dest, std::int32_t destWidth, std::int32_t destHeight, std::uint32_t tint,
	    bool applyTint) const;
	// A new block of the bitmap's own size, converted.
	PixelBlock Convert(std::uint32_t tint, bool applyTint) const;

private:
	std::int32_t width_ = 0;
	std::int32_t height_ = 0;
	// The straight kinds: the rows in the file.
	std::span<const std::uint8_t> file_;
	std::size_t dataStart_ = 0;
	std::size_t stride_ = 0;
	int bits_ = 0;
	bool topDown_ = false;
	std::vector<std::array<std::uint8_t, 3>> palette_; // blue, green, red
	// The other kinds, decoded.
	std::optional<BmpImage> image_;
};

} // namespace orvel
