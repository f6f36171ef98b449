// The hot-key bar: 40/1 in and out, linking rules, pages, layouts and slot use.
#include <string>

#include <gtest/gtest.h>

#include "FakeHud.h"
#include "hud/Jarvo_HotKeyForm.h"

namespace orvel {
namespace {

std::string Bytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (int b : bytes)
		s += static_cast<char>(b);
	return s;
}

struct BarFixture : ::testing::Test {
	test::FakeHud hud;
	TJarvo_HotKeyForm bar;
	BarFixture()
	{
		hud.bag[30001] = 4;
		hud.items[30001] = { "Potion", 5, true, 0, 0, 0, 0, { 25, 0 }, { 150, 0 } };
		hud.skills[12001] = { "Fire", 3, 0, 10, 40, false, 6, 1, 10 };
		hud.known.insert(12001);
	}
	const THotKeyImage &Slot(int i) const { return *bar.SlotIcons[static_cast<std::size_t>(i)]; }
};

TEST_F(BarFixture, ReceivedRecordsLinkSlotsWithoutAnEcho)
{
	struct Case {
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
		bar.ClearAllSlots();
		bar.ReceiveHotKeys(c.body);
		int linked = 0;
		for (int s = 1; s <= 8; ++s)
			linked += Slot(s).ItemId != 0;
		EXPECT_EQ(linked, c.linked) << c.body.size();
	}
	EXPECT_TRUE(hud.sent.empty());
	bar.ReceiveHotKeys(Bytes({ 1, 1, 0x31, 0x75, 3, 4 })); // page 3 is not the shown page
	EXPECT_EQ(bar.PageTable[3][4].Id, 30001);
	EXPECT_EQ(Slot(4).ItemId, 0);
}

TEST_F(BarFixture, LinkingAnItemSendsItsRecord)
{
	bar.AssignItem(3, 30001, true);
	EXPECT_EQ(Slot(3).Kind, HotKeyKind::Item);
	EXPECT_EQ(Slot(3).FlagByte, 4);
	EXPECT_EQ(bar.KeyBody, Bytes({ 1, 0x31, 0x75, 1, 3 }));
	EXPECT_EQ(hud.sent, (std::vector<std::tuple<int, int, int>> { { 40, 1, 0 } }));
	EXPECT_EQ(Slot(3).Hint, "Potion Hp: +50");
}

TEST_F(BarFixture, ItemsTheBarRefuses)
{
	hud.bag[31000] = 0;
	hud.items[31000] = { "Sword", 1, false };
	hud.bag[34164] = 0;
	hud.items[34164] = { "Escape", 1, false };
	bar.AssignItem(1, 31000, true);
	bar.AssignItem(2, 30002, true); // not in the bag: silently nothing
	bar.AssignItem(3, 34164, true);
	EXPECT_EQ(hud.notices, std::vector<std::string> { "Can't place" });
	EXPECT_EQ(Slot(1).ItemId, 0);
	EXPECT_EQ(Slot(2).ItemId, 0);
	EXPECT_EQ(Slot(3).ItemId, 34164);
}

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
		hud.items[5] = { "X", 1, true, 0, 0, 0, 0, { c.code, 0 }, { c.value, 0 } };
		EXPECT_EQ(TJarvo_HotKeyForm::ItemHint(5), c.want) << int(c.code);
	}
}

TEST_F(BarFixture, PagesWrap)
{
	bar.PrevPage();
	EXPECT_EQ(bar.PageNo, 3);
	bar.NextPage();
	EXPECT_EQ(bar.PageNo, 1);
}

TEST_F(BarFixture, MinimisingAndRestoringKeepsTheLayout)
{
	ASSERT_EQ(bar.Layout, 1);
	bar.ToggleMini();
	EXPECT_EQ(bar.Layout, 3);
	EXPECT_FALSE(Slot(1).Visible);
	bar.ToggleMini();
	EXPECT_EQ(bar.Layout, 1);
	EXPECT_EQ(bar.Width, 47);
	EXPECT_TRUE(Slot(1).Visible);
}

TEST_F(BarFixture, RemovalAsksThenClearsAndTellsTheServer)
{
	bar.AssignSkill(2, 12001, false);
	bar.AskRemoveSlot(2);
	EXPECT_EQ(bar.SlotAwaitingRemoval, 2);
	bar.CancelRemoveSlot(); // a skill is linked again, which sends
	EXPECT_EQ(hud.sent.size(), 1u);
	bar.AskRemoveSlot(2);
	bar.ConfirmRemoveSlot();
	EXPECT_EQ(Slot(2).ItemId, 0);
	EXPECT_EQ(bar.KeyBody, Bytes({ 0, 0, 0, 1, 2 }));
	EXPECT_EQ(bar.SlotAwaitingRemoval, 0);
}

// The use of a slot: the state of the game and the slot to what happens.
struct UseCase {
	const char *what;
	std::uint16_t map = 1;
	std::uint8_t minigame = 0;
	bool cityWar = false;
	std::uint8_t battle = 0;
	HotKeyItemInfo item { "Potion", 5, true, 0, 0, 0, 0, { 25, 0 }, { 150, 0 } };
	std::int32_t bagSlot = 7;
	std::string notice {}; // empty: no notice
	HotKeyKind pending = HotKeyKind::Empty;
	std::int32_t used = 0;
};

TEST_F(BarFixture, ItemSlotUse)
{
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
	};
	for (const UseCase &c : cases) {
		hud.map = c.map;
		hud.minigame = c.minigame;
		hud.cityWar = c.cityWar;
		hud.battle = c.battle;
		hud.items[30001] = c.item;
		hud.bagSlots[30001] = c.bagSlot;
		hud.notices.clear();
		hud.used.clear();
		bar.SetSlot(1, HotKeyKind::Item, 0, -1, 30001);
		bar.SlotIcons[1]->UseSlot();
		EXPECT_EQ(hud.notices.empty() ? std::string {} : hud.notices.back(), c.notice) << c.what;
		EXPECT_EQ(bar.PendingKind, c.pending) << c.what;
		EXPECT_EQ(hud.used.empty() ? 0 : hud.used.back(), c.used) << c.what;
	}
}

TEST_F(BarFixture, SkillSlotUseOutsideABattle)
{
	struct Case {
		const char *what;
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

TEST_F(BarFixture, ReleaseOnAnItemSlot)
{
	bar.SetSlot(1, HotKeyKind::Item, 0, -1, 30001);
	bar.SlotIcons[1]->ChosenInBattle = true;
	bar.SlotMouseUp(1);
	EXPECT_FALSE(bar.SlotIcons[1]->ChosenInBattle);
	EXPECT_EQ(bar.PendingKind, HotKeyKind::Empty);
	bar.SlotMouseUp(1); // outside a battle: pending, but the item left the bag
	EXPECT_EQ(bar.PendingKind, HotKeyKind::Item);
	EXPECT_EQ(hud.cursor, 7);
	EXPECT_EQ(hud.notices, std::vector<std::string> { "Unable to find item" });
}

} // namespace
} // namespace orvel
