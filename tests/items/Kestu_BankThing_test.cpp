// The bank: footprints, stacks, anchor marks and the kind-30 replies.
#include <gtest/gtest.h>

#include "platform/TextCodec.h"

#include "ItemTestSupport.h"
#include "items/Kestu_BankThing.h"

namespace orvel::test {
namespace {

class BankTest : public ::testing::Test {
protected:
	ItemWorld w;

	// One list record is 30 bytes: cell, item id in two bytes, count, then 26 bytes these tests
	// leave at zero. Records follow each other without a separator, so a wrong length here would
	// shift each later one.
	Body &Record(Body &b, int cell, std::uint16_t id, int count) { return b.U8(cell).U16(id).U8(count).Zeros(26); }
	void List(const std::vector<std::pair<int, std::uint16_t>> &cells)
	{
		Body b(30, 1);
		for (const auto &[cell, id] : cells)
			Record(b, cell, id, 1);
		w.bank.RevBankList(b.Reader());
	}
	void Add(std::uint16_t id, int count)
	{
		Body b(30, 2);
		// Same fields without a leading cell, because the bank itself picks where an added item
		// goes.
		b.U16(id).U8(count).Zeros(25);
		w.bank.RevAddBankItem(b.Reader());
	}
};

TEST_F(BankTest, FootprintsStayInsideFiveColumnsAndTenRows)
{
	struct Case {
		std::uint16_t id;
		int firstFree; // on a bank whose cells 1..44 are taken
	};
	std::vector<std::pair<int, std::uint16_t>> full;
	for (int cell = 1; cell <= 44; ++cell)
		full.emplace_back(cell, Sword);
	List(full);
	// Cells run five to a row, so 45 ends row nine and 46 starts row ten. The two-wide plank
	// cannot start in the last column and moves on to 46; the shield also needs a row below, which
	// row ten lacks, and 0 means no place.
	for (const Case c : { Case { Sword, 45 }, { LongSpear, 0 }, { WidePlank, 46 }, { BigShield, 0 } })
		EXPECT_EQ(w.bank.FindFreeCell(c.id), c.firstFree) << c.id;
}

TEST_F(BankTest, ATallItemIsNeverAnchoredAt45AndOnlyASingleCellItemTakes50)
{
	std::vector<std::pair<int, std::uint16_t>> cells;
	for (int cell = 1; cell <= 49; ++cell) {
		if (cell != 45) cells.emplace_back(cell, Sword);
	}
	List(cells);
	EXPECT_EQ(w.bank.FindFreeCell(LongSpear), 0); // 45 and 50 are free
	EXPECT_EQ(w.bank.FindFreeCell(Sword), 45);
	// A list replaces the whole contents: the cells taken above are free again, so the spear fits
	// at 1.
	List({ { 45, Sword } });
	EXPECT_EQ(w.bank.FindFreeCell(LongSpear), 1);
	std::vector<std::pair<int, std::uint16_t>> all;
	for (int cell = 1; cell <= 49; ++cell)
		all.emplace_back(cell, Sword);
	List(all);
	EXPECT_EQ(w.bank.FindFreeCell(Sword), 50);
}

TEST_F(BankTest, AWideItemAt4CoversItsFootprintWithAnchorMarks)
{
	std::vector<std::pair<int, std::uint16_t>> cells { { 1, Sword }, { 2, Sword }, { 3, Sword } };
	List(cells);
	EXPECT_EQ(w.bank.FindFreeCell(BigShield), 4);
	Add(BigShield, 1);
	// A two by two footprint anchored at 4 covers 4 and 5 and, one row of five further on, 9 and
	// 10. Each covered cell stores the anchor's number.
	for (int cell : { 4, 5, 9, 10 })
		EXPECT_EQ(w.lists.BankCell(cell).AnchorSlot, 4) << cell;
	// Only the anchor carries the item id. Cell 5 looks empty by its id, so the search for a free
	// cell has to go by the mark, and the next answer is 6.
	EXPECT_EQ(w.lists.BankCell(5).ItemId, 0);
	EXPECT_EQ(w.bank.FindFreeCell(Sword), 6);
	EXPECT_EQ(w.bank.FindFreeCell(OddCrate), 6); // a height of 0 counts as 1
}

TEST_F(BankTest, StacksFillFirstAndAStackTakesTenOfThirtyOnForty)
{
	Body b(30, 1);
	Record(b, 7, BlueHerb, 40);
	w.bank.RevBankList(b.Reader());
	Add(BlueHerb, 30);
	// A stack ends at 50: cell 7 goes from 40 to 50, and the remaining 20 of the 30 start a new
	// stack in the first free cell.
	EXPECT_EQ(w.lists.BankCell(7).Count, 50);
	EXPECT_EQ(w.lists.BankCell(1).Count, 20);
}

TEST_F(BankTest, TakingPiecesFromACellClearsItsMarkWhateverRemains)
{
	Body b(30, 1);
	Record(b, 3, BlueHerb, 5);
	w.bank.RevBankList(b.Reader());
	Body take(30, 5);
	take.U8(3).U8(2);
	w.bank.RevTakeFromCell(take.Reader());
	EXPECT_EQ(w.lists.BankCell(3).Count, 3);
	EXPECT_EQ(w.lists.BankCell(3).AnchorSlot, 0);
	EXPECT_EQ(w.lists.BankCell(3).ItemId, BlueHerb);
}

// Emptying the bank empties every cell but keeps the anchor marks: a wide item's former
// cells are skipped until the next full list sets the marks again.
TEST_F(BankTest, EmptyingTheBankKeepsTheAnchorMarksUntilTheNextList)
{
	List({ { 1, WidePlank } });
	w.bank.RevEmptyBank(Body(30, 8).Reader());
	for (int cell = 1; cell <= 50; ++cell) {
		EXPECT_EQ(w.lists.BankCell(cell).Count, 0);
		EXPECT_EQ(w.lists.BankCell(cell).PicIndex, -1);
	}
	// The plank's marks on cells 1 and 2 outlive the emptying, which makes 3 the first free cell.
	EXPECT_EQ(w.bank.FindFreeCell(Sword), 3);
	List({});
	EXPECT_EQ(w.bank.FindFreeCell(Sword), 1);
}

TEST_F(BankTest, RemovalsTakeFromTheFirstCellsAndDropWhatIsMissing)
{
	Body b(30, 1);
	Record(b, 2, BlueHerb, 5);
	Record(b, 6, BlueHerb, 5);
	w.bank.RevBankList(b.Reader());
	Body remove(30, 3);
	remove.U16(BlueHerb).U8(7);
	w.bank.RevRemoveBankItems(remove.Reader());
	// The 7 pieces come as 5 from cell 2 and 2 from cell 6, leaving 3 there. The later request for
	// 40 takes those 3 and ignores the other 37 without an error.
	EXPECT_EQ(w.lists.BankCell(2).Count, 0);
	EXPECT_EQ(w.lists.BankCell(6).Count, 3);
	Body more(30, 3);
	more.U16(BlueHerb).U8(40);
	w.bank.RevRemoveBankItems(more.Reader());
	EXPECT_EQ(w.lists.BankCell(6).Count, 0);
}

TEST_F(BankTest, ACellPastTheBankStopsTheListKeepingWhatCameBefore)
{
	Body b(30, 1);
	Record(b, 2, Sword, 1);
	Record(b, 51, Sword, 1);
	Record(b, 3, Sword, 1);
	// Records are applied one by one as they are read, so cell 2 is already filled when 51 throws,
	// and the record for cell 3 is never reached.
	EXPECT_ANY_THROW(w.bank.RevBankList(b.Reader()));
	EXPECT_EQ(w.lists.BankCell(2).ItemId, Sword);
	EXPECT_EQ(w.lists.BankCell(3).ItemId, 0);
	Body at(30, 4);
	at.U8(60).U16(Sword).U8(1).Zeros(25);
	EXPECT_ANY_THROW(w.bank.RevBankItemAt(at.Reader()));
}

TEST_F(BankTest, APlacementAtACellMarksItOnlyWhenAllPiecesFit)
{
	Body b(30, 1);
	Record(b, 4, BlueHerb, 45);
	w.bank.RevBankList(b.Reader());
	// The list has set this mark, so it is cleared by hand; otherwise the last check could not
	// tell whether the placement set it.
	w.lists.BankCell(4).AnchorSlot = 0;
	Body at(30, 4);
	at.U8(4).U16(BlueHerb).U8(10).Zeros(25);
	w.bank.RevBankItemAt(at.Reader());
	// 45 + 10 is 55, five over the stack limit: the cell is filled to 50, but the mark stays unset
	// because some pieces did not fit.
	EXPECT_EQ(w.lists.BankCell(4).Count, 50);
	EXPECT_EQ(w.lists.BankCell(4).AnchorSlot, 0);
}

TEST_F(BankTest, AFullBankSaysSoAndDropsTheRest)
{
	std::vector<std::pair<int, std::uint16_t>> all;
	for (int cell = 1; cell <= 50; ++cell)
		all.emplace_back(cell, Sword);
	List(all);
	Add(Sword, 1);
	ASSERT_EQ(w.host.notices.size(), 1u);
	EXPECT_EQ(w.host.notices[0], (ShownText { platform::Utf8ToBig5("錢莊物品己達上限,無法再新增"), 2000 }));
}

} // namespace
} // namespace orvel::test
