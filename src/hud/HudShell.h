// What the client shell asks of the main interface directly (main interface and chat):
// the chat boxes' layouts, lines and name clicks, the button bars' arrangement, the
// hot-key keys and the disconnect window. Each call does nothing while its window has not
// been made.
#pragma once

#include <cstdint>
#include <string_view>

#include "net/ConnectionState.h"

namespace orvel {

// The "[Talk]" layouts: the load of the main box (the world box's follows it), the save
// of the main box and then the world box.
void HudLoadChatLayout();
void HudSaveChatLayouts();
// Entering the world: both boxes emptied with their announcements and ticker.
void HudClearChatBoxes();
// The lines of the main box, or of the world box.
void HudClearChatLines(bool world);
// A line from the speaker on a channel, the system's unless given.
void HudAddSystemLine(std::string_view text, std::int32_t speaker, std::uint8_t channel = 0);
// The button bars placed again in their modes; entering the world places them in mode 0.
void HudArrangeMainButtons(bool entering);
void HudArrangeFuncButtons(bool entering);
// The function bar's team mode back to inviting (the return to login).
void HudResetTeamMode();
// Every hot-key slot emptied, locally.
void HudClearHotKeys();
// The keys F1 to F8: the slot of the shown page used.
void HudUseHotKeySlot(std::int32_t slot);
// The main chat box's mode (2: the chat lives in the separate chat window).
std::uint8_t HudChatDisplayMode();

// The speaker names of the chat boxes' lines under the pointer (pane 0 the main box, 1
// the world box).
void HudClearChatNameClicks();
bool HudChatNamesShown();
std::int32_t HudChatNameUnderPointer(std::int32_t pane, std::int32_t x, std::int32_t y);
void HudSetChatNameClicked(std::int32_t pane);
bool HudChatNameClicked();

// The disconnect window with a server's notice.
void HudShowDisconnectNotice(const net::DisconnectNotice &notice);

} // namespace orvel
