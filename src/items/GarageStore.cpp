// The player's garage things.
#include "items/GarageStore.h"

namespace orvel {

GarageStore::GarageStore()
{
	for (std::size_t i = 0; i < Things.size(); ++i)
		Things[i] = TThing(static_cast<std::uint8_t>(i));
}

GarageStore &Garage()
{
	static GarageStore store;
	return store;
}

bool DepositFoundAt(TZello_ItemGrid &grid, std::array<TThing, 51> &things, const TFItem *items,
    const ItemFinderEntry &entry)
{
	int cell = entry.Cell;
	if (cell == 0) cell = grid.FindFreeCell(entry.ItemId);
	if (cell < 1 || cell > 25 || entry.ItemId == 0 || entry.Count == 0) return false;
	// The grid keeps what it took of a deposit that does not fit whole; the finder item
	// takes only a whole one.
	if (grid.AddItem(entry.ItemId, entry.Count, cell) != entry.Count) return false;
	TItemInstance f;
	f.Damage = entry.Damage;
	f.AttrA = entry.AttrA;
	f.ForgeLevel = entry.ForgeLevel;
	f.AttrB = entry.AttrB;
	f.AttrC = entry.AttrC;
	f.SocketItemId = entry.SocketItemId;
	f.ExpireTime = entry.ExpireTime;
	f.PlusLevel = entry.PlusLevel;
	f.AttrD = entry.AttrD;
	f.ModelItemId = entry.ModelItemId;
	f.ContentItemId = entry.ContentItemId;
	things[static_cast<std::size_t>(cell)].AddItem(items, nullptr, 0, entry.ItemId, entry.Count, f);
	return true;
}

bool DepositFound(TZello_ItemGrid &grid, std::array<TThing, 51> &things, const TFItem *items, ItemFinderEntry entry)
{
	entry.Cell = 0;
	return DepositFoundAt(grid, things, items, entry);
}

} // namespace orvel
