// The single-line editor (window and widget subsystem): layout of the text window, typed
// bytes with filters and two-byte assembly, the editing keys, paste, and drawing.
#include "ui/Jarvo_UI_Edit.h"

#include <algorithm>

#include "gfx/Kilpa_Chinese.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "text/ChineseCodePage.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_TalkHost.h"
#include "ui/Jarvo_UI_TextBytes.h"

namespace orvel {

namespace {

using uitext::ByteAt;
using uitext::CharEndsAt;
using uitext::CharStartsAt;
using uitext::CharWidthAfter;
using uitext::CharWidthBefore;

constexpr std::uint32_t EditBlinkMs = 300;

// Plain ASCII ranges, independent of the locale; lead bytes of two-byte characters fail the test.
bool EditIsAlnum(std::uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

TJarvo_Editor::TJarvo_Editor(TJarvo_GrBasic *AParent)
    : TJarvo_panel(AParent)
{
	FontColor = 0xFFFFFF;
	FontBackColor = 0;
	FontColor2 = 0;
	ClassText = "editor";
	PicIndex = -1;
	CaretPicture = UiPicIndex("inputCursor");
	SetBorder(4, 4, 4, 4);
	FocusCandidate = false;
	HoverHighlight = false;
	PressSound = 255;
}

void TJarvo_Editor::SetText(std::string_view Value)
{
	Text = Value;
	TextLength = uitext::Length(Text);
	// A simulated End key puts caret and column at the end of the new text. MaxLength is not
	// applied here and OnChange does not fire.
	std::uint16_t key = platform::VK_END;
	KeyDown(key, 0);
}

void TJarvo_Editor::Clear()
{
	Text.clear();
	TextLength = 0;
	UpdateCaret();
}

void TJarvo_Editor::SetAlignment(std::uint8_t Value)
{
	Alignment = Value;
	UpdateCaret();
}

void TJarvo_Editor::SetFontSize(std::uint8_t Value)
{
	FontSize = Value;
	// The editor's cells are the caption cells of the buttons.
	CaptionCellOfSize(Value, CharWidth, CharHeight);
}

void TJarvo_Editor::SetMaxLength(std::int32_t Value)
{
	MaxLength = Value;
	// A negative value leaves the switch as it was.
	if (Value >= 1)
		MaxLengthOn = true;
	else if (Value == 0)
		MaxLengthOn = false;
}

void TJarvo_Editor::UpdateCaret()
{
	// Widths are in byte cells. With no caption, Width = 100 and CharWidth = 8, prefix is 4 and
	// room is 94, giving 11 visible cells and a rest of 6.
	const std::int32_t prefix = uitext::Length(Caption) * CharWidth + 4;
	const std::int32_t room = Width - prefix - 2;
	const std::int32_t cell = std::max(CharWidth, 1);
	VisibleChars = room / cell;
	const std::int32_t rest = room % cell;
	if (RightAligned()) {
		// In right alignment TextX is the right edge of the text, Left + 92 in that example.
		// Taking off the rest makes the 11 cells begin at Left + 4, as they do in left alignment.
		TextX = Left + Width - rest - 2;
		CaretPos = TextLength;
		CaretColumn = VisibleChars;
	} else {
		TextX = Left + prefix;
		CaretPos = 0;
		CaretColumn = 0;
	}
	TextY = Top + (Height - CharHeight) / 2;
	CaptionX = Left + 2;
	CaptionY = TextY;
}

void TJarvo_Editor::Setup(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
    std::int32_t AHeight, bool AUseSrcRect, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t ASrcW,
    std::int32_t ASrcH)
{
	TJarvo_GrBasic::Setup(APicName, ALeft, ATop, AWidth, AHeight, AUseSrcRect, ASrcX, ASrcY, ASrcW, ASrcH);
	UpdateCaret();
}

bool TJarvo_Editor::IsChatBar() const { return TalkHost().IsChatBarEditor(*this); }

// ---- Column rules (these count a byte of 127 or more as a lead byte)

std::int32_t TJarvo_Editor::ScrollColumnBack() const
{
	const std::int32_t c = CaretPos, V = VisibleChars;
	// CaretPos is the number of bytes before the caret, CaretColumn its cell in the window.
	// Right-aligned, the last byte shown is c + V - column, so 5 is used if a character ends there
	// and 4 otherwise, to avoid cutting one in half.
	if (RightAligned()) return CharEndsAt(Text, c + V - 5) ? 5 : 4;
	// Near the start the column equals the position, which makes the window begin at byte 1.
	// Further on, just the character before the caret stays visible on its left.
	if (c <= 4) return c;
	return ByteAt(Text, c - 1) >= 127 ? 2 : 1;
}

std::int32_t TJarvo_Editor::ScrollColumnForward() const
{
	const std::int32_t c = CaretPos, V = VisibleChars, L = TextLength;
	if (RightAligned()) {
		// Within four bytes of the end the window is set to finish exactly at the last byte.
		// Elsewhere it shows four bytes past the caret, or five if four would split a character.
		if (c >= L - 4) return V - L + c;
		return CharEndsAt(Text, c + 4) ? V - 4 : V - 5;
	}
	const std::int32_t m = L - V + 6;
	// Characters can be told apart reliably only from the start, so this walks from byte 1 to see
	// whether one begins at m. With V = 11, twelve ASCII bytes give m = 7, which is reached, so
	// the column is 8. Six two-byte characters and a digit give m = 8, which is stepped over, so
	// it is 7.
	std::int32_t pos = 1;
	while (pos < m && pos <= L)
		pos += ByteAt(Text, pos) >= 127 ? 2 : 1;
	return (pos == m || m <= 1) ? V - 3 : V - 4;
}

// For right alignment with the caret at 0: column 0 shows bytes up to V, and column 1 drops the
// last one if it would be half a character.
std::int32_t TJarvo_Editor::HomeColumn() const { return CharEndsAt(Text, VisibleChars) ? 0 : 1; }

std::int32_t TJarvo_Editor::EndColumn() const
{
	// The mirror case for left alignment: with the caret at the end, column V starts the window at
	// byte L - V + 1, and one column less skips a trail byte there.
	return CharStartsAt(Text, TextLength - VisibleChars + 1) ? VisibleChars : VisibleChars - 1;
}

// The caller must store the new CaretPos first, since ScrollColumnBack reads it.
void TJarvo_Editor::ColumnBack(std::int32_t w)
{
	// A column that would fall left of the window start scrolls the window instead.
	if (CaretColumn - w >= 0 && CaretColumn > 0)
		CaretColumn -= w;
	else
		CaretColumn = ScrollColumnBack();
}

// ---- Typed bytes

bool TJarvo_Editor::RefuseByFilter(std::uint8_t &Code)
{
	// True means the byte is dropped; Code may also be changed in place. Filter 2 refuses lead
	// bytes, so two-byte characters cannot get in, while filter 3 is tested in KeyPress after
	// assembly and lets them through.
	if (CharFilter == 1) {
		if (Code < '0' || Code > '9') return true;
		if (ClassText == "editor" && Text == "0") {
			// The first digit replaces a lone zero.
			Text.clear();
			TextLength = 0;
			CaretPos = 0;
			if (!RightAligned()) CaretColumn = 0;
		}
	} else if (CharFilter == 2) {
		if (!EditIsAlnum(Code)) return true;
	}
	// Every typed byte, the second byte of a two-byte character too: an account field
	// holds capitals and digits.
	if (ClassText == "IDField" && Code >= 'a' && Code <= 'z') Code = static_cast<std::uint8_t>(Code - 'a' + 'A');
	return ClassText == "CreateRoleName" && Code == ' ';
}

void TJarvo_Editor::SyncLength()
{
	// Windows may set Text directly; the length and the caret follow it.
	TextLength = uitext::Length(Text);
	// insert, replace and erase of std::string throw for a position past the end, so a text
	// shortened from outside must pull the caret back before an edit.
	CaretPos = std::clamp(CaretPos, 0, TextLength);
}

void TJarvo_Editor::KeyPress(std::uint8_t Code)
{
	if (ReadOnly || SwallowNextChar) return;
	SyncLength();
	// KeyDown has already removed the character; the change is reported here, when the matching
	// character code arrives.
	if (Code == 8) FireEvent(OnChange);
	// These control codes are handled as keys, not text. After a lead byte they are let through to
	// be taken as the second byte.
	if (!LeadBytePending && (Code == 8 || Code == 9 || Code == 13 || Code == 27)) return;
	if (RefuseByFilter(Code)) return;
	if (LeadBytePending) {
		PendingChar.push_back(static_cast<char>(Code));
		// Conversion needs the complete character, so it waits for the second byte. The result's
		// length is measured again in InsertPending.
		if (TypedTextIsGb()) PendingChar = ConvertChineseText(PendingChar);
		LeadBytePending = false;
	} else {
		PendingChar.assign(1, static_cast<char>(Code));
		if (Code >= 128) {
			LeadBytePending = true;
			return;
		}
	}
	if (CharFilter == 3 && PendingChar.size() == 1 && !EditIsAlnum(static_cast<std::uint8_t>(PendingChar[0]))) return;
	if (PendingChar.empty()) return;
	InsertPending();
}

void TJarvo_Editor::InsertPending()
{
	const auto n = uitext::Length(PendingChar);
	const std::int32_t L = TextLength, c = CaretPos, V = VisibleChars;
	// In overwrite mode there is nothing to replace at the end of the text, so typing there
	// inserts.
	const bool insert = InsertMode || c >= L;
	std::int32_t w = 0;
	if (insert) {
		// The limit counts bytes and a character goes in whole or not at all: with MaxLength = 10
		// and 9 bytes present, a two-byte character is refused.
		if (MaxLengthOn && L + n > MaxLength) return;
		Text.insert(static_cast<std::size_t>(c), PendingChar);
		TextLength = L + n;
	} else if (CharEndsAt(Text, c + 1)) {
		if (MaxLengthOn && L + n - 1 > MaxLength) return;
		Text.replace(static_cast<std::size_t>(c), 1, PendingChar);
		TextLength = L + n - 1;
		w = 1;
	} else {
		// A two-byte character under the caret is replaced whole, whatever the limit.
		const std::int32_t gone = std::min(2, L - c);
		Text.replace(static_cast<std::size_t>(c), static_cast<std::size_t>(gone), PendingChar);
		TextLength = L + n - gone;
		w = 2;
	}
	CaretPos = c + n;
	if (!RightAligned()) {
		if (CaretColumn + n <= V)
			CaretColumn += n;
		else
			CaretColumn = ScrollColumnForward();
	} else if (insert) {
		// Right-aligned text grows to the left, so the caret keeps its column on an insert. The
		// window scrolls only if the column has no room for the new character.
		if (CaretColumn < n) CaretColumn = ScrollColumnBack();
	} else if (CaretColumn + w < n) {
		CaretColumn = ScrollColumnBack();
	} else if (CaretColumn + w <= V) {
		// Overwriting leaves the text after the caret in place on screen, so the caret moves right
		// by the w bytes it replaced, not by the n bytes typed.
		CaretColumn += w;
	} else {
		CaretColumn = ScrollColumnForward();
	}
	FireEvent(OnChange);
}

// ---- Keys

void TJarvo_Editor::Paste()
{
	const std::string clip = platform::GetClipboardText();
	if (PasswordMode) platform::ClearClipboard();
	// Going through KeyPress byte by byte gives pasted text the same filters, capitals, length
	// limit and two-byte assembly as typed text.
	for (char ch : clip)
		KeyPress(static_cast<std::uint8_t>(ch));
	// Set after the loop, because KeyPress would otherwise refuse the pasted bytes. It drops the
	// character that follows Ctrl+V, until the next KeyDown clears it.
	SwallowNextChar = true;
}

void TJarvo_Editor::KeyDown(std::uint16_t &Key, ShiftState Shift)
{
	if (ReadOnly) return;
	SwallowNextChar = false;
	SyncLength();
	if (Key == 'V' && Shift == platform::ssCtrl) {
		if (PasteAllowed)
			Paste();
		else
			SwallowNextChar = true;
		return;
	}
	switch (Key) {
	case platform::VK_BACK:
		BackspaceKey();
		break;
	case platform::VK_RETURN:
		FireEvent(OnEnter);
		break;
	case platform::VK_ESCAPE:
		Clear();
		break;
	case platform::VK_PRIOR:
		FireEvent(OnPageUp);
		break;
	case platform::VK_NEXT:
		FireEvent(OnPageDown);
		break;
	case platform::VK_END:
		EndKey();
		break;
	case platform::VK_HOME:
		HomeKey();
		break;
	case platform::VK_LEFT:
		LeftKey();
		break;
	case platform::VK_RIGHT:
		RightKey();
		break;
	case platform::VK_INSERT:
		InsertMode = !InsertMode;
		break;
	case platform::VK_DELETE:
		DeleteKey();
		break;
	default:
		break;
	}
}

void TJarvo_Editor::BackspaceKey()
{
	const std::int32_t L = TextLength, c = CaretPos;
	if (L <= 0) return;
	std::int32_t w = CharWidthBefore(Text, c);
	if (w == 0) return;
	if (L > 1 && IsChatBar()) {
		// A two-byte character ending just before the last byte means that byte stands alone, so
		// its neighbour must not be read as half of an emoticon. Otherwise a pair is erased as one
		// unit.
		if (c >= 3 && CharWidthBefore(Text, c - 1) == 2)
			w = 1;
		else if (c < L && c >= 2 && uitext::IsEmoticonPair(Text, c - 1))
			w = 2;
	}
	Text.erase(static_cast<std::size_t>(c - w), static_cast<std::size_t>(w));
	TextLength = L - w;
	CaretPos = c - w;
	if (!RightAligned())
		ColumnBack(w);
	else if (CaretColumn < w)
		CaretColumn = ScrollColumnBack();
}

void TJarvo_Editor::LeftKey()
{
	const std::int32_t c = CaretPos;
	std::int32_t w = CharWidthBefore(Text, c);
	if (c - w >= 1 && IsChatBar()) {
		if (c >= 3 && CharWidthBefore(Text, c - 1) == 2)
			w = 1;
		else if (uitext::IsEmoticonPair(Text, c - 1))
			w = 2;
	}
	if (w == 0) return;
	CaretPos = c - w;
	if (!RightAligned())
		ColumnBack(w);
	else if (CaretColumn < w)
		CaretColumn = ScrollColumnBack();
	else
		CaretColumn -= w;
}

void TJarvo_Editor::RightKey()
{
	const std::int32_t c = CaretPos, L = TextLength;
	std::int32_t w = CharWidthAfter(Text, c);
	// In the chat bar the caret steps over an emoticon pair at once and does not stop inside it.
	if (c + w < L && IsChatBar() && w == 1 && c <= L - 2 && uitext::IsEmoticonPair(Text, c + 1)) w = 2;
	if (w == 0) return;
	CaretPos = c + w;
	if (!RightAligned()) {
		if (CaretColumn + w > VisibleChars)
			CaretColumn = ScrollColumnForward();
		else
			CaretColumn += w;
	} else if (CaretColumn < VisibleChars) {
		CaretColumn += w;
	} else {
		CaretColumn = ScrollColumnForward();
	}
}

void TJarvo_Editor::DeleteKey()
{
	const std::int32_t L = TextLength, c = CaretPos;
	if (L <= 0) return;
	const std::int32_t w = CharWidthAfter(Text, c);
	if (w == 0) return;
	Text.erase(static_cast<std::size_t>(c), static_cast<std::size_t>(w));
	TextLength = L - w;
	if (!RightAligned()) {
		if (CaretColumn + w > VisibleChars) CaretColumn = ScrollColumnForward();
	} else if (CaretColumn < VisibleChars) {
		// In right alignment the text before the caret slides right to fill the gap and takes the
		// caret along.
		CaretColumn += w;
	} else {
		CaretColumn = ScrollColumnForward();
	}
}

void TJarvo_Editor::EndKey()
{
	CaretPos = TextLength;
	if (RightAligned())
		CaretColumn = VisibleChars;
	else
		CaretColumn = VisibleChars > TextLength ? TextLength : EndColumn();
}

void TJarvo_Editor::HomeKey()
{
	CaretPos = 0;
	// A right-aligned text shorter than the window starts inside it: 4 bytes in 11 cells put the
	// caret in column 7.
	if (!RightAligned())
		CaretColumn = 0;
	else
		CaretColumn = VisibleChars < TextLength ? HomeColumn() : VisibleChars - TextLength;
}

void TJarvo_Editor::KeyUp(std::uint16_t &Key, ShiftState)
{
	if (Key == platform::VK_TAB && IsShown()) FireEvent(OnTab);
}

void TJarvo_Editor::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseDown(Shift, X, Y);
	BlinkTime = FrameTime();
	CaretVisible = true;
}

// ---- Paint and drawing

void TJarvo_Editor::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	if (PtIn(Input.X, Input.Y)) Input.FStopObject = this;
	// While a modal window blocks the field, or while it is read-only, Focused keeps its last
	// value.
	if (!IsBlockedByModal() && !ReadOnly) Focused = Input.FFocusedObject == this;
	Draw();
	PaintChildren(Input);
}

std::string TJarvo_Editor::WindowText() const
{
	const std::int32_t c = CaretPos, k = CaretColumn, V = VisibleChars;
	std::int32_t first = 0, last = 0;
	if (!RightAligned()) {
		// Positions count from 1. Caret 12 in column 8 of an 11 cell window gives first = 5 and
		// last = 15, which is then cut to the text length. An edge that would split a two-byte
		// character moves in by one byte.
		first = c - k + 1;
		last = CharEndsAt(Text, first + V - 1) ? first + V - 1 : first + V - 2;
	} else {
		last = c + V - k;
		first = CharStartsAt(Text, last + 1 - V) ? last + 1 - V : last + 2 - V;
	}
	first = std::max(first, 1);
	last = std::min(last, TextLength);
	if (last < first) return {};
	std::string s = Text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
	if (IsChatBar()) s = uitext::BlankEmoticons(s);
	return s;
}

std::int32_t TJarvo_Editor::CaretX() const
{
	// TextX is the right edge here, so the cells right of the caret are subtracted; in column V
	// the caret stands on TextX itself.
	if (RightAligned()) return TextX - (VisibleChars - CaretColumn) * CharWidth;
	return TextX + CaretColumn * CharWidth;
}

void TJarvo_Editor::DrawEditorText(
    std::int32_t X, std::int32_t Y, TColor Color, TColor Color2, std::string_view S) const
{
	switch (FontSize) {
	case 0:
		if (ClassText == "MarryKimochee")
			UiTextLine(X, Y, TextStyle, Color, Color2, S);
		else
			UiTextBox(X, Y, TextStyle, Color, Color2, Width, CharHeight, S);
		break;
	case 1:
		TKilpa_Chinese::DrawMediumText(X, Y, TextStyle, Color, Color2, Width, CharHeight, S);
		break;
	case 2:
		UiBigText(X, Y, TextStyle, Color, Color2, Width, CharHeight, S);
		break;
	default:
		break;
	}
}

void TJarvo_Editor::Draw()
{
	if (!Visible) return;
	const TPoint o = GetParentOrigin();
	TJarvo_panel::Draw();
	if (!Caption.empty()) {
		// The caption takes the box routine of its size, never the one-line form.
		if (FontSize == 0)
			UiTextBox(o.X + CaptionX, o.Y + CaptionY, TextStyle, FontColor2, 0, Width, CharHeight, Caption);
		else
			DrawEditorText(o.X + CaptionX, o.Y + CaptionY, FontColor2, 0, Caption);
	}
	// Password mode shows one star per byte of the whole text, without cutting it to the window.
	const std::string shown = PasswordMode ? (StarText = std::string(Text.size(), '*')) : WindowText();
	if (!shown.empty()) {
		const std::int32_t x = RightAligned() ? TextX - uitext::Length(shown) * CharWidth : TextX;
		DrawEditorText(o.X + x, o.Y + TextY, FontColor, FontBackColor, shown);
	}
	if (!Focused) return;
	const std::uint32_t now = FrameTime();
	// The caret flips once more than EditBlinkMs has passed; MouseDown restarts this period so
	// that a click shows it at once.
	if (platform::TicksSince(now, BlinkTime) > EditBlinkMs) {
		BlinkTime = now;
		CaretVisible = !CaretVisible;
	}
	if (CaretVisible) UiDrawPicPart(CaretPicture, o.X + CaretX() - 1, o.Y + TextY, 0, 0, 7, CharHeight);
}

// ---- TEditor

void TEditor::DrawHint()
{
	if (!Visible || !HasHint || Hint.empty()) return;
	const TPoint s = GetScreenPos();
	// Eight pixels per byte plus 7 of margin: a hint of 10 bytes gives a box 87 wide, placed 26
	// pixels above the field before it is fitted to the screen.
	const std::int32_t width = uitext::Length(Hint) * 8 + 7;
	const TRect box = KeepHintOnScreen({ s.X - 1, s.Y - 26, s.X - 1 + width, s.Y - 26 + 23 });
	const std::int32_t left = box.Left, top = box.Top;
	TalkUiHost &host = TalkHost();
	constexpr std::int32_t hintLineHeight = 16, hintChars = 27;
	// Tested first, so a parent that meets both conditions gets the larger lift of 40 pixels.
	if (host.IsSecondChatInputBar(Parent))
		DrawTextHintBoxOnChatWindowEx(left, top - 40, Hint, hintChars, hintLineHeight, 0xFF0000, 0xF98B3D, 0xFFFFFF);
	else if (Parent != nullptr && UiHooks().IsChatHostedWindow(Parent))
		DrawTextHintBoxOnChatWindowEx(left, top - 20, Hint, hintChars, hintLineHeight, 0xFF0000, 0xF98B3D, 0xFFFFFF);
	else
		DrawTextHintBoxEx(left, top, Hint, hintChars, hintLineHeight, 0xFF0000, 0xF98B3D, 0xFFFFFF);
}

void HitByRectWithoutPicture(TJarvo_Editor &e)
{
	// PtIn fails the pixel test for a picture index of -1, so a field without a picture has to be
	// hit by its rectangle.
	if (e.PicName.empty()) e.PixelHitTest = false;
}

} // namespace orvel
