// The entries of the shell's table of what later subsystems provide (client shell): each
// list names one entry a line with its owner and what it does. Steps take no arguments;
// values answer a number (flags 0 or 1; "(index)" entries are numbered tables); calls read
// the WorldArgs fields named and answer whether the target took the event.
#pragma once

// clang-format off
#define ORVEL_WORLD_STEPS(X) \
	/* ---- Start-up loading. */ \
	X(ClearChosenTarget)          /* THumManage.SetChosenTarget(-1): no chosen target */ \
	X(MarkSpeakerFigure)          /* the fourth spare THuman gets display kind 3 */

#define ORVEL_WORLD_VALUES(X) \
	X(PlayerId)                   /* the local player's id */

#define ORVEL_WORLD_CALLS(X) \
	X(SetWalkTarget)              /* TPlayer walk target := (X, Y) */
// clang-format on
