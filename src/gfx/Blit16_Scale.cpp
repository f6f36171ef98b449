// Scaled blits (nearest-pixel copy and keyed stretch, the palette stretch of sprite
// layers), the wave blit and the two scratch blocks.
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "gfx/Blit16.h"
#include "gfx/Blit16_Clip.h"
#include "gfx/FrameJournal.h"
#include "platform/AppState.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

// Scales, waves and buffers blocks of pixels. ScaleCopy16 and StretchBlt16 share ScaleBlit, which
// walks the destination and lets one ScaleStepper per axis name the source pixel;
// PaletteStretchBlt16 instead samples in whole hundredths, clips the caller's rects in place and
// picks a row loop by mode. WaveBlt16 shifts source rows sideways in a scratch block and hands
// that block to AddBlt16 or BlendBlt16. Scratch blocks live in two file-wide slots that keep their
// memory between calls until a slot is refilled or BlitShutdown16 runs. The 128-bit type holds
// products that can outgrow 64 bits.
__extension__ typedef __int128 ScaleWide;

// Nearest-pixel sampling at destination pixel centres: index i of dstLen maps to
// floor((2i + 1) x srcLen / (2 dstLen)), stepped with remainders instead of divisions.
struct ScaleStepper {
	// Pos is the source index and Rem / Den the fraction left over, with 0 <= Rem < Den. For 3
	// source pixels over 5, Den is 10, Step 0 and RemStep 6; Rem runs 3, 9, 5, 1, 7 and Pos 0, 0,
	// 1, 2, 2.
	std::int64_t Pos, Rem, Step, RemStep, Den;

	// Can start at any index, so a clipped blit samples the same pixels as an unclipped one.
	// dstLen must be above zero, and srcLen and first not negative, or Rem would leave its range.
	ScaleStepper(std::int64_t srcLen, std::int64_t dstLen, std::int64_t first)
	    : Den(2 * dstLen)
	{
		const ScaleWide num = static_cast<ScaleWide>(2 * first + 1) * srcLen;
		Pos = static_cast<std::int64_t>(num / Den);
		Rem = static_cast<std::int64_t>(num % Den);
		Step = srcLen / dstLen;
		RemStep = 2 * (srcLen % dstLen);
	}
	void Advance()
	{
		Pos += Step;
		Rem += RemStep;
		// One carry is enough: RemStep is twice a remainder of dstLen and so below Den, which
		// keeps the sum under 2 * Den.
		if (Rem >= Den) {
			++Pos;
			Rem -= Den;
		}
	}
};

template <bool Keyed>
void ScaleBlit(std::uint16_t *DestBits, const std::uint16_t *SrcBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    const TRect &DestRect, const TRect &SrcRect, std::int32_t DestHeight, std::int32_t SrcHeight)
{
	if (platform::IsAppMinimised() || DestBits == nullptr || SrcBits == nullptr) return;
	const std::int64_t dstW = DestRect.Width(), dstH = DestRect.Height();
	const std::int64_t srcW = SrcRect.Width(), srcH = SrcRect.Height();
	if (dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0) return;
	const std::int64_t destCols = blit16::PitchPixels(DestPitch), destRows = blit16::RowsOrUnbounded(DestHeight);
	const std::int64_t srcCols = blit16::PitchPixels(SrcPitch), srcRows = blit16::RowsOrUnbounded(SrcHeight);
	// Clipping limits the indexes and leaves the rects alone, so the scale stays that of the full
	// rects. With Left -5 the loop starts at i 5 and samples just as the sixth pixel of the whole
	// blit would.
	const std::int64_t i0 = std::max<std::int64_t>(0, -std::int64_t { DestRect.Left });
	const std::int64_t i1 = std::min<std::int64_t>(dstW, destCols - DestRect.Left);
	const std::int64_t j0 = std::max<std::int64_t>(0, -std::int64_t { DestRect.Top });
	const std::int64_t j1 = std::min<std::int64_t>(dstH, destRows - DestRect.Top);
	if (i1 <= i0 || j1 <= j0) return;
	const std::uint16_t key = BlitColorKey;
	ScaleStepper rows(srcH, dstH, j0);
	for (std::int64_t j = j0; j < j1; ++j, rows.Advance()) {
		const std::int64_t sy = SrcRect.Top + rows.Pos;
		// Positions outside the source are skipped and leave the destination as it was. The
		// steppers advance in the for headers, so continue doesn't put them out of step.
		if (sy < 0 || sy >= srcRows) continue;
		const std::uint16_t *srcRow = SrcBits + sy * srcCols;
		std::uint16_t *dstRow = DestBits + (DestRect.Top + j) * destCols;
		ScaleStepper cols(srcW, dstW, i0);
		for (std::int64_t i = i0; i < i1; ++i, cols.Advance()) {
			const std::int64_t sx = SrcRect.Left + cols.Pos;
			if (sx < 0 || sx >= srcCols) continue;
			const std::uint16_t p = srcRow[sx];
			// Without Keyed the key colour is copied like any other.
			if (!Keyed || p != key) dstRow[DestRect.Left + i] = p;
		}
	}
}

// Shrinks a length by e x num / den (truncated toward zero), saturated to int32.
std::int32_t PaletteClipShift(std::int64_t value, std::int64_t e, std::int64_t num, std::int64_t den)
{
	// A positive e moves a left or top edge inwards, a negative one a right or bottom edge back.
	// With 50 source pixels over 100, cutting 10 columns moves the source edge by 10 * 50 / 100 =
	// 5.
	const ScaleWide shifted = value + static_cast<ScaleWide>(e) * num / den;
	return static_cast<std::int32_t>(std::clamp<ScaleWide>(shifted, INT32_MIN, INT32_MAX));
}

// Blends one pixel for modes 2 to 4, with a from 0 to 31. Mode 2 mixes the palette colour over the
// destination, 3 adds the scaled palette colour to it, and 4 mixes the palette colour with T and
// ignores D.
template <std::uint8_t Mode>
std::uint16_t PaletteModePixel(
    std::uint32_t P, std::uint32_t D, std::uint32_t T, std::uint32_t a, const std::uint32_t (&masks)[3])
{
	std::uint32_t out = 0;
	for (const std::uint32_t F : masks) {
		std::uint32_t v;
		// The weights sum to 31 while the shift divides by 32, so blue 31 over blue 31 at a 31
		// gives 30.
		if constexpr (Mode == 2)
			v = (((D & F) * (31 - a)) >> 5) + (((P & F) * a) >> 5);
		else if constexpr (Mode == 3)
			v = (((P & F) * a) >> 5) + (D & F);
		else
			v = (((P & F) * (31 - a)) >> 5) + (((T & F) * a) >> 5);
		// Channels are computed in place under their masks, so a sum can pass its field. In mode
		// 3, blue 20 at a 16 adds 10 to a destination of 25, and 35 is held at 31. The & F then
		// drops fraction bits that slid below the field.
		if (v >= F) v = F;
		out |= v & F;
	}
	return static_cast<std::uint16_t>(out);
}

// A clipped palette blit: destination rows at Dest (Stride pixels apart), source column
// Src.Left + RatioX x i / 100 for column i, row alike.
struct PaletteRows {
	std::uint16_t *Dest;
	std::int64_t Stride;
	const std::uint8_t *Src;
	std::int64_t SrcPitch, SrcRows;
	const std::uint16_t *Palette;
	TRect DestRect, SrcRect;
	// Hundredths of a source pixel per destination pixel, taken from the sizes before clipping.
	std::int64_t RatioX, RatioY;
	// T matters only in mode 4, A in modes 2 to 4.
	std::uint32_t T, A;
	std::uint32_t Masks[3];
};

// Straight: RatioX is 100, so column i reads Src.Left + i and the columns outside the
// source row are cut once instead of tested per pixel.
template <std::uint8_t Mode, bool Straight> void DrawPaletteRows(const PaletteRows &p)
{
	const std::int64_t width = p.DestRect.Width(), left = p.SrcRect.Left;
	std::int64_t from = 0, to = width;
	if constexpr (Straight) {
		from = std::max<std::int64_t>(0, -left);
		to = std::min<std::int64_t>(width, p.SrcPitch - left);
		if (to <= from) return;
	}
	const std::int64_t stepWhole = p.RatioX / 100, stepPart = p.RatioX % 100;
	for (std::int64_t j = 0; j < p.DestRect.Height(); ++j) {
		const std::int64_t sy = p.SrcRect.Top + p.RatioY * j / 100;
		if (sy < 0 || sy >= p.SrcRows) continue;
		const std::uint8_t *srcRow = p.Src + sy * p.SrcPitch;
		std::uint16_t *dstRow = p.Dest + (p.DestRect.Top + j) * p.Stride + p.DestRect.Left;
		// RatioX x i / 100 stepped as a whole and a hundredths part.
		std::int64_t whole = 0, part = 0;
		for (std::int64_t i = from; i < to; ++i) {
			std::int64_t sx;
			if constexpr (Straight) {
				sx = left + i;
			} else {
				sx = left + whole;
				// Stepped before the range test, whose continue would otherwise freeze the
				// position. At RatioX 150, sx - left runs 0, 1, 3, 4. stepPart is at most 99, so
				// one carry per column is enough.
				whole += stepWhole;
				part += stepPart;
				if (part >= 100) ++whole, part -= 100;
				if (sx < 0 || sx >= p.SrcPitch) continue;
			}
			// The index is a source byte and is not checked, so Palette must cover every value the
			// source uses, up to 256 entries.
			const std::uint16_t P = p.Palette[srcRow[sx]];
			// Palette colour 0 is transparent past mode 0; a figure's rows mix the two, so
			// the keyed copy selects instead of branching.
			if constexpr (Mode == 0)
				dstRow[i] = P;
			else if constexpr (Mode == 1)
				dstRow[i] = P != 0 ? P : dstRow[i];
			else if (P != 0)
				dstRow[i] = PaletteModePixel<Mode>(P, dstRow[i], p.T, p.A, p.Masks);
		}
	}
}

// The rows of a mode from 0 to 4.
template <bool Straight> void DrawPaletteRowsIn(std::uint8_t mode, const PaletteRows &p)
{
	// Indexed without a check, because PaletteStretchBlt16 turns away modes above 4. A new mode
	// needs both an entry here and a higher limit there.
	static constexpr void (*kByMode[])(const PaletteRows &)
	    = { &DrawPaletteRows<0, Straight>, &DrawPaletteRows<1, Straight>, &DrawPaletteRows<2, Straight>,
		      &DrawPaletteRows<3, Straight>, &DrawPaletteRows<4, Straight> };
	kByMode[mode](p);
}

// Size is the byte count asked for, and 0 marks a slot as free. Memory is made of 64-bit words,
// which gives callers 8-byte alignment.
struct ScratchSlot {
	std::unique_ptr<std::uint64_t[]> Memory;
	std::int32_t Size = 0;
	double Stamp = 0;
};

ScratchSlot g_scratchSlots[2];

void *AllocateScratchSlot(ScratchSlot &slot, std::int32_t size)
{
	slot.Size = size;
	// The old block is freed before the new one is requested, so the two never coexist. If the
	// allocation throws, Size is set while Memory is null, which is why GetScratchBuffer tests
	// both.
	slot.Memory.reset();
	slot.Stamp = platform::TickCount();
	// Rounds up to whole words, 17 bytes to 3, and leaves the contents uninitialised.
	slot.Memory = std::make_unique_for_overwrite<std::uint64_t[]>((static_cast<std::size_t>(size) + 7) / 8);
	return slot.Memory.get();
}

// Where a scaled blit into DestRect writes, for the frame journal.
JournalRect ScaledBounds(const std::uint16_t *DestBits, std::int32_t DestPitch, const TRect &DestRect)
{
	return TheFrameJournal().Bounds(DestBits, blit16::PitchPixels(DestPitch),
	    JournalRect::Spanned(DestRect.Left, DestRect.Top, DestRect.Right, DestRect.Bottom));
}

} // namespace

// The opaque variant: pixels of the key colour are copied too. The pointer and size tests sit in
// ScaleBlit, after the journal has seen the call.
void ScaleCopy16(std::uint16_t *DestBits, const std::uint16_t *SrcBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    const TRect &DestRect, const TRect &SrcRect, std::int32_t DestHeight, std::int32_t SrcHeight)
{
	if (JournalCall(JournalOp::ScaleCopy, LazyJournalBounds(ScaledBounds, DestBits, DestPitch, DestRect), DestBits,
	        SrcBits, &ScaleCopy16, DestBits, SrcBits, DestPitch, SrcPitch, DestRect, SrcRect, DestHeight, SrcHeight))
		return;
	ScaleBlit<false>(DestBits, SrcBits, DestPitch, SrcPitch, DestRect, SrcRect, DestHeight, SrcHeight);
}

// The keyed variant: source pixels equal to BlitColorKey leave the destination untouched.
void StretchBlt16(std::uint16_t *DestBits, const std::uint16_t *SrcBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    const TRect &DestRect, const TRect &SrcRect, std::int32_t DestHeight, std::int32_t SrcHeight)
{
	if (JournalCall(JournalOp::StretchBlt, LazyJournalBounds(ScaledBounds, DestBits, DestPitch, DestRect), DestBits,
	        SrcBits, &StretchBlt16, DestBits, SrcBits, DestPitch, SrcPitch, DestRect, SrcRect, DestHeight, SrcHeight))
		return;
	ScaleBlit<true>(DestBits, SrcBits, DestPitch, SrcPitch, DestRect, SrcRect, DestHeight, SrcHeight);
}

void PaletteStretchBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits,
    const std::uint8_t *SrcBits, const std::uint16_t *Palette, std::int32_t DestPitch, std::int32_t SrcPitch,
    TRect &DestRect, TRect &SrcRect, std::uint8_t Mode, std::uint32_t Color, bool Is565, std::int32_t SrcHeight)
{
	// There is no JournalCall in this function, so it draws straight away.
	JournalBypass(DestBits);
	if (platform::IsAppMinimised() || DestBits == nullptr || SrcBits == nullptr || Palette == nullptr || Mode > 4
	    || SrcPitch <= 0)
		return;
	const std::int64_t dstW = DestRect.Width(), dstH = DestRect.Height();
	const std::int64_t srcW = SrcRect.Width(), srcH = SrcRect.Height();
	if (dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0) return;
	// Fixed before clipping changes the rects, so a cut sprite keeps its scale. The division
	// truncates: 2 pixels over 3 give 66, and 201 over 200 still give 100.
	const std::int64_t ratioX = srcW * 100 / dstW, ratioY = srcH * 100 / dstH;
	// Alpha is reduced to 5 bits for the blend weights: 128 becomes 16 and 255 becomes 31.
	const std::uint32_t a = (Color >> 24) >> 3;
	const std::uint32_t T = ArgbToPixel(Color, Is565);

	const std::int64_t destCols = std::min<std::int64_t>(DestWidth, blit16::PitchPixels(DestPitch));
	if (DestRect.Left < 0) {
		// The shift uses the exact srcW / dstW, not ratioX, and must read DestRect.Left before the
		// next line clears it.
		SrcRect.Left = PaletteClipShift(SrcRect.Left, -std::int64_t { DestRect.Left }, srcW, dstW);
		DestRect.Left = 0;
	}
	if (DestRect.Top < 0) {
		SrcRect.Top = PaletteClipShift(SrcRect.Top, -std::int64_t { DestRect.Top }, srcH, dstH);
		DestRect.Top = 0;
	}
	// The row loops take their extent from DestRect and never read the source's right or bottom
	// edge; moving those edges serves the emptiness test and the journal clip below.
	if (DestRect.Right > destCols) {
		const std::int64_t e = DestRect.Right - destCols;
		SrcRect.Right = PaletteClipShift(SrcRect.Right, -e, srcW, dstW);
		DestRect.Right = static_cast<std::int32_t>(destCols);
	}
	if (DestRect.Bottom > DestHeight) {
		const std::int64_t e = std::int64_t { DestRect.Bottom } - DestHeight;
		SrcRect.Bottom = PaletteClipShift(SrcRect.Bottom, -e, srcH, dstH);
		DestRect.Bottom = DestHeight;
	}
	if (DestRect.Right <= DestRect.Left || DestRect.Bottom <= DestRect.Top || SrcRect.Right <= SrcRect.Left
	    || SrcRect.Bottom <= SrcRect.Top)
		return;
	// A scaled one samples from where it starts: only an unscaled one clips exactly.
	if (srcW == dstW && srcH == dstH && !blit16::ClipUnscaledToJournal(DestBits, DestRect, SrcRect)) return;

	const PaletteRows rows { DestBits, blit16::PitchPixels(DestPitch), SrcBits, SrcPitch,
		blit16::RowsOrUnbounded(SrcHeight), Palette, DestRect, SrcRect, ratioX, ratioY, T, a,
		{ Is565 ? 0xF800u : 0x7C00u, Is565 ? 0x07E0u : 0x03E0u, 0x001Fu } };
	// At 100 the column index is exactly Left + i, which also holds for sizes such as 201 over
	// 200.
	if (ratioX == 100 && blit16::PaletteStraightColumns)
		DrawPaletteRowsIn<true>(Mode, rows);
	else
		DrawPaletteRowsIn<false>(Mode, rows);
}

void WaveBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t SrcWidth, std::int32_t SrcHeight, std::int32_t X, std::int32_t Y, std::int32_t Period,
    std::int32_t Amplitude, std::int32_t Phase, std::uint8_t Level, bool AddMode)
{
	if (JournalCall(JournalOp::WaveBlt, JournalRect::Whole(), DestBits, SrcBits, &WaveBlt16, DestWidth, DestHeight,
	        DestBits, SrcBits, SrcWidth, SrcHeight, X, Y, Period, Amplitude, Phase, Level, AddMode))
		return;
	// Its blend of the wave's scratch rows is part of this one draw.
	const JournalInnerDraws inner;
	if (platform::IsAppMinimised() || DestBits == nullptr || SrcBits == nullptr || SrcWidth <= 0 || SrcHeight <= 0)
		return;
	// Amplitude columns are added on each side to leave room for the sway.
	const std::int64_t workWidth = std::int64_t { SrcWidth } + 2 * std::int64_t { Amplitude };
	const std::int64_t workHeight = SrcHeight;
	const std::int64_t bytes = workWidth * workHeight * 2 + 16;
	// Keeps the scratch size within int32 and, as there is at least one row, workWidth * 2 as
	// well.
	if (workWidth <= 0 || bytes > INT32_MAX) return;
	auto *work = static_cast<std::uint16_t *>(GetScratchBuffer(static_cast<std::int32_t>(bytes)));
	// The block can hold an earlier call's pixels, and the shifted rows don't cover the margins.
	std::memset(work, 0, static_cast<std::size_t>(bytes));

	const std::int64_t period = Period;
	std::int64_t segStart = 0, segEnd = period, mid = segStart + (segEnd - segStart) / 2, amp = Amplitude, seg = 0;
	const std::int64_t phase = Phase % (2 * period + 1); // never zero: the divisor is odd
	for (std::int64_t r = 0; r < SrcHeight; ++r) {
		if (r + phase >= segEnd) {
			++seg;
			segStart = period * seg;
			segEnd = segStart + period;
			mid = segStart + (segEnd - segStart) / 2;
			// Odd segments bend the other way, so the sway alternates between right and left.
			amp = seg % 2 == 0 ? Amplitude : -std::int64_t { Amplitude };
		}
		double t = 0;
		std::int64_t off = 0;
		double pos = 0;
		// Walks a quadratic curve in steps of 0.02 until its rounded position reaches the row.
		// With Period 100, Amplitude 8 and phase 0, row 50 stops near t 0.5 with off 4 and lands
		// at col 12, so the sway peaks at half of Amplitude.
		while (static_cast<double>(r + phase) > pos) {
			t += 0.02;
			// Ends the search when pos can't reach the row, as with Period 0, where pos stays 0.
			if (t > 5.0) break;
			off = static_cast<std::int64_t>(std::nearbyint(2 * t * (1 - t) * static_cast<double>(amp)));
			pos = std::nearbyint((1 - t) * (1 - t) * static_cast<double>(segStart) + t * t * static_cast<double>(segEnd)
			    + 2 * t * (1 - t) * static_cast<double>(mid));
		}
		// The row lands at column Amplitude + off; whatever falls outside the work row is cut.
		const std::int64_t col = Amplitude + off;
		// A negative col drops leading source pixels, and to stops the copy at the work row's end,
		// so no row writes into its neighbour.
		const std::int64_t from = std::max<std::int64_t>(0, -col);
		const std::int64_t to = std::min<std::int64_t>(SrcWidth, workWidth - col);
		if (to > from)
			std::memcpy(work + r * workWidth + col + from, SrcBits + r * SrcWidth + from,
			    static_cast<std::size_t>(to - from) * 2);
	}
	const TRect whole { 0, 0, static_cast<std::int32_t>(workWidth), static_cast<std::int32_t>(workHeight) };
	const std::int64_t destPitch = std::int64_t { DestWidth } * 2;
	if (destPitch > INT32_MAX || destPitch <= 0) return;
	const std::int32_t workPitch = static_cast<std::int32_t>(workWidth * 2);
	// Takes the left margin back off X, so a row with off 0 lands exactly at X.
	const auto left
	    = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t { X } - Amplitude, INT32_MIN, INT32_MAX));
	if (AddMode)
		AddBlt16(DestWidth, DestHeight, DestBits, work, static_cast<std::int32_t>(destPitch), workPitch, left, Y, whole,
		    Level, static_cast<std::int32_t>(workHeight));
	else
		BlendBlt16(DestWidth, DestHeight, DestBits, work, static_cast<std::int32_t>(destPitch), workPitch, left, Y,
		    whole, Level, static_cast<std::int32_t>(workHeight));
}

// The slots own the memory: callers must not free it, and a pointer dies when its slot is refilled
// or shut down. A block of exactly the same size is returned again with its old contents, so two
// requests of one size share memory.
void *GetScratchBuffer(std::int32_t Size)
{
	const std::int32_t size = std::max<std::int32_t>(Size, 0);
	try {
		for (ScratchSlot &slot : g_scratchSlots) {
			if (slot.Size == size && slot.Memory) return slot.Memory.get();
		}
		for (ScratchSlot &slot : g_scratchSlots) {
			if (slot.Size == 0) return AllocateScratchSlot(slot, size);
		}
		// Both slots hold other sizes here; the one stamped later gives up its block, slot 0 on a
		// tie.
		ScratchSlot &recent = g_scratchSlots[1].Stamp > g_scratchSlots[0].Stamp ? g_scratchSlots[1] : g_scratchSlots[0];
		return AllocateScratchSlot(recent, size);
	} catch (const std::bad_alloc &) {
		// A second try, which frees slot 0's block first. If this fails too, the exception reaches
		// the caller.
		return AllocateScratchSlot(g_scratchSlots[0], size);
	}
}

// Assigning empty slots frees both blocks, so pointers from GetScratchBuffer end here. A later
// request allocates afresh.
void BlitShutdown16()
{
	// Back to the start-up state: the blocks would be freed at exit anyway.
	for (ScratchSlot &slot : g_scratchSlots)
		slot = ScratchSlot {};
}

} // namespace orvel
