// Fixture writer of the skill tree view's line file "data\SkMenuLine.dat": one 16-byte
// record of a line's fields, little-endian.
#pragma once

#include <cstdint>
#include <string>

namespace orvel::test {

inline std::string SkMenuLineRecord(std::int32_t kind, std::uint8_t count, std::int32_t x, std::int32_t y,
    std::uint8_t sheet = 1, std::uint8_t page = 1, std::uint8_t arrow = 0)
{
	std::string b;
	const auto put32 = [&b](std::int32_t v) {
		for (int i = 0; i < 4; ++i)
			b += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
	};
	put32(kind);
	b += static_cast<char>(count);
	put32(x);
	put32(y);
	b += static_cast<char>(sheet);
	b += static_cast<char>(page);
	b += static_cast<char>(arrow);
	return b;
}

} // namespace orvel::test
