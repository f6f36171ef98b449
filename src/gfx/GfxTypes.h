// Basic drawing types of the picture and font layer: rectangles, colour values and the
// conversions between TColor, ARGB and 16-bit pixels.
#pragma once

#include <cstdint>

namespace orvel {

// A rectangle in pixels. Most routines read Right and Bottom as exclusive edges; the
// rectangle fills and frames read them as inclusive (the pixel at Right, Bottom is drawn).
struct TRect {
	std::int32_t Left = 0;
	std::int32_t Top = 0;
	std::int32_t Right = 0;
	std::int32_t Bottom = 0;

	constexpr std::int32_t Width() const { return Right - Left; }
	constexpr std::int32_t Height() const { return Bottom - Top; }
	constexpr bool operator==(const TRect &) const = default;
};

// A solid colour 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

// A translucent colour 0xAARRGGBB for the alpha fills.
constexpr std::uint32_t MakeARGB(std::uint8_t A, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
	return (std::uint32_t { A } << 24) | (std::uint32_t { R } << 16) | (std::uint32_t { G } << 8) | B;
}

// The TColor's red and blue change places under the given alpha.
constexpr std::uint32_t ColorToARGB(std::uint8_t Alpha, TColor Color)
{
	return (std::uint32_t { Alpha } << 24) | ((Color & 0xFFu) << 16) | (Color & 0xFF00u) | ((Color & 0xFF0000u) >> 16);
}

// Eight-bit red, green and blue as an RGB565 pixel: the top 5, 6 and 5 bits of each.
constexpr std::uint16_t Rgb888To565(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
	return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// TColor to an RGB565 pixel.
constexpr std::uint16_t ColorToRgb565(TColor Color)
{
	return Rgb888To565(Color & 0xFFu, (Color >> 8) & 0xFFu, (Color >> 16) & 0xFFu);
}

// Adds a decoder's tint 0x00RRGGBB to a pixel channel by channel; each sum stops at 255.
constexpr void AddPictureTint(std::uint8_t &r, std::uint8_t &g, std::uint8_t &b, std::uint32_t tint)
{
	const auto add = [](std::uint8_t value, std::uint32_t amount) {
		const std::uint32_t sum = value + amount;
		return static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
	};
	r = add(r, (tint >> 16) & 0xFFu);
	g = add(g, (tint >> 8) & 0xFFu);
	b = add(b, tint & 0xFFu);
}

// RGB565 to RGB555: red moves down one bit, green loses its lowest bit.
constexpr std::uint16_t Rgb565To555(std::uint16_t p)
{
	return static_cast<std::uint16_t>(((p & 0xFFC0u) >> 1) + (p & 0x001Fu));
}

// ARGB to a 16-bit pixel of either layout (the alpha byte is dropped).
constexpr std::uint16_t ArgbToPixel(std::uint32_t argb, bool is565)
{
	const std::uint32_t r = (argb >> 16) & 0xFFu;
	const std::uint32_t g = (argb >> 8) & 0xFFu;
	const std::uint32_t b = argb & 0xFFu;
	if (is565) return Rgb888To565(r, g, b);
	return static_cast<std::uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
}

// A row count for a block whose height the caller does not pass: the routine then trusts
// the caller for the bottom edge (widths are always known from the pitch).
inline constexpr std::int32_t kRowsUnchecked = INT32_MAX;

} // namespace orvel
