// The world villages' part of the main window's steps.
#include "features/village/VillageSteps.h"

#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_WorldVillage.h"

namespace orvel {

// Passes the main window's steps on to the strategic map or the village table; a step that comes
// while its object is null is dropped, not kept for later.
void StrategicMapKeyDown(std::uint16_t Key)
{
	if (VillageStrategicMap != nullptr) VillageStrategicMap->ScrollKeyDown(Key);
}

void StrategicMapKeyUp(std::uint16_t Key)
{
	if (VillageStrategicMap != nullptr) VillageStrategicMap->ScrollKeyUp(Key);
}

void ClearStrategicMapMarks()
{
	if (VillageStrategicMap != nullptr) VillageStrategicMap->ClearMarks();
}

void ResetStrategicMapForReturn()
{
	if (VillageStrategicMap != nullptr) VillageStrategicMap->ResetOnLogout();
}

void ResetWorldVillagesForEntry()
{
	// Depends on the village table alone; the strategic map may still be null.
	if (WorldVillageManage != nullptr) WorldVillageManage->Reset();
}

} // namespace orvel
