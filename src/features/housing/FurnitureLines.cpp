// Clipped straight lines on a 16-bit back buffer.
#include "features/housing/FurnitureLines.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/Blit16.h"
#include "gfx/FrameJournal.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Lines longer than this are clipped by their pixels; the grid's lines stay far below it.
constexpr std::int64_t kLongestLine = 20000;

void PlotLine(
    const UiSurface &s, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint16_t pixel)
{
	const std::int64_t dx = std::abs(std::int64_t { x1 } - x0), dy = -std::abs(std::int64_t { y1 } - y0);
	if (dx > kLongestLine || -dy > kLongestLine) return;
	const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
	std::int64_t err = dx + dy, x = x0, y = y0;
	while (true) {
		if (x >= 0 && y >= 0 && x < s.Width && y < s.Height) s.Bits[y * s.Width + x] = pixel;
		if (x == x1 && y == y1) return;
		const std::int64_t e2 = 2 * err;
		if (e2 >= dy) err += dy, x += sx;
		if (e2 <= dx) err += dx, y += sy;
	}
}

} // namespace

void DrawLine16(const UiSurface &surface, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
    TColor color, int width)
{
	if (!surface.Usable() || width < 1) return;
	JournalBypass(surface.Bits); // plotted here, not through the blit routines
	const std::uint16_t p565 = ColorToRgb565(color);
	const std::uint16_t pixel = PixelFormat565 ? p565 : Rgb565To555(p565);
	PlotLine(surface, x0, y0, x1, y1, pixel);
	if (width < 2) return;
	const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
	if (steep)
		PlotLine(surface, x0 + 1, y0, x1 + 1, y1, pixel);
	else
		PlotLine(surface, x0, y0 + 1, x1, y1 + 1, pixel);
}

} // namespace orvel
