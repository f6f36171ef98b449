// The bitmap font engine TDrawFont: six headerless font files (1-bit glyphs at 12 and 16
// pixels, 4-bit anti-aliased glyphs at 24), the cached-cell renderers (wrapping and
// scrolled) and the direct renderers (one-line 12-pixel and wrapped 24-pixel text), all
// drawing RGB565 pixels onto one target buffer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/GfxTypes.h"

namespace orvel {

struct JournalRect;

// Lead byte, highest lead, then two trail ranges (low, high) of each code-page row.
struct TCodePageRange {
	std::uint8_t LeadLow, LeadHigh, Trail1Low, Trail1High, Trail2Low, Trail2High;
};
inline constexpr std::array<TCodePageRange, 4> CodePageRanges { {
	{ 0xA1, 0xFE, 0x40, 0x7E, 0xA1, 0xFE },
	{ 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 },
	{ 0x81, 0xFC, 0x40, 0x7E, 0x80, 0xFC },
	{ 0x89, 0xFE, 0x21, 0xFE, 0x01, 0x00 },
} };

// Byte offset of a 1-bit glyph in its font file; 0 (the file's first glyph) is drawn as
// nothing by the cell renderers. Half width: codes 32..127.
std::int32_t GlyphOffset(std::uint8_t First, std::uint8_t Second, std::int32_t Size, bool Full, std::int32_t CodePage);

// Plots the set bits of a 1-bit glyph (a continuous bit stream) at X0, Y0 of a BufW x BufH
// buffer (pitch BufW x 2), cut at the right and bottom edges.
void PlotGlyph(std::int32_t BufW, std::int32_t BufH, std::uint16_t *Buf, std::span<const std::uint8_t> Glyph,
    std::int32_t X0, std::int32_t Y0, std::uint16_t Colour, std::int32_t GlyphW, std::int32_t GlyphH);
// PlotGlyph whose writes also keep inside part (edges exclusive), when one is given.
void PlotGlyphWithin(std::int32_t BufW, std::int32_t BufH, std::uint16_t *Buf, std::span<const std::uint8_t> Glyph,
    std::int32_t X0, std::int32_t Y0, std::uint16_t Colour, std::int32_t GlyphW, std::int32_t GlyphH,
    const JournalRect *part);

// One cached glyph picture: (glyph width + 2) x (glyph height + 2) pixels, the glyph at
// (1, 1); pixels of 0x0841 are transparent when the cell is copied.
struct TGlyphCacheEntry {
	std::int32_t Offset = 0; // -1: about to be filled
	std::uint32_t Colour = 0;
	std::uint32_t Colour2 = 0;
	std::uint8_t Style = 0;
	std::vector<std::uint16_t> Cell;
};

class TDrawFont {
public:
	enum TFontBlock : int { Font12Half, Font12Full, Font16Half, Font16Full, Font24Half, Font24Full, FontBlockCount };
	enum TGlyphCacheKind : int { CacheFull12, CacheFull16, CacheHalf16, GlyphCacheCount };

	static constexpr std::uint16_t CellKeyColour = 0x0841;

	// Loads the font files from FontDir, a game-folder name such as "Font".
	explicit TDrawFont(std::string_view FontDir);
	~TDrawFont();
	TDrawFont(const TDrawFont &) = delete;
	TDrawFont &operator=(const TDrawFont &) = delete;

	// Reads the six files in block order; a missing file leaves its block empty.
	void LoadFontFiles(std::string_view FontDir);
	void FreeFontBuffers();
	// The file name of a block: kind letter (E half, C full), depth letter (M 1-bit, Q 4-bit),
	// glyph width and height; "S" before full-width names on a simplified-Chinese system.
	// A Kind or Big above 1 gives an empty name.
	static std::string FontFileName(std::int32_t Size, std::int32_t Kind, std::int32_t Big);

	// The buffer drawn on: Width x Height RGB565 pixels, pitch Width x 2.
	void SetTarget(std::int32_t Width, std::int32_t Height, std::uint16_t *Bits);

	// 16-pixel text in a box, broken onto further lines (full width 16, single byte 8).
	void DrawText(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth, std::int32_t LineHeight,
	    TColor Colour, TColor Colour2, std::uint8_t Style);
	// 12-pixel text in a box (full width 14; single bytes use the 16-pixel glyphs, 8 wide).
	void DrawTextSmall(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth,
	    std::int32_t LineHeight, TColor Colour, TColor Colour2, std::uint8_t Style);
	// One line of 16-pixel text seen through a BoxWidth window scrolled left by ScrollX.
	void DrawTextScrolled(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth, TColor Colour,
	    TColor Colour2, std::uint8_t Style, std::int32_t ScrollX);
	// One line of 12-pixel text plotted straight onto the target, 6 pixels per byte.
	void DrawStyledText(
	    std::int32_t X, std::int32_t Y, std::string_view Text, TColor Colour, TColor Colour2, std::uint8_t Style);
	// 24-pixel anti-aliased text blended onto the target, wrapped after the box width.
	void DrawBigStyledText(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth,
	    std::int32_t LineHeight, TColor Colour, TColor Colour2, std::uint8_t Style);

	static std::int32_t HalfWidth(std::int32_t Size) { return Size / 2; }
	// Frees every cell and zeroes every entry (the round-robin counters run on).
	void FreeGlyphCaches();

	std::int32_t Width = 0;
	std::int32_t Height = 0;
	std::uint16_t *Bits = nullptr;
	// Code-page row of the full-width index; always 0 (any other value draws nothing).
	std::int32_t CodePage = 0;

	const std::string &FontData(TFontBlock block) const { return Blocks_[block]; }
	const TGlyphCacheEntry &CacheEntry(TGlyphCacheKind kind, int index) const
	{
		return Caches_[kind].Entries[static_cast<std::size_t>(index)];
	}
	// How many glyph cells have been rendered so far (a cache miss renders one).
	std::int64_t RenderedCellCount() const { return RenderedCells_; }

private:
	// The text entry points, for the frame journal's key and its held draw.
	enum class TextEntry : std::uint8_t { Box, BoxSmall, Scrolled, Styled, Big };
	struct TextDraw {
		TextEntry Entry;
		std::int32_t X, Y, BoxWidth, LineHeight;
		TColor Colour, Colour2;
		std::uint8_t Style;
		std::int32_t ScrollX;
	};
	// Draws now, or leaves the draw to the frame journal (which runs DrawNow later on this
	// target, or never when the frame is still).
	void DrawJournaled(const TextDraw &draw, std::string_view Text);
	// Where the draw may write, for the frame journal.
	JournalRect TextBounds(const TextDraw &draw, std::string_view Text) const;
	void DrawNow(const TextDraw &draw, std::string_view Text);
	void DrawStyledNow(
	    std::int32_t X, std::int32_t Y, std::string_view Text, TColor Colour, TColor Colour2, std::uint8_t Style);
	void DrawBigStyledNow(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth,
	    std::int32_t LineHeight, TColor Colour, TColor Colour2, std::uint8_t Style);
	struct GlyphCache {
		std::vector<TGlyphCacheEntry> Entries;
		int Counter = 0;
	};
	// One character of a cell renderer: where its glyph comes from and how big its cell is.
	struct CellGlyph {
		TGlyphCacheKind Cache;
		TFontBlock Block;
		std::int32_t GlyphW, GlyphH, Offset;
	};

	void DrawTextCore(std::int32_t Size, std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth,
	    std::int32_t LineHeight, TColor Colour, TColor Colour2, std::uint8_t Style, std::int32_t Spacing);
	void DrawScrolledCore(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth, TColor Colour,
	    TColor Colour2, std::uint8_t Style, std::int32_t ScrollX, std::int32_t Spacing);
	// The cached cell of a glyph in these colours and style, rendered on a miss; nullptr
	// when the glyph cannot be drawn (its entry is then left marked -1).
	const TGlyphCacheEntry *GetGlyphCache(
	    const CellGlyph &glyph, std::uint16_t c1, std::uint16_t c2, std::uint8_t style, bool &failed);
	bool RenderCell(
	    TGlyphCacheEntry &entry, const CellGlyph &glyph, std::uint16_t c1, std::uint16_t c2, std::uint8_t style);
	// The bits a cell's glyph is plotted from: none for glyph 0 and for styles that plot
	// nothing, and none when the font lacks the glyph (CellGlyphMissing).
	std::span<const std::uint8_t> CellGlyphBits(const CellGlyph &glyph, std::uint8_t style) const;
	// The font lacks the glyph: its cell cannot be made, which ends the text there.
	bool CellGlyphMissing(const CellGlyph &glyph, std::uint8_t style) const
	{
		return glyph.Offset != 0 && style <= 5 && CellGlyphBits(glyph, style).empty();
	}
	// Copies a cell's rectangle to a target point with the cell key colour transparent.
	void CopyCell(const TGlyphCacheEntry &entry, std::int32_t cellW, std::int32_t cellH, std::int64_t x, std::int64_t y,
	    const TRect &part);
	// The glyph's bytes, or an empty span when its block does not hold it.
	std::span<const std::uint8_t> GlyphBytes(TFontBlock block, std::int64_t offset, std::int32_t bytes) const;

	// Direct renderers.
	void DrawGlyphLine(std::string_view Text, std::int32_t X, std::int32_t Y, TColor Colour);
	void DrawAAText(std::int32_t BoxWidth, std::int32_t LineHeight, std::string_view Text, std::int32_t X,
	    std::int32_t Y, TColor Colour);
	void BlendGlyph4(
	    std::span<const std::uint8_t> glyph, std::int32_t glyphW, std::int32_t penX, std::int32_t penY, TColor Colour);
	void FillTargetRows(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, std::uint16_t pixel);
	// While a partial frame draws the text again into this target: the part it may write
	// (the draw keeps to it), else nullptr.
	const JournalRect *PartRedrawn() const;

	std::array<std::string, FontBlockCount> Blocks_;
	std::array<GlyphCache, GlyphCacheCount> Caches_;
	std::int64_t RenderedCells_ = 0;
};

} // namespace orvel
