// The service windows nothing opens yet: their quantity boxes and arrows, the item sale
// window's choice, the gift recipient's look-up, and that none of them sends another
// window's old purchase or sale.
#include "TradeWindowKit.h"

#include "features/trade/Doska_LeaveWordForm.h"
#include "features/trade/ServiceWindows.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel::test {
namespace {

TEST(ServiceQuantity, WholeNumbersWithinTheLimit)
{
	struct Case {
		const char *text;
		std::int32_t limit, quantity;
	};
	const Case cases[] { { "1", 1250, 1 }, { "1250", 1250, 1250 }, { "1251", 1250, 0 }, { "0", 1250, 0 },
		{ "", 1250, 0 }, { "7x", 1250, 0 }, { "5", 0, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(QuantityOf(c.text, c.limit), c.quantity) << c.text << " of " << c.limit;
}

class ServiceTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	std::unique_ptr<TInterForm> inter = std::make_unique<TInterForm>();
	std::unique_ptr<TThingSaleForm> sale = std::make_unique<TThingSaleForm>();
	std::unique_ptr<TThingBuyQForm> buy = std::make_unique<TThingBuyQForm>();
	std::unique_ptr<TThingSaleQForm> saleQ = std::make_unique<TThingSaleQForm>();
	std::unique_ptr<TDoska_SendLoverForm> lover = std::make_unique<TDoska_SendLoverForm>();
};

TEST_F(ServiceTest, TheInteractionWindowsQuantityArrows)
{
	inter->QuantityEditor->SetText("1250");
	inter->QuantityUpClick();
	EXPECT_EQ(inter->QuantityEditor->Text, "1250");
	for (const char *text : { "0", "abc" }) {
		inter->QuantityEditor->SetText(text);
		inter->QuantityUpClick();
		EXPECT_EQ(inter->QuantityEditor->Text, "1") << text;
	}
	inter->QuantityDownClick();
	EXPECT_EQ(inter->QuantityEditor->Text, "0");
	inter->BuyClick();
	EXPECT_EQ(inter->BuyQuantity, 0) << "no list in use";
}

// Both lists take yellow for the chosen row and RGB(255, 50, 46) under the pointer; the
// selection bar keeps the list's own colour.
TEST_F(ServiceTest, TheListsKeepTheirRowColours)
{
	TDoska_AttrRegressForm regress;
	for (const TDoska_BiImgList *list : { inter->ItemList, regress.SkillList }) {
		EXPECT_EQ(list->SelectColor, 0xFFFF00u);
		EXPECT_EQ(list->HoverColor, 0x2E32FFu);
		EXPECT_EQ(list->SelectedColor, 0xC10101u);
	}
}

TEST_F(ServiceTest, TheItemSaleWindowFollowsTheChosenSlot)
{
	w.Hold(3, RedHerb50, 6);
	sale->QuantityUpClick();
	EXPECT_EQ(sale->QuantityEditor->Text, "0") << "no slot chosen: nothing to count";
	sale->SelectIcon(3);
	EXPECT_EQ(sale->QuantityEditor->Text, "6");
	sale->QuantityUpClick();
	EXPECT_EQ(sale->QuantityEditor->Text, "6") << "at most the item's count";
	sale->SaleClick();
	EXPECT_EQ(sale->RequestSlot, 3);
	EXPECT_EQ(sale->RequestQuantity, 6);
	saleQ->QuantityEditor->SetText("7");
	EXPECT_EQ(saleQ->ReadQuantity(), 0) << "the sale quantity box counts the chosen slot too";
	w.lists.Bag(3).Clear();
	sale->RefreshIcons();
	EXPECT_EQ(sale->SelectedSlot, 0) << "an emptied slot drops the choice";
	EXPECT_TRUE(w.Sent().empty()) << "no sale goes out with another window's slots";
}

TEST_F(ServiceTest, TheBuyQuantityWindowNotesItsRequestOnly)
{
	buy->QuantityEditor->SetText("1250");
	buy->ActionClick();
	EXPECT_EQ(buy->RequestQuantity, 1250);
	EXPECT_TRUE(w.Sent().empty());
	EXPECT_TRUE(w.money.sent.empty());
}

TEST_F(ServiceTest, TheGiftRecipientIsLookedUpInTheWorldList)
{
	EXPECT_FALSE(lover->PixelHitTest); // the frame is hit by its rectangle
	EXPECT_EQ(lover->NameEdit->PicName, "editorBG") << "the name box stands on the editor background";
	EXPECT_FALSE(lover->NameEdit->PixelHitTest);
	inter->ListMode = 1;
	lover->Show();
	lover->NameEdit->SetText("Nobody");
	lover->OkClick();
	EXPECT_EQ(w.money.LastNotice(), "Player is off");
	EXPECT_EQ(lover->TargetId, 0);
	w.board.world["Bob"] = 31;
	lover->NameEdit->SetText("Bob");
	inter->QuantityEditor->SetText("0");
	lover->OkClick();
	EXPECT_EQ(lover->TargetId, 31);
	EXPECT_TRUE(lover->Visible) << "an invalid quantity keeps the window open";
	lover->NameEdit->SetText("Hero");
	inter->QuantityEditor->SetText("2");
	lover->OkClick();
	EXPECT_EQ(lover->TargetId, 7) << "one's own name buys for oneself";
	EXPECT_FALSE(lover->Visible);
	EXPECT_TRUE(w.money.sent.empty()) << "neither 25/31 nor an old cart goes out";
}

} // namespace
} // namespace orvel::test
