// The battle-royale event's state `TBrManage` (skills and careers; global `BrManage`):
// whether the event runs, and the questions character drawing, clicks on players and the
// PK applications ask of it. The event's messages that switch it belong to the guild war
// handlers, which set Active.
#pragma once

#include <cstdint>

namespace orvel {

inline constexpr std::uint16_t BrMapNumber = 10072;

class TBrManage {
public:
	std::uint8_t Active = 0; // 1 while the event runs

	// The event runs on the map the local player stands on.
	bool IsActiveHere() const;
	// The same question for the PK applications: the player's PK switch then refuses none.
	bool IsActiveHereForFight() const;
	// The other player is an opponent of the local player in the running event (the rule
	// the character drawing applies, BattleRoyaleHidesPlayer, on the player of that id).
	bool IsOpponent(std::uint32_t PlayerId) const;
};

extern TBrManage *BrManage;

// The event runs (Active 1) and the player stands on its map.
bool BrActiveOn(std::uint8_t Active, std::uint16_t PlayerMap);

} // namespace orvel
