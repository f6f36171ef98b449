// The separate chat window TForm6 (main interface and chat): the host of the chat pane,
// the world pane and the separate input bar on the platform's second window. It has no
// tick of its own: the main loop paints its handler's windows and hands the picture over.
// Its mouse and key events reach its input router through these calls.
#pragma once

#include <cstdint>

#include "platform/Keys.h"

namespace orvel {

class TJarvo_HInputDevice;

inline constexpr int kChatWindowMinWidth = 210, kChatWindowMinHeight = 220;
inline constexpr int kChatWindowMaxWidth = 800, kChatWindowMaxHeight = 700;
inline constexpr std::uint32_t kChatWindowIdleMs = 250;

// Shows the chat pane, the separate bar and the window, laid out for its size.
void ShowChatWindowParts();
// The window was resized: the menu closes, the panes and the bar follow.
void ChatWindowResized();
// The window's close button moves the chat back into the main window.
void ChatWindowClosed();
// Whether the frame draws the window now: every frame while it has the focus, else when
// more than 250 ms passed since the last drawing.
bool ChatWindowDrawDue(bool active, std::uint32_t now, std::uint32_t lastDrawn);

// The window's events, with its own router.
void ChatWindowMouseDown(
    TJarvo_HInputDevice &router, std::uint8_t button, platform::ShiftState shift, std::int32_t x, std::int32_t y);
void ChatWindowMouseUp(
    TJarvo_HInputDevice &router, std::uint8_t button, platform::ShiftState shift, std::int32_t x, std::int32_t y);
// Alt+1..5 puts a quick phrase into the chat line, Ctrl+1..8 uses an emote slot; Delete
// outside an editor or memo clears the chat; every other key goes to the router.
void ChatWindowKeyDown(TJarvo_HInputDevice &router, std::uint16_t &key, platform::ShiftState shift);
// Delete outside an editor: the main chat box and the chat pane are emptied.
void ClearChatBoxAndPane();

} // namespace orvel
