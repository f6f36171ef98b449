// Tick arithmetic across the wrap and the date-time scale.
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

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

// Dates from outside input: only the years 1 to 9999 have a calendar form; a huge value,
// an infinity or NaN has none, and the plain decode gives day 0 for it.
TEST(Clock, CalendarDateRefusesWhatNoCalendarHolds)
{
	constexpr double nan = std::numeric_limits<double>::quiet_NaN();
	constexpr double inf = std::numeric_limits<double>::infinity();
	struct Case {
		double value;
		bool calendar;
		int year;
	};
	const Case cases[] = {
		{ 46373.25, true, 2026 },
		{ -693593.0, true, 1 }, // 0001-01-01
		{ 2958465.9999, true, 9999 }, // 9999-12-31, late
		{ -693593.5, false, 0 },
		{ 2958466.0, false, 0 },
		{ 2958465.9999999995, false, 0 }, // would round to the day after the last
		{ 1e300, false, 0 },
		{ -1e300, false, 0 },
		{ 9.3e18, false, 0 }, // past what a 64-bit day count holds
		{ inf, false, 0 },
		{ -inf, false, 0 },
		{ nan, false, 0 },
	};
	for (const Case &c : cases) {
		const std::optional<DateParts> parts = CalendarDate(c.value);
		ASSERT_EQ(parts.has_value(), c.calendar) << c.value;
		EXPECT_EQ(IsCalendarDate(c.value), c.calendar) << c.value;
		const DateParts plain = DecodeDateTime(c.value);
		EXPECT_EQ(plain.year, c.calendar ? c.year : 1899) << c.value;
		if (parts) {
			EXPECT_EQ(parts->year, c.year) << c.value;
		}
	}
}

// The system clock looks the local date up once a second; each answer still gives the
// wall clock's local time of that moment. Bracketed by the same clock: time() reads a
// coarse copy that may still show the second before.
TEST(Clock, SystemNowFollowsTheLocalWallClock)
{
	const SystemClock clock;
	const auto wall = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
	for (int i = 0; i < 3; ++i) {
		const std::time_t before = wall();
		const DateParts now = DecodeDateTime(clock.Now());
		const std::time_t after = wall();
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
