// Texts of the marriage windows joined as short strings: each join keeps at most a
// given number of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/BodyReader.h"

namespace orvel {

inline constexpr std::uint8_t kMarriageKind = 45;

inline std::string JoinWithin(std::string_view a, std::string_view b, std::size_t limit)
{
	std::string s(a);
	s += b;
	if (s.size() > limit) s.resize(limit);
	return s;
}

// A text behind a 32-bit length at the cursor: 0 or less is empty, a long one is cut at
// the body's end; the text kept is at most limit bytes.
inline std::string ReadLongText(net::BodyReader &body, std::size_t limit)
{
	const std::int32_t n = body.ReadI32();
	if (n <= 0) return {};
	std::string s(body.ReadText(static_cast<std::size_t>(n)));
	if (s.size() > limit) s.resize(limit);
	return s;
}

} // namespace orvel
