// Goods on sales furniture: the label's text and width, the goods a piece shows, and the
// owner's question that stops selling them.
#include <gtest/gtest.h>

#include "UtensilTestSupport.h"

namespace orvel::test {
namespace {

TEST(GoodsLabel, TheForgePartCountsInTheWidthButIsNotDrawnAndAWornItemHasNone)
{
	HouseTables tables;
	struct Case {
		std::uint16_t item;
		std::uint8_t plus, forge, wear;
		int count;
		const char *shown;
		std::size_t widthChars;
	} cases[] = {
		{ EggBox, 2, 3, 0, 4, "Egg Box+2 x 4", 15 }, // "Egg Box+2+3 x 4"
		{ EggBox, 2, 3, 250, 4, "Egg Box+2 x 4", 13 },
		{ EggBox, 0, 0, 0, 1, "Egg Box x 1", 11 },
		{ Herb, 2, 3, 0, 7, "Herb x 7", 8 }, // not equipment: neither level
	};
	for (const Case &c : cases) {
		TItemInstance f;
		f.PlusLevel = c.plus;
		f.ForgeLevel = c.forge;
		f.Damage = c.wear;
		const GoodsLabel label = GoodsLabelText(*tables.Items(), c.item, f, c.count);
		EXPECT_EQ(label.Shown, c.shown);
		EXPECT_EQ(label.Width, 8 * static_cast<std::int32_t>(c.widthChars)) << c.shown;
	}
}

// 62/21: another player's three Herbs at 250 as goods g in a place of piece 1.
void PutOnSale(HouseWorld &w, int g, int position)
{
	Body sale(62, 21);
	sale.I32(5).U16(g).U16(1).U8(position).U8(0).U8(3).I32(250).U8(0).U16(Herb).U8(3).Zeros(46);
	w.Receive(sale);
}

class GoodsTest : public testing::Test {
protected:
	HouseWorld w;
	TUtensilManage &u = w.u;
	void PutOnSale(int g, int position) { test::PutOnSale(w, g, position); }
};

TEST_F(GoodsTest, AVendingMachineShowsTheGoodsOfItsFirstFivePlaces)
{
	w.LoadHouse({ Piece(Vending, 30, 40), Piece(Wardrobe, 34, 40) });
	PutOnSale(2, 1);
	PutOnSale(7, 5);
	PutOnSale(9, 6);
	EXPECT_EQ(u.GoodsOn(w.Of(1)), (std::vector<TStallInFurItem *> { u.SaleGoods[2].get(), u.SaleGoods[7].get() }));
	EXPECT_TRUE(u.GoodsOn(w.Of(2)).empty()) << "a cupboard shows no goods";
}

TEST_F(GoodsTest, TheOwnerIsAskedBeforeTheGoodsLeaveTheMachine)
{
	w.LoadHouse({ Piece(Vending, 30, 40) });
	PutOnSale(2, 1);
	TStallInFurItem &goods = *u.SaleGoods[2];
	goods.RightMouseUp({}, 0, 0);
	ASSERT_EQ(w.host.questions, (std::vector<std::string> { "Stop selling this item?" }));
	EXPECT_TRUE(w.host.sent.empty());
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 62, 22, 0 } }));
	EXPECT_EQ(u.RequestText, std::string("\x02\x00", 2));

	// A visitor's right click asks nothing.
	HouseWorld visit;
	visit.LoadHouse({ Piece(Vending, 30, 40) }, 5);
	test::PutOnSale(visit, 2, 1);
	visit.u.SaleGoods[2]->RightMouseUp({}, 0, 0);
	EXPECT_TRUE(visit.host.questions.empty());
}

} // namespace
} // namespace orvel::test
