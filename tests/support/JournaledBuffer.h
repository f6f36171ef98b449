// A 16-bit back buffer presented through the frame journal the way the main window does,
// for the tests of draws a still frame may skip.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/FrameJournal.h"

namespace orvel::test {

struct JournaledBuffer {
	explicit JournaledBuffer(std::vector<std::uint16_t> &buffer)
	    : back(buffer)
	{
	}

	std::vector<std::uint16_t> &back;
	std::vector<std::uint16_t> screen; // what the last frame presented

	// The journal over the buffer, cleared.
	void Start()
	{
		std::fill(back.begin(), back.end(), std::uint16_t { 0 });
		TheFrameJournal().SetTarget(back.data(), back.size());
	}
	// One frame; true when it was skipped, neither drawn nor presented.
	bool Frame(const std::function<void()> &draw)
	{
		FrameJournal &journal = TheFrameJournal();
		journal.BeginFrame();
		draw();
		const bool still = journal.Still();
		journal.EndFrame(true);
		if (!still) {
			screen = back;
			std::fill(back.begin(), back.end(), std::uint16_t { 0 });
		}
		journal.NoteTargetCleared();
		return still;
	}
	// The frames that have nothing to compare with or no cleared start before them, then
	// one more: true when that one was skipped.
	bool Settle(const std::function<void()> &draw)
	{
		for (int i = 0; i < 3; ++i)
			Frame(draw);
		return Frame(draw);
	}
	// The same drawn straight on the cleared buffer, the journal let go of.
	const std::vector<std::uint16_t> &Straight(const std::function<void()> &draw)
	{
		TheFrameJournal().SetTarget(nullptr, 0);
		std::fill(back.begin(), back.end(), std::uint16_t { 0 });
		draw();
		return back;
	}
};

} // namespace orvel::test
