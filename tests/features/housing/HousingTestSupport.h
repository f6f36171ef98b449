// Shared pieces of the housing tests: a furniture item table, a furniture host fake and
// 57-byte record builders.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "data/TFItem.h"
#include "features/housing/Zello_Furniture.h"
#include "items/ItemTestSupport.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel::test {

enum FurnitureItem : std::uint16_t {
	Bed = 3101, // 2 wide, 3 deep, carries pieces on top
	Lamp = 3102, // stands on a carrier
	Picture = 3103, // hangs on a wall: one layer high, so its wall layer is 4
	Crate = 3104, // may not be turned
	Chest = 38049, // a carrier whose first row takes pieces
	BarrierPiece = 39367,
	SideDoor = 39224, // opens at its side
	Station = 39053, // a crafting station
};

inline rItemRec FurnitureItemRecord(
    std::uint16_t id, std::uint8_t w, std::uint8_t d, std::uint8_t h, std::uint8_t flags = 0, bool turns = true)
{
	rItemRec r = TestRecord(id, "Piece", 0);
	r.Class = 29;
	r.HouseSize = { d, w, h };
	r.FurnitureFlags = flags;
	r.TurnedPic = turns ? 1 : 0;
	return r;
}

class FurnitureTable {
public:
	FurnitureTable()
	{
		std::vector<rItemRec> items { FurnitureItemRecord(Bed, 2, 3, 1, 1), FurnitureItemRecord(Lamp, 1, 1, 1, 2),
			FurnitureItemRecord(Picture, 1, 1, 1, 4), FurnitureItemRecord(Crate, 1, 1, 1, 0, false),
			FurnitureItemRecord(Chest, 2, 2, 1, 1), FurnitureItemRecord(BarrierPiece, 1, 1, 1),
			FurnitureItemRecord(SideDoor, 1, 3, 1), FurnitureItemRecord(Station, 1, 1, 1) };
		WriteTable<rItemRec>(dir_, TFItem::Spec, items);
		ScopedGameFolder scope(dir_.Path());
		items_.ReadFile();
	}
	const TFItem *Items() const { return &items_; }

private:
	TempDir dir_;
	TFItem items_;
};

struct FakeFurnitureHost final : FurnitureHost {
	std::uint8_t floor = 0;
	GridPoint pixel {};
	std::uint16_t inUse = 0;
	std::array<std::uint8_t, 8> open { 3, 1, 0, 0, 0, 6, 7, 0 };
	int stationChanges = 0;
	std::uint8_t PlayerFloor() const override { return floor; }
	GridPoint PlayerPixel() const override { return pixel; }
	std::uint16_t PieceInUse() const override { return inUse; }
	std::uint8_t OpenHouseArea(int f) const override { return f >= 0 && f < 8 ? open[static_cast<std::size_t>(f)] : 0; }
	void CraftingStationsChanged() override { ++stationChanges; }
};

inline rPlacedFurnitureRec Placed(std::uint16_t item, std::int32_t x, std::int32_t y, std::int32_t layer = 1,
    std::uint8_t turned = 0, std::uint8_t floor = 0)
{
	rPlacedFurnitureRec r;
	r.SetItemId(item);
	r.SetCell(x, y, layer);
	r.SetFacing(turned);
	r.SetFloor(floor);
	return r;
}

// A house manager set up as entering the world does, with the fake host.
struct FurnitureWorld {
	FurnitureTable table;
	FakeFurnitureHost host;
	TZello_FurnitureMng m;
	FurnitureWorld()
	{
		SetupHouseFurniture(m, table.Items());
		m.SetHost(&host);
	}
	void StandOn(std::int32_t x, std::int32_t y)
	{
		const GridPoint p = m.CellToPixel(x, y);
		host.pixel = { p.X, p.Y + 15 };
	}
};

// What a list with its scroll bar between two arrows shows: the bar's place and size, the
// rows shown, the down arrow scrolling to the last top line and no further with the bar
// following, and the list following a bar moved by the pointer on its next pass.
struct ListBarCase {
	TPoint at, size;
	std::int32_t shown, lastTop;
};
inline void ExpectListScrollsWithBar(
    TJarvo_SelectText &list, TJarvo_ScrollButton *bar, TJarvo_FixedButton &down, const ListBarCase &c)
{
	ASSERT_NE(bar, nullptr);
	EXPECT_EQ((TPoint { bar->Left, bar->Top }), c.at);
	EXPECT_EQ((TPoint { bar->Width, bar->Height }), c.size);
	EXPECT_EQ(list.VisibleRows, c.shown);
	for (int press = 0; press < c.lastTop + 2; ++press)
		down.OnMouseUp();
	EXPECT_EQ(list.TopIndex, c.lastTop);
	EXPECT_EQ(bar->Position, c.lastTop);
	bar->SetPosition(1);
	TJarvo_HInputDevice input;
	list.Paint(input);
	EXPECT_EQ(list.TopIndex, 1);
}

} // namespace orvel::test
