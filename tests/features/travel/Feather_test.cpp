// The feather's target list and choice, its message entry's request and the server's
// answers.
#include "features/travel/TGodFeatherForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/travel/RoomFakes.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

using test::FakeRoomHost;
using test::RoomSent;

// The two windows work as a pair, with slot and recipient kept in the feather window and the text
// in the entry, and both are registered in their globals. The player, id 7, is also among the
// world's players, so the tests can see that one's own name is left out.
class FeatherTest : public ::testing::Test {
protected:
	FeatherTest()
	    : scope(host)
	{
		GodFeatherForm = &feather;
		EnterMsgForm = &entry;
		host.player.id = 7;
		host.player.name = "Sample";
		host.bag[3] = kFeatherItem;
		host.worldPlayers = { { 7, "Sample" }, { 20, "Echo" }, { 21, "Ally" } };
	}
	~FeatherTest() override
	{
		// Cleared before the two members are destroyed, so the globals don't point to dead
		// windows.
		GodFeatherForm = nullptr;
		EnterMsgForm = nullptr;
	}
	std::vector<std::string> Rows() const
	{
		std::vector<std::string> rows;
		for (std::int32_t i = 0; i < feather.PlayerList->GetCount(); ++i) rows.push_back(feather.PlayerList->GetItem(i));
		return rows;
	}
	void Reply(const std::string &payload)
	{
		net::BodyReader body(23, payload);
		feather.HandleReply(body);
	}
	// Builds a delivery: 255, the mode, the sender's and the recipient's ids in four bytes each,
	// and the text up to the end of the body.
	static std::string Delivered(std::uint8_t mode, std::int32_t from, std::int32_t to, std::string_view text)
	{
		return base::ByteWriter().U8(255).U8(mode).I32(from).I32(to).Bytes(text).Take();
	}

	FakeRoomHost host;
	test::RoomHostScope scope;
	TGodFeatherForm feather;
	TEnterMsgForm entry;
};

// The team gives Echo, and its own id 7 and the 0 are skipped. The friends give Echo again, which
// isn't repeated, and Faraway, who is listed though not among the world's players. The guild adds
// Ally and skips the player and id 0. Filters 1, 2 and 3 stand for these three sources in that
// order.
TEST_F(FeatherTest, ListsEachReachablePlayerOnceByFilter)
{
	host.teamIds = { 20, 7, 0 };
	host.friendNames = { "Echo", "Faraway" };
	host.guildMembers = { { 7, "Sample" }, { 21, "Ally" }, { 0, "Nobody" } };
	struct Case {
		std::array<std::uint8_t, 4> filters;
		std::vector<std::string> rows;
	};
	const Case cases[] = {
		{ { 0, 1, 1, 1 }, { "Echo", "Faraway", "Ally" } },
		{ { 0, 1, 0, 0 }, { "Echo" } },
		{ { 0, 0, 1, 0 }, { "Echo", "Faraway" } },
		{ { 0, 0, 0, 1 }, { "Ally" } },
		{ { 0, 0, 0, 0 }, {} },
	};
	for (const Case &c : cases) {
		feather.FilterOn = c.filters;
		feather.RefreshList();
		EXPECT_EQ(Rows(), c.rows);
	}
	// The check box turns its filter and the list over.
	feather.FilterClick(3);
	EXPECT_EQ(Rows(), std::vector<std::string> { "Ally" });
}

// With the status window at 300 the list goes to its left, 228 lower, at 72. From 210 that would
// give -18, so it goes to the right edge instead: 210 + 380 = 590. The top is taken over
// unchanged.
TEST_F(FeatherTest, OpensBesideTheStatusWindow)
{
	struct Case {
		RoomWindowRect equip;
		std::int32_t left, top;
	};
	const Case cases[] = { { { 300, 66, 380, 468 }, 72, 66 }, { { 210, 40, 380, 468 }, 590, 40 } };
	for (const Case &c : cases) {
		host.rects["Jarvo_EquipForm2"] = c.equip;
		feather.OpenForItem(3);
		EXPECT_EQ(feather.Left, c.left);
		EXPECT_EQ(feather.Top, c.top);
		EXPECT_TRUE(feather.Visible);
	}
	feather.Hide();
	// A slot past the 50 of the bag neither opens the window nor replaces the slot remembered
	// before.
	feather.OpenForItem(51);
	EXPECT_FALSE(feather.Visible);
	EXPECT_EQ(feather.ItemSlot, 3);
}

// Battle, a moved item and a missing slot stop the choice without a word, while a bad name gets a
// notice. A valid choice swaps the windows: the list closes and the entry opens. In the other
// cases the list stays open and the target stays 0.
TEST_F(FeatherTest, ChoosingARecipient)
{
	struct Case {
		const char *what;
		std::function<void(FakeRoomHost &, TGodFeatherForm &)> set;
		std::string name;
		const char *notice; // nullptr: nothing said
		std::int32_t target;
	};
	const std::vector<Case> cases = {
		{ "online", [](FakeRoomHost &, TGodFeatherForm &) {}, "Echo", nullptr, 20 },
		{ "in battle", [](FakeRoomHost &h, TGodFeatherForm &) { h.player.inBattle = true; }, "Echo", nullptr, 0 },
		{ "item moved away", [](FakeRoomHost &h, TGodFeatherForm &) { h.bag[3] = 2001; }, "Echo", nullptr, 0 },
		{ "no slot", [](FakeRoomHost &, TGodFeatherForm &f) { f.ItemSlot = 0; }, "Echo", nullptr, 0 },
		{ "empty name", [](FakeRoomHost &, TGodFeatherForm &) {}, "", "Enter obj name", 0 },
		{ "oneself", [](FakeRoomHost &, TGodFeatherForm &) {}, "Sample", "Can't use", 0 },
		{ "offline", [](FakeRoomHost &, TGodFeatherForm &) {}, "Faraway", "No player with such name online", 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.notices.clear();
		host.player.inBattle = false;
		host.bag[3] = kFeatherItem;
		feather.TargetId = 0;
		feather.ItemSlot = 3;
		feather.Show();
		entry.Hide();
		// Runs after the reset above, so each case differs from a working choice in its own
		// condition alone.
		c.set(host, feather);
		feather.ChooseTarget(c.name);
		EXPECT_EQ(feather.TargetId, c.target);
		EXPECT_EQ(host.NoticeTexts(), c.notice ? std::vector<std::string> { c.notice } : std::vector<std::string> {});
		EXPECT_EQ(entry.Visible, c.target != 0);
		EXPECT_EQ(feather.Visible, c.target == 0);
	}
}

// Friends are listed by name even when offline, so the double click has to check again. Its notice
// is not the one that a typed offline name gets.
TEST_F(FeatherTest, AnOfflineFriendInTheListIsNotChosen)
{
	host.friendNames = { "Faraway" };
	feather.OpenForItem(3);
	feather.PlayerList->OnDblClick(0);
	EXPECT_EQ(host.notices, (std::vector<std::pair<std::string, std::int32_t>> { { "This player offline", 1500 } }));
	EXPECT_FALSE(entry.Visible);
}

TEST_F(FeatherTest, TheMessageGoesOutWithItsTrimmedLength)
{
	feather.ItemSlot = 3;
	feather.TargetId = 20;
	entry.MessageMemo->AddLine("abc");
	std::string sentBody;
	// Copies the body at the moment of sending, so the check doesn't depend on what the entry does
	// with it afterwards.
	host.onSend = [&] { sentBody = entry.RequestBody; };
	entry.OkButton->OnMouseUp();
	EXPECT_EQ(host.sent, (std::vector<RoomSent> { { 23, 156, 0 } }));
	// The body is the slot, the recipient, the length and the text. The length is 3, without the
	// line break, yet the text still carries its "\r\n", so five bytes follow a length of 3.
	EXPECT_EQ(sentBody, base::ByteWriter().U8(3).I32(20).U8(3).Bytes("abc\r\n").Take());
	EXPECT_TRUE(host.featherPending);
	EXPECT_FALSE(entry.Visible);
	EXPECT_EQ(entry.MessageText(), "\r\n");
	// A request under way: OK does nothing until the answer.
	entry.SendMessageClick();
	EXPECT_EQ(host.sent.size(), 1u);
	// The answer names the player as the sender. It ends the waiting and frees the slot, so
	// another feather can be used.
	Reply(Delivered(1, 7, 20, "hi"));
	EXPECT_FALSE(host.featherPending);
	EXPECT_EQ(feather.ItemSlot, 0);
	EXPECT_EQ(host.chat, std::vector<std::string> { "SamplegotEchosayhi" });
}

// Without a recipient nothing is said, so the single notice comes from the refused words. That
// refusal keeps the text, so the user can correct it, and closing then frees the slot.
TEST_F(FeatherTest, EntryRefusals)
{
	feather.ItemSlot = 3;
	entry.SendMessageClick(); // no recipient
	feather.TargetId = 20;
	host.dirtyText = true;
	entry.MessageMemo->AddLine("bad");
	entry.SendMessageClick();
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Don't swear!" });
	EXPECT_EQ(entry.MessageText(), "bad\r\n");
	host.dirtyText = false;
	entry.CloseButton->OnMouseUp();
	EXPECT_EQ(feather.ItemSlot, 0);
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(FeatherTest, EntryButtons)
{
	// Both close buttons hide, empty the message and free the feather's slot; Clear only empties.
	struct Case {
		const char *what;
		// A pointer to a member, so that one loop can press three different buttons of the same
		// entry.
		TJarvo_FixedButton *TEnterMsgForm::*button;
		bool staysOpen;
		std::int32_t slotAfter;
	};
	const Case cases[] = { { "clear", &TEnterMsgForm::ClearButton, true, 3 }, { "close", &TEnterMsgForm::CloseButton, false, 0 },
		{ "small close", &TEnterMsgForm::SmallCloseButton, false, 0 } };
	for (const Case &c : cases) {
		feather.ItemSlot = 3;
		entry.Show();
		entry.MessageMemo->AddLine("abc");
		(entry.*c.button)->OnMouseUp();
		EXPECT_EQ(entry.MessageText(), "\r\n") << c.what;
		EXPECT_EQ(entry.Visible, c.staysOpen) << c.what;
		EXPECT_EQ(feather.ItemSlot, c.slotAfter) << c.what;
	}
	EXPECT_TRUE(host.sent.empty());
}

// The letters run from a to u. The twentieth is t, so u is dropped.
TEST_F(FeatherTest, TheMemoTakesTwentyCharacters)
{
	for (int k = 0; k < 21; ++k) entry.MessageMemo->CharInput(static_cast<std::uint16_t>('a' + k));
	EXPECT_EQ(entry.MessageText(), "abcdefghijklmnopqrst\r\n");
}

// A refusal, mode 0, frees the slot and ends the waiting whatever its reason, even one without a
// notice such as 9. A delivery in mode 2 leaves both alone. The flower falls on the recipient, if
// that is the player or someone on the map: 99 is neither and gets none. A body cut off after its
// first byte changes nothing.
TEST_F(FeatherTest, ServerAnswers)
{
	host.mapCharacters = { { 20, "Echo" } };
	struct Case {
		const char *what;
		std::string payload;
		std::vector<std::string> notices, chat;
		std::vector<std::int32_t> flowers;
		bool freed;
	};
	const Case cases[] = {
		{ "blacklisted", std::string { char(255), char(0), char(1) }, { "You've been blacklisted" }, {}, {}, true },
		{ "illegal words", std::string { char(255), char(0), char(4) }, { "Illegal words in message" }, {}, {}, true },
		{ "other reason", std::string { char(255), char(0), char(9) }, {}, {}, {}, true },
		{ "to me", Delivered(2, 20, 7, "yo"), {}, { "EchogotSamplesayyo" }, { 7 }, false },
		{ "to a neighbour", Delivered(2, 7, 20, "yo"), {}, {}, { 20 }, false },
		{ "recipient elsewhere", Delivered(2, 7, 99, "yo"), {}, {}, {}, false },
		{ "other mode", Delivered(3, 7, 20, "yo"), {}, {}, {}, false },
		{ "cut short", std::string { char(255) }, {}, {}, {}, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.notices.clear();
		host.chat.clear();
		host.flowers.clear();
		// Slot and waiting flag are set again for each case, since a case that frees them would
		// otherwise decide the result of the next.
		feather.ItemSlot = 3;
		host.featherPending = true;
		Reply(c.payload);
		EXPECT_EQ(host.NoticeTexts(), c.notices);
		EXPECT_EQ(host.chat, c.chat);
		EXPECT_EQ(host.flowers, c.flowers);
		EXPECT_EQ(feather.ItemSlot == 0, c.freed);
		EXPECT_EQ(!host.featherPending, c.freed);
	}
}

} // namespace
} // namespace orvel
