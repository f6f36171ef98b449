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

inline void ToolsNeed(const net::BodyReader &body, std::size_t offset, std::size_t width)
{
	if (offset + width > body.Length())
		throw net::RangeError("field at offset " + std::to_string(offset) + " cut short in a body of "
		    + std::to_string(body.Length()));
}

inline std::uint16_t ToolsU16(const net::BodyReader &body, std::size_t offset)
{
	ToolsNeed(body, offset, 2);
	return body.U16(offset);
}

inline std::int32_t ToolsI32(const net::BodyReader &body, std::size_t offset)
{
	ToolsNeed(body, offset, 4);
	return body.I32(offset);
}

inline std::uint32_t ToolsU32(const net::BodyReader &body, std::size_t offset)
{
	ToolsNeed(body, offset, 4);
	return body.U32(offset);
}

} // namespace orvel
