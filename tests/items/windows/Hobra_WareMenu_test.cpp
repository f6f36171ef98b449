// The warehouse window: marks, the slot lists of its two moves and the refill.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "items/windows/Hobra_WareMenu.h"

namespace orvel::test {
namespace {

// Marks cells in the bag and warehouse panels by clicking them, presses the two arrows and checks
// which slots go out. Refill copies the held items into the cells, so it must follow each change
// to the lists and come before the clicks. An arrow gathers the marked slots of its own panel into
// SlotList, sends one message and then empties the list and the marks.
class WareTest : public ::testing::Test {
protected:
	StoreWorld w;
	std::unique_ptr<THobra_WareMenu> ware = std::make_unique<THobra_WareMenu>();
	WareTest() { ware->Open(); }
	void Click(THobra_WareImage &cell) { cell.MouseDown({}, 0, 0); }
};

TEST_F(WareTest, MarkedInventoryCellsAreDepositedInSlotOrder)
{
	for (int slot : { 2, 7, 40, 9 })
		w.Hold(slot, RedHerb50, 3);
	ware->Refill();
	for (int slot : { 7, 2, 40 })
		Click(*ware->BagCells[static_cast<std::size_t>(slot)]);
	Click(*ware->WareCells[5]);
	// SlotList is empty again once the click returns, so it is recorded during the send. Slot 9 is
	// filled but unmarked and must be absent.
	const auto seen = WhileSending(w, ware->SlotList, [&] { ware->DepositClick(); });
	EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 23, 34, 0 } }));
	EXPECT_EQ(seen, (std::vector<std::vector<std::uint8_t>> { { 2, 7, 40 } }));
	EXPECT_TRUE(ware->SlotList.empty());
	for (int i = 1; i <= 50; ++i) {
		EXPECT_EQ(ware->BagCells[static_cast<std::size_t>(i)]->Marked, 0) << i;
		EXPECT_EQ(ware->WareCells[static_cast<std::size_t>(i)]->Marked, 0) << i;
	}
}

TEST_F(WareTest, MarksOfTheOtherPanelAndOfEmptiedCellsSendNothing)
{
	w.Hold(3, RedHerb50, 3);
	w.lists.List(TThingList::Ware, 4)->AddItem(w.items.Table(), &w.host, 0, RedHerb50, 2, {});
	ware->Refill();
	Click(*ware->BagCells[3]);
	ware->WithdrawClick();
	EXPECT_TRUE(w.Sent().empty()) << "inventory marks do not count for the withdraw arrow";
	Click(*ware->WareCells[4]);
	// Bag cell 3 was marked earlier, so its mark must be gone by now or this would deposit it.
	ware->DepositClick();
	EXPECT_TRUE(w.Sent().empty()) << "warehouse marks do not count for the deposit arrow";
	Click(*ware->WareCells[4]);
	w.lists.List(TThingList::Ware, 4)->Clear();
	ware->Refill();
	EXPECT_EQ(ware->WareCells[4]->Marked, 0);
	ware->WithdrawClick();
	EXPECT_TRUE(w.Sent().empty());
}

TEST_F(WareTest, AnItemThatMayNotBeStoredCannotBeMarked)
{
	w.Hold(6, Chest, 1);
	ware->Refill();
	Click(*ware->BagCells[6]);
	EXPECT_EQ(ware->BagCells[6]->Marked, 0);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Can't store in warehouse", 1200 }));
}

} // namespace
} // namespace orvel::test
