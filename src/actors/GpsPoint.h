// A recorded (GPS) point of the local player: a map and a cell on it, kept by the server.
#pragma once

#include <cstdint>

namespace orvel {

struct rGpsPointRec {
	std::uint16_t Map = 0; // 0 not set
	std::uint16_t X = 0, Y = 0;
};

} // namespace orvel
