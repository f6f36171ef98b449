// Helpers for the fixed id lists of the data tables (data tables subsystem): sets of
// id ranges and small id-to-value tables, kept as constexpr data beside their look-ups.
#pragma once

#include <cstdint>
#include <span>

namespace orvel::data {

struct IdRange {
	std::uint16_t first;
	std::uint16_t last;
};

constexpr bool InRanges(std::uint16_t id, std::span<const IdRange> ranges)
{
	for (const IdRange &r : ranges) {
		if (id >= r.first && id <= r.last) return true;
	}
	return false;
}

template <class T> struct IdValue {
	std::uint16_t id;
	T value;
};

// The value listed for an id, or `fallback`.
template <class T> constexpr T ValueOf(std::uint16_t id, std::span<const IdValue<T>> table, T fallback = T {})
{
	for (const IdValue<T> &e : table) {
		if (e.id == id) return e.value;
	}
	return fallback;
}

// 1-based place of an id in a list, 0 when absent.
constexpr int PlaceIn(std::uint16_t id, std::span<const std::uint16_t> list)
{
	for (std::size_t i = 0; i < list.size(); ++i) {
		if (list[i] == id) return static_cast<int>(i) + 1;
	}
	return 0;
}

} // namespace orvel::data
