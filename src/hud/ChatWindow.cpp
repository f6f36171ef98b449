// The separate chat window's host logic.
#include "hud/ChatWindow.h"

#include "hud/ChatBarWorld.h"
#include "hud/ChatWindows.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "hud/WenkiTalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel {

namespace {

// Routes the events of the separate chat window to the panes and the bar registered in
// ChatWindows(), any of which may be null. A press is tried on the speaker names first and reaches
// the input router only when no name was hit. Releases go to the router before the bar, while key
// shortcuts run before the router sees the key. Showing, resizing and closing work on the same
// registered parts and on ChatWorld().
constexpr std::uint8_t kLeftButton = 0, kRightButton = 1;
constexpr std::int32_t kSpeakerMenu = 4; // the player menu on a chat speaker

bool ChatFocusInTextBox(const TJarvo_HInputDevice &router)
{
	// A dynamic_cast of null gives null, so having no focused object counts as being outside a
	// text box.
	return dynamic_cast<const TJarvo_Editor *>(router.FFocusedObject) != nullptr
	    || dynamic_cast<const TJarvo_Memo *>(router.FFocusedObject) != nullptr;
}

// A press on a speaker's name in a pane: the player menu (right button, another player)
// or the whisper target. True when a name was hit.
bool ChatNamePress(TWenkiTalkMsgForm *pane, std::uint8_t button, std::int32_t x, std::int32_t y, bool cityWarStops)
{
	if (pane == nullptr) return false;
	const std::int32_t speaker = pane->SpeakerAt();
	if (speaker == 0) return false;
	// Set before the city war test, so a press that is swallowed there still leaves its mark on
	// the pane.
	pane->NameHit = true;
	ChatBarWorld &world = ChatWorld();
	if (cityWarStops && world.InCityWar()) return true;
	if (button == kRightButton) {
		// A right press on the player's own name opens nothing but still counts as a hit.
		if (speaker != world.PlayerId()) OpenPlayerMenu(true, speaker, kSpeakerMenu, x, y);
	} else if (TWenki_InputBar *bar = ChatWindows().SecondBar) {
		bar->SetWhisperTarget(speaker);
		world.HideSpeakerMenu();
	}
	return true;
}

} // namespace

void ShowChatWindowParts()
{
	if (TWenkiTalkMsgForm *pane = ChatWindows().ChatPane) pane->Show();
	TWenki_InputBar *bar = ChatWindows().SecondBar;
	if (bar != nullptr) bar->Show();
	ChatWorld().ShowChatWindow();
	// The layout comes after the window is shown, and the pane is looked up again for it.
	if (TWenkiTalkMsgForm *pane = ChatWindows().ChatPane) pane->Relayout();
	if (bar != nullptr) bar->Relayout();
}

void ChatWindowResized()
{
	ChatWorld().HideSpeakerMenu();
	if (TWenkiTalkMsgForm *pane = ChatWindows().ChatPane) {
		pane->Relayout();
		const TTalkMsgForm *main = HudWindows().TalkMsgForm;
		pane->BtnZoom->Setup(
		    ZoomPicture(main != nullptr && main->WorldMsg), pane->BtnZoom->Left, pane->BtnZoom->Top, 17, 17);
	}
	if (TWenki_WorldMsgForm *world = ChatWindows().WorldPane) world->Relayout();
	if (TWenki_InputBar *bar = ChatWindows().SecondBar) bar->Relayout();
}

void ChatWindowClosed()
{
	// With a main input bar the switch is left to that bar; without one the window is just hidden.
	if (TJarvo_InputBar *bar = MainInputBar())
		bar->SwitchMsgForm();
	else
		ChatWorld().HideChatWindow();
}

bool ChatWindowDrawDue(bool active, std::uint32_t now, std::uint32_t lastDrawn)
{
	// An unfocused window drawn 250 ms ago still waits; at 251 ms it is due.
	return active || platform::TicksSince(now, lastDrawn) > kChatWindowIdleMs;
}

void ChatWindowMouseDown(
    TJarvo_HInputDevice &router, std::uint8_t button, platform::ShiftState shift, std::int32_t x, std::int32_t y)
{
	TWenkiTalkMsgForm *chat = ChatWindows().ChatPane;
	TWenki_WorldMsgForm *world = ChatWindows().WorldPane;
	TWenki_InputBar *bar = ChatWindows().SecondBar;
	// Both marks are cleared on every press, even when an open channel list keeps the names from
	// being tested.
	if (chat != nullptr) chat->NameHit = false;
	if (world != nullptr) world->NameHit = false;
	const bool listOpen = bar != nullptr && bar->ChannelFrame->Visible;
	bool hit = false;
	if (chat != nullptr && chat->Lines->Visible && !listOpen) {
		hit = ChatNamePress(chat, button, x, y, true);
		// The call stands before "|| hit" so that the world pane is tested even after a hit in the
		// chat pane. Only the chat pane passes true for the city war stop.
		hit = ChatNamePress(world, button, x, y, false) || hit;
	}
	if (hit) return;
	if (button == kLeftButton && bar != nullptr) bar->EmojiMouseDown(x, y);
	router.MouseDown(button, shift, x, y);
}

void ChatWindowMouseUp(
    TJarvo_HInputDevice &router, std::uint8_t button, platform::ShiftState shift, std::int32_t x, std::int32_t y)
{
	router.MouseUp(button, shift, x, y);
	TWenki_InputBar *bar = ChatWindows().SecondBar;
	if (bar == nullptr) return;
	if (button == kLeftButton) bar->EmojiMouseUp(x, y);
	// The bar takes the release too, so its name-box area switches to whisper.
	if (router.FStopObject != bar->Editor) {
		// Focus moves to the bar first, then the same release goes through the router a second
		// time. A release whose stop object is the bar's editor skips this, so the editor keeps
		// its focus.
		router.SetFocus(bar);
		router.MouseUp(button, shift, x, y);
	}
}

void ChatWindowKeyDown(TJarvo_HInputDevice &router, std::uint16_t &key, platform::ShiftState shift)
{
	// The social window's shortcuts, as in the main window; the key still goes on.
	if (shift == platform::ssAlt && key >= '1' && key <= '5') ChatWorld().UseQuickPhrase(key - '0');
	// The modifiers must match exactly, so Ctrl+Shift+3 does nothing here; Ctrl+3 gives '3' - '0'
	// = slot 3.
	if (shift == platform::ssCtrl && key >= '1' && key <= '8') ChatWorld().UseEmoteSlot(key - '0');
	// Inside an editor or memo, Delete falls through to the router and edits the text; elsewhere
	// it ends here.
	if (key == platform::VK_DELETE && !ChatFocusInTextBox(router)) {
		ClearChatBoxAndPane();
		return;
	}
	router.KeyDown(key, shift);
}

void ClearChatBoxAndPane()
{
	if (TTalkMsgForm *main = HudWindows().TalkMsgForm) main->ClearLines();
	if (TWenkiTalkMsgForm *pane = ChatWindows().ChatPane) pane->ClearLines();
}

} // namespace orvel
