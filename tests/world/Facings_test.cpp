// Facings toward a point in eight and sixteen ways, fighters' facing codes, the motion
// turned to a facing in both sprite layouts, and the pose and digit codes.
#include <gtest/gtest.h>

#include "world/Facings.h"

namespace orvel {
namespace {

struct FacingCase {
	std::int32_t dx, dy;
	std::uint8_t facing;
};

TEST(FacingsTest, FacingToward8CoversEveryDirection)
{
	const FacingCase cases[] = {
		{ 0, -5, 0 },
		{ -5, -5, 1 },
		{ -5, 0, 2 },
		{ -5, 5, 3 },
		{ 0, 5, 4 },
		{ 5, 5, 5 },
		{ 5, 0, 6 },
		{ 5, -5, 7 },
		{ 0, 0, 0 },
		// Slope 1/4 from the horizontal still counts as straight; slope 1 from the
		// vertical too.
		{ 4, -1, 6 },
		{ -4, -1, 2 },
		{ 4, 1, 6 },
		{ 3, 1, 5 },
		{ 1, 2, 4 },
		{ 1, -2, 0 },
		{ -1, -1, 1 },
	};
	for (const FacingCase &c : cases)
		EXPECT_EQ(FacingToward8(100, 100, 100 + c.dx, 100 + c.dy), c.facing) << c.dx << "," << c.dy;
}

TEST(FacingsTest, FacingToward16CoversEveryDirectionAndItsBoundaries)
{
	const FacingCase cases[] = {
		{ 0, -5, 16 },
		{ 5, 0, 4 },
		{ 0, 5, 8 },
		{ -5, 0, 12 },
		{ 0, 0, 16 },
		{ 10, -10, 2 },
		{ 10, 10, 6 },
		{ -10, 10, 10 },
		{ -10, -10, 14 },
		{ 1, -10, 16 },
		{ -1, -10, 16 },
		{ 1, -2, 1 },
		{ 1, 4, 7 },
		{ 1, -4, 16 },
		// Exactly on the line between 15 and 16, left of up: no sector holds it, so the
		// fall-through value 6 (down-right); just off the line either way is 15 or 16.
		{ -1, -4, 6 },
		{ -3, -12, 6 },
		{ -3, -13, 16 },
		{ -4, -15, 15 },
	};
	for (const FacingCase &c : cases)
		EXPECT_EQ(FacingToward16(0, 0, c.dx, c.dy), c.facing) << c.dx << "," << c.dy;
	// The middle of every sector, clockwise from up in steps of 22.5 degrees: (sin, -cos)
	// x 100, rounded.
	const FacingCase middles[] = {
		{ 0, -100, 16 }, { 38, -92, 1 }, { 71, -71, 2 }, { 92, -38, 3 }, { 100, 0, 4 }, { 92, 38, 5 },
		{ 71, 71, 6 }, { 38, 92, 7 }, { 0, 100, 8 }, { -38, 92, 9 }, { -71, 71, 10 }, { -92, 38, 11 },
		{ -100, 0, 12 }, { -92, -38, 13 }, { -71, -71, 14 }, { -38, -92, 15 },
	};
	for (const FacingCase &c : middles)
		EXPECT_EQ(FacingToward16(0, 0, c.dx, c.dy), c.facing) << c.dx << "," << c.dy;
	for (std::int32_t dx = -12; dx <= 12; ++dx)
		for (std::int32_t dy = -12; dy <= 12; ++dy) {
			const std::uint8_t f = FacingToward16(0, 0, dx, dy);
			EXPECT_TRUE(f >= 1 && f <= 16) << dx << "," << dy;
		}
}

TEST(FacingsTest, FighterFacingCodes)
{
	const std::int32_t expected[] = { 8, 15, 14, 13, 12, 11, 10, 9 };
	for (std::int32_t dir = 1; dir <= 8; ++dir)
		EXPECT_EQ(DirToFighterFacing(dir), expected[dir - 1]) << dir;
	EXPECT_EQ(DirToFighterFacing(0), 0);
	EXPECT_EQ(DirToFighterFacing(9), 9);
	EXPECT_EQ(FighterFacing(0), 8);
	EXPECT_EQ(FighterFacing(7), 15);
	EXPECT_EQ(FighterFacing(8), 8);
	EXPECT_EQ(MotionFacing(87), 7);
	EXPECT_EQ(MotionFacing(88), 0);
	EXPECT_EQ(MotionFacing(-1), 0);
	EXPECT_EQ(MotionGroupBase(87), 80);
	EXPECT_EQ(MotionGroupBase(19), 16);
	EXPECT_EQ(MotionGroupBase(88), 0);
}

struct RotateCase {
	std::uint8_t motion, layer, facing;
	MotionLayer result;
};

TEST(FacingsTest, RotateMotionForFacingInTheLowLayout)
{
	const RotateCase cases[] = {
		{ 0, 0, 6, { 0, 0 } },
		{ 0, 0, 0, { 2, 0 } },
		{ 10, 1, 3, { 15, 1 } }, // ring of eight from 8: (2 + 2 + 3) mod 8 = 7
		{ 70, 2, 7, { 71, 2 } }, // ring from 66: (4 + 2 + 7) mod 8 = 5
		{ 16, 0, 1, { 13, 4 } }, // odd turn: a diagonal of the other layout
		{ 16, 0, 6, { 16, 0 } }, // turn 2 keeps the first of the pair
		{ 16, 2, 0, { 17, 2 } }, // turn 4 gives the second
		{ 17, 0, 0, { 16, 0 } }, // 6 + 2 = 0
		{ 26, 1, 1, { 28, 5 } }, // 26 + 5 div 2
		{ 34, 3, 1, { 36, 5 } }, // layer 3 div 2 + 4
		{ 42, 1, 5, { 40, 5 } },
		{ 63, 0, 5, { 64, 4 } }, // second of the pair: (6 + 2 + 5) mod 8 = 5, 62 + 5 div 2
		{ 28, 0, 0, { 29, 0 } }, // two-way: turn 4 gives the second
		{ 29, 0, 0, { 28, 0 } }, // 6 + 2 = 0 gives the first
		{ 44, 0, 7, { 44, 0 } }, // two-way: (2 + 2 + 7) mod 8 = 3 keeps the first
		{ 74, 0, 3, { 74, 0 } }, // outside every group
		{ 255, 1, 3, { 255, 1 } },
	};
	for (const RotateCase &c : cases)
		EXPECT_EQ(RotateMotionForFacing(c.motion, c.layer, c.facing), c.result)
		    << int(c.motion) << "/" << int(c.layer) << " facing " << int(c.facing);
}

TEST(FacingsTest, RotateMotionForFacingInTheHighLayout)
{
	const RotateCase cases[] = {
		{ 16, 4, 1, { 16, 4 } }, // even motions of this layout stay
		{ 3, 4, 1, { 6, 4 } },
		{ 9, 4, 0, { 11, 4 } }, // odd turn: 8 + 3
		{ 9, 5, 1, { 17, 1 } }, // even turn 4: back to the low layout's second
		{ 13, 6, 0, { 15, 6 } },
		{ 13, 6, 1, { 16, 2 } }, // even turn 0: the low layout's first
		{ 26, 4, 0, { 27, 4 } }, // group of four: k 1, turn 3
		{ 27, 5, 0, { 28, 5 } }, // k 3, turn 5
		{ 27, 5, 1, { 27, 1 } }, // k 3, even turn 6: 26 + 1, low layout
		{ 40, 4, 1, { 43, 0 } }, // the group from 40 falls back on 42 and 43
		{ 40, 4, 7, { 42, 0 } },
		{ 65, 4, 0, { 62, 4 } }, // k 7, turn 1
		{ 44, 4, 1, { 44, 4 } },
		{ 70, 4, 1, { 70, 4 } },
	};
	for (const RotateCase &c : cases)
		EXPECT_EQ(RotateMotionForFacing(c.motion, c.layer, c.facing), c.result)
		    << int(c.motion) << "/" << int(c.layer) << " facing " << int(c.facing);
}

TEST(FacingsTest, PoseCodesToPairs)
{
	struct Case {
		std::int32_t code;
		PosePair pair, single;
	};
	const PosePair untouched { 99, 98 };
	const Case cases[] = {
		{ 1, { 3, 3 }, { 2, 3 } },
		{ 2, { 3, 2 }, { 2, 2 } },
		{ 3, { 3, 4 }, { 2, 4 } },
		{ 4, { 20, 0 }, { 5, 0 } },
		{ 16, { 32, 0 }, { 17, 0 } },
		{ 17, untouched, { 2, 1 } },
		{ 0, untouched, untouched },
		{ 18, untouched, untouched },
		{ -1, untouched, untouched },
	};
	for (const Case &c : cases) {
		PosePair pair = untouched, single = untouched;
		CodeToPair(c.code, pair);
		CodeToPairSingle(c.code, single);
		EXPECT_EQ(pair, c.pair) << c.code;
		EXPECT_EQ(single, c.single) << c.code;
	}
}

TEST(FacingsTest, DigitCodeIndex)
{
	EXPECT_EQ(DigitCodeIndex('0', true), 17);
	EXPECT_EQ(DigitCodeIndex('7', true), 24);
	EXPECT_EQ(DigitCodeIndex('8', true), 8);
	EXPECT_EQ(DigitCodeIndex('1', false), 8);
	EXPECT_EQ(DigitCodeIndex('9', false), 16);
	EXPECT_EQ(DigitCodeIndex('0', false), 8);
	EXPECT_EQ(DigitCodeIndex('A', false), 8);
}

} // namespace
} // namespace orvel
