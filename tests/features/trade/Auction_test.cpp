// Tests of the auction house: the slot state in both branch layouts, the sell and bid
// checks, the unit price, the answers and the log file.
#include "TradeTestKit.h"

#include <cstring>

#include "features/trade/Ruvo_AuctionManage.h"
#include "items/windows/ItemWindowTestSupport.h"
#include "items/windows/StoreTestSupport.h"
#include "items/windows/Ruvo_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel::test {
namespace {

// These tests play the server and the player against the auction manager. Message bytes go in
// through Receive, where the first byte picks the kind: 0 a slot's state, 1 the answer to a sale,
// 2 a bid on the own item, 4 the release of a bag cell, 5 a result. Button handlers are called
// directly. The outcome is read from the slots and windows, from what the fake host recorded
// (notices, chat, sent messages, bag locks) and from the log file. Slots are numbered 1 to 3.
constexpr std::uint16_t kSword = 1001, kHerb = 2001, kBlueHerb = 2002;

class AuctionTest : public TradeTest {
protected:
	// The items are set up before the manager is built. Later tests count on the five herbs in bag
	// cell 2 and on the 1000 gold.
	void SetUp() override
	{
		TradeTest::SetUp();
		UseItems({ TradeItem(kSword, "Sword", 1), TradeItem(kHerb, "Herb"), TradeItem(kBlueHerb, "Blue Herb") });
		auction = std::make_unique<TRuvo_AuctionManage>();
		host.bag[2] = { kHerb, 5 };
		host.gold = 1000;
	}
	// The manager goes first, while the set-up of the base class is still in place.
	void TearDown() override
	{
		auction.reset();
		TradeTest::TearDown();
	}
	void Receive(std::string bytes)
	{
		TradeBody body(95, std::move(bytes));
		auction->ReceiveMessage(body.Reader());
	}
	// 95/0 of slot 1 on branch 1: the item block, then the queue count and its ids.
	static std::string Branch1Slot(std::uint8_t queueCount, std::initializer_list<std::uint16_t> queue)
	{
		// Kind 0, slot 1, state 1, with seller 4242, price 500 and 30 remaining.
		std::string b = Bytes({ 0, 1, 1, 0 }) + Le32(4242) + Le32(500) + Le32(0) + Bytes({ 30 });
		std::string item = Le16(kSword) + Bytes({ 2 });
		// The item block has a fixed 28 bytes: a 2-byte id, a count and zeros. Without the padding
		// the queue count would be read from the wrong place.
		item.resize(28, '\0');
		b += item + Bytes({ queueCount });
		for (std::uint16_t id : queue)
			b += Le16(id);
		return b;
	}
	std::unique_ptr<TRuvo_AuctionManage> auction;
};

TEST_F(AuctionTest, SlotStateOnBranchOne)
{
	// The count says 9 but five ids follow: the reader takes at most five and still keeps the 9.
	// Index 0 of Queue is unused.
	Receive(Branch1Slot(9, { kHerb, kBlueHerb, kHerb, kBlueHerb, kHerb }));
	// The reference stays good through the later messages, which change the slot in place.
	const TRuvo_AucInlet &s = *auction->Slot(1);
	EXPECT_EQ(s.SellerId, 4242);
	EXPECT_EQ(s.Price, 500);
	EXPECT_EQ(s.Remaining, 30);
	EXPECT_EQ(s.ItemImage->ItemId, kSword);
	EXPECT_EQ(s.ItemImage->Count, 2);
	EXPECT_EQ(s.QueueCount, 9);
	EXPECT_EQ(s.Queue, (std::array<std::uint16_t, 6> { 0, kHerb, kBlueHerb, kHerb, kBlueHerb, kHerb }));
	// A count of 2 reads two ids; places 3..5 stay empty.
	Receive(Branch1Slot(2, { kBlueHerb, kHerb }));
	EXPECT_EQ(s.Queue, (std::array<std::uint16_t, 6> { 0, kBlueHerb, kHerb, 0, 0, 0 }));
	// State 0 empties the slot but keeps the queue count.
	Receive(Bytes({ 0, 1, 0 }));
	EXPECT_EQ(s.State, 0u);
	EXPECT_EQ(s.ItemImage->ItemId, 0);
	EXPECT_EQ(s.QueueCount, 2);
	EXPECT_EQ(s.Queue, (std::array<std::uint16_t, 6> {}));
}

TEST_F(AuctionTest, SlotStateOnOtherBranchesCarriesTheBidderName)
{
	host.server = 1002;
	// This layout has the price, a name with its length in front, then the remaining time. It
	// carries no seller id, so SellerId stays 0.
	std::string b = Bytes({ 0, 2, 1 }) + Le32(700) + Bytes({ 16 }) + "ABCDEFGHIJKLMNOP" + Bytes({ 9 });
	std::string item = Le16(kSword) + Bytes({ 1 });
	item.resize(28, '\0');
	Receive(b + item + Bytes({ 0 }));
	const TRuvo_AucInlet &s = *auction->Slot(2);
	EXPECT_EQ(s.Price, 700);
	// 14 of the 16 characters are kept, but all 16 are consumed, as the 9 read after them shows.
	EXPECT_EQ(s.TopBidderName, "ABCDEFGHIJKLMN");
	EXPECT_EQ(s.Remaining, 9);
	EXPECT_EQ(s.SellerId, 0);
	// Off branch 1 every button answers the branch notice.
	auction->Slot(2)->SellClick();
	auction->Slot(1)->BidClick();
	EXPECT_EQ(host.notices.size(), 2u);
	EXPECT_EQ(host.LastNotice(), "Go to branch 1 for ");
}

TEST_F(AuctionTest, SlotsOutsideOneToThreeAndShortBodies)
{
	// Slots 4 and 0 do not exist, so a state and a sale answer for them are dropped without a
	// notice.
	Receive(Bytes({ 0, 4, 1, 0 }));
	Receive(Bytes({ 1, 0, 1 }));
	EXPECT_TRUE(host.notices.empty());
	// A body cut inside its fields keeps what it reached.
	Receive(Bytes({ 0, 1, 1, 0 }) + Le32(99));
	EXPECT_EQ(auction->Slot(1)->SellerId, 99);
	EXPECT_EQ(auction->Slot(1)->Price, 0);
}

// The sell button turns into the cancel button while the player's own item waits in the
// slot, and hides once a bidder holds it; the press follows the face drawn last.
TEST_F(AuctionTest, TheSellButtonFollowsTheOwnItem)
{
	TRuvo_AucInlet &s = *auction->Slot(1);
	TJarvo_FixedButton &b = *s.SellButton;
	struct Case {
		std::uint8_t position;
		std::int32_t bidder;
		bool shown;
		const char *face, *hint, *asked;
	};
	// Position 0 means no own item, 1 the item now in the slot, and higher ones wait in the queue.
	// Bidder 77 holds the item in the slot, so he hides the button at position 1 but not at
	// position 3, where the sale can still be cancelled.
	const Case cases[] {
		{ 0, 0, true, "btn_Auc_1", "Sell an item", "" },
		{ 1, 0, true, "Btn_Cancel_7", "Cancel Sale", "Cancel [ ] auction?" },
		{ 3, 77, true, "Btn_Cancel_7", "Cancel Sale", "Cancel [ ] auction?" },
		{ 1, 77, false, "btn_Auc_1", "Sell an item", "" },
	};
	for (const Case &c : cases) {
		s.OwnPosition = c.position;
		s.TopBidderId = c.bidder;
		auction->Draw();
		// A second draw with nothing changed must leave the same face, hint and visibility.
		auction->Draw();
		EXPECT_EQ(b.Visible, c.shown) << int(c.position);
		EXPECT_EQ(b.PicName, c.face) << int(c.position);
		EXPECT_EQ(b.Hint, c.hint) << int(c.position);
		host.asked.clear();
		// A press on the sell face can open the sell window, so it is closed before each press.
		auction->SellForm->Hide();
		b.OnMouseUp();
		EXPECT_EQ(host.asked, c.asked) << int(c.position);
	}
}

TEST_F(AuctionTest, UnitPriceTable)
{
	struct Case {
		std::int64_t bid, count;
		const char *text;
	};
	// At most two decimals, cut and not rounded, with zeros at the end dropped: 10/4 gives 2.5 and
	// 1/3 gives 0.33. 29/100 gives 0.28, as cutting does when 0.29 * 100 comes out just under 29
	// in a double. A count of 0 gives the bid itself.
	const Case cases[] = { { 2500, 2, "1250" }, { 25, 2, "12.5" }, { 1205, 100, "12.05" }, { 1, 4, "0.25" },
		{ 1, 3, "0.33" }, { 10, 4, "2.5" }, { 115, 100, "1.14" }, { 29, 100, "0.28" }, { 0, 1, "0" },
		{ 501, 0, "501" } };
	for (const Case &c : cases)
		EXPECT_EQ(AuctionUnitPrice(c.bid, c.count), c.text) << c.bid << "/" << c.count;
}

TEST_F(AuctionTest, SellWindowQueueLimitAndPrices)
{
	auction->Slot(1)->State = 0;
	auction->Slot(1)->SellClick();
	TRuvo_AucSellForm &sell = *auction->SellForm;
	ASSERT_TRUE(sell.Visible);
	EXPECT_EQ(sell.PriceEditor->Text, "1");
	sell.PickItem(2);
	EXPECT_EQ(auction->OfferBagSlot, 2);
	// Picking marks the bag cell as pending; the last check of this test sees the mark gone after
	// a send.
	EXPECT_EQ(host.pending[2], 27);
	struct Case {
		std::uint8_t queue;
		const char *price;
		bool sends;
	};
	const Case cases[] = { { 198, "300", false }, { 197, "0", false }, { 199, "9999999", false }, { 197, "300", true },
		{ 199, "300", true } };
	for (const Case &c : cases) {
		host.sent.clear();
		// A send sets the price back to 1 and releases the cell, so each case picks the item and
		// types its price again.
		sell.PickItem(2);
		auction->Slot(1)->QueueCount = c.queue;
		sell.PriceEditor->SetText(c.price);
		sell.OkClick();
		EXPECT_EQ(!host.sent.empty(), c.sends) << int(c.queue) << " " << c.price;
	}
	EXPECT_EQ(auction->Slot(1)->OwnPrice, 300);
	EXPECT_EQ(sell.PriceEditor->Text, "1");
	EXPECT_EQ(host.pending[2], 0);
}

TEST_F(AuctionTest, ATacticsBagStillFilledAsksToBeClearedInTheDialogueBox)
{
	constexpr std::uint16_t kTacticsBag = 25154;
	UseItems({ TradeItem(kTacticsBag, "Tactics Bag") });
	// Stops the test before the store host is installed, so a failure here cannot leave the global
	// pointer set.
	ASSERT_TRUE(TFItem::IsTacticsBag(kTacticsBag));
	FakeStoreHost store;
	SetStoreWindowHost(&store);
	// bagContents of 1 marks the bag as still filled, which is what blocks the offer.
	host.bag[3] = { .id = kTacticsBag, .count = 1, .bagContents = 1 };
	auction->Slot(1)->SellClick();
	auction->SellForm->PickItem(3);
	EXPECT_EQ(store.dialogue, (std::vector<ShownText> { { "Clear and close Tactics Bag", 1500 } }));
	EXPECT_TRUE(host.notices.empty());
	EXPECT_EQ(auction->OfferBagSlot, 0);
	// The store host is a local object, so its pointer must be cleared before the test returns.
	SetStoreWindowHost(nullptr);
}

TEST_F(AuctionTest, SellAnswerLocksTheBagCell)
{
	// Slot 1, queue position 2, bag cell 2. The cell stays locked with 6 until a message of kind 4
	// names it.
	Receive(Bytes({ 1, 1, 2, 2 }) + Le32(0));
	EXPECT_EQ(auction->Slot(1)->OwnPosition, 2);
	EXPECT_EQ(host.lock[2], 6);
	EXPECT_EQ(host.LastNotice(), "Auction accepted");
	Receive(Bytes({ 4, 2 }));
	EXPECT_EQ(host.lock[2], 0);
	// Position 0 means that the item was not taken into the queue.
	Receive(Bytes({ 1, 1, 0 }));
	EXPECT_EQ(host.LastNotice(), "Max queue. Try again later");
}

TEST_F(AuctionTest, BidChecks)
{
	Receive(Branch1Slot(0, {}));
	TRuvo_AucInlet &slot = *auction->Slot(1);
	slot.BidClick();
	TRuvo_AucBidForm &bid = *auction->BidForm;
	ASSERT_TRUE(bid.Visible);
	// The window suggests one more than the price: 500 gives 501.
	EXPECT_EQ(bid.BidEditor->Text, "501");
	bid.BidEditor->SetText("500");
	bid.OkClick();
	EXPECT_EQ(host.LastNotice(), "Can't bid lower");
	bid.BidEditor->SetText("1001");
	bid.OkClick();
	EXPECT_EQ(host.LastNotice(), "Not enough gold");
	// The bid is still 1001, too much for the gold, yet the notice is about the bag: free space is
	// checked before gold.
	host.freeSlots = 0;
	bid.OkClick();
	EXPECT_EQ(host.notices.back(), (std::pair<std::string, std::int32_t> { "Make sure to have 1 slot", 1200 }));
	host.freeSlots = 5;
	// Exactly the gold at hand is allowed.
	bid.BidEditor->SetText("1000");
	bid.OkClick();
	// One entry for the whole test, so none of the refused presses sent anything.
	EXPECT_EQ(host.sent, (std::vector<std::string> { "95/2" }));
	EXPECT_FALSE(bid.Visible);
	// The own item, and a bid already the highest, are refused.
	slot.SellerId = host.id;
	slot.BidClick();
	EXPECT_EQ(host.LastNotice(), "Can't bid on your item");
	// Another seller, so that the next refusal can come only from the bidder check.
	slot.SellerId = 1;
	slot.TopBidderId = host.id;
	slot.BidClick();
	EXPECT_EQ(host.LastNotice(), "You've bid on this item");
}

TEST_F(AuctionTest, OwnItemBidFollowsThePriceAndHidesTheCancel)
{
	Receive(Branch1Slot(0, {}));
	TRuvo_AucInlet &slot = *auction->Slot(1);
	slot.OwnPosition = 1;
	auction->Draw();
	EXPECT_TRUE(slot.SellButton->Visible);
	EXPECT_EQ(slot.SellButton->Hint, "Cancel Sale");
	// Bidder 88 raises the price to 650. As the own item stands at position 1, its OwnPrice
	// follows, and the next draw hides the cancel button.
	Receive(Bytes({ 2, 1 }) + Le32(88) + Le32(650) + Bytes({ 12 }));
	EXPECT_EQ(slot.OwnPrice, 650);
	auction->Draw();
	EXPECT_FALSE(slot.SellButton->Visible);
}

// 2008-03-07 21:05:09 as a date-time.
constexpr double kResultTime = 39514.0 + (21 * 3600 + 5 * 60 + 9) / 86400.0;

std::string TimeBytes(double v)
{
	// The message carries the date-time as the 8 raw bytes of a double; memcpy copies them without
	// an aliasing problem.
	std::string s(8, '\0');
	std::memcpy(s.data(), &v, 8);
	return s;
}

TEST_F(AuctionTest, ResultLinesGoToTheLogFile)
{
	// The first result is stamped with this clock, as the time in its message is 0. Further down
	// the clock is 0 and the message holds the time, so each line shows which of the two was used.
	host.now = kResultTime;
	dir.Write("User/7Auc.Dat", "older line\r\n");
	// A result before the window was opened keeps the lines it did not load.
	Receive(Bytes({ 5, 1 }) + TimeBytes(0) + Bytes({ 2 }) + Le32(5000) + Le16(kSword));
	const std::string gap(46, ' ');
	EXPECT_EQ(dir.Read("User/7Auc.Dat"), "older line\r\n2008/03/07  21:05:09" + gap + "Bid won: Swordx2, Spent 5000Gold\r\n");
	ASSERT_EQ(host.chat.size(), 1u);
	EXPECT_EQ(host.chat[0].text, "Your bid won Sword\xA1\x41spent 5000Gold");
	// Kind 3 stamps the server's time and frees the bag cell; kind 4 reason 3 is a system line.
	host.lock[2] = 6;
	host.now = 0;
	Receive(Bytes({ 5, 3 }) + TimeBytes(kResultTime) + Bytes({ 2 }));
	// The message names just bag cell 2; "Herb" and 5 come from what lies in that cell.
	EXPECT_EQ(auction->AuctionLog.back(), "2008/03/07  21:05:09" + gap + " unsold: Herbx5");
	EXPECT_EQ(host.lock[2], 0);
	Receive(Bytes({ 5, 4 }) + TimeBytes(kResultTime) + Bytes({ 3 }) + Le16(kSword));
	EXPECT_EQ(host.chat.back().channel, 0);
	EXPECT_EQ(host.chat.back().text, "SwordUnsold: Buyer inv full");
	// A reason outside 1..4 adds nothing.
	const std::size_t lines = auction->AuctionLog.size();
	Receive(Bytes({ 5, 4 }) + TimeBytes(kResultTime) + Bytes({ 9 }) + Le16(kSword));
	EXPECT_EQ(auction->AuctionLog.size(), lines);
}

TEST_F(AuctionTest, HideBeforeShowKeepsTheFile)
{
	dir.Write("User/7Auc.Dat", "a\r\nb\r\n");
	// The log was not loaded, so Hide must not write its empty list over the file. It still tells
	// the server with 95/0/0.
	auction->Hide();
	EXPECT_EQ(dir.Read("User/7Auc.Dat"), "a\r\nb\r\n");
	EXPECT_EQ(host.raw.back(), Bytes({ 95, 0, 0 }));
}

// The item icons of the auction windows only show their item: a press or a double click
// does nothing (not even the blocked map's notice), and a right click asks the mall about
// an item with a linked item (75/10) or of class 26 (75/11), keeping the item asked about.
TEST_F(AuctionTest, ItemIconsShowTheirItemAndAskTheMallOnARightClick)
{
	WindowWorld world;
	// On this map an ordinary item cell would answer a press with a notice, so an empty notice
	// list shows that the icons ignore it.
	world.windows.player.MapNo = kItemCellBlockedMap;
	TRuvo_EquipImage *const icons[] = { auction->Slot(1)->ItemImage, auction->SellForm->OfferImage,
		auction->InfoForm->MyItemImages[2] };
	struct Case {
		std::uint16_t item;
		std::vector<SentMessage> sent;
	};
	const Case cases[] = { { SealedBox, { { 75, 10, 0 } } }, { Mall26, { { 75, 11, 0 } } }, { RedHerb50, {} } };
	for (TRuvo_EquipImage *icon : icons) {
		for (const Case &c : cases) {
			world.host.sent.clear();
			world.windows.handed.clear();
			icon->ItemId = c.item;
			icon->Visible = true;
			icon->MouseDown(platform::ssLeft, 0, 0);
			icon->MouseUp(platform::ssLeft, 0, 0);
			icon->DblClick();
			EXPECT_TRUE(world.host.notices.empty()) << icon->ClassText;
			icon->RightMouseUp(platform::ssRight, 0, 0);
			EXPECT_EQ(world.host.sent, c.sent) << c.item;
			// An item that asks the mall is handed over with a count of 1; one that does not must
			// leave the list empty.
			const std::vector<HandOff> asked = c.sent.empty() ? std::vector<HandOff> {}
			                                                  : std::vector<HandOff> { { ItemHandOff::MallLinkedItem, 1, c.item } };
			EXPECT_EQ(world.windows.handed, asked) << c.item;
		}
	}
}

TEST_F(AuctionTest, InformationLogPaging)
{
	auction->Show();
	// Set after Show, which loads the log from the file.
	auction->AuctionLog = { "1", "2", "3", "4", "5" };
	TRuvo_AucInfoForm &info = *auction->InfoForm;
	info.ShowLogTab();
	for (int i = 0; i < 5; ++i)
		info.NextPage();
	// Pages count from 0, so five lines end at page 4 and the fifth NextPage changes nothing.
	EXPECT_EQ(info.Page, 4);
	info.DeleteLine();
	// Deleting on the last page removes the oldest line and returns to page 0.
	EXPECT_EQ(auction->AuctionLog, (std::vector<std::string> { "2", "3", "4", "5" }));
	EXPECT_EQ(info.Page, 0);
}

} // namespace
} // namespace orvel::test
