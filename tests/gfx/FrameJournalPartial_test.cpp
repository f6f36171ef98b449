// Partial frames: a frame whose draws differ from the last presented frame's in a few
// places draws and presents only the parts under those draws (old places and new), and
// the surface ends up exactly as a whole frame would leave it.
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Blit16.h"
#include "gfx/BlitTestCanvas.h"
#include "gfx/FrameJournal.h"
#include "gfx/JournalTestScreen.h"

namespace orvel {
namespace {

using test::Canvas;

// 4 x 3 tiles of 16 pixels.
constexpr int kPW = 64, kPH = 48;

struct PartScene {
	Canvas backdrop = test::PatternCanvas(kPW, kPH);
	Canvas panel = test::PatternCanvas(12, 8);
	int panelX = 5, panelY = 4;
	TColor fill = 0x0000FF;
	bool extraFill = false; // a small fill between the backdrop and the panel
	bool blendOver = false; // a half blend over the panel's row of tiles
	bool wideDot = false; // a draw that cannot clip, across the whole width
	int dotY = 40;
	const Canvas *untracked = nullptr;
	bool bypass = false;
};

// A keyed draw whose routine knows nothing of clipping: a plotted row of dots.
void PlotDots(std::uint16_t *bits, int y)
{
	for (int x = 0; x < kPW; x += 3)
		bits[y * kPW + x] ^= 0x0F0F;
}

void DrawDots(std::uint16_t *bits, int y)
{
	if (JournalTake(
	        JournalOp::PixelBlock, JournalRect::Placed(0, y, kPW, 1), bits, nullptr, true,
	        [bits, y] { return [bits, y] { PlotDots(bits, y); }; }, y))
		return;
	PlotDots(bits, y);
}

void DrawPartScene(PartScene &s, Canvas &on)
{
	{
		const TrackedSources tracked;
		CopyBlt16(
		    kPW, kPH, on.Bits(), s.backdrop.Bits(), on.Pitch(), s.backdrop.Pitch(), 0, 0, { 0, 0, kPW, kPH }, kPH);
		if (s.extraFill) {
			TRect r { 50, 36, 53, 39 };
			FillRect16(kPW, kPH, on.Bits(), r, 0xFF00FF);
		}
		KeyBlt16(kPW, kPH, on.Bits(), s.panel.Bits(), on.Pitch(), s.panel.Pitch(), s.panelX, s.panelY,
		    { 0, 0, s.panel.W, s.panel.H }, s.panel.H);
	}
	TRect box { 36, 20, 44, 27 };
	FillRect16(kPW, kPH, on.Bits(), box, s.fill);
	if (s.blendOver) {
		TRect wash { 0, 0, kPW - 1, 15 };
		BlendRectHalf16(kPW, kPH, on.Bits(), wash, 0x00FF00);
	}
	if (s.wideDot) DrawDots(on.Bits(), s.dotY);
	if (s.untracked != nullptr)
		CopyBlt16(kPW, kPH, on.Bits(), s.untracked->Bits(), on.Pitch(), s.untracked->Pitch(), 40, 30, { 0, 0, 4, 4 },
		    s.untracked->H);
	if (s.bypass) {
		TheFrameJournal().BypassingWrite();
		on.At(60, 44) = 0x1234;
	}
}

Canvas PartReference(PartScene &s)
{
	Canvas out(kPW, kPH);
	DrawPartScene(s, out);
	return out;
}

// The shell's present of a scene, checking on.
struct PartialScreen : test::JournalTestScreen {
	PartialScreen()
	    : JournalTestScreen(kPW, kPH)
	{
	}
	FrameJournal::Present Frame(PartScene &s)
	{
		return JournalTestScreen::Frame([&s](Canvas &back) { DrawPartScene(s, back); });
	}
};

using Present = FrameJournal::Present;

bool Inside(const JournalRect &r, const JournalRect &in)
{
	return r.left >= in.left && r.top >= in.top && r.right <= in.right && r.bottom <= in.bottom;
}

// What a partial present sends to the window: inside the redrawn parts, every pixel that
// changed on the surface since `shown`, and no row or column at its edges unchanged.
void ExpectPresentedCoverChanges(const PartialScreen &screen, const std::vector<std::uint16_t> &shown)
{
	const auto presented = screen.journal.PresentedRects();
	const auto changed = screen.journal.ChangedRects();
	const auto differs = [&](int x, int y) {
		const std::size_t at = static_cast<std::size_t>(y) * kPW + static_cast<std::size_t>(x);
		return screen.surface.Px[at] != shown[at];
	};
	for (const JournalRect &p : presented) {
		EXPECT_TRUE(std::any_of(changed.begin(), changed.end(), [&](const JournalRect &c) { return Inside(p, c); }));
		const auto rowDiffers = [&](int y) {
			for (int x = p.left; x < p.right; ++x)
				if (differs(x, y)) return true;
			return false;
		};
		const auto columnDiffers = [&](int x) {
			for (int y = p.top; y < p.bottom; ++y)
				if (differs(x, y)) return true;
			return false;
		};
		EXPECT_TRUE(rowDiffers(p.top) && rowDiffers(p.bottom - 1) && columnDiffers(p.left) && columnDiffers(p.right - 1))
		    << "a presented part wider than its changes";
	}
	for (int y = 0; y < kPH; ++y)
		for (int x = 0; x < kPW; ++x)
			if (differs(x, y)) {
				const JournalRect at { x, y, x + 1, y + 1 };
				EXPECT_TRUE(std::any_of(presented.begin(), presented.end(), [&](const JournalRect &p) { return Inside(at, p); }))
				    << "pixel " << x << ", " << y << " changed but not presented";
			}
}

TEST(FrameJournalPartial, APresentSendsTheWindowOnlyWhatChangedOnTheSurface)
{
	struct Case {
		const char *name;
		std::function<void(PartScene &)> change;
		std::vector<JournalRect> presented;
	};
	const Case cases[] = {
		// The fill covers its rectangle's far edges too.
		{ "a fill's colour changed", [](PartScene &s) { s.fill = 0xFF0000; }, { { 36, 20, 45, 28 } } },
		// A colour that differs only in bits the 16-bit pixels drop: redrawn, nothing to send.
		{ "a redraw that gives the same picture", [](PartScene &s) { s.fill = 0x0000FE; }, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		PartScene scene;
		PartialScreen screen;
		for (int i = 0; i < 2; ++i)
			screen.Frame(scene);
		ASSERT_EQ(screen.Frame(scene), Present::Still);
		const std::vector<std::uint16_t> shown = screen.surface.Px;
		c.change(scene);
		ASSERT_EQ(screen.Frame(scene), Present::Partial);
		const auto presented = screen.journal.PresentedRects();
		EXPECT_EQ(std::vector<JournalRect>(presented.begin(), presented.end()), c.presented);
		ExpectPresentedCoverChanges(screen, shown);
		EXPECT_EQ(screen.surface.Px, PartReference(scene).Px);
	}
}

TEST(FrameJournalPartial, AFrameRedrawsOnlyThePartsUnderItsChangedDraws)
{
	struct Case {
		const char *name;
		std::function<void(PartScene &)> before; // the frames settled on
		std::function<void(PartScene &)> change;
		Present present;
		std::vector<JournalRect> changed; // when partial
	};
	Canvas loose = test::PatternCanvas(4, 4);
	const auto none = [](PartScene &) {};
	const Case cases[] = {
		// The panel's old and new places overlap: one box.
		{ "one draw moved", none, [](PartScene &s) { s.panelX = 21; }, Present::Partial, { { 5, 4, 33, 12 } } },
		// The fill covers its rectangle's far edges too.
		{ "one draw's colour changed", none, [](PartScene &s) { s.fill = 0xFF0000; }, Present::Partial,
		    { { 36, 20, 45, 28 } } },
		// Everything after it shifts by one; only the new draw's box differs.
		{ "a draw added in the middle", none, [](PartScene &s) { s.extraFill = true; }, Present::Partial,
		    { { 50, 36, 54, 40 } } },
		{ "a draw left out of the middle", [](PartScene &s) { s.extraFill = true; },
		    [](PartScene &s) { s.extraFill = false; }, Present::Partial, { { 50, 36, 54, 40 } } },
		// Only the added draw and the changed one differ; the panel between them is the same.
		{ "a draw added and a later one changed", none, [](PartScene &s) { s.extraFill = true, s.fill = 0xFF0000; },
		    Present::Partial, { { 36, 20, 54, 40 } } },
		// As many draws as before, each after the added one a place later.
		{ "a draw added and a later one left out", [](PartScene &s) { s.blendOver = true; },
		    [](PartScene &s) { s.extraFill = true, s.blendOver = false; }, Present::Partial,
		    { { 50, 36, 54, 40 }, { 0, 0, 64, 16 } } },
		// The wash is drawn once over each pixel of the moved panel's box.
		{ "a blend over a changed draw", [](PartScene &s) { s.blendOver = true; }, [](PartScene &s) { s.panelX = 21; },
		    Present::Partial, { { 5, 4, 33, 12 } } },
		// The panel's new place and the fill join (their box adds little); its old place
		// would add too much.
		{ "two changes apart", none, [](PartScene &s) { s.panelX = 50, s.panelY = 0, s.fill = 0xFF0000; },
		    Present::Partial, { { 36, 0, 62, 28 }, { 5, 4, 17, 12 } } },
		{ "one draw moved down", none, [](PartScene &s) { s.panelY = 20; }, Present::Partial, { { 5, 4, 17, 28 } } },
		// A draw that cannot clip runs whole; what it writes outside the parts is cleared.
		{ "an unclipped draw across the changed part", [](PartScene &s) { s.wideDot = true, s.dotY = 10; },
		    [](PartScene &s) { s.panelX = 21; }, Present::Partial, { { 5, 4, 33, 12 } } },
		{ "a changed draw that writes nothing", none, [](PartScene &s) { s.panelX = kPW + 5; }, Present::Partial,
		    { { 5, 4, 17, 12 } } },
		{ "a change over most of the screen", none,
		    [](PartScene &s) { s.backdrop.At(0, 0) ^= 1, TheFrameJournal().SourcesChanged(); }, Present::Whole, {} },
		{ "a draw from an untracked source", none, [&](PartScene &s) { s.untracked = &loose; }, Present::Whole, {} },
		{ "a bypassing write", none, [](PartScene &s) { s.bypass = true; }, Present::Whole, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		PartScene scene;
		c.before(scene);
		PartialScreen screen;
		const int faults = screen.journal.Faults();
		for (int i = 0; i < 2; ++i)
			screen.Frame(scene);
		ASSERT_EQ(screen.Frame(scene), Present::Still);
		const std::vector<std::uint16_t> shown = screen.surface.Px;
		c.change(scene);
		EXPECT_EQ(screen.Frame(scene), c.present);
		if (c.present == Present::Partial) {
			const auto rects = screen.journal.ChangedRects();
			EXPECT_EQ(std::vector<JournalRect>(rects.begin(), rects.end()), c.changed);
			ExpectPresentedCoverChanges(screen, shown);
		}
		EXPECT_EQ(screen.surface.Px, PartReference(scene).Px);
		// The same draws again: still, or whole after a frame that could not be compared.
		const Present again = screen.Frame(scene);
		EXPECT_NE(again, Present::Partial);
		EXPECT_EQ(screen.surface.Px, PartReference(scene).Px);
		EXPECT_EQ(screen.journal.Faults(), faults) << "checking found a partial frame unlike the whole one";
	}
}

TEST(FrameJournalPartial, NearPartsJoinAndFarOnesStayApart)
{
	struct Case {
		const char *name;
		std::vector<JournalRect> parts, joined;
	};
	const Case cases[] = {
		{ "side by side", { { 0, 0, 16, 16 }, { 32, 0, 48, 16 } }, { { 0, 0, 48, 16 } } },
		{ "far apart", { { 0, 0, 16, 16 }, { 400, 300, 416, 316 } }, { { 0, 0, 16, 16 }, { 400, 300, 416, 316 } } },
		{ "overlapping however large the box", { { 0, 0, 100, 10 }, { 90, 0, 100, 200 } }, { { 0, 0, 100, 200 } } },
		// The first two join; their box then overlaps the third, which joins too.
		{ "a joined box meeting another", { { 0, 0, 16, 16 }, { 0, 32, 16, 48 }, { 10, 20, 200, 30 } },
		    { { 0, 0, 200, 48 } } },
		// Three apart in a row: the slack counts once for the whole group, not per join.
		{ "a chain", { { 0, 0, 16, 16 }, { 32, 0, 48, 16 }, { 64, 0, 80, 16 }, { 96, 0, 112, 16 } },
		    { { 0, 0, 80, 16 }, { 96, 0, 112, 16 } } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<JournalRect> parts = c.parts;
		MergeNearParts(parts, 4 * 16 * 16 / 2);
		EXPECT_EQ(parts, c.joined);
		for (std::size_t i = 0; i < parts.size(); ++i)
			for (std::size_t j = i + 1; j < parts.size(); ++j)
				EXPECT_FALSE(parts[i].Meets(parts[j]));
	}
}

// Two parts that do not join, a tall column and a square beside its top, and a small draw
// over both after them: it is drawn into each.
TEST(FrameJournalPartial, ASmallDrawOverTwoPartsIsDrawnInEach)
{
	constexpr int kW = 64, kH = 160; // 4 x 10 tiles
	const Canvas backdrop = test::PatternCanvas(kW, kH);
	TColor column = 0x0000FF, corner = 0xFF0000;
	const auto draw = [&](Canvas &on) {
		{
			const TrackedSources tracked;
			CopyBlt16(kW, kH, on.Bits(), backdrop.Bits(), on.Pitch(), backdrop.Pitch(), 0, 0, { 0, 0, kW, kH }, kH);
		}
		TRect tall { 16, 0, 31, kH - 1 }, beside { 32, 0, 47, 15 }, over { 24, 8, 39, 23 };
		FillRect16(kW, kH, on.Bits(), tall, column);
		FillRect16(kW, kH, on.Bits(), beside, corner);
		BlendRectHalf16(kW, kH, on.Bits(), over, 0x00FF00);
	};
	test::JournalTestScreen screen(kW, kH);
	const int faults = screen.journal.Faults();
	for (int i = 0; i < 2; ++i)
		screen.Frame(draw);
	ASSERT_EQ(screen.Frame(draw), Present::Still);
	column = 0x00FFFF, corner = 0xFFFF00;
	ASSERT_EQ(screen.Frame(draw), Present::Partial);
	const auto rects = screen.journal.ChangedRects();
	ASSERT_EQ(std::vector<JournalRect>(rects.begin(), rects.end()),
	    (std::vector<JournalRect> { { 16, 0, 32, kH }, { 32, 0, 48, 16 } }));
	Canvas whole(kW, kH);
	draw(whole);
	EXPECT_EQ(screen.surface.Px, whole.Px);
	EXPECT_EQ(screen.journal.Faults(), faults) << "checking found a partial frame unlike the whole one";
}

// A few changed draws are redrawn in boxes of their own size; past a few dozen, in the
// tiles under them. Either way the surface is the whole frame's.
TEST(FrameJournalPartial, FewChangesRedrawTheirBoxesAndManyTheTilesUnderThem)
{
	constexpr int kW = 512, kH = 256; // 32 x 16 tiles
	constexpr int kDots = 40; // 8 to a row, a tile's width and more apart
	const Canvas backdrop = test::PatternCanvas(kW, kH);
	std::vector<TColor> colours(kDots, 0x0000FF);
	const auto draw = [&](Canvas &on) {
		{
			const TrackedSources tracked;
			CopyBlt16(kW, kH, on.Bits(), backdrop.Bits(), on.Pitch(), backdrop.Pitch(), 0, 0, { 0, 0, kW, kH }, kH);
		}
		for (int i = 0; i < kDots; ++i) {
			const int x = 37 + 64 * (i % 8), y = 37 + 48 * (i / 8);
			TRect dot { x, y, x + 2, y + 2 };
			FillRect16(kW, kH, on.Bits(), dot, colours[static_cast<std::size_t>(i)]);
		}
	};
	const auto onTiles = [](const JournalRect &r) {
		return r.left % 16 == 0 && r.top % 16 == 0 && r.right % 16 == 0 && r.bottom % 16 == 0;
	};
	struct Case {
		const char *name;
		int changed; // dots recoloured, the first ones
		bool tiles; // every part lies on the tiles
	};
	const Case cases[] = {
		{ "three dots", 3, false },
		{ "all forty dots", kDots, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		std::fill(colours.begin(), colours.end(), 0x0000FF);
		test::JournalTestScreen screen(kW, kH);
		const int faults = screen.journal.Faults();
		for (int i = 0; i < 2; ++i)
			screen.Frame(draw);
		ASSERT_EQ(screen.Frame(draw), Present::Still);
		std::fill_n(colours.begin(), c.changed, 0xFF0000);
		ASSERT_EQ(screen.Frame(draw), Present::Partial);
		const auto rects = screen.journal.ChangedRects();
		ASSERT_FALSE(rects.empty());
		EXPECT_EQ(std::all_of(rects.begin(), rects.end(), onTiles), c.tiles);
		Canvas whole(kW, kH);
		draw(whole);
		EXPECT_EQ(screen.surface.Px, whole.Px);
		EXPECT_EQ(screen.journal.Faults(), faults) << "checking found a partial frame unlike the whole one";
	}
}

// Partial frames follow each other: each compares with the one before, not the last whole one.
TEST(FrameJournalPartial, PartialFramesInARowKeepTheSurfaceExact)
{
	PartScene scene;
	scene.blendOver = true;
	PartialScreen screen;
	const int faults = screen.journal.Faults();
	for (int i = 0; i < 3; ++i)
		screen.Frame(scene);
	for (int step = 1; step <= 6; ++step) {
		SCOPED_TRACE(step);
		scene.panelX = 5 + step * 7;
		scene.panelY = 4 + step * 5;
		EXPECT_EQ(screen.Frame(scene), Present::Partial);
		EXPECT_EQ(screen.surface.Px, PartReference(scene).Px);
	}
	EXPECT_EQ(screen.journal.Faults(), faults);
}

// A row of cells, each a held draw; `made` counts the draws made anew rather than taken
// from the last frame.
struct Cell {
	int x, y;
	std::uint16_t colour;
};

void PaintCell(std::uint16_t *bits, const Cell &c)
{
	for (int y = c.y; y < c.y + 8; ++y)
		std::fill_n(bits + y * kPW + c.x, 8, c.colour);
}

void DrawCells(const std::vector<Cell> &cells, Canvas &on, int &made)
{
	std::uint16_t *bits = on.Bits();
	for (const Cell &c : cells) {
		if (JournalTake(
		        JournalOp::PixelBlock, JournalRect::Placed(c.x, c.y, 8, 8), bits, nullptr, true,
		        [&] {
			        ++made;
			        return [bits, c] { PaintCell(bits, c); };
		        },
		        c.x, c.y, c.colour))
			continue;
		PaintCell(bits, c);
	}
}

std::vector<Cell> RowOfCells()
{
	std::vector<Cell> cells;
	for (int i = 0; i < 12; ++i)
		cells.push_back({ (i % 8) * 8, (i / 8) * 8, static_cast<std::uint16_t>(0x1000 + i) });
	return cells;
}

// Past a draw added, left out or changed, the later draws are the last frame's held draws,
// found a place or two away, not made again; the picture is the whole frame's all the same.
TEST(FrameJournalPartial, DrawsAfterAShiftAreTakenFromTheLastFrame)
{
	struct Case {
		const char *name;
		std::function<void(std::vector<Cell> &)> change;
		int made; // draws made anew in the changed frame
	};
	const Case cases[] = {
		{ "a draw added", [](std::vector<Cell> &c) { c.insert(c.begin() + 3, Cell { 40, 32, 0x7777 }); }, 1 },
		{ "a draw left out", [](std::vector<Cell> &c) { c.erase(c.begin() + 3); }, 0 },
		{ "a draw changed", [](std::vector<Cell> &c) { c[3].colour = 0x7777; }, 1 },
		{ "two draws added apart",
		    [](std::vector<Cell> &c) {
			    c.insert(c.begin() + 8, Cell { 40, 40, 0x7777 });
			    c.insert(c.begin() + 2, Cell { 48, 40, 0x6666 });
		    },
		    2 },
		{ "the first draw left out", [](std::vector<Cell> &c) { c.erase(c.begin()); }, 0 },
		// The later draws are found behind the place the added ones moved them to.
		{ "twenty draws added in a row",
		    [](std::vector<Cell> &c) {
			    for (int i = 0; i < 20; ++i) {
				    const Cell added { 8 * (i % 8), 32 + 8 * (i / 8 % 2), static_cast<std::uint16_t>(0x2000 + i) };
				    c.insert(c.begin() + 4, added);
			    }
		    },
		    20 },
		// Found past the others, which then have nothing left to be found among.
		{ "a draw moved to the end",
		    [](std::vector<Cell> &c) {
			    const Cell moved = c[3];
			    c.erase(c.begin() + 3);
			    c.push_back(moved);
		    },
		    1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<Cell> cells = RowOfCells();
		test::JournalTestScreen screen(kPW, kPH);
		const int faults = screen.journal.Faults();
		int made = 0;
		const auto frame = [&] { return screen.Frame([&](Canvas &back) { DrawCells(cells, back, made); }); };
		for (int i = 0; i < 2; ++i)
			frame();
		ASSERT_EQ(frame(), Present::Still);
		c.change(cells);
		made = 0;
		EXPECT_EQ(frame(), Present::Partial);
		EXPECT_EQ(made, c.made);
		Canvas whole(kPW, kPH);
		int ignored = 0;
		DrawCells(cells, whole, ignored);
		EXPECT_EQ(screen.surface.Px, whole.Px);
		EXPECT_EQ(frame(), Present::Still);
		EXPECT_EQ(screen.journal.Faults(), faults) << "checking found a partial frame unlike the whole one";
	}
}

// Checking catches a draw that writes outside the place it claims.
TEST(FrameJournalPartial, CheckingFindsADrawWritingOutsideItsBounds)
{
	PartScene scene;
	PartialScreen screen;
	int y = 40;
	std::uint16_t *bits = screen.back.Bits();
	const auto draw = [&] {
		DrawPartScene(scene, screen.back);
		// Claims one pixel at the top left, writes a row at y.
		JournalTake(
		    JournalOp::PixelBlock, JournalRect::Placed(0, 0, 1, 1), bits, nullptr, true,
		    [bits, y] { return [bits, y] { PlotDots(bits, y); }; }, y);
	};
	for (int i = 0; i < 3; ++i) {
		screen.journal.BeginFrame();
		draw();
		const Present plan = screen.journal.PlanPresent();
		if (plan == Present::Partial) screen.journal.PresentPartial(bits, screen.surface.Bits());
		screen.journal.EndFrame(true);
		if (plan == Present::Whole) screen.surface.Px = screen.back.Px;
		std::fill(screen.back.Px.begin(), screen.back.Px.end(), std::uint16_t { 0 });
		screen.journal.NoteTargetCleared();
	}
	const int faults = screen.journal.Faults();
	y = 20; // its row moves, its claim does not
	screen.journal.BeginFrame();
	draw();
	ASSERT_EQ(screen.journal.PlanPresent(), Present::Partial);
	screen.journal.PresentPartial(bits, screen.surface.Bits());
	screen.journal.EndFrame(true);
	EXPECT_GT(screen.journal.Faults(), faults);
}

} // namespace
} // namespace orvel
