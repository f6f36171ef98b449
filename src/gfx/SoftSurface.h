// Picture surfaces kept in software (pictures subsystem): the stand-in for the display
// surfaces the cache's surface path draws through. A surface is a copy of a picture's
// pixels with a source colour key; it is drawn onto a destination view, plainly,
// stretched or alpha-blended, clipped to both.
#pragma once

#include <cstdint>

#include "gfx/GfxTypes.h"
#include "gfx/PixelBlock.h"

namespace orvel {

// A 16-bit pixel area drawn into: top-left pixel, size in pixels and pitch in bytes.
struct SurfaceView {
	std::uint16_t *Bits = nullptr;
	std::int32_t Width = 0;
	std::int32_t Height = 0;
	std::int32_t Pitch = 0;
};

class SoftSurface {
public:
	SoftSurface(std::int32_t width, std::int32_t height);

	std::int32_t Width() const { return width_; }
	std::int32_t Height() const { return height_; }
	std::int32_t Pitch() const { return width_ * 2; }
	std::uint16_t *Bits() { return pixels_.data(); }
	const std::uint16_t *Bits() const { return pixels_.data(); }
	std::uint16_t PixelAt(std::int32_t x, std::int32_t y) const;
	SurfaceView View() { return { pixels_.data(), width_, height_, Pitch() }; }

	// The transparent colour of keyed draws.
	std::uint16_t ColorKey() const { return colorKey_; }
	void SetColorKey(std::uint16_t key) { colorKey_ = key; }

	// Draws srcRect of this surface at x, y of dest; with useKey, key pixels are skipped.
	void Draw(const SurfaceView &dest, std::int32_t x, std::int32_t y, const TRect &srcRect, bool useKey) const;
	// Draws srcRect stretched into destRect (nearest pixel).
	void StretchDraw(const SurfaceView &dest, const TRect &destRect, const TRect &srcRect, bool useKey) const;
	// As StretchDraw, blended over dest by alpha (0 leaves dest, 255 gives the source).
	void AlphaStretchDraw(
	    const SurfaceView &dest, const TRect &destRect, const TRect &srcRect, bool useKey, std::uint8_t alpha) const;

private:
	template <typename Plot>
	void StretchEach(
	    const SurfaceView &dest, const TRect &destRect, const TRect &srcRect, bool useKey, Plot plot) const;

	std::int32_t width_;
	std::int32_t height_;
	PixelBlock pixels_;
	std::uint16_t colorKey_ = 0;
};

// Blends two RGB565 pixels channel by channel: dest + (src - dest) x alpha / 255.
std::uint16_t BlendRgb565(std::uint16_t dest, std::uint16_t src, std::uint8_t alpha);

} // namespace orvel
