// The magic spar window.
#include "features/crafting/MagicSparForm.h"

#include "data/TFItem.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/ForgeRules.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Pairs one spar from the bag with one piece of equipment, previews the result and sends the
// request on OK. OpenWithSpar brings in the spar, then DropEquipment checks the equipment and
// takes it. Both bag cells stay locked under lock::MagicSpar while held, so code that lets go of a
// slot must release its lock as well. ClearEquipment does this for the equipment, and Hide does it
// for both.
TMagicSparForm *MagicSparForm = nullptr;

TMagicSparForm::TMagicSparForm()
{
	ClassText = "TMagicSparForm";
	Setup("Form_MagicSpar", (ScreenWidth - 237) / 2, (ScreenHeight - 288) / 2, 237, 288);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = CraftButton(this, "Btn_Close_s_1", 188, 23, 17, 17);
	CloseButton = CraftButton(this, "Btn_Close_2", 107, 254, 67, 25);
	for (TJarvo_FixedButton *b : { CloseSmallButton, CloseButton }) {
		b->SetHint("[ESC]");
		b->OnMouseUp = [this] { Hide(); };
	}
	OkButton = CraftButton(this, "Btn_OK_2", 37, 254, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	const auto icon = [this](std::int32_t top, int tag) {
		THobra_EquipImage *i = HeldItemIcon(this, 56, top, 30);
		i->ClassText = "MagicSpar";
		i->Tag = tag;
		return i;
	};
	EquipIcon = icon(64, 1);
	EquipIcon->SetPlace(46, 0);
	EquipIcon->OnRightMouseUp = [this] { ClearEquipment(); };
	SparIcon = icon(116, 3);
	ResultIcon = icon(172, 2);
	MagicSparForm = this;
}

TMagicSparForm::~TMagicSparForm()
{
	if (MagicSparForm == this) MagicSparForm = nullptr;
}

// The old spar's lock has to go before SparSlot is overwritten, since that field is the only
// record here of which cell was locked. A slot outside the bag leaves an open window as it was.
void TMagicSparForm::OpenWithSpar(int Slot, std::uint8_t Mode)
{
	if (!IsBagSlot(Slot)) return;
	SparMode = Mode;
	// The old spar's cell loses this window's code only.
	ReleaseSlotLock(SparSlot, lock::MagicSpar);
	SparSlot = static_cast<std::uint8_t>(Slot);
	BroughtToFront = false;
	Show();
}

void TMagicSparForm::Show()
{
	TJarvo_FixedForm::Show();
	// SparSlot must be set before this point. Only the equipment side is emptied; the spar's cell
	// is then locked and shown.
	ClearEquipment();
	SetSlotLock(SparSlot, lock::MagicSpar);
	ShowBagItem(*SparIcon, SparSlot);
	// The icon shows a single spar, whatever the count in the bag cell.
	SparIcon->Count = 1;
}

void TMagicSparForm::Hide()
{
	TJarvo_FixedForm::Hide();
	ClearEquipment();
	ClearItemIcon(*SparIcon);
	ReleaseSlotLock(SparSlot, lock::MagicSpar);
}

void TMagicSparForm::ClearEquipment()
{
	ClearItemIcon(*EquipIcon);
	ClearItemIcon(*ResultIcon);
	ReleaseSlotLock(EquipSlot, lock::MagicSpar);
	// Zero means that no equipment is held, and DropEquipment takes a new piece only in that
	// state.
	EquipSlot = 0;
}

void TMagicSparForm::DropEquipment(int Slot, std::uint16_t ItemId)
{
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	if (Slot == 0 || ItemId == 0 || items == nullptr || things == nullptr) return;
	const TThing &thing = BagThing(Slot);
	// The cell must still hold the item that was dragged. A second piece is ignored until
	// ClearEquipment has run.
	if (thing.ItemId != ItemId || EquipSlot != 0) return;
	if (things->CheckSlotLock(Slot, true, 0) != 0) return;
	const std::uint8_t cls = items->GetItemClass(ItemId);
	// Another spar dropped here is ignored without a notice.
	if (cls == 52 || cls == 54) return;
	if (thing.SocketItemId != 0) return CraftNotice("Already applied", 1200);
	if (!things->CanUseSlot(Slot)) return CraftNotice("Can't place", 1000);
	if (!items->IsEquipment(ItemId)) return CraftNotice("Can't not equip this", 1000);
	if (items->GetInsertClass(ItemId) != 0 && !IsItem22152Group(ItemId)) return CraftNotice("Can't compound", 2000);
	const std::string named = "[ " + items->GetItemName(ItemId) + " ]";
	if (cls == 11) return CraftNotice(named + "Can't insert in firearm", 2000);
	if (SparMode == 2 && items->GetItemKind(ItemId) != 3) return CraftNotice(named + "Can't insert in non-weapon", 2000);
	if (SparMode == 2 && items->GetItemSubKind(ItemId) == 137) return CraftNotice(named + "Can't insert, slot taken", 2000);
	ShowBagItem(*EquipIcon, Slot);
	ShowBagItem(*ResultIcon, Slot);
	// The preview is the same equipment with the spar's id in its socket; only the icon is
	// changed, not the bag item.
	ResultIcon->SocketItemId = BagThing(SparSlot).ItemId;
	EquipSlot = static_cast<std::uint8_t>(Slot);
	SetSlotLock(Slot, lock::MagicSpar);
}

void TMagicSparForm::OkClick()
{
	// The request goes out before Hide, which zeroes EquipSlot and releases both locks.
	CraftSend(94, 7);
	Hide();
}

std::string TMagicSparForm::Describe() const
{
	return "spar " + std::to_string(SparSlot) + " mode " + std::to_string(SparMode) + " equip "
	    + std::to_string(EquipSlot) + " icons " + std::to_string(EquipIcon->ItemId) + " "
	    + std::to_string(ResultIcon->ItemId) + "+" + std::to_string(ResultIcon->SocketItemId) + " "
	    + std::to_string(SparIcon->ItemId) + "x" + std::to_string(SparIcon->Count);
}

} // namespace orvel
