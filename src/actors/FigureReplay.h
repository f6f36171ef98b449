// Another player drawn on the map as in the last frame (characters subsystem): when
// nothing its draw reads changed since then — its own values, its look records and
// texts, the scene's values the draw asks for — and its animation frame is not due, the
// last frame's draws of it are taken whole instead of drawn again. The values are
// compared as they are, so no writer has to report a change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Clock.h"

namespace orvel {

class FrameJournal;
class TPlayers;

// A clock read of a figure's draw that gives no reason to draw it again: the animation
// step's due test (asked before the draws are taken) and the sprite slots' aging.
struct FigureClockReads;
using ExpectedFigureClockRead = platform::ExpectedClockRead<FigureClockReads>;

// What a player's last draw on the map was: where its draws lie among that frame's, and
// the values it read, as they were before it and still were after it.
struct FigureReplay {
	const FrameJournal *journal = nullptr;
	std::uint64_t frame = 0; // FramesBegun of the frame drawn in
	std::uint64_t scene = 0; // the scene values' generation then
	std::size_t first = 0, count = 0;
	bool valid = false; // the draw read nothing else and changed none of them
	std::vector<std::byte> state;
};

// Draws the other player on the map, or takes its last frame's draws (see above).
void DrawOtherPlayerOnMap(TPlayers &player);

} // namespace orvel
