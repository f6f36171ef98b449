// The framed panel and the push button (window and widget subsystem): nine-slice drawing
// with repeated pieces, the pixel hit test through the frame, hover and press states.
#include "ui/Jarvo_UI_Button.h"

#include "ui/Jarvo_UI_Input.h"

namespace orvel {

namespace {

// Draws a piece n = span div step times along one direction, then the first span mod step
// columns (or rows) of it.
void PanelTileStrip(std::int32_t pic, std::int32_t sx, std::int32_t sy, std::int32_t pw, std::int32_t ph,
    std::int32_t x, std::int32_t y, std::int32_t span, bool across)
{
	// The step is the piece width when tiling across and its height when tiling down. A span of 50
	// with a step of 20 gives n = 2 whole pieces and r = 10, so the last call draws a 10 pixel
	// slice at offset 40.
	const std::int32_t step = across ? pw : ph;
	// A picture no larger than its two borders leaves a step of 0 or less, which has to stop here
	// before the division.
	if (step <= 0 || span <= 0) return;
	const std::int32_t n = span / step, r = span % step;
	for (std::int32_t i = 0; i < n; ++i)
		UiDrawPicPart(pic, across ? x + i * step : x, across ? y : y + i * step, sx, sy, pw, ph);
	if (across)
		UiDrawPicPart(pic, x + n * step, y, sx, sy, r, ph);
	else
		UiDrawPicPart(pic, x, y + n * step, sx, sy, pw, r);
}

// The picture coordinate of a point dx into a span of total length `size` cut into a
// start border, a repeated middle of `piece` and an end border.
std::int32_t PanelPicCoord(
    std::int32_t d, std::int32_t first, std::int32_t last, std::int32_t piece, std::int32_t size, std::int32_t srcSize)
{
	if (d <= first) return d;
	// The middle repeats, so the offset wraps at the piece size. With borders of 4, a source 20
	// wide (piece 12) and a panel 50 wide, d = 30 gives 4 + 26 % 12 = 6.
	if (d <= size - last) return piece > 0 ? first + (d - first) % piece : d;
	// The end border is measured back from the far edge: in the same panel d = 48 gives 20 - (50 -
	// 48) = 18.
	return srcSize - (size - d);
}

} // namespace

// For an unknown size both outputs stay untouched. The SetFontSize methods of the button and the
// editor ignore the result, so they keep their previous cell in that case.
bool CaptionCellOfSize(std::uint8_t Size, std::int32_t &CellWidth, std::int32_t &CellHeight)
{
	switch (Size) {
	case 0:
		CellWidth = 8, CellHeight = 15;
		return true;
	case 1:
		CellWidth = 10, CellHeight = 19;
		return true;
	case 2:
		CellWidth = 12, CellHeight = 24;
		return true;
	default:
		return false;
	}
}

// ---- TJarvo_panel

TJarvo_panel::TJarvo_panel(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	ClassText = "panel";
}

TJarvo_panel::~TJarvo_panel() = default;

// The same four values cut the picture and place the pieces on screen, so borders are not scaled.
// Whatever they leave of the source is the repeated piece.
void TJarvo_panel::SetBorder(std::int32_t L, std::int32_t T, std::int32_t R, std::int32_t B)
{
	BorderLeft = L;
	BorderTop = T;
	BorderRight = R;
	BorderBottom = B;
}

void TJarvo_panel::SetIcon(
    std::string_view APicName, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t AWidth, std::int32_t AHeight)
{
	AssignIcon(*this, APicName, ASrcX, ASrcY, AWidth, AHeight);
}

void TJarvo_panel::Draw()
{
	if (!Visible) return;
	// The lookup by name waits until the first draw; until then a panel with PixelHitTest set
	// cannot be hit, because PtIn refuses an index of -1.
	if (PicIndex == -1) PicIndex = UiPicIndex(PicName);
	const TPoint o = GetParentOrigin();
	DrawCorners(o);
	DrawTopEdge(o);
	DrawBottomEdge(o);
	DrawLeftEdge(o);
	DrawRightEdge(o);
	// The centre is virtual and the button writes its caption there, so drawing the icon
	// afterwards puts it over both background and caption.
	DrawCenter(o);
	DrawIcon(o);
}

void TJarvo_panel::DrawCorners(TPoint Origin)
{
	const TPoint p = PanelOrigin(Origin);
	// FrameTop picks the state's row: with SrcH = 20 and row 2 the corners are cut 40 pixels below
	// SrcY.
	const std::int32_t fy = FrameTop(), L = BorderLeft, T = BorderTop, R = BorderRight, B = BorderBottom;
	UiDrawPicPart(PicIndex, p.X, p.Y, SrcX, fy, L, T);
	UiDrawPicPart(PicIndex, p.X + Width - R, p.Y, SrcX + SrcW - R, fy, R, T);
	UiDrawPicPart(PicIndex, p.X + Width - R, p.Y + Height - B, SrcX + SrcW - R, fy + SrcH - B, R, B);
	UiDrawPicPart(PicIndex, p.X, p.Y + Height - B, SrcX, fy + SrcH - B, L, B);
}

void TJarvo_panel::DrawTopEdge(TPoint Origin)
{
	const TPoint p = PanelOrigin(Origin);
	PanelTileStrip(PicIndex, SrcX + BorderLeft, FrameTop(), PieceWidth(), BorderTop, p.X + BorderLeft, p.Y,
	    Width - BorderLeft - BorderRight, true);
}

void TJarvo_panel::DrawBottomEdge(TPoint Origin)
{
	const TPoint p = PanelOrigin(Origin);
	PanelTileStrip(PicIndex, SrcX + BorderLeft, FrameTop() + SrcH - BorderBottom, PieceWidth(), BorderBottom,
	    p.X + BorderLeft, p.Y + Height - BorderBottom, Width - BorderLeft - BorderRight, true);
}

void TJarvo_panel::DrawLeftEdge(TPoint Origin)
{
	const TPoint p = PanelOrigin(Origin);
	PanelTileStrip(PicIndex, SrcX, FrameTop() + BorderTop, BorderLeft, PieceHeight(), p.X, p.Y + BorderTop,
	    Height - BorderTop - BorderBottom, false);
}

void TJarvo_panel::DrawRightEdge(TPoint Origin)
{
	const TPoint p = PanelOrigin(Origin);
	PanelTileStrip(PicIndex, SrcX + SrcW - BorderRight, FrameTop() + BorderTop, BorderRight, PieceHeight(),
	    p.X + Width - BorderRight, p.Y + BorderTop, Height - BorderTop - BorderBottom, false);
}

void TJarvo_panel::DrawCenter(TPoint Origin)
{
	const std::int32_t pw = PieceWidth(), ph = PieceHeight();
	const std::int32_t spanW = Width - BorderLeft - BorderRight, spanH = Height - BorderTop - BorderBottom;
	// Both piece sizes divide below, so this test must come before the divisions.
	if (pw <= 0 || ph <= 0 || spanW <= 0 || spanH <= 0) return;
	const TPoint p = PanelOrigin(Origin);
	const std::int32_t x0 = p.X + BorderLeft, y0 = p.Y + BorderTop;
	const std::int32_t sx = SrcX + BorderLeft, sy = FrameTop() + BorderTop;
	// Whole pieces fill an nx by ny grid; the leftovers become a right column rx wide, a bottom
	// row ry high and one rx by ry corner. A 50 by 30 centre with 20 by 20 pieces has nx = 2, rx =
	// 10, ny = 1, ry = 10.
	const std::int32_t nx = spanW / pw, rx = spanW % pw, ny = spanH / ph, ry = spanH % ph;
	for (std::int32_t j = 0; j < ny; ++j)
		for (std::int32_t i = 0; i < nx; ++i)
			UiDrawPicPart(PicIndex, x0 + i * pw, y0 + j * ph, sx, sy, pw, ph);
	for (std::int32_t j = 0; j < ny; ++j)
		UiDrawPicPart(PicIndex, x0 + nx * pw, y0 + j * ph, sx, sy, rx, ph);
	for (std::int32_t i = 0; i < nx; ++i)
		UiDrawPicPart(PicIndex, x0 + i * pw, y0 + ny * ph, sx, sy, pw, ry);
	UiDrawPicPart(PicIndex, x0 + nx * pw, y0 + ny * ph, sx, sy, rx, ry);
}

void TJarvo_panel::DrawIcon(TPoint Origin)
{
	if (IconIndex == -1) return;
	UiDrawPicPart(IconIndex, Origin.X + GetCenterX() - IconWidth / 2, Origin.Y + GetCenterY() - IconHeight / 2,
	    IconSrcX, IconSrcY, IconWidth, IconHeight);
}

bool TJarvo_panel::PtIn(std::int32_t X, std::int32_t Y)
{
	const TRect r = GetScreenBounds();
	if (X < r.Left || X >= r.Right || Y < r.Top || Y >= r.Bottom) return false;
	if (!PixelHitTest) return true;
	if (PicIndex == -1) return false;
	// Row 0 of the frame, from the picture's own origin.
	const std::int32_t px = PanelPicCoord(X - r.Left, BorderLeft, BorderRight, PieceWidth(), Width, SrcW);
	// The state row is left out on purpose of both coordinates, so the hit shape does not change
	// between normal, hover and pressed.
	const std::int32_t py = PanelPicCoord(Y - r.Top, BorderTop, BorderBottom, PieceHeight(), Height, SrcH);
	return UiPicOpaqueAt(PicIndex, px, py);
}

void TJarvo_panel::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Component::Paint(Input);
	if (!Enabled || !HoverHighlight) return;
	if (Input.FStopObject == this && !IsBlockedByModal()) {
		// A pressed frame is kept while the pointer stays on the panel; leaving it or a modal
		// block resets the state.
		if (State != 2) State = 1;
	} else {
		State = 0;
		Dragging = false;
	}
}

// ---- TJarvo_Button

TJarvo_Button::TJarvo_Button(TJarvo_GrBasic *AParent)
    : TJarvo_panel(AParent)
{
	SetBorder(4, 4, 4, 4);
	ClassText = "button";
	SetFontSize(0);
}

void TJarvo_Button::SetCaption(std::string_view Text)
{
	Caption = Text;
	CenterCaption();
}

void TJarvo_Button::CenterCaption()
{
	CaptionY = Top + (Height - CellHeight) / 2;
	// Width is counted in bytes, so a two-byte character takes two cells. Six bytes at 8 pixels in
	// a button 100 wide start at Left + 26.
	CaptionX = Left + (Width - static_cast<std::int32_t>(Caption.size()) * CellWidth) / 2;
}

void TJarvo_Button::SetFontSize(std::uint8_t Size)
{
	FontSize = Size;
	CaptionCellOfSize(Size, CellWidth, CellHeight);
}

void TJarvo_Button::SetIconMode(std::string_view APicName, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t AWidth,
    std::int32_t AHeight, bool AIconMode)
{
	SetIcon(APicName, ASrcX, ASrcY, AWidth, AHeight);
	IconMode = AIconMode;
}

void TJarvo_Button::DrawIcon(TPoint Origin)
{
	if (IconIndex == -1) return;
	std::int32_t sy = IconSrcY;
	// The icon picture holds its state rows one below the other. With IconHeight = 24, hover reads
	// 24 pixels below IconSrcY, and IconThirdRow reads 48 below it whatever the state.
	if (IconMode) sy = IconSrcY + (IconThirdRow ? 2 : State) * IconHeight;
	UiDrawPicPart(IconIndex, Origin.X + GetCenterX() - IconWidth / 2, Origin.Y + GetCenterY() - IconHeight / 2,
	    IconSrcX, sy, IconWidth, IconHeight);
}

void TJarvo_Button::DrawCenter(TPoint Origin)
{
	TJarvo_panel::DrawCenter(Origin);
	// Centring again on each draw lets the caption follow a moved or resized button and a changed
	// cell size.
	CenterCaption();
	UiTextBox(
	    Origin.X + CaptionX, Origin.Y + CaptionY, TextStyle, FontColor, FontBackColor, Width, CellHeight, Caption);
}

void TJarvo_Button::Paint(TJarvo_HInputDevice &Input)
{
	// The base call updates the panel's State, which the button's field of the same name hides.
	// The code below sets the button's own, and that is the one FrameRow returns.
	TJarvo_panel::Paint(Input);
	if (!Enabled) return;
	if (Input.FStopObject == this && !IsBlockedByModal()) {
		if (State != 2) State = Sticky ? 2 : 1;
	} else {
		State = Sticky ? 2 : 0;
		// Leaving the button cancels the press, so coming back with the mouse still held and
		// releasing there does not count as a click.
		Pressed = false;
	}
}

void TJarvo_Button::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (!IsShown() || !Enabled) return;
	TJarvo_Component::MouseDown(Shift, X, Y);
	if (!IsBlockedByModal() && PtIn(X, Y)) {
		State = 2;
		Pressed = true;
	}
}

void TJarvo_Button::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (!IsShown() || !Enabled || IsBlockedByModal() || !Pressed) return;
	// One click per press: a second release without a new press fires nothing.
	Pressed = false;
	TJarvo_Component::MouseUp(Shift, X, Y);
	// Sticky is read after the base call, so a change made to it during that call already decides
	// this frame row.
	State = Sticky ? 2 : 1;
}

} // namespace orvel
