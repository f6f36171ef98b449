// The equipment restore window `TEquipRestoreForm` (item services): a restore tool of the
// bag takes one bag equipment apart into the materials of its compounding recipe (94/17).
// The tool's and the equipment's cells carry lock 34 while held.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

class TEquipRestoreForm : public TJarvo_FixedForm {
public:
	TEquipRestoreForm();
	~TEquipRestoreForm() override;

	bool BroughtToFront = false;
	TJarvo_FixedButton *OkButton = nullptr, *CloseSmallButton = nullptr, *CloseButton = nullptr;
	THobra_EquipImage *EquipIcon = nullptr;
	std::array<THobra_EquipImage *, 5> MaterialIcons {};
	std::array<std::uint8_t, 5> MaterialCounts {};
	std::uint8_t ToolSlot = 0;
	std::uint8_t EquipSlot = 0;
	int SlotsNeeded = 0;
	bool HasLook = false;
	std::string RequestText;

	void Show() override;
	void Hide() override;
	void Draw() override;
	// The restore tool (34524) used from the bag.
	void OpenWithTool(int Slot);
	void DropEquipment(int Slot, std::uint16_t ItemId);
	void ClearEquipment();
	void OkClick();
	void ConfirmRestore();
	std::string Describe() const;
};

extern TEquipRestoreForm *EquipRestoreForm;

} // namespace orvel
