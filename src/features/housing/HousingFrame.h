// What the main window's entry steps and frame call on the housing windows (housing and
// furniture): the furniture manager made for the entering character, the grid overlay made
// once and drawn every house frame, the placement hover of a dragged piece, the house owner
// and the house path.
#pragma once

#include <cstdint>
#include <vector>

#include "features/housing/DiamondGrid.h"

namespace orvel {

void BuildFurnitureManager();
void BuildFurnitureDrawer();
// The overlay over the house scene at the map's view (the player on an ordinary floor).
void FurnitureHouseDraw(std::int32_t viewX, std::int32_t viewY);
void FurnitureCityDraw(std::int32_t viewX, std::int32_t viewY);
void MoveFurniturePlacement(std::int32_t mapX, std::int32_t mapY);
// The owner of the house the player is in; 0 outside a house.
std::int32_t HouseOwnerId();
// The stall case window forgets its entry when the character enters the world.
void ResetStallCaseWindow();
// Entering the world: the home computer's orders and sequence end, the parking is empty.
void ResetHomeComputer();
void ClearParkingPlaces();
// Every in-game frame: the teleport piece's departure and arrival.
void HousingFrameStep();
// The player sat down on a teleport piece, away from its seat or on it.
void OpenTeleport(bool offSeat);
// The piano window: a key code while it shows, its held note released (a key-up, entering
// the world), and its close once the player stopped playing.
void PianoKeyDown(std::uint16_t key);
void PianoKeyReleased();
void ClosePianoWindow();
// The house mailbox's reader and writer emptied (entering the world, the return to
// login), and the furniture-mail log loaded into the saved mail box.
void ResetFurnitureMail();
void LoadFurnitureMailLog();
// The maid's talk: running (the map takes no walking meanwhile), and ended on entering
// the world.
bool MaidTalking();
void EndMaidTalk();
// The map points of the walk from one house map point to another on the walker's floor
// (its house area); empty when there is no path.
std::vector<GridPixel> HousePath(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
    std::int32_t viewLeft, std::int32_t viewTop, std::uint8_t floor);

} // namespace orvel
