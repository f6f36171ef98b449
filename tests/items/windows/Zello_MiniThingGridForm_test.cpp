// The pack window: the content list, the open cells of a pack size, the placement search
// and the transfer checks of its requests.
#include <gtest/gtest.h>

#include "ItemWindowTestSupport.h"
#include "items/windows/PackLayout.h"
#include "items/windows/Zello_MiniThingGridForm.h"

namespace orvel::test {
namespace {

// The constructor points the global at this test's window. The pack is declared after the world,
// so it is built later and destroyed first.
class PackTest : public ::testing::Test {
protected:
	WindowWorld w;
	std::unique_ptr<TZello_MiniThingGridForm> pack = std::make_unique<TZello_MiniThingGridForm>();
	PackTest() { Zello_MiniThingGridForm = pack.get(); }

	// Fills a pack cell directly, with no server message and no request, so the recorded messages
	// stay as they were. The refresh follows so the window takes up the changed cell.
	void Store(int cell, std::uint16_t id, int count)
	{
		pack->Things[static_cast<std::size_t>(cell)].AddItem(w.items.Table(), nullptr, 0, id, count, {});
		pack->Refresh();
	}
	std::vector<SentMessage> &Sent() { return w.host.sent; }
};

// Appends one record of the content list: the cell, a two-byte id, the count, then 7, 1 and 2, 24
// zero bytes and the mark. The 7 is read back as Damage and the mark as AttrG.
Body &PackRecord(Body &body, int cell, std::uint16_t id, int count, int mark = 0)
{
	return body.U8(cell).U16(id).U8(count).U8(7).U8(1).U8(2).Zeros(24).U8(mark);
}

TEST_F(PackTest, TheContentListStopsAtACellPastTheStoreAndSkipsCellZero)
{
	Store(9, WoodSword, 1);
	Body body(68, 4);
	PackRecord(body, 1, RedHerb50, 12);
	// A record for cell 0 is dropped but still consumed, so the record for cell 3 behind it is
	// read from the right place.
	PackRecord(body, 0, WoodSword, 1);
	PackRecord(body, 3, WoodSword, 1, 5);
	// Cell 26 ends the reading altogether, unlike cell 0, which is why the valid record for cell 4
	// is lost.
	PackRecord(body, 26, RedHerb50, 3);
	PackRecord(body, 4, RedHerb50, 3);
	pack->RevPack(body.Reader());
	EXPECT_EQ(pack->Things[1].Count, 12);
	EXPECT_EQ(pack->Things[3].ItemId, WoodSword);
	EXPECT_EQ(pack->Things[3].Damage, 7);
	EXPECT_EQ(pack->Things[3].AttrG, 5);
	EXPECT_EQ(pack->Things[4].ItemId, 0) << "records after the cell-26 record are not stored";
	EXPECT_EQ(pack->Things[9].ItemId, 0) << "the list replaces the whole pack";
}

TEST_F(PackTest, APackSizeOpensFiveCellsARowAndRequestsBeyondThemSendNothing)
{
	// Size 2 opens 2 x 5 = 10 cells, so cell 10 is the last visible one and cell 11 the first
	// closed one.
	SetupPackLayout(2);
	EXPECT_EQ(pack->Height, 159);
	EXPECT_EQ(pack->CloseButton->Top, 130);
	EXPECT_TRUE(pack->Cells[10]->Visible);
	EXPECT_FALSE(pack->Cells[11]->Visible);
	w.Hold(1, RedHerb50, 5);
	Store(2, RedHerb50, 5);
	// Cell 11 is tried as the target of a put and a move and as the source of a withdrawal and a
	// take-out. All four must stop before anything is sent.
	pack->PutItem(1, 11, 5, false);
	pack->MoveInPack(2, 11, 5, false);
	pack->WithdrawItem(11, 3, 1, false);
	pack->TakeOutStack(11);
	EXPECT_TRUE(Sent().empty());
	// The same put one cell lower goes out as 68/3, with the inventory slot, pack cell and count
	// kept in Pending.
	pack->PutItem(1, 10, 5, false);
	EXPECT_EQ(Sent(), (std::vector<SentMessage> { { 68, 3, 0 } }));
	EXPECT_EQ(pack->Pending.first, 1);
	EXPECT_EQ(pack->Pending.second, 10);
	EXPECT_EQ(pack->Pending.count, 5);
	// A crate on the last open row would reach into the closed one.
	Sent().clear();
	w.Hold(4, Crate2x2, 1);
	// At cell 6 the crate would cover 6, 7, 11 and 12, and the last two are closed.
	pack->PutItem(4, 6, 1, false);
	EXPECT_TRUE(Sent().empty());
}

// A multi-cell item dropped inside its own area moves by the cell under the pointer: a
// crate grabbed at its top left and let go over its right half moves one cell right.
TEST_F(PackTest, AnItemDroppedOnItselfMovesByThePointer)
{
	SetupPackLayout(5);
	Store(1, Crate2x2, 1);
	pack->BeginDrag();
	const TPoint at = pack->Cells[1]->GetScreenPos();
	w.windows.pointerX = at.X + 40;
	w.windows.pointerY = at.Y + 4;
	// The drop target is the source cell itself, so the expected cell 2 can come only from the
	// pointer, set 40 pixels right of the cell's left edge.
	w.Drag(*pack->Cells[1], pack->Cells[1]);
	EXPECT_EQ(Sent(), (std::vector<SentMessage> { { 68, 2, 0 } }));
	EXPECT_EQ(pack->Pending.second, 2);
}

TEST_F(PackTest, TakingAStackOutNeedsAFreeInventoryCell)
{
	SetupPackLayout(1);
	Store(3, RedHerb50, 4);
	// Leaves slot 50 as the one free cell, so the take-out passes now and fails as soon as that
	// slot is filled too.
	for (int slot = 1; slot <= 49; ++slot)
		w.Hold(slot, WoodSword, 1);
	pack->TakeOutStack(3);
	EXPECT_EQ(Sent(), (std::vector<SentMessage> { { 68, 4, 0 } }));
	EXPECT_EQ(pack->Pending.first, 3);
	Sent().clear();
	w.Hold(50, WoodSword, 1);
	pack->TakeOutStack(3);
	EXPECT_TRUE(Sent().empty());
	EXPECT_EQ(w.host.notices.back(), (ShownText { "No inventory space", 1000 }));
}

TEST_F(PackTest, APutThatWouldTakeAStackPastFiftyIsRefused)
{
	SetupPackLayout(5);
	w.Hold(1, RedHerb50, 30);
	Store(4, RedHerb50, 40);
	// 40 + 30 = 70 passes the limit and the whole put is refused, not cut down to the 10 that fit.
	// The later put of 10 makes exactly 50 and is sent.
	pack->PutItem(1, 4, 30, false);
	EXPECT_TRUE(Sent().empty());
	pack->PutItem(1, 4, 10, false);
	EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(PackTest, AnInventoryDropOntoAPackStackWithdrawsOnlyWhatFitsTheTarget)
{
	SetupPackLayout(5);
	Store(2, RedHerb50, 30);
	w.Hold(7, RedHerb50, 45);
	w.form->RefreshCells();
	pack->BeginDrag();
	w.Drag(*pack->Cells[2], w.form->Cells[7]);
	ASSERT_EQ(Sent(), (std::vector<SentMessage> { { 68, 1, 0 } }));
	// The target holds 45, so 5 of the 30 fit. Unlike a put, this withdrawal is reduced to the
	// free room.
	EXPECT_EQ(pack->Pending.count, 5);
	EXPECT_EQ(pack->Pending.second, 7);
	// The drop must also end the drag, or the source would stay set after the request.
	EXPECT_EQ(w.drag.Source, nullptr);
}

TEST_F(PackTest, ACellThatCannotTakeTheCountTriesTheNeighboursInOrder)
{
	SetupPackLayout(5);
	w.Hold(1, Crate2x2, 1);
	Store(9, WoodSword, 1); // the crate at 8 would cover 8, 9, 13 and 14
	Store(3, WoodSword, 1);
	// The last argument allows the search of the neighbouring cells. With false, the same blocked
	// put below sends nothing.
	pack->PutItem(1, 8, 1, true);
	ASSERT_EQ(Sent().size(), 1u);
	// Cells 2 and 3 (directions 1, 2) cover 3, cell 4 (direction 3) covers 9; 7 is free.
	EXPECT_EQ(pack->Pending.second, 7);
	Sent().clear();
	pack->PutItem(1, 8, 1, false);
	EXPECT_TRUE(Sent().empty());
}

TEST_F(PackTest, AMoveInsideAWithdrawOnlyPackIsRefused)
{
	SetupPackLayout(5);
	// The switch for deposits also stops a move from one pack cell to another, even though nothing
	// enters the pack.
	w.windows.player.PackDepositAllowed = false;
	Store(1, RedHerb50, 3);
	pack->BeginDrag();
	w.Drag(*pack->Cells[1], pack->Cells[5]);
	EXPECT_TRUE(Sent().empty());
	EXPECT_EQ(w.host.notices.back(), (ShownText { "This inv for withdraw only", 2000 }));
}

TEST_F(PackTest, TheServersTransfersMoveThingsBetweenPackAndInventory)
{
	SetupPackLayout(5);
	w.Hold(6, RedHerb50, 20);
	Body put(68, 3);
	// The bytes are slot 6, cell 2 and count 8, so the slot drops from 20 to 12. No request was
	// made before, so the transfer works from the message alone.
	put.U8(6).U8(2).U8(8);
	pack->RevPack(put.Reader());
	EXPECT_EQ(pack->Things[2].Count, 8);
	EXPECT_EQ(w.lists.Bag(6).Count, 12);
	Body move(68, 2);
	move.U8(2).U8(9).U8(3);
	pack->RevPack(move.Reader());
	EXPECT_EQ(pack->Things[2].Count, 5);
	EXPECT_EQ(pack->Things[9].Count, 3);
	Body gone(68, 10);
	// This message names only a cell and empties it, whatever count was left there.
	gone.U8(9);
	pack->RevPack(gone.Reader());
	EXPECT_EQ(pack->Things[9].ItemId, 0);
}

} // namespace
} // namespace orvel::test
