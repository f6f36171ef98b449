// The skill button.
#include "hud/Jarvo_SkillButton.h"

#include <string>

#include "hud/HudWorld.h"
#include "items/Jarvo_item.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Draws an icon with its count and a frame row, and turns presses into that row. Paint settles
// StateRow on each pass, held before disabled before hover, and clears Pressed once
// Input.FStopObject is another component, so that MouseUp ignores a release without a live press.
TJarvo_SkillButton::TJarvo_SkillButton(TJarvo_GrBasic *AParent)
    : TJarvo_ItemImage(AParent)
{
}

void TJarvo_SkillButton::DrawButton(std::int32_t dx, std::int32_t dy)
{
	if (PicIndex < 0) return;
	const TPoint at = GetScreenPos();
	if (UseSrcRect) {
		UiDrawPicPart(PicIndex, at.X, at.Y, SrcX + dx, SrcY + dy, Width, Height);
		// Only the picture follows dx and dy; the frame stays put. With Height 30 and StateRow 2
		// the frame part starts 60 pixels below SrcY.
		if (FramePic >= 0) UiDrawPicPart(FramePic, at.X, at.Y, SrcX, SrcY + StateRow * Height, Width, Height);
	} else {
		UiDrawPic(PicIndex, at.X, at.Y);
	}
	if (Count > 0) UiTextLine(at.X + 2, at.Y + 20, 2, 0xFFFFFF, 0, std::to_string(Count));
}

void TJarvo_SkillButton::Draw() { DrawButton(0, 0); }

void TJarvo_SkillButton::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (PicIndex < 0) return;
	if (Disabled) return Hud().ShowNotice("Can't use this", 2000);
	TJarvo_ItemImage::MouseDown(Shift, X, Y);
	// Comes after the base press, so a drag begun there already exists and can carry this button's
	// frame.
	if (TJarvo_DragItem *drag = SharedDrag()) drag->OverlayPic = FramePic;
	if (!HeldDown && !IsBlockedByModal() && PtIn(X, Y)) {
		Pressed = true;
		StateRow = 2;
	}
}

void TJarvo_SkillButton::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (PicIndex < 0 && FramePic < 0) return;
	if (IsBlockedByModal() || !Pressed) return;
	// Goes straight to TJarvo_Component, passing over any release handling in TJarvo_ItemImage.
	TJarvo_Component::MouseUp(Shift, X, Y);
	if (!HeldDown && !Disabled) StateRow = 1;
}

void TJarvo_SkillButton::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_ItemImage::Paint(Input);
	if (HeldDown) {
		StateRow = 2;
	} else if (Disabled) {
		StateRow = 3;
	} else if (Input.FStopObject == this && !IsBlockedByModal()) {
		if (!Pressed) StateRow = 1;
	} else {
		StateRow = 0;
		Pressed = false;
	}
}

} // namespace orvel
