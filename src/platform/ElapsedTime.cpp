// Elapsed-time tests on the date-time and on the tick count.
#include "platform/ElapsedTime.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"

namespace orvel {

namespace {

constexpr double ElapsedMsPerDay = 86400000.0;
constexpr double ElapsedTickRange = 4294967296.0; // 2^32

} // namespace

bool IsTimeElapsedMs(std::int64_t Ms, double Start)
{
	const double elapsed = std::nearbyint((platform::Now() - Start) * ElapsedMsPerDay);
	// Compared as doubles: no conversion that a far-off or broken start could overflow.
	if (!std::isfinite(elapsed)) return true;
	// A start after the current date-time (the clock was set back) never elapses, not even
	// for 0 ms, until the caller restarts its timer.
	if (elapsed < 0) return false;
	return elapsed >= static_cast<double>(std::max<std::int64_t>(Ms, 0));
}

bool IsTickElapsed(std::uint32_t Ms, double Start)
{
	if (!std::isfinite(Start)) return true;
	double start = std::fmod(Start, ElapsedTickRange);
	if (start < 0) start += ElapsedTickRange;
	double elapsed = static_cast<double>(platform::TickCount()) - start;
	if (elapsed < 0) elapsed += ElapsedTickRange; // the counter wrapped since the start
	return elapsed >= static_cast<double>(Ms);
}

} // namespace orvel
