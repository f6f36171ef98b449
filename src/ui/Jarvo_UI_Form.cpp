// The top-level windows (window and widget subsystem): activation through the handler,
// dragging, docking, the keep-on-screen rules and the title-strip hint.
#include "ui/Jarvo_UI_Form.h"

#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

// The movable windows keep to the 800 by 600 screen whatever its size.
constexpr std::int32_t FormScreenW = 800;
constexpr std::int32_t FormScreenH = 600;
constexpr std::uint16_t FormUnavailableMap = 10701;

// The hint is drawn only while the pointer lies in the top 24 pixels of the window.
bool FormPointerOnTitle(const TJarvo_Component &w)
{
	if (w.Handler == nullptr || w.Handler->InputDevice == nullptr) return false;
	const TPoint p = w.GetScreenPos();
	const TJarvo_HInputDevice &in = *w.Handler->InputDevice;
	return in.X >= p.X && in.X < p.X + w.Width && in.Y >= p.Y && in.Y < p.Y + 24;
}

void FormDrawTitleIcon(std::int32_t icon, const TJarvo_GrBasic &w)
{
	if (icon != -1) UiDrawPic(icon, w.Left + 15, w.Top + 7);
}

} // namespace

// ---- TJarvo_Form

TJarvo_Form::TJarvo_Form(TJarvo_GrBasic *AParent)
    : TJarvo_panel(AParent)
{
	ClassText = "Form";
	Visible = false;
	HoverHighlight = false;
	CursorKind = 0;
	PressSound = 255;
}

void TJarvo_Form::Show()
{
	Visible = true;
	if (Handler != nullptr) Handler->SetActiveWindow(this, true);
}

void TJarvo_Form::Hide()
{
	Visible = false;
	if (Handler != nullptr) Handler->SetActiveWindow(this, false);
}

void TJarvo_Form::SetActive(bool Value)
{
	if (Handler != nullptr) Handler->SetActiveWindow(this, Value);
}

void TJarvo_Form::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (Movable && !IsBlockedByModal()) {
		DragOffsetX = X - Left;
		DragOffsetY = Y - Top;
		Dragging = true;
		SetActive(true);
	}
	TJarvo_Component::MouseDown(Shift, X, Y);
}

void TJarvo_Form::MouseMove(ShiftState, std::int32_t X, std::int32_t Y)
{
	if (!Dragging) return;
	Left = X - DragOffsetX;
	Top = Y - DragOffsetY;
	if (Docked) {
		if (Top > FormScreenH - 50 - BorderTop) Top = FormScreenH - 50 - BorderTop;
		if (Left < 10) Left = 0;
		if (Left + Width > FormScreenW - 10) Left = FormScreenW - Width;
	} else {
		if (Top < 0) Top = 0;
		if (Top + Height > FormScreenH - 25) Top = FormScreenH - 25 - Height;
	}
}

void TJarvo_Form::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseUp(Shift, X, Y);
	Dragging = false;
	if (Dockable && Top < FormScreenH - 35 - BorderTop) Docked = false;
	DragOffsetX = DragOffsetY = 0;
}

void TJarvo_Form::RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::RightMouseUp(Shift, X, Y);
	if (Dockable) Docked = !Docked;
}

void TJarvo_Form::KeepOnScreen()
{
	if (ScreenRule == TFormScreenRule::FullScreen) return;
	if (Left < 5) Left = 0;
	if (Left + Width > FormScreenW - 5 && Left > 0) Left = FormScreenW - Width;
	if (ScreenRule != TFormScreenRule::ChatInputBar && Top + Height > FormScreenH - 25) Top = FormScreenH - 25 - Height;
	if (ScreenRule == TFormScreenRule::ChatBox) {
		if (Top < 0 && Top != HostClientHeight - 25 - Height) Top = 0;
	} else if (ScreenRule != TFormScreenRule::MapFrame) {
		// A window taller than the screen may stay at its lowest position.
		if (Top < 10 && Top != FormScreenH - 25 - Height) Top = 0;
	}
	if (Dragging && !Docked) {
		if (Left < 5) Left = 0;
		if (Left + Width > FormScreenW - 5) Left = FormScreenW - Width;
		if (Top + Height > FormScreenH - 25) Top = FormScreenH - 25 - Height;
		if (Top < 0) Top = 0;
	}
}

void TJarvo_Form::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	KeepOnScreen();
	TJarvo_panel::Paint(Input);
	DrawTitleIcon();
	if (Input.FStopObject != this) {
		// The drag ends once the pointer is over anything else, a child included.
		Dragging = false;
		DragOffsetX = DragOffsetY = 0;
	}
}

void TJarvo_Form::DrawHint()
{
	if (FormPointerOnTitle(*this)) TJarvo_Component::DrawHint();
}

void TJarvo_Form::DrawTitleIcon() { FormDrawTitleIcon(TitleIcon, *this); }

void TJarvo_Form::ToggleVisible()
{
	if (UiHooks().PlayerMapNumber() == FormUnavailableMap) {
		ShowNoticeText("Temporarily unavailable here", 1200);
		return;
	}
	if (Visible)
		Hide();
	else
		Show();
}

// ---- TJarvo_FixedForm

TJarvo_FixedForm::TJarvo_FixedForm(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	ClassText = "TJarvo_FixedForm";
	Visible = false;
	CursorKind = 0;
	PressSound = 255;
}

void TJarvo_FixedForm::Show()
{
	Visible = true;
	if (Handler != nullptr) Handler->SetActiveWindow(this, true);
}

void TJarvo_FixedForm::Hide()
{
	Visible = false;
	if (Handler != nullptr) Handler->SetActiveWindow(this, false);
}

void TJarvo_FixedForm::SetActive(bool Value)
{
	if (Handler != nullptr) Handler->SetActiveWindow(this, Value);
}

void TJarvo_FixedForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseDown(Shift, X, Y);
	if (Movable && !IsBlockedByModal()) {
		DragOffsetX = X - Left;
		DragOffsetY = Y - Top;
		Dragging = true;
		SetActive(true);
	}
}

void TJarvo_FixedForm::ClampWhileDragged()
{
	if (!KeepOnScreen) return;
	if (Left < 10) Left = 0;
	if (Left + Width > FormScreenW - 10) Left = FormScreenW - Width;
	if (Top + Height > KeepEdges.BottomEdge) Top = KeepEdges.BottomRest - Height;
	if (Top < KeepEdges.TopSnap) Top = 0;
}

void TJarvo_FixedForm::MouseMove(ShiftState, std::int32_t X, std::int32_t Y)
{
	if (!Dragging) return;
	Left = X - DragOffsetX;
	Top = Y - DragOffsetY;
	ClampWhileDragged();
}

void TJarvo_FixedForm::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseUp(Shift, X, Y);
	Dragging = false;
	DragOffsetX = DragOffsetY = 0;
}

void TJarvo_FixedForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	if (Dragging) ClampWhileDragged();
	TJarvo_Component::Paint(Input);
	DrawTitleIcon();
	if (Input.FStopObject != this) {
		Dragging = false;
		DragOffsetX = DragOffsetY = 0;
	}
}

void TJarvo_FixedForm::DrawHint()
{
	if (FormPointerOnTitle(*this)) TJarvo_Component::DrawHint();
}

void TJarvo_FixedForm::DrawTitleIcon() { FormDrawTitleIcon(TitleIcon, *this); }

void TJarvo_FixedForm::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

} // namespace orvel
