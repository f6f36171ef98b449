// The clipped picture blits (key, copy, blend, add, alpha map, fill), the unclipped-by-
// contract block copy and the surface key copies, all bounded to their blocks.
#include "gfx/Blit16.h"

#include <cstring>

#include "gfx/Blit16_Clip.h"
#include "gfx/Blit16_Lanes.h"
#include "gfx/FrameJournal.h"
#include "platform/AppState.h"

namespace orvel {

std::uint16_t BlitColorKey = 0;
bool PixelFormat565 = true;

namespace {

using blit16::BlitSpan;

// Runs rowOp(dst, src, width) over every row of a clipped span.
template <typename RowOp>
void ForEachBlitRow(const BlitSpan &span, std::uint16_t *destBits, std::int64_t destStride,
    const std::uint16_t *srcBits, std::int64_t srcStride, RowOp rowOp)
{
	std::uint16_t *d = destBits + span.DstY * destStride + span.DstX;
	const std::uint16_t *s = srcBits + span.SrcY * srcStride + span.SrcX;
	const int w = static_cast<int>(span.W);
	for (std::int64_t row = 0; row < span.H; ++row, d += destStride, s += srcStride)
		rowOp(d, s, w);
}

// The picture blits' clip: the minimised and null tests, then both blocks.
auto PictureClip(std::int32_t DestWidth, std::int32_t DestHeight, const std::uint16_t *DestBits, const void *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::int32_t SrcHeight)
{
	return blit16::ClipOnce(DestBits, blit16::PitchPixels(DestPitch), [=](BlitSpan &span) {
		if (platform::IsAppMinimised() || DestBits == nullptr || SrcBits == nullptr) return false;
		const std::int64_t destW = std::min<std::int64_t>(DestWidth, blit16::PitchPixels(DestPitch));
		return blit16::ClipBlit(destW, DestHeight, blit16::PitchPixels(SrcPitch), blit16::RowsOrUnbounded(SrcHeight),
		    X, Y, SrcRect, span);
	});
}

// The clip of a blit between two pitched blocks (the surface copies, the rectangle copy).
auto PitchedClip(const std::uint16_t *DestBits, std::int32_t DestPitch, std::int32_t DestHeight, std::int32_t SrcPitch,
    std::int32_t SrcHeight, std::int32_t X, std::int32_t Y, const TRect &SrcRect)
{
	return blit16::ClipOnce(DestBits, blit16::PitchPixels(DestPitch), [=](BlitSpan &span) {
		return blit16::ClipBlit(blit16::PitchPixels(DestPitch), blit16::RowsOrUnbounded(DestHeight),
		    blit16::PitchPixels(SrcPitch), blit16::RowsOrUnbounded(SrcHeight), X, Y, SrcRect, span);
	});
}

// Runs a kernel over every row of a clipped picture blit.
template <typename Kernel>
void RunPictureRows(const BlitSpan &span, std::uint16_t *DestBits, std::int32_t DestPitch,
    const std::uint16_t *SrcBits, std::int32_t SrcPitch, const Kernel &kernel)
{
	blit16::RunKernelRows(
	    span, DestBits, blit16::PitchPixels(DestPitch), SrcBits, blit16::PitchPixels(SrcPitch), kernel);
}

// The per-pixel rules of the picture blits as kernels of the whole-row loops: Group does
// a vector of pixels on 16-bit lanes with the arithmetic Pixel does on one (or an exactly
// equivalent form). No value in these rules reaches 32,768 before a shift, so the lanes
// give exactly the per-pixel results.
using blit16::LaneValue;

struct BlitKeyKernel {
	static constexpr bool ReadsSource = true;
	LaneValue KeyLanes;
	std::uint16_t Key;

	explicit BlitKeyKernel(std::uint16_t key)
	    : KeyLanes(key)
	    , Key(key)
	{
	}
	template <typename L>
	[[gnu::always_inline]] void Group(typename L::U &out, const std::uint16_t *d, const std::uint16_t *s, int i) const
	{
		typename L::U dv, key;
		blit16::LoadGroup<L>(out, s + i);
		blit16::LoadGroup<L>(dv, d + i);
		KeyLanes.Get(key);
		blit16::KeepWhereEqual(out, out, key, dv);
	}
	[[gnu::always_inline]] std::uint16_t Pixel(std::uint16_t s, std::uint16_t d, int) const { return s != Key ? s : d; }
	void NextRow() { }
};

template <bool Is565, bool InQuarters = false> struct BlitBlendKernel {
	static constexpr bool ReadsSource = true;
	LaneValue KeyLanes;
	blit16::BlendLaneValues Blend;
	std::uint16_t Key;
	std::uint32_t Alpha;

	BlitBlendKernel(std::uint16_t key, std::uint32_t alpha)
	    : KeyLanes(key)
	    , Blend(alpha, Is565)
	    , Key(key)
	    , Alpha(alpha)
	{
	}
	template <typename L>
	[[gnu::always_inline]] void Group(typename L::U &out, const std::uint16_t *d, const std::uint16_t *s, int i) const
	{
		using U = typename L::U;
		U sv, dv, key;
		blit16::LoadGroup<L>(sv, s + i);
		blit16::LoadGroup<L>(dv, d + i);
		KeyLanes.Get(key);
		Blend.Blend<Is565, L, InQuarters>(out, sv, dv);
		blit16::KeepWhereEqual(out, sv, key, dv);
	}
	[[gnu::always_inline]] std::uint16_t Pixel(std::uint16_t s, std::uint16_t d, int) const
	{
		return s != Key ? blit16::BlendPixel<Is565>(s, d, Alpha) : d;
	}
	void NextRow() { }
};

// One channel of the additive blit; carry holds the destination bits just below the field.
constexpr std::uint32_t BlitAddChannel(
    std::uint32_t s, std::uint32_t d, std::uint32_t level, std::uint32_t carry, std::uint32_t max)
{
	return std::min(max, d + ((level * s + carry) >> 5));
}

// KeyTest false is for a key of 0 in RGB565, where a key pixel adds nothing and so gives
// the destination unchanged without the test (in RGB555 the sum would drop bit 15).
template <bool Is565, bool KeyTest = true> struct BlitAddKernel {
	static_assert(KeyTest || Is565, "only RGB565 keeps every destination bit");
	static constexpr bool ReadsSource = true;
	using F = blit16::Rgb16<Is565>;
	// The five destination bits below red: the top of green in RGB565, green in RGB555.
	static constexpr int RedCarryShift = Is565 ? 6 : 5;

	LaneValue KeyLanes, LevelLanes;
	std::uint16_t Key;
	std::uint32_t Level;

	BlitAddKernel(std::uint16_t key, std::uint32_t level)
	    : KeyLanes(key)
	    , LevelLanes(level)
	    , Key(key)
	    , Level(level)
	{
	}
	template <typename L>
	[[gnu::always_inline]] void Group(typename L::U &out, const std::uint16_t *d, const std::uint16_t *s, int i) const
	{
		using U = typename L::U;
		U sv, dv, key, level;
		blit16::LoadGroup<L>(sv, s + i);
		blit16::LoadGroup<L>(dv, d + i);
		KeyLanes.Get(key);
		LevelLanes.Get(level);
		const blit16::LaneFields<Is565, U> sf(sv);
		// d + ((level x s + carry) >> 5) is ((d << 5) + carry + level x s) >> 5, and a field
		// with the five carry bits below it is one piece of the destination: red's is its
		// top ten bits (below bit 15 in RGB555), green's its low eleven (ten).
		const U redAndCarry = Is565 ? dv >> RedCarryShift : (dv >> RedCarryShift) & 0x3FF;
		U r = (level * sf.R + redAndCarry) >> 5;
		// Blue shifted to the top of the lane times level: the high half is
		// floor(level x blue / 32).
		U b = sv << 11;
		blit16::MulHiLanes(b, level);
		b += dv & 31;
		blit16::ClampLanes<L, F::RMax>(r);
		blit16::ClampLanes<L, F::BMax>(b);
		// Green in its place: (x >> 5) << 5 is x with its five low bits cleared.
		constexpr std::uint16_t greenMask = F::GMax << F::GShift;
		U g = (level * sf.G + (dv & (greenMask | 31))) & ~31;
		blit16::ClampLanes<L, greenMask>(g);
		out = (r << F::RShift) | g | b;
		if constexpr (KeyTest) blit16::KeepWhereEqual(out, sv, key, dv);
	}
	[[gnu::always_inline]] std::uint16_t Pixel(std::uint16_t s, std::uint16_t d, int) const
	{
		if (s == Key) return d;
		const std::uint32_t sp = s, dp = d;
		return F::Pack(BlitAddChannel(F::R(sp), F::R(dp), Level, (dp >> RedCarryShift) & 31, F::RMax),
		    BlitAddChannel(F::G(sp), F::G(dp), Level, dp & 31, F::GMax),
		    BlitAddChannel(F::B(sp), F::B(dp), Level, 0, F::BMax));
	}
	void NextRow() { }
};

// The alpha map walks beside the source: one byte per source pixel, rows of the source's
// stride. 17 / 512 stands in for 1 / 31.
template <bool Is565> struct BlitAlphaMapKernel {
	static constexpr bool ReadsSource = true;
	using F = blit16::Rgb16<Is565>;
	const std::uint8_t *AlphaRow;
	std::int64_t AlphaStride;

	// In RGB565 red and blue share lanes, masked in place: times a x 32 the high half is
	// red x a and the low half blue x a x 32, neither reaching the other (blue x a x 32 is
	// at most 30,752). RGB555's red, at bit 10, would reach; it goes alone. Green (in
	// RGB565 its top five bits) times a stays within the lane in its place.
	template <typename L>
	[[gnu::always_inline]] void Group(typename L::U &out, const std::uint16_t *d, const std::uint16_t *s, int i) const
	{
		using U = typename L::U;
		constexpr int greenAt = Is565 ? 6 : 5;
		constexpr std::uint16_t greenMask = 31 << greenAt;
		U sv, dv, a;
		blit16::LoadGroup<L>(sv, s + i);
		blit16::LoadGroup<L>(dv, d + i);
		blit16::LoadByteLanes<L>(a, AlphaRow + i);
		blit16::ClampLanes<L, 31>(a);
		const U na = 31 - a, a32 = a << 5, na32 = na << 5;
		U r, b;
		if constexpr (Is565) {
			const U rbS = sv & 0xF81F, rbD = dv & 0xF81F;
			U rs = rbS, rd = rbD;
			blit16::MulHiLanes(rs, a32);
			blit16::MulHiLanes(rd, na32);
			r = rs + rd; // red x a + red' x (31 - a), at most 961
			b = rbS * a32 + rbD * na32; // the same of blue, times 32
		} else {
			r = ((sv >> 10) & 31) * a + ((dv >> 10) & 31) * na;
			b = (sv & 31) * a32 + (dv & 31) * na32;
		}
		U g = (sv & greenMask) * a + (dv & greenMask) * na; // green's sum at bit greenAt
		// x 17 >> 9 (green in RGB565: >> 8) as a high half: red's sum times 2,176, blue's
		// (32 times its sum) and green's (32 times, 64 in RGB565) times 68.
		const U by2176 = U {} + 2176, by68 = U {} + 68;
		blit16::MulHiLanes(r, by2176);
		blit16::MulHiLanes(g, by68);
		blit16::MulHiLanes(b, by68);
		out = (r << F::RShift) | (g << F::GShift) | b;
	}
	[[gnu::always_inline]] std::uint16_t Pixel(std::uint16_t s, std::uint16_t d, int i) const
	{
		const std::uint32_t a = std::min<std::uint32_t>(AlphaRow[i], 31);
		const std::uint32_t sp = s, dp = d;
		const std::uint32_t r = ((F::R(sp) * a + F::R(dp) * (31 - a)) * 17) >> 9;
		const std::uint32_t b = ((F::B(sp) * a + F::B(dp) * (31 - a)) * 17) >> 9;
		std::uint32_t g;
		if constexpr (Is565)
			g = (((F::G(sp) >> 1) * a + (F::G(dp) >> 1) * (31 - a)) * 17) >> 8;
		else
			g = ((F::G(sp) * a + F::G(dp) * (31 - a)) * 17) >> 9;
		return F::Pack(r, g, b);
	}
	void NextRow() { AlphaRow += AlphaStride; }
};

// The RGB555 surface copy: source pixels and key converted first.
struct BlitKey555Kernel {
	static constexpr bool ReadsSource = true;
	std::uint16_t Key555;
	LaneValue KeyLanes;

	explicit BlitKey555Kernel(std::uint16_t key)
	    : Key555(Rgb565To555(key))
	    , KeyLanes(Key555)
	{
	}
	template <typename L>
	[[gnu::always_inline]] void Group(typename L::U &out, const std::uint16_t *d, const std::uint16_t *s, int i) const
	{
		using U = typename L::U;
		U sv, dv, key;
		blit16::LoadGroup<L>(sv, s + i);
		blit16::LoadGroup<L>(dv, d + i);
		KeyLanes.Get(key);
		out = ((sv & 0xFFC0) >> 1) + (sv & 0x001F);
		blit16::KeepWhereEqual(out, out, key, dv);
	}
	[[gnu::always_inline]] std::uint16_t Pixel(std::uint16_t s, std::uint16_t d, int) const
	{
		const std::uint16_t p = Rgb565To555(s);
		return p != Key555 ? p : d;
	}
	void NextRow() { }
};

// memmove: a block may be copied within itself.
void BlitCopyRow(std::uint16_t *d, const std::uint16_t *s, int w)
{
	std::memmove(d, s, static_cast<std::size_t>(w) * 2);
}

// The surface copies: no minimised test; the destination's width comes from its pitch.
template <bool To555>
void SurfaceKeyCopyImpl(const std::uint16_t *SrcBits, std::uint16_t *DestBits, const TRect &SrcRect, std::int32_t X,
    std::int32_t Y, std::uint16_t Key, std::int32_t SrcPitch, std::int32_t DestPitch, std::int32_t SrcHeight,
    std::int32_t DestHeight, JournalOp op, void (*routine)(const std::uint16_t *, std::uint16_t *, const TRect &,
    std::int32_t, std::int32_t, std::uint16_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t))
{
	auto clip = PitchedClip(DestBits, DestPitch, DestHeight, SrcPitch, SrcHeight, X, Y, SrcRect);
	if (JournalCall(op, clip.LazyBounds(), DestBits, SrcBits, routine, SrcBits, DestBits, SrcRect, X, Y, Key, SrcPitch,
	        DestPitch, SrcHeight, DestHeight))
		return;
	BlitSpan span;
	if (SrcBits == nullptr || DestBits == nullptr || !clip.Draw(span)) return;
	if constexpr (To555)
		RunPictureRows(span, DestBits, DestPitch, SrcBits, SrcPitch, BlitKey555Kernel(Key));
	else
		RunPictureRows(span, DestBits, DestPitch, SrcBits, SrcPitch, BlitKeyKernel(Key));
}

} // namespace

void KeyBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::int32_t SrcHeight)
{
	auto clip = PictureClip(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight);
	if (JournalCall(JournalOp::KeyBlt, clip.LazyBounds(), DestBits, SrcBits, &KeyBlt16, DestWidth, DestHeight,
	        DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight))
		return;
	BlitSpan span;
	if (!clip.Draw(span)) return;
	RunPictureRows(span, DestBits, DestPitch, SrcBits, SrcPitch, BlitKeyKernel(BlitColorKey));
}

void CopyBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::int32_t SrcHeight)
{
	auto clip = PictureClip(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight);
	if (JournalCall(JournalOp::CopyBlt, clip.LazyBounds(), DestBits, SrcBits, &CopyBlt16, DestWidth, DestHeight,
	        DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight))
		return;
	BlitSpan span;
	if (!clip.Draw(span)) return;
	ForEachBlitRow(span, DestBits, blit16::PitchPixels(DestPitch), SrcBits, blit16::PitchPixels(SrcPitch), BlitCopyRow);
}

void BlendBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::uint16_t Alpha, std::int32_t SrcHeight)
{
	auto clip = PictureClip(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight);
	if (JournalCall(JournalOp::BlendBlt, clip.LazyBounds(), DestBits, SrcBits, &BlendBlt16, DestWidth, DestHeight,
	        DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, Alpha, SrcHeight))
		return;
	BlitSpan span;
	if (!clip.Draw(span)) return;
	const std::uint32_t a = std::min<std::uint32_t>(Alpha, 256);
	const bool quarters = blit16::BlendLaneValues::Quarters(a);
	auto run = [&](const auto &kernel) { RunPictureRows(span, DestBits, DestPitch, SrcBits, SrcPitch, kernel); };
	if (PixelFormat565 && quarters)
		run(BlitBlendKernel<true, true>(BlitColorKey, a));
	else if (PixelFormat565)
		run(BlitBlendKernel<true>(BlitColorKey, a));
	else if (quarters)
		run(BlitBlendKernel<false, true>(BlitColorKey, a));
	else
		run(BlitBlendKernel<false>(BlitColorKey, a));
}

void AddBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::uint16_t Level, std::int32_t SrcHeight)
{
	auto clip = PictureClip(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight);
	if (JournalCall(JournalOp::AddBlt, clip.LazyBounds(), DestBits, SrcBits, &AddBlt16, DestWidth, DestHeight,
	        DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, Level, SrcHeight))
		return;
	BlitSpan span;
	if (!clip.Draw(span)) return;
	const std::uint32_t level = std::min<std::uint32_t>(Level, 256);
	auto run = [&](const auto &kernel) { RunPictureRows(span, DestBits, DestPitch, SrcBits, SrcPitch, kernel); };
	if (PixelFormat565 && BlitColorKey == 0)
		run(BlitAddKernel<true, false>(BlitColorKey, level));
	else if (PixelFormat565)
		run(BlitAddKernel<true>(BlitColorKey, level));
	else
		run(BlitAddKernel<false>(BlitColorKey, level));
}

void AlphaMapBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits,
    const std::uint16_t *SrcBits, const std::uint8_t *AlphaBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::int32_t SrcHeight)
{
	JournalBypass(DestBits, SrcBits);
	// A missing alpha map is refused too: reading through it would fault.
	if (AlphaBits == nullptr) return;
	auto clip = PictureClip(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight);
	BlitSpan span;
	if (!clip.Draw(span)) return;
	const std::int64_t destStride = blit16::PitchPixels(DestPitch);
	const std::int64_t srcStride = blit16::PitchPixels(SrcPitch);
	const std::uint8_t *alphaRow = AlphaBits + span.SrcY * srcStride + span.SrcX;
	if (PixelFormat565)
		blit16::RunKernelRows(
		    span, DestBits, destStride, SrcBits, srcStride, BlitAlphaMapKernel<true> { alphaRow, srcStride });
	else
		blit16::RunKernelRows(
		    span, DestBits, destStride, SrcBits, srcStride, BlitAlphaMapKernel<false> { alphaRow, srcStride });
}

void FillBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, std::int32_t DestPitch,
    std::uint16_t Color, std::int32_t X, std::int32_t Y, const TRect &Rect)
{
	blit16::ClipOnce clip(DestBits, blit16::PitchPixels(DestPitch), [&](BlitSpan &span) {
		const std::int64_t destW = std::min<std::int64_t>(DestWidth, blit16::PitchPixels(DestPitch));
		return blit16::ClipBlit(destW, DestHeight, blit16::kUnbounded, blit16::kUnbounded, X, Y, Rect, span);
	});
	if (JournalCall(JournalOp::FillBlt, clip.LazyBounds(), DestBits, nullptr, &FillBlt16, DestWidth, DestHeight,
	        DestBits, DestPitch, Color, X, Y, Rect))
		return;
	BlitSpan span;
	if (platform::IsAppMinimised() || DestBits == nullptr || !clip.Draw(span)) return;
	const std::int64_t stride = blit16::PitchPixels(DestPitch);
	std::uint16_t *d = DestBits + span.DstY * stride + span.DstX;
	for (std::int64_t row = 0; row < span.H; ++row, d += stride)
		std::fill(d, d + span.W, Color);
}

void CopyRect16(std::uint16_t *DestBits, const std::uint16_t *SrcBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::int32_t DestHeight, std::int32_t SrcHeight)
{
	auto clip = PitchedClip(DestBits, DestPitch, DestHeight, SrcPitch, SrcHeight, X, Y, SrcRect);
	if (JournalCall(JournalOp::CopyRect, clip.LazyBounds(), DestBits, SrcBits, &CopyRect16, DestBits, SrcBits,
	        DestPitch, SrcPitch, X, Y, SrcRect, DestHeight, SrcHeight))
		return;
	BlitSpan span;
	if (platform::IsAppMinimised() || DestBits == nullptr || SrcBits == nullptr || !clip.Draw(span)) return;
	ForEachBlitRow(span, DestBits, blit16::PitchPixels(DestPitch), SrcBits, blit16::PitchPixels(SrcPitch), BlitCopyRow);
}

void SurfaceKeyCopy16(const std::uint16_t *SrcBits, std::uint16_t *DestBits, const TRect &SrcRect, std::int32_t X,
    std::int32_t Y, std::uint16_t Key, std::int32_t SrcPitch, std::int32_t DestPitch, std::int32_t SrcHeight,
    std::int32_t DestHeight)
{
	SurfaceKeyCopyImpl<false>(SrcBits, DestBits, SrcRect, X, Y, Key, SrcPitch, DestPitch, SrcHeight, DestHeight,
	    JournalOp::SurfaceKeyCopy, &SurfaceKeyCopy16);
}

void SurfaceKeyCopy555(const std::uint16_t *SrcBits, std::uint16_t *DestBits, const TRect &SrcRect, std::int32_t X,
    std::int32_t Y, std::uint16_t Key, std::int32_t SrcPitch, std::int32_t DestPitch, std::int32_t SrcHeight,
    std::int32_t DestHeight)
{
	SurfaceKeyCopyImpl<true>(SrcBits, DestBits, SrcRect, X, Y, Key, SrcPitch, DestPitch, SrcHeight, DestHeight,
	    JournalOp::SurfaceKeyCopy555, &SurfaceKeyCopy555);
}

} // namespace orvel
