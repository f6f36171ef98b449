// What the main window's frame and keys call on the quest log (events, quests and story
// scenes).
#pragma once

#include <string>

namespace orvel {

// Once a frame: the quest log rebuilds itself when the player's marks changed.
void QuestLogFrameStep();
// Ctrl+M with a quest record book in the bag.
void ToggleQuestLog();
// The world entry forgets the calendar's lucky-star activity; the return to login its
// blinked activities.
void ActivityResetForWorld();
void ActivityClearForReturn();
// The state dump's lines of the quest log, the hot-key help and the fee window.
void DescribeQuestWindows(std::string &out);

} // namespace orvel
