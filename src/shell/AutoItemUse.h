// The automatic item use of auto-play (client shell): the settings and state it reads and
// writes. They belong to the local player (auto-play subsystem); the shell keeps its own
// until that subsystem installs the player's.
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

inline constexpr std::uint16_t PartnerHpBottleItem = 34284;
inline constexpr std::uint16_t PartnerSpBottleItem = 34286;

struct AutoPlayState {
	std::uint8_t AutoPlayOn = 0;
	std::uint8_t BottleUseOn = 0;
	// Thresholds 0..99 (larger values are cut to 99 and stored back).
	std::uint8_t HpPercent = 0, SpPercent = 0, PartnerHpPercent = 0, PartnerSpPercent = 0;
	std::uint8_t FirstSlot = 1, LastSlot = 50; // the bag slots searched for bottles
	std::uint8_t PreferSmallest = 0;
	std::uint8_t ThrowListOn = 0;
	std::array<std::uint16_t, 5> ThrowIds {}; // 0 = empty entry
	std::uint8_t StopWhenOut = 0;
	std::uint8_t Mode = 0; // 1: running out of HP bottles stops auto-play
	std::uint8_t ListedOn = 0;
	std::array<std::uint16_t, 2> ListedIds {};
	std::uint8_t ListedDone = 0;
	std::uint8_t ListedForbidden = 0; // the state that forbids the listed items
	std::uint8_t TakeOffOn = 0;
	std::uint8_t TakeOffBlocked1 = 0, TakeOffBlocked2 = 0;
	std::uint8_t ThrowState = 0; // 0 idle, 1 requested, 2 due this frame
	std::uint8_t CountStop1On = 0, CountStop2On = 0;
	std::int32_t Counter1 = 0, Limit1 = 0, Counter2 = 0, Limit2 = 0;
	std::uint8_t BottleJustUsed = 0;
	std::uint8_t Stopped = 0;
	double StoppedSince = 0; // date-time
	std::int32_t PartnerHpBottleCount = 0; // the player's counters of items 34284 and 34286
	std::int32_t PartnerSpBottleCount = 0;
	// The auto-play notice, and the two flags that keep its messages back.
	std::uint8_t NoticeState = 0;
	double NoticeTime = 0;
	std::uint8_t NoticeMessageForbidden = 0;
	std::uint8_t EmptyBodyForbidden = 0;
};

// The state in use; the auto-play subsystem may install the player's (nullptr restores
// the shell's own).
AutoPlayState &AutoPlay();
void SetAutoPlayState(AutoPlayState *State);

// Equipment about to wear out: with a use count, when (250 - Wear) div (250 div
// Durability) is below 3; without one, at wear 230. A durability of 0 or above 250
// (which would divide by zero) never counts as worn out.
bool EquipmentWornOut(bool HasUseCount, std::uint8_t Wear, std::uint16_t Durability);

} // namespace orvel
