// Goods on sales furniture: the label's text and width, the goods a piece shows, and the
// owner's question that stops selling them.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "ui/Jarvo_UI_Input.h"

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

// The pointer pass tries the goods that the first five places name on any piece but a
// counter or the egg machine, not only on the sales machines the goods are drawn on.
TEST_F(GoodsTest, ThePointerPassTriesThePlacesOfEveryPieceButCounters)
{
	w.LoadHouse({ Piece(Wardrobe, 30, 40) });
	TGdUtensil &piece = w.Of(1);
	piece.Goods[1] = 3;
	EXPECT_TRUE(u.GoodsOn(piece).empty());
	EXPECT_EQ(u.PointerGoodsOn(piece), (std::vector<TStallInFurItem *> { u.SaleGoods[3].get() }));
	for (const std::int32_t counter : { 39058, static_cast<int>(EggMachine) }) {
		piece.ItemId = counter;
		EXPECT_TRUE(u.PointerGoodsOn(piece).empty()) << counter;
	}
}

// One hover mark a frame, front to back: the nearer row wins over the piece behind it, and
// goods hovered on a machine take the mark from the machine and from everything behind.
TEST_F(GoodsTest, OneHoverMarkFrontToBack)
{
	// The machine is number 2 but stands in front: the scan goes by place, not by number.
	w.LoadHouse({ Piece(Wardrobe, 30, 40), Piece(Vending, 30, 42) });
	Body sale(62, 21);
	sale.I32(5).U16(2).U16(2).U8(1).U8(0).U8(3).I32(250).U8(0).U16(Herb).U8(3).Zeros(46);
	w.Receive(sale);
	for (const std::uint16_t n : { 1, 2 }) {
		TGdUtensil &piece = w.Of(n);
		piece.Shown = 1;
		piece.PosX = 400;
		piece.PosY = 300;
		piece.PicWidth = piece.PicHeight = 100;
	}
	TStallInFurItem &goods = *u.SaleGoods[2];
	goods.VisibleByte = 1;
	goods.AnchorX = 400;
	goods.AnchorY = 300;
	goods.PicWidth = goods.PicHeight = 20;
	struct Case {
		const char *name;
		std::int32_t x, y;
		bool covered;
		int vending, wardrobe, goods;
	};
	for (const Case c : { Case { "on the goods", 400, 310, false, 0, 0, 1 }, { "on both pieces", 360, 270, false, 1, 0, 0 },
	         { "on the goods under a window", 400, 310, true, 1, 0, 0 }, { "on nothing", 10, 10, false, 0, 0, 0 } }) {
		TJarvo_HInputDevice input;
		input.X = c.x;
		input.Y = c.y;
		u.ResolveHover(input, 0, 0, c.covered);
		EXPECT_EQ(w.Of(2).Hover, c.vending) << c.name;
		EXPECT_EQ(w.Of(1).Hover, c.wardrobe) << c.name;
		EXPECT_EQ(goods.Hover, c.goods) << c.name;
	}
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

TEST(GoodsClick, AVisitorBuysAndTheOwnersClickOnSaleFurnitureDoesNothing)
{
	HouseWorld visit;
	visit.LoadHouse({ Piece(Vending, 30, 40) }, 5);
	test::PutOnSale(visit, 2, 1);
	visit.u.SaleGoods[2]->Click();
	ASSERT_EQ(visit.house.goodsWindows.size(), 1u);
	const auto &[stallCase, fill] = visit.house.goodsWindows[0];
	EXPECT_FALSE(stallCase);
	EXPECT_EQ(fill.Name, "Herb");
	EXPECT_EQ(fill.FurnitureNo, 1);
	EXPECT_EQ(fill.ItemId, Herb);
	EXPECT_EQ(fill.Count, 3);
	EXPECT_EQ(fill.Price, 250);
	EXPECT_EQ(fill.GoodsNo, 2);
	EXPECT_EQ(fill.Mode, 0);

	HouseWorld own;
	own.LoadHouse({ Piece(Vending, 30, 40) });
	test::PutOnSale(own, 2, 1);
	own.u.SaleGoods[2]->Click();
	EXPECT_TRUE(own.house.goodsWindows.empty());
}

TEST(GoodsDrag, APressLiftsThePictureAndTheReleasePutsItBack)
{
	HouseWorld w;
	TJarvo_DragItem drag;
	w.u.Drag = &drag;
	w.LoadHouse({ Piece(Vending, 30, 40) });
	PutOnSale(w, 2, 1);
	TStallInFurItem &goods = *w.u.SaleGoods[2];
	goods.Show();
	goods.MouseDown({}, 10, 10);
	EXPECT_EQ(drag.Source, &goods);
	EXPECT_EQ(drag.ItemId, Herb);
	EXPECT_FALSE(goods.Visible);
	drag.OnDrop(drag, nullptr);
	EXPECT_TRUE(goods.Visible);
	EXPECT_EQ(drag.Source, nullptr);
	EXPECT_TRUE(w.host.sent.empty());
}

TEST(Exhibit, DisplayOffsetsOfTheCarCase)
{
	EXPECT_EQ(ExhibitOffset(48001), (std::pair<std::int32_t, std::int32_t> { 14, 5 }));
	EXPECT_EQ(ExhibitOffset(48010), (std::pair<std::int32_t, std::int32_t> { -3, 20 }));
	EXPECT_EQ(ExhibitOffset(48016), (std::pair<std::int32_t, std::int32_t> { 0, 0 }));
	EXPECT_EQ(ExhibitOffset(48018), (std::pair<std::int32_t, std::int32_t> { -2, 5 }));
}

TEST(Exhibit, TheSportsBarSwingsWhileItsUserSitsAndKeepsItsPlaceAfter)
{
	platform::FakeClock clock(1000);
	platform::SetClock(&clock);
	TExhibitFurItem bar;
	bar.SwingTime = clock.TickCount();
	bar.StepSwing(true, false, clock.TickCount()); // under 5 ms: no step
	EXPECT_EQ(bar.SwingPos, 0);
	for (int i = 1; i <= 19; ++i) {
		clock.Advance(5);
		bar.StepSwing(true, false, clock.TickCount());
	}
	EXPECT_EQ(bar.SwingPos, 19);
	EXPECT_EQ(bar.SwingDown, 1);
	clock.Advance(5);
	bar.StepSwing(true, false, clock.TickCount());
	EXPECT_EQ(bar.SwingPos, 18);
	clock.Advance(5);
	bar.StepSwing(false, false, clock.TickCount()); // the user got up: the bar stays
	EXPECT_EQ(bar.SwingPos, 18);
	clock.Advance(5);
	bar.StepSwing(true, false, clock.TickCount()); // and swings on from there
	EXPECT_EQ(bar.SwingPos, 17);
	bar.StepSwing(false, true, clock.TickCount());
	EXPECT_EQ(bar.SwingPos, 0);
	platform::SetClock(nullptr);
}

} // namespace
} // namespace orvel::test
