// Shared pieces of the store windows (item windows): the store host they are given at
// start-up, the cell filled from a stored thing, and the neighbour search of a placement.
#pragma once

#include <cstdint>

namespace orvel {

class StoreWindowHost;
class THobra_EquipImage;
class TThing;
class TFItem;

void SetStoreWindowHost(StoreWindowHost *host);
StoreWindowHost *StoreHost();

// Which of a thing's attribute fields a window copies onto its cell.
enum class CellFields : std::uint8_t { Short, Full };

// Cell `slot` shows the thing (picture, count, name as shown hint, item id, the
// attribute fields, the footprint size); an empty thing leaves an empty 32 x 32 cell.
void ShowThingInCell(THobra_EquipImage &cell, const TThing &thing, int slot, const TFItem *items, CellFields fields);

// The cell of direction 1..9 around `cell` (5 itself) on a grid of `rows` rows of five;
// 0 outside the grid.
int NeighbourCell(int cell, int rows, int direction);

} // namespace orvel
