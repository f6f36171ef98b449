// The hot-key bar: 40/1 in and out, linking rules, pages, layouts and slot use.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "FakeHud.h"
#include "gfx/PicCacheTestKit.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "items/Jarvo_item.h"
#include "platform/Keys.h"

namespace orvel {
namespace {

// Takes ints so that values above 127, such as 0xE1, can be listed without a narrowing error. Each
// is appended on its own, so zero bytes stay in the string instead of ending it.
std::string Bytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (int b : bytes)
		s += static_cast<char>(b);
	return s;
}

struct BarFixture : ::testing::Test {
	// Declared before the bar, so the fake is constructed first and destroyed last and is there
	// for the bar's whole life.
	test::FakeHud hud;
	TJarvo_HotKeyForm bar;
	BarFixture()
	{
		// The value stored in the bag is what a linked slot shows as its FlagByte, 4 here.
		hud.bag[30001] = 4;
		// The last two pairs are effect codes and effect values. A value is 100 plus the change,
		// so code 25 with 150 reads "Hp: +50".
		hud.items[30001] = { "Potion", 5, true, 0, 0, 0, 0, { 25, 0 }, { 150, 0 } };
		hud.skills[12001] = { "Fire", 3, 0, 10, 40, false, 6, 1, 10 };
		hud.known.insert(12001);
	}
	// Slots are numbered from 1, as in the records; the tests use 1 to 8.
	const THotKeyImage &Slot(int i) const { return *bar.SlotIcons[static_cast<std::size_t>(i)]; }
};

TEST_F(BarFixture, ReceivedRecordsLinkSlotsWithoutAnEcho)
{
	struct Case {
		// After the sub-code come records of five bytes: kind, id low byte, id high byte, page,
		// slot. 0x31 0x75 is 0x7531, item 30001, and 0xE1 0x2E is 0x2EE1, skill 12001. Two records
		// thus need 11 bytes here, and with 10 the second is left out whole.
		std::string body; // from the sub-code on
		int linked;
	};
	const Case cases[] = {
		{ Bytes({ 1, 1, 0x31, 0x75, 1, 2, 2, 0xE1, 0x2E, 1, 5 }), 2 }, // 12 bytes in all
		{ Bytes({ 1, 1, 0x31, 0x75, 1, 2, 2, 0xE1, 0x2E, 1 }), 1 }, // 11: the second record is cut
		{ Bytes({ 1, 0, 0x31, 0x75, 1, 2 }), 0 }, // a record of kind 0 is skipped
		{ Bytes({ 1 }), 0 },
	};
	for (const Case &c : cases) {
		// Without this the links of one case would be counted again in the next. The check on
		// hud.sent after the loop covers this clearing as well as the receiving.
		bar.ClearAllSlots();
		bar.ReceiveHotKeys(c.body);
		int linked = 0;
		for (int s = 1; s <= 8; ++s)
			linked += Slot(s).ItemId != 0;
		EXPECT_EQ(linked, c.linked) << c.body.size();
	}
	EXPECT_TRUE(hud.sent.empty());
	bar.ReceiveHotKeys(Bytes({ 1, 1, 0x31, 0x75, 3, 4 })); // page 3 is not the shown page
	// PageTable is indexed by page, then slot, and takes links for pages that are not shown; the
	// slot icons carry the shown page only.
	EXPECT_EQ(bar.PageTable[3][4].Id, 30001);
	EXPECT_EQ(Slot(4).ItemId, 0);
}

TEST_F(BarFixture, LinkingAnItemSendsItsRecord)
{
	// The last argument asks for the send; with false the link is made on the bar alone.
	bar.AssignItem(3, 30001, true);
	EXPECT_EQ(Slot(3).Kind, HotKeyKind::Item);
	EXPECT_EQ(Slot(3).FlagByte, 4);
	// The body has the layout of a received record: kind 1, id 30001 low byte first, page 1, slot
	// 3. It is checked through KeyBody because the recorded send holds only numbers.
	EXPECT_EQ(bar.KeyBody, Bytes({ 1, 0x31, 0x75, 1, 3 }));
	EXPECT_EQ(hud.sent, (std::vector<std::tuple<int, int, int>> { { 40, 1, 0 } }));
	EXPECT_EQ(Slot(3).Hint, "Potion Hp: +50");
}

TEST_F(BarFixture, ItemsTheBarRefuses)
{
	hud.bag[31000] = 0;
	hud.items[31000] = { "Sword", 1, false };
	// Set up just like the sword, with the same false third field, yet this id is linked while
	// 31000 is refused with a notice.
	hud.bag[34164] = 0;
	hud.items[34164] = { "Escape", 1, false };
	bar.AssignItem(1, 31000, true);
	bar.AssignItem(2, 30002, true); // not in the bag: silently nothing
	bar.AssignItem(3, 34164, true);
	// The whole list is compared, so it also proves that the item missing from the bag gave no
	// notice of its own.
	EXPECT_EQ(hud.notices, std::vector<std::string> { "Can't place" });
	EXPECT_EQ(Slot(1).ItemId, 0);
	EXPECT_EQ(Slot(2).ItemId, 0);
	EXPECT_EQ(Slot(3).ItemId, 34164);
}

// The shown number is the value less 100: 150 gives +50, 70 gives -30, and exactly 100 adds
// nothing. Code 100 adds a percent sign, code 99 shows the number without a label, and code 250
// shows nothing even with 150.
TEST_F(BarFixture, ItemEffectHints)
{
	struct Case {
		std::uint8_t code;
		std::int32_t value;
		std::string want;
	};
	const Case cases[] = {
		{ 25, 100, "X" },
		{ 25, 150, "X Hp: +50" },
		{ 211, 70, "X DEF: -30" },
		{ 100, 120, "X Bulletproof: +20%" },
		{ 250, 150, "X" },
		{ 99, 150, "X +50" },
	};
	for (const Case &c : cases) {
		// The same id is overwritten for each case. ItemHint is static and needs no slot or link,
		// only the item data the hud answers with.
		hud.items[5] = { "X", 1, true, 0, 0, 0, 0, { c.code, 0 }, { c.value, 0 } };
		EXPECT_EQ(TJarvo_HotKeyForm::ItemHint(5), c.want) << int(c.code);
	}
}

TEST_F(BarFixture, PagesWrap)
{
	// Pages run from 1 to 3, so stepping back from the first gives 3 and stepping on from there
	// gives 1 again.
	bar.PrevPage();
	EXPECT_EQ(bar.PageNo, 3);
	bar.NextPage();
	EXPECT_EQ(bar.PageNo, 1);
}

TEST_F(BarFixture, MinimisingAndRestoringKeepsTheLayout)
{
	ASSERT_EQ(bar.Layout, 1);
	bar.ToggleMini();
	// Layout 3 is the minimised bar, which hides the slots; the width of 47 belongs to layout 1
	// and has to come back with it.
	EXPECT_EQ(bar.Layout, 3);
	EXPECT_FALSE(Slot(1).Visible);
	bar.ToggleMini();
	EXPECT_EQ(bar.Layout, 1);
	EXPECT_EQ(bar.Width, 47);
	EXPECT_TRUE(Slot(1).Visible);
}

TEST_F(BarFixture, RemovalAsksThenClearsAndTellsTheServer)
{
	// Linked without a send, so the single message counted below can come only from the cancel.
	bar.AssignSkill(2, 12001, false);
	bar.AskRemoveSlot(2);
	EXPECT_EQ(bar.SlotAwaitingRemoval, 2);
	bar.CancelRemoveSlot(); // a skill is linked again, which sends
	EXPECT_EQ(hud.sent.size(), 1u);
	bar.AskRemoveSlot(2);
	bar.ConfirmRemoveSlot();
	EXPECT_EQ(Slot(2).ItemId, 0);
	// A removal is sent as a record of kind 0 and id 0 that still names page 1 and slot 2, the
	// place to clear.
	EXPECT_EQ(bar.KeyBody, Bytes({ 0, 0, 0, 1, 2 }));
	// 0 means that no slot is waiting, which works because slots are numbered from 1.
	EXPECT_EQ(bar.SlotAwaitingRemoval, 0);
}

// The use of a slot: the state of the game and the slot to what happens.
struct UseCase {
	// The defaults describe a plain potion in bag slot 7, outside a battle, with nothing in its
	// way, so each row names only what differs. Designated initialisers must follow the order of
	// the fields, so moving a field here can stop the table below from compiling.
	const char *what;
	std::uint16_t id = 30001;
	std::uint16_t map = 1;
	std::uint8_t minigame = 0;
	bool cityWar = false;
	// 0 is outside a battle and 1 is in one. State 4 does not count as taking part: the throw item
	// is refused there with the same notice as outside.
	std::uint8_t battle = 0;
	// After the name come a number, the flag for linking, the class, the sub-kind, the container
	// id and the grade, then effect codes and values. A row that gives a shorter list leaves the
	// rest zero, so its item has no effect and cannot become pending for that reason.
	HotKeyItemInfo item { "Potion", 5, true, 0, 0, 0, 0, { 25, 0 }, { 150, 0 } };
	// 0 means the item has left the bag, and the use then ends without a notice. Otherwise this is
	// the number handed on when the item is used, hence the 7 in the expected results.
	std::int32_t bagSlot = 7;
	bool field = false;
	std::uint8_t status = 0; // of the acting fighter
	bool blocked = false; // the player flag that blocks some items
	bool gridFull = false;
	// fuel is the item id the vehicle takes, so 2 refuses the potion and 30001 accepts it. linked
	// is the vehicle an exchange item needs; with 0 the exchange is refused.
	std::uint16_t vehicle = 0, fuel = 0, linked = 0;
	std::uint8_t fieldKind = 0;
	bool enemy = false, acted = false, sprint = false;
	std::string notice {}; // empty: no notice
	// From here on the fields are expected results. Their defaults stand for nothing happening, so
	// a row with one result also checks that the others stayed away.
	HotKeyKind pending = HotKeyKind::Empty;
	std::int32_t used = 0;
	std::string asked {};
	std::string cell {};
	std::tuple<int, int, int> sent {};
};

TEST_F(BarFixture, ItemSlotUse)
{
	// Neighbouring rows often differ in one value to pin down a rule: sub-kind 77 is used directly
	// with grade 0 but goes through the inventory cell with grade 2, and the second medal sends
	// its command unless the fighter has already acted, when it does nothing at all.
	const UseCase cases[] = {
		{ .what = "an effect item outside a battle is pending", .pending = HotKeyKind::Item },
		{ .what = "a blocking minigame", .minigame = 41 },
		{ .what = "the no-slot map", .map = 10701, .notice = "Temporarily unavailable here" },
		{ .what = "a city war", .cityWar = true, .notice = "Can't use in spectator mode" },
		{ .what = "no longer in the bag", .bagSlot = 0 },
		{ .what = "class 236", .item = { "X", 1, true, 236 }, .notice = "Can't use on yourself" },
		{ .what = "fire", .item = { "X", 1, true, 0, 58 }, .notice = "Fire effect" },
		{ .what = "sub-kind 127 is used", .item = { "X", 1, true, 0, 127 }, .used = 7 },
		{ .what = "sub-kind 127 in a battle",
		    .battle = 1,
		    .item = { "X", 1, true, 0, 127 },
		    .notice = "Can't use here" },
		{ .what = "battle-only class", .item = { "X", 1, true, 24 }, .notice = "For use in battle" },
		{ .what = "no effect", .item = { "X", 1, true }, .notice = "Not needed now" },
		{ .what = "a container", .item = { "X", 1, true, 0, 0, 30001 }, .notice = "Can't use from bar" },
		{ .what = "another sub-kind is used", .item = { "X", 1, true, 0, 77 }, .used = 7 },
		{ .what = "a tool-grade item goes through the inventory window",
		    .item = { "X", 1, true, 0, 77, 0, 2 },
		    .cell = "cell 7" },
		{ .what = "the acting fighter is sealed",
		    .battle = 1,
		    .field = true,
		    .status = 182,
		    .notice = "Cant use when sealed" },
		{ .what = "the map item opens the world map", .id = 34004, .cell = "map 7" },
		{ .what = "sub-kind 120 in a battle", .battle = 1, .item = { "X", 1, true, 0, 120 }, .notice = "Unavailable" },
		{ .what = "sub-kind 120 while blocked", .item = { "X", 1, true, 0, 120 }, .blocked = true },
		{ .what = "sub-kind 120 with a full grid",
		    .item = { "X", 1, true, 0, 120 },
		    .gridFull = true,
		    .notice = "Free at least 1 inventory slot" },
		{ .what = "sub-kind 120 is used", .item = { "X", 1, true, 0, 120 }, .used = 7 },
		{ .what = "fuel without a vehicle", .item = { "X", 1, true, 0, 121 }, .notice = "Transport needed!" },
		{ .what = "fuel the vehicle does not take",
		    .item = { "X", 1, true, 0, 121 },
		    .vehicle = 40001,
		    .fuel = 2,
		    .notice = "Vehicle out of fuel, can't move" },
		{ .what = "fuel the vehicle takes",
		    .item = { "X", 1, true, 0, 121 },
		    .vehicle = 40001,
		    .fuel = 30001,
		    .used = 7 },
		{ .what = "the sprint bag once used", .id = 34117, .sprint = true, .notice = "Hot Sprint bag used!" },
		{ .what = "the escape item outside a battle", .id = 34164, .notice = "For use in battle" },
		{ .what = "the escape item asks", .id = 34164, .battle = 1, .asked = "Want to use #RPotion/#RLeave fight?" },
		{ .what = "the throw item in battle state 4", .id = 33030, .battle = 4, .notice = "For use in battle" },
		{ .what = "the victory medal in a forbidden battle",
		    .id = 34165,
		    .battle = 1,
		    .fieldKind = 3,
		    .notice = "Battle forbidden" },
		{ .what = "the victory medal against a war enemy",
		    .id = 34165,
		    .battle = 1,
		    .enemy = true,
		    .notice = "Can't use now" },
		{ .what = "the victory medal on an excluded map",
		    .id = 34165,
		    .map = 10004,
		    .battle = 1,
		    .notice = "Map not availabl" },
		{ .what = "the victory medal asks",
		    .id = 34165,
		    .battle = 1,
		    .asked = "Want to use #RVictory Medal/#R to win?" },
		{ .what = "the victory medal outside a battle",
		    .id = 34165,
		    .item = { "Victory", 1, true, 0, 0, 0, 0, { 25, 0 }, { 150, 0 } },
		    .notice = "[ Victory ]Use in battle only" },
		{ .what = "a medal without an effect outside a battle",
		    .id = 34166,
		    .item = { "Medal", 1, true },
		    .notice = "Not needed now" },
		{ .what = "an exchange item in a battle", .id = 30045, .battle = 1, .notice = "Can't redeem in battle" },
		{ .what = "the item the bar may not use", .id = 34018, .notice = "Can't use in hotbar" },
		{ .what = "the second medal after the fighter acted", .id = 34166, .battle = 1, .acted = true },
		{ .what = "the second medal is a command", .id = 34166, .battle = 1, .sent = { 50, 2, 0 } },
		{ .what = "the ticket outside a battle", .id = 34210, .sent = { 23, 123, 7 } },
		{ .what = "the ticket while blocked", .id = 34210, .blocked = true, .notice = "Can't use in battle" },
		{ .what = "a tool item in a battle", .id = 34460, .battle = 1, .notice = "Can't use here" },
		{ .what = "a tool item while blocked", .id = 34460, .blocked = true, .notice = "Unavailable" },
		{ .what = "an exchange item without its vehicle", .id = 30045, .notice = "Can't exchange vehicle" },
		{ .what = "an exchange item without room",
		    .id = 30045,
		    .gridFull = true,
		    .linked = 40001,
		    .notice = "Not enough space" },
		{ .what = "an exchange item is used", .id = 30045, .linked = 40001, .used = 7 },
	};
	for (const UseCase &c : cases) {
		// Every input is written for each case, defaults too, because the hud is shared by the
		// whole table and a value left from an earlier row would steer a later one.
		hud.map = c.map;
		hud.minigame = c.minigame;
		hud.cityWar = c.cityWar;
		hud.battle = c.battle;
		hud.items[c.id] = c.item;
		hud.bagSlots[c.id] = c.bagSlot;
		hud.battleField = c.field;
		hud.statuses = { c.status };
		hud.itemBlocked = c.blocked;
		hud.gridFull = c.gridFull;
		hud.vehicle = c.vehicle;
		hud.fuel = c.fuel;
		hud.linked = c.linked;
		hud.fieldKind = c.fieldKind;
		hud.enemy = c.enemy;
		hud.actingActed = c.acted;
		hud.sprintUsed = c.sprint;
		// The hud's records are emptied here, but the bar's pending link is not. The first row
		// leaves Item pending and the second expects Empty, so a refused use has to end with
		// nothing pending.
		hud.notices.clear();
		hud.used.clear();
		hud.questions.clear();
		hud.cellUses.clear();
		hud.sent.clear();
		// SetSlot links the id directly. Many ids in the table, 34004 for one, are not in hud.bag,
		// and AssignItem would quietly leave the slot empty for them.
		bar.SetSlot(1, HotKeyKind::Item, 0, -1, c.id);
		bar.SlotIcons[1]->UseSlot();
		// An empty list is read as an empty string, so one comparison covers both notice and no
		// notice. Only the newest entry is looked at; an earlier one in the same use would go
		// unnoticed.
		EXPECT_EQ(hud.notices.empty() ? std::string {} : hud.notices.back(), c.notice) << c.what;
		EXPECT_EQ(bar.PendingKind, c.pending) << c.what;
		EXPECT_EQ(hud.used.empty() ? 0 : hud.used.back(), c.used) << c.what;
		EXPECT_EQ(hud.questions.empty() ? std::string {} : hud.questions.back(), c.asked) << c.what;
		EXPECT_EQ(hud.cellUses.empty() ? std::string {} : hud.cellUses.back(), c.cell) << c.what;
		using Sent = std::tuple<int, int, int>;
		EXPECT_EQ(hud.sent.empty() ? Sent {} : hud.sent.back(), c.sent) << c.what;
	}
}

TEST_F(BarFixture, SkillSlotUseOutsideABattle)
{
	struct Case {
		const char *what;
		// In order: name, icon number, share of maximum SP, SP cost, power, passive, use target,
		// learned level, SP needed. Use target 1 is the one refused outside a battle, level 0
		// means not learned, and the last number is what the player's SP is held against: 10
		// passes, 500 does not.
		HotKeySkillInfo skill;
		std::string notice;
		HotKeyKind pending;
	};
	const Case cases[] = {
		{ "usable", { "Heal", 3, 0, 10, 40, false, 6, 1, 10 }, "", HotKeyKind::Skill },
		{ "passive", { "P", 3, 0, 10, 40, true, 6, 1, 10 }, "Can't use passive skill", HotKeyKind::Empty },
		{ "battle only", { "B", 3, 0, 10, 40, false, 1, 1, 10 }, "Can only use in battle", HotKeyKind::Empty },
		{ "not learned", { "N", 3, 0, 10, 40, false, 6, 0, 10 }, "Can't use this", HotKeyKind::Empty },
		{ "too dear", { "D", 3, 0, 10, 40, false, 6, 1, 500 }, "Low SP", HotKeyKind::Empty },
	};
	for (const Case &c : cases) {
		hud.skills[12001] = c.skill;
		hud.notices.clear();
		bar.SetSlot(2, HotKeyKind::Skill, 0, -1, 12001);
		bar.SlotIcons[2]->UseSlot();
		EXPECT_EQ(hud.notices.empty() ? std::string {} : hud.notices.back(), c.notice) << c.what;
		EXPECT_EQ(bar.PendingKind, c.pending) << c.what;
	}
}

// A skill that costs a share of the maximum SP tells, while the player takes part in a
// battle on a field, what the acting fighter pays.
TEST_F(BarFixture, SkillHintTellsTheFightersCostInABattle)
{
	HotKeySkillInfo skill { "Blast", 3, 15, 0, 80, false, 6, 1, 30 };
	// Differs from the 30 set for the player just above, so the hint shows which of the two it was
	// built from: the battle text must say 45.
	skill.BattleSpNeeded = 45;
	hud.skills[12002] = skill;
	struct Case {
		std::uint8_t battle;
		// The battle state alone is not enough: state 1 without a field and state 4 with one both
		// give the plain hint.
		bool field;
		const char *hint;
	} cases[] = {
		{ 0, false, "Blast 15%MaxSP Pow:80" },
		{ 1, true, "Blast 15%MaxSP (SP:45) Pow:80" },
		{ 4, true, "Blast 15%MaxSP Pow:80" },
		{ 1, false, "Blast 15%MaxSP Pow:80" },
	};
	for (const Case &c : cases) {
		hud.battle = c.battle;
		hud.battleField = c.field;
		// Linking again after the hud has changed builds the hint anew for this case.
		bar.SetSlot(2, HotKeyKind::Skill, 0, -1, 12002);
		EXPECT_EQ(Slot(2).Hint, c.hint) << int(c.battle) << c.field;
	}
}

TEST_F(BarFixture, VictoryMedalWithTheLeaderDown)
{
	struct Case {
		const char *what;
		bool leader;
		// Each fighter is given as id, side, HP and whether it is another player who is busy. For
		// a leader, id 5 at 0 HP on side 1 stops the medal; for a follower only id 77, the
		// leader's, does, and id 5 on side 2 does not.
		std::vector<HudWorld::HotKeyFighter> fighters;
		std::string notice;
	};
	const Case cases[] = {
		{ "leading, a fighter of side 1 at 0 HP", true, { { 5, 1, 0, false } }, "Team leader is dead" },
		{ "following, the leader on side 2 at 0 HP", false, { { 77, 2, 0, false } }, "Team leader is dead" },
		{ "following, another fighter of side 2 at 0 HP", false, { { 5, 2, 0, false } }, "" },
		{ "another player busy", false, { { 5, 1, 30, true } }, "Battle forbidden" },
	};
	hud.battle = 1;
	hud.leaderId = 77;
	hud.bagSlots[34165] = 4;
	hud.items[34165] = { "Victory", 1, true };
	bar.SetSlot(1, HotKeyKind::Item, 0, -1, 34165);
	for (const Case &c : cases) {
		hud.leader = c.leader;
		hud.fighters = c.fighters;
		hud.notices.clear();
		hud.questions.clear();
		bar.SlotIcons[1]->UseSlot();
		EXPECT_EQ(hud.notices.empty() ? std::string {} : hud.notices.back(), c.notice) << c.what;
		// Exactly one of the two must happen: a refusal with a notice and no question, or a
		// question and no notice.
		EXPECT_EQ(hud.questions.size(), c.notice.empty() ? 1u : 0u) << c.what;
	}
	// The last question left the medal's slot waiting in the fight test panel; its OK ends
	// the battle there, a Cancel clears the slot.
	EXPECT_EQ(hud.pendingSlot, 4);
	// The question dates from the third case. The fourth was refused and asked nothing, so the
	// slot and the answers of the third still stand.
	hud.ok();
	EXPECT_EQ(hud.medalConfirmed, 1);
	bar.SlotIcons[1]->UseSlot();
	hud.cancel();
	EXPECT_EQ(hud.pendingSlot, 0);
	EXPECT_EQ(hud.medalConfirmed, 1);
}

TEST_F(BarFixture, EscapeQuestionSendsOnlyForAKeptSlot)
{
	hud.battle = 1;
	hud.bagSlots[34164] = 9;
	hud.items[34164] = { "Escape", 1, false };
	bar.SetSlot(1, HotKeyKind::Item, 0, -1, 34164);
	bar.SlotIcons[1]->UseSlot();
	// The bag slot is kept on the bar while the question is open, and the OK reads it from there.
	// That is why clearing it on a cancel is enough to make a late OK do nothing.
	EXPECT_EQ(bar.EscapeItemSlot, 9);
	hud.cancel();
	EXPECT_EQ(bar.EscapeItemSlot, 0);
	hud.ok(); // a late OK after the cancel has no slot left
	EXPECT_TRUE(hud.sent.empty());
	bar.SlotIcons[1]->UseSlot();
	hud.ok();
	EXPECT_EQ(hud.sent.back(), (std::tuple<int, int, int> { 77, 0, 0 }));
	EXPECT_EQ(hud.keptLeaveSlots, (std::vector<std::pair<bool, std::int32_t>> { { false, 9 } }))
	    << "the body reads the player's memory";
}

// Status 178 stops skills except those with use target 1, and 15222 is stopped even with that
// target. Status 181 stops only skills whose SP cost is above 0. What the field receives can
// differ from the slot's id: 65505 is handed over as 65535.
TEST_F(BarFixture, SkillSlotUseInABattle)
{
	struct Case {
		const char *what;
		std::uint16_t id;
		std::uint8_t useTarget;
		std::int32_t spCost;
		std::uint8_t status;
		bool safe;
		std::string notice;
		std::uint16_t chosen; // 0: nothing handed to the field
	};
	const Case cases[] = {
		{ "usable", 12001, 6, 10, 0, false, "", 12001 },
		{ "sealed", 12001, 6, 10, 178, false, "Can't use when sealed", 0 },
		{ "a self skill under the seal", 12001, 1, 10, 178, false, "", 12001 },
		{ "a skill the seal always stops", 15222, 1, 10, 178, false, "Can't use when sealed", 0 },
		{ "an SP skill under the SP seal", 12001, 6, 10, 181, false, "Can't use when sealed", 0 },
		{ "a free skill under the SP seal", 12001, 6, 0, 181, false, "", 12001 },
		{ "in a safe area", 12001, 6, 10, 0, true, "Can't atk, safe area", 0 },
		{ "the job's special skill", 65505, 6, 10, 0, false, "", 65535 },
	};
	hud.battle = 1;
	hud.battleField = true;
	for (const Case &c : cases) {
		hud.skills[c.id] = { "S", 3, 0, c.spCost, 40, false, c.useTarget, 1, 10 };
		hud.statuses = { c.status };
		hud.safeArea = c.safe;
		hud.notices.clear();
		hud.battleSkills.clear();
		// Starts at a value other than 0, so the check at the end proves that each use resets it,
		// the refused ones included.
		bar.PendingTargetByte = 9;
		bar.SetSlot(2, HotKeyKind::Skill, 0, -1, c.id);
		bar.SlotIcons[2]->UseSlot();
		EXPECT_EQ(hud.notices.empty() ? std::string {} : hud.notices.back(), c.notice) << c.what;
		EXPECT_EQ(hud.battleSkills.empty() ? 0 : hud.battleSkills.back(), c.chosen) << c.what;
		EXPECT_EQ(bar.PendingTargetByte, 0) << c.what;
	}
}

TEST_F(BarFixture, SpecialSkillNeedsItsWeapon)
{
	hud.skills[65505] = { "Storm", 3, 0, 10, 40, false, 6, 1, 10 };
	hud.items[21001] = { "Blade", 1, false };
	// The needed weapon is looked up among the items for its name, which the notice puts after the
	// skill's. With no needed weapon set, as in the battle table above, the same skill goes
	// through.
	hud.neededWeapon = 21001;
	bar.SetSlot(2, HotKeyKind::Skill, 0, -1, 65505);
	bar.SlotIcons[2]->UseSlot();
	EXPECT_EQ(hud.notices, std::vector<std::string> { " used [Storm]need [Blade]" });
	EXPECT_EQ(bar.PendingKind, HotKeyKind::Empty);
	hud.weapon = 21001;
	bar.SlotIcons[2]->UseSlot();
	EXPECT_EQ(bar.PendingKind, HotKeyKind::Skill);
	EXPECT_EQ(bar.PendingId, 65535);
}

// A slot pressed and dropped: on another slot the links trade places, on nothing the removal
// question opens, anywhere else the slot gets its link back.
struct DragFixture : BarFixture {
	TJarvo_DragItem drag;
	TJarvo_GrBasic elsewhere;
	DragFixture()
	{
		// The drag object is shared by all item pictures through a static pointer, so it has to be
		// set before a slot is pressed.
		TJarvo_ItemImage::SetShared(nullptr, &drag, nullptr);
		bar.Visible = true; // a hidden bar takes no press
		// Both links are made without a send, which lets the tests count the messages of the drop
		// alone.
		bar.AssignItem(1, 30001, false);
		bar.AssignSkill(2, 12001, false);
		bar.SlotIcons[1]->PicIndex = 5; // no picture cache here: any index
	}
	// The bar belongs to the base class and is destroyed after drag, so the shared pointer must be
	// cleared here, while drag still exists; otherwise it would dangle into the next test.
	~DragFixture() override { TJarvo_ItemImage::SetShared(nullptr, nullptr, nullptr); }
	void Press(int slot) { bar.SlotIcons[static_cast<std::size_t>(slot)]->MouseDown(platform::ssLeft, 0, 0); }
	void Drop(TJarvo_GrBasic *target)
	{
		// A failed ASSERT leaves only this helper, not the test that called it. It fails when the
		// press before it started no drag.
		ASSERT_TRUE(drag.OnDrop);
		// The handler is called directly with the chosen target, nullptr standing for a drop on
		// nothing. Clear has to come after it, since the handler is given the drag itself.
		drag.OnDrop(drag, target);
		drag.Clear();
	}
};

TEST_F(DragFixture, DropOnAnotherSlotTradesTheLinks)
{
	Press(1);
	EXPECT_EQ(Slot(1).PicIndex, -1); // the picture travels with the drag
	Drop(bar.SlotIcons[2]);
	EXPECT_EQ(Slot(1).Kind, HotKeyKind::Skill);
	EXPECT_EQ(Slot(1).ItemId, 12001);
	EXPECT_EQ(Slot(2).Kind, HotKeyKind::Item);
	EXPECT_EQ(Slot(2).ItemId, 30001);
	EXPECT_EQ(Slot(2).PicIndex, 5);
	EXPECT_EQ(bar.PageTable[1][1].Id, 12001);
	EXPECT_EQ(bar.PageTable[1][2].Id, 30001);
	// One message for each of the two slots, since both links changed. KeyBody holds only the
	// later one: item 30001 on page 1, slot 2.
	EXPECT_EQ(hud.sent.size(), 2u);
	EXPECT_EQ(bar.KeyBody, Bytes({ 1, 0x31, 0x75, 1, 2 })); // the target's record goes last
}

TEST_F(DragFixture, DropElsewhereRestoresAndOnNothingAsks)
{
	Press(1);
	Drop(&elsewhere);
	EXPECT_EQ(Slot(1).PicIndex, 5);
	EXPECT_EQ(Slot(1).ItemId, 30001);
	EXPECT_EQ(Slot(1).Hint, "Potion Hp: +50");
	Press(1);
	Drop(bar.SlotIcons[1]); // on itself
	EXPECT_EQ(Slot(1).PicIndex, 5);
	EXPECT_TRUE(hud.questions.empty());
	Press(1);
	Drop(nullptr);
	EXPECT_EQ(hud.questions, std::vector<std::string> { "Remove \"Potion\" link from hotbar?" });
	// Asking sends nothing; the link is given up only once the question is confirmed.
	EXPECT_TRUE(hud.sent.empty());
}

// On the skill memory's list a key gives the memory its id, an item's too, and stays on the
// bar.
TEST_F(DragFixture, AKeyDroppedOnTheSkillMemoryIsRemembered)
{
	TJarvo_GrBasic memoryList;
	// This text is what tells the skill memory's list from any other target; the plain elsewhere
	// target of the fixture has none set and only gives the link back.
	memoryList.ClassText = "TMemSkillList";
	bar.SlotIcons[2]->PicIndex = 6;
	Press(2);
	Drop(&memoryList);
	Press(1);
	Drop(&memoryList);
	EXPECT_EQ(hud.droppedOnMemory, (std::vector<std::uint16_t> { 12001, 30001 }));
	EXPECT_EQ(Slot(2).ItemId, 12001);
	EXPECT_EQ(Slot(1).ItemId, 30001);
	EXPECT_TRUE(hud.sent.empty());
}

// A key dropped on an auto-play settings key goes to the key's window, whose own rules
// refuse an item, and stays on the bar, without a send.
TEST_F(DragFixture, ASkillKeyDroppedOnAnAutoPlayKeyGoesToItsWindow)
{
	TJarvo_GrBasic settingsKey;
	// Here the target is known by its address, registered with the hud, and not by its class text.
	hud.autoPlayKeyTargets.insert(&settingsKey);
	bar.SlotIcons[2]->PicIndex = 6;
	Press(2);
	Drop(&settingsKey);
	Press(1);
	Drop(&settingsKey);
	using Drop = std::pair<const TJarvo_GrBasic *, std::uint16_t>;
	// The alias just above hides the fixture's Drop method for the rest of this body, so Drop here
	// builds an expected pair and drops nothing.
	EXPECT_EQ(hud.droppedOnAutoPlayKey, (std::vector<Drop> { Drop(&settingsKey, 12001), Drop(&settingsKey, 30001) }));
	EXPECT_EQ(Slot(2).ItemId, 12001);
	EXPECT_EQ(Slot(2).PicIndex, 6);
	EXPECT_EQ(Slot(1).ItemId, 30001);
	EXPECT_TRUE(hud.droppedOnMemory.empty());
	EXPECT_TRUE(hud.sent.empty());
}

TEST_F(BarFixture, SlotMarksFollowTheBagAndTheBattle)
{
	// The bag slot has to be there before the first update: a linked item without one is taken off
	// the bar, as the end of this test shows.
	hud.bagSlots[30001] = 3;
	hud.bag[34164] = 0;
	hud.bagSlots[34164] = 5;
	hud.bagCounts[34164] = 4;
	hud.items[34164] = { "Escape", 1, false };
	bar.AssignItem(1, 30001, false);
	bar.AssignItem(2, 34164, false);
	bar.UpdateSlotMarks();
	EXPECT_EQ(Slot(2).Count, 4);
	EXPECT_FALSE(Slot(1).Forbidden);
	hud.battle = 1;
	hud.battleField = true;
	hud.statuses = { 182 };
	bar.UpdateSlotMarks();
	EXPECT_TRUE(Slot(1).Forbidden);
	// Only the slot number goes; hud.bag still lists 30001. The update therefore goes by the bag
	// slot when it decides to clear a link.
	hud.bagSlots.erase(30001); // the potion left the bag: cleared here, the server not told
	bar.UpdateSlotMarks();
	EXPECT_EQ(Slot(1).ItemId, 0);
	EXPECT_EQ(bar.PageTable[1][1].Kind, HotKeyKind::Empty);
	EXPECT_TRUE(hud.sent.empty());
}

// A skill slot's picture, kept from frame to frame, against the cache's look-up of the
// name the slot shows: the skill's icon, greyed when the battle refuses it now.
class SkillPictureFixture : public testkit::PicCacheTest {
protected:
	struct Hud : test::FakeHud {
		// One answer for every skill id; the steps flip it to move the slot between the plain and
		// the greyed picture.
		bool usable = true;
		bool BattleSkillUsableNow(std::uint16_t) const override { return usable; }
	} hud;
	TJarvo_HotKeyForm bar;
	SkillPictureFixture()
	{
		// The cache is set before any slot asks for a picture, and the destructor unsets it while
		// the cache, a member of the base, still exists.
		SetPicCache(&cache);
		for (const char *name : { "icon_sk3s", "icon_sk3s_g", "icon_sk4s" })
			dir.Write(std::string("pic/") + name + ".bmp", testkit::PatternBmp(2, 2));
		Register("icon_sk3s");
		Register("icon_sk3s_g");
		Register("icon_sk4s");
		hud.skills[12001] = { "Fire", 3 };
		hud.known.insert(12001);
	}
	~SkillPictureFixture() override { SetPicCache(nullptr); }
	void Register(const char *name) { cache.LoadPicFile("pic\\", name, 0, true); }
};

TEST_F(SkillPictureFixture, ASkillSlotsPictureFollowsItsNameAndTheCache)
{
	bar.AssignSkill(1, 12001, false);
	struct Step {
		const char *what;
		std::function<void()> change;
		const char *shown;
	};
	// Each step changes the state the one before it left, so their order matters: "usable again"
	// is still in the battle begun by the step above it. The name is built from the icon number, 3
	// giving icon_sk3s, with _g added when greyed.
	const Step steps[] = {
		{ "outside a battle", [] {}, "icon_sk3s" },
		{ "fight state 4 tests no key",
		    [&] {
		        hud.battle = 4;
		        hud.battleField = true;
		        hud.usable = false;
		    },
		    "icon_sk3s" },
		{ "refused in a battle",
		    [&] {
		        hud.battle = 1;
		        hud.battleField = true;
		        hud.usable = false;
		    },
		    "icon_sk3s_g" },
		{ "usable again", [&] { hud.usable = true; }, "icon_sk3s" },
		{ "another icon", [&] { hud.skills[12001].IconNumber = 4; }, "icon_sk4s" },
		{ "registered again in another order",
		    [&] {
		        // icon_sk4s was registered third and now comes second, so an index kept from the
		        // earlier frames no longer stands for that name.
		        cache.FreeAllPics();
		        Register("icon_sk3s");
		        Register("icon_sk4s");
		    },
		    "icon_sk4s" },
		{ "released", [&] { cache.FreePicData(cache.GetPicIndex("icon_sk4s")); }, "icon_sk4s" },
	};
	for (const Step &step : steps) {
		SCOPED_TRACE(step.what);
		step.change();
		// The second pass changes nothing in between and so checks the kept picture, where the
		// first checks the one just looked up.
		for (int frame = 0; frame < 2; ++frame) {
			bar.UpdateSlotMarks();
			// The expected index is asked for each time because registering again can move it.
			EXPECT_EQ(bar.SlotIcons[1]->PicIndex, cache.GetPicIndex(step.shown));
		}
	}
}

TEST_F(BarFixture, ReleaseOnAnItemSlot)
{
	bar.SetSlot(1, HotKeyKind::Item, 0, -1, 30001);
	// The mark decides what a release does: the first one only takes the mark away, and the next
	// is treated as a use.
	bar.SlotIcons[1]->ChosenInBattle = true;
	bar.SlotMouseUp(1);
	EXPECT_FALSE(bar.SlotIcons[1]->ChosenInBattle);
	EXPECT_EQ(bar.PendingKind, HotKeyKind::Empty);
	bar.SlotMouseUp(1); // outside a battle: pending, but the item left the bag
	// The link stays pending in spite of the notice. hud.bag lists the item, but it was given no
	// bag slot, which is what the search misses.
	EXPECT_EQ(bar.PendingKind, HotKeyKind::Item);
	EXPECT_EQ(hud.cursor, 7);
	EXPECT_EQ(hud.notices, std::vector<std::string> { "Unable to find item" });
}

} // namespace
} // namespace orvel
