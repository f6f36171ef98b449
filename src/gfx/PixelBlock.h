// Owned 16-bit pixel blocks of the picture cache (pictures subsystem): Width x Height
// RGB565 pixels, rows top to bottom with no gap, followed by 16 spare bytes that the
// four-pixel blit groups may read past a row's end.
#pragma once

#include <cstdint>
#include <vector>

namespace orvel {

using PixelBlock = std::vector<std::uint16_t>;

inline constexpr std::size_t PixelBlockSpare = 8; // pixels, i.e. 16 bytes

// A zero-filled (fully transparent) block for width x height pixels.
inline PixelBlock MakePixelBlock(std::int32_t width, std::int32_t height)
{
	std::size_t pixels = width > 0 && height > 0 ? std::size_t(width) * std::size_t(height) : 0;
	return PixelBlock(pixels + PixelBlockSpare, 0);
}

// The byte size the budget and the memory counts charge for a block: Width x Height x 2
// (+ 16 for the program-wide count).
inline std::int64_t PixelBytesOf(std::int32_t width, std::int32_t height)
{
	return std::int64_t { width } * height * 2;
}

} // namespace orvel
