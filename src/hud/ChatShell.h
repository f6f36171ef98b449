// What the client shell asks of the chat input bars and the separate chat window
// directly (main interface and chat): their window classes and received messages, the
// world entry and the return to login, the focus of typed characters, the bars' mouse
// and key calls, and the answers of the framework's chat questions.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Keys.h"

namespace orvel {

class TJarvo_GrBasic;
class TJarvo_HInputDevice;

namespace net {
class ReceiveRegistry;
}

void RegisterChatWindowClasses();
// 2/8, and the hooks on 1/1, kinds 5, 8, 11, 14, 39 and 43.
void RegisterChatReceiveRoutes(net::ReceiveRegistry &registry);

// Entering the world: both bars reset, both separate panes emptied.
void ChatResetForWorld();
// The return to login: the separate window and its parts hidden; the main bar no longer
// closable; the separate chat pane emptied.
void ChatHideWindow();
void ChatMakeBarNotClosable();
void ChatResetSeparatePane();
// The Delete key: both separate panes' lines.
void ChatClearSeparatePanes();

// Typed characters: the main bar's editor, or the separate bar's in its router.
void ChatFocusMainEditor();
void ChatFocusSecondEditor(TJarvo_HInputDevice &router);
bool ChatSecondEditorFocused(const TJarvo_HInputDevice &router);
// One of the main bar's pop-ups (recent names, channel list, emoji panel) is shown.
bool ChatBarPopupShown();
// The bar in use (the separate window's while it shows) whispers to the player; ...OfBoth
// sets both bars.
void ChatSetWhisperTarget(std::int32_t id);
void ChatSetWhisperTargetOfBoth(std::int32_t id);
void ChatBarMouseDown(std::int32_t x, std::int32_t y);
void ChatBarMouseUp(std::int32_t x, std::int32_t y);
// Alt with a battle letter: true when the bar takes the key.
bool ChatBattleKey(std::uint16_t key, platform::ShiftState shift);

// The text and target the send builder takes from the bar in use (the text once).
std::string ChatTakeSendText();
std::int32_t ChatSendTarget();

// The state dump's lines of the separate chat window while it is shown: its size, the
// rows of its panes and its bar's channel.
void DescribeChatWindow(std::string &out);

// The framework's questions.
bool IsChatBarEditor(const TJarvo_GrBasic &editor);
bool IsSecondChatInputBar(const TJarvo_GrBasic *window);

} // namespace orvel
