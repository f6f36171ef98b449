// What the equipment report and the mount rules share with their callers (characters on
// the map): the seven attributes saved before an equip or removal is asked for, and the
// speed a ride gives.
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

class THuman;

// Magic attack, magic defence, attack, defence, speed, maximum HP and maximum SP, as they
// were before the last equip or removal was asked for; never reset.
extern std::array<std::int32_t, 7> SavedEquipAttrs;
void SaveEquipAttrs(const THuman &h);

// The walking-speed bonus (pixels per ms) of one ride: kind 0 a riding pet by its ride
// number, other kinds by their vehicle class.
double MountSpeedBonusOf(std::int32_t RideNo, std::uint8_t Kind, std::uint32_t NpcNo);

} // namespace orvel
