// The scroll bar (window and widget subsystem): range and thumb rules, paging, dragging,
// the wheel, and the track and thumb drawn from capped, repeated picture parts.
#include "ui/Jarvo_UI_Scroll.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Clock.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

namespace {

// A middle part of `piece` pixels repeated along `span`, then the first span mod piece of it.
template <class DrawPart> void ScrollTileSpan(std::int32_t span, std::int32_t piece, DrawPart draw)
{
	// Caps that fill or exceed the length leave a span of zero or less, and a picture made up of
	// caps alone leaves no piece. Both end here, before the division.
	if (piece <= 0 || span <= 0) return;
	// A span of 50 with a piece of 20 gives two whole pieces at 0 and 20 and a rest of 10. The
	// rest is passed with offset 0 and the flag true, and the callers place it against the far
	// cap.
	const std::int32_t n = span / piece, r = span % piece;
	for (std::int32_t k = 0; k < n; ++k)
		draw(k * piece, piece, false);
	if (r > 0) draw(0, r, true);
}

} // namespace

TJarvo_ScrollButton::TJarvo_ScrollButton(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	ClassText = "TJarvo_ScrollButton";
	FocusCandidate = false;
	PressSound = 255;
	// No thumb picture until SetThumbPicture: nothing is drawn for it meanwhile.
	ThumbPicture = -1;
}

void TJarvo_ScrollButton::SetThumbPicture(
    std::string_view Name, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H)
{
	ThumbSrcX = X;
	ThumbSrcY = Y;
	ThumbSrcW = W;
	ThumbSrcH = H;
	ThumbPicture = UiPicIndex(Name);
}

void TJarvo_ScrollButton::SetGripPicture(
    std::string_view Name, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H)
{
	GripSrcX = X;
	GripSrcY = Y;
	GripSrcW = W;
	GripSrcH = H;
	GripPicture = UiPicIndex(Name);
}

void TJarvo_ScrollButton::SetCapSizes(std::int32_t AThumbCap, std::int32_t ATrackCap)
{
	ThumbCap = AThumbCap;
	TrackCap = ATrackCap;
}

void TJarvo_ScrollButton::ApplyThumbLength()
{
	// The thumb takes the share of the track that Page has of Max, but at least the room of its
	// two caps. A track of 200 with Max 40 and Page 10 gives a thumb of 50 and a FreeTrack of 150.
	// With Max 0 the earlier length is kept, as there is nothing to divide by.
	const std::int32_t L = TrackLength();
	if (Max != 0) ThumbLength = static_cast<std::int32_t>(static_cast<double>(Page) / Max * L);
	if (2 * ThumbCap > ThumbLength) ThumbLength = 2 * ThumbCap;
	FreeTrack = L - ThumbLength;
}

void TJarvo_ScrollButton::PlaceThumb()
{
	// Max equal to Page means that everything fits. The thumb rests at the start, and the division
	// by Max - Page below is avoided.
	if (Max == Page) {
		ThumbPos = 0;
		return;
	}
	// Position 15 with Max 40, Page 10, a track of 200 and a thumb of 50 gives 15 / 30 * 150 = 75
	// pixels.
	ThumbPos = static_cast<std::int32_t>(static_cast<double>(Position) / (Max - Page) * (TrackLength() - ThumbLength));
}

void TJarvo_ScrollButton::SetVertical(bool Value)
{
	// The direction must be set first, because TrackLength reads it to choose between Height and
	// Width.
	Vertical = Value;
	ApplyThumbLength();
}

void TJarvo_ScrollButton::SetRange(std::int32_t AMax, std::int32_t APage)
{
	Max = AMax;
	Page = APage;
	// Max is held at Page or more, so Max - Page is not negative after this call: 3 items on a
	// page of 10 are stored as Max 10. The position is left alone here, so callers follow up with
	// SetPosition.
	if (Max < Page) Max = Page;
	SetVertical(Vertical);
}

namespace {

// A position plus a step, held within 32 bits: a position near the largest value (a store
// of 2147483647 has one) must not wrap.
std::int32_t Ahead(std::int32_t position, std::int64_t step)
{
	const std::int64_t sum = position + step;
	return static_cast<std::int32_t>(std::clamp<std::int64_t>(
	    sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void TJarvo_ScrollButton::SetMax(std::int32_t Value)
{
	Max = std::max(Value, Page);
	ApplyThumbLength();
	// A shorter list pulls the position back to its last full page: position 25 with Page 10 and a
	// new Max of 30 becomes 20. The sum is made in 64 bits so that a very large position does not
	// overflow.
	if (std::int64_t { Position } + Page > Max) SetPosition(Max - Page);
}

void TJarvo_ScrollButton::SetLength(std::int32_t Value)
{
	Height = Value;
	if (Max != 0)
		ThumbLength = Page < Max ? static_cast<std::int32_t>(static_cast<double>(Page) / Max * Height) : Height;
}

void TJarvo_ScrollButton::SetPosition(std::int32_t Value)
{
	Position = Value;
	// With nothing to scroll the value is still stored, but OnChange does not fire.
	if (Max == Page) {
		ThumbPos = 0;
		return;
	}
	PlaceThumb();
	Fire(OnChange, *this);
}

void TJarvo_ScrollButton::Reset()
{
	// With FreeTrack at 0, DragThumbTo does nothing until a range is set again. Page keeps its
	// value.
	ThumbPos = DragStartPos = Max = Position = FreeTrack = 0;
	ThumbLength = TrackLength();
}

void TJarvo_ScrollButton::LineDown()
{
	// OnChange fires even when the position is already at the end. The wheel handlers test Max
	// against Page before they call this.
	Position = std::min(Ahead(Position, 1), Max - Page);
	PlaceThumb();
	Fire(OnChange, *this);
}

void TJarvo_ScrollButton::LineUp()
{
	Position = std::max(Ahead(Position, -1), 0);
	PlaceThumb();
	Fire(OnChange, *this);
}

void TJarvo_ScrollButton::PageForward()
{
	if (Max == Page) return;
	// The last step is shortened to end on a full page: from 25 with Page 10 and Max 40 it goes to
	// 30, not 35. Paging reports through OnPageForward and not through OnChange.
	Position = std::min(Ahead(Position, Page), Max - Page);
	PlaceThumb();
	Fire(OnPageForward, *this);
}

void TJarvo_ScrollButton::PageDown()
{
	// The step is refused when the shown page already reaches the end. This also keeps the new
	// position below Max, so the plain addition cannot overflow.
	if (Max == Page || std::int64_t { Position } + Page >= Max) return;
	Position += Page; // not held to Max - Page
	// When less than a full page is left after the shown one, a vertical thumb goes right to the
	// end of the track. With Max 25 and Page 10, a step from 10 to 20 does so. No event fires from
	// this method.
	if (Vertical && std::int64_t { Position } + Page > std::int64_t { Max } - Page)
		ThumbPos = TrackLength() - ThumbLength;
	else
		PlaceThumb();
}

void TJarvo_ScrollButton::PageUp()
{
	if (Max == Page) return;
	// Page is widened before it is negated, and Ahead holds the sum within 32 bits. The first item
	// is the lower limit.
	Position = std::max(Ahead(Position, -std::int64_t { Page }), 0);
	PlaceThumb();
	Fire(OnPageUp, *this);
}

bool TJarvo_ScrollButton::PtInThumb(std::int32_t X, std::int32_t Y) const
{
	const TPoint s = GetScreenPos();
	if (Vertical) return X >= s.X && X < s.X + Width && Y >= s.Y + ThumbPos && Y < s.Y + ThumbPos + ThumbLength;
	// A horizontal thumb is grabbed SrcH pixels above and below the track.
	return X >= s.X + ThumbPos && X < s.X + ThumbPos + ThumbLength && Y >= s.Y - SrcH && Y < s.Y + Height + SrcH;
}

void TJarvo_ScrollButton::GrabThumb(std::int32_t X, std::int32_t Y)
{
	if (PtInThumb(X, Y)) {
		ThumbDragging = true;
	} else {
		ThumbDragging = false;
		DragStartPos = 0;
	}
}

bool TJarvo_ScrollButton::PtIn(std::int32_t X, std::int32_t Y)
{
	const TRect r = GetScreenBounds();
	if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) return true;
	// The thumb can reach outside the bar's own bounds, so it counts as part of the bar too, but
	// only once it has a picture.
	return ThumbPicture != -1 && PtInThumb(X, Y);
}

void TJarvo_ScrollButton::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	if (PtIn(Input.X, Input.Y)) Input.FStopObject = this;
	// While a modal window blocks the bar, Focused keeps its last value.
	if (!IsBlockedByModal()) Focused = Input.FFocusedObject == this;
	const bool onThumb = PtInThumb(Input.X, Input.Y);
	if (!onThumb && Input.FStopObject == this) {
		const std::uint32_t now = FrameTime();
		// MouseDown only sets the held flags; the paging itself happens here, at most once per
		// RepeatDelay of frame time. LastRepeat is renewed with nothing held as well, so the first
		// step after a press may wait for the rest of the running interval.
		if (platform::TicksSince(now, LastRepeat) > RepeatDelay) {
			if (PageForwardHeld) PageForward();
			if (PageBackHeld) PageUp();
			LastRepeat = now;
		}
	} else {
		// Paging stops for good until the next press once the thumb reaches the pointer.
		PageForwardHeld = PageBackHeld = false;
	}
	if (onThumb)
		ThumbState = ThumbDragging ? 2 : 1;
	else
		ThumbState = PageForwardHeld || PageBackHeld ? 2 : 0;
	Draw();
	PaintChildren(Input);
}

void TJarvo_ScrollButton::Draw()
{
	if (!Visible) return;
	// The track picture is looked up at the first draw, and again at later draws as long as the
	// index is still -1.
	if (PicIndex == -1) PicIndex = UiPicIndex(PicName);
	const TPoint s = GetScreenPos();
	if (Vertical)
		DrawVertical(s);
	else
		DrawHorizontal(s);
}

void TJarvo_ScrollButton::DrawVertical(TPoint s)
{
	UiDrawPicPart(PicIndex, s.X, s.Y, 0, 0, SrcW, TrackCap);
	UiDrawPicPart(PicIndex, s.X, s.Y + Height - TrackCap, 0, SrcH - TrackCap, SrcW, TrackCap);
	// With Height 100, caps of 10 and a picture 50 high, the span is 80 and the piece 30: whole
	// pieces go to 10 and 40, and the rest of 20 goes to 70, where it meets the lower cap at 90.
	ScrollTileSpan(Height - 2 * TrackCap, SrcH - 2 * TrackCap, [&](std::int32_t at, std::int32_t len, bool rest) {
		const std::int32_t y = rest ? s.Y + Height - len - TrackCap : s.Y + TrackCap + at;
		UiDrawPicPart(PicIndex, s.X, y, SrcX, SrcY + TrackCap, SrcW, len);
	});

	// The three states lie side by side in the picture, each ThumbSrcW wide. The thumb is centred
	// across the track.
	const std::int32_t fx = ThumbSrcX + ThumbState * ThumbSrcW;
	const std::int32_t tx = s.X + (SrcW - ThumbSrcW) / 2, ty = s.Y + ThumbPos;
	// ThumbInset moves both caps inward; the middle part and the area tested by PtInThumb stay as
	// they are.
	UiDrawPicPart(ThumbPicture, tx, ty + ThumbInset, fx, ThumbSrcY, ThumbSrcW, ThumbCap);
	ScrollTileSpan(
	    ThumbLength - 2 * ThumbCap, ThumbSrcH - 2 * ThumbCap, [&](std::int32_t at, std::int32_t len, bool rest) {
		    const std::int32_t y = rest ? ty + ThumbLength - len - ThumbCap : ty + ThumbCap + at;
		    UiDrawPicPart(ThumbPicture, tx, y, fx, ThumbSrcY + ThumbCap, ThumbSrcW, len);
	    });
	UiDrawPicPart(ThumbPicture, tx, ty + ThumbLength - ThumbCap - ThumbInset, fx, ThumbSrcY + ThumbSrcH - ThumbCap,
	    ThumbSrcW, ThumbCap);
}

void TJarvo_ScrollButton::DrawHorizontal(TPoint s)
{
	UiDrawPicPart(PicIndex, s.X, s.Y, 0, 0, TrackCap, SrcH);
	UiDrawPicPart(PicIndex, s.X + Width - TrackCap, s.Y, SrcW - TrackCap, 0, TrackCap, SrcH);
	ScrollTileSpan(Width - 2 * TrackCap, SrcW - 2 * TrackCap, [&](std::int32_t at, std::int32_t len, bool rest) {
		const std::int32_t x = rest ? s.X + Width - len - TrackCap : s.X + TrackCap + at;
		UiDrawPicPart(PicIndex, x, s.Y, SrcX + TrackCap, SrcY, len, SrcH);
	});
	// One-pixel columns of the grip picture fill the track from its start up to and including
	// ThumbPos, so one column is drawn even at position 0.
	if (GripPicture != -1)
		for (std::int32_t k = 0; k <= ThumbPos; ++k)
			UiDrawPicPart(GripPicture, s.X + k, s.Y, 0, GripSrcY, 1, GripSrcH);

	// For a horizontal bar the states lie below one another, so the state moves the source down by
	// ThumbSrcH.
	const std::int32_t fy = ThumbSrcY + ThumbState * ThumbSrcH;
	const std::int32_t tx = s.X + ThumbPos, ty = s.Y + (SrcH - ThumbSrcH) / 2;
	UiDrawPicPart(ThumbPicture, tx + ThumbInset, ty, ThumbSrcX, fy, ThumbCap, ThumbSrcH);
	ScrollTileSpan(
	    ThumbLength - 2 * ThumbCap, ThumbSrcW - 2 * ThumbCap, [&](std::int32_t at, std::int32_t len, bool rest) {
		    const std::int32_t x = rest ? tx + ThumbLength - len - ThumbCap : tx + ThumbCap + at;
		    UiDrawPicPart(ThumbPicture, x, ty, ThumbSrcX + ThumbCap, fy, len, ThumbSrcH);
	    });
	UiDrawPicPart(ThumbPicture, tx + ThumbLength - ThumbCap - ThumbInset, ty, ThumbSrcX + ThumbSrcW - ThumbCap, fy,
	    ThumbCap, ThumbSrcH);
}

void TJarvo_ScrollButton::MouseDown(ShiftState, std::int32_t X, std::int32_t Y)
{
	if (!IsShown()) return;
	if (PtInThumb(X, Y)) {
		DragStartX = X;
		DragStartY = Y;
		// The drag is measured from the thumb's place at the press, so the thumb does not jump to
		// the pointer when it is grabbed.
		DragStartPos = ThumbPos;
		ThumbDragging = true;
		return;
	}
	ThumbDragging = false;
	DragStartPos = 0;
	(Vertical ? DragStartY : DragStartX) = 0;
	const TPoint s = GetScreenPos();
	const std::int32_t d = Vertical ? Y - s.Y : X - s.X;
	// A press beside the thumb only notes the direction. Paint does the steps and drops both flags
	// when the thumb reaches the pointer or the pointer leaves the bar.
	if (d < ThumbPos) PageBackHeld = true;
	if (d > ThumbPos + ThumbLength) PageForwardHeld = true;
}

void TJarvo_ScrollButton::DragThumbTo(std::int32_t X, std::int32_t Y)
{
	// Both cases would leave nothing to drag, and a FreeTrack of 0 would be a division by zero
	// below.
	if (Max == Page || FreeTrack == 0) return;
	const std::int32_t moved = Vertical ? Y - DragStartY : X - DragStartX;
	// With FreeTrack 150, Max 40 and Page 10, a thumb grabbed at 30 and moved by 45 stands at 75,
	// which gives position 15. The thumb keeps the exact pixel here instead of going through
	// PlaceThumb, so it follows the pointer between two items. The inner max keeps the upper limit
	// of the clamp from falling below the lower one.
	ThumbPos = std::clamp(DragStartPos + moved, 0, std::max(FreeTrack, 0));
	Position = static_cast<std::int32_t>(static_cast<double>(ThumbPos) / FreeTrack * (Max - Page));
	Fire(OnChange, *this);
}

void TJarvo_ScrollButton::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseMove(Shift, X, Y);
	if (!IsShown()) return;
	// Shift is compared as a whole, so the left button together with any other state does not
	// drag.
	if (Shift == platform::ssLeft && ThumbDragging) DragThumbTo(X, Y);
}

void TJarvo_ScrollButton::Reserved19(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::Reserved19(Shift, X, Y);
	// Unlike MouseMove this does not ask for ThumbDragging, so the owner decides when a drag runs.
	// Any other state goes to Reserved13, which ends the drag.
	if (Shift == platform::ssLeft)
		DragThumbTo(X, Y);
	else
		Reserved13(Shift, X, Y);
}

void TJarvo_ScrollButton::EndDrag()
{
	// The drag and the held paging end together, so that no release path leaves the bar paging by
	// itself.
	DragStartX = DragStartY = 0;
	ThumbDragging = false;
	DragStartPos = 0;
	PageForwardHeld = PageBackHeld = false;
}

void TJarvo_ScrollButton::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseUp(Shift, X, Y);
	EndDrag();
}

void TJarvo_ScrollButton::Reserved13(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::Reserved13(Shift, X, Y);
	EndDrag();
}

void TJarvo_ScrollButton::Reserved16(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::Reserved16(Shift, X, Y);
	EndDrag();
}

void TJarvo_ScrollButton::MouseWheelDown(ShiftState, TPoint, bool &)
{
	// Without this test a bar whose items all fit would still fire OnChange on each wheel step.
	if (IsShown() && Max != Page) LineDown();
}

void TJarvo_ScrollButton::MouseWheelUp(ShiftState, TPoint, bool &)
{
	if (IsShown() && Max != Page) LineUp();
}

void TPerScrollBar::UpdateHint()
{
	// The hint is a text made for the current position and does not follow it by itself; call this
	// again after the position changes.
	if (HintMode == 2) SetHint(UiHooks().StatPercentText(Tag, Position));
}

} // namespace orvel
