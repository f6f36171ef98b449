// Desktop form controls: their state, the events they raise and the user's actions
// (platform layer).
#include "platform/Forms.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/FormsWebText.h"
#include "platform/System.h"

namespace orvel::platform {

namespace {

// Cuts UTF-8 text to at most `limit` characters.
void CutToCharacters(std::string &text, std::size_t limit)
{
	// A limit of 0 means no limit, as in FormEdit::MaxLength, so the text stays whole.
	if (limit == 0) return;
	std::size_t characters = 0;
	for (std::size_t i = 0; i < text.size(); ++i) {
		// Only lead bytes are counted, so the cut lands in front of a whole character. With limit
		// 2 and the bytes 61 C3 A9 62, the counter reaches 2 at C3, A9 is skipped, and at 62 the
		// text is resized to 3 bytes.
		if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue; // continuation byte
		if (characters == limit) {
			text.resize(i);
			return;
		}
		++characters;
	}
}

// Empty lines between breaks are kept, but a break at the very end adds no further line:
// "a\r\n\r\nb" gives "a", "" and "b", while "a\n" gives just "a". Empty text gives no lines.
std::vector<std::string> SplitFormLines(std::string_view text)
{
	std::vector<std::string> lines;
	std::string line;
	for (std::size_t i = 0; i < text.size(); ++i) {
		const char c = text[i];
		if (c == '\r' || c == '\n') {
			lines.push_back(std::move(line));
			// The string was moved from and its content is unspecified, so it is emptied before it
			// collects the next line.
			line.clear();
			if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
			continue;
		}
		line += c;
	}
	if (!line.empty()) lines.push_back(std::move(line));
	return lines;
}

// Cell returns a reference, so its answer for positions outside the grid must be an object that
// outlives the call.
const std::string EmptyCellText;

} // namespace

// ---- FormControl

FormControl::FormControl(DesktopForm &form, ControlKind kind, std::string name, FormControl *parent)
    : form_(form)
    , kind_(kind)
    , name_(std::move(name))
    , parent_(parent)
{
}

bool FormControl::Usable() const
{
	for (const FormControl *c = this; c != nullptr; c = c->parent_) {
		if (!c->visible_ || !c->enabled_) return false;
		// Relies on a tab sheet's parent being a page control. The check applies at every level,
		// so a control nested in a group box on a hidden page is not usable either.
		if (c->kind_ == ControlKind::TabSheet && c->parent_ != nullptr
		    && static_cast<const FormPageControl *>(c->parent_)->ActivePage() != c)
			return false;
	}
	return true;
}

void FormControl::NoteChange() { form_.NoteChange(); }

void FormControl::RaiseClick()
{
	// Calling an empty std::function throws, so each event is tested before it runs.
	if (OnClick) OnClick(*this);
}

void FormControl::RaiseChange()
{
	if (OnChange) OnChange(*this);
}

void FormControl::PressClick()
{
	// Goes through the virtual UserClick, so a check box toggles, a radio button becomes checked
	// and a button passes on its modal result, each raising the click event from there.
	if (Usable()) UserClick();
}

void FormControl::PressDoubleClick()
{
	if (Usable() && OnDoubleClick) OnDoubleClick(*this);
}

void FormControl::PressKeyDown(FormKey key)
{
	if (Usable() && OnKeyDown) OnKeyDown(*this, key);
}

void FormControl::PressKeyUp(FormKey key)
{
	if (Usable() && OnKeyUp) OnKeyUp(*this, key);
}

// ---- Buttons and boxes

void FormButton::UserClick()
{
	// The result goes to the form before the click event, which may change it again
	// (or even destroy the form).
	if (result_ != ModalResult::None) Form().SetResult(result_);
	RaiseClick();
}

void FormCheckBox::SetChecked(bool checked)
{
	if (checked == checked_) return;
	// The new state is stored before the event, so the handler reads it, and setting the same
	// state again from the handler returns early instead of recursing.
	checked_ = checked;
	NoteChange();
	RaiseClick();
}

void FormRadioButton::SetChecked(bool checked)
{
	if (checked == checked_) return;
	checked_ = checked;
	NoteChange();
	// Siblings are cleared directly rather than through SetChecked, so only the newly checked
	// button raises a click. Unchecking a button by call raises no event and may leave the group
	// with none checked.
	if (checked) {
		const std::vector<FormControl *> &siblings = Parent() != nullptr ? Parent()->Children() : Form().TopControls();
		for (FormControl *sibling : siblings)
			if (sibling != this && sibling->Kind() == ControlKind::RadioButton)
				static_cast<FormRadioButton *>(sibling)->checked_ = false;
		RaiseClick();
	}
}

// ---- Text controls

void FormEdit::SetText(std::string text)
{
	// Cut before comparing: with limit 3 and "abc" stored, setting "abcd" changes nothing and
	// raises no event.
	CutToCharacters(text, maxLength_);
	if (text == text_) return;
	text_ = std::move(text);
	NoteChange();
	RaiseChange();
}

void FormEdit::TypeText(std::string text)
{
	if (Usable() && !readOnly_) SetText(std::move(text));
}

std::string FormMemo::Text() const
{
	std::string text;
	for (std::size_t i = 0; i < lines_.size(); ++i) {
		if (i > 0) text += '\n';
		text += lines_[i];
	}
	return text;
}

void FormMemo::SetText(std::string_view text)
{
	std::vector<std::string> lines = SplitFormLines(text);
	// Split lines are compared, not raw text, so a text differing only in its kind of line break
	// counts as unchanged.
	if (lines == lines_) return;
	lines_ = std::move(lines);
	++revision_;
	NoteChange();
	RaiseChange();
}

void FormMemo::AddLine(std::string line)
{
	lines_.push_back(std::move(line));
	++revision_;
	NoteChange();
	RaiseChange();
}

void FormMemo::Clear()
{
	if (lines_.empty()) return;
	lines_.clear();
	++revision_;
	NoteChange();
	RaiseChange();
}

void FormMemo::TypeText(std::string_view text)
{
	if (Usable() && !readOnly_) SetText(text);
}

// ---- Combo box

void FormComboBox::SetItems(std::vector<std::string> items)
{
	Update(items_, std::move(items));
	// The text is kept when the list is replaced, so the index is looked up again from it and
	// becomes -1 when no item matches. No change event runs.
	itemIndex_ = -1;
	for (std::size_t i = 0; i < items_.size(); ++i)
		if (items_[i] == text_) itemIndex_ = static_cast<int>(i);
}

void FormComboBox::AddItem(std::string item)
{
	items_.push_back(std::move(item));
	NoteChange();
}

void FormComboBox::SetItemIndex(int index)
{
	if (index < 0 || index >= static_cast<int>(items_.size())) {
		Update(itemIndex_, -1);
		// A list-only box can show nothing but an item, so its text goes with the selection; an
		// editable box keeps what was typed.
		if (listOnly_) Update(text_, std::string());
		return;
	}
	Update(itemIndex_, index);
	Update(text_, items_[static_cast<std::size_t>(index)]);
}

void FormComboBox::SetText(std::string text)
{
	Update(text_, std::move(text));
	const auto it = std::find(items_.begin(), items_.end(), text_);
	itemIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void FormComboBox::SelectItem(int index)
{
	if (!Usable() || index < 0 || index >= static_cast<int>(items_.size())) return;
	// Worked out before SetItemIndex overwrites both values. The index is compared too, so moving
	// between two items with equal text still raises the change event.
	const bool changed = items_[static_cast<std::size_t>(index)] != text_ || index != itemIndex_;
	SetItemIndex(index);
	if (changed) RaiseChange();
}

void FormComboBox::TypeText(std::string text)
{
	if (!Usable() || listOnly_ || text == text_) return;
	SetText(std::move(text));
	RaiseChange();
}

// ---- String grid

FormStringGrid::FormStringGrid(DesktopForm &form, std::string name, FormControl *parent)
    : FormControl(form, KindOf, std::move(name), parent)
{
	cells_.assign(static_cast<std::size_t>(colCount_), std::vector<std::string>(static_cast<std::size_t>(rowCount_)));
}

void FormStringGrid::SetColCount(int count)
{
	colCount_ = std::max(count, 1);
	// Cells are stored by column, so a new column must be created with rowCount_ cells to keep
	// every column equally long.
	cells_.resize(static_cast<std::size_t>(colCount_), std::vector<std::string>(static_cast<std::size_t>(rowCount_)));
	NoteChange();
	// Brings the current cell back inside the grid after a cut.
	SetCurrent(col_, row_);
}

void FormStringGrid::SetRowCount(int count)
{
	rowCount_ = std::max(count, 1);
	for (auto &column : cells_)
		column.resize(static_cast<std::size_t>(rowCount_));
	NoteChange();
	SetCurrent(col_, row_);
}

void FormStringGrid::SetFixed(int cols, int rows)
{
	// At least one column and one row stay unfixed; the counts are never below 1, so the upper
	// bounds are never negative.
	fixedCols_ = std::clamp(cols, 0, colCount_ - 1);
	fixedRows_ = std::clamp(rows, 0, rowCount_ - 1);
	NoteChange();
	SetCurrent(col_, row_);
}

int FormStringGrid::ColWidth(int col) const
{
	if (col >= 0 && col < static_cast<int>(colWidths_.size()) && colWidths_[static_cast<std::size_t>(col)] > 0)
		return colWidths_[static_cast<std::size_t>(col)];
	return defaultColWidth_;
}

void FormStringGrid::SetColWidth(int col, int width)
{
	if (col < 0 || col >= colCount_) return;
	// Skipped columns get width 0, which ColWidth reads as the default: setting column 3 to 80
	// first stores 0, 0, 0, 80, and columns 0 to 2 keep the default width.
	if (colWidths_.size() <= static_cast<std::size_t>(col)) colWidths_.resize(static_cast<std::size_t>(col) + 1, 0);
	Update(colWidths_[static_cast<std::size_t>(col)], width);
}

const std::string &FormStringGrid::Cell(int col, int row) const
{
	if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return EmptyCellText;
	return cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

void FormStringGrid::SetCell(int col, int row, std::string text)
{
	if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
	Update(cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)], std::move(text));
}

void FormStringGrid::SetCurrent(int col, int row)
{
	// The lower bound is limited as well, because std::clamp needs low <= high. With one fixed
	// column in a grid cut to one column, the bounds are 0 and 0 instead of 1 and 0.
	Update(col_, std::clamp(col, std::min(fixedCols_, colCount_ - 1), colCount_ - 1));
	Update(row_, std::clamp(row, std::min(fixedRows_, rowCount_ - 1), rowCount_ - 1));
}

void FormStringGrid::PressCell(int col, int row)
{
	// Headings take no clicks. Unlike SetCurrent, a press raises the click event, even on the cell
	// that is already current.
	if (!Usable() || col < fixedCols_ || row < fixedRows_ || col >= colCount_ || row >= rowCount_) return;
	SetCurrent(col, row);
	RaiseClick();
}

// ---- Tree view

FormTreeView::NodeId FormTreeView::AddNode(NodeId parent, std::string text, std::vector<std::int32_t> data)
{
	// An unknown parent puts the node at the top level.
	if (parent != -1 && NodeAt(parent) == nullptr) parent = -1;
	// An id is the node's index in nodes_. Nodes are not removed singly, so ids hold until
	// ClearNodes, after which they start from 0 again. Adding a node may move the storage, so
	// pointers from NodeAt must not be kept across it.
	const NodeId id = static_cast<NodeId>(nodes_.size());
	nodes_.push_back({ std::move(text), std::move(data), parent, {} });
	if (parent != -1) nodes_[static_cast<std::size_t>(parent)].children.push_back(id);
	NoteChange();
	return id;
}

void FormTreeView::ClearNodes()
{
	nodes_.clear();
	selected_ = -1;
	NoteChange();
}

const FormTreeView::Node *FormTreeView::NodeAt(NodeId id) const
{
	if (id < 0 || id >= static_cast<NodeId>(nodes_.size())) return nullptr;
	return &nodes_[static_cast<std::size_t>(id)];
}

std::vector<FormTreeView::NodeId> FormTreeView::TopNodes() const
{
	std::vector<NodeId> top;
	for (std::size_t i = 0; i < nodes_.size(); ++i)
		if (nodes_[i].parent == -1) top.push_back(static_cast<NodeId>(i));
	return top;
}

void FormTreeView::SetSelected(NodeId id) { Update(selected_, NodeAt(id) != nullptr ? id : -1); }

void FormTreeView::PressNode(NodeId id)
{
	if (!Usable()) return;
	const NodeId before = selected_;
	// An unknown id becomes -1 here, so the comparison below uses the stored selection and not the
	// id passed in.
	SetSelected(id);
	if (selected_ != before) RaiseChange();
	RaiseClick();
}

// ---- Pages

void FormPageControl::SetActivePageIndex(int index)
{
	// An index outside the pages is ignored. No change event runs, and a page with a hidden tab is
	// accepted, unlike in SelectPage.
	if (index >= 0 && index < PageCount()) Update(active_, index);
}

FormControl *FormPageControl::ActivePage() const
{
	// With no pages the index is still 0, so this returns nullptr; the first sheet added is then
	// active without any call.
	if (active_ < 0 || active_ >= PageCount()) return nullptr;
	return Children()[static_cast<std::size_t>(active_)];
}

void FormPageControl::SelectPage(int index)
{
	if (!Usable() || index < 0 || index >= PageCount() || index == active_) return;
	// The cast holds because page controls take only tab sheets as children.
	const auto *page = static_cast<const FormTabSheet *>(Children()[static_cast<std::size_t>(index)]);
	if (!page->TabVisible() || !page->Visible()) return;
	active_ = index;
	NoteChange();
	RaiseChange();
}

int FormTabSheet::PageIndex() const
{
	if (Parent() == nullptr) return -1;
	const auto &pages = Parent()->Children();
	const auto it = std::find(pages.begin(), pages.end(), this);
	return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

// ---- Up-down

void FormUpDown::SetRange(int min, int max)
{
	// Bounds given in reverse are swapped, so the clamp in SetPosition is always valid; the
	// position is then pulled into the new range.
	min_ = std::min(min, max);
	max_ = std::max(min, max);
	SetPosition(position_);
}

void FormUpDown::SetPosition(int position) { Update(position_, std::clamp(position, min_, max_)); }

void FormUpDown::PressArrow(bool up)
{
	if (!Usable()) return;
	int next = position_ + (up ? 1 : -1);
	// With range 0 to 3 and position 3, an up press gives 4, which becomes 0 when wrapping and 3
	// otherwise. The arrow event runs in both cases, even if the position stayed put.
	if (next > max_) next = wrap_ ? min_ : max_;
	if (next < min_) next = wrap_ ? max_ : min_;
	SetPosition(next);
	if (OnArrow) OnArrow(*this, up);
}

// ---- Web view

void FormWebView::Navigate(std::string address)
{
	address_ = std::move(address);
	if (IsWebAddress(address_)) {
		// A web address is not fetched; the view shows the address and a notice.
		pageText_ = address_ + "\n\nThis page opens in your web browser.";
		NoteChange();
		return;
	}
	const std::optional<std::string> page = TryReadGameFile(address_);
	pageText_ = page ? WebPageText(*page) : "The page " + address_ + " could not be found.";
	NoteChange();
}

bool FormWebView::CanOpenInBrowser() const { return IsWebAddress(address_); }

// Evaluated left to right, so OpenUrl is reached only for a usable control holding a web address.
bool FormWebView::PressOpenInBrowser() { return Usable() && CanOpenInBrowser() && OpenUrl(address_); }

} // namespace orvel::platform
