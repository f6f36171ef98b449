// A game folder with the six font files written by the fixture font writer, for the font
// engine and text entry point tests. Every printable single-byte glyph and every listed
// double-byte glyph is a single dot at its top-left pixel; glyph 0 of each file is a full
// block, so a renderer that wrongly draws it shows at once.
#pragma once

#include <memory>
#include <string>

#include "gfx/BlitTestCanvas.h"
#include "gfx/DrawFont.h"
#include "support/FixtureFont.h"
#include "support/TempDir.h"

namespace orvel::test {

// The double-byte pair whose glyph number is n.
inline std::string PairForIndex(int n)
{
	const int pos = n % 157;
	const int lead = 0xA1 + n / 157;
	const int trail = pos < 63 ? 0x40 + pos : 0xA1 + pos - 63;
	return { static_cast<char>(lead), static_cast<char>(trail) };
}

// The character the tests use most: 0xA4 0x40.
inline const std::string kBig5Char = "\xA4\x40";

struct FontTestFolder {
	TempDir Dir;
	FixtureFont Half12 { 12, false }, Full12 { 12, true }, Half16 { 16, false }, Full16 { 16, true };
	FixtureFont Half24 { 24, false }, Full24 { 24, true };

	FontTestFolder()
	{
		for (FixtureFont *f : All()) {
			Fill(*f, 0, true);
			const int count = f == &Half12 || f == &Half16 || f == &Half24 ? 96 : 480;
			for (int i = 1; i < count; ++i)
				Fill(*f, i, false);
		}
	}
	std::array<FixtureFont *, 6> All() { return { &Half12, &Full12, &Half16, &Full16, &Half24, &Full24 }; }

	// A full block (glyph 0) or a single dot at the glyph's top-left.
	static void Fill(FixtureFont &f, int index, bool block)
	{
		std::vector<std::uint8_t> px(static_cast<std::size_t>(f.GlyphWidth() * f.GlyphHeight()), block ? 15 : 0);
		px[0] = 15;
		f.SetGlyph(index, px);
	}

	// Writes the files (all, or all but the skipped one) and returns a font loaded from them.
	std::unique_ptr<TDrawFont> Load(const FixtureFont *skip = nullptr)
	{
		for (FixtureFont *f : All())
			if (f != skip) Dir.Write("Font/" + f->FileName(), f->Bytes());
		Scope = std::make_unique<ScopedGameFolder>(Dir.Path());
		return std::make_unique<TDrawFont>("Font");
	}

	std::unique_ptr<ScopedGameFolder> Scope;
};

inline constexpr TColor kTextWhite = 0xFFFFFF;
inline constexpr TColor kTextRed = 0x0000FF;
inline constexpr std::uint16_t kTextRed565 = 0xF800;
inline constexpr std::uint16_t kTextWhite565 = 0xFFFF;

// A canvas the font draws on (made its target).
struct FontTarget {
	Canvas Px;
	explicit FontTarget(TDrawFont &font, int w = 200, int h = 60)
	    : Px(w, h)
	{
		font.SetTarget(w, h, Px.Bits());
	}
};

// The x positions in row y where the canvas is not `background`.
inline std::vector<int> LitColumns(const Canvas &c, int y, std::uint16_t background = 0)
{
	std::vector<int> xs;
	for (int x = 0; x < c.W; ++x)
		if (c.At(x, y) != background) xs.push_back(x);
	return xs;
}

} // namespace orvel::test
