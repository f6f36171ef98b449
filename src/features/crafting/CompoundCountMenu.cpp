// The compounding window's quantity window: how many pieces of a stack go in.
#include <algorithm>
#include <string>

#include "actors/TEquip.h"
#include "data/TFItem.h"
#include "features/crafting/CompoundForm.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_Thing.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {

// Asks how many pieces of a bag stack go into the compounding window. OpenForSlot remembers the
// slot, fits the slider to the stack and shows the window at the pointer. The buttons move the
// slider, Draw copies the resulting number into the read-only field, and OK passes slot and number
// to the owner's AddMaterial. The owner is held by reference, so it must outlive this window.
TRuvo_Compound_2Menu::TRuvo_Compound_2Menu(TZello_CompoundForm &owner)
    : owner_(owner)
{
	ClassText = "TRuvo_Compound_2Menu";
	Setup("Form_Compound_2", 400, 300, 209, 115);
	Visible = false;
	ItemIcon = new TComImage(this);
	ItemIcon->Setup("", 11, 13, 30, 30);
	ItemIcon->ClassText = "Compound_Item";
	ItemIcon->DragEnabled = 0;
	CountEdit = new TJarvo_Editor(this);
	CountEdit->Setup("", 152, 26, 30, 20);
	CountEdit->SetFontColor(0xFFFFFF);
	CountEdit->PixelHitTest = false;
	CountEdit->ReadOnly = true;
	CountEdit->SetCharFilter(1);
	CountEdit->SetAlignment(2);
	CountEdit->SetText("1");
	MinButton = CraftButton(this, "Mix", 7, 62, 34, 19);
	MinButton->OnMouseUp = [this] { MinClick(); };
	DecButton = CraftButton(this, "btn_Dec_1", 41, 60, 13, 23);
	DecButton->OnMouseUp = [this] { DecClick(); };
	CountSlider = new TJarvo_ScrollButton(this);
	CountSlider->Setup("rail_w4", 56, 69, 96, 4, true, 0, 0, 143, 4);
	CountSlider->SetThumbPicture("bar_w3", 0, 0, 130, 12);
	CountSlider->SetCapSizes(10, 12);
	CountSlider->SetVertical(false);
	CountSlider->SetRange(50, 1);
	CountSlider->SetRange(20, 1);
	AddButton = CraftButton(this, "btn_Add_1", 154, 60, 13, 23);
	AddButton->OnMouseUp = [this] { AddClick(); };
	MaxButton = CraftButton(this, "Max", 169, 62, 34, 19);
	MaxButton->OnMouseUp = [this] { MaxClick(); };
	OkButton = CraftButton(this, "btn_ok_2", 34, 86, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CloseButton = CraftButton(this, "btn_Close_2", 109, 86, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
}

// The slider counts from 0 and the pieces from 1: position 0 means one piece, position 19 means
// twenty.
int TRuvo_Compound_2Menu::Quantity() const { return CountSlider->Position + 1; }

void TRuvo_Compound_2Menu::OpenForSlot(int Slot)
{
	if (!IsBagSlot(Slot)) return;
	const TThing &thing = BagThing(Slot);
	const TFItem *items = CraftItems();
	TEquip shown;
	shown.ItemId = thing.ItemId;
	ItemIcon->AssignEquip(shown, items);
	ItemIcon->HasHint = true;
	MaterialSlot = Slot;
	CountSlider->SetRange(thing.Count, 1);
	if (const ItemWindowHost *h = CraftWindowHost()) {
		// Centres the window on the pointer; without a host it opens at its last place.
		Left = h->PointerX() - Width / 2;
		Top = h->PointerY() - Height / 2;
	}
	Show();
}

void TRuvo_Compound_2Menu::Show()
{
	TJarvo_Form::Show();
	// Starts again at one piece, whatever position the previous opening left behind.
	CountSlider->SetPosition(0);
}

void TRuvo_Compound_2Menu::Draw()
{
	TJarvo_Form::Draw();
	const std::string shown = std::to_string(Quantity());
	// The text is set just when the number changed, not on each frame.
	if (CountEdit->Text != shown) CountEdit->SetText(shown);
}

// Through SetPosition, so the thumb follows.
void TRuvo_Compound_2Menu::MinClick() { CountSlider->SetPosition(0); }
// The last position is Max - 1, which Quantity turns into Max; the lower bound keeps the position
// at 0 if Max is 0.
void TRuvo_Compound_2Menu::MaxClick() { CountSlider->SetPosition(std::max(0, CountSlider->Max - 1)); }
void TRuvo_Compound_2Menu::DecClick()
{
	if (CountSlider->Position > 0) CountSlider->SetPosition(CountSlider->Position - 1);
}
void TRuvo_Compound_2Menu::AddClick()
{
	if (CountSlider->Position < CountSlider->Max - 1) CountSlider->SetPosition(CountSlider->Position + 1);
}

void TRuvo_Compound_2Menu::OkClick()
{
	// The stack may have shrunk while the window was open, so the bag is asked again. With 5
	// chosen and 3 left nothing is added, and the window closes all the same.
	if (IsBagSlot(MaterialSlot) && BagThing(MaterialSlot).Count >= Quantity())
		owner_.AddMaterial(MaterialSlot, Quantity());
	Hide();
}

} // namespace orvel
