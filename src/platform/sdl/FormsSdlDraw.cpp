// Drawing desktop form controls with Dear ImGui at their form positions; the user's
// actions become calls on the controls once the frame is done (SDL back end).
#include "platform/sdl/FormsSdlImGui.h"

#include <imgui_stdlib.h>

#include <algorithm>

namespace orvel::platform::sdl {

namespace {

// Memos longer than this are shown as a list, not as an edit box, to keep frames quick.
constexpr std::size_t FormMemoEditLimit = 2000;

// Declared ahead because drawing recurses: a container's body calls DrawFormChildren, which comes
// back here for each child, so nesting in the form becomes nesting of ImGui regions, IDs and
// styles.
void DrawFormControl(FormWindow &w, FormControl &control);

// Negative sizes are raised to 0, since ImGui reads a negative size as a distance from the far
// edge: a width of -5 gives 0, not a region ending 5 pixels short of its parent.
ImVec2 FormControlSize(const FormControl &control)
{
	return ImVec2(static_cast<float>(std::max(control.Bounds().width, 0)), static_cast<float>(std::max(control.Bounds().height, 0)));
}

// Queues a user action on a control for after the frame; it also takes the keyboard focus.
template <class Action>
void LaterOnControl(FormWindow &w, FormControl &control, Action action)
{
	// The closure keeps references to the window and the control, not copies, so both must still
	// exist when the queue is run. Focus is set before the action, so the action already finds
	// this control focused.
	w.actions.push_back([&w, &control, action] {
		w.focus = &control;
		action();
	});
}

void DrawFormChildren(FormWindow &w, const FormControl &container)
{
	for (FormControl *child : container.Children())
		DrawFormControl(w, *child);
}

// A region whose children are placed relative to its corner.
bool BeginFormRegion(const FormControl &control, bool border, ImGuiWindowFlags flags = 0)
{
	// The fixed label is unique only because DrawFormControl has pushed the control's address as
	// an ID. Callers must call EndChild() whatever this returns: ImGui opens the child even when
	// it reports nothing visible.
	return ImGui::BeginChild("##region", FormControlSize(control), border, flags);
}

// The read-only or long form of a memo. The clipper submits just the lines in view, so the cost of
// a frame does not grow with the length of the text.
void DrawFormMemoList(FormWindow &w, const FormMemo &memo)
{
	const ImGuiWindowFlags flags = memo.HorizontalScroll() ? ImGuiWindowFlags_HorizontalScrollbar : 0;
	if (BeginFormRegion(memo, true, flags)) {
		auto &state = w.controlState[&memo];
		// Any change of revision counts, not only added lines.
		const bool grew = state.memoRevision != memo.Revision();
		// Must be read before the lines are submitted, while the scroll range is still that of the
		// last frame. With a range of 300, a scroll of 299.5 counts as the bottom and 290 does
		// not, so a user who has scrolled up is left there. On the first frame both values are 0,
		// so a memo opens at its end.
		const bool atBottom = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f;
		ImGuiListClipper clipper;
		clipper.Begin(static_cast<int>(memo.Lines().size()));
		while (clipper.Step())
			for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
				const std::string &line = memo.Lines()[static_cast<std::size_t>(i)];
				// Only lines that scroll into view are noted, so a long log does not load the font
				// with characters nobody has seen.
				NoteFormGlyphs(w, line);
				ImGui::TextUnformatted(line.c_str(), line.c_str() + line.size());
			}
		if (grew && atBottom)
			ImGui::SetScrollHereY(1.0f); // follow new lines, as a log does
		state.memoRevision = memo.Revision();
	}
	ImGui::EndChild();
}

void DrawFormMemo(FormWindow &w, FormMemo &memo)
{
	// A memo of 2000 lines still gets the edit box; one of 2001 gets the list and cannot be typed
	// into.
	if (memo.ReadOnly() || memo.Lines().size() > FormMemoEditLimit) {
		DrawFormMemoList(w, memo);
		return;
	}
	auto &state = w.controlState[&memo];
	// Joining the lines into one string is done only when the revision has moved, not on each
	// frame.
	if (state.memoRevision != memo.Revision()) {
		state.memoText = memo.Text();
		state.memoRevision = memo.Revision();
	}
	NoteFormGlyphs(w, state.memoText);
	if (ImGui::InputTextMultiline("##memo", &state.memoText, FormControlSize(memo)))
		LaterOnControl(w, memo, [&memo, text = state.memoText] { memo.TypeText(text); });
}

// Works on a fresh copy of the control's text each frame. ImGui edits the copy, and the control
// learns of it through TypeText() after the frame, so whatever the control then holds is what the
// next frame shows.
void DrawFormEdit(FormWindow &w, FormEdit &edit)
{
	std::string text = edit.Text();
	NoteFormGlyphs(w, text);
	ImGui::SetNextItemWidth(static_cast<float>(edit.Bounds().width));
	const ImGuiInputTextFlags flags = edit.ReadOnly() ? ImGuiInputTextFlags_ReadOnly : 0;
	if (ImGui::InputText("##edit", &text, flags))
		LaterOnControl(w, edit, [&edit, text] { edit.TypeText(text); });
	// A click that also changed the text in the same frame is queued second, so TypeText() runs
	// before PressClick().
	if (ImGui::IsItemClicked())
		LaterOnControl(w, edit, [&edit] { edit.PressClick(); });
}

// A list-only combo is a single ImGui combo across the full width. An editable one is made of two
// items side by side, a text box and a bare arrow button that opens the same list.
void DrawFormCombo(FormWindow &w, FormComboBox &combo)
{
	NoteFormGlyphs(w, combo.Text());
	const float width = static_cast<float>(combo.Bounds().width);
	const float arrow = ImGui::GetFrameHeight();
	ImGuiComboFlags flags = 0;
	if (combo.ListOnly()) {
		ImGui::SetNextItemWidth(width);
	} else {
		std::string text = combo.Text();
		// The arrow button is as wide as a frame is high, so the two parts fill the bounds: a
		// width of 120 and a frame height of 22 leave 98 for the text. The lower limit keeps a
		// very narrow combo from getting a zero or negative width.
		ImGui::SetNextItemWidth(std::max(width - arrow, arrow));
		if (ImGui::InputText("##text", &text))
			LaterOnControl(w, combo, [&combo, text] { combo.TypeText(text); });
		ImGui::SameLine(0.0f, 0.0f);
		flags = ImGuiComboFlags_NoPreview;
	}
	if (ImGui::BeginCombo("##list", combo.Text().c_str(), flags)) {
		const auto &items = combo.Items();
		for (std::size_t i = 0; i < items.size(); ++i) {
			NoteFormGlyphs(w, items[i]);
			// The index makes the ID, so items with equal text stay separate choices.
			ImGui::PushID(static_cast<int>(i));
			if (ImGui::Selectable(items[i].c_str(), static_cast<int>(i) == combo.ItemIndex()))
				LaterOnControl(w, combo, [&combo, i] { combo.SelectItem(static_cast<int>(i)); });
			ImGui::PopID();
		}
		ImGui::EndCombo();
	}
}

// Draws one row, fixed or not. Cells in fixed rows or columns are plain text and take no clicks;
// the others are selectables that report their column and row.
void DrawFormGridRow(FormWindow &w, FormStringGrid &grid, int row)
{
	ImGui::TableNextRow(0, static_cast<float>(grid.RowHeight()));
	if (row < grid.FixedRows())
		ImGui::TableSetBgColor(ImGuiTableBgTarget_RowBg0, ImGui::GetColorU32(ImGuiCol_TableHeaderBg));
	for (int col = 0; col < grid.ColCount(); ++col) {
		ImGui::TableSetColumnIndex(col);
		const std::string &text = grid.Cell(col, row);
		NoteFormGlyphs(w, text);
		if (row < grid.FixedRows() || col < grid.FixedCols()) {
			ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
			continue;
		}
		const bool selected = row == grid.Row() && (grid.RowSelect() || col == grid.Col());
		// Numbers the cells row by row, so each has its own ID even where texts repeat: with 5
		// columns, column 3 of row 2 is 13.
		ImGui::PushID(row * grid.ColCount() + col);
		// When whole rows are selected, the first cell after the fixed columns carries a highlight
		// that spans the row.
		const ImGuiSelectableFlags flags = grid.RowSelect() && col == grid.FixedCols() ? ImGuiSelectableFlags_SpanAllColumns : 0;
		// An empty label would give the item the same ID as its enclosing scope, so an empty cell
		// uses a blank.
		if (ImGui::Selectable(text.empty() ? " " : text.c_str(), selected, flags, ImVec2(0, static_cast<float>(grid.RowHeight()) - 4)))
			LaterOnControl(w, grid, [&grid, col, row] { grid.PressCell(col, row); });
		// A selectable reports its click on release, but a double click is seen on the second
		// press. The grid therefore gets PressCell(), PressDoubleClick(), then PressCell() again.
		if (ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left))
			LaterOnControl(w, grid, [&grid] { grid.PressDoubleClick(); });
		ImGui::PopID();
	}
}

void DrawFormGrid(FormWindow &w, FormStringGrid &grid)
{
	const ImGuiTableFlags flags = ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollX | ImGuiTableFlags_ScrollY
	    | ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_Resizable;
	// EndTable() may be called only when BeginTable() succeeded, unlike EndChild(), hence the
	// early return.
	if (!ImGui::BeginTable("##grid", std::clamp(grid.ColCount(), 1, 64), flags, FormControlSize(grid)))
		return;
	// Has to come before the first row. At most 8 rows and 8 columns stay in place; fixed ones
	// past that keep their heading look but scroll with the rest.
	ImGui::TableSetupScrollFreeze(std::min(grid.FixedCols(), 8), std::min(grid.FixedRows(), 8));
	for (int col = 0; col < std::min(grid.ColCount(), 64); ++col)
		ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, static_cast<float>(grid.ColWidth(col)));
	// Fixed rows stay outside the clipper, because frozen rows must be submitted on each frame
	// however far the grid is scrolled.
	for (int row = 0; row < grid.FixedRows(); ++row)
		DrawFormGridRow(w, grid, row);
	ImGuiListClipper clipper;
	// The clipper counts only the scrolling rows, and the loop adds the fixed ones back: with 1000
	// rows of which 1 is fixed it counts 999, and its item 0 is row 1. It relies on the rows being
	// equally high.
	clipper.Begin(grid.RowCount() - grid.FixedRows(), static_cast<float>(grid.RowHeight()));
	while (clipper.Step())
		for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i)
			DrawFormGridRow(w, grid, grid.FixedRows() + i);
	ImGui::EndTable();
}

// Draws a node and, if it is open, its children. The id must name an existing node, as the pointer
// is used unchecked; it stays good through the recursion because handlers that might alter the
// tree wait until after the frame.
void DrawFormTreeNode(FormWindow &w, FormTreeView &tree, FormTreeView::NodeId id)
{
	const FormTreeView::Node *node = tree.NodeAt(id);
	NoteFormGlyphs(w, node->text);
	ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
	// ImGui reports a leaf as open, but with this flag pushes nothing for it. TreePop() below is
	// therefore tied to having children; popping for a leaf would unbalance the ID stack.
	if (node->children.empty())
		flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
	if (tree.Selected() == id)
		flags |= ImGuiTreeNodeFlags_Selected;
	// The ID comes from the node's number, not its text, so equal texts do not clash and a renamed
	// node keeps its open state. Adding 1 keeps node 0 from becoming a null pointer.
	const bool open = ImGui::TreeNodeEx(reinterpret_cast<void *>(static_cast<std::intptr_t>(id) + 1), flags, "%s", node->text.c_str());
	// A click on the arrow only opens or closes the node and does not select it.
	if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen())
		LaterOnControl(w, tree, [&tree, id] { tree.PressNode(id); });
	// Both this and the click above fire on the second press, so PressNode() is queued first and
	// the double click acts on the node under the mouse.
	if (ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left))
		LaterOnControl(w, tree, [&tree] { tree.PressDoubleClick(); });
	if (open && !node->children.empty()) {
		for (FormTreeView::NodeId child : node->children)
			DrawFormTreeNode(w, tree, child);
		ImGui::TreePop();
	}
}

// Keeps two ideas of the current page in step: the control's active page and the tab ImGui has
// selected. A change by the program is pushed to the tab bar; a change by the user is queued as
// SelectPage().
void DrawFormPages(FormWindow &w, FormPageControl &pages)
{
	if (!BeginFormRegion(pages, false, ImGuiWindowFlags_NoScrollbar)) {
		ImGui::EndChild();
		return;
	}
	auto &state = w.controlState[&pages];
	const int active = pages.ActivePageIndex();
	const bool programChanged = state.shownPage != active;
	const FormControl *activePage = pages.ActivePage();
	// If the active page has no visible tab, the bar selects some other one by itself. That must
	// not be taken for the user's choice.
	const bool activeTabShown = activePage != nullptr && static_cast<const FormTabSheet *>(activePage)->TabVisible();
	int shown = -1;
	if (ImGui::BeginTabBar("##tabs")) {
		for (int i = 0; i < pages.PageCount(); ++i) {
			const auto &page = static_cast<const FormTabSheet &>(*pages.Children()[static_cast<std::size_t>(i)]);
			if (!page.Visible() || !page.TabVisible())
				continue;
			NoteFormGlyphs(w, page.Caption());
			ImGui::PushID(i);
			const ImGuiTabItemFlags flags = programChanged && i == active ? ImGuiTabItemFlags_SetSelected : 0;
			if (ImGui::BeginTabItem(page.Caption().c_str(), nullptr, flags)) {
				shown = i;
				ImGui::EndTabItem();
			}
			ImGui::PopID();
		}
		ImGui::EndTabBar();
	}
	state.shownPage = active;
	// ImGui applies a requested tab only on the next frame. If the program goes from page 0 to 2,
	// this frame still reports 0 as shown, and without the programChanged test SelectPage(0) would
	// undo the change.
	if (!programChanged && activeTabShown && shown >= 0 && shown != active)
		LaterOnControl(w, pages, [&pages, shown] { pages.SelectPage(shown); });
	// The contents follow the control, not the tab bar, so after a click on a tab the new page
	// appears once SelectPage() has run.
	if (activePage != nullptr) {
		ImGui::PushID("sheet");
		if (ImGui::BeginChild("##sheet", ImVec2(0, 0), false))
			DrawFormChildren(w, *activePage);
		ImGui::EndChild();
		ImGui::PopID();
	}
	ImGui::EndChild();
}

// Frame and caption are painted straight into the parent's draw list, which leaves the cursor
// where it was. The region for the children then starts at the group's outer corner, so their
// positions count from there and not from below the caption.
void DrawFormGroup(FormWindow &w, FormGroupBox &group)
{
	const ImVec2 corner = ImGui::GetCursorScreenPos();
	const ImVec2 size = FormControlSize(group);
	const float captionMiddle = ImGui::GetTextLineHeight() / 2.0f;
	ImDrawList *draw = ImGui::GetWindowDrawList();
	// The top edge runs through the middle of the caption: with a text line of 16 pixels it lies 8
	// below the corner.
	draw->AddRect(ImVec2(corner.x, corner.y + captionMiddle), ImVec2(corner.x + size.x, corner.y + size.y), ImGui::GetColorU32(ImGuiCol_Border));
	if (!group.Caption().empty()) {
		NoteFormGlyphs(w, group.Caption());
		const ImVec2 text(corner.x + 8.0f, corner.y);
		const ImVec2 extent = ImGui::CalcTextSize(group.Caption().c_str());
		// Painted in the window's background colour to break the frame line behind the caption, so
		// it has to come after the frame and before the text.
		draw->AddRectFilled(ImVec2(text.x - 2.0f, text.y), ImVec2(text.x + extent.x + 2.0f, text.y + extent.y), ImGui::GetColorU32(ImGuiCol_WindowBg));
		draw->AddText(text, ImGui::GetColorU32(ImGuiCol_Text), group.Caption().c_str());
	}
	if (BeginFormRegion(group, false, ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar))
		DrawFormChildren(w, group);
	ImGui::EndChild();
}

void DrawFormUpDown(FormWindow &w, FormUpDown &updown)
{
	const ImVec2 start = ImGui::GetCursorPos();
	if (ImGui::ArrowButton("##up", ImGuiDir_Up))
		LaterOnControl(w, updown, [&updown] { updown.PressArrow(true); });
	// Set by hand because ImGui would leave its item spacing between the two arrows.
	ImGui::SetCursorPos(ImVec2(start.x, start.y + ImGui::GetFrameHeight()));
	if (ImGui::ArrowButton("##down", ImGuiDir_Down))
		LaterOnControl(w, updown, [&updown] { updown.PressArrow(false); });
}

void DrawFormWebView(FormWindow &w, FormWebView &web)
{
	if (BeginFormRegion(web, true)) {
		if (web.CanOpenInBrowser() && ImGui::Button("Open in your web browser"))
			LaterOnControl(w, web, [&web] { web.PressOpenInBrowser(); });
		NoteFormGlyphs(w, web.PageText());
		// Passed as an argument, not as the format, so percent signs in the page are shown as they
		// are.
		ImGui::TextWrapped("%s", web.PageText().c_str());
	}
	ImGui::EndChild();
}

// Picks the drawing by Kind() and casts without a check, so a control's kind must match its class.
// A new kind needs a case here, or it draws nothing.
void DrawFormControlBody(FormWindow &w, FormControl &control)
{
	const ImVec2 size = FormControlSize(control);
	switch (control.Kind()) {
	case ControlKind::Label:
		NoteFormGlyphs(w, control.Caption());
		ImGui::TextUnformatted(control.Caption().c_str());
		if (ImGui::IsItemClicked())
			LaterOnControl(w, control, [&control] { control.PressClick(); });
		break;
	case ControlKind::Button:
		NoteFormGlyphs(w, control.Caption());
		if (ImGui::Button(control.Caption().c_str(), size))
			LaterOnControl(w, control, [&control] { control.PressClick(); });
		break;
	case ControlKind::CheckBox: {
		NoteFormGlyphs(w, control.Caption());
		// ImGui flips only this local copy. The control changes its own state in PressClick(), and
		// the next frame reads it back.
		bool checked = static_cast<FormCheckBox &>(control).Checked();
		if (ImGui::Checkbox(control.Caption().c_str(), &checked))
			LaterOnControl(w, control, [&control] { control.PressClick(); });
		break;
	}
	case ControlKind::RadioButton:
		NoteFormGlyphs(w, control.Caption());
		if (ImGui::RadioButton(control.Caption().c_str(), static_cast<FormRadioButton &>(control).Checked()))
			LaterOnControl(w, control, [&control] { control.PressClick(); });
		break;
	case ControlKind::Edit: DrawFormEdit(w, static_cast<FormEdit &>(control)); break;
	case ControlKind::Memo: DrawFormMemo(w, static_cast<FormMemo &>(control)); break;
	case ControlKind::ComboBox: DrawFormCombo(w, static_cast<FormComboBox &>(control)); break;
	case ControlKind::StringGrid: DrawFormGrid(w, static_cast<FormStringGrid &>(control)); break;
	case ControlKind::TreeView: {
		auto &tree = static_cast<FormTreeView &>(control);
		if (BeginFormRegion(tree, true))
			for (FormTreeView::NodeId id : tree.TopNodes())
				DrawFormTreeNode(w, tree, id);
		ImGui::EndChild();
		break;
	}
	case ControlKind::PageControl: DrawFormPages(w, static_cast<FormPageControl &>(control)); break;
	case ControlKind::TabSheet: break; // drawn by its page control
	case ControlKind::GroupBox: DrawFormGroup(w, static_cast<FormGroupBox &>(control)); break;
	case ControlKind::UpDown: DrawFormUpDown(w, static_cast<FormUpDown &>(control)); break;
	case ControlKind::WebView: DrawFormWebView(w, static_cast<FormWebView &>(control)); break;
	}
}

// Takes 0xRRGGBB and makes it fully opaque: 0xFF8000 becomes 1.0, 0.502, 0.0.
ImVec4 FormTextColour(std::uint32_t rgb)
{
	return ImVec4(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
	    static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f);
}

void DrawFormControl(FormWindow &w, FormControl &control)
{
	if (!control.Visible())
		return;
	// The address keeps fixed labels such as "##edit" apart between controls.
	ImGui::PushID(&control);
	ImGui::SetCursorPos(ImVec2(static_cast<float>(control.Bounds().left), static_cast<float>(control.Bounds().top)));
	// Disabling nests: inside a disabled container a child stays disabled even if its own
	// Enabled() is true.
	ImGui::BeginDisabled(!control.Enabled());
	// A colour of 0 means none of its own: the control takes the colour in force, which inside a
	// coloured container is the container's.
	const bool coloured = control.TextColour() != 0;
	if (coloured)
		ImGui::PushStyleColor(ImGuiCol_Text, FormTextColour(control.TextColour()));
	DrawFormControlBody(w, control);
	if (coloured)
		ImGui::PopStyleColor();
	ImGui::EndDisabled();
	// ImGui normally reports disabled items as not hovered; the flag lets them show their hints
	// too.
	if (!control.Hint().empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
		NoteFormGlyphs(w, control.Hint());
		ImGui::SetTooltip("%s", control.Hint().c_str());
	}
	ImGui::PopID();
}

} // namespace

// Covers the whole display with one bare ImGui window at 0,0, so form positions are also positions
// in the desktop window. The window's context must be current and a frame begun.
void DrawFormControls(FormWindow &w)
{
	const ImGuiIO &io = ImGui::GetIO();
	ImGui::SetNextWindowPos(ImVec2(0, 0));
	ImGui::SetNextWindowSize(io.DisplaySize);
	ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
	ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
	constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings
	    | ImGuiWindowFlags_NoBringToFrontOnFocus;
	if (ImGui::Begin("##form", nullptr, flags))
		for (FormControl *control : w.form->TopControls())
			DrawFormControl(w, *control);
	// Needed whatever Begin() returned, and the two style pushes must be popped before the frame
	// ends.
	ImGui::End();
	ImGui::PopStyleVar(2);
}

} // namespace orvel::platform::sdl
