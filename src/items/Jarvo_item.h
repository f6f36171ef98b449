// The item object base and the drag item (item model): `TJarvo_itemObject`, the base of
// every item-like picture outside the windows' cell icons (items on the map, utensils,
// pillars), with its picture, hit rectangle, sparkle and pick-up offset; and
// `TJarvo_DragItem`, the one picture that follows the pointer while an item is dragged,
// with its source and the owner's drop callback.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

class TJarvo_HInputDevice;
class TPillarManage;

class TJarvo_itemObject : public TJarvo_GrBasic {
public:
	TJarvo_itemObject();

	std::int32_t CarryA = 0, CarryB = 0;
	std::int32_t BlinkPic = -1;
	std::uint8_t BlinkFrame = 0; // 0..100; the sparkle shows for frames 0..10
	std::int32_t GrabX = 0, GrabY = 0;

	// The picture by name ("1000" when missing), the place, the size and the part drawn.
	void SetupPicture(std::string_view PicName, std::int32_t Left, std::int32_t Top, std::int32_t Width,
	    std::int32_t Height, bool UseSrcRect, std::int32_t SrcX, std::int32_t SrcY);
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// The sparkle's frame drawn at the object's place, then the counter moves on (wraps after 100).
	void DrawBlink(std::uint8_t level);
	void StepBlink() { BlinkFrame = static_cast<std::uint8_t>(BlinkFrame >= 100 ? 0 : BlinkFrame + 1); }
};

// The frame of a utensil strip for the scene's frame numbers A and B (both not 0): its left
// edge and width in the 300-pixel-high strip.
struct StripFrame {
	std::int32_t X = 0, Width = 0;
};
StripFrame UtensilStripFrame(std::int32_t itemId, std::int32_t A, std::int32_t B);

// A house cell (x, y, layer) or its screen point, and a pillar's (x, y).
struct TDragCell {
	std::int32_t X = 0, Y = 0, Layer = 0;
};
struct TDragPoint {
	std::int32_t X = 0, Y = 0;
};

class TJarvo_DragItem final : public TJarvo_itemObject {
public:
	using DropHandler = std::function<void(TJarvo_DragItem &drag, TJarvo_GrBasic *target)>;

	TJarvo_DragItem();

	TJarvo_GrBasic *Source = nullptr;
	DropHandler OnDrop;
	std::int32_t OverlayPic = -1;
	std::int32_t ItemId = 0;
	std::int32_t Count = 0;
	std::uint8_t OverlayMode = 0; // 1 behind the picture, 2 in front of it
	std::uint8_t UtensilFlag = 0;
	std::uint8_t SnapFlag = 0;
	// The house cell a dragged piece would be placed on (0, 0, 0: none yet).
	TDragCell TargetCell;
	// The wall a wall piece hangs on (0 left, 1 top); a dragged placed piece carries its own
	// facing here.
	std::uint8_t WallSide = 0;
	// The wall pillar under the pointer, (0, 0) none.
	TDragPoint PillarCell;
	// The preview found a wall piece this frame: the drawing snaps it to the house grid.
	bool WallSnap = false;
	// The preview found a target cell this frame, and that cell's point on the screen: a
	// dragged placed piece is drawn there.
	bool TargetShown = false;
	TDragCell TargetPixel;
	// A wall piece hung on the top wall shows the picture its record names for that wall
	// (-1: its own picture).
	std::int32_t OtherWallPic = -1;
	// Whether a picture is opaque at a point of it (the wall pictures the pointer is tested on).
	using OpaqueTest = std::function<bool(std::int32_t pic, std::int32_t x, std::int32_t y)>;
	// The router the drag item paints and drops with.
	TJarvo_HInputDevice *Input = nullptr;
	// The map objects that the scene pass draws itself in map order.
	std::function<bool(const TJarvo_GrBasic *source)> DrawnByScene;
	// The item has a question mark.
	std::function<bool(std::int32_t itemId)> HasQuestionMark;

	// Ends a drag: no handler, no picture, no item, hidden.
	void Clear();
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// The dragged picture (A and B pick a utensil strip's frames; 0, 0 the own part).
	void DrawDragged(std::int32_t A, std::int32_t B);
	// The house placement preview, every frame of a drag in the house: the wall pillar under
	// the pointer (pointer in screen points), then the cell, layer and wall the piece would take.
	void UpdatePointedPillar(TPillarManage &pillars, std::int32_t pointerX, std::int32_t pointerY,
	    const OpaqueTest &opaque);
	void SnapToHouse(const TPillarManage &pillars, std::int32_t pointerX);
	// A dragged pillar moves in whole cells: the screen point (top-left) a picture of that
	// size takes on the cell under its centre; false for other sources.
	bool PillarCellPoint(std::int32_t width, std::int32_t height, std::int32_t &x, std::int32_t &y) const;
	// The dragged item's bag kind is furniture's (0).
	bool DraggingFurniture(const std::function<std::uint8_t(std::int32_t itemId)> &bagKind) const;
};

} // namespace orvel
