// The items lying on the battle field (battle engine): the server's list and pick-up
// reports, the look-up of an entry by cell or by the structure over it, and their drawing.
#include <algorithm>

#include "battle/BattleFieldItems.h"
#include "battle/TFightField.h"
#include "net/BodyReader.h"
#include "world/CellGrid.h"

namespace orvel {

// Items on the field are kept in a fixed table whose indexes start at 1, where an ItemId of 0
// marks a free entry. The server's list fills free entries and works out their screen places from
// their cells. A pick-up report only marks its entry, and ResetEntries later frees the marked
// ones. The look-up by cell goes through the structure grid, so an item under a structure is found
// from the cells of that structure.
std::int32_t TbattleFieldItemManager::AddItem(std::uint16_t ItemId, std::uint8_t CellX, std::uint8_t CellY)
{
	std::int32_t k = 1;
	while (k < EntryCount && entries_[static_cast<std::size_t>(k)].ItemId != 0)
		++k;
	if (k == EntryCount) return 0;
	// Nothing has been written yet, so an unknown item leaves the entry free.
	if (!field_.Host().IsKnownItem(ItemId)) return 0;
	Entry &e = entries_[static_cast<std::size_t>(k)];
	e.Picture = field_.Host().ItemIconPic(ItemId);
	e.CellX = CellX;
	e.CellY = CellY;
	const ScreenPoint p = CellToScreen(CellX, CellY);
	e.ScreenX = static_cast<std::uint16_t>(p.X);
	e.ScreenY = static_cast<std::uint16_t>(p.Y);
	e.ItemId = ItemId;
	return k;
}

void TbattleFieldItemManager::RevItemList(net::BodyReader &Body)
{
	const std::uint8_t n = Body.U8(3);
	for (std::size_t e = 0; e < n; ++e) {
		// Entries are 6 bytes apart, of which the first 4 are read; the third one (e = 2) starts
		// at 16.
		const std::size_t at = 4 + 6 * e;
		const std::uint16_t id = Body.U16(at);
		const std::uint8_t x = Body.U8(at + 2), y = Body.U8(at + 3);
		const std::int32_t k = AddItem(id, x, y);
		if (k != 0) entries_[static_cast<std::size_t>(k)].ScreenX += 32;
	}
}

void TbattleFieldItemManager::RevItemPicked(net::BodyReader &Body)
{
	const std::int32_t k = FindEntryAt(Body.U16(3), Body.U16(5));
	// Not found is -1 here, while AddItem reports failure with 0.
	if (k == -1) return;
	// The entry keeps its ItemId, so it stays taken until ResetEntries.
	entries_[static_cast<std::size_t>(k)].Picked = 1;
	if (field_.MapBattle()) field_.Host().ShowObtainedItems();
}

std::int32_t TbattleFieldItemManager::FindEntryAt(std::int32_t X, std::int32_t Y)
{
	for (std::int32_t k = 1; k < EntryCount; ++k) {
		const Entry &e = entries_[static_cast<std::size_t>(k)];
		if (e.ItemId == 0) continue;
		const std::int32_t s = field_.SkillItemCellValue(e.CellX, e.CellY);
		if (s == 0) {
			if (X == e.CellX && Y == e.CellY) return k;
			continue;
		}
		const std::vector<GridCell> &cells = field_.Elements[static_cast<std::size_t>(s)].Footprint;
		const std::size_t count = std::min<std::size_t>(cells.size(), 30);
		for (std::size_t c = 0; c < count; ++c) {
			// A cell of (0,0) ends the footprint early.
			if (cells[c].X == 0 && cells[c].Y == 0) break;
			if (cells[c].X == X && cells[c].Y == Y) return k;
		}
	}
	return -1;
}

void TbattleFieldItemManager::DrawEntry(std::int32_t X, std::int32_t Y, std::int32_t Index)
{
	if (Index < 1 || Index >= EntryCount) return;
	const Entry &e = entries_[static_cast<std::size_t>(Index)];
	if (e.Shown != 0) field_.Host().DrawPic(e.Picture, X, Y, {});
}

void TbattleFieldItemManager::ResetEntries()
{
	for (std::int32_t k = 1; k < EntryCount; ++k)
		if (entries_[static_cast<std::size_t>(k)].Picked != 0) entries_[static_cast<std::size_t>(k)] = Entry {};
}

// The grid is rebuilt on each call, so the answer follows the present structures, at the cost of
// one rebuild for every filled entry FindEntryAt looks at. The result is 0 where no structure
// stands.
std::int32_t TFightField::SkillItemCellValue(std::int32_t X, std::int32_t Y)
{
	BuildElementGrid();
	return GetElementAt(X, Y);
}

} // namespace orvel
