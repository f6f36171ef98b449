// The magic map: the item's opening refusals and cell lock, the destination chain to the
// item use, the buttons' places and hints, and the server's unlock.
#include "features/travel/TMagicMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/travel/RoomFakes.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

using test::FakeRoomHost;
using test::RoomSent;

// Members are built in the order they are declared: the host, the scope that takes it, then the
// map. They are destroyed in reverse, so the map goes before the scope and the host it works with.
class MagicMapTest : public ::testing::Test {
protected:
	MagicMapTest()
	    : scope(host)
	{
		// Differs from 12100, the map named in destination 1's hint, so a test that picks
		// destination 1 is not refused as being there already.
		host.player.mapNo = 10001;
		MagicMap = &map;
	}
	// The map is a member of the fixture, so the global pointer would dangle into the next test if
	// it were left set.
	~MagicMapTest() override { MagicMap = nullptr; }

	FakeRoomHost host;
	test::RoomHostScope scope;
	TMagicMap map;
};

struct MagicMapRefusal {
	const char *what;
	std::function<void(FakeRoomHost &)> set;
	const char *notice; // nullptr: the slot check's own message
};

TEST_F(MagicMapTest, OpeningRefusesInOrderAndLeavesTheCellFree)
{
	// Each case adds its condition to the ones after it: only the first applying speaks.
	const std::vector<MagicMapRefusal> cases = {
		{ "no teleports", [](FakeRoomHost &h) { h.noTeleportMaps.insert(10001); }, "Not available" },
		{ "house floor", [](FakeRoomHost &h) { h.player.houseMapOrFloor = true; }, "Not available" },
		{ "minigame", [](FakeRoomHost &h) { h.player.minigame = true; }, "Unavailable now" },
		{ "battle", [](FakeRoomHost &h) { h.player.inBattle = true; }, "Can't use here" },
		{ "crafting", [](FakeRoomHost &h) { h.player.crafting = true; }, "Can't craft" },
		{ "event", [](FakeRoomHost &h) { h.player.inEvent = true; }, "Cant do in event" },
		{ "stall", [](FakeRoomHost &h) { h.player.thirdStall = true; }, "Using stall now" },
		{ "item busy", [](FakeRoomHost &h) { h.busySlots.insert(4); }, "Locked, can't use item" },
		{ "slot locked", [](FakeRoomHost &h) { h.lockedSlots.insert(4); }, nullptr },
		{ "team", [](FakeRoomHost &h) { h.player.teamRole = 2; }, "Can't do in team" },
	};
	for (const MagicMapRefusal &c : cases) {
		SCOPED_TRACE(c.what);
		// The host is not reset between passes, so conditions pile up and the table runs from the
		// last check to the first. In the "battle" case the three conditions above it still hold,
		// yet the one notice must be "Can't use here".
		c.set(host);
		// Clears the earlier passes' notices, so the count below belongs to this attempt alone.
		host.notices.clear();
		map.OpenForItem(4, 1);
		if (c.notice != nullptr) {
			ASSERT_EQ(host.notices.size(), 1u);
			EXPECT_EQ(host.notices[0], (std::pair<std::string, std::int32_t> { c.notice, 2000 }));
		} else {
			EXPECT_TRUE(host.notices.empty());
		}
		EXPECT_FALSE(map.Visible);
		// A lock taken before a refusal would leave the item stuck in its cell with no window to
		// free it.
		EXPECT_EQ(host.CellLock(4), 0);
		EXPECT_EQ(map.ItemSlot, 0);
	}
}

TEST_F(MagicMapTest, ADestinationGoesOutAsTheItemUse)
{
	// Shown beforehand so that its absence after opening proves that opening the map closes it.
	host.visible.insert("Jarvo_EquipForm2");
	map.OpenForItem(4, 2);
	EXPECT_TRUE(map.Visible);
	EXPECT_EQ(host.CellLock(4), kMagicMapLock);
	EXPECT_EQ(host.visible.count("Jarvo_EquipForm2"), 0u);
	// Goes through the button's own handler, so the link from button to destination is tested
	// along with the question.
	map.DestButtons[1]->OnMouseUp();
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0].text, "Move to #R#BFish Village/#R/#B, you sure?");
	EXPECT_EQ(map.Selected, 1);
	EXPECT_TRUE(host.sent.empty());
	// The item use is built from the fields as they stand when OK runs.
	std::vector<int> fieldsAtSend;
	// Copies the fields at the moment of sending. Once OK has returned they are already back to 0,
	// so a later check could not tell whether the item use saw 1, 4 and 2.
	host.onSend = [&] { fieldsAtSend = { map.Selected, map.ItemSlot, map.ItemKind }; };
	host.Ok();
	EXPECT_EQ(host.sent, (std::vector<RoomSent> { { 23, 89, 0 } }));
	EXPECT_EQ(fieldsAtSend, (std::vector<int> { 1, 4, 2 }));
	EXPECT_FALSE(map.Visible);
	EXPECT_EQ(map.Selected, 0);
	EXPECT_EQ(map.ItemSlot, 0);
	EXPECT_EQ(host.CellLock(4), 0);
}

TEST_F(MagicMapTest, DestinationRefusals)
{
	map.OpenForItem(4, 1);
	// Set after opening, to destination 1's own map, so the click meets the same-map refusal.
	host.player.mapNo = 12100;
	map.DestClick(1);
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Same map" });
	host.player.teamRole = 1;
	map.DestClick(2);
	EXPECT_EQ(host.NoticeTexts().back(), "Can't do in team");
	EXPECT_EQ(map.Selected, 2); // kept after a refusal
	// Destination 0 is ignored silently: the notice count stays at the two from the clicks before.
	map.DestClick(0);
	EXPECT_EQ(host.notices.size(), 2u);
	EXPECT_TRUE(host.asked.empty());
	EXPECT_TRUE(host.sent.empty());
	// A refused destination leaves the window's hold on the cell, so the player can pick another.
	EXPECT_EQ(host.CellLock(4), kMagicMapLock);
}

TEST_F(MagicMapTest, ClosingFreesTheCell)
{
	map.OpenForItem(7, 1);
	map.CloseButton->OnMouseUp();
	EXPECT_FALSE(map.Visible);
	EXPECT_EQ(host.CellLock(7), 0);
	EXPECT_EQ(map.ItemSlot, 0);
}

TEST_F(MagicMapTest, ButtonsStandOnTheWorldScale)
{
	// The map has not been opened here, so these places, hints and tags come from its
	// construction.
	EXPECT_EQ(map.DestButtons[1]->Left, 293);
	EXPECT_EQ(map.DestButtons[1]->Top, 132);
	EXPECT_EQ(map.DestButtons[1]->Hint, "Fish Village (12100,1800)");
	EXPECT_EQ(map.DestButtons[1]->Tag, 1);
	EXPECT_EQ(map.DestButtons[32]->Tag, 32);
	EXPECT_EQ(map.Left, 30);
	EXPECT_EQ(map.Top, 30);
}

TEST_F(MagicMapTest, TheServerReleasesOnlyItsOwnLock)
{
	struct Case {
		std::string body; // after the kind byte
		int slot;
		std::uint8_t before, after;
	};
	// In order: the map's own lock is freed, a lock of another value (19) stays, slot 51 is not
	// accepted even with the map's lock on it, and a body that ends before the slot byte changes
	// nothing.
	const Case cases[] = {
		{ std::string { char(169), char(4) }, 4, kMagicMapLock, 0 },
		{ std::string { char(169), char(4) }, 4, 19, 19 },
		{ std::string { char(169), char(51) }, 51, kMagicMapLock, kMagicMapLock },
		{ std::string { char(169) }, 4, kMagicMapLock, kMagicMapLock },
	};
	for (const Case &c : cases) {
		// The lock is written straight into the cell without opening the map, so the result
		// depends on the cell's lock value and not on the window's state.
		host.cellLocks[c.slot] = c.before;
		net::BodyReader body(23, c.body);
		map.HandleUnlock(body);
		EXPECT_EQ(host.CellLock(c.slot), c.after) << "slot " << c.slot << " lock " << int(c.before);
	}
}

} // namespace
} // namespace orvel
