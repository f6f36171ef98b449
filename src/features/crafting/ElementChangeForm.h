// The forging transfer window `TElementChangeForm` (item services): a transfer tool of the
// bag moves the forging of one bag equipment (the source, level 4 or more) onto an
// unforged one (94/21); 104/18 gives both new levels. The tool's and both items' cells
// carry lock 38.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

namespace net {
class BodyReader;
}

class TElementChangeForm : public TJarvo_FixedForm {
public:
	TElementChangeForm();
	~TElementChangeForm() override;

	bool BroughtToFront = false;
	TJarvo_FixedButton *OkButton = nullptr, *CloseSmallButton = nullptr, *CloseButton = nullptr;
	THobra_EquipImage *SourceIcon = nullptr, *TargetIcon = nullptr;
	std::uint8_t ToolSlot = 0; // kept after Hide
	std::uint8_t SourceSlot = 0, TargetSlot = 0;
	std::string RequestText;

	void Show() override;
	void Hide() override;
	// A transfer tool (34560, 34561) used from the bag.
	void OpenWithTool(int Slot);
	// A bag item dropped on icon Which (1 the source, 2 the target).
	void DropEquipment(int Which, int Slot, std::uint16_t ItemId);
	void ClearSource();
	void ClearTarget();
	void OkClick();
	void ConfirmTransfer();
	void HandleTransferReply(net::BodyReader &body);
	std::string Describe() const;
};

extern TElementChangeForm *ElementChangeForm;

} // namespace orvel
