// The business menu's gates and the gold prompt's amount rules.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "items/windows/Hobra_MoneyMenu.h"
#include "items/windows/Hobra_Trade.h"

namespace orvel::test {
namespace {

// Clicks the business menu's buttons and the gold prompt's arrows and OK against a fake store
// world, then reads the notice shown, the pointer armed, the message sent and whether each window
// is still visible. A click that passes its gates hides the menu; a refused one shows a notice and
// leaves it open. The gates are tested by making several of them fail at once, so the notice that
// appears tells which is asked first. One world serves a whole test, so state left by one step
// reaches the next unless it is reset.
class MoneyMenuTest : public ::testing::Test {
protected:
	StoreWorld w;
	std::unique_ptr<THobra_MoneyMenu> menu = std::make_unique<THobra_MoneyMenu>();
	std::unique_ptr<THobra_ThrowMoenyMenu> prompt = std::make_unique<THobra_ThrowMoenyMenu>();
	MoneyMenuTest()
	{
		Hobra_MoneyMenu = menu.get();
		// The menu is built without a reference to the prompt, so DropGoldClick can reach this
		// instance only through the global.
		Hobra_ThrowMoenyMenu = prompt.get();
		menu->Show();
	}
	// Every gated button of the menu, clicked in turn; the notices they showed.
	std::vector<std::string> ClickAllGated()
	{
		std::vector<std::string> shown;
		// Notices are cleared first so that a click without a refusal yields "" and not the text
		// of the click before it. The menu is shown again each time because an accepted click
		// hides it. The order of the calls below is the order of the expected lists.
		const auto click = [&](auto action) {
			w.Notices().clear();
			menu->Show();
			action();
			shown.push_back(w.LastNotice());
		};
		click([&] { menu->DropGoldClick(); });
		click([&] { menu->TradeClick(kItemTradeCursor); });
		click([&] { menu->TradeClick(kPartnerTradeCursor); });
		click([&] { menu->TradeClick(kUtensilTradeCursor); });
		click([&] { menu->StallClick(THobra_MoneyMenu::Stall::Item); });
		click([&] { menu->StallClick(THobra_MoneyMenu::Stall::Utensil); });
		click([&] { menu->StallClick(THobra_MoneyMenu::Stall::Pet); });
		return shown;
	}
};

TEST_F(MoneyMenuTest, TheLevelAndOnlineTimeGatesComeBeforeTheMapRules)
{
	// Map 100 refuses trades and stalls by itself, so seeing the level text here proves that the
	// level is asked before the map.
	w.store.player.MapNo = 100;
	w.store.player.Level = 9;
	for (const std::string &text : ClickAllGated())
		EXPECT_EQ(text, "Have to be LV10 to open!");
	w.store.player.Level = 10;
	w.store.player.OnlineTime = false;
	for (const std::string &text : ClickAllGated())
		EXPECT_EQ(text, "Blocked. Online time not enough");
	// The auction button opens its window although the online time has run out, so it stays out of
	// ClickAllGated.
	menu->AuctionClick();
	EXPECT_EQ(w.store.windows.back(), "toggle TRuvo_AuctionManage");
	EXPECT_FALSE(menu->Visible);
}

TEST_F(MoneyMenuTest, MapRulesOfTradesAndStalls)
{
	struct Case {
		const char *what;
		std::uint16_t map;
		// An open item stall blocks the trades and the other two stall kinds, but the item stall's
		// own button still works.
		bool team, itemStall;
		std::vector<std::string> shown; // drop, three trades, item, utensil and pet stall
		// Runs after the resets but before the map, team and item stall are written, so a row
		// can't change those three from here.
		std::function<void(StoreWorld &)> setUp = [](StoreWorld &) {};
	} cases[] {
		{ "map 100", 100, false, false,
		    { "", "Can't trade here", "Can't trade here", "Can't trade here", "Can't sell here", "Can't sell here",
		        "Can't sell here" } },
		{ "map 10701", 10701, false, false,
		    { "Temporarily unavailable here", "Temporarily unavailable here", "Temporarily unavailable here",
		        "Temporarily unavailable here", "Temporarily unavailable here", "Can't sell furniture",
		        "Temporarily unavailable here" } },
		{ "in a team", 300, true, false, { "", "", "", "", "Can't use stall", "Can't use stall", "Can't use stall" } },
		{ "with the item stall open", 300, false, true,
		    { "", "Can't do. Stall open", "Can't do. Stall open", "Can't do. Stall open", "",
		        "Can't set two stalls at once", "Can't set two stalls at once" } },
		{ "a map without interaction", 300, false, false,
		    { "Can't be used here", "Can't be used here", "Can't be used here", "Can't be used here",
		        "Can't be used here", "Can't be used here", "Can't be used here" },
		    [](StoreWorld &s) { s.store.noInteractionMap = 300; } },
		{ "a house", 300, false, false, { "Don't drop in house", "", "", "", "", "Can't sell furniture", "" },
		    [](StoreWorld &s) { s.store.houseMap = 300; } },
		{ "a scene without stalls", 300, false, false,
		    { "", "", "", "", "Can't use stall", "Can't use stall", "Can't use stall" },
		    [](StoreWorld &s) { s.store.sceneFlags = 2; } },
		{ "a place the player may set no stall", 300, false, false,
		    { "", "", "", "", "Can?t set stall here", "Can?t set stall here", "Can?t set stall here" },
		    [](StoreWorld &s) { s.store.player.NoStall = true; } },
	};
	for (const Case &c : cases) {
		// All rows share one world, so what an earlier row's setUp changed must be undone. 0xFFFF
		// matches none of the map numbers used in the rows.
		w.store.noInteractionMap = w.store.houseMap = 0xFFFF;
		w.store.sceneFlags = 0;
		w.store.player.NoStall = false;
		c.setUp(w);
		w.store.player.MapNo = c.map;
		w.store.player.Team = c.team ? 1 : 0;
		w.store.player.ItemStall = c.itemStall;
		EXPECT_EQ(ClickAllGated(), c.shown) << c.what;
	}
}

TEST_F(MoneyMenuTest, ATradeButtonArmsThePointerAndHidesTheMenu)
{
	w.store.player.MapNo = 300;
	menu->TradeClick(kUtensilTradeCursor);
	EXPECT_EQ(w.store.cursor, kUtensilTradeCursor);
	EXPECT_FALSE(menu->Visible);
	// With lockedAction at 2 the trade is refused. The cursor is put back to 0 first, since the
	// accepted click above left it armed.
	w.store.lockedAction = 2;
	w.store.cursor = 0;
	menu->Show();
	menu->TradeClick(kItemTradeCursor);
	EXPECT_EQ(w.store.cursor, 0);
	EXPECT_TRUE(menu->Visible) << "a refused button leaves the menu open";
}

TEST_F(MoneyMenuTest, TheGoldPromptStartsAtTenAndItsArrowsStayInRange)
{
	w.store.player.MapNo = 300;
	menu->DropGoldClick();
	ASSERT_TRUE(prompt->Visible);
	EXPECT_FALSE(menu->Visible);
	EXPECT_EQ(prompt->AmountEdit->Text, "10");
	prompt->ArrowLeftClick();
	EXPECT_EQ(prompt->AmountEdit->Text, "10");
	prompt->ArrowRightClick();
	EXPECT_EQ(prompt->AmountEdit->Text, "11");
	prompt->AmountEdit->Text = "2147483647";
	prompt->ArrowRightClick();
	EXPECT_EQ(prompt->AmountEdit->Text, "2147483647") << "the arrow stops at the 32-bit maximum";
	// An empty box counts as 0, so one step up gives 1; the right arrow does not jump to the
	// minimum of 10.
	prompt->AmountEdit->Text = "";
	prompt->ArrowRightClick();
	EXPECT_EQ(prompt->AmountEdit->Text, "1");
}

TEST_F(MoneyMenuTest, OkSendsTheDropOnlyForTenOrMoreOfTheGoldCarried)
{
	w.store.player.MapNo = 300;
	w.store.player.Gold = 1000;
	struct Case {
		const char *typed;
		bool sent;
		// The text left in the box after OK: refused amounts stay as typed, while an empty box is
		// filled with 0. The row of twenty nines is too large even for 64 bits and must still
		// count as too much, not wrap round to a small amount.
		std::string notice, after;
	} cases[] {
		{ "9", false, "", "9" },
		{ "500", true, "", "500" },
		{ "1001", false, "Not enough gold", "1001" },
		{ "99999999999999999999", false, "Not enough gold", "99999999999999999999" },
		{ "", false, "", "0" },
	};
	for (const Case &c : cases) {
		w.Sent().clear();
		w.Notices().clear();
		prompt->AmountEdit->Text = c.typed;
		prompt->OkClick();
		EXPECT_EQ(!w.Sent().empty(), c.sent) << c.typed;
		if (c.sent) {
			EXPECT_EQ(w.Sent().back(), (SentMessage { 23, 16, 0 }));
		}
		EXPECT_EQ(w.LastNotice(), c.notice) << c.typed;
		EXPECT_EQ(prompt->AmountEdit->Text, c.after) << c.typed;
	}
	w.store.minigame = 2;
	w.store.houseMap = 300;
	prompt->AmountEdit->Text = "500";
	prompt->OkClick();
	EXPECT_EQ(w.LastNotice(), "Disabled for now") << "the minigame comes before the house";
	w.store.minigame = 0;
	// The box still holds 500 from the refused try before, so only the minigame has changed.
	prompt->OkClick();
	EXPECT_EQ(w.LastNotice(), "Don't drop in house");
	// The house rule is lifted so that it can't hide the answers of the gold and map rules tested
	// next.
	w.store.houseMap = 0xFFFF;
	w.store.player.MapNo = 10701;
	prompt->AmountEdit->Text = "1001";
	prompt->OkClick();
	EXPECT_EQ(w.LastNotice(), "Not enough gold") << "the gold comes before the map";
	prompt->AmountEdit->Text = "500";
	prompt->OkClick();
	EXPECT_EQ(w.LastNotice(), "Temporarily unavailable here");
	// Sent was last cleared for the empty amount, which sends nothing, so this covers that row and
	// every refusal after the loop.
	EXPECT_TRUE(w.Sent().empty());
}

TEST(GoldAmountTest, ParsesDigitsWithARangeCheck)
{
	EXPECT_EQ(ParseGoldAmount("0010"), 10);
	EXPECT_EQ(ParseGoldAmount("2147483647"), 2147483647);
	EXPECT_EQ(ParseGoldAmount("2147483648"), 2147483648LL) << "beyond 32 bits counts as more than any gold";
	EXPECT_EQ(ParseGoldAmount("-5"), std::nullopt);
	EXPECT_EQ(ParseGoldAmount(""), std::nullopt);
}

} // namespace
} // namespace orvel::test
