// Tick arithmetic across the wrap and the date-time scale.
#include "platform/Clock.h"

#include <ctime>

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

// The system clock looks the local date up once a second; each answer still gives the
// wall clock's local time of that moment.
TEST(Clock, SystemNowFollowsTheLocalWallClock)
{
	const SystemClock clock;
	for (int i = 0; i < 3; ++i) {
		const std::time_t before = std::time(nullptr);
		const DateParts now = DecodeDateTime(clock.Now());
		const std::time_t after = std::time(nullptr);
		bool matches = false;
		for (std::time_t t = before; t <= after; ++t) {
			std::tm local {};
			localtime_r(&t, &local);
			matches = matches
			    || (now.year == local.tm_year + 1900 && now.month == local.tm_mon + 1 && now.day == local.tm_mday
			        && now.hour == local.tm_hour && now.minute == local.tm_min && now.second == local.tm_sec);
		}
		EXPECT_TRUE(matches) << i;
	}
}

} // namespace
} // namespace orvel::platform
