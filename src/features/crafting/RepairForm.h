// The repair window `TYorva_RepairForm` (item services): a repair tool of the bag and one
// worn-out bag item dropped on it; OK asks the server for the repair and tells the player the
// item is fixed, the window staying open with the tool. Both cells carry lock code 11 while held.
#pragma once

#include <cstdint>
#include <string>

#include "features/crafting/CraftingWindows.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

class TYorva_RepairForm : public TJarvo_Form {
public:
	TYorva_RepairForm();
	~TYorva_RepairForm() override;

	std::string PictureName; // the kit shown decides it
	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *CloseButton = nullptr;
	THobra_EquipImage *SelectUitem = nullptr;
	std::uint16_t ToolId = 0;
	std::uint16_t ItemId = 0;
	HeldCells Held { lock::Repair, true }; // the tool's and the placed item's cells
	std::uint8_t RepairKind = 0;

	void Show() override;
	void Hide() override;
	// A repair tool used from the bag.
	void OpenWithTool(int Slot);
	// A bag cell dropped on the window or its icon.
	void DropBagItem(int Slot, std::uint16_t DroppedId);
	void OkClick();
	void CancelClick() { CloseWindow(); }
	void RemoveItem();
	// Cancel, and the tool running out of uses.
	void CloseWindow();
	ToolRequest PendingRequest() const { return { ItemId, Held.ItemSlot, Held.ToolSlot }; }
	std::string Describe() const;

private:
	void ReleaseItem();
};

extern TYorva_RepairForm *RepairForm;

} // namespace orvel
