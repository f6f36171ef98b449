// The 16-bit blit routines: colour-key, blend, additive, alpha-map and scaled picture
// blits, rectangle fills, frames and lines, copies to the screen's depth and into picture
// surfaces, and the scratch blocks. Free routines over raw pixel blocks: a block is the
// address of its top-left pixel and a pitch in bytes.
//
// Clipping. Every routine clips: it never writes outside the destination block and never
// reads outside the source, for any position or rectangle (negative, past the block,
// empty or inverted). A block's width is taken from its width argument where there is one,
// and never more than pitch / 2 pixels; where a routine has no height argument for a
// block, a trailing SrcHeight / DestHeight (default kRowsUnchecked) bounds its rows and
// callers that know the height pass it.
//
// Every drawing routine except SurfaceKeyCopy16 and SurfaceKeyCopy555 draws nothing while
// the application is minimised.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/GfxTypes.h"

namespace orvel {

// The transparent colour of KeyBlt16, BlendBlt16, AddBlt16, StretchBlt16 and of the
// keep-key mode of FillRectAlpha16. Only the font engine changes it, and always back to 0.
extern std::uint16_t BlitColorKey;
// RGB565 (true) or RGB555 (false) channel fields for the blends, fills, frames and lines.
extern bool PixelFormat565;

// ---- Clipped picture blits. SrcRect (exclusive edges) is in source coordinates; its
// top-left pixel lands on X, Y of the destination block of DestWidth x DestHeight pixels.

// Copies the source pixels that differ from BlitColorKey.
void KeyBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::int32_t SrcHeight = kRowsUnchecked);
// Copies every source pixel.
void CopyBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::int32_t SrcHeight = kRowsUnchecked);
// Blends non-key source pixels over the destination; Alpha 0..256 (more counts as 256).
void BlendBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::uint16_t Alpha, std::int32_t SrcHeight = kRowsUnchecked);
// Adds Level / 32 times each non-key source pixel, saturating per channel (Level up to 256).
void AddBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y, const TRect &SrcRect,
    std::uint16_t Level, std::int32_t SrcHeight = kRowsUnchecked);
// Blends by a per-pixel alpha 0..31: one byte per source pixel, rows of SrcPitch / 2 bytes.
void AlphaMapBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits,
    const std::uint16_t *SrcBits, const std::uint8_t *AlphaBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::int32_t SrcHeight = kRowsUnchecked);
// Sets Count pixels from Bits to 0, also while minimised: it clears a buffer, it draws
// nothing. One library fill, where a pixel loop costs the unoptimised builds whole
// milliseconds on a screenful.
void ZeroPixels16(std::uint16_t *Bits, std::size_t Count);
// Fills the area Rect would cover (its top-left on X, Y) with Color as given.
void FillBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, std::int32_t DestPitch,
    std::uint16_t Color, std::int32_t X, std::int32_t Y, const TRect &Rect);

// ---- Copies and scaling between blocks (widths from the pitches).

// Copies SrcRect of the source to X, Y of the destination.
void CopyRect16(std::uint16_t *DestBits, const std::uint16_t *SrcBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::int32_t DestHeight = kRowsUnchecked,
    std::int32_t SrcHeight = kRowsUnchecked);
// Nearest-pixel scaling of SrcRect onto DestRect, sampled at destination pixel centres.
void ScaleCopy16(std::uint16_t *DestBits, const std::uint16_t *SrcBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    const TRect &DestRect, const TRect &SrcRect, std::int32_t DestHeight = kRowsUnchecked,
    std::int32_t SrcHeight = kRowsUnchecked);
// As ScaleCopy16, skipping sampled pixels equal to BlitColorKey.
void StretchBlt16(std::uint16_t *DestBits, const std::uint16_t *SrcBits, std::int32_t DestPitch, std::int32_t SrcPitch,
    const TRect &DestRect, const TRect &SrcRect, std::int32_t DestHeight = kRowsUnchecked,
    std::int32_t SrcHeight = kRowsUnchecked);
// Scaled, clipped draw of an 8-bit indexed block (SrcPitch bytes a row) through a
// 256-entry palette. Mode 0 copy; 1 keyed copy; 2 blend; 3 add; 4 tint toward Color;
// palette colour 0 is transparent in modes 1 to 4. Both rectangles are clipped in place.
void PaletteStretchBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits,
    const std::uint8_t *SrcBits, const std::uint16_t *Palette, std::int32_t DestPitch, std::int32_t SrcPitch,
    TRect &DestRect, TRect &SrcRect, std::uint8_t Mode, std::uint32_t Color, bool Is565,
    std::int32_t SrcHeight = kRowsUnchecked);
// A SrcWidth x SrcHeight picture (pitch SrcWidth x 2) drawn with its rows shifted sideways
// along a wave, added (AddMode) or blended by Level; destination pitch DestWidth x 2.
void WaveBlt16(std::int32_t DestWidth, std::int32_t DestHeight, std::uint16_t *DestBits, const std::uint16_t *SrcBits,
    std::int32_t SrcWidth, std::int32_t SrcHeight, std::int32_t X, std::int32_t Y, std::int32_t Period,
    std::int32_t Amplitude, std::int32_t Phase, std::uint8_t Level, bool AddMode);

// ---- Rectangles, frames and lines on a BufWidth x BufHeight buffer of pitch BufWidth x 2.
// The rectangles are inclusive; inverted corners are put in order in the caller's rectangle.

void FillRect16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, TRect &Rect, TColor Color);
// Each channel becomes the floor of the mean of the pixel and the colour.
void BlendRectHalf16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, TRect &Rect, TColor Color);
// As BlendRectHalf16 with an RGB565 colour value (in both pixel formats).
void BlendRectHalfRgb16(
    std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, TRect &Rect, std::uint16_t Color);
// Blends an ARGB colour over Width x Height pixels at X, Y (its own pitch); with KeepKey,
// pixels equal to BlitColorKey stay.
void FillRectAlpha16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, std::int32_t Pitch,
    std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, std::uint32_t Color, bool KeepKey);
// Four bands of LineWidth pixels inside the rectangle.
void FrameRect16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, TRect &Rect, TColor Color,
    std::uint16_t LineWidth);
void HLine16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, std::int32_t X, std::int32_t Y,
    std::int32_t Length, TColor Color);
void VLine16(std::int32_t BufWidth, std::int32_t BufHeight, std::uint16_t *Bits, std::int32_t X, std::int32_t Y,
    std::int32_t Length, TColor Color);

// ---- Copies to the screen (RGB565 source to Depth 15, 16, 24 or 32) and into surfaces.

// Width x Height pixels, both blocks that size.
void BlitConvert16(std::int32_t Width, std::int32_t Height, void *DestBits, const std::uint16_t *SrcBits,
    std::int32_t Depth, std::int32_t DestPitch, std::int32_t SrcPitch);
// The source block's Width x Height pixels placed at X, Y of a DestWidth x DestHeight
// destination and clipped. Reserved is not read.
void BlitConvertClipped16(std::int32_t DestWidth, std::int32_t DestHeight, void *DestBits, const std::uint16_t *SrcBits,
    std::int32_t Depth, std::int32_t DestPitch, std::int32_t SrcPitch, std::int32_t X, std::int32_t Y,
    std::int32_t Width, std::int32_t Height, std::int32_t Reserved);
// Copies SrcRect to X, Y leaving pixels equal to Key; not gated by the minimised state.
void SurfaceKeyCopy16(const std::uint16_t *SrcBits, std::uint16_t *DestBits, const TRect &SrcRect, std::int32_t X,
    std::int32_t Y, std::uint16_t Key, std::int32_t SrcPitch, std::int32_t DestPitch,
    std::int32_t SrcHeight = kRowsUnchecked, std::int32_t DestHeight = kRowsUnchecked);
// As SurfaceKeyCopy16 with source pixels and key converted to RGB555 first.
void SurfaceKeyCopy555(const std::uint16_t *SrcBits, std::uint16_t *DestBits, const TRect &SrcRect, std::int32_t X,
    std::int32_t Y, std::uint16_t Key, std::int32_t SrcPitch, std::int32_t DestPitch,
    std::int32_t SrcHeight = kRowsUnchecked, std::int32_t DestHeight = kRowsUnchecked);

// ---- Scratch memory.

// A block of at least Size bytes, valid until the next call; two blocks are kept and the
// more recently allocated one is replaced when neither fits. Contents are undefined.
void *GetScratchBuffer(std::int32_t Size);
// Called by the main window's teardown: releases the scratch blocks.
void BlitShutdown16();

} // namespace orvel
