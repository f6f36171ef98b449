// Small shared helpers of the client shell.
#include "shell/ShellHelpers.h"

#include <cmath>
#include <limits>

#include "platform/ElapsedTime.h"
#include "platform/Files.h"

namespace orvel {

std::array<std::int8_t, 256> CursorTable {};
TfMouse *fMouse = nullptr;

namespace {

std::int64_t HelperUnitLengthMs(std::uint8_t unit)
{
	switch (unit) {
	case TimeUnitSeconds:
		return 1000;
	case TimeUnitMinutes:
		return 60000;
	case TimeUnitHours:
		return 3600000;
	case TimeUnitDays:
		return 86400000;
	default:
		return 1;
	}
}

} // namespace

bool TimeHasPassed(std::uint32_t N, std::uint8_t Unit, double Start)
{
	return IsTimeElapsedMs(static_cast<std::int64_t>(N) * HelperUnitLengthMs(Unit), Start);
}

std::int32_t RoundHalfUp(double X)
{
	if (std::isnan(X)) return 0;
	const double whole = std::trunc(X);
	const double fraction = X - whole;
	// A negative fraction is never 0.5 or more, so negative halves round down.
	const double rounded = fraction >= 0.5 ? std::ceil(X) : std::floor(X);
	constexpr double lo = std::numeric_limits<std::int32_t>::min();
	constexpr double hi = std::numeric_limits<std::int32_t>::max();
	if (rounded <= lo) return std::numeric_limits<std::int32_t>::min();
	if (rounded >= hi) return std::numeric_limits<std::int32_t>::max();
	return static_cast<std::int32_t>(rounded);
}

std::int32_t GetBitField(std::uint32_t Value, std::uint8_t Width, std::uint8_t Index)
{
	if (Width == 0 || Index == 0) return 0;
	const std::uint32_t shift = static_cast<std::uint32_t>(Width) * (static_cast<std::uint32_t>(Index) - 1);
	// The result is an integer: a field of 31 bits or more would not fit it.
	if (Width > 30 || shift >= 32) return 0;
	return static_cast<std::int32_t>((Value >> shift) & ((1u << Width) - 1));
}

bool DirExists(std::string_view Path) { return platform::GameFolderExists(Path); }

void ResetCursorTable() { CursorTable.fill(-1); }

} // namespace orvel
