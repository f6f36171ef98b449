// The garage windows: the cells rebuilt from the garage things, the take-out that tries the
// neighbouring bag cells, and the slot searches.
#include <gtest/gtest.h>

#include "ItemWindowTestSupport.h"
#include "items/windows/Zello_GarageForm.h"
#include "net/Kestu_Connect_Send_Furniture.h"

namespace orvel::test {
namespace {

struct GarageWorld : WindowWorld {
	TZello_GarageForm garage;
	GarageWorld() { garage.Clear(); }
	~GarageWorld() { garage.Clear(); }
	void Put(int slot, std::uint16_t id, int count) { garage.AddItem(slot, id, count, {}); }
};

TEST(GarageCells, ItemsOfTheFirst25SlotsWithTheirFootprint)
{
	GarageWorld w;
	w.Put(1, Crate2x2, 1);
	w.Put(3, RedHerb50, 7);
	w.Put(30, RedHerb50, 4);
	w.garage.Refresh();
	EXPECT_EQ(w.garage.Cells[1]->Width, 66);
	EXPECT_EQ(w.garage.Cells[1]->Height, 66);
	EXPECT_EQ(w.garage.Cells[1]->Hint, "Crate");
	EXPECT_EQ(w.garage.Cells[3]->Count, 7);
	EXPECT_EQ(w.garage.Cells[3]->Width, 32);
	EXPECT_EQ(w.garage.Cells[1]->HolderKind, 11);
	EXPECT_FALSE(w.garage.Cells[30]->Visible);
	// The 2 x 2 crate covers cells 1, 2, 6 and 7 of the 25-cell grid; slot 30 is not in it.
	EXPECT_EQ(w.garage.Grid.Cell(7).Anchor, 1);
	EXPECT_EQ(w.garage.Grid.Cell(3).ItemId, RedHerb50);
}

TEST(GarageTakeOut, NeighboursInOrderThenTheGivenCell)
{
	GarageWorld w;
	w.Put(2, RedHerb50, 10);
	// Bag cell 7 takes only 5 more herbs; its neighbours 1, 2, 3 (row above) are full too,
	// 6 is free.
	for (int cell : { 1, 2, 3 })
		w.Hold(cell, WoodSword, 1);
	w.Hold(7, RedHerb50, 45);
	EXPECT_TRUE(w.garage.TakeOut(2, 7, 10, true));
	EXPECT_EQ(Garage().TakeCell, 6);
	EXPECT_EQ(Garage().TakeSlot, 2);
	EXPECT_EQ(Garage().TakeCount, 10);
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 62, 9, 0 }));

	GarageWorld strict;
	strict.Put(2, RedHerb50, 10);
	strict.Hold(7, RedHerb50, 45);
	EXPECT_FALSE(strict.garage.TakeOut(2, 7, 10, false));
	EXPECT_TRUE(strict.host.sent.empty());
}

TEST(GarageTakeOut, NoFittingNeighbourStillSendsTheGivenCell)
{
	GarageWorld w;
	w.Put(1, Crate2x2, 1);
	for (int cell = 1; cell <= 50; ++cell)
		w.Hold(cell, WoodSword, 1);
	EXPECT_TRUE(w.garage.TakeOut(1, 1, 1, true));
	EXPECT_EQ(Garage().TakeCell, 1);
	EXPECT_EQ(net::EncodeFurnitureStoreTake({ Garage().TakeSlot, Garage().TakeCell, Garage().TakeCount }, 0x0203),
	    std::string("\x3E\x09\x01\x01\x01\x03\x02", 7));
}

TEST(GarageSlots, FindAndRemove)
{
	GarageWorld w;
	w.Put(4, RedHerb50, 5);
	w.Put(9, RedHerb50, 5);
	EXPECT_EQ(w.garage.FindSlot(RedHerb50, 0), 4);
	EXPECT_EQ(w.garage.FindSlot(RedHerb50, 5), 9);
	EXPECT_EQ(w.garage.FindSlot(WoodSword, 0), 0);
	w.garage.RemoveItem(WoodSword, 1);
	w.garage.RemoveItem(RedHerb50, 5);
	EXPECT_EQ(Garage().Things[4].ItemId, 0);
	EXPECT_EQ(Garage().Things[9].Count, 5);
}

} // namespace
} // namespace orvel::test
