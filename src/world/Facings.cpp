// Facings and motion selection (maps and effects subsystem).
#include "world/Facings.h"

#include <initializer_list>

namespace orvel {

namespace {

// A turn by Facing of the sprite's facing k.
constexpr std::int32_t FacingsRot(std::int32_t k, std::uint8_t facing) { return (k + 2 + facing) % 8; }

constexpr bool FacingsIn(std::int32_t v, std::initializer_list<std::int32_t> set)
{
	for (std::int32_t s : set)
		if (s == v) return true;
	return false;
}

constexpr MotionLayer FacingsMake(std::int32_t motion, std::int32_t layer)
{
	return { static_cast<std::uint8_t>(motion), static_cast<std::uint8_t>(layer) };
}

MotionLayer FacingsRotateLow(std::int32_t m, std::int32_t layer, std::uint8_t facing)
{
	for (std::int32_t b : { 0, 8, 18, 46, 54, 66 })
		if (m >= b && m <= b + 7) return FacingsMake(b + FacingsRot(m - b, facing), layer);
	for (std::int32_t b : { 16, 26, 30, 34, 42, 62 }) {
		if (m != b && m != b + 1) continue;
		const std::int32_t r = FacingsRot(m == b ? 2 : 6, facing);
		if (r == 0 || r == 2) return FacingsMake(b, layer);
		if (r == 4 || r == 6) return FacingsMake(b + 1, layer);
		// An odd turn lands on a diagonal, drawn from the other layout.
		switch (b) {
		case 16:
			return FacingsMake(r + 8, layer + 4);
		case 34:
			return FacingsMake(34 + r / 2, layer / 2 + 4);
		case 42:
			return FacingsMake(40 + r / 2, layer + 4);
		default:
			return FacingsMake(b + r / 2, layer + 4);
		}
	}
	for (std::int32_t b : { 28, 32, 36, 38, 40, 44, 64 })
		if (m == b || m == b + 1) return FacingsMake(FacingsRot(m == b ? 2 : 6, facing) < 4 ? b : b + 1, layer);
	return FacingsMake(m, layer);
}

MotionLayer FacingsRotateHigh(std::int32_t m, std::int32_t layer, std::uint8_t facing)
{
	if (m >= 0 && m <= 7) return FacingsMake(FacingsRot(m, facing), layer);
	if (FacingsIn(m, { 9, 11, 13, 15 })) {
		const std::int32_t r = FacingsRot(m - 8, facing);
		if (r % 2 != 0) return FacingsMake(8 + r, layer);
		return FacingsMake(r < 4 ? 16 : 17, layer - 4);
	}
	for (std::int32_t b : { 26, 30, 34, 40, 62 }) {
		if (m < b || m > b + 3) continue;
		const std::int32_t r = FacingsRot(2 * (m - b) + 1, facing);
		if (r % 2 != 0) return FacingsMake(b + (r - 1) / 2, layer);
		const std::int32_t s = b == 40 ? 42 : b;
		return FacingsMake(r < 4 ? s : s + 1, layer - 4);
	}
	return FacingsMake(m, layer);
}

} // namespace

std::uint8_t FacingToward8(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2)
{
	const double dx = static_cast<double>(X2) - X1, dy = static_cast<double>(Y2) - Y1;
	if (dx == 0) return dy > 0 ? 4 : 0;
	if (dy == 0) return dx > 0 ? 6 : 2;
	if (dx + dy < 0 && dx - dy > 0) return 0;
	if (dx - dy <= 0 && dx - 4 * dy > 0) return 1;
	if (dx - 4 * dy <= 0 && dx + 4 * dy <= 0) return 2;
	if (dx + 4 * dy > 0 && dx + dy <= 0) return 3;
	if (dx + dy > 0 && dx - dy < 0) return 4;
	if (dx - dy >= 0 && dx - 4 * dy < 0) return 5;
	if (dx - 4 * dy >= 0 && dx + 4 * dy >= 0) return 6;
	if (dx + 4 * dy < 0 && dx + dy >= 0) return 7;
	return 6;
}

std::uint8_t FacingToward16(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2)
{
	const double dx = static_cast<double>(X2) - X1, dy = static_cast<double>(Y2) - Y1;
	if (dx == 0) return dy > 0 ? 8 : 16;
	if (dy == 0) return dx > 0 ? 4 : 12;
	// Each row: the two boundary lines of one sector; the first sector that holds the
	// displacement answers. The last row's second test alone is strict, so the line
	// between 15 and 16 left of up (dy = 4 dx) belongs to no sector and falls through to 6.
	struct Sector {
		double a1, b1; // first test: a1 dx + b1 dy against 0
		double a2, b2; // second test
		bool positive; // first > 0 and second <= 0, else first < 0 and second >= 0
		std::uint8_t facing;
		bool open = false; // the second test leaves out 0
	};
	static constexpr Sector sectors[] = {
		{ 4, -1, 4, 1, true, 16 },
		{ 4, -1, 4, 1, false, 8 },
		{ 4, 1, 4, 3, true, 1 },
		{ 4, 1, 4, 3, false, 9 },
		{ 4, 3, 3, 4, true, 2 },
		{ 4, 3, 3, 4, false, 10 },
		{ 3, 4, 1, 4, true, 3 },
		{ 3, 4, 1, 4, false, 11 },
		{ 1, 4, -1, 4, true, 4 },
		{ 1, 4, -1, 4, false, 12 },
		{ -1, 4, -3, 4, true, 5 },
		{ -1, 4, -3, 4, false, 13 },
		{ -3, 4, -4, 3, true, 6 },
		{ -3, 4, -4, 3, false, 14 },
		{ -4, 3, -4, 1, true, 7 },
		{ -4, 3, -4, 1, false, 15, true },
	};
	for (const Sector &s : sectors) {
		const double first = s.a1 * dx + s.b1 * dy, second = s.a2 * dx + s.b2 * dy;
		const bool secondHolds = s.positive ? (s.open ? second < 0 : second <= 0) : (s.open ? second > 0 : second >= 0);
		if ((s.positive ? first > 0 : first < 0) && secondHolds) return s.facing;
	}
	return 6;
}

MotionLayer RotateMotionForFacing(std::uint8_t Motion, std::uint8_t Layer, std::uint8_t Facing)
{
	return Layer < 4 ? FacingsRotateLow(Motion, Layer, Facing) : FacingsRotateHigh(Motion, Layer, Facing);
}

void CodeToPair(std::int32_t Code, PosePair &Pair)
{
	if (Code >= 1 && Code <= 3)
		Pair = { 3, static_cast<std::uint8_t>(Code == 1 ? 3 : Code == 2 ? 2 : 4) };
	else if (Code >= 4 && Code <= 16)
		Pair = { static_cast<std::uint8_t>(Code + 16), 0 };
}

void CodeToPairSingle(std::int32_t Code, PosePair &Pair)
{
	if (Code >= 1 && Code <= 3)
		Pair = { 2, static_cast<std::uint8_t>(Code == 1 ? 3 : Code == 2 ? 2 : 4) };
	else if (Code >= 4 && Code <= 16)
		Pair = { static_cast<std::uint8_t>(Code + 1), 0 };
	else if (Code == 17)
		Pair = { 2, 1 };
}

} // namespace orvel
