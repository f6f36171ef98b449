// The blueprint window: the tree of the city's buildings seen through a view that the
// overview's frame scrolls, the node under the pointer highlighted and described.
#include "features/village/Yorva_BluePrintForm.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "data/TFBuilding.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

// Shows a large building tree through a small view, scrolled by dragging a frame over a reduced
// picture of the whole tree. The mouse handlers only move the frame's centre, held within fixed
// limits; Draw turns that centre into the scroll offset of the large picture and the screen
// rectangles of the nodes. The node under the last pointer position is then looked up in those
// rectangles, lit up and described with its text and level-1 costs. The rectangles are in screen
// coordinates and have to be renewed before each look-up that follows a scroll or a move of the
// window.
TBluePrintForm *BluePrintForm = nullptr;

namespace {

constexpr std::int32_t kBluePrintW = 578, kBluePrintH = 439;
constexpr TColor kBluePrintFrame = 0xFFFFFF;
constexpr std::int32_t kOverviewFrameW = 80, kOverviewFrameH = 88;

bool Inside(const TRect &R, std::int32_t X, std::int32_t Y)
{
	// Right and bottom edges are exclusive, so two rectangles that touch never both hold the same
	// pixel.
	return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

TRect Intersect(const TRect &A, const TRect &B)
{
	// Rectangles that do not meet give a width or height of zero or less, which callers test
	// before drawing.
	return { std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom) };
}

} // namespace

TBluePrintForm::TBluePrintForm()
{
	ClassText = "TBluePrintForm";
	Setup("Form_BluePrint", (ScreenWidth - kBluePrintW) / 2, (ScreenHeight - kBluePrintH) / 2, kBluePrintW, kBluePrintH,
	    true, 0, 0, kBluePrintW, kBluePrintH);
	Visible = false;
	CloseButton = Make<TJarvo_FixedButton>(this);
	CloseButton->Setup("Btn_Close_S_1", 556, 23, 17, 17, true, 0, 0, 17, 17);
	BottomCloseButton = Make<TJarvo_FixedButton>(this);
	BottomCloseButton->Setup("Btn_Close_1", 250, 410, 88, 25, true, 0, 0, 88, 25);
	// Both buttons only hide the window, so its scroll position is kept for the next showing.
	for (TJarvo_FixedButton *b : { CloseButton, BottomCloseButton })
		b->OnMouseUp = [this] { Hide(); };
}

TBluePrintForm::~TBluePrintForm()
{
	// The global is cleared only if it still names this window, so a newer one that took its place
	// stays reachable.
	if (BluePrintForm == this) BluePrintForm = nullptr;
}

void TBluePrintForm::MoveCentre(std::int32_t X, std::int32_t Y)
{
	// The limits are applied here alone, so callers may pass points outside the overview.
	CentreX = std::clamp(X, kCentreMinX, kCentreMaxX);
	CentreY = std::clamp(Y, kCentreMinY, kCentreMaxY);
}

void TBluePrintForm::UpdateNodeRects()
{
	const TPoint at = GetScreenPos();
	// The frame's top left corner in overview pixels times kScale is the scroll of the large tree;
	// 2 and 8 are a further fixed shift of the nodes against the picture.
	const std::int32_t dx = (CentreX - kFrameHalf) * kScale + 2, dy = (CentreY - kFrameHalf) * kScale + 8;
	for (std::size_t n = 0; n < kNodes; ++n) {
		const std::int32_t x = at.X + kViewOrigin.X + Nodes[n].X - dx, y = at.Y + kViewOrigin.Y + Nodes[n].Y - dy;
		NodeRects[n] = { x, y, x + kNodeW, y + kNodeH };
	}
}

std::optional<std::size_t> TBluePrintForm::NodeAt(std::int32_t X, std::int32_t Y) const
{
	const TPoint at = GetScreenPos();
	const TRect view { at.X + kViewOrigin.X, at.Y + kViewOrigin.Y, at.X + kViewOrigin.X + kViewW,
		at.Y + kViewOrigin.Y + kViewH };
	// Nodes scrolled partly out of the view keep their full rectangles, so the view is tested
	// first; otherwise their hidden parts would answer the pointer.
	if (!Inside(view, X, Y)) return std::nullopt;
	// Where rectangles overlap, the node with the lower number wins.
	for (std::size_t n = 0; n < kNodes; ++n)
		if (Inside(NodeRects[n], X, Y)) return n;
	return std::nullopt;
}

bool TBluePrintForm::InOverview(std::int32_t X, std::int32_t Y) const
{
	const TPoint at = GetScreenPos();
	return Inside({ at.X + kOverviewOrigin.X, at.Y + kOverviewOrigin.Y, at.X + kOverviewOrigin.X + kOverviewW,
	                  at.Y + kOverviewOrigin.Y + kOverviewH },
	    X, Y);
}

void TBluePrintForm::LoadPictures()
{
	// An index of -1 means not yet looked up; once found, the picture is not searched by name
	// again.
	if (BigTreePic == -1) BigTreePic = UiPicIndex("Icon_BuildTree");
	if (SmallTreePic == -1) SmallTreePic = UiPicIndex("Icon_BuildTree_s");
	if (HighlightPic == -1) HighlightPic = UiPicIndex("Icon_AlphaHexagon-1");
}

// The frame's outline, only where it lies on the overview.
void TBluePrintForm::DrawOverviewFrame(TPoint At)
{
	const std::int32_t ox = At.X + kOverviewOrigin.X, oy = At.Y + kOverviewOrigin.Y;
	const TRect overview { ox, oy, ox + kOverviewW, oy + kOverviewH };
	const std::int32_t left = ox + CentreX - kFrameHalf, top = oy + CentreY - kFrameHalf;
	const TRect frame { left, top, left + kOverviewFrameW, top + kOverviewFrameH };
	const TRect shown = Intersect(frame, overview);
	if (shown.Width() <= 0 || shown.Height() <= 0) return;
	const UiSurface &s = MainSurface();
	// Each side is drawn only if it lies within the overview, and its length is cut to the visible
	// part. A frame hanging over the left edge therefore shows no left side rather than a false
	// one along the border.
	if (frame.Top >= overview.Top) UiFillRect(s, shown.Left, frame.Top, shown.Width(), 1, kBluePrintFrame);
	if (frame.Bottom <= overview.Bottom) UiFillRect(s, shown.Left, frame.Bottom - 1, shown.Width(), 1, kBluePrintFrame);
	if (frame.Left >= overview.Left) UiFillRect(s, frame.Left, shown.Top, 1, shown.Height(), kBluePrintFrame);
	if (frame.Right <= overview.Right) UiFillRect(s, frame.Right - 1, shown.Top, 1, shown.Height(), kBluePrintFrame);
}

// The level-1 costs of a building; nothing for one the table does not hold.
void TBluePrintForm::DrawCosts(std::uint16_t Id, std::int32_t X, std::int32_t Y)
{
	if (Buildings == nullptr || Buildings->IndexOfId(Id) == 0) return;
	struct Cost {
		const char *Icon;
		int Stat;
	};
	// The array order is the order on screen, not that of the stat numbers. Stat 4 is a time and
	// is written through MinutesText; the others are plain numbers.
	constexpr Cost kCosts[] = { { "Icon_Time", 4 }, { "Icon_Metal", 1 }, { "Icon_Food", 3 }, { "Icon_Mine", 2 },
		{ "Icon_People", 5 } };
	std::int32_t y = Y;
	for (const Cost &c : kCosts) {
		const std::int32_t value = Buildings->GetBuildingStat(Id, c.Stat, 1);
		UiDrawPic(UiPicIndex(c.Icon), X, y);
		UiTextLine(X + 22, y + 2, 0, 0xFFFFFF, 0, c.Stat == 4 ? MinutesText(value) : std::to_string(value));
		// Rows are 18 pixels apart: from Y 216 they stand at 216, 234, 252, 270 and 288.
		y += 18;
	}
}

void TBluePrintForm::DrawHoveredNode(TPoint At)
{
	const std::optional<std::size_t> node = NodeAt(pointer_.X, pointer_.Y);
	if (!node) return;
	const TRect view { At.X + kViewOrigin.X, At.Y + kViewOrigin.Y, At.X + kViewOrigin.X + kViewW,
		At.Y + kViewOrigin.Y + kViewH };
	const TRect &r = NodeRects[*node];
	// The highlight is cut to the view, and the cut part is skipped in the source picture too:
	// with the node at x 90 and the view from 100, drawing starts at 100 from source column 10.
	const TRect lit = Intersect({ r.Left, r.Top, r.Left + UiPicWidth(HighlightPic), r.Top + UiPicHeight(HighlightPic) }, view);
	if (lit.Width() > 0 && lit.Height() > 0)
		UiDrawPicPart(HighlightPic, lit.Left, lit.Top, lit.Left - r.Left, lit.Top - r.Top, lit.Width(), lit.Height());
	const std::uint16_t id = Nodes[*node].Building;
	// An id the building table lacks still gets its highlight, but neither text nor costs.
	if (Buildings != nullptr && Buildings->IndexOfId(id) != 0)
		UiTextBox(At.X + 356, At.Y + 312, 0, 0xFFFFFF, 0, 200, 16, Buildings->GetBuildingRecord(id).Description);
	DrawCosts(id, At.X + 342, At.Y + 216);
}

void TBluePrintForm::Draw()
{
	TJarvo_GrBasic::Draw();
	// The picture indexes must be known before the first drawing call below uses them.
	LoadPictures();
	const TPoint at = GetScreenPos();
	UiDrawPic(SmallTreePic, at.X + kOverviewOrigin.X, at.Y + kOverviewOrigin.Y);
	DrawOverviewFrame(at);
	UiDrawPicPart(BigTreePic, at.X + kViewOrigin.X, at.Y + kViewOrigin.Y, (CentreX - kFrameHalf) * kScale,
	    (CentreY - kFrameHalf) * kScale, kViewW, kViewH);
	// Has to come before DrawHoveredNode, which searches these rectangles; the highlight goes over
	// the large tree, so it is also drawn after it.
	UpdateNodeRects();
	DrawHoveredNode(at);
}

void TBluePrintForm::Paint(TJarvo_HInputDevice &Input)
{
	// Kept because Draw gets no input device; the hovered node is found from this position at
	// drawing time, so it stays right when the tree scrolls under a resting pointer.
	pointer_ = Input.GetMousePos();
	TJarvo_FixedForm::Paint(Input);
}

void TBluePrintForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (!InOverview(X, Y)) return TJarvo_FixedForm::MouseDown(Shift, X, Y);
	const TPoint at = GetScreenPos();
	OverviewDragging = 1;
	// A press centres the frame on the pointer at once, without waiting for a move. The base form
	// does not get this press.
	MoveCentre(X - at.X - kOverviewOrigin.X, Y - at.Y - kOverviewOrigin.Y);
}

void TBluePrintForm::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// Leaving the overview does not end the drag: the frame rests while the base form gets the
	// moves, and follows again when the pointer returns.
	if (OverviewDragging == 0 || !InOverview(X, Y)) return TJarvo_FixedForm::MouseMove(Shift, X, Y);
	const TPoint at = GetScreenPos();
	MoveCentre(X - at.X - kOverviewOrigin.X, Y - at.Y - kOverviewOrigin.Y);
}

void TBluePrintForm::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (OverviewDragging != 0) {
		const TPoint at = GetScreenPos();
		// The release sets the centre even outside the overview; MoveCentre then holds it at the
		// nearest limit.
		MoveCentre(X - at.X - kOverviewOrigin.X, Y - at.Y - kOverviewOrigin.Y);
		OverviewDragging = 0;
	}
	// The base form gets each release, also the one that ends a drag.
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
}

} // namespace orvel
