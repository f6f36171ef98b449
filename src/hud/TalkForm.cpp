// The chat lists' copy pop-up.
#include "hud/TalkForm.h"

#include <array>
#include <string>

#include "hud/Jarvo_CharMsg.h"
#include "platform/Clipboard.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

std::array<TTalkForm *, 2> &CopyPopups()
{
	static std::array<TTalkForm *, 2> popups {};
	return popups;
}

} // namespace

TTalkForm *ChatCopyPopup(bool secondWindow) { return CopyPopups()[secondWindow ? 1 : 0]; }

void OpenChatCopyPopup(
    bool secondWindow, const TJarvo_CharMsg &pane, std::uint8_t paneKind, std::int32_t row, TPoint at)
{
	if (TTalkForm *popup = ChatCopyPopup(secondWindow)) popup->Open(pane, paneKind, row, at);
}

TTalkForm::TTalkForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TTalkForm";
	Setup("form_module", 0, 0, 64, 28, true, 0, 0, 200, 180);
	SetBorder(8, 8, 8, 8);
	PixelHitTest = false;
	Visible = false;
	for (TTalkForm *&slot : CopyPopups())
		if (slot == nullptr) {
			slot = this;
			break;
		}
}

TTalkForm::~TTalkForm()
{
	for (TTalkForm *&slot : CopyPopups())
		if (slot == this) slot = nullptr;
}

void TTalkForm::Open(const TJarvo_CharMsg &pane, std::uint8_t paneKind, std::int32_t row, TPoint at)
{
	if (Visible) return Hide();
	Source = &pane;
	PaneKind = paneKind;
	Row = row;
	SetPosition(at.X, at.Y);
	Show();
}

void TTalkForm::Copy()
{
	platform::ClearClipboard();
	if (Source != nullptr) platform::SetClipboardText(Source->GetMessageText(Row));
	Hide();
}

void TTalkForm::Hide()
{
	TJarvo_Form::Hide();
	Source = nullptr;
}

void TTalkForm::Draw()
{
	TJarvo_Form::Draw();
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 16, at.Y + 6, 1, 0xFFFFFF, 0, Width - 16, 16, "Copy");
}

void TTalkForm::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseUp(Shift, X, Y);
	if (Visible) Copy();
}

} // namespace orvel
