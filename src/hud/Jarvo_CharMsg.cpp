// The chat text pane and the chat box's size handle.
#include "hud/Jarvo_CharMsg.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "hud/ChatWindows.h"
#include "hud/HudWorld.h"
#include "hud/Wenki_InputBar.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_TextBytes.h"

namespace orvel {

// The one table of emoticon codes, the editor's.
const std::array<std::string_view, kEmoteCount> kEmoteCodes = std::to_array(uitext::EmoticonCodes);

namespace {

// Both the drawing (RowY) and the hit test (RightMouseUp) count rows with this height, so a click
// finds the line drawn under it only while they share it.
constexpr std::int32_t kPaneLineHeight = 20;
constexpr std::string_view kContinuationIndent = "    ";
// Each wrapped piece must take at least one character past the indent, or wrapping would not end.
constexpr std::int32_t kLeastWrapBytes = 6;
// Frame 0 is cut from height 0 of the picture and frame 1 from height 16, so AnimFrame may only be
// 0 or 1.
constexpr std::int32_t kEmoteSize = 16;
constexpr std::int32_t kEmoteFramePasses = 7;

// The 0-based emote code at the position, or -1.
int CharMsgEmoteAt(std::string_view text, std::size_t pos)
{
	// The first table entry that matches wins. Near the end substr gives a shorter piece, which
	// equals no longer code, but pos itself must not lie past the end of the text or substr
	// throws.
	for (int k = 0; k < kEmoteCount; ++k)
		if (text.substr(pos, kEmoteCodes[k].size()) == kEmoteCodes[k]) return k;
	return -1;
}

// The position where a run of one code reaches its fourth copy, or npos.
std::size_t CharMsgRunEnd(std::string_view text)
{
	// The first code met in the text becomes the watched one and other codes are passed over.
	// Copies standing at bytes 0, 2, 4 and 6 bring run to 0, 1, 2 and 3, so 6 is returned; a copy
	// that does not start exactly two bytes after the previous one sets run back to 0.
	int watched = -1;
	std::size_t previous = 0;
	int run = 0;
	for (std::size_t pos = 0; pos < text.size(); ++pos) {
		const int code = CharMsgEmoteAt(text, pos);
		if (code < 0) continue;
		if (watched < 0) {
			watched = code;
			previous = pos;
			continue;
		}
		if (code != watched) continue;
		run = pos == previous + 2 ? run + 1 : 0;
		previous = pos;
		if (run >= 3) return pos;
	}
	return std::string_view::npos;
}

std::string_view CharMsgTrim(std::string_view s)
{
	// The cast matters where char is signed: the bytes of a double-byte character would compare as
	// negative and be trimmed as blanks.
	while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
		s.remove_prefix(1);
	while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
		s.remove_suffix(1);
	return s;
}

// The emote pictures' names, made once.
const std::string &CharMsgEmotePicName(int code)
{
	// Code 0 gives "icon_expre_1", since the pictures count from 1. The array lives until the
	// program ends, so the returned reference stays good; code must be 0 to 29.
	static const std::array<std::string, kEmoteCount> names = [] {
		std::array<std::string, kEmoteCount> made;
		for (int k = 0; k < kEmoteCount; ++k)
			made[static_cast<std::size_t>(k)] = "icon_expre_" + std::to_string(k + 1);
		return made;
	}();
	return names[static_cast<std::size_t>(code)];
}

} // namespace

ChatLineLayout LayoutChatLine(std::string_view text, std::size_t nameEnd)
{
	ChatLineLayout layout;
	layout.Shown.reserve(text.size());
	for (std::size_t pos = 0; pos < text.size();) {
		// Both bytes are taken together, so a second byte that happens to equal an ASCII character
		// can't start an emote. A lone lead byte at the end is copied alone, and pos then passes
		// the size and ends the loop.
		if (static_cast<unsigned char>(text[pos]) >= 0x80) {
			layout.Shown.append(text.substr(pos, 2));
			pos += 2;
			continue;
		}
		// The first byte is excluded separately because a nameEnd of 0 stands for no name part. A
		// nameEnd equal to the text's size leaves the whole line without emotes.
		const int code = pos == 0 || pos <= nameEnd ? -1 : CharMsgEmoteAt(text, pos);
		if (code < 0) {
			layout.Shown += text[pos++];
			continue;
		}
		layout.Emotes.push_back({ pos, code });
		const std::size_t size = kEmoteCodes[static_cast<std::size_t>(code)].size();
		// As many spaces as the code has bytes keep every later character in its column; Draw
		// places the picture at 8 pixels times the emote's byte position and relies on that.
		layout.Shown.append(size, ' ');
		pos += size;
	}
	return layout;
}

const ChatLineLayout &ChatRowLayouts::Of(std::size_t row, std::string_view text, std::size_t nameEnd)
{
	// Growing the vector moves the rows, so a reference returned earlier may dangle after a call
	// for a higher row. Draw finishes with one layout before it asks for the next.
	if (row >= rows_.size()) rows_.resize(row + 1);
	Row &laid = rows_[row];
	// The key is the screen row, not the line, so scrolling makes the layouts anew. A fresh row
	// holds empty text, name end 0 and an empty layout, which is already right for an empty line.
	if (laid.Text != text || laid.NameEnd != nameEnd) {
		laid.Text.assign(text);
		laid.NameEnd = nameEnd;
		laid.Layout = LayoutChatLine(text, nameEnd);
	}
	return laid.Layout;
}

TJarvo_CharMsg::TJarvo_CharMsg(TJarvo_GrBasic *AParent)
    : TJarvo_SelectText(AParent)
{
	ClassText = "TJarvo_CharMsg";
	LineHeight = kPaneLineHeight;
}

bool TJarvo_CharMsg::HasEmoteRun(std::string_view Text) { return CharMsgRunEnd(Text) != std::string_view::npos; }

void TJarvo_CharMsg::CutEmoteRun(std::string &Text)
{
	// Two bytes are one code. Only one copy goes per call, so callers repeat it: a run of five
	// needs two calls to come down to three.
	const std::size_t at = CharMsgRunEnd(Text);
	if (at != std::string_view::npos) Text.erase(at, 2);
}

std::int32_t TJarvo_CharMsg::WrapPos(std::string_view Text, std::int32_t MaxBytes)
{
	const auto length = static_cast<std::int32_t>(Text.size());
	if (length <= MaxBytes) return length;
	// With MaxBytes 5 and three double-byte characters, pos goes 0, 2, 4 and stops, because 6
	// would be too many. The result is 0 when not even the first character fits, which
	// AddEntryLines has to guard against.
	std::int32_t pos = 0;
	while (pos < length) {
		const std::int32_t width = static_cast<unsigned char>(Text[static_cast<std::size_t>(pos)]) >= 0x80 ? 2 : 1;
		if (pos + width > MaxBytes) break;
		pos += width;
	}
	return pos;
}

std::int32_t TJarvo_CharMsg::AddText(std::string_view Text, std::uint8_t Channel, bool Indent, std::int32_t SpeakerId)
{
	if (Text.empty()) return 0;
	// Only what follows the first colon is given to the filter, so the speaker's tag and name are
	// not judged; a text without a colon is judged whole.
	const std::size_t colon = Text.find(':');
	const std::string_view body = colon == std::string_view::npos ? Text : Text.substr(colon + 1);
	// Players' texts pass the chat filter; the main box never filters the system's, the
	// separate window's panes filter every speech part.
	if ((SpeakerId != 0 || !MainBoxPane) && !Hud().TextClean(body)) return 0;
	// The log is written here and not in AddEntryLines, which Rebuild also runs for old messages;
	// there they would be logged again.
	if (MainBoxPane) Hud().AddChatLog(Text);
	Store.push_back({ Channel, SpeakerId, std::string(Text) });
	if (Store.size() > kStoreLimit) {
		if (MainBoxPane) {
			// A chat box keeps the newest 50, the new one among them, and shows them again.
			Rebuild(std::vector<TChatEntry>(Store.end() - kStoreKept, Store.end()));
			// Rebuild has numbered the messages anew and left MsgCounter one past the newest, so
			// the new message's lines are those at the end that carry MsgCounter - 1.
			std::int32_t added = 0;
			for (std::int32_t i = GetCount() - 1; i >= 0 && LineMsgNo(i) == MsgCounter - 1; --i)
				++added;
			return added;
		}
		// The separate window keeps the 50 before the new message and shows them again, then
		// the new one below them; the new one is not kept, so a later rebuild leaves it out.
		const TChatEntry fresh = Store.back();
		// With 101 entries this keeps indexes 50 to 99. The new entry, index 100, was copied first
		// because Rebuild replaces the Store it lives in.
		Rebuild(std::vector<TChatEntry>(Store.end() - 1 - kStoreKept, Store.end() - 1));
		return AddEntryLines(fresh, Indent);
	}
	return AddEntryLines(Store.back(), Indent);
}

void TJarvo_CharMsg::Rebuild(std::vector<TChatEntry> entries)
{
	// ClearAll empties Store too, which is why the entries come in by value: a reference into
	// Store would be emptied before it was read. Numbers restart at 0, so a message number must
	// not be held across a rebuild.
	ClearAll();
	MsgCounter = 0;
	Store = std::move(entries);
	for (const TChatEntry &entry : Store)
		AddEntryLines(entry, true);
}

std::int32_t TJarvo_CharMsg::AddEntryLines(const TChatEntry &entry, bool indent)
{
	// All pieces of one message share this number; GetMessageText uses it to put them together
	// again.
	const std::int32_t number = MsgCounter;
	// Before SetBounds has run CharsPerLine is 0, and the least width of 6 applies: four bytes of
	// indent and one double-byte character.
	const std::int32_t wrapAt = std::max(CharsPerLine, kLeastWrapBytes);
	std::string rest = entry.Text;
	std::int32_t added = 0;
	while (!rest.empty()) {
		// Room is made before each line, so the pane never goes past kLineLimit through here; the
		// oldest lines go first, while their messages stay in Store.
		while (GetCount() >= kLineLimit)
			Delete(0);
		const std::size_t cr = rest.find('\r');
		std::string line;
		// A carriage return inside the wrap width ends the line there and is dropped, and the text
		// after it gets no indent. One at the very end adds no empty line.
		if (cr != std::string::npos && static_cast<std::int32_t>(cr) < wrapAt) {
			line = rest.substr(0, cr);
			rest.erase(0, cr + 1);
		} else {
			// Runs are shortened only once no carriage return is left in the rest, at most 51
			// copies for each piece. Ten copies in a row take seven cuts and leave three.
			if (cr == std::string::npos)
				for (int i = 0; i < 51 && HasEmoteRun(rest); ++i)
					CutEmoteRun(rest);
			const std::int32_t w = std::max<std::int32_t>(1, WrapPos(rest, wrapAt));
			line = rest.substr(0, static_cast<std::size_t>(w));
			rest.erase(0, static_cast<std::size_t>(w));
			// The indent becomes part of the rest and counts in the next wrap: at a width of 30
			// the first line holds 30 bytes of text, the following ones 26.
			if (indent && !rest.empty()) rest.insert(0, kContinuationIndent);
		}
		AddLine(line, entry.Channel, entry.SpeakerId, number);
		++added;
	}
	++MsgCounter;
	return added;
}

void TJarvo_CharMsg::AddLine(std::string_view Line, std::uint8_t Channel, std::int32_t SpeakerId, std::int32_t MsgNo)
{
	// LineInserted copies pending_ into lineInfo_, so it has to be filled before the line goes in.
	// Emptying it afterwards keeps this speaker and channel off lines inserted by another way.
	pending_ = { Channel, SpeakerId, MsgNo };
	AppendLine({ std::string(Line), 0, FontColor, -1, {} });
	pending_ = {};
}

void TJarvo_CharMsg::InsertLine(std::string_view Line, std::int32_t Index, std::int32_t SpeakerId)
{
	pending_ = { 0, SpeakerId, MsgCounter };
	Insert(Line, Index);
	pending_ = {};
}

void TJarvo_CharMsg::LineInserted(std::int32_t Index)
{
	// lineInfo_ must stay parallel to Lines, entry for entry, because the Line... getters index it
	// after checking only that the line exists. The clamp turns an index past the end into an
	// append.
	lineInfo_.insert(
	    lineInfo_.begin() + std::clamp<std::int32_t>(Index, 0, static_cast<std::int32_t>(lineInfo_.size())), pending_);
}

void TJarvo_CharMsg::LineDeleted(std::int32_t Index)
{
	if (Index >= 0 && Index < static_cast<std::int32_t>(lineInfo_.size())) lineInfo_.erase(lineInfo_.begin() + Index);
}

void TJarvo_CharMsg::LinesCleared() { lineInfo_.clear(); }

// Store is left alone here, so a later rewrap brings the messages back; ClearAll is the one that
// forgets them.
void TJarvo_CharMsg::Clear() { TJarvo_SelectText::Clear(); }

void TJarvo_CharMsg::ClearAll()
{
	Clear();
	Store.clear();
	TopIndex = 0;
	if (ScrollBar != nullptr) ScrollBar->Reset();
}

std::uint8_t TJarvo_CharMsg::LineChannel(std::int32_t Index) const
{
	return LineExists(Index) ? lineInfo_[static_cast<std::size_t>(Index)].Channel : 0;
}

std::int32_t TJarvo_CharMsg::LineSpeaker(std::int32_t Index) const
{
	return LineExists(Index) ? lineInfo_[static_cast<std::size_t>(Index)].Speaker : 0;
}

std::int32_t TJarvo_CharMsg::LineMsgNo(std::int32_t Index) const
{
	// Message numbers start at 0, so a missing line answers -1 to match none.
	return LineExists(Index) ? lineInfo_[static_cast<std::size_t>(Index)].MsgNo : -1;
}

void TJarvo_CharMsg::SetChannelColor(std::int32_t Channel, TColor Color)
{
	if (Channel >= 0 && Channel < kChatChannelCount) ChannelColors[static_cast<std::size_t>(Channel)] = Color;
}

std::string TJarvo_CharMsg::GetMessageText(std::int32_t LineIndex) const
{
	if (GetCount() == 0) return {};
	// A negative index yields number -1, which no message carries, and so an empty text.
	const std::int32_t number = LineMsgNo(std::min(LineIndex, GetCount() - 1));
	std::string text;
	for (std::int32_t i = 0; i < GetCount(); ++i) {
		if (LineMsgNo(i) != number) continue;
		const std::string &line = Lines[static_cast<std::size_t>(i)].Text;
		const std::size_t colon = line.find(':');
		text += CharMsgTrim(
		    colon == std::string::npos ? std::string_view(line) : std::string_view(line).substr(colon + 1));
	}
	return text;
}

void TJarvo_CharMsg::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight)
{
	TJarvo_SelectText::SetBounds(ALeft, ATop, AWidth, AHeight);
	// One byte takes 8 pixels, the same measure Draw uses for emotes: a width of 200 gives 25.
	// Changes that leave this quotient alone need no new wrapping.
	const std::int32_t chars = Width / 8;
	if (chars != CharsPerLine) {
		// Set before Rebuild, since AddEntryLines wraps by it. The scroll range comes after, when
		// the line count is final.
		CharsPerLine = chars;
		// Wrapped anew at the new width; the chat log does not get them again.
		if (!Store.empty()) Rebuild(std::vector<TChatEntry>(Store));
	}
	if (ScrollBar != nullptr) ScrollBar->SetRange(GetCount(), VisibleRows);
	ScrollToEnd();
}

std::int32_t TJarvo_CharMsg::RowY(std::int32_t row, std::int32_t line) const
{
	const std::int32_t y = GetScreenPos().Y;
	// A full pane or one filled from the top places by screen row; otherwise the lines rest on the
	// bottom edge. With Height 200 and three lines they stand at 140, 160 and 180 below the pane's
	// top.
	if (GetCount() >= VisibleRows || FillFromTop) return y + kPaneLineHeight * row;
	return y + Height - kPaneLineHeight * GetCount() + kPaneLineHeight * line;
}

// A code that wrapping split between this line's last byte and the next line's first
// byte after its indent is moved whole to the next line.
void TJarvo_CharMsg::RepairSplitCode(std::int32_t line)
{
	if (!LineExists(line + 1)) return;
	std::string &here = Lines[static_cast<std::size_t>(line)].Text;
	std::string &next = Lines[static_cast<std::size_t>(line) + 1].Text;
	// The next line needs the four indent bytes and at least one byte more, as next[4] is read
	// below. If ":m" was split, "abc:" and "    mall" become "abc" and "    :mall". Store is not
	// changed, so after a rebuild the repair is made again.
	if (here.empty() || next.size() < 5 || next.compare(0, 4, kContinuationIndent) != 0) return;
	for (std::string_view code : kEmoteCodes) {
		if (here.back() != code[0] || next[4] != code[1]) continue;
		const char moved = here.back();
		here.pop_back();
		next = std::string(kContinuationIndent) + moved + next.substr(4);
		return;
	}
}

void TJarvo_CharMsg::Draw()
{
	// Time is counted in drawings: every seventh one swaps the two frames for all emotes of the
	// pane at once.
	if (++AnimTick >= kEmoteFramePasses) {
		AnimTick = 0;
		AnimFrame = 1 - AnimFrame;
	}
	HoveredSpeaker = 0;
	const std::int32_t style = Outline ? 2 : 0;
	const TPoint at = GetScreenPos();
	const bool full = GetCount() >= VisibleRows;
	const TWenki_InputBar *bar = ChatWindows().SecondBar;
	for (std::int32_t row = 0; row < VisibleRows; ++row) {
		// While the lines neither fill the pane nor start at its top, they are all visible, so row
		// and line are the same and TopIndex is not used.
		const std::int32_t line = full || FillFromTop ? TopIndex + row : row;
		if (!LineExists(line)) continue;
		// This comes before the text is read, as it may move a byte out of this line; the row
		// below then draws the whole code.
		RepairSplitCode(line);
		const std::string &text = Lines[static_cast<std::size_t>(line)].Text;
		const std::int32_t y = RowY(row, line);
		const bool tagged = !text.empty() && text.front() == '(';
		std::size_t nameEnd = 0;
		if (tagged) {
			const std::size_t colon = text.find(':');
			// Without a colon a full main box has no name part; the separate window's panes
			// and a main box whose rows sit at its bottom take the whole row as the name.
			nameEnd = colon != std::string::npos ? colon : (full && MainBoxPane ? 0 : text.size());
		}
		const ChatLineLayout &layout = rowLayouts_.Of(static_cast<std::size_t>(row), text, nameEnd);
		// The emoji pictures hold their two frames one above the other.
		for (const ChatLineLayout::Emote &emote : layout.Emotes)
			UiDrawPicPart(UiPicIndex(CharMsgEmotePicName(emote.Code)), at.X + 8 * static_cast<std::int32_t>(emote.Pos),
			    y - 2, 0, kEmoteSize * AnimFrame, kEmoteSize, kEmoteSize);
		// The remainder keeps a channel number of 12 or more inside the colour table; channel 13
		// takes the colour of channel 1.
		UiTextBox(at.X, y, style, ChannelColors[LineChannel(line) % kChatChannelCount], FontColor2, Width,
		    kPaneLineHeight, layout.Shown);
		if (!tagged) continue;
		// In the condition below, the figure call stands first so that the figure is drawn even
		// while an emoji is hovered; only the hover is withheld.
		const std::int32_t speaker = LineSpeaker(line);
		// An emoji under the pointer takes the hover from the figure beneath it.
		if (Hud().DrawSpeakerFigure(speaker, LineChannel(line), at.X - 10, y + 10, !MainBoxPane)
		    && (bar == nullptr || !bar->EmojiHovering))
			HoveredSpeaker = speaker;
	}
}

void TJarvo_CharMsg::Paint(TJarvo_HInputDevice &Input)
{
	// Top moves up by exactly the overlap: on a screen 600 high the limit is 575, so a pane ending
	// at 590 rises by 15.
	if (MainBoxPane && GetScreenPos().Y + Height > ScreenHeight - 25)
		Top -= GetScreenPos().Y + Height - (ScreenHeight - 25);
	TJarvo_SelectText::Paint(Input);
}

bool TJarvo_CharMsg::PtIn(std::int32_t X, std::int32_t Y)
{
	if (!StripClickable) return false;
	const TRect r = GetScreenBounds();
	return X >= r.Left && X < r.Left + 80 && Y >= r.Top && Y < r.Bottom;
}

void TJarvo_CharMsg::MouseUp(ShiftState, std::int32_t, std::int32_t) { FireCopy(OnHideMenus); }

void TJarvo_CharMsg::RightMouseUp(ShiftState, std::int32_t, std::int32_t Y)
{
	// The menus are hidden before the modal and empty checks, so this happens even when the click
	// does nothing else.
	FireCopy(OnHideMenus);
	if (IsBlockedByModal() || GetCount() == 0) return;
	const TPoint at = GetScreenPos();
	const bool full = GetCount() >= VisibleRows;
	// This undoes RowY and must change with it. With three lines in a pane 200 high, the top is
	// 140; a click at 165 gives (165 - 140) / 20 = 1, the second line.
	const std::int32_t top = full || FillFromTop ? at.Y : at.Y + Height - kPaneLineHeight * GetCount();
	if (Y < top) return;
	// A full pane's rows count from its top: below the last whole row none is hovered.
	if ((full || FillFromTop) && (Y - top) / kPaneLineHeight >= VisibleRows) return;
	const std::int32_t line = (full || FillFromTop ? TopIndex : 0) + (Y - top) / kPaneLineHeight;
	if (!LineExists(line)) return;
	if (OnCopyRequest) OnCopyRequest(line, { at.X + 50, RowY(line - (full || FillFromTop ? TopIndex : 0), line) });
	FireCopy(OnRightClick, line);
}

// ---- The size handle.

TJarvo_SizeBtn::TJarvo_SizeBtn(TJarvo_GrBasic *AParent)
    : TJarvo_FixedButton(AParent)
{
	ClassText = "TJarvo_SizeBtn";
}

void TJarvo_SizeBtn::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (IsBlockedByModal()) return;
	// The grab offset keeps the handle from jumping under the pointer: pressed at 105 with Left
	// 100, it stays 5 behind during the move.
	GrabX = X - Left;
	GrabY = Y - Top;
	PressX = X;
	PressY = Y;
	Dragging = true;
	TJarvo_FixedButton::MouseDown(Shift, X, Y);
}

void TJarvo_SizeBtn::MouseMove(ShiftState, std::int32_t X, std::int32_t Y)
{
	if (!Dragging) return;
	const TPoint origin = GetParentOrigin();
	// Left is relative to the parent, so the screen limits are shifted by its origin: with origin
	// 50, screen width 800 and handle width 16, Left may run from -50 to 734. Top is not clamped;
	// a step that would leave the screen is ignored.
	Left = std::clamp(X - GrabX, -origin.X, ScreenWidth - origin.X - Width);
	const std::int32_t top = Y - GrabY;
	if (origin.Y + top >= 0 && origin.Y + top + Height <= ScreenHeight) Top = top;
}

void TJarvo_SizeBtn::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	const TPoint origin = GetParentOrigin();
	if (origin.X + Left + Width > ScreenWidth) Left = ScreenWidth - origin.X - Width;
	TJarvo_FixedButton::Paint(Input);
	// When the input no longer names the handle as its stop object, the drag ends as a drop at the
	// current place. Apply clears Dragging, so this runs once.
	if (Dragging && Input.FStopObject != this) Apply();
}

void TJarvo_SizeBtn::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// Applied before the base class handles the release; with Dragging cleared, the next Paint
	// does not size the box a second time.
	Apply();
	TJarvo_FixedButton::MouseUp(Shift, X, Y);
}

void TJarvo_SizeBtn::Apply()
{
	if (Dragging) ApplyToBox();
}

void TJarvo_SizeBtn::ApplyWhereItStands() { ApplyToBox(); }

void TJarvo_SizeBtn::ApplyToBox()
{
	TJarvo_GrBasic *box = Parent;
	if (box == nullptr) return;
	const TPoint p { box->Left + Left, box->Top + Top };
	if (p.X + 16 - box->Left > ScreenWidth) Left = ScreenWidth - 16;
	if (box->GetBottom() - p.Y > ScreenHeight) Top = ScreenHeight;
	// Taken before Height and Top change, as it is the edge that should stay while the top follows
	// the handle.
	const std::int32_t bottom = box->GetBottom();
	// Sizes are rounded down to even numbers and have a floor: a handle at Left 301 asks for 317
	// and gets 316, one at 100 gets 216.
	box->Width = std::max(216, (p.X + 16 - box->Left) & ~1);
	box->Height = std::max(70, (bottom - p.Y) & ~1);
	// Top always becomes odd. With the bottom at 500 and the handle at 301, the height is 198 and
	// the top 301, so the bottom comes to 499: the rounding can shift it by a pixel.
	box->Top = (p.Y & ~1) + 1;
	if (box->GetBottom() > ScreenHeight - 25) box->Top = ScreenHeight - 25 - box->Height;
	// The handle returns to the box's top right corner, since the size granted may differ from the
	// place where it was dropped.
	Left = box->Width - 16;
	Top = 0;
	Dragging = false;
	GrabX = GrabY = PressX = PressY = 0;
	// Both events fire last, when box and handle have their final places and the drag is over;
	// OnResize comes first, so OnAfterResize finds its work done.
	FireCopy(OnResize);
	FireCopy(OnAfterResize);
}

} // namespace orvel
