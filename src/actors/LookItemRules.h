// Item look rules that characters' looks are built from (characters on the map): which
// item's look a worn item shows, its icon, its colour codes and its weapon style.
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

class TFItem;
class TablePictures;

// The item table and picture cache the look rules read; either may be null, which
// answers as an unknown item or a missing picture.
struct LookItemTables {
	const TFItem *items = nullptr;
	const TablePictures *pictures = nullptr;
};

// Pictures by name from the program's picture cache (-1 while there is none).
const TablePictures &CachePictures();

// The item whose look a worn item shows for a body type: ItemId when its record has a
// picture of its own for BodyType (1..4; the word 1000 means none), else DefaultId.
std::uint16_t LookIdWithItem(const TFItem *items, int BodyType, std::uint16_t DefaultId, std::uint16_t ItemId);

// The icon picture number of an item for a body type (record index 0: the blank record).
std::uint16_t GetItemIconNo(const TFItem *items, std::uint16_t ItemId, int BodyType);

// Picture-cache index of an item's icon for a body type (-1 when there is no picture).
int ItemIconPictureIndex(const LookItemTables &tables, std::uint16_t ItemId, int BodyType);

// The four colour codes (looks 1..4) an item brings for body type 1..4; zeros otherwise.
std::array<std::int32_t, 4> ItemLookCodes(const TFItem *items, std::uint16_t ItemId, int BodyType);

// How an item is drawn on a character of a body type: 0 plainly, 1 or 6 over its own
// part, 2 over the body. BodyType is the character's (an NPC-based one: its model byte).
std::uint8_t WeaponStyleFor(const TFItem *items, int BodyType, std::uint16_t ItemId);

} // namespace orvel
