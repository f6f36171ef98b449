// The text list's paint pass and drawing (window and widget subsystem): the current row
// under the pointer, the scroll bar's position taken back, focus frame, hover and mark
// bars, line pictures and texts.
#include <algorithm>

#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// Turns the pointer position into a highlighted row and draws the list from that state. Paint runs
// the base pass first, then works out CurrentRow and finally takes TopIndex back from the scroll
// bar, while Draw only reads these values. Draw works in layers: focus frame, hover bar, mark bar,
// then each row's picture and text, and last the element's own picture, so the order of its blocks
// decides what covers what. DrawLineText and DrawElementPicture are steps a descendant can
// replace.
void TJarvo_SelectText::Paint(TJarvo_HInputDevice &Input)
{
	paintInput_ = &Input;
	if (ListKind == TSelectTextKind::DialogueChoice) LineHeight = 24;
	TJarvo_Component::Paint(Input);
	paintInput_ = nullptr;
	if (!Visible) return;
	const TPoint s = GetScreenPos();
	const std::int32_t pitch = Pitch();
	if (PtIn(Input.X, Input.Y) && Input.FStopObject == this && pitch > 0) {
		const std::int32_t d = Input.Y - s.Y;
		CurrentRow = d / pitch;
		RowAbovePointer = (d - 5) / pitch;
		// With a LineHeight of 20 and a RowGap of 2, offset 41 lies in row 1 (44 - 41 = 3), while
		// offset 42 leaves 2 and counts as gap. With a RowGap of 0 the difference is at least 1,
		// so no offset falls in a gap.
		if ((CurrentRow + 1) * pitch - d <= RowGap) { // in the gap below a row
			CurrentRow = -1;
			RowAbovePointer = -1;
		}
		if (CurrentRow >= VisibleRows) CurrentRow = -1;
		if (CurrentRow >= 0 && TopIndex + CurrentRow > GetCount() - 1)
			CurrentRow = StickyRow ? GetCount() - 1 - TopIndex : -1;
	} else if (!StickyRow) {
		// A sticky list keeps its last row when the pointer leaves.
		CurrentRow = -1;
	}
	// The bar decides: a change to TopIndex alone is undone here in the next visible pass, so the
	// bar has to be moved along with it.
	if (ScrollBar != nullptr && ScrollBar->Position != TopIndex) {
		TopIndex = ScrollBar->Position;
		FireCopy(OnScroll, *this);
	}
}

void TJarvo_SelectText::FillBar(
    const UiSurface &s, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, bool blend) const
{
	if (SelectPicture != -1)
		DrawPicTiled({ x, y, x + w, y + h }, SelectPicture);
	else if (blend)
		UiBlendRectHalf(s, x, y, w, h, HoverColor);
	else
		UiFillRect(s, x, y, w, h, HoverColor);
}

void TJarvo_SelectText::DrawRowText(std::int32_t x, std::int32_t y, TColor color, std::string_view text) const
{
	const std::int32_t style = Outline ? 2 : 0;
	if (ListKind == TSelectTextKind::DialogueChoice)
		UiBigText(x, y, 1, color, FontBackColor, Width, LineHeight, text);
	else if (StandardFont)
		UiTextBox(x, y, style, color, FontBackColor, Width, MinLineHeight, text);
	else
		UiTextLine(x, y, style, color, FontBackColor, text);
}

void TJarvo_SelectText::Draw()
{
	if (!Visible) return;
	const TPoint o = GetParentOrigin();
	const std::int32_t sx = o.X + Left, sy = o.Y + Top, pitch = Pitch();
	const bool dialogue = ListKind == TSelectTextKind::DialogueChoice;
	const bool under = UnderPointer();

	if (!IsBlockedByModal() && (under || AlwaysFrame) && FrameOnHover) {
		if (dialogue)
			UiFrameRect(MainSurface(), sx - 3, sy - 5, sx + Width + 4, sy + Height + 2, 0xF0CAA6, 2);
		else
			UiFrameRect(MainSurface(), sx - 1, sy - 3, sx + Width + 2, sy + Height, 0xF0CAA6, 2);
	}
	// CurrentRow can be -1, which makes this the line above the top one. LineExists may accept
	// that line, so the separate test for CurrentRow >= 0 is needed.
	const std::int32_t hoverLine = TopIndex + CurrentRow;
	if (HighlightRow && (StickyRow || under) && CurrentRow >= 0 && CurrentRow < VisibleRows && LineExists(hoverLine)
	    && !Lines[static_cast<std::size_t>(hoverLine)].Text.empty()) {
		const std::int32_t w = ListKind == TSelectTextKind::AccountDropDown ? Width - 3 : Width;
		const std::int32_t y = sy + (dialogue ? -1 : -2) + pitch * CurrentRow;
		const bool onChat = UiHooks().IsChatInputPanel(Parent);
		if (!onChat || IsChatWindowShown())
			FillBar(onChat ? ChatSurface() : MainSurface(), sx, y, w, LineHeight, BlendHover);
	}
	if (ShowMark && LineExists(MarkedLine) && MarkedLine >= TopIndex && MarkedLine < TopIndex + VisibleRows)
		FillBar(MainSurface(), sx, sy - 2 + pitch * (MarkedLine - TopIndex), Width, LineHeight, BlendMark);

	for (std::int32_t r = 0; r < VisibleRows; ++r) {
		const std::int32_t i = TopIndex + r;
		if (i < 0) continue;
		if (i >= GetCount()) break;
		const TListLine &line = Lines[static_cast<std::size_t>(i)];
		if (line.Text.empty()) continue;
		if (ShowPictures && line.Picture != -1) UiDrawPic(line.Picture, sx + 2, sy + pitch * r - 2 + PictureOffsetY);
		DrawLineText(i, sx + 2 + TextOffsetX, sy + pitch * r + TextOffsetY);
	}
	DrawElementPicture();
}

void TJarvo_SelectText::DrawLineText(std::int32_t Index, std::int32_t x, std::int32_t y)
{
	const TListLine &line = Lines[static_cast<std::size_t>(Index)];
	DrawRowText(x, y, line.Color, line.Text);
}

void DrawEventMark(std::int32_t X, std::int32_t Y, std::string_view Text, bool Outline, TColor Color, TColor BackColor)
{
	UiTextLine(X + 8 * static_cast<std::int32_t>(Text.size()), Y, Outline ? 2 : 0, Color, BackColor, "(Event)");
}

void TJarvo_SelectText::DrawElementPicture()
{
	// The call is qualified because a plain Draw would re-enter the list's own Draw, which calls
	// this method, and recurse without end.
	if (!PicName.empty()) TJarvo_GrBasic::Draw();
}

} // namespace orvel
