// The multi-line memo and the letter memo (window and widget subsystem): wrapping into
// display lines, typed bytes, editing and caret keys, scrolling, and drawing.
#include "ui/Jarvo_UI_Memo.h"

#include <algorithm>
#include <utility>

#include "gfx/Kilpa_Chinese.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "text/ChineseCodePage.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_TalkHost.h"
#include "ui/Jarvo_UI_TextBytes.h"

namespace orvel {

namespace {

using uitext::CharEndsAtOrStart;
using uitext::CharWidthAfter;
using uitext::CharWidthBefore;
using uitext::LineBreak;

constexpr std::uint32_t MemoBlinkMs = 300;
constexpr std::int32_t MemoLetterNarrowFrom = 6; // display lines before the narrow letter width
constexpr std::int32_t MemoLetterWidth = 17;

// Returns false for a size above 2 and leaves w and h untouched, so a caller keeps the cell it had
// before.
bool MemoCellOfSize(std::uint8_t size, std::int32_t &w, std::int32_t &h)
{
	switch (size) {
	case 0:
		w = 8, h = 18;
		return true;
	case 1:
		w = 10, h = 22;
		return true;
	case 2:
		w = 12, h = 27;
		return true;
	default:
		return false;
	}
}

// Bytes of the character that starts at offset p of a text (a line break is one byte).
std::int32_t MemoCharAt(std::string_view text, std::int32_t p)
{
	// An offset outside the text answers 0, which DeleteKey takes as nothing to remove. The min
	// keeps a lead byte that ends the text from counting a second byte that is not there.
	if (p < 0 || p >= uitext::Length(text)) return 0;
	return std::min(uitext::IsLeadByte(text[static_cast<std::size_t>(p)]) ? 2 : 1, uitext::Length(text) - p);
}

} // namespace

TJarvo_Memo::TJarvo_Memo(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	// Sets a valid cell first, because SetFontSize leaves the cell alone when the size is unknown.
	MemoCellOfSize(0, CharWidth, CharHeight);
	SetFontSize(FontSize);
	SetFontColor(0);
	FontBackColor = 0;
	Lines.assign(1, std::string());
	PicIndex = UiPicIndex("inputCursor"); // the caret picture
	FocusCandidate = false;
	ClassText = "TJarvo_Memo";
	PressSound = 255;
}

// With the 8 by 18 cell, a 200 by 100 memo gets (200 - 8) / 8 = 24 bytes per line and 100 / 20 = 5
// rows. Text that is already wrapped keeps its lines until the next wrap.
void TJarvo_Memo::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight)
{
	Left = ALeft;
	Top = ATop;
	Width = AWidth;
	Height = AHeight;
	SetCharsPerLine(CharWidth > 0 ? (Width - CharWidth) / CharWidth : 0);
	VisibleLines = Height / (CharHeight + 2);
}

// A negative N is stored but leaves WrapOn as it was. WrapOn only decides whether typing carries
// the caret to the next row; WrapInto cuts by CharsPerLine either way.
void TJarvo_Memo::SetCharsPerLine(std::int32_t N)
{
	CharsPerLine = N;
	if (N >= 1)
		WrapOn = true;
	else if (N == 0)
		WrapOn = false;
}

// Changes the cell only. CharsPerLine and VisibleLines keep the values worked out from the old
// cell until SetBounds runs again.
void TJarvo_Memo::SetFontSize(std::uint8_t Size)
{
	FontSize = Size;
	MemoCellOfSize(Size, CharWidth, CharHeight);
}

void TJarvo_Memo::AddLine(std::string_view Text)
{
	// Works on a copy because wrapping in mode 0 clears FullText before storing the new text. That
	// mode also puts the scroll position and the caret back to the start.
	std::string text = FullText;
	text.append(Text);
	text.push_back(LineBreak);
	Rewrap(std::move(text), 0);
}

void TJarvo_Memo::AppendLine(std::string_view Text)
{
	std::string text = FullText;
	text.append(Text);
	text.push_back(LineBreak);
	LetterRewrap(std::move(text), 0);
}

// KeepScroll preserves TopLine and CaretRow only; ResetLines sets the column to 0 in both cases.
void TJarvo_Memo::Clear(bool KeepScroll)
{
	CurLine.clear();
	FullText.clear();
	if (!KeepScroll) {
		TopLine = 0;
		CaretRow = 0;
		CaretCol = 0;
	}
	ResetLines();
}

void TJarvo_Memo::ResetLines()
{
	TextOffsetX = 0;
	TextOffsetY = 0;
	CurLine.clear();
	CurLineLength = 0;
	CaretCol = 0;
	// One empty line rather than none, so that the caret's row 0 exists in an empty memo.
	Lines.assign(1, std::string());
	LineCount = 1;
	if (ScrollBar != nullptr) ScrollBar->SetMax(0);
}

void TJarvo_Memo::SetText(std::string_view Value)
{
	// The End key on the given line: KeyDown would read the caret's display line again
	// and put the caret at the end of that one instead.
	SwallowNextChar = false;
	CurLine = Value;
	CurLineLength = uitext::Length(CurLine);
	CaretCol = CurLineLength;
	std::uint16_t key = platform::VK_END;
	KeyDone(key);
}

// Null detaches the bar. A new bar receives the current range and position at once, since Paint
// copies the bar's position back into TopLine.
void TJarvo_Memo::SetScrollBar(TJarvo_ScrollButton *Bar)
{
	ScrollBar = Bar;
	if (ScrollBar == nullptr) return;
	ScrollBar->SetRange(static_cast<std::int32_t>(Lines.size()), VisibleLines);
	ScrollBar->SetPosition(TopLine);
}

std::string TJarvo_Memo::CaretLine() const
{
	const std::int32_t row = TopLine + CaretRow;
	if (row < 0 || row >= static_cast<std::int32_t>(Lines.size())) return {};
	return Lines[static_cast<std::size_t>(row)];
}

// Turns the caret's row and column into a byte offset in FullText. Only a real break adds a byte
// between rows; a wrapped row adds none. For "ab", break, "cd" with the caret on row 1, column 1:
// 2 bytes, plus 1 for the break, plus 1 gives 4, the offset of "d". This holds only while Lines is
// the wrap of FullText.
std::int32_t TJarvo_Memo::CaretOffset() const
{
	const auto rows = static_cast<std::size_t>(
	    std::clamp<std::int32_t>(TopLine + CaretRow, 0, static_cast<std::int32_t>(Lines.size())));
	std::size_t sum = 0;
	for (std::size_t i = 0; i < rows; ++i) {
		sum += Lines[i].size();
		if (sum < FullText.size() && FullText[sum] == LineBreak) ++sum;
	}
	return static_cast<std::int32_t>(std::min(sum + static_cast<std::size_t>(std::max(CaretCol, 0)), FullText.size()));
}

// Line breaks are dropped while wrapping, so they do not count towards MaxChars.
std::int32_t TJarvo_Memo::ShownBytes() const
{
	std::int32_t n = 0;
	for (const std::string &line : Lines)
		n += uitext::Length(line);
	return n;
}

// ---- Wrapping

void TJarvo_Memo::Rewrap(std::string Text, std::int32_t Mode) { WrapInto(std::move(Text), Mode, false); }

void TJarvo_Memo::LetterRewrap(std::string Text, std::int32_t Mode) { WrapInto(std::move(Text), Mode, true); }

// Mode 0 replaces the whole text and resets caret and scroll. Mode 2 wraps again after an edit:
// the caller has already changed FullText, and CurLine is read from the caret's row. Text is taken
// by value, so clearing FullText cannot destroy the argument.
void TJarvo_Memo::WrapInto(std::string Text, std::int32_t Mode, bool letter)
{
	if (Mode == 0) {
		Clear(false);
		FullText = Text;
	}
	Lines.clear();
	// Lines stays empty here, and CaretLine then answers with an empty string. The return also
	// protects Lines.front() below, which needs at least one line.
	if (Text.empty()) return; // the line count stays as it was
	const bool endsWithBreak = Mode == 2 && Text.back() == LineBreak;
	std::string_view rest = Text;
	while (!rest.empty()) {
		// In a letter the first six display lines use the memo's width and the seventh onwards use
		// 17.
		const std::int32_t w = letter && static_cast<std::int32_t>(Lines.size()) >= MemoLetterNarrowFrom
		    ? MemoLetterWidth
		    : CharsPerLine;
		const std::int32_t p = uitext::FirstBreak(rest);
		if (p > w || p == 0) {
			// A paragraph without a break after it wraps at the memo's own width.
			const std::int32_t width = p == 0 ? CharsPerLine : w;
			const std::int32_t n = uitext::WrapCutLength(rest, width);
			Lines.emplace_back(rest.substr(0, static_cast<std::size_t>(n)));
			rest.remove_prefix(static_cast<std::size_t>(n));
			// Drops the break that directly follows a full row. With w = 24 and a 24-byte
			// paragraph, p is 25; once the cut has taken all 24 bytes the break is in front, and
			// leaving it would add an empty row.
			if (p != 0 && !rest.empty() && rest.front() == LineBreak) rest.remove_prefix(1);
		} else {
			Lines.emplace_back(rest.substr(0, static_cast<std::size_t>(p - 1)));
			rest.remove_prefix(static_cast<std::size_t>(p));
		}
	}
	if (Mode == 2) {
		// The loop yields no row after a final break, so an edited text gets an empty one for the
		// caret to stand on. "ab" plus a break becomes "ab" and "".
		if (endsWithBreak) Lines.emplace_back();
		CurLine = CaretLine();
	} else {
		CurLine = Lines.front();
	}
	CurLineLength = uitext::Length(CurLine);
	AfterWrap();
}

void TJarvo_Memo::AfterWrap()
{
	LineCount = static_cast<std::int32_t>(Lines.size());
	if (ScrollBar == nullptr) return;
	ScrollBar->SetMax(LineCount);
	// With 12 lines, 5 visible and TopLine 9, 14 exceeds 12 and TopLine becomes 7. With only 3
	// lines the result is -2, which the next step raises to 0. Without a scroll bar TopLine is not
	// limited here.
	if (TopLine + VisibleLines > LineCount) TopLine = LineCount - VisibleLines;
	TopLine = std::max(TopLine, 0);
	ScrollBar->SetPosition(TopLine);
}

// Appends rows straight to Lines without touching FullText. The next wrap rebuilds Lines from
// FullText, so these rows last only until then; the unwrapped text is kept in AddedTexts.
void TJarvo_Memo::AddWrappedText(std::string_view Text, bool Indent)
{
	if (!Text.empty()) AddedTexts.emplace_back(Text);
	for (std::string &line : uitext::WrapLines(Text, CharsPerLine, uitext::TCutBreak::AtWidth, Indent))
		Lines.push_back(std::move(line));
	AfterWrap();
}

// ---- Typed bytes

bool TJarvo_Memo::IsFull() const { return MaxChars != 1 && ShownBytes() >= MaxChars; }

// On the last shown row the view scrolls instead of the caret moving: with 5 visible rows and
// CaretRow 4, TopLine grows by one. It does not check that the next row exists; the callers' wrap
// provides it.
void TJarvo_Memo::CaretToNextRow()
{
	if (CaretRow + 1 > VisibleLines - 1)
		++TopLine;
	else
		++CaretRow;
}

void TJarvo_Memo::CharInput(std::uint16_t Code) { TypeByte(static_cast<std::uint8_t>(Code), false); }

// Takes one byte at a time. A byte of 128 or more is held in PendingChar until the next call
// brings its second byte, and only a complete character reaches the text.
void TJarvo_Memo::TypeByte(std::uint8_t Code, bool letter)
{
	if (SwallowNextChar || ReadOnly) return;
	// These control codes are handled as keys or ignored, but the same value may be the second
	// byte of a character and must pass then.
	if (!LeadBytePending && (Code == 8 || Code == 9 || Code == 13 || Code == 27)) return;
	if (IsFull()) return;
	if (DigitsOnly == 1 && (Code < '0' || Code > '9')) return;
	if (LeadBytePending) {
		PendingChar.push_back(static_cast<char>(Code));
		LeadBytePending = false;
	} else {
		PendingChar.assign(1, static_cast<char>(Code));
		if (Code >= 128) {
			LeadBytePending = true;
			return;
		}
	}
	CurLine = CaretLine();
	CaretCol = std::clamp(CaretCol, 0, uitext::Length(CurLine));
	const std::int32_t n = uitext::Length(PendingChar);
	const std::int32_t p = CaretOffset();
	if (TypedTextIsGb()) PendingChar = ConvertChineseText(PendingChar);
	if (p < uitext::Length(FullText)) {
		if (InsertMode) {
			// After the caret's character when the caret stands inside a two-byte one.
			const std::int32_t at = CharEndsAtOrStart(CurLine, CaretCol) ? p : p + 1;
			FullText.insert(static_cast<std::size_t>(std::min(at, uitext::Length(FullText))), PendingChar);
		} else {
			// Overwriting replaces the whole character at the caret, so a one-byte letter typed
			// over a two-byte character shortens the text by one.
			FullText.replace(
			    static_cast<std::size_t>(p), static_cast<std::size_t>(MemoCharAt(FullText, p)), PendingChar);
		}
	} else {
		FullText += PendingChar;
	}
	CaretCol += n;
	// With 24 bytes per line, a two-byte character typed at column 23 gives 25, so the caret goes
	// to column 2 of the next row. This comes before the wrap, which reads CurLine from the
	// caret's row.
	if (WrapOn && CaretCol > CharsPerLine) {
		CaretToNextRow();
		CaretCol = n;
	}
	WrapInto(FullText, 2, letter);
}

void TJarvo_Memo::PasteText(std::string_view Text)
{
	// The cast keeps bytes of 128 and above from being sign-extended. Each byte passes the same
	// checks as typed input, so the length limit can stop a paste halfway.
	for (char c : Text)
		CharInput(static_cast<std::uint8_t>(c));
}

// ---- Keys

std::int32_t TJarvo_Memo::StepLeftWidth(std::int32_t w) const
{
	// A two-byte character ending one byte before the caret means the last byte stands alone. This
	// is tested first, so that a second byte is not taken for the start of an emoticon.
	if (CaretCol >= 3 && CharWidthBefore(CurLine, CaretCol - 1) == 2) return 1;
	if (CaretCol > 1 && uitext::IsEmoticonPair(CurLine, CaretCol - 1)) return 2;
	return w;
}

void TJarvo_Memo::BackspaceKey()
{
	const std::int32_t p = CaretOffset();
	if (p == 0) return;
	std::int32_t w = CharWidthBefore(CurLine, CaretCol);
	if (CurLine.size() > 1) w = StepLeftWidth(w);
	// At column 0 a real break before the caret is removed. After a mere wrap w stays 0: no byte
	// goes, and the caret just moves to the end of the row above.
	if (w == 0 && FullText[static_cast<std::size_t>(p - 1)] == LineBreak) w = 1;
	w = std::min(w, p);
	FullText.erase(static_cast<std::size_t>(p - w), static_cast<std::size_t>(w));
	if (CaretCol == 0) {
		const std::int32_t row = TopLine + CaretRow;
		if (row > 0 && row - 1 < static_cast<std::int32_t>(Lines.size())) {
			// Lines still holds the layout from before the erase, so this length is the point
			// where the two rows join. Joining "ab" and "cd" leaves the caret at column 2.
			CaretCol = uitext::Length(Lines[static_cast<std::size_t>(row - 1)]);
			if (CaretRow == 0)
				--TopLine;
			else
				--CaretRow;
		}
	} else {
		CaretCol -= w;
	}
	Rewrap(FullText, 2);
}

void TJarvo_Memo::DeleteKey()
{
	const std::int32_t p = CaretOffset();
	const std::int32_t w = MemoCharAt(FullText, p);
	if (w == 0) return;
	FullText.erase(static_cast<std::size_t>(p), static_cast<std::size_t>(w));
	Rewrap(FullText, 2);
}

// True lets KeyDown finish through KeyDone. False means the caret changed rows, and then neither
// the scroll bar nor OnKeyDown is called.
bool TJarvo_Memo::LeftKey()
{
	std::int32_t w = CharWidthBefore(CurLine, CaretCol);
	if (CaretCol - w >= 1) w = StepLeftWidth(w);
	if (w != 0) {
		CaretCol -= w;
		return true;
	}
	if (CaretRow == 0) return true;
	--CaretRow;
	CurLine = CaretLine();
	CurLineLength = uitext::Length(CurLine);
	CaretCol = CurLineLength;
	return false;
}

bool TJarvo_Memo::RightKey()
{
	const std::int32_t len = uitext::Length(CurLine);
	std::int32_t w = CharWidthAfter(CurLine, CaretCol);
	// Steps over an emoticon pair as one unit. IsEmoticonPair takes a 1-based position, so
	// CaretCol + 1 is the byte right after the caret.
	if (CaretCol + w < len && w == 1 && CaretCol <= len - 2 && uitext::IsEmoticonPair(CurLine, CaretCol + 1)) w = 2;
	if (w != 0) {
		CaretCol += w;
		return true;
	}
	if (TopLine + CaretRow + 1 >= static_cast<std::int32_t>(Lines.size())) return true;
	// Onto the next display line; unlike typing, the shown lines stay even when the caret
	// passes the last shown row.
	++CaretRow;
	CurLine = CaretLine();
	CurLineLength = uitext::Length(CurLine);
	CaretCol = 0;
	return false;
}

// Used after a row change, when the old column may lie past the new line or inside a two-byte
// character.
void TJarvo_Memo::FitColumn()
{
	CurLine = CaretLine();
	CurLineLength = uitext::Length(CurLine);
	if (CaretCol > CurLineLength)
		CaretCol = CurLineLength;
	else if (!CharEndsAtOrStart(CurLine, CaretCol))
		CaretCol += CharWidthAfter(CurLine, CaretCol);
}

void TJarvo_Memo::UpKey()
{
	if (--CaretRow < 0) {
		CaretRow = 0;
		TopLine = std::max(TopLine - 1, 0);
	}
	FitColumn();
}

void TJarvo_Memo::DownKey()
{
	++CaretRow;
	// The limit to the last line comes before the test against the shown rows, so the view scrolls
	// only when there is a further line to show.
	if (TopLine + CaretRow > LineCount - 1) CaretRow = std::max(LineCount - 1 - TopLine, 0);
	if (CaretRow > VisibleLines - 1) {
		CaretRow = std::max(VisibleLines - 1, 0);
		++TopLine;
		if (LineCount < TopLine + VisibleLines - 1) TopLine = std::max(LineCount - VisibleLines + 1, 0);
	}
	FitColumn();
}

void TJarvo_Memo::ReturnKey()
{
	if (InsertMode) {
		const std::int32_t p = CaretOffset();
		const std::int32_t at = CharEndsAtOrStart(CurLine, CaretCol) ? p : p + 1;
		FullText.insert(static_cast<std::size_t>(std::min(at, uitext::Length(FullText))), 1, LineBreak);
		Rewrap(FullText, 2);
	} else if (TopLine + CaretRow + 1 >= static_cast<std::int32_t>(Lines.size())) {
		// In overwrite mode Return only moves down, and on the last line it does nothing.
		return;
	}
	CaretToNextRow();
	CaretCol = 0;
	CurLine = CaretLine();
	CurLineLength = uitext::Length(CurLine);
}

void TJarvo_Memo::KeyDown(std::uint16_t &Key, ShiftState Shift)
{
	SwallowNextChar = false;
	if (Key == 'V' && Shift == platform::ssCtrl) {
		PasteText(platform::GetClipboardText());
		// Set after the paste, because TypeByte drops every byte while the flag is on. It swallows
		// the character that follows the key press and is cleared by the next KeyDown.
		SwallowNextChar = true;
		return;
	}
	const bool edits = Key == platform::VK_BACK || Key == platform::VK_DELETE || Key == platform::VK_SPACE
	    || Key == platform::VK_RETURN;
	// Paste needs no test here, since TypeByte itself refuses input to a read-only memo.
	if (ReadOnly && edits) return;
	// After an edit the wrap may leave the column past its line; keys work from the
	// line's end then.
	CurLine = CaretLine();
	CurLineLength = uitext::Length(CurLine);
	CaretCol = std::clamp(CaretCol, 0, CurLineLength);
	switch (Key) {
	case platform::VK_BACK:
		BackspaceKey();
		break;
	case platform::VK_DELETE:
		DeleteKey();
		break;
	case platform::VK_LEFT:
		if (!LeftKey()) return;
		break;
	case platform::VK_RIGHT:
		if (!RightKey()) return;
		break;
	case platform::VK_UP:
		UpKey();
		break;
	case platform::VK_DOWN:
		DownKey();
		break;
	case platform::VK_HOME:
		CaretCol = 0;
		break;
	case platform::VK_END:
		CaretCol = CurLineLength;
		break;
	case platform::VK_INSERT:
		InsertMode = !InsertMode;
		break;
	case platform::VK_RETURN:
		// Breaks do not count towards the limit, yet a full memo refuses Return as well.
		if (IsFull()) return;
		ReturnKey();
		break;
	default:
		return;
	}
	KeyDone(Key);
}

void TJarvo_Memo::KeyDone(std::uint16_t &Key)
{
	// The bar must learn the new TopLine, or the next Paint would restore the old one from it.
	if (ScrollBar != nullptr) ScrollBar->SetPosition(TopLine);
	FireEvent(OnKeyDown, Key);
}

// ---- Scrolling

void TJarvo_Memo::ScrollDown()
{
	if (TopLine < LineCount - VisibleLines - 1) {
		++TopLine;
		CaretRow = std::max(CaretRow - 1, 0);
		if (ScrollBar != nullptr) ScrollBar->SetPosition(TopLine);
	} else {
		FireEvent(OnScrollEnd);
	}
}

void TJarvo_Memo::ScrollUp()
{
	if (TopLine <= 0) return;
	--TopLine;
	CaretRow = std::min(CaretRow + 1, VisibleLines);
	if (ScrollBar != nullptr) ScrollBar->SetPosition(TopLine);
}

void TJarvo_Memo::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseDown(Shift, X, Y);
}

void TJarvo_Memo::MouseWheelDown(ShiftState, TPoint, bool &) { ScrollDown(); }

void TJarvo_Memo::MouseWheelUp(ShiftState, TPoint, bool &) { ScrollUp(); }

// ---- Paint and drawing

void TJarvo_Memo::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// Drawing comes before Focused is refreshed, so a change of focus shows in the next frame.
	Draw();
	const TPoint o = GetParentOrigin();
	const std::int32_t x = o.X + Left, y = o.Y + Top;
	if (HitTestOn && Input.X >= x && Input.X < x + Width && Input.Y >= y && Input.Y < y + Height)
		Input.FStopObject = this;
	Focused = Input.FFocusedObject == this;
	// The bar has the last word, which is how moving it scrolls the memo.
	if (ScrollBar != nullptr && ScrollBar->Position != TopLine) TopLine = ScrollBar->Position;
}

void TJarvo_Memo::Draw()
{
	if (!Visible) return;
	// The phase flips on every seventh draw and selects the upper or lower 16 pixels of the
	// emoticon picture.
	if (++EmoticonFrame >= 7) {
		EmoticonFrame = 0;
		EmoticonPhase ^= 1;
	}
	const TPoint s = GetScreenPos();
	const bool pictures = ShowEmoticons && StyleText != "BulletinMemo";
	for (std::int32_t i = 0; i < VisibleLines; ++i) {
		const std::int32_t index = TopLine + i;
		if (index < 0 || index >= static_cast<std::int32_t>(Lines.size())) break;
		const std::string &line = Lines[static_cast<std::size_t>(index)];
		const std::int32_t y = (CharHeight + 2) * i + TextOffsetY;
		std::string shown = line;
		if (pictures) {
			shown = uitext::BlankEmoticons(line);
			for (std::size_t b = 0; b < line.size();) {
				// Skips both bytes of a character, so that its second byte is not tested as the
				// start of an emoticon code.
				if (uitext::IsLeadByte(line[b])) {
					b += 2;
				} else if (const std::int32_t code = uitext::EmoticonAt(line, b); code != 0) {
					UiDrawPicPart(UiPicIndex(uitext::EmoticonPicName(code)),
					    s.X + TextOffsetX + static_cast<std::int32_t>(b) * 8, s.Y + y, 0, 16 * EmoticonPhase, 16, 16);
					b += uitext::EmoticonCodes[code - 1].size();
				} else {
					++b;
				}
			}
		}
		if (StyleText == "UtensilStallMemo")
			TKilpa_Chinese::DrawTextBox(
			    s.X + TextOffsetX, s.Y + y, 0, FontColor, 0, Width, CharHeight, shown, nullptr, false, true);
		else
			TKilpa_Chinese::DrawTextBox(
			    s.X + TextOffsetX, s.Y + y, TextStyle, FontColor, FontBackColor, Width, CharHeight, shown);
	}
	if (!Focused) return;
	if (CaretCol * CharWidth > Width) CaretCol = 1;
	const std::uint32_t now = FrameTime();
	if (platform::TicksSince(now, BlinkTime) > MemoBlinkMs) {
		BlinkTime = now;
		CaretVisible = !CaretVisible;
	}
	if (CaretVisible && !ReadOnly)
		UiDrawPicPart(PicIndex, s.X + CaretCol * CharWidth + TextOffsetX - 1,
		    s.Y + (CharHeight + 2) * CaretRow + TextOffsetY, 0, 0, 3, CharHeight);
}

// ---- TLetterMemo

void TLetterMemo::KeyDown(std::uint16_t &Key, ShiftState Shift)
{
	SwallowNextChar = false;
	if (Key == 'V' && Shift == platform::ssCtrl) {
		// Pastes here instead of in the base class, so that the bytes are wrapped with the
		// letter's line widths.
		for (char c : platform::GetClipboardText())
			TypeByte(static_cast<std::uint8_t>(c), true);
		SwallowNextChar = true;
		return;
	}
	TJarvo_Memo::KeyDown(Key, Shift);
}

void TLetterMemo::CharInput(std::uint16_t Code) { TypeByte(static_cast<std::uint8_t>(Code), true); }

} // namespace orvel
