// The enhancement recovery window.
#include "features/crafting/EnhanceRecoverForm.h"

#include "data/TFItem.h"
#include "items/Kestu_Thing.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Holds a recovery tool and one forged bag item while the player decides, previews the outcome and
// sends the request. OpenWithTool takes the tool's cell and shows the window, then DropBagItem
// takes the item's cell and fills the three icons. Held keeps both slots, which PendingRequest
// hands out together with ItemId. OkClick must therefore send before it clears anything, and Hide
// gives both cells back.
TEquipEnhanceRecoverForm *EquipEnhanceRecoverForm = nullptr;

namespace {

constexpr std::int32_t kRecoverWidth = 210, kRecoverHeight = 240;
// The forging material the recovery shows, numbered with the item's level.
constexpr std::uint16_t kRecoverMaterial = 34267;

} // namespace

TEquipEnhanceRecoverForm::TEquipEnhanceRecoverForm()
{
	ClassText = "TEquipEnhanceRecoverForm";
	Setup("", 200, 30, kRecoverWidth, kRecoverHeight);
	Visible = false;
	Dockable = false;
	PixelHitTest = false;
	OkButton = CraftButton(this, "Btn_OK_2", 40, 212, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CloseButton = CraftButton(this, "Btn_Close_2", 109, 212, 67, 25);
	CloseButton->OnMouseUp = [this] { CancelClick(); };
	SmallCloseButton = CraftButton(this, "Btn_Close_s_1", 190, 22, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	BeforeIcon = HeldItemIcon(this, 27, 64, 32);
	// Only the item now in the bag can be taken out by a right click; the other two icons are a
	// preview.
	BeforeIcon->OnRightMouseUp = [this] { RemoveItem(); };
	AfterIcon = HeldItemIcon(this, 67, 116, 32);
	AfterIcon->ClassText = "THobra_EquipImage";
	MaterialIcon = HeldItemIcon(this, 70, 160, 32);
	MaterialIcon->ClassText = "THobra_EquipImage";
	EquipEnhanceRecoverForm = this;
}

TEquipEnhanceRecoverForm::~TEquipEnhanceRecoverForm()
{
	// A window made later may have taken over the pointer, and it must then stay registered.
	if (EquipEnhanceRecoverForm == this) EquipEnhanceRecoverForm = nullptr;
}

void TEquipEnhanceRecoverForm::OpenWithTool(int Slot)
{
	// A refused tool leaves the window as it was, without showing it.
	if (!Held.TakeTool(Slot)) return;
	ToolId = BagThing(Slot).ItemId;
	PlaceBesideEquipWindow(*this);
	Show();
}

void TEquipEnhanceRecoverForm::Show()
{
	// Releases the item but not the tool, which OpenWithTool has taken just before this call.
	Held.ReleaseItem();
	ItemId = 0;
	ClearIcons();
	// The constructor set no picture, so it is given here. Left and Top are passed back unchanged
	// to keep the place beside the equipment window.
	Setup(PictureName, Left, Top, kRecoverWidth, kRecoverHeight);
	TJarvo_Form::Show();
}

void TEquipEnhanceRecoverForm::ClearIcons()
{
	for (THobra_EquipImage *icon : { BeforeIcon, AfterIcon, MaterialIcon })
		ClearItemIcon(*icon);
}

void TEquipEnhanceRecoverForm::DropBagItem(int Slot, std::uint16_t DroppedId)
{
	if (FindBagSlot(DroppedId) == 0) return;
	if (!BagItemPlaceable(Slot, DroppedId)) return CraftNotice("Can't place", 1000);
	const TThing &thing = BagThing(Slot);
	if (IsBarredServiceItem(thing.ItemId)) return CraftNotice("Can't place", 1000);
	if (thing.ForgeLevel == 0) return CraftNotice("Cant restore, forge is 0", 2000);
	// The refusals all lie above, so a rejected drop leaves the item placed earlier untouched.
	ClearIcons();
	Held.TakeItem(Slot);
	ShowBagItem(*BeforeIcon, Slot);
	ShowBagItem(*AfterIcon, Slot);
	// The second icon is filled from the same bag item and then set to level 0, which makes it the
	// preview.
	AfterIcon->ForgeLevel = 0;
	const TFItem *items = CraftItems();
	MaterialIcon->ItemId = kRecoverMaterial;
	// One piece of material is shown per forge level, so an item at level 7 shows 7.
	MaterialIcon->Count = thing.ForgeLevel;
	if (items != nullptr && items->IndexOfId(kRecoverMaterial) != 0) {
		MaterialIcon->PicIndex = items->GetItemPicIndex(kRecoverMaterial);
		MaterialIcon->Hint = items->GetItemName(kRecoverMaterial);
		MaterialIcon->HasHint = true;
	}
	ItemId = DroppedId;
}

void TEquipEnhanceRecoverForm::RemoveItem()
{
	ItemId = 0;
	ClearIcons();
	Held.ReleaseItem();
}

void TEquipEnhanceRecoverForm::OkClick()
{
	if (Held.ItemSlot == 0) return;
	// Reads the bag again, since the item may have changed after it was dropped. Level 0 and ids
	// 26501 to 26513 end here without a notice.
	const TThing &thing = BagThing(Held.ItemSlot);
	if (thing.ForgeLevel == 0 || (thing.ItemId >= 26501 && thing.ItemId <= 26513)) return;
	if (!NeedsFreeBagSlot()) return;
	// The call carries only the two numbers, while the item and slots stay in the fields
	// PendingRequest reads. RemoveItem and Hide clear those fields, so they come after it.
	CraftSend(23, 159);
	CraftSound("sound\\wav0152.wav");
	RemoveItem();
	Hide();
}

// Unlike RemoveItem, this gives back the tool's cell too, so a new opening has to start from
// OpenWithTool.
void TEquipEnhanceRecoverForm::Hide()
{
	ItemId = 0;
	ToolId = 0;
	ClearIcons();
	Held.ReleaseAll();
	TJarvo_Form::Hide();
}

std::string TEquipEnhanceRecoverForm::Describe() const
{
	return "recover tool " + std::to_string(Held.ToolSlot) + " item " + std::to_string(Held.ItemSlot) + " level "
	    + std::to_string(BeforeIcon->ForgeLevel);
}

} // namespace orvel
