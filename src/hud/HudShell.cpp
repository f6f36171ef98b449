// The main interface's entry points for the client shell.
#include "hud/HudShell.h"

#include <array>

#include "hud/HudWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Kestu_WillCloseForm1.h"
#include "hud/TalkMsgForm.h"
#include "hud/Zello_FuncBtnForm.h"
#include "hud/Zello_MainBtnForm.h"

namespace orvel {

namespace {

// Gives the client shell plain functions over the interface windows. Those that need a window look
// it up afresh on each call, and do nothing or return 0 or false if it is absent, so the shell may
// call them before the windows exist. The one state kept here is a clicked flag for each of the
// two chat panes, set by HudSetChatNameClicked, read by HudChatNameClicked and reset by
// HudClearChatNameClicks.
std::array<bool, 2> gChatNameClicked {};

TTalkMsgForm *HudChatBox(std::int32_t pane)
{
	// Any pane other than 0 means the world box. A null window stays null through the cast, so
	// callers test the result.
	return pane == 0 ? HudWindows().TalkMsgForm : static_cast<TTalkMsgForm *>(HudWindows().WorldMsgForm);
}

} // namespace

void HudLoadChatLayout()
{
	if (TTalkMsgForm *main = HudWindows().TalkMsgForm) main->LoadLayout();
}

void HudSaveChatLayouts()
{
	if (TTalkMsgForm *main = HudWindows().TalkMsgForm) main->SaveLayout();
	if (TWorldMsgForm *world = HudWindows().WorldMsgForm) world->SaveLayout();
}

void HudClearChatBoxes()
{
	if (TTalkMsgForm *main = HudWindows().TalkMsgForm) main->ClearAll();
	if (TWorldMsgForm *world = HudWindows().WorldMsgForm) world->ClearAll();
}

void HudClearChatLines(bool world)
{
	if (TTalkMsgForm *box = HudChatBox(world ? 1 : 0)) box->ClearLines();
}

void HudAddSystemLine(std::string_view text, std::int32_t speaker, std::uint8_t channel)
{
	if (TTalkMsgForm *main = HudWindows().TalkMsgForm) main->AddMessage(speaker, text, channel);
}

void HudArrangeMainButtons(bool entering)
{
	// Entering starts from mode 0; otherwise the bar's current mode is laid out again.
	if (TZello_MainBtnForm *bar = HudWindows().MainBtnForm) bar->ArrangeButtons(entering ? 0 : bar->Mode);
}

void HudArrangeFuncButtons(bool entering)
{
	if (TZello_FuncBtnForm *bar = HudWindows().FuncBtnForm) bar->ArrangeButtons(entering ? 0 : bar->Mode);
}

void HudResetTeamMode()
{
	if (TZello_FuncBtnForm *bar = HudWindows().FuncBtnForm) bar->SetTeamMode(1);
}

void HudClearHotKeys()
{
	if (TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm) bar->ClearAllSlots();
}

void HudUseHotKeySlot(std::int32_t slot)
{
	TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
	if (bar == nullptr || slot < 1 || slot > TJarvo_HotKeyForm::kSlots) return;
	bar->SlotIcons[static_cast<std::size_t>(slot)]->UseSlot();
}

std::uint8_t HudChatDisplayMode()
{
	const TTalkMsgForm *main = HudWindows().TalkMsgForm;
	// 0 is also the answer when there is no chat window.
	return main != nullptr ? main->FormMode : 0;
}

void HudClearChatNameClicks() { gChatNameClicked = {}; }

bool HudChatNamesShown()
{
	const TTalkMsgForm *main = HudWindows().TalkMsgForm;
	return main != nullptr && main->Visible && main->Pane->Visible;
}

std::int32_t HudChatNameUnderPointer(std::int32_t pane, std::int32_t x, std::int32_t y)
{
	const TTalkMsgForm *box = HudChatBox(pane);
	if (box == nullptr || !box->IsShown() || !box->Pane->Visible) return 0;
	const TJarvo_CharMsg &text = *box->Pane;
	const TPoint in { x, y };
	const TRect r = text.GetScreenBounds();
	if (in.X < r.Left || in.X >= r.Right || in.Y < r.Top || in.Y >= r.Bottom) return 0;
	const bool full = text.GetCount() >= text.VisibleRows;
	const std::int32_t top = full ? r.Top : r.Bottom - 20 * text.GetCount();
	if (in.Y < top) return 0;
	const std::int32_t line = (full ? text.TopIndex : 0) + (in.Y - top) / 20;
	const std::string item = text.GetItem(line);
	const std::size_t colon = item.find(':');
	// Only the tag and name part before the colon names the speaker.
	if (item.empty() || item.front() != '(' || colon == std::string::npos) return 0;
	// Counts 8 pixels per character: a colon at index 6 makes the first 48 pixels clickable,
	// leaving out the colon and the message.
	if (in.X >= r.Left + 8 * static_cast<std::int32_t>(colon)) return 0;
	return text.LineSpeaker(line);
}

void HudSetChatNameClicked(std::int32_t pane)
{
	// Other pane numbers are ignored, which keeps the index inside the two flags.
	if (pane == 0 || pane == 1) gChatNameClicked[static_cast<std::size_t>(pane)] = true;
}

bool HudChatNameClicked() { return gChatNameClicked[0] || gChatNameClicked[1]; }

void HudShowDisconnectNotice(const net::DisconnectNotice &notice)
{
	if (TKestu_WillCloseForm1 *window = HudWindows().WillCloseForm) window->ShowNotice(notice);
}

} // namespace orvel
