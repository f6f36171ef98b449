// The enhancement recovery window `TEquipEnhanceRecoverForm` (item services): a recovery
// tool of the bag returns one forged bag item to level 0 (23/159). It shows the item now,
// the item at level 0 and the forging material of its level; both cells carry lock 23.
#pragma once

#include <cstdint>
#include <string>

#include "features/crafting/CraftingWindows.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

class TEquipEnhanceRecoverForm : public TJarvo_Form {
public:
	TEquipEnhanceRecoverForm();
	~TEquipEnhanceRecoverForm() override;

	std::string PictureName = "Form_EmhanRecover";
	TJarvo_FixedButton *OkButton = nullptr, *CloseButton = nullptr, *SmallCloseButton = nullptr;
	THobra_EquipImage *BeforeIcon = nullptr, *MaterialIcon = nullptr, *AfterIcon = nullptr;
	std::uint16_t ToolId = 0;
	std::uint16_t ItemId = 0;
	HeldCells Held { lock::EnhanceRecover, true };

	void Show() override;
	void Hide() override;
	// A recovery tool (34332, 34400) used from the bag.
	void OpenWithTool(int Slot);
	void DropBagItem(int Slot, std::uint16_t DroppedId);
	void OkClick();
	void CancelClick() { Hide(); }
	void RemoveItem();
	ToolRequest PendingRequest() const { return { ItemId, Held.ItemSlot, Held.ToolSlot }; }
	std::string Describe() const;

private:
	void ClearIcons();
};

extern TEquipEnhanceRecoverForm *EquipEnhanceRecoverForm;

} // namespace orvel
