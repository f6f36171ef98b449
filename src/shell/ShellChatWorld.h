// The shell's answers to the chat input bars and the separate chat window (client
// shell): the local player, the world player list, the text filter, sending, notices and
// the platform's second window. Installed with the main interface's objects.
#pragma once

#include <memory>

namespace orvel {

class TForm1;

namespace platform {
struct InputEvent;
}

// Installs the object and the separate window's close and resize handlers; the holder
// removes them again when destroyed.
std::shared_ptr<void> InstallShellChatWorld(TForm1 &form);

// An event of the separate chat window, for its own input router.
void HandleChatWindowEvent(const platform::InputEvent &event);

} // namespace orvel
