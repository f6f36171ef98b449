// The shell's present over a small back buffer and window surface, with the journal's
// checking on: a frame is drawn by the caller, then presented the way the shell does.
#pragma once

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "gfx/BlitTestCanvas.h"
#include "gfx/FrameJournal.h"

namespace orvel::test {

struct JournalTestScreen {
	Canvas back;
	Canvas surface;
	FrameJournal &journal = TheFrameJournal();

	JournalTestScreen(int w, int h)
	    : back(w, h)
	    , surface(w, h)
	{
		journal.SetTarget(back.Bits(), back.Px.size(), w);
		journal.SetChecking(true);
	}
	~JournalTestScreen()
	{
		journal.SetChecking(false);
		journal.SetTarget(nullptr, 0);
	}
	JournalTestScreen(const JournalTestScreen &) = delete;
	JournalTestScreen &operator=(const JournalTestScreen &) = delete;

	// `draw(back)` draws the frame's scene.
	template <class Draw>
	FrameJournal::Present Frame(Draw &&draw)
	{
		journal.BeginFrame();
		draw(back);
		const FrameJournal::Present plan = journal.PlanPresent();
		if (plan == FrameJournal::Present::Partial) journal.PresentPartial(back.Bits(), surface.Bits());
		if (plan == FrameJournal::Present::Still) {
			EXPECT_EQ(back.CountNot(0), 0) << "a held draw ran";
		}
		journal.EndFrame(true);
		if (plan == FrameJournal::Present::Whole) {
			surface.Px = back.Px;
			std::fill(back.Px.begin(), back.Px.end(), std::uint16_t { 0 });
		}
		EXPECT_EQ(back.CountNot(0), 0) << "the next frame would not start clear";
		journal.NoteTargetCleared();
		return plan;
	}
};

} // namespace orvel::test
