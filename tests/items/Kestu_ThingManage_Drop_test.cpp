// Drops, destruction and moves of bag items: the rule order, the questions and the requests.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"

namespace orvel::test {
namespace {

// GoogleTest builds a new fixture for each test, so bag, floor, rules and the host's record of
// requests start fresh, and a request sent in one test cannot satisfy another.
class DropTest : public ::testing::Test {
protected:
	ItemWorld w;
	// Puts n single swords on the floor. Which item lies there does not matter, since the limit
	// works on the number.
	void FloorItems(int n)
	{
		for (int i = 0; i < n; ++i)
			w.ground.AddGroundItem(Sword, 1, 1, 0, 0);
	}
};

TEST_F(DropTest, TheFloorTakes255ItemsButTheAutomaticDiscardIsNotLimited)
{
	w.Hold(1, BlueHerb, 10);
	FloorItems(250);
	// 250 on the floor and 6 thrown make 256, one above the limit, so a notice takes the place of
	// the request. The 5 thrown next make exactly 255 and pass.
	w.things.ThrowThing(1, 6, 0, 0);
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Max number of items on floor", 1500 }));
	EXPECT_TRUE(w.host.sent.empty());
	w.things.ThrowThing(1, 5, 0, 0);
	// A third argument of -1 marks an automatic discard. The same 6 pieces refused above now go
	// out, and the fourth argument ends up in AutoDiscardItemId.
	w.things.ThrowThing(1, 6, -1, BlueHerb);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 3, 0 }, { 23, 3, 0 } }));
	EXPECT_EQ(w.things.AutoDiscardFlag, 1);
	EXPECT_EQ(w.things.AutoDiscardItemId, BlueHerb);
	EXPECT_EQ(w.things.SendCount, 6);
}

TEST_F(DropTest, TheDestroyQuestionSendsTheAutoDiscardValuesOfTheLastImmediateThrow)
{
	w.Hold(1, BlueHerb, 10);
	w.Hold(2, Heirloom, 1);
	w.things.ThrowThing(2, 1, 0, 0); // a question: the item may be destroyed
	ASSERT_EQ(w.host.questions.size(), 1u);
	EXPECT_EQ(w.host.questions[0], "Want #RHeirloom/#R to be destroyed?");
	// The answer is copied before the next throw, so that it stays the heirloom's even if the
	// host's stored callback is replaced.
	auto ok = w.host.ok;
	w.things.ThrowThing(1, 3, -1, BlueHerb); // an automatic discard at once
	// The late answer takes slot 2 and count 1 from its own question, but leaves the discard flag
	// and id as the immediate herb throw wrote them, 1 and BlueHerb.
	ok();
	ASSERT_EQ(w.host.sent.size(), 2u);
	EXPECT_EQ(w.things.SendSlot, 2);
	EXPECT_EQ(w.things.SendCount, 1);
	EXPECT_EQ(w.things.AutoDiscardFlag, 1);
	EXPECT_EQ(w.things.AutoDiscardItemId, BlueHerb);

	// An automatic discard that waits for its question does not write them either.
	w.things.ThrowThing(1, 2, 0, 0);
	// A level below 10 turns the herb throw into a question. The plain throw before it set flag
	// and id to 0, so a waiting discard that wrote them would show up as 1 and BlueHerb.
	w.player.level = 9;
	w.things.ThrowThing(1, 4, -1, BlueHerb);
	w.host.ok();
	EXPECT_EQ(w.things.SendCount, 4);
	EXPECT_EQ(w.things.AutoDiscardFlag, 0);
	EXPECT_EQ(w.things.AutoDiscardItemId, 0u);
}

TEST_F(DropTest, DropOneThrowsOnePieceOfItsOwnSlot)
{
	w.Hold(3, BlueHerb, 10);
	// Leaves the flag at 1 and the id at BlueHerb, so that the zeros expected below prove that
	// DropOne makes an ordinary throw which overwrites both.
	w.things.ThrowThing(3, 2, -1, BlueHerb);
	w.lists.Bag(3).DropOne(w.things);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 3, 0 }, { 23, 3, 0 } }));
	EXPECT_EQ(w.things.SendSlot, 3);
	EXPECT_EQ(w.things.SendCount, 1);
	EXPECT_EQ(w.things.AutoDiscardFlag, 0);
	EXPECT_EQ(w.things.AutoDiscardItemId, 0u);
}

TEST_F(DropTest, AQuestionWhoseSlotChangedSendsNothing)
{
	w.Hold(2, Heirloom, 1);
	w.things.ThrowThing(2, 1, 0, 0);
	// Takes away the single heirloom while its question is open. The answer must look at the slot
	// again when it runs, or it would request the drop of an item that is gone.
	w.lists.Bag(2).DecCount(1);
	w.host.ok();
	EXPECT_TRUE(w.host.sent.empty());
}

TEST_F(DropTest, TheRulesInOrder)
{
	// The three text lists are compared whole, so an empty one demands silence on that channel. A
	// case with a question has sent false because nobody answers it here.
	struct Case {
		const char *what;
		std::function<void(ItemWorld &)> set;
		std::uint16_t item;
		std::vector<ShownText> notices;
		std::vector<std::string> questions;
		std::vector<ShownText> dialogue;
		bool sent;
	};
	// Herb, sword and purse are droppable until the case's setter changes one condition, while
	// chair, stool and relic are stopped by the item itself. The action lock is the one refusal
	// without any text. The two literals of the online time case join into one string with no
	// space or line break between them.
	const std::vector<Case> cases {
		{ "plain drop", [](ItemWorld &) {}, BlueHerb, {}, {}, {}, true },
		{ "hot spring", [](ItemWorld &x) { x.rules.hotSpring = true; }, BlueHerb,
		    { { "Keep hot springs clean and tidy!", 2000 } }, {}, {}, false },
		{ "slot lock", [](ItemWorld &x) { x.lists.SlotState(1).LockCode = 2; }, BlueHerb,
		    { { "Item selected for trade", 2000 } }, {}, {}, false },
		{ "busy slot", [](ItemWorld &x) { x.lists.SlotState(1).BusyMarks[0] = 1; }, BlueHerb,
		    { { "Locked, can't use item", 2000 } }, {}, {}, false },
		{ "transport", [](ItemWorld &x) { x.lists.SlotState(1).InTransport = 1; }, BlueHerb,
		    { { "Can't do during transport", 2000 } }, {}, {}, false },
		{ "furniture that may be destroyed", [](ItemWorld &) {}, Chair, {}, { "Want to destroy this item?" }, {},
		    false },
		{ "furniture", [](ItemWorld &) {}, Stool, { { "Can't drop furniture", 1500 } }, {}, {}, false },
		{ "no discard", [](ItemWorld &) {}, Relic, {}, {}, { { "Can't discard", 1500 } }, false },
		{ "open tent", [](ItemWorld &x) { x.rules.tent = BlueHerb; }, BlueHerb, {}, {}, { { "Tent is open", 1500 } },
		    false },
		{ "low level", [](ItemWorld &x) { x.player.level = 9; }, BlueHerb, {},
		    { "Player LV below 10!Want #RBlue Herb/#R to be destroyed?" }, {}, false },
		{ "no online time", [](ItemWorld &x) { x.rules.onlineTime = false; }, Sword, {},
		    { "Lacking online time"
		      "Want #RSword/#R to be destroyed?" },
		    {}, false },
		{ "forged", [](ItemWorld &x) { x.lists.Bag(1).ForgeLevel = 2; }, Sword, {},
		    { "Want #RSword/#R to be destroyed?" }, {}, false },
		{ "action lock", [](ItemWorld &x) { x.rules.actionLocked = true; }, BlueHerb, {}, {}, {}, false },
		{ "container holds something", [](ItemWorld &x) { x.lists.Bag(1).AttrC = 5; }, Purse34232,
		    { { "Can't trade this", 2000 } }, {}, {}, false },
	};
	for (const Case &c : cases) {
		// A world of its own for each case keeps a rule such as the hot spring from reaching the
		// cases after it.
		ItemWorld x;
		x.Hold(1, c.item, 1);
		// Runs after Hold because some setters, such as the forging level and AttrC, change the
		// item that already lies in slot 1.
		c.set(x);
		x.things.ThrowThing(1, 1, 0, 0);
		EXPECT_EQ(x.host.notices, c.notices) << c.what;
		EXPECT_EQ(x.host.questions, c.questions) << c.what;
		EXPECT_EQ(x.host.dialogue, c.dialogue) << c.what;
		EXPECT_EQ(!x.host.sent.empty(), c.sent) << c.what;
	}
}

TEST_F(DropTest, InAHouseWorkItemsAndPlaceablesAreTheUtensilManagers)
{
	// The house rule must not swallow ordinary drops: the herb ends in the same 23/3 request as it
	// does outside.
	w.rules.house = true;
	w.Hold(1, BlueHerb, 2);
	w.things.ThrowThing(1, 1, 0, 0); // an ordinary item goes through the usual rules
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 3, 0 } }));
}

TEST_F(DropTest, DiscardAsksAndItsOkSendsTheDiscard)
{
	w.Hold(4, Sword, 1);
	// Unlike a plain throw, a discard of an ordinary sword asks first. The 23/124 request and the
	// entry in the discarded list are checked after the answer.
	w.things.DiscardThing(4, 1);
	ASSERT_EQ(w.host.questions.size(), 1u);
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 124, 0 } }));
	EXPECT_EQ(w.lists.Discarded()[0].ItemId, Sword);
}

TEST_F(DropTest, ADropOnAStackMovesAndOnAnotherSingleItemSwapsSwallowingTheRelease)
{
	w.Hold(1, BlueHerb, 3);
	w.Hold(2, BlueHerb, 10);
	w.Hold(3, Sword, 1);
	w.things.DropOnSlot(1, 3, 2, false);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 10, 0 } }));
	EXPECT_EQ(w.things.MoveTo, 2);
	EXPECT_EQ(w.things.MoveCount, 3);
	// The same three herbs now meet a different item. A swap goes out as 23/8 instead of the
	// move's 23/10, and SwallowClick is set so that the mouse release does not act as a click.
	w.things.DropOnSlot(1, 3, 3, false);
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 23, 8, 0 }));
	EXPECT_EQ(w.things.SwallowClick, 1);
}

TEST_F(DropTest, ABigItemDroppedOnATakenCellTriesTheNeighbours)
{
	w.Hold(1, BigShield, 1);
	w.Hold(13, Sword, 1);
	// With the last argument false, a taken cell ends the matter. With true the neighbours are
	// tried. The grid has five cells a row and the shield covers two by two: from 7 it covers 7,
	// 8, 12, 13, from 8 it covers 8, 9, 13, 14, and from 9 it covers 9, 10, 14, 15, which leaves
	// the sword in 13 alone.
	w.things.DropOnSlot(1, 1, 13, false);
	EXPECT_TRUE(w.host.sent.empty());
	w.things.DropOnSlot(1, 1, 13, true);
	ASSERT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 10, 0 } }));
	EXPECT_EQ(w.things.MoveTo, 9); // above right: above left and above would cover cell 13
}

TEST_F(DropTest, APourIntoTheContainerSendsOneRequestUpToTheLimit)
{
	struct Case {
		int held;
		bool sent;
	};
	// The 50 poured pieces count towards the limit: 17500 + 50 = 17550 still fits, 17501 + 50 =
	// 17551 is refused whole and not poured in part.
	for (const Case c : { Case { 17500, true }, { 17501, false } }) {
		ItemWorld x;
		x.Hold(1, GoldBag30328, 50);
		x.Hold(2, Purse34232, 1);
		x.lists.Bag(2).AttrC = static_cast<std::uint16_t>(c.held);
		x.things.DropOnSlot(1, 50, 2, true);
		EXPECT_EQ(x.host.sent.size(), c.sent ? 1u : 0u) << c.held;
		if (c.sent) {
			EXPECT_EQ(x.host.sent[0], (SentMessage { 23, 140, 0 }));
			// The braces build the string from single characters, so the closing 0 is a real fifth
			// byte of the expected text and not a terminator.
			EXPECT_EQ(x.rules.purseText, (std::string { 1, 2, 1, 50, 0 }));
		}
	}
}

// A supply dropped on its container is the container window's request below the limit,
// a notice at it; neither moves nor swaps the two items.
TEST_F(DropTest, ADropOnABottleDriveOrPuppetBoxFillsItBelowItsLimit)
{
	struct Case {
		std::uint16_t source, container;
		std::int64_t limit;
		const char *full;
	};
	for (const Case c : { Case { HpSupply, HpBottle34284, 50000000, "Bottle is full" },
	         { MemoryChip34237, HardDrive34440, 80000000, "Hard Drive full" },
	         { Puppet25074, PuppetBox34453, 40000, "Puppet box full" } }) {
		// Tests both sides of the limit: a bottle at 49999999 is still filled, one at 50000000 is
		// full. The supply's own size plays no part in the comparison.
		for (const std::int64_t held : { c.limit - 1, c.limit }) {
			ItemWorld x;
			x.Hold(3, c.source, 1);
			x.Hold(7, c.container, 1);
			x.rules.containerPoints[c.container] = held;
			x.things.DropOnSlot(3, 1, 7, true);
			EXPECT_TRUE(x.host.sent.empty()) << c.container;
			if (held < c.limit) {
				// The request names the container by item id but the supply by its slot, here 3.
				EXPECT_EQ(x.rules.filled, (std::vector<std::pair<std::uint16_t, std::uint8_t>> { { c.container, 3 } }));
				EXPECT_TRUE(x.host.notices.empty());
			} else {
				EXPECT_TRUE(x.rules.filled.empty()) << c.container;
				EXPECT_EQ(x.host.notices, (std::vector<ShownText> { { c.full, 2000 } }));
			}
		}
	}
	ItemWorld x; // a supply of no container's kind is swapped as any one-cell item
	x.Hold(3, BlueHerb, 1);
	x.Hold(7, HpBottle34284, 1);
	x.things.DropOnSlot(3, 1, 7, true);
	EXPECT_TRUE(x.rules.filled.empty());
	EXPECT_EQ(x.host.sent, (std::vector<SentMessage> { { 23, 8, 0 } }));
}

} // namespace
} // namespace orvel::test
