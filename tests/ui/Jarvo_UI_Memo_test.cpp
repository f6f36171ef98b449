// Tests of the multi-line memo: wrapping of Big5 text into display lines, the letter
// wrap, typed bytes at the wrap edge, the byte limit, the editing and caret keys,
// scrolling by wheel and scroll bar, and the emoticon pictures and caret it draws.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "UiTestKit.h"
#include "support/Big5Text.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {
namespace {

using test::Zhong;

// A memo 25 bytes wide showing 4 lines.
struct MemoFixture {
	explicit MemoFixture(TJarvo_Memo &memo)
	    : m(memo)
	{
		// One of the 26 cells of 8 pixels is not used for text, which is why the tests expect cuts
		// at 25 bytes.
		m.SetBounds(0, 0, 26 * 8, 4 * 20);
	}
	// A two-byte character arrives as two separate calls, lead byte first, as the memo must cope
	// with when typed into.
	void Type(const std::string &bytes)
	{
		for (char c : bytes)
			m.CharInput(static_cast<std::uint8_t>(c));
	}
	void Key(std::uint16_t vk, int times = 1)
	{
		for (int i = 0; i < times; ++i) {
			// A fresh copy for each press keeps the repeats alike, whatever KeyDown does to the
			// variable it is handed.
			std::uint16_t k = vk;
			m.KeyDown(k, 0);
		}
	}
	// Not owned: the memo has to be declared before the fixture and outlive it.
	TJarvo_Memo &m;
};

std::string A(int n) { return std::string(static_cast<std::size_t>(n), 'a'); }

struct WrapCase {
	const char *Name;
	std::string Paragraph;
	std::vector<std::string> Lines;
};

class MemoWrap : public ::testing::TestWithParam<WrapCase> { };

TEST_P(MemoWrap, AddLineCutsIntoDisplayLines)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	memo.AddLine(GetParam().Paragraph);
	EXPECT_EQ(memo.Lines, GetParam().Lines);
	// LineCount is a field of its own beside Lines, so the two must be kept in step.
	EXPECT_EQ(memo.LineCount, static_cast<std::int32_t>(GetParam().Lines.size()));
}

// AddLine ends its paragraph with a break of its own. The 25-byte row shows that this break, met
// right after a full line, opens no empty line. Two breaks in a row do: "cd\r\ref" holds two
// carriage returns and then "ef".
INSTANTIATE_TEST_SUITE_P(Cases, MemoWrap,
    ::testing::Values(WrapCase { "Plain", A(30), { A(25), A(5) } },
        // A two-byte character whose first byte would be the 25th moves whole.
        WrapCase { "PairAtTheEdgeMovesWhole", A(24) + Zhong + "b", { A(24), Zhong + "b" } },
        WrapCase { "PairEndingAtTheEdgeStays", A(23) + Zhong + "b", { A(23) + Zhong, "b" } },
        WrapCase { "BreakRightAfterAFullLine", A(25), { A(25) } },
        WrapCase { "BreaksInside", "ab\rcd\r\ref", { "ab", "cd", "", "ef" } }),
    [](const ::testing::TestParamInfo<WrapCase> &info) { return std::string(info.param.Name); });

TEST(Memo, AddLineShowsTheMemoFromItsFirstLineAgain)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	for (int i = 0; i < 8; ++i)
		memo.AddLine("line");
	// Moved away from 0 by hand so that the reset done by AddLine can be seen.
	memo.TopLine = 3;
	memo.CaretRow = 2;
	memo.AddLine("more");
	EXPECT_EQ(memo.LineCount, 9);
	EXPECT_EQ(memo.TopLine, 0);
	EXPECT_EQ(memo.CaretRow, 0);
	std::string full;
	for (int i = 0; i < 8; ++i)
		full += "line\r";
	// Each AddLine leaves one carriage return at the end of its text, the last one included, but
	// no empty display line appears for it.
	EXPECT_EQ(memo.FullText, full + "more\r");
	EXPECT_EQ(memo.Lines.back(), "more");
}

TEST(Memo, LetterWrapNarrowsFromTheSeventhLine)
{
	std::string letter;
	for (int i = 0; i < 8; ++i)
		letter += A(20) + (i < 7 ? "\r" : "");
	TLetterMemo lettermemo;
	MemoFixture lf(lettermemo);
	lettermemo.AppendLine(letter);
	// The first six lines take 25 bytes, so 20 fit. From the seventh the limit is 17, and
	// paragraphs seven and eight each split into 17 and 3, giving ten lines instead of eight.
	const std::vector<std::string> narrow { A(20), A(20), A(20), A(20), A(20), A(20), A(17), A(3), A(17), A(3) };
	EXPECT_EQ(lettermemo.Lines, narrow);
	TJarvo_Memo plain;
	MemoFixture pf(plain);
	plain.AddLine(letter);
	EXPECT_EQ(plain.LineCount, 8);
}

TEST(Memo, AddWrappedTextIndentsContinuations)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	memo.AddWrappedText(A(60), true);
	// The memo starts with one empty display line, and the cut lines follow it.
	const std::vector<std::string> want { "", A(25), "    " + A(21), "    " + A(14) };
	EXPECT_EQ(memo.Lines, want);
	// Wrapped text lives in Lines and AddedTexts and not in FullText, so code that reads FullText
	// does not see it.
	EXPECT_TRUE(memo.FullText.empty());
	memo.AddWrappedText("x\ry", true);
	EXPECT_EQ(memo.Lines.back(), "y") << "a line ended by a break indents nothing";
	EXPECT_EQ(memo.AddedTexts.size(), 2u);
}

TEST(Memo, TypingAtTheWrapEdgeNeverSplitsACharacter)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	f.Type(A(24) + Zhong);
	// The pair would need columns 25 and 26, so both bytes go down together although they were
	// typed one at a time.
	EXPECT_EQ(memo.Lines, (std::vector<std::string> { A(24), Zhong }));
	EXPECT_EQ(memo.CaretRow, 1);
	EXPECT_EQ(memo.CaretCol, 2);
	f.Type("b");
	// A wrap exists in Lines alone: FullText gets no break where the display line ends.
	EXPECT_EQ(memo.FullText, A(24) + Zhong + "b");
}

TEST(Memo, InsertingPushesAPairWholeOntoTheNextLine)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	f.Type(A(23) + Zhong);
	// 23 + 2 bytes fill the line exactly, so the next byte typed in front has to push something
	// out.
	EXPECT_EQ(memo.LineCount, 1);
	f.Key(platform::VK_HOME);
	f.Type("x");
	// With "x" the line would be 26 bytes. Moving one byte would split the pair, so the first line
	// ends at 24 bytes instead.
	EXPECT_EQ(memo.Lines, (std::vector<std::string> { "x" + A(23), Zhong }));
	// The caret stays behind the typed byte and does not follow the text that moved.
	EXPECT_EQ(memo.CaretRow, 0);
	EXPECT_EQ(memo.CaretCol, 1);
}

TEST(Memo, OverwriteReplacesAWholeCharacter)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	f.Type("a" + Zhong + "b");
	f.Key(platform::VK_HOME);
	f.Key(platform::VK_RIGHT);
	// Insert switches typing to overwriting. The caret is now between "a" and the pair.
	f.Key(platform::VK_INSERT);
	f.Type("x");
	// One typed byte takes the place of two. Replacing a single byte would leave a stray trail
	// byte before "b".
	EXPECT_EQ(memo.FullText, "axb");
}

struct LimitCase {
	const char *Name;
	// 0 refuses input altogether and 1 stands for no limit; 40 is a count of bytes without the
	// line breaks.
	std::int32_t MaxChars;
	std::string Typed;
	// Presses Return after the typing, to show that a full memo refuses a break as well, even
	// though breaks are not counted.
	bool ReturnAtEnd;
	std::string FullText;
};

class MemoLimit : public ::testing::TestWithParam<LimitCase> { };

TEST_P(MemoLimit, DisplayBytesStopTyping)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	memo.MaxChars = GetParam().MaxChars;
	for (char c : GetParam().Typed) {
		// A break is sent as the Return key, since typed characters and keys enter the memo by
		// different methods.
		if (c == '\r')
			f.Key(platform::VK_RETURN);
		else
			f.Type(std::string(1, c));
	}
	if (GetParam().ReturnAtEnd) f.Key(platform::VK_RETURN);
	EXPECT_EQ(memo.FullText, GetParam().FullText);
}

// In the second row "ab" uses 2 of the 40 bytes and the break none, so 38 of the next 40 letters
// get in. In the first, 45 letters are cut to 40 and the Return leaves no carriage return behind.
INSTANTIATE_TEST_SUITE_P(Cases, MemoLimit,
    ::testing::Values(LimitCase { "StopsAt40", 40, A(45), true, A(40) },
        LimitCase { "BreaksNotCounted", 40, "ab\r" + A(40), false, "ab\r" + A(38) },
        LimitCase { "OneMeansNoLimit", 1, A(100), false, A(100) }, LimitCase { "ZeroRefusesAll", 0, "ab", true, "" }),
    [](const ::testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.Name); });

TEST(Memo, BackspaceJoinsParagraphsButOnlyMovesOverAWrap)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	memo.AddLine("abc");
	memo.AddLine("def");
	f.Key(platform::VK_DOWN);
	// The caret is at column 0 of the second paragraph, so what goes is the carriage return that
	// ends the first.
	f.Key(platform::VK_BACK);
	EXPECT_EQ(memo.FullText, "abcdef\r");
	EXPECT_EQ(memo.Lines.front(), "abcdef");
	EXPECT_EQ(memo.CaretRow, 0);
	// The caret lands on the seam, between "abc" and "def".
	EXPECT_EQ(memo.CaretCol, 3);

	memo.Clear(false);
	memo.AddLine(A(30));
	f.Key(platform::VK_DOWN);
	f.Key(platform::VK_HOME);
	// 30 letters show as 25 and 5. No byte stands between those two lines, so Backspace has
	// nothing to remove and just steps to the end of the line above.
	f.Key(platform::VK_BACK);
	EXPECT_EQ(memo.FullText, A(30) + "\r") << "nothing is deleted at a wrap";
	EXPECT_EQ(memo.CaretRow, 0);
	EXPECT_EQ(memo.CaretCol, 25);
}

TEST(Memo, LeftAndBackspaceTakeAnEmoticonWhole)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	memo.AddLine("ab:)");
	f.Key(platform::VK_END);
	f.Key(platform::VK_LEFT);
	// From column 4 the caret jumps over both bytes of ":)" at once.
	EXPECT_EQ(memo.CaretCol, 2);
	f.Key(platform::VK_END);
	f.Key(platform::VK_BACK);
	EXPECT_EQ(memo.FullText, "ab\r");
	// "@|" made of a two-byte character's trail byte and the next byte is no code.
	memo.Clear(false);
	memo.AddLine("\xA4\x40|");
	f.Key(platform::VK_END);
	f.Key(platform::VK_LEFT);
	// The "|" is passed as a single byte, and the next step passes the pair. Testing the bytes
	// alone, without knowing where characters start, would jump from 3 to 1, into the middle of
	// the pair.
	EXPECT_EQ(memo.CaretCol, 2);
	f.Key(platform::VK_LEFT);
	EXPECT_EQ(memo.CaretCol, 0);
}

TEST(Memo, UpAndDownKeepTheColumnOffTwoByteCharacters)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	memo.AddLine("a" + Zhong + "bc");
	memo.AddLine("defg");
	f.Key(platform::VK_DOWN);
	f.Key(platform::VK_END);
	// Column 2 of "defg" lies between the two bytes of the pair in the line above.
	f.Key(platform::VK_LEFT, 2);
	EXPECT_EQ(memo.CaretCol, 2);
	f.Key(platform::VK_UP);
	EXPECT_EQ(memo.CaretCol, 3) << "the column steps past the pair it fell into";
	f.Key(platform::VK_DOWN);
	f.Key(platform::VK_DOWN);
	// The text ends in a carriage return, yet the second Down finds no third line to go to.
	EXPECT_EQ(memo.CaretRow, 1) << "no line after the last";
}

TEST(Memo, RightAtALineEndGoesToTheNextLineWithoutScrolling)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	for (int i = 0; i < 6; ++i)
		memo.AddLine("xy");
	f.Key(platform::VK_DOWN, 3);
	// The Right key has to start from the last shown row, or the step past it would not be tested.
	ASSERT_EQ(memo.CaretRow, memo.VisibleLines - 1);
	f.Key(platform::VK_END);
	f.Key(platform::VK_RIGHT);
	EXPECT_EQ(memo.CaretCol, 0);
	EXPECT_EQ(memo.CaretRow, memo.VisibleLines) << "past the last shown row";
	EXPECT_EQ(memo.TopLine, 0) << "the shown lines do not move";
	// CurLine must be the text of the line the caret moved to, even though that line is below the
	// view.
	EXPECT_EQ(memo.CurLine, "xy");
}

TEST(Memo, WheelStopsBeforeTheLastLineAndReportsTheEnd)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	for (int i = 0; i < 10; ++i)
		memo.AddLine("line");
	int ends = 0;
	memo.OnScrollEnd = [&] { ++ends; };
	bool handled = false;
	for (int i = 0; i < 8; ++i)
		memo.MouseWheelDown(0, {}, handled);
	// Ten lines with four shown could scroll to 6, but the wheel stops at 5. Five of the eight
	// turns move the view and the other three each report the end.
	EXPECT_EQ(memo.TopLine, 5);
	EXPECT_EQ(ends, 3);
	memo.MouseWheelUp(0, {}, handled);
	EXPECT_EQ(memo.TopLine, 4);
	// Dragging the scroll bar brings the last line into view.
	TJarvo_ScrollButton bar;
	memo.SetScrollBar(&bar);
	// 10 - 4 = 6 is the top line that shows the last line, one further than the wheel goes.
	// TopLine is checked after a Paint.
	bar.SetPosition(6);
	TJarvo_HInputDevice router;
	memo.Paint(router);
	EXPECT_EQ(memo.TopLine, 6);
}

TEST(Memo, SetTextPutsTheCaretAtTheEndOfTheGivenText)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	std::vector<std::uint16_t> keys;
	memo.OnKeyDown = [&](std::uint16_t key) { keys.push_back(key); };
	f.Type("hello");
	ASSERT_EQ(memo.CaretCol, 5);
	// SetText moves the caret to the length of the text it is given and leaves FullText alone.
	// Callers that want new text need another method.
	memo.SetText("");
	EXPECT_EQ(memo.CaretCol, 0);
	EXPECT_EQ(memo.FullText, "hello") << "the text itself stays";
	memo.SetText("abc");
	EXPECT_EQ(memo.CaretCol, 3);
	// Each SetText reports one End key to the handler, while the five typed letters report none.
	EXPECT_EQ(keys, (std::vector<std::uint16_t> { platform::VK_END, platform::VK_END }));
}

TEST(Memo, ReadOnlyMovesTheCaretButEditsNothing)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	memo.AddLine("abc");
	memo.ReadOnly = true;
	int keys = 0;
	memo.OnKeyDown = [&](std::uint16_t) { ++keys; };
	f.Key(platform::VK_END);
	f.Key(platform::VK_LEFT);
	EXPECT_EQ(memo.CaretCol, 2);
	f.Type("x");
	f.Key(platform::VK_BACK);
	f.Key(platform::VK_DELETE);
	f.Key(platform::VK_RETURN);
	EXPECT_EQ(memo.FullText, "abc\r");
	// End and Left are reported. The three editing keys are not, so a handler cannot count on
	// seeing them in a read-only memo.
	EXPECT_EQ(keys, 2);
}

TEST(Memo, EmoticonPicturesAlternateEverySevenFrames)
{
	TJarvo_Memo memo;
	MemoFixture f(memo);
	memo.ShowEmoticons = true;
	memo.AddLine(":)");
	for (int i = 0; i < 6; ++i)
		memo.Draw();
	// The count is of Draw calls, not of time: six leave the first picture and the seventh turns
	// to the second.
	EXPECT_EQ(memo.EmoticonPhase, 0);
	memo.Draw();
	EXPECT_EQ(memo.EmoticonPhase, 1);
}


// The memo drawn on the frame's back buffer: the emoticon pictures over its text and its
// caret, at 100, 50 with the 8 x 18 cell (lines 20 pixels apart).
class MemoDraw : public uitest::UiFrameTest {
protected:
	MemoDraw()
	{
		// Each of the two frames has its own colour, so one pixel tells which is drawn.
		StripPic("icon_expre_5", 16, 16, { uitest::Red, uitest::Blue }); // "XD"
		SolidPic("inputCursor", 3, 18, uitest::Yellow); // the memo looks its caret up when made
		memo.emplace();
		memo->SetBounds(100, 50, 26 * 8, 4 * 20);
	}
	// Optional because a plain member would be built before the constructor's body registers the
	// caret picture that the memo looks up.
	std::optional<TJarvo_Memo> memo;
};

TEST_F(MemoDraw, EmoticonCodesShowAsPicturesUnlessTheMemoIsABulletin)
{
	struct Case {
		const char *what;
		const char *line2;
		bool show;
		const char *style;
		int pictureX; // the picture's left, 0 for none
	} cases[] = {
		{ "a code after one byte", "aXD", true, "NormalMemo", 108 },
		{ "the code's first byte ends a two-byte character", "\xA4XD", true, "NormalMemo", 0 },
		{ "a bulletin shows the code as text", "aXD", true, "BulletinMemo", 0 },
		{ "pictures off", "aXD", false, "NormalMemo", 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		ClearBack();
		memo->Clear(false);
		// A line above pushes the picture down to rows 70 to 85, which leaves room to check that
		// nothing is drawn at row 69.
		memo->AddLine("b");
		memo->AddLine(c.line2);
		memo->ShowEmoticons = c.show;
		memo->StyleText = c.style;
		memo->Draw();
		// The first, a middle and the last column of a 16-pixel picture that starts at 108.
		for (int x : { 108, 116, 123 }) {
			const bool drawn = c.pictureX != 0 && x >= c.pictureX && x < c.pictureX + 16;
			EXPECT_EQ(At(x, 70) == uitest::Red, drawn) << x; // the second line's top row
			EXPECT_EQ(At(x, 85) == uitest::Red, drawn) << x;
		}
		EXPECT_NE(At(108, 86), uitest::Red); // 16 rows high
		EXPECT_NE(At(108, 69), uitest::Red);
	}
	// Every 7th frame the pictures take their second row.
	memo->ShowEmoticons = true;
	memo->StyleText = "NormalMemo";
	memo->Clear(false);
	memo->AddLine("b");
	memo->AddLine("aXD");
	// The cases above have already advanced the counter, so it is reset to make the seventh frame
	// below really the seventh.
	memo->EmoticonFrame = 0;
	memo->EmoticonPhase = 0;
	for (int frame = 1; frame <= 7; ++frame) {
		ClearBack();
		memo->Draw();
		// The change shows in the very draw that completes the count, not in the one after it.
		EXPECT_EQ(At(110, 75), frame < 7 ? uitest::Red : uitest::Blue) << frame;
	}
}

TEST_F(MemoDraw, TheCaretBlinksAtItsCellOnlyInAFocusedWritableMemo)
{
	memo->AddLine("abc");
	memo->AddLine("de");
	std::uint16_t down = platform::VK_DOWN, end = platform::VK_END;
	memo->KeyDown(down, 0);
	memo->KeyDown(end, 0); // row 1, column 2
	struct Case {
		const char *what;
		bool focused, readOnly;
		bool drawn;
	} cases[] = {
		{ "focused", true, false, true },
		{ "not focused", false, false, false },
		{ "read-only", true, true, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		ClearBack();
		memo->Focused = c.focused;
		memo->ReadOnly = c.readOnly;
		// Set anew for each case because the previous Draw has changed the blink state. Hidden
		// plus an expired blink time makes this draw turn the caret on.
		memo->CaretVisible = false;
		memo->BlinkTime = 0; // long past: this frame shows the caret
		SetFrameTime(100000);
		memo->Draw();
		// At 100 + 2 x 8 - 1, 50 + 1 x 20: three pixels wide, a cell high.
		EXPECT_EQ(At(115, 70) == uitest::Yellow, c.drawn);
		EXPECT_EQ(At(117, 87) == uitest::Yellow, c.drawn);
		EXPECT_NE(At(118, 70), uitest::Yellow);
		EXPECT_NE(At(115, 88), uitest::Yellow);
	}
	// It blinks: 300 ms later it stays, past that it goes.
	memo->Focused = true;
	// The last case left the memo read-only. Its frame at 100000 still ran the blink without
	// drawing the caret, which is why the 300 ms are counted from there.
	memo->ReadOnly = false;
	SetFrameTime(100300);
	ClearBack();
	memo->Draw();
	EXPECT_EQ(At(115, 70), uitest::Yellow);
	// The limit itself still belongs to the shown phase, so one millisecond more is needed to hide
	// the caret.
	SetFrameTime(100301);
	ClearBack();
	memo->Draw();
	EXPECT_NE(At(115, 70), uitest::Yellow);
}

} // namespace
} // namespace orvel
