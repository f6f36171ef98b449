// Draws taken whole from the last frame: a figure that did not change has its last
// frame's draws taken instead of drawn, and the surface ends up as drawing it gives.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Blit16.h"
#include "gfx/BlitTestCanvas.h"
#include "gfx/FrameJournal.h"
#include "gfx/JournalTestScreen.h"

namespace orvel {
namespace {

using test::Canvas;
using Present = FrameJournal::Present;

constexpr int kTakeW = 64, kTakeH = 48;

// Three figures of two fills each, over a backdrop, the middle one overlapping both.
struct TakeFigures {
	Canvas backdrop = test::PatternCanvas(kTakeW, kTakeH);
	std::array<int, 3> x { 4, 20, 40 };
	std::array<TColor, 3> colour { 0xFF0000, 0x00FF00, 0x0000FF };
	std::array<bool, 3> take { false, false, false }; // taken from the last frame
	struct Run {
		std::size_t first = 0, count = 0;
	};
	std::array<Run, 3> last {}, now {};
};

void DrawTakeFigure(TakeFigures &s, std::size_t i, Canvas &on)
{
	TRect body { s.x[i], 10, s.x[i] + 14, 30 };
	FillRect16(kTakeW, kTakeH, on.Bits(), body, s.colour[i]);
	TRect head { s.x[i] + 4, 4, s.x[i] + 10, 12 };
	BlendRectHalf16(kTakeW, kTakeH, on.Bits(), head, s.colour[i]);
}

void DrawTakeFigures(TakeFigures &s, Canvas &on)
{
	FrameJournal &journal = TheFrameJournal();
	{
		const TrackedSources tracked;
		CopyBlt16(kTakeW, kTakeH, on.Bits(), s.backdrop.Bits(), on.Pitch(), s.backdrop.Pitch(), 0, 0, { 0, 0, kTakeW, kTakeH }, kTakeH);
	}
	for (std::size_t i = 0; i < 3; ++i) {
		const std::size_t mark = journal.DrawMark();
		if (s.take[i]) {
			ASSERT_TRUE(journal.CanTakeLastDraws(s.last[i].first, s.last[i].count));
			journal.TakeLastDraws(s.last[i].first, s.last[i].count);
		} else {
			DrawTakeFigure(s, i, on);
		}
		s.now[i] = { mark, journal.DrawMark() - mark };
	}
}

// The picture of the figures all drawn.
Canvas TakenReference(TakeFigures s)
{
	Canvas out(kTakeW, kTakeH);
	CopyBlt16(kTakeW, kTakeH, out.Bits(), s.backdrop.Bits(), out.Pitch(), s.backdrop.Pitch(), 0, 0, { 0, 0, kTakeW, kTakeH }, kTakeH);
	for (std::size_t i = 0; i < 3; ++i)
		DrawTakeFigure(s, i, out);
	return out;
}

struct TakeScreen : test::JournalTestScreen {
	TakeScreen()
	    : JournalTestScreen(kTakeW, kTakeH)
	{
	}
	Present Frame(TakeFigures &s)
	{
		const Present plan = JournalTestScreen::Frame([&s](Canvas &back) { DrawTakeFigures(s, back); });
		s.last = s.now;
		return plan;
	}
};

TEST(FrameJournalTake, FiguresTakenWholeGiveTheDrawnPicture)
{
	TakeScreen screen;
	const int faults = screen.journal.Faults(); // the other tests' included
	TakeFigures s;
	screen.Frame(s);
	screen.Frame(s); // from a clear start
	// All taken: the frame is the last one.
	s.take = { true, true, true };
	EXPECT_EQ(screen.Frame(s), Present::Still);
	// The first moves and the others are taken: only its tiles change, and the taken
	// middle one is drawn over it where they meet.
	s.take = { false, true, true };
	s.x[0] = 12;
	EXPECT_EQ(screen.Frame(s), Present::Partial);
	EXPECT_EQ(screen.surface.Px, TakenReference(s).Px);
	// The last one changes colour after a taken one.
	s.take = { true, true, false };
	s.colour[2] = 0xFFFF00;
	EXPECT_EQ(screen.Frame(s), Present::Partial);
	EXPECT_EQ(screen.surface.Px, TakenReference(s).Px);
	// The middle one left out: the taken last one still lands where it was.
	s.take = { true, false, true };
	s.x[1] = 60;
	screen.Frame(s);
	EXPECT_EQ(screen.surface.Px, TakenReference(s).Px);
	EXPECT_EQ(screen.journal.Faults(), faults);
}

TEST(FrameJournalTake, DrawsAreTakenOnlyInTheLastFramesOrder)
{
	TakeScreen screen;
	const int faults = screen.journal.Faults(); // the other tests' included
	TakeFigures s;
	screen.Frame(s);
	screen.Frame(s); // from a clear start
	FrameJournal &journal = screen.journal;
	journal.BeginFrame();
	{
		const TrackedSources tracked;
		CopyBlt16(kTakeW, kTakeH, screen.back.Bits(), s.backdrop.Bits(), screen.back.Pitch(), s.backdrop.Pitch(), 0, 0,
		    { 0, 0, kTakeW, kTakeH }, kTakeH);
	}
	// Redrawn as it was, the first figure's draws are the last frame's.
	std::size_t mark = journal.DrawMark();
	DrawTakeFigure(s, 0, screen.back);
	EXPECT_TRUE(journal.DrewAsLast(mark, s.last[0].first, s.last[0].count));
	// The last one taken: the middle one's, before it, can no longer be.
	ASSERT_TRUE(journal.CanTakeLastDraws(s.last[2].first, s.last[2].count));
	journal.TakeLastDraws(s.last[2].first, s.last[2].count);
	EXPECT_FALSE(journal.CanTakeLastDraws(s.last[1].first, s.last[1].count));
	// Drawn changed, the middle one's draws are not the last frame's.
	s.colour[1] = 0x00FFFF;
	mark = journal.DrawMark();
	DrawTakeFigure(s, 1, screen.back);
	EXPECT_FALSE(journal.DrewAsLast(mark, s.last[1].first, s.last[1].count));
	journal.EndFrame(false);
	// Nothing to take from after a frame that was not presented.
	journal.BeginFrame();
	EXPECT_FALSE(journal.CanTakeLastDraws(0, 0));
	journal.EndFrame(false);
	EXPECT_EQ(journal.Faults(), faults);
}

// After many draws before it are left out, a figure drawn as it was is made anew (the
// search for equal draws looks only a few ahead) with the last frame's keys: it drew as
// the last frame did, as its draws taken would have; drawn changed, it did not.
TEST(FrameJournalTake, DrawsMadeAnewWithTheLastKeysDrewAsLast)
{
	TakeScreen screen;
	const int faults = screen.journal.Faults(); // the other tests' included
	FrameJournal &journal = screen.journal;
	TakeFigures s;
	bool drewAsLast = false;
	const auto frame = [&](int scattered) {
		screen.JournalTestScreen::Frame([&](Canvas &back) {
			for (int i = 0; i < scattered; ++i) {
				TRect dot { i, 40, i + 1, 41 };
				FillRect16(kTakeW, kTakeH, back.Bits(), dot, 0x808080);
			}
			const std::size_t mark = journal.DrawMark();
			DrawTakeFigure(s, 0, back);
			drewAsLast = journal.DrewAsLast(mark, s.last[0].first, s.last[0].count);
			s.last[0] = { mark, journal.DrawMark() - mark };
		});
	};
	frame(40);
	frame(40); // from a clear start
	frame(40);
	EXPECT_TRUE(drewAsLast);
	frame(0);
	EXPECT_TRUE(drewAsLast);
	frame(40);
	s.colour[0] = 0x00FFFF;
	frame(0);
	EXPECT_FALSE(drewAsLast);
	EXPECT_EQ(journal.Faults(), faults);
}

} // namespace
} // namespace orvel
