// The single-line editor TJarvo_Editor and its chat-bar form TEditor (window and widget
// subsystem). A framed panel that keeps a byte string of single-byte and Big5 two-byte
// characters, shows the part that fits beside an optional caption with a blinking
// caret, and edits it from typed bytes (one per character event, a two-byte character
// assembled from its two bytes) and editing keys. Characters pass a filter mode, a
// maximum length in bytes and the identity rules of a few fields; a password field shows
// one star per byte. Nothing ever splits a two-byte character.
//
// A window reads the text from `Text` (and its length from `TextLength`) and sets it
// with SetText; OnEnter, OnChange and the other events report to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Button.h"

namespace orvel {

class TJarvo_Editor : public TJarvo_panel {
public:
	explicit TJarvo_Editor(TJarvo_GrBasic *AParent = nullptr);

	// ---- Fields (windows read and set them directly).
	std::uint32_t BlinkTime = 0; // frame time of the last caret blink toggle
	bool CaretVisible = false;
	std::uint8_t Alignment = 0; // 0 left, 2 right
	std::uint8_t FontSize = 0; // 0, 1 or 2
	std::string Text;
	std::string StarText;
	std::int32_t TextLength = 0;
	std::int32_t TextX = 0; // left alignment: the text's start; right: its end (parent coordinates)
	std::int32_t TextY = 0;
	std::int32_t MaxLength = 0;
	bool MaxLengthOn = false;
	std::int32_t VisibleChars = 0; // width of the text window in bytes
	bool LeadBytePending = false;
	std::string PendingChar;
	std::uint8_t CharFilter = 0; // 0 any, 1 digits, 2 letters and digits, 3 as 2 plus two-byte characters
	std::int32_t CaretPicture = -1;
	TNotifyEvent OnEnter; // Return
	TNotifyEvent OnTab; // Tab released
	TNotifyEvent OnChange; // a character inserted, or a Backspace character typed
	TNotifyEvent OnPageUp;
	TNotifyEvent OnPageDown;
	bool PasswordMode = false;
	std::int32_t CharWidth = 8;
	std::int32_t CharHeight = 15;
	bool SwallowNextChar = false; // the character after Ctrl+V is dropped
	bool PasteAllowed = false;
	std::int32_t CaretPos = 0; // bytes before the caret
	std::int32_t CaretColumn = 0; // caret column inside the text window
	bool InsertMode = true;
	bool ReadOnly = false;
	std::uint8_t TextStyle = 0;

	// ---- Operations.
	// Sets the text without filters or limits and puts the caret at the end.
	void SetText(std::string_view Value);
	void Clear();
	void Refresh() { UpdateCaret(); }
	void RefreshText() { UpdateCaret(); }
	void SetAlignment(std::uint8_t Value);
	// Stores the size and its character cell; the layout is not recomputed.
	void SetFontSize(std::uint8_t Value);
	// 1 or more: enforced; 0: off; a negative value leaves the switch as it was.
	void SetMaxLength(std::int32_t Value);
	void SetCharFilter(std::uint8_t Mode) { CharFilter = Mode; }
	// Recomputes the text window and puts the caret at the start (left alignment) or the
	// end (right alignment).
	void UpdateCaret();
	// One typed byte.
	void KeyPress(std::uint8_t Code);

	void Setup(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
	    std::int32_t AHeight, bool AUseSrcRect = false, std::int32_t ASrcX = 0, std::int32_t ASrcY = 0,
	    std::int32_t ASrcW = 0, std::int32_t ASrcH = 0) override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void KeyDown(std::uint16_t &Key, ShiftState Shift) override;
	void KeyUp(std::uint16_t &Key, ShiftState Shift) override;
	void CharInput(std::uint16_t Ch) override { KeyPress(static_cast<std::uint8_t>(Ch)); }

	// ---- What is drawn (also read by tests).
	// The bytes of the text window, emoticon codes blanked in a chat bar's editor.
	std::string WindowText() const;
	// The caret's x in the parent's coordinates.
	std::int32_t CaretX() const;

protected:
	bool IsChatBar() const;
	void DrawEditorText(std::int32_t X, std::int32_t Y, TColor Color, TColor Color2, std::string_view S) const;

private:
	std::int32_t ScrollColumnBack() const;
	std::int32_t ScrollColumnForward() const;
	std::int32_t HomeColumn() const;
	std::int32_t EndColumn() const;
	bool RightAligned() const { return Alignment == 2; }
	void Paste();
	void BackspaceKey();
	void LeftKey();
	void RightKey();
	void DeleteKey();
	void EndKey();
	void HomeKey();
	// Moves the column left by w, scrolling back when the caret would leave the window.
	void ColumnBack(std::int32_t w);
	bool RefuseByFilter(std::uint8_t &Code);
	void SyncLength();
	void InsertPending();
};

// The editor of the chat input bars: its hint goes to the surface of the window that
// hosts it, and it takes no right-button events.
class TEditor : public TJarvo_Editor {
public:
	using TJarvo_Editor::TJarvo_Editor;

	void DrawHint() override;
	void RightMouseUp(ShiftState, std::int32_t, std::int32_t) override { }
};

// A window's text box set up without a picture: the pixel hit test would never hit it (there
// is no picture to ask), so a click would miss it and the typing would go elsewhere. It is
// hit by its rectangle instead; a box with a picture keeps the pixel test.
void HitByRectWithoutPicture(TJarvo_Editor &e);

} // namespace orvel
