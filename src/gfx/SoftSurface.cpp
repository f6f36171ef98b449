// Picture surfaces kept in software (pictures subsystem).
#include "gfx/SoftSurface.h"

#include <algorithm>

#include "gfx/FrameJournal.h"

namespace orvel {

namespace {

// A rectangle that lies wholly outside comes back with Right <= Left or Bottom <= Top. Callers
// need no separate test for that, because their loops then run zero times.
TRect ClipSurfaceRect(const TRect &r, std::int32_t width, std::int32_t height)
{
	return { std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width), std::min(r.Bottom, height) };
}

// The division comes last and truncates toward zero, so the step is equally long in both
// directions: d 10, s 31, alpha 128 gives 10 + 2688 / 255 = 20, while d 31, s 10 gives 21.
std::int32_t BlendSurfaceChannel(std::int32_t d, std::int32_t s, std::int32_t alpha)
{
	return d + (s - d) * alpha / 255;
}

} // namespace

// width_ and height_ are declared before pixels_, so both are already clamped when MakePixelBlock
// gets them. Keep that order of members.
SoftSurface::SoftSurface(std::int32_t width, std::int32_t height)
    : width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , pixels_(MakePixelBlock(width_, height_))
{
}

// The 0 returned outside the surface is also plain black, so a caller can't tell the two apart.
std::uint16_t SoftSurface::PixelAt(std::int32_t x, std::int32_t y) const
{
	if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
	return pixels_[std::size_t(y) * width_ + x];
}

void SoftSurface::Draw(const SurfaceView &dest, std::int32_t x, std::int32_t y, const TRect &srcRect, bool useKey) const
{
	if (dest.Bits == nullptr) return;
	// Called before the first pixel is written, even when clipping then leaves nothing to draw.
	JournalBypass(dest.Bits);
	TRect src = ClipSurfaceRect(srcRect, width_, height_);
	// Where the clipped source lands, then clipped again to the destination.
	std::int32_t dx0 = x + (src.Left - srcRect.Left), dy0 = y + (src.Top - srcRect.Top);
	std::int32_t left = std::max(dx0, 0), top = std::max(dy0, 0);
	std::int32_t right = std::min(dx0 + src.Width(), dest.Width), bottom = std::min(dy0 + src.Height(), dest.Height);
	for (std::int32_t dy = top; dy < bottom; ++dy) {
		// Skips the source pixels cut off at the left and top. With x = -5 and an uncut source
		// from column 0, dx0 is -5, left is 0 and reading starts at column 5.
		const std::uint16_t *in = pixels_.data() + std::size_t(src.Top + dy - dy0) * width_ + (src.Left + left - dx0);
		std::uint16_t *out = dest.Bits + std::size_t(dy) * (dest.Pitch / 2) + left;
		for (std::int32_t dx = left; dx < right; ++dx, ++in, ++out) {
			if (!useKey || *in != colorKey_) *out = *in;
		}
	}
}

template <typename Plot>
void SoftSurface::StretchEach(
    const SurfaceView &dest, const TRect &destRect, const TRect &srcRect, bool useKey, Plot plot) const
{
	if (dest.Bits == nullptr || destRect.Width() <= 0 || destRect.Height() <= 0 || srcRect.Width() <= 0
	    || srcRect.Height() <= 0)
		return;
	JournalBypass(dest.Bits);
	TRect clip = ClipSurfaceRect(destRect, dest.Width, dest.Height);
	for (std::int32_t dy = clip.Top; dy < clip.Bottom; ++dy) {
		// Measured from the unclipped destRect.Top, so clipping doesn't change the scale. Three
		// source rows stretched over six give rows 0, 0, 1, 1, 2, 2. The 64-bit product keeps
		// large sizes from overflowing.
		std::int32_t sy = srcRect.Top
		    + static_cast<std::int32_t>(std::int64_t { dy - destRect.Top } * srcRect.Height() / destRect.Height());
		// srcRect is not clipped beforehand, as that would change the scale; destination rows
		// whose source lies outside are left untouched.
		if (sy < 0 || sy >= height_) continue;
		std::uint16_t *out = dest.Bits + std::size_t(dy) * (dest.Pitch / 2);
		for (std::int32_t dx = clip.Left; dx < clip.Right; ++dx) {
			std::int32_t sx = srcRect.Left
			    + static_cast<std::int32_t>(std::int64_t { dx - destRect.Left } * srcRect.Width() / destRect.Width());
			if (sx < 0 || sx >= width_) continue;
			std::uint16_t pixel = pixels_[std::size_t(sy) * width_ + sx];
			// The key is compared with the source pixel before plot runs, so a blend doesn't
			// affect which pixels are skipped.
			if (!useKey || pixel != colorKey_) out[dx] = plot(out[dx], pixel);
		}
	}
}

void SoftSurface::StretchDraw(const SurfaceView &dest, const TRect &destRect, const TRect &srcRect, bool useKey) const
{
	StretchEach(dest, destRect, srcRect, useKey, [](std::uint16_t, std::uint16_t src) { return src; });
}

void SoftSurface::AlphaStretchDraw(
    const SurfaceView &dest, const TRect &destRect, const TRect &srcRect, bool useKey, std::uint8_t alpha) const
{
	if (alpha == 0) return;
	StretchEach(dest, destRect, srcRect, useKey,
	    [alpha](std::uint16_t d, std::uint16_t s) { return BlendRgb565(d, s, alpha); });
}

std::uint16_t BlendRgb565(std::uint16_t dest, std::uint16_t src, std::uint8_t alpha)
{
	// Each blended channel lies between its two inputs, so it still fits its 5 or 6 bits and the
	// fields can't run into each other when packed.
	std::int32_t r = BlendSurfaceChannel(dest >> 11, src >> 11, alpha);
	std::int32_t g = BlendSurfaceChannel((dest >> 5) & 0x3F, (src >> 5) & 0x3F, alpha);
	std::int32_t b = BlendSurfaceChannel(dest & 0x1F, src & 0x1F, alpha);
	return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

} // namespace orvel
