// The competition ranking window.
#include "features/housing/RankListForm.h"

#include <string>

#include "features/housing/HousingHost.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the shared rank lists as two scrolling columns and holds no ranking data of its own. The
// constructor attaches a small view to the lists object, which refills the right-hand list through
// that view's Clear and AddRow whenever ShowRankCategory runs. A click on a category stores its
// 1-based number in the lists' Shown and asks for that category again. The destructor detaches the
// view, so the lists object must outlive the form.
TRankListForm *RankListForm = nullptr;

namespace {

constexpr std::int32_t kListTop = 44, kListHeight = 240, kRowHeight = 20;
constexpr std::int32_t kCategoryLeft = 16, kCategoryWidth = 200;
constexpr std::int32_t kEntryLeft = 244, kEntryWidth = 232, kNameColumn = 120;
constexpr TColor kTitleColour = 0xFFFFFF, kHeadColour = 0x9CF7FF;

void PlaceList(TJarvo_SelectText &list, std::int32_t left, std::int32_t width)
{
	list.SetBounds(left, kListTop, width, kListHeight);
	list.LineHeight = kRowHeight;
	list.MinLineHeight = kRowHeight;
	list.FontColor = 0xFFFFFF;
}

} // namespace

void TRankEntryList::DrawLineText(std::int32_t Index, std::int32_t x, std::int32_t y)
{
	const TListLine &line = Lines[static_cast<std::size_t>(Index)];
	DrawRowText(x, y, line.Color, line.Text);
	DrawRowText(x + SecondColumn, y, line.Color, line.Data);
}

void TRankListForm::EntryView::Clear() { List->Clear(); }

// The list takes no empty text: a nameless entry keeps its row with a blank.
void TRankListForm::EntryView::AddRow(std::string_view name, std::string_view server)
{
	List->AddItem(name.empty() ? std::string_view(" ") : name, {}, server);
}

TRankListForm::TRankListForm(TRankLists &lists)
    : lists_(lists)
{
	ClassText = "TRankListForm";
	Setup("form_module_1", 150, 140, 500, 300, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	Visible = false;
	Dockable = false;
	CloseSmall = HousingButton(this, "Btn_Close_s_1", Width - 22, 5, 17, 17);
	CloseSmall->OnMouseUp = [this] { Hide(); };
	CategoryList = new TJarvo_SelectText(this);
	PlaceList(*CategoryList, kCategoryLeft, kCategoryWidth);
	CategoryList->ShowMark = true;
	CategoryList->OnSelect = [this](std::int32_t row) { ChooseCategory(row); };
	EntryList = new TRankEntryList(this);
	PlaceList(*EntryList, kEntryLeft, kEntryWidth);
	EntryList->SecondColumn = kNameColumn;
	EntryList->HighlightRow = false;
	// The list pointer is captured by value because the click handlers run long after this
	// helper's parameters are gone. The down arrow ends level with the list's bottom edge: 44 +
	// 240 - 17 = 267.
	const auto arrows = [this](TJarvo_SelectText *list, std::int32_t x, TJarvo_FixedButton *&up, TJarvo_FixedButton *&down) {
		up = HousingButton(this, "Btn_ArrowUp_3", x, kListTop, 17, 17);
		up->OnMouseUp = [list] { list->ScrollUp(); };
		down = HousingButton(this, "Btn_ArrowDn_3", x, kListTop + kListHeight - 17, 17, 17);
		down->OnMouseUp = [list] { list->ScrollDown(); };
	};
	arrows(CategoryList, kCategoryLeft + kCategoryWidth + 4, CategoryUp, CategoryDown);
	arrows(EntryList, kEntryLeft + kEntryWidth + 2, EntryUp, EntryDown);
	// The view needs its list before it is attached, since Clear and AddRow use the pointer
	// without a check.
	view_.List = EntryList;
	lists_.View = &view_;
}

TRankListForm::~TRankListForm()
{
	// Detaches only its own view, so one that another form has attached since then stays in place.
	if (lists_.View == &view_) lists_.View = nullptr;
	if (RankListForm == this) RankListForm = nullptr;
}

void TRankListForm::FillCategories()
{
	// The rebuild would lose the player's scroll position, so it is read before Clear and put back
	// once the rows exist again.
	const std::int32_t top = CategoryList->TopIndex;
	CategoryList->Clear();
	for (const RankCategory &c : lists_.Categories)
		CategoryList->AddItem(c.Name);
	CategoryList->SetTopIndex(top);
	// Shown counts from 1 and rows from 0: Shown 3 marks row 2, and 0 (none chosen) gives -1,
	// which is no row.
	CategoryList->MarkedLine = static_cast<std::int16_t>(static_cast<std::int32_t>(lists_.Shown) - 1);
}

void TRankListForm::Show()
{
	FillCategories();
	// Leaves the entries untouched while Shown is 0, because the lists object ignores numbers
	// below 1.
	lists_.ShowRankCategory(lists_.Shown);
	TJarvo_Form::Show();
}

void TRankListForm::ListArrived()
{
	// The list that changed was already put in when it is the one shown.
	FillCategories();
	// Show fills the categories and the entries again, so a window already open only gets its
	// categories renewed.
	if (!Visible) Show();
}

void TRankListForm::ChooseCategory(std::int32_t row)
{
	if (row < 0 || static_cast<std::size_t>(row) >= lists_.Categories.size()) return;
	lists_.Shown = static_cast<std::size_t>(row) + 1;
	CategoryList->MarkedLine = static_cast<std::int16_t>(row);
	// Starts the new category at its first entry instead of where the previous one was scrolled
	// to.
	EntryList->SetTopIndex(0);
	lists_.ShowRankCategory(lists_.Shown);
}

void TRankListForm::Draw()
{
	TJarvo_Form::Draw();
	if (!Visible) return;
	const TPoint at = GetScreenPos();
	UiTextLine(at.X + 20, at.Y + 8, 2, kTitleColour, 0, "Rankings");
	UiTextLine(at.X + kEntryLeft + 2, at.Y + kListTop - 18, 2, kHeadColour, 0, "Name");
	UiTextLine(at.X + kEntryLeft + 2 + kNameColumn, at.Y + kListTop - 18, 2, kHeadColour, 0, "Server");
}

} // namespace orvel
