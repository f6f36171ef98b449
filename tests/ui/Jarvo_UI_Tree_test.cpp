// Tests of the tree list and the record list: rows that fit, the hover row and its gap,
// visible numbering with folding, clicks that fold or call the line's handler, paging,
// refused positions, record drawing, and record and flag arrays kept in step.
#include <vector>

#include "UiTestKit.h"
#include "ui/Jarvo_UI_Form.h"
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
	TJarvo_Form *Window()
	{
		auto *w = AddWindow<TJarvo_Form>();
		w->Setup("", 100, 100, 400, 300);
		w->PixelHitTest = false;
		w->Show();
		return w;
	}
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

TEST_F(TreeTest, RecordListKeepsRecordsAndFlagsInStep)
{
	TJarvo_Form *w = Window();
	auto *list = Make<TZello_ImgListItem>(w);
	list->SetBounds(10, 10, 150, 100);
	list->AddRecordItem("a");
	list->AddItem("b"); // the list's own add gets a record too
	list->Insert("c", 0);
	ASSERT_EQ(list->Records.size(), 3u);
	ASSERT_EQ(list->Flags.size(), 3u);
	TTreeNodeRec rec = Rec("marked");
	EXPECT_TRUE(list->SetRecord(rec, 2));
	EXPECT_FALSE(list->SetRecord(rec, 3));
	list->Delete(0);
	EXPECT_EQ(list->Records[1].Texts[2].Text, "marked");
	EXPECT_EQ(list->Records.size(), 2u);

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
	EXPECT_FALSE(list->SetRecord(rec, 0));
}

TEST_F(TreeTest, LongNodeTextsAreCutToTheShortStringLength)
{
	TZello_TreeList tree;
	TTreeNodeRec rec = Rec(std::string(100, 'x'));
	tree.AddNode(rec, 1);
	EXPECT_EQ(tree.Root->Child(1)->Record.Texts[2].Text.size(), NodeTextMax);
}

} // namespace
} // namespace orvel
