// Sums and products of numbers a server or a data file gives: made in 64 bits, then
// brought back into the range of the field that keeps them, so a hostile value can
// neither overflow nor wrap into the opposite sign.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvel {

template <class Field> constexpr Field ClampTo(std::int64_t value)
{
	return static_cast<Field>(std::clamp<std::int64_t>(value, std::numeric_limits<Field>::min(),
	    static_cast<std::int64_t>(std::numeric_limits<Field>::max())));
}

constexpr std::int32_t ClampedSum(std::int64_t a, std::int64_t b) { return ClampTo<std::int32_t>(a + b); }

} // namespace orvel
