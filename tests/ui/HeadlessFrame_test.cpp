// A whole headless frame of the widget framework: a movable window holding a push button,
// a picture button, a scrolling text list with its bar and a tree list, on an 800 x 600
// back buffer, driven only by injected pointer events. The frame is saved as a bitmap
// under the build folder, and its pixels are checked after each step.
#include <filesystem>
#include <fstream>
#include <vector>

#include "UiTestKit.h"
#include "gfx/FontTestFolder.h"
#include "gfx/Kilpa_Chinese.h"
#include "platform/DisplayBmp.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {
namespace {

using uitest::Background;

constexpr std::uint16_t FrameEdge = 0x001F; // the window's border
constexpr std::uint16_t FrameInside = 0x4208; // its centre
constexpr std::uint16_t Track = 0x8410;
constexpr std::uint16_t Thumb = 0xFFE0;

class HeadlessFrameTest : public uitest::UiFrameTest {
protected:
	HeadlessFrameTest()
	{
		font = fonts.Load();
		font->SetTarget(uitest::FrameW, uitest::FrameH, back.data());
		SetDrawFontInstance(font.get());
		MakePictures();
		BuildWindow();
	}
	~HeadlessFrameTest() override { SetDrawFontInstance(nullptr); }

	void MakePictures()
	{
		// A 20 x 20 frame: a 2-pixel blue border around a grey middle.
		std::vector<std::uint16_t> frame(20 * 20, FrameInside);
		for (int y = 0; y < 20; ++y)
			for (int x = 0; x < 20; ++x)
				if (x < 2 || y < 2 || x >= 18 || y >= 18) frame[std::size_t(y) * 20 + x] = FrameEdge;
		AddPic("frame", 20, 20, frame);
		StripPic("button", 20, 20, { uitest::Red, 0xFD20, uitest::Yellow }); // normal, hover, pressed
		StripPic("close", 16, 16, { 0x7BEF, uitest::White, uitest::Red });
		SolidPic("rail", 13, 152, Track);
		std::vector<std::uint16_t> thumb(33 * 17, Thumb);
		AddPic("thumb", 33, 17, thumb);
	}

	void BuildWindow()
	{
		window = AddWindow<TJarvo_Form>();
		window->Setup("frame", 100, 80, 400, 320, true, 0, 0, 20, 20);
		window->SetBorder(6, 6, 6, 6);
		ok = Make<TJarvo_Button>(window);
		ok->Setup("button", 20, 270, 80, 24, true, 0, 0, 20, 20);
		ok->SetCaption("OK");
		ok->OnMouseUp = [this] { ++okClicks; };
		close = Make<TJarvo_FixedButton>(window);
		close->Setup("close", 370, 10, 16, 16, true, 0, 0, 16, 16);
		close->OnMouseUp = [this] { window->Hide(); };

		list = Make<TJarvo_SelectText>(window);
		list->SetBounds(20, 40, 180, 200); // 10 rows
		for (int i = 0; i < 30; ++i)
			list->AddItem("Line " + std::to_string(i));
		list->OnSelect = [this](std::int32_t i) { selected.push_back(i); };
		bar = Make<TJarvo_ScrollButton>(window);
		bar->Setup("rail", 205, 40, 13, 200, true, 0, 0, 13, 152);
		bar->SetThumbPicture("thumb", 0, 0, 11, 17);
		bar->SetCapSizes(7, 16);
		list->SetScrollBar(bar);

		tree = Make<TZello_TreeList>(window);
		tree->SetBounds(230, 40, 150, 200, 20, 0);
		for (int i = 0; i < 3; ++i) {
			TTreeNodeRec rec;
			InitTreeNodeRec(rec);
			rec.Texts[1].Text = "Group " + std::to_string(i);
			rec.Texts[1].X = 12;
			rec.Texts[1].BoxWidth = 130;
			rec.Texts[1].Color = 0xFFFFFF;
			tree->AddNode(rec, 1);
			for (int j = 0; j < 4; ++j)
				tree->AddNode(rec, 2, i + 1);
		}
		window->Show();
	}

	TPoint Screen(const TJarvo_GrBasic &e, int dx = 0, int dy = 0) const
	{
		const TPoint p = e.GetScreenPos();
		return { p.X + dx, p.Y + dy };
	}
	void ClickOn(const TJarvo_GrBasic &e, int dx, int dy)
	{
		const TPoint p = Screen(e, dx, dy);
		ClickAt(p.X, p.Y);
	}

	test::FontTestFolder fonts;
	std::unique_ptr<TDrawFont> font;
	TJarvo_Form *window = nullptr;
	TJarvo_Button *ok = nullptr;
	TJarvo_FixedButton *close = nullptr;
	TJarvo_SelectText *list = nullptr;
	TJarvo_ScrollButton *bar = nullptr;
	TZello_TreeList *tree = nullptr;
	int okClicks = 0;
	std::vector<int> selected;
};

TEST_F(HeadlessFrameTest, MouseDrivesAMovableWindowWithButtonsAListAndATree)
{
	Frame();
	EXPECT_EQ(At(100, 80), FrameEdge);
	EXPECT_EQ(At(300, 260), FrameInside);
	EXPECT_EQ(At(99, 80), Background);

	// Drag the window by its body: it follows the pointer.
	Drag(300, 90, 350, 140);
	ClearBack();
	Frame();
	EXPECT_EQ(window->Left, 150);
	EXPECT_EQ(window->Top, 130);
	EXPECT_EQ(At(100, 80), Background);
	EXPECT_EQ(At(150, 130), FrameEdge);
	EXPECT_EQ(At(549, 449), FrameEdge);

	// The push button: hover row, pressed row, one click per press and release.
	const TPoint okAt = Screen(*ok, 40, 12);
	MoveTo(okAt.X, okAt.Y);
	Frame();
	EXPECT_EQ(At(okAt.X - 30, okAt.Y), 0xFD20);
	Press(okAt.X, okAt.Y);
	Frame();
	EXPECT_EQ(At(okAt.X - 30, okAt.Y), uitest::Yellow);
	Release(okAt.X, okAt.Y);
	EXPECT_EQ(okClicks, 1);
	// The caption "OK" is drawn centred in the button's white font colour.
	int captionPixels = 0;
	for (int y = okAt.Y - 12; y < okAt.Y + 12; ++y)
		for (int x = okAt.X - 10; x < okAt.X + 10; ++x)
			captionPixels += At(x, y) == 0xFFFF;
	EXPECT_GT(captionPixels, 0);

	// The text list: a click selects its row, the wheel scrolls it and its bar.
	ClickOn(*list, 30, 45); // row 2
	EXPECT_EQ(selected, (std::vector<int> { 2 }));
	bool handled = false;
	for (int i = 0; i < 3; ++i)
		router.MouseWheelDown(0, router.GetMousePos(), handled);
	Frame();
	EXPECT_EQ(list->TopIndex, 3);
	EXPECT_EQ(bar->Position, 3);
	// Dragging the thumb to the end of the track shows the last page one frame later.
	const TPoint thumb = Screen(*bar, 6, bar->ThumbPos + 5);
	Drag(thumb.X, thumb.Y, thumb.X, thumb.Y + 300);
	EXPECT_EQ(bar->Position, 20);
	EXPECT_EQ(list->TopIndex, 20);
	ClickOn(*list, 30, 5);
	EXPECT_EQ(selected.back(), 20);
	ClearBack();
	Frame();
	const TPoint track = Screen(*bar, 6, 20);
	EXPECT_EQ(At(track.X, track.Y), Track);
	EXPECT_EQ(At(track.X, Screen(*bar).Y + bar->ThumbPos + 5), Thumb);

	// The tree list: a click on a group unfolds it, the next rows are its lines.
	EXPECT_EQ(tree->VisibleLineCount(), 3u);
	ClickOn(*tree, 50, 5);
	EXPECT_TRUE(tree->Root->Child(1)->Expanded);
	EXPECT_EQ(tree->VisibleLineCount(), 7u);
	MoveTo(Screen(*tree, 50, 45).X, Screen(*tree, 50, 45).Y);
	EXPECT_EQ(tree->GetSelectedLine(), tree->Root->Child(1)->Child(2));

	// Everything stays inside the buffer; the frame is kept for a person to look at.
	MoveTo(Screen(*tree, 50, 45).X, Screen(*tree, 50, 45).Y);
	const std::filesystem::path bmp = std::filesystem::current_path() / "ui_headless_frame.bmp";
	ASSERT_TRUE(platform::WriteBmpFile(bmp, { back.data(), uitest::FrameW, uitest::FrameH, uitest::FrameW * 2 }));
	std::ifstream in(bmp, std::ios::binary);
	std::string head(2, '\0');
	in.read(head.data(), 2);
	EXPECT_EQ(head, "BM");

	// The picture button hides the window; then the press goes to the map.
	ClickOn(*close, 8, 8);
	EXPECT_FALSE(window->Visible);
	MoveTo(300, 300);
	EXPECT_FALSE(router.MouseDown(0, platform::ssLeft, 300, 300));
}

} // namespace
} // namespace orvel
