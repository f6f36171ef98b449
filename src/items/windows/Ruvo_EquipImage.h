// An item icon that only shows its item (item windows): presses and double clicks do
// nothing, so nothing is picked up, dragged or used from it; a right click fires the
// window's handler and then asks the item mall about the item.
#pragma once

#include <cstdint>

#include "items/windows/Hobra_EquipImage.h"

namespace orvel {

// A right click's mall look-up: 75/10 for an item with a linked item, 75/11 for a class-26
// item, nothing otherwise; the mall keeps the item asked about.
void AskMallAboutItem(std::uint16_t itemId);

class TRuvo_EquipImage : public THobra_EquipImage {
public:
	using THobra_EquipImage::THobra_EquipImage;
	// Where the equipment set window's icon takes its item from.
	std::uint8_t PlayerSlotCode = 0;
	std::uint8_t PartnerSlotCode = 0;

	void MouseDown(ShiftState, std::int32_t, std::int32_t) override { }
	void MouseUp(ShiftState, std::int32_t, std::int32_t) override { }
	void DblClick() override { }
	void RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
};

} // namespace orvel
