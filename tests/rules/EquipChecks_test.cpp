// Equip, teleport and item-lock checks: the body-type restriction table for the player
// and for partners, the order of the checks, which teleport bar wins, and the item-lock
// notices by action and sub-kind.
#include <functional>

#include <gtest/gtest.h>

#include "rules/EquipChecks.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

// Checks whether an item may be equipped, a teleport made or an item action carried out, and which
// notice a refusal leaves. The two body restriction tests pass plain numbers, while the others go
// through Links(), where the fixture places a fake player, notice sink and window set. Item and
// NPC records must be loaded into the tables before a check looks them up. A refusal is judged by
// its result together with the text and duration collected in the notice fake, and that is also
// how the tests tell which of several failing conditions came first.
TEST(BodyRestrictionTest, PlayerColumn)
{
	// allowed[code] for body types 1..4 (element 1), and the element-4 case of code 12.
	const char *allowed[15] = { "1111", "1010", "0101", "1111", "1000", "0100", "0010", "0001", "0000", "0000", "1111",
		"1111", "0000", "0000", "1111" };
	for (int code = 0; code < 15; ++code)
		for (int body = 1; body <= 4; ++body)
			EXPECT_EQ(PlayerBodyRestrictionAllows(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(body), 1),
			    allowed[code][body - 1] == '1')
			    << code << " " << body;
	// Code 12 refuses every body under element 1 but lets body 2 through under element 4. Code 200
	// lies beyond the table and allows the item.
	EXPECT_TRUE(PlayerBodyRestrictionAllows(12, 2, 4));
	EXPECT_TRUE(PlayerBodyRestrictionAllows(200, 2, 1));
}

TEST(BodyRestrictionTest, PartnerColumn)
{
	struct Case {
		int code, model, attack, restriction;
		bool ok;
	};
	// The code selects which argument decides. The paired rows show it: code 1 turns on the model
	// (3 passes, 2 fails), codes 9 and 11 on the attack type, and code 12 on the restriction
	// value, which must be 4.
	const Case cases[] = { { 0, 0, 5, 0, true }, { 1, 3, 0, 0, true }, { 1, 2, 0, 0, false }, { 2, 4, 0, 0, true },
		{ 3, 1, 0, 0, false }, { 4, 1, 0, 0, true }, { 5, 1, 0, 0, false }, { 6, 3, 0, 0, true }, { 7, 4, 0, 0, true },
		{ 8, 0, 9, 0, true }, { 9, 1, 0, 0, true }, { 9, 1, 2, 0, false }, { 10, 1, 1, 0, false },
		{ 11, 0, 8, 0, true }, { 11, 0, 2, 0, false }, { 12, 0, 0, 4, true }, { 12, 0, 0, 3, false },
		{ 13, 0, 1, 0, true }, { 14, 1, 0, 0, false } };
	for (const Case &c : cases)
		EXPECT_EQ(PartnerBodyRestrictionAllows(static_cast<std::uint8_t>(c.code), static_cast<std::uint8_t>(c.model),
		              static_cast<std::uint8_t>(c.attack), static_cast<std::uint8_t>(c.restriction)),
		    c.ok)
		    << c.code;
}

class EquipCheckTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		Links().player = &player;
		Links().notice = &notice;
		Links().windows = &windows;
		// Level 20 and body type 3 are what the item records are measured against: body code 1
		// admits type 3 and code 2 does not.
		player.self.attrs[attr::Level] = 20;
		player.self.bodyType = 3;
	}
	// The defaults mean no level requirement and body code 0, which admits every body type, so a
	// test names just the fields it wants to fail.
	static rItemRec Item(std::uint16_t id, std::uint8_t kind, std::uint8_t level = 0, std::uint8_t bodyReq = 0)
	{
		rItemRec r = test::ItemRecord(id);
		r.Kind = kind;
		r.ReqLevel = level;
		r.BodyReq = bodyReq;
		return r;
	}
	// Notices pile up, so after a silent refusal this still returns the older text. Where silence
	// matters, compare the size of shown instead.
	std::string LastNotice() const { return notice.shown.empty() ? "" : notice.shown.back().first; }

	test::RulesTables tables;
	test::FakePlayer player;
	test::FakeNotice notice;
	test::FakeWindows windows;
};

TEST_F(EquipCheckTest, PlayerChecksInOrder)
{
	rItemRec hat = Item(21001, 1, 20, 1);
	rItemRec robe = Item(21002, 2, 0, 2);
	rItemRec high = Item(21003, 1, 21);
	rItemRec potion = Item(30001, 9);
	rItemRec bound = Item(21004, 1);
	bound.NpcWord = 14001;
	rItemRec bag = Item(25154, 17);
	rItemRec gather = Item(21005, 1);
	gather.SubKind = 117;
	rItemRec suit = Item(21191, 2);
	tables.Items({ hat, robe, high, potion, bound, bag, gather, suit, Item(25193, 17) });
	EXPECT_TRUE(CanEquipItem(21001, true)); // level equal to the player's passes
	EXPECT_TRUE(notice.shown.empty());
	struct Case {
		std::uint16_t id;
		const char *notice;
	};
	// Each row fails for its own reason: 21002 on body code 2, 21003 on level 21 against 20, 30001
	// on its kind and 21004 on being tied to an NPC. 21191 has no level or body requirement and is
	// refused all the same.
	const Case refusals[] = { { 21002, "Not suitable" }, { 21003, "Insufficient level" }, { 30001, "Not suitable" },
		{ 21004, "Not suitable" }, { 21191, "Not suitable" } };
	for (const Case &c : refusals) {
		EXPECT_FALSE(CanEquipItem(c.id, true)) << c.id;
		EXPECT_EQ(notice.shown.back(), std::make_pair(std::string(c.notice), 2000)) << c.id;
	}
	// The notice names the item already worn in slot 9, not the one being put on, and stays for
	// 1500 instead of 2000.
	player.self.equip[9].ItemId = 25193;
	EXPECT_FALSE(CanEquipItem(25154, true));
	EXPECT_EQ(notice.shown.back(), std::make_pair(std::string("Already equippeditem25193"), 1500));
	// 21003 would also fail on its level, so the collecting notice shows that this test runs
	// first.
	player.collecting = true;
	EXPECT_FALSE(CanEquipItem(21003, true));
	EXPECT_EQ(LastNotice(), "Collecting, can't take off");
	// Sub-kind 117 is exempt while collecting.
	EXPECT_TRUE(CanEquipItem(21005, false));
	// With false as second argument the answer is the same but no notice may be added, hence the
	// count before and after.
	const std::size_t before = notice.shown.size();
	EXPECT_FALSE(CanEquipItem(21001, false));
	EXPECT_EQ(notice.shown.size(), before);
}

class PartnerEquipTest : public EquipCheckTest {
protected:
	// Collects the record; the test itself still has to hand npcs to tables.Npcs. A mercenary code
	// other than 0 bars the partner from changing equipment.
	void Partner(std::uint16_t npc, std::uint8_t model, std::uint8_t attack, std::int16_t mercenary = 0)
	{
		rNpcRec r = test::NpcRecord(npc);
		r.Model = model;
		r.Byte89 = attack;
		r.MercenaryCode = mercenary;
		npcs.push_back(r);
	}
	void SetUp() override
	{
		// This override replaces the base one, so it must call it, or Links() would lack the fakes
		// the checks read.
		EquipCheckTest::SetUp();
		partner.npcId = 14001;
		partner.attrs[attr::Level] = 10;
		player.partners[1] = &partner;
	}
	test::FakeHuman partner;
	std::vector<rNpcRec> npcs;
};

TEST_F(PartnerEquipTest, RestrictionsMapItemsMercenariesAndExclusiveItems)
{
	Partner(14001, 1, 2);
	Partner(14002, 1, 0, 5);
	tables.Npcs(npcs);
	tables.Items(
	    { Item(21001, 1, 0, 9), Item(21002, 1, 0, 4), Item(30001, 9), Item(21003, 1, 11), Item(25026, 6, 0, 9) });
	EXPECT_FALSE(CanPartnerEquipItem(1, 21001, true)); // restriction 9 needs attack type 0
	EXPECT_EQ(LastNotice(), "Not suitable");
	EXPECT_TRUE(CanPartnerEquipItem(1, 25026, true)); // unless the item has a map item number
	EXPECT_TRUE(CanPartnerEquipItem(1, 21002, true));
	EXPECT_FALSE(CanPartnerEquipItem(1, 21003, true));
	EXPECT_EQ(LastNotice(), "Insufficient level");
	// Item 21002 passed a moment ago; the mercenary code 5 of this NPC is what refuses it now.
	partner.npcId = 14002;
	EXPECT_FALSE(CanPartnerEquipItem(1, 21002, true));
	EXPECT_EQ(LastNotice(), "Can't change equips");
	// The potion gets the other text even on a mercenary, so the item's kind is tested before the
	// mercenary code.
	EXPECT_FALSE(CanPartnerEquipItem(1, 30001, true));
	EXPECT_EQ(LastNotice(), "Not suitable");
}

TEST_F(PartnerEquipTest, EmptySlotsCagesAndTrading)
{
	Partner(14001, 1, 0);
	tables.Npcs(npcs);
	tables.Items({ Item(21002, 1) });
	// Index 0 and an empty partner place are refused without a word, even though a notice was
	// asked for.
	EXPECT_FALSE(CanPartnerEquipItem(0, 21002, true));
	EXPECT_FALSE(CanPartnerEquipItem(2, 21002, true));
	EXPECT_TRUE(notice.shown.empty());
	partner.cage = true;
	EXPECT_FALSE(CanPartnerEquipItem(1, 21002, true));
	EXPECT_EQ(LastNotice(), "Pet is in cage, can't equip");
	partner.cage = false;
	windows.shown.insert("THobra_TradeFNpcMenu");
	// An open trade window bars just the partner in the traded slot, so partner 1 passes while
	// slot 2 is being traded.
	windows.partnerTradeSlot = 2;
	EXPECT_TRUE(CanPartnerEquipItem(1, 21002, true));
	windows.partnerTradeSlot = 1;
	EXPECT_FALSE(CanPartnerEquipItem(1, 21002, true));
	EXPECT_EQ(LastNotice(), "Trading, can't equip");
}

TEST_F(PartnerEquipTest, ExclusiveItemsSkipTheLevelTestAndNeedTheirNpc)
{
	Partner(14001, 1, 0);
	tables.Npcs(npcs);
	// Level 50 against a partner of level 10 would normally fail; the matching NPC number lets the
	// item through. The second item has no level requirement and still fails, because its number
	// is another NPC's.
	rItemRec own = Item(21010, 1, 50);
	own.NpcWord = 14001;
	rItemRec other = Item(21011, 1);
	other.NpcWord = 14002;
	tables.Items({ own, other, Item(25117, 17) });
	EXPECT_TRUE(CanPartnerEquipItem(1, 21010, true));
	EXPECT_FALSE(CanPartnerEquipItem(1, 21011, true));
	EXPECT_EQ(LastNotice(), "Not suitable");
	EXPECT_FALSE(CanPartnerEquipItem(1, 25117, true)); // neither a pet nor a fixed-list NPC
	partner.npcId = 12004;
	EXPECT_TRUE(CanPartnerEquipItem(1, 25117, true));
}

TEST_F(EquipCheckTest, TeleportBarsAndWhichNoticeWins)
{
	struct Case {
		const char *what;
		std::function<void(test::FakePlayer &, test::FakeWindows &)> set;
		const char *text;
		int ms;
	};
	const Case cases[] = {
		{ "fishing on a house map",
		    [](auto &p, auto &) {
		        // Both bars give the same text, so the duration tells them apart: 1500 is the
		        // house map, whereas fishing alone shows 2000.
		        p.fishing = true;
		        p.map = 64000;
		    },
		    "Can't teleport", 1500 },
		{ "battle first",
		    [](auto &p, auto &) {
		        // The map would bar the trip too, but the battle text has to win.
		        p.battle = 1;
		        p.map = 64000;
		    },
		    "Can't use here", 1500 },
		{ "castle editing", [](auto &p, auto &) { p.map = 10505; }, "Can't teleport", 1000 },
		{ "quest",
		    [](auto &p, auto &) {
		        // The text names the quest, so the stall set here as well must come later in the
		        // order.
		        p.quest[2] = true;
		        p.stall[3] = true;
		    },
		    "Can't teleport in quest", 1500 },
		{ "stall", [](auto &p, auto &) { p.stall[1] = true; }, "Can't teleport", 1500 },
		{ "team",
		    [](auto &p, auto &) {
		        // Again the duration decides: 1500 belongs to the team, 2000 would mean fishing
		        // was tested first.
		        p.teamRole = 2;
		        p.fishing = true;
		    },
		    "Can't teleport", 1500 },
		{ "fishing", [](auto &p, auto &) { p.fishing = true; }, "Can't teleport", 2000 },
		{ "collecting", [](auto &p, auto &) { p.collecting = true; }, "Can't teleport", 2000 },
		{ "mining", [](auto &p, auto &) { p.mining = true; }, "Can't teleport now", 2000 },
		{ "utensil trade", [](auto &, auto &w) { w.shown.insert("TZello_TradeUtensilForm"); }, "Can't teleport", 2000 },
	};
	for (const Case &c : cases) {
		// Fresh fakes for each case keep one bar from leaking into the next, and Links() must be
		// pointed at them because the check takes no arguments.
		test::FakePlayer p;
		test::FakeWindows w;
		c.set(p, w);
		Links().player = &p;
		Links().windows = &w;
		notice.shown.clear();
		EXPECT_TRUE(IsTeleportBlocked()) << c.what;
		// Exactly one notice means the check stops at the first bar it meets. ASSERT guards the
		// read of the first entry below.
		ASSERT_EQ(notice.shown.size(), 1u) << c.what;
		EXPECT_EQ(notice.shown[0], std::make_pair(std::string(c.text), c.ms)) << c.what;
	}
	test::FakePlayer free;
	free.map = 10001;
	// The fakes of the loop are gone by now, so both links must be replaced before the next call.
	Links().player = &free;
	Links().windows = &windows;
	notice.shown.clear();
	EXPECT_FALSE(IsTeleportBlocked());
	EXPECT_TRUE(notice.shown.empty());
}

// The alliance window's stronghold buttons: a vehicle is refused where the other trips
// refuse a team.
TEST_F(EquipCheckTest, TheAllianceStrongholdTripRefusesAVehicleNotATeam)
{
	struct Case {
		std::uint8_t team, vehicle;
		bool alliance, stronghold;
	};
	for (const Case c : { Case { 2, 0, false, true }, Case { 0, 2, true, false }, Case { 0, 0, false, false } }) {
		test::FakePlayer p;
		p.map = 10001;
		p.teamRole = c.team;
		p.vehicleState = c.vehicle;
		Links().player = &p;
		Links().windows = &windows;
		notice.shown.clear();
		EXPECT_EQ(IsAllianceStrongholdTripBlocked(), c.alliance) << int(c.team) << int(c.vehicle);
		EXPECT_EQ(IsStrongholdTripBlocked(), c.stronghold) << int(c.team) << int(c.vehicle);
		// Both checks share this list, and the refusing one leaves the same text and duration in
		// either case. The last row blocks neither.
		for (const auto &shown : notice.shown)
			EXPECT_EQ(shown, std::make_pair(std::string("Can't teleport"), 1500));
	}
}

TEST_F(EquipCheckTest, ItemLockNoticesByActionAndSubKind)
{
	// An action is locked when all of these hold together: the trade lock, the existing form,
	// lockSet, a lock value of 1 for the action, and unlocked still 0. The end of the test takes
	// some of them away one by one.
	windows.tradeLock = true;
	windows.existing.insert("TExchangeLockForm");
	player.lockSet = 1;
	for (int a = 1; a <= 7; ++a)
		player.locks[static_cast<std::size_t>(a)] = 1;
	const char *texts[] = { "Unlock to buy items", "Unlock to trade items", "Unlock to set a stall",
		"Unlock to express items", "Unlock to discard items", "Unlock to do compounding", "Unlock to store items" };
	for (int a = 1; a <= 7; ++a) {
		EXPECT_TRUE(IsItemActionLocked(a, true, 0));
		EXPECT_EQ(notice.shown.back(), std::make_pair(std::string(texts[a - 1]), 2000));
	}
	// The sub-kind changes the text, not the result: action 6 with 5 and action 2 with 2 no longer
	// show their entries from the list.
	EXPECT_TRUE(IsItemActionLocked(6, true, 5));
	EXPECT_EQ(LastNotice(), "Trade is locked");
	EXPECT_TRUE(IsItemActionLocked(2, true, 2));
	EXPECT_EQ(LastNotice(), "Unlock trade to bid");
	EXPECT_TRUE(IsMallBuyLocked(true));
	EXPECT_EQ(LastNotice(), "Trade is locked");
	// Taken here so that the last line covers everything below: the silent refusal and each call
	// that finds no lock must leave the count alone.
	const std::size_t before = notice.shown.size();
	EXPECT_TRUE(IsMallBuyLocked(false));
	// Action 8 lies outside 1 to 7 and counts as not locked.
	EXPECT_FALSE(IsItemActionLocked(8, true, 0));
	// A lock value of 2 does not lock action 3, although the other conditions still hold.
	player.locks[3] = 2;
	EXPECT_FALSE(IsItemActionLocked(3, true, 0));
	player.unlocked = 1;
	EXPECT_FALSE(IsItemActionLocked(1, true, 0));
	// Put back to 0 so that the missing trade lock is the one reason left for the next result.
	player.unlocked = 0;
	windows.tradeLock = false;
	EXPECT_FALSE(IsItemActionLocked(1, true, 0));
	EXPECT_EQ(notice.shown.size(), before);
}

} // namespace
} // namespace orvel
