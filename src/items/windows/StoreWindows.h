// Shared pieces of the store windows (item windows): the store host they are given at
// start-up, the cell filled from a stored thing, and the neighbour search of a placement.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace orvel {

class StoreWindowHost;
class TJarvo_GrBasic;
class TJarvo_FixedButton;
class THobra_EquipImage;
class TThing;
class TFItem;

// The item flag word's bits: 2 may not be sent or donated, 32 may not be stored.
inline constexpr std::uint16_t kNoSendFlag = 2, kNoStoreFlag = 32;

void SetStoreWindowHost(StoreWindowHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
StoreWindowHost *StoreHost();

// Which of a thing's attribute fields a window copies onto its cell.
enum class CellFields : std::uint8_t { Short, Full };

// An item's icon picture through the item table (-1 when the table does not hold the item).
std::int32_t ItemIconPicture(const TFItem &items, std::uint16_t itemId);

// Cell `slot` shows the thing (picture, count, name as shown hint, item id, the
// attribute fields, the footprint size); an empty thing leaves an empty 32 x 32 cell.
// A thing without a picture of its own (the server's lists of the pack and the garage
// name none) shows the picture of its icon number.
void ShowThingInCell(THobra_EquipImage &cell, const TThing &thing, int slot, const TFItem *items, CellFields fields);

// A button of the store windows: its picture's part from 0, 0 at the button's size.
TJarvo_FixedButton *StoreButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);

// Marks of inventory slots 1..50 (index 0 unused).
using SlotMarks = std::array<std::uint8_t, 51>;
// The marked slots in ascending order, one byte each.
std::vector<std::uint8_t> MarkedSlots(const SlotMarks &marks);
// Every mark cleared, and every inventory slot's lock code equal to `lock` released.
void ReleaseMarkedSlots(SlotMarks &marks, std::uint8_t lock);

// The cell of direction 1..9 around `cell` (5 itself) on a grid of `rows` rows of five;
// 0 outside the grid.
int NeighbourCell(int cell, int rows, int direction);

} // namespace orvel
