// Routines the city windows and the city manager share (village subsystem): the record of a
// building slot, a building picture fitted into a window's box, and the city's sounds.
#pragma once

#include <cstdint>

#include "gfx/GfxTypes.h"

namespace orvel {

class TStructManage;

// The position of the placed building in Slot (1..100); 0 for an empty slot or record.
int StructRecordOfSlot(const TStructManage &City, int Slot);
// The side of a window's building box: 80 for mode 1, 60 for modes 2 and 3, else 0.
int PicBoxSide(int Mode);
// Where the fitted rectangle lands, centred in the box at (X, Y).
TRect PicInBoxRect(std::int32_t X, std::int32_t Y, const TRect &FitRect, int Mode);
// Draws a building picture for a window's box: whole at (X, Y) when SrcRect is empty, else
// its SrcRect part scaled into the fitted rectangle centred in the box.
void DrawPicInBox(
    std::int32_t Pic, std::int32_t X, std::int32_t Y, const TRect &FitRect, const TRect &SrcRect, int Mode);

void PlayRefuseSound(TStructManage &City);
void PlayPressSound(TStructManage &City);
void PlayCompleteSound(TStructManage &City);
void PlayAcceptSound(TStructManage &City);
void PlayCitySound(TStructManage &City);

} // namespace orvel
