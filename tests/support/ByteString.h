// Byte-string helpers for tests of wire bodies: build raw bytes from numbers or
// from a hex text ("0E 05 04 03"), and show bytes as hex in failure messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvel::test {

inline std::string Bytes(std::initializer_list<int> values)
{
	std::string out;
	for (int v : values)
		out.push_back(static_cast<char>(v));
	return out;
}

// Pairs of hex digits; blanks between pairs are ignored.
inline std::string Hex(std::string_view text)
{
	auto digit = [](char c) -> int {
		if (c >= '0' && c <= '9') return c - '0';
		if (c >= 'a' && c <= 'f') return c - 'a' + 10;
		if (c >= 'A' && c <= 'F') return c - 'A' + 10;
		throw std::invalid_argument("not a hex digit");
	};
	std::string out;
	for (std::size_t i = 0; i < text.size();) {
		if (text[i] == ' ') {
			++i;
			continue;
		}
		if (i + 1 >= text.size()) throw std::invalid_argument("odd number of hex digits");
		out.push_back(static_cast<char>(digit(text[i]) * 16 + digit(text[i + 1])));
		i += 2;
	}
	return out;
}

// A number's bytes, least significant first.
inline std::string Le16(std::uint16_t v)
{
	return std::string { static_cast<char>(v & 0xFF), static_cast<char>(v >> 8) };
}
inline std::string Le32(std::uint32_t v)
{
	return Le16(static_cast<std::uint16_t>(v & 0xFFFF)) + Le16(static_cast<std::uint16_t>(v >> 16));
}

inline std::string ToHex(std::string_view bytes)
{
	std::string out;
	char buf[4];
	for (unsigned char c : bytes) {
		std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", c);
		out += buf;
	}
	return out;
}

} // namespace orvel::test
