// The gem removal window.
#include "features/crafting/PlierForm.h"

#include "data/TFItem.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Runs the exchange that takes a gem out of a bag equipment. OpenWithTool locks the tool's cell
// and keeps its mode, PlaceItem accepts an equipment whose socket is filled, and RemoveGem checks
// the gem again before it sends the request. The window closes right after that click, so the
// result arrives later in RevGemRemoved, which works from the slot in the message and not from the
// held cells.
TUlvo_plierForm *Ulvo_plierForm = nullptr;

TUlvo_plierForm::TUlvo_plierForm()
{
	ClassText = "TUlvo_plierForm";
	Setup("Form_diamand", 200, 30, 176, 171);
	Visible = false;
	Dockable = false;
	PixelHitTest = false;
	OkButton = CraftButton(this, "Btn_OK_2", 21, 142, 67, 25);
	OkButton->OnMouseUp = [this] { RemoveGem(); };
	CancelButton = CraftButton(this, "Btn_Cancel_2", 90, 142, 67, 25);
	CancelButton->OnMouseUp = [this] { CancelTool(); };
	CloseSmallButton = CraftButton(this, "Btn_Close_s_1", 154, 22, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	ItemIcon = HeldItemIcon(this, 75, 72, 32);
	ItemIcon->OnRightMouseUp = [this] { ClearItem(); };
	Ulvo_plierForm = this;
}

TUlvo_plierForm::~TUlvo_plierForm()
{
	if (Ulvo_plierForm == this) Ulvo_plierForm = nullptr;
}

void TUlvo_plierForm::OpenWithTool(int Slot, std::uint8_t ToolMode)
{
	BroughtToFront = false;
	if (!IsBagSlot(Slot)) return;
	// Only the tool moves: the old tool's cell is let go whatever holds it, a placed
	// equipment stays.
	if (IsBagSlot(Held.ToolSlot)) SetSlotLock(Held.ToolSlot, 0);
	Held.ToolSlot = static_cast<std::uint8_t>(Slot);
	SetSlotLock(Slot, Held.Code);
	Mode = ToolMode;
	TJarvo_Form::Show();
}

// Mode 2 turns away gems above grade 25: grade 25 passes, grade 26 is refused. A gem the item
// table doesn't know is not refused here, because the grade is read only after IndexOfId has found
// the gem.
bool TUlvo_plierForm::GemRefusedByMode(std::uint16_t gem) const
{
	const TFItem *items = CraftItems();
	return Mode == 2 && items != nullptr && items->IndexOfId(gem) != 0 && items->GetItemRecord(gem).Grade > 25;
}

void TUlvo_plierForm::PlaceItem(int Slot, std::uint16_t ItemId)
{
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	if (FindBagSlot(ItemId) == 0 || items == nullptr || things == nullptr) return;
	if (items->IndexOfId(ItemId) == 0) return CraftNotice("Can't place", 1000);
	if (things->CheckSlotLock(Slot, true, 0) != 0) return;
	if (!things->CanUseSlot(Slot)) return CraftNotice("Can't place", 1000);
	const std::uint16_t gem = BagThing(Slot).SocketItemId;
	if (gem == 0) return CraftNotice("Can't recycle", 2000);
	// A replacing drop gives the first item's cell back whatever holds it now.
	if (IsBagSlot(Held.ItemSlot)) {
		SetSlotLock(Held.ItemSlot, 0);
		ClearItemIcon(*ItemIcon);
	}
	if (GemRefusedByMode(gem)) return CraftNotice("Can't recycle gem", 2000);
	Held.TakeItem(Slot);
	ShowBagItem(*ItemIcon, Slot);
	ShownItemId = ItemId;
}

void TUlvo_plierForm::RemoveGem()
{
	if (Held.ItemSlot == 0) return;
	// The socket is read again because the cell may have changed between the drop and the click.
	const std::uint16_t gem = BagThing(Held.ItemSlot).SocketItemId;
	if (gem == 0) return CraftNotice("No equip with gem ", 2000);
	if (GemRefusedByMode(gem)) return CraftNotice("Can't recycle gem", 2000);
	const TThingManage *things = CraftThings();
	if (things == nullptr || things->FindFreeGridCell(gem) == 0)
		CraftNotice("Free at least 1 inventory slot", 2000);
	else
		CraftSend(23, 86);
	CraftSound("sound\\wav0152.wav");
	// Comes after the send because PendingRequest reads the held slots, which this clears. The
	// case without a free cell gets here too, so the window closes and the equipment has to be
	// placed again.
	ClearItem();
	Hide();
}

void TUlvo_plierForm::ClearItem()
{
	ShownItemId = 0;
	ClearItemIcon(*ItemIcon);
	Held.ReleaseItem();
}

void TUlvo_plierForm::Hide()
{
	ClearItem();
	Held.ReleaseAll();
	Mode = 0;
	TJarvo_Form::Hide();
}

void TUlvo_plierForm::RevGemRemoved(net::BodyReader &body)
{
	const int slot = body.U8(4);
	if (!IsBagSlot(slot)) return;
	// The wear report goes where its holder kind says; the gem leaves only a bag item.
	const bool bag = body.U8(3) == 1;
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	const TThing &thing = BagThing(slot);
	// An item the table doesn't know gives an empty name, and the notice then reads just
	// "Recycled".
	const std::string name = items != nullptr && items->IndexOfId(thing.ItemId) != 0 ? items->GetItemName(thing.ItemId) : "";
	CraftNotice(name + "Recycled", 1000);
	if (things == nullptr) return;
	// The wear report applies to a single item only; the gem goes with it.
	const bool updates = bag && thing.Count != 0 && items != nullptr && !items->IsStackable(thing.ItemId);
	// The updates flag is worked out before this call, from the cell as it stood before the report
	// is applied; the socket is emptied only afterwards.
	things->RevDurability(body);
	if (updates) things->Lists().Bag(slot).SocketItemId = 0;
}

std::string TUlvo_plierForm::Describe() const
{
	return "plier tool " + std::to_string(Held.ToolSlot) + " item " + std::to_string(Held.ItemSlot) + " mode "
	    + std::to_string(Mode);
}

} // namespace orvel
