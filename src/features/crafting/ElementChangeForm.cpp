// The forging transfer window.
#include "features/crafting/ElementChangeForm.h"

#include "data/TFItem.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/ForgeRules.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

TElementChangeForm *ElementChangeForm = nullptr;

TElementChangeForm::TElementChangeForm()
{
	ClassText = "TElementChangeForm";
	Setup("Form_ElementChange", (ScreenWidth - 237) / 2, (ScreenHeight - 288) / 2, 237, 288);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = CraftButton(this, "Btn_Close_s_1", 193, 23, 17, 17);
	CloseButton = CraftButton(this, "Btn_Close_2", 113, 178, 67, 25);
	for (TJarvo_FixedButton *b : { CloseSmallButton, CloseButton }) {
		b->SetHint("[ESC]");
		b->OnMouseUp = [this] { Hide(); };
	}
	OkButton = CraftButton(this, "Btn_OK_2", 40, 178, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	const auto icon = [this](std::int32_t top, int tag) {
		THobra_EquipImage *i = HeldItemIcon(this, 40, top, 30);
		i->ClassText = "ElementChange";
		i->SetPlace(53, static_cast<std::uint8_t>(tag));
		i->Tag = tag;
		return i;
	};
	SourceIcon = icon(63, 1);
	SourceIcon->OnRightMouseUp = [this] { ClearSource(); };
	TargetIcon = icon(122, 2);
	TargetIcon->OnRightMouseUp = [this] { ClearTarget(); };
	ElementChangeForm = this;
}

TElementChangeForm::~TElementChangeForm()
{
	if (ElementChangeForm == this) ElementChangeForm = nullptr;
}

void TElementChangeForm::OpenWithTool(int Slot)
{
	if (!IsBagSlot(Slot)) return;
	ReleaseSlotLock(ToolSlot, lock::ForgingTransfer);
	BroughtToFront = false;
	ToolSlot = static_cast<std::uint8_t>(Slot);
	Show();
}

void TElementChangeForm::Show()
{
	TJarvo_FixedForm::Show();
	ClearSource();
	ClearTarget();
	SetSlotLock(ToolSlot, lock::ForgingTransfer);
}

void TElementChangeForm::Hide()
{
	TJarvo_FixedForm::Hide();
	ClearSource();
	ClearTarget();
	// The tool's slot is kept; its cell loses this window's code only.
	ReleaseSlotLock(ToolSlot, lock::ForgingTransfer);
}

void TElementChangeForm::ClearSource()
{
	ClearItemIcon(*SourceIcon);
	ReleaseSlotLock(SourceSlot, lock::ForgingTransfer);
	SourceSlot = 0;
}

void TElementChangeForm::ClearTarget()
{
	ClearItemIcon(*TargetIcon);
	ReleaseSlotLock(TargetSlot, lock::ForgingTransfer);
	TargetSlot = 0;
}

void TElementChangeForm::DropEquipment(int Which, int Slot, std::uint16_t ItemId)
{
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	if (Slot == 0 || ItemId == 0 || items == nullptr || things == nullptr || BagThing(Slot).ItemId != ItemId) return;
	if ((Which == 1 && SourceSlot != 0) || (Which == 2 && TargetSlot != 0) || (Which != 1 && Which != 2)) return;
	if (things->CheckSlotLock(Slot, true, 0) != 0) return;
	if (!things->CanUseSlot(Slot)) return CraftNotice("Can't place", 1000);
	if (!items->IsEquipment(ItemId)) return CraftNotice("Not transferable", 1000);
	if (items->IsFirearm(ItemId))
		return CraftNotice("[ " + items->GetItemName(ItemId) + " ]" + "Can't trade,firearm item", 1000);
	if (!ForgeableRecord(*items, ItemId)) return CraftNotice("Can't be traded", 1000);
	const std::uint8_t level = BagThing(Slot).ForgeLevel;
	if (Which == 1 && level < 4) return CraftNotice("Forged value can't be less 4", 2000);
	if (Which == 2 && level != 0) return CraftNotice("Can't trade forged equipment", 2000);
	THobra_EquipImage &icon = Which == 1 ? *SourceIcon : *TargetIcon;
	ShowBagItem(icon, Slot);
	icon.SocketItemId = BagThing(ToolSlot).ItemId;
	(Which == 1 ? SourceSlot : TargetSlot) = static_cast<std::uint8_t>(Slot);
	SetSlotLock(Slot, lock::ForgingTransfer);
}

void TElementChangeForm::OkClick()
{
	if (SourceSlot == 0 || TargetSlot == 0) return;
	ItemWindowHost *h = CraftWindowHost();
	if (h == nullptr) return;
	const int reaches = BagThing(SourceSlot).ForgeLevel - 1;
	h->AskInSecondBox("Transfer reduce forging to #R" + std::to_string(reaches) + "/#R" + ", equipment become untradeable. Sure?",
	    [this] { ConfirmTransfer(); }, [] {});
}

void TElementChangeForm::ConfirmTransfer()
{
	RequestText = { static_cast<char>(ToolSlot), static_cast<char>(SourceSlot), static_cast<char>(TargetSlot) };
	CraftSend(94, 21);
	RequestText.clear();
}

void TElementChangeForm::HandleTransferReply(net::BodyReader &body)
{
	if (body.U8(2) != 100) return;
	TPlayerItems *lists = ItemWindows().Lists;
	for (const std::size_t at : { std::size_t { 3 }, std::size_t { 5 } }) {
		const int slot = body.U8(at);
		if (lists != nullptr && IsBagSlot(slot)) lists->Bag(slot).ForgeLevel = body.U8(at + 1);
	}
	CraftNotice("Reborn!", 1500);
	Hide();
}

std::string TElementChangeForm::Describe() const
{
	return "transfer tool " + std::to_string(ToolSlot) + " source " + std::to_string(SourceSlot) + " target "
	    + std::to_string(TargetSlot);
}

} // namespace orvel
