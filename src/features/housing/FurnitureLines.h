// Clipped straight lines on a 16-bit back buffer (housing and furniture), one or two
// pixels wide, in a colour given as 0x00BBGGRR: the furniture grid overlay's pen.
#pragma once

#include <cstdint>

#include "gfx/GfxTypes.h"

namespace orvel {

struct UiSurface;

// From (x0, y0) to (x1, y1), both ends drawn; pixels outside the surface are skipped. A
// 2-pixel line is doubled one pixel across its main direction.
void DrawLine16(const UiSurface &surface, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
    TColor color, int width);

} // namespace orvel
