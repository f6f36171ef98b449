// The shell's answers to the in-game interface (client shell), made and installed with the
// main window and removed with it; and the leave steps around the close handler's 23/54.
#pragma once

#include <memory>

namespace orvel {

class TForm1;

std::shared_ptr<void> InstallShellIngameWorld(TForm1 &form);

// Quitting while logged in through the main window's close: before the leave message
// (the fishing flags, the dialogue box) and after it (the express delivery, the collecting
// flags, the reconnection record).
void LeaveGameBeforeNotice();
void LeaveGameAfterNotice();

} // namespace orvel
