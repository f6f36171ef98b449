// Unifont parsing, glyph scaling and packing, and the font files in engine order.
#include "SampleFonts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include <iconv.h>

namespace orvel::sample {

// Turns Unifont hex text into the bytes of headerless font files. Parsed glyphs go into a map by
// code point; BuildFontFile then walks the character slots of one spec in file order and finds
// each slot's code point, directly for half width and through a Big5 pair and the mapper for full
// width. The glyph found is centred in its cell, scaled to coverage and packed to 1 or 4 bits. A
// slot's place is its only index in the file, so each one must yield exactly GlyphBytes bytes,
// drawn or blank.
GlyphMap ParseUnifontHex(std::string_view text)
{
	GlyphMap glyphs;
	while (!text.empty()) {
		std::size_t end = text.find('\n');
		std::string_view line = text.substr(0, end);
		// A last line without a newline takes all the remaining text; npos + 1 would wrap to 0,
		// remove nothing and loop forever.
		text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
		if (!line.empty() && line.back() == '\r')
			line.remove_suffix(1);
		std::size_t colon = line.find(':');
		if (colon == std::string_view::npos)
			continue;
		std::uint32_t code = 0;
		if (std::from_chars(line.data(), line.data() + colon, code, 16).ec != std::errc())
			continue;
		std::string_view bits = line.substr(colon + 1);
		// Sixteen rows of 8 pixels take 32 hex digits and sixteen rows of 16 take 64, so the
		// length alone gives the width.
		if (bits.size() != 32 && bits.size() != 64)
			continue;
		MonoGlyph glyph;
		glyph.width = bits.size() == 32 ? 8 : 16;
		glyph.height = 16;
		glyph.on.reserve(static_cast<std::size_t>(glyph.width) * 16);
		bool good = true;
		// Each digit gives four pixels, leftmost first: A (1010) becomes 1, 0, 1, 0. One bad digit
		// drops the whole glyph, since later code indexes `on` as a full width by height block.
		for (char digit : bits) {
			unsigned value = 0;
			if (std::from_chars(&digit, &digit + 1, value, 16).ec != std::errc()) {
				good = false;
				break;
			}
			for (int bit = 3; bit >= 0; --bit)
				glyph.on.push_back(static_cast<std::uint8_t>((value >> bit) & 1));
		}
		if (good)
			glyphs[static_cast<char32_t>(code)] = std::move(glyph);
	}
	return glyphs;
}

// Maps each target pixel back to a rectangle of the source and sums the areas of the set pixels
// under it. From 16 to 12 columns, sx is 1.333 and target column 1 spans 1.333..2.667; with only
// source column 1 set in every row, it covers 0.667 of 1.333, a coverage of 0.5.
std::vector<float> ScaledCoverage(const MonoGlyph &glyph, int width, int height)
{
	std::vector<float> out(static_cast<std::size_t>(width) * height, 0.0f);
	// Without this an empty glyph would divide 0 by 0 below and fill the result with NaN.
	if (glyph.width <= 0 || glyph.height <= 0)
		return out;
	const double sx = static_cast<double>(glyph.width) / width;
	const double sy = static_cast<double>(glyph.height) / height;
	for (int y = 0; y < height; ++y) {
		const double y0 = y * sy, y1 = (y + 1) * sy;
		for (int x = 0; x < width; ++x) {
			const double x0 = x * sx, x1 = (x + 1) * sx;
			double covered = 0;
			// Starts at the source row holding y0; the height test also stops a y1 rounded
			// slightly past the last row from reading outside the glyph.
			for (int gy = static_cast<int>(y0); gy < glyph.height && gy < y1; ++gy) {
				const double dy = std::min<double>(gy + 1, y1) - std::max<double>(gy, y0);
				for (int gx = static_cast<int>(x0); gx < glyph.width && gx < x1; ++gx) {
					if (glyph.on[static_cast<std::size_t>(gy) * glyph.width + gx] == 0)
						continue;
					covered += dy * (std::min<double>(gx + 1, x1) - std::max<double>(gx, x0));
				}
			}
			out[static_cast<std::size_t>(y) * width + x] = static_cast<float>(covered / (sx * sy));
		}
	}
	return out;
}

std::string Pack1Bit(std::span<const float> coverage, int width, int height, float threshold)
{
	const std::size_t pixels = static_cast<std::size_t>(width) * height;
	std::string out((pixels + 7) / 8, '\0');
	// Rows run on without padding: in a 6 by 12 glyph, row 1 starts at pixel 6, which is bit 0x02
	// of byte 0.
	for (std::size_t i = 0; i < pixels; ++i)
		if (coverage[i] >= threshold)
			out[i / 8] = static_cast<char>(static_cast<std::uint8_t>(out[i / 8]) | (0x80 >> (i % 8)));
	return out;
}

std::string Pack4Bit(std::span<const float> coverage, int width, int height)
{
	const std::size_t pixels = static_cast<std::size_t>(width) * height;
	// Needs an even pixel count, as 12 by 24 (288) and 24 by 24 (576) have; an odd one would leave
	// the last pixel without a byte.
	std::string out(pixels / 2, '\0');
	for (std::size_t i = 0; i < pixels; ++i) {
		// The clamp keeps the level within its four bits; half coverage gives 7.5, which lround
		// takes to 8.
		auto level = static_cast<std::uint8_t>(std::lround(std::clamp(coverage[i], 0.0f, 1.0f) * 15.0f));
		auto &byte = reinterpret_cast<std::uint8_t &>(out[i / 2]);
		byte = static_cast<std::uint8_t>(byte | (i % 2 == 0 ? level << 4 : level));
	}
	return out;
}

// Must agree with the sizes the two packers return: 6 by 12 at 1 bit is 9 bytes, 12 by 24 at 4
// bits is 144.
std::size_t GlyphBytes(const FontFileSpec &spec)
{
	const std::size_t pixels = static_cast<std::size_t>(spec.glyphWidth) * spec.glyphHeight;
	return spec.bitsPerPixel == 1 ? (pixels + 7) / 8 : pixels / 2;
}

// Index 62 gives A1 7E, 63 jumps the gap to A1 A1, 156 gives A1 FE and 157 starts the next lead at
// A2 40. The index must lie in 0..FullWidthGlyphCount - 1.
std::pair<std::uint8_t, std::uint8_t> FullWidthPair(int index)
{
	const int lead = 0xA1 + index / FullWidthTrailsPerLead;
	const int column = index % FullWidthTrailsPerLead;
	const int trail = column < 63 ? 0x40 + column : 0xA1 + (column - 63);
	return { static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail) };
}

Big5Mapper SystemBig5Mapper()
{
	iconv_t handle = iconv_open("UTF-32LE", "CP950");
	if (handle == reinterpret_cast<iconv_t>(-1))
		return [](std::uint8_t, std::uint8_t) { return std::optional<char32_t>(); };
	// std::function may copy its target, so the copies share one converter, closed with the last
	// of them. They also share its conversion state and must not run at the same time.
	auto shared = std::shared_ptr<void>(handle, [](void *h) { iconv_close(static_cast<iconv_t>(h)); });
	return [shared](std::uint8_t lead, std::uint8_t trail) -> std::optional<char32_t> {
		char in[2] = { static_cast<char>(lead), static_cast<char>(trail) };
		unsigned char out[8] = {};
		char *inPtr = in;
		char *outPtr = reinterpret_cast<char *>(out);
		std::size_t inLeft = 2, outLeft = sizeof out;
		auto cd = static_cast<iconv_t>(shared.get());
		// Null buffers put the converter back in its initial state, so a rejected pair can't
		// affect the next one.
		iconv(cd, nullptr, nullptr, nullptr, nullptr);
		// Accepts a pair only if both bytes were used and exactly one four-byte code point came
		// out of the eight bytes of room.
		if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0
		    || outLeft != 4)
			return std::nullopt;
		return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24));
	};
}

namespace {

// A glyph drawn in a cell twice its width is centred first, so narrow symbols
// keep their proportions in full-width cells.
MonoGlyph FitGlyphWidth(const MonoGlyph &glyph, int width)
{
	if (glyph.width >= width)
		return glyph;
	MonoGlyph wide;
	wide.width = width;
	wide.height = glyph.height;
	wide.on.assign(static_cast<std::size_t>(width) * glyph.height, 0);
	// An 8-pixel glyph in a 16-pixel cell lands on columns 4..11.
	const int left = (width - glyph.width) / 2;
	for (int y = 0; y < glyph.height; ++y)
		for (int x = 0; x < glyph.width; ++x)
			wide.on[static_cast<std::size_t>(y) * width + left + x] = glyph.on[static_cast<std::size_t>(y) * glyph.width + x];
	return wide;
}

std::string PackSampleGlyph(const FontFileSpec &spec, const MonoGlyph *glyph)
{
	if (glyph == nullptr)
		return std::string(GlyphBytes(spec), '\0');
	// The fitting width counts Unifont pixels, not those of the spec: the scaling that follows
	// brings 16 or 8 columns to glyphWidth.
	MonoGlyph source = FitGlyphWidth(*glyph, spec.fullWidth ? 16 : 8);
	auto coverage = ScaledCoverage(source, spec.glyphWidth, spec.glyphHeight);
	return spec.bitsPerPixel == 1 ? Pack1Bit(coverage, spec.glyphWidth, spec.glyphHeight)
	                              : Pack4Bit(coverage, spec.glyphWidth, spec.glyphHeight);
}

// The pointer leads into the map and holds only while that entry stays there; no code point and no
// glyph both come back as null.
const MonoGlyph *FindSampleGlyph(const GlyphMap &glyphs, std::optional<char32_t> code)
{
	if (!code)
		return nullptr;
	auto it = glyphs.find(*code);
	return it == glyphs.end() ? nullptr : &it->second;
}

} // namespace

std::string BuildFontFile(const FontFileSpec &spec, const GlyphMap &glyphs, const Big5Mapper &big5)
{
	std::string file;
	if (!spec.fullWidth) {
		file.reserve(GlyphBytes(spec) * HalfWidthGlyphCount);
		for (int code = 32; code < 32 + HalfWidthGlyphCount; ++code) {
			std::optional<char32_t> point;
			if (code < 127)
				point = static_cast<char32_t>(code);
			file += PackSampleGlyph(spec, FindSampleGlyph(glyphs, point));
		}
		return file;
	}
	file.reserve(GlyphBytes(spec) * FullWidthGlyphCount);
	for (int index = 0; index < FullWidthGlyphCount; ++index) {
		// With 32 bytes a glyph at 16 by 16, index 157 starts at byte 5024.
		auto [lead, trail] = FullWidthPair(index);
		file += PackSampleGlyph(spec, FindSampleGlyph(glyphs, big5(lead, trail)));
	}
	return file;
}

} // namespace orvel::sample
