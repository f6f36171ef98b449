// The main interface's received routes through the dispatcher: chat by sub-code into the
// chat boxes past the channel switches, announcements to the world box while the split is
// on, the hot-key records and the hooks on kinds 13 and 23/17.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FakeHud.h"
#include "hud/HudStart.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Lorvi_ChannelForm.h"
#include "hud/TalkMsgForm.h"
#include "hud/Zello_FuncBtnForm.h"
#include "net/Kestu_Connect_Recv.h"

namespace orvel {
namespace {

// Builds what follows the kind byte of a chat message: the sub-code, the sender as four bytes with
// the lowest first, then the text with no length or end mark. Sub 1, sender 9 and "x" give 01 09
// 00 00 00 78. The cast to unsigned keeps the shifts free of sign bits.
std::string ChatRest(std::uint8_t sub, std::int32_t sender, std::string_view text)
{
	std::string rest(1, static_cast<char>(sub));
	for (int i = 0; i < 4; ++i)
		rest.push_back(static_cast<char>((static_cast<std::uint32_t>(sender) >> (8 * i)) & 0xFF));
	return rest + std::string(text);
}

// Members are built in the order written, so the fake interface and the boxes exist before the
// constructor registers the routes, and the fake outlives the windows. Each test gets a new
// fixture, so a switch or blacklist entry set in one does not reach another.
struct RoutesFixture : ::testing::Test {
	test::FakeHud hud;
	net::ReceiveDispatcher dispatcher;
	std::unique_ptr<TWorldMsgForm> world = std::make_unique<TWorldMsgForm>();
	std::unique_ptr<TTalkMsgForm> main = std::make_unique<TTalkMsgForm>();
	TLorvi_ChannelForm channels;
	RoutesFixture()
	{
		RegisterHudReceiveRoutes(dispatcher.Registry());
		hud.names[9] = "Ann";
	}
	std::string Last(const TTalkMsgForm &box) const
	{
		// An empty box gives an empty string, so a dropped line fails as a plain mismatch and
		// index -1 is not read.
		return box.Pane->GetCount() == 0 ? std::string {} : box.Pane->GetItem(box.Pane->GetCount() - 1);
	}
};

TEST_F(RoutesFixture, ChatSubCodesToChannels)
{
	struct Case {
		std::uint8_t sub;
		std::string want;
	};
	const Case cases[] = {
		{ 1, "(World)Ann:x" },
		{ 2, "(Local)Ann:x" },
		{ 3, "(Whisp)Ann:x" },
		{ 4, "(GM)Ann:x" },
		{ 5, "(Team)Ann:x" },
		{ 6, "(Guild)Ann:x" },
		{ 7, "x" },
		{ 17, "x" },
	};
	for (const Case &c : cases) {
		dispatcher.ReceiveMessage(2, ChatRest(c.sub, 9, "x"));
		EXPECT_EQ(Last(*main), c.want) << int(c.sub);
	}
}

TEST_F(RoutesFixture, TheBlacklistIsAskedByNameOrByIdAndDropsListedSenders)
{
	// Sub 6 is asked by id and the other asked sub-codes by name. Subs 4 and 17 are not asked at
	// all, so their byName value is not checked.
	struct Case {
		std::uint8_t sub;
		bool asked, byName;
	} cases[] = { { 1, true, true }, { 2, true, true }, { 3, true, true }, { 4, false, false }, { 5, true, true },
		{ 6, true, false }, { 7, true, true }, { 17, false, false } };
	for (const Case &c : cases) {
		hud.blacklistAsked.clear();
		dispatcher.ReceiveMessage(2, ChatRest(c.sub, 9, "x"));
		ASSERT_EQ(hud.blacklistAsked.size(), c.asked ? 1u : 0u) << int(c.sub);
		if (c.asked) {
			EXPECT_EQ(hud.blacklistAsked[0], (std::pair<std::int32_t, bool> { 9, c.byName })) << int(c.sub);
		}
	}
	// The loop above has already filled the box, so the later checks compare with this count and
	// not with zero. Subs 2 and 6 cover the question by name and the one by id.
	const std::int32_t before = main->Pane->GetCount();
	hud.blacklisted.insert(9);
	dispatcher.ReceiveMessage(2, ChatRest(2, 9, "dropped"));
	dispatcher.ReceiveMessage(2, ChatRest(6, 9, "dropped"));
	EXPECT_EQ(main->Pane->GetCount(), before);
	dispatcher.ReceiveMessage(2, ChatRest(4, 9, "gm passes"));
	EXPECT_EQ(main->Pane->GetCount(), before + 1);
}

TEST_F(RoutesFixture, SwitchedOffChannelsDropTheirLines)
{
	channels.SwitchClick(0); // local
	dispatcher.ReceiveMessage(2, ChatRest(2, 9, "dropped"));
	EXPECT_EQ(main->Pane->GetCount(), 0);
	dispatcher.ReceiveMessage(2, ChatRest(4, 9, "gm passes"));
	EXPECT_EQ(main->Pane->GetCount(), 1);
}

// A game master (id 100..500, folded) hears world chat only with the headphones on; other
// channels and other players are not touched.
TEST_F(RoutesFixture, AGameMasterHearsWorldChatOnlyWithTheHeadphonesOn)
{
	// 4500150 folds to 150, inside 100..500. The count of one below is the local line alone. Id 42
	// lies under 100, so it hears world chat without the headphones.
	hud.playerId = 4500150;
	dispatcher.ReceiveMessage(2, ChatRest(1, 9, "dropped"));
	dispatcher.ReceiveMessage(2, ChatRest(2, 9, "local"));
	EXPECT_EQ(main->Pane->GetCount(), 1);
	hud.headphones = true;
	dispatcher.ReceiveMessage(2, ChatRest(1, 9, "heard"));
	EXPECT_EQ(Last(*main), "(World)Ann:heard");
	hud.headphones = false;
	hud.playerId = 42;
	dispatcher.ReceiveMessage(2, ChatRest(1, 9, "developer"));
	EXPECT_EQ(Last(*main), "(World)Ann:developer");
}

TEST_F(RoutesFixture, AnnouncementsGoToTheWorldBoxWhileSplitAndFeedTheTicker)
{
	main->ToggleWorldSplit();
	// The box shows the text only up to the '#', so "news#end" arrives as "news".
	dispatcher.ReceiveMessage(2, ChatRest(11, 0, "news#end"));
	EXPECT_EQ(main->Pane->GetCount(), 0);
	EXPECT_EQ(Last(*world), "(Announce):news");
	ASSERT_EQ(main->TickerList.size(), 1u); // the ticker is the main box's
	dispatcher.ReceiveMessage(2, ChatRest(1, 9, "w"));
	EXPECT_EQ(Last(*world), "(World)Ann:w");
	dispatcher.ReceiveMessage(2, ChatRest(5, 9, "t"));
	EXPECT_EQ(Last(*main), "(Team)Ann:t");
}

TEST_F(RoutesFixture, ShortChatBodyReadsAsZerosAndAnEmptyText)
{
	// The explicit length sends just sub 2 and one byte of the sender. That lone 01 is not read as
	// sender 1: the speaker is 0 and the name stays empty.
	dispatcher.ReceiveMessage(2, std::string("\x02\x01", 2));
	ASSERT_EQ(main->Pane->GetCount(), 1);
	EXPECT_EQ(Last(*main), "(Local):");
	EXPECT_EQ(main->Pane->LineSpeaker(0), 0);
}

TEST_F(RoutesFixture, HotKeysTeamModeAndTheHeadsetSwitch)
{
	TJarvo_HotKeyForm bar;
	TZello_FuncBtnForm funcs;
	hud.bag[7] = 0;
	hud.items[7] = { "Herb", 3 };
	// The braces make a string of six bytes, so the zero inside it does not end it. The last byte
	// is the slot: item 7 lands in slot 4.
	dispatcher.ReceiveMessage(40, std::string { 1, 1, 7, 0, 1, 4 });
	EXPECT_EQ(bar.SlotIcons[4]->ItemId, 7);
	dispatcher.ReceiveMessage(40, std::string { 2, 1, 7, 0, 1, 5 }); // other sub-codes are not the bar's
	EXPECT_EQ(bar.SlotIcons[5]->ItemId, 0);
	funcs.TeamMode = 2;
	dispatcher.ReceiveMessage(13, std::string { 2, 1 });
	EXPECT_EQ(funcs.TeamMode, 1);
	channels.SwitchOn[4] = false;
	dispatcher.ReceiveMessage(23, std::string { 17 });
	EXPECT_FALSE(channels.SwitchOn[4]); // not on the headset map
	hud.map = kHeadsetMap;
	dispatcher.ReceiveMessage(23, std::string { 17 });
	EXPECT_TRUE(channels.SwitchOn[4]);
}

} // namespace
} // namespace orvel
