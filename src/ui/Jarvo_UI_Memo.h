// The multi-line memo TJarvo_Memo and the letter memo TLetterMemo (window and widget
// subsystem). A memo keeps one full text whose line breaks are the byte 13, cuts it into
// display lines of at most CharsPerLine bytes without splitting a Big5 two-byte
// character, shows VisibleLines of them from TopLine, scrolls by lines (keys, wheel, an
// attached scroll bar), edits at a caret given as a row and a byte column, and can show
// emoticon codes as small animated pictures. The letter memo of the mail windows wraps
// its typed text at 17 bytes from the seventh display line on.
//
// A window reads the whole text from `FullText` and the display lines from `Lines`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

class TJarvo_Memo : public TJarvo_Component {
public:
	explicit TJarvo_Memo(TJarvo_GrBasic *AParent = nullptr);

	// ---- Fields (windows read and set them directly).
	std::uint32_t BlinkTime = 0;
	bool CaretVisible = false;
	bool InsertMode = true;
	std::uint8_t FontSize = 0;
	std::string CurLine; // the caret's display line
	std::int32_t CurLineLength = 0;
	std::int32_t MaxChars = 1; // largest total of display-line bytes; 1 means no limit
	std::int32_t LineCount = 1;
	std::int32_t CaretCol = 0;
	std::int32_t CaretRow = 0; // counted from the first shown line
	std::int32_t VisibleLines = 0;
	std::int32_t TextOffsetX = 0, TextOffsetY = 0;
	std::int32_t CharsPerLine = 0;
	bool WrapOn = false;
	bool LeadBytePending = false;
	std::string PendingChar;
	std::uint8_t DigitsOnly = 0;
	bool SwallowNextChar = false;
	std::function<void(std::uint16_t)> OnKeyDown; // after every handled key
	TNotifyEvent OnScrollEnd; // the wheel scrolled down at the end
	std::int32_t CharWidth = 8;
	std::int32_t CharHeight = 18;
	TJarvo_ScrollButton *ScrollBar = nullptr; // not owned
	std::vector<std::string> Lines; // the display lines
	bool ReadOnly = false;
	bool HitTestOn = true;
	std::int32_t TopLine = 0;
	std::string FullText;
	std::uint8_t TextStyle = 2;
	std::int32_t EmoticonFrame = 0;
	std::int32_t EmoticonPhase = 0;
	bool ShowEmoticons = false;
	std::string StyleText = "NormalMemo"; // or "BulletinMemo", "UtensilStallMemo"
	std::vector<std::string> AddedTexts; // every text given to AddWrappedText

	// ---- Operations.
	// Bounds, wrap width (cells less one) and shown lines.
	void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight);
	void SetCharsPerLine(std::int32_t N);
	void SetFontSize(std::uint8_t Size);
	// Appends a paragraph and shows the memo from its first line again.
	void AddLine(std::string_view Text);
	// As AddLine with the letter wrap.
	void AppendLine(std::string_view Text);
	// Appends display lines cut from Text without touching FullText; with Indent, each
	// continuation of a cut line begins with four spaces.
	void AddWrappedText(std::string_view Text, bool Indent);
	void Clear(bool KeepScroll);
	void ResetLines();
	// Only the caret's line copy and the column (used with an empty text to put the
	// column at 0); FullText and Lines are not changed.
	void SetText(std::string_view Value);
	void SetScrollBar(TJarvo_ScrollButton *Bar);
	void ScrollDown();
	void ScrollUp();
	// Each byte of Text as typed.
	void PasteText(std::string_view Text);
	// Wraps a text into Lines: mode 0 sets a new text, mode 2 wraps again after an edit.
	void Rewrap(std::string Text, std::int32_t Mode);
	// The caret's byte offset in FullText.
	std::int32_t CaretOffset() const;
	// The sum of the display lines' lengths (line breaks not counted).
	std::int32_t ShownBytes() const;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseWheelDown(ShiftState Shift, TPoint MousePos, bool &Handled) override;
	void MouseWheelUp(ShiftState Shift, TPoint MousePos, bool &Handled) override;
	void KeyDown(std::uint16_t &Key, ShiftState Shift) override;
	void CharInput(std::uint16_t Code) override;

protected:
	// Typed-byte handling; `letter` wraps with the letter rule.
	void TypeByte(std::uint8_t Code, bool letter);
	void LetterRewrap(std::string Text, std::int32_t Mode);
	// The caret's display line, or an empty text past the last one.
	std::string CaretLine() const;

private:
	void WrapInto(std::string Text, std::int32_t Mode, bool letter);
	void AfterWrap();
	bool IsFull() const;
	void CaretToNextRow();
	void FitColumn();
	// Emoticon-aware width of the step left from the caret (Left and Backspace).
	std::int32_t StepLeftWidth(std::int32_t w) const;
	void BackspaceKey();
	void DeleteKey();
	bool LeftKey();
	bool RightKey();
	void UpKey();
	void DownKey();
	void ReturnKey();
	// The common end of a handled key: the scroll bar follows, then OnKeyDown.
	void KeyDone(std::uint16_t &Key);
};

class TLetterMemo : public TJarvo_Memo {
public:
	using TJarvo_Memo::TJarvo_Memo;

	void KeyDown(std::uint16_t &Key, ShiftState Shift) override;
	void CharInput(std::uint16_t Code) override;
};

} // namespace orvel
