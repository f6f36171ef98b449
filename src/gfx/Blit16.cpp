// The clipped picture blits (key, copy, blend, add, alpha map, fill), the unclipped-by-
// contract block copy and the surface key copies, all bounded to their blocks.
#include "gfx/Blit16.h"

#include <cstring>

#include "gfx/Blit16_Clip.h"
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

// The common prologue of the group of picture blits: minimised, null and clip tests.
bool ClipPictureBlit(std::int32_t DestWidth, std::int32_t DestHeight, const std::uint16_t *DestBits,
    const void *SrcBits, std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y,
    const TRect &SrcRect, std::int32_t SrcHeight, BlitSpan &span)
{
	if (platform::IsAppMinimised() || DestBits == nullptr || SrcBits == nullptr) return false;
	const std::int64_t destW = std::min<std::int64_t>(DestWidth, blit16::PitchPixels(DestPitch));
	return blit16::ClipBlit(
	    destW, DestHeight, blit16::PitchPixels(SrcPitch), blit16::RowsOrUnbounded(SrcHeight), X, Y, SrcRect, span);
}

// Clips, then runs rowOp over every row of the picture blit.
template <typename RowOp>
void RunPictureBlit(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits,
    const std::uint16_t *SrcBits, std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y,
    const TRect &SrcRect, std::int32_t SrcHeight, RowOp rowOp)
{
	BlitSpan span;
	if (!ClipPictureBlit(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight, span))
		return;
	ForEachBlitRow(span, DestBits, blit16::PitchPixels(DestPitch), SrcBits, blit16::PitchPixels(SrcPitch), rowOp);
}

template <bool Is565> struct BlitBlendRow {
	std::uint16_t Key;
	std::uint32_t Alpha;
	void operator()(std::uint16_t *d, const std::uint16_t *s, int w) const
	{
		for (int i = 0; i < w; ++i) {
			if (s[i] != Key) d[i] = blit16::BlendPixel<Is565>(s[i], d[i], Alpha);
		}
	}
};

// One channel of the additive blit; carry holds the destination bits just below the field.
constexpr std::uint32_t BlitAddChannel(
    std::uint32_t s, std::uint32_t d, std::uint32_t level, std::uint32_t carry, std::uint32_t max)
{
	return std::min(max, d + ((level * s + carry) >> 5));
}

template <bool Is565> struct BlitAddRow {
	std::uint16_t Key;
	std::uint32_t Level;
	void operator()(std::uint16_t *d, const std::uint16_t *s, int w) const
	{
		using F = blit16::Rgb16<Is565>;
		for (int i = 0; i < w; ++i) {
			if (s[i] == Key) continue;
			const std::uint32_t sp = s[i];
			const std::uint32_t dp = d[i];
			const std::uint32_t redCarry = Is565 ? (dp >> 6) & 31 : (dp >> 5) & 31;
			d[i] = F::Pack(BlitAddChannel(F::R(sp), F::R(dp), Level, redCarry, F::RMax),
			    BlitAddChannel(F::G(sp), F::G(dp), Level, dp & 31, F::GMax),
			    BlitAddChannel(F::B(sp), F::B(dp), Level, 0, F::BMax));
		}
	}
};

template <bool Is565>
void BlitAlphaMapRows(const BlitSpan &span, std::uint16_t *DestBits, std::int64_t destStride,
    const std::uint16_t *SrcBits, std::int64_t srcStride, const std::uint8_t *AlphaBits)
{
	using F = blit16::Rgb16<Is565>;
	const std::uint8_t *alphaRow = AlphaBits + span.SrcY * srcStride + span.SrcX;
	ForEachBlitRow(
	    span, DestBits, destStride, SrcBits, srcStride, [&](std::uint16_t *d, const std::uint16_t *s, int w) {
		    for (int i = 0; i < w; ++i) {
			    const std::uint32_t a = std::min<std::uint32_t>(alphaRow[i], 31);
			    const std::uint32_t sp = s[i];
			    const std::uint32_t dp = d[i];
			    // 17 / 512 stands in for 1 / 31.
			    const std::uint32_t r = ((F::R(sp) * a + F::R(dp) * (31 - a)) * 17) >> 9;
			    const std::uint32_t b = ((F::B(sp) * a + F::B(dp) * (31 - a)) * 17) >> 9;
			    std::uint32_t g;
			    if constexpr (Is565)
				    g = (((F::G(sp) >> 1) * a + (F::G(dp) >> 1) * (31 - a)) * 17) >> 8;
			    else
				    g = ((F::G(sp) * a + F::G(dp) * (31 - a)) * 17) >> 9;
			    d[i] = F::Pack(r, g, b);
		    }
		    alphaRow += srcStride;
	    });
}

void BlitKeyedRow(std::uint16_t *d, const std::uint16_t *s, int w, std::uint16_t key)
{
	for (int i = 0; i < w; ++i)
		d[i] = s[i] != key ? s[i] : d[i];
}

// memmove: a block may be copied within itself.
void BlitCopyRow(std::uint16_t *d, const std::uint16_t *s, int w)
{
	std::memmove(d, s, static_cast<std::size_t>(w) * 2);
}

// The surface copies: no minimised test; the destination's width comes from its pitch.
template <bool To555>
void SurfaceKeyCopyImpl(const std::uint16_t *SrcBits, std::uint16_t *DestBits, const TRect &SrcRect, std::int32_t X,
    std::int32_t Y, std::uint16_t Key, std::int32_t SrcPitch, std::int32_t DestPitch, std::int32_t SrcHeight,
    std::int32_t DestHeight)
{
	if (SrcBits == nullptr || DestBits == nullptr) return;
	BlitSpan span;
	if (!blit16::ClipBlit(blit16::PitchPixels(DestPitch), blit16::RowsOrUnbounded(DestHeight),
	        blit16::PitchPixels(SrcPitch), blit16::RowsOrUnbounded(SrcHeight), X, Y, SrcRect, span))
		return;
	const std::uint16_t key = To555 ? Rgb565To555(Key) : Key;
	ForEachBlitRow(span, DestBits, blit16::PitchPixels(DestPitch), SrcBits, blit16::PitchPixels(SrcPitch),
	    [key](std::uint16_t *d, const std::uint16_t *s, int w) {
		    for (int i = 0; i < w; ++i) {
			    const std::uint16_t p = To555 ? Rgb565To555(s[i]) : s[i];
			    if (p != key) d[i] = p;
		    }
	    });
}

} // namespace

void KeyBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::int32_t SrcHeight)
{
	const std::uint16_t key = BlitColorKey;
	RunPictureBlit(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight,
	    [key](std::uint16_t *d, const std::uint16_t *s, int w) { BlitKeyedRow(d, s, w, key); });
}

void CopyBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::int32_t SrcHeight)
{
	RunPictureBlit(
	    DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight, BlitCopyRow);
}

void BlendBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::uint16_t Alpha, std::int32_t SrcHeight)
{
	const std::uint32_t a = std::min<std::uint32_t>(Alpha, 256);
	if (PixelFormat565)
		RunPictureBlit(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight,
		    BlitBlendRow<true> { BlitColorKey, a });
	else
		RunPictureBlit(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight,
		    BlitBlendRow<false> { BlitColorKey, a });
}

void AddBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::uint16_t Level, std::int32_t SrcHeight)
{
	const std::uint32_t level = std::min<std::uint32_t>(Level, 256);
	if (PixelFormat565)
		RunPictureBlit(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight,
		    BlitAddRow<true> { BlitColorKey, level });
	else
		RunPictureBlit(DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight,
		    BlitAddRow<false> { BlitColorKey, level });
}

void AlphaMapBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits,
    const std::uint16_t *SrcBits, const std::uint8_t *AlphaBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::int32_t SrcHeight)
{
	BlitSpan span;
	// A missing alpha map is refused too: reading through it would fault.
	if (AlphaBits == nullptr
	    || !ClipPictureBlit(
	        DestWidth, DestHeight, DestBits, SrcBits, DestPitch, SrcPitch, X, Y, SrcRect, SrcHeight, span))
		return;
	const std::int64_t destStride = blit16::PitchPixels(DestPitch);
	const std::int64_t srcStride = blit16::PitchPixels(SrcPitch);
	if (PixelFormat565)
		BlitAlphaMapRows<true>(span, DestBits, destStride, SrcBits, srcStride, AlphaBits);
	else
		BlitAlphaMapRows<false>(span, DestBits, destStride, SrcBits, srcStride, AlphaBits);
}

void FillBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, std::int32_t DestPitch,
    std::uint16_t Color, std::int32_t X, std::int32_t Y, const TRect &Rect)
{
	if (platform::IsAppMinimised() || DestBits == nullptr) return;
	BlitSpan span;
	const std::int64_t destW = std::min<std::int64_t>(DestWidth, blit16::PitchPixels(DestPitch));
	if (!blit16::ClipBlit(destW, DestHeight, blit16::kUnbounded, blit16::kUnbounded, X, Y, Rect, span)) return;
	const std::int64_t stride = blit16::PitchPixels(DestPitch);
	std::uint16_t *d = DestBits + span.DstY * stride + span.DstX;
	for (std::int64_t row = 0; row < span.H; ++row, d += stride)
		std::fill(d, d + span.W, Color);
}

void CopyRect16(std::uint16_t *DestBits, const std::uint16_t *SrcBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::int32_t DestHeight, std::int32_t SrcHeight)
{
	if (platform::IsAppMinimised() || DestBits == nullptr || SrcBits == nullptr) return;
	BlitSpan span;
	if (!blit16::ClipBlit(blit16::PitchPixels(DestPitch), blit16::RowsOrUnbounded(DestHeight),
	        blit16::PitchPixels(SrcPitch), blit16::RowsOrUnbounded(SrcHeight), X, Y, SrcRect, span))
		return;
	ForEachBlitRow(span, DestBits, blit16::PitchPixels(DestPitch), SrcBits, blit16::PitchPixels(SrcPitch), BlitCopyRow);
}

void SurfaceKeyCopy16(const std::uint16_t *SrcBits, std::uint16_t *DestBits, const TRect &SrcRect, std::int32_t X,
    std::int32_t Y, std::uint16_t Key, std::int32_t SrcPitch, std::int32_t DestPitch, std::int32_t SrcHeight,
    std::int32_t DestHeight)
{
	SurfaceKeyCopyImpl<false>(SrcBits, DestBits, SrcRect, X, Y, Key, SrcPitch, DestPitch, SrcHeight, DestHeight);
}

void SurfaceKeyCopy555(const std::uint16_t *SrcBits, std::uint16_t *DestBits, const TRect &SrcRect, std::int32_t X,
    std::int32_t Y, std::uint16_t Key, std::int32_t SrcPitch, std::int32_t DestPitch, std::int32_t SrcHeight,
    std::int32_t DestHeight)
{
	SurfaceKeyCopyImpl<true>(SrcBits, DestBits, SrcRect, X, Y, Key, SrcPitch, DestPitch, SrcHeight, DestHeight);
}

} // namespace orvel
