// The chat lists' copy pop-up.
#include "hud/TalkForm.h"

#include <array>
#include <cstddef>
#include <string>

#include "hud/ChatWindows.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/TalkMsgForm.h"
#include "hud/WenkiTalkMsgForm.h"
#include "platform/Clipboard.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// The pop-ups in the order they were made: index 0 answers ChatCopyPopup(false), index 1
// ChatCopyPopup(true). The slots don't own the forms; null marks a free one.
std::array<TTalkForm *, 2> &CopyPopups()
{
	static std::array<TTalkForm *, 2> popups {};
	return popups;
}

// The list line CopyLine is read from: the separate window's panes while it shows the chat,
// else the main screen's boxes.
const TJarvo_CharMsg *CopySource(std::uint8_t fromSecond)
{
	// A pane or box that has not been made gives null, which CopyToClipboard has to expect.
	if (IsChatWindowShown()) {
		const ChatWindowSet &w = ChatWindows();
		if (fromSecond != 0) return w.WorldPane != nullptr ? w.WorldPane->Lines : nullptr;
		return w.ChatPane != nullptr ? w.ChatPane->Lines : nullptr;
	}
	const HudWindowSet &h = HudWindows();
	const TTalkMsgForm *box = fromSecond != 0 ? static_cast<const TTalkMsgForm *>(h.WorldMsgForm) : h.TalkMsgForm;
	return box != nullptr ? box->Pane : nullptr;
}

} // namespace

void DescribeChatCopyPopups(std::string &out)
{
	for (std::size_t i = 0; i < CopyPopups().size(); ++i) {
		const TTalkForm *popup = CopyPopups()[i];
		if (popup == nullptr || !popup->Visible) continue;
		out += "copy-popup " + std::to_string(i + 1) + " line " + std::to_string(popup->CopyLine) + " from "
		    + std::to_string(popup->CopyFromSecond) + "\n";
		for (const TJarvo_FixedButton *button : { popup->CopyButton, popup->CancelButton }) {
			const TPoint at = button->GetScreenPos();
			out += "  " + button->PicName + " " + std::to_string(at.X) + "," + std::to_string(at.Y) + " "
			    + std::to_string(button->Width) + "x" + std::to_string(button->Height) + "\n";
		}
	}
}

TTalkForm *ChatCopyPopup(bool secondWindow) { return CopyPopups()[secondWindow ? 1 : 0]; }

void OpenChatCopyPopup(bool secondWindow, std::uint8_t fromSecond, std::int32_t line, TPoint at)
{
	// Line, place and source are set before the toggle, so a shown pop-up takes them too although
	// this call closes it. A right click on another line therefore closes the pop-up rather than
	// moving it.
	TTalkForm *popup = ChatCopyPopup(secondWindow);
	if (popup == nullptr) return;
	popup->SetLine(line);
	popup->PopupAt(at.X, at.Y);
	popup->CopyFromSecond = fromSecond;
	if (popup->Visible)
		popup->Hide();
	else
		popup->Show();
}

TTalkForm::TTalkForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TTalkForm";
	SetPosition(0, 0);
	// The form has no area of its own; only its two buttons are seen, and PopupAt places them as
	// offsets from this 0, 0.
	SetSize(0, 0);
	Visible = false;
	CopyButton = new TJarvo_FixedButton(this);
	CopyButton->Setup("Btn_Copy", 100, 475, kButtonWidth, kButtonHeight, true, 0, 0, kButtonWidth, kButtonHeight);
	CopyButton->OnMouseUp = [this] { CopyToClipboard(); };
	CancelButton = new TJarvo_FixedButton(this);
	CancelButton->Setup("Btn_Cancel_4", 100, 500, kButtonWidth, kButtonHeight, true, 0, 0, kButtonWidth, kButtonHeight);
	CancelButton->OnMouseUp = [this] { Hide(); };
	// Takes the first free slot, so the order of construction decides which window a pop-up
	// serves. A third form gets no slot and ChatCopyPopup can't reach it.
	for (TTalkForm *&slot : CopyPopups())
		if (slot == nullptr) {
			slot = this;
			break;
		}
}

TTalkForm::~TTalkForm()
{
	// Without this the slot would keep a dangling pointer; with it OpenChatCopyPopup finds null
	// and does nothing.
	for (TTalkForm *&slot : CopyPopups())
		if (slot == this) slot = nullptr;
}

void TTalkForm::PopupAt(std::int32_t X, std::int32_t Y)
{
	// For Y 300 the copy button covers 250 to 275 and the cancel button 275 to 300.
	CopyButton->Setup(
	    "Btn_Copy", X + 10, Y - 2 * kButtonHeight, kButtonWidth, kButtonHeight, true, 0, 0, kButtonWidth, kButtonHeight);
	CancelButton->Setup(
	    "Btn_Cancel_4", X + 10, Y - kButtonHeight, kButtonWidth, kButtonHeight, true, 0, 0, kButtonWidth, kButtonHeight);
}

void TTalkForm::CopyToClipboard()
{
	platform::ClearClipboard();
	// The message is fetched at the click, not when the pop-up opened. Without a source list the
	// clipboard gets this single space.
	std::string text = " ";
	if (const TJarvo_CharMsg *list = CopySource(CopyFromSecond)) text = list->GetMessageText(CopyLine);
	platform::SetClipboardText(text);
	Hide();
}

} // namespace orvel
