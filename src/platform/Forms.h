// Desktop forms (platform layer): separate windows with standard controls, such as the
// agreement, launcher, web, monitor, tuning and game-master windows. A form is a model
// of named controls with events; a presenter shows it. The headless presenter shows
// nothing, so tests set control values and press buttons through the same calls the
// screen's presenter makes (the Press/Type/Select... operations below).
//
// Texts are UTF-8 (desktop text); game text held as Big5 bytes is converted by the
// caller (platform/TextCodec.h). Positions are in pixels inside the parent control.
// Events follow the windowing library the forms came from: setting an edit's or a
// memo's text runs its change event, setting a check box runs its click event; a
// combo box, grid, tree or page control runs events only for the user's actions.
// Every change of what a form shows is counted (DesktopForm::Revision), so a presenter
// draws a form again only when something changed.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/NameTable.h"
#include "platform/Keys.h"

namespace orvel::platform {

enum class ControlKind : std::uint8_t {
	Label,
	Edit,
	Memo,
	Button,
	CheckBox,
	RadioButton,
	ComboBox,
	StringGrid,
	TreeView,
	PageControl,
	TabSheet,
	GroupBox,
	UpDown,
	WebView,
};

struct FormRect {
	int left = 0;
	int top = 0;
	int width = 0;
	int height = 0;
	friend bool operator==(const FormRect &, const FormRect &) = default;
};

// The windowing library's modal results, with its numbers.
enum class ModalResult : int { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct FormKey {
	std::uint16_t key = 0; // virtual-key code (platform/Keys.h)
	ShiftState shift = 0; // ssShift, ssCtrl, ssAlt
};

class DesktopForm;

// ---- The control base ---------------------------------------------------------------

class FormControl {
public:
	virtual ~FormControl() = default;
	FormControl(const FormControl &) = delete;
	FormControl &operator=(const FormControl &) = delete;

	const std::string &Name() const { return name_; }
	ControlKind Kind() const { return kind_; }
	DesktopForm &Form() const { return form_; }
	FormControl *Parent() const { return parent_; }
	const std::vector<FormControl *> &Children() const { return children_; }

	const std::string &Caption() const { return caption_; }
	void SetCaption(std::string caption) { Update(caption_, std::move(caption)); }
	const FormRect &Bounds() const { return bounds_; }
	void SetBounds(FormRect bounds) { Update(bounds_, bounds); }
	bool Visible() const { return visible_; }
	void SetVisible(bool visible) { Update(visible_, visible); }
	bool Enabled() const { return enabled_; }
	void SetEnabled(bool enabled) { Update(enabled_, enabled); }
	// Shown and usable: this control and every parent are visible and enabled (a
	// control on a page that is not the active one is not showing).
	bool Usable() const;
	std::int32_t Tag() const { return tag_; }
	void SetTag(std::int32_t tag) { tag_ = tag; }
	const std::string &Hint() const { return hint_; }
	void SetHint(std::string hint) { Update(hint_, std::move(hint)); }
	// Text colour as 0x00RRGGBB (0 = the default) and bold type.
	std::uint32_t TextColour() const { return textColour_; }
	void SetTextColour(std::uint32_t rgb) { Update(textColour_, rgb); }
	bool Bold() const { return bold_; }
	void SetBold(bool bold) { Update(bold_, bold); }

	// Events; each receives the control that raised it.
	std::function<void(FormControl &)> OnClick;
	std::function<void(FormControl &)> OnDoubleClick;
	std::function<void(FormControl &)> OnChange;
	std::function<void(FormControl &, const FormKey &)> OnKeyDown;
	std::function<void(FormControl &, const FormKey &)> OnKeyUp;

	// The user's actions, for the presenters and for tests. Nothing happens while the
	// control is not usable.
	void PressClick();
	void PressDoubleClick();
	void PressKeyDown(FormKey key);
	void PressKeyUp(FormKey key);

protected:
	FormControl(DesktopForm &form, ControlKind kind, std::string name, FormControl *parent);
	void RaiseClick();
	void RaiseChange();
	virtual void UserClick() { RaiseClick(); }
	// Counts a change of what the control shows on its form.
	void NoteChange();
	// Stores a shown value; counts a change only when it differs.
	template <class T, class V> void Update(T &field, V &&value)
	{
		if (field == value) return;
		field = std::forward<V>(value);
		NoteChange();
	}

private:
	friend class DesktopForm;

	DesktopForm &form_;
	ControlKind kind_;
	std::string name_;
	FormControl *parent_;
	std::vector<FormControl *> children_;
	std::string caption_;
	FormRect bounds_;
	bool visible_ = true;
	bool enabled_ = true;
	std::int32_t tag_ = 0;
	std::string hint_;
	std::uint32_t textColour_ = 0;
	bool bold_ = false;
};

// ---- Controls -----------------------------------------------------------------------

class FormLabel final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::Label;
	FormLabel(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
};

// A push button; one with a modal result ends the form's modal run with it.
class FormButton final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::Button;
	FormButton(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	ModalResult Result() const { return result_; }
	void SetResult(ModalResult result) { result_ = result; }

private:
	void UserClick() override;
	ModalResult result_ = ModalResult::None;
};

// One line of text.
class FormEdit final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::Edit;
	FormEdit(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	const std::string &Text() const { return text_; }
	// Runs the change event when the text changes. Longer text than the limit is cut
	// (at a character boundary).
	void SetText(std::string text);
	// Characters allowed, 0 for no limit.
	std::size_t MaxLength() const { return maxLength_; }
	void SetMaxLength(std::size_t length) { maxLength_ = length; }
	bool ReadOnly() const { return readOnly_; }
	void SetReadOnly(bool readOnly) { Update(readOnly_, readOnly); }
	// The user types: replaces the text unless read-only.
	void TypeText(std::string text);

private:
	std::string text_;
	std::size_t maxLength_ = 0;
	bool readOnly_ = false;
};

// Lines of text with optional scroll bars.
class FormMemo final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::Memo;
	FormMemo(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	const std::vector<std::string> &Lines() const { return lines_; }
	// The lines joined with line feeds.
	std::string Text() const;
	// Splits at line breaks (CR LF, LF or CR); runs the change event.
	void SetText(std::string_view text);
	void AddLine(std::string line);
	void Clear();
	bool ReadOnly() const { return readOnly_; }
	void SetReadOnly(bool readOnly) { Update(readOnly_, readOnly); }
	bool HorizontalScroll() const { return hScroll_; }
	bool VerticalScroll() const { return vScroll_; }
	void SetScrollBars(bool horizontal, bool vertical)
	{
		Update(hScroll_, horizontal);
		Update(vScroll_, vertical);
	}
	void TypeText(std::string_view text);
	// Counts the changes of the lines, so a presenter can tell when to copy them again.
	std::uint64_t Revision() const { return revision_; }

private:
	std::vector<std::string> lines_;
	std::uint64_t revision_ = 0;
	bool readOnly_ = false;
	bool hScroll_ = false;
	bool vScroll_ = false;
};

class FormCheckBox final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::CheckBox;
	FormCheckBox(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	bool Checked() const { return checked_; }
	// Runs the click event when the state changes.
	void SetChecked(bool checked);

private:
	void UserClick() override { SetChecked(!checked_); }
	bool checked_ = false;
};

// Radio buttons with the same parent form one group: checking one clears the others.
class FormRadioButton final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::RadioButton;
	FormRadioButton(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	bool Checked() const { return checked_; }
	void SetChecked(bool checked);

private:
	void UserClick() override { SetChecked(true); }
	bool checked_ = false;
};

class FormComboBox final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::ComboBox;
	FormComboBox(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	const std::vector<std::string> &Items() const { return items_; }
	void SetItems(std::vector<std::string> items);
	void AddItem(std::string item);
	// -1 when the text is not one of the items.
	int ItemIndex() const { return itemIndex_; }
	void SetItemIndex(int index);
	const std::string &Text() const { return text_; }
	void SetText(std::string text);
	// A list-only box takes no typed text.
	bool ListOnly() const { return listOnly_; }
	void SetListOnly(bool listOnly) { Update(listOnly_, listOnly); }
	// The user picks an item or types; the change event runs when the text changes.
	void SelectItem(int index);
	void TypeText(std::string text);

private:
	std::vector<std::string> items_;
	int itemIndex_ = -1;
	std::string text_;
	bool listOnly_ = false;
};

// A grid of text cells addressed (column, row) from 0; fixed rows and columns are the
// headings drawn apart.
class FormStringGrid final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::StringGrid;
	FormStringGrid(DesktopForm &form, std::string name, FormControl *parent);
	int ColCount() const { return colCount_; }
	int RowCount() const { return rowCount_; }
	// Growing keeps the cells; shrinking drops the cut ones.
	void SetColCount(int count);
	void SetRowCount(int count);
	int FixedRows() const { return fixedRows_; }
	int FixedCols() const { return fixedCols_; }
	void SetFixed(int cols, int rows);
	int ColWidth(int col) const;
	void SetColWidth(int col, int width);
	int DefaultColWidth() const { return defaultColWidth_; }
	void SetDefaultColWidth(int width) { Update(defaultColWidth_, width); }
	int RowHeight() const { return rowHeight_; }
	void SetRowHeight(int height) { Update(rowHeight_, height); }
	bool RowSelect() const { return rowSelect_; }
	void SetRowSelect(bool rowSelect) { Update(rowSelect_, rowSelect); }
	// Empty outside the grid.
	const std::string &Cell(int col, int row) const;
	// Ignored outside the grid.
	void SetCell(int col, int row, std::string text);
	int Row() const { return row_; }
	int Col() const { return col_; }
	// Moves the current cell (kept inside the grid).
	void SetCurrent(int col, int row);
	// The user clicks a cell: it becomes current, then the click event runs.
	void PressCell(int col, int row);

private:
	int colCount_ = 5;
	int rowCount_ = 5;
	int fixedCols_ = 1;
	int fixedRows_ = 1;
	int defaultColWidth_ = 64;
	int rowHeight_ = 24;
	bool rowSelect_ = false;
	std::vector<int> colWidths_;
	std::vector<std::vector<std::string>> cells_; // [col][row]
	int col_ = 1;
	int row_ = 1;
};

// A tree of text nodes, each with a few integers of its own (a destination, an id).
class FormTreeView final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::TreeView;
	using NodeId = int; // -1 = none
	struct Node {
		std::string text;
		std::vector<std::int32_t> data;
		NodeId parent = -1;
		std::vector<NodeId> children;
	};
	FormTreeView(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	// Adds a node under `parent` (-1 for the top level) and returns its id.
	NodeId AddNode(NodeId parent, std::string text, std::vector<std::int32_t> data = {});
	void ClearNodes();
	const Node *NodeAt(NodeId id) const;
	std::vector<NodeId> TopNodes() const;
	NodeId Selected() const { return selected_; }
	void SetSelected(NodeId id);
	// The user clicks a node (or empty space, -1): it becomes the selection, the
	// change event runs when the selection changed, then the click event.
	void PressNode(NodeId id);

private:
	std::vector<Node> nodes_;
	NodeId selected_ = -1;
};

// Pages of controls with tabs; the pages are its TabSheet children.
class FormPageControl final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::PageControl;
	FormPageControl(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	int PageCount() const { return static_cast<int>(Children().size()); }
	int ActivePageIndex() const { return active_; }
	void SetActivePageIndex(int index);
	FormControl *ActivePage() const;
	// The user picks a tab (only a visible one); the change event runs when the page changed.
	void SelectPage(int index);

private:
	int active_ = 0;
};

class FormTabSheet final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::TabSheet;
	FormTabSheet(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	// A page whose tab is hidden cannot be picked by the user, but may be made active.
	bool TabVisible() const { return tabVisible_; }
	void SetTabVisible(bool visible) { Update(tabVisible_, visible); }
	int PageIndex() const;

private:
	bool tabVisible_ = true;
};

class FormGroupBox final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::GroupBox;
	FormGroupBox(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
};

// A pair of arrow buttons moving a position between a minimum and a maximum.
class FormUpDown final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::UpDown;
	FormUpDown(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	int Min() const { return min_; }
	int Max() const { return max_; }
	void SetRange(int min, int max);
	int Position() const { return position_; }
	void SetPosition(int position);
	bool Wrap() const { return wrap_; }
	void SetWrap(bool wrap) { wrap_ = wrap; }
	// Runs after an arrow moved the position; `up` tells which arrow.
	std::function<void(FormUpDown &, bool up)> OnArrow;
	void PressArrow(bool up);

private:
	int min_ = 0;
	int max_ = 100;
	int position_ = 0;
	bool wrap_ = false;
};

// Stands where a web browser was: it shows a page's text and, for a web address, offers
// to open the page in the user's browser.
class FormWebView final : public FormControl {
public:
	static constexpr ControlKind KindOf = ControlKind::WebView;
	FormWebView(DesktopForm &form, std::string name, FormControl *parent)
	    : FormControl(form, KindOf, std::move(name), parent)
	{
	}
	// A web address, or a game-folder file name (an HTML page shown as its text).
	void Navigate(std::string address);
	const std::string &Address() const { return address_; }
	const std::string &PageText() const { return pageText_; }
	// True when the address can be opened in the user's browser.
	bool CanOpenInBrowser() const;
	// The user asks for the page in the browser; false when refused or not started.
	bool PressOpenInBrowser();

private:
	std::string address_;
	std::string pageText_;
};

// ---- The form -----------------------------------------------------------------------

class FormPresenter;

class DesktopForm {
public:
	explicit DesktopForm(std::string name, std::string caption = {});
	~DesktopForm();
	DesktopForm(const DesktopForm &) = delete;
	DesktopForm &operator=(const DesktopForm &) = delete;

	const std::string &Name() const { return name_; }
	const std::string &Caption() const { return caption_; }
	void SetCaption(std::string caption);
	// The client area on the desktop.
	const FormRect &Bounds() const { return bounds_; }
	void SetBounds(FormRect bounds);
	bool StayOnTop() const { return stayOnTop_; }
	void SetStayOnTop(bool onTop) { stayOnTop_ = onTop; }
	// A single border: the user cannot resize the window.
	bool FixedSize() const { return fixedSize_; }
	void SetFixedSize(bool fixed) { fixedSize_ = fixed; }
	// Without it the window's close button does nothing; other ways of closing work.
	bool CloseButtonEnabled() const { return closeButton_; }
	void SetCloseButtonEnabled(bool enabled) { closeButton_ = enabled; }

	// Adds a control by kind and name under `parent` (nullptr: the form itself). Names
	// are unique in a form: adding a taken name returns the control already there when
	// it is of the same kind. Page controls hold only tab sheets.
	template <class T> T &Add(std::string name, FormControl *parent = nullptr)
	{
		return static_cast<T &>(AddControl(T::KindOf, std::move(name), parent));
	}
	FormControl &AddControl(ControlKind kind, std::string name, FormControl *parent = nullptr);
	FormControl *FindControl(std::string_view name) const;
	// The control of that name and kind; nullptr when there is none.
	template <class T> T *Find(std::string_view name) const
	{
		FormControl *control = FindControl(name);
		return control != nullptr && control->Kind() == T::KindOf ? static_cast<T *>(control) : nullptr;
	}
	// Controls placed on the form itself, in the order added (which is the drawing order).
	const std::vector<FormControl *> &TopControls() const { return top_; }

	// ---- Showing.
	bool Visible() const { return visible_; }
	bool Modal() const { return modal_; }
	void Show();
	void Hide();
	// Runs the close event, which may set a modal result; a modal form then ends its
	// run (with Cancel when no result was set). A modeless one is hidden before the event.
	void Close();
	// The user presses the window's close button.
	void PressCloseButton();
	// Shows the form and runs until it is closed or given a modal result; returns it.
	ModalResult ShowModal();
	ModalResult Result() const { return result_; }
	// A modal result other than None ends a modal run.
	void SetResult(ModalResult result) { result_ = result; }

	std::function<void(DesktopForm &)> OnShow;
	std::function<void(DesktopForm &)> OnClose;
	std::function<void(DesktopForm &)> OnResize;

	// The presenter calls this when the user resizes the window.
	void ResizedTo(int width, int height);

	// Counts the changes of what the form shows: its caption and size, showing it, its
	// controls and their values. A presenter draws again when the count moved.
	std::uint64_t Revision() const { return revision_; }
	void NoteChange() { ++revision_; }

private:
	std::string name_;
	std::string caption_;
	FormRect bounds_ { 0, 0, 640, 480 };
	bool stayOnTop_ = false;
	bool fixedSize_ = false;
	bool closeButton_ = true;
	bool visible_ = false;
	bool modal_ = false;
	ModalResult result_ = ModalResult::None;
	std::uint64_t revision_ = 0;
	std::vector<std::unique_ptr<FormControl>> controls_;
	// Each control by its name (kept by the control itself); drawing asks for option boxes
	// by name every frame, in forms of hundreds of controls.
	base::NameTable<FormControl *> byName_;
	std::vector<FormControl *> top_;
};

// Shows forms on a screen; the SDL back end installs one. Without it forms are headless.
class FormPresenter {
public:
	virtual ~FormPresenter() = default;
	virtual void FormShown(DesktopForm &form) = 0;
	virtual void FormHidden(DesktopForm &form) = 0;
	// Runs until the form's Result() is set or the form is hidden.
	virtual void RunModal(DesktopForm &form) = 0;
	// The form is being destroyed; forget it.
	virtual void FormDestroyed(DesktopForm &form) = 0;
};

// Installs a presenter (nullptr restores the headless one); the caller keeps ownership.
void SetFormPresenter(FormPresenter *presenter);

// The headless presenter's modal run: the next queued script plays the user (presses
// buttons, types), then the run ends; with no script the form is closed at once, as if
// nobody were there. Scripts are taken in the order queued.
void QueueHeadlessModalScript(std::function<void(DesktopForm &)> script);
void ClearHeadlessModalScripts();
// A modeless form the headless presenter shows, by name; nullptr when none is shown.
DesktopForm *FindShownHeadlessForm(std::string_view name);

} // namespace orvel::platform
