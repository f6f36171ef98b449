// The picture list box (window and widget subsystem).
#include "ui/Jarvo_UI_ImgListBox.h"

#include <algorithm>

#include "ui/Jarvo_UI_Input.h"

namespace orvel {

TDoska_ImgListBox::TDoska_ImgListBox(TJarvo_GrBasic *AParent)
    : TJarvo_SelectText(AParent)
{
	// Equal to the default RowHeight, so the text offset in Draw is 0 for every alignment until
	// rows are made taller.
	MinLineHeight = 20;
	SelectColor = 0xFFFF00;
	HoverColor = 0x2E32FF;
	Outline = true;
	PressSound = 255;
	ClassText = "TDoska_ImgListBox";
}

// A line added in any way gets a row record without a picture, so drawing never reads
// past the records.
void TDoska_ImgListBox::LineInserted(std::int32_t Index)
{
	// An index outside the records is moved to the nearest end, so the insertion position is
	// valid.
	const auto at = std::clamp<std::int32_t>(Index, 0, static_cast<std::int32_t>(RowRecords.size()));
	RowRecords.insert(RowRecords.begin() + at, TImgRowRecord { -1, 0, 0, TextIndent, RowHeight });
}

void TDoska_ImgListBox::LineDeleted(std::int32_t Index)
{
	if (Index >= 0 && static_cast<std::size_t>(Index) < RowRecords.size()) RowRecords.erase(RowRecords.begin() + Index);
}

void TDoska_ImgListBox::AddImageItem(std::string_view Text, std::string_view BmpName)
{
	if (Text.empty()) return;
	// The picture goes to the last record, which relies on this call having added the line's
	// record through LineInserted.
	AddItem(Text, {}, "0");
	if (!BmpName.empty()) RowRecords.back().PicIndex = UiPicIndex(BmpName);
}

void TDoska_ImgListBox::InsertImageItem(std::string_view Text, std::string_view BmpName, std::int32_t Index)
{
	// A refused insertion leaves before Index is used on the records.
	if (Text.empty() || !Insert(Text, Index, {}, "0")) return;
	if (!BmpName.empty()) RowRecords[static_cast<std::size_t>(Index)].PicIndex = UiPicIndex(BmpName);
}

void TDoska_ImgListBox::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight)
{
	Left = ALeft;
	Top = ATop;
	Width = AWidth;
	Height = AHeight;
	// Counts whole rows only: a height of 110 with rows of 20 gives 5. RowHeight has to be set
	// before the bounds, as this count uses its value at this moment.
	VisibleRows = RowHeight > 0 ? Height / RowHeight : 0;
}

void TDoska_ImgListBox::SetItemIndex(std::int32_t Index)
{
	// Only the line is stored; Paint works out the row from it and the scroll position.
	if (LineExists(Index)) SelectedLine = Index;
}

void TDoska_ImgListBox::ClearSelection()
{
	// Paint derives the row only while a line is selected, so both are reset together.
	SelectedLine = -1;
	SelectedRow = -1;
}

void TDoska_ImgListBox::SetCellOptions(std::uint8_t Bound, std::int8_t Step, std::int8_t Value)
{
	PulseBound = Bound;
	PulseStep = Step;
	PulseValue = Value;
}

void TDoska_ImgListBox::MouseWheelDown(ShiftState, TPoint, bool &)
{
	if (WheelScroll) ScrollDown();
}

void TDoska_ImgListBox::MouseWheelUp(ShiftState, TPoint, bool &)
{
	if (WheelScroll) ScrollUp();
}

void TDoska_ImgListBox::Paint(TJarvo_HInputDevice &Input)
{
	if (SelectedLine > -1) SelectedRow = SelectedLine - TopIndex;
	// A selected line scrolled out of view has no row, and Draw then leaves out its bar; the
	// selection itself stays.
	if (SelectedRow >= VisibleRows || SelectedRow < 0) SelectedRow = -1;
	TJarvo_SelectText::Paint(Input);
	// The height test guards the division below, and the FStopObject test drops positions where
	// another element takes the pointer.
	if (Visible && RowHeight > 0 && PtIn(Input.X, Input.Y) && Input.FStopObject == this) {
		// Not limited to the lines: a release below the last line reports the last one.
		CurrentRow = (Input.Y - GetScreenPos().Y) / RowHeight;
		PointerInside = true;
	} else {
		// CurrentRow keeps its last value here, so Draw checks UnderPointer before using it.
		PointerInside = false;
	}
}

void TDoska_ImgListBox::DrawRowBar(std::int32_t sx, std::int32_t sy, std::int32_t row, TColor color) const
{
	UiBlendRectHalf(MainSurface(), sx, sy - 2 + RowHeight * row, Width - 3, RowHeight, color);
}

void TDoska_ImgListBox::Draw()
{
	if (!Visible) return;
	const TPoint s = GetScreenPos();
	const std::int32_t style = Outline ? 2 : 0;
	std::int32_t dy = 0;
	// With rows of 60 and a text line of 20, centring moves the text down 30 - 10 = 20 pixels, and
	// bottom alignment 40.
	if (TextAlign == 2) dy = RowHeight / 2 - MinLineHeight / 2;
	if (TextAlign == 3) dy = RowHeight - MinLineHeight;
	auto hasText
	    = [this](std::int32_t line) { return LineExists(line) && !Lines[static_cast<std::size_t>(line)].Text.empty(); };
	if (SelectedLine >= 0 && SelectedRow >= 0 && hasText(TopIndex + SelectedRow))
		DrawRowBar(s.X, s.Y, SelectedRow, SelectedColor);
	if (IsBlockedByModal()) return;
	if (UnderPointer() && CurrentRow >= 0 && hasText(TopIndex + CurrentRow)) {
		DrawRowBar(s.X, s.Y, CurrentRow, HoverColor);
		// The value swings between 0 and the bound and moves only while the hover bar is drawn.
		// From 0 with step 3 and bound 10 it goes 3, 6, 9, 12, turns, and comes back through 9, 6
		// and 3 to 0, where it turns again.
		PulseValue = static_cast<std::int8_t>(PulseValue + PulseStep);
		if (PulseValue <= 0 || PulseValue >= static_cast<std::int32_t>(PulseBound))
			PulseStep = static_cast<std::int8_t>(-PulseStep);
	}
	for (std::int32_t r = 0; r < VisibleRows; ++r) {
		const std::int32_t i = TopIndex + r;
		if (i < 0) continue;
		if (i >= GetCount()) break;
		TListLine &line = Lines[static_cast<std::size_t>(i)];
		if (!line.Text.empty()) {
			line.Color = FontColor; // per-line colours do not survive here
			// The indent moves the text right and narrows it by the same amount.
			UiTextBox(s.X + 2 + TextIndent, s.Y + dy + RowHeight * r, style, FontColor, FontBackColor,
			    Width - TextIndent, MinLineHeight, line.Text);
		}
		if (static_cast<std::size_t>(i) >= RowRecords.size()) continue;
		const TImgRowRecord &rec = RowRecords[static_cast<std::size_t>(i)];
		// Drawn after the text, so it covers it where they overlap. Its place comes from the
		// record alone; the indent and the alignment do not move it.
		if (rec.PicIndex > -1 && !HidePictures) UiDrawPic(rec.PicIndex, s.X + rec.PicX, s.Y + rec.PicY + RowHeight * r);
	}
}

} // namespace orvel
