// The trade session managers: the refusal orders of the three requests, the incoming
// request and end messages, and the placement of the other party's offer.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "items/windows/Hobra_Trade.h"

namespace orvel::test {
namespace {

// Drives the three trade managers with an armed pointer or hand-built message bodies, and checks
// the notices, sent messages and calls on a fake trade window. A request runs its kind's checks in
// order and stops at the first that fails; if all pass it stores the target and sends one message
// of type 25. Incoming messages open or end the trade or lay the other party's goods on a grid of
// 20 cells. The managers are given no world, so the StoreWorld built last must be the one they
// use.
class TradeTest : public ::testing::Test {
protected:
	StoreWorld w;
	TTradeManage items;
	TTradeFNpcManage partners;
	TTradeUtensilManage utensils;
};

// The conditions a trade request tests; each sets one in the world.
enum class Cond {
	NoInteraction,
	Minigame,
	Locked,
	Fishing,
	OwnStall,
	TargetStall,
	Collecting,
	Mining,
	Busy,
	Watching,
	LowLevel,
	MapKind
};

void Set(FakeStoreHost &s, Cond c)
{
	// NoInteraction copies the player's current map number, so MapNo must be set before this is
	// called. MapKind replaces the target's id, so an id given earlier is lost.
	switch (c) {
	case Cond::NoInteraction:
		return void(s.noInteractionMap = s.player.MapNo);
	case Cond::Minigame:
		return void(s.minigame = 4);
	case Cond::Locked:
		return void(s.tradeOption = 2);
	case Cond::Fishing:
		return void(s.target.Fishing = true);
	case Cond::OwnStall:
		return void(s.player.PetStall = true);
	case Cond::TargetStall:
		return void(s.target.AnyStall = true);
	case Cond::Collecting:
		return void(s.target.Collecting = true);
	case Cond::Mining:
		return void(s.target.Mining = true);
	case Cond::Busy:
		return void(s.target.Busy = true);
	case Cond::Watching:
		return void(s.target.FightState = 4);
	case Cond::LowLevel:
		return void(s.target.Level = 9);
	case Cond::MapKind:
		return void(s.target.Id = 7250); // local part 250
	}
}

// One step of a kind's order: the condition and what its refusal shows ("" for a silent
// cancel of the trade window).
struct Step {
	Cond cond;
	const char *notice;
};

TEST_F(TradeTest, EachKindRefusesInItsOwnOrder)
{
	// These four checks end the order of every kind. MapKind comes last, so a run that gets as far
	// as it has passed all the others.
	const std::vector<Step> tail { { Cond::Busy, "Unable to apply, player is busy" },
		{ Cond::Watching, "Target is spectating" }, { Cond::LowLevel, "Player's LV below 10!" },
		{ Cond::MapKind, "Unable to trade" } };
	struct Kind {
		TradeKind kind;
		int cursor;
		int sub;
		std::vector<Step> order;
	};
	// Shared by item and partner trades, and placed between their own first three checks and the
	// tail. Utensil trades mix the same checks with others, so they list them in full and pass an
	// empty middle.
	const std::vector<Step> head { { Cond::Fishing, "Fishing now" }, { Cond::OwnStall, "Can't do. Stall open" },
		{ Cond::TargetStall, "Target is setting stall" }, { Cond::Collecting, "Collecting now" },
		{ Cond::Mining, "Mining now" } };
	// The first list is taken by value, so it can be extended in place without touching the shared
	// lists.
	const auto join = [&](std::vector<Step> first, const std::vector<Step> &middle) {
		first.insert(first.end(), middle.begin(), middle.end());
		first.insert(first.end(), tail.begin(), tail.end());
		return first;
	};
	const Kind kinds[] {
		{ TradeKind::Item, kItemTradeCursor, 1,
		    join({ { Cond::NoInteraction, "Can't trade here" }, { Cond::Minigame, "" },
		             { Cond::Locked, "Trade is locked" } },
		        head) },
		{ TradeKind::Partner, kPartnerTradeCursor, 10,
		    join({ { Cond::NoInteraction, "Can't trade here" }, { Cond::Minigame, "" }, { Cond::Locked, "" } }, head) },
		{ TradeKind::Utensil, kUtensilTradeCursor, 40,
		    join({ { Cond::NoInteraction, "Can't trade here" }, { Cond::Fishing, "Fishing now" },
		             { Cond::Collecting, "Collecting now" }, { Cond::Mining, "Mining now" }, { Cond::Minigame, "" },
		             { Cond::OwnStall, "Can't do. Stall open" }, { Cond::TargetStall, "Target is setting stall" },
		             { Cond::Locked, "" } },
		        {}) },
	};
	// Each order holds all 12 conditions once, so i runs from 0 to 12: twelve refusals and one run
	// with nothing set, which must send. For items at i = 2, Locked and all later conditions hold
	// but the map and minigame pass, so "Trade is locked" is due.
	for (const Kind &k : kinds) {
		// Step i: the conditions from i on hold, so step i's refusal is the first to apply.
		for (std::size_t i = 0; i <= k.order.size(); ++i) {
			// A new world for each step, since Set only switches conditions on and nothing
			// switches them off.
			StoreWorld fresh;
			FakeStoreHost &s = fresh.store;
			s.player.MapNo = 300;
			s.target.Id = 7050;
			s.cursor = k.cursor;
			for (std::size_t j = i; j < k.order.size(); ++j)
				Set(s, k.order[j].cond);
			std::int32_t target = 0;
			RunTradeRequest(k.kind, target);
			EXPECT_EQ(s.cursor, 0) << "every run disarms the pointer";
			if (i == k.order.size()) {
				EXPECT_EQ(fresh.Sent(), (std::vector<SentMessage> { { 25, k.sub, 0 } })) << k.sub;
				EXPECT_EQ(target, 7050);
				continue;
			}
			const Step &step = k.order[i];
			EXPECT_TRUE(fresh.Sent().empty()) << k.sub << " step " << i;
			EXPECT_EQ(fresh.LastNotice(), step.notice) << k.sub << " step " << i;
			// Only these two refusals touch the trade window, with one call each. An item trade
			// that is locked does both: it shows a notice and makes the call.
			const bool cancels = step.cond == Cond::Minigame || step.cond == Cond::Locked;
			EXPECT_EQ(s.trade.calls.size(), cancels ? 1u : 0u) << k.sub << " step " << i;
		}
	}
}

TEST_F(TradeTest, ARequestRunsOncePerArmingAndKeepsTheTargetOnTheLastRefusal)
{
	w.store.cursor = kItemTradeCursor;
	w.store.target.Id = 7250; // local part 250
	items.RequestTrade();
	EXPECT_EQ(w.LastNotice(), "Unable to trade");
	EXPECT_EQ(items.TargetId, 7250);
	w.Notices().clear();
	// This target would be accepted, so the silence that follows can only come from the pointer,
	// which the first request disarmed.
	w.store.target.Id = 7050;
	items.RequestTrade();
	EXPECT_TRUE(w.Notices().empty());
	EXPECT_TRUE(w.Sent().empty());
	w.store.cursor = kPartnerTradeCursor;
	items.RequestTrade();
	EXPECT_TRUE(w.Sent().empty()) << "another kind's pointer does not arm it";
	// This sends only because the item manager left the partner pointer armed; a manager must not
	// disarm a pointer of another kind.
	partners.RequestTrade();
	EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 25, 10, 0 } }));
	EXPECT_EQ(partners.TargetId, 7050);
}

TEST_F(TradeTest, IncomingRequestsOpenTheWindowUnlessAMinigameRunsOrTradesAreLocked)
{
	Body ask(25, 1);
	ask.I32(42);
	items.RevTradeRequest(ask.Reader());
	// From here on the item request is turned down for the minigame, and below the partner request
	// for the lock, so 43 and 44 never appear in an open call.
	w.store.minigame = 3;
	Body again(25, 1);
	again.I32(43);
	items.RevTradeRequest(again.Reader());
	w.store.minigame = 0;
	w.store.tradeOption = 2;
	Body partner(25, 10);
	partner.I32(44);
	partners.RevTradeRequest(partner.Reader());
	EXPECT_EQ(w.store.trade.calls, (std::vector<std::string> { "open 42", "close", "close partner" }));
}

TEST_F(TradeTest, TradeEndsShowTheirReasonAndAreIgnoredWhileAMinigameRuns)
{
	struct Case {
		int code;
		bool shown;
		// Code 3 changes its text with whether the window is shown, and 7 and 12 differ between
		// the managers. Item trades have no text of their own for 12 and fall back to the one used
		// for the unknown code 99, with its shorter time.
		ShownText items, partners;
	} cases[] {
		{ 0, false, { "System busy, trade later", 3000 }, { "System busy, trade later", 3000 } },
		{ 3, true, { "Trade cancelled", 3000 }, { "Trade cancelled", 3000 } },
		{ 3, false, { "Cancel deal", 3000 }, { "Cancel deal", 3000 } },
		{ 7, false, { "Too many items placed", 3000 }, { "Trade canceled, already have this pet", 3000 } },
		{ 12, false, { "Trade interrupt", 1000 }, { "Partner's life is 0!", 3000 } },
		{ 14, false, { "Can't trade crafting partner", 3000 }, { "Can't trade crafting partner", 3000 } },
		{ 99, false, { "Trade interrupt", 1000 }, { "Trade interrupt", 1000 } },
	};
	for (const Case &c : cases) {
		w.store.trade.shown = c.shown;
		Body end(25, 2);
		end.U8(c.code);
		items.RevTradeEnd(end.Reader());
		EXPECT_EQ(w.Notices().back(), c.items) << c.code;
		EXPECT_EQ(w.store.trade.calls.back(), "close");
		Body pend(25, 11);
		pend.U8(c.code);
		partners.RevTradeEnd(pend.Reader());
		EXPECT_EQ(w.Notices().back(), c.partners) << c.code;
		EXPECT_EQ(w.store.trade.calls.back(), "hide partner");
	}
	// Clearing both lists makes the checks below see only what this last message causes, which
	// must be nothing.
	w.Notices().clear();
	w.store.trade.calls.clear();
	w.store.minigame = 1;
	Body end(25, 2);
	end.U8(4);
	items.RevTradeEnd(end.Reader());
	EXPECT_TRUE(w.Notices().empty());
	EXPECT_TRUE(w.store.trade.calls.empty());
}

// Appends one goods entry of 28 bytes: two for the id, one for the count and 25 zeros. No number
// of entries is written, so the reader has to go on until the body ends.
Body &Goods(Body &body, std::uint16_t id, int count = 1) { return body.U16(id).U8(count).Zeros(25); }

TEST_F(TradeTest, TheOfferIsPlacedOnTheFirstFreeBlockOfTheFiveByFourGrid)
{
	Body offer(25, 3);
	offer.I32(1500);
	Goods(offer, Beam5x1);
	Goods(offer, Crate2x2, 1);
	Goods(offer, Flat0x1);
	items.RevTradeGoods(offer.Reader());
	FakeTrade &t = w.store.trade;
	EXPECT_EQ(t.gold, "1500");
	EXPECT_TRUE(t.arrived);
	// Cells are numbered 1 to 20, row by row, and each holds the number of its item's first cell.
	// The beam fills 1 to 5; the 2 x 2 crate starts at 6 and also takes 7, 11 and 12; cell 8 is
	// then the first one free.
	for (int c : { 1, 2, 3, 4, 5 })
		EXPECT_EQ(t.cells[static_cast<std::size_t>(c)], 1) << c;
	for (int c : { 6, 7, 11, 12 })
		EXPECT_EQ(t.cells[static_cast<std::size_t>(c)], 6) << c;
	EXPECT_EQ(t.items[6].ItemId, Crate2x2);
	// A footprint byte of 0 still takes a cell.
	EXPECT_EQ(t.cells[8], 8);
	EXPECT_EQ(t.items[8].ItemId, Flat0x1);
	EXPECT_EQ(t.items[0].ItemId, 0);
}

TEST_F(TradeTest, AnOfferThatCannotBeShownEndsTheTrade)
{
	struct Case {
		const char *what;
		std::vector<std::uint16_t> goods;
	} cases[] {
		{ "six cells across", { Pole6x1 } },
		{ "five cells down", { Rack1x5 } },
	};
	// An offer without goods is valid: it arrives and closes nothing.
	Body empty(25, 3);
	empty.I32(0);
	items.RevTradeGoods(empty.Reader());
	EXPECT_TRUE(w.store.trade.arrived);
	EXPECT_TRUE(w.store.trade.calls.empty());
	for (const Case &c : cases) {
		// The empty offer above has already set arrived in the fixture's world, so the checks need
		// a new one.
		StoreWorld fresh;
		TTradeManage manager;
		Body offer(25, 3);
		offer.I32(0);
		for (std::uint16_t id : c.goods)
			Goods(offer, id);
		manager.RevTradeGoods(offer.Reader());
		EXPECT_EQ(fresh.host.notices.back(), (ShownText { "Can't trade that much items", 2000 })) << c.what;
		EXPECT_EQ(fresh.store.trade.calls, (std::vector<std::string> { "close" })) << c.what;
		EXPECT_FALSE(fresh.store.trade.arrived) << c.what;
		EXPECT_EQ(fresh.store.trade.items[0].ItemId, 0) << c.what;
	}
}

// An item that finds no room on the full grid goes into entry 0, which no cell shows, and
// the goods after it are still placed.
TEST_F(TradeTest, AnItemWithoutRoomGoesIntoEntryZero)
{
	Body offer(25, 3);
	offer.I32(0);
	// Four 5 x 1 beams fill all 20 cells, the last starting at 16. The sword would fit an empty
	// grid, so unlike an oversized item it does not end the trade.
	for (const std::uint16_t id : std::vector<std::uint16_t> { Beam5x1, Beam5x1, Beam5x1, Beam5x1, WoodSword })
		Goods(offer, id);
	items.RevTradeGoods(offer.Reader());
	EXPECT_TRUE(w.store.trade.calls.empty());
	EXPECT_TRUE(w.host.notices.empty());
	EXPECT_TRUE(w.store.trade.arrived);
	EXPECT_EQ(w.store.trade.items[0].ItemId, WoodSword);
	EXPECT_EQ(w.store.trade.items[16].ItemId, Beam5x1);
}

} // namespace
} // namespace orvel::test
