// The drag item's house placement preview: the wall position under the pointer, and the
// cell, layer and wall a dragged piece takes.
#include <gtest/gtest.h>

#include <memory>

#include "UtensilTestSupport.h"
#include "items/Gd_Utensil.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_PillarManage.h"

namespace orvel::test {
namespace {

// Room cells 30..40 across, 20..40 down on floor 1: the left wall line is pillar column 3,
// the top wall line pillar row 5.
struct PreviewWorld : HouseWorld {
	TPillarManage pillars { u, tables.Items(), host, house };
	TJarvo_DragItem drag;
	TJarvo_ItemImage icon;
	PreviewWorld()
	{
		u.Furniture().SetFloorRect({ 30, 20, 40, 40 }, 1);
		// The pieces the tests stand in the room pass the placement test of area 6.
		u.HouseLayouts[1] = 6;
		u.BorderItems[0] = Vase;
		u.OwnerId = house.playerId;
		house.area = 1;
		house.pictures["6101"] = 401;
		house.pictures["6102"] = 402;
		drag.Visible = true;
	}
	// The dragged picture centred on a house cell.
	void DragIconOver(std::uint16_t item, std::int32_t x, std::int32_t y)
	{
		const HousePoint p = u.Furniture().CellToPixel(x, y, 1);
		drag.Source = &icon;
		drag.ItemId = item;
		drag.SetPosition(p.X - 1, p.Y + 14);
		drag.SetSize(2, 2);
	}
};

TEST(HousePlacementPreview, StackingPieceTakesTheFirstFreeLayerAboveCarriers)
{
	struct Case {
		const char *name;
		std::uint16_t under; // 0: nothing there
		std::uint16_t item;
		std::int32_t layer;
	};
	for (const Case c : { Case { "free floor", 0, Vase, 1 }, Case { "on a table", Table, Vase, 2 },
	         Case { "on a cupboard", Wardrobe, Vase, 1 }, Case { "plain piece on a table", Table, Wardrobe, 1 },
	         Case { "half over a table", Table, Tray, 1 } }) {
		PreviewWorld w;
		if (c.under != 0) {
			ASSERT_EQ(w.u.Furniture().AddFurniture(1, Piece(c.under, 33, 25), false), 0);
		}
		w.DragIconOver(c.item, 33, 25);
		w.drag.SnapToHouse(w.pillars, 0);
		EXPECT_EQ(w.drag.TargetCell.X, 33) << c.name;
		EXPECT_EQ(w.drag.TargetCell.Y, 25) << c.name;
		EXPECT_EQ(w.drag.TargetCell.Layer, c.layer) << c.name;
	}
}

TEST(HousePlacementPreview, FullStackKeepsLayerOne)
{
	PreviewWorld w;
	for (int layer = 1; layer <= 5; ++layer)
		ASSERT_EQ(w.u.Furniture().AddFurniture(layer, Piece(Table, 33, 25, layer), false), 0);
	w.DragIconOver(Vase, 33, 25);
	w.drag.SnapToHouse(w.pillars, 0);
	EXPECT_EQ(w.drag.TargetCell.Layer, 1);
}

TEST(HousePlacementPreview, WallPieceHangsBesideThePointedWallPosition)
{
	struct Case {
		const char *name;
		std::int32_t px, py;
		bool pillar; // a pillar stands at the pointed position
		std::int32_t x, y;
		std::uint8_t wall;
		std::int32_t pic; // the picture drawn at the target cell in place of its own, -1 none
	};
	for (const Case c : {
	         Case { "no position: the cell under the picture", 0, 0, false, 33, 25, 0, -1 },
	         Case { "top wall line", 6, 5, false, 32, 20, 0, -1 },
	         Case { "left wall line", 3, 8, false, 30, 22, 1, 582 },
	         Case { "top wall line with a pillar", 6, 5, true, 33, 25, 0, -1 },
	     }) {
		PreviewWorld w;
		w.house.pictures["5082"] = 582; // the shelf's other-wall picture
		if (c.pillar) {
			ASSERT_TRUE(w.pillars.PlacePillar(c.px, c.py, 1)) << c.name;
		}
		w.DragIconOver(Shelf, 33, 25);
		w.drag.PillarCell.X = c.px;
		w.drag.PillarCell.Y = c.py;
		w.drag.SnapToHouse(w.pillars, 0);
		EXPECT_TRUE(w.drag.WallSnap) << c.name;
		EXPECT_EQ(w.drag.TargetCell.X, c.x) << c.name;
		EXPECT_EQ(w.drag.TargetCell.Y, c.y) << c.name;
		EXPECT_EQ(w.drag.TargetCell.Layer, 1) << c.name;
		EXPECT_EQ(w.drag.WallSide, c.wall) << c.name;
		EXPECT_EQ(w.drag.OtherWallPic, c.pic) << c.name;
	}
}

TEST(HousePlacementPreview, InsidePillarFreeBothWaysPicksBySideOfPointer)
{
	// A pillar inside the room with free positions below and to the right: the pointer's
	// side of the pillar's cell decides the wall.
	for (const bool right : { false, true }) {
		PreviewWorld w;
		ASSERT_TRUE(w.pillars.PlacePillar(8, 10, 1));
		w.DragIconOver(Shelf, 33, 25);
		w.drag.PillarCell.X = 8;
		w.drag.PillarCell.Y = 10;
		const std::int32_t split = w.u.Furniture().CellToPixel(34, 24, 1).X;
		w.drag.SnapToHouse(w.pillars, right ? split : split - 1);
		EXPECT_EQ(w.drag.TargetCell.X, right ? 35 : 34);
		EXPECT_EQ(w.drag.TargetCell.Y, right ? 24 : 25);
		EXPECT_EQ(w.drag.WallSide, right ? 1 : 0);
	}
}

TEST(HousePlacementPreview, PointedWallPositionThroughItsPicture)
{
	PreviewWorld w;
	const HousePoint left = w.u.Furniture().CellToPixel(3 + 27, 12 + 14, 1);
	// Only the wall picture's point under the pillar position is opaque.
	const auto opaque = [](std::int32_t pic, std::int32_t x, std::int32_t y) { return pic == 402 && x == 150 && y == 135; };
	w.drag.UpdatePointedPillar(w.pillars, left.X, left.Y, opaque);
	EXPECT_EQ(w.drag.PillarCell.X, 3);
	EXPECT_EQ(w.drag.PillarCell.Y, 12);
	EXPECT_EQ(w.pillars.Pillar(1, 3, 12)->Hover, 1);
	w.drag.UpdatePointedPillar(w.pillars, left.X + 1, left.Y, opaque);
	EXPECT_EQ(w.drag.PillarCell.X, 0);
	EXPECT_EQ(w.drag.PillarCell.Y, 0);
	EXPECT_EQ(w.pillars.Pillar(1, 3, 12)->Hover, 0);
}

TEST(HousePlacementPreview, OtherSourcesAndPiecesOutsideTheGridKeepTheCell)
{
	PreviewWorld w;
	TJarvo_GrBasic other(nullptr);
	w.DragIconOver(Vase, 33, 25);
	w.drag.Source = &other;
	w.drag.TargetCell.X = 7;
	w.drag.SnapToHouse(w.pillars, 0);
	EXPECT_EQ(w.drag.TargetCell.X, 7);
	EXPECT_FALSE(w.drag.TargetShown);
}

// A dragged pillar is drawn on the cell under its picture's centre, whatever the pointer's
// pixel within the cell; other sources have no cell point.
TEST(HousePlacementPreview, ADraggedPillarMovesInWholeCells)
{
	PreviewWorld w;
	std::int32_t x = 0, y = 0;
	w.DragIconOver(Vase, 33, 25);
	EXPECT_FALSE(w.drag.PillarCellPoint(2, 2, x, y));
	THomePillar pillar(7, 11, &w.pillars);
	w.drag.Source = &pillar;
	const HousePoint cell = w.u.Furniture().CellToPixel(33, 25, 1), view = w.pillars.ViewOrigin();
	for (const std::int32_t shift : { 0, 1, -1 }) {
		w.drag.SetPosition(cell.X - view.X - 1 + shift, cell.Y - view.Y + 14); // as DragIconOver
		ASSERT_TRUE(w.drag.PillarCellPoint(2, 2, x, y));
		EXPECT_EQ(x, cell.X - view.X - 1) << shift;
		EXPECT_EQ(y, cell.Y - view.Y - 1 + 15) << shift;
	}
}

// The drawing puts a dragged piece at its target cell's screen point: the cell's pixel less
// the view; a frame without a cell draws nothing there.
TEST(HousePlacementPreview, TheTargetCellsScreenPointFollowsTheView)
{
	PreviewWorld w;
	w.DragIconOver(Vase, 33, 25);
	w.drag.SnapToHouse(w.pillars, 0);
	ASSERT_TRUE(w.drag.TargetShown);
	const HousePoint cell = w.u.Furniture().CellToPixel(33, 25, 1), view = w.pillars.ViewOrigin();
	EXPECT_EQ(w.drag.TargetPixel.X, cell.X - view.X);
	EXPECT_EQ(w.drag.TargetPixel.Y, cell.Y - view.Y);
	w.drag.ItemId = 0;
	w.drag.SnapToHouse(w.pillars, 0);
	EXPECT_FALSE(w.drag.TargetShown);
}

} // namespace
} // namespace orvel::test
