// What the shell calls of the item mall at its steps.
#include "features/mall/MallSteps.h"

#include "features/mall/MallHost.h"
#include "features/mall/Morla_Shop.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingCountForm.h"
#include "features/mall/Wenki_ShoppingGiftForm.h"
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
	if (Morla_ShoppingForm == nullptr || !Morla_ShoppingForm->Visible || !Morla_ShoppingForm->MouseInside) return;
	// A release on one of the mall's dialogues above the window is theirs: the window would
	// otherwise close the item information window before its buttons see the release.
	const MallHost *h = Mall();
	const TPoint p = h->Pointer();
	const auto over = [&p](const TJarvo_GrBasic *w) {
		return w != nullptr && w->Visible && p.X >= w->Left && p.X < w->Left + w->Width && p.Y >= w->Top
		    && p.Y < w->Top + w->Height;
	};
	if (over(Wenki_ShoppingIndexItemForm) || over(Wenki_ShoppingCountForm) || over(Wenki_ShoppingGiftForm)) return;
	Morla_ShoppingForm->HandleMouseUp();
}

void MallIndexMouseUp()
{
	if (Wenki_ShoppingIndexItemForm != nullptr && Wenki_ShoppingIndexItemForm->Visible)
		Wenki_ShoppingIndexItemForm->ClickItemPicture();
}

} // namespace orvel
