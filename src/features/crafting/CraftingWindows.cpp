// The shared pieces of the item-service windows.
#include "features/crafting/CraftingWindows.h"

#include "base/Installed.h"
#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Gives the item-service windows shared helpers to look up bag cells, hold them under lock codes,
// place a window and show held items. Bag access goes through the lists of ItemWindows(), with
// slots counted from 1, so slot 0 can stand for nothing held or nothing found. HeldCells remembers
// one tool cell and one item cell and writes its Code into both, while a cell with code 0 is free.
// Without those lists the look-ups give an empty item or code 0, and lock changes do nothing.
base::Installed<CraftingHost> gCraftingHost { "CraftingHost" };

const TThing &EmptyThing()
{
	static const TThing empty;
	return empty;
}

} // namespace

void SetCraftingHost(CraftingHost *host) { gCraftingHost.Set(host); }
CraftingHost *CraftingHostOf() { return &gCraftingHost.Get(); }

bool IsBagSlot(int slot) { return slot >= 1 && slot <= TPlayerItems::kBagSlots; }

const TThing &BagThing(int slot)
{
	const TPlayerItems *lists = ItemWindows().Lists;
	return lists != nullptr && IsBagSlot(slot) ? lists->Bag(slot) : EmptyThing();
}

std::uint8_t SlotLock(int slot)
{
	const TPlayerItems *lists = ItemWindows().Lists;
	return lists != nullptr && IsBagSlot(slot) ? lists->SlotState(slot).LockCode : 0;
}

void SetSlotLock(int slot, std::uint8_t code)
{
	if (TPlayerItems *lists = ItemWindows().Lists; lists != nullptr && IsBagSlot(slot))
		lists->SlotState(slot).LockCode = code;
}

void ReleaseSlotLock(int slot, std::uint8_t code)
{
	if (SlotLock(slot) == code) SetSlotLock(slot, 0);
}

bool HeldCells::TakeTool(int slot)
{
	if (!IsBagSlot(slot)) return false;
	if (IsBagSlot(ToolSlot)) {
		// Freeing comes before locking, so taking the same tool cell again leaves it locked. With
		// Code 23 on a tool in 4 and an item in 9, taking slot 12 sets cells 4 and 9 to 0 and cell
		// 12 to 23.
		FreeReplaced(ToolSlot);
		FreeReplaced(ItemSlot);
		ItemSlot = 0;
	}
	ToolSlot = static_cast<std::uint8_t>(slot);
	SetSlotLock(slot, Code);
	return true;
}

void HeldCells::TakeItem(int slot)
{
	FreeReplaced(ItemSlot);
	ItemSlot = static_cast<std::uint8_t>(slot);
	SetSlotLock(slot, Code);
}

void HeldCells::FreeReplaced(int slot) const
{
	if (!IsBagSlot(slot)) return;
	if (ReplaceFreesAny)
		SetSlotLock(slot, 0);
	else
		ReleaseSlotLock(slot, Code);
}

void HeldCells::ReleaseItem()
{
	ReleaseSlotLock(ItemSlot, Code);
	ItemSlot = 0;
}

void HeldCells::ReleaseAll()
{
	ReleaseItem();
	ReleaseSlotLock(ToolSlot, Code);
	ToolSlot = 0;
}

int FindBagSlot(std::uint16_t itemId)
{
	// Empty cells carry item id 0, so a search for 0 would otherwise report the first empty cell
	// as a find.
	if (itemId == 0) return 0;
	for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot)
		if (BagThing(slot).ItemId == itemId) return slot;
	return 0;
}

bool BagItemPlaceable(int slot, std::uint16_t itemId)
{
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	// Index 0 means the id is not in the table, so the record is read only after this test.
	if (items == nullptr || things == nullptr || items->IndexOfId(itemId) == 0 || !IsBagSlot(slot)) return false;
	if (things->CheckSlotLock(slot, false, 0) != 0 || !things->CanUseSlot(slot)) return false;
	const rItemRec &rec = items->GetItemRecord(itemId);
	return rec.Class >= 1 && rec.Class <= 16 && rec.Kind >= 1 && rec.Kind <= 6;
}

bool CraftPlayerInBattle()
{
	const ItemWindowHost *h = CraftWindowHost();
	return h != nullptr && h->Player().InBattle;
}

bool NeedsFreeBagSlot()
{
	// True means there is room, despite the name. Without the inventory manager the answer is
	// false and the notice is asked for as well.
	const TThingManage *things = CraftThings();
	if (things != nullptr && things->CountFreeSlots() > 0) return true;
	CraftNotice("Free at least 1 inventory slot", 2000);
	return false;
}

void PlaceBesideEquipWindow(TJarvo_GrBasic &window)
{
	const CraftingHost *h = CraftingHostOf();
	const WindowPlace equip = h->EquipWindow();
	// An equipment window at 300 puts a 216 wide window at 84. At 100 the result would be -116, so
	// the window starts at the equipment window's right edge instead.
	const std::int32_t left = equip.Left - window.Width >= 0 ? equip.Left - window.Width : equip.Left + equip.Width;
	window.SetPosition(left, equip.Top);
}

ItemWindowHost *CraftWindowHost() { return ItemWindows().Host; }
const TFItem *CraftItems() { return ItemWindows().Items; }
TThingManage *CraftThings() { return ItemWindows().Things; }

std::string CutBytes(std::string_view text, std::size_t n)
{
	std::size_t at = 0;
	while (at < text.size()) {
		// A byte from 0x81 up opens a two-byte character, unless it is the last byte, which counts
		// as one. For a plain letter followed by such a pair and n = 2, the pair would end at 3,
		// so only the letter is kept.
		const std::size_t width = static_cast<std::uint8_t>(text[at]) >= 0x81 && at + 1 < text.size() ? 2 : 1;
		if (at + width > n) break;
		at += width;
	}
	return std::string(text.substr(0, at));
}

void CraftNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = CraftWindowHost()) h->Notice(text, ms);
}

void CraftSend(std::uint8_t kind, std::uint8_t sub, std::int32_t param)
{
	if (ItemWindowHost *h = CraftWindowHost()) h->Send(kind, sub, param);
}

void CraftSound(std::string_view file, std::uint32_t delayMs) { PlayUiSound(file, delayMs); }

TJarvo_FixedButton *CraftButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	return StoreButton(parent, pic, x, y, w, h);
}

TJarvo_FixedButton *CraftReleaseButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	TJarvo_FixedButton *b = CraftButton(parent, pic, x, y, w, h);
	b->FocusCandidate = false;
	b->ReleaseSound = true;
	return b;
}

THobra_EquipImage *HeldItemIcon(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t size)
{
	auto *icon = new THobra_EquipImage(parent);
	icon->Setup("", x, y, size, size);
	icon->ClassText = "SelectUitem";
	icon->DragEnabled = 0;
	icon->ShowHover = 0;
	icon->FontColor = 0;
	return icon;
}

void ShowBagItem(THobra_EquipImage &icon, int slot)
{
	const std::int32_t w = icon.Width, h = icon.Height;
	ShowThingInCell(icon, BagThing(slot), slot, CraftItems(), CellFields::Full);
	icon.SetSize(w, h);
}

// Slot 0 is no bag slot, so BagThing hands over the empty thing and the icon is cleared through
// the same path.
void ClearItemIcon(THobra_EquipImage &icon) { ShowBagItem(icon, 0); }

} // namespace orvel
