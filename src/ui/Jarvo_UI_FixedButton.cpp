// The picture button (window and widget subsystem): state frames, icon, toggle, blink.
#include "ui/Jarvo_UI_FixedButton.h"

#include <cmath>

#include "platform/Clock.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

TJarvo_FixedButton::TJarvo_FixedButton(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	SetFontSize(0);
	ClassText = "TJarvo_FixedButton";
	ClearBlink();
}

void TJarvo_FixedButton::SetCaption(std::string_view Text)
{
	Caption = Text;
	CaptionY = Top + (Height - CellHeight) / 2;
	CaptionX = Left + (Width - static_cast<std::int32_t>(Caption.size()) * CellWidth) / 2;
}

void TJarvo_FixedButton::SetFontSize(std::uint8_t Size)
{
	FontSize = Size;
	CaptionCellOfSize(Size, CellWidth, CellHeight);
}

void TJarvo_FixedButton::SetIcon(
    std::string_view APicName, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t AWidth, std::int32_t AHeight)
{
	AssignIcon(*this, APicName, ASrcX, ASrcY, AWidth, AHeight);
}

void TJarvo_FixedButton::ClearBlink()
{
	BlinkPicIndex = -1;
	Blinking = false;
	BlinkStart = 0;
	CurrentFrame = 0;
	FrameCount = 0;
	BlinkInterval = 0;
	BlinkSrcX = BlinkSrcY = BlinkFrameWidth = BlinkFrameHeight = 0;
	FirstFrame = LastFrame = 0;
}

bool TJarvo_FixedButton::SetBlink(std::string_view APicName, std::int32_t ASrcX, std::int32_t ASrcY,
    std::int32_t AFrameWidth, std::int32_t AFrameHeight, double Interval, std::uint8_t AFirstFrame,
    std::uint8_t ALastFrame)
{
	BlinkPicIndex = UiPicIndex(APicName);
	if (BlinkPicIndex == -1) ClearBlink();
	if (AFrameHeight <= 0) return false;
	const std::int32_t count = UiPicHeight(BlinkPicIndex) / AFrameHeight;
	if (count >= 256) return false;
	FrameCount = static_cast<std::uint8_t>(count);
	BlinkInterval = Interval;
	BlinkSrcX = ASrcX;
	BlinkSrcY = ASrcY;
	BlinkFrameWidth = AFrameWidth;
	BlinkFrameHeight = AFrameHeight;
	FirstFrame = AFirstFrame == 0 || AFirstFrame > FrameCount ? 1 : AFirstFrame;
	LastFrame = ALastFrame == 0 || ALastFrame > FrameCount ? FrameCount : ALastFrame;
	if (LastFrame < FirstFrame) LastFrame = FirstFrame;
	return true;
}

void TJarvo_FixedButton::StartBlink()
{
	Blinking = true;
	BlinkStart = platform::TickCount();
	CurrentFrame = FirstFrame;
}

void TJarvo_FixedButton::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	if (PtIn(Input.X, Input.Y)) Input.FStopObject = this;
	const bool blocked = IsBlockedByModal();
	if (!blocked) Focused = Input.FFocusedObject == this;
	if (Input.FStopObject == this && !blocked) {
		if (State != 2) State = Sticky ? 2 : 1;
	} else {
		if (Sticky)
			State = 2;
		else if (IconIndex == -1)
			State = 0; // a button with an icon keeps its state
		Pressed = false;
		Dragging = false;
	}
	if (Blinking) {
		const std::uint32_t now = platform::TickCount();
		const auto interval = static_cast<std::uint32_t>(std::lround(std::max(0.0, BlinkInterval)));
		if (platform::TicksSince(now, BlinkStart) >= interval) {
			BlinkStart = now;
			++CurrentFrame;
			if (CurrentFrame > LastFrame) CurrentFrame = FirstFrame;
		}
	}
	if (Toggle && Checked) State = 2;
	Draw();
	if (IconIndex != -1) {
		const TPoint p = GetScreenPos();
		UiDrawPicPart(IconIndex, p.X + Width / 2 - IconWidth / 2, p.Y + Height / 2 - IconHeight / 2, IconSrcX,
		    IconThirdRow ? IconSrcY + 2 * IconHeight : IconSrcY, IconWidth, IconHeight);
	}
	PaintChildren(Input);
}

void TJarvo_FixedButton::Draw()
{
	if (!Visible) return;
	if (PicIndex == -1) PicIndex = UiPicIndex(PicName);
	const TPoint o = GetParentOrigin();
	const std::int32_t x = o.X + Left, y = o.Y + Top;
	if (!Blinking) {
		UiDrawPicPart(PicIndex, x, y, SrcX, SrcY + State * SrcH, SrcW, SrcH);
	} else if (CurrentFrame >= 1) {
		UiDrawPicPart(BlinkPicIndex, x, y, BlinkSrcX, BlinkSrcY + (CurrentFrame - 1) * BlinkFrameHeight,
		    BlinkFrameWidth, BlinkFrameHeight);
	}
	if (!Caption.empty())
		UiTextBox(o.X + CaptionX, o.Y + CaptionY, TextStyle, FontColor, FontBackColor, Width, CellHeight, Caption);
}

void TJarvo_FixedButton::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseDown(Shift, X, Y);
	if (!IsBlockedByModal() && PtIn(X, Y)) {
		Pressed = true;
		State = 2;
	}
}

void TJarvo_FixedButton::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (!IsShown() || !Enabled || IsBlockedByModal() || !Pressed) return;
	Pressed = false; // one click per press
	TJarvo_Component::MouseUp(Shift, X, Y);
	State = Sticky ? 2 : 1;
	if (Toggle) Checked = !Checked;
}

void TJarvo_FixedButton::ProgramClick()
{
	if (!GetRoot()->Visible || !Enabled) return;
	State = 2;
	Fire(OnMouseUp, OnMouseUpTag);
}

} // namespace orvel
