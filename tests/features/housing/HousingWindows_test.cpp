// The furniture windows: the purchase limits and bodies, the sale prompt, the stall case's
// cells and requests, the ice box's place, the egg machine's set-up and the depot's icons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ByteWriter.h"
#include "features/housing/Cirva_BuyitemFOrm.h"
#include "features/housing/Cirva_EggMachineForms.h"
#include "features/housing/Cirva_StallItemInFurForm.h"
#include "features/housing/Cirva_VendingmachineForm.h"
#include "features/housing/HousingHost.h"
#include "features/housing/HousingStart.h"
#include "HousingHostFake.h"
#include "HousingTestSupport.h"
#include "features/housing/Morla_IceBoxForm.h"
#include "features/housing/Morla_StallCaseForm.h"
#include "features/housing/Zello_RetainFurForm.h"
#include "items/ItemTestSupport.h"
#include "items/Kestu_ThingManage.h"
#include "items/UtensilTestSupport.h"

namespace orvel {
namespace {

using test::Body;
using test::Bytes;

enum GoodsItem : std::uint16_t {
	VendingMachine = 3201, // sub-kind 111 grade 1
	StallCase = 3202, // sub-kind 110 grade 3
	EggMachine = 39057,
	Food = 2003, // class 23
	Herb = 2002,
	Cap = 2004, // item kind 1
	Untradable = 2005,
	Crate = 2006, // two bag cells high
	KeptPiece = 39019,
};

std::vector<rItemRec> GoodsItems()
{
	std::vector<rItemRec> items { test::FurnitureRecord(VendingMachine, "Vending", 5001),
		test::FurnitureRecord(StallCase, "Stall Case", 5011), test::FurnitureRecord(EggMachine, "Eggs", 5021),
		test::TestRecord(Food, "Rice Ball", 0), test::TestRecord(Herb, "Herb", 0),
		test::TestRecord(10001, "Stone", 0), // the room test of a take-out
		test::TestRecord(Cap, "Cap", 0), test::TestRecord(Untradable, "Seal", 0), test::TestRecord(Crate, "Crate", 0),
		test::TestRecord(KeptPiece, "Screen", 0), test::TestRecord(kTicketItem, "Ticket", 0) };
	items[0].SubKind = 111, items[0].Grade = 1;
	items[1].SubKind = 110, items[1].Grade = 3;
	items[3].Class = 23;
	items[6].Kind = 1;
	items[7].Flags = 2;
	items[8].BagCellsDown = 2;
	return items;
}

using test::Hex;
using test::RecordingHousingHost;

// The own house with a vending machine (1), a stall case (2) and an egg machine (3), the
// bag, the item model and the windows over a recording host.
class HousingWindowsTest : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	HousingWindowsTest()
	    : OwnHouseWorld(GoodsItems(), { VendingMachine, StallCase, EggMachine })
	{
	}
	TCirva_BuyitemFOrm buy;
	TCirva_StallItemInFurForm prompt;
	TMorla_StallCaseForm stall;
	TMorla_IceBoxForm ice;
	TCirva_SellEggMachineForm eggs;

	void SetUp() override
	{
		Cirva_BuyitemFOrm = &buy;
		Cirva_StallItemInFurForm = &prompt;
		Morla_StallCaseForm = &stall;
		Morla_IceBoxForm = &ice;
		Cirva_SellEggMachineForm = &eggs;
		host.bodyOf = [this](std::uint8_t sub) -> std::string {
			if (sub == 21 || sub == 24) return prompt.RequestText;
			if (sub == 58) return stall.RequestText;
			if (sub == 31 || sub == 32 || sub == 35) return eggs.RequestText;
			if (sub == 52) return base::ByteWriter().U8(ice.UtensilId).U8(ice.Entry).U8(ice.InvSlot).Take();
			return u.RequestText;
		};
	}
};

TEST_F(HousingWindowsTest, PurchaseQuantityStaysWithinTheGoodsLimits)
{
	struct Case {
		std::int32_t price;
		std::uint8_t available;
		const char *typed, *shown;
	} const cases[] = {
		{ 250, 12, "999", "12" }, // the count available
		{ 250, 80, "999", "50" }, // at most 50 a purchase
		{ 9999999, 80, "5", "1" }, // the dearest goods one at a time
		{ 250, 12, "0", "0" },
	};
	for (const Case &k : cases) {
		buy.UnitPrice = k.price;
		buy.Available = k.available;
		buy.Quantity->SetText(k.typed);
		buy.ClampQuantity();
		EXPECT_EQ(buy.Quantity->Text, k.shown) << k.typed << " of " << int(k.available);
	}
}

TEST_F(HousingWindowsTest, PurchaseBodiesNameTheOwnerTheGoodsAndTheQuantity)
{
	// Vending goods 3 in place 1 of the vending machine: its item data carry the item number
	// at offset 1 and a value at offset 6 that goes back unchanged.
	Body goods(62, 21);
	std::string data(50, '\0');
	data[1] = static_cast<char>(Herb & 0xFF), data[2] = static_cast<char>(Herb >> 8);
	data[6] = 0x11, data[7] = 0x22, data[8] = 0x33, data[9] = 0x44;
	goods.I32(9001).U16(3).U16(1).U8(1).U8(0).U8(12).I32(250);
	for (const char c : data)
		goods.U8(static_cast<unsigned char>(c));
	u.RevUtensilMessage(goods.Reader());
	buy.UtensilId = 1;
	buy.Place = 1;
	buy.GoodNo = 3;
	buy.UnitPrice = 250;
	buy.Available = 12;
	buy.Show();
	buy.Mode = 1;
	buy.Quantity->SetText("4");
	buy.OkClick();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 26);
	EXPECT_EQ(Hex(host.sent[0].body),
	    "4d0000000300"
	    "04"
	    "d207"
	    "11223344");
	// Too little gold sends nothing.
	host.gold = 999;
	buy.Show();
	buy.Mode = 1;
	buy.Quantity->SetText("4");
	buy.OkClick();
	EXPECT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.notices.back(), "Low on gold");
}

// The exhibit goods (mode 0) send the item's number and value as the vending goods do; the
// stall case's (mode 2) send the good's own price; a quantity of 0 goes as typed, an empty
// box sends nothing, and a bag without room refuses first.
TEST_F(HousingWindowsTest, EachKindOfFurnitureSendsItsOwnPurchase)
{
	TStallInFurItem &exhibit = *u.SaleGoods[5];
	exhibit.ItemId = Herb;
	exhibit.Item.Bytes[1] = static_cast<std::uint8_t>(Herb & 0xFF), exhibit.Item.Bytes[2] = Herb >> 8;
	exhibit.Item.Bytes[6] = 0x11;
	TStallInFurItem &inCase = *u.MachineGoods[1];
	inCase.ItemId = Food;
	inCase.Price = 40;
	u.Utensil(u.IndexOfId(1)).Goods[1] = 5;
	u.Utensil(u.IndexOfId(2)).Goods[1] = 1;
	struct Case {
		const char *what;
		std::uint8_t mode;
		std::uint16_t utensil;
		const char *typed;
		bool bagFull;
		int sub; // 0: nothing sent
		const char *body;
	} const cases[] = {
		{ "exhibit goods", 0, 1, "2", false, 23, "4d000000050002d20711000000" },
		{ "stall case goods", 2, 2, "3", false, 59, "4d00000001000328000000" },
		{ "a quantity of 0", 2, 2, "0", false, 59, "4d00000001000028000000" },
		{ "an empty box", 2, 2, "", false, 0, "" },
		{ "no room in the bag", 2, 2, "3", true, 0, "" },
	};
	for (const Case &c : cases) {
		host.sent.clear();
		for (int slot = 1; slot <= 50; ++slot)
			lists.Bag(slot).Clear();
		if (c.bagFull)
			for (int slot = 1; slot <= 50; ++slot)
				Hold(slot, 10001, 1);
		lists.RefreshCells();
		buy.UtensilId = c.utensil;
		buy.Place = 1;
		buy.GoodNo = c.mode == 0 ? 5 : 1;
		buy.UnitPrice = 40;
		buy.Available = 10;
		buy.Show();
		buy.Mode = c.mode;
		buy.Quantity->SetText(c.typed);
		buy.OkClick();
		if (c.sub == 0) {
			EXPECT_TRUE(host.sent.empty()) << c.what;
			EXPECT_EQ(buy.Visible, true) << c.what;
			continue;
		}
		ASSERT_EQ(host.sent.size(), 1u) << c.what;
		EXPECT_EQ(host.sent[0].sub, c.sub) << c.what;
		EXPECT_EQ(Hex(host.sent[0].body), c.body) << c.what;
		EXPECT_FALSE(buy.Visible) << c.what;
	}
	EXPECT_EQ(host.notices.back(), "Inv. is full");
}

TEST_F(HousingWindowsTest, SalePromptSendsThePriceAndRefusesNone)
{
	prompt.UtensilId = 1;
	prompt.ItemNo = Herb;
	prompt.InvSlot = 3;
	prompt.Count = 10;
	prompt.Show();
	prompt.Mode = 1;
	prompt.MachinePlace = 2;
	prompt.OkClick(); // "0"
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(host.notices.back(), "Incorrect price, try again");
	prompt.Price->SetText("250");
	prompt.OkClick();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 24);
	EXPECT_EQ(Hex(host.sent[0].body), "0100d207030afa00000002");
	// The right arrow stops at the highest price; the left one may pass 0, which Draw undoes.
	prompt.Price->SetText("99999999");
	prompt.ArrowRightClick();
	EXPECT_EQ(prompt.Price->Text, "99999999");
	prompt.Price->SetText("0");
	prompt.ArrowLeftClick();
	EXPECT_EQ(prompt.Price->Text, "-1");
}

// A stack dropped on exhibit furniture: OK checks it before 62/21; a refusal keeps the prompt.
TEST_F(HousingWindowsTest, TheExhibitPromptChecksTheStackBeforeItSends)
{
	struct Case {
		const char *what;
		std::uint16_t item;
		void (*mark)(TThing &);
		const char *notice; // nullptr: none
		bool sent;
	} const cases[] = {
		{ "a tradable stack", Herb, [](TThing &) {}, nullptr, true },
		{ "furniture", VendingMachine, [](TThing &) {}, nullptr, false },
		{ "not tradable", Untradable, [](TThing &) {}, "Can't trade this", false },
		{ "not tradable, holding a linked item", Untradable, [](TThing &t) { t.ContentItemId = Food; }, nullptr, true },
		{ "forged", Herb, [](TThing &t) { t.ForgeLevel = 2; }, "Can't trade this", false },
		{ "with a gem", Herb, [](TThing &t) { t.SocketItemId = Food; }, "Can't trade this", false },
		{ "another look", Herb, [](TThing &t) { t.ModelItemId = Food; }, nullptr, false },
		{ "its own look", Herb, [](TThing &t) { t.ModelItemId = Herb; }, nullptr, true },
		{ "the ticket with another look", kTicketItem, [](TThing &t) { t.ModelItemId = Food; }, nullptr, true },
	};
	for (const Case &c : cases) {
		lists.Bag(6).Clear();
		Hold(6, c.item, 4);
		c.mark(lists.Bag(6));
		host.sent.clear();
		host.notices.clear();
		prompt.UtensilId = 1;
		prompt.ItemNo = c.item;
		prompt.InvSlot = 6;
		prompt.Count = 4;
		prompt.Show();
		prompt.Mode = 0;
		prompt.Price->SetText("300");
		prompt.OkClick();
		const std::vector<std::string> told
		    = c.notice != nullptr ? std::vector<std::string> { c.notice } : std::vector<std::string> {};
		EXPECT_EQ(host.notices, told) << c.what;
		EXPECT_EQ(prompt.Visible, !c.sent) << c.what;
		if (!c.sent) {
			EXPECT_TRUE(host.sent.empty()) << c.what;
			continue;
		}
		ASSERT_EQ(host.sent.size(), 1u) << c.what;
		EXPECT_EQ(host.sent[0].sub, 21) << c.what;
		base::ByteWriter body;
		body.U16(1).U16(c.item).U8(6).U8(4).I32(300);
		EXPECT_EQ(host.sent[0].body, body.Take()) << c.what;
	}
}

TEST_F(HousingWindowsTest, StallCaseSpreadsItsCountOverTheCells)
{
	struct Case {
		std::uint8_t count;
		std::vector<int> cells;
	} const cases[] = { { 120, { 50, 50, 20, 0, 0 } }, { 130, { 50, 50, 30, 0, 0 } }, { 250, { 50, 50, 50, 50, 50 } } };
	for (const Case &k : cases) {
		u.Player().StallEntries[1] = { 2, 1, Food, k.count, 40 };
		stall.Entry = 1;
		stall.Refresh();
		std::vector<int> cells;
		for (int i = 1; i <= 5; ++i)
			cells.push_back(stall.Cells[static_cast<std::size_t>(i)]->Count);
		EXPECT_EQ(cells, k.cells) << int(k.count);
	}
}

TEST_F(HousingWindowsTest, StallCaseAddsStockWithTheRoomLeft)
{
	struct Case {
		std::uint8_t stock;
		const char *body;
	} const cases[] = {
		{ 240, "0204010a" }, // 20 more would pass 250: only 10 fit
		{ 230, "020401" }, // exactly 250
		{ 250, "020401" }, // full: no extra byte, the server decides
	};
	Hold(4, Food, 20);
	for (const Case &k : cases) {
		host.sent.clear();
		u.Player().StallEntries[1] = { 2, 1, Food, k.stock, 40 };
		stall.UtensilId = 2;
		stall.Entry = 1;
		stall.ItemNo = Food;
		stall.UnitPrice = 40;
		stall.AddFromInventory(4);
		ASSERT_EQ(host.sent.size(), 1u) << int(k.stock);
		EXPECT_EQ(host.sent[0].param, 2);
		EXPECT_EQ(Hex(host.sent[0].body), k.body) << int(k.stock);
	}
	// A new sale, a price change, a take-back; a price equal to the entry's sends nothing.
	host.sent.clear();
	stall.Offer(4, true, 40);
	stall.ChangePrice(40);
	stall.ChangePrice(45);
	stall.Refresh();
	stall.TakeBack(1);
	ASSERT_EQ(host.sent.size(), 3u);
	EXPECT_EQ(host.sent[0].param, 1);
	EXPECT_EQ(Hex(host.sent[0].body), "020428000000");
	EXPECT_EQ(host.sent[1].param, 4);
	EXPECT_EQ(Hex(host.sent[1].body), "02012d000000");
	EXPECT_EQ(host.sent[2].param, 3);
	EXPECT_EQ(Hex(host.sent[2].body), "020132");
	// A price outside 1..9,999,999 sends nothing.
	stall.Offer(4, true, 10000000);
	EXPECT_EQ(host.sent.size(), 3u);
	EXPECT_TRUE(stall.RequestText.empty());
}

TEST_F(HousingWindowsTest, StallCaseAnswerFillsTheOwnEntryAndAnEmptyOneCloses)
{
	const auto answer = [this](std::uint8_t count) {
		Body b(62, 58);
		b.U8(1).I32(77).U8(1).U8(2).U8(1).U16(Food).U8(count).I32(40);
		stall.RevStallCase(b.Reader().Payload());
	};
	stall.Show();
	answer(30);
	EXPECT_EQ(u.Player().StallEntries[1].Count, 30);
	EXPECT_EQ(stall.Cells[1]->Count, 30);
	EXPECT_TRUE(stall.Visible);
	answer(0);
	EXPECT_FALSE(stall.Visible);
	// An entry beyond the table is no message.
	Body beyond(62, 58);
	beyond.U8(1).I32(77).U8(5).U8(2).U8(1).U16(Food).U8(9).I32(40);
	stall.RevStallCase(beyond.Reader().Payload());
	for (const TStallEntryRec &e : u.Player().StallEntries)
		EXPECT_NE(e.Count, 9);
}

// A visitor buying from another owner's stall case hears of each change the owner made:
// a new price closes the purchase, a new count becomes what may be bought, none left
// closes it too.
TEST_F(HousingWindowsTest, AVisitorsPurchaseFollowsTheOwnersChanges)
{
	const auto entry = [this](std::uint8_t count, std::int32_t price) {
		Body b(62, 58);
		b.U8(1).I32(88).U8(1).U8(2).U8(1).U16(Food).U8(count).I32(price);
		stall.RevStallCase(b.Reader().Payload());
	};
	struct Case {
		const char *name;
		std::uint8_t count;
		std::int32_t price;
		std::vector<std::string> notices;
		bool open;
		std::uint8_t available;
	};
	const Case cases[] {
		{ "unchanged", 30, 40, {}, true, 30 },
		{ "fewer", 12, 40, { "Sale qty changed12" }, true, 12 },
		{ "dearer", 30, 55, { "Price change55" }, false, 30 },
		{ "fewer and dearer", 12, 55, { "Price change55", "Sale qty changed12" }, false, 12 },
		{ "none left", 0, 40, { "Sale qty changed0", "Owner disposed item" }, false, 0 },
	};
	for (const Case &c : cases) {
		entry(30, 40);
		buy.Show();
		buy.Mode = 2;
		buy.UtensilId = 2;
		buy.Place = 1;
		buy.Available = 30;
		host.notices.clear();
		entry(c.count, c.price);
		EXPECT_EQ(host.notices, c.notices) << c.name;
		EXPECT_EQ(buy.Visible, c.open) << c.name;
		EXPECT_EQ(buy.Available, c.available) << c.name;
		buy.Hide();
	}
}

TEST_F(HousingWindowsTest, IceBoxTakesTheFirstFreePlaceAndTheAnswerFillsIt)
{
	Hold(4, Food, 20);
	Hold(5, Herb, 3);
	ice.UtensilId = 5;
	u.Player().IceBoxContents[2] = { Food, 5 };
	ice.StoreFromInventory(4, 2); // taken: the first free place
	ice.StoreFromInventory(5, 3); // not food
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].param, 1);
	EXPECT_EQ(Hex(host.sent[0].body), "050104");
	EXPECT_EQ(host.notices.back(), "Can't store this");
	Body answer(62, 57);
	answer.U8(1).U8(1).U16(Food).U8(20);
	ice.RevIceBox(answer.Reader().Payload());
	EXPECT_EQ(u.Player().IceBoxContents[1].ItemNo, Food);
	EXPECT_EQ(ice.Cells[1]->Count, 20);
	Body beyond(62, 57);
	beyond.U8(1).U8(11).U16(Food).U8(20);
	ice.RevIceBox(beyond.Reader().Payload()); // place 11: nothing written
	ice.TakeOut(1);
	EXPECT_EQ(host.sent.back().param, 2);
}

TEST_F(HousingWindowsTest, EggMachineStartsOnlyWithTenFullPlaces)
{
	eggs.UtensilId = 3;
	TGdUtensil &m = u.Utensil(u.IndexOfId(3));
	eggs.Price->SetText("100");
	eggs.SetupClick();
	EXPECT_EQ(host.notices.back(), "Rewards are below 10");
	for (std::uint8_t p = 1; p <= 10; ++p) {
		u.MachineEntries[p] = { 3, p, Food, static_cast<std::uint8_t>(p == 7 ? 9 : 12), 0 };
		m.Goods[p] = p;
	}
	eggs.SetupClick();
	EXPECT_EQ(host.notices.back(), "Number of eggs should be at least 10");
	u.MachineEntries[7].Count = 10;
	eggs.SetupClick();
	EXPECT_EQ(host.questions.back(), "For one try next amount will be used 100");
	EXPECT_EQ(host.askMs, std::vector<int> { 5000 });
	host.lastCancel();
	EXPECT_EQ(host.notices.back(), "Cancel");
	EXPECT_TRUE(host.sent.empty());
	ASSERT_TRUE(host.lastOk);
	host.lastOk();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 32);
	EXPECT_EQ(Hex(host.sent[0].body), "030064000000");
	// A running machine takes no new prize and gives none back while priced.
	m.MachinePrice = 100;
	m.Goods[10] = 0;
	Hold(4, Food, 20);
	eggs.DropFromBag(4, 10);
	EXPECT_EQ(host.notices.back(), "Close trade");
	eggs.StopClick();
	EXPECT_EQ(Hex(host.sent.back().body), "030000000000");
}

// A prize comes back only while the price box shows the machine stopped, into a bag with room.
TEST_F(HousingWindowsTest, AnEggMachinePrizeComesBackOnlyWhileStopped)
{
	eggs.UtensilId = 3;
	u.Utensil(u.IndexOfId(3)).Goods[4] = 2;
	u.MachineEntries[2] = { 3, 4, Food, 12, 0 };
	eggs.Price->SetText("1");
	eggs.PrizeRightPress(4);
	EXPECT_EQ(host.notices.back(), "Close trade before retrieve");
	eggs.PrizeRightPress(5); // an empty place
	eggs.Price->SetText("0");
	for (int slot = 1; slot <= 50; ++slot)
		Hold(slot, 10001, 1);
	eggs.PrizeRightPress(4);
	EXPECT_EQ(host.notices.back(), "Inv. is full");
	EXPECT_TRUE(host.sent.empty());
	lists.Bag(50).Clear();
	lists.RefreshCells();
	eggs.PrizeRightPress(4);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 35);
	EXPECT_EQ(Hex(host.sent[0].body), "030004");
}

// The visitor's window: opening it tells the server, a game is asked for (5000 ms) and then
// sent, and the owner's change of price closes it.
TEST_F(HousingWindowsTest, AVisitorPlaysTheEggMachineUntilItsPriceChanges)
{
	TCirva_BuyEggMachineForm play;
	Cirva_BuyEggMachineForm = &play;
	u.OwnerId = 9001;
	TGdUtensil &m = u.Utensil(u.IndexOfId(3));
	m.MachinePrice = 0;
	play.UtensilId = 3;
	play.Show();
	EXPECT_EQ(Hex(play.RequestText), "030029230000");
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 36);
	play.OkClick();
	EXPECT_EQ(host.notices.back(), "Machine temporarily off");
	m.MachinePrice = 150;
	host.gold = 149;
	play.OkClick();
	EXPECT_EQ(host.notices.back(), "Not enough gold");
	host.gold = 150;
	play.OkClick();
	ASSERT_EQ(host.questions, std::vector<std::string> { "Price per 1 game 150" });
	EXPECT_EQ(host.askMs, std::vector<int> { 5000 });
	EXPECT_EQ(host.sent.size(), 1u);
	host.lastOk();
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[1].sub, 33);
	EXPECT_EQ(play.GamePrice, 150);
	EXPECT_TRUE(play.Visible);
	Body change(62, 32);
	change.U16(3).I32(200);
	EggMachinePriceChanged(change.Reader().Payload());
	EXPECT_EQ(host.notices.back(), "Machine suspended");
	EXPECT_FALSE(play.Visible);
	EXPECT_EQ(play.Price->Text, "200");
	Cirva_BuyEggMachineForm = nullptr;
}

// The item grid asks the machine for room before it looks at the dropped stack.
TEST_F(HousingWindowsTest, AFullEggMachineRefusesADropFirst)
{
	eggs.UtensilId = 3;
	TGdUtensil &m = u.Utensil(u.IndexOfId(3));
	for (std::uint8_t p = 1; p <= 10; ++p)
		m.Goods[p] = p;
	EXPECT_FALSE(HousingStorageHasRoom(12));
	EXPECT_EQ(host.notices.back(), "It's full, can't add");
	m.Goods[4] = 0;
	host.notices.clear();
	EXPECT_TRUE(HousingStorageHasRoom(12));
	EXPECT_TRUE(host.notices.empty());
}

// Goods number 3 of seller 9001 in place 1 of the vending machine: a Cap upgraded to 3, 12
// of them at 250 each.
void OfferCap(TUtensilManage &u, std::int32_t seller)
{
	Body goods(62, 21);
	std::string data(50, '\0');
	data[1] = static_cast<char>(Cap & 0xFF), data[2] = static_cast<char>(Cap >> 8);
	data[36] = 3;
	goods.I32(seller).U16(3).U16(1).U8(1).U8(4).U8(12).I32(250);
	for (const char c : data)
		goods.U8(static_cast<unsigned char>(c));
	u.RevUtensilMessage(goods.Reader());
}

TEST_F(HousingWindowsTest, AVisitorsClickOnAGoodsRowOpensItsPurchase)
{
	TCirva_VendingmachineForm vending;
	vending.UtensilId = 1;
	OfferCap(u, 9001);
	u.OwnerId = 9001;
	// An empty place and the visitor's right click do nothing.
	vending.ListSelect(1);
	vending.ListRightClick(0);
	EXPECT_FALSE(buy.Visible);
	EXPECT_TRUE(host.questions.empty());
	vending.ListSelect(0);
	EXPECT_TRUE(buy.Visible);
	EXPECT_EQ(buy.Mode, 1);
	EXPECT_EQ(buy.ItemName, "Cap+3");
	EXPECT_EQ(buy.UtensilId, 1);
	EXPECT_EQ(buy.ItemNo, Cap);
	EXPECT_EQ(buy.Available, 12);
	EXPECT_EQ(buy.UnitPrice, 250);
	EXPECT_EQ(buy.Place, 1);
	EXPECT_EQ(buy.GoodNo, 3);
}

TEST_F(HousingWindowsTest, TheOwnersRightClickAsksToStopSellingThatGood)
{
	TCirva_VendingmachineForm vending;
	vending.UtensilId = 1;
	OfferCap(u, 77);
	vending.ListSelect(0); // the owner's left click buys nothing
	vending.ListRightClick(1); // an empty place asks nothing
	EXPECT_FALSE(buy.Visible);
	EXPECT_TRUE(host.questions.empty());
	vending.ListRightClick(0);
	ASSERT_EQ(host.questions, std::vector<std::string> { "Stop selling this item?" });
	EXPECT_EQ(host.askMs, std::vector<int> { 5000 });
	host.lastCancel();
	EXPECT_TRUE(host.sent.empty());
	host.lastOk();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 25);
	EXPECT_EQ(Hex(host.sent[0].body), "0300");
}

TEST_F(HousingWindowsTest, StockingRefusesInItsOrderAndOtherwiseAsksThePrice)
{
	TCirva_VendingmachineForm vending;
	vending.UtensilId = 1;
	const std::int32_t top = vending.GetScreenPos().Y;
	struct Case {
		const char *what;
		std::uint16_t item;
		std::uint8_t forged;
		std::int32_t owner;
		int filled; // places of the machine holding goods, from 1
		int keptPieces;
		const char *notice; // nullptr: the price prompt
		std::uint8_t place; // the prompt's place, the pointer over row 2
	} const cases[] = {
		{ "not tradable, in another's house", Untradable, 0, 88, 0, 0, "Can't sell this", 0 },
		{ "another's house, machine full", Herb, 0, 88, 5, 0, "Not the owner, can't set on sale", 0 },
		{ "machine full, item too big", Crate, 0, 77, 5, 0, "It's full, can't add", 0 },
		{ "too big and forged", Crate, 1, 77, 0, 0, "Item is too big to sell", 0 },
		{ "forged", Herb, 1, 77, 0, 0, "Can't sell this", 0 },
		{ "a forged ticket", kTicketItem, 1, 77, 0, 0, nullptr, 2 },
		{ "a kept piece with the depot at 41", KeptPiece, 0, 77, 0, 41, "Can't keep any more furniture", 0 },
		{ "a kept piece with the depot at 40", KeptPiece, 0, 77, 0, 40, nullptr, 2 },
		{ "onto an empty row", Herb, 0, 77, 1, 0, nullptr, 2 },
		{ "onto a filled row", Herb, 0, 77, 2, 0, nullptr, 0 },
	};
	for (const Case &c : cases) {
		u.OwnerId = c.owner;
		TGdUtensil &m = u.Utensil(u.IndexOfId(1));
		for (int p = 1; p <= 5; ++p)
			m.Goods[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(p <= c.filled ? p : 0);
		for (int k = 1; k <= 50; ++k)
			u.Cupboard[static_cast<std::size_t>(k)].FurnitureNo = static_cast<std::uint16_t>(k <= c.keptPieces ? k : 0);
		lists.Bag(6).Clear();
		Hold(6, c.item, 3);
		lists.Bag(6).ForgeLevel = c.forged;
		host.notices.clear();
		prompt.Hide();
		prompt.MachinePlace = 9;
		vending.StockFromBag(6, top + 80 + 60 + 30);
		if (c.notice != nullptr) {
			EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.what;
			EXPECT_FALSE(prompt.Visible) << c.what;
			continue;
		}
		EXPECT_TRUE(host.notices.empty()) << c.what;
		EXPECT_TRUE(prompt.Visible) << c.what;
		EXPECT_EQ(prompt.Mode, 1) << c.what;
		EXPECT_EQ(prompt.MachinePlace, c.place) << c.what;
		EXPECT_EQ(prompt.UtensilId, 1) << c.what;
		EXPECT_EQ(prompt.ItemNo, c.item) << c.what;
		EXPECT_EQ(prompt.InvSlot, 6) << c.what;
		EXPECT_EQ(prompt.Count, 3) << c.what;
	}
}

TEST_F(HousingWindowsTest, TheDepotListScrollsWithItsBarBetweenTheArrows)
{
	for (int k = 1; k <= 12; ++k) {
		rPlacedFurnitureRec stored;
		stored.SetItemId(VendingMachine);
		stored.SetStored(1);
		ASSERT_EQ(u.Furniture().AddFurniture(10 + k, stored, false), 0) << k;
	}
	TZello_RetainFurForm depot;
	depot.Show();
	ASSERT_EQ(depot.Rows->GetCount(), 12);
	// Rows of 32 in 338 pixels: ten shown, so two more lines to scroll.
	test::ExpectListScrollsWithBar(*depot.Rows, depot.ScrollBar, *depot.ArrowDown, { { 255, 90 }, { 17, 310 }, 10, 2 });
}

TEST(DepotIcon, PartsLargerThanTheBoxAreScaledDown)
{
	struct Case {
		std::int32_t w, h, drawnW, drawnH;
	} const cases[] = { { 60, 40, 34, 23 }, { 40, 10, 40, 10 }, { 32, 32, 32, 32 } };
	for (const Case &k : cases) {
		const DepotIconSize s = FitDepotIcon(k.w, k.h);
		EXPECT_EQ(s.W, k.drawnW) << k.w << "x" << k.h;
		EXPECT_EQ(s.H, k.drawnH) << k.w << "x" << k.h;
	}
}

} // namespace
} // namespace orvel
