// What the stall windows need beyond the item and store windows' hosts (trade, stalls,
// auctions and money): the name filter, the supply furniture of the player's house, the
// states of the player that forbid setting a stall and the status bar's digits.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

struct StallBlockers {
	bool Bath = false;
	bool RemoteControl = false;
	bool Fishing = false;
	bool Busy = false, Blocked = false, Refused = false;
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
	// The status bar's digit routines at screen points, for the partner windows: a level,
	// and a value over its maximum.
	virtual void DrawLevelAt(int level, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawValuePairAt(std::int32_t value, std::int32_t maximum, std::int32_t x, std::int32_t y) = 0;
};

void SetStallHost(StallHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
StallHost *StallHosts();

} // namespace orvel
