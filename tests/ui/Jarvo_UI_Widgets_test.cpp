// Tests of the smaller widgets: gauges and the element icon panel, the skin chooser, the
// picture list box, the word-wrapping and two-line lists, and the window class registry.
#include <string>
#include <vector>

#include "UiTestKit.h"
#include "UiTextKit.h"
#include "support/FixtureBmp.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_ImgListBox.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectTextPlus.h"
#include "ui/Jarvo_UI_Skin.h"
#include "ui/WindowRegistry.h"

namespace orvel {
namespace {

using uitest::Background;

// Googletest builds a fresh fixture for each test, so cached pictures, recorded sounds and windows
// do not pass from one test to the next. Window() puts its window at (100, 100), so a child placed
// at (10, 10) begins at screen (110, 110); the click and pixel positions below rest on that.
class WidgetTest : public uitest::UiFrameTest {
protected:
	TJarvo_Form *Window() { return uitest::ShownWindow(handler); }
	// Copies the texts out of the list's lines, so that a whole wrapped result can be compared
	// with one expected vector.
	static std::vector<std::string> Texts(const TJarvo_SelectText &list)
	{
		std::vector<std::string> out;
		for (const TListLine &line : list.GetLines())
			out.push_back(line.Text);
		return out;
	}
};

// The lit width is value * 100 / max rounded up and held to the picture's 100 pixels: 1 of 300 is
// a third of a pixel and still lights one, 900 of 300 stops at 100. A maximum of 0 lights nothing.
TEST_F(WidgetTest, GaugeBarIsCutToTheValueRoundedUp)
{
	SolidPic("Main_Empty", 100, 4, uitest::Blue);
	SolidPic("Main_Hp", 100, 4, uitest::Red);
	struct Case {
		int value, max, lit; // red pixels drawn in the bar's row
	};
	for (const Case &c :
	    { Case { 1, 300, 1 }, Case { 0, 300, 0 }, Case { 150, 300, 50 }, Case { 900, 300, 100 }, Case { 5, 0, 0 } }) {
		// The bar of the case before would otherwise stay on the buffer and be counted again.
		ClearBack();
		DrawHpGauge(c.value, c.max, { 10, 10 }, { 10, 20 });
		int lit = 0;
		// The bar starts at (10, 20) and is 4 rows high, so row 21 crosses it. The scan runs on to
		// x = 199, beyond the bar's full end at 109, so a bar drawn too long is counted too.
		for (int x = 0; x < 200; ++x)
			lit += At(x, 21) == uitest::Red;
		EXPECT_EQ(lit, c.lit) << c.value << "/" << c.max;
		EXPECT_EQ(At(10, 10), uitest::Blue); // the empty frame always
	}
	// Takes away the blue frame the last case left at (10, 10), which is the pixel checked next.
	ClearBack();
	DrawSpGauge(5, 10, { 10, 10 }, { 10, 20 }); // no "Main_Sp": nothing at all, not even the frame
	EXPECT_EQ(At(10, 10), Background);
}

TEST_F(WidgetTest, ElementPanelTakesItsPictureAndHint)
{
	TZello_ElementIconPanel panel;
	panel.SetPosition(40, 50);
	// The place set before survives a Setup given -1, -1, as Left 40 and Top 50 show. With an
	// empty text the hint comes from the element itself.
	panel.Setup(2, -1, -1, 24, 24, "", 3, false);
	EXPECT_EQ(panel.PicName, "Icon_Element_2_1");
	EXPECT_EQ(panel.Hint, "Watr");
	EXPECT_EQ(panel.Left, 40);
	EXPECT_EQ(panel.Top, 50);
	EXPECT_EQ(panel.CursorKind, 3);
	// Element 12 has no hint of its own, so an empty text must also remove the one left by the
	// Setup before; a text passed in is taken as it stands.
	panel.Setup(12, 0, 0, 24, 24, "", 3, false);
	EXPECT_FALSE(panel.HasHint);
	panel.Setup(12, 0, 0, 24, 24, "Spirit", 3, false);
	EXPECT_EQ(panel.Hint, "Spirit");
}

TEST_F(WidgetTest, ChoosingASkinColoursEveryWindowAndReloadsOnlyOnChange)
{
	auto *skins = AddWindow<TJarvo_SkinSelectForm>();
	skins->Setup();
	auto *other = AddWindow<TJarvo_Form>();
	// The cache has been given no skin folders in this test, so Setup listed nothing and these two
	// skins get the indexes 0 and 1.
	skins->AddSkin("menu\\skins\\default\\", 0x001F);
	skins->AddSkin("menu\\skins\\white\\", 0x07E0);
	skins->SelectSkin(0); // the skin in use: colour only
	EXPECT_EQ(other->FontColor, 0x001Fu);
	EXPECT_EQ(skins->CurrentSkin, 0);
	skins->SelectSkin(1);
	EXPECT_EQ(skins->CurrentSkin, 1);
	EXPECT_EQ(other->FontColor, 0x07E0u);
	auto *later = AddWindow<TJarvo_Form>();
	EXPECT_EQ(later->FontColor, 0x07E0u); // windows registered later take the colour too
	// An index past the two skins is ignored, and the choice made before stays.
	skins->SelectSkin(5);
	EXPECT_EQ(skins->CurrentSkin, 1);

	skins->Show();
	for (TJarvo_FixedButton *button : { skins->CloseButtonSmall, skins->CloseButton }) {
		// The click on the first button hid the window, so it must be shown again before the
		// second can be hit.
		skins->Show();
		// The cache holds no picture for the button, so it has to be hit by its rectangle.
		button->PixelHitTest = false;
		// Cleared just before the click, so that the single sound expected below is the one of
		// this move, press and release.
		sounds.clear();
		const TPoint p = button->GetScreenPos();
		ClickAt(p.X + 2, p.Y + 2);
		EXPECT_FALSE(skins->Visible);
		ASSERT_EQ(sounds.size(), 1u);
		EXPECT_EQ(sounds[0].first, std::string(ReleaseSoundFile));
	}
	EXPECT_EQ(skins->CloseButton->Hint, "[ESC]");
}

TEST_F(WidgetTest, SkinChooserListsThePictureCachesSkinFolders)
{
	cache.SetSkinDirs("menu\\skins\\default\\", "menu\\skins\\white\\");
	auto *skins = AddWindow<TJarvo_SkinSelectForm>();
	skins->Setup();
	skins->Setup(); // laid out again: no skin twice
	ASSERT_EQ(skins->SkinList->GetCount(), 2);
	// The list shows just the last folder of each path, while SkinNames keeps the path whole,
	// final backslash included.
	EXPECT_EQ(skins->SkinList->GetItem(0), "default");
	EXPECT_EQ(skins->SkinList->GetItem(1), "white");
	EXPECT_EQ(skins->SkinNames, (std::vector<std::string> { "menu\\skins\\default\\", "menu\\skins\\white\\" }));
	EXPECT_EQ(skins->SkinColors.size(), 2u);
	// Calls the list's click handler directly with a line index, which must reach the chooser as a
	// choice of skin 1.
	skins->SkinList->OnClick(1);
	EXPECT_EQ(skins->CurrentSkin, 1);
}

TEST_F(WidgetTest, PictureListBoxSelectionAndRows)
{
	TDoska_ImgListBox sized;
	sized.RowHeight = 40;
	sized.SetBounds(0, 0, 100, 130);
	// Only whole rows count: 130 / 40 leaves a rest of 10 pixels and gives 3.
	EXPECT_EQ(sized.VisibleRows, 3);

	TJarvo_Form *w = Window();
	auto *box = Make<TDoska_ImgListBox>(w);
	box->SetBounds(10, 10, 150, 100); // 5 rows of 20
	for (int i = 0; i < 10; ++i)
		box->AddImageItem("P" + std::to_string(i), "");
	box->AddItem("plain"); // gets a row record as well
	ASSERT_EQ(box->RowRecords.size(), 11u);
	EXPECT_EQ(box->GetData(0), "0");
	box->TopIndex = 3;
	box->SetItemIndex(5);
	Frame();
	EXPECT_EQ(box->SelectedRow, 2);
	box->TopIndex = 6;
	Frame();
	EXPECT_EQ(box->SelectedRow, -1);
	EXPECT_EQ(box->SelectedLine, 5);
	// The count is one past the last valid index, so this call must leave the selection alone.
	box->SetItemIndex(box->GetCount());
	EXPECT_EQ(box->SelectedLine, 5);
	box->ClearSelection();
	EXPECT_EQ(box->SelectedLine, -1);

	box->Clear();
	box->AddImageItem("A", "");
	box->AddImageItem("B", "");
	std::vector<int> selected;
	box->OnSelect = [&](std::int32_t i) { selected.push_back(i); };
	// The box begins at screen y 110, so the click is 75 pixels down and 75 / 20 gives row 3.
	ClickAt(120, 185); // row 3, below the last of two lines: the last line
	EXPECT_EQ(selected, (std::vector<int> { 1 }));
	box->WheelScroll = false;
	box->TopIndex = 0;
	bool handled = false;
	for (int i = 0; i < 3; ++i)
		box->AddImageItem("more", "");
	box->MouseWheelDown(0, {}, handled);
	EXPECT_EQ(box->TopIndex, 0);
}

TEST_F(WidgetTest, WordWrapCutsWithIndentAndAtLineBreaks)
{
	struct Case {
		std::string text;
		bool indent;
		std::vector<std::string> lines;
	};
	const std::string letters = "abcdefghijklmnopqrstuvwxy"; // 25
	// An indented text puts four spaces before each continued line, which leaves 6 of 10
	// characters: 25 letters become 10 + 6 + 6 + 3. A line begun by a break is not indented, and a
	// break at the very start makes no empty line. In the last case nine letters leave one byte
	// free, too little for the two-byte character, which moves whole to the next line.
	const Case cases[] = {
		{ letters, false, { "abcdefghij", "klmnopqrst", "uvwxy" } },
		{ letters, true, { "abcdefghij", "    klmnop", "    qrstuv", "    wxy" } },
		{ "ab\rcd", true, { "ab", "cd" } },
		{ "\rxy", false, { "xy" } },
		{ "abcdefghi\xA4\x40z", false, { "abcdefghi", "\xA4\x40z" } },
	};
	for (const Case &c : cases) {
		TJarvo_SelectTextPlus list;
		list.SetBounds(0, 0, 80, 100);
		// A character takes 8 pixels of width, so 80 pixels give 10; the expected lines depend on
		// it.
		ASSERT_EQ(list.CharsPerLine, 10);
		list.AddText(c.text, 0xFFFF, c.indent, 7);
		EXPECT_EQ(Texts(list), c.lines) << c.text;
		EXPECT_EQ(list.EntryInfo.back().LineCount, c.lines.size());
		// The value 7 passed with the text is repeated for every line it was cut into, so
		// LineValues runs parallel to the lines.
		EXPECT_EQ(list.LineValues, std::vector<std::int32_t>(c.lines.size(), 7));
	}
}

TEST_F(WidgetTest, WordWrapEndsOnListsTooNarrowForItsCharacters)
{
	// One byte per line cannot hold a double-byte character, and a line no wider than
	// the indent cannot shorten an indented rest: both still come to an end.
	TJarvo_SelectTextPlus narrow;
	narrow.SetBounds(0, 0, 8, 100);
	narrow.AddText("\xA4\x40\xA4\x40", 0, false, 0);
	EXPECT_EQ(Texts(narrow), (std::vector<std::string> { "\xA4\x40", "\xA4\x40" }));
	TJarvo_SelectTextPlus four;
	// 32 pixels hold 4 characters, exactly the width of the indent. The rest is therefore
	// continued without it, as "efgh".
	four.SetBounds(0, 0, 32, 100);
	four.AddText("abcdefgh", 0, true, 0);
	EXPECT_EQ(Texts(four), (std::vector<std::string> { "abcd", "efgh" }));
	TJarvo_SelectTextPlus unsized; // no width yet: one line per break
	unsized.AddText("long line\rnext", 0, true, 0);
	EXPECT_EQ(Texts(unsized), (std::vector<std::string> { "long line", "next" }));
}

TEST_F(WidgetTest, WordWrapRemembersTheLastHundredEntries)
{
	TJarvo_SelectTextPlus list;
	list.SetBounds(0, 0, 80, 100);
	// The 101st entry pushes out "entry0". Even the longest, "entry100", has 8 characters and fits
	// in the 10 of a line, so there is one line for each entry.
	for (int i = 0; i < 101; ++i)
		list.AddText("entry" + std::to_string(i), 0, false, i);
	EXPECT_EQ(list.Entries.size(), 100u);
	EXPECT_EQ(list.Entries.front(), "entry1");
	EXPECT_EQ(list.GetCount(), 101); // the lines of a forgotten entry stay
	list.SetBounds(0, 0, 40, 100); // a new width rebuilds from the remembered entries
	EXPECT_EQ(list.CharsPerLine, 5);
	EXPECT_EQ(list.GetItem(0), "entry");
	EXPECT_EQ(list.GetItem(1), "1");
	// At 5 characters a line the 100 entries take two lines each, and the rebuilt list is scrolled
	// to its end: 200 lines less 5 visible rows gives 195.
	EXPECT_EQ(list.TopIndex, list.GetCount() - list.VisibleRows);
	list.Clear(); // keeps the entries
	list.SetBounds(0, 0, 80, 100);
	EXPECT_GT(list.GetCount(), 0);
	// Unlike Clear, this drops the remembered entries too, so the next change of width has nothing
	// to rebuild from.
	list.ClearAll();
	list.SetBounds(0, 0, 40, 100);
	EXPECT_EQ(list.GetCount(), 0);
	EXPECT_FALSE(list.PtIn(1, 1));
	list.PixelHitTest = false;
	// Hit by its rectangle, the list reaches 10 pixels beyond its width of 40: x = 49 is still
	// inside and 50 is not.
	EXPECT_TRUE(list.PtIn(49, 99));
	EXPECT_FALSE(list.PtIn(50, 1));
}

TEST_F(WidgetTest, TwoLineListSecondLinesChangeOnlyByTheirOwnOperations)
{
	TGPSList list;
	list.SetBounds(0, 0, 100, 100);
	list.AddItem("home");
	list.AddLine(" ");
	list.AddItem("town");
	list.AddLine("12, 34");
	const std::vector<std::string> seconds { " ", "12, 34" };
	// The text list's own Insert and Delete leave the second lines where they are, so
	// the lines after the change take the second lines of others.
	list.Insert("inn", 0);
	EXPECT_EQ(list.SecondLines, seconds);
	EXPECT_EQ(list.GetCount(), 3);
	EXPECT_NO_THROW(list.Paint(router)); // "town" has no second line: drawn as one line
	// Removes "inn" and "home", leaving "town" alone beside two second lines.
	list.Delete(0);
	list.Delete(0);
	EXPECT_EQ(list.SecondLines, seconds);
	EXPECT_NO_THROW(list.Paint(router)); // more second lines than lines
	list.AddItem("no second line yet");
	EXPECT_NO_THROW(Frame());
	list.Clear();
	EXPECT_TRUE(list.SecondLines.empty());
}

TEST_F(WidgetTest, SliderHintTellsTheAmountOfItsPercentage)
{
	TPerScrollBar slider;
	// The recording hook gives a text for kind 1 only, made of percent * 10 and the percent
	// itself, so 70 reads "700(70%)".
	slider.Tag = 1;
	slider.SetRange(100, 1);
	slider.SetPosition(70);
	slider.UpdateHint(); // no hint mode: nothing
	EXPECT_FALSE(slider.HasHint);
	slider.HintMode = 2;
	slider.UpdateHint();
	EXPECT_EQ(slider.Hint, "700(70%)");
}

TEST_F(WidgetTest, HintsOfTheChatWindowsGoToItsSurfaceOnlyWhileItIsShown)
{
	// Tells the framework which window belongs to the chat. chatBox is null until the window
	// exists, so it must be set before the pointer moves.
	struct ChatHooks : uitest::RecordingHooks {
		bool IsChatHostedWindow(const TJarvo_GrBasic *w) const override { return w == chatBox; }
		const TJarvo_GrBasic *chatBox = nullptr;
	} chatHooks;
	SetUiHooks(&chatHooks);
	// A surface of its own, 400 pixels wide, so the pixel (149, 124) is at 124 * 400 + 149. The
	// same point is read from the main surface to show which of the two was drawn on.
	std::vector<std::uint16_t> chat(std::size_t(400) * 300, Background);
	SetChatSurface({ chat.data(), 400, 300 });
	TJarvo_Form *box = Window();
	chatHooks.chatBox = box;
	auto *button = Make<TJarvo_Image>(box);
	button->Setup("", 50, 50, 20, 20);
	button->PixelHitTest = false;
	button->SetHint("Send");
	MoveTo(155, 155);
	EXPECT_EQ(chat[std::size_t(124) * 400 + 149], Background); // the chat window is hidden
	SetChatWindowShown(true);
	MoveTo(156, 156);
	EXPECT_EQ(chat[std::size_t(124) * 400 + 149], uitest::Blue);
	EXPECT_EQ(At(149, 124), Background); // and nothing on the main surface
	// The chat buffer and these hooks are locals, and the fixture frees its windows after they are
	// gone, so the framework must let go of both here. The checks above use EXPECT because a
	// failed ASSERT would return before this.
	SetChatWindowShown(false);
	SetChatSurface({});
	SetUiHooks(&hooks);
}

TEST_F(WidgetTest, RegistryMakesKnownClassesAndStandsInForOthers)
{
	struct Status : TJarvo_FixedForm {
		using TJarvo_FixedForm::TJarvo_FixedForm;
	};
	// The maker is kept under the class name and runs when a window of that name is asked for.
	RegisterWindowClass("TJarvo_StatusInfoForm", [] { return std::make_unique<Status>(nullptr); });
	TJarvo_Component *known = CreateWindowOfClass("TJarvo_StatusInfoForm", handler);
	TJarvo_Component *unknown = CreateWindowOfClass("TNotBuiltYetForm", handler);
	EXPECT_NE(dynamic_cast<Status *>(known), nullptr);
	auto *standIn = dynamic_cast<TJarvo_StandInForm *>(unknown);
	ASSERT_NE(standIn, nullptr);
	EXPECT_EQ(standIn->StandInFor, "TNotBuiltYetForm");
	EXPECT_FALSE(unknown->Visible);
	EXPECT_EQ(handler.Count, 2);
	EXPECT_EQ(unknown->Handler, &handler);
	RegisterWindowClass("TEmptyForm", [] { return std::unique_ptr<TJarvo_Component>(); });
	EXPECT_NE(dynamic_cast<TJarvo_StandInForm *>(MakeWindowOfClass("TEmptyForm").get()), nullptr);
	// The registry is not part of the fixture, so names left in it would still be there for later
	// tests in the same process.
	UnregisterWindowClass("TEmptyForm");
	UnregisterWindowClass("TJarvo_StatusInfoForm");
	EXPECT_FALSE(IsWindowClassRegistered("TJarvo_StatusInfoForm"));
}

TEST_F(WidgetTest, SkinChooserLayoutAndReloadingOnlyAChangedSkin)
{
	SolidPic("icon_Skin_1", 4, 4, uitest::Yellow);
	SolidPic("skinned", 4, 4, uitest::Red);
	test::TempDir dir;
	test::ScopedGameFolder game(dir.Path());
	// Both skins hold a picture named "skinned", in white and in blue, while the cache starts with
	// a red one. The colour drawn later tells which of the three is loaded.
	dir.Write("skins/first/skinned.bmp", test::BmpFile16(4, 4, std::vector<std::uint16_t>(16, uitest::White)));
	dir.Write("skins/second/skinned.bmp", test::BmpFile16(4, 4, std::vector<std::uint16_t>(16, uitest::Blue)));
	auto *skins = AddWindow<TJarvo_SkinSelectForm>();
	skins->Setup();
	struct Bounds {
		const TJarvo_GrBasic *element;
		int left, top, width, height;
	};
	for (const Bounds &b : { Bounds { skins, 100, 30, 218, 218 }, Bounds { skins->InnerPanel, 60, 62, 100, 100 },
	         Bounds { skins->SkinList, 5, 6, 90, 90 }, Bounds { skins->CloseButtonSmall, 173, 26, 17, 17 },
	         Bounds { skins->CloseButton, 82, 181, 56, 20 } }) {
		EXPECT_EQ(b.element->Left, b.left) << b.element->ClassText;
		EXPECT_EQ(b.element->Top, b.top) << b.element->ClassText;
		EXPECT_EQ(b.element->Width, b.width) << b.element->ClassText;
		EXPECT_EQ(b.element->Height, b.height) << b.element->ClassText;
	}
	EXPECT_EQ(skins->BorderLeft, 58);
	EXPECT_EQ(skins->BorderBottom, 150);
	EXPECT_EQ(skins->InnerPanel->BorderTop, 7);
	EXPECT_FALSE(skins->InnerPanel->HoverHighlight);
	skins->Show();
	Frame();
	// The window stands at (100, 30), so the icon lies at (35, 27) inside it; the background pixel
	// just left of it fixes its edge.
	EXPECT_EQ(At(135, 57), uitest::Yellow); // the skin icon
	EXPECT_EQ(At(134, 57), Background);

	skins->AddSkin("skins\\first\\", 0xFFFF);
	skins->AddSkin("skins\\second\\", 0x00FF);
	// Looked up once, before any skin is chosen: a reload must replace the pixels under the same
	// index, since drawing goes on using it.
	const std::int32_t pic = cache.GetPicIndex("skinned");
	struct Choice {
		int index;
		std::uint16_t shown;
	};
	// Skin 0 is in use from the start: choosing it reloads nothing.
	for (const Choice &c : { Choice { 0, uitest::Red }, Choice { 1, uitest::Blue }, Choice { 1, uitest::Blue } }) {
		skins->SelectSkin(c.index);
		UiDrawPic(pic, 600, 500);
		EXPECT_EQ(At(601, 501), c.shown) << c.index;
	}
}

// Adds the one-dot font to the frame, so these tests can read the exact place of a text from
// single pixels.
class WidgetTextTest : public uitest::UiTextFrameTest { };

TEST_F(WidgetTextTest, PictureListBoxPlacesTextsByAlignmentAndPicturesByRecord)
{
	SolidPic("face", 6, 6, uitest::Yellow);
	struct Case {
		std::uint8_t align;
		int dy;
	};
	// A row of 40 leaves 20 pixels over for the text: alignment 1 puts it at the top, 2 halfway at
	// 10, 3 at the bottom at 20. A number outside these, such as 7, acts like 1.
	for (const Case &c : { Case { 1, 0 }, Case { 2, 10 }, Case { 3, 20 }, Case { 7, 0 } }) {
		// Without this the box of the case before would go on drawing its texts at the old
		// alignment.
		handler.FreeAllWindows();
		TJarvo_Form *w = Window();
		auto *box = Make<TDoska_ImgListBox>(w);
		box->RowHeight = 40;
		box->SetBounds(10, 10, 150, 200); // screen (110, 110), 5 rows
		box->Outline = false;
		box->FontColor = 0xFFFFFF;
		box->TextAlign = c.align;
		box->TextIndent = 5;
		box->AddImageItem("A", "");
		box->AddImageItem("B", "face");
		// The record's place counts from the row's own corner. Row 1 begins at y 150, so the
		// picture lands at (170, 153) whatever the text alignment.
		box->RowRecords[1].PicX = 60;
		box->RowRecords[1].PicY = 3;
		box->AddColorItem("C", 0x00FF); // drawn in the box's own colour all the same
		ClearBack();
		Frame();
		for (int r = 0; r < 3; ++r)
			EXPECT_EQ(At(110 + 2 + 5, 110 + c.dy + 40 * r), uitest::White) << int(c.align) << " " << r;
		EXPECT_EQ(At(110 + 60, 110 + 3 + 40), uitest::Yellow) << int(c.align);
		EXPECT_NE(At(110 + 59, 110 + 3 + 40), uitest::Yellow) << int(c.align);
		EXPECT_EQ(box->GetLineColor(2), 0xFFFFFFu);
	}
}

TEST_F(WidgetTextTest, PictureListBoxBehindAModalWindowDrawsOnlyItsSelection)
{
	SolidPic("face", 6, 6, uitest::Yellow);
	TJarvo_Form *w = Window();
	auto *box = Make<TDoska_ImgListBox>(w);
	w->SetHandler(&handler); // links the box added after registration
	box->RowHeight = 40;
	box->SetBounds(10, 10, 150, 200);
	box->Outline = false;
	box->FontColor = 0xFFFFFF;
	box->TextAlign = 1;
	for (const char *text : { "A", "B", "C" })
		box->AddImageItem(text, "face");
	box->SetItemIndex(1);
	MoveTo(170, 115); // hovering row 0
	uitest::ShowModalWindow(handler);
	// MoveTo ran a frame before the modal window was up, so what that frame drew must be wiped
	// before the blocked box is judged.
	ClearBack();
	Frame();
	Frame();
	// The selection bar: (110, 110 - 2 + 40) to (110 + 150 - 3, 110 - 2 + 80), exclusive.
	EXPECT_NE(At(110, 148), Background);
	EXPECT_NE(At(256, 187), Background);
	EXPECT_EQ(At(110, 147), Background);
	EXPECT_EQ(At(257, 160), Background);
	EXPECT_EQ(At(110, 188), Background);
	EXPECT_EQ(At(170, 115), Background); // no hover bar
	EXPECT_EQ(Dots(uitest::White).size(), 0u); // no texts
	EXPECT_EQ(Dots(uitest::Yellow).size(), 0u); // no pictures
}

TEST_F(WidgetTextTest, WordWrapListStacksFewLinesAtTheBottomUnlessTopAligned)
{
	TJarvo_Form *w = Window();
	auto *list = Make<TJarvo_SelectTextPlus>(w);
	list->SetBounds(10, 10, 160, 100); // 5 rows of 20
	list->Outline = false;
	// The colour is a 24-bit value with red in its low byte, so 0xFFFF is red and green together.
	// It reaches the 16-bit buffer as Yellow, not as White.
	for (const char *text : { "A", "B", "C" })
		list->AddText(text, 0xFFFF, false, 0);
	struct Case {
		bool topAligned;
		int firstRow;
	};
	// Three lines in five rows leave two empty. Stacked at the bottom, the first line is in row 2,
	// at y = 110 + 2 * 20 = 150; top-aligned it is in row 0.
	for (const Case &c : { Case { false, 2 }, Case { true, 0 } }) {
		list->TopAligned = c.topAligned;
		ClearBack();
		Frame();
		const std::vector<TPoint> dots = Dots(uitest::Yellow);
		// An ASSERT, since the loop below indexes three dots.
		ASSERT_EQ(dots.size(), 3u) << c.topAligned;
		for (int i = 0; i < 3; ++i)
			EXPECT_EQ(dots[static_cast<std::size_t>(i)], (TPoint { 112, 110 + 20 * (c.firstRow + i) })) << c.topAligned;
	}
	for (int i = 0; i < 3; ++i) // as many lines as rows: from the top again
		list->AddText("D", 0xFFFF, false, 0);
	ClearBack();
	Frame();
	EXPECT_EQ(FirstDot(uitest::Yellow), (TPoint { 112, 110 }));
}

TEST_F(WidgetTextTest, TwoLineListLiftsALineThatHasASecondLine)
{
	TJarvo_Form *w = Window();
	auto *list = Make<TGPSList>(w);
	list->SetBounds(10, 10, 160, 100);
	list->Outline = false;
	list->FrameOnHover = false;
	list->AddColorItem("A", 0xFFFF);
	// A blank second line counts as none: "A" is not lifted and stays at y 110.
	list->AddLine(" ");
	list->AddColorItem("B", 0xFFFF);
	list->AddLine("1234");
	ClearBack();
	Frame();
	// Dots come top row first and left to right within a row, so the lifted "B" at y 124 stands
	// before the four dots of "1234" at y 140, which are 6 pixels apart.
	const std::vector<TPoint> dots = Dots(uitest::Yellow);
	// "A" in its row; "B" 6 pixels higher and its second line (12-pixel glyphs) 10 lower.
	const std::vector<TPoint> expected { { 112, 110 }, { 112, 130 - 6 }, { 112, 140 }, { 118, 140 }, { 124, 140 },
		{ 130, 140 } };
	EXPECT_EQ(dots, expected);
}

} // namespace
} // namespace orvel
