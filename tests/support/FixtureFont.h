// Writes bitmap font files in the game's headerless layout from given glyph pictures:
// 1-bit glyphs as one continuous bit stream per glyph (rows not padded, most significant
// bit first), 4-bit glyphs as coverage nibbles (high nibble first, rows of width / 2 bytes).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace orvel::test {

class FixtureFont {
public:
	// Size 12 or 16 (1 bit per pixel) or 24 (4 bits); Full selects the double-byte font,
	// whose glyphs are Size wide, else they are Size / 2 wide.
	FixtureFont(int size, bool full);

	int GlyphWidth() const { return full_ ? size_ : size_ / 2; }
	int GlyphHeight() const { return size_; }
	int BitsPerPixel() const { return size_ == 24 ? 4 : 1; }
	int BytesPerGlyph() const { return (GlyphWidth() * GlyphHeight() * BitsPerPixel() + 7) / 8; }
	int GlyphCount() const { return static_cast<int>(bytes_.size()) / BytesPerGlyph(); }

	// The file's name in the font folder, e.g. "EM0816.fnt", "CQ2424.fnt"; with
	// simplified, "S" goes before the full-width names.
	std::string FileName(bool simplified = false) const;

	// Glyph number of a single-byte code (code - 32), or -1 outside 32..127.
	static int HalfIndex(std::uint8_t code);
	// Glyph number of a double-byte pair: (lead - 0xA1) x 157 plus the trail's place in
	// 0x40..0x7E then 0xA1..0xFE; -1 when the bytes are no such pair.
	static int PairIndex(std::uint8_t lead, std::uint8_t trail);

	// Pixels row by row (GlyphWidth x GlyphHeight): 0 or 1 for the 1-bit fonts, coverage
	// 0..15 for the 4-bit one (any non-zero value counts as set in a 1-bit font). The file
	// grows to hold the glyph; fewer pixels leave the rest clear.
	void SetGlyph(int index, std::span<const std::uint8_t> pixels);
	// The same from rows of text: '.' or ' ' clear, '#' set (coverage 15), a hex digit
	// that coverage (1 for any non-zero digit in a 1-bit font).
	void SetGlyphRows(int index, std::initializer_list<std::string_view> rows);
	// Makes the file hold at least `count` glyphs (blank ones added).
	void Reserve(int count);

	// The whole file.
	const std::string &Bytes() const { return bytes_; }

private:
	int size_;
	bool full_;
	std::string bytes_;
};

} // namespace orvel::test
