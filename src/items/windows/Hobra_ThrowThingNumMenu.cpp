// The quantity prompt.
#include "items/windows/Hobra_ThrowThingNumMenu.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cstdlib>
#include <string>

#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Zello_GarageForm.h"
#include "ui/UiServices.h"

namespace orvel {

THobra_ThrowThingNumMenu *Hobra_ThrowThingNumMenu = nullptr;

namespace {

TJarvo_FixedButton *PromptButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	return b;
}

// Mode 13 puts from an inventory slot into the pack, so its stack is the slot's too.
bool BagSourced(int mode)
{
	return (mode >= 1 && mode <= 5) || mode == 13 || mode == 17 || mode == 35 || mode == 38 || mode == 41;
}

} // namespace

THobra_ThrowThingNumMenu::THobra_ThrowThingNumMenu()
{
	ClassText = "THobra_ThrowThingNumMenu";
	Setup("Form_ThrowThing", (ScreenWidth - 208) / 2, (ScreenHeight - 94) / 2, 208, 94);
	Visible = false;
	CountEdit = new TJarvo_Editor(this);
	CountEdit->Setup("", 43, 31, 100, 24);
	HitByRectWithoutPicture(*CountEdit);
	CountEdit->Alignment = 2;
	CountEdit->CharFilter = 1;
	CountEdit->FontColor = 0xFFFFFF;
	OkButton = PromptButton(this, "btn_ok_s", 34, 65, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = PromptButton(this, "btn_Cancel_s", 109, 65, 67, 25);
	CancelButton->OnMouseUp = [this] { Hide(); };
	LessButton = PromptButton(this, "Btn_ArrowL_12", 9, 33, 17, 17);
	LessButton->OnMouseUp = [this] { LessClick(); };
	MoreButton = PromptButton(this, "Btn_ArrowR_12", 147, 33, 17, 17);
	MoreButton->OnMouseUp = [this] { MoreClick(); };
	MaxButton = PromptButton(this, "max", 170, 33, 34, 19);
	MaxButton->OnMouseUp = [this] { MaxClick(); };
}

THobra_ThrowThingNumMenu::~THobra_ThrowThingNumMenu()
{
	if (Hobra_ThrowThingNumMenu == this) Hobra_ThrowThingNumMenu = nullptr;
}

void THobra_ThrowThingNumMenu::Show()
{
	TJarvo_Form::Show();
	CountEdit->Text = "1";
	KeepWholeStack();
}

// A stall entry sold only as a whole stack keeps its whole count in the box.
void THobra_ThrowThingNumMenu::KeepWholeStack()
{
	const ItemWindowHost *h = ItemWindows().Host;
	if (Mode == 7 && h != nullptr && h->StallWholeStack(SourceSlot) > 0)
		CountEdit->Text = std::to_string(h->StallWholeStack(SourceSlot));
}

int THobra_ThrowThingNumMenu::SourceStack() const
{
	const ItemWindowContext &c = ItemWindows();
	// A recycle takes from the bag unless its request came from the garage.
	if (BagSourced(Mode) || (Mode == 8 && SourceHolder == 0)) {
		if (c.Lists == nullptr || SourceSlot < 1 || SourceSlot > 50) return 0;
		return c.Lists->Bag(SourceSlot).ItemId == 0 ? 0 : c.Lists->Bag(SourceSlot).Count;
	}
	return c.Host != nullptr ? c.Host->StoreStack(Mode, SourceSlot, SourceHolder) : 0;
}

void THobra_ThrowThingNumMenu::Open(std::uint8_t mode, int slot, int holder, bool presetStack)
{
	Mode = mode;
	SourceSlot = static_cast<std::uint8_t>(slot);
	SourceHolder = static_cast<std::uint8_t>(holder);
	Show();
	if (presetStack) CountEdit->Text = std::to_string(SourceStack());
}

void THobra_ThrowThingNumMenu::OpenForMove(int slot, int targetCell)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Things == nullptr || c.Host == nullptr) return;
	if (c.Things->CheckSlotLock(slot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(slot)) return c.Host->Notice("Locked, can't use item", 2000);
	if (c.Lists != nullptr && slot >= 1 && slot <= 50 && c.Lists->Bag(slot).ContentItemId != 0)
		return c.Host->Notice("Put things away before deposit!", 2000);
	Open(1, slot, targetCell, false);
}

void THobra_ThrowThingNumMenu::OpenForDrop(int slot) { Open(2, slot, 0, true); }
void THobra_ThrowThingNumMenu::OpenForDiscard(int slot) { Open(17, slot, 0, true); }
void THobra_ThrowThingNumMenu::OpenWithMode(std::uint8_t mode, int slot, int holder)
{
	Open(mode, slot, holder, false);
}

void THobra_ThrowThingNumMenu::LessClick()
{
	// An emptied box starts again at one piece, unless the stall entry is sold only whole.
	const int value = CountEdit->Text.empty() ? 0 : std::atoi(CountEdit->Text.c_str());
	if (CountEdit->Text.empty())
		CountEdit->Text = "1";
	else if (value > 1)
		CountEdit->Text = std::to_string(value - 1);
	KeepWholeStack();
}

void THobra_ThrowThingNumMenu::MoreClick()
{
	if (CountEdit->Text.empty()) {
		CountEdit->Text = "0";
		return;
	}
	const int value = std::atoi(CountEdit->Text.c_str());
	if (value < SourceStack()) CountEdit->Text = std::to_string(value + 1);
}

void THobra_ThrowThingNumMenu::MaxClick() { CountEdit->Text = std::to_string(SourceStack()); }

// Mode 8: the amount of the utensil manager's pending recycle request, then its question
// against the grid the item comes from (the bag or the garage).
void THobra_ThrowThingNumMenu::AskRecycleAmount(int amount)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Utensils == nullptr || c.Items == nullptr || c.Host == nullptr) return;
	TUtensilManage &u = *c.Utensils;
	u.RecycleCount = static_cast<std::uint16_t>(amount);
	const bool garage = u.RecycleSource == 1;
	TZello_ItemGridForm *window = garage ? static_cast<TZello_ItemGridForm *>(Zello_GarageForm)
	                                     : static_cast<TZello_ItemGridForm *>(Jarvo_EquipForm2);
	if (window == nullptr) return;
	const THobra_EquipImage *cell = window->Cell(u.RecycleSlot);
	std::uint16_t id = 0;
	if (garage && cell != nullptr) id = static_cast<std::uint16_t>(cell->ItemId);
	if (!garage && c.Lists != nullptr && u.RecycleSlot >= 1 && u.RecycleSlot <= 50) id = c.Lists->Bag(u.RecycleSlot).ItemId;
	AskRecycle(u, *c.Host, *c.Items, window->ItemGrid, id);
}

void THobra_ThrowThingNumMenu::OkClick()
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost *h = c.Host;
	if (h == nullptr) return;
	const std::string &text = CountEdit->Text;
	long long amount = 0;
	const auto parsed = std::from_chars(text.data(), text.data() + text.size(), amount);
	const int stack = SourceStack();
	// Every mode is bounded by its own source's stack, so no count past it goes out as a byte;
	// the pack put is left to the pack, which refuses more than the slot holds, and the trade,
	// stall purchase and points modes have bounds of their own that only hold the amount back.
	const bool bounded = Mode != 13 && Mode != 6 && Mode != 7 && Mode != 15;
	if (text.empty() || parsed.ec != std::errc {} || parsed.ptr != text.data() + text.size()
	    || (bounded && amount > stack)) {
		CountEdit->Text = std::to_string(stack);
		return h->Notice("Wrong number", 1500);
	}
	if ((Mode == 6 || Mode == 15) && amount > 255) return;
	if (Mode == 7 && amount > 50) return;
	if (amount > 0) {
		// Held at the int's top, a typed count never wraps round to a small one.
		const int n = static_cast<int>(std::min<long long>(amount, std::numeric_limits<int>::max()));
		switch (Mode) {
		case 1:
			if (c.Things != nullptr)
				c.Things->DropOnSlot(SourceSlot, static_cast<std::uint8_t>(n), SourceHolder, false);
			break;
		case 2:
			if (c.Things != nullptr) c.Things->ThrowThing(SourceSlot, n, 0, 0);
			break;
		case 3:
			if (c.Things != nullptr) c.Things->UseItem(SourceSlot, n, 0, 0, false);
			break;
		case 8:
			AskRecycleAmount(n);
			break;
		case 17:
			if (c.Things != nullptr) c.Things->DiscardThing(SourceSlot, n);
			break;
		default:
			h->QuantityChosen(Mode, SourceSlot, SourceHolder, n);
			break;
		}
	}
	Hide();
}

} // namespace orvel
