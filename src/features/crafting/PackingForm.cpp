// The gift packing window.
#include "features/crafting/PackingForm.h"

#include "data/TFItem.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

TPackingForm *PackingForm = nullptr;

namespace {

constexpr std::uint16_t kPackedBox = 34194, kPackingBox = 34200, kGiftPackingBox = 34401, kLooseBox = 25193;
constexpr std::int32_t kPackingWidth = 202, kPackingHeight = 183;
// Both questions close themselves unanswered after this long.
constexpr int kPackingAskMs = 5000;

bool IsPackingBox(std::uint16_t id) { return id == kPackingBox || id == kGiftPackingBox; }

} // namespace

TPackingForm::TPackingForm()
{
	ClassText = "TPackingForm";
	Setup("Form_Packing", ScreenWidth / 2 - kPackingWidth / 2, ScreenHeight / 2 - kPackingHeight / 2, kPackingWidth,
	    kPackingHeight);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = CraftButton(this, "Btn_Close_s_1", 180, 23, 17, 17);
	OkButton = CraftButton(this, "Btn_OK_2", 34, 154, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = CraftButton(this, "Btn_Cancel_S", 106, 154, 67, 25);
	for (TJarvo_FixedButton *b : { CloseSmallButton, CancelButton }) {
		b->SetHint("[ESC]");
		b->OnMouseUp = [this] { Hide(); };
	}
	ItemIcon = HeldItemIcon(this, 87, 80, 30);
	ItemIcon->ClassText = "Item_PackingSpace";
	ItemIcon->SetPlace(40, 0);
	ItemIcon->OnRightMouseDown = [this] { ClearTarget(); };
	PackingForm = this;
}

TPackingForm::~TPackingForm()
{
	if (PackingForm == this) PackingForm = nullptr;
}

void TPackingForm::OpenWithItem(int Slot)
{
	if (Done == 1 || !IsBagSlot(Slot)) return;
	const TThing &thing = BagThing(Slot);
	if (thing.ItemId == kPackedBox) {
		if (thing.ContentItemId == 0) return;
		GiftSlot = Slot;
		if (ItemWindowHost *h = CraftWindowHost())
			h->AskTimed(
			    "Box contents can't be traded. Open it?", kPackingAskMs, [this] { DoOpen(); }, [] {});
		return;
	}
	if (!IsPackingBox(thing.ItemId)) return Hide();
	ClearAll();
	GiftSlot = Slot;
	SetSlotLock(Slot, lock::Packing);
	PlaceBesideEquipWindow(*this);
	Show();
}

void TPackingForm::PlaceItem(int Slot)
{
	if (Done == 1) return;
	ClearTarget();
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	const TThing &thing = BagThing(Slot);
	if (items == nullptr || things == nullptr || thing.ItemId == 0) return;
	const std::uint16_t id = thing.ItemId;
	const auto refuse = [](const char *text) { CraftNotice(text, 3000); };
	const bool plain = thing.ForgeLevel == 0 && thing.SocketItemId == 0;
	if (TFItem::IsItem25043Group(id)) return refuse("Can't place quest equip");
	if (const std::uint8_t cls = items->GetItemClass(id); cls < 1 || cls > 16) return refuse("Can't use non-weapon");
	if ((items->GetItemFlags(id) & 2) != 0 && id != kLooseBox) return refuse("Can't use, item can't be traded");
	if (thing.ModelItemId == id && plain) return refuse("No packing required");
	if (thing.ModelItemId == 0 && plain && id != kLooseBox) return refuse("Can't pack equip w/o model, forge, gem");
	if (id == kLooseBox && thing.AttrH != 0) return refuse("Clear and close, use Empty Box!");
	if (things->CheckSlotLock(Slot, true, 0) != 0) return;
	if (!things->CanUseSlot(Slot)) return refuse("Locked, can't use item");
	TargetSlot = Slot;
	ShowBagItem(*ItemIcon, Slot);
	SetSlotLock(Slot, lock::Packing);
}

void TPackingForm::OkClick()
{
	if (Done != 0 || GiftSlot == 0 || TargetSlot == 0) return;
	const TFItem *items = CraftItems();
	ItemWindowHost *h = CraftWindowHost();
	if (items == nullptr || h == nullptr) return;
	h->AskTimed(
	    "Use " + items->GetItemName(BagThing(GiftSlot).ItemId) + "?", kPackingAskMs, [this] { DoPack(); }, [] {});
}

void TPackingForm::DoPack()
{
	if (Done != 0) return;
	Request = { static_cast<char>(GiftSlot), static_cast<char>(TargetSlot) };
	Done = 1;
	CraftSend(23, 157, 1);
	Hide();
}

void TPackingForm::DoOpen()
{
	Request = { static_cast<char>(GiftSlot), '\0' };
	CraftSend(23, 157, 2);
}

void TPackingForm::RevPack(std::uint8_t result)
{
	// A refused packing only ends the wait; the cells are let go when the box or the
	// place is used again.
	Done = 0;
	if (result != 1) return;
	CraftNotice("Pack success", 3000);
	ClearAll();
}

void TPackingForm::SyncState()
{
	if (Visible && !IsPackingBox(BagThing(GiftSlot).ItemId)) Hide();
	if (TargetSlot != 0 && BagThing(TargetSlot).ItemId == 0) ClearTarget();
}

void TPackingForm::ClearTarget()
{
	if (Done == 1) return;
	ClearItemIcon(*ItemIcon);
	ReleaseSlotLock(TargetSlot, lock::Packing);
	TargetSlot = 0;
}

void TPackingForm::ClearAll()
{
	ReleaseSlotLock(GiftSlot, lock::Packing);
	GiftSlot = 0;
	ClearTarget();
	Done = 0;
	Request.clear();
}

void TPackingForm::Show() { TJarvo_Form::Show(); }

void TPackingForm::Hide()
{
	if (Done == 0) ClearAll();
	TJarvo_Form::Hide();
}

void TPackingForm::Draw()
{
	SyncState();
	if (!Visible) return;
	TJarvo_Form::Draw();
	if (BagThing(GiftSlot).ItemId != kGiftPackingBox) return;
	if (GiftBoxPic == -1) GiftBoxPic = UiPicIndex("Icon_GiftBox");
	const TPoint at = GetScreenPos();
	UiDrawPic(GiftBoxPic, at.X + 44, at.Y + 6);
}

std::string TPackingForm::Describe() const
{
	return "packing box " + std::to_string(GiftSlot) + " item " + std::to_string(TargetSlot) + " done "
	    + std::to_string(Done);
}

} // namespace orvel
