// Tests of the teller and the gold exchange, the money boxes, the points store, the
// lottery and the notice strip.
#include "TradeTestKit.h"

#include <algorithm>
#include <cstring>

#include "features/skills/ShopSysMsgForm.h"
#include "features/trade/ATMForms.h"
#include "features/trade/EightTwelveForm.h"
#include "features/trade/LuckyStar.h"
#include "features/trade/Money_Recv.h"
#include "features/trade/PiggyForm.h"
#include "gfx/DrawFont.h"
#include "gfx/FontTestFolder.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/ReceiveRegistry.h"
#include "rules/MallAndCouple.h"
#include "ui/Jarvo_UI_Tree.h"
#include "support/FixtureBmp.h"
#include "support/HeldButtons.h"
#include "support/NeutralPicCacheHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel::test {
namespace {

using MoneyTest = TradeTest;

// Each row uses one balance and one gold figure for a pay-in and then a take-out, so both
// directions are tried at their limits from the same state.
TEST_F(MoneyTest, TellerBounds)
{
	TATMDepositForm deposit;
	struct Case {
		std::uint32_t balance;
		std::int32_t gold;
		const char *payIn, *takeOut;
		const char *payInNotice, *takeOutNotice; // "" sends
	};
	// Paying in is tried on both sides of the cap: 399999000 + 1000 is exactly 400000000 and
	// passes, 1001 is one too many. Taking out works the same way against the gold limit: 9998999
	// + 1000 = 9999999 passes, while 1001 would make 10000000. The pay-in of 9999000 is one more
	// than the gold carried.
	const Case cases[] = {
		{ 399999000, 1000, "1000", "0", "", "Can't be 0" },
		{ 399999000, 1001, "1001", "   ", "ATM max deposit 400M", "Can't be blank" },
		{ 1000, 9998999, "0", "1000", "Can't be 0", "" },
		{ 1001, 9998999, "9999000", "1001", "Insufficient", "Gold at max" },
	};
	for (const Case &c : cases) {
		PlayerMoney().TellerBalance = c.balance;
		host.gold = c.gold;
		host.notices.clear();
		host.sent.clear();
		deposit.PayInEditor->SetText(c.payIn);
		deposit.PayInClick();
		// No notice at all counts as the empty text, which is how a row expects an accepted click.
		EXPECT_EQ(host.notices.empty() ? "" : host.LastNotice(), std::string(c.payInNotice)) << c.payIn;
		host.notices.clear();
		deposit.TakeOutEditor->SetText(c.takeOut);
		deposit.TakeOutClick();
		EXPECT_EQ(host.notices.empty() ? "" : host.LastNotice(), std::string(c.takeOutNotice)) << c.takeOut;
	}
}

// Subkind 10 sets the balance and subkind 8 adds a transfer from the character with the given id.
// 399999500 + 1000 would be 400000500, so the balance stops at 400000000, while the chat line
// still names the full 1000.
TEST_F(MoneyTest, TellerAnswers)
{
	TradeBody set(26, Bytes({ 10 }) + Le32(399999500));
	ReceiveTellerAnswer(set.Reader());
	// The sender arrives only as an id, so the world needs an Ann under 5 for the chat line to
	// carry her name.
	host.world["Ann"] = 5;
	TradeBody received(26, Bytes({ 8 }) + Le32(1000) + Le32(5));
	ReceiveTellerAnswer(received.Reader());
	EXPECT_EQ(PlayerMoney().TellerBalance, 400000000u);
	ASSERT_EQ(host.chat.size(), 1u);
	EXPECT_EQ(host.chat[0].text, "receiveAnnTransferred1000");
}

// The receiver is typed as a name but sent as an id, so a name that the world doesn't hold is
// refused before any question is asked.
TEST_F(MoneyTest, TransferConfirmationText)
{
	TATMTransferForm transfer;
	PlayerMoney().TellerBalance = 500;
	host.world["Ann"] = 5;
	transfer.ReceiverEditor->SetText("Bob");
	transfer.AmountEditor->SetText("300");
	transfer.TransferClick();
	EXPECT_EQ(host.LastNotice(), "Player offline or doesn't exist");
	transfer.ReceiverEditor->SetText("Ann");
	transfer.TransferClick();
	EXPECT_EQ(host.asked, "You'll trade300TransferAnnis in acct?");
	// The body is already built when the question appears: the receiver's id first, then the
	// amount, four bytes each.
	EXPECT_EQ(transfer.TransferBody, Le32(5) + Le32(300));
	host.onOk();
	// One entry in the whole list shows that the refused try for Bob sent nothing.
	EXPECT_EQ(host.sent, (std::vector<std::string> { "29/5" }));
}

// Bob is both friend and member yet gets one line, so 2 + 2 names make 3. Both groups start
// switched on; a click on each check box takes its names out again.
TEST_F(MoneyTest, ReceiverListOnceEachAndGroupsSwitched)
{
	TATMSubForm list;
	host.friends = { "Ann", "Bob" };
	host.members = { "Bob", "Cid" };
	list.RefreshList();
	EXPECT_EQ(list.ReceiverList->GetCount(), 3);
	list.CheckClick(1);
	list.CheckClick(2);
	EXPECT_EQ(list.ReceiverList->GetCount(), 0);
}

// The fee is a flat 1000 gold and not a share: 5 points at rate 1000 give 5000 - 1000 = 4000, and
// at rate 100 they give 500 - 1000 = -500.
TEST_F(MoneyTest, ExchangeFeeByHouseAndMap)
{
	TExchange exchange;
	exchange.ExchangeRate = 1000;
	struct Case {
		std::uint16_t map;
		std::int32_t owner;
		std::int64_t yield;
	};
	// Only the first row pays the fee. The second differs from it just in the house owner, the
	// last two just in the map.
	const Case cases[] = { { 100, 99, 4000 }, { 100, 7, 5000 }, { 10005, 99, 5000 }, { 10080, 99, 5000 } };
	for (const Case &c : cases) {
		host.map = c.map;
		host.houseOwner = c.owner;
		EXPECT_EQ(exchange.Yield(5), c.yield) << c.map << " " << c.owner;
	}
	// Rate 100 with the fee leaves a negative yield, still asked: the server decides.
	exchange.ExchangeRate = 100;
	host.map = 100;
	host.houseOwner = 99;
	EXPECT_EQ(exchange.Yield(5), -500);
}

TEST_F(MoneyTest, TheFeeLabelIsLoadedFromTheDefaultFolder)
{
	std::vector<std::uint16_t> back(64 * 64, 0);
	TJarvo_CachePicDB cache;
	cache.SetBackBuffer(back.data());
	// The cache has to be set before a TExchange is built, because the label picture is looked up
	// during construction.
	SetPicCache(&cache);
	{
		// This form lives in its own scope and is built before the file exists; the later one is a
		// new object, so it looks the picture up afresh.
		const TExchange without;
		EXPECT_LT(without.FeeLabelPicture, 0) << "no file, no label";
	}
	dir.Write("default/Form_headling.bmp", BmpFile16(77, 13, std::vector<std::uint16_t>(77 * 13, 0x1234)));
	const TExchange exchange;
	ASSERT_GE(exchange.FeeLabelPicture, 0);
	// The width of 77 ties the index to the file written above.
	EXPECT_EQ(cache.GetPicWidth(exchange.FeeLabelPicture), 77);
	// The cache is a local object, so the shared pointer is cleared before it goes out of scope.
	SetPicCache(nullptr);
}

// With 9990000 carried there is room for 9999 gold up to 9999999. At 1000 a point that is 9 whole
// points, so the typed 20 becomes 9 and the question is still asked, now for 9000 gold.
TEST_F(MoneyTest, ExchangeLowersPointsToTheGoldLimit)
{
	TExchange exchange;
	exchange.ExchangeRate = 1000;
	// Standing in the player's own house keeps the fee out of the sum.
	host.houseOwner = host.id;
	host.gold = 9990000;
	PlayerMall().MallPoints = 50;
	exchange.PointsEditor->SetText("20");
	// The click works from this figure too, so it is set to 20 * 1000 to agree with the typed
	// points.
	exchange.GoldToReceive = 20000;
	exchange.ExchangeClick();
	// The first notice is taken, so later ones from the same click would not disturb the check.
	EXPECT_EQ(host.notices.front().first, "Gold at max");
	EXPECT_EQ(exchange.PointsEditor->Text, "9");
	EXPECT_NE(host.asked.find("9000"), std::string::npos);
	// A rate of 0 lowers nothing and divides by nothing.
	exchange.ExchangeRate = 0;
	exchange.GoldToReceive = 20000;
	exchange.PointsEditor->SetText("20");
	exchange.ExchangeClick();
	EXPECT_EQ(exchange.PointsEditor->Text, "20");
}

// A withdrawal needs free bag slots for the silver. With two free, 2599 needs three and is refused
// without a packet, while 2549 needs two and goes out.
TEST_F(MoneyTest, SilverSlotsForWithdrawals)
{
	EXPECT_EQ(SilverSlotsNeeded(2599), 3);
	EXPECT_EQ(SilverSlotsNeeded(2549), 2);
	EXPECT_EQ(SilverSlotsNeeded(50), 1);
	TPiggyForm piggy;
	host.piggy = 3000;
	host.freeSlots = 2;
	piggy.TakeOutField->SetText("2599");
	piggy.WithdrawClick();
	EXPECT_EQ(host.LastNotice(), "Not enough space");
	piggy.TakeOutField->SetText("2549");
	piggy.WithdrawClick();
	EXPECT_EQ(host.sent, (std::vector<std::string> { "23/133" }));
	// The body is 2, then 0 for this box, then the amount in four bytes. The purse puts its bag
	// slot where the 0 stands.
	EXPECT_EQ(piggy.Command, Bytes({ 2, 0 }) + Le32(2549));
}

TEST_F(MoneyTest, BoxLimits)
{
	TPiggyForm piggy;
	TPurseForm purse;
	// Plenty of silver is carried, so that only the boxes' own limits can refuse a deposit.
	host.silver = 50000;
	host.piggy = 39000;
	purse.Slot = 4;
	host.bag[4] = { 34232, 1 };
	// The purse keeps its stored silver in the extra word of its bag item, and Slot says which
	// item that is. 19000 + 1000 reaches 20000 exactly.
	host.bag[4].extraWord = 19000;
	struct Case {
		// Both boxes are driven through their common base, so one loop covers the two limits.
		TMoneyBoxForm *box;
		const char *amount;
		const char *notice; // "" sends
	};
	const Case cases[] = {
		{ &piggy, "1000", "" },
		{ &piggy, "1001", "Can't store more than 40K silver" },
		{ &purse, "1000", "" },
		{ &purse, "1001", "Can't store more than 20,000 silver" },
		{ &purse, "0", "Amount can't be zero" },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.sent.clear();
		c.box->PutInField->SetText(c.amount);
		c.box->DepositClick();
		EXPECT_EQ(host.notices.empty() ? "" : host.LastNotice(), std::string(c.notice)) << c.amount;
	}
	// Above 40,000 stored, a deposit of 0 meets the limit before the zero test.
	host.piggy = 40500;
	piggy.PutInField->SetText("0");
	piggy.DepositClick();
	EXPECT_EQ(host.LastNotice(), "Can't store more than 40K silver");
	// The two boxes word the zero refusal the other way round: the purse has the apostrophe on
	// deposit and lacks it on withdrawal, the piggy form the reverse. The texts are compared
	// exactly, so merging them would fail here.
	purse.TakeOutField->SetText("0");
	purse.WithdrawClick();
	EXPECT_EQ(host.LastNotice(), "Amount cant be zero");
}

// The refusals the limits above leave: no silver, nothing typed, more than the purse holds.
TEST_F(MoneyTest, BoxRefusals)
{
	TPiggyForm piggy;
	TPurseForm purse;
	purse.Slot = 4;
	host.bag[4] = { 34232, 1 };
	host.bag[4].extraWord = 300;
	host.piggy = 500;
	host.silver = 100;
	// Ample free slots keep the bag-space refusal out of the piggy rows.
	host.freeSlots = 10;
	struct Case {
		TMoneyBoxForm *box;
		bool deposit;
		const char *amount, *notice;
	};
	// The amounts are one above what is there: 101 against 100 silver carried, 301 against 300 in
	// the purse.
	const Case cases[] {
		{ &piggy, true, "101", "Insufficient Silver" },
		{ &piggy, true, "0", "Amount cant be zero" },
		{ &piggy, false, "0", "Amount can't be zero" },
		{ &purse, true, "101", "Insufficient Silver" },
		{ &purse, false, "301", "Can't take Silver, not space" },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		(c.deposit ? c.box->PutInField : c.box->TakeOutField)->SetText(c.amount);
		c.deposit ? c.box->DepositClick() : c.box->WithdrawClick();
		// The whole list is compared, so a click must give exactly one notice, and with the value
		// 1200 beside its text.
		EXPECT_EQ(host.notices, (std::vector<std::pair<std::string, std::int32_t>> { { c.notice, 1200 } })) << c.notice;
	}
	// The sent list is not cleared inside the loop, so this covers all the refusals together.
	EXPECT_TRUE(host.sent.empty());
	purse.TakeOutField->SetText("300");
	purse.WithdrawClick();
	EXPECT_EQ(host.sent, (std::vector<std::string> { "23/140" }));
	EXPECT_EQ(purse.Command, Bytes({ 2, 4 }) + Le32(300)) << "all the purse holds, no bag-space test";
}

// Each frame the typed amounts fall back to what is there, and the bars follow them.
TEST_F(MoneyTest, BoxFieldsAndBarsFollowTheAmounts)
{
	TPiggyForm piggy;
	// Mode selects the window picture when the form is shown: 2 gives Form_Tiger, 1 gives
	// Form_Piggy.
	piggy.Mode = 2;
	piggy.Show();
	EXPECT_EQ(piggy.PicName, "Form_Tiger");
	host.piggy = 1234;
	host.silver = 0;
	// Far more than the 1234 stored; the next Draw lowers the field to 1234 and moves the bar
	// there.
	piggy.TakeOutField->SetText("999999");
	piggy.PutInField->SetText("");
	piggy.Draw();
	EXPECT_EQ(piggy.StoredField->Text, "1234");
	EXPECT_EQ(piggy.TakeOutField->Text, "1234");
	EXPECT_EQ(piggy.TakeOutBar->Position, 1234);
	EXPECT_EQ(piggy.PutInField->Text, "0") << "an empty field becomes 0";
	EXPECT_EQ(piggy.PutInBar->Max, 1) << "no silver carried";
	// The bar's end is 1 even with no silver, so two steps up leave it at 1. The following Draw
	// then sets the field back to 0, since nothing is carried.
	piggy.AddCarried();
	piggy.AddCarried();
	EXPECT_EQ(piggy.PutInBar->Position, 1) << "stops at the bar's end";
	piggy.Draw();
	EXPECT_EQ(piggy.PutInField->Text, "0") << "nothing carried to put in";
	piggy.DecStored();
	EXPECT_EQ(piggy.TakeOutField->Text, "1233");
	TradeBody savings(23, Bytes({ 240, 9 }) + Le32(40000));
	// The answer is handled by a static method, so the stored figure changes without going through
	// a form object.
	TPiggyForm::ReceiveSavings(savings.Reader());
	EXPECT_EQ(host.piggy, 40000);
	piggy.Mode = 1;
	// Showing the form again also resets the take-out field, which stood at 1233, to 0.
	piggy.Show();
	EXPECT_EQ(piggy.PicName, "Form_Piggy");
	EXPECT_EQ(piggy.TakeOutField->Text, "0");
}

class PointsStoreTest : public TradeTest {
protected:
	// The items are registered before the store form is built, after the base fixture has set up
	// the host.
	void SetUp() override
	{
		TradeTest::SetUp();
		UseItems({ TradeItem(kHerb, "Herb"), TradeItem(kBundle, "Bundle") });
		store = std::make_unique<TEightTwelveForm>();
	}
	void TearDown() override
	{
		// The form goes before the base fixture is torn down, so it never outlives what that
		// fixture provides.
		store.reset();
		TradeTest::TearDown();
	}
	// A purchase click takes two calls: the press arms the list and the row click uses that up.
	// Rows count from 0 here, while SelectedRow and the purchase body count them from 1.
	void Click(std::int32_t row)
	{
		store->ArmClick();
		store->ListClick(row);
	}
	static constexpr std::uint16_t kHerb = 2001, kBundle = 2003;
	std::unique_ptr<TEightTwelveForm> store;
};

// A stack holds 50, so 60 single pieces at 3 points fill slot 1 and leave 10 in slot 2, together
// 180. Removing slot 1 takes off 50 * 3 = 150 and leaves 30. Cart slots count from 1.
TEST_F(PointsStoreTest, SixtyClicksFillTwoStacks)
{
	store->AddOffer(kHerb, 3, 1);
	for (int i = 0; i < 60; ++i)
		Click(0);
	EXPECT_EQ(store->Cart[1].Count, 50);
	EXPECT_EQ(store->Cart[2].Count, 10);
	EXPECT_EQ(store->TotalCost, 180);
	store->RemoveFromCart(1);
	EXPECT_EQ(store->TotalCost, 30);
	// A row click counts only after a press on the list.
	store->ListClick(0);
	EXPECT_EQ(store->TotalCost, 30);
}

// A single piece stacks onto the first slot of its item, a bundle's slot included.
TEST_F(PointsStoreTest, APieceJoinsTheFirstSlotOfItsItem)
{
	// A bundle of 5 for 100 points, followed by a single piece for 3: one slot ends up with 6
	// pieces at a total of 103.
	store->AddOffer(kHerb, 100, 5);
	store->AddOffer(kHerb, 3, 1);
	Click(0);
	Click(1);
	EXPECT_EQ(store->CartCount, 1);
	EXPECT_EQ(store->Cart[1].Count, 6);
	EXPECT_EQ(store->TotalCost, 103);
}

// The highlighted row is blended half and half with 0xF0CAA6, never filled with it.
TEST_F(PointsStoreTest, TheHighlightedRowIsBlended)
{
	constexpr int W = 800, H = 600;
	std::vector<std::uint16_t> back(static_cast<std::size_t>(W) * H, 0);
	SetMainSurface({ back.data(), W, H });
	store->AddOffer(kHerb, 3, 1);
	store->Catalogue->StickyRow = true; // the row stays highlighted without the pointer
	store->Catalogue->CurrentRow = 0;
	store->Catalogue->Draw();
	const std::uint16_t filled = 0xA65E; // 0xF0CAA6 (red low) in 16 bits
	// The buffer starts black, so a half blend leaves about half of each colour part and the full
	// colour value cannot appear.
	EXPECT_EQ(std::count(back.begin(), back.end(), filled), 0);
	EXPECT_GT(std::count_if(back.begin(), back.end(), [](std::uint16_t p) { return p != 0; }), 0) << "the row is tinted";
	SetMainSurface({});
}

TEST_F(PointsStoreTest, ClosingTheStoreClosesTheQuantityPrompt)
{
	store->Show();
	// Counted after Show, so that only the call made by Hide is measured.
	const int before = host.promptHides;
	store->Hide();
	EXPECT_EQ(host.promptHides, before + 1);
}

// The selector decides whose level is offered, and the question names the next one: 40 becomes 41
// for the player, 9 becomes 10 for the partner.
TEST_F(PointsStoreTest, LevelOffersNameTheirSpeakerAndTheRefusalItsKeeper)
{
	host.level = 40;
	host.partnerLevel = 9;
	struct Case {
		std::uint8_t selector;
		LevelOfferSpeaker speaker;
		const char *asked;
	};
	const Case cases[] = {
		{ 3, LevelOfferSpeaker::Player, "Spend #RMall Points41pts/#R LV up to 41?" },
		{ 5, LevelOfferSpeaker::ActivePartner, "Spend #RMall Points20pts/#R LV up to 10?" },
	};
	for (const Case &c : cases) {
		// Cleared for each row, so a speaker left from the row before can't satisfy the check.
		host.offerSpeaker.reset();
		TradeBody offer(20, Bytes({ 58, c.selector }));
		ReceiveLevelOffer(offer.Reader());
		EXPECT_EQ(host.offerSpeaker, c.speaker) << int(c.selector);
		EXPECT_EQ(host.asked, c.asked);
	}
	TradeBody refused(20, Bytes({ 58, 6, 1 }));
	ReceiveLevelOffer(refused.Reader());
	EXPECT_EQ(host.asked, "Can't train, player LV must be above parnter");
	EXPECT_EQ(host.speakerId, 14273u) << "the store keeper speaks";
}

// Rows 4 (12 pieces) and 7 (1 piece) in cart slots 1 and 3: count 2, then 4, 12, 7, 1.
TEST_F(PointsStoreTest, PurchaseBodyOfRowsAndCounts)
{
	// Seven rows with the same item and price, so only the row number tells them apart in the
	// body.
	for (int row = 1; row <= 7; ++row)
		store->AddOffer(kHerb, 1, 1);
	for (int i = 0; i < 12; ++i)
		Click(3);
	store->AddToCart(kBundle, 1, 1, 5);
	// A cart entry remembers the row selected when it was added, which is how the second bundle
	// comes to be sent as row 7.
	store->SelectedRow = 7;
	store->AddToCart(kBundle, 1, 1, 5);
	// Leaves a gap at slot 2, which the body must skip. The cost is then 12 * 1 + 5 = 17, so 16
	// points are one short.
	store->RemoveFromCart(2);
	std::string sentText;
	// The body is read at the moment of sending, because the purchase empties it afterwards.
	host.sendHook = [this, &sentText](const std::string &what) {
		if (what == "80/1") sentText = store->PurchaseText;
	};
	store->Points = 16;
	store->BuyClick();
	EXPECT_EQ(host.LastNotice(), "Insufficient points!");
	store->Points = 100;
	store->BuyClick();
	EXPECT_EQ(host.asked, "Points cost:17pts\rSure to buy? ");
	host.onOk();
	EXPECT_EQ(sentText, Bytes({ 2, 4, 12, 7, 1 }));
	EXPECT_EQ(store->CartCount, 0);
	EXPECT_TRUE(store->PurchaseText.empty());
}

// The quantity prompt stays open while a purchase clears the cart: its number goes in
// under the row it was asked for, so the next 80/1 names that row with its pieces.
TEST_F(PointsStoreTest, APromptLeftOpenOverAPurchaseAddsUnderItsOwnRow)
{
	store->Show();
	store->AddOffer(kBundle, 5, 1);
	store->AddOffer(kHerb, 3, 1);
	store->Points = 100;
	std::vector<std::string> bodies;
	host.sendHook = [this, &bodies](const std::string &what) {
		if (what == "80/1") bodies.push_back(store->PurchaseText);
	};
	// The plain click puts one piece of row 2 in the cart; the Ctrl click on the same row only
	// opens the prompt and adds nothing yet.
	Click(1);
	host.ctrl = true;
	Click(1);
	host.ctrl = false;
	ASSERT_TRUE(host.quantity) << "Ctrl asks for the number";
	store->BuyClick();
	host.onOk();
	// The first purchase has emptied the cart by now, so the 3 pieces start a new entry in slot 1.
	host.quantity(3);
	EXPECT_EQ(store->CartCount, 1);
	// CartUsed holds the catalogue row, counted from 1, and not a piece count.
	EXPECT_EQ(store->CartUsed[1], 2);
	store->BuyClick();
	host.onOk();
	ASSERT_EQ(bodies.size(), 2u);
	EXPECT_EQ(bodies[0], Bytes({ 1, 2, 1 }));
	EXPECT_EQ(bodies[1], Bytes({ 1, 2, 3 }));
}

// The answer carries two point figures that are added, 100 + 23 = 123, and then the number for the
// text as the eight raw bytes of a double. The registered steps receive that text already
// formatted.
TEST_F(PointsStoreTest, BalanceStepsAndPointsText)
{
	store->Visible = true;
	std::vector<std::string> seen;
	AddPointsBalanceStep("test", [&seen](PointsBalance &b) { seen.push_back(b.Text); });
	double value = 1234;
	std::string d(8, '\0');
	std::memcpy(d.data(), &value, 8);
	TradeBody body(35, Bytes({ 4 }) + Le32(100) + Le32(23) + d);
	ReceivePointsBalance(body.Reader());
	EXPECT_EQ(PlayerMall().MallPoints, 123);
	EXPECT_EQ(store->Points, 123);
	EXPECT_EQ(seen, (std::vector<std::string> { "1234" }));
	// Hidden and busy: the text goes to the chat window and clears the busy flag.
	store->Visible = false;
	store->Busy = 1;
	TradeBody again(35, Bytes({ 4 }) + Le32(1) + Le32(1) + d);
	ReceivePointsBalance(again.Reader());
	ASSERT_EQ(host.chat.size(), 1u);
	EXPECT_EQ(host.chat[0].text, "1234");
	EXPECT_EQ(store->Busy, 0);
	// The step holds a reference to the local list, so it must be removed before the test ends.
	ClearPointsBalanceSteps();
}

// The spent points come from the server as any 32-bit value; the balance wraps, never
// overflows.
TEST_F(PointsStoreTest, BoughtPointsFallByAnySpentFigure)
{
	struct Case {
		std::int32_t points, spent, after;
	};
	// Second row: -2051014660 - 894304256 = -2945318916, and adding 2^32 gives 1349648380. Third
	// row: 5 + 2147483648 = 2147483653 wraps to -2147483643. The lowest value is written as a
	// subtraction because 2147483648 itself does not fit 32 signed bits.
	const Case cases[] = {
		{ 100, 17, 83 },
		{ -2051014660, 894304256, 1349648380 },
		{ 5, -2147483647 - 1, -2147483643 },
	};
	for (const Case &c : cases) {
		store->Points = c.points;
		TradeBody bought(80, Bytes({ 3 }) + Le16(kHerb) + Le32(c.spent) + Bytes({ 2 }));
		store->ReceiveBought(bought.Reader());
		EXPECT_EQ(store->Points, c.after) << c.points << " - " << c.spent;
		EXPECT_EQ(host.chat.back().text, "Points:" + std::to_string(c.after));
	}
}

TEST(LuckyStarGrades, ByLevel)
{
	struct Case {
		std::int32_t level;
		int grades;
	};
	// The pairs stand at the steps: 40 still has one grade and 41 two, 90 has six and 91 seven.
	// Level 200 shows that seven is the most, and 25 that one is the least.
	const Case cases[] = { { 25, 1 }, { 35, 1 }, { 40, 1 }, { 41, 2 }, { 45, 2 }, { 90, 6 }, { 91, 7 }, { 200, 7 } };
	for (const Case &c : cases)
		EXPECT_EQ(LuckyGradesFor(c.level), c.grades) << c.level;
	EXPECT_EQ(ZodiacName(9), "Sagitta");
	// A number past the signs gives an empty name, which the bet summary relies on.
	EXPECT_EQ(ZodiacName(13), "");
}

// Pointed at, the running bet's icon names its sign in a framed hint box.
TEST_F(MoneyTest, ThePointedBetIconNamesItsSignInAHintBox)
{
	constexpr int W = 800, H = 600;
	std::vector<std::uint16_t> back(static_cast<std::size_t>(W) * H, 0);
	SetMainSurface({ back.data(), W, H });
	TOrvelLuckyStarBetInfo icon;
	PlayerMoney().LuckyStarSign = 3;
	host.frame = { true, 600, 20, false };
	// The buffer is not wiped between the two draws; since the first count is 0, whatever is found
	// later comes from the second.
	const auto framed = [&back] { return std::count(back.begin(), back.end(), std::uint16_t { 0x001F }); };
	host.pointer = { 100, 300 };
	icon.Draw();
	EXPECT_EQ(framed(), 0) << "not pointed at: no name";
	host.pointer = { 570, 50 };
	icon.Draw();
	EXPECT_GT(framed(), 0) << "the hint box's frame (0xFF0000, red low)";
	SetMainSurface({});
}

// The checks run in a fixed order of level, grade, gold: with 9 gold and no grade chosen the grade
// is asked for first. Grade 2 costs 10 gold, so 9 is refused and 10 passes.
TEST_F(MoneyTest, LuckyStarBetChecks)
{
	TOrvelLuckyStarBet bet;
	host.level = 25;
	bet.OkClick();
	EXPECT_EQ(host.LastNotice(), "Requires LV31");
	host.level = 45;
	host.gold = 9;
	bet.SignClick(3);
	bet.OkClick();
	EXPECT_EQ(host.LastNotice(), "Choose grade");
	bet.GradeClick(2);
	bet.OkClick();
	EXPECT_EQ(host.LastNotice(), "Low on gold");
	host.gold = 10;
	bet.OkClick();
	EXPECT_EQ(host.sent, (std::vector<std::string> { "94/4" }));
}

// The chosen sign and grade keep their pressed look until another is chosen or the
// window opens again.
TEST_F(MoneyTest, LuckyStarChoicesStayHeldDown)
{
	TOrvelLuckyStarBet bet;
	// High enough for all seven grades to be open.
	host.level = 95;
	bet.Show();
	bet.SignClick(3);
	bet.GradeClick(2);
	EXPECT_EQ(HeldButtons(bet), (std::vector<std::string> { "icon_Star3", "icon_MF2" }));
	// Signs and grades are separate groups: a new sign releases the old one and leaves the grade
	// held.
	bet.SignClick(5);
	EXPECT_EQ(HeldButtons(bet), (std::vector<std::string> { "icon_Star5", "icon_MF2" }));
	bet.Show();
	EXPECT_TRUE(HeldButtons(bet).empty());
}

TEST_F(MoneyTest, LuckyStarSummaryAndSignOutOfRange)
{
	TOrvelLuckyStarBet bet;
	bet.Visible = true;
	// After the subkind come sign, ratio, hour and minute; the time is padded to two digits, so 7
	// and 5 read 07:05.
	TradeBody accepted(102, Bytes({ 2, 3, 4, 7, 5, 0, 0 }));
	ReceiveLuckyStar(accepted.Reader());
	EXPECT_EQ(host.LastNotice(), "Zodiac sign:Gemini  Ratio:4  Draw time:07:05");
	EXPECT_FALSE(bet.Visible);
	bet.Visible = true;
	host.notices.clear();
	// Sign 13 has no name. It is stored all the same, but no summary is shown and the window stays
	// open.
	TradeBody wild(102, Bytes({ 2, 13, 4, 7, 5, 0, 0 }));
	ReceiveLuckyStar(wild.Reader());
	EXPECT_EQ(PlayerMoney().LuckyStarSign, 13);
	EXPECT_TRUE(host.notices.empty());
	EXPECT_TRUE(bet.Visible);
}

// A clock that moves only when a test changes it, so the strip's steps can be counted exactly. The
// battle and map questions are answered with no.
class FakeTicker : public ShopSysMsgHost {
public:
	std::uint32_t Now() const override { return now; }
	bool Frozen() const override { return frozen; }
	bool InBattle() const override { return false; }
	bool OnCityMap() const override { return false; }
	bool BattleBarRaised() const override { return false; }
	bool FuncBarSecondRow() const override { return false; }
	std::uint32_t now = 1000;
	bool frozen = false;
};

TEST(NoticeStrip, PartsJoinAtTheEndMarker)
{
	TShopSysMsgForm strip;
	// Kind 11 text is collected and stays out of Messages until a part holds #end; whatever
	// follows the marker is dropped. Such a notice steps every 30 ms, a plain one every 40.
	strip.AddMessage("one ", 11);
	EXPECT_TRUE(strip.Messages.empty());
	strip.AddMessage("two ", 11);
	strip.AddMessage("three#endlost", 11);
	ASSERT_EQ(strip.Messages.size(), 1u);
	EXPECT_EQ(strip.Messages[0], "one two three");
	EXPECT_EQ(strip.StepInterval, 30u);
	strip.AddMessage("plain", 0);
	EXPECT_EQ(strip.StepInterval, 40u);
}

TEST(NoticeStrip, TenCharactersRunOutPastOffset600)
{
	FakeTicker clock;
	SetShopSysMsgHost(&clock);
	TShopSysMsgForm strip;
	strip.AddMessage("0123456789", 0);
	strip.AddMessage("next", 0);
	// The first tick takes up the message without moving it. Then 200 steps of 3 reach 600, and
	// the next step runs past that and removes the message.
	EXPECT_TRUE(strip.Tick());
	for (int step = 1; step <= 200; ++step) {
		clock.now += 40;
		EXPECT_TRUE(strip.Tick()) << step;
	}
	EXPECT_EQ(strip.ScrollPos, 600);
	clock.now += 40;
	EXPECT_FALSE(strip.Tick());
	EXPECT_EQ(strip.Messages, (std::vector<std::string> { "next" }));
	// A frozen strip takes no steps.
	clock.frozen = true;
	// Ten step intervals pass while frozen, yet the next notice starts at 0 after the thaw.
	clock.now += 400;
	EXPECT_FALSE(strip.Tick());
	clock.frozen = false;
	strip.Tick();
	EXPECT_EQ(strip.ScrollPos, 0);
	SetShopSysMsgHost(nullptr);
}

// The text stays inside its 520 x 15 field from (Left + 8, Top + D): a character scrolled
// half out on the left, and the one more drawn on the right, leave nothing outside it.
TEST(NoticeStrip, TheTextIsClippedToItsField)
{
	FakeTicker clock;
	SetShopSysMsgHost(&clock);
	FontTestFolder fonts;
	std::unique_ptr<TDrawFont> font = fonts.Load();
	constexpr int W = 800, H = 100;
	std::vector<std::uint16_t> back(static_cast<std::size_t>(W) * H, 0);
	font->SetTarget(W, H, back.data());
	SetDrawFontInstance(font.get());
	SetMainSurface({ back.data(), W, H });
	TShopSysMsgForm strip;
	// Long enough to reach beyond both edges of the field.
	strip.AddMessage(std::string(100, 'X'), 0);
	ASSERT_TRUE(strip.Tick());
	const std::int32_t fieldLeft = strip.Left + 8, fieldRight = fieldLeft + 520;
	const std::int32_t fieldTop = strip.Top + strip.VerticalOffset();
	// The columns of the band's rows where the text colour (0xFFFF00, red low) landed.
	const auto inked = [&] {
		std::vector<int> columns;
		for (int y = 0; y < H; ++y)
			for (int x = 0; x < W; ++x)
				if (back[static_cast<std::size_t>(y) * W + x] == 0x07FF) columns.push_back(x);
		return columns;
	};
	// 520 is the field's width and 523 one step further. The clock stands still, so Tick draws at
	// the offset set here without advancing it.
	for (const std::int32_t offset : { 520, 523 }) {
		std::fill(back.begin(), back.end(), 0);
		strip.ScrollPos = offset;
		ASSERT_TRUE(strip.Tick());
		const std::vector<int> columns = inked();
		// Must hold before the next checks, which read through the iterators and would have
		// nothing to read in an empty list.
		ASSERT_FALSE(columns.empty()) << offset;
		EXPECT_GE(*std::min_element(columns.begin(), columns.end()), fieldLeft) << offset;
		EXPECT_LT(*std::max_element(columns.begin(), columns.end()), fieldRight) << offset;
		for (int y = 0; y < H; ++y)
			for (int x = 0; x < W; ++x)
				if (back[static_cast<std::size_t>(y) * W + x] == 0x07FF) {
					EXPECT_GE(y, fieldTop);
					EXPECT_LT(y, fieldTop + 15);
				}
	}
	// The surface, font and clock are local, so the shared pointers to them are cleared before
	// they are destroyed.
	SetMainSurface({});
	SetDrawFontInstance(nullptr);
	SetShopSysMsgHost(nullptr);
}

// The congratulation notices of the chat kind and of kind 88 put the text after the
// sender's id into the strip as plain notices.
TEST(NoticeStrip, CongratulationNoticesGoIntoTheStrip)
{
	net::ReceiveRegistry registry;
	// The handlers are fetched from the registry by kind and subkind, so this tests the
	// registration as well as the handling.
	RegisterMoneyRoutes(registry);
	TShopSysMsgForm strip;
	// The handlers reach the strip through this global pointer, which is reset at the end because
	// the strip is local.
	ShopSysMsgForm = &strip;
	for (const auto &[kind, sub] : { std::pair<int, int> { 2, 15 }, { 2, 22 }, { 88, 104 } }) {
		// Nothing ticks the strip here, so earlier notices would otherwise pile up in the list.
		strip.Messages.clear();
		const net::ReceiveRegistry::Slot *slot = registry.SubSlot(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(sub));
		ASSERT_TRUE(slot != nullptr && slot->handler) << kind << "/" << sub;
		TradeBody body(static_cast<std::uint8_t>(kind), Bytes({ sub }) + Le32(7) + "Grats to [Ann]");
		slot->handler(body.Reader());
		EXPECT_EQ(strip.Messages, (std::vector<std::string> { "Grats to [Ann]" })) << kind << "/" << sub;
		EXPECT_EQ(strip.StepInterval, 40u);
	}
	ShopSysMsgForm = nullptr;
}

} // namespace
} // namespace orvel::test
