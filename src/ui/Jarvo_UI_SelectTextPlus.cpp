// The word-wrapping list and the two-line list (window and widget subsystem).
#include "ui/Jarvo_UI_SelectTextPlus.h"

#include <algorithm>

#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_TextBytes.h"

namespace orvel {

// Wraps added texts into list lines and draws them, and draws rows that can carry a second line.
// AddText remembers the whole text, cuts it by CharsPerLine and passes the pieces to AddLine;
// SetBounds derives CharsPerLine from the width and, when it changes, replays the remembered
// texts. The Line hooks keep LineValues as long as Lines, while Entries and EntryInfo grow and
// shrink together.
TJarvo_SelectTextPlus::TJarvo_SelectTextPlus(TJarvo_GrBasic *AParent)
    : TJarvo_SelectText(AParent)
{
}

void TJarvo_SelectTextPlus::LineInserted(std::int32_t Index)
{
	// An index past the end is clamped so that the insert iterator stays valid; the new slot holds
	// 0 until AddLine fills it.
	const auto at = std::clamp<std::int32_t>(Index, 0, static_cast<std::int32_t>(LineValues.size()));
	LineValues.insert(LineValues.begin() + at, 0);
}

void TJarvo_SelectTextPlus::LineDeleted(std::int32_t Index)
{
	if (Index >= 0 && static_cast<std::size_t>(Index) < LineValues.size()) LineValues.erase(LineValues.begin() + Index);
}

void TJarvo_SelectTextPlus::AddLine(std::string_view Text, std::uint16_t Color, std::int32_t Value)
{
	if (Text.empty()) return;
	AppendLine({ std::string(Text), 0, TColor { Color }, -1, {} });
	// back() has to be the slot that the LineInserted hook added for this line; without it the
	// value would land on another line or in an empty vector.
	LineValues.back() = Value;
}

void TJarvo_SelectTextPlus::AddText(std::string_view Text, std::uint16_t Color, bool Indent, std::int32_t Value)
{
	if (Text.empty()) return;
	Entries.emplace_back(Text);
	EntryInfo.push_back({ 0, Color, Value, Indent });
	const std::size_t info = EntryInfo.size() - 1;
	const std::int32_t first = GetCount();
	// An empty piece (the text before a line break at its start) adds no line.
	for (const std::string &line : uitext::WrapLines(Text, CharsPerLine, uitext::TCutBreak::AtWidth, Indent))
		AddLine(line, Color, Value);
	// The count stops at 255 because the field is one byte: a text of 300 lines would otherwise be
	// stored as 44.
	EntryInfo[info].LineCount = static_cast<std::uint8_t>(std::min(GetCount() - first, 255));
	// Dropping the oldest entry leaves its lines in the list; they go at the next rewrap, which
	// rebuilds from the entries alone.
	if (Entries.size() > TextPlusEntryLimit) {
		Entries.erase(Entries.begin());
		EntryInfo.erase(EntryInfo.begin());
	}
}

void TJarvo_SelectTextPlus::ClearAll()
{
	Clear();
	Entries.clear();
	EntryInfo.clear();
	if (ScrollBar != nullptr) ScrollBar->Reset();
}

void TJarvo_SelectTextPlus::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight)
{
	TJarvo_SelectText::SetBounds(ALeft, ATop, AWidth, AHeight);
	const std::int32_t chars = Width / 8;
	if (chars != CharsPerLine) {
		CharsPerLine = chars;
		if (!Entries.empty()) {
			// Copies are needed because ClearAll empties both vectors and AddText fills them again
			// during the loop.
			const std::vector<std::string> entries = Entries;
			const std::vector<TTextEntryInfo> info = EntryInfo;
			ClearAll();
			for (std::size_t i = 0; i < entries.size(); ++i)
				AddText(entries[i], info[i].Color, info[i].Indent, info[i].Value);
			ScrollToEnd();
		}
	}
	if (ScrollBar != nullptr) ScrollBar->SetRange(GetCount(), VisibleRows);
}

bool TJarvo_SelectTextPlus::PtIn(std::int32_t X, std::int32_t Y)
{
	if (PixelHitTest) return false;
	const TPoint s = GetScreenPos();
	return X >= s.X && X < s.X + 50 && Y >= s.Y && Y < s.Y + Height;
}

void TJarvo_SelectTextPlus::Draw()
{
	if (!Visible) return;
	const TPoint s = GetScreenPos();
	const std::int32_t style = Outline ? 2 : 0, count = GetCount();
	auto drawLine = [&](std::int32_t i, std::int32_t y) {
		if (i < 0 || i >= count || Lines[static_cast<std::size_t>(i)].Text.empty()) return;
		const TListLine &line = Lines[static_cast<std::size_t>(i)];
		UiTextBox(s.X + 2, y, style, line.Color, FontBackColor, Width, MinLineHeight, line.Text);
	};
	// With TopAligned off, a list that is not full hangs from the bottom: 3 lines of 20 in a
	// height of 100 start at 40, 60 and 80.
	if (count >= VisibleRows || TopAligned) {
		for (std::int32_t r = 0; r < VisibleRows; ++r)
			drawLine(TopIndex + r, s.Y + r * LineHeight);
	} else {
		// Fewer lines than rows: stacked so that the last one touches the bottom.
		for (std::int32_t i = 0; i < count; ++i)
			drawLine(TopIndex + i, s.Y + Height - count * LineHeight + i * LineHeight);
	}
}

// ---- TGPSList

void TGPSList::DrawLineText(std::int32_t Index, std::int32_t x, std::int32_t y)
{
	const TListLine &line = Lines[static_cast<std::size_t>(Index)];
	const std::int32_t style = Outline ? 2 : 0;
	// A missing entry and a single blank both mean no second line; an empty string counts as one
	// and moves the first line up.
	const bool hasSecond
	    = static_cast<std::size_t>(Index) < SecondLines.size() && SecondLines[static_cast<std::size_t>(Index)] != " ";
	if (!hasSecond) {
		UiTextBox(x, y, style, line.Color, FontBackColor, Width, MinLineHeight, line.Text);
		return;
	}
	UiTextBox(x, y - 6, style, line.Color, FontBackColor, Width, MinLineHeight, line.Text);
	UiTextLine(x, y + 10, style, line.Color, FontBackColor, SecondLines[static_cast<std::size_t>(Index)]);
}

} // namespace orvel
