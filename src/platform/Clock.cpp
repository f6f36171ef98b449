// System and installed clocks, date-time conversion (platform layer).
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace orvel::platform {

namespace {

Clock *g_installedClock = nullptr;

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(int y, unsigned m, unsigned d)
{
	y -= m <= 2;
	const long long era = (y >= 0 ? y : y - 399) / 400;
	const unsigned yoe = static_cast<unsigned>(y - era * 400);
	const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
	const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
	return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int &y, int &m, int &d)
{
	z += 719468;
	const long long era = (z >= 0 ? z : z - 146096) / 146097;
	const unsigned doe = static_cast<unsigned>(z - era * 146097);
	const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
	const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
	const unsigned mp = (5 * doy + 2) / 153;
	d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
	m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
	y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

// 1899-12-30 is day 0 of the date-time scale.
constexpr long long EpochOffsetDays = 25569; // days from 1899-12-30 to 1970-01-01
// 0001-01-01 and the day after 9999-12-31 on the date-time scale.
constexpr double FirstCalendarDay = -693593.0;
constexpr double PastLastCalendarDay = 2958466.0;

} // namespace

std::uint32_t SystemClock::TickCount() const
{
	using namespace std::chrono;
	auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
	return static_cast<std::uint32_t>(ms);
}

double SystemClock::Now() const
{
	using namespace std::chrono;
	auto now = system_clock::now();
	const std::time_t secs = system_clock::to_time_t(now);
	// The local date and time of a second are looked up once: figures ask for the time
	// for every layer they draw.
	thread_local std::time_t cachedSecs = -1;
	thread_local std::tm local {};
	if (secs != cachedSecs) {
		localtime_r(&secs, &local);
		cachedSecs = secs;
	}
	auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
	DateParts p;
	p.year = local.tm_year + 1900;
	p.month = local.tm_mon + 1;
	p.day = local.tm_mday;
	p.hour = local.tm_hour;
	p.minute = local.tm_min;
	p.second = local.tm_sec;
	p.millisecond = static_cast<int>(ms);
	return EncodeDateTime(p);
}

Clock &GetClock()
{
	static SystemClock systemClock;
	return g_installedClock != nullptr ? *g_installedClock : systemClock;
}

void SetClock(Clock *clock)
{
	g_installedClock = clock;
}

double EncodeDateTime(const DateParts &p)
{
	long long days = DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) + EpochOffsetDays;
	double frac = (((p.hour * 60.0 + p.minute) * 60.0 + p.second) * 1000.0 + p.millisecond) / 86400000.0;
	return static_cast<double>(days) + frac;
}

DateParts DecodeDateTime(double dateTime) { return CalendarDate(dateTime).value_or(DateParts {}); }

std::optional<DateParts> CalendarDate(double dateTime)
{
	// Also false for NaN; the rounding of the last millisecond may reach the day after.
	if (!(dateTime >= FirstCalendarDay && dateTime < PastLastCalendarDay - 1.0 / 86400000.0)) return std::nullopt;
	DateParts p;
	double whole = std::floor(dateTime);
	long long msOfDay = std::llround((dateTime - whole) * 86400000.0);
	long long days = static_cast<long long>(whole);
	if (msOfDay >= 86400000) {
		msOfDay -= 86400000;
		++days;
	}
	CivilFromDays(days - EpochOffsetDays, p.year, p.month, p.day);
	p.millisecond = static_cast<int>(msOfDay % 1000);
	long long secs = msOfDay / 1000;
	p.second = static_cast<int>(secs % 60);
	p.minute = static_cast<int>((secs / 60) % 60);
	p.hour = static_cast<int>(secs / 3600);
	return p;
}

} // namespace orvel::platform
