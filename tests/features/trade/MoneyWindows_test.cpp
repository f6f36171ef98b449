// The bank gold window, the consignment window, the NPC store and the sale to NPCs: what
// each click checks and sends, and the marks each closing releases.
#include "TradeWindowKit.h"

#include "features/trade/GoldMissionForms.h"
#include "features/trade/Hobra_SaleMenu.h"
#include "features/trade/MoneyAccountForm.h"
#include "features/trade/Zello_NpcStoreForm.h"
#include "gfx/PicCacheTestKit.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel::test {
namespace {

// ---- The bank gold window.

class BankGoldTest : public ::testing::Test {
protected:
	// Declared before the window, so the world is built first and torn down last, and the window
	// never exists without it.
	TradeWindowWorld w;
	std::unique_ptr<TMoneyAccountForm> bank = std::make_unique<TMoneyAccountForm>();
	BankGoldTest()
	{
		// The later limits lean on these two sums: a deposit of 1000 goes and 1001 is refused, and
		// a withdrawal of 301 is one more than is stored.
		w.money.gold = 1000;
		w.player.BankGold = 300;
	}
};

// Text that is refused gives 0 and no error, so 0 stands for a typed zero and for bad input alike.
// The cap is measured on the number, not on its length: "0000000250" has ten characters and gives
// 250, while "00000000010000000" comes to 10000000, one above the cap, and gives 0.
TEST(BankGoldAmount, OnlyWholeNumbersUpToTheCap)
{
	struct Case {
		const char *text;
		std::int32_t amount;
	};
	const Case cases[] { { "500", 500 }, { "0000000", 0 }, { "", 0 }, { "12a", 0 }, { "9999999", 9999999 },
		{ "10000000", 0 }, { "-5", 0 }, { "0000000250", 250 }, { "00000000010000000", 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(AccountAmountOf(c.text), c.amount) << c.text;
}

TEST_F(BankGoldTest, ADepositWaitsForItsAnswerAcrossClosing)
{
	bank->DepositEditor->SetText("1000");
	bank->DepositClick();
	EXPECT_EQ(w.money.sent, (std::vector<std::string> { "29/2" })) << "exactly the carried gold is enough";
	// The log of sent messages holds only their two numbers, so the amount asked for is checked
	// here.
	EXPECT_EQ(bank->RequestAmount, 1000);
	bank->CloseClick();
	bank->Show();
	// 100 is within the stored 300, so only the deposit still waiting can hold this withdrawal
	// back.
	bank->WithdrawEditor->SetText("100");
	bank->WithdrawClick();
	bank->DepositClick();
	EXPECT_EQ(w.money.sent.size(), 1u) << "both buttons wait for 29/8";
	EXPECT_EQ(bank->DepositEditor->Text, "0") << "the fields return to 0 on hiding";
	EXPECT_EQ(w.money.holdsReleased, 1);
	// Clearing the mark by hand plays the answer's part. It also shows that closing did not clear
	// it, since the clicks above sent nothing.
	bank->DepositPending = 0;
	bank->WithdrawClick();
	EXPECT_EQ(w.money.sent.back(), "29/1");
}

TEST_F(BankGoldTest, Refusals)
{
	bank->WithdrawEditor->SetText("301");
	bank->WithdrawClick();
	EXPECT_EQ(w.money.LastNotice(), "Can't withdraw, not enough money");
	bank->DepositEditor->SetText("1001");
	bank->DepositClick();
	EXPECT_EQ(w.money.LastNotice(), "Can't store, not enough money");
	// One piece is well within the 1000 carried, so the full bank is the only reason left to
	// refuse this deposit.
	w.player.BankGold = 9999999;
	bank->DepositEditor->SetText("1");
	bank->DepositClick();
	EXPECT_TRUE(w.money.sent.empty()) << "a full bank takes nothing";
	bank->WithdrawEditor->SetText("5");
	bank->WithdrawClick();
	EXPECT_EQ(w.money.sent, (std::vector<std::string> { "29/1" })) << "but still pays out";
	// Were this mark left set, it would stop the next click by itself and the full purse would
	// prove nothing.
	bank->WithdrawPending = 0;
	w.money.gold = 9999999;
	bank->WithdrawClick();
	EXPECT_EQ(w.money.sent.size(), 1u) << "a full purse takes nothing out";
}

// The item lock on storing closes the window as it opens, and that closing empties the
// fields as any other does.
TEST_F(BankGoldTest, ALockedOpeningClosesAgainWithEmptyFields)
{
	// A normal opening comes first, so that there is a typed amount for the locked opening to
	// wipe.
	bank->Show();
	bank->DepositEditor->SetText("250");
	w.money.lockedAction = 7;
	bank->Show();
	EXPECT_FALSE(bank->Visible);
	EXPECT_EQ(bank->DepositEditor->Text, "0");
	// With the lock lifted the window must open and stay open, so nothing of the refused opening
	// may linger.
	w.money.lockedAction = -1;
	bank->Show();
	EXPECT_TRUE(bank->Visible);
}

// ---- The developer's gold and mission tag windows.

TEST(DeveloperGold, OnlyAmountsFromOneToTheCapAreSent)
{
	TradeWindowWorld w;
	TGoldForm gold;
	// Zero, nothing, one above the cap and a stray letter: the log is checked once after all four,
	// so one slip among them is enough to fail.
	for (const char *text : { "0", "", "10000000", "12x" }) {
		gold.AmountEditor->SetText(text);
		gold.IncreaseClick();
	}
	EXPECT_TRUE(w.money.sent.empty());
	gold.AmountEditor->SetText("250");
	gold.IncreaseClick();
	// No new text is typed between the clicks: the 250 entered for the increase serves the
	// reduction too.
	gold.ReduceClick();
	EXPECT_EQ(w.money.sent, (std::vector<std::string> { "26/1", "26/2" }));
	EXPECT_EQ(gold.Amount, 250);
}

TEST(DeveloperMissionTag, BothBoxesMustHoldWholeNumbers)
{
	TradeWindowWorld w;
	TMissionForm tags;
	// 70000 does not fit in 16 bits, so a tag must not be cut down to that size.
	tags.TagEditor->SetText("70000");
	tags.AddClick();
	EXPECT_TRUE(w.money.sent.empty()) << "no value";
	tags.ValueEditor->SetText("300");
	tags.AddClick();
	tags.DeleteClick();
	EXPECT_EQ(w.money.sent, (std::vector<std::string> { "24/1", "24/2" }));
	// Leading zeros do not make a number too long; a value past 32 bits is no number.
	w.money.sent.clear();
	// The value box is not filled again; the 300 from above still counts, and only the tag changes
	// in the two clicks that follow.
	tags.TagEditor->SetText("0000000070000");
	tags.AddClick();
	// One more than 2147483647, the largest signed 32-bit number, so the limit is that of a signed
	// value and not of an unsigned one.
	tags.TagEditor->SetText("2147483648");
	tags.AddClick();
	EXPECT_EQ(w.money.sent, (std::vector<std::string> { "24/1" }));
}

// ---- The consignment window.

class SaleMenuTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	std::unique_ptr<THobra_SaleMenu> sale = std::make_unique<THobra_SaleMenu>();
	SaleMenuTest()
	{
		// The byte is reached through a free function and belongs to no window. It is cleared
		// before and after each test, since a request left pending would silence the sending
		// buttons of the next one.
		SaleRequestByte() = 0;
		// Exactly the lowest level let through: a later test drops to 19 and is refused.
		w.money.level = 20;
		sale->Show();
	}
	~SaleMenuTest() override { SaleRequestByte() = 0; }
};

TEST_F(SaleMenuTest, TickedCellsMoveAscendingAndLoseTheirTickWhenEmptied)
{
	// The slots are held and ticked out of order, so the ascending 3, 7, 9 in the selection must
	// come from the window and not from the order of the clicks.
	for (int slot : { 7, 3, 9 })
		w.Hold(slot, RedHerb50, 2);
	for (int slot : { 7, 3, 9 })
		sale->TickBagCell(slot);
	sale->ItemsToBoxClick();
	EXPECT_EQ(w.money.sent, (std::vector<std::string> { "23/40" }));
	EXPECT_EQ(sale->Selection, (std::vector<std::uint8_t> { 3, 7, 9 }));
	// Emptying slots 3 and 7 plays a move that took only part of the selection. The refresh then
	// judges each tick by what its cell still holds.
	w.lists.Bag(3).Clear();
	w.lists.Bag(7).Clear();
	sale->RefreshCells();
	EXPECT_EQ(sale->BagCells[3]->Ticked, 0);
	EXPECT_EQ(sale->BagCells[9]->Ticked, 1) << "an item that did not move keeps its tick";
}

TEST_F(SaleMenuTest, SaleBoxCellsCarryTheValueAndWordOfTheirItems)
{
	// A null list would be dereferenced below, hence the assertion that ends the test here.
	TThing *boxed = w.lists.List(TThingList::Sale, 2);
	ASSERT_NE(boxed, nullptr);
	TItemInstance fields;
	// The two fields arrive under other names: AttrB becomes the cell's CarryA and AttrC its
	// CarryB.
	fields.AttrB = 1500;
	fields.AttrC = 9;
	boxed->AddItem(w.items.Table(), nullptr, 0, WoodSword, 1, fields);
	sale->RefreshCells();
	EXPECT_EQ(sale->BoxCells[2]->CarryA, 1500);
	EXPECT_EQ(sale->BoxCells[2]->CarryB, 9);
	boxed->Clear();
	sale->RefreshCells();
	EXPECT_EQ(sale->BoxCells[2]->CarryA, 0) << "an emptied box cell keeps no old value";
}

TEST_F(SaleMenuTest, TheSendingButtonsCheckTheLevelFirstThenThePendingRequest)
{
	sale->SendSaleClick();
	EXPECT_EQ(SaleRequestByte(), 1);
	sale->SaleManageClick();
	EXPECT_EQ(w.money.sent, (std::vector<std::string> { "23/44" })) << "one request at a time";
	// The request from above is still pending, so both reasons to refuse hold at once. The level
	// notice appearing proves that the level is looked at first.
	w.money.level = 19;
	sale->SaleManageClick();
	EXPECT_EQ(w.money.LastNotice(), "Can't use until LV20");
	// Level and pending request are both put right, so the empty selection alone keeps this click
	// from sending.
	SaleRequestByte() = 0;
	w.money.level = 20;
	sale->ItemsToBoxClick();
	EXPECT_EQ(w.money.sent.size(), 1u) << "nothing ticked, nothing sent";
}

TEST_F(SaleMenuTest, TheSaleLinkOpensTheWebSalePage)
{
	// Fired through the button itself, so its wiring to the page is tested along with the action.
	sale->SaleLinkButton->OnMouseUp();
	EXPECT_EQ(w.money.saleNetShown, 1);
	EXPECT_TRUE(w.money.sent.empty());
}

TEST_F(SaleMenuTest, GoldBoxesAndTheirArrows)
{
	// An empty gold box counts as 0: the click writes the 0 back and sends nothing.
	sale->GoldAmountEditor->SetText("");
	sale->GoldToBoxClick();
	EXPECT_EQ(sale->GoldAmountEditor->Text, "0");
	EXPECT_TRUE(w.money.sent.empty());
	sale->GoldAmountEditor->SetText("40");
	sale->GoldToBoxClick();
	EXPECT_EQ(w.money.sent, (std::vector<std::string> { "26/3" }));
	EXPECT_EQ(sale->GoldAmountEditor->Text, "0");
	// The two down arrows differ on an empty box: this one leaves it empty, while the gold box's
	// arrow below turns it into 0.
	sale->BoxAmountEditor->SetText("");
	sale->BoxAmountDownClick();
	EXPECT_EQ(sale->BoxAmountEditor->Text, "") << "the box's down arrow leaves an empty box";
	sale->GoldAmountEditor->SetText("");
	sale->GoldAmountDownClick();
	EXPECT_EQ(sale->GoldAmountEditor->Text, "0");
	// At the cap the up arrow has no effect, so a click there neither wraps round nor grows the
	// number to eight digits.
	sale->GoldAmountEditor->SetText("9999999");
	sale->GoldAmountUpClick();
	EXPECT_EQ(sale->GoldAmountEditor->Text, "9999999");
}

TEST_F(SaleMenuTest, UnsellableItemsKeepTheirTick)
{
	w.Hold(4, Letter, 1); // flag 2
	// The click is answered with the notice and the cell ends without a tick, so it adds nothing
	// to the selection.
	sale->TickBagCell(4);
	EXPECT_EQ(w.money.LastNotice(), "Can't be sold");
	EXPECT_EQ(sale->BagCells[4]->Ticked, 0);
}

// ---- The web sale listing.

class SaleNetTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	std::unique_ptr<THobra_SaleNetMenu> list = std::make_unique<THobra_SaleNetMenu>();
	SaleNetTest() { SaleRequestByte() = 0; }
	~SaleNetTest() override { SaleRequestByte() = 0; }
	// Builds a body of the byte 63, the amount as four bytes with the low one first, and then the
	// rows. It is handed straight to the list's reader without going through any dispatch of
	// messages.
	void Receive(std::int32_t amount, const std::string &records)
	{
		TradeBody body(23, Bytes({ 63 }) + Le32(amount) + records);
		list->RevWebList(body.Reader());
	}
	// A record is eight bytes long: the row, the id with its low byte first, the count, three
	// zeros and the state.
	static std::string Row(int row, std::uint16_t id, int count, int state)
	{
		return Bytes({ row }) + Le16(id) + Bytes({ count, 0, 0, 0, state });
	}
};

TEST_F(SaleNetTest, TheListAndItsStates)
{
	// The body ends with two bytes of a record that needs eight. The list must still open with the
	// whole records it got. Row 2 has no item but state 2, which shows that the state is taken
	// without one.
	Receive(1200, Row(1, RedHerb50, 3, 0) + Row(2, 0, 0, 2) + Row(4, WoodSword, 1, 3) + Bytes({ 5, 1 }));
	EXPECT_TRUE(list->Visible);
	EXPECT_EQ(list->ListedAmount, 1200);
	EXPECT_EQ(list->ItemIcons[1]->Count, 3);
	EXPECT_EQ(list->TickState[2], THobra_SaleNetMenu::kOnSale) << "an empty row on sale";
	EXPECT_EQ(list->TickBoxes[2]->PicIndex, -1);
	list->Tick(2);
	// Row 3 was not named by the list and is therefore empty.
	list->Tick(3);
	EXPECT_EQ(list->TickState[2], THobra_SaleNetMenu::kOnSale) << "a row on sale is not ticked";
	EXPECT_EQ(list->TickState[3], THobra_SaleNetMenu::kUnticked) << "nor an empty row";
	list->Tick(4);
	EXPECT_EQ(list->TickState[4], THobra_SaleNetMenu::kTicked) << "a row in competition is";
}

// Each list replaces the last whole; one without records shows the window empty.
TEST_F(SaleNetTest, AListWithoutRecordsEmptiesTheRows)
{
	// Row 1 is left on sale and row 4 gets a tick, so the next list has both kinds of mark to
	// wipe.
	Receive(1200, Row(1, RedHerb50, 3, 2) + Row(4, WoodSword, 1, 0));
	list->Tick(4);
	list->Hide();
	// The window was hidden just before, so its being visible can only come from this list. The
	// amount is signed and is kept as received, also below 0.
	Receive(-5, "");
	EXPECT_TRUE(list->Visible);
	EXPECT_EQ(list->ListedAmount, -5);
	// Rows count from 1 to 10, and the arrays are indexed by the same number.
	for (std::size_t row = 1; row <= 10; ++row) {
		EXPECT_EQ(list->ItemIcons[row]->ItemId, 0) << row;
		EXPECT_EQ(list->TickState[row], THobra_SaleNetMenu::kUnticked) << row;
	}
}

TEST_F(SaleNetTest, ARowOutsideTheListStopsTheReadingAndShowsNothing)
{
	// There are ten rows, so 11 ends the reading. Row 1 was stored before that and stays; row 2
	// comes after it and is not reached.
	Receive(5, Row(1, RedHerb50, 3, 0) + Row(11, WoodSword, 1, 0) + Row(2, WoodSword, 1, 0));
	EXPECT_FALSE(list->Visible);
	EXPECT_EQ(list->ItemIcons[1]->ItemId, RedHerb50);
	EXPECT_EQ(list->ItemIcons[2]->ItemId, 0);
}

TEST_F(SaleNetTest, GetSendsTheAmountAndTheTickedRows)
{
	Receive(0, Row(1, RedHerb50, 3, 0) + Row(3, WoodSword, 1, 0));
	list->GetClick();
	// A request is the amount in four bytes followed by one byte for each ticked row, so with
	// nothing ticked only the four zeros remain.
	EXPECT_EQ(list->Request, Le32(0)) << "nothing ticked and 0 still go";
	EXPECT_EQ(SaleRequestByte(), 3);
	list->Tick(3);
	// This click is held back by the request byte and must leave the tick alone, because the next
	// request still carries row 3.
	list->GetClick();
	EXPECT_EQ(w.money.sent, (std::vector<std::string> { "23/43" })) << "the first waits for 23/65";
	SaleRequestByte() = 0;
	list->AmountEditor->SetText("25");
	list->GetClick();
	// 25 and row 3 give the bytes 25, 0, 0, 0, 3.
	EXPECT_EQ(list->Request, Le32(25) + Bytes({ 3 }));
	// Sending clears the tick and the amount, so a further click does not ask for the same things
	// again.
	EXPECT_EQ(list->TickState[3], THobra_SaleNetMenu::kUnticked);
	EXPECT_EQ(list->AmountEditor->Text, "0");
}

TEST_F(SaleNetTest, TheAmountArrowsStopShortOfTheirBounds)
{
	// The arrows give up one step early: 1 does not fall to 0 and 9999998 does not rise to
	// 9999999. An empty box counts as 0, so the up arrow makes it 1.
	list->AmountEditor->SetText("1");
	list->AmountDownClick();
	EXPECT_EQ(list->AmountEditor->Text, "1");
	list->AmountEditor->SetText("9999998");
	list->AmountUpClick();
	EXPECT_EQ(list->AmountEditor->Text, "9999998");
	list->AmountEditor->SetText("");
	list->AmountUpClick();
	EXPECT_EQ(list->AmountEditor->Text, "1");
}

// ---- The NPC store.

class NpcStoreTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	std::unique_ptr<TZello_NpcStoreForm> store = std::make_unique<TZello_NpcStoreForm>();
	void Open(std::uint8_t kind, std::initializer_list<std::uint16_t> ids)
	{
		store->SetStoreKind(kind);
		for (std::uint16_t id : ids)
			store->AddCatalogueItem(id);
		store->Show();
	}
	// A click is two calls, the press and then the selection. The row counts from 0 here, while
	// the cart stores it counted from 1.
	void Click(std::int32_t row, bool ctrl = false)
	{
		store->ListMouseDown();
		store->ListSelect(row, ctrl);
	}
	// Lists the counts of the filled cart slots in order. A stored row of 0 means an empty slot,
	// so an empty cart gives an empty list.
	std::vector<int> Counts()
	{
		std::vector<int> counts;
		for (int i = 1; i <= 10; ++i)
			if (store->CartRow[static_cast<std::size_t>(i)] != 0) counts.push_back(store->CartIcons[static_cast<std::size_t>(i)]->Count);
		return counts;
	}
};

TEST_F(NpcStoreTest, AnEquipmentStoreTakesOnePiecePerSlotUpToTen)
{
	Open(1, { WoodSword });
	// Eleven clicks on the same row: ten fill the cart and the eleventh must be dropped without
	// harm.
	for (int i = 0; i < 11; ++i)
		Click(0);
	EXPECT_EQ(store->CartCount, 10);
	EXPECT_EQ(store->CartRow[1], 1);
	EXPECT_EQ(store->CartRow[10], 1);
}

TEST_F(NpcStoreTest, AGoodsSlotStaysBelowFifty)
{
	struct Case {
		const char *name;
		std::vector<int> adds;
		std::vector<int> counts;
	};
	// The limit bites when adding to a slot: 49 and 1 would make 50, so the 50th click opens a
	// second slot. A quantity typed at once may itself be 50 and then takes a slot of its own, as
	// after the 1; 51 is too many even for an empty cart.
	const Case cases[] {
		{ "49 clicks fill one slot", std::vector<int>(49, 1), { 49 } },
		{ "the 50th starts a second", std::vector<int>(50, 1), { 49, 1 } },
		{ "a typed 50 takes a new slot", { 1, 50 }, { 1, 50 } },
		{ "a typed 51 is not added", { 51 }, {} },
	};
	for (const Case &c : cases) {
		Open(2, { Tonic });
		store->ResetCart();
		for (int n : c.adds) {
			// The cart is filled directly here and not through a click on the list, so the row
			// must be set by hand, counted from 1.
			store->CurrentRow = 1;
			store->AddToCart(Tonic, n);
		}
		EXPECT_EQ(Counts(), c.counts) << c.name;
	}
}

TEST_F(NpcStoreTest, ACtrlClickInAGoodsStoreAsksTheQuantity)
{
	Open(2, { Tonic });
	Click(0, true);
	EXPECT_TRUE(Counts().empty());
	ASSERT_TRUE(w.money.quantity);
	// The store leaves a callback with the question, and the cart stays empty until it is called.
	// Calling it with 12 is the player's answer.
	w.money.quantity(12);
	EXPECT_EQ(Counts(), (std::vector<int> { 12 }));
}

TEST_F(NpcStoreTest, TheDiscountHalvesWhatThePurchaseNeeds)
{
	struct Case {
		bool card;
		int coins, bars;
		bool bought;
	};
	// The total is 101. Without the card two bars make 100 and fall short, and one coin more is
	// enough. With the card 49 is too little but one bar of 50 will do, so half of 101 is rounded
	// down.
	const Case cases[] { { false, 0, 2, false }, { false, 1, 2, true }, { true, 49, 0, false }, { true, 0, 1, true } };
	for (const Case &c : cases) {
		// Coins, bars or a card left from the last case would count towards this one.
		for (int slot = 1; slot <= 50; ++slot)
			w.lists.Bag(slot).Clear();
		if (c.coins != 0) w.Hold(1, Coin30000, c.coins);
		if (c.bars != 0) w.Hold(3, Bar30328, c.bars);
		if (c.card) w.Hold(2, Card34205, 1);
		w.Sent().clear();
		Open(2, { Tonic });
		Click(0);
		// The total reads 101 with the card as well: the discount changes what must be paid, not
		// the sum shown.
		ASSERT_EQ(store->Total, 101);
		store->BuyClick();
		EXPECT_EQ(!w.Sent().empty(), c.bought) << c.card << " " << c.coins << " " << c.bars;
		if (c.bought) {
			EXPECT_EQ(store->PurchaseString, Bytes({ 1, 1, 1 }));
		}
		store->Hide();
	}
}

TEST_F(NpcStoreTest, PaymentCountsBarsAsFifty)
{
	w.Hold(1, Coin30000, 7);
	w.Hold(2, Bar30328, 2);
	// 7 coins and 2 bars of 50 make 107.
	EXPECT_EQ(StorePayment(), 107);
}

TEST_F(NpcStoreTest, ARightClickEmptiesACartSlotAndAnEmptySlotChangesNothing)
{
	Open(2, { Tonic });
	Click(0);
	// Cart slots count from 1, and only the first is filled, so this click finds nothing to
	// remove.
	store->CartRightMouseUp(2);
	EXPECT_EQ(store->CartCount, 1);
	store->CartRightMouseUp(1);
	EXPECT_EQ(store->CartCount, 0);
	EXPECT_EQ(store->Total, 0);
	store->BuyClick();
	EXPECT_TRUE(w.Sent().empty()) << "an empty cart buys nothing";
	EXPECT_TRUE(store->Visible);
}

TEST_F(NpcStoreTest, TheAttributeLine)
{
	const TFItem &items = *w.items.Table();
	// The last argument only adds the level limit at the end of the line.
	EXPECT_EQ(StoreAttributeLine(items, Vest, false), "ATK: +5, Bulletproof: +3%");
	EXPECT_EQ(StoreAttributeLine(items, Vest, true), "ATK: +5, Bulletproof: +3%, Level limit:12");
	EXPECT_EQ(StoreAttributeLine(items, Tonic, false), "Heals a little") << "no effect: the description";
}

// ---- Selling to an NPC.

class SaleToNpcTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	std::unique_ptr<TZello_SaleToNpcForm> sale = std::make_unique<TZello_SaleToNpcForm>();
	SaleToNpcTest()
	{
		sale->SetSaleKind(1);
		sale->Show();
	}
};

TEST_F(SaleToNpcTest, MarkedStacksAreSoldWholeAndReleased)
{
	w.Hold(2, Tonic, 20);
	w.Hold(5, RedHerb50, 1);
	sale->CellMouseUp(5);
	sale->CellMouseUp(2);
	// 20 pieces at 7 make the whole 140, so the herb in slot 5 adds nothing to the value though it
	// is marked too.
	EXPECT_EQ(sale->SaleValue(), 140) << "a stack of 20 at 7";
	sale->OkClick();
	EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 27, 2, 0 } }));
	EXPECT_EQ(sale->SaleString, Bytes({ 27, 2, 2, 5, 1 }));
	EXPECT_TRUE(w.HeldSlots().empty());
	EXPECT_EQ(sale->SaleValue(), 0);
}

TEST_F(SaleToNpcTest, SaleRulesByBuyer)
{
	struct Case {
		std::uint8_t kind;
		std::uint16_t id;
		const char *notice; // empty: marked
	};
	const Case cases[] {
		{ 0, WoodSword, "" },
		{ 0, RedHerb50, "NPC cant accept this" },
		{ 1, WoodSword, "NPC cant accept this" },
		{ 1, RedHerb50, "" },
	};
	for (const Case &c : cases) {
		sale->SetSaleKind(c.kind);
		w.Hold(8, c.id, 1);
		// An accepted item writes no notice, so an older refusal must not be left standing for the
		// comparison.
		w.Notices().clear();
		sale->CellMouseUp(8);
		EXPECT_EQ(w.LastNotice(), c.notice) << int(c.kind) << " " << c.id;
		// 3 is the lock this window puts on a marked slot; a refused item must leave the slot at
		// 0.
		EXPECT_EQ(w.Lock(8), c.notice[0] == 0 ? 3 : 0);
		// Slot 8 serves all the cases, so its mark has to go before the next item is put there.
		sale->ReleaseSelection();
		w.lists.Bag(8).Clear();
	}
}

TEST_F(SaleToNpcTest, ClosingReleasesEveryMarkAndAnotherLockIsLeftAlone)
{
	for (int slot : { 1, 2, 3 })
		w.Hold(slot, RedHerb50, 1);
	w.Hold(4, RedHerb50, 1);
	// A lock that this window did not set: the click below must not take the slot over, nor the
	// closing free it.
	w.lists.SlotState(4).LockCode = 5;
	for (int slot : { 1, 2, 3, 4 })
		sale->CellMouseUp(slot);
	// Pressing and clicking again on a marked cell must not count it twice: slots 1, 2 and 3 make
	// 3, and slot 4 is not among them.
	sale->CellRightMouseDown(2);
	sale->CellMouseUp(2);
	EXPECT_EQ(sale->MarkedCount, 3);
	sale->Hide();
	// An entry is the slot and its lock code, so only slot 4 with its lock of 5 remains held.
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "4:5" }));
	EXPECT_EQ(w.money.holdsReleased, 1) << "the NPC's event goes on";
}

// The store and the sale window take clicks over their whole rectangle, also where their
// pictures end short of the frame (a pixel test would answer no there).
class StoreHitTest : public testkit::PicCacheTest {
protected:
	StoreHitTest() { SetPicCache(&cache); }
	// The cache belongs to the fixture and dies with it, so the global pointer is cleared first.
	~StoreHitTest() override { SetPicCache(nullptr); }
	TradeWindowWorld w;
};

TEST_F(StoreHitTest, TheStoreAndTheSaleWindowTakeTheirWholeRectangle)
{
	// Pictures of 8 x 8 are far smaller than the windows: the point at 4,4 lies on the picture and
	// the last corner beyond it.
	for (const char *name : { "Form_ThingStore_1", "Form_SaleThing_1" })
		dir.Write(std::string("menu/skins/default/") + name + ".bmp", testkit::SolidBmp(8, 8, { 200, 160, 40 }));
	TZello_NpcStoreForm store;
	TZello_SaleToNpcForm sale;
	for (TJarvo_GrBasic *window : std::initializer_list<TJarvo_GrBasic *> { &store, &sale }) {
		SCOPED_TRACE(window->PicName);
		window->PicIndex = cache.GetPicIndex(window->PicName); // as its first drawing finds it
		// With no picture found, the far corner would say nothing about the difference between the
		// rectangle and the pixels.
		ASSERT_NE(window->PicIndex, -1);
		EXPECT_TRUE(window->PtIn(window->Left + 4, window->Top + 4));
		// The last column and row still belong to the window, while one pixel left of its edge
		// does not.
		EXPECT_TRUE(window->PtIn(window->Left + window->Width - 1, window->Top + window->Height - 1)) << "past the picture";
		EXPECT_FALSE(window->PtIn(window->Left - 1, window->Top));
	}
}

} // namespace
} // namespace orvel::test
