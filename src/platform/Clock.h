// Time as the game sees it: the 32-bit millisecond tick count and the local date-time
// (platform layer). Game code reads time only through here, so tests can drive it.
#pragma once

#include <cstdint>
#include <optional>

namespace orvel::platform {

class Clock {
public:
	virtual ~Clock() = default;
	// Monotonic milliseconds, wrapping at 2^32 like the system tick count.
	virtual std::uint32_t TickCount() const = 0;
	// Local date-time: days since 30 December 1899, the time of day as the fraction.
	virtual double Now() const = 0;
};

// The real clock: steady time for ticks, the local wall clock for dates.
class SystemClock final : public Clock {
public:
	std::uint32_t TickCount() const override;
	double Now() const override;
};

// A clock that moves only when told; ticks and date-time advance together.
class FakeClock final : public Clock {
public:
	explicit FakeClock(std::uint32_t startTick = 0, double startDate = 46000.5) : tick_(startTick), date_(startDate) {}
	std::uint32_t TickCount() const override { return tick_; }
	double Now() const override { return date_; }
	void Advance(std::uint32_t ms)
	{
		tick_ += ms; // wraps as the real tick count does
		date_ += ms / 86400000.0;
	}
	void SetTick(std::uint32_t tick) { tick_ = tick; }
	void SetNow(double date) { date_ = date; }

private:
	std::uint32_t tick_;
	double date_;
};

// The clock in use; the system clock unless a test installs another.
Clock &GetClock();
// Installs a clock (nullptr restores the system clock); the caller keeps ownership.
void SetClock(Clock *clock);

inline std::uint32_t TickCount() { return GetClock().TickCount(); }
inline double Now() { return GetClock().Now(); }

// Inside it, a clock read of kind Tag is one a replay expects (the part drawn every frame);
// each replay has its own kind, so one nested in another's draw still counts for the other.
template <class Tag>
class ExpectedClockRead {
public:
	ExpectedClockRead() { ++Depth; }
	~ExpectedClockRead() { --Depth; }
	ExpectedClockRead(const ExpectedClockRead &) = delete;
	ExpectedClockRead &operator=(const ExpectedClockRead &) = delete;
	static bool Inside() { return Depth > 0; }

private:
	inline static thread_local int Depth = 0;
};

// While it stands, the clock in use: it passes reads to the clock it replaced and counts
// those made outside an ExpectedClockRead<Tag>, so a replay can tell a draw read the time.
template <class Tag>
class ObservedClock final : public Clock {
public:
	ObservedClock()
	    : inner_(GetClock())
	{
		SetClock(this);
	}
	~ObservedClock() override { SetClock(&inner_); }
	ObservedClock(const ObservedClock &) = delete;
	ObservedClock &operator=(const ObservedClock &) = delete;
	std::uint32_t TickCount() const override
	{
		Note();
		return inner_.TickCount();
	}
	double Now() const override
	{
		Note();
		return inner_.Now();
	}
	int Reads() const { return reads_; }

private:
	void Note() const
	{
		if (!ExpectedClockRead<Tag>::Inside()) ++reads_;
	}
	Clock &inner_;
	mutable int reads_ = 0;
};

// Milliseconds from `since` to `now` across the 32-bit wrap.
constexpr std::uint32_t TicksSince(std::uint32_t now, std::uint32_t since) { return now - since; }

// Converts a date-time to and from its calendar parts (local time, no zone).
struct DateParts {
	int year = 1899, month = 12, day = 30;
	int hour = 0, minute = 0, second = 0, millisecond = 0;
};
// For a date-time that is not a calendar date (see CalendarDate) the parts of day 0.
DateParts DecodeDateTime(double dateTime);
double EncodeDateTime(const DateParts &parts);

// The one conversion of a date-time that came from outside (a server body, a saved
// file): its calendar parts when it is finite and lies within the years 1 to 9999,
// else nothing, so a huge value or NaN never reaches an integer conversion.
std::optional<DateParts> CalendarDate(double dateTime);
inline bool IsCalendarDate(double dateTime) { return CalendarDate(dateTime).has_value(); }
// A date-time from outside as it is kept: itself when it is a calendar date, else 0, the
// "no date" the windows test for.
inline double CheckedDateTime(double dateTime) { return IsCalendarDate(dateTime) ? dateTime : 0.0; }

} // namespace orvel::platform
