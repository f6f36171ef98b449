// The text list (window and widget subsystem): adding and removing lines, reading them,
// scrolling in step with the scroll bar, and the mouse and key events.
#include "ui/Jarvo_UI_SelectText.h"

#include <algorithm>
#include <charconv>

#include "platform/Keys.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_TextBytes.h"

namespace orvel {

namespace {

bool SelectTextParseInt(std::string_view s, std::int32_t &out)
{
	// The whole string must be a number: "12a" is refused because the parse stops before the end,
	// and a leading space or plus sign is refused too. After a refusal such as "12a", out may
	// already hold 12, so use it only when the result is true.
	if (s.empty()) return false;
	const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
	return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

TJarvo_SelectText::TJarvo_SelectText(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	ClassText = "TJarvo_SelectText";
	PressSound = 255;
}

// ---- Lines

void TJarvo_SelectText::SyncBarMax()
{
	// SetMax may also pull the bar's position back when lines have gone, and that fires the bar's
	// OnChange.
	if (ScrollBar != nullptr) ScrollBar->SetMax(GetCount());
}

void TJarvo_SelectText::MoveBar()
{
	if (ScrollBar != nullptr) ScrollBar->SetPosition(TopIndex);
}

void TJarvo_SelectText::AppendLine(TListLine line)
{
	// The line is stored before LineInserted runs, so an override can already read it at the given
	// index. The bar learns the new count last.
	Lines.push_back(std::move(line));
	LineInserted(GetCount() - 1);
	SyncBarMax();
}

void TJarvo_SelectText::AddItem(std::string_view Text, std::string_view BmpName, std::string_view AData)
{
	// An empty text adds nothing and reports nothing; a caller that must know compares GetCount
	// before and after.
	if (Text.empty()) return;
	AppendLine({ std::string(Text), 0, FontColor, BmpName.empty() ? -1 : UiPicIndex(BmpName), std::string(AData) });
}

void TJarvo_SelectText::AddColorItem(
    std::string_view Text, std::uint16_t Color, std::string_view BmpName, std::string_view AData)
{
	if (Text.empty()) return;
	AppendLine(
	    { std::string(Text), 0, TColor { Color }, BmpName.empty() ? -1 : UiPicIndex(BmpName), std::string(AData) });
}

void TJarvo_SelectText::AddObjectItem(
    std::string_view Text, std::uint8_t ALineTag, std::string_view BmpName, std::string_view AData)
{
	if (Text.empty()) return;
	AppendLine(
	    { std::string(Text), ALineTag, FontColor, BmpName.empty() ? -1 : UiPicIndex(BmpName), std::string(AData) });
}

bool TJarvo_SelectText::Insert(
    std::string_view Text, std::int32_t Index, std::string_view BmpName, std::string_view AData)
{
	// An index equal to the count is allowed and appends. Unlike AddItem, an empty text is
	// accepted here and becomes an empty line.
	if (Index < 0 || Index > GetCount()) return false;
	Lines.insert(Lines.begin() + Index,
	    TListLine { std::string(Text), 0, FontColor, BmpName.empty() ? -1 : UiPicIndex(BmpName), std::string(AData) });
	LineInserted(Index);
	SyncBarMax();
	return true;
}

void TJarvo_SelectText::Delete(std::int32_t Index)
{
	if (!LineExists(Index)) return;
	Lines.erase(Lines.begin() + Index);
	// The line is already gone when LineDeleted runs, so the index now names the line that
	// followed it, if there was one.
	LineDeleted(Index);
	SyncBarMax();
}

void TJarvo_SelectText::Clear()
{
	Lines.clear();
	LinesCleared();
	MarkedLine = -1;
	// The lines must be gone before this call, which then sets the top to 0 and takes the bar with
	// it. SetMax after that finds the bar at 0 and has no position to pull back.
	SetTopIndex(0);
	if (ScrollBar != nullptr) ScrollBar->SetMax(0);
}

void TJarvo_SelectText::SetText(std::string_view Text)
{
	// An empty text leaves the list as it is; Clear is the way to empty it.
	if (Text.empty()) return;
	std::vector<TListLine> old;
	// The old lines are set aside so their pictures and data can be handed on by position. Colours
	// and line tags are not carried over: each line gets the current FontColor and tag 0.
	old.swap(Lines);
	LinesCleared();
	std::size_t pos = 0;
	while (pos < Text.size()) {
		// Each CR, LF or CR LF pair ends one line, so "a", CR LF, LF, "b" gives "a", an empty line
		// and "b". A break at the very end adds no empty line, which lets the output of GetText be
		// read back with the same number of lines.
		const std::size_t end = Text.find_first_of("\r\n", pos);
		const std::string_view line = Text.substr(pos, end == std::string_view::npos ? Text.size() - pos : end - pos);
		// An earlier line's picture and data stay with the line now in its place.
		const std::size_t i = Lines.size();
		Lines.push_back({ std::string(line), 0, FontColor, i < old.size() ? old[i].Picture : -1,
		    i < old.size() ? old[i].Data : std::string() });
		LineInserted(static_cast<std::int32_t>(i));
		if (end == std::string_view::npos) break;
		pos = end + ((Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n') ? 2 : 1);
	}
	SyncBarMax();
}

// ---- Reading

std::string TJarvo_SelectText::GetItem(std::int32_t Index) const
{
	return LineExists(Index) ? Lines[static_cast<std::size_t>(Index)].Text : std::string();
}

std::string TJarvo_SelectText::GetData(std::int32_t Index) const
{
	return LineExists(Index) ? Lines[static_cast<std::size_t>(Index)].Data : std::string();
}

std::int32_t TJarvo_SelectText::GetPicture(std::int32_t Index) const
{
	return LineExists(Index) ? Lines[static_cast<std::size_t>(Index)].Picture : -1;
}

TColor TJarvo_SelectText::GetLineColor(std::int32_t Index) const
{
	return LineExists(Index) ? Lines[static_cast<std::size_t>(Index)].Color : 0;
}

std::uint8_t TJarvo_SelectText::GetLineTag(std::int32_t Index) const
{
	return LineExists(Index) ? Lines[static_cast<std::size_t>(Index)].LineTag : 0;
}

std::string TJarvo_SelectText::GetText() const
{
	// Every line gets a CR LF, the last one too.
	std::string all;
	for (const TListLine &line : Lines)
		all += line.Text + "\r\n";
	return all;
}

std::int32_t TJarvo_SelectText::IndexOf(std::string_view Text) const
{
	for (std::size_t i = 0; i < Lines.size(); ++i)
		if (Lines[i].Text == Text) return static_cast<std::int32_t>(i);
	return -1;
}

std::int32_t TJarvo_SelectText::GetSelectedIndex()
{
	// A row of -1 means no selection, and asking for it also resets ItemIndex, which is why this
	// method is not const.
	if (CurrentRow == -1) {
		ItemIndex = -1;
		return -1;
	}
	// A row below the last line answers with the last line: 3 lines, TopIndex 0 and row 7 give 2.
	// An empty list gives -1, so callers only need to test for sel >= 0.
	return std::min(TopIndex + CurrentRow, GetCount() - 1);
}

std::int32_t TJarvo_SelectText::GetCutLength(std::string_view Text, std::int32_t MaxBytes)
{
	// The shared cut takes at least one character; the list's answer never passes its limit.
	const std::int32_t n = uitext::WrapCutLength(Text, MaxBytes);
	// A first character of two bytes against a limit of 1 therefore gives 0.
	return n <= MaxBytes ? n : 0;
}

// ---- Scrolling

void TJarvo_SelectText::SetTopIndex(std::int32_t Value)
{
	if (Value < 0) Value = 0;
	// A value past the last line is refused without moving the list or the bar, while an empty
	// list goes back to 0. The last line itself may become the top, which leaves empty rows below
	// it; ScrollTo is the one that keeps the page full.
	if (Value <= GetCount() - 1)
		TopIndex = Value;
	else if (GetCount() == 0)
		TopIndex = 0;
	else
		return;
	MoveBar();
}

void TJarvo_SelectText::ScrollTo(std::int32_t Index)
{
	// With 20 lines and 8 rows, index 18 gives a top of 12. A list shorter than its rows stays at
	// 0.
	TopIndex = std::max(0, std::min(Index, GetCount() - VisibleRows));
	MoveBar();
}

void TJarvo_SelectText::ScrollToEnd()
{
	TopIndex = std::max(0, GetCount() - VisibleRows);
	MoveBar();
}

void TJarvo_SelectText::ScrollToTop()
{
	TopIndex = 0;
	MoveBar();
}

void TJarvo_SelectText::ScrollUp()
{
	if (IsBlockedByModal() || TopIndex - 1 < 0) return;
	--TopIndex;
	MoveBar();
}

void TJarvo_SelectText::ScrollDown()
{
	// TopIndex + VisibleRows is the first line below the view; when it does not exist the end is
	// already in sight. With 20 lines and 8 rows this stops at a top of 12.
	if (IsBlockedByModal() || !LineExists(TopIndex + VisibleRows)) return;
	++TopIndex;
	MoveBar();
}

void TJarvo_SelectText::PageUp()
{
	// Paging is done here only for a list without a scroll bar.
	if (ScrollBar != nullptr) return;
	if (GetCount() < VisibleRows) {
		SetTopIndex(0);
		return;
	}
	SetTopIndex(std::max(0, TopIndex - VisibleRows));
}

void TJarvo_SelectText::PageDown()
{
	if (ScrollBar != nullptr) return;
	if (GetCount() < VisibleRows) {
		SetTopIndex(0);
		return;
	}
	SetTopIndex(TopIndex + VisibleRows);
	if (GetCount() < TopIndex + VisibleRows) SetTopIndex(GetCount() - VisibleRows);
}

void TJarvo_SelectText::SetItemIndex(std::int32_t Index)
{
	ItemIndex = Index;
	// An index of -1 is stored but leaves the view and the current row alone. In an empty list the
	// index is kept as given.
	if (Index == -1 || GetCount() == 0) return;
	ItemIndex = std::min(Index, GetCount() - 1);
	// Without a current row the chosen line goes to the top row instead of out of view.
	const std::int32_t row = CurrentRow < 0 ? 0 : CurrentRow;
	if (TopIndex > ItemIndex) {
		TopIndex = ItemIndex;
		CurrentRow = 0;
	} else if (ItemIndex <= TopIndex + row) {
		CurrentRow = ItemIndex - TopIndex;
	} else {
		TopIndex = ItemIndex - row;
		CurrentRow = row;
	}
	MoveBar();
}

void TJarvo_SelectText::SetScrollBar(TJarvo_ScrollButton *Bar)
{
	ScrollBar = Bar;
	if (Bar == nullptr) return;
	// The range comes first, because SetPosition places the thumb by Max and Page. VisibleRows is
	// read here and SetBounds does not pass on later changes, so set the bounds before attaching
	// the bar. The list keeps only the pointer: detach the bar with a null before it is destroyed.
	Bar->SetRange(GetCount(), VisibleRows);
	Bar->SetPosition(TopIndex);
}

// ---- Geometry and appearance

void TJarvo_SelectText::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight)
{
	Left = ALeft;
	Top = ATop;
	Width = AWidth;
	Height = AHeight;
	const std::int32_t pitch = Pitch();
	if (pitch <= 0) {
		VisibleRows = 0;
		return;
	}
	VisibleRows = Height / pitch;
	// With a pitch of 18, a line height of 15 and a height of 105, five rows take 90 pixels and
	// the 15 left over hold a sixth.
	if (Height - pitch * VisibleRows >= LineHeight) ++VisibleRows; // the last row needs no gap
}

void TJarvo_SelectText::SetHeight(std::int32_t AHeight)
{
	if (ListKind == TSelectTextKind::DialogueChoice) LineHeight = 24;
	Height = AHeight;
	// Rows are counted by LineHeight alone here, not by the pitch that SetBounds uses.
	VisibleRows = LineHeight > 0 ? Height / LineHeight : 0;
	if (ScrollBar != nullptr) {
		ScrollBar->SetRange(GetCount(), VisibleRows);
		// The field is written directly, so the bar's OnChange does not fire as it could through
		// SetPosition.
		ScrollBar->Position = TopIndex;
	}
}

void TJarvo_SelectText::SetLineHeight(std::int32_t Value)
{
	// Without the standard font the least height becomes 15 and remains in force for later calls.
	if (!StandardFont) MinLineHeight = 15;
	LineHeight = std::max(Value, MinLineHeight);
}

void TJarvo_SelectText::SetLineColor(std::int32_t Index, std::uint16_t Color)
{
	if (LineExists(Index)) Lines[static_cast<std::size_t>(Index)].Color = Color;
}

void TJarvo_SelectText::SetAllColors(std::uint16_t Color)
{
	// The font colour is changed as well, so that lines added later through AddItem match the
	// present ones.
	SetFontColor(Color);
	for (TListLine &line : Lines)
		line.Color = Color;
}

void TJarvo_SelectText::SetSelectPicture(std::string_view Name, bool)
{
	if (!Name.empty()) SelectPicture = UiPicIndex(Name);
}

// ---- Mouse and keys

void TJarvo_SelectText::StartDragOut(std::int32_t sel, std::int32_t X, std::int32_t Y)
{
	const TListLine &line = Lines[static_cast<std::size_t>(sel)];
	std::int32_t itemNo = 0;
	// A data string that is not a number starts no drag.
	if (line.Picture == -1 || !SelectTextParseInt(line.Data, itemNo) || sel > INT16_MAX) return;
	// The test above against INT16_MAX makes this narrowing keep the value.
	DragRow = static_cast<std::int16_t>(sel);
	ListDragStart drag;
	drag.Source = this;
	drag.Row = sel;
	drag.PicIndex = line.Picture;
	drag.ItemNo = itemNo;
	drag.Left = X - 12;
	drag.Top = Y - 12;
	UiHooks().StartListDrag(drag);
}

void TJarvo_SelectText::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseDown(Shift, X, Y);
	const std::int32_t sel = GetSelectedIndex();
	if (DragOut && sel >= 0) StartDragOut(sel, X, Y);
}

void TJarvo_SelectText::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// The component's release runs once, so its events fire once per click.
	TJarvo_Component::MouseUp(Shift, X, Y);
	// The component's release has run even when a modal window blocks the list; only the selection
	// is held back.
	if (IsBlockedByModal()) return;
	const std::int32_t sel = GetSelectedIndex();
	if (sel < 0) return;
	// With ToggleMark a second click on the marked line takes the mark away, yet OnSelect still
	// fires. A line index too large for the 16-bit mark leaves the mark unchanged and is reported
	// all the same.
	if (sel == MarkedLine && ToggleMark)
		MarkedLine = -1;
	else if (sel <= INT16_MAX)
		MarkedLine = static_cast<std::int16_t>(sel);
	FireCopy(OnSelect, sel);
}

void TJarvo_SelectText::Click()
{
	if (IsBlockedByModal()) return;
	const std::int32_t sel = GetSelectedIndex();
	if (sel >= 0) FireCopy(OnClick, sel);
}

void TJarvo_SelectText::DblClick()
{
	if (IsBlockedByModal()) return;
	const std::int32_t sel = GetSelectedIndex();
	if (sel >= 0) FireCopy(OnDblClick, sel);
}

void TJarvo_SelectText::RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::RightMouseUp(Shift, X, Y);
	if (IsBlockedByModal()) return;
	const std::int32_t sel = GetSelectedIndex();
	if (sel >= 0) FireCopy(OnRightClick, sel);
}

void TJarvo_SelectText::MouseMove(ShiftState, std::int32_t, std::int32_t)
{
	if (IsBlockedByModal()) return;
	const std::int32_t sel = GetSelectedIndex();
	// OnHover fires on each move over a selection, not only when the row changes, so handlers
	// should expect the same line many times.
	if (sel >= 0) FireCopy(OnHover, sel);
}

// The wheel moves one line per event, and the bar follows through MoveBar.
void TJarvo_SelectText::MouseWheelDown(ShiftState, TPoint, bool &) { ScrollDown(); }
void TJarvo_SelectText::MouseWheelUp(ShiftState, TPoint, bool &) { ScrollUp(); }

void TJarvo_SelectText::KeyDown(std::uint16_t &Key, ShiftState)
{
	if (IsBlockedByModal()) return;
	switch (Key) {
	case platform::VK_UP:
		// The row moves first; the list scrolls only when the row is already at the top.
		if (CurrentRow - 1 >= 0) {
			--CurrentRow;
		} else if (TopIndex - 1 >= 0) {
			--TopIndex;
			MoveBar(); // else the next paint pass would take the old position back
		}
		break;
	case platform::VK_DOWN:
		// From no row (-1) the first press chooses row 0. The limit is the number of rows, not of
		// lines, and GetSelectedIndex maps a row below the last line to that line.
		if (CurrentRow + 1 <= VisibleRows - 1) {
			++CurrentRow;
		} else if (LineExists(TopIndex + VisibleRows)) {
			++TopIndex;
			MoveBar();
		}
		break;
	case platform::VK_RETURN: {
		const std::int32_t sel = GetSelectedIndex();
		// The key reports the line through OnSelect but does not change MarkedLine as a click
		// does.
		if (sel >= 0) FireCopy(OnSelect, sel);
		break;
	}
	case platform::VK_PRIOR:
		// The page keys move the view by a single line, through the same checks as the wheel.
		ScrollUp();
		break;
	case platform::VK_NEXT:
		ScrollDown();
		break;
	default:
		break;
	}
}

TJarvo_HInputDevice *TJarvo_SelectText::Router() const
{
	// The input device given by paintInput_ goes before the handler's. With neither the result is
	// null, which UnderPointer takes as not under the pointer.
	if (paintInput_ != nullptr) return paintInput_;
	return Handler != nullptr ? Handler->InputDevice : nullptr;
}

bool TJarvo_SelectText::UnderPointer() const
{
	const TJarvo_HInputDevice *in = Router();
	return in != nullptr && in->FStopObject == this;
}

} // namespace orvel
