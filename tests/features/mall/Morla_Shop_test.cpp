// The mall's model: the catalogue's lists, the update's cart check, stock, the purchase
// messages, paying in the three currencies and the 250-piece cap.
#include "MallTestKit.h"

namespace orvel::test {
namespace {

// Record 999 in the tests below is the id that is missing from this table; kLocked is in it but
// carries the lock.
constexpr std::uint16_t kShopHat = 101, kShopHerb = 102, kBag = 103, kLocked = 104;

class CatalogueTest : public MallTest {
protected:
	void SetUp() override
	{
		MallTest::SetUp();
		// Sets up the items and no windows, as the manager can be tested alone. The last 1 in the
		// fourth item is its lock field.
		UseItems({ { kShopHat, "Hat", 1 }, { kShopHerb, "Herb" }, { kBag, "Bag" },
		    MallItem { kLocked, "Old", 0, 0, 3, 0, 0, 100, 100, 0, 1 } });
	}
};

TEST_F(CatalogueTest, AnEmptyCatalogueIsLoadedWithNothingListed)
{
	// An empty catalogue still counts as loaded, but the page is 0, where a catalogue with
	// something listed starts at page 1.
	Catalogue({});
	EXPECT_EQ(manager.CatalogueLoaded, 1);
	EXPECT_EQ(manager.Page, 0);
	for (const MallList &l : manager.PointsSection.Lists)
		EXPECT_EQ(l.Count, 0);
}

TEST_F(CatalogueTest, UnknownAndLockedItemsAreLeftOut)
{
	// Three records come in and one is listed: 999 has no item record and kLocked is locked.
	// Neither leaves a gap, so the hat becomes the first entry.
	Catalogue({ { 999, 1, 10 }, { kLocked, 1, 10 }, { kShopHat, 1, 10 } });
	EXPECT_EQ(PointsList(MallListKind::Cat1).Count, 1);
	EXPECT_EQ(manager.Page, 1);
}

TEST_F(CatalogueTest, AFullCategoryListSkipsTheRecordInEveryCurrency)
{
	// Forty is all a category list holds. These forty cost points only, so the gold list is still
	// empty when the 41st arrives, yet that record is dropped there too: the full points list
	// decides for all currencies.
	std::vector<MallRecord> records(40, MallRecord { kShopHat, 1, 10 });
	records.push_back({ kShopHat, 1, 0, 100, 0, 1, 0, 25 }); // the 41st, priced only in gold
	Catalogue(records);
	EXPECT_EQ(PointsList(MallListKind::Cat1).Count, 40);
	EXPECT_EQ(manager.GoldSection.List(MallListKind::Cat1).Count, 0);
}

TEST_F(CatalogueTest, TheShowcaseKeepsPlacesFourAndFiveForItsFixedOffers)
{
	// Category 7 fills the showcase from place 1, category 9 goes to place 4 and category 8, at a
	// price of exactly 1, to place 5. In the last case the three bags take 1 to 3, so the herb
	// finds 4 and 5 taken and lands on 6.
	struct Case {
		const char *what;
		std::vector<MallRecord> records;
		int count;
		std::uint16_t place4, place5, place6;
	};
	const Case cases[] = {
		{ "a one-point offer priced 2 is ignored", { { kShopHerb, 1, 2, 100, 0, 8 } }, 0, 0, 0, 0 },
		{ "a one-point offer fills place 5 only", { { kShopHerb, 1, 1, 100, 0, 8 } }, 0, 0, kShopHerb, 0 },
		{ "places taken first push the fourth showcase offer to 6",
		    { { kShopHat, 1, 5, 100, 0, 9 }, { kShopHerb, 1, 1, 100, 0, 8 }, { kBag, 1, 3, 100, 0, 7 },
		        { kBag, 1, 3, 100, 0, 7 }, { kBag, 1, 3, 100, 0, 7 }, { kShopHerb, 1, 3, 100, 0, 7 } },
		    6, kShopHat, kShopHerb, kShopHerb },
	};
	for (const Case &c : cases) {
		Catalogue(c.records);
		const MallList &show = PointsList(MallListKind::Showcase);
		// A fixed offer alone does not raise the count: place 5 can be filled while the count is
		// still 0.
		EXPECT_EQ(show.Count, c.count) << c.what;
		EXPECT_EQ(show.At(4)->ItemId, c.place4) << c.what;
		EXPECT_EQ(show.At(5)->ItemId, c.place5) << c.what;
		EXPECT_EQ(show.At(6)->ItemId, c.place6) << c.what;
	}
}

TEST_F(CatalogueTest, TheTrainingDiscountLowersTheCategoryListButNotTheNewList)
{
	// Must come before the catalogue, whose percent is lowered as it is read: 100 becomes 80 in
	// the category list. The same record, with badge 1, also stands in the list of new goods and
	// keeps 100 there.
	manager.SetTrainingDiscount(true);
	Catalogue({ { kShopHerb, 5, 30, 100, 1, 4 } });
	EXPECT_EQ(PointsList(MallListKind::Cat4).At(1)->PricePercent, 80);
	EXPECT_EQ(PointsList(MallListKind::New).At(1)->PricePercent, 100);
	EXPECT_EQ(manager.PointsSection.ShowcaseLength, 1);
}

TEST_F(CatalogueTest, AnUpdateKeepsCartEntriesByPriceAndDropsTheOthers)
{
	struct Case {
		const char *what;
		MallRecord fresh;
		std::uint8_t count;
		bool notice;
	};
	// Both cases start from stock 9 at 100 percent. Stock 3 in the update is copied into the cart
	// entry and its quantity 2 stays; 90 percent is another price, so the entry goes and the
	// player is told.
	const Case cases[] = {
		{ "a changed stock keeps the entry", { kShopHat, 1, 10, 100, 4, 1, 0, 0, 7, 3 }, 1, false },
		{ "a changed percent drops it", { kShopHat, 1, 10, 90, 4, 1, 0, 0, 7, 9 }, 0, true },
	};
	for (const Case &c : cases) {
		Catalogue({ { kShopHat, 1, 10, 100, 4, 1, 0, 0, 7, 9 } });
		manager.AddCartEntry(*PointsList(MallListKind::Cat1).At(1), 2);
		host.notices.clear();
		Receive(&TMorla_ShoppingManager::ReceiveCatalogueUpdate, MallCatalogueRest(2, { c.fresh }));
		EXPECT_EQ(manager.CartCount, c.count) << c.what;
		if (c.count == 1) {
			EXPECT_EQ(manager.Cart[1].Stock, 3) << c.what;
			EXPECT_EQ(manager.CartQuantity[1], 2) << c.what;
		}
		// Searches all notices, since the update may give others besides this one.
		const bool told = std::find(host.notices.begin(), host.notices.end(), "Cart has been updated") != host.notices.end();
		EXPECT_EQ(told, c.notice) << c.what;
		// The change flag is raised in both cases, even when the entry stays.
		EXPECT_EQ(manager.CartChanged, 1) << c.what;
	}
}

TEST_F(CatalogueTest, AStockChangeLowersTheOfferUnlessItSellsMoreThanItHas)
{
	Catalogue({ { kShopHat, 1, 10, 100, 4, 1, 0, 0, 7, 5 } });
	// Calls build on each other: stock 5 less 2 is 3, and a sale of 4 is then more than is left,
	// so the stock stays 3 and does not wrap below zero.
	const auto sold = [this](std::uint16_t amount) {
		std::string rest { 11 };
		MallPut16(rest, kShopHat);
		rest += std::string { 7, 1 };
		MallPut16(rest, amount);
		Receive(&TMorla_ShoppingManager::ReceiveStockChange, rest);
		return PointsList(MallListKind::Cat1).At(1)->Stock;
	};
	EXPECT_EQ(sold(2), 3);
	EXPECT_EQ(sold(4), 3);
}

TEST_F(CatalogueTest, APurchaseDoneTellsTheChatUnlessAPrizeWasAnnounced)
{
	// Builds the body as the sub-code, the new balance and the amount spent in four bytes each,
	// low byte first, then item and count; 950 goes out as B6 03 00 00.
	const auto done = [this](std::int32_t spent, std::uint8_t count) {
		std::string rest { 3 };
		for (std::int32_t v : { 950, spent })
			for (int i = 0; i < 4; ++i)
				rest.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
		MallPut16(rest, kShopHerb);
		rest.push_back(static_cast<char>(count));
		Receive(&TMorla_ShoppingManager::ReceivePurchaseDone, rest);
	};
	// A count of 0 updates the balance and says nothing in the chat.
	done(0, 0);
	EXPECT_EQ(manager.PointsBalance, 950);
	EXPECT_TRUE(host.chat.empty());
	done(50, 2);
	EXPECT_EQ(host.chat, (std::vector<std::string> { "BuyHerb2pcs  success. Spent:50", "Points:950" }));
	EXPECT_EQ(host.plainNotices, std::vector<std::string> { "BuyHerb2pcs  success. Spent:50" });
	host.chat.clear();
	// The prize stands in for the purchase message, and the flag is used up by it, which the last
	// check shows.
	host.prize = true;
	done(50, 2);
	EXPECT_TRUE(host.chat.empty());
	EXPECT_FALSE(host.prize);
}

TEST_F(CatalogueTest, ARefusalEndsTheWaitForThePoints)
{
	const struct {
		char reason;
		const char *notice;
		std::uint8_t awaiting;
	} cases[] = { { 1, "Server is busy", 0 }, { 2, "New Year only. Cant buy", 0 }, { 3, nullptr, 1 } };
	// Reason 3 has no text of its own: it gives no notice and leaves the wait at 1.
	for (const auto &c : cases) {
		host.notices.clear();
		manager.AwaitingPoints = 1;
		Receive(&TMorla_ShoppingManager::ReceivePurchaseRefused, std::string { 5, c.reason });
		EXPECT_EQ(manager.AwaitingPoints, c.awaiting);
		EXPECT_EQ(host.notices.empty(), c.notice == nullptr);
		if (c.notice != nullptr && !host.notices.empty()) {
			EXPECT_EQ(host.notices[0], c.notice);
		}
	}
}

TEST_F(CatalogueTest, APointsPurchaseAsksForTheBalanceOnceThenBuysTheCart)
{
	Catalogue({ { kShopHerb, 2, 50, 100, 0, 7, 0, 0, 13 } });
	manager.AddCartEntry(*PointsList(MallListKind::Showcase).At(1), 1);
	EXPECT_TRUE(manager.PayLastEntry(2));
	// The second call reports success too but sends nothing, because the first is still waiting
	// for the balance.
	EXPECT_TRUE(manager.PayLastEntry(2));
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0], (MallSent { "34/1", std::string { 34, 1, 1 } }));
	EXPECT_EQ(manager.CartTotal, 50);
	// The balance sets off the purchase: 1000 covers the total of 50, and 75/1 goes out with item
	// 102, category 7, quantity 1 and offer 13. The wait ends and the outgoing text is cleared.
	manager.ReceivePointsBalance(1000);
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[1], (MallSent { "75/1", std::string("\x4b\x01\x01\x66\x00\x07\x01\x0d\x00", 9) }));
	EXPECT_EQ(manager.AwaitingPoints, 0);
	EXPECT_TRUE(manager.Outgoing.empty());
}

TEST_F(CatalogueTest, PayingRefusesShortBalancesAndCartsWithoutRoom)
{
	struct Case {
		const char *what;
		std::uint8_t mode;
		std::int32_t balance;
		int space, extraFree;
		const char *notice;
		const char *sent;
	};
	// The record costs 50 points, 5 bonus points or 20 gold, so 49 and 19 are each one short. A
	// space of 0 means that the cart fits; otherwise free room in the extra store decides.
	const Case cases[] = {
		{ "points short", 2, 49, 0, 0, "Insufficient points!", nullptr },
		{ "gold short", 4, 19, 0, 0, "Not enough Gold coins", nullptr },
		{ "bonus short", 3, 0, 0, 0, "Not enough Bonus points", nullptr },
		{ "no room and no extra store", 4, 100, 1, 0, "No space in Extra", nullptr },
		{ "no room but the extra store", 4, 100, 2, 1, nullptr, "75/5" },
		{ "bonus paid", 3, 100, 0, 0, nullptr, "75/6" },
	};
	for (const Case &c : cases) {
		Catalogue({ { kShopHerb, 2, 50, 100, 0, 7, 5, 20, 13 } });
		host.sent.clear();
		host.notices.clear();
		host.gold = host.bonus = c.balance;
		host.space = c.space;
		host.extraFree = c.extraFree;
		manager.AddCartEntry(*manager.SectionOfMode(c.mode)->List(MallListKind::Showcase).At(1), 1);
		manager.PayLastEntry(c.mode);
		// Points are checked only when the balance arrives, while gold and bonus are checked at
		// once against the host.
		if (c.mode == 2) manager.ReceivePointsBalance(c.balance);
		const std::string last = host.sent.empty() ? "" : host.sent.back().what;
		// A points purchase that is refused has still asked for the balance, so 34/1 is its last
		// message; the other currencies leave none.
		EXPECT_EQ(last, c.sent != nullptr ? c.sent : (c.mode == 2 ? "34/1" : "")) << c.what;
		EXPECT_EQ(host.notices.empty() ? "" : host.notices[0], c.notice != nullptr ? c.notice : "") << c.what;
	}
}

TEST_F(CatalogueTest, OnePurchaseTakesAtMost250Pieces)
{
	// The cap counts pieces times quantity: 3 times 100 is too much, and 250 / 3 rounds down to
	// 83. Five times 50 is exactly 250 and stays. An offer of 0 pieces keeps its 200 and must not
	// lead to a division by zero.
	const struct {
		std::uint8_t pieces, quantity, bought;
	} cases[] = { { 3, 100, 83 }, { 0, 200, 200 }, { 5, 50, 50 }, { 1, 255, 250 } };
	for (const auto &c : cases) {
		Catalogue({ { kShopHerb, c.pieces, 1, 100, 0, 7, 0, 0, 13 } });
		manager.AddCartEntry(*PointsList(MallListKind::Showcase).At(1), c.quantity);
		manager.PayLastEntry(2);
		EXPECT_EQ(manager.CartQuantity[1], c.bought) << int(c.pieces) << " x " << int(c.quantity);
		// Ends the wait by hand, as no balance is received here and a wait left open would hold up
		// the next case.
		manager.AwaitingPoints = 0;
	}
}

TEST_F(CatalogueTest, ACartWithoutQuantitiesSendsNoPurchase)
{
	Catalogue({ { kShopHerb, 1, 10, 100, 0, 7, 0, 0, 13 } });
	manager.AddCartEntry(*PointsList(MallListKind::Showcase).At(1), 0);
	// Called directly, past the balance question, so that the quantity of 0 is what stops the
	// purchase.
	manager.SendCartPurchase(1);
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(CatalogueTest, ACartItemResultRemovesTheBoughtEntryOrTellsTheFailure)
{
	Catalogue({ { kShopHat, 1, 10, 100, 0, 1, 0, 0, 7 }, { kShopHerb, 1, 10, 100, 0, 4, 0, 0, 8 } });
	manager.AddCartEntry(*PointsList(MallListKind::Cat1).At(1), 1);
	manager.AddCartEntry(*PointsList(MallListKind::Cat4).At(1), 2);
	const auto result = [this](std::uint16_t item, std::uint8_t cat, std::uint8_t q, std::uint8_t ok) {
		std::string rest { 4 };
		MallPut16(rest, item);
		rest += std::string { static_cast<char>(cat), static_cast<char>(q), static_cast<char>(ok) };
		Receive(&TMorla_ShoppingManager::ReceiveCartItemResult, rest);
	};
	// The last argument is the result: 0 is a failure, which names the item and keeps both
	// entries.
	result(kShopHerb, 4, 2, 0);
	EXPECT_EQ(host.notices, std::vector<std::string> { "buys [Herb] failed" });
	EXPECT_EQ(manager.CartCount, 2);
	// Success removes the hat's line, and the herb moves up from place 2 to place 1.
	result(kShopHat, 1, 1, 1);
	EXPECT_EQ(manager.CartCount, 1);
	EXPECT_EQ(manager.Cart[1].ItemId, kShopHerb);
}

TEST_F(CatalogueTest, GiftNoticesTakeOnlyWhatTheBodyHolds)
{
	// Sub-code 8, then the length of the name, the name, the item and the count.
	std::string rest { 8, 3 };
	rest += "Ann";
	MallPut16(rest, kShopHerb);
	rest.push_back(2);
	Receive(&TMorla_ShoppingManager::ReceiveGiftNotice, rest);
	// Claims a name of 40 bytes but holds two. The name becomes those two, the item and count read
	// as 0, and item 0 gives the empty name in the notice.
	Receive(&TMorla_ShoppingManager::ReceiveGiftNotice, std::string { 8, 40, 'B', 'o' });
	Receive(&TMorla_ShoppingManager::ReceiveGiftNoSpace, std::string { 9, 30, 'C', 'y' });
	EXPECT_EQ(host.notices,
	    (std::vector<std::string> { "Annpurchased 2 pcs Herb gives", "Bopurchased 0 pcs  gives", "CyNo space 4 gifts" }));
}

} // namespace
} // namespace orvel::test
