// Bitmap font files for the sample game, built from GNU Unifont glyphs: the six
// headerless files of the font folder (half width for codes 32..127, full width
// in Big5 order), 1-bit at 12 and 16 pixels and 4-bit coverage at 24 pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvel::sample {

// One Unifont glyph: 8 or 16 pixels wide, 16 high, one byte (0 or 1) per pixel.
struct MonoGlyph {
	int width = 0, height = 0;
	std::vector<std::uint8_t> on; // row-major
};

using GlyphMap = std::unordered_map<char32_t, MonoGlyph>;

// Parses Unifont ".hex" text ("XXXX:hexbits" lines); malformed lines are skipped.
GlyphMap ParseUnifontHex(std::string_view text);

// Area coverage (0..1) of each pixel when the glyph is scaled to width x height.
std::vector<float> ScaledCoverage(const MonoGlyph &glyph, int width, int height);

// 1-bit glyph: one bit stream over all rows, most significant bit first, rows not
// padded; ceil(width x height / 8) bytes. A pixel is set from `threshold` coverage.
std::string Pack1Bit(std::span<const float> coverage, int width, int height, float threshold = 0.3f);
// 4-bit glyph: coverage 0..15, two pixels a byte, high nibble first.
std::string Pack4Bit(std::span<const float> coverage, int width, int height);

struct FontFileSpec {
	const char *name; // file name in the font folder
	int glyphWidth;
	int glyphHeight;
	int bitsPerPixel; // 1 or 4
	bool fullWidth;
};

// Block order of the font engine.
inline constexpr FontFileSpec SampleFontFiles[] = {
	{ "EM0612.fnt", 6, 12, 1, false },
	{ "CM1212.fnt", 12, 12, 1, true },
	{ "EM0816.fnt", 8, 16, 1, false },
	{ "CM1616.fnt", 16, 16, 1, true },
	{ "EQ1224.fnt", 12, 24, 4, false },
	{ "CQ2424.fnt", 24, 24, 4, true },
};

inline constexpr int HalfWidthGlyphCount = 96;       // codes 32..127
inline constexpr int FullWidthLeadCount = 94;        // lead bytes 0xA1..0xFE
inline constexpr int FullWidthTrailsPerLead = 157;   // trails 0x40..0x7E, then 0xA1..0xFE
inline constexpr int FullWidthGlyphCount = FullWidthLeadCount * FullWidthTrailsPerLead;

std::size_t GlyphBytes(const FontFileSpec &spec);
// The Big5 lead and trail byte of full-width glyph number index.
std::pair<std::uint8_t, std::uint8_t> FullWidthPair(int index);

// Maps a Big5 byte pair to its code point (code page 950); nothing when unmapped.
using Big5Mapper = std::function<std::optional<char32_t>(std::uint8_t lead, std::uint8_t trail)>;
// The system converter (iconv "CP950"); nothing for every pair when it is missing.
Big5Mapper SystemBig5Mapper();

// The whole file for one spec. Code points without a glyph give blank glyphs;
// code 127 and the control range stay blank.
std::string BuildFontFile(const FontFileSpec &spec, const GlyphMap &glyphs, const Big5Mapper &big5);

} // namespace orvel::sample
