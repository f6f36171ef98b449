// Helpers the game-master results read and write with (game-master tools).
#pragma once

#include <cstdint>
#include <string>

#include "net/BodyReader.h"

namespace orvel {

// A name (a length byte, then the text) at the reader's cursor, only when wholly
// present; false, with the cursor left, when the body ends inside it.
inline bool GmReadName(net::BodyReader &body, std::string &name)
{
	if (body.Remaining() < 1) return false;
	const std::size_t n = body.U8(body.Position());
	if (body.Remaining() < 1 + n) return false;
	name = std::string(body.ReadStr8());
	return true;
}

// An address as four numbers joined by ".", the low byte first.
inline std::string GmIpText(std::uint32_t address)
{
	return std::to_string(address & 0xFF) + "." + std::to_string((address >> 8) & 0xFF) + "."
	    + std::to_string((address >> 16) & 0xFF) + "." + std::to_string(address >> 24);
}

// Appends a line to the game-master window's result memo.
void GmResultLine(std::string line);

} // namespace orvel
