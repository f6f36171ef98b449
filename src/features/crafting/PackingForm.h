// The gift packing window `TPackingForm` (item services): a packing box of the bag packs
// one equipment (23/157 action 1, answered by 94/1), and a packed box is opened (23/157
// action 2). The box's and the equipment's cells carry lock 22 while held.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

class TPackingForm : public TJarvo_Form {
public:
	TPackingForm();
	~TPackingForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *CloseSmallButton = nullptr;
	THobra_EquipImage *ItemIcon = nullptr;
	std::int32_t GiftBoxPic = -1;
	std::int32_t GiftSlot = 0;
	std::int32_t TargetSlot = 0;
	std::uint8_t Done = 0; // 1 from the packing request until its reply
	std::string Request;

	void Show() override;
	void Hide() override;
	void Draw() override;
	// A packing box (34200, 34401) or a packed box (34194) used from the bag.
	void OpenWithItem(int Slot);
	// A bag item dropped on the item place.
	void PlaceItem(int Slot);
	void OkClick();
	void DoPack();
	void DoOpen();
	void ClearTarget();
	void ClearAll();
	void SyncState();
	// 94/1: the packing's result.
	void RevPack(std::uint8_t result);
	std::string Describe() const;
};

extern TPackingForm *PackingForm;

} // namespace orvel
