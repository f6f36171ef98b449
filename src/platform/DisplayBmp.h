// Saving a 16-bit picture as a 24-bit Windows bitmap (platform layer): the headless
// display's snapshot and the command line's screenshot use it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Display.h"

namespace orvel::platform {

// One RGB565 pixel as 8-bit red, green and blue (low bits filled from the high ones, so
// white stays 255).
struct Rgb888 {
	std::uint8_t r = 0, g = 0, b = 0;
	friend bool operator==(const Rgb888 &, const Rgb888 &) = default;
};
constexpr Rgb888 ExpandRgb565(std::uint16_t p)
{
	const unsigned r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
	return { static_cast<std::uint8_t>((r << 3) | (r >> 2)), static_cast<std::uint8_t>((g << 2) | (g >> 4)),
		static_cast<std::uint8_t>((b << 3) | (b >> 2)) };
}

// The whole file: header, then bottom-up rows of blue, green, red padded to 4 bytes.
// An empty or malformed view gives an empty string.
std::string EncodeBmp24(const FrameView &frame);

// Writes EncodeBmp24's bytes to a file (a path of the local file system, not a game name).
bool WriteBmpFile(const std::filesystem::path &path, const FrameView &frame);

} // namespace orvel::platform
