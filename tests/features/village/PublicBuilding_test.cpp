// The city's public building (its cell, layers, hover, label and press) and the blueprint
// window (its node tree under the view, the overview's clamp and drag, the close buttons).
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/village/ArchitectureFixture.h"
#include "features/village/Yorva_BluePrintForm.h"
#include "features/village/Yorva_PubStruct.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::test {
namespace {

class PublicBuildingTest : public ArchitectureTest {
protected:
	void SetUp() override
	{
		ArchitectureTest::SetUp();
		pics.Add("FM9800", 120, 90);
		// The look stands in three layers; the middle one lies flat (no depth offset).
		TSceElement *look = elements.Element(elements.FindIndex(9800));
		ASSERT_NE(look, nullptr);
		look->ColumnCount = 3;
		look->Columns = {};
		look->Columns[2] = 50;
		look->Columns[3] = 100;
		look->ColumnDepths = {};
		look->ColumnDepths[1] = 40;
		look->ColumnDepths[3] = 70;
	}
	void Place() { pub.PlacePublicBuilding(m, buildings, elements, 1); }
	// The drawing calls since the last look, without the stage pictures' look-ups.
	std::vector<std::string> Drawn()
	{
		std::vector<std::string> out;
		for (const std::string &c : pics.calls)
			if (c.rfind("load ", 0) != 0) out.push_back(c);
		pics.calls.clear();
		return out;
	}
	TPubStruct pub;
};

TEST_F(PublicBuildingTest, StandsOnItsCellOrTheOneBelowOrNowhere)
{
	struct Case {
		std::vector<GridPoint> taken;
		bool shown;
		GridPoint cell;
	};
	const Case cases[] = {
		{ {}, true, { 21, 32 } },
		{ { { 21, 32 } }, true, { 21, 33 } },
		{ { { 21, 32 }, { 21, 33 } }, false, {} },
	};
	for (const Case &c : cases) {
		m.ClearAll();
		// A road piece takes a cell as any building does.
		for (const GridPoint &t : c.taken)
			ASSERT_TRUE(m.SetGridCell(t, 150, 1));
		Place();
		EXPECT_EQ(pub.Shown != 0, c.shown) << c.taken.size();
		if (!c.shown) {
			EXPECT_TRUE(pub.Layers(m).empty());
			continue;
		}
		EXPECT_EQ((GridPoint { pub.CellX, pub.CellY }), c.cell);
		EXPECT_EQ(m.GetGridCell(c.cell, 1, false), TPubStruct::kGridMark);
		EXPECT_EQ(pub.BuildingId, 98);
		EXPECT_EQ(pub.Width, 120);
		EXPECT_EQ(pub.Height, 90);
	}
}

TEST_F(PublicBuildingTest, NotSetUpWithoutItsTableEntryOrLook)
{
	TFBuilding empty;
	pub.PlacePublicBuilding(m, empty, elements, 1);
	EXPECT_EQ(pub.Shown, 0);
	EXPECT_EQ(m.GetGridCell({ 21, 32 }, 1, false), 0);
	TSwmData noLooks;
	pub.PlacePublicBuilding(m, buildings, noLooks, 1);
	EXPECT_EQ(pub.Shown, 0);
	// A city cleared after it stood leaves nothing to draw.
	Place();
	ASSERT_EQ(pub.Shown, 1);
	pub.Clear();
	EXPECT_TRUE(pub.Layers(m).empty());
}

TEST_F(PublicBuildingTest, LayersWithADepthOffsetJoinTheDrawListUnderTheAnchor)
{
	Place();
	const ScreenPoint anchor = pub.AnchorPoint(m, false, 0, 0);
	EXPECT_EQ(pub.AnchorPoint(m, true, 300, 200), (ScreenPoint { anchor.X - 300, anchor.Y - 200 }));
	EXPECT_EQ(pub.Layers(m), (std::vector<PubLayer> { { 1, anchor.Y + 40 }, { 3, anchor.Y + 70 } }));
	pics.calls.clear();
	pub.DrawLayer(200, 100, 3);
	pub.DrawLayer(200, 100, 0);
	EXPECT_EQ(Drawn(), (std::vector<std::string> { "keyed FM9800 (300,100) [100,0,120,90]",
	                          "keyed FM9800 (200,100) [0,0,50,90]", "keyed FM9800 (250,100) [50,0,100,90]",
	                          "keyed FM9800 (300,100) [100,0,120,90]" }));
}

TEST_F(PublicBuildingTest, UnderThePointerItIsNamedAndAPressOpensTheTownLog)
{
	Place();
	// Before its first drawing its place on the screen is unknown: nothing is hovered.
	pub.Paint(10, 10);
	EXPECT_EQ(pub.MouseDown(false), PubPress::None);
	pub.DrawLayer(200, 100, 0);
	struct Case {
		std::int32_t x, y;
		bool hovered;
		PubPress left, right;
	};
	const Case cases[] = {
		{ 250, 150, true, PubPress::OpenTownLog, PubPress::Taken },
		{ 200, 100, true, PubPress::OpenTownLog, PubPress::Taken },
		{ 320, 150, false, PubPress::None, PubPress::None },
		{ 250, 190, false, PubPress::None, PubPress::None },
	};
	for (const Case &c : cases) {
		pub.Paint(c.x, c.y);
		EXPECT_EQ(pub.Hovered != 0, c.hovered) << c.x << "," << c.y;
		EXPECT_EQ(pub.Element.Highlight != 0, c.hovered);
		EXPECT_EQ(pub.NameLabel(buildings), c.hovered ? "B98" : "");
		EXPECT_EQ(pub.MouseDown(false), c.left);
		EXPECT_EQ(pub.MouseDown(true), c.right);
	}
	pub.Paint(250, 150);
	// "B98" is three bytes wide, centred on the look's width.
	EXPECT_EQ(pub.NameLabelPoint(buildings, 200, 100), (ScreenPoint { 200 + (pub.Element.Width - 24) / 2, 100 }));
	pics.calls.clear();
	pub.DrawLayer(200, 100, 1);
	EXPECT_EQ(Drawn(), (std::vector<std::string> { "keyed FM9800 (200,100) [0,0,50,90]",
	                          "add FM9800 (200,100) [0,0,50,90] level 12" }));
}

class BluePrintTest : public ::testing::Test {
protected:
	TBluePrintForm form;
	// The window's screen point of a point inside it.
	TPoint At(std::int32_t X, std::int32_t Y) const { return { form.Left + X, form.Top + Y }; }
	void Press(TPoint P) { form.MouseDown({}, P.X, P.Y); }
	void Move(TPoint P) { form.MouseMove({}, P.X, P.Y); }
	void Release(TPoint P) { form.MouseUp({}, P.X, P.Y); }
};

TEST_F(BluePrintTest, CentredWithItsTreeStartingOnTheFirstNode)
{
	EXPECT_EQ(form.Left, (800 - 578) / 2);
	EXPECT_EQ(form.Top, (600 - 439) / 2);
	EXPECT_EQ(form.Nodes.front().Building, 99);
	EXPECT_EQ(form.Nodes.back().Building, 148);
	form.UpdateNodeRects();
	// Centre (40, 69): the view starts 116 + 8 pixels down the tree; node 1 (99) at (4, 274).
	const TRect &first = form.NodeRects[0];
	EXPECT_EQ(first, (TRect { form.Left + 21 + 4 - 2, form.Top + 52 + 274 - 124, form.Left + 21 + 2 + 92,
	                     form.Top + 52 + 150 + 23 }));
	EXPECT_EQ(form.NodeAt(first.Left, first.Top), std::optional<std::size_t> { 0 });
	EXPECT_EQ(form.NodeAt(first.Right, first.Top), std::nullopt);
}

TEST_F(BluePrintTest, OnlyNodesInsideTheViewAreHovered)
{
	// The far right column stands beyond the 321-pixel view until the frame moves right.
	form.UpdateNodeRects();
	const TRect &mill = form.NodeRects[42]; // node 43, building 148, at (586, 575)
	EXPECT_EQ(form.NodeAt(mill.Left + 1, mill.Top + 1), std::nullopt);
	Press(At(369 + 131, 52 + 127));
	Release(At(369 + 131, 52 + 127));
	form.UpdateNodeRects();
	const TRect &moved = form.NodeRects[42];
	EXPECT_EQ(form.Nodes[42].Building, 148);
	EXPECT_EQ(form.NodeAt(moved.Left + 1, moved.Top + 1), std::optional<std::size_t> { 42 });
	// Nothing between the nodes: tree point (501, 361) lies between nodes 16 and 17.
	const TPoint gap = At(21 + 135, 52 + 5);
	EXPECT_EQ(form.NodeAt(gap.X, gap.Y), std::nullopt);
}

TEST_F(BluePrintTest, TheOverviewFrameIsClampedAndDragged)
{
	struct Case {
		std::int32_t x, y, cx, cy;
	};
	const Case cases[] = { { 0, 0, 40, 40 }, { 200, 300, 131, 127 }, { 60, 70, 60, 70 }, { 131, 20, 131, 40 },
		{ -5, 127, 40, 127 } };
	for (const Case &c : cases) {
		form.MoveCentre(c.x, c.y);
		EXPECT_EQ(form.CentreX, c.cx) << c.x << "," << c.y;
		EXPECT_EQ(form.CentreY, c.cy) << c.x << "," << c.y;
	}
	const std::int32_t left = form.Left, top = form.Top;
	Press(At(369 + 50, 52 + 60));
	EXPECT_EQ(form.OverviewDragging, 1);
	EXPECT_EQ(form.CentreX, 50);
	EXPECT_EQ(form.CentreY, 60);
	Move(At(369 + 170, 52 + 2));
	EXPECT_EQ(form.CentreX, 131);
	EXPECT_EQ(form.CentreY, 40);
	Release(At(369 + 90, 52 + 90));
	EXPECT_EQ(form.OverviewDragging, 0);
	EXPECT_EQ(form.CentreX, 90);
	EXPECT_EQ(form.CentreY, 90);
	// A move after the release leaves the frame; the window itself never moved.
	Move(At(369 + 10, 52 + 10));
	EXPECT_EQ(form.CentreX, 90);
	EXPECT_EQ(form.Left, left);
	EXPECT_EQ(form.Top, top);
	// A press outside the overview drags the window instead.
	Press(At(100, 10));
	EXPECT_EQ(form.OverviewDragging, 0);
	Move(At(110, 20));
	EXPECT_EQ(form.Left, left + 10);
	EXPECT_EQ(form.CentreX, 90);
}

TEST_F(BluePrintTest, BothCloseButtonsHideTheWindow)
{
	for (TJarvo_FixedButton *b : { form.CloseButton, form.BottomCloseButton }) {
		form.Visible = true;
		ASSERT_TRUE(b->OnMouseUp);
		b->OnMouseUp();
		EXPECT_FALSE(form.Visible);
	}
}

} // namespace
} // namespace orvel::test
