// The vending machine window (housing and furniture): `TCirva_VendingmachineForm` shows the
// up to five goods of a vending machine, rebuilt from the utensil manager's goods every
// frame. The owner stocks it by dropping a bag stack on it (price in the sale prompt) and
// stops a sale with a right click on a row; a visitor buys with a left click on a row.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

// The rows of the vending window: an image list of rows with picture and text cells.
class TCirva_VendingItem : public TZello_ImgListItem {
public:
	using TZello_ImgListItem::TZello_ImgListItem;
};

class TCirva_VendingmachineForm : public TJarvo_FixedForm {
public:
	TCirva_VendingmachineForm();
	~TCirva_VendingmachineForm() override;

	void Draw() override;
	// The row list built again from the machine's goods.
	void BuildRows();
	// A left click on row Row (from 0): a visitor's purchase.
	void ListSelect(std::int32_t row);
	// A right click on row Row: the owner's question whether to stop selling.
	void ListRightClick(std::int32_t row);
	void StopSellingConfirmed();
	// A bag stack dropped on the window with the pointer at screen y: the stocking checks,
	// then the sale prompt in vending mode.
	void StockFromBag(int bagSlot, std::int32_t pointerY);

	TJarvo_FixedButton *CloseSmall = nullptr, *Close = nullptr;
	// Hidden holders of the rows' item numbers.
	std::array<std::int32_t, 6> IconItem {};
	TCirva_VendingItem *Rows = nullptr;
	std::uint16_t UtensilId = 0;
	std::uint8_t SelectedPlace = 0;
};

extern TCirva_VendingmachineForm *Cirva_VendingmachineForm;

} // namespace orvel
