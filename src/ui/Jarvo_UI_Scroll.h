// The scroll bar TJarvo_ScrollButton (window and widget subsystem): a track with fixed end
// caps and a repeated middle, and a thumb in three states, vertical or horizontal. It
// counts items, not pixels: Max items, Page of them shown, Position the first shown. The
// thumb drags, the track pages while held (paced by the frame time), the wheel steps by
// one. TPerScrollBar is the auto-play slider whose hint tells the amount of a percentage.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

class TJarvo_ScrollButton : public TJarvo_Component {
public:
	using TSenderEvent = std::function<void(TJarvo_ScrollButton &)>;

	explicit TJarvo_ScrollButton(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t GripPicture = -1;
	std::int32_t ThumbPicture = 0;
	std::int32_t ThumbInset = 0;
	bool Vertical = true;
	std::int32_t ThumbPos = 0;
	std::int32_t DragStartPos = 0;
	std::int32_t Max = 0;
	std::int32_t Page = 0;
	std::int32_t Position = 0;
	std::int32_t FreeTrack = 0;
	std::int32_t ThumbLength = 0;
	std::int32_t TrackCap = 0;
	std::int32_t ThumbCap = 0;
	std::int32_t GripSrcX = 0, GripSrcY = 0, GripSrcW = 0, GripSrcH = 0;
	std::int32_t ThumbSrcX = 0, ThumbSrcY = 0, ThumbSrcW = 0, ThumbSrcH = 0;
	bool ThumbDragging = false;
	std::int32_t DragStartX = 0, DragStartY = 0;
	bool PageForwardHeld = false;
	bool PageBackHeld = false;
	std::uint32_t LastRepeat = 0; // frame time of the last paging step
	double RepeatDelay = 100.0;
	std::uint8_t ThumbState = 0;
	TSenderEvent OnPageUp;
	TSenderEvent OnPageForward;
	TSenderEvent OnChange;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void Reserved13(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void Reserved16(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// Moves the thumb as a drag for owners that forward pointer moves themselves.
	void Reserved19(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseWheelDown(ShiftState Shift, TPoint MousePos, bool &Handled) override;
	void MouseWheelUp(ShiftState Shift, TPoint MousePos, bool &Handled) override;
	bool PtIn(std::int32_t X, std::int32_t Y) override;

	void SetThumbPicture(std::string_view Name, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H);
	void SetGripPicture(std::string_view Name, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H);
	void SetCapSizes(std::int32_t AThumbCap, std::int32_t ATrackCap);
	void SetVertical(bool Value);
	void SetRange(std::int32_t AMax, std::int32_t APage);
	void SetMax(std::int32_t Value);
	void SetLength(std::int32_t Value);
	// Not clamped: the owners keep the position in 0 .. Max - Page.
	void SetPosition(std::int32_t Value);
	void Reset();
	void LineDown();
	void LineUp();
	void PageForward();
	void PageDown();
	void PageUp();
	void GrabThumb(std::int32_t X, std::int32_t Y);
	bool PtInThumb(std::int32_t X, std::int32_t Y) const;

protected:
	std::int32_t TrackLength() const { return Vertical ? Height : Width; }
	void ApplyThumbLength();
	void PlaceThumb();
	void EndDrag();
	void DragThumbTo(std::int32_t X, std::int32_t Y);
	static void Fire(const TSenderEvent &event, TJarvo_ScrollButton &bar) { FireCopy(event, bar); }

private:
	void DrawVertical(TPoint s);
	void DrawHorizontal(TPoint s);
};

class TPerScrollBar : public TJarvo_ScrollButton {
public:
	using TJarvo_ScrollButton::TJarvo_ScrollButton;
	std::uint8_t HintMode = 0; // 2: the hint shows the amount of the position's percentage
	void UpdateHint();
};

} // namespace orvel
