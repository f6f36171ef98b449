// The developer's route view (characters subsystem): a character's route points numbered
// in the bitmap font and joined by grey lines, drawn straight onto the back buffer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_Human.h"
#include "gfx/FrameJournal.h"
#include "gfx/GfxTypes.h"
#include "gfx/SoftSurface.h"

namespace orvel {

namespace {

constexpr TColor kNumberColour = 0x00FFFF; // yellow
constexpr TColor kLineColour = 0x808080;
constexpr std::int32_t kNumberLift = 18;

void DrawSurfaceLine(
    SurfaceView surface, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint16_t pixel)
{
	if (surface.Bits == nullptr || surface.Pitch < 2) return;
	JournalBypass(surface.Bits); // plotted here, not through the blit routines
	const std::int32_t rowPixels = surface.Pitch / 2;
	const std::int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
	const std::int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
	std::int32_t err = dx + dy;
	for (;;) {
		// Points off the surface are passed over, so a route leaving the view is cut.
		if (x0 >= 0 && y0 >= 0 && x0 < surface.Width && y0 < surface.Height)
			surface
			    .Bits[static_cast<std::size_t>(y0) * static_cast<std::size_t>(rowPixels) + static_cast<std::size_t>(x0)]
			    = pixel;
		if (x0 == x1 && y0 == y1) break;
		const std::int32_t e2 = 2 * err;
		if (e2 >= dy) {
			err += dy;
			x0 += sx;
		}
		if (e2 <= dx) {
			err += dx;
			y0 += sy;
		}
	}
}

} // namespace

void THuman::DrawRouteDebug()
{
	ActorWorld &world = ActorsWorld();
	const std::int32_t left = world.ViewLeft(), top = world.ViewTop();
	const std::int32_t length = std::min<std::int32_t>(RouteLength, static_cast<std::int32_t>(RoutePointCount) - 1);
	for (std::int32_t i = 1; i <= length; ++i) {
		const RoutePoint &p = RouteAt(static_cast<std::size_t>(i));
		world.DrawDebugText(p.X - left, p.Y - top - kNumberLift, kNumberColour, std::to_string(i));
	}
	const SurfaceView surface = world.BackBuffer();
	for (std::int32_t i = 1; i < length; ++i) {
		const RoutePoint &a = RouteAt(static_cast<std::size_t>(i));
		const RoutePoint &b = RouteAt(static_cast<std::size_t>(i + 1));
		DrawSurfaceLine(surface, a.X - left, a.Y - top, b.X - left, b.Y - top, ColorToRgb565(kLineColour));
	}
}

} // namespace orvel
