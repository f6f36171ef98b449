// What the shell calls of the item mall at its steps.
#include "features/mall/MallSteps.h"

#include "features/mall/Morla_Shop.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingIndexItemForm.h"

namespace orvel {

void MallResetWindow()
{
	if (Morla_ShoppingForm == nullptr) return;
	Morla_ShoppingForm->ForgeBusy = 0;
	Morla_ShoppingForm->ClearForgeSelection();
}

void MallClearLists()
{
	if (Morla_ShoppingManager == nullptr) return;
	Morla_ShoppingManager->SetTrainingDiscount(false);
	Morla_ShoppingManager->SetBagDiscount(false);
}

void MallMouseUp()
{
	if (Morla_ShoppingForm != nullptr && Morla_ShoppingForm->Visible && Morla_ShoppingForm->MouseInside)
		Morla_ShoppingForm->HandleMouseUp();
}

void MallIndexMouseUp()
{
	if (Wenki_ShoppingIndexItemForm != nullptr && Wenki_ShoppingIndexItemForm->Visible)
		Wenki_ShoppingIndexItemForm->ClickItemPicture();
}

} // namespace orvel
