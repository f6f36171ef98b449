// A window whose paint inputs did not change takes its last frame's draws instead of
// painting; any input that changed paints it again, and the picture is the painted one.
#include <functional>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Blit16.h"
#include "gfx/BlitTestCanvas.h"
#include "gfx/FrameJournal.h"
#include "gfx/JournalTestScreen.h"
#include "gfx/TextRecord.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/WindowReplay.h"

namespace orvel {
namespace {

using test::Canvas;
using Present = FrameJournal::Present;

constexpr int kReplayW = 64, kReplayH = 48;

// A badge of two fills: its place is its own, its colour comes from outside (the value it
// shows), its caption's length sets a bar under it, and a pointer over it lights a corner.
// Between the two fills a mark is drawn every frame.
// What the badge's paint reports, kept outside its bytes.
struct BadgeCounts {
	int paints = 0, lives = 0;
	int markX = 2;
	// An animation step the paint makes when due, which shades the badge; with it the paint
	// may also change a value of the window's own or one of the others.
	bool stepDue = false, stepsOwn = false, stepsPlain = false;
	int step = 0, own = 0, plain = 0;
};

class Badge final : public TJarvo_Component {
public:
	TColor *shown = nullptr;
	BadgeCounts *counts = nullptr;
	bool readsClock = false, refuses = false, namesColour = true;
	bool readsClockExpected = false, notesText = false;
	WindowReplay replay;

	static TColor Shade(TColor colour, int step) { return colour ^ static_cast<TColor>(step * 0x10); }
	static void DrawMark(Canvas &on, int x)
	{
		TRect mark { x, 40, x + 4, 44 };
		BlendRectHalf16(kReplayW, kReplayH, on.Bits(), mark, 0x00FFFF);
	}

	void Paint(TJarvo_HInputDevice &input, Canvas &on)
	{
		PaintReplayed(replay, input,
		    { [this](PaintInputs &in) {
			     if (refuses) return in.Refuse();
			     in.Element(*this, &replay, sizeof replay);
			     if (namesColour) in.Value(*shown);
			     in.Value(counts->plain);
			     in.Steps().Value(counts->stepDue);
			     in.Steps().Value(counts->step);
			     if (base::ValueRecord *own = in.Own()) own->Value(counts->own);
		     },
		        [this, &input, &on] {
			        ++counts->paints;
			        if (readsClock) (void)platform::TickCount();
			        if (readsClockExpected) {
				        const ExpectedPaintClockRead expected;
				        (void)platform::TickCount();
			        }
			        if (notesText) RecordDrawnText(on.Bits(), Left, Top, "badge");
			        const bool pointed = PtIn(input.X, input.Y);
			        if (pointed) input.FStopObject = this;
			        if (counts->stepDue) {
				        counts->stepDue = false;
				        ++counts->step;
				        if (counts->stepsOwn) ++counts->own;
				        if (counts->stepsPlain) ++counts->plain;
			        }
			        TRect body { Left, Top, Left + Width, Top + Height };
			        FillRect16(kReplayW, kReplayH, on.Bits(), body, Shade(*shown, counts->step));
		        },
		        [this, &on] {
			        ++counts->lives;
			        DrawMark(on, counts->markX);
		        },
		        [this, &input, &on] {
			        TRect bar { Left, Top + Height, Left + static_cast<std::int32_t>(Caption.size()), Top + Height + 2 };
			        FillRect16(kReplayW, kReplayH, on.Bits(), bar, 0xFFFFFF);
			        if (PtIn(input.X, input.Y)) {
				        TRect corner { Left, Top, Left + 3, Top + 3 };
				        FillRect16(kReplayW, kReplayH, on.Bits(), corner, 0xFF00FF);
			        }
		        } });
	}
};

struct ReplayScene {
	TColor colour = 0xFF0000;
	BadgeCounts counts;
	Badge badge;
	TJarvo_HInputDevice input;
	ReplayScene()
	{
		badge.shown = &colour;
		badge.counts = &counts;
		badge.PixelHitTest = false;
		badge.Left = 8;
		badge.Top = 6;
		badge.Width = 20;
		badge.Height = 12;
		badge.Caption = std::string(30, 'a'); // kept outside the element's bytes
		input.X = input.Y = 60;
	}
	// The picture of the badge painted, and what the pointer finds over it.
	Canvas Reference()
	{
		Canvas out(kReplayW, kReplayH);
		const bool pointed = badge.PtIn(input.X, input.Y);
		TRect body { badge.Left, badge.Top, badge.Left + badge.Width, badge.Top + badge.Height };
		FillRect16(kReplayW, kReplayH, out.Bits(), body, Badge::Shade(colour, counts.step));
		Badge::DrawMark(out, counts.markX);
		TRect bar { badge.Left, badge.Top + badge.Height, badge.Left + static_cast<std::int32_t>(badge.Caption.size()),
			badge.Top + badge.Height + 2 };
		FillRect16(kReplayW, kReplayH, out.Bits(), bar, 0xFFFFFF);
		if (pointed) {
			TRect corner { badge.Left, badge.Top, badge.Left + 3, badge.Top + 3 };
			FillRect16(kReplayW, kReplayH, out.Bits(), corner, 0xFF00FF);
		}
		return out;
	}
};

struct ReplayScreen : test::JournalTestScreen {
	ReplayScreen()
	    : JournalTestScreen(kReplayW, kReplayH)
	{
	}
	Present Frame(ReplayScene &s)
	{
		return JournalTestScreen::Frame([&s](Canvas &back) {
			s.input.ClearStopObject();
			s.badge.Paint(s.input, back);
		});
	}
	// Frames until the journal holds a frame's draws from a clear start: the last one
	// records what the next may take.
	void Settle(ReplayScene &s)
	{
		for (int i = 0; i < 3; ++i)
			Frame(s);
	}
};

TEST(WindowReplay, AnInputThatChangedPaintsAgain)
{
	struct Case {
		const char *what;
		std::function<void(ReplayScene &)> change;
	};
	const Case cases[] = {
		{ "the value shown", [](ReplayScene &s) { s.colour = 0x00FF00; } },
		{ "the element's place", [](ReplayScene &s) { s.badge.Left = 20; } },
		{ "a long text, its length kept", [](ReplayScene &s) { s.badge.Caption = std::string(30, 'b'); } },
		{ "a text's length", [](ReplayScene &s) { s.badge.Caption = std::string(12, 'a'); } },
		{ "the pointer onto it", [](ReplayScene &s) { s.input.X = s.input.Y = 10; } },
		{ "the focus", [](ReplayScene &s) { s.input.FFocusedObject = &s.badge; } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		ReplayScreen screen;
		screen.journal.SetChecking(false); // every frame may take
		ReplayScene s;
		screen.Settle(s);
		int paints = s.counts.paints;
		// Nothing changed: taken, the part drawn every frame drawn, the frame still.
		const int lives = s.counts.lives;
		EXPECT_EQ(screen.Frame(s), Present::Still);
		EXPECT_EQ(s.counts.paints, paints);
		EXPECT_EQ(s.counts.lives, lives + 1);
		c.change(s);
		screen.Frame(s);
		EXPECT_EQ(s.counts.paints, paints + 1);
		EXPECT_EQ(screen.surface.Px, s.Reference().Px);
		// Taken again once painted unchanged: the element the pointer found is as painted.
		const TJarvo_GrBasic *found = s.input.FStopObject;
		paints = s.counts.paints;
		screen.Frame(s);
		EXPECT_EQ(s.counts.paints, paints);
		EXPECT_EQ(s.input.FStopObject, found);
		EXPECT_EQ(screen.surface.Px, s.Reference().Px);
	}
}

// A paint whose step was due records the values after it: the frame after it takes its
// draws, unless the paint changed anything else as well.
TEST(WindowReplay, APaintThatSteppedIsTakenUnlessItChangedMore)
{
	struct Case {
		const char *what;
		bool own, plain;
		int paintsAfter; // in the frame after the step's
	};
	const Case cases[] = {
		{ "the step alone", false, false, 0 },
		{ "the step and a value of its own", true, false, 1 },
		{ "the step and another value", false, true, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		ReplayScreen screen;
		screen.journal.SetChecking(false);
		ReplayScene s;
		s.counts.stepsOwn = c.own;
		s.counts.stepsPlain = c.plain;
		screen.Settle(s);
		const int paints = s.counts.paints;
		s.counts.stepDue = true;
		screen.Frame(s);
		EXPECT_EQ(s.counts.paints, paints + 1);
		EXPECT_EQ(s.counts.step, 1);
		EXPECT_EQ(screen.surface.Px, s.Reference().Px);
		screen.Frame(s);
		EXPECT_EQ(s.counts.paints, paints + 1 + c.paintsAfter);
		EXPECT_EQ(screen.surface.Px, s.Reference().Px);
		screen.Frame(s);
		EXPECT_EQ(s.counts.paints, paints + 1 + c.paintsAfter);
	}
}

// A hidden child draws nothing, nor anything under it: only its being hidden is compared.
// A shown child's values count.
TEST(WindowReplay, AHiddenChildCountsOnlyAsHidden)
{
	struct Case {
		const char *what;
		std::function<void(TJarvo_Button &hidden, TJarvo_Button &shown, TJarvo_Image &under)> change;
		bool same;
	};
	const Case cases[] = {
		{ "a hidden button's caption", [](TJarvo_Button &h, TJarvo_Button &, TJarvo_Image &) { h.Caption = "b"; }, true },
		{ "a hidden button's state", [](TJarvo_Button &h, TJarvo_Button &, TJarvo_Image &) { h.State = 1; }, true },
		{ "the place of a child under it", [](TJarvo_Button &, TJarvo_Button &, TJarvo_Image &u) { u.Left = 5; }, true },
		{ "a hidden button shown", [](TJarvo_Button &h, TJarvo_Button &, TJarvo_Image &) { h.Visible = true; }, false },
		{ "a shown button's caption", [](TJarvo_Button &, TJarvo_Button &s, TJarvo_Image &) { s.Caption = "b"; }, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		TJarvo_Component window;
		auto *hidden = Make<TJarvo_Button>(&window);
		auto *shown = Make<TJarvo_Button>(&window);
		auto *under = Make<TJarvo_Image>(hidden);
		hidden->Visible = false;
		std::vector<std::byte> kept;
		{
			PaintInputs record(kept);
			record.Widgets(window);
		}
		c.change(*hidden, *shown, *under);
		PaintInputs compare(std::as_const(kept));
		compare.Widgets(window);
		EXPECT_EQ(compare.Same(), c.same);
	}
}

TEST(WindowReplay, PaintsThatCannotBeTakenArePaintedEveryFrame)
{
	struct Case {
		const char *what;
		std::function<void(ReplayScene &)> set;
	};
	const Case cases[] = {
		{ "it reads the clock", [](ReplayScene &s) { s.badge.readsClock = true; } },
		{ "it refuses", [](ReplayScene &s) { s.badge.refuses = true; } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		ReplayScreen screen;
		screen.journal.SetChecking(false);
		ReplayScene s;
		c.set(s);
		screen.Settle(s);
		const int paints = s.counts.paints;
		screen.Frame(s);
		screen.Frame(s);
		EXPECT_EQ(s.counts.paints, paints + 2);
	}
}

TEST(WindowReplay, AClockReadItsValuesHoldIsTaken)
{
	ReplayScreen screen;
	screen.journal.SetChecking(false);
	ReplayScene s;
	s.badge.readsClockExpected = true;
	screen.Settle(s);
	const int paints = s.counts.paints;
	EXPECT_EQ(screen.Frame(s), Present::Still);
	EXPECT_EQ(s.counts.paints, paints);
}

// The headless runs' dumps list the texts of each frame: a taken paint's are noted as the
// painted one's were.
TEST(WindowReplay, ATakenPaintNotesItsTextsAgain)
{
	struct Recording {
		Recording() { SetTextRecording(true); }
		~Recording() { SetTextRecording(false); }
	} recording; // off again whatever fails below
	ReplayScreen screen;
	screen.journal.SetChecking(false);
	ReplayScene s;
	s.badge.notesText = true;
	screen.Settle(s);
	const int paints = s.counts.paints;
	for (int frame = 0; frame < 2; ++frame) {
		(void)TakeDrawnTexts(); // each frame's dump takes what it drew
		screen.Frame(s);
		const std::vector<DrawnText> texts = TakeDrawnTexts();
		ASSERT_EQ(texts.size(), 1u);
		EXPECT_EQ(texts[0].Text, "badge");
		EXPECT_EQ(texts[0].X, s.badge.Left);
	}
	EXPECT_EQ(s.counts.paints, paints);
}

TEST(WindowReplay, ThePartDrawnEveryFrameMayChangeBetweenTakenOnes)
{
	ReplayScreen screen;
	screen.journal.SetChecking(false);
	ReplayScene s;
	screen.Settle(s);
	const int paints = s.counts.paints;
	s.counts.markX = 30;
	EXPECT_EQ(screen.Frame(s), Present::Partial);
	EXPECT_EQ(s.counts.paints, paints);
	EXPECT_EQ(screen.surface.Px, s.Reference().Px);
}

TEST(WindowReplay, ACheckedFrameFindsAnInputLeftUnnamed)
{
	ReplayScreen screen; // checking: every other frame paints and compares
	const int faults = screen.journal.Faults(); // the other tests' included
	ReplayScene s;
	s.badge.namesColour = false;
	screen.Settle(s);
	screen.Frame(s);
	screen.Frame(s);
	EXPECT_EQ(screen.journal.Faults(), faults);
	// The colour changes unnamed: a frame may take the stale draws, and the next checked
	// one paints them different from what was taken.
	s.colour = 0x0000FF;
	screen.Frame(s);
	screen.Frame(s);
	EXPECT_GT(screen.journal.Faults(), faults);
}

} // namespace
} // namespace orvel
