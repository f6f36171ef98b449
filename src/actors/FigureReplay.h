// A player drawn on the map as in the last frame (characters subsystem): when
// nothing its draw reads changed since then — its own values, its look records and
// texts, the scene's values the draw asks for — and its animation frame is not due, the
// last frame's draws of it are taken whole instead of drawn again. The values are
// compared as they are, so no writer has to report a change. A draw in which its
// animation stepped is kept as the draw of the state after the step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Clock.h"

namespace orvel {

class FrameJournal;
class THuman;
class TPlayer;
class TPlayers;
namespace base {
class ValueRecord;
}

// A clock read of a figure's draw that gives no reason to draw it again: the animation
// step's due test (asked before the draws are taken) and the sprite slots' aging.
struct FigureClockReads;
using ExpectedFigureClockRead = platform::ExpectedClockRead<FigureClockReads>;

// The animation step's values of a figure: the due test's clock, the frame index and the
// two step counters. A step changes these and nothing else.
struct FigureStep {
	double clock = 0;
	std::uint8_t frame = 0, tick1 = 0, tick2 = 0;
	bool operator==(const FigureStep &) const = default;
};

// What a player's last draw on the map was: where its draws lie among that frame's, and
// the values it read, as they were after it (and before it, but for a step).
struct FigureReplay {
	const FrameJournal *journal = nullptr;
	std::uint64_t frame = 0; // FramesBegun of the frame drawn in
	std::uint64_t scene = 0; // the scene values' generation then
	std::size_t first = 0, count = 0;
	bool valid = false; // the draw read nothing else and changed none of them
	bool untimed = false; // the last draw asked no animation step's due test
	FigureStep step;
	std::vector<std::byte> state;
};

// Counted on this thread, for the replay to tell what a draw did: a figure's frame index
// used otherwise than by its own step (changed without a step, read to choose what is
// drawn, another counter stepped).
void NoteFrameIndexUse();
std::uint64_t FrameIndexUses();
// The animation steps' due tests (THuman::FrameDue) asked on this thread.
void NoteDueTest();
std::uint64_t DueTests();

// The values a figure's draw as another player's reads beside its own bytes, for any
// replay of such a draw (the character window's figures too): the scene's and the local
// player's; a figure's look and worn records, texts and enemy mark; the pointed and
// chosen targets.
void AddFigureScene(base::ValueRecord &values);
void AddFigureLooks(base::ValueRecord &values, const THuman &figure);
void AddMapTargets(base::ValueRecord &values);

// Draws the other player on the map, or takes its last frame's draws (see above).
// FigureDrawsTaken counts the draws taken, for the state dump.
void DrawOtherPlayerOnMap(TPlayers &player);
std::uint64_t FigureDrawsTaken();
// The same for the local player's figure (drawn anew while it rides or its own light
// shows); its draws taken are counted apart.
void DrawLocalPlayerOnMap(TPlayer &player);
std::uint64_t LocalFigureDrawsTaken();

} // namespace orvel
