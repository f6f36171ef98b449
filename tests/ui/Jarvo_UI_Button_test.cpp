// Tests of the framed panel, the push button, the picture button and the top-level
// windows: nine-slice pieces against a pattern picture, state rows, the pressed-inside
// click rule, blink frames, toggles, dragging with the keep-on-screen rules and docking.
#include <utility>
#include <vector>

#include "UiTestKit.h"
#include "UiTextKit.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {
namespace {

using uitest::Background;

class ButtonTest : public uitest::UiFrameTest {
protected:
	// Pixel (x, y) of the pattern picture: distinct, never near black or pure green.
	static std::uint16_t Pattern(int x, int y)
	{
		return static_cast<std::uint16_t>(((x % 31 + 1) << 11) | ((y % 62 + 1) << 5) | 1);
	}
	std::int32_t PatternPic(const std::string &name, int w, int h)
	{
		std::vector<std::uint16_t> px;
		for (int y = 0; y < h; ++y)
			for (int x = 0; x < w; ++x)
				px.push_back(Pattern(x, y));
		return AddPic(name, w, h, px);
	}
	TJarvo_Form *Window()
	{
		auto *w = AddWindow<TJarvo_Form>();
		w->Setup("", 100, 100, 300, 200);
		w->PixelHitTest = false;
		w->Show();
		return w;
	}
	// A picture button at (10, 10) of a new window (screen 110, 110), 20 x 10, drawn from a
	// strip of red, blue and yellow state rows.
	TJarvo_FixedButton *StateButton()
	{
		if (cache.GetPicIndex("fixed") == -1) StripPic("fixed", 20, 10, { uitest::Red, uitest::Blue, uitest::Yellow });
		auto *button = Make<TJarvo_FixedButton>(Window());
		button->Setup("fixed", 10, 10, 20, 10, true, 0, 0, 20, 10);
		return button;
	}
};

TEST_F(ButtonTest, NineSlicePiecesRepeatAndCutTheirLastPiece)
{
	PatternPic("frame", 20, 20);
	auto *panel = AddWindow<TJarvo_panel>();
	panel->Setup("frame", 10, 10, 100, 50, true, 0, 0, 20, 20); // PW = PH = 8
	panel->HoverHighlight = false;
	Frame();
	// Top edge: 11 whole pieces of 8 from x 6, then none left over; corners at both ends.
	for (int x = 6; x < 94; ++x)
		EXPECT_EQ(At(10 + x, 10), Pattern(6 + (x - 6) % 8, 0)) << x;
	for (int x = 94; x < 100; ++x)
		EXPECT_EQ(At(10 + x, 10), Pattern(20 - (100 - x), 0)) << x;
	// Left edge: 4 whole pieces from y 6, then a piece 6 rows high (rows 6..11 of the picture).
	for (int y = 6; y < 44; ++y)
		EXPECT_EQ(At(10, 10 + y), Pattern(0, 6 + (y - 6) % 8)) << y;
	for (int y = 44; y < 50; ++y)
		EXPECT_EQ(At(10, 10 + y), Pattern(0, 20 - (50 - y))) << y;
	EXPECT_EQ(At(10 + 50, 10 + 25), Pattern(6 + 44 % 8, 6 + 19 % 8)); // the centre
	EXPECT_EQ(At(110, 10), Background);
	EXPECT_EQ(At(10, 60), Background);
}

TEST_F(ButtonTest, PanelWithoutSourceRectReassemblesItsPicture)
{
	PatternPic("whole", 20, 20);
	auto *panel = AddWindow<TJarvo_panel>();
	panel->Setup("whole", 0, 0, 20, 20);
	Frame();
	for (int y = 0; y < 20; ++y)
		for (int x = 0; x < 20; ++x)
			ASSERT_EQ(At(x, y), Pattern(x, y)) << x << "," << y;
}

TEST_F(ButtonTest, ButtonRowsFollowHoverPressAndTheInsideRule)
{
	StripPic("strip", 40, 20, { uitest::Red, uitest::Blue, uitest::Yellow });
	TJarvo_Form *w = Window();
	auto *button = Make<TJarvo_Button>(w);
	button->Setup("strip", 10, 10, 40, 20, true, 0, 0, 40, 20);
	int clicks = 0;
	button->OnMouseUp = [&] { ++clicks; };
	Frame();
	EXPECT_EQ(At(130, 120), uitest::Red);
	MoveTo(130, 120);
	MoveTo(130, 120);
	EXPECT_EQ(At(130, 120), uitest::Blue); // hover row
	Press(130, 120);
	EXPECT_EQ(At(130, 120), uitest::Yellow); // pressed row
	MoveTo(250, 250); // off while pressed: row 0, no longer pressed
	Frame(); // (a frame draws the state the previous pass left)
	EXPECT_EQ(At(130, 120), uitest::Red);
	MoveTo(130, 120);
	Release(130, 120);
	EXPECT_EQ(clicks, 0); // the press left the button before the release
	ClickAt(130, 120);
	EXPECT_EQ(clicks, 1);
	router.MouseUp(0, 0, 130, 120); // a second release without a press fires nothing
	EXPECT_EQ(clicks, 1);
	button->Enabled = false;
	ClickAt(130, 120);
	EXPECT_EQ(clicks, 1);
	button->Enabled = true;
	button->Sticky = true;
	MoveTo(250, 250);
	Frame();
	EXPECT_EQ(At(130, 120), uitest::Yellow);
}

TEST_F(ButtonTest, CaptionIsCentredByByteLength)
{
	struct Case {
		const char *text;
		std::uint8_t size;
		std::int32_t x, y; // offsets from the button's corner
	};
	const Case cases[] = { { "OK", 0, 42, 2 }, { "Cancel", 1, 20, 0 }, { "Go", 2, 38, -2 }, { "\xA4\x40", 0, 42, 2 } };
	for (const Case &c : cases) {
		TJarvo_Button button;
		button.Setup("", 5, 7, 100, 20);
		button.SetFontSize(c.size);
		button.SetCaption(c.text);
		EXPECT_EQ(button.CaptionX - 5, c.x) << c.text;
		EXPECT_EQ(button.CaptionY - 7, c.y) << c.text;
	}
	TJarvo_Button button;
	button.SetFontSize(7); // other sizes keep the cell
	EXPECT_EQ(button.CellWidth, 8);
}

TEST_F(ButtonTest, PictureButtonBlinkCyclesItsFrames)
{
	StripPic("blink", 10, 10, { 0x1000, 0x2000, 0x3000, 0x4000 });
	TJarvo_FixedButton button;
	struct Case {
		std::uint8_t first, last;
		std::vector<int> frames; // shown in successive intervals
	};
	const Case cases[] = { { 0, 0, { 1, 2, 3, 4, 1 } }, { 3, 2, { 3, 3, 3 } }, { 2, 9, { 2, 3, 4, 2 } } };
	for (const Case &c : cases) {
		ASSERT_TRUE(button.SetBlink("blink", 0, 0, 10, 10, 500, c.first, c.last));
		EXPECT_EQ(button.FrameCount, 4);
		button.StartBlink();
		std::vector<int> seen { button.CurrentFrame };
		for (std::size_t i = 1; i < c.frames.size(); ++i) {
			clock.Advance(499);
			button.Paint(router);
			EXPECT_EQ(button.CurrentFrame, seen.back()); // not yet
			clock.Advance(1);
			button.Paint(router);
			seen.push_back(button.CurrentFrame);
		}
		EXPECT_EQ(seen, c.frames);
	}
	EXPECT_FALSE(button.SetBlink("blink", 0, 0, 10, 0, 500, 0, 0));
	button.SetBlink("missing", 0, 0, 10, 10, 500, 0, 0);
	EXPECT_EQ(button.BlinkPicIndex, -1);
}

TEST_F(ButtonTest, PictureButtonToggleAndProgramClick)
{
	TJarvo_FixedButton *toggle = StateButton();
	TJarvo_GrBasic *w = toggle->Parent;
	toggle->Toggle = true;
	int ups = 0;
	toggle->OnMouseUp = [&] { ++ups; };
	ClickAt(115, 115);
	EXPECT_TRUE(toggle->Checked);
	EXPECT_EQ(At(115, 115), uitest::Yellow);
	ClickAt(115, 115);
	EXPECT_FALSE(toggle->Checked);
	EXPECT_EQ(At(115, 115), uitest::Blue); // hover while the pointer stays
	EXPECT_EQ(ups, 2);
	toggle->ProgramClick(); // no flip
	EXPECT_EQ(ups, 3);
	EXPECT_FALSE(toggle->Checked);
	toggle->Enabled = false;
	toggle->ProgramClick();
	toggle->Enabled = true;
	w->Hide();
	toggle->ProgramClick();
	EXPECT_EQ(ups, 3);
}

TEST_F(ButtonTest, LeavingAPictureButtonWithAnIconKeepsItsFrame)
{
	StripPic("fixed", 20, 10, { uitest::Red, uitest::Blue, uitest::Yellow });
	SolidPic("icon", 2, 2, uitest::White);
	TJarvo_Form *w = Window();
	auto *plain = Make<TJarvo_FixedButton>(w);
	auto *iconic = Make<TJarvo_FixedButton>(w);
	plain->Setup("fixed", 10, 10, 20, 10, true, 0, 0, 20, 10);
	iconic->Setup("fixed", 50, 10, 20, 10, true, 0, 0, 20, 10);
	iconic->SetIcon("icon", 0, 0, 2, 2);
	MoveTo(115, 115);
	MoveTo(155, 115);
	MoveTo(250, 250);
	EXPECT_EQ(At(112, 112), uitest::Red);
	EXPECT_EQ(At(152, 112), uitest::Blue);
	EXPECT_EQ(At(160, 115), uitest::White); // the icon, centred
}

TEST_F(ButtonTest, FormsSnapToTheEdgesWhileDragged)
{
	struct Case {
		int toX, toY;
		TFormScreenRule rule;
		int left, top;
	};
	const Case cases[] = {
		{ 3 + 20, 200, TFormScreenRule::Normal, 0, 180 }, // left edge at 3 snaps to 0
		{ 300, 7 + 20, TFormScreenRule::Normal, 280, 0 }, // top at 7 snaps to 0
		{ 300, 7 + 20, TFormScreenRule::MapFrame, 280, 7 }, // the minimap frame stays
		{ 795, 200, TFormScreenRule::Normal, 600, 180 }, // against the right edge
		{ 300, 590, TFormScreenRule::Normal, 280, 475 }, // bottom kept 25 above the screen's
	};
	for (const Case &c : cases) {
		auto *form = AddWindow<TJarvo_Form>();
		form->Setup("", 300, 300, 200, 100);
		form->PixelHitTest = false;
		form->ScreenRule = c.rule;
		form->Show();
		Drag(320, 320, c.toX, c.toY);
		EXPECT_EQ(form->Left, c.left) << c.toX << "," << c.toY;
		EXPECT_EQ(form->Top, c.top) << c.toX << "," << c.toY;
		EXPECT_FALSE(form->Dragging);
		form->Hide();
	}
}

TEST_F(ButtonTest, FullScreenFormKeepsItsPlace)
{
	for (const auto &[rule, top] : { std::pair { TFormScreenRule::Normal, -25 }, std::pair { TFormScreenRule::FullScreen, 0 } }) {
		auto *form = AddWindow<TJarvo_Form>();
		form->Setup("", 0, 0, 800, 600);
		form->ScreenRule = rule;
		form->Show();
		TJarvo_HInputDevice input;
		form->Paint(input); // the pass keeps a window on screen
		EXPECT_EQ(form->Top, top);
		form->Hide();
		EXPECT_EQ(form->Left, 0);
	}
}

TEST_F(ButtonTest, RightClicksToggleDockingAndHintsNeedTheTitleStrip)
{
	auto *form = AddWindow<TJarvo_Form>();
	form->Setup("", 300, 300, 200, 100);
	form->PixelHitTest = false;
	form->SetHint("Window");
	form->Show();
	ClickAt(350, 350, 1);
	EXPECT_TRUE(form->Docked);
	ClickAt(350, 350, 1);
	EXPECT_FALSE(form->Docked);
	MoveTo(350, 350); // below the title strip: no hint
	EXPECT_EQ(At(299, 274), Background);
	MoveTo(350, 310);
	EXPECT_EQ(At(299, 274), uitest::Blue);
}

TEST_F(ButtonTest, ToggleVisibleRefusesOnTheClosedMap)
{
	auto *form = AddWindow<TJarvo_Form>();
	auto *notice = AddWindow<TZello_TalkMsgFormPlus_1>();
	TalkBoxes().Notice = notice;
	hooks.mapNumber = 10701;
	form->ToggleVisible();
	TalkBoxes().Notice = nullptr;
	EXPECT_FALSE(form->Visible);
	ASSERT_EQ(notice->QueueCount, 1);
	EXPECT_EQ(notice->Queue[1].Text, "Temporarily unavailable here");
	EXPECT_EQ(notice->Queue[1].DurationMs, 1200);
	EXPECT_TRUE(notice->Visible) << "the notice box shows it";
	hooks.mapNumber = 1;
	form->ToggleVisible();
	EXPECT_TRUE(form->Visible);
	EXPECT_EQ(handler.TopWindow(), form);
}

TEST_F(ButtonTest, FixedFormDragsWithinTheScreen)
{
	SolidPic("board", 100, 60, uitest::Blue);
	auto *form = AddWindow<TJarvo_FixedForm>();
	form->Setup("board", 200, 200, 100, 60);
	form->Show();
	Frame();
	Drag(210, 210, 5, 590);
	EXPECT_EQ(form->Left, 0);
	EXPECT_EQ(form->Top, 600 - 25 - 60);
	EXPECT_EQ(At(1, 600 - 25 - 59), uitest::Blue);
}

TEST_F(ButtonTest, PanelPixelHitFollowsTheNineSliceCut)
{
	// A 20 x 20 frame, borders 6 (PW = 8), on a panel 100 x 50 at (200, 200); each picture
	// is opaque except one clear column (or row) of its first frame.
	struct Case {
		int clearColumn, clearRow, srcY;
		int dx, dy;
		bool hit;
	};
	const Case cases[] = {
		{ 2, -1, 0, 2, 25, false }, { 2, -1, 0, 3, 25, true },
		{ 6, -1, 0, 6, 25, false }, // the left border reaches its own width
		{ 9, -1, 0, 17, 25, false }, // the middle repeats every 8
		{ 9, -1, 0, 16, 25, true }, { 6, -1, 0, 94, 25, false }, // the middle reaches Width - R
		{ 14, -1, 0, 94, 25, true },
		{ 15, -1, 0, 95, 25, false }, // the right border counts from the picture's right edge
		{ 19, -1, 0, 99, 25, false }, { -1, 3, 0, 50, 3, false }, { -1, 17, 0, 50, 47, false },
		{ 9, -1, 20, 9, 25, false }, // always the first frame, whatever the source rectangle
	};
	int n = 0;
	for (const Case &c : cases) {
		std::vector<std::uint16_t> px(20 * 40, uitest::Red);
		for (int y = 0; y < 20; ++y)
			for (int x = 0; x < 20; ++x)
				if (x == c.clearColumn || y == c.clearRow) px[std::size_t(y) * 20 + x] = uitest::Clear;
		const std::string name = "cut" + std::to_string(n++);
		AddPic(name, 20, 40, px);
		auto *panel = AddWindow<TJarvo_panel>();
		panel->Setup(name, 200, 200, 100, 50, true, 0, c.srcY, 20, 20);
		EXPECT_FALSE(panel->PtIn(250, 225)); // not drawn yet: not looked up, not hit
		Frame();
		EXPECT_EQ(panel->PtIn(200 + c.dx, 200 + c.dy), c.hit) << c.clearColumn << " " << c.clearRow << " " << c.dx;
		handler.RemoveWindow(panel);
		delete panel;
	}
}

TEST_F(ButtonTest, HoverRowsNeedAnEnabledUnblockedHighlight)
{
	StripPic("rows", 20, 20, { uitest::Red, uitest::Blue, uitest::Yellow });
	struct Case {
		bool button, enabled, highlight, sticky, modal;
		std::uint16_t hovered;
	};
	const Case cases[] = {
		{ false, true, true, false, false, uitest::Blue },
		{ false, true, false, false, false, uitest::Red }, // no hover highlight
		{ false, false, true, false, false, uitest::Red },
		{ false, true, true, false, true, uitest::Red }, // blocked by a modal window
		{ true, true, true, false, false, uitest::Blue },
		{ true, true, true, true, false, uitest::Yellow }, // sticky: pressed also under the pointer
		{ true, false, true, false, false, uitest::Red },
		{ true, true, true, false, true, uitest::Red },
	};
	for (const Case &c : cases) {
		handler.FreeAllWindows();
		TJarvo_Form *w = Window();
		TJarvo_panel *panel = c.button ? Make<TJarvo_Button>(w) : Make<TJarvo_panel>(w);
		w->SetHandler(&handler); // links the panel added after registration
		panel->Setup("rows", 10, 10, 20, 20, true, 0, 0, 20, 20);
		panel->PixelHitTest = false;
		panel->Enabled = c.enabled;
		panel->HoverHighlight = c.highlight;
		int downs = 0;
		panel->OnMouseDown = [&] { ++downs; };
		if (c.button) static_cast<TJarvo_Button *>(panel)->Sticky = c.sticky;
		if (c.modal) uitest::ShowModalWindow(handler);
		MoveTo(115, 115);
		Frame();
		EXPECT_EQ(At(115, 115), c.hovered) << &c - cases;
		if (c.button && !c.enabled) {
			Press(115, 115);
			EXPECT_EQ(downs, 0); // a disabled push button takes no press at all
			EXPECT_EQ(At(115, 115), uitest::Red);
		}
	}
}

TEST_F(ButtonTest, DisabledPictureButtonLooksPressedButItsReleaseFiresNothing)
{
	TJarvo_FixedButton *button = StateButton();
	button->Enabled = false;
	int downs = 0, ups = 0;
	button->OnMouseDown = [&] { ++downs; };
	button->OnMouseUp = [&] { ++ups; };
	MoveTo(115, 115);
	Press(115, 115);
	EXPECT_EQ(At(115, 115), uitest::Yellow);
	EXPECT_EQ(downs, 1); // the press events are the component's, which knows no disabled state
	Release(115, 115);
	EXPECT_EQ(ups, 0);
	MoveTo(250, 250);
	EXPECT_EQ(At(115, 115), uitest::Red);
	button->Enabled = true;
	MoveTo(250, 115); // pressed outside, released on it: nothing
	Press(250, 115);
	MoveTo(115, 115);
	Release(115, 115);
	EXPECT_EQ(ups, 0);
}

TEST_F(ButtonTest, BlinkingDrawsTheStripFrameAndAFailedSetupKeepsTheOldStrip)
{
	StripPic("blink", 20, 10, { 0x1000, 0x2000, 0x3000, 0x4000 });
	TJarvo_FixedButton *button = StateButton();
	ASSERT_TRUE(button->SetBlink("blink", 0, 0, 20, 10, 500, 2, 3));
	button->StartBlink();
	Frame();
	EXPECT_EQ(At(115, 115), 0x2000); // frame 2 is the strip's second
	clock.Advance(500);
	Frame();
	EXPECT_EQ(At(115, 115), 0x3000);
	button->StopBlink();
	Frame();
	EXPECT_EQ(At(115, 115), uitest::Red);

	EXPECT_FALSE(button->SetBlink("blink", 0, 0, 20, 0, 100, 1, 1));
	EXPECT_EQ(button->FrameCount, 4);
	EXPECT_EQ(button->FirstFrame, 2);
	EXPECT_EQ(button->LastFrame, 3);
	EXPECT_EQ(button->BlinkInterval, 500);
	std::vector<std::uint16_t> column(256, uitest::Red);
	AddPic("tall", 1, 256, column);
	EXPECT_FALSE(button->SetBlink("tall", 0, 0, 1, 1, 100, 0, 0)); // 256 frames do not fit a byte
	EXPECT_EQ(button->FrameCount, 4);
	ASSERT_TRUE(button->SetBlink("tall", 0, 0, 1, 2, 100, 0, 0));
	EXPECT_EQ(button->FrameCount, 128);
	EXPECT_EQ(button->LastFrame, 128);
}

TEST_F(ButtonTest, DockedFormsStayAboveTheBottomStripWhileDragged)
{
	auto *form = AddWindow<TJarvo_Form>();
	form->Setup("", 300, 540, 200, 16); // BorderTop 6
	form->PixelHitTest = false;
	form->Docked = true;
	form->Show();
	struct Move {
		int x, y; // where the pointer is dragged, from 20 and 5 into the window
		int left, top;
	};
	const Move moves[] = {
		{ 320, 590, 300, 600 - 50 - 6 }, // held at 600 - 50 - BorderTop
		{ 25, 549, 0, 544 }, // a left edge within 10 of the screen's goes to 0
		{ 790, 549, 600, 544 }, // a right edge within 10 of the screen's goes against it
	};
	for (const Move &m : moves) {
		form->Docked = true; // (each release at 544 undocks: see the release rule below)
		const TPoint grip { form->Left + 20, form->Top + 5 };
		MoveTo(grip.X, grip.Y);
		Press(grip.X, grip.Y);
		router.MouseMove(platform::ssLeft, m.x, m.y);
		EXPECT_EQ(form->Left, m.left) << m.x << "," << m.y;
		EXPECT_EQ(form->Top, m.top) << m.x << "," << m.y;
		EXPECT_TRUE(form->Docked);
		router.MouseUp(0, 0, m.x, m.y);
	}
	// Releasing undocks a window whose top lies above 600 - 35 - BorderTop.
	struct Release {
		int top;
		bool docked;
	};
	for (const Release &r : { Release { 559, true }, Release { 558, false } }) {
		form->SetPosition(300, r.top);
		form->Docked = true;
		ClickAt(320, r.top + 5);
		EXPECT_EQ(form->Docked, r.docked) << r.top;
	}
}

TEST_F(ButtonTest, WindowHintNeedsThePointerInTheTop24Pixels)
{
	auto *form = AddWindow<TJarvo_Form>();
	form->Setup("", 300, 300, 200, 100);
	form->PixelHitTest = false;
	form->SetHint("Window");
	form->Show();
	struct Case {
		int dy;
		bool drawn;
	};
	for (const Case &c : { Case { 0, true }, Case { 23, true }, Case { 24, false } }) {
		ClearBack();
		MoveTo(350, 300 + c.dy);
		EXPECT_EQ(At(299, 274) == uitest::Blue, c.drawn) << c.dy;
	}
}

} // namespace
} // namespace orvel
