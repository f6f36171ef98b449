// The player's city and the castle editor in the main window's input, frame and world entry
// (village subsystem): the city's presses by its placement mode, the building placement
// following a dragged item, the castle editor's mouse and drawing, and the fresh placement
// manager and village reset of each world entry. Each does nothing, or answers as an idle
// city does, before its manager is made; the main window calls them only on their maps.
#pragma once

#include <cstdint>

namespace orvel {

class TArchitectureMng;
class TCastleEdit;
class TRoadManage;
class TStructManage;

// What these steps need of the running client: the managers made by their factories, each
// linked to its host and tables when handed out (nullptr before it is made), and the world
// entry's renewals.
class VillageManagers {
public:
	virtual TStructManage *City() = 0;
	virtual TRoadManage *Roads() = 0;
	virtual TCastleEdit *CastleEdit() = 0;
	virtual TArchitectureMng *Architecture() = 0;
	// A new placement manager for the entering character, the city pointed at it.
	virtual void NewArchitecture() = 0;
	// The village table, then the city.
	virtual void ResetVillages() = 0;
	// The city's public building takes a press before the other buildings (true when it did).
	virtual bool PressPublicBuilding(bool Right) = 0;

protected:
	~VillageManagers() = default;
};

void SetVillageManagers(VillageManagers *Managers);

// The city's placement mode (0 none, 1 a new building, 2 to 7 the road and move clicks) and
// its sub-mode (the armed building item: 5 move, 6 finish).
std::uint8_t CityPlacementMode();
std::uint8_t CityPlacementSubMode();
// A press that no building took walks, unless a placement waits for its cell.
bool CityAllowsWalking();
// Mode 0: the building under the pointer takes the press (true when it did).
bool CityLeftPress(std::int32_t X, std::int32_t Y);
bool CityRightPress(std::int32_t X, std::int32_t Y);
// Mode 1: the new building placed at the pointer.
void CityConfirmPlacement(std::int32_t X, std::int32_t Y);
// The click of modes 2 to 7: 2 and 4 the road under the pointer deleted or repaired, 3, 5,
// 6 and 7 the moved or finished building placed.
void CityClickMode(std::int32_t Mode, std::int32_t X, std::int32_t Y);
void CityCancelPlacement();
// The building being placed follows the dragged item to a map point.
void MoveArchitecturePlacement(std::int32_t MapX, std::int32_t MapY);

// Entering the world.
void BuildArchitectureManager();
void ResetVillageManagers();

// The castle editor on a castle editing map: its drawing and its mouse.
void CastleEditorDraw();
void CastleEditMouseDown(std::uint8_t Button, std::int32_t X, std::int32_t Y);
void CastleEditMouseUp(std::uint8_t Button, std::int32_t X, std::int32_t Y);
void CastleEditMouseMove(std::int32_t X, std::int32_t Y);

} // namespace orvel
