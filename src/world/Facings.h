// Facings and motion selection (maps and effects subsystem): a displacement to an eight-
// or sixteen-way facing, grid directions to fighters' facing codes, the motion number and
// layer to show for a facing, and small pose codes to motion pairs. Pure functions.
//
// Eight-way facings: 0 up, 1 up-left, 2 left, 3 down-left, 4 down, 5 down-right, 6 right,
// 7 up-right; a fighter's facing code is the facing plus 8. Sixteen-way: 16 up, then
// clockwise 1 to 15 (4 right, 8 down, 12 left).
#pragma once

#include <cstdint>

namespace orvel {

// A motion number with the layer of the battle sprites that goes with it.
struct MotionLayer {
	std::uint8_t Motion = 0;
	std::uint8_t Layer = 0;
	constexpr bool operator==(const MotionLayer &) const = default;
};

// A pair of bytes: the motion and the posture of a shown character.
struct PosePair {
	std::uint8_t A = 0;
	std::uint8_t B = 0;
	constexpr bool operator==(const PosePair &) const = default;
};

// N mod 8, and N less that, for the motions 0..87; 0 for any other N.
constexpr std::int32_t MotionFacing(std::int32_t N) { return N >= 0 && N <= 87 ? N % 8 : 0; }
constexpr std::int32_t MotionGroupBase(std::int32_t N) { return N >= 0 && N <= 87 ? N - N % 8 : 0; }

// Grid direction 1..8 (T, RT, R, RB, B, LB, L, LT) to the fighter facing codes 8, 15, 14,
// 13, 12, 11, 10, 9; any other value unchanged.
constexpr std::int32_t DirToFighterFacing(std::int32_t Dir) { return Dir >= 1 && Dir <= 8 ? (9 - Dir) % 8 + 8 : Dir; }
constexpr std::int32_t FighterFacing(std::int32_t F) { return F < 8 ? F + 8 : F; }

// Facing from pixel point 1 toward point 2 (the same point gives up).
std::uint8_t FacingToward8(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);
std::uint8_t FacingToward16(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);

// The motion and layer to show when a motion is turned to Facing.
MotionLayer RotateMotionForFacing(std::uint8_t Motion, std::uint8_t Layer, std::uint8_t Facing);

// Pose codes to pairs; a code outside the table leaves Pair as it was.
void CodeToPair(std::int32_t Code, PosePair &Pair);
void CodeToPairSingle(std::int32_t Code, PosePair &Pair);

// A digit of a text code: with Shifted "0".."7" give 17..24, without "1".."9" give
// 8..16; any other character gives 8.
constexpr std::int32_t DigitCodeIndex(std::int32_t CharCode, bool Shifted)
{
	if (Shifted) return CharCode >= '0' && CharCode <= '7' ? CharCode - '0' + 17 : 8;
	return CharCode >= '1' && CharCode <= '9' ? CharCode - '1' + 8 : 8;
}

} // namespace orvel
