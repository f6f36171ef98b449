// The ore and food trade windows over a stand-in city: the store and gold clamps, the
// lots of the sale, the order bodies and the result notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guild/CityShopForms.h"
#include "features/guild/FakeGuildHost.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel {
namespace {

// Drives the buy and sale windows against a city whose stock, gold and capacity the tests set as
// plain fields. A test types a quantity, lets the window recompute or presses OK, and then
// compares the edit texts, the notices and the orders sent. The city records an order by copying
// the body of the window that sent it, so both global window pointers must be set before OK is
// pressed. The expected numbers rest on buying prices of 50 gold for an ore and 30 for a food, and
// on selling 5 ore for 1 gold.
class StandInCity : public CityShopHost {
public:
	// With 10 in stock and a capacity of 100, there is room for 90 more of each resource.
	std::int64_t gold = 1000, ore = 10, food = 10, capacity = 100;
	std::vector<std::string> notices;
	std::vector<std::pair<std::uint8_t, std::string>> orders;
	std::int64_t CityGold() const override { return gold; }
	std::int64_t CityOre() const override { return ore; }
	std::int64_t CityFood() const override { return food; }
	std::int64_t Capacity() const override { return capacity; }
	// One fixed word for each number asked, which is why the purchase result below reads Add2 pcs
	// Ore.
	std::string ResourceText(std::int32_t) const override { return "Add"; }
	void Notice(std::string_view t, std::int32_t) override { notices.emplace_back(t); }
	// Sub-code 1 takes the purchase body, any other the sale body. The copy is made during the
	// call, so a later change to the window does not alter the record.
	void Send(std::uint8_t, std::uint8_t sub) override
	{
		orders.emplace_back(sub, sub == 1 ? ShopInfoForm->Body : ShopSaleForm->Body);
	}
};

// The expected order body: ore, then food, each as four bytes with the lowest first. 3 and 2 give
// 03 00 00 00 02 00 00 00.
std::string Quantities(std::uint32_t ore, std::uint32_t food)
{
	std::string b;
	for (std::uint32_t v : { ore, food })
		for (int k = 0; k < 4; ++k)
			b.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
	return b;
}

class CityShopTest : public ::testing::Test {
protected:
	// The purchase window is opened once the host and both pointers are set; tests of the sale
	// open that window themselves.
	CityShopTest()
	{
		SetCityShopHost(&city);
		ShopInfoForm = &buy;
		ShopSaleForm = &sale;
		buy.Open();
	}
	// The host and both windows are members of the fixture, so no global may keep pointing at them
	// after the test.
	~CityShopTest() override
	{
		SetCityShopHost(nullptr);
		ShopInfoForm = nullptr;
		ShopSaleForm = nullptr;
	}
	// Puts the text in and then recomputes, which is the step where quantities are cut. Tests
	// about OK set the text without this call.
	void Type(TJarvo_Editor *e, const std::string &t, TCityShopBase &w)
	{
		e->SetText(t);
		w.UpdateTotals();
	}

	StandInCity city;
	TShopInfoForm buy;
	TShopSaleForm sale;
};

TEST_F(CityShopTest, BuyingIsCutToTheStoreRoom)
{
	// Enough gold that the store is the limit: 90 ore cost 4500.
	city.gold = 100000;
	Type(buy.OreQtyEdit, "200", buy);
	EXPECT_EQ(buy.OreQtyEdit->Text, "90");
	EXPECT_EQ(city.notices, std::vector<std::string> { "Max ore" });
	city.ore = 150; // already past the store: nothing to buy, never a negative count
	Type(buy.OreQtyEdit, "5", buy);
	EXPECT_EQ(buy.OreQtyEdit->Text, "0");
	Type(buy.FoodQtyEdit, "95", buy);
	EXPECT_EQ(buy.FoodQtyEdit->Text, "90");
	EXPECT_EQ(city.notices.back(), "Food is full");
}

TEST_F(CityShopTest, TheQuantityJustChangedGivesWayToTheGold)
{
	Type(buy.OreQtyEdit, "10", buy); // 500 gold
	Type(buy.FoodQtyEdit, "30", buy); // 900 more than the 500 left
	EXPECT_EQ(buy.OreQtyEdit->Text, "10");
	EXPECT_EQ(buy.FoodQtyEdit->Text, "16"); // (1000 - 500) div 30
	// 10 ore for 500 and 16 food for 480 make 980, which leaves 20 of the 1000 gold.
	EXPECT_EQ(buy.TotalEdit->Text, "980");
	EXPECT_EQ(buy.GoldEdit->Text, "20");
	city.gold = 100;
	// The ore alone costs 500, more than the 100 gold now there, so nothing is left for the food;
	// the ore is not cut in its place.
	Type(buy.FoodQtyEdit, "17", buy); // the food gives way, down to 0 at most
	EXPECT_EQ(buy.FoodQtyEdit->Text, "0");
}

TEST_F(CityShopTest, BuyOrderWeighsTheCountAgainstTheGold)
{
	Type(buy.OreQtyEdit, "3", buy);
	Type(buy.FoodQtyEdit, "2", buy);
	// The gold is lowered after the quantities were typed, so they were cut against 1000 gold and
	// still stand at 3 and 2 when OK is pressed.
	city.gold = 4; // 5 pieces and 4 gold: refused
	buy.OkClick();
	EXPECT_TRUE(city.orders.empty());
	city.gold = 5; // the count, not the price of 210, is weighed
	buy.OkClick();
	ASSERT_EQ(city.orders.size(), 1u);
	EXPECT_EQ(city.orders[0], (std::pair<std::uint8_t, std::string> { 1, Quantities(3, 2) }));
	// The window closes once the order has gone out.
	EXPECT_FALSE(buy.Visible);
}

TEST_F(CityShopTest, SaleLotsAreRoundedAtOkWithoutSending)
{
	sale.Open();
	city.ore = 40;
	city.food = 200;
	struct Case {
		std::string typed, shown;
	};
	// Ore is sold in lots of 5 and goes to the nearest lot: 3 rises to 5 and 12 falls to 10. That
	// OK only corrects the text and gives the notice.
	for (const Case &c : { Case { "3", "5" }, Case { "12", "10" } }) {
		city.notices.clear();
		sale.OreQtyEdit->SetText(c.typed);
		sale.OkClick();
		EXPECT_EQ(sale.OreQtyEdit->Text, c.shown);
		EXPECT_EQ(city.notices, std::vector<std::string> { "Ore exchange price is 5" });
		EXPECT_TRUE(city.orders.empty());
	}
	// The text is 10 from the last pass, a whole number of lots, so this second OK sends it. The
	// untouched food goes out as 0.
	sale.OkClick();
	ASSERT_EQ(city.orders.size(), 1u);
	EXPECT_EQ(city.orders[0], (std::pair<std::uint8_t, std::string> { 2, Quantities(10, 0) }));
}

TEST_F(CityShopTest, ASaleLiftingTheGoldPast65535IsNotSent)
{
	sale.Open();
	// The room for gold is twice the capacity less the gold held, here 80000 - 65534, so it is not
	// what stops the sale.
	city.capacity = 40000;
	city.gold = 65534;
	city.ore = 100;
	// 10 ore bring 2 gold and 65534 + 2 is 65536, one past the limit. The order is held back
	// without a notice.
	sale.OreQtyEdit->SetText("10");
	sale.OkClick();
	EXPECT_TRUE(city.orders.empty());
	EXPECT_TRUE(city.notices.empty());
}

TEST_F(CityShopTest, SaleGainIsHeldToTheGoldRoom)
{
	sale.Open();
	city.capacity = 100;
	// Twice the capacity is 200, so 199 leaves room for 1. The 20 ore typed would bring 4 gold and
	// are cut to the 5 that bring 1.
	city.gold = 199; // room 1 gold
	city.ore = 60;
	Type(sale.OreQtyEdit, "20", sale);
	EXPECT_EQ(sale.OreQtyEdit->Text, "5");
	EXPECT_EQ(sale.GainEdit->Text, "1");
	EXPECT_EQ(city.notices, std::vector<std::string> { "Gold res maxed" });
	city.gold = 250; // no room at all: the quantity stops at 0
	Type(sale.OreQtyEdit, "25", sale);
	EXPECT_EQ(sale.OreQtyEdit->Text, "0");
}

TEST_F(CityShopTest, ResultNoticesOnlyWithGold)
{
	test::GuildBody none(92, 33);
	// After the first byte come gold, ore and food. Gold 0 silences the whole result, although
	// both quantities are 5.
	none.U8(2).I32(0).I32(5).I32(5);
	none.Run([this](net::BodyReader &b) { buy.ShowResult(b); });
	EXPECT_TRUE(city.notices.empty());
	test::GuildBody bought(92, 33);
	// The food is 0 and gets no notice of its own; just the gold spent and the ore gained are
	// told.
	bought.U8(2).I32(100).I32(2).I32(0);
	bought.Run([this](net::BodyReader &b) { buy.ShowResult(b); });
	test::GuildBody sold(92, 33);
	sold.U8(3).I32(4).I32(0).I32(200);
	sold.Run([this](net::BodyReader &b) { sale.ShowResult(b); });
	// The notices are not cleared between the windows: the first two come from the purchase, the
	// last two from the sale, where gold rises and food falls.
	EXPECT_EQ(city.notices,
	    (std::vector<std::string> { "Decrease100gold", "Add2 pcs Ore", "Add4gold", "Decrease200 pcs food" }));
}

} // namespace
} // namespace orvel
