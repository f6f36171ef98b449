// Fixture writer of sprite archives and action indexes.
#include "support/FixtureSprite.h"

#include <algorithm>

namespace orvel::test {

namespace {

// Builds two files from one sprite set: an archive of named frame blocks and an index of strip
// lengths. Tables are reserved as zero bytes and patched at fixed offsets once sizes are known, so
// these helpers only overwrite existing bytes and never extend the string. Actions keep their
// order in both files, which is the only tie between an archive entry and its index row, as the
// index holds no names.
void SpritePut32(std::string &out, std::size_t at, std::uint32_t v)
{
	for (int i = 0; i < 4; ++i)
		out[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
}

void SpritePut16(std::string &out, std::size_t at, std::uint16_t v)
{
	out[at] = static_cast<char>(v & 0xFF);
	out[at + 1] = static_cast<char>(v >> 8);
}

// One action's frame block: header, frame entries, palette, padded rows.
std::string SpriteBlock(const FixtureAction &action)
{
	std::vector<const FixtureFrame *> frames;
	for (const auto &strip : action.Strips)
		for (const FixtureFrame &frame : strip)
			frames.push_back(&frame);
	// With two frames the table ends at 94, and after the 1024 palette bytes the pixels start at
	// 1118.
	const std::size_t tableEnd = 14 + 40 * frames.size();
	std::string block(tableEnd + 1024, '\0');
	SpritePut32(block, 10, action.BlockFrameCount.value_or(static_cast<std::uint32_t>(frames.size())));
	std::copy(action.Palette.Bytes.begin(), action.Palette.Bytes.end(),
	    block.begin() + static_cast<std::ptrdiff_t>(tableEnd));
	for (std::size_t f = 0; f < frames.size(); ++f) {
		const FixtureFrame &frame = *frames[f];
		const std::uint32_t stride = FixtureStride(frame.Width);
		// Counted from the block's start, and read before the rows are appended.
		const std::uint32_t offset = static_cast<std::uint32_t>(block.size());
		for (std::uint32_t r = 0; r < frame.Height; ++r) {
			std::string row(stride, '\0');
			for (std::uint32_t c = 0; c < frame.Width; ++c) {
				// Source pixels are packed without row padding. A list shorter than width times
				// height leaves the remaining pixels at index 0.
				const std::size_t at = static_cast<std::size_t>(r) * frame.Width + c;
				row[c] = static_cast<char>(at < frame.Pixels.size() ? frame.Pixels[at] : 0);
			}
			block += row;
		}
		const std::size_t entry = 14 + 40 * f;
		block[entry] = static_cast<char>(frame.HasPicture);
		SpritePut16(block, entry + 12, frame.CanvasWidth);
		SpritePut16(block, entry + 14, frame.CanvasHeight);
		SpritePut16(block, entry + 16, frame.Left);
		SpritePut16(block, entry + 18, frame.Top);
		// The default size includes the row padding, so it can exceed width times height.
		SpritePut32(block, entry + 20, frame.DataSize.value_or(stride * frame.Height));
		SpritePut32(block, entry + 24, frame.DataOffset.value_or(offset));
		SpritePut32(block, entry + 28, frame.Width);
		SpritePut32(block, entry + 32, frame.Height);
	}
	return block;
}

} // namespace

FixturePalette &FixturePalette::Set(std::size_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
	// Stored blue, green, red; the fourth byte of the entry is left as it was.
	Bytes[index * 4] = blue;
	Bytes[index * 4 + 1] = green;
	Bytes[index * 4 + 2] = red;
	return *this;
}

FixtureFrame FixtureFrame::Solid(std::uint32_t width, std::uint32_t height, std::uint8_t index)
{
	FixtureFrame frame;
	frame.Width = width;
	frame.Height = height;
	frame.Pixels.assign(static_cast<std::size_t>(width) * height, index);
	return frame;
}

std::string JmaFileBytes(const FixtureSpriteSet &set)
{
	const std::size_t count = set.Actions.size();
	std::string out(14 + 28 * count, '\0');
	SpritePut32(out, 10, set.ActionCount.value_or(static_cast<std::uint32_t>(count)));
	for (std::size_t i = 0; i < count; ++i) {
		const FixtureAction &action = set.Actions[i];
		const std::string block = SpriteBlock(action);
		const std::size_t entry = 14 + 28 * i;
		// The length byte and 19 characters fill the 20 bytes before the block size; a longer name
		// would run into it.
		const std::size_t length = std::min<std::size_t>(action.Name.size(), 19);
		out[entry] = static_cast<char>(length);
		std::copy_n(action.Name.begin(), length, out.begin() + static_cast<std::ptrdiff_t>(entry + 1));
		SpritePut32(out, entry + 20, action.BlockSize.value_or(static_cast<std::uint32_t>(block.size())));
		// out.size() is the block's start only until the block is appended. With two actions the
		// first block lies at 70.
		SpritePut32(out, entry + 24, action.BlockOffset.value_or(static_cast<std::uint32_t>(out.size())));
		out += block;
	}
	return out;
}

std::string JxaFileBytes(const FixtureSpriteSet &set)
{
	std::string out(14 + 89 * set.Actions.size(), '\0');
	for (std::size_t i = 0; i < set.Actions.size(); ++i) {
		const FixtureAction &action = set.Actions[i];
		std::uint8_t last = 0;
		for (std::size_t m = 0; m < action.Strips.size(); ++m) {
			// A row has 88 one-byte strip lengths, then the step count, so an action may have at
			// most 88 strips. Lengths over 255 are written as 255.
			out[14 + 89 * i + m] = static_cast<char>(std::min<std::size_t>(action.Strips[m].size(), 255));
			// Ends as the position after the last non-empty strip: lengths 4, 0, 2, 0 give 3, so
			// gaps count but trailing empty strips do not.
			if (!action.Strips[m].empty()) last = static_cast<std::uint8_t>(m + 1);
		}
		out[14 + 89 * i + 88] = static_cast<char>(action.StepCount.value_or(last));
	}
	return out;
}

} // namespace orvel::test
