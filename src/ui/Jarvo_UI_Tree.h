// The tree list and the record list (window and widget subsystem). Both draw their rows
// from one line record, TTreeNodeRec: five pictures and five texts placed in a row.
// TZello_TreeList is a foldable tree of TZello_TreeLine (two levels shown) with a hover
// bar and an attached scroll bar; TStructTreeList is the city-building windows' tree.
// TZello_ImgListItem is a text list that keeps one record and one check flag per line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

struct TNodePicture {
	std::int32_t PicIndex = -1;
	std::int32_t PicWidth = 0, PicHeight = 0;
	std::int32_t BoxWidth = 0, BoxHeight = 0;
	std::int32_t X = 0, Y = 0;
	std::uint8_t HAlign = 0; // 2 right, 3 centre, else left
	std::uint8_t VAlign = 0; // 2 bottom, 3 centre, else top
	std::uint8_t Number = 0;
	bool ShowNumber = false;
	bool Visible = true;
	TRect SrcRect; // all zero: the whole picture unscaled
	TRect DestRect; // offsets added to the aligned position
};

// A short string of at most 66 bytes; longer texts are cut when a record is stored.
inline constexpr std::size_t NodeTextMax = 66;

struct TNodeText {
	std::string Text;
	std::int32_t X = 0, Y = 0;
	std::int32_t BoxWidth = 0, BoxHeight = 0; // BoxWidth is also the wrapping width
	std::uint8_t HAlign = 0, VAlign = 0;
	bool Visible = true;
	TColor Color = 0;
};

struct TTreeNodeRec {
	std::array<TNodePicture, 5> Pictures; // numbered 1 to 5 in the layouts
	std::array<TNodeText, 5> Texts;
	std::uint8_t Shown = 1;
	std::uint8_t Marked = 0;
};

// Clears a record: all zero, shown, every picture -1 and visible, every text visible.
bool InitTreeNodeRec(TTreeNodeRec &Rec);
// Cuts every text of a record to the short-string length.
void ClampTreeNodeRec(TTreeNodeRec &Rec);
// Draws a record at a row origin; MarkPicture (when not -1 and the record is Marked) goes
// over each picture drawn.
void DrawTreeNodeRec(const TTreeNodeRec &Rec, std::int32_t X, std::int32_t Y, std::int32_t MarkPicture = -1);

class TZello_TreeLine {
public:
	using TLineEvent = std::function<void(TZello_TreeLine &)>;

	explicit TZello_TreeLine(TZello_TreeList *AOwner);
	virtual ~TZello_TreeLine() = default;
	TZello_TreeLine(const TZello_TreeLine &) = delete;
	TZello_TreeLine &operator=(const TZello_TreeLine &) = delete;

	TLineEvent OnLineClick;
	TZello_TreeList *Owner = nullptr;
	std::string LineName; // at most 20 characters
	bool ShownLine = true;
	std::int32_t PosX = 0, PosY = 0;
	std::int32_t RowHeight = 0, RowGap = 0;
	TTreeNodeRec Record;
	bool Expanded = false;

	// Position 0 appends; a position beyond the last + 1 is refused (0). 1-based.
	virtual std::int32_t AddChild(const TTreeNodeRec &ARecord, std::int32_t Position = 0);
	// Position 0 is the last child; outside 1 .. last is refused.
	virtual bool DeleteChild(std::int32_t Position = 0);
	virtual TZello_TreeLine *GetSelf() { return this; }
	virtual void DrawAt(std::int32_t X, std::int32_t Y, const TTreeNodeRec &ARecord);

	// The number of real children (the index of the last).
	std::int32_t LastIndex() const { return static_cast<std::int32_t>(Children.size()); }
	// Child 1 .. LastIndex, or nullptr.
	TZello_TreeLine *Child(std::int32_t Position) const;
	void ToggleExpand() { Expanded = !Expanded; }
	void Expand() { Expanded = true; }
	void Collapse() { Expanded = false; }
	void SetRowMetrics(std::int32_t ARowHeight, std::int32_t ARowGap)
	{
		RowHeight = ARowHeight;
		RowGap = ARowGap;
	}
	TPoint GetOwnerPos() const;
	// Picture 1 is the fold icon of a line with children.
	void UpdateFoldIcon();

private:
	std::vector<std::unique_ptr<TZello_TreeLine>> Children;
};

class TZello_TreeList : public TJarvo_Component {
public:
	explicit TZello_TreeList(TJarvo_GrBasic *AParent = nullptr);
	~TZello_TreeList() override;

	std::int32_t TopLine = 1;
	std::uint8_t VisibleRows = 0;
	std::int32_t SelectedIndex = 0;
	std::uint8_t HoverRow = 0;
	std::int32_t RowHeight = 0, RowWidth = 0, RowGap = 0;
	TJarvo_ScrollButton *ScrollBar = nullptr; // not owned
	std::int32_t SelectPicture = -1;
	std::unique_ptr<TZello_TreeLine> Root;
	TColor SelectColor = 0xF0CAA6;
	bool ShowSelection = true;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Click() override;
	bool ShowHoverInfo() override;

	virtual void PageUp();
	virtual void PageDown();
	virtual void ScrollUp();
	virtual void ScrollDown();
	virtual void ScrollHome() { TopLine = 1; }
	virtual void ScrollEnd();

	void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight,
	    std::int32_t ARowHeight, std::int32_t ARowGap);
	void SetScrollBar(TJarvo_ScrollButton *Bar);
	void SetSelectPicture(std::string_view APicName, std::uint8_t Unused = 255);
	// Level 1: a top-level line at I1; 2: under top-level line I1 at I2; 3: under line I2
	// of top-level line I1 at I3. Positions 0 append. The new position, 0 when refused.
	std::int32_t AddNode(
	    const TTreeNodeRec &ARecord, std::int32_t Level, std::int32_t I1 = 0, std::int32_t I2 = 0, std::int32_t I3 = 0);
	bool Clear();
	std::uint32_t VisibleLineCount() const;
	// The line shown as number N (from 1), or nullptr.
	TZello_TreeLine *GetLineByVisibleIndex(std::int32_t N) const;
	TZello_TreeLine *GetSelectedLine() const;

private:
	std::int32_t Count() const { return static_cast<std::int32_t>(VisibleLineCount()); }
	void SyncBar();
};

// The building tree list of the city-building windows: its hover shows no pop-up.
class TStructTreeList : public TZello_TreeList {
public:
	using TZello_TreeList::TZello_TreeList;
	bool ShowHoverInfo() override { return true; }
};

class TZello_ImgListItem : public TJarvo_SelectText {
public:
	explicit TZello_ImgListItem(TJarvo_GrBasic *AParent = nullptr);

	std::vector<TTreeNodeRec> Records; // one per line
	std::vector<bool> Flags; // one per line
	std::uint8_t Mode = 0; // 0 plain, 1 clicks flip flags, 2 flags shown only
	std::int32_t MarkPicture = -1;

	void Draw() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	// Adds a line and appends a blank record and a cleared flag. Lines added by the text
	// list's own AddItem get none, so the records of later lines no longer match them.
	virtual void AddRecordItem(std::string_view Text, std::string_view BmpName = {}, std::string_view AData = {});
	// The line before Index, and a record and flag there: the record keeps the bytes of the
	// one that moves up, shown again, with its pictures unset and every part visible.
	bool Insert(
	    std::string_view Text, std::int32_t Index, std::string_view BmpName = {}, std::string_view AData = {}) override;
	// The line, and the record and flag that a line there had.
	void Delete(std::int32_t Index) override;
	void Clear() override;
	// Copies a record into entry Index; false for an empty list, more than 256 lines, an
	// index not below the count, or a line that has no record.
	bool SetRecord(const TTreeNodeRec &ARecord, std::int32_t Index);
	void SetMode(std::uint8_t AMode);
	TPoint GetItemPos(std::int32_t Index) const;
};

} // namespace orvel
