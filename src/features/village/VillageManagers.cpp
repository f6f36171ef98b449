// The player's city and the castle editor in the main window's input, frame and world entry.
#include "features/village/VillageManagers.h"

#include "features/village/Drobi_CastleEdit.h"
#include "features/village/Yorva_Architecture.h"
#include "features/village/Yorva_Road.h"
#include "features/village/Yorva_Village.h"

namespace orvel {

namespace {

// Forwards the main window's presses, clicks and world entry steps to the city, road, placement
// and castle editor managers. All of them are reached through this one pointer and asked for anew
// at each call, so a manager replaced between two calls is picked up without further work. The
// caller reads the placement mode first and then chooses between a plain press, confirming a new
// building and the mode click. Presses report whether they were taken; the other steps give no
// answer.
VillageManagers *gVillageManagers = nullptr;

TStructManage *ManagedCity() { return gVillageManagers != nullptr ? gVillageManagers->City() : nullptr; }
TCastleEdit *ManagedEditor() { return gVillageManagers != nullptr ? gVillageManagers->CastleEdit() : nullptr; }

} // namespace

// The pointer is only borrowed: VillageManagers has a protected destructor and cannot be deleted
// through it. The object must outlive its use here or be replaced by nullptr.
void SetVillageManagers(VillageManagers *Managers) { gVillageManagers = Managers; }

std::uint8_t CityPlacementMode()
{
	const TStructManage *city = ManagedCity();
	return city != nullptr ? city->PlaceMode : 0;
}

std::uint8_t CityPlacementSubMode()
{
	const TStructManage *city = ManagedCity();
	return city != nullptr ? city->ItemMode : 0;
}

bool CityAllowsWalking()
{
	const TStructManage *city = ManagedCity();
	// Both values count: with PlaceMode 0 but ItemMode 5 a building still waits for its new cell,
	// so walking stays blocked. Without a city nothing blocks it.
	return city == nullptr || (city->PlaceMode == 0 && city->ItemMode != 5 && city->ItemMode != 6);
}

bool CityLeftPress(std::int32_t X, std::int32_t Y)
{
	TStructManage *city = ManagedCity();
	// The order matters: the public building is asked first, and the city sees the press only if
	// that one declined. A city that is not null also proves gVillageManagers is set.
	return city != nullptr && (gVillageManagers->PressPublicBuilding(false) || city->PressBuilding(X, Y));
}

bool CityRightPress(std::int32_t X, std::int32_t Y)
{
	TStructManage *city = ManagedCity();
	return city != nullptr && (gVillageManagers->PressPublicBuilding(true) || city->RightPress(X, Y));
}

void CityConfirmPlacement(std::int32_t X, std::int32_t Y)
{
	if (TStructManage *city = ManagedCity()) city->PlaceNewStruct(X, Y);
}

void CityClickMode(std::int32_t Mode, std::int32_t X, std::int32_t Y)
{
	TStructManage *city = ManagedCity();
	if (city == nullptr) return;
	// Modes 0 and 1 fall to the default and do nothing, as they have their own functions above.
	switch (Mode) {
	case 2:
	case 4:
		// The road clicks take no coordinates, unlike the building modes.
		if (TRoadManage *roads = gVillageManagers->Roads()) Mode == 2 ? roads->DeleteRoadClick() : roads->RepairRoadClick();
		break;
	case 3:
		city->PlaceMovedDefence(X, Y);
		break;
	case 5:
		city->PlaceMovedByItem(X, Y);
		break;
	case 6:
		city->FinishByItem(X, Y);
		break;
	case 7:
		city->PlaceMovedForPoints(X, Y);
		break;
	default:
		break;
	}
}

void CityCancelPlacement()
{
	if (TStructManage *city = ManagedCity()) city->CancelPlacement();
}

void MoveArchitecturePlacement(std::int32_t MapX, std::int32_t MapY)
{
	// The placement manager does not depend on the city, so the pointer is tested here directly.
	if (gVillageManagers == nullptr) return;
	if (TArchitectureMng *m = gVillageManagers->Architecture()) m->UpdateHover(MapX, MapY);
}

void BuildArchitectureManager()
{
	if (gVillageManagers != nullptr) gVillageManagers->NewArchitecture();
}

void ResetVillageManagers()
{
	if (gVillageManagers != nullptr) gVillageManagers->ResetVillages();
}

void CastleEditorDraw()
{
	if (TCastleEdit *e = ManagedEditor()) e->DrawLayout();
}

void CastleEditMouseDown(std::uint8_t Button, std::int32_t X, std::int32_t Y)
{
	// The editor gets the button and point unchanged; the event is dropped if there is no editor.
	if (TCastleEdit *e = ManagedEditor()) e->MouseDown(Button, X, Y);
}

void CastleEditMouseUp(std::uint8_t Button, std::int32_t X, std::int32_t Y)
{
	if (TCastleEdit *e = ManagedEditor()) e->MouseUp(Button, X, Y);
}

void CastleEditMouseMove(std::int32_t X, std::int32_t Y)
{
	if (TCastleEdit *e = ManagedEditor()) e->MouseMove(X, Y);
}

} // namespace orvel
