// The magic spar window `TMagicSparForm` (item services): a spar of the bag (class 52, or
// 54 for weapons only) set into one bag equipment (94/7). The spar's and the equipment's
// cells carry lock 26 while held.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

class TMagicSparForm : public TJarvo_FixedForm {
public:
	TMagicSparForm();
	~TMagicSparForm() override;

	bool BroughtToFront = false;
	TJarvo_FixedButton *OkButton = nullptr, *CloseSmallButton = nullptr, *CloseButton = nullptr;
	THobra_EquipImage *EquipIcon = nullptr, *ResultIcon = nullptr, *SparIcon = nullptr;
	std::uint8_t SparMode = 0; // 1 any equipment, 2 weapons only
	std::uint8_t SparSlot = 0; // kept after Hide
	std::uint8_t EquipSlot = 0;

	void Show() override;
	void Hide() override;
	// A spar used from the bag: mode 1 for class 52, 2 for class 54.
	void OpenWithSpar(int Slot, std::uint8_t Mode);
	void DropEquipment(int Slot, std::uint16_t ItemId);
	void ClearEquipment();
	void OkClick();
	std::string Describe() const;
};

extern TMagicSparForm *MagicSparForm;

} // namespace orvel
