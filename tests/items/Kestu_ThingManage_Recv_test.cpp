// The inventory manager's item replies: bag lists, arrivals, wear, notices and lists.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"

namespace orvel::test {
namespace {

// The tests write a message body by hand and pass its reader to a Rev method. Main and sub number
// come first, and the values added after them must match in order and width what that method
// reads.
class ReplyTest : public ::testing::Test {
protected:
	ItemWorld w;

	// The bag and its grid agree: every held slot anchors its item at its own cell.
	void ExpectGridFollowsBag()
	{
		// Rebuilds a grid from the bag alone and compares all 50 cells, so a cell left over from a
		// removed item fails just as a missing one does.
		TZello_ItemGrid expected(w.items.Table(), 50, 50);
		for (int slot = 1; slot <= 50; ++slot) {
			const TThing &thing = w.lists.Bag(slot);
			// A big item has one bag slot but several cells. A shield in slot 3 covers cells 3, 4,
			// 8 and 9 while slots 4, 8 and 9 stay empty, and adding the anchor fills them all.
			if (thing.Count == 0) continue;
			int cell = slot;
			expected.AddItem(thing.ItemId, thing.Count, cell);
		}
		for (int cell = 1; cell <= 50; ++cell)
			EXPECT_EQ(w.lists.Grid().Cell(cell), expected.Cell(cell)) << "cell " << cell;
	}
	// Lays out an arrival as id, count and 27 bytes of item fields, in which the enhancement is
	// the twentieth. The sub numbers 6, 68 and 203 are all built this way.
	Body ObtainBody(std::uint8_t sub, std::uint16_t id, int count, int plus = 0)
	{
		Body b(23, sub);
		b.U16(id).U16(count).Zeros(19).U8(plus).Zeros(7);
		return b;
	}
};

TEST_F(ReplyTest, TheBagListTwiceLeavesBagAndGridAlike)
{
	// The second round proves that a list replaces the free slots. Without emptying them first,
	// the herbs would stand at 24 instead of 12.
	for (int round = 0; round < 2; ++round) {
		Body b(23, 5);
		BagRecord(b, 1, BlueHerb, 12);
		BagRecord(b, 3, BigShield, 1, 30);
		w.things.RevBagList(b.Reader());
	}
	EXPECT_EQ(w.lists.Bag(1).Count, 12);
	EXPECT_EQ(w.lists.Bag(3).Damage, 30);
	// Cell 9 belongs to the shield anchored in slot 3, one row down and one column right in a grid
	// of five cells a row.
	EXPECT_EQ(w.lists.Grid().Cell(9), (TGridCell { 3, BigShield, 1 }));
	ExpectGridFollowsBag();
	EXPECT_TRUE(w.lists.BagReceived);
}

TEST_F(ReplyTest, TheBagListKeepsAHeldSlotAddingTheRecordOnTopAndTheReplacementEmptiesIt)
{
	w.Hold(7, BlueHerb, 10);
	// The stall mark makes slot 7 a held slot, which the list does not empty before it adds its
	// records. Slot 8 has no mark and is missing from the list, so its sword goes.
	w.lists.Bag(7).StallMark = 1;
	w.Hold(8, Sword, 1);
	Body list(23, 5);
	BagRecord(list, 7, BlueHerb, 10);
	w.things.RevBagList(list.Reader());
	EXPECT_EQ(w.lists.Bag(7).Count, 20); // the stall's 10 stay, the record's 10 join them
	EXPECT_EQ(w.lists.Bag(8).Count, 0);
	ExpectGridFollowsBag();

	// The replacement carries no record at all, and it empties even the slot marked for the stall,
	// which the ordinary list spares.
	Body replace(23, 88);
	w.things.RevBagReplace(replace.Reader());
	EXPECT_EQ(w.lists.Bag(7).Count, 0);
	ExpectGridFollowsBag();
}

TEST_F(ReplyTest, AnEmptyBagListEmptiesTheFreeSlotsAndStillMarksTheBagReceived)
{
	w.Hold(2, Sword, 1);
	// A lock code holds a slot against the list just as the stall mark does, so the three red
	// herbs survive while the unlocked sword in slot 2 is removed.
	w.lists.SlotState(5).LockCode = 2;
	w.Hold(5, RedHerb, 3);
	Body b(23, 5);
	b.Zeros(32); // a tail shorter than a record
	w.things.RevBagList(b.Reader());
	EXPECT_EQ(w.lists.Bag(2).Count, 0);
	EXPECT_EQ(w.lists.Bag(5).Count, 3);
	EXPECT_TRUE(w.lists.BagReceived);
	ExpectGridFollowsBag();
}

TEST_F(ReplyTest, SeveralItemsArriveIntoTheirSlotsTheGridFollowingAndOneNotice)
{
	Body b(23, 100);
	// Two records of four bytes each: slot, item id and count. The items go where the message
	// says, not into the first free slots.
	b.U8(4).U16(BlueHerb).U8(3).U8(9).U16(Sword).U8(1);
	w.things.RevObtainItems(b.Reader());
	EXPECT_EQ(w.lists.Bag(4).Count, 3);
	EXPECT_EQ(w.lists.Bag(9).ItemId, Sword);
	ExpectGridFollowsBag();
	ASSERT_EQ(w.host.notices.size(), 1u);
	// Both items share one notice. Each entry ends in two spaces, the last one too, so the
	// trailing spaces are part of the expected text.
	EXPECT_EQ(w.host.notices[0], (ShownText { "Obtain Blue Herb3pcs  Sword1pcs  ", 1200 }));
	EXPECT_EQ(w.host.sounds, (std::vector<std::string> { "sound\\wav0152.wav" }));
}

TEST_F(ReplyTest, AnArrivalIsAnnouncedWithItsCountAndEnhancement)
{
	struct Case {
		std::uint16_t id;
		int plus;
		const char *text;
	};
	for (const Case c : { Case { BlueHerb, 0, "Obtain 1 pcs Blue Herb" }, { Sword, 3, "Obtain 1 pcs Sword+3" } }) {
		// The world is kept between the cases and only the notices are cleared. That is why the
		// herb and the sword end up side by side in slots 1 and 2.
		w.host.midNotices.clear();
		Body b = ObtainBody(6, c.id, 1, c.plus);
		w.things.RevObtainItem(b.Reader(), false);
		ASSERT_EQ(w.host.midNotices.size(), 1u);
		EXPECT_EQ(w.host.midNotices[0], (ShownText { c.text, 1300 }));
	}
	EXPECT_EQ(w.lists.Bag(1).ItemId, BlueHerb);
	EXPECT_EQ(w.lists.Bag(2).ItemId, Sword);
	ExpectGridFollowsBag();
}

TEST_F(ReplyTest, OnlyAnEventsItemFliesFromItsNpc)
{
	Body plain = ObtainBody(6, BlueHerb, 1);
	w.things.RevObtainItem(plain.Reader(), false);
	Body given = ObtainBody(68, Sword, 1);
	// The second argument, not the sub number alone, is how the caller says that the item came
	// from an event. The herb before it was passed with false and adds no flight.
	w.things.RevObtainItem(given.Reader(), true);
	EXPECT_EQ(w.host.eventFlights, (std::vector<std::uint16_t> { Sword }));
}

// A spoil kept for the battle's end neither flies nor refreshes; a quiet arrival does both.
TEST_F(ReplyTest, AnEventsItemKeptAsASpoilDoesNotFlyButAQuietOneDoes)
{
	w.lists.BattleSpoils = true;
	Body spoil = ObtainBody(68, Sword, 1);
	w.things.RevObtainItem(spoil.Reader(), true);
	EXPECT_TRUE(w.host.eventFlights.empty());
	EXPECT_EQ(w.host.buyWindowRefreshes, 0);
	w.lists.BattleSpoils = false;
	// The quiet flag drops the notice but nothing else: flight and window refresh still happen.
	// The empty notice list also covers the spoil above, which was kept without a word.
	w.lists.QuietFlag = true;
	Body quiet = ObtainBody(68, Sword, 1);
	w.things.RevObtainItem(quiet.Reader(), true);
	EXPECT_TRUE(w.host.midNotices.empty());
	EXPECT_EQ(w.host.eventFlights, (std::vector<std::uint16_t> { Sword }));
	EXPECT_EQ(w.host.buyWindowRefreshes, 1);
}

// Each reply that changes the bag refreshes the utensil stall buying window.
TEST_F(ReplyTest, BagChangesRefreshTheUtensilBuyingWindow)
{
	w.Hold(3, BlueHerb, 5);
	w.lists.SlotState(3).ExpressMark = 1;
	Body put(23, 8);
	put.U8(4).U16(Sword).U8(1).Zeros(27);
	Body removed(23, 7);
	removed.U16(BlueHerb).U8(1);
	Body taken(23, 9);
	taken.U8(3).U8(1);
	// The order gives the final count: the sword goes to slot 4, the removal by item takes one
	// herb from slot 3 (5 to 4), and the removal by slot takes another (4 to 3).
	w.things.RevPutItemInSlot(put.Reader());
	w.things.RevRemoveItemById(removed.Reader());
	w.things.RevTakeFromSlot(taken.Reader());
	EXPECT_EQ(w.host.buyWindowRefreshes, 3);
	EXPECT_EQ(w.lists.Bag(3).Count, 3);
	EXPECT_EQ(w.host.expressDropped, (std::vector<int> { 3 })); // the slot was marked for the express
	// The express hears of slot 3 once. A further removal from the same slot reports nothing,
	// since the mark does not outlive the first report.
	Body again(23, 9);
	again.U8(3).U8(1);
	w.things.RevTakeFromSlot(again.Reader());
	EXPECT_EQ(w.host.expressDropped.size(), 1u);
}

// A removal the bag cannot cover goes on into the item bags, the tools bag first.
TEST_F(ReplyTest, ARemovalByItemTakesFromTheBagThenTheItemBags)
{
	w.Hold(9, BlueHerb, 2);
	w.bags.Set(1, 4) = { BlueHerb, 3 };
	w.bags.Set(2, 1) = { BlueHerb, 5 };
	Body removed(23, 7);
	// Six herbs are wanted: 2 come from the bag, 3 from the first item bag, and the last one from
	// the second, which keeps 4 of its 5.
	removed.U16(BlueHerb).U8(6);
	w.things.RevRemoveItemById(removed.Reader());
	EXPECT_EQ(w.lists.Bag(9).Count, 0);
	EXPECT_EQ(w.bags.CellCount(1, 4), 0);
	EXPECT_EQ(w.bags.CellCount(2, 1), 4);
}

TEST_F(ReplyTest, ArrivalsOutsideTheGameChangeNothing)
{
	// The reply is well formed, so the host's state is the one reason why neither bag nor notices
	// change.
	w.host.inGame = false;
	Body b = ObtainBody(6, BlueHerb, 2);
	w.things.RevObtainItem(b.Reader(), false);
	EXPECT_EQ(w.lists.Bag(1).Count, 0);
	EXPECT_TRUE(w.host.midNotices.empty());
}

TEST_F(ReplyTest, BattleSpoilsAreKeptQuietlyUntilFiveAreTaken)
{
	w.lists.BattleSpoils = true;
	// Five arrivals fill the five entries in silence. The sixth finds no free entry and is
	// announced at once, hence one notice. All six herbs reach the bag in either case.
	for (int i = 0; i < 6; ++i) {
		Body b = ObtainBody(203, BlueHerb, 1);
		w.things.RevObtainItem(b.Reader(), false);
	}
	EXPECT_EQ(w.lists.SpoilsEntries[4].ItemId, BlueHerb);
	EXPECT_EQ(w.host.midNotices.size(), 1u);
	EXPECT_EQ(w.lists.Bag(1).Count, 6);
}

TEST_F(ReplyTest, KeptSpoilsShowUpToTheFirstEmptyEntryOnce)
{
	w.lists.BattleSpoils = true;
	w.lists.SpoilsEntries[0] = { BlueHerb, 2 };
	// Entry 1 stays empty on purpose. The display stops there, so the red herb behind the gap is
	// neither shown nor cleared.
	w.lists.SpoilsEntries[2] = { RedHerb, 1 };
	w.things.ShowObtainedItems();
	ASSERT_EQ(w.host.midNotices.size(), 1u);
	EXPECT_EQ(w.host.midNotices[0], (ShownText { "Obtain 2 pcs Blue Herb", 1300 }));
	EXPECT_EQ(w.lists.SpoilsEntries[0].ItemId, 0);
	EXPECT_EQ(w.lists.SpoilsEntries[2].ItemId, RedHerb);
	EXPECT_FALSE(w.lists.BattleSpoils);
	EXPECT_EQ(w.host.sounds, (std::vector<std::string> { "sound\\wav0152.wav" }));
	// The first call cleared BattleSpoils, and that flag decides whether anything happens: the
	// second call adds neither notice nor sound.
	w.things.ShowObtainedItems();
	EXPECT_EQ(w.host.midNotices.size(), 1u);
	EXPECT_EQ(w.host.sounds.size(), 1u);
	// Kept gains that are all empty still sound.
	w.lists.BattleSpoils = true;
	w.lists.SpoilsEntries = {};
	w.things.ShowObtainedItems();
	EXPECT_EQ(w.host.midNotices.size(), 1u);
	EXPECT_EQ(w.host.sounds.size(), 2u);
}

TEST_F(ReplyTest, TheQuietFlagSilencesOneArrival)
{
	// The first arrival uses up the flag and stays silent, the second one is announced. Two
	// arrivals therefore give one notice.
	w.lists.QuietFlag = true;
	for (int i = 0; i < 2; ++i) {
		Body b = ObtainBody(6, BlueHerb, 1);
		w.things.RevObtainItem(b.Reader(), false);
	}
	EXPECT_EQ(w.host.midNotices.size(), 1u);
	EXPECT_FALSE(w.lists.QuietFlag);
	// The flag is already spent here, so it is the minigame value 19 that silences the third
	// arrival and keeps the count at one.
	w.player.minigame = 19;
	Body b = ObtainBody(6, BlueHerb, 1);
	w.things.RevObtainItem(b.Reader(), false);
	EXPECT_EQ(w.host.midNotices.size(), 1u);
}

TEST_F(ReplyTest, SingleValueRepliesCutAndRefuseOutOfRangeValues)
{
	w.Hold(3, Sword, 1);
	w.Hold(4, BlueHerb, 5);
	struct Case {
		const char *what;
		std::uint8_t sub;
		std::vector<int> bytes;
		int slot;
		int damage, forge;
	};
	// The cases share one world and build on each other: the wear of 250 from the first is still
	// expected in the forging cases, and level 10 must survive the refused 11. Wear is cut to its
	// maximum, but a forging level out of range is dropped.
	const std::vector<Case> cases {
		{ "wear is cut to 250", 177, { 3, 255 }, 3, 250, 0 },
		{ "wear of an empty slot", 177, { 9, 7 }, 9, 0, 0 },
		{ "forging level 10", 52, { 3, 10 }, 3, 250, 10 },
		{ "forging level 11 is refused", 52, { 3, 11 }, 3, 250, 10 },
	};
	for (const Case &c : cases) {
		// The forging level arrives under main number 25, the wear under 23, so the sub number
		// also decides the main number.
		Body b(c.sub == 52 ? 25 : 23, c.sub);
		for (int v : c.bytes)
			b.U8(v);
		if (c.sub == 52)
			w.things.RevForgeLevel(b.Reader());
		else
			w.things.RevDamage(b.Reader());
		EXPECT_EQ(w.lists.Bag(c.slot).Damage, c.damage) << c.what;
		EXPECT_EQ(w.lists.Bag(c.slot).ForgeLevel, c.forge) << c.what;
	}
	EXPECT_EQ(w.lists.SlotState(3).ShownWear, 250);
}

TEST_F(ReplyTest, DurabilityIsCutTo250AndStacksAreLeftAlone)
{
	w.Hold(3, Sword, 1);
	w.Hold(4, BlueHerb, 5);
	for (int slot : { 3, 4 }) {
		Body b(23, 140);
		// The bytes are the kind (1 for wear values), the place (1 for the bag), the slot, the
		// value and a closing byte. The sword's 300 is cut to 250, the herbs keep 0 because a
		// stack has no wear of its own.
		b.U8(1).U8(1).U8(slot).I32(300).U8(0);
		w.things.RevItemTimes(b.Reader());
	}
	EXPECT_EQ(w.lists.Bag(3).Damage, 250);
	EXPECT_EQ(w.lists.Bag(4).Damage, 0);
	// The failed upgrade's report wears even a stack and tells of it.
	Body upgrade(23, 140);
	// Place 10 uses the same slot numbers as the bag but skips the test for stacks, so the same
	// herbs now take the 250.
	upgrade.U8(1).U8(10).U8(4).I32(250).U8(0);
	w.things.RevItemTimes(upgrade.Reader());
	EXPECT_EQ(w.lists.Bag(4).Damage, 250);
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Upgrade failed. Equip damaged by 50", 2000 },
	                              { "Blue Herb Broken", 2000 } }));
}

TEST_F(ReplyTest, TheServerTimeIsStoredAndAShortOneIsTheClientsClock)
{
	Body b(23, 140);
	b.U8(3).F64(45000.5);
	w.things.RevItemTimes(b.Reader());
	EXPECT_DOUBLE_EQ(w.things.ServerTime, 45000.5);
	// One byte follows the kind where eight are needed for the time. The reply does not raise
	// then, but falls back on the host's clock.
	Body shortBody(23, 140);
	shortBody.U8(3).U8(1);
	w.things.RevItemTimes(shortBody.Reader());
	EXPECT_DOUBLE_EQ(w.things.ServerTime, w.host.Now());
}

TEST_F(ReplyTest, AnItemOutOfUsesIsLostAndItsReplacementJoinsTheGrid)
{
	w.Hold(2, Scroll135, 1);
	Body b(23, 140);
	// Kind 2 reports a worn-out item: place 1, slot 2, an extra byte and the id of the
	// replacement.
	b.U8(2).U8(1).U8(2).U8(0).U16(Sword);
	w.things.RevItemTimes(b.Reader());
	EXPECT_EQ(w.host.notices.back(), (ShownText { "ScrollDamage reset", 3000 }));
	EXPECT_EQ(w.host.chat.back().text, "Your [Scroll] out of uses. Item lost");
	EXPECT_EQ(w.lists.Bag(2).ItemId, Sword);
	// The replacement starts at a wear of 250, not at 0.
	EXPECT_EQ(w.lists.Bag(2).Damage, 250);
	ExpectGridFollowsBag();
}

// Every place of the wear notices (23/140 with 2) but the worn items' own (places 2 and 3,
// the equipment tests): the chat line the player reads and what the place holds after. An
// empty place and a stack are left alone; place 4, the storeroom, is no list this client
// keeps, so the storage list's item stays.
TEST_F(ReplyTest, EachPlaceOfTheWearNoticesLosesItsWornOutItem)
{
	struct Row {
		const char *what;
		std::uint8_t where, index, extra;
		std::uint16_t newId;
		const char *chat; // "" for none
		std::function<std::uint16_t(ItemWorld &)> held; // the place's item afterwards
		std::uint16_t expected;
	};
	// The slot is captured by value because the returned lambda runs long after this call has
	// ended. The same holds for record and entry below.
	const auto bag = [](int slot) { return [slot](ItemWorld &w) { return w.lists.Bag(slot).ItemId; }; };
	const auto inn = [](int record, int entry) {
		return [record, entry](ItemWorld &w) { return w.host.InnWornItem(record, entry); };
	};
	// A newId of 0 leaves the place empty, another id puts that item there. The extra byte counts
	// for the inn rows, where it picks the record: 8, 2, 1 is entry 2 of record 1. Removal and
	// chat line are separate matters, as the inn partner's sword vanishes without a line.
	const Row rows[] = {
		{ "a timed hat in the bag turns into a sword", 1, 3, 0, Sword, "Your [Hat] durability run out", bag(3), Sword },
		{ "the storeroom", 4, 1, 0, BlueHerb, "",
		    [](ItemWorld &w) { return w.lists.List(TThingList::Store, 1)->ItemId; }, Sword },
		{ "the item bank's hat is emptied", 7, 2, 0, 0, "Stored at Keeper [Hat] durability run out",
		    [](ItemWorld &w) { return w.lists.BankCell(2).ItemId; }, 0 },
		{ "an inn partner's hat turns into a sword", 8, 2, 1, Sword, "Inn1Equipped [Hat] durability run out",
		    inn(1, 2), Sword },
		{ "an inn partner's sword ran out without a line", 8, 5, 1, 0, "", inn(1, 5), 0 },
		{ "an inn partner's stack stays", 8, 3, 1, 0, "", inn(1, 3), BlueHerb },
		{ "another inn record's empty entry stays empty", 8, 2, 4, Sword, "", inn(4, 2), 0 },
		{ "the extra store's hat is emptied", 9, 7, 0, 0, "Added to Extra [Hat] durability run out",
		    [](ItemWorld &w) { return w.host.ExtraStoreItem(7); }, 0 },
		{ "an unknown place", 11, 3, 0, Sword, "", bag(3), TimedHat },
	};
	for (const Row &row : rows) {
		ItemWorld w;
		w.Hold(3, TimedHat, 1);
		w.lists.AddToList(TThingList::Store, Sword, 1, {});
		w.lists.BankCell(2).AddItem(w.items.Table(), &w.host, TimedHat, 1, {});
		// Record 1 gets a timed hat, a stack and a sword, one for each inn outcome. Record 4 gets
		// nothing, so its row meets an empty entry.
		w.host.innWorn = { { { 1, 2 }, TimedHat }, { { 1, 3 }, BlueHerb }, { { 1, 5 }, Sword } };
		w.host.extraStore = { { 7, TimedHat } };
		Body b(23, 140);
		b.U8(2).U8(row.where).U8(row.index).U8(row.extra).U16(row.newId);
		w.things.RevItemTimes(b.Reader());
		// The row without a line must leave the chat empty, while the others allow exactly one
		// line, so an extra message fails too.
		if (*row.chat == '\0')
			EXPECT_TRUE(w.host.chat.empty()) << row.what;
		else
			EXPECT_EQ(w.host.chat, (std::vector<ShownText> { { row.chat, 0 } })) << row.what;
		EXPECT_EQ(row.held(w), row.expected) << row.what;
	}
}

// Places 5 and 6 name the item themselves and change nothing: the worn item of a text's
// owner (the text runs to the last byte but one) and a piece of furniture.
TEST_F(ReplyTest, TheNamedWearNoticesOnlySayIt)
{
	Body owner(23, 140);
	// The item's id follows the newId field, because the client does not hold this item and can
	// name it from the message alone. The owner's name comes last.
	owner.U8(2).U8(5).U8(0).U8(0).U16(0).U16(TimedHat).U8('K').U8('i').U8('m').U8(0);
	w.things.RevItemTimes(owner.Reader());
	Body furniture(23, 140);
	furniture.U8(2).U8(6).U8(0).U8(0).U16(0).U16(Chair);
	w.things.RevItemTimes(furniture.Reader());
	EXPECT_EQ(w.host.chat, (std::vector<ShownText> { { "KimEquipped [Hat] durability run out", 0 },
	                           { "Furniture [Chair] durability run out", 0 } }));
}

// Every place of the wear values (23/140 with 1) this manager keeps: the bag (with its
// icon), the item bank and the failed upgrade's bag place; the storeroom and the extra
// store keep no wear, an unknown place nothing.
TEST_F(ReplyTest, EachPlaceOfTheWearValuesKeepsIt)
{
	struct Row {
		const char *what;
		std::uint8_t where, index;
		std::int32_t value;
		std::uint8_t bagWear, bankWear;
		std::vector<ShownText> notices;
	};
	// Values up to 250 are kept as sent, like the bank's 120, and 300 is cut. The two wear columns
	// are checked in each row, so a value written to the wrong place fails.
	const Row rows[] = {
		{ "the bag", 1, 3, 300, 250, 0, {} },
		{ "the storeroom", 4, 1, 100, 0, 0, {} },
		{ "the item bank", 7, 2, 120, 0, 120, {} },
		{ "the extra store", 9, 1, 100, 0, 0, {} },
		{ "a failed upgrade", 10, 3, 250, 250, 0,
		    { { "Upgrade failed. Equip damaged by 50", 2000 }, { "Hat Broken", 2000 } } },
		{ "an unknown place", 11, 3, 100, 0, 0, {} },
	};
	for (const Row &row : rows) {
		ItemWorld w;
		w.Hold(3, TimedHat, 1);
		w.lists.AddToList(TThingList::Store, Sword, 1, {});
		w.lists.BankCell(2).AddItem(w.items.Table(), &w.host, TimedHat, 1, {});
		Body b(23, 140);
		// The hat in bag slot 3 and the one in bank cell 2 are both present in each row, and the
		// place byte alone decides which of them wears.
		b.U8(1).U8(row.where).U8(row.index).I32(row.value).U8(0);
		w.things.RevItemTimes(b.Reader());
		EXPECT_EQ(w.lists.Bag(3).Damage, row.bagWear) << row.what;
		EXPECT_EQ(w.lists.SlotState(3).ShownWear, row.bagWear) << row.what;
		EXPECT_EQ(w.lists.BankCell(2).Damage, row.bankWear) << row.what;
		EXPECT_EQ(w.lists.List(TThingList::Store, 1)->Damage, 0) << row.what;
		EXPECT_EQ(w.host.notices, row.notices) << row.what;
	}
}

TEST_F(ReplyTest, ForgingResultsAndThePauseBeforeTheFailureSound)
{
	w.Hold(5, Sword, 1);
	w.lists.Bag(5).ForgeLevel = 4;
	Body failed(23, 253);
	// The second byte is the level left after the attempt. 3 means a plain failure that costs one
	// level of the 4, while the 0 sent later means the item is demolished and gets another notice.
	failed.U8(5).U8(3);
	w.things.RevForgeDemolished(failed.Reader());
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Forge eq failed", 2000 }));
	EXPECT_TRUE(w.host.sounds.empty());
	// The sound waits on the host's timer: still silent after 49, played when one more makes 50.
	// The notice and the new level do not wait.
	w.host.Advance(49);
	EXPECT_TRUE(w.host.sounds.empty());
	w.host.Advance(1);
	EXPECT_EQ(w.host.sounds, (std::vector<std::string> { "sound\\wav1607.wav" }));
	EXPECT_EQ(w.lists.Bag(5).ForgeLevel, 3);

	Body demolished(23, 253);
	demolished.U8(5).U8(0);
	w.things.RevForgeDemolished(demolished.Reader());
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Demolished", 2000 }));
	EXPECT_EQ(w.lists.Bag(5).ForgeLevel, 0);
}

// An arrival into a named slot (23/8) fills that slot alone: what it cannot hold is not
// placed elsewhere and no notice is shown; an arrival without a slot spreads over stacks of
// 50 in the first free cells.
TEST_F(ReplyTest, AnArrivalIntoANamedSlotStaysInThatSlot)
{
	// 45 held and 10 arriving make 55, so slot 5 stops at 50 and the other 5 are gone. The bag's
	// total stays at 50.
	w.Hold(5, BlueHerb, 45);
	Body into(23, 8);
	into.U8(5).U16(BlueHerb).U8(10).Zeros(27);
	w.things.RevPutItemInSlot(into.Reader());
	EXPECT_EQ(w.lists.Bag(5).Count, 50);
	EXPECT_EQ(w.lists.CountBagItem(BlueHerb), 50);
	EXPECT_TRUE(w.host.notices.empty());
	ExpectGridFollowsBag();

	// 120 herbs become 50, 50 and 20 in slots 1 to 3. Slot 5 is full already and takes none, and
	// the total is 50 + 120 = 170.
	Body spread = ObtainBody(6, BlueHerb, 120);
	w.things.RevObtainItem(spread.Reader(), false);
	EXPECT_EQ(w.lists.CountBagItem(BlueHerb), 170);
	EXPECT_EQ(w.lists.Bag(1).Count, 50);
	EXPECT_EQ(w.lists.Bag(2).Count, 50);
	EXPECT_EQ(w.lists.Bag(3).Count, 20);
	ExpectGridFollowsBag();
}

TEST_F(ReplyTest, MovesAndSwapsWithTheGridFollowing)
{
	w.Hold(3, BlueHerb, 3);
	w.Hold(6, Sword, 1);
	// A stale value is set so that its reset can be seen. Even the refused move clears it.
	w.things.QuerySlot = 4;
	Body tooMany(23, 10);
	// The bytes are source, count and target. Five are asked of a stack of three, and the move is
	// refused whole instead of moving the three.
	tooMany.U8(3).U8(5).U8(8);
	w.things.RevMoveItem(tooMany.Reader());
	EXPECT_EQ(w.lists.Bag(3).Count, 3);
	EXPECT_EQ(w.things.QuerySlot, 0);

	Body move(23, 10);
	move.U8(3).U8(2).U8(8);
	w.things.RevMoveItem(move.Reader());
	EXPECT_EQ(w.lists.Bag(3).Count, 1);
	EXPECT_EQ(w.lists.Bag(8).Count, 2);

	Body swap(23, 29);
	swap.U8(6).U8(8);
	w.things.RevSwapItems(swap.Reader());
	EXPECT_EQ(w.lists.Bag(6).ItemId, BlueHerb);
	EXPECT_EQ(w.lists.Bag(8).ItemId, Sword);
	// TThing's Assign copies SlotNo along with the item, so a swap has to leave each slot with its
	// own number. A plain copy from slot 6 would number the sword 6.
	EXPECT_EQ(w.lists.Bag(8).SlotNo, 8);
	ExpectGridFollowsBag();
	// Three replies, three refreshes: the refused move counts as well.
	EXPECT_EQ(w.host.buyWindowRefreshes, 3);
	EXPECT_EQ(w.host.popUpRebuilds, 1); // the swap only
}

TEST_F(ReplyTest, UsedItemsAreReportedForThePlayerAndUpToFourPartners)
{
	Body b(23, 52);
	// Each user takes four bytes: number, item id and count. 0 is the player, 2 the second
	// partner. Number 5 is beyond the four partners and gives no line, and the single last byte is
	// too short for a record.
	b.U8(0).U16(BlueHerb).U8(2).U8(2).U16(Sword).U8(1).U8(5).U16(Sword).U8(1).U8(0);
	w.things.RevItemsUsed(b.Reader());
	ASSERT_EQ(w.host.chat.size(), 2u);
	// The literal is split after the last hex escape because the B of Blue is itself a hex digit
	// and would be read as part of the escape.
	EXPECT_EQ(w.host.chat[0],
	    (ShownText { "Ann\xA8\xCF\xA5\xCE"
	                 "Blue Herb2pcs ",
	        10 }));
	EXPECT_EQ(w.host.chat[1].text,
	    "Pal2\xA8\xCF\xA5\xCE"
	    "Sword1pcs ");
}

TEST_F(ReplyTest, StorageListsLoadWholeRecordsAndAddsFillStacksFirst)
{
	Body load(23, 43);
	// A storage record has seven bytes: slot, item id, count, wear and two more. The lone byte at
	// the end names slot 3 but brings no item, so slot 3 stays empty.
	load.U8(1).U16(BlueHerb).U8(4).U8(0).U8(0).U8(0);
	load.U8(2).U16(Sword).U8(1).U8(9).U8(0).U8(1);
	load.U8(3); // a 16-byte body after the kind: two records and one byte
	w.things.RevListLoad(TThingList::Ware, load.Reader());
	EXPECT_EQ(w.lists.List(TThingList::Ware, 1)->Count, 4);
	EXPECT_EQ(w.lists.List(TThingList::Ware, 2)->Damage, 9);
	EXPECT_EQ(w.lists.List(TThingList::Ware, 3)->Count, 0);

	w.lists.List(TThingList::Store, 4)->AddItem(w.items.Table(), &w.host, 0, BlueHerb, 30, {});
	Body add(23, 48);
	// Of the 70 herbs, 20 top up the stack of 30 in slot 4, and the remaining 50 go to slot 1, the
	// first empty one.
	add.U16(BlueHerb).U16(70).U8(0).U8(0).U8(0);
	w.things.RevListAdd(TThingList::Store, add.Reader());
	EXPECT_EQ(w.lists.List(TThingList::Store, 4)->Count, 50);
	EXPECT_EQ(w.lists.List(TThingList::Store, 1)->Count, 50);

	Body clear(23, 49);
	clear.U8(4);
	w.things.RevListClear(TThingList::Store, clear.Reader());
	EXPECT_EQ(w.lists.List(TThingList::Store, 4)->Count, 0);
}

TEST_F(ReplyTest, ARemovalNoticeOnlyWhenAsked)
{
	// A plain test for nonzero would show the notice for 1 and for 2. One notice in all proves
	// that the flag is compared with a single value.
	for (int show : { 0, 1, 2 }) {
		Body b(23, 26);
		b.U16(Sword).U8(show);
		w.things.RevItemRemoved(b.Reader());
	}
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Sword removed", 1200 } }));
}

TEST_F(ReplyTest, ShortBodiesRaiseBeforeTheModelChanges)
{
	// The wear reply needs a slot and a value, but the slot alone is sent. Reading past the end
	// has to raise, not deliver a wear of 0.
	Body b(23, 177);
	b.U8(3);
	EXPECT_ANY_THROW(w.things.RevDamage(b.Reader()));
	Body take(23, 9);
	EXPECT_ANY_THROW(w.things.RevTakeFromSlot(take.Reader()));
}

} // namespace
} // namespace orvel::test
