// Bitmap font file writer for tests and sample data.
#include "support/FixtureFont.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace orvel::test {

// Holds the font file as one string of equal-sized glyph slots addressed by glyph number.
// HalfIndex and PairIndex turn character codes into such numbers, and SetGlyphRows converts text
// to pixels and passes them to SetGlyph, which grows the string before it writes. The size is
// checked here because glyph width, pixel depth and slot length all derive from it.
FixtureFont::FixtureFont(int size, bool full)
    : size_(size)
    , full_(full)
{
	if (size != 12 && size != 16 && size != 24) throw std::invalid_argument("font size must be 12, 16 or 24");
}

std::string FixtureFont::FileName(bool simplified) const
{
	char name[16];
	std::snprintf(
	    name, sizeof name, "%s%s%.2d%.2d.fnt", full_ ? "C" : "E", size_ == 24 ? "Q" : "M", GlyphWidth(), GlyphHeight());
	return (simplified && full_ ? "S" : "") + std::string(name);
}

int FixtureFont::HalfIndex(std::uint8_t code) { return code >= 32 && code <= 127 ? code - 32 : -1; }

// Each lead byte owns 157 numbers, 63 for the low trail range and 94 for the high one. The pair
// 0xA2, 0xA1 gives 157 + 63 + 0 = 220.
int FixtureFont::PairIndex(std::uint8_t lead, std::uint8_t trail)
{
	if (lead < 0xA1 || lead > 0xFE) return -1;
	const int base = (lead - 0xA1) * 157;
	if (trail >= 0x40 && trail <= 0x7E) return base + (trail - 0x40);
	if (trail >= 0xA1 && trail <= 0xFE) return base + 63 + (trail - 0xA1);
	return -1;
}

void FixtureFont::Reserve(int count)
{
	const std::size_t want = static_cast<std::size_t>(count) * static_cast<std::size_t>(BytesPerGlyph());
	// Only ever grows, so reserving fewer glyphs than are present drops nothing.
	if (bytes_.size() < want) bytes_.resize(want, '\0');
}

void FixtureFont::SetGlyph(int index, std::span<const std::uint8_t> pixels)
{
	if (index < 0) throw std::invalid_argument("glyph index below 0");
	Reserve(index + 1);
	const std::size_t start = static_cast<std::size_t>(index) * static_cast<std::size_t>(BytesPerGlyph());
	const int count = GlyphWidth() * GlyphHeight();
	// The loop below only sets bits, so without this clearing a glyph set twice would keep pixels
	// of its first picture.
	for (int i = 0; i < BytesPerGlyph(); ++i)
		bytes_[start + static_cast<std::size_t>(i)] = '\0';
	for (int i = 0; i < count && i < static_cast<int>(pixels.size()); ++i) {
		const std::uint8_t v = pixels[static_cast<std::size_t>(i)];
		// At 1 bit, pixel 10 falls in byte 1 under mask 0x80 >> 2 = 0x20. The index runs on across
		// rows, so a 12-wide glyph's second row starts in the middle of byte 1.
		char &slot = bytes_[start + static_cast<std::size_t>(i * BitsPerPixel() / 8)];
		unsigned byte = static_cast<unsigned char>(slot);
		if (BitsPerPixel() == 1) {
			if (v != 0) byte |= 0x80u >> (i % 8);
		} else {
			const unsigned nibble = v & 0x0Fu;
			byte |= i % 2 == 0 ? nibble << 4 : nibble;
		}
		slot = static_cast<char>(byte);
	}
}

void FixtureFont::SetGlyphRows(int index, std::initializer_list<std::string_view> rows)
{
	std::vector<std::uint8_t> pixels(static_cast<std::size_t>(GlyphWidth() * GlyphHeight()), 0);
	int y = 0;
	for (std::string_view row : rows) {
		if (y >= GlyphHeight()) break;
		for (int x = 0; x < GlyphWidth() && x < static_cast<int>(row.size()); ++x) {
			const char ch = row[static_cast<std::size_t>(x)];
			// A character matched by no case below stays clear. Short rows are clear to their end,
			// and surplus rows or columns are ignored.
			std::uint8_t v = 0;
			if (ch == '#')
				v = 15;
			else if (ch >= '1' && ch <= '9')
				v = static_cast<std::uint8_t>(ch - '0');
			else if (ch >= 'a' && ch <= 'f')
				v = static_cast<std::uint8_t>(ch - 'a' + 10);
			else if (ch >= 'A' && ch <= 'F')
				v = static_cast<std::uint8_t>(ch - 'A' + 10);
			pixels[static_cast<std::size_t>(y * GlyphWidth() + x)] = v;
		}
		++y;
	}
	SetGlyph(index, pixels);
}

} // namespace orvel::test
