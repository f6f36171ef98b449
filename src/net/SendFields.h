// Small helpers of the message families' encoders (server protocol): a header
// followed by single bytes, and the low byte of a wider field.
#pragma once

#include <cstdint>
#include <string>

#include "net/SendBody.h"

namespace orvel::net {

// The header bytes, then each value as one byte (its low byte).
template <typename Sub, typename... Values> std::string HeaderAndBytes(MsgKind kind, Sub sub, Values... values)
{
	auto w = StartBody(kind, sub);
	(w.U8(static_cast<std::uint8_t>(values)), ...);
	return w.Take();
}

// A byte field taken from a wider one keeps its low byte.
constexpr std::uint8_t Low8(std::int64_t value) { return static_cast<std::uint8_t>(value & 0xFF); }
constexpr std::uint16_t Low16(std::int64_t value) { return static_cast<std::uint16_t>(value & 0xFFFF); }

} // namespace orvel::net
