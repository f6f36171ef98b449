// The item object base and the drag item.
#include "items/Jarvo_item.h"

#include <random>

#include "gfx/Kilpa_texmgr.h"
#include "items/Gd_Utensil.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

std::uint8_t ItemObjectStartFrame()
{
	// The seed is fixed, so the start frames follow the same order in every run. Values go from 0
	// to 99 and only those below 11 show a blink picture, so most objects start dark.
	static std::minstd_rand engine { 0x5EED };
	return static_cast<std::uint8_t>(engine() % 100);
}

} // namespace

TJarvo_itemObject::TJarvo_itemObject()
    : TJarvo_GrBasic(nullptr)
{
	ClassText = "TJarvo_itemObject";
	PixelHitTest = false;
	BlinkPic = UiPicIndex("blink");
	BlinkFrame = ItemObjectStartFrame();
}

void TJarvo_itemObject::SetupPicture(std::string_view Name, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
    std::int32_t AHeight, bool AUseSrcRect, std::int32_t ASrcX, std::int32_t ASrcY)
{
	PicIndex = UiPicIndex(Name);
	PicName = std::string(Name);
	// An unknown picture falls back to "1000", and the name changes with it so that both fields
	// agree.
	if (PicIndex < 0) {
		PicIndex = UiPicIndex("1000");
		PicName = "1000";
	}
	Left = ALeft;
	Top = ATop;
	Width = AWidth;
	Height = AHeight;
	UseSrcRect = AUseSrcRect;
	// Without a source rectangle the picture is cut from its top left corner, still at the given
	// width and height.
	SrcX = AUseSrcRect ? ASrcX : 0;
	SrcY = AUseSrcRect ? ASrcY : 0;
	SrcW = AWidth;
	SrcH = AHeight;
}

void TJarvo_itemObject::DrawBlink(std::uint8_t level)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache != nullptr && BlinkFrame < 11 && BlinkPic >= 0)
		cache->DrawPicPartAdd(BlinkPic, Left, Top, { 0, BlinkFrame * 32, 32, BlinkFrame * 32 + 32 }, level);
}

void TJarvo_itemObject::Draw()
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache != nullptr && PicIndex >= 0) {
		const TRect src { SrcX, SrcY, SrcX + Width, SrcY + Height };
		UiDrawPicPart(PicIndex, Left, Top, SrcX, SrcY, Width, Height);
		// A second, additive pass over the same part brightens the object under the pointer.
		if (MouseInside) cache->DrawPicPartAdd(PicIndex, Left, Top, src, 15);
	}
	if (BlinkFrame < 11 && BlinkPic >= 0) UiDrawPicPart(BlinkPic, Left, Top, 0, BlinkFrame * 32, 32, 32);
	StepBlink();
}

void TJarvo_itemObject::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	if (PtIn(Input.X, Input.Y)) {
		// Each object painted under the pointer overwrites this, so the one painted last is kept.
		// The drag item's MouseUp hands it to the drop handler as the target.
		Input.FStopObject = this;
		MouseInside = true;
	} else {
		MouseInside = false;
	}
	Focused = Input.FFocusedObject == this;
	Draw();
}

void TJarvo_itemObject::MouseMove(ShiftState, std::int32_t X, std::int32_t Y)
{
	if (!Dragging) return;
	Left = X - GrabX;
	Top = Y - GrabY;
}

TJarvo_DragItem::TJarvo_DragItem()
{
	ClassText = "TJarvo_DragItem";
	Visible = false;
}

void TJarvo_DragItem::Clear()
{
	// Ends the drag and drops its handlers, so they have to be set again for each drag. Count,
	// Hint, size and grab offsets are not reset; an icon's MouseDown writes them anew.
	OnDrop = nullptr;
	PicIndex = -1;
	ItemId = 0;
	OverlayPic = -1;
	TargetCell = {};
	WallSide = 0;
	PillarCell = {};
	WallSnap = false;
	// An idle drag item snaps nowhere: the next drag's drop would otherwise take this one's
	// snap before its first picture is drawn.
	SnapFlag = 0;
	TargetShown = false;
	OtherWallPic = -1;
	CarryA = CarryB = 0;
	OnMouseUpTag = nullptr;
	Tag = -1;
	Source = nullptr;
	Dragging = false;
	Visible = false;
	// Lets go of the input's drag object only if it is this one, leaving another's drag alone.
	if (Input != nullptr && Input->DragObject == this) Input->DragObject = nullptr;
}

// The source is hidden on movement rather than on the press, so a click without moving leaves a
// map object visible.
void TJarvo_DragItem::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// A map object leaves its place while it is dragged.
	if (auto *object = dynamic_cast<TJarvo_itemObject *>(Source)) object->Visible = false;
	if (!Dragging) return;
	TJarvo_itemObject::MouseMove(Shift, X, Y);
	Visible = true;
}

void TJarvo_DragItem::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_GrBasic::MouseUp(Shift, X, Y);
	Dragging = false;
	if (OnDrop) {
		// The handler runs from a copy, because it may call Clear or set OnDrop, which would
		// destroy the function while it runs. Clear comes after it, so the handler can still read
		// the source, target cell and snap.
		DropHandler drop = OnDrop;
		drop(*this, Input != nullptr ? Input->FStopObject : nullptr);
	}
	Clear();
}

void TJarvo_DragItem::Paint(TJarvo_HInputDevice &AInput)
{
	if (!Visible) return;
	// Registers as the drag object but not as FStopObject, which would make the dragged item its
	// own drop target.
	if (PtIn(AInput.X, AInput.Y) && Dragging) AInput.DragObject = this;
	// The scene hook may take over the drawing by answering true. Otherwise the item is drawn
	// here, with zeros selecting the plain source rectangle.
	if (!DrawnByScene || !DrawnByScene(Source)) DrawDragged(0, 0);
}

StripFrame UtensilStripFrame(std::int32_t itemId, std::int32_t A, std::int32_t B)
{
	// Item 37202's frame 1 of 3 is a double-width frame further left.
	if (itemId == 37202 && A == 1 && B == 3) return { 120 - (B - A + 1) * 30, 60 };
	// Frame 1 of 1 is 60 wide at x 120 and the others are 30 wide. Frame 1 of 3 lies at 60, and 2
	// of 1 at 180, right after the wide one. For item 37202, 1 of 3 starts at 30.
	const std::int32_t w = A == 1 && B == 1 ? 60 : 30;
	return { A > B ? 120 + (A - B + 1) * 30 : A == B ? 120 : 120 - (B - A) * 30, w };
}

void TJarvo_DragItem::DrawDragged(std::int32_t A, std::int32_t B)
{
	// The drop reads the snap of the last frame drawn, pictures or not.
	SnapFlag = WallSnap ? 1 : 0;
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	const auto overlay = [&] {
		if (OverlayPic < 0) return;
		// The overlay picture holds three images one above the other, and the lowest is used.
		const std::int32_t h = UiPicHeight(OverlayPic) / 3;
		UiDrawPicPart(OverlayPic, Left, Top, 0, 2 * h, UiPicWidth(OverlayPic), h);
	};
	// Mode 1 puts the overlay beneath the picture, mode 2 above it and the question mark.
	if (OverlayMode == 1) overlay();
	if (PicIndex >= 0) {
		TRect src { SrcX, SrcY, SrcX + Width, SrcY + Height };
		// Both numbers must be set for a strip frame, which then replaces the source rectangle
		// with a full 300 line column.
		if (A != 0 && B != 0) {
			const StripFrame frame = UtensilStripFrame(ItemId, A, B);
			src = { frame.X, 0, frame.X + frame.Width, 300 };
		}
		const std::int32_t w = src.Right - src.Left, h = src.Bottom - src.Top;
		std::int32_t px = 0, py = 0;
		// A pillar is asked for first, as it finds its own cell and needs no target from
		// SnapToHouse.
		if (PillarCellPoint(w, h, px, py)) {
			cache->DrawPicRect(PicIndex, px, py, src, true, true);
		} else if (TargetShown && dynamic_cast<const TGdUtensil *>(Source) != nullptr) {
			// A placed piece shows where it would stand: centred on the target cell, 15 lower.
			cache->DrawPicRect(OtherWallPic >= 0 ? OtherWallPic : PicIndex, TargetPixel.X - w / 2,
			    TargetPixel.Y - h / 2 + 15, src, true, true);
		} else {
			// The dragged picture is see-through, so the cell under it shows.
			cache->DrawPicRectAlpha(PicIndex, Left, Top, 128, src);
		}
	}
	if (HasQuestionMark && HasQuestionMark(ItemId)) {
		const std::int32_t question = UiPicIndex("Icon_Question");
		if (question >= 0) UiDrawPic(question, Left, Top);
	}
	if (OverlayMode == 2) overlay();
}

bool TJarvo_DragItem::DraggingFurniture(const std::function<std::uint8_t(std::int32_t itemId)> &bagKind) const
{
	// Kind 0 is the furniture kind here. Without a lookup function the answer is false.
	return Visible && ItemId != 0 && bagKind && bagKind(ItemId) == 0;
}

} // namespace orvel
