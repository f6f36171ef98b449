// The font engine's files, glyph look-up and the two renderers that draw through cached
// glyph cells: the wrapping renderer and the scrolled one-line renderer.
#include "gfx/DrawFont.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "gfx/Blit16.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/TextRecord.h"
#include "platform/Files.h"
#include "text/ChineseCodePage.h"

namespace orvel {

namespace {

// Draws text through a cache of ready-coloured glyph cells, kept apart by glyph size and width. A
// public draw call records its text, packs its arguments and offers them to the frame journal,
// which either keeps the draw for later or lets it run at once; both ways lead to the same
// dispatcher and renderers. The box and scrolled renderers turn bytes into glyph offsets, fetch or
// render a cell and copy it with a transparent key colour. Font files must be loaded and a target
// set before anything appears, and the target, code page and cells are state shared by these
// draws.
struct FontCacheShape {
	int Entries;
	std::int32_t CellW, CellH;
};
// Full width 12 and 16 pixels, half width (16-pixel glyphs for both sizes).
constexpr FontCacheShape kFontCacheShapes[TDrawFont::GlyphCacheCount]
    = { { 400, 14, 14 }, { 400, 18, 18 }, { 100, 10, 18 } };

// Size, kind and depth of each block in load order.
struct FontBlockFile {
	// Kind is 0 for half width and 1 for full width; Big is 0 for 1-bit and 1 for 4-bit glyphs.
	// The three together make the file name.
	std::int32_t Size, Kind, Big;
};
// The row number is the TFontBlock value, so the rows must stay in that enum's order: row 3 (16,
// 1, 0) is Font16Full and is read from CM1616.fnt.
constexpr FontBlockFile kFontBlockFiles[TDrawFont::FontBlockCount] = {
	{ 12, 0, 0 },
	{ 12, 1, 0 },
	{ 16, 0, 0 },
	{ 16, 1, 0 },
	{ 24, 0, 1 },
	{ 24, 1, 1 },
};

// Bytes below 33 at both ends only: such a text draws nothing at all.
bool FontTextIsBlank(std::string_view text)
{
	// The cast matters where char is signed: bytes from 128 up would be negative there and count
	// as blank. An empty text is blank too.
	return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<std::uint8_t>(ch) < 33; });
}

// Reading past the end gives 0, so callers can look at byte i + 1 of the last character without a
// test of their own.
std::uint8_t FontByteAt(std::string_view text, std::size_t i)
{
	return i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
}

// Resets the program-wide colour key even when a copy throws.
class CellKeyScope {
public:
	// The key goes back to 0 at the end, not to its earlier value, so these scopes must not be
	// nested or opened inside a blit that set a key itself.
	CellKeyScope() { BlitColorKey = TDrawFont::CellKeyColour; }
	~CellKeyScope() { BlitColorKey = 0; }
	CellKeyScope(const CellKeyScope &) = delete;
	CellKeyScope &operator=(const CellKeyScope &) = delete;
};

// Clip edges are worked out in 64 bits, since scroll, box width and place can add up beyond 32
// bits, and are narrowed here without wrapping round.
std::int32_t FontClampToInt32(std::int64_t v)
{
	return static_cast<std::int32_t>(std::clamp<std::int64_t>(
	    v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A cell of wrapped cell text: the character at byte At, its cell's top-left corner
// relative to the text's point, and the cell's size.
struct WrappedCell {
	std::size_t At;
	bool Pair;
	std::int64_t X, Y;
	std::int32_t W, H;
};

// The cells of text wrapped at BoxWidth, in the order they are drawn; `f` returns false
// to stop. Double-byte cells are Size + 2 square; single bytes always take the 16-pixel
// half-width cells (10 x 18), lifted 2 pixels in 12-pixel text. A cell sits one pixel up
// and left of the pen.
template <class F>
void ForEachWrappedCell(
    std::int32_t Size, std::string_view Text, std::int32_t BoxWidth, std::int32_t LineHeight, std::int32_t Spacing, F &&f)
{
	const bool small = Size == 12;
	const std::int32_t cellW = Size + 2, halfCellW = TDrawFont::HalfWidth(Size) + 2;
	constexpr std::int32_t half16CellW = 10, half16CellH = 18;
	std::int64_t adv = 0, lineY = 0;
	std::size_t i = 0;
	while (i < Text.size()) {
		const bool pair = IsBig5PairBytes(FontByteAt(Text, i), FontByteAt(Text, i + 1));
		const std::int32_t w = pair ? cellW : half16CellW;
		// The test uses the cell's width, not the pen's step. Single bytes in 12-pixel text are 10
		// wide but step 8, so in a box of 24 the third one (16 + 10) wraps. The test runs once per
		// character, so a box narrower than a cell still ends; it merely puts every character on a
		// new line, the first included.
		if (adv + w + Spacing > BoxWidth) {
			lineY += LineHeight;
			adv = 0;
		}
		// The glyph sits at (1, 1) in its cell, so the shift of one pixel puts the glyph itself at
		// the pen.
		const WrappedCell cell { i, pair, adv - 1, lineY - 1 - (!pair && small ? 2 : 0), w, pair ? Size + 2 : half16CellH };
		if (!f(cell)) return;
		i += pair ? 2 : 1;
		// With Size 16 and Spacing -2 a pair steps 16 and a single byte 8; with Size 12 and
		// Spacing 0 they step 14 and 8.
		adv += (pair ? cellW : halfCellW) + Spacing;
	}
}

} // namespace

// Glyphs lie in the file in code order without a header, so an offset is the glyph's index times
// its byte size. Codes outside the table also give 0, which the cell renderers treat as a blank
// that still takes up room.
std::int32_t GlyphOffset(std::uint8_t First, std::uint8_t Second, std::int32_t Size, bool Full, std::int32_t CodePage)
{
	if (!Full) {
		// A 16-pixel half-width glyph takes 16 bytes, so 'A' (65) starts at (65 - 32) * 16 = 528.
		const std::int32_t bytes = (Size * (Size / 2) + 7) / 8;
		return First >= 32 && First <= 127 ? (First - 32) * bytes : 0;
	}
	if (CodePage < 0 || CodePage >= static_cast<std::int32_t>(CodePageRanges.size())) return 0;
	const std::int32_t bytes = (Size * Size + 7) / 8;
	const TCodePageRange &row = CodePageRanges[static_cast<std::size_t>(CodePage)];
	if (First < row.LeadLow || First > row.LeadHigh) return 0;
	// The + 2 makes both ranges inclusive: row 0 has 63 + 94 = 157 trails for each lead. It also
	// lets row 3's reversed second range (0x01 to 0x00) count as no codes.
	const std::int32_t perLead = (row.Trail1High - row.Trail1Low) + (row.Trail2High - row.Trail2Low) + 2;
	const std::int32_t leadBase = (First - row.LeadLow) * perLead;
	std::int32_t index;
	// The second trail range follows directly on the first, without the gap between their codes.
	// In row 0 at 16 pixels, A4 40 has index 3 * 157 = 471 and offset 15072, and A4 A1 has index
	// 471 + 63 = 534 and offset 17088.
	if (Second >= row.Trail1Low && Second <= row.Trail1High)
		index = leadBase + (Second - row.Trail1Low);
	else if (Second >= row.Trail2Low && Second <= row.Trail2High)
		index = leadBase + (row.Trail1High - row.Trail1Low + 1) + (Second - row.Trail2Low);
	else
		return 0;
	return index * bytes;
}

void PlotGlyph(std::int32_t BufW, std::int32_t BufH, std::uint16_t *Buf, std::span<const std::uint8_t> Glyph,
    std::int32_t X0, std::int32_t Y0, std::uint16_t Colour, std::int32_t GlyphW, std::int32_t GlyphH)
{
	PlotGlyphWithin(BufW, BufH, Buf, Glyph, X0, Y0, Colour, GlyphW, GlyphH, nullptr);
}

void PlotGlyphWithin(std::int32_t BufW, std::int32_t BufH, std::uint16_t *Buf, std::span<const std::uint8_t> Glyph,
    std::int32_t X0, std::int32_t Y0, std::uint16_t Colour, std::int32_t GlyphW, std::int32_t GlyphH,
    const JournalRect *part)
{
	// A negative origin drops the whole glyph; it is not cut at the left or top.
	if (Buf == nullptr || X0 < 0 || Y0 < 0 || GlyphW <= 0 || GlyphH <= 0) return;
	// The bits to read are limited by the span as well as by the glyph's size, so a short or empty
	// span cannot be read past its end.
	const std::int64_t bits = std::min<std::int64_t>(std::int64_t { GlyphW } * GlyphH, std::int64_t(Glyph.size()) * 8);
	// The glyph's rows and columns that land in the buffer, and in the part.
	std::int64_t r0 = 0, r1 = std::min<std::int64_t>(GlyphH, std::int64_t { BufH } - Y0);
	std::int64_t c0 = 0, c1 = std::min<std::int64_t>(GlyphW, std::int64_t { BufW } - X0);
	// The part is in buffer coordinates; taking off X0 and Y0 turns it into glyph rows and
	// columns. Parts that do not meet the glyph leave an empty range, and the loops do nothing.
	if (part != nullptr) {
		r0 = std::max<std::int64_t>(r0, std::int64_t { part->top } - Y0);
		r1 = std::min<std::int64_t>(r1, std::int64_t { part->bottom } - Y0);
		c0 = std::max<std::int64_t>(c0, std::int64_t { part->left } - X0);
		c1 = std::min<std::int64_t>(c1, std::int64_t { part->right } - X0);
	}
	for (std::int64_t r = r0; r < r1; ++r) {
		for (std::int64_t c = c0; c < c1; ++c) {
			// Rows are not padded to whole bytes, so the bit number runs on from row to row. The
			// highest bit of a byte comes first: bit 10 is byte 1, mask 0x20.
			const std::int64_t bit = r * GlyphW + c;
			if (bit >= bits) return; // the glyph's bytes end
			if ((Glyph[static_cast<std::size_t>(bit >> 3)] & (0x80u >> (bit & 7))) != 0)
				Buf[(Y0 + r) * std::int64_t { BufW } + X0 + c] = Colour;
		}
	}
}

TDrawFont::TDrawFont(std::string_view FontDir)
{
	// The entry counts are fixed here, before any draw: the round-robin step divides by them, and
	// pointers to entries rely on the vectors not growing.
	for (int k = 0; k < GlyphCacheCount; ++k)
		Caches_[static_cast<std::size_t>(k)].Entries.resize(static_cast<std::size_t>(kFontCacheShapes[k].Entries));
	CodePage = 0;
	LoadFontFiles(FontDir);
}

TDrawFont::~TDrawFont()
{
	FreeFontBuffers();
	FreeGlyphCaches();
}

// The precision pads each number to two digits: half width at 12 pixels gives EM0612.fnt, full
// width at 24 gives CQ2424.fnt, or SCQ2424.fnt on a simplified-Chinese system.
std::string TDrawFont::FontFileName(std::int32_t Size, std::int32_t Kind, std::int32_t Big)
{
	if (Kind < 0 || Kind > 1 || Big < 0 || Big > 1) return {};
	const std::int32_t glyphW = Kind == 1 ? Size : HalfWidth(Size);
	char digits[32];
	std::snprintf(digits, sizeof digits, "%.2d%.2d.fnt", glyphW, Size);
	std::string name = std::string(Kind == 1 ? "C" : "E") + (Big == 1 ? "Q" : "M") + digits;
	if (Kind == 1 && IsSimplifiedChineseLocale()) name.insert(0, "S");
	return name;
}

void TDrawFont::LoadFontFiles(std::string_view FontDir)
{
	std::string folder(FontDir);
	if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
	for (int b = 0; b < FontBlockCount; ++b) {
		const FontBlockFile &f = kFontBlockFiles[b];
		// A file that cannot be read leaves its block as it was; the other files are still tried.
		if (auto bytes = platform::TryReadGameFile(folder + FontFileName(f.Size, f.Kind, f.Big)))
			Blocks_[static_cast<std::size_t>(b)] = std::move(*bytes);
	}
	// The journal's key for a text holds no font bytes, so it would take the same text in a new
	// font for an unchanged draw unless told here.
	TheFrameJournal().SourcesChanged();
}

void TDrawFont::FreeFontBuffers()
{
	TheFrameJournal().SourcesChanged();
	// Swapping with a fresh string gives the memory back, where clear() would usually keep it
	// reserved.
	for (std::string &block : Blocks_)
		std::string().swap(block);
}

// The buffer stays the caller's: only the pointer is stored, so it must outlive the draws made on
// it, the held ones included.
void TDrawFont::SetTarget(std::int32_t width, std::int32_t height, std::uint16_t *bits)
{
	Width = width;
	Height = height;
	Bits = bits;
}

void TDrawFont::FreeGlyphCaches()
{
	// Entries are reset in place and their number stays the same, so the round-robin step still
	// has a size to divide by.
	for (GlyphCache &cache : Caches_)
		for (TGlyphCacheEntry &entry : cache.Entries)
			entry = TGlyphCacheEntry {};
}

void TDrawFont::DrawText(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth,
    std::int32_t LineHeight, TColor Colour, TColor Colour2, std::uint8_t Style)
{
	// Recorded before the journal decides, so the text is on record even when its pixels are drawn
	// later or not at all.
	RecordDrawnText(Bits, X, Y, Text);
	const TextDraw draw { TextEntry::Box, X, Y, BoxWidth, LineHeight, Colour, Colour2, Style, 0 };
	DrawJournaled(draw, Text);
}

void TDrawFont::DrawTextSmall(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth,
    std::int32_t LineHeight, TColor Colour, TColor Colour2, std::uint8_t Style)
{
	RecordDrawnText(Bits, X, Y, Text);
	const TextDraw draw { TextEntry::BoxSmall, X, Y, BoxWidth, LineHeight, Colour, Colour2, Style, 0 };
	DrawJournaled(draw, Text);
}

void TDrawFont::DrawTextScrolled(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth,
    TColor Colour, TColor Colour2, std::uint8_t Style, std::int32_t ScrollX)
{
	RecordDrawnText(Bits, X, Y, Text);
	const TextDraw draw { TextEntry::Scrolled, X, Y, BoxWidth, 0, Colour, Colour2, Style, ScrollX };
	DrawJournaled(draw, Text);
}

void TDrawFont::DrawStyledText(
    std::int32_t X, std::int32_t Y, std::string_view Text, TColor Colour, TColor Colour2, std::uint8_t Style)
{
	// Unknown styles leave before the text is recorded. The box and scrolled calls let them
	// through instead, and their cells come out fully transparent.
	if (Style > 5) return;
	RecordDrawnText(Bits, X, Y, Text);
	const TextDraw draw { TextEntry::Styled, X, Y, 0, 0, Colour, Colour2, Style, 0 };
	DrawJournaled(draw, Text);
}

void TDrawFont::DrawBigStyledText(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth,
    std::int32_t LineHeight, TColor Colour, TColor Colour2, std::uint8_t Style)
{
	if (Text.empty() || Style > 5) return;
	RecordDrawnText(Bits, X, Y, Text);
	const TextDraw draw { TextEntry::Big, X, Y, BoxWidth, LineHeight, Colour, Colour2, Style, 0 };
	DrawJournaled(draw, Text);
}

JournalRect TDrawFont::TextBounds(const TextDraw &draw, std::string_view Text) const
{
	const auto n = static_cast<std::int64_t>(Text.size());
	switch (draw.Entry) {
	case TextEntry::Box:
	case TextEntry::BoxSmall: {
		// The cells themselves: a text's box is often far wider and taller than its words.
		if (FontTextIsBlank(Text) || CodePage != 0) return {};
		const bool small = draw.Entry == TextEntry::BoxSmall;
		std::int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
		// Size and spacing must match what DrawNow passes to the renderer, or the bounds would
		// miss pixels. The text is not blank here, so at least one cell replaces the extreme start
		// values.
		ForEachWrappedCell(small ? 12 : 16, Text, draw.BoxWidth, draw.LineHeight, small ? 0 : -2,
		    [&](const WrappedCell &cell) {
			    left = std::min(left, cell.X);
			    top = std::min(top, cell.Y);
			    right = std::max(right, cell.X + cell.W);
			    bottom = std::max(bottom, cell.Y + cell.H);
			    return true;
		    });
		return TheFrameJournal().Bounds(Bits, Width,
		    JournalRect::Spanned(draw.X + left, draw.Y + top, draw.X + right, draw.Y + bottom));
	}
	case TextEntry::Styled:
		// 6 pixels a byte, 12 rows, and the style passes one pixel around them.
		return TheFrameJournal().Bounds(Bits, Width,
		    JournalRect::Spanned(std::int64_t { draw.X } - 1, std::int64_t { draw.Y } - 1,
		        std::int64_t { draw.X } + 6 * n + 1, std::int64_t { draw.Y } + 13));
	case TextEntry::Scrolled:
	case TextEntry::Big:
		break;
	}
	// Wide of the mark on purpose: every face's cells (24 pixels at most), the style
	// passes' shifts and a cell placed one pixel up and left fit in the margin; text in a
	// box wraps at most once a character.
	constexpr std::int64_t margin = 64, cell = 24;
	const std::int64_t box = std::max(draw.BoxWidth, 0);
	const std::int64_t line = std::max<std::int64_t>(std::abs(std::int64_t { draw.LineHeight }), cell);
	std::int64_t top = draw.Y - margin, bottom = draw.Y + cell + margin;
	// Lines may run upwards when the line height is negative, so the room for them goes on that
	// side. For 5 bytes at line height 30 the bottom is Y + 24 + 64 + 150 = Y + 238.
	if (draw.Entry == TextEntry::Big) {
		top -= draw.LineHeight < 0 ? n * line : 0;
		bottom += draw.LineHeight < 0 ? 0 : n * line;
	}
	return TheFrameJournal().Bounds(
	    Bits, Width, JournalRect::Spanned(std::int64_t { draw.X } - margin, top, draw.X + box + margin, bottom));
}

void TDrawFont::DrawJournaled(const TextDraw &draw, std::string_view Text)
{
	// The glyphs come from the font files, which report their changes; the cached cells
	// are the same pixels drawn again.
	const std::int32_t width = Width, height = Height, codePage = CodePage;
	std::uint16_t *const bits = Bits;
	const bool held = JournalTake(
	    JournalOp::Text, [&] { return TextBounds(draw, Text); }, bits, nullptr, true,
	    [&] {
		    // The closure owns a copy of the text, since the view's bytes may be gone later. It
		    // keeps only a plain pointer to this object, which must therefore outlive the draws
		    // held for it.
		    return [this, draw, width, height, bits, codePage, text = std::string(Text)] {
			    // A held draw borrows the object's target and code page and puts the current ones
			    // back, so drawing late does not disturb whoever set them since.
			    const std::int32_t w = Width, h = Height, page = CodePage;
			    std::uint16_t *const b = Bits;
			    SetTarget(width, height, bits);
			    CodePage = codePage;
			    DrawNow(draw, text);
			    SetTarget(w, h, b);
			    CodePage = page;
		    };
	    },
	    this, width, height, bits, codePage, draw.Entry, draw.X, draw.Y, draw.BoxWidth, draw.LineHeight, draw.Colour,
	    draw.Colour2, draw.Style, draw.ScrollX, Text);
	if (held) return;
	if (!TheFrameJournal().Intercepts() || !TheFrameJournal().InTarget(bits)) {
		DrawNow(draw, Text);
		return;
	}
	// Keyed as one draw: the cell copies inside are not draws of their own.
	const JournalInnerDraws inner;
	// The scope object above must live until this call returns, so it needs its name; an unnamed
	// temporary would end before the draw.
	DrawNow(draw, Text);
}

void TDrawFont::DrawNow(const TextDraw &draw, std::string_view Text)
{
	switch (draw.Entry) {
	case TextEntry::Box:
		// Spacing -2 lets neighbouring 18-pixel cells overlap by their two border columns, so
		// full-width characters step exactly 16.
		DrawTextCore(
		    16, draw.X, draw.Y, Text, draw.BoxWidth, draw.LineHeight, draw.Colour, draw.Colour2, draw.Style, -2);
		return;
	case TextEntry::BoxSmall:
		DrawTextCore(
		    12, draw.X, draw.Y, Text, draw.BoxWidth, draw.LineHeight, draw.Colour, draw.Colour2, draw.Style, 0);
		return;
	case TextEntry::Scrolled:
		DrawScrolledCore(draw.X, draw.Y, Text, draw.BoxWidth, draw.Colour, draw.Colour2, draw.Style, draw.ScrollX, -2);
		return;
	case TextEntry::Styled:
		DrawStyledNow(draw.X, draw.Y, Text, draw.Colour, draw.Colour2, draw.Style);
		return;
	case TextEntry::Big:
		DrawBigStyledNow(draw.X, draw.Y, Text, draw.BoxWidth, draw.LineHeight, draw.Colour, draw.Colour2, draw.Style);
		return;
	}
}

// The span points into the block's own string, so it is good only until that block is freed or
// loaded again. The end is checked in 64 bits so that a large offset cannot wrap.
std::span<const std::uint8_t> TDrawFont::GlyphBytes(TFontBlock block, std::int64_t offset, std::int32_t bytes) const
{
	const std::string &data = Blocks_[static_cast<std::size_t>(block)];
	if (offset < 0 || bytes <= 0 || offset + bytes > static_cast<std::int64_t>(data.size())) return {};
	return { reinterpret_cast<const std::uint8_t *>(data.data()) + offset, static_cast<std::size_t>(bytes) };
}

std::span<const std::uint8_t> TDrawFont::CellGlyphBits(const CellGlyph &glyph, std::uint8_t style) const
{
	if (glyph.Offset == 0 || style > 5) return {};
	return GlyphBytes(glyph.Block, glyph.Offset, (glyph.GlyphW * glyph.GlyphH + 7) / 8);
}

const JournalRect *TDrawFont::PartRedrawn() const
{
	JournalClip &clip = ActiveJournalClip;
	if (clip.target == nullptr || clip.target != Bits) return nullptr;
	// Setting this tells the journal that the draw keeps to the part, so only a renderer that
	// really does so may call this method.
	clip.honoured = true;
	return &clip.rect;
}

bool TDrawFont::RenderCell(
    TGlyphCacheEntry &entry, const CellGlyph &glyph, std::uint16_t c1, std::uint16_t c2, std::uint8_t style)
{
	// This test comes before any field is written, so a failed entry cannot match a later look-up.
	if (CellGlyphMissing(glyph, style)) return false; // the entry stays marked -1
	const std::span<const std::uint8_t> bits = CellGlyphBits(glyph, style);
	entry.Offset = glyph.Offset;
	entry.Colour = c1;
	entry.Colour2 = c2;
	entry.Style = style;
	const std::int32_t cellW = glyph.GlyphW + 2, cellH = glyph.GlyphH + 2;
	// Rows padded to whole 8-byte blocks, as the cell buffers always were.
	const std::size_t rowBytes = static_cast<std::size_t>(cellW) * 2;
	// An 18-pixel row is 36 bytes, rounded up to 40, so the cell takes 720 bytes. The padding only
	// lengthens the buffer: pixels are plotted and copied at a pitch of cellW, and the spare ones
	// stay at the end.
	const std::size_t bytes = (rowBytes % 8 == 0 ? rowBytes : (rowBytes + 7) / 8 * 8) * static_cast<std::size_t>(cellH);
	if (entry.Cell.size() != bytes / 2) entry.Cell.assign(bytes / 2, 0);
	std::uint16_t *cell = entry.Cell.data();
	const std::size_t cellPixels = static_cast<std::size_t>(cellW) * static_cast<std::size_t>(cellH);
	// A reused slot still holds its former glyph; this clears it and makes whatever is not plotted
	// transparent.
	std::fill(cell, cell + cellPixels, CellKeyColour);
	++RenderedCells_;
	// Blanks count as rendered, so they are cached like other glyphs. A space thus gets neither
	// the bottom line of style 4 nor the filled ground of style 5.
	if (glyph.Offset == 0 || style > 5) return true;
	auto plot = [&](std::int32_t x, std::int32_t y, std::uint16_t colour) {
		PlotGlyph(cellW, cellH, cell, bits, x, y, colour, glyph.GlyphW, glyph.GlyphH);
	};
	switch (style) {
	// A shadow below and to the right. Plotted at 2, the glyph ends exactly at the edge of a cell
	// two pixels larger than itself.
	case 1:
		plot(2, 2, c2);
		plot(1, 2, c2);
		break;
	// The glyph is plotted at its eight neighbouring positions, 0 to 2 on both axes, which uses up
	// the one-pixel border.
	case 2: {
		static constexpr int kOutline[8][2]
		    = { { -1, 0 }, { -1, -1 }, { 0, -1 }, { 1, -1 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 1 } };
		for (const auto &d : kOutline)
			plot(1 + d[0], 1 + d[1], c2);
		break;
	}
	case 4:
		std::fill(cell + static_cast<std::size_t>(cellH - 1) * static_cast<std::size_t>(cellW), cell + cellPixels, c2);
		break;
	case 5:
		std::fill(cell, cell + cellPixels, c2);
		break;
	default:
		break;
	}
	// Plotted last so that the main colour covers the shadow, outline or ground; styles 0 and 3
	// have nothing but this.
	plot(1, 1, c1);
	return true;
}

// Colours and style are part of the key because they are baked into the cell. The block is not,
// which holds only as long as each cache serves a single block. The returned entry may be
// overwritten by a later miss, so copy it before asking for another.
const TGlyphCacheEntry *TDrawFont::GetGlyphCache(
    const CellGlyph &glyph, std::uint16_t c1, std::uint16_t c2, std::uint8_t style, bool &failed)
{
	failed = false;
	GlyphCache &cache = Caches_[static_cast<std::size_t>(glyph.Cache)];
	for (const TGlyphCacheEntry &entry : cache.Entries) {
		if (entry.Offset == glyph.Offset && entry.Colour == c1 && entry.Colour2 == c2 && entry.Style == style)
			return &entry;
	}
	// Slots are replaced in turn however often they are used. The counter moves first, so a new
	// cache of 400 fills 1 to 399 and then 0.
	cache.Counter = (cache.Counter + 1) % static_cast<int>(cache.Entries.size());
	TGlyphCacheEntry &entry = cache.Entries[static_cast<std::size_t>(cache.Counter)];
	// Real offsets are never negative, so -1 keeps a half-made entry from being found if rendering
	// fails or throws.
	entry.Offset = -1;
	if (!RenderCell(entry, glyph, c1, c2, style)) {
		failed = true;
		return nullptr;
	}
	return &entry;
}

void TDrawFont::CopyCell(const TGlyphCacheEntry &entry, std::int32_t cellW, std::int32_t cellH, std::int64_t x,
    std::int64_t y, const TRect &part)
{
	// A zeroed entry that matched a blank key has no cell: nothing to copy.
	if (entry.Cell.empty() || Bits == nullptr || Width <= 0 || Width > std::numeric_limits<std::int32_t>::max() / 2)
		return;
	if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max()
	    || y < std::numeric_limits<std::int32_t>::min() || y > std::numeric_limits<std::int32_t>::max())
		return;
	CellKeyScope key;
	KeyBlt16(Width, Height, Bits, entry.Cell.data(), Width * 2, cellW * 2, static_cast<std::int32_t>(x),
	    static_cast<std::int32_t>(y), part, cellH);
}

void TDrawFont::DrawTextCore(std::int32_t Size, std::int32_t X, std::int32_t Y, std::string_view Text,
    std::int32_t BoxWidth, std::int32_t LineHeight, TColor Colour, TColor Colour2, std::uint8_t Style,
    std::int32_t Spacing)
{
	if (FontTextIsBlank(Text) || CodePage != 0) return;
	const bool small = Size == 12;
	// Colours are reduced to 16 bits before the look-up, so shades that give the same pixel share
	// a cell.
	const std::uint16_t c1 = ColorToRgb565(Colour), c2 = ColorToRgb565(Colour2);
	const JournalRect *part = PartRedrawn();
	ForEachWrappedCell(Size, Text, BoxWidth, LineHeight, Spacing, [&](const WrappedCell &cell) {
		const std::uint8_t b = FontByteAt(Text, cell.At);
		// Single bytes always use the 16-pixel half-width glyphs.
		const CellGlyph glyph = cell.Pair
		    ? CellGlyph { small ? CacheFull12 : CacheFull16, small ? Font12Full : Font16Full, Size, Size,
			      GlyphOffset(b, FontByteAt(Text, cell.At + 1), Size, true, CodePage) }
		    : CellGlyph { CacheHalf16, Font16Half, 8, 16, GlyphOffset(b, 0, 16, false, CodePage) };
		const std::int64_t x = std::int64_t { X } + cell.X, y = std::int64_t { Y } + cell.Y;
		if (part != nullptr
		    && !(x < part->right && part->left < x + cell.W && y < part->bottom && part->top < y + cell.H)) {
			// Beside the part drawn again: no cell to look up, but a glyph the font lacks
			// still ends the text here.
			return !CellGlyphMissing(glyph, Style);
		}
		bool failed = false;
		const TGlyphCacheEntry *entry = GetGlyphCache(glyph, c1, c2, Style, failed);
		if (failed) return false;
		// The cell is copied straight after the look-up, before another miss can reuse its slot.
		CopyCell(*entry, cell.W, cell.H, x, y, TRect { 0, 0, cell.W, cell.H });
		return true;
	});
}

void TDrawFont::DrawScrolledCore(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t BoxWidth,
    TColor Colour, TColor Colour2, std::uint8_t Style, std::int32_t ScrollX, std::int32_t Spacing)
{
	if (FontTextIsBlank(Text) || CodePage != 0) return;
	const std::int32_t cellW = 18, halfCellW = 10, cellH = 18;
	// Eight pixels a byte, and a pair's step of 18 - 2 = 16 is two bytes' worth, so a character's
	// place in the line is simply its byte index times 8.
	const std::int64_t halfStep = halfCellW + Spacing;
	const std::uint16_t c1 = ColorToRgb565(Colour), c2 = ColorToRgb565(Colour2);
	auto pairAt = [&](std::size_t at) { return IsBig5PairBytes(FontByteAt(Text, at), FontByteAt(Text, at + 1)); };

	// Start with the character that straddles the window's left edge.
	std::size_t i = 0;
	// With ScrollX 20 and single bytes, byte 3 starts at 24, so drawing starts with byte 2, which
	// covers 16 to 24. Scrolling past the whole text leaves i at its end and draws nothing.
	if (ScrollX > 0) {
		std::size_t j = 0;
		while (j < Text.size()) {
			j += pairAt(j) ? 2 : 1;
			if (halfStep * static_cast<std::int64_t>(j) >= ScrollX) break;
			i = j;
		}
	}
	std::int64_t adv = 0;
	while (i < Text.size()) {
		const bool pair = pairAt(i);
		const std::int32_t w = pair ? cellW : halfCellW;
		// A pair may start anywhere up to the right edge and is cut there, while a single byte is
		// drawn only if its whole step fits.
		if (pair ? adv > BoxWidth : adv + halfCellW + Spacing > BoxWidth) return;
		const std::uint8_t b = FontByteAt(Text, i);
		const CellGlyph glyph = pair
		    ? CellGlyph { CacheFull16, Font16Full, 16, 16, GlyphOffset(b, FontByteAt(Text, i + 1), 16, true, CodePage) }
		    : CellGlyph { CacheHalf16, Font16Half, 8, 16, GlyphOffset(b, 0, 16, false, CodePage) };
		bool failed = false;
		const TGlyphCacheEntry *entry = GetGlyphCache(glyph, c1, c2, Style, failed);
		if (failed) return;
		// ClipScrolledCell: cut the cell at the window's edges.
		const std::int64_t step = w + Spacing;
		const std::int64_t place = static_cast<std::int64_t>(i) * halfStep;
		std::int64_t cut = 0;
		TRect part { 0, 0, w, cellH };
		// With place 16 and ScrollX 20 the first 4 columns are left out: the part is 4 to 8 and
		// cut is -4.
		if (place < ScrollX) {
			part = TRect { FontClampToInt32(ScrollX - place), 0, FontClampToInt32(step), cellH };
			cut = place - ScrollX;
		}
		// In a box of 40 without scrolling, a pair at 32 would end at 48, so only its first 16 - 8
		// = 8 columns are kept.
		if (place + step > std::int64_t { ScrollX } + BoxWidth)
			part = TRect { 0, 0, FontClampToInt32(step - (place + step - ScrollX - BoxWidth)), cellH };
		CopyCell(*entry, w, cellH, std::int64_t { X } + adv - 1, std::int64_t { Y } - 1, part);
		adv += w + Spacing;
		// The columns cut at the left take no room in the window, so the pen goes back by them: 8
		// - 4 = 4 in the case above, and the next character joins on without a gap.
		if (cut < 0) adv += cut;
		i += pair ? 2 : 1;
	}
}

} // namespace orvel
