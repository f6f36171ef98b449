// Motion geometry: directions, curves, the pacing test with the frame-or-time rule, the
// straight glide and the jump arc, on a fake clock.
#include <gtest/gtest.h>

#include "battle/MotionGeometry.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

// Puts a fake clock in place of the global one and takes it out again before the clock member is
// destroyed, so no pointer to it is left behind.
struct FakeClockScope {
	platform::FakeClock clock;
	explicit FakeClockScope(std::uint32_t start = 1000)
	    : clock(start)
	{
		platform::SetClock(&clock);
	}
	~FakeClockScope() { platform::SetClock(nullptr); }
};

TEST(MotionGeometry, DirectionBetweenPointsTable)
{
	struct Case {
		MotionPoint to;
		int dir;
	};
	// Directions run clockwise from 0 for up. The slope is |dy| * 1000 / |dx|, and both borders
	// belong to the steeper direction: (10, 4) gives 400 and stays 2, (10, 5) gives 500 and turns
	// diagonal, (10, 25) gives 2500 and counts as straight down. Equal points give 4.
	const Case cases[] = {
		{ { 0, 0 }, 4 }, { { 0, -5 }, 0 }, { { 0, 5 }, 4 }, // dx = 0
		{ { 10, 4 }, 2 }, { { 10, 5 }, 3 }, { { 10, 25 }, 4 }, // right, down: 400, 500, 2500 per mille
		{ { 10, -5 }, 1 }, { { 10, -25 }, 0 }, { { 10, -4 }, 2 }, // right, up
		{ { -10, -5 }, 7 }, { { -10, -25 }, 0 }, { { -10, -4 }, 6 }, // left, up
		{ { -10, 5 }, 5 }, { { -10, 25 }, 4 }, { { -10, 0 }, 6 }, // left, down
	};
	for (const Case &c : cases)
		EXPECT_EQ(DirValue(DirectionBetweenPoints({ 0, 0 }, c.to)), c.dir) << c.to.x << "," << c.to.y;
}

TEST(MotionGeometry, PathDirectionsRepeatTheLast)
{
	const MotionPoint path[] = { { 0, 0 }, { 10, 0 }, { 10, 10 } };
	// A direction leads from a point to the next. The last point has no next one, so three points
	// give two directions and a repeat.
	const std::vector<PointDir> dirs = PathDirections(path);
	ASSERT_EQ(dirs.size(), 3u);
	EXPECT_EQ(DirValue(dirs[0]), 2);
	EXPECT_EQ(DirValue(dirs[1]), 4);
	EXPECT_EQ(DirValue(dirs[2]), 4);
}

TEST(MotionGeometry, BezierPathOfTwoPointsIsEvenlySpaced)
{
	const MotionPoint line[] = { { 0, 0 }, { 100, 50 } };
	const std::vector<MotionPoint> path = BezierPath(line, 5);
	// Halves are rounded up: the y values 12.5 and 37.5 become 13 and 38.
	const std::vector<MotionPoint> want = { { 0, 0 }, { 25, 13 }, { 50, 25 }, { 75, 38 }, { 100, 50 } };
	EXPECT_EQ(path, want);
	// With a single point asked for, the path is its end point, not its start.
	EXPECT_EQ(BezierPath(line, 1), std::vector<MotionPoint>({ { 100, 50 } }));
	const MotionPoint curve[] = { { 0, 0 }, { 50, 100 }, { 100, 0 } };
	// Half-way along the curve y is 2 * 0.5 * 0.5 * 100 = 50.
	EXPECT_EQ(BezierPoint(curve, 2, 1, 2), (MotionPoint { 50, 50 }));
	EXPECT_EQ(BezierPoint(curve, 2, 2, 2), (MotionPoint { 100, 0 }));
}

TEST(MotionGeometry, ElapsedSinceAndTriggers)
{
	FakeClockScope fake(0xFFFFFF00u);
	std::uint32_t stamp = platform::TickCount();
	EXPECT_TRUE(ElapsedSince(stamp, 0));
	EXPECT_FALSE(ElapsedSince(stamp, 300));
	// The counter wraps after 256 ms and stands at 44. The elapsed time still comes out as 300,
	// and the successful test moves the stamp to the current time.
	fake.clock.Advance(300); // across the counter's wrap
	EXPECT_TRUE(ElapsedSince(stamp, 300));
	EXPECT_EQ(stamp, platform::TickCount());

	struct Case {
		std::int64_t trigger;
		std::int32_t frame;
		std::uint32_t waited;
		bool reached;
	};
	const Case cases[] = {
		{ 0, 0, 0, true }, // a time of 0 ms
		{ 100, 99, 5000, false },
		{ 100, 100, 0, true }, // a frame number
		{ 101, 100, 100, false },
		{ 101, 0, 101, true }, // milliseconds
		{ 1, 1, 0, true },
	};
	for (const Case &c : cases) {
		const std::uint32_t start = platform::TickCount();
		fake.clock.Advance(c.waited);
		EXPECT_EQ(TriggerReached(c.trigger, c.frame, start), c.reached) << c.trigger << " at " << c.frame;
	}
}

TEST(MotionGeometry, StraightGlideReachesItsTarget)
{
	FakeClockScope fake;
	StraightGlide glide;
	MotionPoint pos { 0, 0 };
	glide.Start(pos, { 100, 50 });
	// Step measures time from this stamp, so it is set before the clock moves.
	glide.stamp = platform::TickCount();
	fake.clock.Advance(100);
	EXPECT_FALSE(glide.Step(pos, 0.5)); // 50 on x, 25 on y
	EXPECT_EQ(pos, (MotionPoint { 50, 25 }));
	glide.Start({ 9, 9 }, { 0, 0 }); // ignored while a glide runs
	// 1000 ms at 0.5 would be 500 pixels; the step stops at the target and reports the end.
	fake.clock.Advance(1000);
	EXPECT_TRUE(glide.Step(pos, 0.5));
	EXPECT_EQ(pos, (MotionPoint { 100, 50 }));

	// A glide without length is finished at its first step and leaves the position alone.
	StraightGlide still;
	MotionPoint here { 7, 7 };
	still.Start(here, here);
	EXPECT_TRUE(still.Step(here, 1.0));
	EXPECT_EQ(here, (MotionPoint { 7, 7 }));
}

TEST(MotionGeometry, JumpArcPeaksHalfWay)
{
	// The lift is 0 at both ends of the way, and the last argument multiplies it: 83 becomes 166.
	EXPECT_EQ(JumpArcHeight(100, 100, 1.0f), 0);
	EXPECT_EQ(JumpArcHeight(100, 0, 1.0f), 0);
	EXPECT_EQ(JumpArcHeight(100, 50, 1.0f), 83);
	EXPECT_EQ(JumpArcHeight(100, 50, 2.0f), 166);
}

} // namespace
} // namespace orvel
