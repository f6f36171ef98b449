// Writes Windows bitmap files for tests and sample content: 8-bit with a palette,
// 16-bit RGB565 (bit-field masks) and 24-bit, any size, rows padded to 4 bytes.
// Pixels are given top row first; the file stores them bottom-up unless asked.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvel::test {

struct Rgb {
	std::uint8_t r = 0, g = 0, b = 0;
	friend bool operator==(const Rgb &, const Rgb &) = default;
};

struct BmpLayout {
	bool topDown = false; // negative height, rows stored top row first
	// 8-bit only: the colours-used field; 0 writes 0 (meaning 256) with a full palette.
	int coloursUsed = 0;
};

// 8 bits per pixel: indices into palette (at most 256 entries, padded with black
// to 256 when coloursUsed is 0, else exactly coloursUsed entries are written).
std::string BmpFile8(int width, int height, std::span<const Rgb> palette, std::span<const std::uint8_t> indices,
    BmpLayout layout = {});
// 16 bits per pixel, RGB565 values, with the three bit-field masks after the header.
std::string BmpFile16(int width, int height, std::span<const std::uint16_t> pixels, BmpLayout layout = {});
// 24 bits per pixel.
std::string BmpFile24(int width, int height, std::span<const Rgb> pixels, BmpLayout layout = {});

// Packs a colour as RGB565.
constexpr std::uint16_t Rgb565(Rgb c)
{
	return static_cast<std::uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

constexpr std::uint16_t Rgb565(int r, int g, int b)
{
	return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// A width x height picture of one colour, handy for placeholders.
std::vector<Rgb> SolidPixels(int width, int height, Rgb colour);

} // namespace orvel::test
