// Fixture writer of sprite files: a ".jma" picture archive and its ".jxa" action index
// built from actions, motion strips and frames given pixel by pixel, with palettes set
// entry by entry. Offsets and sizes can be overridden to write broken files.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvel::test {

// 256 entries of blue, green, red and an unused byte.
struct FixturePalette {
	std::array<std::uint8_t, 1024> Bytes {};
	FixturePalette &Set(std::size_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
};

struct FixtureFrame {
	std::uint8_t HasPicture = 1;
	std::uint16_t CanvasWidth = 64;
	std::uint16_t CanvasHeight = 64;
	std::uint16_t Left = 0;
	std::uint16_t Top = 0;
	std::uint32_t Width = 0;
	std::uint32_t Height = 0;
	// Width x Height palette indexes, row by row without padding; the writer pads each
	// row to a multiple of 4.
	std::vector<std::uint8_t> Pixels;
	// Written instead of the true values when set.
	std::optional<std::uint32_t> DataSize;
	std::optional<std::uint32_t> DataOffset;

	// A frame filled with one index.
	static FixtureFrame Solid(std::uint32_t width, std::uint32_t height, std::uint8_t index);
};

struct FixtureAction {
	std::string Name = "act";
	FixturePalette Palette;
	// Frames by motion code 0..87; an empty strip has no frames.
	std::array<std::vector<FixtureFrame>, 88> Strips {};
	// The number of motion codes; by default one past the last strip with frames.
	std::optional<std::uint8_t> StepCount;
	std::optional<std::uint32_t> BlockSize;
	std::optional<std::uint32_t> BlockOffset;
	std::optional<std::uint32_t> BlockFrameCount;
};

struct FixtureSpriteSet {
	std::vector<FixtureAction> Actions;
	std::optional<std::uint32_t> ActionCount;
};

std::string JmaFileBytes(const FixtureSpriteSet &set);
std::string JxaFileBytes(const FixtureSpriteSet &set);
// The row stride of the pixel data.
constexpr std::uint32_t FixtureStride(std::uint32_t width) { return (width + 3) / 4 * 4; }

} // namespace orvel::test
