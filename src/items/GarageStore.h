// The player's garage things (item model): the 50 things of the garage piece of the house
// (slots 1..50) and the pending take-out that the send builder reads for 62/9, and the
// item finder's deposit into its store.
#pragma once

#include <array>
#include <cstdint>

#include "items/Kestu_Thing.h"
#include "items/UtensilHost.h"
#include "items/Zello_ItemGrid.h"

namespace orvel {

struct GarageStore {
	GarageStore();
	std::array<TThing, 51> Things;
	std::uint8_t TakeSlot = 0, TakeCell = 0, TakeCount = 0;
};
GarageStore &Garage();

// The item finder's deposit: the entry's pieces go into the finder's grid at its cell (0:
// the first free cell that takes it) and, when all of them went in, into the finder item of
// that cell (true); a cell outside 1..25 changes nothing, and of a deposit that does not fit
// whole only the pieces the grid took stay there (false either way).
bool DepositFoundAt(TZello_ItemGrid &grid, std::array<TThing, 51> &things, const TFItem *items,
    const ItemFinderEntry &entry);
// The same at the first free cell.
bool DepositFound(TZello_ItemGrid &grid, std::array<TThing, 51> &things, const TFItem *items, ItemFinderEntry entry);

} // namespace orvel
