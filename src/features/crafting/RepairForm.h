// The repair window `TYorva_RepairForm` (item services): a repair tool of the bag and one
// worn-out bag item dropped on it; OK asks the server for the repair, and the item model's
// wear report tells the player it is fixed. Both cells carry lock code 11 while held.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/crafting/CraftingWindows.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

class TYorva_RepairForm : public TJarvo_Form {
public:
	TYorva_RepairForm();
	~TYorva_RepairForm() override;

	std::string PictureName = "Form_Repair";
	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *CloseButton = nullptr;
	THobra_EquipImage *SelectUitem = nullptr;
	std::uint16_t ToolId = 0;
	std::uint16_t ItemId = 0;
	HeldCells Held { lock::Repair }; // the tool's and the placed item's cells
	std::uint8_t RepairKind = 0;

	// A request out: the item, where it lay and its wear then (the fine kit's text).
	struct SentRepair {
		std::uint8_t Slot = 0;
		std::uint16_t ItemId = 0;
		std::uint8_t Wear = 0;
		std::uint8_t Kind = 0;
	};
	std::vector<SentRepair> Sent;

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
	// After the item model's wear report: a sent item now at wear 0 is fixed.
	void CheckRepaired();
	ToolRequest PendingRequest() const { return { ItemId, Held.ItemSlot, Held.ToolSlot }; }
	std::string Describe() const;

private:
	void ReleaseItem();
};

extern TYorva_RepairForm *RepairForm;

} // namespace orvel
