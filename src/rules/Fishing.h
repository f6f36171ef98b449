// Fishing (player state and game rules): the checks before a cast from land or a boat,
// the search for water within reach, the held rod's bookkeeping, and the fishing spots
// the client reports on the maps that count them (23/51 to 23/54, 23/121).
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class BodyReader;
}

// The eight fishing maps.
bool IsFishingMapNumber(std::uint16_t map);

class TPlayerFishing {
public:
	// The rod's slot (1..50 the bag, 51..75 the extra bag window) and grade are laid in the
	// player's work item before the start.
	void StartFishing();
	// Releases the held work item (23/54) and its icon.
	void CancelWorkItem();
	// On map entry: spots count on the fishing maps and on a house floor that has one.
	void UpdateFishingMap();
	// Once per frame: stepping onto a spot sends 23/51, off it 23/52.
	void CheckFishingSpot();
	// 23/121: the server takes the player off its spot.
	void RevLeaveFishingSpot(net::BodyReader &body);
	// 5/4, the map entry.
	void RevMapEntry(net::BodyReader &body);

	std::uint8_t FishingMap = 0;
	std::uint8_t AtFishingSpot = 0;
};

// The local player's one set of these fields.
TPlayerFishing &PlayerFishing();

} // namespace orvel
