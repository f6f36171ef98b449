// Rectangle fills, half blends, alpha fills, frames and lines on a buffer whose rows are
// BufWidth pixels (the alpha fill takes its own pitch).
#include <cstring>
#include <utility>

#include "gfx/Blit16.h"
#include "gfx/Blit16_Clip.h"
#include "gfx/Blit16_Lanes.h"
#include "gfx/FrameJournal.h"
#include "platform/AppState.h"

namespace orvel {

// Fills, blends and outlines rectangles in 16-bit buffers. The calls that take a TRect share one
// path: reject an unusable buffer, put the caller's corners in order in place, offer the call to
// the frame journal, and draw only when the journal declines it. Corners become an inclusive
// RectRange clipped to the buffer; opaque work goes through FillRange, while blends run a kernel
// over a BlitSpan through RunFillKernel. The globals PixelFormat565, BlitColorKey and
// ActiveJournalClip are read at drawing time, so they steer the result as much as the arguments
// do.
void ZeroPixels16(std::uint16_t *Bits, std::size_t Count)
{
	if (Bits != nullptr && Count != 0) std::memset(Bits, 0, Count * sizeof(std::uint16_t));
}

namespace {

// The buffer colour of a TColor in the current pixel format.
std::uint16_t RectPixelOf(TColor Color)
{
	const std::uint16_t p = ColorToRgb565(Color);
	return PixelFormat565 ? p : Rgb565To555(p);
}

// Swaps inside the caller's own TRect, so the new order is still there after the drawing call.
// Left 9 and Right 3 become 3 and 9, which as inclusive corners cover 7 columns. It has to run
// before RectBounds or ClipInclusive see the rect, since a reversed pair would come out as an
// empty range.
void OrderRectCorners(TRect &Rect)
{
	if (Rect.Left > Rect.Right) std::swap(Rect.Left, Rect.Right);
	if (Rect.Top > Rect.Bottom) std::swap(Rect.Top, Rect.Bottom);
}

// An inclusive range of columns x0..x1 and rows y0..y1 clipped to the buffer.
struct RectRange {
	// 64-bit, so that ends such as X + Length - 1 and widths such as x1 - x0 + 1 can't overflow
	// for 32-bit input.
	std::int64_t x0, y0, x1, y1;
	// Both ends are included, so x0 == x1 is one column and not an empty range.
	bool Empty() const { return x1 < x0 || y1 < y0; }
};

// A shape wholly outside comes out with its ends crossed: columns 700..710 on a 640-wide buffer
// give x0 700 and x1 639, which Empty reports. Test Empty before turning the result into sizes or
// pointers.
RectRange ClipInclusive(
    std::int32_t BufWidth, std::int32_t BufHeight, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b)
{
	return RectRange { std::max<std::int64_t>(l, 0), std::max<std::int64_t>(t, 0),
		std::min<std::int64_t>(r, std::int64_t { BufWidth } - 1),
		std::min<std::int64_t>(b, std::int64_t { BufHeight } - 1) };
}

// A range in the frame journal's target, kept inside a partial frame's part being drawn.
RectRange ClipRangeToJournal(const void *Bits, const RectRange &range)
{
	JournalClip &clip = ActiveJournalClip;
	// Only the buffer that is the clip's target is cut. The clip's right and bottom are exclusive,
	// hence the - 1 where they meet the inclusive x1 and y1.
	if (clip.target == nullptr || Bits != clip.target) return range;
	// Set even when the cut leaves nothing to draw, since it records that the clip was applied.
	clip.honoured = true;
	return RectRange { std::max<std::int64_t>(range.x0, clip.rect.left),
		std::max<std::int64_t>(range.y0, clip.rect.top),
		std::min<std::int64_t>(range.x1, std::int64_t { clip.rect.right } - 1),
		std::min<std::int64_t>(range.y1, std::int64_t { clip.rect.bottom } - 1) };
}

// Where a fill of range writes, for the frame journal.
JournalRect RangeBounds(const void *Bits, std::int32_t BufWidth, const RectRange &range)
{
	// An empty range must leave here, as its computed width or height would be zero or negative.
	if (range.Empty()) return {};
	return TheFrameJournal().Bounds(
	    Bits, BufWidth, JournalRect::Placed(range.x0, range.y0, range.x1 - range.x0 + 1, range.y1 - range.y0 + 1));
}

// The range must already lie inside the buffer; only the journal's limits are applied here. That
// cut comes before the Empty test because it can empty a range the buffer clip had left with
// pixels.
void FillRange(std::int32_t BufWidth, std::uint16_t *Bits, RectRange range, std::uint16_t pixel)
{
	range = ClipRangeToJournal(Bits, range);
	if (range.Empty()) return;
	for (std::int64_t y = range.y0; y <= range.y1; ++y) {
		std::uint16_t *row = Bits + y * BufWidth;
		// std::fill stops before its end pointer, so the inclusive x1 needs the + 1.
		std::fill(row + range.x0, row + range.x1 + 1, pixel);
	}
}

// Where a routine over the (ordered) corners of Rect writes.
JournalRect RectBounds(std::int32_t BufWidth, std::int32_t BufHeight, const std::uint16_t *Bits, const TRect &Rect)
{
	return RangeBounds(
	    Bits, BufWidth, ClipInclusive(BufWidth, BufHeight, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom));
}

bool RectBufferUsable(std::int32_t BufWidth, std::int32_t BufHeight, const std::uint16_t *Bits)
{
	return !platform::IsAppMinimised() && Bits != nullptr && BufWidth > 0 && BufHeight > 0;
}

// The fills as kernels of the whole-row loops, with the destination standing in as the
// source.
void RunFillKernel(blit16::BlitSpan span, std::uint16_t *Bits, std::int64_t stride, const auto &kernel)
{
	// Source and destination are the same buffer, so the source position must equal the
	// destination's to stay inside the clipped area, even though the fill kernels declare
	// ReadsSource false.
	span.SrcX = span.DstX;
	span.SrcY = span.DstY;
	blit16::RunKernelRows(span, Bits, stride, Bits, stride, kernel);
}

// Each channel the floor of the mean with the colour's: in the lanes, (d and k) plus half
// of (d xor k) with each field's lowest bit dropped first, so no bit crosses into the field
// below.
template <bool Is565> struct HalfBlendKernel {
	static constexpr bool ReadsSource = false;
	using F = blit16::Rgb16<Is565>;
	// Clears each field's lowest bit before the shift. For one field with d 5 and k 8, d & k is 0
	// and d ^ k is 13; without its low bit that is 12, halved 6, the floor of 13 / 2.
	static constexpr std::uint16_t HalfMask = Is565 ? 0xF7DE : 0x7BDE; // RGB555 has no bit 15
	// The colour is held twice, packed for Group and as single channels for Pixel. The channels
	// must already have the field widths of the target format.
	blit16::LaneValue ColorLanes;
	std::uint32_t Kr, Kg, Kb;

	HalfBlendKernel(std::uint32_t kr, std::uint32_t kg, std::uint32_t kb)
	    : ColorLanes(F::Pack(kr, kg, kb))
	    , Kr(kr)
	    , Kg(kg)
	    , Kb(kb)
	{
	}
	template <typename L>
	[[gnu::always_inline]] void Group(typename L::U &out, const std::uint16_t *d, const std::uint16_t *, int i) const
	{
		typename L::U dv, k;
		blit16::LoadGroup<L>(dv, d + i);
		ColorLanes.Get(k);
		out = (dv & k) + (((dv ^ k) & HalfMask) >> 1);
	}
	// Has to agree with Group bit for bit, or the result would depend on which of the two handled
	// a pixel.
	[[gnu::always_inline]] std::uint16_t Pixel(std::uint16_t, std::uint16_t p, int) const
	{
		return F::Pack((F::R(p) + Kr) >> 1, (F::G(p) + Kg) >> 1, (F::B(p) + Kb) >> 1);
	}
	void NextRow() { }
};

// InQuarters: an alpha that is a multiple of 4 (a fade's 128) takes the blend's shorter lanes.
template <bool Is565, bool KeepKey, bool InQuarters = false> struct AlphaFillKernel {
	static constexpr bool ReadsSource = false;
	blit16::LaneValue ColorLanes, KeyLanes;
	blit16::BlendLaneValues Blend;
	std::uint16_t Color, Key;
	std::uint32_t Alpha;

	// The top byte of argb is the alpha. One conversion feeds both the lanes and the single-pixel
	// Color, so Group and Pixel blend towards the same value.
	AlphaFillKernel(std::uint32_t argb, std::uint16_t key)
	    : ColorLanes(ArgbToPixel(argb, Is565))
	    , KeyLanes(key)
	    , Blend(argb >> 24, Is565)
	    , Color(ArgbToPixel(argb, Is565))
	    , Key(key)
	    , Alpha(argb >> 24)
	{
	}
	template <typename L>
	[[gnu::always_inline]] void Group(typename L::U &out, const std::uint16_t *d, const std::uint16_t *, int i) const
	{
		using U = typename L::U;
		U dv, color;
		blit16::LoadGroup<L>(dv, d + i);
		ColorLanes.Get(color);
		Blend.Blend<Is565, L, InQuarters>(out, color, dv);
		// Both the comparison and the kept value are the old destination, so a pixel that held the
		// key stays exactly the key and is not tinted.
		if constexpr (KeepKey) {
			U key;
			KeyLanes.Get(key);
			blit16::KeepWhereEqual(out, dv, key, dv);
		}
	}
	[[gnu::always_inline]] std::uint16_t Pixel(std::uint16_t, std::uint16_t d, int) const
	{
		if (KeepKey && d == Key) return d;
		return blit16::BlendPixel<Is565>(Color, d, Alpha);
	}
	void NextRow() { }
};

template <bool Is565>
void HalfBlendRange(std::int32_t BufWidth, std::uint16_t *Bits, const RectRange &range, std::uint32_t kr,
    std::uint32_t kg, std::uint32_t kb)
{
	if (range.Empty()) return;
	blit16::BlitSpan span;
	span.DstX = range.x0;
	span.DstY = range.y0;
	// The range has inclusive ends while the span takes sizes: columns 3..9 become W 7.
	span.W = range.x1 - range.x0 + 1;
	span.H = range.y1 - range.y0 + 1;
	RunFillKernel(span, Bits, BufWidth, HalfBlendKernel<Is565>(kr, kg, kb));
}

void HalfBlendRect(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, TRect &Rect, std::uint32_t kr,
    std::uint32_t kg565, std::uint32_t kb)
{
	if (!RectBufferUsable(BufWidth, BufHeight, Bits)) return;
	OrderRectCorners(Rect);
	const RectRange range
	    = ClipRangeToJournal(Bits, ClipInclusive(BufWidth, BufHeight, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom));
	// Green arrives with 6 bits and RGB555 has 5, so 63 becomes 31.
	if (PixelFormat565)
		HalfBlendRange<true>(BufWidth, Bits, range, kr, kg565, kb);
	else
		HalfBlendRange<false>(BufWidth, Bits, range, kr, kg565 >> 1, kb);
}

template <bool Is565>
void AlphaFillRows(
    const blit16::BlitSpan &span, std::uint16_t *Bits, std::int64_t stride, std::uint32_t color, bool keepKey)
{
	// The run-time choices become template arguments here, which keeps them out of the pixel
	// loops. BlitColorKey is passed in all four cases, but only the KeepKey kernels compare with
	// it.
	const bool quarters = blit16::BlendLaneValues::Quarters(color >> 24);
	if (keepKey && quarters)
		RunFillKernel(span, Bits, stride, AlphaFillKernel<Is565, true, true>(color, BlitColorKey));
	else if (keepKey)
		RunFillKernel(span, Bits, stride, AlphaFillKernel<Is565, true>(color, BlitColorKey));
	else if (quarters)
		RunFillKernel(span, Bits, stride, AlphaFillKernel<Is565, false, true>(color, BlitColorKey));
	else
		RunFillKernel(span, Bits, stride, AlphaFillKernel<Is565, false>(color, BlitColorKey));
}

} // namespace

void FillRect16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, TRect &Rect, TColor Color)
{
	if (!RectBufferUsable(BufWidth, BufHeight, Bits)) return;
	OrderRectCorners(Rect);
	// A true result ends the call, so no pixel may be written before this point. The journal gets
	// this function's address with its arguments, and bounds that rely on the corners being in
	// order.
	if (JournalCall(JournalOp::FillRect, LazyJournalBounds(RectBounds, BufWidth, BufHeight, Bits, Rect), Bits, nullptr,
	        &FillRect16, BufWidth, BufHeight, Bits, Rect, Color))
		return;
	FillRange(BufWidth, Bits, ClipInclusive(BufWidth, BufHeight, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom),
	    RectPixelOf(Color));
}

void BlendRectHalf16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, TRect &Rect, TColor Color)
{
	if (!RectBufferUsable(BufWidth, BufHeight, Bits)) return;
	OrderRectCorners(Rect);
	if (JournalCall(JournalOp::BlendRectHalf, LazyJournalBounds(RectBounds, BufWidth, BufHeight, Bits, Rect), Bits,
	        nullptr, &BlendRectHalf16, BufWidth, BufHeight, Bits, Rect, Color))
		return;
	// Red is the low byte, then green, then blue; they are cut to 5, 6 and 5 bits, so a full 255
	// gives 31, 63 and 31.
	HalfBlendRect(BufWidth, BufHeight, Bits, Rect, (Color & 0xFFu) >> 3, ((Color >> 8) & 0xFFu) >> 2,
	    ((Color >> 16) & 0xFFu) >> 3);
}

void BlendRectHalfRgb16(
    std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, TRect &Rect, std::uint16_t Color)
{
	if (!RectBufferUsable(BufWidth, BufHeight, Bits)) return;
	OrderRectCorners(Rect);
	if (JournalCall(JournalOp::BlendRectHalfRgb, LazyJournalBounds(RectBounds, BufWidth, BufHeight, Bits, Rect), Bits,
	        nullptr, &BlendRectHalfRgb16, BufWidth, BufHeight, Bits, Rect, Color))
		return;
	// Color is read as RGB565 whatever the buffer's format; HalfBlendRect narrows the green for
	// RGB555.
	HalfBlendRect(BufWidth, BufHeight, Bits, Rect, Color >> 11, (Color >> 5) & 63u, Color & 31u);
}

void FillRectAlpha16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, std::int32_t Pitch,
    std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, std::uint32_t Color, bool KeepKey)
{
	// One clip object serves both the journal bounds and the drawn span, so the two can't drift
	// apart.
	blit16::ClipOnce clip(Bits, blit16::PitchPixels(Pitch), [&](blit16::BlitSpan &span) {
		// Columns beyond the pitch would belong to the next row, so the smaller of the two widths
		// is the limit.
		const std::int64_t destW = std::min<std::int64_t>(BufWidth, blit16::PitchPixels(Pitch));
		return blit16::ClipPlaced(destW, BufHeight, blit16::kUnbounded, blit16::kUnbounded, X, Y, Width, Height, span);
	});
	if (JournalCall(JournalOp::FillRectAlpha, clip.LazyBounds(), Bits, nullptr, &FillRectAlpha16, BufWidth, BufHeight,
	        Bits, Pitch, X, Y, Width, Height, Color, KeepKey))
		return;
	blit16::BlitSpan span;
	// Unlike in the TRect calls, the minimised and null tests come after the journal has seen the
	// call.
	if (platform::IsAppMinimised() || Bits == nullptr || !clip.Draw(span)) return;
	if (PixelFormat565)
		AlphaFillRows<true>(span, Bits, blit16::PitchPixels(Pitch), Color, KeepKey);
	else
		AlphaFillRows<false>(span, Bits, blit16::PitchPixels(Pitch), Color, KeepKey);
}

void FrameRect16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, TRect &Rect, TColor Color,
    std::uint16_t LineWidth)
{
	if (!RectBufferUsable(BufWidth, BufHeight, Bits)) return;
	// Tested on the corners as passed, before they are put in order.
	if (Rect.Right < 0 || Rect.Left >= BufWidth || Rect.Bottom < 0 || Rect.Top >= BufHeight) return;
	OrderRectCorners(Rect);
	if (JournalCall(JournalOp::FrameRect, LazyJournalBounds(RectBounds, BufWidth, BufHeight, Bits, Rect), Bits, nullptr,
	        &FrameRect16, BufWidth, BufHeight, Bits, Rect, Color, LineWidth))
		return;
	if (LineWidth == 0) return;
	// Widened so that T + W - 1 and B - W + 1 can't overflow near the int32 limits.
	const std::int64_t L = Rect.Left, T = Rect.Top, R = Rect.Right, B = Rect.Bottom, W = LineWidth;
	const std::uint16_t pixel = RectPixelOf(Color);
	// Each band is held at the opposite edge, so a thick line fills a small rect without spilling
	// out: T 10, B 14 and W 8 give rows 10..14 for both the top and the bottom band. The bands
	// overlap at the corners, which works because the fill is opaque.
	FillRange(BufWidth, Bits, ClipInclusive(BufWidth, BufHeight, L, T, R, std::min(T + W - 1, B)), pixel);
	FillRange(BufWidth, Bits, ClipInclusive(BufWidth, BufHeight, L, std::max(B - W + 1, T), R, B), pixel);
	FillRange(BufWidth, Bits, ClipInclusive(BufWidth, BufHeight, L, T, std::min(L + W - 1, R), B), pixel);
	FillRange(BufWidth, Bits, ClipInclusive(BufWidth, BufHeight, std::max(R - W + 1, L), T, R, B), pixel);
}

void HLine16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, std::int32_t X, std::int32_t Y,
    std::int32_t Length, TColor Color)
{
	if (!RectBufferUsable(BufWidth, BufHeight, Bits) || Y < 0 || Y >= BufHeight) return;
	if (JournalCall(JournalOp::HLine,
	        LazyJournalBounds(RangeBounds, Bits, BufWidth,
	            ClipInclusive(BufWidth, BufHeight, X, Y, std::int64_t { X } + Length - 1, Y)),
	        Bits, nullptr, &HLine16, BufWidth, BufHeight, Bits, X, Y, Length, Color))
		return;
	// X 5 and Length 3 cover columns 5..7. A Length of zero or less crosses the ends and draws
	// nothing.
	FillRange(BufWidth, Bits, ClipInclusive(BufWidth, BufHeight, X, Y, std::int64_t { X } + Length - 1, Y),
	    RectPixelOf(Color));
}

void VLine16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, std::int32_t X, std::int32_t Y,
    std::int32_t Length, TColor Color)
{
	if (!RectBufferUsable(BufWidth, BufHeight, Bits) || X < 0 || X >= BufWidth) return;
	// The bounds must use the same range expression as the fill below, as they state where this
	// call writes.
	if (JournalCall(JournalOp::VLine,
	        LazyJournalBounds(RangeBounds, Bits, BufWidth,
	            ClipInclusive(BufWidth, BufHeight, X, Y, X, std::int64_t { Y } + Length - 1)),
	        Bits, nullptr, &VLine16, BufWidth, BufHeight, Bits, X, Y, Length, Color))
		return;
	// A start above the buffer is cut and not rejected: Y -2 with Length 5 draws rows 0..2.
	FillRange(BufWidth, Bits, ClipInclusive(BufWidth, BufHeight, X, Y, X, std::int64_t { Y } + Length - 1),
	    RectPixelOf(Color));
}

} // namespace orvel
