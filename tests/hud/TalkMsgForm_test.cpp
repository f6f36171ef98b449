// The chat boxes: line texts by channel and speaker, the world split, announcements and
// the ticker on the fake clock, the scroll lock, modes, and the "[Talk]" layout.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FakeHud.h"
#include "hud/OptionsFile.h"
#include "hud/TalkMsgForm.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {
namespace {

struct ChatFixture : ::testing::Test {
	test::FakeHud hud;
	std::unique_ptr<TWorldMsgForm> world = std::make_unique<TWorldMsgForm>();
	std::unique_ptr<TTalkMsgForm> main = std::make_unique<TTalkMsgForm>();
	ChatFixture() { hud.names[77] = "Bob"; }
	std::string Last(const TTalkMsgForm &box) const
	{
		const auto &lines = box.Pane->GetLines();
		return lines.empty() ? std::string {} : lines.back().Text;
	}
	std::uint8_t LastChannel(const TTalkMsgForm &box) const { return box.Pane->LineChannel(box.Pane->GetCount() - 1); }
};

TEST_F(ChatFixture, LineTextByChannelAndSpeaker)
{
	struct Case {
		std::int32_t speaker;
		std::uint8_t channel;
		std::string want;
		std::uint8_t colour;
	};
	const Case cases[] = {
		{ 0, 0, "(System):Hello", 0 },
		{ 77, 0, "Hello", 0 },
		{ 77, 1, "(World)Bob:Hello", 1 },
		{ 77, 2, "(Local)Bob:Hello", 2 },
		{ 77, 3, "(Whisp)Bob:Hello", 3 },
		{ 77, 4, "(GM)Bob:Hello", 4 },
		{ 77, 5, "(Team)Bob:Hello", 5 },
		{ 77, 6, "(Guild)Bob:Hello", 6 },
		{ 77, 7, "Hello", 7 },
		{ 77, 8, "Bob", 8 },
		{ 77, 10, "Hello", 10 },
		{ 150, 1, "Cupid150 Yells:Hello", 4 }, // a game-master id
		{ 150, 3, "(GM)Cupid150Whisper:Hello", 4 },
		{ 1000, 2, "(Local)Me:Hello", 2 },
	};
	for (const Case &c : cases) {
		main->AddMessage(c.speaker, "Hello", c.channel);
		EXPECT_EQ(Last(*main), c.want) << int(c.channel) << " from " << c.speaker;
		EXPECT_EQ(LastChannel(*main), c.colour) << c.want;
	}
	EXPECT_EQ(hud.whispers, std::vector<std::string> { "Bob" });
}

TEST_F(ChatFixture, OwnWorldLineWithTheChatItemSaysAll)
{
	hud.chatItem = 3;
	main->AddMessage(1000, "hi", 1);
	EXPECT_EQ(Last(*main), "(All)Me:hi");
}

TEST_F(ChatFixture, OwnLocalLineOnTheAllChatMapIsAWorldLine)
{
	hud.map = 23100;
	main->AddMessage(1000, "hi", 2);
	EXPECT_EQ(Last(*main), "(World)Me:hi");
	EXPECT_EQ(LastChannel(*main), 1);
}

TEST_F(ChatFixture, BlockedSpeakerAndCongratulations)
{
	hud.blocked.insert(77);
	main->AddMessage(77, "hi", 2);
	EXPECT_EQ(main->Pane->GetCount(), 0);
	main->AddMessage(0, "Congratulations you won", 0);
	EXPECT_TRUE(main->CongratsShown);
}

TEST_F(ChatFixture, ColourChannelPastTheTwelveColoursIsDropped)
{
	main->AddMessage(77, "x", 12);
	main->AddMessage(77, "x", 2, 12);
	EXPECT_EQ(main->Pane->GetCount(), 0);
	main->AddMessage(77, "x", 10, 1); // a notice in world colour
	EXPECT_EQ(LastChannel(*main), 1);
}

TEST_F(ChatFixture, WorldSplitRoutesSystemWorldAndAnnouncements)
{
	main->ToggleWorldSplit();
	ASSERT_TRUE(main->WorldMsg);
	for (std::uint8_t channel : { 0, 1, 11 })
		main->AddMessage(77, "w", channel);
	for (std::uint8_t channel : { 5, 6 })
		main->AddMessage(77, "m", channel);
	EXPECT_EQ(world->Pane->GetCount(), 3);
	ASSERT_EQ(main->Pane->GetCount(), 2);
	EXPECT_EQ(main->Pane->GetItem(0), "(Team)Bob:m");
	main->ToggleWorldSplit();
	main->AddMessage(77, "back", 1);
	EXPECT_EQ(Last(*main), "(World)Bob:back");
}

TEST_F(ChatFixture, AnnouncementInPartsAndTheTicker)
{
	main->AddMessage(0, "first ", 11, -1, true);
	main->AddMessage(0, "second ", 11, -1, true);
	main->AddMessage(0, "third#end", 11, -1, true);
	ASSERT_EQ(main->Pane->GetCount(), 3);
	EXPECT_EQ(main->Pane->GetItem(0), "(Announce):first ");
	EXPECT_EQ(main->Pane->GetItem(2), "third"); // shown without its end mark
	ASSERT_EQ(main->TickerList.size(), 1u);
	EXPECT_EQ(main->TickerList.front(), "(Announce):first second third");
	// Only the very first announcement carries the tag.
	main->AddMessage(0, "later#end", 11);
	EXPECT_EQ(Last(*main), "later");
	EXPECT_EQ(main->TickerList.size(), 1u); // without ToTicker

	// The ticker starts with 60 spaces and steps every 100 ms on the clock it is given;
	// below 51 bytes the text comes in one byte a step.
	main->TickerStep(1000);
	EXPECT_EQ(main->TickerText.size(), 59u);
	main->TickerStep(1050);
	EXPECT_EQ(main->TickerText.size(), 59u); // too early
	for (std::uint32_t t = 1101; t < 1101 + 100 * 10; t += 101)
		main->TickerStep(t);
	EXPECT_EQ(main->TickerText, std::string(49, ' ') + "(A");
}

TEST_F(ChatFixture, TickerBringsInTheTextOnceTheLineIsShortEnough)
{
	main->TickerList.push_back("ABC");
	std::uint32_t t = 0;
	for (int i = 0; i < 14; ++i)
		main->TickerStep(t += 101); // 60 spaces down to 50, the first row of 422 pixels
	EXPECT_EQ(main->TickerText, std::string(46, ' ') + "ABC");
}

TEST_F(ChatFixture, LockKeepsTheViewUntilTheOwnPlayerSpeaks)
{
	for (int i = 0; i < 10; ++i)
		main->AddMessage(77, "line", 2);
	main->Pane->ScrollTo(0);
	main->ToggleLock();
	ASSERT_TRUE(main->Locked);
	main->AddMessage(77, "other", 2);
	EXPECT_EQ(main->Pane->TopIndex, 0);
	main->AddMessage(1000, "own", 2);
	EXPECT_FALSE(main->Locked);
	EXPECT_EQ(main->Pane->TopIndex, main->Pane->GetCount() - main->Pane->VisibleRows);
}

TEST_F(ChatFixture, ModeButtonCycles)
{
	const std::pair<std::uint8_t, std::uint8_t> steps[] = { { 1, 3 }, { 3, 0 }, { 0, 1 }, { 2, 0 } };
	for (auto [from, to] : steps) {
		main->FormMode = from;
		main->CycleFormMode();
		EXPECT_EQ(main->FormMode, to) << int(from);
	}
	main->FormMode = 3;
	main->Relayout();
	EXPECT_FALSE(main->Pane->Visible);
	EXPECT_FALSE(main->ScrollBar->Visible);
	EXPECT_FALSE(main->BtnUp->Visible);
}

// Garbled bytes where a layout stood: no section marker, three lines no owner wrote and one
// key of another owner that survived.
const std::string kGarbled = std::string("\x8F\x01[Ta\xE3k]\r\n\xA4\xA4=3\r\nFormMode\r\n") + "musicOn=1\r\n";

struct LayoutFixture : ChatFixture {
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	std::string Name(std::string_view tail = ".dat") const { return OptionsFileName(hud.playerId, tail); }
	void WriteFile(std::string_view text, std::string_view tail = ".dat") const
	{
		std::string name = Name(tail);
		for (char &c : name)
			if (c == '\\') c = '/';
		dir.Write(name, text);
	}
	static std::string Layout(std::string_view user, std::string_view mode)
	{
		return "[System]\r\nmusicOn=1\r\n[Talk]\r\nUser=" + std::string(user) + "\r\nFormMode=" + std::string(mode)
		    + "\r\nFormPositionX=10\r\nFormPositionY=300\r\nFormSizeW=400\r\nFormSizeH=120\r\nBackGroundNo=1\r\n"
		      "MsgChannel=5\r\nReSizeX=384\r\nReSizeY=0\r\nWorldMsg=1\r\n";
	}
};

TEST_F(LayoutFixture, LoadTakesTheLayoutAndSendsReady)
{
	WriteFile(Layout("1000", "0"));
	main->LoadLayout();
	EXPECT_EQ(main->FormMode, 0);
	EXPECT_EQ(main->Left, 10);
	EXPECT_EQ(main->Width, 400);
	EXPECT_TRUE(main->WorldMsg);
	EXPECT_EQ(hud.InputChannel(), 2);
	EXPECT_EQ(hud.sent, (std::vector<std::tuple<int, int, int>> { { 23, 77, 0 } }));
	// No world-box file: the world box sits directly above the main box, as wide.
	EXPECT_EQ(world->Left, main->Left);
	EXPECT_EQ(world->Width, main->Width);
	EXPECT_EQ(world->Top + world->Height, main->Top);
}

TEST_F(LayoutFixture, FilesTheLoadIgnores)
{
	struct Case {
		const char *what;
		std::string text;
		std::string logged; // the damaged-file line; none for a file that never held a layout
	};
	const std::string damaged = "saved file " + Name() + " is damaged: ";
	const Case cases[] = {
		{ "another player's", Layout("999", "0"), damaged + "kept the layout as it was (another player's file)" },
		{ "no section", "User=1000\r\nFormMode=0\r\n", "" },
		{ "a key missing", "[Talk]\r\nUser=1000\r\nFormMode=0\r\n",
		    damaged + "kept what was read before \"FormPositionX\" (missing or empty)" },
		{ "a key empty", "[Talk]\r\nUser=1000\r\nFormMode=0\r\nFormPositionX=\r\n",
		    damaged + "kept what was read before \"FormPositionX\" (missing or empty)" },
		{ "garbled", kGarbled, damaged + "3 unreadable lines: kept the layout as it was, the next save writes it anew" },
	};
	for (const Case &c : cases) {
		WriteFile(c.text);
		main->FormMode = 1;
		main->Width = 473;
		hud.sent.clear();
		test::LogCapture log;
		main->LoadLayout();
		EXPECT_EQ(main->Width, 473) << c.what;
		EXPECT_TRUE(hud.sent.empty()) << c.what;
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.logged)) << c.what;
	}
	// The world box's file: it takes the main box's layout instead, and says so.
	const std::string worldDamaged = "saved file " + Name("_2.dat") + " is damaged: took the main box's layout ";
	const Case worldCases[] = {
		{ "another player's", Layout("999", "0"), worldDamaged + "(another player's file)" },
		{ "a key missing", "[Talk]\r\nUser=1000\r\nFormMode=0\r\nFormPositionX=7\r\n",
		    worldDamaged + "(\"FormPositionY\" missing or empty)" },
	};
	for (const Case &c : worldCases) {
		WriteFile(c.text, "_2.dat");
		main->Left = 40;
		main->Top = 400;
		main->Width = 473;
		main->BackGroundNo = 3;
		world->Left = 5;
		world->BackGroundNo = 0;
		test::LogCapture log;
		world->LoadLayout();
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.logged)) << c.what;
		EXPECT_EQ(world->Left, 40) << c.what;
		EXPECT_EQ(world->Width, main->Width) << c.what;
		EXPECT_EQ(world->FormMode, main->FormMode) << c.what;
		EXPECT_EQ(world->BackGroundNo, main->BackGroundNo) << c.what;
		EXPECT_LT(world->Top, 400) << c.what; // above the main box
	}
}

TEST_F(LayoutFixture, BadValueGivesTheDefaultLayout)
{
	// A mode that is no byte, and sizes far off any screen (a box that large would take
	// every frame to draw).
	std::string huge = Layout("1000", "0");
	huge.replace(huge.find("FormSizeW=400"), 13, "FormSizeW=2000000000");
	std::string farHandle = Layout("1000", "0");
	farHandle.replace(farHandle.find("ReSizeX=384"), 11, "ReSizeX=99999");
	for (const std::string &text : { Layout("1000", "300"), huge, farHandle }) {
		WriteFile(text);
		main->FormMode = 0;
		main->Width = 300;
		hud.sent.clear();
		test::LogCapture log;
		main->LoadLayout();
		EXPECT_EQ(log.Take(),
		    std::vector<std::string> {
		        "saved file " + Name() + " is damaged: took the default layout (a value is no number in its range)" });
		EXPECT_EQ(main->FormMode, 1);
		EXPECT_EQ(main->Width, 512); // the default handle place (496) sets the width
		EXPECT_EQ(main->Left, 0);
		EXPECT_FALSE(main->WorldMsg);
		EXPECT_EQ(hud.sent.size(), 1u);
	}
}

// Without a file the first save makes it empty, the second writes the section with the
// defaults, the third the box's layout; the world box's file has no "WorldMsg".
TEST_F(LayoutFixture, SavesFromNoFileWriteEmptyThenDefaultsThenTheLayout)
{
	const std::string defaults = "[Talk]\r\nUser=1000\r\nFormMode=1\r\nFormPositionX=0\r\nFormPositionY=475\r\n"
	                             "FormSizeW=520\r\nFormSizeH=100\r\nBackGroundNo=0\r\nMsgChannel=2\r\nReSizeX=496\r\n"
	                             "ReSizeY=2\r\n";
	struct Case {
		bool worldBox;
		std::string tail, defaults;
	} cases[] = {
		{ false, ".dat", defaults + "WorldMsg=0\r\n" },
		{ true, "_2.dat", defaults },
	};
	for (const Case &c : cases) {
		TTalkMsgForm &box = c.worldBox ? static_cast<TTalkMsgForm &>(*world) : *main;
		std::string name = Name(c.tail);
		for (char &ch : name)
			if (ch == '\\') ch = '/';
		box.FormMode = 0;
		box.Left = 30;
		box.Width = 500;
		box.SaveLayout();
		EXPECT_EQ(dir.Read(name), "") << c.tail;
		box.SaveLayout();
		EXPECT_EQ(dir.Read(name), c.defaults) << c.tail;
		box.SaveLayout();
		const std::optional<TOptionsFile> file = TOptionsFile::Read(Name(c.tail));
		ASSERT_TRUE(file) << c.tail;
		EXPECT_EQ(file->Value("FormMode"), "0") << c.tail;
		EXPECT_EQ(file->Value("FormPositionX"), "30") << c.tail;
		EXPECT_EQ(file->Value("FormSizeW"), "500") << c.tail;
		EXPECT_EQ(file->Value("WorldMsg").has_value(), !c.worldBox) << c.tail;
	}
}

// The save after a garbled file writes it anew: the readable lines and a fresh section.
TEST_F(LayoutFixture, SaveAfterAGarbledFileWritesItAnew)
{
	main->SaveLayout();
	main->SaveLayout();
	const std::string fresh = dir.Read("user/save1000.dat");
	WriteFile(kGarbled);
	main->SaveLayout();
	EXPECT_EQ(dir.Read("user/save1000.dat"), "musicOn=1\r\n" + fresh);
	test::LogCapture log;
	main->LoadLayout();
	EXPECT_TRUE(log.Take().empty());
}

TEST_F(LayoutFixture, SaveKeepsOtherOwnersKeysAndCorrectsTheUser)
{
	WriteFile(Layout("999", "0") + "emotion=3\r\n");
	WriteFile("", "_2.dat"); // saved once already: this save writes the defaults
	main->SaveLayout();
	world->SaveLayout();
	const std::optional<TOptionsFile> file = TOptionsFile::Read(Name());
	ASSERT_TRUE(file);
	EXPECT_EQ(file->Value("User"), "1000");
	EXPECT_EQ(file->Value("musicOn"), "1");
	EXPECT_EQ(file->Value("emotion"), "3");
	EXPECT_EQ(file->Value("FormMode"), "1");
	const std::optional<TOptionsFile> second = TOptionsFile::Read(Name("_2.dat"));
	ASSERT_TRUE(second);
	EXPECT_FALSE(second->Value("WorldMsg")); // the world box has no split of its own
	EXPECT_EQ(second->Value("ReSizeY"), "2");
}

} // namespace
} // namespace orvel
