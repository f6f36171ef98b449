// Shared pieces of the store windows.
#include "items/windows/StoreWindows.h"

#include "base/Installed.h"
#include <algorithm>
#include <string>

#include "data/TFItem.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Zello_ItemGrid.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {
// Holds the host that the store windows query and the helpers they share for filling cells,
// marking inventory slots and finding neighbouring cells. The host has to be installed through
// SetStoreWindowHost before StoreHost is called. ShowThingInCell turns a stored thing into a
// cell's picture, texts and size, using the item table when there is one. The slot helpers share
// one mark array, in which a nonzero byte means marked.
base::Installed<StoreWindowHost> gStoreHost { "StoreWindowHost" };
}

void SetStoreWindowHost(StoreWindowHost *host) { gStoreHost.Set(host); }
StoreWindowHost *StoreHost() { return &gStoreHost.Get(); }

std::int32_t ItemIconPicture(const TFItem &items, std::uint16_t itemId)
{
	// The item table's own look-up: the icon for the local player's body type, "1000" when
	// that picture is missing.
	return items.IndexOfId(itemId) != 0 ? items.GetItemPicIndex(itemId) : -1;
}

void ShowThingInCell(THobra_EquipImage &cell, const TThing &thing, int slot, const TFItem *items, CellFields fields)
{
	const bool empty = thing.ItemId == 0 || thing.Count == 0;
	TGridSize size;
	if (!empty && items != nullptr) size = TZello_ItemGrid().GetItemSize(thing.ItemId, items);
	// The picture is chosen in steps: the thing's own, then the table's icon if that is negative,
	// and last the model item's picture, which overrides both. Without an item table only the
	// thing's own picture is left.
	cell.PicIndex = empty ? -1 : thing.PicIndex;
	if (!empty && cell.PicIndex < 0 && items != nullptr) cell.PicIndex = ItemIconPicture(*items, thing.ItemId);
	if (!empty && items != nullptr && thing.ModelItemId != 0 && thing.ModelItemId != thing.ItemId
	    && thing.ItemId != 34194)
		cell.PicIndex = items->GetItemPicIndex(thing.ModelItemId);
	cell.SlotNo = slot;
	cell.Count = empty ? 0 : thing.Count;
	cell.ItemId = empty ? 0 : thing.ItemId;
	cell.Hint = empty || items == nullptr ? std::string {} : thing.GetName(items);
	cell.HasHint = !empty;
	cell.MarkA = thing.StallMark;
	cell.MarkB = thing.ItemStallMark;
	cell.Damage = thing.Damage;
	cell.AttrA = thing.AttrA;
	cell.ForgeLevel = thing.ForgeLevel;
	cell.PetClassMark = empty ? 0 : thing.AttrG;
	// With Short these fields keep what the cell held before, so a cell reused for another thing
	// still carries the older values.
	if (fields == CellFields::Full) {
		cell.SocketItemId = thing.SocketItemId;
		cell.ExpireTime = thing.ExpireTime;
		cell.PlusLevel = thing.PlusLevel;
		cell.AttrD = thing.AttrD;
		cell.ModelItemId = thing.ModelItemId;
		cell.ContentItemId = thing.ContentItemId;
		cell.CarryA = thing.AttrB;
		cell.CarryB = thing.AttrC;
	}
	cell.Width = FootprintPixels(size.Width);
	cell.Height = FootprintPixels(size.Height);
}

TJarvo_FixedButton *StoreButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	return b;
}

std::vector<std::uint8_t> MarkedSlots(const SlotMarks &marks)
{
	std::vector<std::uint8_t> slots;
	for (int slot = 1; slot <= 50; ++slot)
		if (marks[static_cast<std::size_t>(slot)] != 0) slots.push_back(static_cast<std::uint8_t>(slot));
	return slots;
}

void ReleaseMarkedSlots(SlotMarks &marks, std::uint8_t lock)
{
	TPlayerItems *lists = ItemWindows().Lists;
	for (int slot = 1; slot <= 50; ++slot) {
		// Only a slot whose code equals `lock` is released, so locks set under another code
		// survive. The marks are cleared even when there are no item lists.
		if (lists != nullptr && lists->SlotState(slot).LockCode == lock) lists->SlotState(slot).LockCode = 0;
		marks[static_cast<std::size_t>(slot)] = 0;
	}
}

int NeighbourCell(int cell, int rows, int direction)
{
	if (direction < 1 || direction > 9 || cell < 1 || cell > rows * 5) return 0;
	// Directions run row by row through a 3 x 3 block. From cell 7, direction 9 gives row 1 + 2 -
	// 1 = 2 and column 1 + 2 - 1 = 2, so cell 13. From cell 5, direction 6 gives column 5 and
	// returns 0 instead of wrapping to cell 6.
	const int row = (cell - 1) / 5 + (direction - 1) / 3 - 1;
	const int column = (cell - 1) % 5 + (direction - 1) % 3 - 1;
	if (row < 0 || row >= rows || column < 0 || column > 4) return 0;
	return row * 5 + column + 1;
}

} // namespace orvel
