// The level-up display and the local player's state checks (player state and game rules):
// a level-up kept for later is shown once the main loop or the end of an event allows it;
// the check that the player is free before a main-menu request; whether another player
// stands on the player's floor; the bag's fill and its usable slot of an item.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

class TPlayerLevelUp {
public:
	// The battle's summary keeps a level-up here while it may not be shown yet.
	void Keep(std::string text, bool self, std::uint8_t partnerSlot);
	// Nothing unless one is kept: the voices stop, the effects start on whoever levelled,
	// the sound plays, the text shows for 6 s and the kept state is cleared.
	void ShowLevelUp();

	std::uint8_t LevelUpPending = 0;
	std::uint8_t LevelUpSelf = 0;
	std::uint8_t LevelUpPartner = 0;
	std::uint8_t LevelUpSlot = 0; // partner slot 0..10
	std::string LevelUpText;
};

// The local player's one kept level-up.
TPlayerLevelUp &PlayerLevelUp();

// False, with its notice where it has one, while the local player is riding, in a team,
// in a battle, at a stall, in an event or story, at a minigame, fishing, gathering, in
// the bath, at the piano or driving.
bool CheckIdleForRequest();

// A player on that map and house area is on the local player's floor: the same map, and
// on a house map the same area (areas 5 and 6 are one floor).
bool IsOnSameFloor(std::uint16_t otherMap, std::uint8_t otherArea);

// A click while the pointer carries a target item (variant 1..3 of items 34245, 34460,
// 34517): the remembered bag slot is kept while it still holds that variant, else the
// first slot that does is taken; 23/144 then sends it with the pointer's map point and
// the slot is forgotten. Nothing in a battle or at the piano.
void UseTargetItemAtPointer(std::uint8_t variant, std::uint8_t &rememberedSlot);

// At least 25 of the bag slots 1..50 hold an item.
bool IsBagHalfFull();
// The first bag slot 1..50 holding ItemId whose first attribute byte is below 250 and that
// the item model lets be used; 0 when none.
std::uint8_t FindUsableSlot(std::uint16_t ItemId);

} // namespace orvel
