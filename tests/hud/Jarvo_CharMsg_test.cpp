// The chat text pane: wrapping, emote runs, the store and line limits, message texts.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "FakeChat.h"
#include "FakeHud.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/Wenki_InputBar.h"

namespace orvel {
namespace {

// A pane 52 bytes wide (416 pixels), tall enough for five rows.
struct PaneFixture : ::testing::Test {
	test::FakeHud hud;
	TJarvo_CharMsg pane;
	PaneFixture() { pane.SetBounds(0, 0, 416, 100); }
	std::string Line(int i) const { return pane.GetItem(i); }
};

TEST_F(PaneFixture, LongMessageWrapsIntoIndentedLines)
{
	EXPECT_EQ(pane.CharsPerLine, 52);
	const std::string text(130, 'a');
	EXPECT_EQ(pane.AddText(text, 2, true, 0), 3);
	ASSERT_EQ(pane.GetCount(), 3);
	EXPECT_EQ(Line(0), std::string(52, 'a'));
	EXPECT_EQ(Line(1), "    " + std::string(48, 'a'));
	EXPECT_EQ(Line(2), "    " + std::string(30, 'a'));
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(pane.LineChannel(i), 2);
		EXPECT_EQ(pane.LineMsgNo(i), 0);
	}
}

TEST_F(PaneFixture, DoubleByteCharacterAtTheWrapPointMovesWhole)
{
	// 51 single bytes, then a two-byte character that would straddle byte 52.
	const std::string big5 = "\xA4\x40";
	const std::string text = std::string(51, 'b') + big5 + "c";
	ASSERT_EQ(pane.AddText(text, 2, true, 0), 2);
	EXPECT_EQ(Line(0), std::string(51, 'b'));
	EXPECT_EQ(Line(1), "    " + big5 + "c");
}

TEST(CharMsgWrapPos, TableOfCuts)
{
	struct Case {
		std::string text;
		int max;
		int want;
	};
	const Case cases[] = {
		{ "short", 10, 5 },
		{ std::string(12, 'x'), 10, 10 },
		{ std::string(9, 'x') + "\xA4\x40" + "x", 10, 9 }, // would straddle
		{ std::string(8, 'x') + "\xA4\x40" + "x", 10, 10 }, // ends exactly at the limit
		{ "\xA4\x40\xA4\x40\xA4\x40", 5, 4 },
	};
	for (const Case &c : cases)
		EXPECT_EQ(TJarvo_CharMsg::WrapPos(c.text, c.max), c.want) << c.text;
}

TEST(CharMsgEmoteRuns, RunsKeepAtMostThreeCopies)
{
	struct Case {
		std::string text;
		bool run;
		std::string cut; // after cutting every run
	};
	const Case cases[] = {
		{ ":):):)", false, ":):):)" }, { ":):):):)", true, ":):):)" }, { ":):):):):)", true, ":):):)" },
		{ "XD:):):):)", false, "XD:):):):)" }, // the first code found is the one watched
		{ ":):) :):):)", false, ":):) :):):)" }, // a gap restarts the count
	};
	for (const Case &c : cases) {
		EXPECT_EQ(TJarvo_CharMsg::HasEmoteRun(c.text), c.run) << c.text;
		std::string t = c.text;
		while (TJarvo_CharMsg::HasEmoteRun(t))
			TJarvo_CharMsg::CutEmoteRun(t);
		EXPECT_EQ(t, c.cut) << c.text;
	}
}

TEST_F(PaneFixture, FiveEmotesBecomeThreeInTheLine)
{
	pane.AddText("Hi:D:D:D:D:D", 2, true, 0);
	EXPECT_EQ(Line(0), "Hi:D:D:D");
}

// The 101st message: a chat box keeps and shows the newest 50, the new one last; the
// separate window's pane keeps the 50 before it and shows the new one below them, so a
// rebuild there drops the new one. Rebuilding never writes the log again.
TEST_F(PaneFixture, StoreOverflowKeepsFiftyByThePanesRule)
{
	struct Case {
		bool mainBox;
		const char *firstKept, *lastKept;
		std::int32_t lines;
	} cases[] = {
		{ true, "m52", "m101", 50 },
		{ false, "m51", "m100", 51 },
	};
	for (const Case &c : cases) {
		pane.ClearAll();
		pane.MainBoxPane = c.mainBox;
		hud.log.clear();
		std::int32_t added = 0;
		for (int i = 1; i <= 101; ++i)
			added = pane.AddText("m" + std::to_string(i), 2, true, 0);
		EXPECT_EQ(added, 1) << c.mainBox;
		ASSERT_EQ(pane.Store.size(), 50u) << c.mainBox;
		EXPECT_EQ(pane.Store.front().Text, c.firstKept) << c.mainBox;
		EXPECT_EQ(pane.Store.back().Text, c.lastKept) << c.mainBox;
		ASSERT_EQ(pane.GetCount(), c.lines) << c.mainBox;
		EXPECT_EQ(Line(0), c.firstKept) << c.mainBox;
		EXPECT_EQ(Line(c.lines - 1), "m101") << c.mainBox;
		EXPECT_EQ(hud.log.size(), c.mainBox ? 101u : 0u) << c.mainBox;
	}
}

TEST_F(PaneFixture, NinetyNineLinesAtMost)
{
	for (int i = 0; i < 33; ++i)
		pane.AddText(std::string(130, 'a' + i % 26), 2, true, 0); // three lines each: 99
	ASSERT_EQ(pane.GetCount(), 99);
	pane.AddText("new", 2, true, 0);
	EXPECT_EQ(pane.GetCount(), 99);
	EXPECT_EQ(Line(98), "new");
	EXPECT_EQ(Line(0), "    " + std::string(48, 'a')); // the oldest line went
}

TEST_F(PaneFixture, FilteredPlayerTextIsDroppedButSystemTextIsNot)
{
	hud.dirty.insert("bad");
	EXPECT_EQ(pane.AddText("(Local)Bob:bad", 2, true, 77), 0);
	EXPECT_EQ(pane.GetCount(), 0);
	EXPECT_TRUE(pane.Store.empty());
	EXPECT_EQ(pane.AddText("(System):bad", 0, true, 0), 1);
}

// The separate window's panes filter the speech part of every message, the system's too.
TEST_F(PaneFixture, TheSeparateWindowsPanesFilterTheSystemsTextToo)
{
	pane.MainBoxPane = false;
	hud.dirty.insert("bad");
	EXPECT_EQ(pane.AddText("(System):bad", 0, true, 0), 0);
	EXPECT_EQ(pane.AddText("(Local)Bob:bad", 2, true, 77), 0);
	EXPECT_TRUE(pane.Store.empty());
	EXPECT_EQ(pane.AddText("(System):fine", 0, true, 0), 1);
}

TEST_F(PaneFixture, CarriageReturnBreaksWithoutIndent)
{
	EXPECT_EQ(pane.AddText("one\rtwo", 2, true, 0), 2);
	EXPECT_EQ(Line(0), "one");
	EXPECT_EQ(Line(1), "two");
}

TEST_F(PaneFixture, MessageTextDropsTagNameColonAndIndent)
{
	pane.AddText("(Local)Bob:" + std::string(60, 'z'), 2, true, 77);
	pane.AddText("(Local)Bob:next", 2, true, 77);
	ASSERT_EQ(pane.GetCount(), 3);
	EXPECT_EQ(pane.GetMessageText(1), std::string(60, 'z'));
	EXPECT_EQ(pane.GetMessageText(99), "next"); // past the end: the last line's message
}

TEST_F(PaneFixture, WideningRewrapsWithoutLoggingAgain)
{
	pane.AddText(std::string(100, 'q'), 2, true, 0);
	ASSERT_EQ(pane.GetCount(), 2);
	pane.SetBounds(0, 0, 800, 100);
	EXPECT_EQ(pane.GetCount(), 1);
	EXPECT_EQ(hud.log.size(), 1u);
}

TEST_F(PaneFixture, ChannelColoursOutsideTheTwelveAreIgnored)
{
	pane.SetChannelColor(11, 0x1234);
	pane.SetChannelColor(12, 0x5678);
	pane.SetChannelColor(-1, 0x5678);
	EXPECT_EQ(pane.ChannelColors[11], 0x1234u);
	for (TColor c : pane.ChannelColors)
		EXPECT_NE(c, 0x5678u);
}

TEST_F(PaneFixture, AMessageEndingInALeadByteWrapsWithoutReadingPastIt)
{
	const std::string text = std::string(52, 'a') + "\xA4";
	EXPECT_EQ(pane.AddText(text, 1, true, 0), 2);
	EXPECT_EQ(Line(0), std::string(52, 'a'));
	EXPECT_EQ(Line(1), "    \xA4");
}

TEST(CharMsgLineLayout, EmotesAfterTheNameAreBlankedAndPlaced)
{
	using E = ChatLineLayout::Emote;
	struct Case {
		const char *what;
		std::string text;
		std::size_t nameEnd;
		std::string shown;
		std::vector<E> emotes;
	};
	const Case cases[] = {
		{ "plain text", "hello", 0, "hello", {} },
		{ "an emote mid-line", "hi :D there", 0, "hi    there", { { 3, 6 } } },
		{ "never at the first byte", ":Dhi", 0, ":Dhi", {} },
		{ "not inside the name", "(W)XD:hi", 5, "(W)XD:hi", {} },
		{ "the same code past the name", "(W)A:bXD", 4, "(W)A:b  ", { { 6, 4 } } },
		{ "the colon ending the name is not a code's first byte", "(W)Sample:mall", 9, "(W)Sample:mall", {} },
		{ "a code right after that colon", "(W)A:XD", 4, "(W)A:  ", { { 5, 4 } } },
		{ "a double-byte character is not read as a code", "a\xA4:Db", 0, "a\xA4:Db", {} },
		{ "two emotes back to back", "a:D:S", 0, "a    ", { { 1, 6 }, { 3, 7 } } },
		{ "a lead byte at the end", "ab\xA4", 0, "ab\xA4", {} },
	};
	for (const Case &c : cases) {
		const ChatLineLayout layout = LayoutChatLine(c.text, c.nameEnd);
		EXPECT_EQ(layout.Shown, c.shown) << c.what;
		EXPECT_EQ(layout.Emotes, c.emotes) << c.what;
	}
}

TEST(CharMsgLineLayout, RowsAreLaidOutAgainWhenTheirTextOrNameEndChanges)
{
	ChatRowLayouts rows;
	EXPECT_EQ(rows.Of(1, "a :D", 0).Emotes.size(), 1u);
	EXPECT_EQ(rows.Of(0, "plain", 0).Shown, "plain");
	EXPECT_EQ(rows.Of(1, "a :D", 0).Shown, "a   ");
	EXPECT_EQ(rows.Of(1, "a :D", 4).Emotes.size(), 0u) << "the name now covers the code";
	EXPECT_EQ(rows.Of(1, "b :S", 4).Shown, "b :S");
	EXPECT_EQ(rows.Of(1, "b :S", 0).Shown, "b   ");
	EXPECT_EQ(rows.Of(0, "", 0).Shown, "");
	EXPECT_EQ(rows.Of(0, "x :D", 0).Shown, "x   ") << "a row emptied and filled again";
}

TEST(CharMsgSpeakerFigures, OnlyTaggedLinesAskForTheirSpeaker)
{
	struct FigureHud : test::FakeHud {
		std::vector<std::tuple<int, int, int, int>> figures;
		bool DrawSpeakerFigure(std::int32_t id, std::uint8_t channel, std::int32_t x, std::int32_t y, bool) override
		{
			figures.emplace_back(id, channel, x, y);
			return false;
		}
	} hud;
	TJarvo_CharMsg pane;
	pane.SetBounds(30, 0, 416, 100);
	pane.AddText("(Local)Ann:hello", 2, true, 7001);
	pane.AddText("no tag here", 3, true, 7002);
	pane.Draw();
	// The tagged line is the top row; its figure stands 10 left of the pane and 10 down.
	EXPECT_EQ(hud.figures, (std::vector<std::tuple<int, int, int, int>> { { 7001, 2, 20, 10 } }));
}

// The hovered speaker is the one whose figure the last drawing found under the pointer, the
// separate window's pointer for its panes; an emoji hovered in the bar above takes it away.
TEST(CharMsgSpeakerFigures, TheHoveredSpeakerIsTheFigureUnderThePointer)
{
	struct PointedHud : test::FakeHud {
		std::vector<bool> onChatWindow;
		bool DrawSpeakerFigure(std::int32_t id, std::uint8_t, std::int32_t, std::int32_t, bool chatWindow) override
		{
			onChatWindow.push_back(chatWindow);
			return id == pointedFigure;
		}
	} hud;
	test::FakeChat chat;
	TWenki_InputBar bar;
	TJarvo_CharMsg pane;
	pane.MainBoxPane = false;
	pane.SetBounds(30, 0, 416, 100);
	pane.AddText("(World)Ann:hi", 1, true, 7001);
	pane.AddText("(Local)Bob:yo", 2, true, 7002);
	pane.AddText("plain", 2, true, 7003);
	const struct {
		std::int32_t pointed;
		bool emojiHovered;
		std::int32_t hovered;
	} cases[] = {
		{ 7002, false, 7002 },
		{ 0, false, 0 }, // reset at each drawing
		{ 7001, true, 0 },
		{ 7003, false, 0 }, // an untagged row draws no figure
	};
	for (const auto &c : cases) {
		hud.pointedFigure = c.pointed;
		bar.EmojiHovering = c.emojiHovered;
		pane.Draw();
		EXPECT_EQ(pane.HoveredSpeaker, c.hovered) << c.pointed << " " << c.emojiHovered;
	}
	EXPECT_EQ(hud.onChatWindow, std::vector<bool>(8, true));
}

TEST_F(PaneFixture, TheSeparateWindowsPanesWriteNoChatLog)
{
	pane.MainBoxPane = false;
	pane.AddText("(World)Bob:hi", 1, true, 77);
	EXPECT_TRUE(hud.log.empty());
}

} // namespace
} // namespace orvel
