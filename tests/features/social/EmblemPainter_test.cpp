// The social window's emblem painter: the shape tools' cells, the history, the strip and
// its files, and the upload's right and bytes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/guild/Hobra_Organ.h"
#include "features/social/EmblemPainter.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialTestKit.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using Cells = std::vector<EmblemCell>;

// A canvas painted with one stroke of a tool from A to B in colour 3; no move when A is B.
EmblemPictureBytes Stroke(std::uint8_t tool, EmblemCell a, EmblemCell b, TEmblemPainter &p)
{
	p.EmblemTool = tool;
	p.EmblemColour = 3;
	p.PressCell(a);
	if (!(a == b)) p.MoveToCell(b);
	p.Release();
	return p.EmblemCanvas;
}

Cells Painted(const EmblemPictureBytes &canvas)
{
	Cells cells;
	for (std::int32_t x = 0; x < kEmblemSide; ++x)
		for (std::int32_t y = 0; y < kEmblemSide; ++y)
			if (canvas[static_cast<std::size_t>(kEmblemSide * x + y)] == 3) cells.push_back({ x, y });
	return cells;
}

class PainterTest : public ::testing::Test {
protected:
	PainterTest() { p.EmblemReset(); }
	TEmblemPainter p;
};

TEST_F(PainterTest, ShapesPaintTheirCells)
{
	struct Case {
		const char *what;
		std::uint8_t tool;
		EmblemCell a, b;
		Cells cells;
	};
	const std::vector<Case> cases {
		// 0.8 and 1.2 both give 1; 2.5 would give 2.
		{ "line (0, 0) to (5, 2)", TEmblemPainter::Line, { 0, 0 }, { 5, 2 },
		    { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 2 }, { 5, 2 } } },
		{ "line with a half", TEmblemPainter::Line, { 0, 0 }, { 4, 1 }, { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 1 }, { 4, 1 } } },
		{ "one-cell line", TEmblemPainter::Line, { 3, 4 }, { 3, 4 }, { { 3, 4 } } },
		{ "rectangle two rows high", TEmblemPainter::Rect, { 2, 2 }, { 5, 3 },
		    { { 2, 2 }, { 2, 3 }, { 3, 2 }, { 3, 3 }, { 4, 2 }, { 4, 3 }, { 5, 2 }, { 5, 3 } } },
		{ "ellipse in one column", TEmblemPainter::Ellipse, { 4, 1 }, { 4, 5 }, { { 4, 1 }, { 4, 2 }, { 4, 3 }, { 4, 4 } } },
		{ "pencil pressed and released", TEmblemPainter::Pencil, { 6, 6 }, { 6, 6 }, {} },
		{ "pencil dragged", TEmblemPainter::Pencil, { 0, 0 }, { 0, 3 }, { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 } } },
	};
	for (const Case &c : cases) {
		p.EmblemReset();
		EXPECT_EQ(Painted(Stroke(c.tool, c.a, c.b, p)), c.cells) << c.what;
	}
}

TEST_F(PainterTest, FillStopsAtOtherColoursAndASameColourFillChangesNothing)
{
	Stroke(TEmblemPainter::Line, { 0, 3 }, { 23, 3 }, p);
	p.EmblemTool = TEmblemPainter::Fill;
	p.EmblemColour = 3;
	p.PressCell({ 0, 0 });
	p.Release();
	EXPECT_EQ(Painted(p.EmblemCanvas).size(), 24u * 4u);
	const std::size_t entries = p.EmblemHistory.size();
	const EmblemPictureBytes before = p.EmblemCanvas;
	p.PressCell({ 0, 0 });
	p.Release();
	EXPECT_EQ(p.EmblemCanvas, before);
	EXPECT_EQ(p.EmblemHistory.size(), entries + 1); // the release still commits
}

TEST_F(PainterTest, TheHistoryKeepsTwentyAndUndoThenDrawDropsTheRest)
{
	for (std::int32_t i = 0; i < 21; ++i)
		Stroke(TEmblemPainter::Line, { i, 0 }, { i, 0 }, p);
	EXPECT_EQ(p.EmblemHistory.size(), 20u);
	for (int i = 0; i < 25; ++i)
		p.EmblemUndo();
	EXPECT_EQ(p.EmblemHistoryIndex, 0u);
	EXPECT_EQ(Painted(p.EmblemCanvas).size(), 2u); // the oldest kept: cells 0 and 1
	p.EmblemRedo();
	Stroke(TEmblemPainter::Line, { 9, 9 }, { 9, 9 }, p);
	EXPECT_EQ(p.EmblemHistory.size(), 3u);
	const EmblemPictureBytes now = p.EmblemCanvas;
	p.EmblemRedo();
	EXPECT_EQ(p.EmblemCanvas, now);
	// Leaving the grid abandons a rectangle: nothing painted, nothing committed.
	p.EmblemTool = TEmblemPainter::Rect;
	p.PressCell({ 1, 1 });
	p.MoveToCell({ 4, 4 });
	p.LeaveGrid();
	p.Release();
	EXPECT_EQ(p.EmblemHistory.size(), 3u);
	EXPECT_EQ(p.EmblemCanvas, now);
}

TEST_F(PainterTest, TheStripArrowStopsShortOfTheLastOfSeven)
{
	for (int i = 0; i < 7; ++i)
		p.EmblemListAdd(BlankEmblem());
	for (int i = 0; i < 4; ++i)
		p.EmblemStripNext();
	EXPECT_EQ(p.EmblemStripFirst, 1);
	p.EmblemStripPrev();
	p.EmblemStripPrev();
	EXPECT_EQ(p.EmblemStripFirst, 0);
	for (int i = 0; i < 30; ++i)
		p.EmblemListAdd(BlankEmblem());
	EXPECT_EQ(p.EmblemList.size(), 25u);
}

TEST_F(PainterTest, TheStripListsTheGuildAndTheUserFilesByName)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	TEmblem red = BlankEmblem();
	SetEmblemPixel(red, 0, 1);
	const std::string good(red.begin(), red.end());
	dir.Write("user/sample255.ens", good);
	dir.Write("user/zeta.ens", good);
	dir.Write("user/a.b.ens", good);
	dir.Write("user/short.ens", good.substr(0, 100));
	dir.Write("user/notes.txt", good);
	THobra_OrganManage guild;
	rGuildRec own;
	own.GuildId = 5001;
	own.Emblem = red;
	guild.GuildList.push_back(own);
	p.LoadGuildIconFiles(&guild, 0);
	EXPECT_EQ(p.EmblemNames, (std::vector<std::string> { "Guild Icon", "a.b", "zeta", "sample255" }));
	ASSERT_EQ(p.EmblemList.size(), 4u);
	EXPECT_EQ(p.EmblemList[1][0], 1);
	// Without a guild the files start at index 0.
	p.LoadGuildIconFiles(&guild, -1);
	EXPECT_EQ(p.EmblemNames.front(), "a.b");
	// Picking a strip entry makes it the canvas, with a history entry before and after.
	const std::size_t entries = p.EmblemHistory.size();
	p.PickStrip(1);
	EXPECT_EQ(p.EmblemCanvas[0], 1);
	EXPECT_EQ(p.EmblemHistory.size(), entries + 2);
}

class EmblemUploadTest : public test::SocialTest {
protected:
	EmblemUploadTest()
	{
		Hobra_OrganManage = &guild;
		GuildMembers[1].Id = 7;
		GuildMemberCount = 1;
	}
	~EmblemUploadTest() override
	{
		Hobra_OrganManage = nullptr;
		GuildMembers.fill(rGuildMemberRec {});
		GuildMemberCount = 0;
	}
	THobra_OrganManage guild;
	TJarvo_EmotiomForm form;
};

TEST_F(EmblemUploadTest, TheUploadNeedsTheEmblemRightAndPacksTheCanvas)
{
	form.EmblemUpload();
	EXPECT_EQ(host.notices, std::vector<std::string> { "No right to change emblem" });
	EXPECT_TRUE(host.sent.empty());
	GuildMembers[1].Permissions[5] = 1;
	form.Painter.EmblemCanvas[kEmblemSide * 2 + 3] = 10; // cell (2, 3)
	form.EmblemUpload();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].kind, 39);
	EXPECT_EQ(host.sent[0].sub, 18);
	EXPECT_EQ(form.Painter.EmblemPacked[25], 0xFA); // pixel 51: the low half of byte 25
	EXPECT_EQ(form.Painter.EmblemPacked[0], 0xFF);
	EXPECT_EQ(host.notices.back(), "Upload icon");
}

// The save writes the packed canvas and lists it in the strip; a folder standing where the
// file goes fails the save, which tells the player instead of the saved notice.
TEST_F(EmblemUploadTest, TheSaveWritesTheFileOrTellsThePlayerItFailed)
{
	form.Painter.EmblemCanvas[0] = 4;
	form.EmblemSave();
	EXPECT_EQ(host.notices, std::vector<std::string> { "Save guild icon" });
	EXPECT_EQ(form.Painter.EmblemNames, std::vector<std::string> { "MySample" });
	const std::optional<std::string> saved = platform::TryReadGameFile("user\\MySample.ens");
	ASSERT_TRUE(saved.has_value());
	EXPECT_EQ(static_cast<std::uint8_t>((*saved)[0]), 0x4F); // cell (0, 0) in the high half

	host.notices.clear();
	platform::DeleteGameFile("user\\MySample.ens");
	dir.Write("user/MySample.ens/in-the-way", "");
	form.EmblemSave();
	platform::ReportFailedSaves();
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
	EXPECT_TRUE(form.Painter.EmblemNames.empty());
}

} // namespace
} // namespace orvel
