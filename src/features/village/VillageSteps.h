// The world villages' part of the main window's steps (village subsystem): the strategic
// map's arrow keys, the marks cleared on entering the world, the map's reset on the return
// to the login and the village table's reset. Each does nothing before its object is made.
#pragma once

#include <cstdint>

namespace orvel {

void StrategicMapKeyDown(std::uint16_t Key);
void StrategicMapKeyUp(std::uint16_t Key);
void ClearStrategicMapMarks();
void ResetStrategicMapForReturn();
void ResetWorldVillagesForEntry();

} // namespace orvel
