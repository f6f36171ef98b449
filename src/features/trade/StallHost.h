// What the stall windows need beyond the item and store windows' hosts (trade, stalls,
// auctions and money): the name filter, the supply furniture of the player's house and
// the states of the player that forbid setting a stall.
#pragma once

#include <string_view>

namespace orvel {

struct StallBlockers {
	bool Bath = false;
	bool RemoteControl = false;
	bool Fishing = false;
	bool Riding = false;
	bool VehicleOut = false;
};

class StallHost {
public:
	virtual ~StallHost() = default;
	virtual bool IsNameAllowed(std::string_view text) const = 0;
	// The house holds the supply utensil (item 39349).
	virtual bool SupplyFurniture() const = 0;
	virtual StallBlockers Blockers() const = 0;
};

void SetStallHost(StallHost *host);
StallHost *StallHosts();

} // namespace orvel
