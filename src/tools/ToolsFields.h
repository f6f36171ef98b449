// Fixed-offset fields of the tools' replies, read only when wholly in the body. The reader
// gives 0 for a word or 32-bit value cut short; these raise RangeError instead, so a
// handler stops at its first missing field rather than showing a made-up 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "net/BodyReader.h"
#include "net/NetErrors.h"

namespace orvel {

inline std::uint16_t ToolsU16(const net::BodyReader &body, std::size_t offset)
{
	body.Need(offset, 2);
	return body.U16(offset);
}

inline std::int32_t ToolsI32(const net::BodyReader &body, std::size_t offset)
{
	body.Need(offset, 4);
	return body.I32(offset);
}

inline std::uint32_t ToolsU32(const net::BodyReader &body, std::size_t offset)
{
	body.Need(offset, 4);
	return body.U32(offset);
}

} // namespace orvel
