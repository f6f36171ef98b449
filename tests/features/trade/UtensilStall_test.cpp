// The utensil stall windows: the seller's positions with their stall marks, the opening's
// checks and body, sales and stops; the buyer's footprint choice and purchase body.
#include "StallNameCases.h"
#include "TradeWindowKit.h"

#include "features/trade/Cirva_BuyUtensilForm.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "features/trade/StallHost.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "net/Kestu_Connect_Send_Stall.h"
#include "support/FixtureBmp.h"
#include "support/NeutralPicCacheHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel::test {
namespace {

// Answers the stall window's questions from plain data. A title is refused if it contains "bad",
// and the tests switch the blockers one by one through the public field. The drawing calls do
// nothing.
class UtensilHost : public StallHost {
public:
	bool IsNameAllowed(std::string_view text) const override { return text.find("bad") == std::string_view::npos; }
	bool SupplyFurniture() const override { return false; }
	StallBlockers Blockers() const override { return blockers; }
	void DrawLevelAt(int, std::int32_t, std::int32_t) override { }
	void DrawValuePairAt(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { }
	StallBlockers blockers;
};

// The bag holds three utensils of more than one cell, in slots 11, 13 and 31, and the window
// starts with slot 11 on offer. The order of the members matters: the folder needs the directory's
// path, and the window is built last, once the host and the bag are ready.
class UtensilStallTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	UtensilHost stallHost;
	std::unique_ptr<TCirva_UtensilStallForm> stall;
	UtensilStallTest()
	{
		SetStallHost(&stallHost);
		w.player.Id = 77;
		w.player.MapNo = 1;
		w.Hold(3, RedHerb50, 5); // one cell: never offered
		w.Hold(11, Crate2x2, 1);
		w.Hold(13, Plank2x1, 1);
		w.Hold(31, Banner2x3, 1);
		stall = std::make_unique<TCirva_UtensilStallForm>();
		stall->Show();
		stall->OfferUtensil(11);
	}
	// The body of a destructor runs before the members are destroyed, so the global pointer is
	// cleared while stallHost still exists.
	~UtensilStallTest() override { SetStallHost(nullptr); }
	// Puts the current utensil on the stall at this price, the way a user would. The text goes in
	// unchecked, so an empty price can be tried too.
	void Put(const char *price)
	{
		stall->CurrentPriceEditor->SetText(price);
		stall->PutOnStallClick();
	}
	// The bag slot in each of the three positions, which count from 1. A 0 means that the position
	// is empty.
	std::vector<int> Positions() { return { stall->PositionSlots[1], stall->PositionSlots[2], stall->PositionSlots[3] }; }
};

// Starting at 11, a put moves on to 13, and a step forward reaches 31. Putting 31 finds nothing
// after it and goes back to 13. An empty price counts as 0 and is refused, leaving 13 current, so
// the next put takes it and no slot remains. With three positions filled, a fourth put is turned
// down.
TEST_F(UtensilStallTest, PuttingMarksTheSlotAndMovesToTheNextUtensil)
{
	Put("500");
	EXPECT_EQ(Positions(), (std::vector<int> { 11, 0, 0 }));
	EXPECT_TRUE(UtensilStallMark(11));
	EXPECT_EQ(stall->CurrentSlot, 13) << "the next multi-cell utensil";
	stall->NextUtensilClick();
	EXPECT_EQ(stall->CurrentSlot, 31);
	Put("300");
	EXPECT_EQ(stall->CurrentSlot, 13) << "no next one: the previous one";
	Put("");
	EXPECT_EQ(w.LastNotice(), "Can't be 0");
	Put("200");
	EXPECT_EQ(stall->CurrentSlot, 0) << "nothing eligible is left";
	EXPECT_EQ(stall->StallCount, 3);
	stall->OfferUtensil(11);
	Put("1");
	EXPECT_EQ(w.LastNotice(), "Can't drop this much");
}

// Taking off position 2 frees slot 13 but leaves its 300 in the price field. The first opening
// finds that price on an empty position, sets it to 0 and sends nothing, so a second press is
// needed to open.
TEST_F(UtensilStallTest, OpeningSendsThePositionsAndAStalePriceOnlyResets)
{
	Put("500");
	Put("300");
	stall->PositionClick(2);
	EXPECT_EQ(stall->SelectedPosition, 2);
	stall->TakeOffStallClick();
	EXPECT_FALSE(UtensilStallMark(13));
	EXPECT_EQ(stall->CurrentSlot, 13);
	EXPECT_EQ(stall->PriceEditors[2]->Text, "300") << "the price stays after taking off";
	stall->NameEditor->SetText("Furniture");
	stall->OpenStallClick();
	EXPECT_TRUE(w.TakeSent().empty());
	EXPECT_EQ(stall->PriceEditors[2]->Text, "0");
	stall->OpenStallClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 65, 0 } }));
	// After 23 and 65 come the title's length and text, the number of positions, and for each the
	// bag slot and a four-byte price with the low byte first: 0xF4 + 1 * 256 = 500. The position
	// taken off isn't in the body.
	EXPECT_EQ(net::EncodeOpenUtensilStall({ stall->NameEditor->Text, static_cast<std::uint8_t>(stall->StallCount),
	              stall->StallRecords }),
	    Bytes({ 23, 65, 9, 'F', 'u', 'r', 'n', 'i', 't', 'u', 'r', 'e', 1, 11, 0xF4, 1, 0, 0 }));
	EXPECT_TRUE(stall->StallOpen);
	Put("5");
	EXPECT_EQ(w.LastNotice(), " Can't do. Stall is open");
}

// The opening's checks in their order: each case also holds every later case's
// condition, so its text must win over theirs.
TEST_F(UtensilStallTest, OpeningChecksInOrder)
{
	const OrderedRefusal cases[] {
		{ "stall-free scene", [this] { w.store.sceneFlags = 2; }, "Can't use stall" },
		{ "arena map", [this] { w.player.MapNo = 100; }, "Can't sell here" },
		{ "remote control", [this] { stallHost.blockers.RemoteControl = true; },
		    "Can't perform during remote control" },
		{ "fishing", [this] { stallHost.blockers.Fishing = true; }, "Fishing. Can't use" },
		{ "stall busy", [this] { stallHost.blockers.Busy = true; }, "Can't set stall now" },
		{ "stall blocked", [this] { stallHost.blockers.Blocked = true; }, "Can't set a stall " },
		{ "stall refused", [this] { stallHost.blockers.Refused = true; }, "Can't use stall" },
		{ "riding", [this] { stallHost.blockers.Riding = true; }, "Cant do while riding" },
		{ "vehicle out", [this] { stallHost.blockers.VehicleOut = true; }, "Collect vehicle before set stall" },
		{ "another stall", [this] { w.player.ItemStallOpen = 1; }, "Can't set two stalls at once" },
		{ "empty title", [this] { stall->NameEditor->SetText(""); }, "Enter a name" },
		{ "sworn title", [this] { stall->NameEditor->SetText("bad words"); }, "Don't swear!" },
		{ "zero price", [this] { stall->PriceEditors[1]->SetText("0"); }, "Can't be 0" },
	};
	// Undoes what the cases set: map, scene flags, other stall, blockers, title and price.
	// ResetStall has to come before the put, since it would empty the position that the put fills.
	const auto prepare = [this] {
		stall->ResetStall();
		stall->OfferUtensil(11);
		w.player.MapNo = 1;
		w.player.ItemStallOpen = 0;
		w.store.sceneFlags = 0;
		stallHost.blockers = {};
		stall->NameEditor->SetText("Shop");
		Put("500");
	};
	CheckRefusalOrder(w, cases, prepare, [this] { stall->OpenStallClick(); });
	// An empty stall is tested apart from the table, because the zero-price case needs an item in
	// position 1 and the two conditions can't hold together. The conditions left by the table are
	// cleared by hand here, as prepare would put an item on the stall again.
	stall->ResetStall();
	stall->NameEditor->SetText("Shop");
	stallHost.blockers = {};
	w.store.sceneFlags = 0;
	w.player.MapNo = 1;
	w.player.ItemStallOpen = 0;
	stall->OpenStallClick();
	EXPECT_EQ(w.LastNotice(), "Sell at least 1 item");
}

// The body gives item, count, price and, last, the bag slot by which the position is found. Slot
// 11 empties position 1; slot 40 matches none. Both prices still go into the takings, 500 + 7 =
// 507. StallCount stays at 2 although one item is left, so it can't be read as the number of items
// still on sale.
TEST_F(UtensilStallTest, ASaleEmptiesItsPositionButKeepsTheCount)
{
	Put("500");
	Put("300");
	stall->OpenStallClick();
	TradeBody sold(23, Bytes({ 134, 1 }) + Le16(Crate2x2) + Bytes({ 1 }) + Le32(500) + Bytes({ 11 }));
	stall->RevSold(sold.Reader());
	TradeBody other(23, Bytes({ 134, 1 }) + Le16(Plank2x1) + Bytes({ 1 }) + Le32(7) + Bytes({ 40 }));
	stall->RevSold(other.Reader());
	EXPECT_EQ(Positions(), (std::vector<int> { 0, 13, 0 })) << "the second sale matches no slot";
	EXPECT_FALSE(UtensilStallMark(11));
	EXPECT_EQ(stall->StallCount, 2);
	EXPECT_EQ(stall->Takings, 507);
	EXPECT_EQ(w.store.chat.front(), "SoldCrate1pcs |77|10");
}

// Two flags are at work. The window's StallOpen is set as soon as the request is sent, while the
// player's UtensilStallOpen is still 0. Stopping goes by the player's flag, and while that is 0 it
// must leave window, marks and positions as they are.
TEST_F(UtensilStallTest, StoppingActsOnlyOnAStallTheServerOpened)
{
	Put("500");
	stall->OpenStallClick();
	w.TakeSent();
	// The first half of the test means something only if sending the request has not set the
	// player's flag.
	ASSERT_EQ(w.player.UtensilStallOpen, 0);
	stall->StopStallClick();
	EXPECT_TRUE(w.TakeSent().empty()) << "no stall on the map: nothing to stop";
	EXPECT_TRUE(stall->StallOpen);
	EXPECT_TRUE(UtensilStallMark(11));
	EXPECT_EQ(Positions(), (std::vector<int> { 11, 0, 0 }));
	w.player.UtensilStallOpen = 1;
	stall->StopStallClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 66, 0 } }));
	EXPECT_FALSE(stall->StallOpen);
	EXPECT_FALSE(UtensilStallMark(11));
	EXPECT_EQ(Positions(), (std::vector<int> { 0, 0, 0 }));
}

// The shared helper works on the temporary folder and gets two things from this window: the line
// number 3 and a way to set and save a title.
TEST_F(UtensilStallTest, TheTitleGoesIntoTheThirdLineOfAGoodFileOnly)
{
	ExpectStallTitleSaves(dir, 3, [this](std::string_view title) {
		stall->NameEditor->SetText(std::string(title));
		stall->SaveStallName();
	});
}

// The stall was never opened here, so closing has to drop the mark itself. A mark left behind
// would keep slot 11 tied to a stall that no longer exists.
TEST_F(UtensilStallTest, ClosingWhilePreparingClearsEveryMark)
{
	Put("500");
	stall->CloseClick();
	EXPECT_FALSE(UtensilStallMark(11));
	EXPECT_EQ(stall->StallCount, 0);
}

// ---- The buyer's window.

std::string UtensilGoods(
    std::uint8_t slot, std::uint16_t id, std::uint8_t count, std::int32_t price, std::int32_t used = 0)
{
	// One good is fifteen bytes: slot, a two-byte id, the count, a zero byte, four bytes of price,
	// four of used charge and a zero word. Goods follow one another without a separator, so one
	// wrong width would shift everything after it.
	return Bytes({ slot }) + Le16(id) + Bytes({ count, 0 }) + Le32(price) + Le32(used) + Le16(0);
}

class BuyUtensilTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	std::unique_ptr<TCirva_BuyUtensilForm> buy = std::make_unique<TCirva_BuyUtensilForm>();
	void Receive(const std::string &goods)
	{
		// Twelve bytes lie between the seller's id and the first good. The window has to pass over
		// them, or the slots and prices after them would be read from the wrong place.
		TradeBody body(23, Bytes({ 133 }) + Le32(2001) + std::string(12, '\x7F') + goods);
		buy->RevStallGoods(body.Reader());
	}
	// A choice is a press and a release on the same position, and a second one takes the choice
	// back.
	void Click(int tag)
	{
		buy->ItemMouseDown(tag);
		buy->ItemClick(tag);
	}
};

// The bag is five wide and ten high, with cells from 1 to 50, and 0 means no room. With columns 1
// and 3 taken, columns 2, 4 and 5 are free, so a piece two wide first fits at 4 and one three wide
// fits nowhere.
TEST(UtensilFootprint, FirstFreeStartCell)
{
	std::array<std::uint8_t, 51> cells {};
	EXPECT_EQ(FirstFreeFootprint(cells, 2, 2), 1);
	for (int c = 1; c <= 50; ++c)
		cells[static_cast<std::size_t>(c)] = c % 5 == 1 || c % 5 == 3 ? 1 : 0; // columns 1 and 3 taken
	EXPECT_EQ(FirstFreeFootprint(cells, 2, 2), 4) << "columns 4 and 5";
	EXPECT_EQ(FirstFreeFootprint(cells, 3, 1), 0);
	cells.fill(0);
	EXPECT_EQ(FirstFreeFootprint(cells, 1, 10), 1);
	EXPECT_EQ(FirstFreeFootprint(cells, 1, 11), 0) << "taller than the bag";
}

TEST_F(BuyUtensilTest, ChoicesReserveTheirFootprintsAndAFullBagRefuses)
{
	// Crates cover the bag but the bottom two rows.
	for (int slot : { 1, 3, 11, 13, 21, 23, 31, 33 })
		w.Hold(slot, Crate2x2, 1);
	// The crates fill columns 1 to 4 of the top eight rows and these herbs fill column 5, which
	// leaves cells 41 to 50.
	for (int slot : { 5, 10, 15, 20, 25, 30, 35, 40 })
		w.Hold(slot, RedHerb50, 1);
	Receive(UtensilGoods(4, Crate2x2, 1, 100) + UtensilGoods(5, Crate2x2, 1, 100) + UtensilGoods(6, Crate2x2, 1, 100));
	EXPECT_EQ(buy->ShownCount, 3);
	Click(1);
	Click(2);
	// The first crate reserves 41, 42, 46 and 47, the second 43, 44, 48 and 49. Just 45 and 50 are
	// left, a strip one cell wide, so the third is refused until the first choice is given up.
	EXPECT_EQ(buy->ReservedCells[1], 41);
	EXPECT_EQ(buy->ReservedCells[2], 43);
	Click(3);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Inv. is full", 1200 }));
	Click(1);
	Click(3);
	EXPECT_EQ(buy->ReservedCells[3], 41) << "unselecting freed exactly its cells";
	buy->ItemClick(2);
	EXPECT_TRUE(buy->PositionImages[2]->Selected) << "a release without a press does nothing";
}

// Two pieces at 100 cost 200, though the total field shows 100. A purse of 150 lies between the
// two and is refused, which shows that the check uses the full cost. Exactly 200 is enough.
TEST_F(BuyUtensilTest, TheCostCountsThePiecesAndTheBodyNamesTheSlots)
{
	Receive(UtensilGoods(9, Crate2x2, 2, 100));
	buy->BuyClick();
	EXPECT_EQ(w.Notices().back(), (ShownText { "Select furniture", 1500 }));
	Click(1);
	EXPECT_EQ(buy->ChoiceCost(), 200);
	buy->Draw();
	EXPECT_EQ(buy->TotalEditor->Text, "100") << "the total shown leaves the count out";
	w.player.Gold = 150;
	buy->BuyClick();
	EXPECT_EQ(w.Notices().back(), (ShownText { "Not enough gold", 1200 }));
	w.player.Gold = 200;
	buy->BuyClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 68, 0 } }));
	// The seller's id is followed by the seller's slot 9 and the 2 pieces on offer.
	EXPECT_EQ(buy->BuyBody, Bytes({ 23, 68 }) + Le32(2001) + Bytes({ 9, 2 }));
	EXPECT_FALSE(buy->Visible);
}

// The item pop-up of a bottle on sale counts the charge the seller's bottle already used.
TEST_F(BuyUtensilTest, ABottleOnSaleShowsWhatItsChargeHasLeft)
{
	Receive(UtensilGoods(4, Flask, 1, 100, 120));
	TJarvo_PopInfoForm pop;
	pop.ShowItemInfo(buy->PositionImages[1]);
	// The goods record says that 120 is used up, and 500 - 120 = 380.
	EXPECT_NE(std::find(pop.Lines.begin(), pop.Lines.end(), "380/500"), pop.Lines.end());
}

// Three goods get the widest layout, but five get the narrow one for a single good, as none at all
// do. The width goes by the number received and not by the positions filled. The cases alternate
// between wide and narrow, so a width kept from the case before would show.
TEST_F(BuyUtensilTest, TheWindowTakesTheLayoutOfItsCountOrTheOneGoodLayout)
{
	std::vector<std::uint16_t> back(64 * 64, 0);
	// The cache draws into this buffer, which is declared first and so outlives it.
	TJarvo_CachePicDB cache;
	cache.SetBackBuffer(back.data());
	for (const char *name : { "Form_Buy1Utensil_1", "Form_Buy2Utensil_1", "Form_Buy3Utensil_1" })
		cache.LoadBmpFromStream(test::BmpFile16(2, 2, std::vector<std::uint16_t>(4, 0)), name, "", 0, true);
	SetPicCache(&cache);
	struct Case {
		int goods;
		std::int32_t width, buyLeft;
	};
	for (const Case c : { Case { 2, 392, 124 }, Case { 5, 211, 39 }, Case { 3, 572, 214 }, Case { 0, 211, 39 } }) {
		std::string goods;
		for (int k = 0; k < c.goods; ++k)
			goods += UtensilGoods(static_cast<std::uint8_t>(k + 1), Plank2x1, 1, 10);
		Receive(goods);
		EXPECT_EQ(buy->Width, c.width) << c.goods << " goods";
		EXPECT_EQ(buy->BuyButton->Left, c.buyLeft) << c.goods << " goods";
	}
	EXPECT_TRUE(buy->PositionImages[1]->Hint.empty()) << "showing the window clears the choice and its hints";
	// The cache is a local object, so the global pointer has to be cleared before the test
	// returns.
	SetPicCache(nullptr);
}

// The goods are numbered from slot 1, so the third position must hold slot 3: the first three are
// kept and the other two ignored.
TEST_F(BuyUtensilTest, ALongBodyFillsThreePositionsAtMost)
{
	std::string goods;
	for (int k = 0; k < 5; ++k)
		goods += UtensilGoods(static_cast<std::uint8_t>(k + 1), Plank2x1, 1, 10);
	Receive(goods);
	EXPECT_EQ(buy->ShownCount, 3);
	EXPECT_EQ(buy->PositionImages[3]->SellerSlot, 3);
}

} // namespace
} // namespace orvel::test
