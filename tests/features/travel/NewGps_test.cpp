// The GPS window's go-to page: its list of friends and guild members, the chosen name, the
// travel refusals of the teleport and the walk in their order, the teleport's confirmation
// with the target's code, and the walk that follows the player.
#include "features/travel/TNewGpsForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/travel/RoomFakes.h"
#include "gfx/PicCacheTestKit.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

using test::FakeRoomHost;

// Drives TNewGpsForm through its click handlers and reads the outcome from a FakeRoomHost.
// RoomHostScope registers the fake before the form is built, and a test sets up a situation by
// changing the fake's fields. Calls such as TeleportClick and GotoClick then leave their trace in
// the fake's notices, asked, sent, travels and followed. A teleport needs a second step, because
// its question is stored with its callbacks and goes no further until the test runs one of them.
// The last test swaps the plain fixture for one with a picture cache, since it checks hit testing.
constexpr std::uint16_t kGpsHome = 10001, kGpsSnow = 10002, kGpsMarkFlag = 7;

class NewGpsTest : public ::testing::Test {
protected:
	NewGpsTest()
	    : scope(host)
	{
		// The player's own id and name also stand in the guild list below, so the list tests can
		// show that he is left out of his own list.
		host.player.id = 1;
		host.player.name = "Hero";
		host.player.mapNo = kGpsHome;
		// Cara and Dan are online. Eve is a friend without an entry here, so her name can be
		// listed but not chosen.
		host.worldPlayers = { { 5, "Cara" }, { 6, "Dan" } };
		host.worldMaps = { { 5, kGpsSnow } };
		// Cara appears twice here and again in the guild list, so duplicates are met both within
		// one source and across the two.
		host.friendNames = { "Cara", "Eve", "Cara" };
		host.guildMembers = { { 6, "Dan" }, { 5, "Cara" }, { 1, "Hero" }, { 0, "Nobody" } };
		host.marks[13001] = { true, "Intro", "", kGpsMarkFlag };
		// With this flag set the intro quest counts as done. Without it the teleport and the walk
		// both stop at "Task not done".
		host.flags.insert(kGpsMarkFlag);
	}
	std::vector<std::string> Rows() const
	{
		std::vector<std::string> rows;
		for (std::int32_t i = 0; i < gps.PlayerList->GetCount(); ++i)
			rows.push_back(gps.PlayerList->GetItem(i));
		return rows;
	}

	// The order of these three members matters: the scope registers host, so host must exist
	// first, and gps is built while a host is registered. Destruction runs the other way, so the
	// form goes first and the host last.
	FakeRoomHost host;
	test::RoomHostScope scope;
	TNewGpsForm gps;
};

TEST_F(NewGpsTest, TheListHoldsFriendsAndGuildMembersOnce)
{
	gps.Show();
	// Friends come first, then guild members. The second and third Cara are dropped, and so are
	// the player himself (id 1) and the entry with id 0, which leaves Cara, Eve, Dan.
	EXPECT_EQ(Rows(), (std::vector<std::string> { "Cara", "Eve", "Dan" }));
	gps.FilterClick(1);
	// With the friends off, Cara is no longer a duplicate of an earlier row, so she shows up at
	// her guild position, after Dan.
	EXPECT_EQ(Rows(), (std::vector<std::string> { "Dan", "Cara" }));
	gps.FilterClick(2);
	EXPECT_TRUE(Rows().empty());
	gps.FilterClick(2);
	EXPECT_EQ(Rows(), (std::vector<std::string> { "Dan", "Cara" }));
}

// The page's own tab stays drawn held down with the pointer anywhere; the other two not.
TEST_F(NewGpsTest, TheGoToTabIsDrawnAsTheSelectedTab)
{
	gps.Show();
	TJarvo_HInputDevice input; // the pointer at the screen's corner, off every tab
	// Two frames, so that the tab's state is also checked after a repaint and not just after the
	// first one.
	for (int frame = 0; frame < 2; ++frame)
		gps.Paint(input);
	EXPECT_EQ(gps.GotoTab->State, 2);
	EXPECT_EQ(gps.GpsTab->State, 0);
	EXPECT_EQ(gps.TeleportTab->State, 0);
}

TEST_F(NewGpsTest, ChoosingANameFromTheListOrTyped)
{
	gps.Show();
	// Rows count from 0 in the list Cara, Eve, Dan.
	gps.ListDblClick(1); // Eve is not online
	EXPECT_EQ(host.NoticeTexts().back(), "This player offline");
	EXPECT_EQ(gps.NameEdit->Text, "");
	gps.ListDblClick(0);
	EXPECT_EQ(gps.NameEdit->Text, "Cara");
	struct Case {
		const char *name, *notice;
	} cases[] = { { "", "Enter obj name" }, { "Hero", "Can't use" }, { "Zed", "No player with such name online" } };
	for (const Case &c : cases) {
		gps.SetTargetName(c.name);
		EXPECT_EQ(host.NoticeTexts().back(), c.notice) << c.name;
		// A refused name leaves the earlier choice in the edit, so Cara from the double click must
		// survive all three cases.
		EXPECT_EQ(gps.NameEdit->Text, "Cara") << c.name;
	}
	host.player.inBattle = true;
	// The cases above have already left notices, so silence in battle is checked by the count
	// staying the same.
	const std::size_t before = host.notices.size();
	gps.SetTargetName("Dan");
	EXPECT_EQ(host.notices.size(), before);
	EXPECT_EQ(gps.NameEdit->Text, "Cara");
}

TEST_F(NewGpsTest, TravelRefusalsOfTheTeleportAndTheWalk)
{
	struct Case {
		const char *what;
		std::function<void(FakeRoomHost &)> setUp;
		// The two columns differ where a rule binds one way of travel alone. A vehicle item stops
		// the teleport but not the walk, and scene rule 0x80 does the reverse.
		const char *teleport, *walk; // "" passes
	} cases[] = {
		{ "vehicle item", [](FakeRoomHost &h) { h.player.vehicleItem = 48001; }, "Can't do in transport", "" },
		{ "intro quest", [](FakeRoomHost &h) { h.flags.clear(); }, "Task not done [Intro ] can't perform",
		    "Task not done [Intro ] can't perform" },
		{ "battle", [](FakeRoomHost &h) { h.player.inBattle = true; }, "Can't use here", "Can't use here" },
		{ "minigame", [](FakeRoomHost &h) { h.player.minigame = true; }, "Unavailable now", "Unavailable now" },
		{ "event", [](FakeRoomHost &h) { h.player.inEvent = true; }, "Cant do in event", "Cant do in event" },
		{ "stall", [](FakeRoomHost &h) { h.player.secondStall = true; }, "Can't teleport", "Can't teleport" },
		{ "vehicle", [](FakeRoomHost &h) { h.player.inVehicle = true; }, "Can't teleport", "Can't teleport" },
		{ "fishing", [](FakeRoomHost &h) { h.player.fishing = true; }, "Can't teleport", "Can't teleport" },
		{ "collecting", [](FakeRoomHost &h) { h.player.collecting = true; }, "Can't teleport", "Can't teleport" },
		{ "mining", [](FakeRoomHost &h) { h.player.mining = true; }, "Can't teleport now", "Can't teleport now" },
		{ "trade window", [](FakeRoomHost &h) { h.visible.insert("Zello_TradeItemForm"); }, "Can't teleport",
		    "Can't teleport" },
		{ "house map", [](FakeRoomHost &h) { h.player.mapNo = 63501; }, "Can't use on this map",
		    "Can't use on this map" },
		{ "castle city", [](FakeRoomHost &h) { h.castleMaps.insert(kGpsHome); }, "Can't use on this map",
		    "Can't use on this map" },
		{ "sea scene", [](FakeRoomHost &h) { h.scenes[kGpsHome].sceneClass = 14; }, "Can't use on this map",
		    "Can't use on this map" },
		{ "no walk rule", [](FakeRoomHost &h) { h.scenes[kGpsHome].rules = 0x80; }, "", "Can't use on this map" },
		{ "team leader", [](FakeRoomHost &h) { h.player.teamRole = 1; }, "Can't use in team", "" },
		{ "team member", [](FakeRoomHost &h) { h.player.teamRole = 2; }, "Can't use in team", "Cant do in team" },
		{ "target in the team",
		    [](FakeRoomHost &h) {
			    // A leader's walk passes in the "team leader" row, so it is id 5, Cara, being in
			    // the team that refuses it here.
			    h.player.teamRole = 1;
			    h.teamIds = { 5 };
		    },
		    "Can't use in team", "Can't use on teammate" },
	};
	for (const Case &c : cases) {
		for (const bool teleport : { true, false }) {
			// Each run gets its own copy of the fixture's host, so one case's changes can't reach
			// the next. The scope registers that copy and ends by registering null, not the
			// fixture's host, so this test works with the local form alone.
			FakeRoomHost h = host;
			test::RoomHostScope s(h);
			TNewGpsForm form;
			// Writes the edit directly, without the checks of SetTargetName, and before setUp
			// brings in the state under test.
			form.NameEdit->SetText("Cara");
			c.setUp(h);
			teleport ? form.TeleportClick() : form.GotoClick();
			const std::string expected = teleport ? c.teleport : c.walk;
			if (expected.empty()) {
				EXPECT_TRUE(h.notices.empty()) << c.what << " " << teleport;
				// A teleport that passes ends in a question and has sent nothing yet, while a walk
				// that passes sends at once. That is why a different record is counted for each.
				EXPECT_EQ(teleport ? h.asked.size() : h.sent.size(), 1u) << c.what << " " << teleport;
			} else {
				// Exactly one notice: the first refusal ends the attempt. ASSERT also guards the
				// index on the next line.
				ASSERT_EQ(h.notices.size(), 1u) << c.what << " " << teleport;
				EXPECT_EQ(h.notices[0].first, expected) << c.what << " " << teleport;
				EXPECT_TRUE(h.asked.empty() && h.sent.empty()) << c.what << " " << teleport;
			}
		}
	}
}

TEST_F(NewGpsTest, TheTeleportCarriesTheTargetOnceConfirmed)
{
	gps.TeleportClick(); // no name: not even the checks
	host.flags.clear();
	EXPECT_TRUE(host.notices.empty());
	host.flags.insert(kGpsMarkFlag);
	gps.NameEdit->SetText("Zed");
	gps.TeleportClick(); // not online: nothing
	EXPECT_TRUE(host.asked.empty());
	gps.NameEdit->SetText("Cara");
	gps.TeleportClick();
	ASSERT_EQ(host.asked.size(), 1u);
	// The name is joined to the following words without a space, and the expected text keeps that.
	EXPECT_EQ(host.asked[0].text, "Go to Carawill cost 1pts");
	// The code is set as soon as the question is asked. It is Cara's id 5 as four bytes, lowest
	// first.
	EXPECT_EQ(test::ToHex(gps.PendingTargetCode), "05 00 00 00");
	host.asked[0].cancel();
	EXPECT_TRUE(gps.PendingTargetCode.empty());
	EXPECT_TRUE(host.sent.empty());
	gps.TeleportClick();
	std::string atSend;
	// Reads the code at the moment of sending. It must still be there then, though it is empty
	// again once the answer has been handled.
	host.onSend = [&] { atSend = gps.PendingTargetCode; };
	// The cancelled question stays in asked, so this answers the second one, which is the last.
	host.Ok();
	EXPECT_EQ(host.sent, (std::vector<test::RoomSent> { { 23, 161, 0 } }));
	EXPECT_EQ(test::ToHex(atSend), "05 00 00 00");
	EXPECT_TRUE(gps.PendingTargetCode.empty());
}

TEST_F(NewGpsTest, TheWalkFollowsThePlayerToHisMap)
{
	gps.GotoClick(); // no name
	EXPECT_TRUE(host.sent.empty());
	gps.NameEdit->SetText("Cara");
	gps.GotoClick();
	EXPECT_EQ(host.stopWalks, 1);
	EXPECT_EQ(host.followed, 5);
	ASSERT_EQ(host.travels.size(), 1u);
	// Bytes two and three, 12 27 with the lowest first, are 0x2712 = 10002, the map worldMaps
	// gives for Cara.
	EXPECT_EQ(test::ToHex(host.travels[0]), "00 12 27 00 00 00 00");
	EXPECT_EQ(host.sent, (std::vector<test::RoomSent> { { 88, 103, 0 } }));
}

// The window's whole rectangle takes the clicks, also where its picture ends short of the
// frame (a pixel test would answer no there).
class NewGpsPictureTest : public testkit::PicCacheTest {
protected:
	// The cache belongs to the base class, so it exists before this constructor and outlives the
	// destructor below, which takes the pointer back before the cache goes.
	NewGpsPictureTest() { SetPicCache(&cache); }
	~NewGpsPictureTest() override { SetPicCache(nullptr); }
	FakeRoomHost host;
	test::RoomHostScope scope { host };
};

TEST_F(NewGpsPictureTest, TheWholeRectangleTakesTheClicks)
{
	// An 8 by 8 picture is smaller than the window, so the lower right corner tested below lies
	// outside it.
	dir.Write("menu/skins/default/Form_NewGps.bmp", testkit::SolidBmp(8, 8, { 200, 160, 40 }));
	TNewGpsForm gps;
	gps.PicIndex = cache.GetPicIndex("Form_NewGps"); // as its first drawing finds it
	// Without a found picture the corner check would prove nothing about pixels.
	ASSERT_NE(gps.PicIndex, -1);
	EXPECT_TRUE(gps.PtIn(gps.Left + 4, gps.Top + 4));
	EXPECT_TRUE(gps.PtIn(gps.Left + gps.Width - 1, gps.Top + gps.Height - 1)) << "past the picture";
	EXPECT_FALSE(gps.PtIn(gps.Left - 1, gps.Top));
	// The rectangle is half open: Top + Height - 1 is still inside, Top + Height is not.
	EXPECT_FALSE(gps.PtIn(gps.Left, gps.Top + gps.Height));
}

} // namespace
} // namespace orvel
