// Reader of Windows animated cursor files (window and widget subsystem): a RIFF "ACON"
// container with an "anih" header, optional "rate" and "seq " lists and a "fram" list of
// icon or cursor images, each a bitmap with a colour part and a 1-bit mask. Every read is
// bounds-checked; a damaged or unsupported file gives no cursor. Frames are drawn straight
// onto a 16-bit surface with their transparent, inverting and (32-bit) blended pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/UiServices.h"

namespace orvel {

// One cursor image in RGB565 with a per-pixel alpha (0 transparent, 255 opaque) and the
// pixels that invert the screen instead (a mask bit set over a non-black colour).
struct TAniFrame {
	std::int32_t Width = 0;
	std::int32_t Height = 0;
	std::int32_t HotX = 0;
	std::int32_t HotY = 0;
	std::vector<std::uint16_t> Pixels;
	std::vector<std::uint8_t> Alpha;
	std::vector<std::uint8_t> Invert;
};

struct TAniCursor {
	std::vector<TAniFrame> Frames;
	// Per step of the animation: the frame shown and how long, in 1/60 s.
	std::vector<std::uint32_t> StepFrames;
	std::vector<std::uint32_t> StepJiffies;

	// The frame shown ElapsedMs after the animation started (it loops).
	const TAniFrame &FrameAt(std::uint32_t ElapsedMs) const;
};

// Limits that keep a hostile file small in memory.
inline constexpr std::size_t AniMaxFrames = 256;
inline constexpr std::size_t AniMaxSteps = 1024;
inline constexpr std::int32_t AniMaxSide = 256;

std::optional<TAniCursor> ReadAniCursor(std::string_view Bytes);
// One icon or cursor file (".ico"/".cur" layout): its first image.
std::optional<TAniFrame> ReadCursorImage(std::string_view Bytes);
// Draws a frame with its hot spot on (X, Y), clipped to the surface.
void DrawAniFrame(const UiSurface &Surface, const TAniFrame &Frame, std::int32_t X, std::int32_t Y);

} // namespace orvel
