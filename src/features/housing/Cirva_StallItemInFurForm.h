// The sale price prompt of furniture goods (housing and furniture):
// `TCirva_StallItemInFurForm` takes the unit price of a bag stack the owner puts on sale on
// exhibit furniture (Mode 0, 62/21) or a vending machine (Mode 1, 62/24), or of goods for
// the stall case (Mode 2: SubMode 0 a new sale, SubMode 1 a new price).
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TCirva_StallItemInFurForm : public TJarvo_FixedForm {
public:
	TCirva_StallItemInFurForm();
	~TCirva_StallItemInFurForm() override;

	void Show() override;
	void Draw() override;
	void ArrowLeftClick();
	void ArrowRightClick();
	void OkClick();

	TJarvo_FixedButton *Close = nullptr, *OK = nullptr;
	std::uint16_t UtensilId = 0;
	std::uint16_t ItemNo = 0;
	std::uint8_t InvSlot = 0;
	std::uint8_t Count = 0;
	TJarvo_Editor *Price = nullptr;
	// The body after kind and sub-code of 62/21 and 62/24.
	std::string RequestText;
	std::uint8_t Mode = 0, SubMode = 0;
	std::uint8_t MachinePlace = 0;
	TJarvo_FixedButton *ArrowRight = nullptr, *ArrowLeft = nullptr;

private:
	// The exhibit sale's checks of the stack; false with the refusal shown.
	bool StackMayGoOnSale();
};

extern TCirva_StallItemInFurForm *Cirva_StallItemInFurForm;

} // namespace orvel
