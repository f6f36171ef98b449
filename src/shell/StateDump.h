// What the client shows, as text (client shell): the main state (screen, connection,
// sign-in, world, map), the shown windows of the main window handler with their visible
// captions, and the texts drawn in the last frame. The headless runs write it into their
// dumps and wait on its lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gfx/TextRecord.h"

namespace orvel {

class TForm1;

// One line per fact: "screen login", "connected 0", "window TJarvo_Form \"Caption\" 10,20 300x200",
// "  TJarvo_Button \"OK\" 40,60 80x24", "text 320,200 \"Choose a server\"". Texts are UTF-8.
std::string DescribeClientState(TForm1 &form, const std::vector<DrawnText> &frameTexts);
// A dump of that state was written: its line "frames-since-dump" counts from here.
void NoteStateDumped();
// A road script's "show": the window of that global name is shown, so that a case can
// reach a window nothing in the game opens. False when no such window was made.
bool ShowWindowForScript(std::string_view globalName);

} // namespace orvel
