// Shared clipping and channel arithmetic of the 16-bit blit routines (internal to the
// blit units).
#pragma once

#include <algorithm>
#include <cstdint>

#include "gfx/FrameJournal.h"
#include "gfx/GfxTypes.h"

namespace orvel::blit16 {

// A clipped blit: W x H pixels from source (SrcX, SrcY) to destination (DstX, DstY).
struct BlitSpan {
	std::int64_t SrcX = 0, SrcY = 0, DstX = 0, DstY = 0;
	std::int64_t W = 0, H = 0;
};

// Pixels per row a pitch in bytes can hold (0 for a pitch below one pixel).
constexpr std::int64_t PitchPixels(std::int32_t pitch) { return pitch > 0 ? pitch / 2 : 0; }

// Clips SrcRect (exclusive edges, its top-left landing on X, Y) against a destination of
// destW x destH and a source of srcW x srcH pixels. False when nothing remains.
[[gnu::always_inline]] inline bool ClipBlit(std::int64_t destW, std::int64_t destH, std::int64_t srcW, std::int64_t srcH, std::int32_t X,
    std::int32_t Y, const TRect &SrcRect, BlitSpan &out)
{
	// Work in source coordinates; 64-bit so extreme positions cannot overflow.
	const std::int64_t dx = std::int64_t { X } - SrcRect.Left;
	const std::int64_t dy = std::int64_t { Y } - SrcRect.Top;
	const std::int64_t left = std::max({ std::int64_t { SrcRect.Left }, -dx, std::int64_t { 0 } });
	const std::int64_t top = std::max({ std::int64_t { SrcRect.Top }, -dy, std::int64_t { 0 } });
	const std::int64_t right = std::min({ std::int64_t { SrcRect.Right }, destW - dx, srcW });
	const std::int64_t bottom = std::min({ std::int64_t { SrcRect.Bottom }, destH - dy, srcH });
	if (right <= left || bottom <= top) return false;
	out.SrcX = left;
	out.SrcY = top;
	out.DstX = left + dx;
	out.DstY = top + dy;
	out.W = right - left;
	out.H = bottom - top;
	return true;
}

// A partial frame's draw keeps its writes into the journal's target inside the part being
// drawn again; writes elsewhere (scratch buffers) are not touched. False when nothing
// remains.
inline bool ClipToJournal(const void *dest, BlitSpan &span)
{
	JournalClip &clip = ActiveJournalClip;
	if (clip.target == nullptr || dest != clip.target) return true;
	clip.honoured = true;
	const std::int64_t left = std::max<std::int64_t>(span.DstX, clip.rect.left);
	const std::int64_t top = std::max<std::int64_t>(span.DstY, clip.rect.top);
	const std::int64_t right = std::min<std::int64_t>(span.DstX + span.W, clip.rect.right);
	const std::int64_t bottom = std::min<std::int64_t>(span.DstY + span.H, clip.rect.bottom);
	if (right <= left || bottom <= top) return false;
	span.SrcX += left - span.DstX;
	span.SrcY += top - span.DstY;
	span.DstX = left;
	span.DstY = top;
	span.W = right - left;
	span.H = bottom - top;
	return true;
}

// Whether a draw of w x h pixels at x, y into dest lies wholly beside the part a partial
// frame draws again (only while one is drawn): writing nothing, it keeps to the clip, so a
// caller of many such draws (a map's tiles) may leave it out.
inline bool BesideJournalClip(const void *dest, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
	JournalClip &clip = ActiveJournalClip;
	if (clip.target == nullptr || dest != clip.target) return false;
	if (x < clip.rect.right && clip.rect.left < x + w && y < clip.rect.bottom && clip.rect.top < y + h) return false;
	clip.honoured = true;
	return true;
}

// ClipToJournal for a blit from SrcRect to DestRect of the same size (exclusive edges,
// already inside the destination): both shrink alike. False when nothing remains.
inline bool ClipUnscaledToJournal(const void *dest, TRect &DestRect, TRect &SrcRect)
{
	JournalClip &clip = ActiveJournalClip;
	if (clip.target == nullptr || dest != clip.target) return true;
	clip.honoured = true;
	if (const std::int32_t e = clip.rect.left - DestRect.Left; e > 0) DestRect.Left += e, SrcRect.Left += e;
	if (const std::int32_t e = clip.rect.top - DestRect.Top; e > 0) DestRect.Top += e, SrcRect.Top += e;
	if (const std::int32_t e = DestRect.Right - clip.rect.right; e > 0) DestRect.Right -= e, SrcRect.Right -= e;
	if (const std::int32_t e = DestRect.Bottom - clip.rect.bottom; e > 0) DestRect.Bottom -= e, SrcRect.Bottom -= e;
	return DestRect.Right > DestRect.Left && DestRect.Bottom > DestRect.Top;
}

// The destination rectangle of a clipped blit into dest (rows of stride pixels), as the
// journal keeps it.
inline JournalRect SpanBounds(const void *dest, std::int64_t stride, const BlitSpan &span)
{
	return TheFrameJournal().Bounds(dest, stride, JournalRect::Placed(span.DstX, span.DstY, span.W, span.H));
}

// A blit's clip, worked out the first time it is asked for: by the journal for the draw's
// bounds, or by the draw itself, so a draw the journal looked at does not clip again.
// clipper(span) is the blit's own clip (false when nothing remains).
template <typename Clipper> class ClipOnce {
public:
	ClipOnce(const void *dest, std::int64_t destStride, Clipper clipper)
	    : dest_(dest)
	    , destStride_(destStride)
	    , clipper_(clipper)
	{
	}
	ClipOnce(const ClipOnce &) = delete;
	ClipOnce &operator=(const ClipOnce &) = delete;

	// Where the draw writes, as the journal keeps it (nothing when it writes nothing).
	JournalRect Bounds()
	{
		return Placed() ? SpanBounds(dest_, destStride_, span_) : JournalRect {};
	}
	// Bounds for the journal's call, asked only when the journal needs them.
	auto LazyBounds()
	{
		return [this] { return Bounds(); };
	}
	// The span to draw, cut to the part a partial frame draws again. False when nothing
	// remains.
	bool Draw(BlitSpan &out)
	{
		if (!asked_) {
			// Clipped straight into out: a copy read back as wide words just after the
			// clip's narrow stores would wait on them.
			if (!clipper_(out)) return false;
		} else if (placed_) {
			out = span_;
		} else {
			return false;
		}
		return ClipToJournal(dest_, out);
	}

private:
	bool Placed()
	{
		if (!asked_) {
			placed_ = clipper_(span_);
			asked_ = true;
		}
		return placed_;
	}

	const void *dest_;
	std::int64_t destStride_;
	Clipper clipper_;
	BlitSpan span_;
	bool asked_ = false;
	bool placed_ = false;
};

// Intersects (0, 0, w, h) placed at X, Y with a destination of destW x destH.
inline bool ClipPlaced(std::int64_t destW, std::int64_t destH, std::int64_t srcW, std::int64_t srcH, std::int32_t X,
    std::int32_t Y, std::int32_t w, std::int32_t h, BlitSpan &out)
{
	return ClipBlit(destW, destH, srcW, srcH, X, Y, TRect { 0, 0, w, h }, out);
}

// Whether a palette blit whose columns map one to one takes its straight loop; tests turn
// it off to compare it with the sampling one.
inline bool PaletteStraightColumns = true;

constexpr std::int64_t kUnbounded = INT64_MAX / 4;

constexpr std::int64_t RowsOrUnbounded(std::int32_t rows) { return rows == kRowsUnchecked ? kUnbounded : rows; }

// Channel fields of the two pixel layouts.
template <bool Is565> struct Rgb16 {
	static constexpr int RShift = Is565 ? 11 : 10;
	static constexpr int GShift = 5;
	static constexpr std::uint32_t RMax = 31;
	static constexpr std::uint32_t GMax = Is565 ? 63 : 31;
	static constexpr std::uint32_t BMax = 31;

	static constexpr std::uint32_t R(std::uint32_t p) { return (p >> RShift) & RMax; }
	static constexpr std::uint32_t G(std::uint32_t p) { return (p >> GShift) & GMax; }
	static constexpr std::uint32_t B(std::uint32_t p) { return p & BMax; }
	static constexpr std::uint16_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b)
	{
		return static_cast<std::uint16_t>((r << RShift) | (g << GShift) | b);
	}
};

// The blend of one channel: d + floor(((s - d) x A + 64 x (A mod 4)) / 256), kept in
// non-negative terms; A = 0 gives d, A = 255 and 256 give s.
constexpr std::uint32_t BlendChannel(std::uint32_t s, std::uint32_t d, std::uint32_t a)
{
	return (((s + 64 - d) * a) >> 8) + d - (a >> 2);
}

template <bool Is565> constexpr std::uint16_t BlendPixel(std::uint32_t s, std::uint32_t d, std::uint32_t a)
{
	using F = Rgb16<Is565>;
	return F::Pack(
	    BlendChannel(F::R(s), F::R(d), a), BlendChannel(F::G(s), F::G(d), a), BlendChannel(F::B(s), F::B(d), a));
}

} // namespace orvel::blit16
