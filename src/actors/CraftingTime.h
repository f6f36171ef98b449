// The timing of a crafting entry (characters subsystem): its duration after the speed-up
// of the timed effects and the speed skill, the time worked and the bar of the crafting
// panel. One routine for the partners' crafting panel and the player's own crafting.
#pragma once

#include <cstdint>

namespace orvel {

class TPlayer;

// One crafting entry of the furniture manager (slots 1..5).
struct CraftingEntry {
	std::uint8_t Active = 0;
	std::uint16_t ProductId = 0; // the formula's main item
	std::uint16_t MachineItemId = 0; // its second item
	std::uint32_t ElapsedMs = 0; // worked before the current start
	std::uint8_t CountMode = 0; // pieces ordered
};

// The crafting work the utensil manager keeps for the local player: the entry in progress
// (1..5, 0 none), the milliseconds since its working period began (rounded up), the house
// area of its furniture and the point the working partner faces.
struct CraftingWork {
	std::int32_t Slot = 0;
	std::int64_t SinceStartMs = 0;
	std::uint8_t Area = 0;
	std::int32_t FaceX = 0, FaceY = 0;
	std::uint8_t SpeedUpMask = 0; // bit n-1 for craft entry n, 32 the hourglass
};

struct CraftingTime {
	std::int32_t TotalSeconds = 0; // after the reductions, before the minimum of 1
	std::int32_t RemainingSeconds = 0; // negative once the time is over
	std::int32_t BarWidth = 0; // of 47 pixels
};

// The entry in slot 1..5, worked sinceStartMs more since its current start; the timed
// effect mask's bit slot - 1 runs it ten times as fast, each speed-skill level takes 4 per
// cent off.
CraftingTime CraftingTimeOf(const CraftingEntry &entry, std::int32_t slot, std::uint8_t timedMask,
    std::uint8_t speedLevel, std::int64_t sinceStartMs);
// The player's level in the crafting speed skill, 0 without it.
std::uint8_t CraftSpeedLevel(const TPlayer &player);

} // namespace orvel
