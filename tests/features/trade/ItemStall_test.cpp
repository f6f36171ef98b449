// The item stall windows: the goods row texts, the seller's rows with their bag locks,
// the opening with its checks and bodies, the sale and supply messages, the stall-name
// file, and the buyer's goods, choice and purchase body.
#include "StallNameCases.h"
#include "TradeWindowKit.h"

#include <cmath>

#include "features/trade/StallGoodsText.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/StallHost.h"
#include "features/trade/Zello_BuyItemStallForm.h"
#include "features/trade/Zello_ItemStallForm.h"
#include "features/trade/Zello_SelectImage.h"
#include "items/ItemTestSupport.h"
#include "net/Kestu_Connect_Send_Stall.h"
#include "support/FullDiskSave.h"
#include "support/HeldButtons.h"
#include "support/LogCapture.h"
#include "support/NeutralTalkUiHost.h" // the stall's painted rows reach the talk host
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel::test {
namespace {

// ---- The goods row text.

enum GoodsItem : std::uint16_t { Blade = 5101, Gem = 5102, GoodsTonic = 5103, Pistol = 5104, Charm = 5105, Ore = 5106 };

// A small item table with one item per kind of row text. Effect values are stored with 100 added,
// so 110 reads as +10 and 150 as +50. The time limit is in hours: 48 gives two days.
class GoodsTable : public ItemTableFixture {
public:
	GoodsTable()
	{
		rItemRec blade = TestRecord(Blade, "Blade", 3);
		blade.EffectKind = { 210, 211 };
		blade.EffectValue = { 110, 105 };
		blade.ReqLevel = 12;
		rItemRec gem = TestRecord(Gem, "Gem", 9);
		gem.Class = 52;
		gem.Grade = 3;
		rItemRec tonic = TestRecord(GoodsTonic, "Tonic", 9);
		tonic.EffectKind = { 25, 0 };
		tonic.EffectValue = { 150, 0 };
		tonic.UseCount = 7;
		tonic.Description = "Heals";
		rItemRec pistol = TestRecord(Pistol, "Pistol", 0);
		pistol.Class = 11;
		pistol.UseCount = 30;
		pistol.Description = "Bang";
		rItemRec charm = TestRecord(Charm, "Charm", 9);
		charm.TimeLimit = 48;
		charm.Description = "Lasts";
		rItemRec ore = TestRecord(Ore, "Ore", 9);
		ore.Class = 20;
		ore.EffectKind = { 25, 0 };
		ore.EffectValue = { 120, 0 };
		ore.Description = "Raw ore";
		Write({ blade, gem, tonic, pistol, charm, ore });
	}
};

TEST(StallGoodsText, RowTextsOfTheGoods)
{
	GoodsTable table;
	// A fixed time passed to the text function, so the day and hour cases don't depend on the real
	// clock.
	constexpr double now = 46000.0;
	struct Case {
		const char *name;
		StallGoods goods;
		double now;
		const char *text;
	};
	const auto g = [](std::uint16_t id) {
		StallGoods goods;
		goods.ItemId = id;
		return goods;
	};
	// Takes the goods by value and returns the changed copy, which lets each case start from fresh
	// goods and state its one difference in place.
	const auto with = [](StallGoods goods, auto change) {
		change(goods);
		return goods;
	};
	// In 0x92 the high nibble 9 gives -1 to the first effect (10 to 9) and the low nibble 2 gives
	// +2 to the second (5 to 7). The tonic has 7 uses; wear 36 of 250 leaves 5.99, shown as 6. For
	// the charm, 1.5 hours gone of 48 leaves 46.5, shown as 1 day 22 hours with the half hour
	// dropped.
	const Case cases[] {
		{ "effects, level and state", g(Blade), now, "ATK:+10, DEF:+5 Req LV 12 State: 100/100" },
		{ "element nibbles: -1 on the first, +2 on the second",
		    with(g(Blade), [](StallGoods &s) { s.ElementBonus = 0x92; }), now,
		    "ATK:+9, DEF:+7 Req LV 12 State: 100/100" },
		{ "upgrade then forge bonuses, halved over two stats, state by wear",
		    with(g(Blade),
		        [](StallGoods &s) {
			        s.UpgradeLevel = 2;
			        s.ForgeLevel = 3;
			        // Wear counts up to 250, where an item is worn out, so 125 is half and the
			        // state reads 50/100.
			        s.Wear = 125;
		        }),
		    now, "ATK:+10+2+3, DEF:+5+2+3 Req LV 12 State: 50/100" },
		{ "an inserted gem gives its grade first", with(g(Blade), [](StallGoods &s) { s.SocketItem = Gem; }), now,
		    "ATK:+10+3, DEF:+5+3 Req LV 12 State: 100/100 Inserted:Gem" },
		{ "uses rounded up, put in front", with(g(GoodsTonic), [](StallGoods &s) { s.Wear = 36; }), now,
		    "(Uses:6use) Hp:+50 Heals" },
		{ "bullets of a full firearm", g(Pistol), now, "(Bullets:30use) Bang" },
		{ "days left", with(g(Charm), [](StallGoods &s) { s.StartTime = 46000.0; }), now, "(Time:2Day ) Lasts" },
		{ "days and hours", with(g(Charm), [](StallGoods &s) { s.StartTime = 46000.0 - 1.5 / 24; }), now,
		    "(Time:1Day 22hr) Lasts" },
		{ "under an hour", with(g(Charm), [](StallGoods &s) { s.StartTime = 46000.0 - 47.5 / 24; }), now,
		    "(Time:In 1 hr) Lasts" },
		{ "ended", with(g(Charm), [](StallGoods &s) { s.StartTime = 46000.0 - 49.0 / 24; }), now,
		    "(Time:Broken) Lasts" },
		{ "a start in the future shows the whole limit", with(g(Charm), [](StallGoods &s) { s.StartTime = 46001.0; }),
		    now, "(Time:2Day ) Lasts" },
		{ "a start that is no date has ended", with(g(Charm), [](StallGoods &s) { s.StartTime = std::nan(""); }), now,
		    "(Time:Broken) Lasts" },
		{ "materials read as their description", g(Ore), now, "Raw ore" },
		{ "an unknown item has no text", g(999), now, "" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(StallGoodsText(*table.Table(), c.goods, c.now), c.text) << c.name;
}

TEST(StallGoodsText, NameSuffixAndCountLabel)
{
	GoodsTable table;
	StallGoods blade;
	blade.ItemId = Blade;
	blade.UpgradeLevel = 2;
	blade.ForgeLevel = 3;
	EXPECT_EQ(StallGoodsNameSuffix(*table.Table(), blade), "+2+ 3");
	// 250 is the full wear. The upgrade part of the suffix stays and the forge part goes.
	blade.Wear = 250;
	EXPECT_EQ(StallGoodsNameSuffix(*table.Table(), blade), "+2") << "a worn-out item shows no forge level";
	// The second argument is the price mode: 2 sells the whole stack, so the label shows the
	// count, padded to two places. Mode 1 is a price per piece and shows 1 whatever the count.
	EXPECT_EQ(StallCountLabel(7, 2), "( 7 pcs )");
	EXPECT_EQ(StallCountLabel(12, 2), "(12 pcs )");
	EXPECT_EQ(StallCountLabel(12, 1), "( 1 pcs )") << "a per-piece price is for one";
}

// ---- The seller's window.

class FakeStallHost : public StallHost {
public:
	// Any text containing "bad" is refused, which is how the tests stand for a forbidden stall
	// name.
	bool IsNameAllowed(std::string_view text) const override { return text.find("bad") == std::string_view::npos; }
	bool SupplyFurniture() const override { return furniture; }
	StallBlockers Blockers() const override { return blockers; }
	void DrawLevelAt(int, std::int32_t, std::int32_t) override { }
	void DrawValuePairAt(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { }
	bool furniture = true;
	StallBlockers blockers;
};

// The members are public because the cases of the opening test reach them through a reference to
// this class; protected members can't be used that way from the test classes derived from it.
class ItemStallTest : public ::testing::Test {
public:
	TradeWindowWorld w;
	TempDir dir;
	// Needs dir to be built already, so it must stay declared after it.
	ScopedGameFolder folder { dir.Path() };
	FakeStallHost stallHost;
	std::unique_ptr<TZello_ItemStallForm> stall;
	ItemStallTest()
	{
		// The host and the player's id come before the window is built and shown. Show reads the
		// stall names from a file whose name contains the id, VN77VenderName.txt, inside the
		// temporary folder.
		SetStallHost(&stallHost);
		w.player.Id = 77;
		w.player.MapNo = 1;
		stall = std::make_unique<TZello_ItemStallForm>();
		stall->Show();
	}
	~ItemStallTest() override { SetStallHost(nullptr); }
	// Puts the goods of a bag slot on a tab as a player would: choose the tab, click the slot,
	// then enter the price in whichever row took it. Rows count from 1 to 5. If the click was
	// refused no row has the slot and no price is set, so a test must check the row itself.
	void Put(int tab, int slot, const char *price)
	{
		tab == 1 ? stall->SupplyTabClick() : stall->VendingTabClick();
		stall->CellClick(slot);
		for (std::size_t r = 1; r <= 5; ++r) {
			auto &images = tab == 1 ? stall->SupplyImages : stall->VendingImages;
			if (images[r]->Slot == slot) (tab == 1 ? stall->SupplyPrices : stall->VendingPrices)[r]->SetText(price);
		}
	}
	// Encodes the opening message again from the name, sign and records the window holds, since
	// the list of sent messages is compared by its numbers and not by its bytes.
	std::string OpeningBody()
	{
		return net::EncodeOpenItemStall({ stall->NameEditor->Text, stall->Sign, stall->VendingRecords });
	}
	std::vector<std::string> NoticeTexts()
	{
		std::vector<std::string> texts;
		for (const ShownText &n : w.Notices())
			texts.push_back(n.text);
		return texts;
	}
};

// The rest of the notice after the item's name, given as bytes so that the comparison doesn't
// depend on the encoding of this source file.
const std::string kRestocked = "\xA6\xDB\xB0\xCA\xB8\xC9\xB3\x66\xA8\xEC\xB3\x63\xBD\xE6\xC5\x75\xA6\xEC\xA4\x57\xA4\x46";

TEST_F(ItemStallTest, GoodsLockTheirSlotPerTabAndComeOffOnlyInTheirTab)
{
	w.Hold(3, RedHerb50, 5);
	w.Hold(4, WoodSword, 1);
	Put(0, 3, "10");
	Put(1, 4, "20");
	// The text is the bag slot and the mark of what holds it: 4 for goods on the vending tab, 30
	// for goods on the supply tab. The right click below must free the second without touching the
	// first.
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "3:4", "4:30" }));
	stall->CellRightClick(3); // the supply tab is shown: vending goods stay
	EXPECT_EQ(stall->VendingImages[1]->ItemId, RedHerb50);
	stall->CellRightClick(4);
	EXPECT_EQ(stall->SupplyImages[1]->ItemId, 0);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "3:4" }));
	stall->Show(); // showing while preparing starts over and gives the slot back
	EXPECT_EQ(stall->VendingImages[1]->ItemId, 0);
	EXPECT_TRUE(w.HeldSlots().empty());
}

// The shown tab's button is the one held down, whichever way it was reached.
TEST_F(ItemStallTest, TheShownTabsButtonIsHeldDown)
{
	// Show in the fixture leaves the vending tab selected, so its button is down before any click.
	EXPECT_EQ(test::HeldButtons(*stall), std::vector<std::string> { "Btn_Vending_Tab" });
	stall->SupplyTabClick();
	EXPECT_EQ(test::HeldButtons(*stall), std::vector<std::string> { "Btn_VendSupply_Tab" });
	stall->VendingTabClick();
	EXPECT_EQ(test::HeldButtons(*stall), std::vector<std::string> { "Btn_Vending_Tab" });
}

TEST_F(ItemStallTest, WithoutTheSupplyUtensilTheSupplyTabTakesNothing)
{
	stallHost.furniture = false;
	w.Hold(3, RedHerb50, 5);
	stall->SupplyTabClick();
	EXPECT_EQ(w.LastNotice(), "Place in House  to access this") << "the utensil's name is unknown to this table";
	stall->CellClick(3);
	EXPECT_EQ(stall->SupplyImages[1]->ItemId, 0);
	// Put goes back to the vending tab, which works without the utensil. The opening then sends
	// 23/28 after 23/30; with the utensil in place and no supply goods, other tests here see 23/30
	// alone.
	Put(0, 3, "10");
	stall->OpenStallClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 30, 0 }, { 23, 28, 0 } })) << "no supply: 23/28";
}

TEST_F(ItemStallTest, OpeningWithSupplyRowsOnlyRestocksTheVendingRowsFirst)
{
	w.Hold(3, RedHerb50, 5);
	w.Hold(4, WoodSword, 1);
	Put(1, 3, "30");
	Put(1, 4, "40");
	// Chosen for supply row 1, the herbs, and for no other. The row moves to the vending tab at
	// the opening, and its mode has to move with it.
	stall->SetWholeStackMode(1);
	stall->NameEditor->SetText("Shop");
	stall->OpenStallClick();
	EXPECT_EQ(NoticeTexts(), (std::vector<std::string> { "Red Herb" + kRestocked, "Wood Sword" + kRestocked }));
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 30, 0 } })) << "the supply rows were emptied";
	// After the two message numbers come the name length and name, the sign, and seven bytes for
	// each row: slot, four-byte price, mode and one more byte. The herbs are slot 3 at 30 with
	// mode 2, the sword slot 4 at 40 with mode 1.
	EXPECT_EQ(OpeningBody(),
	    Bytes({ 23, 30, 4, 'S', 'h', 'o', 'p', 1, 3, 30, 0, 0, 0, 2, 0, 4, 40, 0, 0, 0, 1, 0 }))
	    << "the herbs kept their whole-stack mode, the sword's unchosen mode went as 1";
	// Opening gives up the marks on the bag slots, although the goods are now on sale.
	EXPECT_TRUE(w.HeldSlots().empty());
	EXPECT_EQ(w.player.StallTitle, "Shop");
}

TEST_F(ItemStallTest, OpeningWithBothTabsSendsTheSupplyList)
{
	// Five full vending rows leave the supply goods where they are.
	for (int slot = 1; slot <= 5; ++slot) {
		w.Hold(slot, RedHerb50, 5);
		Put(0, slot, "30");
	}
	w.Hold(6, WoodSword, 1);
	Put(1, 6, "1234567");
	stall->NextSignClick();
	stall->OpenStallClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 30, 0 }, { 23, 29, 0 } }));
	// Two message bytes, 13 for the length and the 12 letters of the default name, one for the
	// sign, and five rows of seven bytes: 51 in all.
	EXPECT_EQ(OpeningBody().size(), 2u + 13 + 1 + 5 * 7);
	// 1234567 is 0x12D687, so the price goes out as 87 D6 12 00, low byte first, after slot 6.
	EXPECT_EQ(net::EncodeStallSecondList(stall->SupplyRecords), Bytes({ 23, 29, 6, 0x87, 0xD6, 0x12, 0, 1, 0 }));
	EXPECT_EQ(OpeningBody().substr(2, 14), Bytes({ 12, 'P', 'r', 'i', 'v', 'a', 't', 'e', ' ', 'S', 'h', 'o', 'p', 2 }));
	// Once opened, the price boxes can't be typed in, so the shown prices stay those that were
	// sent.
	EXPECT_TRUE(stall->VendingPrices[1]->ReadOnly);
}

// Each case also holds every later case's condition, so its text must win over theirs.
TEST_F(ItemStallTest, OpeningChecksInOrder)
{
	struct Case {
		const char *name;
		std::function<void(ItemStallTest &)> set;
		ShownText notice;
	};
	// The order of this list is the order of the checks in the window. A new check has to be
	// entered at its own place, otherwise a neighbour's notice would win and its case would fail.
	const Case cases[] {
		{ "stall-free scene", [](ItemStallTest &t) { t.w.store.sceneFlags = 2; }, { "Can't use stall", 2000 } },
		{ "arena map", [](ItemStallTest &t) { t.w.player.MapNo = 100; }, { "Can't sell here", 2000 } },
		{ "bath", [](ItemStallTest &t) { t.stallHost.blockers.Bath = true; }, { "Can't craft in bath", 2000 } },
		{ "remote control", [](ItemStallTest &t) { t.stallHost.blockers.RemoteControl = true; },
		    { "Can't perform during remote control", 2000 } },
		{ "fishing", [](ItemStallTest &t) { t.stallHost.blockers.Fishing = true; }, { "Fishing. Can't use", 2000 } },
		{ "stall busy", [](ItemStallTest &t) { t.stallHost.blockers.Busy = true; }, { "Can't set stall now", 2000 } },
		{ "stall blocked", [](ItemStallTest &t) { t.stallHost.blockers.Blocked = true; },
		    { "Can't set a stall ", 2000 } },
		{ "stall refused", [](ItemStallTest &t) { t.stallHost.blockers.Refused = true; }, { "Can't use stall", 2000 } },
		{ "another stall", [](ItemStallTest &t) { t.w.player.PetStallOpen = 1; },
		    { "Can't set two stalls at once", 2000 } },
		{ "riding", [](ItemStallTest &t) { t.stallHost.blockers.Riding = true; }, { "Cant do while riding", 2000 } },
		{ "vehicle out", [](ItemStallTest &t) { t.stallHost.blockers.VehicleOut = true; },
		    { "Collect vehicle before set stall", 2000 } },
		{ "empty title", [](ItemStallTest &t) { t.stall->NameEditor->SetText(""); }, { "Enter a name", 1200 } },
		{ "sworn title", [](ItemStallTest &t) { t.stall->NameEditor->SetText("bad shop"); }, { "Don't swear!", 2000 } },
		{ "zero price", [](ItemStallTest &t) { t.stall->VendingPrices[1]->SetText("0"); },
		    { "Price can't be zero", 1200 } },
		{ "15 characters", [](ItemStallTest &t) { t.stall->NameEditor->SetText("Fifteen letters"); },
		    { "Name is too long", 1200 } },
	};
	const std::size_t n = std::size(cases);
	for (std::size_t i = 0; i < n; ++i) {
		ItemStallTest &t = *this;
		// The world outlives a pass of the loop, so what the earlier case set is taken back here.
		// Show does the same for the window: it empties the rows and loads the title again.
		w.player.MapNo = 1;
		w.player.PetStallOpen = 0;
		w.store.sceneFlags = 0;
		stallHost.blockers = {};
		stall->Show();
		// Valid goods at a valid price, so that nothing but the listed conditions can stop the
		// opening.
		w.Hold(3, RedHerb50, 5);
		Put(0, 3, "10");
		// The later conditions first, so that of two on one field this case's stands.
		for (std::size_t j = n; j-- > i;)
			cases[j].set(t);
		// Dropped after the set-up, because the comparison below expects exactly one notice, that
		// of the opening.
		w.Notices().clear();
		stall->OpenStallClick();
		EXPECT_EQ(w.Notices(), (std::vector<ShownText> { cases[i].notice })) << cases[i].name;
		EXPECT_TRUE(w.TakeSent().empty()) << cases[i].name;
	}
	// The last pass set the long name and nothing else, so goods, price and place are still good.
	// Changing the name to 14 characters is all it takes to open.
	stall->NameEditor->SetText("Fourteen chars");
	w.Notices().clear();
	stall->OpenStallClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 30, 0 } })) << "14 characters open";
}

// The goods checks of a bag click, in their order: each case also carries the later
// cases' faults, and only a clean item goes on the row.
TEST_F(ItemStallTest, BagClickChecksInOrder)
{
	struct Case {
		const char *name;
		std::uint8_t forge;
		std::uint16_t model;
		std::uint8_t support;
		const char *notice;
	};
	// A look item equal to the item itself is no obstacle, as the last case shows, and 0 means
	// that there is none. The support lock is reached when neither the forging nor the look has
	// refused the item.
	const Case cases[] {
		{ "forged, another look, held", 1, Crate2x2, 1, "Can't trade this" },
		{ "another look, held", 0, Crate2x2, 1, "Can't trade this" },
		{ "held by support", 0, 0, 1, "Item locked. Please contact support" },
		{ "its own look", 0, WoodSword, 0, "" },
	};
	for (const Case &c : cases) {
		// Empties the rows of the case before, so that row 1 is free again for this click.
		stall->Show();
		TItemInstance f;
		f.ForgeLevel = c.forge;
		f.ModelItemId = c.model;
		f.AttrE = c.support;
		// Builds the bag slot by hand, since Hold takes no forge level, look or lock. RefreshCells
		// must follow to bring the cells up to date before the click.
		w.lists.Bag(7) = TThing(7);
		w.lists.Bag(7).AddItem(w.items.Table(), &w.host, 0, WoodSword, 1, f);
		w.lists.RefreshCells();
		w.Notices().clear();
		stall->CellClick(7);
		EXPECT_EQ(w.Notices().empty() ? std::string {} : w.LastNotice(), c.notice) << c.name;
		// An empty notice marks the accepted case, where the sword must be on row 1; with a notice
		// the row must stay empty.
		EXPECT_EQ(stall->VendingImages[1]->ItemId, *c.notice == 0 ? WoodSword : 0) << c.name;
	}
}

TEST_F(ItemStallTest, ARowWithoutGoodsOrWithAVanishedItemOpensNothingSilently)
{
	stall->OpenStallClick();
	EXPECT_TRUE(w.Notices().empty());
	w.Hold(3, RedHerb50, 5);
	Put(0, 3, "10");
	// The item leaves the bag after it was put on the row, so the row still names a slot that no
	// longer holds anything.
	w.lists.Bag(3).Clear();
	stall->OpenStallClick();
	EXPECT_TRUE(w.Notices().empty());
	EXPECT_TRUE(w.TakeSent().empty());
}

TEST_F(ItemStallTest, GoodsTheStallRulesRefuseEmptyTheWindowAndFreeTheirSlots)
{
	// A wrapped item passes the bag click but is refused at the opening for its forging.
	w.Hold(3, RedHerb50, 5);
	w.Hold(5, WoodSword, 1);
	w.lists.Bag(5).ForgeLevel = 2;
	w.lists.Bag(5).ContentItemId = RedHerb50;
	Put(0, 3, "10");
	Put(0, 5, "20");
	ASSERT_EQ(w.HeldSlots(), (std::vector<std::string> { "3:4", "5:4" }));
	stall->OpenStallClick();
	EXPECT_TRUE(w.TakeSent().empty());
	// Row 1 held the herbs, which have no forging. One refused row is enough to empty the others
	// as well and to free both slots.
	EXPECT_EQ(stall->VendingImages[1]->ItemId, 0);
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST_F(ItemStallTest, BulkSaleIsForStacksAndAsksFirst)
{
	w.Hold(3, RedHerb50, 5);
	w.Hold(4, WoodSword, 1);
	// The sword goes first and takes row 1, the herbs row 2. The bulk click on row 1 is refused at
	// once, and on row 2 it changes nothing until the question is answered with ok.
	Put(0, 4, "10");
	Put(0, 3, "10");
	stall->BulkClick(1);
	EXPECT_EQ(w.LastNotice(), "Can't buy this");
	stall->BulkClick(2);
	ASSERT_EQ(w.host.questions.back(), "Sell same items in bulk?");
	w.host.ok();
	EXPECT_EQ(stall->VendingBulk[2], 1);
	stall->BulkClick(2);
	EXPECT_EQ(stall->VendingBulk[2], 0) << "turned off without a question";
	EXPECT_EQ(w.host.questions.size(), 1u);
}

TEST_F(ItemStallTest, RowButtonsComeBackOnceTheStallIsNoLongerOpen)
{
	w.Hold(3, RedHerb50, 5);
	Put(0, 3, "10");
	stall->OpenStallClick();
	// Set by hand in place of the server's answer. Draw is what hides or shows the row buttons, so
	// each change of state has to be followed by a Draw before it can be checked.
	w.player.ItemStallOpen = 1;
	stall->Draw();
	// An ASSERT, because the later check that the buttons come back means nothing unless they were
	// hidden first.
	ASSERT_FALSE(stall->VendingBulkButtons[1]->Visible) << "an open stall hides the row buttons";
	stall->StopStallClick();
	w.player.ItemStallOpen = 0;
	stall->Show();
	stall->Draw();
	for (std::size_t r = 1; r <= 5; ++r)
		EXPECT_TRUE(stall->VendingBulkButtons[r]->Visible) << r;
	// The supply cover hides the supply rows; the utensil placed, they show again.
	stallHost.furniture = false;
	stall->SupplyTabClick();
	stall->Draw();
	ASSERT_FALSE(stall->SupplyImages[1]->Visible);
	stallHost.furniture = true;
	stall->Draw();
	for (std::size_t r = 1; r <= 5; ++r) {
		EXPECT_TRUE(stall->SupplyImages[r]->Visible && stall->SupplyPrices[r]->Visible) << r;
		EXPECT_TRUE(stall->SupplyBulkButtons[r]->Visible) << r;
		EXPECT_TRUE(stall->SupplyPieceFaces[r]->Visible) << r;
	}
}

TEST_F(ItemStallTest, SignArrowsWrap)
{
	// Sign starts at 1 and runs to 6; one step back from 1 gives 6 and one step forward from 6
	// gives 1.
	stall->PrevSignClick();
	EXPECT_EQ(stall->Sign, 6);
	stall->NextSignClick();
	EXPECT_EQ(stall->Sign, 1);
}

TEST_F(ItemStallTest, ASaleNoticeTellsTheChatAndEmptiesOnlyASoldOutRow)
{
	w.Hold(3, RedHerb50, 5);
	w.Hold(4, WoodSword, 1);
	Put(0, 3, "10");
	Put(0, 4, "20");
	stall->OpenStallClick();
	w.player.ItemStallOpen = 1;
	// A goods sale: 34, kind 1, item id, count, the gold received and the bag slot. A card sale
	// has kind 2 and no slot at its end.
	TradeBody herbs(23, Bytes({ 34, 1 }) + Le16(RedHerb50) + Bytes({ 2 }) + Le32(20) + Bytes({ 3 }));
	stall->RevSold(herbs.Reader());
	EXPECT_EQ(stall->VendingImages[1]->ItemId, RedHerb50) << "three herbs are left";
	// The sold-out case is made by emptying the bag slot before the message arrives. The row is
	// cleared because nothing is left in the slot, not because of the count in the message.
	w.lists.Bag(4).Clear();
	TradeBody sword(23, Bytes({ 34, 1 }) + Le16(WoodSword) + Bytes({ 1 }) + Le32(500) + Bytes({ 4 }));
	stall->RevSold(sword.Reader());
	EXPECT_EQ(stall->VendingImages[2]->ItemId, 0);
	EXPECT_EQ(stall->VendingPrices[2]->Text, "0");
	w.player.CardOnStall = 1;
	stall->RevSold(herbs.Reader());
	EXPECT_EQ(w.player.CardOnStall, 1) << "goods leave the card on the stall";
	TradeBody card(23, Bytes({ 34, 2 }) + Le16(0) + Bytes({ 1 }) + Le32(1000));
	stall->RevSold(card.Reader());
	EXPECT_EQ(w.player.CardOnStall, 0) << "the card was sold";
	// The amounts are for the whole sale, not per piece: 20 + 500 + 20 + 1000 = 1540. Multiplying
	// the herbs' 20 by their two pieces would give 1580.
	EXPECT_EQ(stall->Takings, 1540);
	EXPECT_EQ(w.store.chat,
	    (std::vector<std::string> { "SoldRed Herb2pcs |77|10", "SoldWood Sword1pcs |77|10", "SoldRed Herb2pcs |77|10",
	        "Sell Tembra Dorrin|77|10" }));
	w.player.CardOnStall = 1;
	stall->StopStallClick();
	EXPECT_EQ(w.player.CardOnStall, 0) << "stopping takes the card off";
}

TEST_F(ItemStallTest, SupplyMarksStopAtASlotOutsideTheBag)
{
	for (const int bad : { 0, 51 }) {
		w.lists.Bag(2).ClearItemStallPrice();
		w.lists.Bag(9).ClearItemStallPrice();
		// There is no record count: the 2 after 83 is the first record's slot, followed by its
		// price 15. Then come the bad slot with price 1 and slot 9 with price 5. Bag slots run
		// from 1 to 50, so 0 and 51 are the nearest values outside.
		TradeBody body(23, Bytes({ 83, 2 }) + Le32(15) + Bytes({ bad }) + Le32(1) + Bytes({ 9 }) + Le32(5));
		stall->RevSupplyAccepted(body.Reader());
		// The record before the bad one has already taken effect and is kept; the reading stops
		// there without undoing it.
		EXPECT_EQ(w.lists.Bag(2).ItemStallPrice, 15) << bad;
		EXPECT_EQ(w.lists.Bag(9).ItemStallMark, 0) << "the record after slot " << bad;
	}
}

TEST_F(ItemStallTest, RestockMovesEveryMarkButFillsOnlyFreeRows)
{
	for (int slot = 1; slot <= 7; ++slot)
		w.Hold(slot, RedHerb50, slot);
	// Four of the five rows are taken, so one row is left for the three slots that the restock
	// names.
	for (int slot = 1; slot <= 4; ++slot)
		Put(0, slot, "10");
	stall->OpenStallClick();
	w.player.ItemStallOpen = 1;
	for (int slot = 5; slot <= 7; ++slot)
		w.lists.Bag(slot).SetItemStallPrice(slot * 100);
	w.Notices().clear();
	// After 85 comes the count 3, then three bytes for each record: slot, mode and bulk. Slot 5
	// has mode 2 with bulk on; the other two have mode 1 with bulk off.
	TradeBody body(23, Bytes({ 85, 3, 5, 2, 1, 6, 1, 0, 7, 1, 0 }));
	stall->RevRestocked(body.Reader());
	EXPECT_EQ(stall->VendingImages[5]->Slot, 5);
	// The message carries no price. The 500 comes from the supply price that the bag slot was
	// given above.
	EXPECT_EQ(stall->VendingPrices[5]->Text, "500");
	EXPECT_EQ(stall->VendingModes[5], 2);
	EXPECT_EQ(stall->VendingBulk[5], 1);
	EXPECT_EQ(w.Notices().size(), 1u) << "one row was free";
	for (int slot = 5; slot <= 7; ++slot) {
		// Slots 6 and 7 found no row, yet their supply price becomes the stall price and their
		// supply mark goes, just as for slot 5.
		EXPECT_EQ(w.lists.Bag(slot).StallPrice, slot * 100) << slot;
		EXPECT_EQ(w.lists.Bag(slot).ItemStallMark, 0) << slot;
	}
	for (const int bad : { 0, 51 }) {
		// Marks slot 6 again, since the restock above cleared it; without this the check for a
		// kept mark could not pass.
		w.lists.Bag(6).SetItemStallPrice(1);
		TradeBody stop(23, Bytes({ 85, 2, bad, 1, 0, 6, 1, 0 }));
		stall->RevRestocked(stop.Reader());
		EXPECT_EQ(w.lists.Bag(6).ItemStallMark, 1) << "nothing after slot " << bad;
	}
}

TEST_F(ItemStallTest, TheSupplyClearingFreesTheSupplySlots)
{
	w.Hold(4, WoodSword, 1);
	Put(1, 4, "20");
	// Gives the bag slot the supply mark it would have on an open stall, so the clearing has both
	// a row and a mark to remove.
	w.lists.Bag(4).SetItemStallPrice(20);
	stall->RevSupplyCleared();
	EXPECT_EQ(stall->SupplyImages[1]->ItemId, 0);
	EXPECT_EQ(w.lists.Bag(4).ItemStallMark, 0);
	EXPECT_TRUE(w.HeldSlots().empty());
}

// Both saves of the names: the changed name, and the defaults written over a damaged file.
TEST_F(ItemStallTest, AFullDiskKeepsTheOldStallNamesAndTellsThePlayer)
{
	struct Case {
		const char *name, *before;
	} const cases[] = {
		{ "a changed name", "Mine\r\nPets\r\nHome\r\n" },
		{ "the defaults over a file of one line", "Mine\r\n" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		dir.Write("User/VN77VenderName.txt", c.before);
		stall->Show();
		stall->NameEditor->SetText("Herbs");
		// Cleared after Show and the new name, because exactly one notice is expected from the
		// save itself.
		w.Notices().clear();
		test::ExpectFullDiskTold(StallNameFile(77), [&] { stall->SaveStallName(); });
		ASSERT_EQ(w.Notices().size(), 1u);
		EXPECT_EQ(w.LastNotice(), "Can't save file");
	}
}

TEST_F(ItemStallTest, TheTitleGoesIntoTheFirstLineOfAGoodFileOnly)
{
	ExpectStallTitleSaves(dir, 1, [this](std::string_view title) {
		stall->NameEditor->SetText(std::string(title));
		stall->SaveStallName();
	});
}

TEST_F(ItemStallTest, TheStallNameFile)
{
	const std::string file = "User/VN77VenderName.txt";
	// Kept in a named string because the cases below hold bare pointers into it; it has to live as
	// long as they do.
	const std::string defaults = "Private Shop\r\nPrivate Shop\r\nPrivate Shop\r\n";
	struct Case {
		const char *name;
		std::optional<std::string> before;
		const char *title, *after;
		std::string logged; // the damaged-file line
	};
	// A missing file gets the defaults without a log line, while a file with too few lines is
	// overwritten and logged. With a refused title the window shows the default, but the file
	// keeps its text, bare line ends included.
	const Case cases[] {
		{ "missing", std::nullopt, "Private Shop", defaults.c_str(), "" },
		{ "two lines", std::string("Mine\r\nPets\r\n"), "Private Shop", defaults.c_str(),
		    "saved file User\\VN77VenderName.txt is damaged: 2 of 3 lines: wrote the default names over it" },
		{ "three lines", std::string("Mine\r\nPets\r\nHome\r\n"), "Mine", "Mine\r\nPets\r\nHome\r\n", "" },
		{ "a refused title", std::string("bad words\nPets\nHome"), "Private Shop", "bad words\nPets\nHome", "" },
	};
	for (const Case &c : cases) {
		// Removed first, so the missing case really has no file and no case sees what the one
		// before it wrote.
		std::filesystem::remove(dir.Path() / file);
		if (c.before) dir.Write(file, *c.before);
		// Starts before Show, because it is Show that reads the file and writes the log line.
		test::LogCapture log;
		stall->Show();
		EXPECT_EQ(stall->NameEditor->Text, c.title) << c.name;
		EXPECT_EQ(dir.Read(file), c.after) << c.name;
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.logged)) << c.name;
	}
	// The file has bare line feeds and is still accepted. Saving replaces the first line, keeps
	// the other two and writes the line ends as CR LF.
	dir.Write(file, "Mine\nPets\nHome\n");
	stall->NameEditor->SetText("Herbs");
	stall->SaveStallName();
	EXPECT_EQ(dir.Read(file), "Herbs\r\nPets\r\nHome\r\n");
	stall->NameEditor->SetText("bad");
	stall->SaveStallName();
	EXPECT_EQ(dir.Read(file), "Herbs\r\nPets\r\nHome\r\n") << "a refused title is not stored";
}

// ---- The buyer's window.

std::string GoodsRecord(std::uint8_t slot, std::uint16_t id, std::uint8_t count, std::int32_t price,
    std::uint32_t serial, std::uint8_t mode)
{
	// A 32 byte record: slot, item id, count and price in the first 8 bytes, then 17 zero bytes,
	// the serial number, two more zero bytes and the price mode. The zero block leaves the goods
	// unworn and without bonuses.
	std::string r = Bytes({ slot }) + Le16(id) + Bytes({ count }) + Le32(price);
	r += std::string(17, '\0'); // wear .. model item
	r += Le32(static_cast<std::int32_t>(serial)) + Le16(0) + Bytes({ mode });
	return r;
}

class BuyItemStallTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	std::unique_ptr<TZello_BuyItemStallForm> buy = std::make_unique<TZello_BuyItemStallForm>();
	// The head of the goods list: the owner's id 2001, the card's 30 days, its 0 points and its
	// price, then the goods. With a card price of 0 no card row is made, so the first goods record
	// becomes index 0.
	void Receive(std::int32_t cardPrice, const std::string &records)
	{
		TradeBody body(23, Bytes({ 33 }) + Le32(2001) + Le32(30) + Le32(0) + Le32(cardPrice) + records);
		buy->RevStallGoods(body.Reader());
	}
};

TEST_F(BuyItemStallTest, GoodsFollowTheCardAndShowTheirTexts)
{
	Receive(900, GoodsRecord(3, RedHerb50, 20, 15, 70001, 1) + GoodsRecord(4, WoodSword, 1, 300, 70002, 2));
	// Two goods were sent; the card makes the third and stands first, under slot 99. The goods
	// therefore start at index 1.
	ASSERT_EQ(buy->RecordCount, 3u);
	EXPECT_EQ(buy->Records[0].Slot, 99);
	EXPECT_EQ(buy->Records[0].ItemId, kStallPointsCard);
	EXPECT_EQ(buy->GoodsList->Records[0].Texts[0].Text, "Points card30Day ");
	EXPECT_EQ(buy->GoodsList->Records[1].Texts[0].Text, "Red Herb");
	EXPECT_EQ(buy->GoodsList->Records[2].Texts[1].Text, "State: 100/100");
	EXPECT_EQ(buy->GoodsList->Records[2].Texts[2].X, 399) << "a whole-stack price sits further right";
	// The herbs are 20 pieces, but their mode 1 is a price per piece, so the label says 1. The
	// sword is sold whole and its count really is 1.
	EXPECT_EQ(buy->CountLabels[1], "( 1 pcs )");
	EXPECT_EQ(buy->CountLabels[2], "( 1 pcs )");
	EXPECT_EQ(buy->OwnerId, 2001);
}

// The goods image: the card's hint from the window's terms, the look item's picture and
// what Clear leaves.
TEST_F(BuyItemStallTest, TheGoodsImageShowsTheCardTermsAndTheLookItem)
{
	struct Case {
		const char *name;
		StallCardTerms terms;
		bool terms_read;
		const char *hint;
	};
	const Case cases[] {
		{ "days", { 30, 0 }, true, "Points card30Day " },
		{ "points", { 0, 500 }, true, "Points card500pts" },
		{ "neither", { 0, 0 }, true, "before" },
		{ "an image that reads no terms", { 30, 0 }, false, "before" },
	};
	for (const Case &c : cases) {
		TZello_SelectImage image;
		// Without terms the image can't word the card's hint and leaves the text it had. The same
		// happens with terms of no days and no points.
		image.CardTerms = c.terms_read ? &c.terms : nullptr;
		image.Hint = "before";
		StallGoods g;
		g.ModelItem = WoodSword;
		// A count of 5 and a look item are passed on purpose: for the card the count must become 1
		// and the look item must be dropped.
		image.SetItem(7, kStallPointsCard, 5, g, 99);
		EXPECT_EQ(image.Hint, c.hint) << c.name;
		EXPECT_EQ(image.Count, 1) << c.name;
		EXPECT_EQ(image.ModelItemId, 0) << c.name;
		EXPECT_EQ(image.PicIndex, UiPicIndex("icon_Card")) << c.name;
	}
	const TFItem &items = *ItemWindows().Items;
	// Gives the two items different pictures, since the check on the look item's picture would
	// prove nothing if both had the same one. The ASSERT before it guards this.
	w.host.pictures[std::to_string(items.IconNumber(items.IndexOfId(WoodSword), 0))] = 101;
	w.host.pictures[std::to_string(items.IconNumber(items.IndexOfId(RedHerb50), 0))] = 102;
	TZello_SelectImage image;
	StallGoods g;
	g.ModelItem = WoodSword;
	g.SocketItem = 5;
	image.SetItem(4, RedHerb50, 3, g, 0);
	ASSERT_NE(ItemIconOf(WoodSword), ItemIconOf(RedHerb50));
	EXPECT_EQ(image.PicIndex, ItemIconOf(WoodSword)) << "the look item's picture";
	EXPECT_EQ(image.Hint, "Red Herb");
	image.SetItem(4, 34194, 1, g, 0);
	ASSERT_NE(ItemIconOf(34194), ItemIconOf(WoodSword));
	EXPECT_EQ(image.PicIndex, ItemIconOf(34194)) << "34194 keeps its own picture";
	image.Selected = true;
	image.Clear();
	EXPECT_EQ(image.ItemId, 0);
	EXPECT_EQ(image.PicIndex, -1);
	EXPECT_FALSE(image.Selected);
	EXPECT_EQ(image.ModelItemId, WoodSword) << "Clear keeps the look item";
	EXPECT_EQ(image.SocketItemId, 5);
}

TEST_F(BuyItemStallTest, TakingPiecesAndBuyingSendsTheChoice)
{
	w.player.Gold = 1000;
	Receive(0, GoodsRecord(3, RedHerb50, 20, 15, 70001, 1) + GoodsRecord(4, Crate2x2, 1, 300, 70002, 2));
	// TakeFromStall counts records from 0, the choice positions count from 1. With no card in the
	// list, record 0 is the herbs.
	EXPECT_TRUE(buy->TakeFromStall(0, 1));
	EXPECT_TRUE(buy->TakeFromStall(0, 1));
	EXPECT_TRUE(buy->TakeFromStall(1, 1));
	EXPECT_EQ(buy->ChoiceImages[1]->Count, 2) << "the same record goes into the same position";
	EXPECT_EQ(buy->Records[0].Count, 18);
	EXPECT_FALSE(buy->TakeFromStall(1, 1)) << "the crate is all taken";
	// Two herbs at 15 each and the crate at 300.
	EXPECT_EQ(buy->ChoiceTotal(), 330);
	buy->BuyClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 33, 0 } }));
	// After the owner's id come eight bytes for each chosen item: slot, count, item id and serial
	// number. No record count is sent.
	EXPECT_EQ(buy->BuyBody, Bytes({ 23, 33 }) + Le32(2001) + Bytes({ 3, 2 }) + Le16(RedHerb50) + Le32(70001)
	              + Bytes({ 4, 1 }) + Le16(Crate2x2) + Le32(70002));
	EXPECT_FALSE(buy->Visible);
}

TEST_F(BuyItemStallTest, ARightClickGivesPiecesBack)
{
	Receive(0, GoodsRecord(3, RedHerb50, 20, 15, 70001, 1));
	// One call takes five pieces, and the single right click returns all five: 15 goes back to 20
	// and the position is empty.
	buy->TakeFromStall(0, 5);
	buy->ChoiceRightClick(1);
	EXPECT_EQ(buy->Records[0].Count, 20);
	EXPECT_EQ(buy->ChoiceImages[1]->ItemId, 0);
}

TEST_F(BuyItemStallTest, RefusalsKeepTheChoice)
{
	Receive(0, GoodsRecord(3, RedHerb50, 20, 15, 70001, 1) + GoodsRecord(4, Crate2x2, 1, 9999999, 70002, 1));
	EXPECT_FALSE(buy->TakeFromStall(0, 21)) << "more than offered";
	buy->TakeFromStall(1, 1);
	w.player.Gold = 100;
	buy->BuyClick();
	EXPECT_EQ(w.Notices().back(), (ShownText { "Not enough gold", 1200 }));
	EXPECT_TRUE(buy->BuyBody.empty());
	// A bag full of crates has no room for another.
	for (int slot : { 1, 3, 11, 13, 21, 23, 31, 33, 41, 43 })
		w.Hold(slot, Crate2x2, 1);
	// Gold now equals the price, so the gold check passes and the purchase gets as far as the
	// check for space.
	w.player.Gold = 9999999;
	buy->BuyClick();
	EXPECT_EQ(w.Notices().back(), (ShownText { "Not enough space", 3000 }));
	EXPECT_TRUE(w.TakeSent().empty());
	EXPECT_EQ(buy->ChoiceImages[1]->ItemId, Crate2x2);
	// The bag is still full, yet the notice changes, so the minigame check comes before the one
	// for space.
	w.store.minigame = 3;
	buy->BuyClick();
	EXPECT_EQ(w.Notices().back(), (ShownText { "Disabled for now", 1200 }));
}

TEST_F(BuyItemStallTest, TheTotalIsSummedInSixtyFourBits)
{
	std::string records;
	for (int k = 0; k < 5; ++k)
		records += GoodsRecord(static_cast<std::uint8_t>(k + 1), RedHerb50, 50, 9999998, 70000 + k, 1);
	Receive(0, records);
	for (int k = 0; k < 5; ++k)
		buy->TakeFromStall(k, 1);
	// Raises each position to 50 pieces directly on the images, which is enough because the total
	// is worked out from them.
	for (int p = 1; p <= 5; ++p)
		buy->ChoiceImages[static_cast<std::size_t>(p)]->Count = 50;
	// The sum is 2499999500, above the 32-bit limit of 2147483647. Wrapped it would be
	// -1794967796, which is less than the player's gold.
	EXPECT_EQ(buy->ChoiceTotal(), 5LL * 50 * 9999998);
	w.player.Gold = 9999999;
	buy->BuyClick();
	EXPECT_EQ(w.Notices().back(), (ShownText { "Not enough gold", 1200 })) << "a wrapped sum would pass";
}

TEST_F(BuyItemStallTest, AListPastSixRecordsEndsThereAndANewListReplacesTheChoice)
{
	std::string records;
	for (int k = 0; k < 6; ++k)
		records += GoodsRecord(static_cast<std::uint8_t>(k + 1), RedHerb50, 5, 10, 70000 + k, 1);
	// Six goods and a card would make seven records. The card comes first and counts towards the
	// six, so the last goods record is left out.
	Receive(100, records);
	EXPECT_EQ(buy->RecordCount, 6u) << "the card and five goods";
	buy->TakeFromStall(1, 1);
	// The earlier choice pointed at records of the old list, so a new list must empty it along
	// with the rows.
	Receive(0, GoodsRecord(9, WoodSword, 1, 5, 1, 1));
	EXPECT_EQ(buy->RecordCount, 1u);
	EXPECT_EQ(buy->ChoiceImages[1]->ItemId, 0);
}

} // namespace
} // namespace orvel::test
