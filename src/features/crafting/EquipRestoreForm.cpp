// The equipment restore window.
#include "features/crafting/EquipRestoreForm.h"

#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps a restore tool and one piece of equipment locked in the bag while the window shows the
// materials the equipment would yield. OpenWithTool stores the tool slot and Show locks it;
// DropEquipment checks the item, fills the icons from its recipe and works out the bag space
// needed. OkClick tests that space and asks the player, and ConfirmRestore packs both slots into
// RequestText, sends and hides. The slot fields are what the locks are released by, so they are
// zeroed only after the release.
TEquipRestoreForm *EquipRestoreForm = nullptr;

TEquipRestoreForm::TEquipRestoreForm()
{
	ClassText = "TEquipRestoreForm";
	Setup("Form_EquipRestore", (ScreenWidth - 211) / 2, (ScreenHeight - 369) / 2, 211, 369);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = CraftButton(this, "Btn_Close_s_1", 189, 23, 17, 17);
	CloseButton = CraftButton(this, "Btn_Close_2", 108, 340, 67, 25);
	for (TJarvo_FixedButton *b : { CloseSmallButton, CloseButton }) {
		b->SetHint("[ESC]");
		b->OnMouseUp = [this] { Hide(); };
	}
	OkButton = CraftButton(this, "Btn_OK_2", 38, 340, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	EquipIcon = HeldItemIcon(this, 21, 64, 30);
	EquipIcon->ClassText = "EquipRestore";
	EquipIcon->Tag = 1;
	EquipIcon->SetPlace(49, 0);
	EquipIcon->OnRightMouseUp = [this] { ClearEquipment(); };
	// The material icons stand 45 pixels apart from 116 to 296. Their tags run from 2 to 6, after
	// the equipment's tag 1.
	for (std::size_t k = 0; k < MaterialIcons.size(); ++k) {
		THobra_EquipImage *icon = HeldItemIcon(this, 61, 116 + 45 * static_cast<std::int32_t>(k), 30);
		icon->ClassText = "EquipRestore";
		icon->Tag = static_cast<std::int32_t>(k) + 2;
		icon->SetPlace(2, 0);
		MaterialIcons[k] = icon;
	}
	EquipRestoreForm = this;
}

TEquipRestoreForm::~TEquipRestoreForm()
{
	if (EquipRestoreForm == this) EquipRestoreForm = nullptr;
}

void TEquipRestoreForm::OpenWithTool(int Slot)
{
	if (!IsBagSlot(Slot)) return;
	// The old tool's cell loses this window's code only.
	ReleaseSlotLock(ToolSlot, lock::EquipRestore);
	// Must be set before Show, which locks whatever slot is stored here.
	ToolSlot = static_cast<std::uint8_t>(Slot);
	BroughtToFront = false;
	Show();
}

void TEquipRestoreForm::Show()
{
	TJarvo_FixedForm::Show();
	// Drops equipment left from an earlier use, with its lock, but does not touch the tool.
	ClearEquipment();
	SetSlotLock(ToolSlot, lock::EquipRestore);
}

void TEquipRestoreForm::Hide()
{
	TJarvo_FixedForm::Hide();
	ClearEquipment();
	ReleaseSlotLock(ToolSlot, lock::EquipRestore);
	ToolSlot = 0;
}

// Empties the equipment side of the window and gives back its cell. The tool stays held, so a
// right click on the equipment lets the player choose another piece.
void TEquipRestoreForm::ClearEquipment()
{
	ClearItemIcon(*EquipIcon);
	for (THobra_EquipImage *icon : MaterialIcons)
		ClearItemIcon(*icon);
	ReleaseSlotLock(EquipSlot, lock::EquipRestore);
	EquipSlot = 0;
	SlotsNeeded = 0;
	HasLook = false;
	MaterialCounts = {};
}

void TEquipRestoreForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	// A count of 0 means the recipe has no material in that place, and nothing is written there.
	for (std::size_t k = 0; k < MaterialCounts.size(); ++k)
		if (MaterialCounts[k] != 0)
			UiTextBox(at.X + 168, at.Y + 125 + 45 * static_cast<std::int32_t>(k), 2, 0xFFFFFF, 0, 12, 12,
			    std::to_string(MaterialCounts[k]));
}

void TEquipRestoreForm::DropEquipment(int Slot, std::uint16_t ItemId)
{
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	const TThing &thing = BagThing(Slot);
	// The id must still match the slot's content, so a drop whose item has moved or run out is
	// ignored without a notice.
	if (Slot == 0 || ItemId == 0 || !IsBagSlot(Slot) || thing.ItemId != ItemId || thing.Count == 0) return;
	if (items == nullptr || things == nullptr || things->CheckSlotLock(Slot, true, 0) != 0) return;
	if (!things->CanUseSlot(Slot)) return CraftNotice("Can't place", 1000);
	// Items of kind 17 are accepted beside those the table calls equipment.
	if (!items->IsEquipment(ItemId) && items->GetItemKind(ItemId) != 17) return CraftNotice("Restores only equip", 1000);
	// GetRecipe below relies on this test: an item without a recipe never gets that far.
	if (FCompound2 == nullptr || FCompound2->FindRecipe(ItemId, 0) == 0)
		return CraftNotice("Can't restore this item", 1000);
	if (items->HasUseCount(ItemId)) return CraftNotice("Item run out of uses", 1000);
	if (thing.ForgeLevel != 0) return CraftNotice("Can't restore forged eq", 1000);
	if (thing.SocketItemId != 0) return CraftNotice("Can't restore jeweled eq", 1000);
	// All refusals are behind this point, so a rejected drop leaves the earlier equipment and its
	// lock in place.
	const std::uint8_t previous = EquipSlot;
	EquipSlot = 0; // the old cell is given back below, after the new one is taken
	ClearEquipment();
	ShowBagItem(*EquipIcon, Slot);
	const rCompound2Rec &recipe = FCompound2->GetRecipe(ItemId);
	for (std::size_t k = 0; k < recipe.Materials.size(); ++k) {
		const TCompoundMaterial &m = recipe.Materials[k];
		if (m.ItemId == 0) continue;
		THobra_EquipImage &icon = *MaterialIcons[k];
		icon.ItemId = m.ItemId;
		icon.Count = m.Count;
		icon.PicIndex = items->GetItemPicIndex(m.ItemId);
		MaterialCounts[k] = m.Count;
		// A stackable material counts as one slot whatever its number, others as one slot per
		// piece. Twenty of a stackable and three of another kind need 1 + 3 = 4.
		SlotsNeeded += items->IsStackable(m.ItemId) ? 1 : m.Count;
	}
	SetSlotLock(Slot, lock::EquipRestore);
	// When the same cell is dropped again, releasing it here would undo the lock just set.
	if (previous != Slot) ReleaseSlotLock(previous, lock::EquipRestore);
	EquipSlot = static_cast<std::uint8_t>(Slot);
	// Chooses the question in OkClick, which warns that the changed shape is not returned.
	HasLook = thing.ModelItemId != 0;
}

void TEquipRestoreForm::OkClick()
{
	if (EquipSlot == 0) return CraftNotice("Place an item to restore", 1500);
	const TThingManage *things = CraftThings();
	if (things == nullptr || things->CountFreeSlots() < SlotsNeeded)
		return CraftNotice("Not enough space #R" + std::to_string(SlotsNeeded) + "/#R" + "Inv.", 1500);
	ItemWindowHost *h = CraftWindowHost();
	if (h == nullptr) return;
	// The answer comes later through the callback. Until then the window keeps both slots and
	// locks, and a refusal changes nothing.
	h->AskInSecondBox(HasLook ? "Restoration will not return it shape. Sure?" : "Sure to restore equip?",
	    [this] { ConfirmRestore(); }, [] {});
}

void TEquipRestoreForm::ConfirmRestore()
{
	// Two raw bytes, not digits: tool slot 4 and equipment slot 12 give the bytes 4 and 12. They
	// are stored before Hide, which sets both slots to 0.
	RequestText = { static_cast<char>(ToolSlot), static_cast<char>(EquipSlot) };
	CraftSend(94, 17);
	Hide();
}

std::string TEquipRestoreForm::Describe() const
{
	return "restore tool " + std::to_string(ToolSlot) + " equip " + std::to_string(EquipSlot) + " needs "
	    + std::to_string(SlotsNeeded);
}

} // namespace orvel
