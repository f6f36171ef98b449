// The item bank window: deposit and withdraw marks with their lock code, the two
// requests and their pending flags, and the bank side's cells.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "items/windows/Cirva_BankItemForm.h"

namespace orvel::test {
namespace {

class BankTest : public ::testing::Test {
protected:
	StoreWorld w;
	std::unique_ptr<TCirva_BankItemForm> bank = std::make_unique<TCirva_BankItemForm>();
	BankTest()
	{
		// Four herbs lie in each of these slots before the window opens, so tests can mark them at
		// once.
		for (int slot : { 2, 7, 15 })
			w.Hold(slot, RedHerb50, 4);
		bank->Show();
	}
	// 0 means free and 5 marked in this window; another value, such as the 2 used below, belongs
	// to another window.
	std::uint8_t Lock(int slot) { return w.lists.SlotState(slot).LockCode; }
};

TEST_F(BankTest, MarkedSlotsAreDepositedInAscendingOrder)
{
	// The slots are marked out of order on purpose: the request must list 2, 7, 15 whatever the
	// order of the clicks.
	for (int slot : { 7, 2, 15 })
		bank->ToggleDeposit(slot);
	EXPECT_EQ(Lock(7), 5);
	bank->DepositClick();
	// The message itself names no slots; they travel in RequestList, which the withdrawal fills
	// too.
	EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 30, 2, 0 } }));
	EXPECT_EQ(bank->RequestList, (std::vector<std::uint8_t> { 2, 7, 15 }));
	EXPECT_EQ(bank->DepositPending, 1);
	// Marks and locks last until the answer arrives, and this call clears both.
	bank->DepositDone();
	EXPECT_EQ(Lock(7), 0);
	EXPECT_EQ(bank->DepositMarks[7], 0);
}

TEST_F(BankTest, AMarkTogglesAndALockOfAnotherWindowRefuses)
{
	bank->ToggleDeposit(2);
	bank->ToggleDeposit(2);
	EXPECT_EQ(Lock(2), 0);
	EXPECT_EQ(bank->DepositMarks[2], 0);
	// Writing the lock directly stands in for another window's claim. The toggle must leave the
	// mark at 0 and only tell the player.
	w.lists.SlotState(7).LockCode = 2;
	bank->ToggleDeposit(7);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Item selected for trade", 2000 }));
	EXPECT_EQ(bank->DepositMarks[7], 0);
	w.Hold(9, Chest, 1);
	bank->ToggleDeposit(9);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Can't store this", 2000 }));
}

TEST_F(BankTest, AWithdrawalWaitsForThePendingRequests)
{
	// With nothing marked the click ends in a notice and a log entry.
	bank->WithdrawClick();
	EXPECT_EQ(w.Notices().back(), (ShownText { "Select items to store", 2000 }));
	EXPECT_EQ(w.store.log, (std::vector<std::string> { "Item not selected" }));
	bank->ToggleDeposit(2);
	bank->DepositClick();
	bank->ToggleWithdraw(4);
	EXPECT_EQ(bank->BankCells[4]->LockCode, 5) << "an empty bank cell is marked all the same";
	// The deposit's own message is dropped here, so the check for an empty list sees only what the
	// withdrawal sends.
	w.Sent().clear();
	bank->WithdrawClick();
	EXPECT_TRUE(w.Sent().empty()) << "the deposit is still pending";
	bank->DepositDone();
	// The mark on cell 4 outlived the blocked click, so the same click now works without marking
	// again.
	bank->WithdrawClick();
	EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 30, 1, 0 } }));
	EXPECT_EQ(bank->RequestList, (std::vector<std::uint8_t> { 4 }));
	bank->WithdrawDone();
	EXPECT_EQ(bank->BankCells[4]->LockCode, 0);
}

// Unlike the withdrawal, the deposit arrow goes out whatever request is still unanswered.
TEST_F(BankTest, ADepositIsSentWhileEitherRequestIsPending)
{
	for (bool withdrawing : { true, false }) {
		SCOPED_TRACE(withdrawing ? "withdraw pending" : "deposit pending");
		// The flags are set by hand so that exactly one request is pending in each pass.
		bank->WithdrawPending = withdrawing ? 1 : 0;
		bank->DepositPending = withdrawing ? 0 : 1;
		bank->ToggleDeposit(2);
		w.Sent().clear();
		bank->DepositClick();
		EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 30, 2, 0 } }));
		EXPECT_EQ(bank->RequestList, (std::vector<std::uint8_t> { 2 }));
		EXPECT_EQ(bank->DepositPending, 1);
		// No answer arrives in this loop, so slot 2 is still marked. Without this second toggle
		// the next pass would unmark it and have nothing to deposit.
		bank->ToggleDeposit(2);
	}
}

TEST_F(BankTest, ClosingKeepsTheWithdrawMarksAndOpeningClearsBoth)
{
	bank->ToggleDeposit(2);
	bank->ToggleWithdraw(3);
	// Hiding frees the inventory locks at once, but the withdraw marks stay until the next Show
	// clears them together with the bank cells' locks.
	bank->Hide();
	EXPECT_EQ(Lock(2), 0);
	EXPECT_EQ(bank->WithdrawMarks[3], 1);
	EXPECT_EQ(w.store.held, 1) << "NPC events wait for the next result";
	bank->Show();
	EXPECT_EQ(bank->WithdrawMarks[3], 0);
	EXPECT_EQ(bank->BankCells[3]->LockCode, 0);
	// With this flag set, closing also sends message 76/250.
	w.store.maid = true;
	bank->Hide();
	EXPECT_EQ(w.Sent().back(), (SentMessage { 76, 250, 0 }));
}

TEST_F(BankTest, TheBankSideShowsItsItemsAtTheirSize)
{
	w.lists.BankCell(1).AddItem(w.items.Table(), &w.host, Crate2x2, 1, {});
	w.lists.BankCell(6).AddItem(w.items.Table(), &w.host, RedHerb50, 7, {});
	// The items go straight into the lists, past the window, so its cells show them only after the
	// refresh.
	bank->RefreshBankCells();
	// 66 is two cells of 32 plus 2; the empty cell 2 keeps the plain 32 and has no hint.
	EXPECT_EQ(bank->BankCells[1]->Width, 66);
	EXPECT_EQ(bank->BankCells[1]->Height, 66);
	EXPECT_EQ(bank->BankCells[6]->Count, 7);
	EXPECT_EQ(bank->BankCells[6]->Hint, "Red Herb");
	EXPECT_EQ(bank->BankCells[2]->Width, 32);
	EXPECT_FALSE(bank->BankCells[2]->HasHint);
}

} // namespace
} // namespace orvel::test
