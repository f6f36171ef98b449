// The drag item's house placement preview: the wall pillar under the pointer and the cell,
// layer and wall a dragged piece would take.
#include <algorithm>
#include <utility>

#include "data/TFItem.h"
#include "items/Gd_Utensil.h"
#include "features/housing/Zello_Furniture.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_PillarManage.h"

namespace orvel {

namespace {

// House cells of the placement grid: x - 27 in 0..18, y - 15 in 0..36.
bool InPlacementGrid(std::int32_t x, std::int32_t y)
{
	return x - 27 >= 0 && x - 27 <= 18 && y - 15 >= 0 && y - 15 <= 36;
}

// A position without a pillar record counts as free, the same as a record whose item id is 0.
bool PillarStandsAt(const TPillarManage &pillars, std::int32_t x, std::int32_t y)
{
	const THomePillar *p = pillars.Pillar(pillars.Floor(), x, y);
	return p != nullptr && p->ItemId != 0;
}

// The first layer 1..5 whose footprint is free, passing layers where every footprint cell
// holds furniture that allows things on top (an empty cell beside a taken one blocks);
// 1 when blocked or all five are taken.
std::int32_t StackLayer(const TPillarManage &pillars, const TFItem &items, const rItemRec &item, std::uint8_t facing,
    std::int32_t x, std::int32_t y)
{
	const TZello_FurnitureMng &grid = pillars.FurnitureGrid();
	const int floor = pillars.Floor();
	// HouseSize[1] runs along x and HouseSize[0] along y, and a zero size counts as one cell. A
	// piece of sizes 2 and 3 covers 3 by 2 cells, or 2 by 3 with facing 1.
	int w = std::max<int>(1, item.HouseSize[1]), d = std::max<int>(1, item.HouseSize[0]);
	if (facing == 1) std::swap(w, d);
	for (std::int32_t layer = 1; layer <= TZello_FurnitureMng::kLayers; ++layer) {
		bool free = true, carries = true;
		for (int i = 0; i < w; ++i)
			for (int j = 0; j < d; ++j) {
				const std::uint8_t cell = grid.GetGridCell(x + i, y + j, layer, floor);
				if (cell == 0) {
					// An empty cell leaves the layer free but ends stacking. A two-cell piece
					// lying half on a table and half on nothing finds the layer neither free nor
					// carrying, and gets layer 1.
					carries = false;
					continue;
				}
				free = false;
				// Only values up to kPieces are record numbers. A higher value leaves the item at
				// 0, which blocks stacking, and never reaches Record.
				const bool piece = cell <= TZello_FurnitureMng::kPieces;
				const std::uint16_t under = piece ? grid.Record(cell).ItemId() : 0;
				if (under == 0 || items.IndexOfId(under) == 0 || (items.GetItemRecord(under).FurnitureFlags & 1) == 0)
					carries = false;
			}
		// Free is tested first because a wholly empty layer has also cleared the carrying mark.
		if (free) return layer;
		if (!carries) return 1;
	}
	return 1;
}

} // namespace

// Rewrites Hover on every pillar of the room and leaves the pointed one in PillarCell. SnapToHouse
// reads that cell, so this must run before it for the same pointer position.
void TJarvo_DragItem::UpdatePointedPillar(
    TPillarManage &pillars, std::int32_t pointerX, std::int32_t pointerY, const OpaqueTest &opaque)
{
	PillarCell = {};
	const HouseRect room = pillars.RoomOfPlayer();
	const HousePoint view = pillars.ViewOrigin();
	const TZello_FurnitureMng &grid = pillars.FurnitureGrid();
	const std::int32_t mapX = pointerX + view.X, mapY = pointerY + view.Y;
	const int floor = pillars.Floor();
	const std::int32_t leftLine = room.Left - 27, topLine = room.Top - 15;
	bool found = false;
	// The scan runs from high y and x to low, so where pictures overlap the pillar with the higher
	// y wins, then the higher x. It goes on after a hit, because the remaining pillars still need
	// their old Hover cleared.
	for (std::int32_t y = room.Bottom - 14; y >= topLine; --y)
		for (std::int32_t x = room.Right - 26; x >= leftLine; --x) {
			THomePillar *p = pillars.Pillar(floor, x, y);
			if (p == nullptr) continue;
			// Exactly one of the two marks a wall position. The corner, where both hold, is
			// handled like a free-standing pillar.
			const bool onLeft = x == leftLine, onTop = y == topLine;
			if (onLeft != onTop) {
				// A wall position is pointed at through the wall picture standing there.
				bool hit = false;
				if (!found) {
					const HousePoint at = onLeft ? grid.CellToPixel(x + 27, y + 14, 1) : grid.CellToPixel(x + 26, y + 15, 1);
					// The wall picture's box is 300 by 300 and starts 150 left of and 135 above
					// the cell's point. The opacity test gets coordinates inside that box; without
					// a test no wall position is hit.
					const std::int32_t boxX = at.X - 150, boxY = at.Y - 135;
					const std::int32_t pic = pillars.WallPicture(onLeft);
					hit = mapX >= boxX && mapX < boxX + 300 && mapY >= boxY && mapY < boxY + 300 && pic >= 0 && opaque
					    && opaque(pic, mapX - boxX, mapY - boxY);
				}
				p->Hover = hit ? 1 : 0;
			} else if (p->ItemId != 0 && !found) {
				// The 15 added to the top matches the offset at which PillarCellPoint places a
				// dragged pillar.
				const std::int32_t left = p->MapX - p->PicWidth / 2, top = p->MapY - p->PicHeight / 2 + 15;
				p->Hover = mapX >= left && mapX < left + p->PicWidth && mapY >= top && mapY < top + p->PicHeight ? 1 : 0;
			} else {
				p->Hover = 0;
			}
			if (p->Hover != 0 && !found) {
				found = true;
				PillarCell.X = x;
				PillarCell.Y = y;
			}
		}
}

// Answers false and leaves x and y untouched unless the source is a pillar with an owner;
// DrawDragged then picks another way to draw.
bool TJarvo_DragItem::PillarCellPoint(std::int32_t width, std::int32_t height, std::int32_t &x, std::int32_t &y) const
{
	const auto *pillar = dynamic_cast<const THomePillar *>(Source);
	if (pillar == nullptr || pillar->Owner == nullptr) return false;
	const TPillarManage &pillars = *pillar->Owner;
	const HousePoint view = pillars.ViewOrigin();
	// The picture's centre goes to a cell and back to pixels, so a dragged pillar moves in whole
	// cells.
	const HousePoint cell = pillars.PixelToCell(Left + width / 2 + view.X, Top + height / 2 + view.Y);
	const HousePoint at = pillars.FurnitureGrid().CellToPixel(cell.X, cell.Y, 1);
	x = at.X - view.X - width / 2;
	y = at.Y - view.Y - height / 2 + 15;
	return true;
}

void TJarvo_DragItem::SnapToHouse(const TPillarManage &pillars, std::int32_t pointerX)
{
	WallSnap = false;
	TargetShown = false;
	OtherWallPic = -1;
	const HousePoint view = pillars.ViewOrigin();
	const TZello_FurnitureMng &grid = pillars.FurnitureGrid();
	const HousePoint c = grid.HouseCellOfPixel(Left + Width / 2 + view.X, Top + Height / 2 + view.Y);
	std::int32_t x = c.X, y = c.Y, layer = 1;
	std::uint16_t item = 0;
	std::uint8_t facing = 0;
	// A placed piece keeps the facing of its record, while one dragged from an icon starts with
	// facing 0.
	if (const auto *u = dynamic_cast<const TGdUtensil *>(Source)) {
		item = static_cast<std::uint16_t>(u->ItemId);
		facing = grid.Record(u->FurnitureNo).Facing();
	} else if (dynamic_cast<const TJarvo_ItemImage *>(Source) != nullptr) {
		item = static_cast<std::uint16_t>(ItemId);
	} else {
		return;
	}
	const TFItem *items = pillars.ItemTable();
	if (items == nullptr || item == 0 || items->IndexOfId(item) == 0) return;
	const rItemRec &record = items->GetItemRecord(item);
	const bool inside = InPlacementGrid(x, y);
	// The wall flag goes before the stacking flag. WallSnap is set ahead of the checks below, so a
	// wall piece outside the grid still reports the snap while no target is shown.
	if ((record.FurnitureFlags & 4) != 0) {
		WallSnap = true;
		if (!inside) return;
		if (items->GetFurnitureFacing(item) == 0) return;
		const HouseRect room = pillars.RoomOfPlayer();
		const std::int32_t leftLine = room.Left - 27, topLine = room.Top - 15;
		const std::int32_t px = PillarCell.X, py = PillarCell.Y;
		int side = 0;
		// Cell 0, 0 stands for no pointed pillar.
		if (px != 0 || py != 0) {
			if (px == leftLine && py > topLine) {
				side = PillarStandsAt(pillars, px, py) ? 0 : 2;
			} else if (py == topLine && px > leftLine) {
				side = PillarStandsAt(pillars, px, py) ? 0 : 1;
			} else if (px > leftLine && py > topLine) {
				// An inner pillar offers side 1 when the next position down is inside the room and
				// free, and side 2 when the next one to the right is. With both open the sum is 3,
				// and the pointer's side of the cell's point decides.
				if (py + 14 < room.Bottom && !PillarStandsAt(pillars, px, py + 1)) side += 1;
				if (px + 26 < room.Right && !PillarStandsAt(pillars, px + 1, py)) side += 2;
				if (side == 3) side = pointerX + view.X >= grid.CellToPixel(px + 26, py + 14, 1).X ? 2 : 1;
			}
		}
		// With no side found, the target stays at the cell under the piece's centre.
		WallSide = 0;
		// Pillar cells go back to house cells here: pillar 5, 4 gives cell 31, 19 on side 1 and
		// 32, 18 on side 2.
		if (side == 1) x = px + 26, y = py + 15;
		if (side == 2) x = px + 27, y = py + 14, WallSide = 1;
		if (WallSide == 1) OtherWallPic = pillars.PictureNumbered(record.TurnedPic);
	} else if ((record.FurnitureFlags & 2) != 0 && inside) {
		layer = StackLayer(pillars, *items, record, facing, x, y);
	}
	TargetCell.X = x;
	TargetCell.Y = y;
	TargetCell.Layer = layer;
	const HousePoint at = grid.CellToPixel(x, y, layer);
	// The view origin comes off because Left and Top of the drag item are screen positions too.
	TargetPixel.X = at.X - view.X;
	TargetPixel.Y = at.Y - view.Y;
	TargetShown = true;
}

} // namespace orvel
