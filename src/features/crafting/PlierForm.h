// The gem removal window `TUlvo_plierForm` (item services): a plier tool of the bag takes
// the gem out of one bag equipment (23/86 with the item's and the tool's slots and the
// tool's mode); the server's 23/143 reports it. Both cells carry lock 13 while held.
#pragma once

#include <cstdint>
#include <string>

#include "features/crafting/CraftingWindows.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

namespace net {
class BodyReader;
}

class TUlvo_plierForm : public TJarvo_Form {
public:
	TUlvo_plierForm();
	~TUlvo_plierForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *CloseSmallButton = nullptr;
	THobra_EquipImage *ItemIcon = nullptr;
	std::uint16_t ShownItemId = 0;
	HeldCells Held { lock::GemRemoval }; // ItemSlot is the placed equipment's
	std::uint8_t Mode = 0; // 1 and 3 any gem, 2 gems of grade 25 at most
	bool BroughtToFront = false;

	void Hide() override;
	// The tool used from the bag with its mode.
	void OpenWithTool(int Slot, std::uint8_t ToolMode);
	void PlaceItem(int Slot, std::uint16_t ItemId);
	void RemoveGem();
	void CancelTool() { Hide(); }
	void ClearItem();
	// 23/143: the gem is out of the item in a bag slot.
	void RevGemRemoved(net::BodyReader &body);
	struct Request {
		std::uint8_t ItemSlot = 0;
		std::uint8_t ToolSlot = 0;
		std::uint8_t Mode = 0;
	};
	Request PendingRequest() const { return { Held.ItemSlot, Held.ToolSlot, Mode }; }
	std::string Describe() const;

private:
	bool GemRefusedByMode(std::uint16_t gem) const;
};

extern TUlvo_plierForm *Ulvo_plierForm;

} // namespace orvel
