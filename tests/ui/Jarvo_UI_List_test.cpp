// Tests of the scroll bar and the text list: range and thumb rules, paging (also held on
// the track, paced by the frame time), dragging, rows under the pointer, line operations,
// marks, the events of real clicks, keys and the list kept in step with its bar.
#include <vector>

#include "UiTestKit.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

class ListTest : public uitest::UiFrameTest {
protected:
	TJarvo_Form *Window()
	{
		auto *w = AddWindow<TJarvo_Form>();
		w->Setup("", 100, 100, 400, 300);
		w->PixelHitTest = false;
		w->Show();
		return w;
	}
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

} // namespace
} // namespace orvel
