// The shell's side of auto-play (client shell): the host the auto-play windows reach the
// game through, their window classes and received messages with the hooks after 5/4 and
// 35/2, and the entry points the world entry, the return to login, the automatic item
// use and the state dump call.
#pragma once

#include <cstdint>
#include <string>

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

// Installs the host and registers the window classes (with the other in-game windows).
void InstallAutoPlayWindows();
void RegisterAutoPlayShellRoutes(net::ReceiveRegistry &registry);

// Auto-play runs for the local player.
bool AutoPlayRunning();
// The return-messages window logs a reason (1: no supplies left).
void AutoPlayReturnMessage(std::uint8_t reason);
// The world entry's steps: the return messages; the options profile (which also arms the
// resumption at the first 5/4); the battle profile.
void AutoPlayEnterWorldMessages();
void AutoPlayEnterWorldProfile();
void AutoPlayEnterWorldRemoteProfile();
// The window reset of a world entry: the settings window's working copy and state cleared.
void AutoPlayResetSettingsWindow();
// The return to login: the return messages saved.
void AutoPlaySaveMessages();
// 5/18's body: the tool window's mode byte.
std::string AutoPlayModeText();
// The remote control's bag slot for 23/76.
std::uint8_t AutoPlayRemoteSlotByte();
// The bag windows' use of a remote control item: the slot (1..75) noted and the tool shown.
void AutoPlayRemoteItemUsed(std::int32_t slot);
// Lines of the state dump: the run state and the tool window's working copy.
void DescribeAutoPlay(std::string &out);

} // namespace orvel
