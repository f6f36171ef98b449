// The chat bars' model: recent whisper names, cycling and listing channels with the shared
// marks, the whisper target, the history, emoji insertion and the editor's emoji scan,
// the answers routed to the bars, and the switch of the chat between the two windows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeChat.h"
#include "FakeHud.h"
#include "gfx/PicCacheTestKit.h"
#include "hud/ChatShell.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/TalkMsgForm.h"
#include "hud/WenkiTalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

struct BarsFixture : ::testing::Test {
	test::FakeHud hud;
	test::FakeChat chat;
	platform::FakeClock clock { 50000 };
	std::unique_ptr<TWorldMsgForm> world = std::make_unique<TWorldMsgForm>();
	std::unique_ptr<TTalkMsgForm> main = std::make_unique<TTalkMsgForm>();
	TWenkiTalkMsgForm pane;
	TWenki_WorldMsgForm worldPane;
	TJarvo_InputBar bar;
	TWenki_InputBar second;
	net::ReceiveDispatcher dispatcher;

	BarsFixture()
	{
		platform::SetClock(&clock);
		RegisterChatReceiveRoutes(dispatcher.Registry());
		bar.ResetForWorld();
		second.ResetForWorld();
		chat.onMap = { { "Bob", 77 }, { "Cat", 88 } };
		hud.names = { { 77, "Bob" }, { 88, "Cat" } };
	}
	~BarsFixture() override { platform::SetClock(nullptr); }
	std::string LastLine() const
	{
		return main->Pane->GetCount() == 0 ? std::string {} : main->Pane->GetItem(main->Pane->GetCount() - 1);
	}
	static std::string IdRest(std::uint8_t sub, std::int32_t id)
	{
		std::string rest(1, static_cast<char>(sub));
		for (int i = 0; i < 4; ++i)
			rest.push_back(static_cast<char>((static_cast<std::uint32_t>(id) >> (8 * i)) & 0xFF));
		return rest;
	}
};

TEST_F(BarsFixture, RecentWhisperNamesKeepTheTargetLastAndTenAtMost)
{
	bar.AddRecentWhisperName("a", false); // into an empty list
	bar.AddRecentWhisperName("b", true);
	bar.AddRecentWhisperName("c", false); // a received whisper goes above the current target
	EXPECT_EQ(bar.RecentNames, (std::vector<std::string> { "a", "c", "b" }));
	bar.AddRecentWhisperName("a", true); // a known name as current moves to the end
	bar.AddRecentWhisperName("c", false); // a known name otherwise stays
	EXPECT_EQ(bar.RecentNames, (std::vector<std::string> { "c", "b", "a" }));
	for (char n = 'd'; n <= 'k'; ++n)
		bar.AddRecentWhisperName(std::string(1, n), true);
	ASSERT_EQ(bar.RecentNames.size(), 10u); // the eleventh pushed the oldest out
	EXPECT_EQ(bar.RecentNames.front(), "b");
	bar.RemoveRecentWhisperName("e");
	EXPECT_EQ(bar.RecentNames.size(), 9u);
	EXPECT_EQ(bar.RecentPanel->Height, 20 * 9 + 12);
	EXPECT_EQ(bar.RecentPanel->Top, -(20 * 9 + 12));
}

TEST_F(BarsFixture, CyclingTheChannelButton)
{
	struct Case {
		std::uint8_t from;
		std::uint8_t party;
		std::uint8_t to;
	};
	const Case cases[] = {
		{ 1, 0, 2 },
		{ 2, 0, 3 },
		{ 3, 0, 2 }, // team without a party falls back to local
		{ 3, 1, 4 },
		{ 5, 0, 1 },
		{ 6, 0, 6 }, // alliance and game master do not cycle
		{ 7, 0, 7 },
	};
	for (const Case &c : cases) {
		chat.party = c.party;
		chat.guild = chat.alliance = 1;
		bar.SelectChannel(c.from);
		if (c.from == 7) bar.Channel = 7, ChatInputLogic::ChannelChosen = {}, ChatInputLogic::ChannelChosen[7] = true;
		bar.CycleChannel();
		EXPECT_EQ(bar.Channel, c.to) << int(c.from);
	}
	chat.party = 0;
	bar.SelectChannel(3);
	bar.CycleChannel();
	EXPECT_EQ(LastLine(), "(Reminder): Team chat requires Party");
}

// The channel button is placed every frame and keeps the picture it found: against the
// cache's look-up of the channel's picture after each change.
struct ChannelPictureFixture : testkit::PicCacheTest {
	test::FakeHud hud;
	test::FakeChat chat;
	platform::FakeClock clock { 50000 };
	TJarvo_InputBar bar;
	ChannelPictureFixture()
	{
		platform::SetClock(&clock);
		SetPicCache(&cache);
		for (const int n : { 1, 2 })
			dir.Write("pic/" + ChannelPicture(static_cast<std::uint8_t>(n)) + ".bmp", testkit::PatternBmp(2, 2));
		Register(1);
		Register(2);
	}
	~ChannelPictureFixture() override
	{
		SetPicCache(nullptr);
		platform::SetClock(nullptr);
	}
	void Register(std::uint8_t n) { cache.LoadPicFile("pic\\", ChannelPicture(n), 0, true); }
};

TEST_F(ChannelPictureFixture, TheChannelButtonFollowsTheChannelAndTheCache)
{
	std::uint8_t channel = 1;
	struct Step {
		const char *what;
		std::function<void()> change;
	};
	const Step steps[] = {
		{ "first shown", [] {} },
		{ "another channel", [&] { channel = 2; } },
		{ "registered again in another order",
		    [&] {
		        cache.FreeAllPics();
		        Register(2);
		        Register(1);
		    } },
		{ "released", [&] { cache.FreePicData(cache.GetPicIndex(ChannelPicture(2))); } },
		{ "back to the first", [&] { channel = 1; } },
	};
	for (const Step &step : steps) {
		SCOPED_TRACE(step.what);
		step.change();
		for (int frame = 0; frame < 2; ++frame) {
			bar.Channel = channel;
			bar.Draw();
			bar.ChannelButton->Draw();
			EXPECT_EQ(bar.ChannelButton->PicName, ChannelPicture(channel));
			EXPECT_EQ(bar.ChannelButton->PicIndex, cache.GetPicIndex(ChannelPicture(channel)));
		}
	}
}

TEST_F(BarsFixture, TheChannelMarksAreSharedByBothBars)
{
	second.SetWhisperTarget(77);
	EXPECT_EQ(second.Channel, 3);
	bar.FillChannelList();
	EXPECT_EQ(std::vector<int>(ChatInputLogic::ChannelListOf.begin() + 1, ChatInputLogic::ChannelListOf.end()),
	    (std::vector<int> { 1, 2, 4, 5, 6 })); // the main bar no longer offers whisper
	bar.ChooseListedChannel(1);
	EXPECT_TRUE(ChatInputLogic::ChannelChosen[1]);
	EXPECT_FALSE(ChatInputLogic::ChannelChosen[3]);
}

TEST_F(BarsFixture, WhisperTargets)
{
	bar.SetWhisperTarget(chat.playerId);
	EXPECT_EQ(bar.WhisperTarget, 0); // never oneself
	bar.SetWhisperTarget(150);
	EXPECT_EQ(bar.Channel, 7); // a game master is spoken to on the game-master channel
	bar.SetWhisperTarget(77);
	EXPECT_EQ(bar.Channel, 3);
	EXPECT_EQ(bar.NameEditor->Text, "Bob");
	EXPECT_EQ(LastLine(), "Whisper <<Bob>>");
	EXPECT_EQ(bar.RecentNames.back(), "Bob");
	// The separate bar writes its line into its pane only, and ignores its current target
	// even with the name box emptied.
	const std::int32_t mainLines = main->Pane->GetCount();
	second.SetWhisperTarget(88);
	EXPECT_EQ(pane.Lines->GetItem(pane.Lines->GetCount() - 1), "Whisper <<Cat>>");
	EXPECT_EQ(main->Pane->GetCount(), mainLines);
	second.NameEditor->Clear();
	second.SetWhisperTarget(88);
	EXPECT_TRUE(second.NameEditor->Text.empty());
	// A name pressed in the pane whispers without the line.
	pane.NameHit = true;
	const std::int32_t paneLines = pane.Lines->GetCount();
	second.SetWhisperTarget(77);
	EXPECT_EQ(pane.Lines->GetCount(), paneLines);
}

TEST_F(BarsFixture, ResolvingAWhisperName)
{
	struct Case {
		std::string name;
		std::int32_t target;
		std::string line;
	};
	chat.socialLoaded = true;
	chat.friends["Dee"] = { 90, true };
	const Case cases[] = {
		{ "", 0, "Can't whisper" },
		{ "Cat", 88, "Whisper <<Cat>>" },
		{ "Dee", 0, "Player offline" },
		{ "Zed", 0, "<<Unable to whisper>>" },
	};
	for (const Case &c : cases) {
		bar.WhisperTarget = 0;
		bar.NameEditor->SetText(c.name);
		bar.ResolveWhisperName();
		EXPECT_EQ(bar.WhisperTarget, c.target) << c.name;
		EXPECT_EQ(LastLine(), c.line) << c.name;
	}
}

TEST_F(BarsFixture, HistoryStepsBackAndWrapsToTheOldest)
{
	for (const char *line : { "one", "two", "three" })
		bar.Editor->SetText(line), bar.SendChat();
	const char *expected[] = { "two", "one", "three" };
	for (const char *want : expected) {
		bar.HistoryPrev();
		EXPECT_EQ(bar.Editor->Text, want);
	}
	bar.HistoryNext();
	EXPECT_EQ(bar.Editor->Text, "one");
	for (int i = 0; i < 12; ++i)
		bar.Editor->SetText("l" + std::to_string(i)), bar.SendChat();
	EXPECT_EQ(bar.History.size(), 10u);
	EXPECT_EQ(bar.History.front(), "l2");
	// After a world entry the history starts anew.
	bar.ResetForWorld();
	bar.Editor->SetText("after"), bar.SendChat();
	EXPECT_TRUE(bar.Editor->Text.empty());
	bar.HistoryPrev();
	EXPECT_EQ(bar.Editor->Text, "after");
}

TEST_F(BarsFixture, AnEmojiNeedsTwoCharactersLeft)
{
	bar.Editor->SetText(std::string(59, 'x'));
	EXPECT_FALSE(bar.InsertEmoji(12));
	bar.Editor->SetText(std::string(58, 'x'));
	EXPECT_TRUE(bar.InsertEmoji(12));
	EXPECT_EQ(bar.Editor->Text, std::string(58, 'x') + ":)");
}

// Both bars put an emoji where their target points: the mail window's text, their own
// line or the furniture mailbox's letter; the bar's own line must still have two
// characters left, whichever the target. While the panel is open the target follows the
// keyboard: the bar's line, else the mail window's text.
TEST_F(BarsFixture, AnEmojiGoesToTheTargetOfEitherBar)
{
	for (ChatInputLogic *logic : { static_cast<ChatInputLogic *>(&bar), static_cast<ChatInputLogic *>(&second) }) {
		struct Case {
			std::int32_t target;
			std::size_t typed; // characters already in the bar's line
			std::string mail, line, letter;
		} cases[] = {
			{ 1, 0, ":)", "", "" },
			{ 2, 0, "", ":)", "" },
			{ 3, 0, "", "", ":)" },
			{ 1, 59, "", std::string(59, 'x'), "" },
			{ 3, 58, "", std::string(58, 'x'), ":)" },
		};
		for (const Case &c : cases) {
			chat.mailTyped.clear();
			chat.furnitureTyped.clear();
			logic->EditorBox().SetText(std::string(c.typed, 'x'));
			logic->EmojiTarget = c.target;
			logic->InsertEmoji(12);
			EXPECT_EQ(chat.mailTyped, c.mail) << c.target << " " << c.typed;
			EXPECT_EQ(logic->EditorBox().Text, c.line) << c.target << " " << c.typed;
			EXPECT_EQ(chat.furnitureTyped, c.letter) << c.target << " " << c.typed;
		}
		logic->EmojiTarget = 3;
		chat.mailFocused = true;
		logic->FollowEmojiFocus();
		EXPECT_EQ(logic->EmojiTarget, 1);
		chat.mailFocused = false;
		logic->EditorBox().Focused = true;
		logic->FollowEmojiFocus();
		EXPECT_EQ(logic->EmojiTarget, 2);
		logic->EditorBox().Focused = false;
		logic->EmojiTarget = 3;
		logic->FollowEmojiFocus();
		EXPECT_EQ(logic->EmojiTarget, 3) << "neither holds the keyboard: the target stays";
	}
}

TEST(EmojiScan, CodesPassDoubleByteCharactersAndStopAtALeadByteEnding)
{
	struct Case {
		std::string text;
		std::vector<std::size_t> at;
	};
	const Case cases[] = {
		{ ":):)", { 0, 2 } },
		{ "\xA4::)", { 2 } }, // the double-byte character ends at byte 2
		{ "a:)\xA4", { 1 } }, // a lead byte ends the text
		{ "\xA4", {} },
		{ ":::)", { 2 } },
	};
	for (const Case &c : cases) {
		std::vector<std::size_t> got;
		for (const EmojiHit &hit : EmojiHits(c.text))
			got.push_back(hit.Pos);
		EXPECT_EQ(got, c.at) << c.text;
	}
}

TEST_F(BarsFixture, AnswersRoutedToTheBars)
{
	// 2/8 starts the system block on both bars.
	dispatcher.ReceiveMessage(2, std::string(1, '\x08'));
	EXPECT_TRUE(bar.SystemBlock);
	EXPECT_TRUE(second.SystemBlock);
	// Kinds 5, 8 and 39 make the bar closable; 43 moves it off the alliance channel.
	for (const std::uint8_t kind : { 5, 8, 39 }) {
		bar.SetClosable(0);
		dispatcher.ReceiveMessage(kind, std::string(1, '\x01'));
		EXPECT_EQ(bar.ClosableFlag, 1) << int(kind);
	}
	chat.alliance = 1;
	bar.SelectChannel(6);
	dispatcher.ReceiveMessage(43, std::string(1, '\x01'));
	EXPECT_EQ(bar.Channel, 2);
	dispatcher.ReceiveMessage(11, std::string(1, '\x01'));
	EXPECT_EQ(bar.FightFlag, 1);
}

TEST_F(BarsFixture, OnlyAnArrivedMailBlinksTheBarInUse)
{
	struct Case {
		std::uint8_t kind, sub;
		bool separate, blinks;
	};
	const Case cases[] = {
		{ 14, 1, false, true }, // friend mail
		{ 39, 5, true, true }, // guild mail, on the separate window's bar
		{ 14, 5, false, false }, // the friend list at sign-in
		{ 14, 8, false, false },
		{ 39, 1, false, false },
		{ 39, 2, false, false }, // guild information
		{ 39, 8, false, false }, // member changes
	};
	for (const Case &c : cases) {
		bar.StopNoticeBlink();
		second.StopNoticeBlink();
		chat.shown = c.separate;
		dispatcher.ReceiveMessage(c.kind, std::string(1, static_cast<char>(c.sub)));
		const ChatInputLogic &inUse = c.separate ? static_cast<ChatInputLogic &>(second) : bar;
		const ChatInputLogic &other = c.separate ? static_cast<ChatInputLogic &>(bar) : second;
		EXPECT_EQ(inUse.Blinking, c.blinks) << int(c.kind) << "/" << int(c.sub);
		EXPECT_FALSE(other.Blinking) << int(c.kind) << "/" << int(c.sub);
	}
}

TEST_F(BarsFixture, WhisperPartnerOfflineOnEitherBar)
{
	bar.SetWhisperTarget(77);
	dispatcher.ReceiveMessage(1, IdRest(1, 77));
	EXPECT_EQ(LastLine(), "WhisperBob offline");
	EXPECT_EQ(bar.WhisperTarget, 0);
	EXPECT_TRUE(bar.NameEditor->Text.empty());
	EXPECT_TRUE(bar.RecentNames.empty());
	// The separate bar takes it only for its current partner.
	chat.shown = true;
	second.SetWhisperTarget(88);
	second.AddRecentWhisperName("Bob", false);
	dispatcher.ReceiveMessage(1, IdRest(1, 77));
	EXPECT_EQ(second.WhisperTarget, 88);
	EXPECT_EQ(second.RecentNames.size(), 2u);
	dispatcher.ReceiveMessage(1, IdRest(1, 88));
	EXPECT_EQ(second.WhisperTarget, 0);
	EXPECT_EQ(LastLine(), "WhisperCat offline");
	EXPECT_EQ(second.RecentNames, std::vector<std::string> { "Bob" });
}

TEST_F(BarsFixture, TheSwitchCarriesTheChatBetweenTheWindowsAndBack)
{
	main->FormMode = 1;
	bar.SetWhisperTarget(77);
	bar.Editor->SetText("half typed");
	bar.StartNoticeBlink();
	bar.SwitchMsgForm();
	EXPECT_TRUE(chat.shown);
	EXPECT_EQ(main->FormMode, 2);
	EXPECT_TRUE(pane.Visible);
	EXPECT_TRUE(second.Visible);
	EXPECT_EQ(second.Editor->Text, "half typed");
	EXPECT_EQ(second.NameEditor->Text, "Bob");
	EXPECT_EQ(second.Channel, 3);
	EXPECT_TRUE(second.Blinking);
	EXPECT_FALSE(bar.Blinking);
	EXPECT_EQ(ChatBarInUse(), static_cast<ChatInputLogic *>(&second));
	second.Editor->SetText("typed there");
	bar.SwitchMsgForm();
	EXPECT_FALSE(chat.shown);
	EXPECT_EQ(main->FormMode, 1);
	EXPECT_FALSE(second.Visible);
	EXPECT_EQ(bar.Editor->Text, "typed there");
	EXPECT_EQ(bar.Channel, 3);
	EXPECT_EQ(ChatBarInUse(), static_cast<ChatInputLogic *>(&bar));
}

TEST_F(BarsFixture, FullScreenKeepsTheChatInTheMainWindow)
{
	struct FullScreen : test::FakeChat {
		bool WindowedGame() const override { return false; }
	} full;
	bar.SwitchMsgForm();
	EXPECT_FALSE(full.shown);
	EXPECT_NE(main->FormMode, 2);
}

TEST_F(BarsFixture, TheArchiveButtonSwitchesTheChatArchive)
{
	second.ToggleChatArchive();
	EXPECT_EQ(second.ArchiveButton->Hint, "Chat archive:on");
	EXPECT_EQ(main->Pane->GetItem(main->Pane->GetCount() - 2), "(System):Chat archive:on");
	EXPECT_EQ(LastLine(), "(System):File path: user\\chat\\");
	second.ToggleChatArchive();
	EXPECT_EQ(second.ArchiveButton->Hint, "Chat archive:off");
	EXPECT_EQ(LastLine(), "(System):Chat archive:off");
}

} // namespace
} // namespace orvel
