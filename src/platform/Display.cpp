// Letterbox geometry shared by the display back ends (platform layer).
#include "platform/Display.h"

#include <algorithm>
#include <cstdint>

namespace orvel::platform {

Rect ComputeLetterbox(Size area, Size picture)
{
	if (area.width <= 0 || area.height <= 0 || picture.width <= 0 || picture.height <= 0)
		return {};
	const std::int64_t aw = area.width, ah = area.height, pw = picture.width, ph = picture.height;
	std::int64_t w, h;
	// Cross products compare the aspects without division. Area 1000x600 with picture 800x600:
	// 600000 > 480000, so h = 600, w = (480000 + 300) / 600 = 800, and x = 100.
	if (aw * ph <= ah * pw) { // the area is narrower than the picture: bars above and below
		w = aw;
		h = (aw * ph + pw / 2) / pw;
	} else {
		h = ah;
		w = (ah * pw + ph / 2) / ph;
	}
	// An extreme aspect can round a side to 0; MapAxisToPicture divides by these lengths.
	w = std::max<std::int64_t>(w, 1);
	h = std::max<std::int64_t>(h, 1);
	return { static_cast<int>((aw - w) / 2), static_cast<int>((ah - h) / 2), static_cast<int>(w), static_cast<int>(h) };
}

namespace {

int MapAxisToPicture(int areaPos, int boxStart, int boxLength, int pictureLength)
{
	const std::int64_t offset = static_cast<std::int64_t>(areaPos) - boxStart;
	if (offset <= 0)
		return 0;
	// Rounds down, then clamps for the far bar: with box 1600 and picture 800, offset 1599 gives
	// 799, and 1600 gives 800, cut to 799.
	const std::int64_t pos = offset * pictureLength / boxLength;
	return static_cast<int>(std::min<std::int64_t>(pos, pictureLength - 1));
}

} // namespace

Point AreaToPicture(Point areaPoint, Size area, Size picture)
{
	const Rect box = ComputeLetterbox(area, picture);
	// The box is empty when either size is not positive; returning here avoids dividing by zero.
	if (box.width <= 0 || box.height <= 0)
		return {};
	return { MapAxisToPicture(areaPoint.x, box.x, box.width, picture.width),
		MapAxisToPicture(areaPoint.y, box.y, box.height, picture.height) };
}

Size ClampSize(Size size, Size minimum, Size maximum)
{
	auto clampAxis = [](int v, int lo, int hi) {
		if (hi > 0)
			v = std::min(v, hi);
		// Applied last, so the minimum wins over a smaller maximum.
		return std::max(v, lo);
	};
	return { clampAxis(size.width, minimum.width, maximum.width), clampAxis(size.height, minimum.height, maximum.height) };
}

} // namespace orvel::platform
