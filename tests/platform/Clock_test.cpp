// Tick arithmetic across the wrap and the date-time scale.
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace orvel::platform {
namespace {

TEST(Clock, FakeClockWrapsLikeTheTickCount)
{
	FakeClock clock(0xFFFFFF00u);
	std::uint32_t start = clock.TickCount();
	clock.Advance(0x200);
	EXPECT_EQ(clock.TickCount(), 0x100u);
	EXPECT_EQ(TicksSince(clock.TickCount(), start), 0x200u);
}

TEST(Clock, InstalledClockIsUsed)
{
	FakeClock clock(1234);
	SetClock(&clock);
	EXPECT_EQ(TickCount(), 1234u);
	SetClock(nullptr);
}

TEST(Clock, DateTimeScale)
{
	struct Case {
		DateParts parts;
		double value;
	};
	const Case cases[] = {
		{ { 1899, 12, 30, 0, 0, 0, 0 }, 0.0 },
		{ { 1900, 1, 1, 0, 0, 0, 0 }, 2.0 },
		{ { 1970, 1, 1, 12, 0, 0, 0 }, 25569.5 },
		{ { 2026, 12, 17, 6, 0, 0, 0 }, 46373.25 },
	};
	for (const Case &c : cases) {
		EXPECT_DOUBLE_EQ(EncodeDateTime(c.parts), c.value);
		DateParts back = DecodeDateTime(c.value);
		EXPECT_EQ(back.year, c.parts.year);
		EXPECT_EQ(back.month, c.parts.month);
		EXPECT_EQ(back.day, c.parts.day);
		EXPECT_EQ(back.hour, c.parts.hour);
	}
}

} // namespace
} // namespace orvel::platform
