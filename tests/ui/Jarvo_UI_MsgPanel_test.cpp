// Tests of the message panel: cutting texts into lines, the timed showing from unfolding
// to the end event, clicks and keys, the modal state, the marked-up segments, the
// span sound and emoticons, and the hint box placement.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "support/Big5Text.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_MsgPanel.h"
#include "ui/UiServices.h"

namespace orvel {
namespace {

using test::Zhong;

// A router and handler with one registered panel, driven frame by frame.
struct PanelRig {
	PanelRig()
	    : handler(&router)
	{
		panel = new TJarvo_ShortMsgPanel(nullptr);
		handler.AddWindow(panel);
		// The frame time is shared by the whole program, so it is set back here and in the
		// destructor to keep one test's time out of the next.
		SetFrameTime(0);
	}
	~PanelRig() { SetFrameTime(0); }
	// Runs 30 ms frames until `until` (inclusive): the update pass, then the paint pass.
	void FramesUntil(std::uint32_t until)
	{
		// Time carries on from the previous call and stops at the last multiple of 30 that fits:
		// FramesUntil(400) ends at 390.
		while (now + 30 <= until) {
			now += 30;
			SetFrameTime(now);
			// The object under the pointer is found anew in each frame, so the old one must be
			// dropped before the update pass.
			router.ClearStopObject();
			handler.Update();
			handler.Paint();
		}
	}
	// Declared before the handler, which is given its address, and so destroyed after it.
	TJarvo_HInputDevice router;
	TJarvo_UIHandler handler;
	TJarvo_ShortMsgPanel *panel = nullptr;
	std::uint32_t now = 0;
};

struct CutCase {
	const char *Name;
	std::string Text;
	bool Indent;
	std::vector<std::string> Lines;
};

class PanelCut : public ::testing::TestWithParam<CutCase> { };

TEST_P(PanelCut, LinesOfTheShownText)
{
	TJarvo_ShortMsgPanel panel;
	panel.CutIntoLines(GetParam().Text, GetParam().Indent);
	EXPECT_EQ(panel.Lines, GetParam().Lines);
}

// Eight words with their spaces fill the 40-byte line exactly, and the ninth is left over.
const std::string Words = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii"; // 44 bytes

// A pair after 39 bytes would end at 41 and moves down whole. In the long-word row the first line
// breaks after its space at 5; then 4 blanks and 36 letters make 40, and the other 9 letters
// follow: 36 + 9 = 45.
INSTANTIATE_TEST_SUITE_P(Cases, PanelCut,
    ::testing::Values(
        CutCase { "BreaksAtLastSpace", Words, false, { "aaaa bbbb cccc dddd eeee ffff gggg hhhh ", "iiii" } },
        CutCase { "PairMovesWhole", std::string(39, 'a') + Zhong + "b", false, { std::string(39, 'a'), Zhong + "b" } },
        CutCase { "IndentsContinuations", Words, true, { "aaaa bbbb cccc dddd eeee ffff gggg hhhh ", "    iiii" } },
        CutCase { "BreakDoesNotIndent", "one\rtwo", true, { "one", "two" } },
        // The blanks before a continuation are no place to break: a long word after them
        // is cut at the limit instead of leaving a line of blanks again and again.
        CutCase { "LongWordAfterAnIndent", "aaaa " + std::string(45, 'x'), true,
            { "aaaa ", "    " + std::string(36, 'x'), "    " + std::string(9, 'x') } },
        CutCase { "EmptyLineKept", "a\r\rb", false, { "a", "", "b" } }),
    [](const ::testing::TestParamInfo<CutCase> &info) { return std::string(info.param.Name); });

TEST(MsgPanel, EmptyTextKeepsTheLinesItHolds)
{
	TJarvo_ShortMsgPanel panel;
	panel.ShowText("abc\rde", 0, false, false);
	// The longest line sets the width, 3 bytes of 8 pixels plus 20, here 44. Two lines of 18 plus
	// 20 make a height of 56, and the box is centred at 378 on the 800-pixel screen.
	EXPECT_EQ(panel.BoxWidth, 3 * 8 + 20);
	EXPECT_EQ(panel.BoxHeight, 2 * (15 + 3) + 20);
	EXPECT_EQ(panel.HomeLeft, (800 - panel.BoxWidth) / 2);
	// An empty text is no way to clear the panel: the two lines from before remain.
	panel.ShowText("", 0, false, false);
	EXPECT_EQ(panel.Lines.size(), 2u);
}

TEST(MsgPanel, TimedTextFoldsAwayAfterItsTimeAndFinishesOnce)
{
	PanelRig rig;
	int finished = 0;
	rig.panel->ShowTextWithClick(
	    "hello", 3000, [&] { ++finished; }, false, false);
	EXPECT_TRUE(rig.panel->Visible);
	rig.FramesUntil(90);
	EXPECT_TRUE(rig.panel->Opened);
	// An odd width is rounded up to an even one. "hello" gives 5 x 8 + 20 = 60, which stays 60.
	EXPECT_EQ(rig.panel->Width, rig.panel->BoxWidth + (rig.panel->BoxWidth & 1));
	EXPECT_EQ(rig.panel->Height, rig.panel->BoxHeight);
	rig.FramesUntil(3030);
	EXPECT_TRUE(rig.panel->Opening) << "the time counts from the end of the unfolding";
	// Counted from about 90, the 3000 ms are over by now and the panel is folding. Both flags are
	// already off, but the end event waits until the folding is done.
	rig.FramesUntil(3150);
	EXPECT_FALSE(rig.panel->Opening);
	EXPECT_FALSE(rig.panel->Opened);
	EXPECT_EQ(finished, 0);
	rig.FramesUntil(3300);
	EXPECT_EQ(finished, 1);
	EXPECT_FALSE(rig.panel->Visible);
	EXPECT_TRUE(rig.panel->Lines.empty());
	// The handler is dropped after its call, so a later text shown without one cannot call it
	// again.
	EXPECT_FALSE(rig.panel->OnFinish);
}

TEST(MsgPanel, ClickEndsTheTextAndKeysOnlyReport)
{
	PanelRig rig;
	int clicks = 0, presses = 0, finished = 0;
	rig.panel->OnClick = [&] { ++clicks; };
	rig.panel->OnPress = [&] { ++presses; };
	rig.panel->ShowTextWithClick(
	    "hello", 3000, [&] { ++finished; }, false, false);
	rig.FramesUntil(300);
	std::uint16_t key = 'A';
	// A key goes to OnClick like a click, but the text stays up.
	rig.panel->KeyDown(key, 0);
	EXPECT_EQ(clicks, 1);
	EXPECT_TRUE(rig.panel->Opening);
	rig.panel->MouseDown(0, 0, 0);
	// The press reports to OnPress and the release to OnClick. It is after the release that the
	// panel starts to fold.
	rig.panel->MouseUp(0, 0, 0);
	EXPECT_EQ(presses, 1);
	EXPECT_EQ(clicks, 2);
	EXPECT_FALSE(rig.panel->Opening);
	rig.FramesUntil(600);
	// The click ended the text long before its 3000 ms, and the finish handler still ran once.
	EXPECT_EQ(finished, 1);
}

TEST(MsgPanel, ModalPanelTakesPointerAndKeyboardUntilItEnds)
{
	PanelRig rig;
	auto *other = new TJarvo_Component(nullptr);
	other->SetSize(800, 600);
	rig.handler.AddWindow(other);
	// This point lies outside the centred panel but inside the other window, so the panel can get
	// the pointer through its modal state alone.
	rig.router.SetMousePos(5, 5);
	rig.panel->ShowText("question", 0, true, false);
	EXPECT_EQ(rig.handler.ModalWindow, rig.panel);
	rig.FramesUntil(120);
	EXPECT_EQ(rig.router.FStopObject, rig.panel);
	EXPECT_EQ(rig.router.FFocusedObject, rig.panel);
	rig.panel->MouseUp(0, 0, 0);
	rig.FramesUntil(400);
	EXPECT_FALSE(rig.panel->Visible);
	EXPECT_EQ(rig.handler.ModalWindow, nullptr);
	// Once the panel has gone, the same pointer position finds the window beneath it again.
	EXPECT_EQ(rig.router.FStopObject, other);
}

TEST(MsgPanel, ShowingANewTextKeepsTheFinishHandlerAHandlerSets)
{
	PanelRig rig;
	int second = 0;
	rig.panel->ShowTextWithClick(
	    "first", 100,
	    [&] {
		    // Runs inside the panel's own finish call. If the panel cleared OnFinish after that
		    // call, it would wipe the handler set here and the second count would stay 0.
		    rig.panel->ShowTextWithClick(
		        "second", 100, [&] { ++second; }, false, false);
	    },
	    false, false);
	rig.FramesUntil(700);
	EXPECT_EQ(rig.panel->Lines, std::vector<std::string> {}) << "the second text ran to its end too";
	EXPECT_EQ(second, 1);
}

TEST(MsgPanel, RedSpanIsItsOwnSegment)
{
	TJarvo_ShortMsgPanel panel;
	panel.ShowText("the #Rbig/#R cat", 0, false, false);
	ASSERT_EQ(panel.Lines, std::vector<std::string> { "the big cat" });
	const std::vector<TMsgDrawOp> ops = panel.BuildTextDraws();
	ASSERT_EQ(ops.size(), 3u);
	EXPECT_EQ(ops[0].Text, "the ");
	EXPECT_EQ(ops[1].Text, "big");
	EXPECT_EQ(ops[2].Text, " cat");
	EXPECT_EQ(ops[0].Color, 0x00FFFFu);
	// Colours carry red in the low byte, so 0x0000FF is the red of the span.
	EXPECT_EQ(ops[1].Color, 0x0000FFu);
	EXPECT_EQ(ops[2].Color, 0x00FFFFu);
	// Segments are placed by byte count: "the " is 4 bytes of 8 pixels.
	EXPECT_EQ(ops[1].X - ops[0].X, 4 * 8);
}

TEST(MsgPanel, EmoticonsArePicturesOnlyInMarkedUpTexts)
{
	TJarvo_ShortMsgPanel panel;
	panel.ShowText("#Bhi/#B :)", 0, false, false);
	std::vector<TMsgDrawOp> ops = panel.BuildTextDraws();
	ASSERT_EQ(ops.size(), 3u);
	EXPECT_TRUE(ops[0].Bold);
	EXPECT_EQ(ops[0].Text, "hi");
	EXPECT_TRUE(ops[1].Emoticon);
	// The picture comes before the text segment in the list. That segment holds the space after
	// "hi" and two blanks for the code, so the bytes behind it would keep their columns.
	EXPECT_EQ(ops[1].Code, 13);
	EXPECT_EQ(ops[2].Text, "   ") << "the code leaves two blanks under its picture";
	// The picture's two 16-pixel frames alternate as the panel counts.
	const std::int32_t first = ops[1].PicX;
	bool changed = false;
	// The pictures change within seven builds, so the loop needs no more. Each call to
	// BuildTextDraws counts as a frame, which means that building the list has a side effect.
	for (int i = 0; i < 7 && !changed; ++i)
		changed = panel.BuildTextDraws()[1].PicX != first;
	EXPECT_TRUE(changed);

	// The same code in a text without tags stays part of a single text segment.
	panel.ShowText("hi :)", 0, false, false);
	ops = panel.BuildTextDraws();
	ASSERT_EQ(ops.size(), 1u);
	EXPECT_EQ(ops[0].Text, "hi :)");
}

TEST(MsgPanel, SpanSoundPlaysOnceWhenTheOpenPanelFirstDraws)
{
	std::vector<std::string> played;
	// The player is shared by the program and this one refers to a local vector, so it has to be
	// taken out again before the test returns.
	SetUiSoundPlayer([&](std::string_view file, std::uint32_t) { played.emplace_back(file); });
	PanelRig rig;
	rig.panel->ShowText("#SSEB0011hey/#S", 0, false, false);
	rig.panel->Draw();
	EXPECT_TRUE(played.empty()) << "nothing before the panel has unfolded";
	rig.FramesUntil(300);
	// The name gets its folder and extension when played. Ten frames have run by now, yet there is
	// a single entry.
	EXPECT_EQ(played, std::vector<std::string> { "sound\\SEB0011.wav" });
	// The seven bytes after "#S" are "..\abcd", whose backslash rules the name out; "x" is left as
	// the text.
	rig.panel->ShowText("#S..\\abcdx/#S", 0, false, false);
	rig.FramesUntil(600);
	EXPECT_EQ(played.size(), 1u) << "a name with a path in it plays nothing";
	SetUiSoundPlayer(nullptr);
}

TEST(MsgPanel, FaceSpanSetsTheFaceNumberWhenDrawn)
{
	TJarvo_ShortMsgPanel panel;
	panel.ShowText("#F3hello/#F", 0, false, false);
	EXPECT_EQ(panel.FaceNumber, 0);
	panel.BuildTextDraws();
	// The face is set while the draws are built, not by ShowText, so it is still 0 until then.
	EXPECT_EQ(panel.FaceNumber, 3);
}

TEST(HintBox, KeptOnTheScreen)
{
	// Bottom-right corner at (5, 5): the box moves right and down onto the screen.
	EXPECT_EQ(HintBoxRect(5, 5, 10), (TRect { 2, 31, 88, 55 }));
	const TRect wide = HintBoxRect(400, 300, 90);
	// The numbers fit 40 characters of 8 pixels plus 6 for the width, and three lines of 20 plus 4
	// for the height.
	EXPECT_EQ(wide.Width(), 326);
	EXPECT_EQ(wide.Height(), 64);
	EXPECT_EQ(HintBoxRect(900, 300, 10).Right, 798);
	EXPECT_EQ(HintBoxRect(400, 700, 10).Bottom, 570);
	const TRect ex = HintBoxRectEx(790, 590, 30, 27, 16, 800, 600);
	EXPECT_EQ(ex.Right, 798);
	EXPECT_EQ(ex.Bottom, 570);
	// The division drops the remainder: 30 / 27 + 1 is 2 lines, so the height is 36.
	EXPECT_EQ(ex.Height(), (30 / 27 + 1) * 16 + 4);
}

TEST(HintBox, ExtendedFormKeptInsideTheSurfaceItIsDrawnOn)
{
	// 10 characters a line, 20 characters, line height 16: 86 x 52.
	struct Case {
		// The point is the box's top left corner here, as the first row shows, whereas HintBoxRect
		// takes the bottom right one.
		std::int32_t x, y, surfaceW, surfaceH;
		TRect box;
	} const cases[] = {
		{ 100, 100, 800, 600, { 100, 100, 186, 152 } },
		{ 390, 100, 400, 300, { 312, 100, 398, 152 } }, // the chat window's narrower surface
		{ 960, 100, 1024, 748, { 936, 100, 1022, 152 } },
		{ -40, -40, 400, 300, { 2, 2, 88, 54 } },
		{ 100, 290, 400, 300, { 100, 218, 186, 270 } },
	};
	// The box keeps 2 pixels from the left, top and right and 30 from the bottom. At x 390 on a
	// width of 400 the right side stops at 398, and 398 - 86 = 312. At y 290 on a height of 300
	// the bottom stops at 270, and 270 - 52 = 218. Twenty characters at ten a line take three
	// lines, since an exact multiple still adds one.
	for (const Case &c : cases)
		EXPECT_EQ(HintBoxRectEx(c.x, c.y, 20, 10, 16, c.surfaceW, c.surfaceH), c.box)
		    << c.x << "," << c.y << " on " << c.surfaceW << "x" << c.surfaceH;
}

TEST(HintBox, ExtendedFormOnTheChatWindowStaysOnItsSurface)
{
	std::vector<std::uint16_t> chat(std::size_t(400) * 300, uitest::Background);
	SetChatSurface({ chat.data(), 400, 300 });
	SetChatWindowShown(true);
	DrawTextHintBoxOnChatWindowEx(390, 10, "hello", 10, 16, 0, 0x000000, 0);
	SetChatWindowShown(false);
	// The surface points into the local vector, so it is withdrawn before the vector goes.
	SetChatSurface({});
	// Right is exclusive: with the limit at 398 the last column drawn is 397. Row 20 is ten rows
	// below the requested top.
	EXPECT_EQ(chat[std::size_t(20) * 400 + 397], uitest::Blue) << "the frame's right edge 2 pixels inside";
	EXPECT_EQ(chat[std::size_t(20) * 400 + 311], uitest::Background);
}

} // namespace
} // namespace orvel
