// The guild windows: the emblem editor's shapes, fill, history, sample files and upload,
// the declaration texts and the creation window's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "features/guild/FakeGuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyForm.h"
#include "features/guild/Jarvo_ArmyList.h"
#include "features/guild/Jarvo_ArmyRecruit.h"
#include "features/guild/Jarvo_ChangeDeclareForm.h"
#include "gfx/FontTestFolder.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/TextRecord.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel {
namespace {

// Drives the emblem editor, the declaration texts and the pick-list by direct calls in place of
// clicks, and reads the result from public state, written files, drawn texts or the messages noted
// by the fake host. The shape functions and the pick-list run on their own; the other tests share
// a fixture that registers a guild manager globally before the test body uses the form. Editor
// tests follow one path: reset, choose page and tool, press, move, release, then look at the
// picture and its history.
TEST(EmblemShapes, LinePoints)
{
	using V = std::vector<EmblemCell>;
	struct Case {
		EmblemCell a, b;
		V cells;
	};
	// Cells come out in ascending order whichever end was given first: (2,5) to (2,3) lists rows
	// 3, 4, 5. The steps run along the longer axis, so (0,0) to (1,3) advances y and rounds x from
	// 1/3 and 2/3 to 0 and 1. One end outside the grid gives no cells at all, not a clipped line.
	const Case cases[] = {
		{ { 0, 0 }, { 4, 2 }, V { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 2 }, { 4, 2 } } }, // halves go to even
		{ { 2, 5 }, { 2, 3 }, V { { 2, 3 }, { 2, 4 }, { 2, 5 } } },
		{ { 3, 1 }, { 1, 1 }, V { { 1, 1 }, { 2, 1 }, { 3, 1 } } },
		{ { 0, 0 }, { 1, 3 }, V { { 0, 0 }, { 0, 1 }, { 1, 2 }, { 1, 3 } } },
		{ { -1, 0 }, { 4, 2 }, V {} },
	};
	for (const Case &c : cases)
		EXPECT_EQ(LinePoints(c.a, c.b), c.cells) << c.a.X << "," << c.a.Y << " " << c.b.X << "," << c.b.Y;
}

TEST(EmblemShapes, BoxAndEllipseSizes)
{
	// The corners span columns 1 to 4 and rows 1 to 3, so the first side has 4 cells. The side at
	// column 1 leaves its corners to the other sides, and only row 2 remains of it.
	const auto box = BoxPoints({ 1, 1 }, { 4, 3 });
	EXPECT_EQ(box[0].size(), 4u);
	EXPECT_EQ(box[2], (std::vector<EmblemCell> { { 1, 2 } }));
	EXPECT_EQ(EllipsePoints({ 0, 0 }, { 4, 2 }).size(), 12u);
	// Two equal corners give no ellipse, not a single point.
	EXPECT_TRUE(EllipsePoints({ 2, 2 }, { 2, 2 }).empty());
}

TEST(EmblemShapes, FloodFillStaysInsideItsArea)
{
	// The picture is stored column by column: cell (x, y) is at kEmblemSide * x + y, so the cells
	// of one column lie side by side.
	EmblemPictureBytes p {};
	p.fill(15);
	for (int y = 0; y < kEmblemSide; ++y)
		p[static_cast<std::size_t>(kEmblemSide * 10 + y)] = 2; // a wall down column 10
	FloodFill(p, 3, 3, 5);
	// The fill started at (3, 3) must reach the far corners of its area, (0, 23) and (9, 0). The
	// wall keeps colour 2, and (11, 4) behind it keeps 15.
	EXPECT_EQ(p[static_cast<std::size_t>(kEmblemSide * 0 + 23)], 5);
	EXPECT_EQ(p[static_cast<std::size_t>(kEmblemSide * 9 + 0)], 5);
	EXPECT_EQ(p[static_cast<std::size_t>(kEmblemSide * 10 + 4)], 2);
	EXPECT_EQ(p[static_cast<std::size_t>(kEmblemSide * 11 + 4)], 15);
	// Filling with the colour already there changes nothing.
	const EmblemPictureBytes before = p;
	// This case matters because a fill that knows its finished cells only by their new colour
	// could not tell them from those still to do.
	FloodFill(p, 3, 3, 5);
	EXPECT_EQ(p, before);
	// Start cells outside the grid are ignored. Row 24 is one past the last, and without a check
	// its index would land on cell (4, 0) of the next column, which is still inside the array.
	FloodFill(p, -1, 3, 1);
	FloodFill(p, 3, 24, 1);
	EXPECT_EQ(p, before);
}

// Gives each test its own temporary game folder, guild manager, fake host and guild window, so
// files and history never carry over from one test to the next.
class GuildWindowsTest : public ::testing::Test {
protected:
	GuildWindowsTest()
	    : folder(dir.Path())
	    , host(manager)
	{
		Hobra_OrganManage = &manager;
		manager.Windows.Army = &form;
	}
	// The body runs before the members are destroyed, so the global pointer is withdrawn while the
	// manager still exists.
	~GuildWindowsTest() override { Hobra_OrganManage = nullptr; }

	// The order of these members matters: folder is built from dir's path and host from manager,
	// so each must come after what it uses. Destruction runs the other way round.
	test::TempDir dir;
	test::ScopedGameFolder folder;
	THobra_OrganManage manager;
	test::FakeGuildHost host;
	TJarvo_ArmyForm form;
};

TEST_F(GuildWindowsTest, HistoryKeepsTheLastTwenty)
{
	// Starting from an empty list makes the count of 20 come from the pushes below alone.
	form.EmblemHistory.clear();
	EmblemPictureBytes p {};
	// Neighbouring entries differ because each is filled with n % 15: 1, 2, up to 14, then 0, 1
	// and so on. Push 20 holds 5 and push 21 holds 6, which lets one pixel tell the entries apart.
	for (int n = 1; n <= 21; ++n) {
		p.fill(static_cast<std::uint8_t>(n % 15));
		form.PushHistory(p);
	}
	ASSERT_EQ(form.EmblemHistory.size(), 20u);
	// HistoryPos is the index of the entry shown, so 19 is the last of 20. Undo steps to 18 and
	// shows 5, Redo returns to 6, and a further Redo at the end does not move.
	EXPECT_EQ(form.HistoryPos, 19);
	EXPECT_EQ(form.EmblemHistory.front()[0], 2); // the first push fell out
	EXPECT_EQ(form.EmblemHistory.back()[0], 21 % 15);
	form.Undo();
	EXPECT_EQ(form.EmblemPicture[0], 20 % 15);
	form.Redo();
	EXPECT_EQ(form.EmblemPicture[0], 21 % 15);
	form.Redo();
	EXPECT_EQ(form.HistoryPos, 19);
}

TEST_F(GuildWindowsTest, AShortEnsignFileEndsTheSamplesThere)
{
	dir.Write("user/a.ens", std::string(kEmblemBytes, '\x11'));
	// Too short for an emblem, so loading stops here: b is not taken, and c is not reached
	// although it is whole.
	dir.Write("user/b.ens", std::string(20, '\x22'));
	dir.Write("user/c.ens", std::string(kEmblemBytes, '\x33'));
	form.LoadSamples();
	ASSERT_EQ(form.SampleList.size(), 1u);
	EXPECT_EQ(form.SampleNames, (std::vector<std::string> { "a" }));
	// A byte packs two pixels of four bits, so 0x11 reads as colour 1 twice.
	EXPECT_EQ(form.SampleList[0][0], 1);
}

TEST_F(GuildWindowsTest, SaveWritesTheUserSampleAndListsIt)
{
	form.ResetEmblemEditor();
	form.EmblemPicture.fill(15);
	form.EmblemPicture[0] = 4;
	form.SaveEmblemFile();
	const std::string saved = dir.Read("user/MySample.ens");
	ASSERT_EQ(saved.size(), kEmblemBytes);
	// The first pixel goes into the high half of the byte and the second into the low half: 4 and
	// 15 give 0x4F.
	EXPECT_EQ(static_cast<std::uint8_t>(saved[0]), 0x4F);
	EXPECT_EQ(form.SampleNames, (std::vector<std::string> { "MySample" }));
}

TEST_F(GuildWindowsTest, PaintedCellsGoOutPacked)
{
	form.ResetEmblemEditor();
	form.SelectPage(3);
	form.CurrentColour = 1;
	// Cells are 10 pixels wide, counted from this point. An offset of 25 falls in column 2 and an
	// offset of 5 in column or row 0.
	const TPoint g = TJarvo_ArmyForm::GridPoint;
	form.EditorPress(g.X + 5, g.Y + 5); // cell (0, 0)
	form.EditorMove(g.X + 25, g.Y + 5); // on to cell (2, 0)
	form.EditorRelease();
	// Drops whatever the earlier steps sent, so that the count below is of the upload alone.
	host.sent.clear();
	form.UploadEmblem();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 18);
	EXPECT_EQ(GetEmblemPixel(form.PackedEmblem, 0), 1);
	// No mouse event fell on cell (1, 0). It is painted because a move joins the previous cell to
	// the new one, and without that a fast stroke would leave gaps.
	EXPECT_EQ(GetEmblemPixel(form.PackedEmblem, kEmblemSide * 1), 1);
	EXPECT_EQ(GetEmblemPixel(form.PackedEmblem, kEmblemSide * 2), 1);
	EXPECT_EQ(GetEmblemPixel(form.PackedEmblem, 1), 15);
	// The whole stroke is one history entry, so a single Undo returns to the blank picture of the
	// reset.
	form.Undo();
	EXPECT_EQ(form.EmblemPicture[0], 15);
}

TEST_F(GuildWindowsTest, ToolButtonsChooseTheirToolAndTheRestKeepIt)
{
	form.ResetEmblemEditor();
	// Indexed by button tag: the tag is not the tool's number. Tag 1 chooses tool 2, and tag 4
	// chooses tool 1.
	const std::uint8_t tools[] = { 0, 2, 3, 4, 1 };
	for (int tag = 0; tag < 5; ++tag) {
		form.SelectTool(tag);
		EXPECT_EQ(form.Tool, tools[tag]) << tag;
		// Exactly one button may look pressed, state 2; choosing a tool must put the others back
		// to 0.
		for (int b = 0; b < 5; ++b)
			EXPECT_EQ(form.ToolButtons[static_cast<std::size_t>(b)]->State, b == tag ? 2 : 0) << tag << " " << b;
	}
	form.EmblemPicture[0] = 3;
	form.SelectTool(7); // "Delete all": no history entry, the tool stays
	EXPECT_EQ(form.EmblemPicture[0], 15);
	EXPECT_EQ(form.Tool, 1);
	// The one entry is the blank picture from the reset.
	EXPECT_EQ(form.EmblemHistory.size(), 1u);
	EXPECT_EQ(form.ToolButtons[4]->State, 2);
}

// A finished stroke drops what was undone; taking a sample pushes two entries and drops
// nothing; a stroke that leaves the grid leaves no entry.
TEST_F(GuildWindowsTest, StrokesDropTheUndoneEntriesSamplesKeepThem)
{
	form.ResetEmblemEditor();
	form.SelectPage(3);
	form.SelectTool(1); // line
	form.CurrentColour = 1;
	const TPoint g = TJarvo_ArmyForm::GridPoint;
	// With the line tool a press and release on one cell is already a stroke. The three points
	// (0,0), (1,0) and (2,0) and the entry of the reset make four.
	for (int n = 0; n < 3; ++n) {
		form.EditorPress(g.X + 10 * n + 5, g.Y + 5);
		form.EditorRelease();
	}
	ASSERT_EQ(form.EmblemHistory.size(), 4u);
	form.Undo();
	form.Undo();
	// Two Undos moved the position from 3 to 1. The stroke keeps entries 0 and 1, drops 2 and 3
	// and adds itself, which gives three entries and position 2.
	form.EditorPress(g.X + 5, g.Y + 55);
	form.EditorMove(g.X + 35, g.Y + 55);
	form.EditorRelease();
	ASSERT_EQ(form.EmblemHistory.size(), 3u);
	EXPECT_EQ(form.HistoryPos, 2);
	EXPECT_EQ(form.EmblemHistory.back(), form.EmblemPicture);
	EXPECT_EQ(form.EmblemPicture[kEmblemSide * 3 + 5], 1); // the line's end cell (3, 5)
	EXPECT_EQ(form.EmblemPicture[kEmblemSide * 1], 15); // the undone point (1, 0)

	EmblemPictureBytes sample;
	sample.fill(9);
	form.SampleList = { sample };
	form.SampleScroll = 0;
	// Steps back to position 1 so that entry 2 is an undone one. Taking the sample must leave it
	// in place and append two more: 3 + 2 = 5, with the sample last.
	form.Undo();
	const EmblemPictureBytes kept = form.EmblemHistory[2];
	form.EditorPress(TJarvo_ArmyForm::StripPoint.X + 3, TJarvo_ArmyForm::StripPoint.Y + 3);
	ASSERT_EQ(form.EmblemHistory.size(), 5u);
	EXPECT_EQ(form.EmblemHistory[2], kept);
	EXPECT_EQ(form.EmblemHistory[4], sample);
	EXPECT_EQ(form.EmblemPicture, sample);

	form.EditorPress(g.X + 5, g.Y + 5);
	form.EditorMove(g.X - 5, g.Y + 5); // off the grid
	form.EditorRelease();
	EXPECT_EQ(form.EmblemHistory.size(), 5u);
}

// With the pen, a press and release leaves the cell blank, while a move of one pixel inside the
// same cell paints it. The line tool differs: it paints a cell on press and release alone.
TEST_F(GuildWindowsTest, ThePenPaintsWhereItMovesNotWhereItIsPressed)
{
	form.ResetEmblemEditor();
	form.SelectPage(3);
	form.CurrentColour = 1;
	const TPoint g = TJarvo_ArmyForm::GridPoint;
	form.EditorPress(g.X + 5, g.Y + 5);
	form.EditorRelease();
	EXPECT_EQ(form.EmblemPicture[0], 15);
	form.EditorPress(g.X + 5, g.Y + 5);
	form.EditorMove(g.X + 6, g.Y + 5); // within the same cell
	form.EditorRelease();
	EXPECT_EQ(form.EmblemPicture[0], 1);
}

TEST_F(GuildWindowsTest, Sample255ComesLastAndTheArrowStopsAtTheLastFive)
{
	for (const char *name : { "a", "sample255", "sample01", "zz", "b", "c", "d" })
		dir.Write(std::string("user/") + name + ".ens", std::string(kEmblemBytes, '\x11'));
	form.LoadSamples();
	ASSERT_EQ(form.SampleNames.size(), 7u);
	// By plain name order "zz" would be last, so this shows that sample255 is placed apart from
	// the sorting.
	EXPECT_EQ(form.SampleNames.back(), "sample255");
	EXPECT_EQ(form.SampleList.size(), 7u);
	for (int n = 0; n < 4; ++n)
		form.ScrollSamplesRight();
	// Five samples show at a time, so seven allow a scroll of at most 7 - 5 = 2, and the third and
	// fourth clicks do nothing.
	EXPECT_EQ(form.SampleScroll, 2);
	form.ScrollSamplesLeft();
	EXPECT_EQ(form.SampleScroll, 1);
	std::filesystem::remove(std::filesystem::path(dir.Path()) / "user/d.ens");
	std::filesystem::remove(std::filesystem::path(dir.Path()) / "user/c.ens");
	form.LoadSamples();
	form.SampleScroll = 0;
	form.ScrollSamplesRight(); // five samples: nothing beyond
	EXPECT_EQ(form.SampleScroll, 0);
}

// The guild window's declaration is read without the add-line's break; the editor sends its
// memo whole, that break included, so even an empty declaration goes out as one byte.
TEST_F(GuildWindowsTest, TheEditorSendsItsMemoWholeWithTheAddedLineBreak)
{
	form.SetDeclaration("Be kind");
	EXPECT_EQ(form.DeclarationText(), "Be kind");
	TJarvo_ChangeDeclareForm declare;
	declare.Show();
	// The seven letters come back with the break behind them, eight bytes in all, while the guild
	// window's own reading above leaves the break out.
	EXPECT_EQ(declare.DeclarationText(), "Be kind\r");
	declare.OkClick();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 9);
	host.sent.clear();
	form.SetDeclaration("");
	declare.Show();
	EXPECT_EQ(declare.DeclarationText(), "\r");
	declare.OkClick();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_FALSE(declare.Visible);
	// Only a memo emptied by hand keeps the window open and sends nothing.
	host.sent.clear();
	// Showing the window loads the empty declaration with its break again, so the memo has to be
	// cleared after this call and not before.
	declare.Show();
	declare.DeclarationMemo->Clear(false);
	declare.OkClick();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_TRUE(declare.Visible);
}

// Both guild windows show the member count less three plus the vices as the guild's size.
TEST_F(GuildWindowsTest, TheGuildSizeIsTheCountLessThreePlusTheVices)
{
	struct Case {
		int count;
		std::uint8_t vices;
		const char *shown;
	};
	const Case cases[] = {
		{ 5, 0, "Guild Size:2" },
		{ 5, 2, "Guild Size:4" },
		{ 10, 1, "Guild Size:8" },
	};
	test::FontTestFolder fonts;
	std::vector<std::uint16_t> back(800 * 600);
	const std::unique_ptr<TDrawFont> font = fonts.Load();
	// The font draws into this 16-bit buffer of 800 by 600 pixels, which must live as long as
	// drawing goes on.
	font->SetTarget(800, 600, back.data());
	SetDrawFontInstance(font.get());
	SetTextRecording(true);
	TJarvo_ArmyList list;
	// Takes the texts recorded so far and looks for an exact match. The guild window's texts are
	// taken before the list draws, so the list cannot pass on them.
	const auto drew = [](std::string_view text) {
		for (const DrawnText &t : TakeDrawnTexts())
			if (t.Text == text) return true;
		return false;
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.shown);
		GuildMemberCount = c.count;
		manager.ViceCount = c.vices;
		(void)TakeDrawnTexts();
		form.Page = 0;
		form.Draw();
		EXPECT_TRUE(drew(c.shown)) << "guild window";
		list.Page = 0;
		list.Draw();
		EXPECT_TRUE(drew(c.shown)) << "member list";
	}
	// The member count, the recording switch and the font pointer are global and outlive the test.
	// The font is a local object, so its pointer must be withdrawn before it is destroyed.
	GuildMemberCount = 0;
	manager.ViceCount = 0;
	SetTextRecording(false);
	SetDrawFontInstance(nullptr);
}

// The pick-list: a chosen row goes to the user only when it has a kind, and closes the
// window; the close buttons tell the user first; showing starts the list at its top.
TEST(GuildPickList, ChoosingARowHandsItsIndexOverAndCloses)
{
	struct Case {
		std::int32_t index;
		bool chosen;
	};
	// With two kinds the valid rows are 0 and 1. Row -1 is no selection and row 2 is one past the
	// end; both leave the window open and the callback uncalled.
	const Case cases[] = { { -1, false }, { 0, true }, { 1, true }, { 2, false } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.index);
		TJarvo_ArmyRecruit w;
		w.KindIds = { 1, 11 };
		w.Visible = true;
		// No case uses -2, so finding it afterwards proves that the callback did not run.
		std::int32_t got = -2;
		w.OnChoose = [&got](std::int32_t i) { got = i; };
		w.ListSelect(c.index);
		EXPECT_EQ(got, c.chosen ? c.index : -2);
		EXPECT_EQ(w.Visible, !c.chosen);
	}
	TJarvo_ArmyRecruit w;
	w.KindIds = { 1 };
	w.Visible = true;
	w.ListSelect(0); // no chooser set: the window still closes
	EXPECT_FALSE(w.Visible);
}

TEST(GuildPickList, CloseTellsTheUserThenHides)
{
	TJarvo_ArmyRecruit w;
	w.Visible = true;
	bool cancelled = false;
	w.OnCancel = [&] {
		cancelled = true;
		// Checked inside the callback because the order is the point: the window may hide only
		// after the callback has returned.
		EXPECT_TRUE(w.Visible);
	};
	w.CloseClick();
	EXPECT_TRUE(cancelled);
	EXPECT_FALSE(w.Visible);
	w.OnCancel = nullptr;
	w.Visible = true;
	w.CloseClick();
	EXPECT_FALSE(w.Visible);
}

TEST(GuildPickList, ShowStartsAtTheFirstRow)
{
	TJarvo_ArmyRecruit w;
	for (int i = 0; i < 20; ++i)
		w.ItemList->AddItem("row" + std::to_string(i));
	// Moves both the scroll and the selection off the start, so the zeros below can only come from
	// Show.
	w.ItemList->SetTopIndex(8);
	w.ItemList->ItemIndex = 3;
	w.Show();
	EXPECT_EQ(w.ItemList->TopIndex, 0);
	EXPECT_EQ(w.ItemList->ItemIndex, 0);
	w.Hide();
}

TEST(GuildPickList, CostLinesNameEveryResourceEvenAtNothing)
{
	using V = std::vector<std::string>;
	// A resource that costs nothing still gets its line, as "Ore:0" does here. Kinds 0 and 12,
	// just outside the two tested here, give an empty list.
	EXPECT_EQ(TJarvo_ArmyRecruit::CostLines(1), (V { "Gold:30", "Food:600", "Ore:0", "Wood:25", "Clot:25" }));
	EXPECT_EQ(TJarvo_ArmyRecruit::CostLines(11), (V { "Gold:1200", "Food:2400", "Ore:200", "Wood:1000", "Clot:400" }));
	EXPECT_TRUE(TJarvo_ArmyRecruit::CostLines(0).empty());
	EXPECT_TRUE(TJarvo_ArmyRecruit::CostLines(12).empty());
}

TEST(GuildNames, CutsWithoutSplittingATwoByteCharacter)
{
	EXPECT_EQ(CutGuildName("abcdefghijklmnopq"), "abcdefghijklmn");
	// Thirteen letters and a two-byte character make 15 bytes, one over the limit of 14. A cut at
	// 14 would leave the lead byte 0xA4 alone, so the whole character goes and 13 bytes remain.
	EXPECT_EQ(CutGuildName(std::string(13, 'a') + "\xA4\x40"), std::string(13, 'a'));
	EXPECT_EQ(CutGuildName("ab"), "ab");
}

} // namespace
} // namespace orvel
