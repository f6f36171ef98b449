// Tests of the tree list and the record list: rows that fit, the hover row and its gap,
// visible numbering with folding, clicks that fold or call the line's handler, paging,
// refused positions, record drawing, and record and flag arrays kept in step.
#include <vector>

#include "UiTestKit.h"
#include "UiTextKit.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {
namespace {

class TreeTest : public uitest::UiFrameTest {
protected:
	static TTreeNodeRec Rec(const std::string &third = {})
	{
		TTreeNodeRec r;
		InitTreeNodeRec(r);
		r.Texts[2].Text = third;
		return r;
	}
	TJarvo_Form *Window() { return uitest::ShownWindow(handler); }
};

TEST_F(TreeTest, RowsThatFitAndTheGapBelowARow)
{
	struct Case {
		int height, rowHeight, gap, rows;
	};
	for (const Case &c :
	    { Case { 100, 20, 5, 4 }, Case { 95, 20, 5, 4 }, Case { 90, 20, 5, 3 }, Case { 50, 0, 0, 0 } }) {
		TZello_TreeList tree;
		tree.SetBounds(0, 0, 100, c.height, c.rowHeight, c.gap);
		EXPECT_EQ(tree.VisibleRows, c.rows) << c.height;
	}
	TJarvo_Form *w = Window();
	auto *tree = Make<TZello_TreeList>(w);
	tree->SetBounds(10, 10, 200, 100, 20, 5);
	for (int i = 0; i < 5; ++i)
		tree->AddNode(Rec(), 1);
	struct Hover {
		int dy;
		int row;
	};
	for (const Hover &h : { Hover { 10, 1 }, Hover { 23, 0 }, Hover { 30, 2 }, Hover { 0, 0 } }) {
		MoveTo(150, 110 + h.dy);
		EXPECT_EQ(tree->HoverRow, h.row) << h.dy;
		EXPECT_EQ(tree->SelectedIndex != 0, h.row != 0) << h.dy;
	}
}

TEST_F(TreeTest, FoldingChangesTheVisibleNumbering)
{
	TZello_TreeList tree;
	ASSERT_EQ(tree.AddNode(Rec(), 1), 1);
	ASSERT_EQ(tree.AddNode(Rec(), 1), 2);
	for (int i = 0; i < 3; ++i)
		ASSERT_EQ(tree.AddNode(Rec(), 2, 1), i + 1);
	EXPECT_EQ(tree.AddNode(Rec(), 3, 1, 1), 1); // kept but never shown
	TZello_TreeLine *top = tree.Root->Child(1);
	EXPECT_EQ(tree.VisibleLineCount(), 2u);
	top->Expand();
	EXPECT_EQ(tree.VisibleLineCount(), 5u);
	EXPECT_EQ(tree.GetLineByVisibleIndex(2), top->Child(1));
	EXPECT_EQ(tree.GetLineByVisibleIndex(5), tree.Root->Child(2));
	EXPECT_EQ(tree.GetLineByVisibleIndex(6), nullptr);
	EXPECT_FALSE(top->Child(1)->Expanded); // looking a line up leaves its fold alone

	struct Refused {
		int level, i1, i2, i3;
	};
	for (const Refused &r : { Refused { 1, 4, 0, 0 }, Refused { 2, 0, 0, 0 }, Refused { 2, 9, 0, 0 },
	         Refused { 3, 1, 7, 0 }, Refused { 4, 1, 1, 1 } })
		EXPECT_EQ(tree.AddNode(Rec(), r.level, r.i1, r.i2, r.i3), 0) << r.level << " " << r.i1;
	EXPECT_FALSE(top->DeleteChild(4));
	EXPECT_TRUE(top->DeleteChild(0));
	EXPECT_EQ(top->LastIndex(), 2);
	EXPECT_TRUE(tree.Clear());
	EXPECT_EQ(tree.VisibleLineCount(), 0u);
}

TEST_F(TreeTest, ClicksFoldOrCallTheLinesHandler)
{
	TJarvo_Form *w = Window();
	auto *tree = Make<TZello_TreeList>(w);
	tree->SetBounds(10, 10, 200, 100, 20, 0);
	tree->AddNode(Rec(), 1); // a folder: empty third text
	tree->AddNode(Rec("open"), 1); // a leaf with a handler
	tree->AddNode(Rec("child"), 2, 1);
	int calls = 0;
	tree->Root->Child(2)->OnLineClick = [&](TZello_TreeLine &line) { calls += line.Record.Texts[2].Text == "open"; };
	ClickAt(150, 115);
	EXPECT_TRUE(tree->Root->Child(1)->Expanded);
	EXPECT_EQ(tree->VisibleLineCount(), 3u);
	ClickAt(150, 155); // row 3 is now the leaf
	EXPECT_EQ(calls, 1);
	ClickAt(150, 115);
	EXPECT_FALSE(tree->Root->Child(1)->Expanded);
}

TEST_F(TreeTest, PagingKeepsTheTopLineInRange)
{
	TZello_TreeList tree;
	tree.SetBounds(0, 0, 100, 80, 20, 0); // 4 rows
	for (int i = 0; i < 6; ++i)
		tree.AddNode(Rec(), 1);
	tree.TopLine = 10;
	tree.PageUp();
	EXPECT_EQ(tree.TopLine, 7);
	tree.TopLine = 1;
	tree.PageDown();
	EXPECT_EQ(tree.TopLine, 3);
	tree.ScrollDown();
	EXPECT_EQ(tree.TopLine, 3);
	tree.ScrollHome();
	tree.ScrollUp();
	EXPECT_EQ(tree.TopLine, 1);
	tree.ScrollEnd();
	EXPECT_EQ(tree.TopLine, 3);
}

TEST_F(TreeTest, DrawsTheFoldIconAndAlignedPictures)
{
	SolidPic("Icon_Fold_1", 8, 8, uitest::Red);
	SolidPic("Icon_Unfold_1", 8, 8, uitest::Blue);
	SolidPic("gem", 4, 4, uitest::Yellow);
	TJarvo_Form *w = Window();
	auto *tree = Make<TZello_TreeList>(w);
	tree->SetBounds(10, 10, 200, 100, 20, 0);
	tree->ShowSelection = false;
	TTreeNodeRec rec = Rec();
	rec.Pictures[1].PicIndex = cache.GetPicIndex("gem");
	rec.Pictures[1].PicWidth = rec.Pictures[1].PicHeight = 4;
	rec.Pictures[1].X = 30;
	rec.Pictures[1].BoxWidth = 20;
	rec.Pictures[1].BoxHeight = 20;
	rec.Pictures[1].HAlign = 2; // right in its box
	rec.Pictures[1].VAlign = 3; // centred
	tree->AddNode(rec, 1);
	tree->AddNode(Rec("leaf"), 2, 1);
	Frame();
	EXPECT_EQ(At(111, 111), uitest::Red); // folded
	EXPECT_EQ(At(110 + 30 + 16, 110 + 8), uitest::Yellow);
	EXPECT_EQ(At(110 + 30, 110 + 8), uitest::Background);
	tree->Root->Child(1)->Expand();
	Frame();
	EXPECT_EQ(At(111, 111), uitest::Blue);
}

TEST_F(TreeTest, RecordListRecordsComeWithTheirOwnAddsOnly)
{
	TJarvo_Form *w = Window();
	auto *list = Make<TZello_ImgListItem>(w);
	list->SetBounds(10, 10, 150, 100);
	list->AddRecordItem("a");
	TTreeNodeRec hidden = Rec("first");
	hidden.Shown = 0;
	for (TNodePicture &p : hidden.Pictures) {
		p.PicIndex = 5;
		p.Visible = false;
	}
	hidden.Texts[2].Visible = false;
	ASSERT_TRUE(list->SetRecord(hidden, 0));
	// The text list's own add brings no record: the record added next is the second one,
	// on the line "b".
	list->AddItem("b");
	EXPECT_EQ(list->Records.size(), 1u);
	EXPECT_FALSE(list->SetRecord(Rec("b"), 1)); // no record to take it
	list->AddRecordItem("c");
	EXPECT_EQ(list->GetCount(), 3);
	ASSERT_EQ(list->Records.size(), 2u);
	ASSERT_EQ(list->Flags.size(), 2u);
	EXPECT_EQ(list->Records[1].Texts[2].Text, "");
	// An inserted line's record keeps the bytes of the one that moves up, shown again with
	// every part visible and no pictures.
	ASSERT_TRUE(list->Insert("d", 0));
	ASSERT_EQ(list->Records.size(), 3u);
	ASSERT_EQ(list->Flags.size(), 3u);
	const TTreeNodeRec &inserted = list->Records[0];
	EXPECT_EQ(inserted.Texts[2].Text, "first");
	EXPECT_EQ(inserted.Shown, 1);
	for (const TNodePicture &p : inserted.Pictures) {
		EXPECT_EQ(p.PicIndex, -1);
		EXPECT_TRUE(p.Visible);
	}
	EXPECT_TRUE(inserted.Texts[2].Visible);
	EXPECT_EQ(list->Records[1].Shown, 0); // the moved one as it was
	EXPECT_EQ(list->Records[1].Pictures[0].PicIndex, 5);
	EXPECT_NO_THROW(Frame()); // three records for four lines
	// Deleting a line takes the record at its place; a line past the records takes the last.
	list->Delete(3);
	EXPECT_EQ(list->Records.size(), 2u);
	EXPECT_EQ(list->Records[1].Texts[2].Text, "first");
	list->Delete(0);
	EXPECT_EQ(list->Records.size(), 1u);
	EXPECT_EQ(list->Flags.size(), 1u);
	EXPECT_EQ(list->Records[0].Texts[2].Text, "first");

	list->SetMode(1);
	ClickAt(120, 115);
	EXPECT_TRUE(list->Flags[0]);
	ClickAt(120, 115);
	EXPECT_FALSE(list->Flags[0]);
	list->SetMode(2);
	ClickAt(120, 115);
	EXPECT_FALSE(list->Flags[0]);
	list->SetMode(7);
	EXPECT_EQ(list->Mode, 2);
	EXPECT_EQ(list->GetItemPos(1), (TPoint { 110, 130 }));
	list->Clear();
	EXPECT_TRUE(list->Records.empty());
	EXPECT_FALSE(list->SetRecord(Rec("x"), 0));
}

TEST_F(TreeTest, LongNodeTextsAreCutToTheShortStringLength)
{
	TZello_TreeList tree;
	TTreeNodeRec rec = Rec(std::string(100, 'x'));
	tree.AddNode(rec, 1);
	EXPECT_EQ(tree.Root->Child(1)->Record.Texts[2].Text.size(), NodeTextMax);
}

// A record whose second picture is the named solid picture, 30 pixels into the row.
TTreeNodeRec Coloured(const std::string &pic, std::int32_t index)
{
	TTreeNodeRec r;
	InitTreeNodeRec(r);
	r.Pictures[1].PicIndex = index;
	r.Pictures[1].X = 30;
	r.Texts[2].Text = pic; // a leaf: clicks call its handler
	return r;
}

TEST_F(TreeTest, DrawsShownLinesFromTheTopLineWithTheirIndents)
{
	const std::uint16_t colours[] = { 0x1000, 0x2000, 0x3000, 0x4000, 0x5000, 0x6000 };
	std::int32_t pics[6];
	for (int i = 0; i < 6; ++i)
		pics[i] = SolidPic("c" + std::to_string(i), 4, 4, colours[i]);
	TJarvo_Form *w = Window();
	auto *tree = Make<TZello_TreeList>(w);
	tree->SetBounds(10, 10, 200, 80, 20, 0); // screen (110, 110), 4 rows
	tree->ShowSelection = false;
	tree->AddNode(Coloured("t1", pics[0]), 1);
	tree->AddNode(Coloured("s1", pics[1]), 2, 1);
	tree->AddNode(Coloured("s2", pics[2]), 2, 1);
	tree->AddNode(Coloured("deep", pics[5]), 3, 1, 1); // the third level is never drawn
	tree->AddNode(Coloured("t2", pics[3]), 1);
	tree->AddNode(Coloured("t3", pics[4]), 1);
	TZello_TreeLine *t1 = tree->Root->Child(1);
	t1->Expand();
	t1->Child(1)->Expand();
	t1->Child(1)->PosX = 15;
	tree->Root->Child(2)->PosX = 10;
	ASSERT_EQ(tree->VisibleLineCount(), 5u);
	tree->ScrollDown(); // top line 2: the rows show s1, s2, t2, t3
	ASSERT_EQ(tree->TopLine, 2);
	Frame();
	struct Row {
		int colour, x, y; // -1: nowhere
	};
	const Row rows[] = {
		{ 0, -1, -1 }, // t1 lies above the top line
		{ 1, 110 + 15 + 30, 110 }, // second level: the parent's indent plus its own
		{ 2, 110 + 30, 130 },
		{ 3, 110 + 10 + 30, 150 },
		{ 4, 110 + 30, 170 },
		{ 5, -1, -1 },
	};
	for (const Row &r : rows) {
		const std::vector<TPoint> dots = [&] {
			std::vector<TPoint> found;
			for (int y = 0; y < uitest::FrameH; ++y)
				for (int x = 0; x < uitest::FrameW; ++x)
					if (At(x, y) == colours[r.colour]) found.push_back({ x, y });
			return found;
		}();
		if (r.x < 0) {
			EXPECT_TRUE(dots.empty()) << r.colour;
		} else {
			ASSERT_FALSE(dots.empty()) << r.colour;
			EXPECT_EQ(dots.front(), (TPoint { r.x, r.y })) << r.colour;
		}
	}
	tree->ScrollDown(); // the last page is shown already
	EXPECT_EQ(tree->TopLine, 2);
}

TEST_F(TreeTest, TopLineFollowsTheBarAndTheLineCount)
{
	TJarvo_Form *w = Window();
	auto *tree = Make<TZello_TreeList>(w);
	tree->SetBounds(10, 10, 200, 80, 20, 0); // 4 rows
	for (int i = 0; i < 10; ++i)
		tree->AddNode(Rec(), 1);
	auto *bar = Make<TJarvo_ScrollButton>(w);
	bar->Setup("", 220, 10, 13, 80);
	tree->SetScrollBar(bar);
	EXPECT_EQ(bar->Max, 10);
	EXPECT_EQ(bar->Page, 4);
	for (int i = 0; i < 6; ++i)
		tree->ScrollDown();
	EXPECT_EQ(tree->TopLine, 7);
	EXPECT_EQ(bar->Position, 6);
	tree->TopLine = 5; // set behind the bar's back: the bar's position wins
	Frame();
	EXPECT_EQ(tree->TopLine, 7);
	for (int i = 0; i < 4; ++i)
		tree->Root->DeleteChild(0);
	Frame(); // six lines: the last page is kept full
	EXPECT_EQ(bar->Max, 6);
	EXPECT_EQ(tree->TopLine, 3);
	EXPECT_EQ(bar->Position, 2);
	bar->SetPosition(1); // the bar moved
	Frame();
	EXPECT_EQ(tree->TopLine, 2);
	tree->Clear();
	EXPECT_EQ(bar->Max, 0);
	EXPECT_EQ(tree->TopLine, 1);
}

TEST_F(TreeTest, HoverRowDropsGapsRowsBeyondTheHeightAndMissingLines)
{
	TJarvo_Form *w = Window();
	struct Case {
		int height, lines, dy;
		int row;
	};
	const Case cases[] = {
		{ 100, 5, 19, 1 }, { 100, 5, 20, 0 }, // the gap of 5 below a row of 20
		{ 100, 5, 25, 0 }, // the first pixel of the next pitch counts with the row above
		{ 100, 5, 26, 2 }, { 100, 5, 99, 0 }, { 100, 5, 94, 4 }, { 90, 5, 80, 0 }, // row 4 would end below the list
		{ 100, 2, 60, 0 }, // row 3 has no line
	};
	for (const Case &c : cases) {
		auto *tree = Make<TZello_TreeList>(w);
		tree->SetBounds(10, 10, 200, c.height, 20, 5);
		for (int i = 0; i < c.lines; ++i)
			tree->AddNode(Rec(), 1);
		MoveTo(150, 110 + c.dy);
		EXPECT_EQ(tree->HoverRow, c.row) << c.height << " " << c.dy;
		EXPECT_EQ(tree->SelectedIndex != 0 && tree->HoverRow != 0, c.row != 0) << c.height << " " << c.dy;
		delete tree;
	}
}

TEST_F(TreeTest, RecordListDrawsFlagBarsAndRecordsInItsShownRows)
{
	SolidPic("gem", 4, 4, uitest::Yellow);
	TJarvo_Form *w = Window();
	auto *list = Make<TZello_ImgListItem>(w);
	list->SetBounds(10, 10, 150, 100); // screen (110, 110), rows of 20
	list->FrameOnHover = false;
	for (const char *text : { "a", "b", "c", "d" })
		list->AddRecordItem(text);
	TTreeNodeRec rec = Rec();
	rec.Pictures[1].PicIndex = cache.GetPicIndex("gem");
	rec.Pictures[1].X = 40;
	rec.Pictures[1].Y = 5;
	ASSERT_TRUE(list->SetRecord(rec, 0)); // above the top line: not drawn
	ASSERT_TRUE(list->SetRecord(rec, 2));
	rec.Shown = 0;
	ASSERT_TRUE(list->SetRecord(rec, 3));
	list->SetMode(2);
	list->Flags[3] = true;
	list->SetTopIndex(1);
	MoveTo(600, 500);
	ClearBack();
	Frame();
	int yellow = 0;
	for (std::uint16_t px : back)
		yellow += px == uitest::Yellow;
	EXPECT_EQ(yellow, 16); // one picture of 4 x 4
	EXPECT_EQ(At(150, 110 - 2 + 20 + 5), uitest::Yellow);
	EXPECT_EQ(At(149, 110 - 2 + 20 + 5), uitest::Background);
	// The flag bar of line 3 (row 2) is the hover colour blended over the row.
	EXPECT_NE(At(200, 110 - 2 + 40), uitest::Background);
	EXPECT_EQ(At(200, 110 - 3 + 40), uitest::Background);
	EXPECT_NE(At(259, 110 - 2 + 59), uitest::Background);
	EXPECT_EQ(At(200, 110 - 2 + 60), uitest::Background);
	list->SetMode(0);
	ClearBack();
	Frame();
	EXPECT_EQ(At(200, 110 - 2 + 40), uitest::Background);
}

class TreeTextTest : public uitest::UiTextFrameTest { };

TEST_F(TreeTextTest, RecordTextsAlignOnlyWhenTheyFitAndPicturesCarryNumberAndMark)
{
	struct Case {
		const char *text;
		std::uint8_t h, v;
		int boxHeight;
		int dx, dy;
	};
	const Case cases[] = {
		{ "AB", 0, 0, 30, 0, 0 }, { "AB", 2, 0, 30, 24, 0 }, // right in a box of 40
		{ "AB", 3, 3, 30, 12, 7 }, // centred both ways
		{ "AB", 0, 2, 30, 0, 15 }, // bottom: box height less a line of 15
		{ "AB", 0, 2, 10, 0, -5 }, { "AB", 0, 3, 12, 0, 0 }, // a box no higher than a line is not centred in
		{ "ABCDE", 3, 3, 30, 0, 0 }, // exactly as wide as the box: no alignment at all
	};
	for (const Case &c : cases) {
		TTreeNodeRec rec;
		InitTreeNodeRec(rec);
		TNodeText &t = rec.Texts[0];
		t.Text = c.text;
		t.X = 10;
		t.Y = 4;
		t.BoxWidth = 40;
		t.BoxHeight = c.boxHeight;
		t.HAlign = c.h;
		t.VAlign = c.v;
		t.Color = 0xFFFFFF;
		ClearBack();
		DrawTreeNodeRec(rec, 200, 300);
		EXPECT_EQ(FirstDot(uitest::White), (TPoint { 210 + c.dx, 304 + c.dy })) << c.text << " " << int(c.h);
	}

	SolidPic("gem", 30, 30, uitest::Yellow);
	SolidPic("mark", 2, 2, uitest::Red);
	TTreeNodeRec rec;
	InitTreeNodeRec(rec);
	TNodePicture &p = rec.Pictures[0];
	p.PicIndex = cache.GetPicIndex("gem");
	p.X = 10;
	p.Y = 4;
	p.Number = 7;
	p.ShowNumber = true;
	rec.Marked = 1;
	ClearBack();
	DrawTreeNodeRec(rec, 200, 300, cache.GetPicIndex("mark"));
	EXPECT_EQ(At(210 + 2, 304 + 20), 0x0000); // the number, in black
	EXPECT_EQ(FirstDot(uitest::Red), (TPoint { 215, 308 })); // the mark over the picture
	rec.Marked = 0;
	ClearBack();
	DrawTreeNodeRec(rec, 200, 300, cache.GetPicIndex("mark"));
	EXPECT_EQ(FirstDot(uitest::Red), (TPoint { -1, -1 }));
}

} // namespace
} // namespace orvel
