// What the furniture placement manager asks of the rest of the client (housing and
// furniture): the local player's house floor, position and piece in use, the house area
// the event manager keeps open on each floor, and the crafting-station refresh after a
// station piece comes or goes.
#pragma once

#include <cstdint>

#include "features/housing/DiamondGrid.h"

namespace orvel {

class FurnitureHost {
public:
	virtual ~FurnitureHost() = default;
	virtual std::uint8_t PlayerFloor() const = 0;
	// The local player's position in map pixels.
	virtual GridPoint PlayerPixel() const = 0;
	// The slot of the piece the player uses (sits in, lies on); 0 while using none.
	virtual std::uint16_t PieceInUse() const = 0;
	// The house area (1..7) open on a floor 0..7.
	virtual std::uint8_t OpenHouseArea(int floor) const = 0;
	// A crafting station was added or removed: the station kinds are scanned again and the
	// crafting windows hide.
	virtual void CraftingStationsChanged() = 0;
};

} // namespace orvel
