// The player and furniture trade windows: offers built from bag slots (placement, the
// checks, removal), the requests they send, the partner's offer, and the ways of closing
// and hiding them.
#include "TradeWindowKit.h"

#include "features/trade/Zello_TradeItemForm.h"
#include "features/trade/Zello_TradeUtensilForm.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::test {
namespace {

// Both fixtures enter this id in the store under the name "Trader" before they open a trade. The
// order matters, because an id the store doesn't know, such as 4040, opens nothing.
constexpr std::int32_t kPartner = 2001;

// Each test starts with a trade already open with kPartner. The world is declared before the form,
// so it exists when the form is built and is destroyed after it.
class TradeItemTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	std::unique_ptr<TZello_TradeItemForm> trade = std::make_unique<TZello_TradeItemForm>();
	TradeItemTest()
	{
		w.store.players[kPartner] = "Trader";
		trade->OpenTrade(kPartner);
	}
	// A press and a release on the same bag cell.
	void Offer(int slot)
	{
		// Both halves are needed: the release is judged against the cell that was pressed, so a
		// press on one cell and a release on another can have a different outcome.
		trade->CellMouseDown(slot);
		trade->CellMouseUp(slot);
	}
	// Returns the cells of the own offer that hold an item, in ascending order. Cells count from 1
	// to 20, and an item larger than one cell shows up once, at its anchor: a 2 x 2 crate at 1 and
	// herbs at 3 give { 1, 3 }.
	std::vector<int> Anchors()
	{
		std::vector<int> anchors;
		for (int k = 1; k <= 20; ++k)
			if (trade->OwnOffer[static_cast<std::size_t>(k)].ItemId != 0) anchors.push_back(k);
		return anchors;
	}
};

// The grid is four rows of five cells, numbered from 1 row by row, and an anchor of 0 means that
// the piece doesn't fit. A 2 x 2 piece at 1 covers 1, 2, 6 and 7, so the next 1 x 1 goes to 3. A
// piece may not run over the end of a row, which is why five-wide pieces land on 1, 6, 11 and 16.
TEST(TradeFirstFit, AnchorsOfTheOfferGrid)
{
	struct Case {
		const char *name;
		std::vector<std::pair<int, int>> placed; // w x h, in order
		std::vector<int> anchors;
	};
	const Case cases[] {
		{ "a 2 x 2 then a 1 x 1", { { 2, 2 }, { 1, 1 } }, { 1, 3 } },
		{ "five wide only at the row starts", { { 5, 1 }, { 5, 1 }, { 5, 1 }, { 5, 1 }, { 5, 1 } }, { 1, 6, 11, 16, 0 } },
		{ "four 2 x 2 fill the pairs of rows, a fifth is refused",
		    { { 2, 2 }, { 2, 2 }, { 2, 2 }, { 2, 2 }, { 2, 2 } }, { 1, 3, 11, 13, 0 } },
		{ "four down only in row 1", { { 1, 4 }, { 1, 4 }, { 1, 4 }, { 1, 4 }, { 1, 4 }, { 1, 4 } },
		    { 1, 2, 3, 4, 5, 0 } },
		{ "too wide or too tall never fits", { { 6, 1 }, { 1, 5 } }, { 0, 0 } },
	};
	for (const Case &c : cases) {
		// One entry more than the 20 cells, because index 0 is left unused and 0 can then stand
		// for "no place".
		std::array<std::int32_t, 21> cells {};
		std::vector<int> got;
		for (const auto &[wd, ht] : c.placed) {
			const int k = FirstFitAnchor(cells, 4, wd, ht);
			got.push_back(k);
			// The finder gets the occupied cells from the caller, so the test marks each placed
			// footprint itself before the next search. An anchor of 3 with a 2 x 2 piece marks 3,
			// 4, 8 and 9. A refused piece has k == 0 and marks nothing.
			for (int y = 0; k != 0 && y < ht; ++y)
				for (int x = 0; x < wd; ++x)
					cells[static_cast<std::size_t>(k + y * 5 + x)] = k;
		}
		EXPECT_EQ(got, c.anchors) << c.name;
	}
}

// The crate is offered first and takes cells 1, 2, 6 and 7, so the herbs get anchor 3. The offer
// then lists bag slot 4 (anchor 1) before slot 2 (anchor 3), although 2 is the lower slot.
TEST_F(TradeItemTest, AnOfferedStackIsLockedAndSentWithTheGold)
{
	w.Hold(2, RedHerb50, 5);
	w.Hold(4, Crate2x2, 1);
	Offer(4);
	Offer(2);
	EXPECT_EQ(Anchors(), (std::vector<int> { 1, 3 })) << "the crate at 1, the herbs beside it";
	EXPECT_EQ(trade->OwnOffer[3].Count, 5) << "the whole stack";
	// Each entry reads slot, colon, lock value. The list goes by bag slot and not by the order of
	// offering.
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "2:2", "4:2" }));
	trade->OwnGoldEditor->SetText("100");
	trade->OkClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 2, 0 } }));
	EXPECT_EQ(trade->OfferString, (std::vector<std::uint8_t> { 4, 2 })) << "in anchor order";
	EXPECT_EQ(trade->Confirmed, 1);
	EXPECT_FALSE(trade->OkButton->Visible);
	w.Hold(7, WoodSword, 1);
	Offer(7);
	EXPECT_EQ(w.Lock(7), 0) << "a confirmed offer takes nothing more";
}

// A refused OK must leave the offer unconfirmed, or the second press on the same window could send
// nothing. The empty gold field is written back as "0", and the request goes out even with no item
// and no gold on offer.
TEST_F(TradeItemTest, GoldBeyondThePurseIsRefusedAndAnEmptyFieldIsZero)
{
	trade->OwnGoldEditor->SetText("1001");
	trade->OkClick();
	EXPECT_EQ(w.Notices().back(), (ShownText { "Not enough gold", 1200 }));
	EXPECT_TRUE(w.Sent().empty());
	trade->OwnGoldEditor->SetText("");
	trade->OkClick();
	EXPECT_EQ(trade->OwnGoldEditor->Text, "0");
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 2, 0 } }));
}

// Slots 2 and 3 hold the same item id. Pressing 2 and releasing on 3 offers neither stack.
// Pressing 2 and releasing on the sword in 5 does make an offer, of slot 5 and not of the pressed
// slot.
TEST_F(TradeItemTest, AReleaseOnAnotherCellOfTheSameItemAddsNothing)
{
	w.Hold(2, RedHerb50, 5);
	w.Hold(3, RedHerb50, 4);
	w.Hold(5, WoodSword, 1);
	trade->CellMouseDown(2);
	trade->CellMouseUp(3);
	EXPECT_TRUE(Anchors().empty());
	trade->CellMouseDown(2);
	trade->CellMouseUp(5);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "5:2" })) << "the released cell's item goes";
}

// The crate is anchored at 1 and covers 1, 2, 6 and 7, so a click on 7 has to be led back to the
// anchor. Taking it back must clear all four cells, the bag slot's lock and the count together, or
// a later offer would find cells taken by nothing.
TEST_F(TradeItemTest, ARightClickTakesAnItemBack)
{
	w.Hold(2, Crate2x2, 1);
	Offer(2);
	trade->OfferCellRightMouseUp(7) /* a cell the crate covers */;
	EXPECT_TRUE(Anchors().empty());
	EXPECT_TRUE(w.HeldSlots().empty());
	EXPECT_EQ(trade->OfferCount, 0);
	EXPECT_EQ(trade->OwnCells, (std::array<std::int32_t, 21> {}));
}

// The offer grid is five wide and four high, so a 6 x 1 and a 1 x 5 piece can't be placed even
// when it is empty. The sword is turned down for its forge level: with level 0 it can be offered,
// as other tests here do.
TEST_F(TradeItemTest, RefusedItems)
{
	struct Case {
		std::uint16_t id;
		std::uint8_t forge;
		const char *notice;
	};
	const Case cases[] {
		{ Pole6x1, 0, "Can't sell directly, too big!" },
		{ Rack1x5, 0, "Can't sell directly, too big!" },
		{ WorkTable, 0, "Not an item" },
		{ WoodSword, 3, "Can't trade this" }, // forged
	};
	for (const Case &c : cases) {
		w.Hold(9, c.id, 1);
		w.lists.Bag(9).ForgeLevel = c.forge;
		// Cleared for each case, so that the notice read below can't be one left by the case
		// before, which for the second pole-sized piece would have the same text.
		w.Notices().clear();
		Offer(9);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.id;
		EXPECT_EQ(w.Lock(9), 0) << c.id;
		// The slot is emptied before the next case puts another item into it.
		w.lists.Bag(9).Clear();
		w.lists.RefreshCells();
	}
}

// The trade button needs two things, the partner's offer and the own OK, and its visibility is
// brought up to date in Draw. That is why the test draws after each change before it looks at the
// button.
TEST_F(TradeItemTest, ThePartnersOfferMakesTradePossibleOnceConfirmed)
{
	trade->PartnerOffer[1].AddItem(w.items.Table(), nullptr, 0, RedHerb50, 3, {});
	trade->PartnerOfferArrived = 1;
	trade->Draw();
	EXPECT_FALSE(trade->TradeButton->Visible) << "not before OK";
	trade->OkClick();
	// Takes the OK request off the list, so that the check after TradeClick sees the trade request
	// alone.
	w.TakeSent();
	trade->Draw();
	EXPECT_TRUE(trade->TradeButton->Visible);
	trade->TradeClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 3, 0 } }));
	// Trading and cancelling send the same { 25, 3, 0 }. Action tells them apart: 1 here, 2 after
	// CloseTrade.
	EXPECT_EQ(trade->Action, 1);
}

TEST_F(TradeItemTest, TradeNeedsRoomForThePartnersOffer)
{
	// The bag full of crates (ten of them cover all 50 cells), one given away.
	for (int slot : { 1, 3, 11, 13, 21, 23, 31, 33, 41, 43 })
		w.Hold(slot, Crate2x2, 1);
	// The crates take columns 1 to 4 in all ten rows, and these one-cell herbs fill column 5, so
	// no cell of the bag is open.
	for (int slot : { 5, 10, 15, 20, 25, 30, 35, 40, 45, 50 })
		w.Hold(slot, RedHerb50, 1);
	Offer(1);
	trade->PartnerOffer[1].AddItem(w.items.Table(), nullptr, 0, WoodSword, 1, {});
	trade->TradeClick();
	EXPECT_EQ(w.Notices().back(), (ShownText { "Can't trade, inventory full", 2000 }));
	EXPECT_TRUE(w.Sent().empty()) << "what is given away still counts as occupying";
}

// Hiding and closing are different ends. Hide keeps the locks and sends nothing, and a CloseTrade
// that follows still has to cancel and release. Both rounds must therefore reach the same final
// state, whether the window was visible or already hidden when CloseTrade ran.
TEST_F(TradeItemTest, ClosingCancelsAndReleasesTheSlotsWhileHidingLeavesThemToTheResult)
{
	for (const bool byHide : { false, true }) {
		// The round before ended in CloseTrade, so each round opens the trade anew.
		trade->OpenTrade(kPartner);
		w.Hold(2, RedHerb50, 5);
		w.Hold(4, WoodSword, 1);
		Offer(2);
		Offer(4);
		trade->PartnerOffer[1].AddItem(w.items.Table(), nullptr, 0, RedHerb50, 3, {});
		w.TakeSent();
		if (byHide) {
			trade->Hide(); // Escape and the hide groups
			EXPECT_FALSE(trade->Visible);
			EXPECT_TRUE(w.Sent().empty()) << "hiding sends no cancel";
			EXPECT_EQ(w.HeldSlots().size(), 2u) << "the offered slots stay locked";
		}
		trade->CloseTrade(); // a close button, or the trade manager on the next result
		EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 3, 0 } })) << byHide;
		EXPECT_EQ(trade->Action, 2);
		EXPECT_TRUE(w.HeldSlots().empty()) << byHide;
		EXPECT_FALSE(trade->Visible);
		EXPECT_EQ(trade->OwnOffer[1].ItemId, 0);
		EXPECT_EQ(trade->PartnerOffer[1].ItemId, 0);
		EXPECT_EQ(trade->OfferCount, 0);
	}
}

// The fixture has already opened a trade, so it is closed first. Otherwise the window would be
// visible whatever the unknown id did.
TEST_F(TradeItemTest, AnUnknownPartnerOpensNothing)
{
	trade->CloseTrade();
	trade->OpenTrade(4040);
	EXPECT_FALSE(trade->Visible);
}

// ---- The furniture trade.

class TradeUtensilTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	std::unique_ptr<TZello_TradeUtensilForm> trade = std::make_unique<TZello_TradeUtensilForm>();
	TradeUtensilTest()
	{
		w.store.players[kPartner] = "Trader";
		// This window is opened by a message and not by a call: code 40 followed by the partner's
		// id in four bytes.
		Receive(Bytes({ 40 }) + Le32(kPartner));
	}
	// Feeds one message to the window. The first byte picks the branch: 40 opens, 41 brings the
	// partner's offer and 42 a result.
	void Receive(const std::string &bytes)
	{
		TradeBody body(25, bytes);
		trade->RevTradeUtensil(body.Reader());
	}
};

// A release alone marks a piece here, with no press before it. The body is 25 and 41, the gold in
// four bytes, low byte first, then the marked bag slots, so 250 gold and slot 3 end it. Unlike in
// the item trade, the trade button shows right after OK, without an offer from the partner or a
// Draw.
TEST_F(TradeUtensilTest, FurnitureIsMarkedInPlaceAndOfferedOnce)
{
	w.Hold(3, WorkTable, 1);
	w.Hold(6, RedHerb50, 2);
	trade->CellMouseUp(6);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Can't trade in this mode", 2000 }));
	trade->CellMouseUp(3);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "3:2" }));
	trade->OwnGoldEditor->SetText("250");
	trade->OkClick();
	trade->OkClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 41, 0 } })) << "the second press finds the offer sent";
	EXPECT_EQ(trade->OfferString, Bytes({ 25, 41 }) + Le32(250) + Bytes({ 3 }));
	EXPECT_TRUE(trade->TradeButton->Visible);
}

// The same click marks and releases, so the count has to go back to 0 together with the lock.
TEST_F(TradeUtensilTest, AMarkClickedAgainIsReleased)
{
	w.Hold(3, WorkTable, 1);
	trade->CellMouseUp(3);
	trade->CellMouseUp(3);
	EXPECT_TRUE(w.HeldSlots().empty());
	EXPECT_EQ(trade->MarkedCount, 0);
}

// A piece takes nine bytes after the gold: the id in two, a value in four, a word in two and one
// byte of damage. The value is signed, as the -35 shows.
TEST_F(TradeUtensilTest, ThePartnersPiecesShowOneEachAndPiecesWithNoRoomAreDropped)
{
	Receive(Bytes({ 41 }) + Le32(700) + Le16(Crate2x2) + Le32(-35) + Le16(812) + Bytes({ 4 }));
	EXPECT_EQ(trade->PartnerGoldEditor->Text, "700");
	EXPECT_EQ(trade->PartnerIcons[1]->ItemId, Crate2x2);
	EXPECT_EQ(trade->PartnerIcons[1]->Width, 66);
	EXPECT_EQ(trade->PartnerIcons[1]->CarryA, -35) << "the record's value";
	EXPECT_EQ(trade->PartnerIcons[1]->CarryB, 812) << "the record's word 1";
	EXPECT_EQ(trade->PartnerIcons[1]->Damage, 4);
	// Opening again empties the partner's grid. With the crate still in it, fifty herbs would not
	// fit.
	Receive(Bytes({ 40 }) + Le32(kPartner));
	std::string many = Bytes({ 41 }) + Le32(0);
	// One herb more than the grid's fifty cells, and then a table, so two pieces are left without
	// room.
	for (int i = 0; i < 51; ++i)
		many += Le16(RedHerb50) + Le32(0) + Le16(0) + Bytes({ 0 });
	many += Le16(WorkTable) + Le32(0) + Le16(0) + Bytes({ 0 });
	w.TakeSent();
	// Earlier steps may have left notices, so the count is taken just before the message and
	// compared afterwards.
	const std::size_t notices = w.Notices().size();
	Receive(many);
	EXPECT_EQ(trade->PartnerIcons[50]->ItemId, RedHerb50) << "fifty pieces fill the grid";
	EXPECT_EQ(w.Notices().size(), notices) << "the pieces left over are dropped silently";
	EXPECT_TRUE(w.Sent().empty()) << "and the trade goes on";
	EXPECT_TRUE(trade->Visible);
	EXPECT_EQ(trade->Action, 0);
}

// Each round opens the trade and marks a slot again, because a result closes the window and
// releases the slots. The body is just 42 and the result code.
TEST_F(TradeUtensilTest, ResultsShowTheirNoticeAndClose)
{
	struct Case {
		int code;
		ShownText notice;
	};
	const Case cases[] {
		{ 3, { "Trade cancelled", 3000 } },
		{ 4, { "Trade complete", 3000 } },
		{ 9, { "Target space is low", 3000 } },
		{ 13, { "Target's trade opted out", 3000 } },
		{ 15, { "Trade interrupt", 1000 } },
	};
	for (const Case &c : cases) {
		Receive(Bytes({ 40 }) + Le32(kPartner));
		w.Hold(3, WorkTable, 1);
		trade->CellMouseUp(3);
		// Drops whatever was sent so far, so that the empty list below speaks for the result
		// alone.
		w.TakeSent();
		Receive(Bytes({ 42, c.code }));
		EXPECT_EQ(w.Notices().back(), c.notice) << c.code;
		EXPECT_FALSE(trade->Visible);
		EXPECT_TRUE(w.HeldSlots().empty()) << c.code;
		EXPECT_TRUE(w.Sent().empty()) << "a result is not answered with a cancel";
	}
}

// This differs from the item trade, where Hide leaves the offered slots locked until CloseTrade.
TEST_F(TradeUtensilTest, HidingReleasesTheSlotsAndSendsNothing)
{
	w.Hold(3, WorkTable, 1);
	trade->CellMouseUp(3);
	w.TakeSent();
	trade->Hide(); // Escape and the hide groups
	EXPECT_TRUE(w.Sent().empty()) << "only the close buttons cancel";
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST_F(TradeUtensilTest, APartnerWithAStallLeavesTheNameEmpty)
{
	// The constructor opened the trade before there was a stall, so the opening is received a
	// second time with the stall in place.
	w.store.stallOwner = kPartner;
	Receive(Bytes({ 40 }) + Le32(kPartner));
	EXPECT_TRUE(trade->Visible);
	EXPECT_EQ(trade->PartnerNameEditor->Text, "");
	EXPECT_EQ(w.Notices().back(), (ShownText { "Target is setting stall", 2000 }));
}

} // namespace
} // namespace orvel::test
