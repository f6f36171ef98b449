// The special-floor thing (81/1, its pick-up) and the inventory's small notices: the room
// left for an item, the announcement item and the rename answer.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "items/Kestu_FloorThing.h"
#include "items/Kestu_ThingManage.h"

namespace orvel::test {
namespace {

// The defaults describe a pick-up that succeeds: own house, room in the bag, flag raised, and the
// player standing exactly on the place of floor 1, slot 1. Each refusal case then changes a single
// condition.
class FakeFloor : public SpecialFloorHost {
public:
	std::int32_t PlayerId() const override { return 77; }
	int HouseArea() const override { return area; }
	bool OwnHouse() const override { return own; }
	bool InHouseMap() const override { return true; }
	std::int32_t PlayerX() const override { return x; }
	std::int32_t PlayerY() const override { return y; }
	int MapKind() const override { return mapKind; }
	bool PickUpFlag() const override { return pickUp; }
	void ClearPickUpFlag() override { pickUp = false; }
	bool BagHasCellFor(std::uint16_t) const override { return bagRoom; }
	void ShowItemGain(std::uint16_t itemId, std::int32_t, std::int32_t) override { gained = itemId; }
	std::int32_t ViewLeft() const override { return 0; }
	std::int32_t ViewTop() const override { return 0; }
	std::int32_t ItemIcon(std::uint16_t) const override { return 5; }
	void DrawIcon(std::int32_t, std::int32_t, std::int32_t, int) override { }

	int area = 2;
	bool own = true, pickUp = true, bagRoom = true;
	std::int32_t x = 622, y = 575;
	int mapKind = 1;
	std::uint16_t gained = 0;
};

struct FloorWorld {
	FakeHost host;
	FakeFloor floor;
	TGdThingInSpecFloor thing { host, floor };
	void Feed(int floorNo, std::uint16_t item, int slot, std::int32_t owner)
	{
		Body body(81, 1);
		// Body order is floor, item id, slot, owner. The owner decides which set of fields is
		// filled: 77 is the local player, anyone else counts as another owner.
		body.U8(floorNo).U16(item).U8(slot).I32(owner);
		thing.RevThing(body.Reader());
	}
};

TEST(SpecialFloorThing, OwnThingTakesItsPlace)
{
	struct Case {
		int floorNo, slot;
		std::int32_t x, y;
		std::uint16_t map;
	};
	// Places on a floor lie on a diagonal: from slot 1 to slot 3 is 80 left and 40 down. The floor
	// number also selects the map, 10081 for floor 1 and 10083 for floor 2.
	for (const Case c : { Case { 1, 1, 622, 575, 10081 }, { 1, 3, 542, 615, 10081 }, { 2, 2, 502, 635, 10083 } }) {
		FloorWorld w;
		w.Feed(c.floorNo, 1001, c.slot, 77);
		EXPECT_EQ(w.thing.OwnPresent, 1);
		EXPECT_EQ(w.thing.OwnItem, 1001);
		EXPECT_EQ(w.thing.OwnX, c.x);
		EXPECT_EQ(w.thing.OwnY, c.y);
		EXPECT_EQ(w.thing.OwnMap, c.map);
	}
}

TEST(SpecialFloorThing, PlacesOutsideTheFloorsAndShortBodiesChangeNothing)
{
	// Floor and slot both count from 1, so 0 is refused for either, as are floor 3 and slot 4.
	for (const auto &[floorNo, slot] : { std::pair { 0, 1 }, { 1, 0 }, { 3, 1 }, { 1, 4 } }) {
		FloorWorld w;
		w.Feed(floorNo, 1001, slot, 77);
		EXPECT_EQ(w.thing.OwnPresent, 0) << floorNo << "/" << slot;
	}
	FloorWorld w;
	Body cut(81, 1);
	// The four owner bytes are left out. The short body must neither throw nor leave a half-filled
	// thing behind.
	cut.U8(1).U16(1001).U8(1);
	w.thing.RevThing(cut.Reader());
	EXPECT_EQ(w.thing.OwnPresent, 0);
}

TEST(SpecialFloorThing, AnotherOwnersThingOnlyOnItsFloor)
{
	FloorWorld w;
	// A thing on floor 1 belongs to house area 2, so it is dropped while the player is in area 3
	// and kept once the area matches.
	w.floor.area = 3;
	w.Feed(1, 1001, 1, 99);
	EXPECT_EQ(w.thing.OtherPresent, 0);
	w.floor.area = 2;
	w.Feed(1, 1001, 1, 99);
	EXPECT_EQ(w.thing.OtherPresent, 1);
	EXPECT_EQ(w.thing.OwnPresent, 0);
}

TEST(SpecialFloorThing, PickUpRefusalsAndSend)
{
	struct Case {
		const char *what;
		void (*set)(FakeFloor &);
		const char *notice;
		bool sent;
	};
	// The reach is tested on each axis by itself: 170 off both ways still succeeds, though the
	// straight distance is about 240, while 171 on one axis is too far. A missing flag or a game
	// map refuses silently; the other refusals show a notice.
	const Case cases[] = {
		{ "picked up", [](FakeFloor &) {}, nullptr, true },
		{ "visited house", [](FakeFloor &f) { f.own = false; }, "Different owner", false },
		{ "bag full", [](FakeFloor &f) { f.bagRoom = false; }, "Inventory full", false },
		{ "171 away", [](FakeFloor &f) { f.x = 622 + 171; }, "Too far away", false },
		{ "170 away", [](FakeFloor &f) { f.x = 622 - 170, f.y = 575 + 170; }, nullptr, true },
		{ "no pick-up flag", [](FakeFloor &f) { f.pickUp = false; }, nullptr, false },
		{ "game map", [](FakeFloor &f) { f.mapKind = 106; }, nullptr, false },
	};
	for (const Case &c : cases) {
		FloorWorld w;
		w.Feed(1, 1001, 1, 77);
		c.set(w.floor);
		w.thing.MouseUp(0, 0, 0);
		EXPECT_EQ(!w.host.sent.empty(), c.sent) << c.what;
		if (c.sent) {
			EXPECT_EQ(w.host.sent[0], (SentMessage { 81, 1, 0 })) << c.what;
			EXPECT_EQ(w.floor.gained, 1001);
			// A successful pick-up uses up the flag, so another release does not send the request
			// again until the flag is raised anew.
			EXPECT_FALSE(w.floor.pickUp);
		}
		if (c.notice != nullptr) {
			ASSERT_EQ(w.host.notices.size(), 1u) << c.what;
			EXPECT_EQ(w.host.notices[0].text, c.notice);
			EXPECT_EQ(w.host.notices[0].ms, 1500);
		} else {
			EXPECT_TRUE(w.host.notices.empty()) << c.what;
		}
	}
}

TEST(ThingNotices, StackRoomCountsFreeSlotsAndOpenStacks)
{
	ItemWorld w;
	for (int slot = 1; slot <= 50; ++slot)
		w.Hold(slot, Sword, 1);
	w.lists.Bag(7).Clear();
	w.lists.Bag(8).Clear();
	w.lists.Bag(9).Clear();
	w.Hold(9, BlueHerb, 3);
	// The slots were changed directly, so the cells are refreshed before the room is counted.
	w.lists.RefreshCells();
	// Empty slots 7 and 8 take 50 each and the open stack of 3 takes 47 more: 147. The shield gets
	// 0, as two free slots cannot hold its two by two footprint.
	EXPECT_EQ(w.things.StackRoom(BlueHerb), 147);
	EXPECT_EQ(w.things.StackRoom(BigShield), 0);
}

TEST(ThingNotices, AnnouncementWaitsForSomeMinigames)
{
	ItemWorld w;
	w.player.minigame = 19;
	Body body(23, 89);
	w.things.RevAnnounceUsed(body.Reader());
	EXPECT_TRUE(w.host.notices.empty());
	EXPECT_EQ(w.things.AnnouncePending, 1);
	// The minigame is still 19 here: the wait is decided when the message arrives, and this call
	// shows the held notice regardless, writes the chat line and clears the pending mark.
	w.things.ReportAnnounceItemUsed();
	ASSERT_EQ(w.host.notices.size(), 1u);
	EXPECT_EQ(w.host.notices[0].ms, 1500);
	EXPECT_EQ(w.host.chat.size(), 1u);
	EXPECT_EQ(w.things.AnnouncePending, 0);
	// Minigame 7 does not hold the announcement back, so the second notice appears at once.
	w.player.minigame = 7;
	Body again(23, 89);
	w.things.RevAnnounceUsed(again.Reader());
	EXPECT_EQ(w.host.notices.size(), 2u);
}

TEST(ThingNotices, RenameAnswerBySelector)
{
	ItemWorld w;
	std::vector<int> answers;
	w.things.RenameAnswer = [&](int s) { answers.push_back(s); };
	for (int selector : { 1, 2, 3, 0 }) {
		Body body(23, 179);
		body.U8(selector);
		w.things.RevRenameReply(body.Reader());
	}
	// Only selectors 1 and 2 reach the callback; 3 and 0 are dropped without calling it.
	EXPECT_EQ(answers, (std::vector<int> { 1, 2 }));
}

} // namespace
} // namespace orvel::test
