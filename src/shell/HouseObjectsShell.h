// The house objects and the information pop-ups in the running client (client shell): the
// pillar manager and the special-floor thing, their frame steps and mouse work, the
// utensils' view of the local player, the pop-ups' facts, the garage's store, and the
// received routes of these objects.
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class ReceiveDispatcher;
}

class TPillarManage;
class TGdThingInSpecFloor;
class TJarvo_GrBasic;
class TJarvo_HInputDevice;
struct WorldArgs;

TPillarManage &Pillars();
TGdThingInSpecFloor &FloorThing();

// Registers "TPillarManage" for the main window's creation and binds the utensils' person.
void InstallHouseObjectsFactory();
void RegisterHouseObjectShellRoutes(net::ReceiveDispatcher &receiver);

// Frame steps: the pillars drawn, the late pillar step, the special-floor thing.
void DrawPillars();
void DrawPillarWallRow();
void PillarLateStep();
void SpecialFloorThingsStep(TJarvo_HInputDevice &router);
// The special-floor thing's name under it while the pick-up flag is set (the late pass).
void DrawSpecialFloorThingLabel();
void ClearSpecialFloorThings();
// The world entry: no pillar being placed, the garage's grid emptied.
void ResetPillarPlacing();
void ClearGarageGrid();

// Pillar editing under the main window's mouse.
bool PillarEditing();
std::uint8_t PillarEditMode();
bool PillarUnderPointer();
void PillarLeftDown(const WorldArgs &args);
void PillarLeftUp(const WorldArgs &args);
void PillarRightClick(const WorldArgs &args);
void SetPillarEditMode(std::uint8_t mode);

// The placed pieces for the scene pass: the furniture number of utensil slot 1..130, a
// piece drawn (a strip for pass bytes other than 0, 0), hovered, and its label; and the
// pieces' hit test each frame.
std::int32_t HouseFloorUtensil(std::int32_t slot);
void DrawHousePiece(std::int32_t id, std::int32_t passA, std::int32_t passB);
bool HousePieceHovered(std::int32_t id);
void DrawHousePieceLabel(std::int32_t id);
// The label of the hovered goods on a piece; true when one was drawn.
bool DrawHouseGoodsLabel(std::int32_t id);
void PaintHousePieces(TJarvo_HInputDevice &router);
// The dragged piece's placement preview (the house pass, every frame).
void PreviewHouseDrag();

// The window handler's hover work: the pop-up of the element under the pointer.
void PopupHoverDone(TJarvo_GrBasic *under);

} // namespace orvel
