// Item instances and the inventory manager's slot tests and searches.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "base/Log.h"
#include "items/Kestu_Thing.h"

namespace orvel::test {
namespace {

// Works on a single thing numbered 3 that lies in no bag, so the rules of TThing are tested
// without grid or slot locks.
class ThingTest : public ::testing::Test {
protected:
	ItemWorld w;
	TThing thing { 3 };
	// Returns how many pieces the thing took, which may be fewer than count. The caller has to
	// find room for the rest.
	std::uint8_t Add(std::uint16_t id, int count, const TItemInstance &fields = {})
	{
		return thing.AddItem(w.items.Table(), &w.host, 0, id, count, fields);
	}
};

TEST_F(ThingTest, StacksStopAtFiftyAndOtherItemsTakeOnePiece)
{
	struct Case {
		std::uint16_t id;
		int held, added, taken, count;
	};
	// The taken number is what fits: 40 held leave room for 10 of 30, a full stack takes 0. A
	// sword does not stack and takes 1 of 5.
	for (const Case c : { Case { BlueHerb, 40, 30, 10, 50 }, { BlueHerb, 50, 5, 0, 50 }, { BlueHerb, 0, 49, 49, 49 },
	         { Sword, 0, 5, 1, 1 } }) {
		thing = TThing(3);
		if (c.held > 0) Add(c.id, c.held);
		EXPECT_EQ(Add(c.id, c.added), c.taken) << c.id << " " << c.held;
		EXPECT_EQ(thing.Count, c.count) << c.id << " " << c.held;
	}
	// Item id 0 stands for no item, so nothing is taken whatever the count.
	EXPECT_EQ(Add(0, 3), 0);
}

TEST_F(ThingTest, OnlyItemsThatDoNotStackTakeTheInstanceFields)
{
	TItemInstance fields;
	fields.Damage = 40;
	fields.ForgeLevel = 2;
	fields.AttrG = 9;
	Add(Sword, 1, fields);
	EXPECT_EQ(thing.Damage, 40);
	EXPECT_EQ(thing.ForgeLevel, 2);
	EXPECT_EQ(thing.AttrG, 9);
	thing = TThing(3);
	Add(BlueHerb, 1, fields);
	EXPECT_EQ(thing.Damage, 0);
	// AttrG reaches a stack as well. Of the fields set here, the wear is the one a stack is shown
	// to refuse.
	EXPECT_EQ(thing.AttrG, 9);
}

TEST_F(ThingTest, AnEmptyThingTakesTheIconOrThePicture1000)
{
	Add(BlueHerb, 1);
	EXPECT_EQ(thing.PicIndex, 11);
	// The picture is chosen when an empty thing receives its item, so each herb needs a fresh one.
	thing = TThing(3);
	Add(RedHerb, 1);
	EXPECT_EQ(thing.PicIndex, 7);
}

TEST_F(ThingTest, DecCountClearsAThingLeftEmpty)
{
	struct Case {
		int held, taken, left;
	};
	// DecCount returns what it really took: asked for 5, a stack of 3 gives 3. A thing that
	// reaches 0 loses its item id too, but keeps its slot number because it still stands for that
	// slot.
	for (const Case c : { Case { 5, 5, 0 }, { 3, 3, 0 }, { 9, 5, 4 } }) {
		thing = TThing(3);
		Add(BlueHerb, c.held);
		EXPECT_EQ(thing.DecCount(5), c.taken);
		EXPECT_EQ(thing.Count, c.left);
		EXPECT_EQ(thing.ItemId, c.left == 0 ? 0 : BlueHerb);
		EXPECT_EQ(thing.SlotNo, 3);
	}
}

TEST_F(ThingTest, ClearAndAssignKeepTheFieldsTheyDoNotOwn)
{
	Add(Sword, 1);
	thing.AttrE = 4;
	thing.AttrH = 5;
	thing.PicIndex2 = 8;
	thing.StallMark = 1;
	// Clear is not a full reset. AttrE, AttrH and PicIndex2 keep their values, so code that fills
	// the thing again must not count on zeros there. PicIndex goes to -1, not 0.
	thing.Clear();
	EXPECT_EQ(thing.ItemId, 0);
	EXPECT_EQ(thing.StallMark, 0);
	EXPECT_EQ(thing.PicIndex, -1);
	EXPECT_EQ(thing.AttrE, 4);
	EXPECT_EQ(thing.AttrH, 5);
	EXPECT_EQ(thing.PicIndex2, 8);

	TThing source(9);
	source.ItemId = Sword;
	source.Count = 1;
	source.ContentItemId = 77;
	source.AttrF = 6;
	TThing copy(1);
	// Assign overwrites the target's slot number: copy was made as 1 and is 9 afterwards. Code
	// that copies into a bag slot has to restore the number. ContentItemId and AttrF are not
	// carried over.
	copy.Assign(source);
	EXPECT_EQ(copy.ItemId, Sword);
	EXPECT_EQ(copy.SlotNo, 9);
	EXPECT_EQ(copy.ContentItemId, 0);
	EXPECT_EQ(copy.AttrF, 0);
}

class SlotLockTest : public ::testing::Test {
protected:
	ItemWorld w;
	// Locks slot 4 with code and asks whether it may be used by someone entitled to allowed. The
	// result is 0 for a pass, otherwise the code that blocks.
	std::uint8_t Lock(std::uint8_t code, std::uint8_t allowed, bool show = true)
	{
		w.lists.SlotState(4).LockCode = code;
		return w.things.CheckSlotLock(4, show, allowed);
	}
};

TEST_F(SlotLockTest, TheOwnCodePassesAndOtherCodesShowTheirNotice)
{
	struct Case {
		std::uint8_t code;
		const char *text;
		int ms;
	};
	// Each code is tried twice: with itself as the allowed code it passes in silence, with 0 it is
	// returned and shown. Codes 27 and 3 share their text but not their duration, so the two
	// cannot be merged.
	for (const Case c : { Case { 4, "Item selected for sale", 2000 }, { 11, "Item selected for repair", 1000 },
	         { 9, "Can't do while fishing", 2000 }, { 33, "Confirm divorce", 2000 },
	         { 27, "Locked, can't use item", 1000 }, { 3, "Locked, can't use item", 2000 } }) {
		w.host.notices.clear();
		EXPECT_EQ(Lock(c.code, c.code), 0) << int(c.code);
		EXPECT_TRUE(w.host.notices.empty());
		EXPECT_EQ(Lock(c.code, 0), c.code);
		ASSERT_EQ(w.host.notices.size(), 1u) << int(c.code);
		EXPECT_EQ(w.host.notices[0], (ShownText { c.text, c.ms }));
	}
}

TEST_F(SlotLockTest, Code28IsSilentAndNoNoticeWithoutShowMsg)
{
	// Code 28 still blocks although notices are switched on. A caller must go by the returned code
	// and not wait for a message.
	EXPECT_EQ(Lock(28, 0), 28);
	EXPECT_EQ(Lock(4, 0, false), 4);
	EXPECT_TRUE(w.host.notices.empty());
	EXPECT_EQ(Lock(0, 0), 0);
}

TEST_F(SlotLockTest, SlotsOutsideTheBagAreRefusedWithoutANotice)
{
	// Valid slots run from 1 to 50, so 0 and 51 are the nearest wrong ones on either side. The
	// refusal is 255, not 0, since 0 would mean free to use.
	for (int slot : { 0, 51, -1 }) {
		EXPECT_EQ(w.things.CheckSlotLock(slot, true, 0), 255);
		EXPECT_FALSE(w.things.CanUseSlot(slot));
	}
	EXPECT_TRUE(w.host.notices.empty());
}

TEST_F(SlotLockTest, AnUnknownSlotIsRefusedAndNotedNeverAliasedToThePlaceholder)
{
	std::vector<std::string> noted;
	// The old sink is kept and put back before the first ASSERT, which could leave the test early.
	// The lambda refers to the local noted, and a later log line would otherwise write to a dead
	// vector.
	auto old = base::SetLogSink([&](base::LogLevel, std::string_view text) { noted.emplace_back(text); });
	w.lists.Bag(0).ItemId = Sword;
	for (int slot : { 51, -1, 200 }) {
		// Writing through a refused slot must do no harm: the value is not there on the next read,
		// and it must not land in slot 0 either.
		w.lists.Bag(slot).Count = 7;
		w.lists.SlotState(slot).LockCode = 4;
		w.lists.BankCell(slot).Count = 3;
		EXPECT_EQ(w.lists.Bag(slot).Count, 0) << slot;
		// The const view selects the other overload of SlotState, so reading and writing access
		// are both checked.
		EXPECT_EQ(std::as_const(w.lists).SlotState(slot).LockCode, 0) << slot;
		EXPECT_EQ(w.lists.BankCell(slot).Count, 0) << slot;
	}
	base::SetLogSink(old);
	EXPECT_EQ(w.lists.Bag(0).ItemId, Sword);
	EXPECT_EQ(w.lists.Bag(0).Count, 0);
	EXPECT_EQ(w.lists.SlotState(0).LockCode, 0);
	EXPECT_EQ(w.lists.BankCell(0).Count, 0);
	ASSERT_FALSE(noted.empty());
	// The first refused access of the loop is Bag(51), so its note comes first and names both the
	// list and the slot.
	EXPECT_EQ(noted[0], "item slot refused: bag 51");
}

TEST_F(SlotLockTest, UsableUnlessBusyOfferedOrUsedThisWeek)
{
	EXPECT_TRUE(w.things.CanUseSlot(6)); // empty and unlocked
	w.Hold(6, Sword, 1);
	// Each condition is taken back before the next is set, so that one reason at a time is
	// responsible for the refusal.
	w.lists.Bag(6).StallMark = 1;
	EXPECT_FALSE(w.things.CanUseSlot(6));
	w.lists.Bag(6).StallMark = 0;
	w.lists.SlotState(6).BusyMarks[2] = 1;
	EXPECT_FALSE(w.things.CanUseSlot(6));
	w.lists.SlotState(6).BusyMarks[2] = 0;
	w.player.usedThisWeek = Sword;
	EXPECT_FALSE(w.things.CanUseSlot(6));
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Can't use this week", 2000 }));
}

TEST_F(SlotLockTest, ItemSearchSkipsAFullStackAndFindsABagCellAfterTheInventory)
{
	w.Hold(3, BlueHerb, 50);
	w.bags.Set(1, 2) = { BlueHerb, 20, true };
	// Slot 3 is full and is passed over when room is wanted. Cells of the item bags are numbered
	// on after the 50 slots, 25 to a bag: bag 1, cell 2 is 50 + 2 = 52, and bag 3, cell 5 is 50 +
	// 50 + 5 = 105.
	EXPECT_EQ(w.things.FindItemSlot(BlueHerb, true, 0), 52);
	EXPECT_EQ(w.things.FindItemSlot(BlueHerb, false, 0), 3);
	EXPECT_EQ(w.things.FindItemSlot(BlueHerb, true, 1), 0);
	w.bags.Set(3, 5) = { RedHerb, 2, true };
	// The last argument limits the item bags searched: with 4 the third bag is still reached, with
	// 3 it is not.
	EXPECT_EQ(w.things.FindItemSlot(RedHerb, false, 4), 105);
	EXPECT_EQ(w.things.FindItemSlot(RedHerb, false, 3), 0);
	EXPECT_EQ(w.things.SlotItemId(105), RedHerb);
	EXPECT_EQ(w.things.SlotItemId(52), BlueHerb);
	// 50 slots and three bags of 25 end at 125, so 126 is the first number without a cell and
	// gives item 0.
	EXPECT_EQ(w.things.SlotItemId(126), 0);
}

// The player's search starts after the given slot and goes on into the first bag window;
// a busy slot is passed over only for the two ids whose use the bag may refuse.
TEST_F(SlotLockTest, ThePlayersSearchStartsAfterASlotAndTestsOnlyTwoIds)
{
	struct Case {
		std::uint16_t id;
		std::uint8_t after, found;
	} cases[] = {
		{ BlueHerb, 0, 6 }, // busy, but any item may be found there
		{ BlueHerb, 6, 9 },
		{ BlueHerb, 9, 52 },
		{ BlueHerb, 52, 0 },
		{ 34164, 0, 9 },
		{ 34464, 0, 9 },
		{ 34464, 50, 52 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.id << " after " << int(c.after));
		// The world is shared by the cases, so slots 6 and 9 and the bag cell are rewritten with
		// the case's id each time. For the two special ids the busy slot 6 is skipped and 9 is
		// found.
		for (const int slot : { 6, 9 }) {
			w.lists.Bag(slot).ItemId = c.id;
			w.lists.Bag(slot).Count = 1;
		}
		w.lists.SlotState(6).BusyMarks[0] = 1;
		w.bags.Set(1, 2) = { c.id, 1, true };
		EXPECT_EQ(w.things.FindItemSlotAfter(c.id, c.after), c.found);
	}
	// The bag window's own refusal counts for the two ids, and for no other.
	w.bags.Set(1, 2) = { 34164, 1, false };
	// Starting after 50 leaves out all bag slots, so cell 52 alone decides the answer.
	EXPECT_EQ(w.things.FindItemSlotAfter(34164, 50), 0);
	w.bags.Set(1, 2) = { BlueHerb, 1, false };
	EXPECT_EQ(w.things.FindItemSlotAfter(BlueHerb, 50), 52);
}

TEST_F(SlotLockTest, FreeSlotsNeedNeitherItemNorCount)
{
	EXPECT_EQ(w.things.CountFreeSlots(), 50);
	w.Hold(1, Sword, 1);
	w.Hold(2, BlueHerb, 4);
	EXPECT_EQ(w.things.CountFreeSlots(), 48);
	// The shield needs two by two cells. With 1 and 2 taken, cell 3 is the first anchor whose
	// cells 3, 4, 8 and 9 are all free.
	EXPECT_EQ(w.things.FindFreeGridCell(BigShield), 3);
}

TEST_F(SlotLockTest, BagCountsAddEveryStackOfTheBagButNotTheBagWindows)
{
	w.Hold(1, BlueHerb, 50);
	w.Hold(50, BlueHerb, 7);
	w.Hold(2, Sword, 1);
	w.bags.Set(1, 2) = { BlueHerb, 20, true };
	// 50 + 7 = 57, including the last slot. The 20 in the item bag are left out, although
	// FindItemSlot does look there.
	EXPECT_EQ(w.lists.CountBagItem(BlueHerb), 57);
	EXPECT_EQ(w.lists.CountBagItem(Sword), 1);
	EXPECT_EQ(w.lists.CountBagItem(RedHerb), 0);
}

TEST_F(SlotLockTest, ListSearchesFindStacksUnderFiftyAndFreeSlots)
{
	w.lists.List(TThingList::Sale, 1)->AddItem(w.items.Table(), &w.host, 0, BlueHerb, 50, {});
	w.lists.List(TThingList::Sale, 2)->AddItem(w.items.Table(), &w.host, 0, BlueHerb, 5, {});
	// The full stack in slot 1 is skipped when room is wanted and found when it is not. Once all
	// ten slots are taken, the search for a free one gives 0.
	EXPECT_EQ(w.things.FindListItem(TThingList::Sale, BlueHerb, true), 2);
	EXPECT_EQ(w.things.FindListItem(TThingList::Sale, BlueHerb, false), 1);
	EXPECT_EQ(w.things.FindFreeListSlot(TThingList::Sale), 3);
	for (int slot = 3; slot <= 10; ++slot)
		w.lists.List(TThingList::Sale, slot)->AddItem(w.items.Table(), &w.host, 0, Sword, 1, {});
	EXPECT_EQ(w.things.FindFreeListSlot(TThingList::Sale), 0);
}

// Items received into an extra store go onto its stacks with room first, then into its
// first empty slots; what finds no slot is dropped without a word.
TEST_F(SlotLockTest, AnExtraStoreFillsItsStacksThenItsEmptySlots)
{
	const auto put = [this](TThingList list, int slot, std::uint16_t id, int count) {
		w.lists.List(list, slot)->AddItem(w.items.Table(), &w.host, 0, id, count, {});
	};
	// Store 1: two stacks of 40 herbs; every other slot but the last holds a sword.
	put(TThingList::Ware, 4, BlueHerb, 40);
	put(TThingList::Ware, 9, BlueHerb, 40);
	// Slot 50 is left empty on purpose, so that the overflow has exactly one place to go.
	for (int slot = 1; slot < 50; ++slot)
		if (slot != 4 && slot != 9) put(TThingList::Ware, slot, Sword, 1);
	// 10 go onto each stack of 40, and the last 5 start a new one in slot 50.
	w.lists.AddToList(TThingList::Ware, BlueHerb, 25, {});
	EXPECT_EQ(w.lists.List(TThingList::Ware, 4)->Count, 50);
	EXPECT_EQ(w.lists.List(TThingList::Ware, 9)->Count, 50);
	EXPECT_EQ(w.lists.List(TThingList::Ware, 50)->ItemId, BlueHerb);
	EXPECT_EQ(w.lists.List(TThingList::Ware, 50)->Count, 5);
	// Now full: the rest is dropped and the host is told nothing.
	w.host.chat.clear();
	// Slot 50 has room for 45 of the 60. The other 15 are lost, and the caller gets no message
	// about it.
	w.lists.AddToList(TThingList::Ware, BlueHerb, 60, {});
	EXPECT_EQ(w.lists.List(TThingList::Ware, 50)->Count, 50);
	EXPECT_TRUE(w.host.chat.empty());
	// Store 3 has ten slots: swords one a slot, the eleventh finds none.
	w.lists.AddToList(TThingList::Sale, Sword, 11, {});
	for (int slot = 1; slot <= 10; ++slot)
		EXPECT_EQ(w.lists.List(TThingList::Sale, slot)->ItemId, Sword) << slot;
	// A slot beyond the list's end gives a null pointer, unlike Bag, which returns a usable
	// reference even for a refused slot. Callers have to test the pointer.
	EXPECT_EQ(w.lists.List(TThingList::Sale, 11), nullptr);
}

} // namespace
} // namespace orvel::test
