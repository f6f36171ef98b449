// Server game bodies as byte vectors: a number's four bytes, least significant first, and
// two pieces joined.
#pragma once

#include <cstdint>
#include <vector>

namespace orvel::test {

inline std::vector<std::uint8_t> I32(std::int32_t v)
{
	const auto u = static_cast<std::uint32_t>(v);
	return { std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24) };
}

inline std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t> &b)
{
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

} // namespace orvel::test
