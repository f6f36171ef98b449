// Tests of the scroll bar and the text list: range and thumb rules, paging (also held on
// the track, paced by the frame time), dragging, rows under the pointer, line operations,
// marks, the events of real clicks, keys and the list kept in step with its bar.
#include <functional>
#include <string>
#include <vector>

#include "UiTestKit.h"
#include "UiTextKit.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

class ListTest : public uitest::UiFrameTest {
protected:
	TJarvo_Form *Window() { return uitest::ShownWindow(handler); }
	// A list of `lines` lines "L0".. at (10, 10) of the window, rows of 20.
	TJarvo_SelectText *List(TJarvo_Form *w, int lines, int height = 100, int gap = 0)
	{
		auto *list = Make<TJarvo_SelectText>(w);
		list->RowGap = gap;
		list->SetBounds(10, 10, 150, height);
		for (int i = 0; i < lines; ++i)
			list->AddItem("L" + std::to_string(i));
		return list;
	}
	TJarvo_ScrollButton *Bar(TJarvo_GrBasic *parent, int height = 170)
	{
		auto *bar = Make<TJarvo_ScrollButton>(parent);
		bar->Setup("", 200, 10, 13, height, true, 0, 0, 13, 152);
		bar->SetCapSizes(7, 16);
		return bar;
	}
};

TEST_F(ListTest, ThumbLengthAndPlaceFollowTheRange)
{
	TJarvo_ScrollButton bar;
	bar.Setup("", 0, 0, 13, 170);
	bar.SetCapSizes(7, 16);
	struct Case {
		int max, page, position;
		int thumbLength, freeTrack, thumbPos;
	};
	const Case cases[] = {
		{ 100, 10, 45, 17, 153, 76 }, { 1000, 10, 0, 14, 156, 0 }, // raised to twice the cap
		{ 5, 10, 3, 170, 0, 0 }, // Max held at Page: everything fits
	};
	for (const Case &c : cases) {
		bar.SetRange(c.max, c.page);
		bar.SetPosition(c.position);
		EXPECT_EQ(bar.ThumbLength, c.thumbLength) << c.max;
		EXPECT_EQ(bar.FreeTrack, c.freeTrack) << c.max;
		EXPECT_EQ(bar.ThumbPos, c.thumbPos) << c.max;
	}
	bar.SetRange(0, 10);
	bar.Position = 3;
	bar.SetMax(5); // Max becomes Page and pulls the position back
	EXPECT_EQ(bar.Max, 10);
	EXPECT_EQ(bar.Position, 0);
	bar.Reset();
	EXPECT_EQ(bar.Max, 0);
	EXPECT_EQ(bar.ThumbLength, 170);
}

TEST_F(ListTest, PagingOperationsStopWhereTheyShould)
{
	TJarvo_ScrollButton bar;
	bar.Setup("", 0, 0, 13, 170);
	bar.SetRange(100, 10);
	int forwards = 0, ups = 0;
	bar.OnPageForward = [&](TJarvo_ScrollButton &) { ++forwards; };
	bar.OnPageUp = [&](TJarvo_ScrollButton &) { ++ups; };
	struct Case {
		void (TJarvo_ScrollButton::*op)();
		int from, to;
	};
	const Case cases[] = {
		{ &TJarvo_ScrollButton::PageForward, 85, 90 },
		{ &TJarvo_ScrollButton::PageDown, 85, 95 }, // not held to Max - Page
		{ &TJarvo_ScrollButton::PageDown, 90, 90 },
		{ &TJarvo_ScrollButton::PageUp, 5, 0 },
		{ &TJarvo_ScrollButton::LineDown, 90, 90 },
		{ &TJarvo_ScrollButton::LineUp, 0, 0 },
	};
	for (const Case &c : cases) {
		bar.Position = c.from;
		(bar.*c.op)();
		EXPECT_EQ(bar.Position, c.to) << c.from;
	}
	bar.Position = 85;
	bar.PageDown();
	EXPECT_EQ(bar.ThumbPos, 170 - bar.ThumbLength); // the thumb at the end
	EXPECT_EQ(forwards, 1);
	EXPECT_EQ(ups, 1);
}

TEST_F(ListTest, HoldingTheTrackPagesEveryHundredMilliseconds)
{
	TJarvo_Form *w = Window();
	TJarvo_ScrollButton *bar = Bar(w);
	bar->SetRange(100, 10);
	SetFrameTime(50000);
	MoveTo(305, 250); // the track below the thumb
	Press(305, 250); // the frame time has not moved since the last step
	EXPECT_EQ(bar->Position, 0);
	SetFrameTime(50100);
	Frame();
	EXPECT_EQ(bar->Position, 0);
	SetFrameTime(50101);
	Frame();
	EXPECT_EQ(bar->Position, 10);
	for (int t = 50202; bar->ThumbPos + bar->ThumbLength < 140; t += 101) {
		SetFrameTime(static_cast<std::uint32_t>(t));
		Frame();
	}
	// The thumb has reached the pointer: paging stops for good.
	const int stopped = bar->Position;
	SetFrameTime(60000);
	Frame();
	EXPECT_EQ(bar->Position, stopped);
	EXPECT_FALSE(bar->PageForwardHeld);
}

TEST_F(ListTest, DraggingTheThumbMovesThePosition)
{
	TJarvo_Form *w = Window();
	TJarvo_ScrollButton *bar = Bar(w);
	bar->SetRange(100, 10);
	bar->SetPosition(6); // thumb at 10
	ASSERT_EQ(bar->ThumbPos, 10);
	int changes = 0;
	bar->OnChange = [&](TJarvo_ScrollButton &) { ++changes; };
	Drag(305, 125, 305, 165);
	EXPECT_EQ(bar->ThumbPos, 50);
	EXPECT_EQ(bar->Position, 29); // Trunc(50 / 153 x 90)
	EXPECT_EQ(changes, 1);
	EXPECT_FALSE(bar->ThumbDragging);
}

TEST_F(ListTest, RowsThatFitAndTheRowUnderThePointer)
{
	struct FitCase {
		int height, lineHeight, gap, rows;
	};
	for (const FitCase &c : { FitCase { 120, 20, 5, 5 }, FitCase { 110, 20, 5, 4 }, FitCase { 100, 20, 0, 5 } }) {
		TJarvo_SelectText list;
		list.LineHeight = c.lineHeight;
		list.RowGap = c.gap;
		list.SetBounds(0, 0, 100, c.height);
		EXPECT_EQ(list.VisibleRows, c.rows) << c.height;
	}
	TJarvo_Form *w = Window();
	TJarvo_SelectText *list = List(w, 10);
	struct RowCase {
		int dy, gap, lines;
		bool sticky;
		int row;
	};
	const RowCase rows[] = {
		{ 50, 0, 10, false, 2 }, { 22, 5, 10, false, -1 }, // in the gap below row 0
		{ 85, 0, 3, false, -1 }, // below the last line
		{ 85, 0, 3, true, 2 }, // ...which a sticky list takes
	};
	for (const RowCase &c : rows) {
		list->Clear();
		for (int i = 0; i < c.lines; ++i)
			list->AddItem("L" + std::to_string(i));
		list->RowGap = c.gap;
		list->StickyRow = c.sticky;
		MoveTo(120, 110 + c.dy);
		EXPECT_EQ(list->CurrentRow, c.row) << c.dy;
	}
	list->StickyRow = false;
	list->RowGap = 0;
	MoveTo(450, 450);
	EXPECT_EQ(list->CurrentRow, -1);
	EXPECT_EQ(list->GetSelectedIndex(), -1);
	EXPECT_EQ(list->ItemIndex, -1);
}

TEST_F(ListTest, LineOperationsKeepTheLinesWhole)
{
	TJarvo_SelectText list;
	list.FontColor = 0x123456;
	list.AddItem("");
	EXPECT_EQ(list.GetCount(), 0);
	list.AddItem("a", "", "7");
	list.AddColorItem("b", 0xFFFF);
	list.AddObjectItem("c", 1);
	EXPECT_TRUE(list.Insert("", 0));
	EXPECT_FALSE(list.Insert("x", 9));
	EXPECT_EQ(list.GetText(), "\r\na\r\nb\r\nc\r\n");
	EXPECT_EQ(list.GetLineColor(1), 0x123456u);
	EXPECT_EQ(list.GetLineColor(2), 0xFFFFu); // 16 bits, zero-extended
	EXPECT_EQ(list.GetLineTag(3), 1);
	EXPECT_EQ(list.GetData(1), "7");
	list.Delete(7);
	list.Delete(0);
	EXPECT_EQ(list.IndexOf("b"), 1);
	EXPECT_EQ(list.GetPicture(9), -1);
	list.SetText("one\r\ntwo\nthree");
	EXPECT_EQ(list.GetCount(), 3);
	EXPECT_EQ(list.GetData(0), "7"); // the data of the line now in its place stays
	EXPECT_EQ(list.GetData(2), "");
	EXPECT_EQ(list.GetItem(2), "three");
}

TEST_F(ListTest, CutLengthNeverSplitsADoubleByteCharacter)
{
	struct Case {
		std::string text;
		int max, cut;
	};
	const Case cases[] = {
		{ "abcdefghij", 8, 8 },
		{ "abcdefg\xA4\x40", 8, 7 },
		{ "abcdef\xA4\x40z", 8, 8 },
		{ "abc", 8, 3 },
		{ "abc", 0, 0 },
		{ "\xA4\x40", 1, 0 },
	};
	for (const Case &c : cases)
		EXPECT_EQ(TJarvo_SelectText::GetCutLength(c.text, c.max), c.cut) << c.text;
}

TEST_F(ListTest, ReleaseSelectsMarksAndFiresOncePerClick)
{
	TJarvo_Form *w = Window();
	TJarvo_SelectText *list = List(w, 5);
	w->SetHandler(&handler); // links the list added after registration
	std::vector<int> selected;
	int ups = 0;
	list->OnSelect = [&](std::int32_t i) { selected.push_back(i); };
	list->OnMouseUp = [&] { ++ups; };
	list->ToggleMark = true;
	ClickAt(120, 135); // row 1
	EXPECT_EQ(selected, (std::vector<int> { 1 }));
	EXPECT_EQ(ups, 1);
	EXPECT_EQ(list->MarkedLine, 1);
	ClickAt(120, 135);
	EXPECT_EQ(list->MarkedLine, -1);
	list->ToggleMark = false;
	ClickAt(120, 135);
	ClickAt(120, 135);
	EXPECT_EQ(list->MarkedLine, 1);
	EXPECT_EQ(ups, 4);
	ClickAt(120, 215); // below the list: nothing
	EXPECT_EQ(selected.size(), 4u);
	// A modal window in front blocks the list's own events.
	auto *modal = AddWindow<TJarvo_Form>();
	modal->Setup("", 600, 0, 10, 10);
	modal->Show();
	handler.SetModal(true, modal);
	ClickAt(120, 135);
	EXPECT_EQ(selected.size(), 4u);
}

TEST_F(ListTest, ScrollingWithoutAndWithABar)
{
	TJarvo_Form *w = Window();
	TJarvo_SelectText *list = List(w, 12);
	list->TopIndex = 5;
	list->PageDown(); // no bar: to the last page
	EXPECT_EQ(list->TopIndex, 7);
	list->ScrollDown(); // at the last page: nothing
	EXPECT_EQ(list->TopIndex, 7);
	list->ScrollToTop();
	list->ScrollUp();
	EXPECT_EQ(list->TopIndex, 0);
	TJarvo_ScrollButton *bar = Bar(w);
	list->SetScrollBar(bar);
	list->PageDown(); // with a bar: nothing
	EXPECT_EQ(list->TopIndex, 0);
	int scrolls = 0;
	list->OnScroll = [&](TJarvo_SelectText &) { ++scrolls; };
	Drag(305, 115, 305, 215); // the thumb down by 100 pixels, to the end
	EXPECT_GT(list->TopIndex, 0);
	EXPECT_EQ(list->TopIndex, bar->Position);
	EXPECT_EQ(scrolls, 1);
	// The wheel goes to the focused list and moves the bar with it.
	ClickAt(120, 115);
	bool handled = false;
	const int before = list->TopIndex;
	router.MouseWheelUp(0, { 120, 115 }, handled);
	EXPECT_EQ(list->TopIndex, before - 1);
	EXPECT_EQ(bar->Position, before - 1);
	std::uint16_t down = platform::VK_DOWN;
	list->CurrentRow = 4;
	list->KeyDown(down, 0); // the last row: the list scrolls and takes the bar along
	EXPECT_EQ(bar->Position, list->TopIndex);
}

TEST_F(ListTest, LineHeightsAndTheDialogueList)
{
	TJarvo_SelectText standard;
	standard.SetLineHeight(10);
	EXPECT_EQ(standard.LineHeight, 20);
	TJarvo_SelectText small;
	small.StandardFont = false;
	small.SetLineHeight(10);
	EXPECT_EQ(small.LineHeight, 15);
	TJarvo_Form *w = Window();
	TJarvo_SelectText *choice = List(w, 3);
	choice->ListKind = TSelectTextKind::DialogueChoice;
	choice->SetLineHeight(40);
	Frame();
	EXPECT_EQ(choice->LineHeight, 24);
}

TEST_F(ListTest, SetItemIndexWithoutACurrentRowKeepsTheLineInView)
{
	TJarvo_SelectText list;
	list.SetBounds(0, 0, 100, 100);
	for (int i = 0; i < 20; ++i)
		list.AddItem("L" + std::to_string(i));
	list.CurrentRow = -1;
	list.SetItemIndex(12);
	EXPECT_LE(list.TopIndex, 12);
	EXPECT_GT(list.TopIndex + list.VisibleRows, 12);
	list.SetItemIndex(99);
	EXPECT_EQ(list.ItemIndex, 19);
}

TEST_F(ListTest, DragOutNeedsAPictureAndANumber)
{
	SolidPic("gem", 24, 24, uitest::Red);
	TJarvo_Form *w = Window();
	auto *list = Make<TJarvo_SelectText>(w);
	list->SetBounds(10, 10, 150, 100);
	list->DragOut = true;
	list->AddItem("with", "gem", "4711");
	list->AddItem("text data", "gem", "x1");
	list->AddItem("no picture", "", "5");
	for (int row = 0; row < 3; ++row)
		ClickAt(120, 115 + row * 20);
	ASSERT_EQ(hooks.drags.size(), 1u);
	EXPECT_EQ(hooks.drags[0].ItemNo, 4711);
	EXPECT_EQ(hooks.drags[0].Left, 120 - 12);
	EXPECT_EQ(list->DragRow, 0);
}

// ---- Row geometry, drawn with the fixture font (one dot per character).

class ListDrawTest : public uitest::UiTextFrameTest {
protected:
	static constexpr std::uint16_t Bar = 0xF800; // HoverColor 0x0000FF
	// Six white lines at (10, 10) of the window (screen 110, 110), 150 x 100, gap 5.
	TJarvo_SelectText *List(TJarvo_Form *w)
	{
		auto *list = Make<TJarvo_SelectText>(w);
		list->RowGap = 5;
		list->SetBounds(10, 10, 150, 100);
		list->Outline = false;
		list->FrameOnHover = false;
		list->HoverColor = 0x0000FF;
		list->FontColor = 0xFFFFFF;
		for (const char *text : { "A", "B", "C", "D", "E", "F" })
			list->AddItem(text);
		return list;
	}
	// The rows [top, bottom) of column x that hold the bar colour.
	std::pair<int, int> BarRows(int x) const
	{
		int top = -1, bottom = -1;
		for (int y = 0; y < uitest::FrameH; ++y)
			if (At(x, y) == Bar) {
				if (top < 0) top = y;
				bottom = y + 1;
			}
		return { top, bottom };
	}
};

TEST_F(ListDrawTest, HoverBarPicturesAndTextsSitAtTheirRowPitch)
{
	SolidPic("gem", 4, 4, uitest::Yellow);
	struct Case {
		TSelectTextKind kind;
		int textDx, textDy, pictureDy;
		int lineHeight, barDy, barWidth;
	};
	const Case cases[] = {
		{ TSelectTextKind::Plain, 0, 0, 0, 20, -2, 150 }, { TSelectTextKind::Plain, 20, 3, 6, 20, -2, 150 },
		{ TSelectTextKind::AccountDropDown, 0, 0, 0, 20, -2, 147 },
		{ TSelectTextKind::DialogueChoice, 0, 0, 0, 24, -1, 150 }, // rows of 24, the bar one lower
	};
	for (const Case &c : cases) {
		handler.FreeAllWindows();
		TJarvo_Form *w = Window();
		TJarvo_SelectText *list = List(w);
		list->ListKind = c.kind;
		list->TextOffsetX = c.textDx;
		list->TextOffsetY = c.textDy;
		list->PictureOffsetY = c.pictureDy;
		list->Insert("G", 2, "gem");
		list->SetTopIndex(1);
		const int pitch = c.lineHeight + 5, sx = 110, sy = 110;
		MoveTo(sx + 60, sy + pitch + 5); // row 1
		ClearBack();
		Frame(); // drawn with the row the last pass found
		const auto [top, bottom] = BarRows(sx + 60);
		EXPECT_EQ(top, sy + c.barDy + pitch) << int(c.kind);
		EXPECT_EQ(bottom - top, c.lineHeight) << int(c.kind);
		EXPECT_EQ(At(sx + c.barWidth - 1, top), Bar) << int(c.kind);
		EXPECT_NE(At(sx + c.barWidth, top), Bar) << int(c.kind);
		// Row 1 shows line 2 ("G", with the picture); its text lies over the bar.
		// (The big glyphs' style blends their dot a little: white in the upper bits is enough.)
		for (int r = 0; r < 3; ++r)
			EXPECT_EQ(At(sx + 2 + c.textDx, sy + pitch * r + c.textDy) & 0xF7DE, 0xF7DE) << int(c.kind) << " " << r;
		EXPECT_EQ(At(sx + 5, sy + pitch - 2 + c.pictureDy), uitest::Yellow) << int(c.kind);
		EXPECT_NE(At(sx + 5, sy + pitch - 3 + c.pictureDy), uitest::Yellow) << int(c.kind);
	}
}

TEST_F(ListDrawTest, MarkBarEmptyLinesEventTagsAndTheFocusFrame)
{
	TJarvo_Form *w = Window();
	TJarvo_SelectText *list = List(w);
	w->SetHandler(&handler); // links the list added after registration
	list->Insert("", 0); // an empty line is never drawn nor highlighted
	MoveTo(170, 115); // row 0: the empty line
	ClearBack();
	Frame();
	EXPECT_EQ(BarRows(170).first, -1);
	EXPECT_EQ(FirstDot(uitest::White, 110, 108, 260, 130), (TPoint { -1, -1 }));
	EXPECT_EQ(At(112, 135), uitest::White); // row 1: "A"

	MoveTo(600, 500);
	list->ShowMark = true;
	struct Mark {
		int line, top;
		int barTop; // -1: no bar
	};
	for (const Mark &m :
	    { Mark { 3, 1, 108 + 2 * 25 }, Mark { 0, 1, -1 }, Mark { 6, 1, -1 }, Mark { 6, 3, 108 + 3 * 25 } }) {
		list->MarkedLine = static_cast<std::int16_t>(m.line);
		list->SetTopIndex(m.top);
		ClearBack();
		Frame();
		if (m.barTop < 0) {
			EXPECT_EQ(BarRows(170).first, -1) << m.line;
		} else {
			EXPECT_EQ(BarRows(170), (std::pair<int, int> { m.barTop, m.barTop + 20 })) << m.line;
		}
	}
	list->MarkedLine = 7; // no such line
	ClearBack();
	Frame();
	EXPECT_EQ(BarRows(170).first, -1);

	// The event mark goes 8 pixels a byte of the title after it.
	list->ShowMark = false;
	list->Clear();
	ClearBack();
	DrawEventMark(112, 110 + 3, "AB", false, 0xFFFFFF, 0);
	EXPECT_EQ(At(112 + 16, 110 + 3), uitest::White);
	EXPECT_NE(At(112 + 16, 135 + 3), uitest::White);

	// The focus frame, 2 pixels wide, while the pointer is over the list and nothing blocks it.
	list->FrameOnHover = true;
	list->HighlightRow = false;
	MoveTo(170, 115);
	ClearBack();
	Frame();
	const std::uint16_t frameColour = At(109, 107);
	EXPECT_NE(frameColour, uitest::Background);
	EXPECT_EQ(At(110, 108), frameColour);
	EXPECT_EQ(At(262, 210), frameColour); // right and bottom edges as handed to the frame
	EXPECT_EQ(At(108, 107), uitest::Background);
	uitest::ShowModalWindow(handler);
	ClearBack();
	Frame();
	EXPECT_EQ(At(109, 107), uitest::Background);
}

TEST_F(ListTest, GapReleasesFireNothingAndModalBlocksScrolling)
{
	TJarvo_Form *w = Window();
	TJarvo_SelectText *list = List(w, 10, 100, 5);
	w->SetHandler(&handler); // links the list added after registration
	std::vector<int> events;
	list->OnSelect = [&](std::int32_t i) { events.push_back(i); };
	list->OnClick = [&](std::int32_t i) { events.push_back(100 + i); };
	list->SetTopIndex(3);
	ClickAt(120, 110 + 22); // in the gap below row 0
	EXPECT_TRUE(events.empty());
	ClickAt(120, 110 + 30); // row 1 shows line 4
	EXPECT_EQ(events, (std::vector<int> { 104, 4 })); // the router's click comes before the release

	uitest::ShowModalWindow(handler);
	list->ScrollDown();
	list->ScrollUp();
	EXPECT_EQ(list->TopIndex, 3);
	std::uint16_t key = platform::VK_NEXT;
	list->KeyDown(key, 0);
	EXPECT_EQ(list->TopIndex, 3);
	handler.SetModal(false, nullptr);
	list->KeyDown(key, 0);
	EXPECT_EQ(list->TopIndex, 4);
}

TEST_F(ListTest, ThumbFramesFollowItsStateAlongEitherTrack)
{
	constexpr std::uint16_t Normal = 0x1000, Hover = 0x2000, Pressed = 0x3000, Fill = 0x0410;
	SolidPic("rail", 152, 152, 0x8410);
	// Vertical: three frames of 11 x 17 side by side; horizontal: 17 x 11 one under the other.
	std::vector<std::uint16_t> side;
	for (int y = 0; y < 17; ++y)
		for (int x = 0; x < 33; ++x)
			side.push_back(x < 11 ? Normal : x < 22 ? Hover : Pressed);
	AddPic("vthumb", 33, 17, side);
	StripPic("hthumb", 17, 11, { Normal, Hover, Pressed });
	SolidPic("fill", 1, 13, Fill);
	TJarvo_Form *w = Window();
	TJarvo_ScrollButton *v = Bar(w); // screen (300, 110), 13 x 170
	v->SetThumbPicture("vthumb", 0, 0, 11, 17);
	v->SetRange(100, 10);
	auto *h = Make<TJarvo_ScrollButton>(w);
	h->Setup("rail", 10, 250, 170, 13, true, 0, 0, 152, 13); // screen (110, 350)
	h->SetCapSizes(7, 16);
	h->SetVertical(false);
	h->SetThumbPicture("hthumb", 0, 0, 17, 11);
	h->SetGripPicture("fill", 0, 0, 1, 13);
	h->SetRange(100, 10);
	h->SetPosition(45); // thumb at 76
	ASSERT_EQ(h->ThumbPos, 76);

	struct Case {
		int x, y; // the pointer
		bool press;
		std::uint16_t vertical, horizontal; // the thumbs' colours
	};
	const Case cases[] = {
		{ 600, 500, false, Normal, Normal }, { 305, 118, false, Hover, Normal }, // on the vertical thumb
		{ 305, 118, true, Pressed, Normal }, // pressed on it
		{ 110 + 80, 350 - 10, false, Normal, Hover }, // a horizontal thumb is taken above its track
		{ 110 + 20, 350 + 5, true, Normal, Pressed }, // paging before the thumb
	};
	for (const Case &c : cases) {
		MoveTo(c.x, c.y);
		if (c.press) Press(c.x, c.y);
		EXPECT_EQ(At(306, 118), c.vertical) << c.x << "," << c.y;
		EXPECT_EQ(At(110 + h->ThumbPos + 8, 350 + 5), c.horizontal) << c.x << "," << c.y;
		if (c.press) router.MouseUp(0, 0, c.x, c.y);
	}
	// The fill runs from the track's start up to the thumb.
	EXPECT_EQ(At(110, 350), Fill);
	EXPECT_EQ(At(110 + h->ThumbPos, 350), Fill);
	EXPECT_NE(At(110 + h->ThumbPos + h->ThumbLength + 1, 350), Fill);
	EXPECT_FALSE(h->PtIn(110 + 20, 350 - 10));
}

TEST_F(ListTest, ThumbDragNeedsTheLeftButtonAlone)
{
	TJarvo_Form *w = Window();
	TJarvo_ScrollButton *bar = Bar(w);
	bar->SetRange(100, 10);
	struct Case {
		platform::ShiftState shift;
		int position;
	};
	for (const Case &c : { Case { platform::ssLeft | platform::ssShift, 0 }, Case { platform::ssRight, 0 },
	         Case { platform::ssLeft, 23 } }) {
		bar->SetPosition(0);
		MoveTo(305, 112);
		Press(305, 112);
		MoveTo(305, 152, c.shift);
		EXPECT_EQ(bar->Position, c.position) << int(c.shift); // Trunc(40 / 153 x 90)
		router.MouseUp(0, 0, 305, 152);
		Frame();
	}
}

TEST_F(ListTest, TopIndexOperationsClampAndMoveTheBar)
{
	TJarvo_Form *w = Window();
	TJarvo_SelectText *list = List(w, 12); // 5 rows
	TJarvo_ScrollButton *bar = Bar(w);
	list->SetScrollBar(bar);
	struct Case {
		const char *name;
		std::function<void()> op;
		int from, to;
	};
	const Case cases[] = {
		{ "SetTopIndex(-3)", [&] { list->SetTopIndex(-3); }, 4, 0 },
		{ "SetTopIndex(11)", [&] { list->SetTopIndex(11); }, 4, 11 }, // any existing line, even past the last page
		{ "SetTopIndex(12)", [&] { list->SetTopIndex(12); }, 4, 4 }, // no such line: unchanged
		{ "ScrollTo(10)", [&] { list->ScrollTo(10); }, 0, 7 },
		{ "ScrollTo(-2)", [&] { list->ScrollTo(-2); }, 3, 0 },
		{ "ScrollToEnd", [&] { list->ScrollToEnd(); }, 0, 7 },
		{ "ScrollToTop", [&] { list->ScrollToTop(); }, 6, 0 },
		{ "ScrollDown", [&] { list->ScrollDown(); }, 6, 7 },
		{ "ScrollDown at the last page", [&] { list->ScrollDown(); }, 7, 7 },
	};
	for (const Case &c : cases) {
		list->TopIndex = c.from;
		c.op();
		EXPECT_EQ(list->TopIndex, c.to) << c.name;
		if (c.from != c.to) {
			EXPECT_EQ(bar->Position, c.to) << c.name;
		}
	}
	list->Clear();
	list->SetTopIndex(5); // an empty list always shows from 0
	EXPECT_EQ(list->TopIndex, 0);
	EXPECT_EQ(bar->Max, bar->Page);
}

TEST_F(ListTest, KeysMoveTheCurrentRowBeforeTheyScroll)
{
	TJarvo_Form *w = Window();
	TJarvo_SelectText *list = List(w, 12); // 5 rows
	std::vector<int> selected;
	list->OnSelect = [&](std::int32_t i) { selected.push_back(i); };
	struct Case {
		std::uint16_t key;
		int row, top;
		int rowAfter, topAfter;
	};
	const Case cases[] = {
		{ platform::VK_UP, 2, 3, 1, 3 }, { platform::VK_UP, 0, 3, 0, 2 }, // the top row: the list scrolls
		{ platform::VK_UP, 0, 0, 0, 0 }, { platform::VK_DOWN, 3, 3, 4, 3 },
		{ platform::VK_DOWN, 4, 3, 4, 4 }, // the last row: the list scrolls
		{ platform::VK_DOWN, 4, 7, 4, 7 }, // and stops at the last line
		{ platform::VK_PRIOR, 2, 3, 2, 2 }, // page keys move by one line
		{ platform::VK_NEXT, 2, 3, 2, 4 }, { platform::VK_RETURN, 2, 3, 2, 3 },
		{ platform::VK_RETURN, -1, 3, -1, 3 }, // no current row: nothing to confirm
	};
	for (const Case &c : cases) {
		list->CurrentRow = c.row;
		list->TopIndex = c.top;
		std::uint16_t key = c.key;
		list->KeyDown(key, 0);
		EXPECT_EQ(list->CurrentRow, c.rowAfter) << int(c.key) << " " << c.row << " " << c.top;
		EXPECT_EQ(list->TopIndex, c.topAfter) << int(c.key) << " " << c.row << " " << c.top;
	}
	EXPECT_EQ(selected, (std::vector<int> { 5 }));
}

TEST_F(ListTest, EachBarOperationFiresItsOwnEvent)
{
	TJarvo_ScrollButton bar;
	bar.Setup("", 0, 0, 13, 170);
	bar.SetCapSizes(7, 16);
	std::string fired;
	bar.OnChange = [&](TJarvo_ScrollButton &) { fired += "change "; };
	bar.OnPageForward = [&](TJarvo_ScrollButton &) { fired += "forward "; };
	bar.OnPageUp = [&](TJarvo_ScrollButton &) { fired += "up "; };
	struct Case {
		int max, page, from;
		void (TJarvo_ScrollButton::*op)();
		const char *events;
		int to;
	};
	const Case cases[] = {
		{ 100, 10, 50, &TJarvo_ScrollButton::LineDown, "change ", 51 },
		{ 100, 10, 50, &TJarvo_ScrollButton::LineUp, "change ", 49 },
		{ 100, 10, 50, &TJarvo_ScrollButton::PageForward, "forward ", 60 },
		{ 100, 10, 50, &TJarvo_ScrollButton::PageUp, "up ", 40 },
		{ 100, 10, 50, &TJarvo_ScrollButton::PageDown, "", 60 },
		{ 10, 10, 0, &TJarvo_ScrollButton::PageForward, "", 0 }, // everything fits
		{ 10, 10, 0, &TJarvo_ScrollButton::PageUp, "", 0 },
	};
	for (const Case &c : cases) {
		bar.SetRange(c.max, c.page);
		bar.Position = c.from;
		fired.clear();
		(bar.*c.op)();
		EXPECT_EQ(fired, c.events) << c.from << " " << c.to;
		EXPECT_EQ(bar.Position, c.to) << c.events;
	}
	bar.SetRange(10, 10);
	fired.clear();
	bar.ThumbPos = 30;
	bar.SetPosition(4); // everything fits: the thumb goes home and nothing fires
	EXPECT_EQ(bar.ThumbPos, 0);
	EXPECT_EQ(fired, "");
	bar.SetRange(100, 10);
	bar.SetLength(100); // the thumb length follows without the caps' minimum
	EXPECT_EQ(bar.ThumbLength, 10);
	bar.SetRange(100, 100);
	bar.SetLength(90);
	EXPECT_EQ(bar.ThumbLength, 90);
}

TEST_F(ListTest, DialogueListHeightCountsRowsOf24AndSetsTheBarQuietly)
{
	TJarvo_Form *w = Window();
	TJarvo_SelectText *list = List(w, 12);
	TJarvo_ScrollButton *bar = Bar(w);
	list->SetScrollBar(bar);
	list->ListKind = TSelectTextKind::DialogueChoice;
	list->RowGap = 5; // not counted here
	list->TopIndex = 3;
	int changes = 0;
	bar->OnChange = [&](TJarvo_ScrollButton &) { ++changes; };
	list->SetHeight(100);
	EXPECT_EQ(list->LineHeight, 24);
	EXPECT_EQ(list->VisibleRows, 4);
	EXPECT_EQ(bar->Page, 4);
	EXPECT_EQ(bar->Position, 3);
	EXPECT_EQ(changes, 0);
}
} // namespace
} // namespace orvel
