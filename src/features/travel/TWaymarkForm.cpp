// The waymark at a house's exit.
#include "features/travel/TWaymarkForm.h"

#include "base/Installed.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps an exit sign at a fixed map point and lets the player leave through it. SetPosition turns
// the exit point into the sign's top-left corner, and MapPress takes the same offset off again to
// get the exit point back. Draw and Hits subtract the camera to come to screen positions, and
// Hover picks the frame to draw.
TWaymarkForm *WaymarkForm = nullptr;

namespace {

base::Installed<WaymarkHost> gWaymarkHost { "WaymarkHost" };

} // namespace

void SetWaymarkHost(WaymarkHost *host) { gWaymarkHost.Set(host); }
WaymarkHost *WaymarkHostOf() { return &gWaymarkHost.Get(); }

TWaymarkForm::TWaymarkForm()
{
	ClassText = "TWaymarkForm";
	Setup("", 0, 0, 0, 0);
	Visible = false;
	const std::int32_t pic = UiPicIndex("btn_WayMark");
	FrameWidth = UiPicWidth(pic);
	// The picture holds three frames one above the other.
	FrameHeight = UiPicHeight(pic) / 3;
	PicIndex = pic;
	if (WaymarkForm == nullptr) WaymarkForm = this;
}

TWaymarkForm::~TWaymarkForm()
{
	if (WaymarkForm == this) WaymarkForm = nullptr;
}

void TWaymarkForm::SetPosition(std::int32_t X, std::int32_t Y)
{
	const WaymarkHost *h = WaymarkHostOf();
	// An exit at 500, 300 puts the sign at 508, 306 in a side room and at 537, 327 elsewhere.
	// MapPress repeats these offsets, so both places must change together.
	if (h != nullptr && SideRoom(h->HouseArea())) {
		PicIndex = UiPicIndex("WayMark");
		MarkX = X + 8;
		MarkY = Y + 6;
	} else {
		PicIndex = UiPicIndex("btn_WayMark");
		MarkX = X + 37;
		MarkY = Y + 27;
	}
}

void TWaymarkForm::Draw()
{
	const WaymarkHost *h = WaymarkHostOf();
	if (!Visible || h == nullptr || h->DrawBlocked()) return;
	// Hover 0 takes the top frame, 1 the one below it.
	SrcRect = { 0, Hover * FrameHeight, FrameWidth, (Hover + 1) * FrameHeight };
	const std::int32_t x = MarkX - h->CameraLeft(), y = MarkY - h->CameraTop();
	UiDrawPicPart(PicIndex, x, y, 0, SrcRect.Top, FrameWidth, FrameHeight);
	if (Hover == 1) DrawTextHintBoxEx(x, y - 20, "Exit", 4, 8, 0xFF0000, 0xF98B3D, 0xFFFFFF);
}

bool TWaymarkForm::Hits(std::int32_t X, std::int32_t Y)
{
	const WaymarkHost *h = WaymarkHostOf();
	if (h == nullptr) return false;
	// Turns the pointer's screen position into one within the sign. The comparison is strict, so
	// the sign's first column and first row do not count as a hit.
	const std::int32_t lx = X - (MarkX - h->CameraLeft()), ly = Y - (MarkY - h->CameraTop());
	SrcRect = { 0, 0, FrameWidth, FrameHeight };
	return lx > 0 && ly > 0 && lx < SrcRect.Right && ly < SrcRect.Bottom;
}

void TWaymarkForm::MouseMove(ShiftState, std::int32_t X, std::int32_t Y) { Hover = Visible && Hits(X, Y) ? 1 : 0; }

void TWaymarkForm::MapPress(std::int32_t X, std::int32_t Y)
{
	WaymarkHost *h = WaymarkHostOf();
	if (h == nullptr || h->UseBlocked()) return;
	if (Visible && Hits(X, Y)) {
		const bool side = SideRoom(h->HouseArea());
		// Undoes the offset of SetPosition: a sign at 537, 327 leads back to 500, 300. The area
		// must still be of the same sort as when the sign was placed.
		h->LeaveByExit(side ? MarkX - 8 : MarkX - 37, side ? MarkY - 6 : MarkY - 27);
		Hide();
	}
	// A press that was not blocked ends the highlight, whether it hit the sign or not.
	Hover = 0;
}

} // namespace orvel
