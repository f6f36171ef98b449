// The elapsed-time tests on the fake clock: rounding of date-time differences, "at
// least" on both clocks, the tick count's wrap, and starts that a clock change or a bad
// value leaves in the future or out of range.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/ElapsedTime.h"

namespace orvel {
namespace {

class ElapsedTimeTest : public ::testing::Test {
protected:
	void SetUp() override { platform::SetClock(&clock); }
	void TearDown() override { platform::SetClock(nullptr); }
	platform::FakeClock clock;
};

struct DateCase {
	double elapsedMs; // Now - Start
	std::uint32_t ms;
	bool expected;
};

TEST_F(ElapsedTimeTest, DateTimeDifferenceIsRoundedHalfToEvenAndCountsAtLeast)
{
	// Start 0 keeps the products exact, so the halves really are halves.
	const DateCase cases[] = {
		{ 0, 0, true },
		{ 0, 1, false },
		{ 49.5, 50, true }, // 49.5 counts as 50
		{ 50.5, 50, true }, // 50.5 counts as 50 ...
		{ 50.5, 51, false }, // ... not 51
		{ 48.5, 49, false }, // 48.5 counts as 48
		{ 49.4, 49, true },
		{ 3600000, 3600000, true },
		{ 3600000, 3600001, false },
	};
	for (const DateCase &c : cases) {
		clock.SetNow(c.elapsedMs / 86400000.0);
		EXPECT_EQ(IsTimeElapsedMs(c.ms, 0.0), c.expected) << c.elapsedMs << " ms against " << c.ms;
	}
}

TEST_F(ElapsedTimeTest, DateTimeStartTakenFromTheClockElapsesAfterItsInterval)
{
	const double start = platform::Now();
	clock.Advance(49);
	EXPECT_FALSE(IsTimeElapsedMs(50, start));
	clock.Advance(1);
	EXPECT_TRUE(IsTimeElapsedMs(50, start));
}

TEST_F(ElapsedTimeTest, DateTimeStartAheadOfTheClockNeverElapses)
{
	// The wall clock went back an hour after the start was taken: not even 0 ms has
	// passed until the caller takes a new start.
	const double start = platform::Now();
	clock.SetNow(start - 1.0 / 24);
	EXPECT_FALSE(IsTimeElapsedMs(0, start));
	EXPECT_FALSE(IsTimeElapsedMs(100000, start));
	EXPECT_TRUE(IsTimeElapsedMs(0, platform::Now()));
}

TEST_F(ElapsedTimeTest, DateTimeStartsOutOfRangeAreComparedWithoutOverflow)
{
	EXPECT_TRUE(IsTimeElapsedMs(1000, std::numeric_limits<double>::quiet_NaN()));
	EXPECT_TRUE(IsTimeElapsedMs(1000, -1e300)); // the difference would overflow any integer
	EXPECT_FALSE(IsTimeElapsedMs(1000, 1e300)); // far in the future
	EXPECT_TRUE(IsTimeElapsedMs(0xFFFFFFFFu, 0.0)); // 126 years ago
}

struct TickCase {
	std::uint32_t now;
	double start;
	std::uint32_t ms;
	bool expected;
};

TEST_F(ElapsedTimeTest, TickDifferenceIsAtLeastAndTakenAcrossTheWrap)
{
	const TickCase cases[] = {
		{ 1000, 1000, 0, true },
		{ 1000, 1000, 1, false },
		{ 1500, 1000, 500, true }, // exactly equal counts
		{ 1499, 1000, 500, false },
		{ 150, 100.5, 50, false }, // a fractional start keeps its fraction
		{ 150, 100.5, 49, true },
		// The counter wrapped 16 ms after a start 16 ms before the top.
		{ 16, 4294967280.0, 32, true },
		{ 16, 4294967280.0, 33, false },
		// A start above the counter is one from before a wrap: 2^32 - 500 ms ago.
		{ 500, 1000, 100, true },
		{ 500, 1000, 0xFFFFFE0Cu, true },
		{ 500, 1000, 0xFFFFFE0Du, false },
		// Starts kept outside the counter's range count modulo 2^32.
		{ 16, -16.0, 32, true },
		{ 16, -16.0, 33, false },
		{ 16, 4294967296.0 + 10, 6, true },
		{ 16, 4294967296.0 + 10, 7, false },
	};
	for (const TickCase &c : cases) {
		clock.SetTick(c.now);
		EXPECT_EQ(IsTickElapsed(c.ms, c.start), c.expected)
		    << "now " << c.now << " start " << c.start << " ms " << c.ms;
	}
}

TEST_F(ElapsedTimeTest, TickStartTakenBeforeTheWrapKeepsCountingAfterIt)
{
	clock.SetTick(0xFFFFFF00u);
	const double start = platform::TickCount();
	clock.Advance(0x1FF); // the counter passes 2^32 and starts again at 0
	ASSERT_LT(platform::TickCount(), 0x100u);
	EXPECT_FALSE(IsTickElapsed(0x200, start));
	clock.Advance(1);
	EXPECT_TRUE(IsTickElapsed(0x200, start));
}

TEST_F(ElapsedTimeTest, TickStartThatIsNotANumberCountsAsElapsed)
{
	EXPECT_TRUE(IsTickElapsed(1000, std::numeric_limits<double>::quiet_NaN()));
	EXPECT_TRUE(IsTickElapsed(1000, std::numeric_limits<double>::infinity()));
}

} // namespace
} // namespace orvel
