// The repair window.
#include "features/crafting/RepairForm.h"

#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/ForgeRules.h"
#include "items/Kestu_Thing.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Pairs a tool cell with an item cell through Held. OpenWithTool takes the tool and sets
// RepairKind, which decides both the window's picture and the items DropBagItem accepts. OkClick
// sends the request and lets go of the item only, so another can be dropped for the same tool.
// Hide frees both cells.
TYorva_RepairForm *RepairForm = nullptr;

namespace {

constexpr std::int32_t kRepairWidth = 176, kRepairHeight = 171;

} // namespace

TYorva_RepairForm::TYorva_RepairForm()
{
	ClassText = "TYorva_RepairForm";
	Setup("", 200, 30, kRepairWidth, kRepairHeight);
	Visible = false;
	Dockable = false;
	PixelHitTest = false;
	OkButton = CraftButton(this, "Btn_OK_2", 21, 142, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = CraftButton(this, "Btn_Cancel_s", 90, 142, 67, 25);
	CancelButton->OnMouseUp = [this] { CancelClick(); };
	CloseButton = CraftButton(this, "Btn_Close_s_1", 154, 22, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	SelectUitem = HeldItemIcon(this, 75, 72, 32);
	SelectUitem->OnRightMouseUp = [this] { RemoveItem(); };
	RepairForm = this;
}

TYorva_RepairForm::~TYorva_RepairForm()
{
	if (RepairForm == this) RepairForm = nullptr;
}

void TYorva_RepairForm::OpenWithTool(int Slot)
{
	// If the tool's cell cannot be taken, the window stays as it was.
	if (!Held.TakeTool(Slot)) return;
	ToolId = BagThing(Slot).ItemId;
	RepairKind = RepairKindOf(ToolId);
	// Placed before Show, because Show passes Left and Top on to Setup.
	PlaceBesideEquipWindow(*this);
	Show();
}

void TYorva_RepairForm::Show()
{
	// Only the item is let go of; the tool taken in OpenWithTool must stay held.
	Held.ReleaseItem();
	ItemId = 0;
	ClearItemIcon(*SelectUitem);
	PictureName = RepairKind == 2 ? "Form_Repair_Gun" : "Form_Repair";
	Setup(PictureName, Left, Top, kRepairWidth, kRepairHeight);
	TJarvo_Form::Show();
}

void TYorva_RepairForm::DropBagItem(int Slot, std::uint16_t DroppedId)
{
	const TFItem *items = CraftItems();
	if (items == nullptr || FindBagSlot(DroppedId) == 0) return;
	// Kept for later instead of returning at once, so that a Stop from the kind check can give its
	// own reason before the general "Can't place".
	const bool refused = !BagItemPlaceable(Slot, DroppedId);
	const RepairKindCheck kind = CheckRepairKind(RepairKind, items->GetItemRecord(DroppedId));
	if (kind.Stop) return CraftNotice(kind.Why.Text, kind.Why.Ms);
	if (refused || kind.Refused) return CraftNotice("Can't place", 1000);
	const TThing &thing = BagThing(Slot);
	if (IsBarredServiceItem(thing.ItemId)) return CraftNotice("Can't place", 1000);
	if (thing.Damage == 0) return CraftNotice("Do not need repair", 2000);
	Held.TakeItem(Slot);
	ShowBagItem(*SelectUitem, Slot);
	ItemId = DroppedId;
}

// ReleaseItem has to come last: it clears ItemId and Held.ItemSlot, which PendingRequest reads.
// The notice is given without waiting for an answer.
void TYorva_RepairForm::OkClick()
{
	if (Held.ItemSlot == 0) return;
	const TThing &thing = BagThing(Held.ItemSlot);
	// These ids are passed over without a message, as is an item with no damage.
	if (thing.Damage == 0 || (thing.ItemId >= 26501 && thing.ItemId <= 26513)) return;
	CraftSend(23, 84);
	const TFItem *items = CraftItems();
	const std::string name = items != nullptr && items->IndexOfId(thing.ItemId) != 0 ? items->GetItemName(thing.ItemId) : "";
	CraftNotice(RepairDoneText(RepairKind, name, thing.Damage), 1000);
	CraftSound("sound\\wav0152.wav");
	ReleaseItem();
}

void TYorva_RepairForm::ReleaseItem()
{
	ItemId = 0;
	ClearItemIcon(*SelectUitem);
	Held.ReleaseItem();
}

void TYorva_RepairForm::RemoveItem() { ReleaseItem(); }

// Hide releases what the window holds.
void TYorva_RepairForm::CloseWindow() { Hide(); }

// Frees the item before the tool. RepairKind keeps its value until the next OpenWithTool.
void TYorva_RepairForm::Hide()
{
	ReleaseItem();
	Held.ReleaseAll();
	ToolId = 0;
	TJarvo_Form::Hide();
}

std::string TYorva_RepairForm::Describe() const
{
	return "repair tool " + std::to_string(Held.ToolSlot) + " item " + std::to_string(Held.ItemSlot) + " kind "
	    + std::to_string(RepairKind);
}

} // namespace orvel
