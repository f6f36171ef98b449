// The extra-store take-out window: the server's list and changes, counts kept modulo
// 100, and the three ways of taking entries out.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "items/windows/ObtItemForm.h"

namespace orvel::test {
namespace {

// The tests feed server messages to RevStore, which fills Entries and rebuilds the rows, then
// click the window's buttons and compare what was sent. Run gathers the request text of each send
// in requests, which keeps growing until a test clears it.
class ExtraStoreTest : public ::testing::Test {
protected:
	StoreWorld w;
	std::unique_ptr<TObtItemForm> store = std::make_unique<TObtItemForm>();
	// The request texts as each 80/21 left.
	std::vector<std::string> requests;

	void List(std::initializer_list<std::array<int, 3>> records)
	{
		// The body opens with the number of records; each record is then entry, item id and count,
		// with the id in two bytes.
		Body body(80, 21);
		body.U8(static_cast<int>(records.size()));
		for (const auto &r : records)
			body.U8(r[0]).U16(r[1]).U8(r[2]);
		store->RevStore(body.Reader());
	}
	void FillInventory(int freeCells)
	{
		// The free cells are the last ones: with 3 free, slots 1 to 47 are filled; with 0, all 50.
		for (int slot = 1; slot <= 50 - freeCells; ++slot)
			w.Hold(slot, WoodSword, 1);
	}
	// Runs a click, noting the request text of each send.
	template <typename Click> void Run(Click click)
	{
		for (std::string &text : WhileSending(w, store->RequestText, click))
			requests.push_back(std::move(text));
	}
};

TEST_F(ExtraStoreTest, CountsAreKeptShownAndAskedForModuloOneHundred)
{
	// Only the first record is usable, its 150 kept as 50. Entry 0, item id 0 and entry 201 fall
	// outside what is stored, which leaves 200 - 1 = 199 entries free.
	List({ { 4, RedHerb50, 150 }, { 0, RedHerb50, 3 }, { 9, 0, 3 }, { 201, RedHerb50, 2 } });
	EXPECT_EQ(store->HasEntries, 1);
	EXPECT_EQ(store->Entries[4].Count, 50);
	ASSERT_EQ(store->Rows.size(), 1u);
	EXPECT_EQ(store->Rows[0].Count, 50);
	EXPECT_EQ(store->CountFreeEntries(), 199);
	store->RowClick(4, 0, 0);
	Run([&] { store->GetClick(); });
	// The request holds the entry, the item id with its low byte first, and the count as kept, 50
	// and not 150.
	EXPECT_EQ(requests, (std::vector<std::string> { Bytes({ 4, RedHerb50 & 0xFF, RedHerb50 >> 8, 50 }) }));
}

TEST_F(ExtraStoreTest, TheListScrollsByItsArrowsAndAChosenRowSelectsItsEntry)
{
	Body body(80, 21);
	body.U8(12);
	// Entries 3, 6 up to 36 are used so that a row index can't be mistaken for an entry number.
	for (int entry = 1; entry <= 12; ++entry)
		body.U8(entry * 3).U16(WoodSword).U8(1);
	store->RevStore(body.Reader());
	ASSERT_EQ(store->List->GetCount(), 12);
	EXPECT_EQ(store->List->VisibleRows, 10);
	const auto press = [](TJarvo_FixedButton *arrow, int times) {
		for (int i = 0; i < times; ++i)
			arrow->OnMouseUp();
	};
	press(store->DownArrow, 5);
	// Twelve rows with ten visible leave 2 as the highest top index, so the other three presses
	// change nothing.
	EXPECT_EQ(store->List->TopIndex, 2) << "the last row at the bottom";
	EXPECT_EQ(store->ScrollBar->Position, 2);
	press(store->UpArrow, 1);
	EXPECT_EQ(store->ScrollBar->Position, 1);
	store->List->OnSelect(11);
	// Rows count from 0, so row 11 is the twelfth record, entry 12 x 3 = 36.
	EXPECT_EQ(store->Selected, 36);
	EXPECT_TRUE(store->GetButton->Visible);
	Body taken(80, 22);
	// A removal names the item, the count and then the entry, unlike the list, where the entry
	// comes first.
	taken.U16(WoodSword).U8(1).U8(36);
	store->RevStore(taken.Reader());
	EXPECT_EQ(store->List->GetCount(), 11) << "the list is rebuilt in step with the entries";
	EXPECT_EQ(store->ScrollBar->Position, 0);
}

TEST_F(ExtraStoreTest, TakeAllStopsWhenTheFreeCellsAreUsedUp)
{
	List({ { 1, WoodSword, 1 }, { 2, Flat0x1, 1 }, { 3, WoodSword, 1 }, { 5, Flat0x1, 1 }, { 8, WoodSword, 1 } });
	FillInventory(3);
	// The cells are refreshed after the inventory is filled and before the click that depends on
	// the free ones.
	w.form->RefreshCells();
	Run([&] { store->GetEverythingClick(); });
	EXPECT_EQ(requests.size(), 3u);
	EXPECT_EQ(w.Notices().back(), (ShownText { "No inventory space", 1500 }));
}

TEST_F(ExtraStoreTest, TakingOneItemUsesFreeCellsOnlyForItemsThatDoNotStack)
{
	List({ { 1, RedHerb50, 5 }, { 2, RedHerb50, 5 }, { 3, RedHerb50, 5 }, { 6, WoodSword, 1 }, { 7, WoodSword, 1 },
	    { 9, WoodSword, 1 } });
	FillInventory(2);
	// Slot 49 gets a herb stack that the stored herbs can join, and slot 50 stays the single free
	// cell.
	w.Hold(49, RedHerb50, 1);
	w.lists.Bag(50).Clear();
	w.lists.RefreshCells();
	w.form->RefreshCells();
	store->RowClick(1, 0, 0);
	Run([&] { store->GetAllOfItemClick(); });
	EXPECT_EQ(requests.size(), 3u) << "a stacking item spends no free cell";
	requests.clear();
	store->RowClick(6, 0, 0);
	Run([&] { store->GetAllOfItemClick(); });
	// Three swords are stored, but the first one uses up the only free cell and the other two
	// stay.
	EXPECT_EQ(requests.size(), 1u) << "one free cell, one non-stacking entry";
}

TEST_F(ExtraStoreTest, NothingToWithdrawAndAFullInventory)
{
	Run([&] { store->GetEverythingClick(); });
	EXPECT_EQ(w.Notices().back(), (ShownText { "Nothing to withdraw", 1500 }));
	List({ { 1, RedHerb50, 1 } });
	FillInventory(0);
	w.form->RefreshCells();
	Run([&] { store->GetEverythingClick(); });
	EXPECT_EQ(w.Notices().back(), (ShownText { "No inventory space", 1500 }));
	EXPECT_TRUE(requests.empty());
}

TEST_F(ExtraStoreTest, RemovalsMustMatchTheEntryAndTheLastOneHidesTheWindow)
{
	List({ { 4, RedHerb50, 10 } });
	store->Show();
	Body wrong(80, 22);
	// The entry holds 10, so a removal of 9 is ignored altogether and not subtracted.
	wrong.U16(RedHerb50).U8(9).U8(4);
	store->RevStore(wrong.Reader());
	EXPECT_EQ(store->Entries[4].Count, 10);
	EXPECT_TRUE(store->Visible);
	Body right(80, 22);
	right.U16(RedHerb50).U8(10).U8(4);
	store->RevStore(right.Reader());
	EXPECT_EQ(store->Entries[4].ItemId, 0);
	EXPECT_FALSE(store->Visible);
}

TEST_F(ExtraStoreTest, AdditionsAnnounceThemselvesUnlessAQuietMinigameRuns)
{
	Body one(80, 23);
	one.U16(RedHerb50).U8(3).U8(7);
	store->RevStore(one.Reader());
	EXPECT_EQ(w.store.second.back(), (ShownText { "Added to Extra 3 pcs Red Herb", 1300 }));
	EXPECT_EQ(w.store.sounds.back(), "sound\\wav0152.wav");
	Body taken(80, 23);
	taken.U16(WoodSword).U8(1).U8(7);
	store->RevStore(taken.Reader());
	EXPECT_EQ(store->Entries[7].ItemId, RedHerb50) << "an entry in use is not overwritten";
	Body several(80, 24);
	// One item id is followed by the number of pairs, the entry and count pairs, and a last byte,
	// 42, which is the amount announced. That amount is taken as sent and is not the sum of the
	// pairs.
	several.U16(RedHerb50).U8(3).U8(8).U8(150).U8(7).U8(2).U8(0).U8(9).U8(42);
	store->RevStore(several.Reader());
	EXPECT_EQ(store->Entries[8].Count, 50);
	EXPECT_EQ(store->Entries[7].Count, 2) << "an entry of the same item takes the new count";
	EXPECT_EQ(store->Entries[9].ItemId, 0) << "the pairs stop at an entry outside 1..200";
	EXPECT_EQ(w.store.second.back().text, "Added to Extra 42 pcs Red Herb");
	// The number of announcements so far is the baseline: the quiet addition must leave it
	// unchanged, and the next one must raise it by one while minigame is still 37.
	const std::size_t shown = w.store.second.size();
	w.store.minigame = 37;
	Body quiet(80, 23);
	quiet.U16(RedHerb50).U8(1).U8(20);
	store->RevStore(quiet.Reader());
	EXPECT_EQ(w.store.second.size(), shown);
	EXPECT_EQ(store->Quiet, 1);
	Body loud(80, 24);
	loud.U16(RedHerb50).U8(1).U8(21).U8(1).U8(1);
	store->RevStore(loud.Reader());
	EXPECT_EQ(w.store.second.size(), shown + 1) << "game 37 is quiet for one addition only";
}

} // namespace
} // namespace orvel::test
