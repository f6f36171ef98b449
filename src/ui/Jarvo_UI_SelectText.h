// The text list TJarvo_SelectText (window and widget subsystem): a scrolling list of
// lines, each with a text, a colour, a one-byte tag, an optional picture and a data
// string. The row under the pointer is highlighted; releases, clicks, double clicks,
// right clicks and moves report the absolute line index through index events; one line
// can carry a mark; a row with a picture can be dragged out; the list scrolls by wheel,
// keys and an attached scroll bar, whose position it takes back in every paint pass.
//
// A line's parts live in one record, so they cannot fall out of step; descendants that
// keep arrays of their own per line keep them in step through the Line* hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

struct TListLine {
	std::string Text;
	std::uint8_t LineTag = 0;
	TColor Color = 0;
	std::int32_t Picture = -1; // picture-cache index, -1 none
	std::string Data;
};

// Lists of other windows that draw differently (set by the window that owns the list).
enum class TSelectTextKind : std::uint8_t {
	Plain,
	DialogueChoice, // the choice lists of the dialogue boxes: rows of 24, big glyphs
	AccountDropDown, // the account combo box's drop-down: hover bar 3 pixels narrower
};

// The mark "(Event)" the instance-creation window's rows put after the title of an event
// instance: 8 pixels a byte of Text right of X, at Y (3 below the title's top).
void DrawEventMark(std::int32_t X, std::int32_t Y, std::string_view Text, bool Outline, TColor Color, TColor BackColor);

class TJarvo_SelectText : public TJarvo_Component {
public:
	using TIndexEvent = std::function<void(std::int32_t)>;
	using TSenderEvent = std::function<void(TJarvo_SelectText &)>;

	explicit TJarvo_SelectText(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t ItemIndex = 0;
	std::int32_t CurrentRow = 0;
	std::int32_t TopIndex = 0;
	std::int32_t RowAbovePointer = 0;
	TIndexEvent OnSelect, OnRightClick, OnDblClick, OnClick, OnHover;
	TSenderEvent OnScroll;
	std::int32_t VisibleRows = 0;
	std::int32_t MinLineHeight = 20;
	std::int32_t LineHeight = 20;
	TJarvo_ScrollButton *ScrollBar = nullptr; // not owned
	std::int16_t DragRow = -1;
	bool DragOut = false;
	bool StandardFont = true;
	TColor SelectColor = 0xF0CAA6;
	TColor HoverColor = 0xF0CAA6;
	bool Outline = true;
	bool FrameOnHover = true;
	bool StickyRow = false;
	std::int16_t MarkedLine = -1;
	bool ShowMark = false;
	bool ToggleMark = false;
	std::int32_t RowGap = 0;
	std::int32_t TextOffsetX = 0;
	std::int32_t TextOffsetY = 0;
	std::int32_t PictureOffsetY = 0;
	bool BlendHover = false;
	bool BlendMark = false;
	bool HighlightRow = true;
	bool ShowPictures = true;
	std::int32_t SelectPicture = -1;
	bool AlwaysFrame = false;
	TSelectTextKind ListKind = TSelectTextKind::Plain;

	// ---- Element operations.
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// The row height follows the list kind, shown or not.
	bool PaintsWhileHidden() const override { return true; }
	void Click() override;
	void DblClick() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseWheelDown(ShiftState Shift, TPoint MousePos, bool &Handled) override;
	void MouseWheelUp(ShiftState Shift, TPoint MousePos, bool &Handled) override;
	void KeyDown(std::uint16_t &Key, ShiftState Shift) override;

	// ---- The list's own operations.
	virtual void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight);
	// An empty text adds nothing.
	virtual void AddItem(std::string_view Text, std::string_view BmpName = {}, std::string_view AData = {});
	// The colour is 16 bits wide and stored zero-extended.
	virtual void AddColorItem(
	    std::string_view Text, std::uint16_t Color, std::string_view BmpName = {}, std::string_view AData = {});
	virtual void AddObjectItem(
	    std::string_view Text, std::uint8_t ALineTag, std::string_view BmpName = {}, std::string_view AData = {});
	virtual void Delete(std::int32_t Index);
	// Before Index (0 .. count; count appends); an empty text is inserted too. False when
	// Index is outside 0 .. count.
	virtual bool Insert(
	    std::string_view Text, std::int32_t Index, std::string_view BmpName = {}, std::string_view AData = {});
	virtual void Clear();
	virtual void ScrollUp();
	virtual void ScrollDown();
	virtual void PageUp();
	virtual void PageDown();

	std::int32_t GetCount() const { return static_cast<std::int32_t>(Lines.size()); }
	// The line's parts; empty (or -1, 0) for an index outside the list.
	std::string GetItem(std::int32_t Index) const;
	std::string GetData(std::int32_t Index) const;
	std::int32_t GetPicture(std::int32_t Index) const;
	TColor GetLineColor(std::int32_t Index) const;
	std::uint8_t GetLineTag(std::int32_t Index) const;
	// Every text followed by CR LF.
	std::string GetText() const;
	std::int32_t IndexOf(std::string_view Text) const;
	// The line of the current row, at most count - 1; -1 (and ItemIndex -1) without one.
	std::int32_t GetSelectedIndex();
	// How many leading bytes of Text, at most MaxBytes, can be cut without splitting a
	// double-byte character.
	static std::int32_t GetCutLength(std::string_view Text, std::int32_t MaxBytes);

	void SetTopIndex(std::int32_t Value);
	void ScrollTo(std::int32_t Index);
	void ScrollToEnd();
	void ScrollToTop();
	void SetItemIndex(std::int32_t Index);
	void SetScrollBar(TJarvo_ScrollButton *Bar);
	void SetHeight(std::int32_t AHeight);
	void SetLineHeight(std::int32_t Value);
	void SetLineColor(std::int32_t Index, std::uint16_t Color);
	void SetAllColors(std::uint16_t Color);
	void SetSelectPicture(std::string_view Name, bool Flag = false);
	// Replaces the lines by those of Text (split at CR, LF or CR LF) in FontColor.
	void SetText(std::string_view Text);

	const std::vector<TListLine> &GetLines() const { return Lines; }

protected:
	std::vector<TListLine> Lines;

	// Per-line arrays of descendants follow these.
	virtual void LineInserted(std::int32_t) { }
	virtual void LineDeleted(std::int32_t) { }
	virtual void LinesCleared() { }

	std::int32_t Pitch() const { return LineHeight + RowGap; }
	bool LineExists(std::int32_t Index) const { return Index >= 0 && Index < GetCount(); }
	// Whether the element under the pointer is this list.
	bool UnderPointer() const;
	TJarvo_HInputDevice *Router() const;
	void AppendLine(TListLine line);
	void SyncBarMax();
	void MoveBar();
	// The hover and mark bars' fill: the select picture, a half blend or a solid fill.
	void FillBar(const UiSurface &s, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, bool blend) const;
	void DrawRowText(std::int32_t x, std::int32_t y, TColor color, std::string_view text) const;
	// The text of line Index drawn at its row's text position.
	virtual void DrawLineText(std::int32_t Index, std::int32_t x, std::int32_t y);
	// The element's own picture over the rows.
	virtual void DrawElementPicture();

	TJarvo_HInputDevice *paintInput_ = nullptr;

private:
	void StartDragOut(std::int32_t sel, std::int32_t X, std::int32_t Y);
};

} // namespace orvel
