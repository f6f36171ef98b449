// The stage window's mission page: the main line and the normal missions from the mark
// table and the player's mark flags, their descriptions by stage and the two ways there.
#include "features/travel/Faspo_StageForm.h"
#include "features/travel/Wenki_LookForGroupForm.h"

#include <algorithm>

#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Lists the player's missions in two tabs and sends the requests to walk or teleport to the chosen
// one. Records come from the travel host, and each mission uses an odd record whose even neighbour
// holds the mark that tells it is finished. Show builds the main line, the tab and arrow clicks
// refill a page, and a release on a row stores an index that counts across pages and fills the
// memo. Draw then works out the location text and which of the two travel buttons show, from the
// record selected last. The page is a form of its own laid over the stage window, so its bounds,
// clicks and closing are tied to that window.
TFaspo_Stage_MissionSubForm *Faspo_Stage_MissionSubForm = nullptr;

namespace {

constexpr TColor kMissionWhite = 0xFFFFFF;
// The full-width colon of the location text, as the font's Big5 takes it.
constexpr const char *kWideColon = "\xA1\x47";

TJarvo_FixedButton *PageButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::function<void()> onUp)
{
	auto *b = new TJarvo_FixedButton(owner);
	b->Setup(pic, x, y, w, h);
	b->FocusCandidate = false;
	b->OnMouseUp = std::move(onUp);
	return b;
}

TJarvo_Memo *PageMemo(TJarvo_GrBasic *owner)
{
	auto *m = new TJarvo_Memo(owner);
	m->SetBounds(225, 75, 160, 260);
	m->SetFontColor(kMissionWhite);
	m->ReadOnly = true;
	return m;
}

TFaspo_SelectText *MissionList(TJarvo_GrBasic *owner)
{
	auto *l = new TFaspo_SelectText(owner);
	l->SetBounds(26, 76, 190, 264);
	l->SetLineHeight(21);
	l->RowGap = 6;
	l->TextOffsetX = 22;
	l->TextOffsetY = 2;
	l->SetFontColor(kMissionWhite);
	l->HighlightRow = true;
	return l;
}

// The input device's Y is compared with this sum, so it adds Top over the whole parent chain and
// not just the list's own offset.
std::int32_t AbsTop(const TJarvo_GrBasic &e)
{
	std::int32_t t = 0;
	for (const TJarvo_GrBasic *p = &e; p != nullptr; p = p->Parent)
		t += p->Top;
	return t;
}

} // namespace

// ---- TFaspo_SelectText

TFaspo_SelectText::TFaspo_SelectText(TJarvo_GrBasic *AParent)
    : TJarvo_SelectText(AParent)
{
	ClassText = "TFaspo_SelectText";
	ClearRowIcons();
	Rows.fill(0);
}

// Works from the input device's pointer, not from event coordinates. With a line height of 21 and
// a gap of 6 the pitch is 27, so a pointer 60 below the list's top gives row 2. The result counts
// from the first visible row, and the space below the last item gives -1.
std::int32_t TFaspo_SelectText::RowAtPointer()
{
	const TJarvo_HInputDevice *router = Router();
	if (router == nullptr) return -1;
	// The lower limit of 1 keeps the division below from dividing by zero when the line height and
	// gap add up to nothing.
	const std::int32_t pitch = std::max(1, LineHeight + RowGap);
	const std::int32_t dy = router->Y - AbsTop(*this);
	// Tested before the division, because integer division rounds towards zero: -5 / 27 would be 0
	// and count as the first row.
	if (dy < 0) return -1;
	const std::int32_t row = dy / pitch;
	return row + TopIndex < GetCount() && row < 10 ? row : -1;
}

// A release outside the rows is dropped before the base class sees it, so it changes neither the
// highlight nor the selection.
void TFaspo_SelectText::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	const std::int32_t row = RowAtPointer();
	if (row < 0) return;
	TJarvo_SelectText::MouseUp(Shift, X, Y);
	if (ListMode == 3 && OnRowUp) OnRowUp(row);
}

void TFaspo_SelectText::DblClick()
{
	const std::int32_t row = RowAtPointer();
	if (row < 0) return;
	if (OnRowDblClick) OnRowDblClick(row);
}

// Marks a row without going through OnRowUp. That matters when a page is refilled, since
// RowReleased would take a second call for the same row as a wish to deselect it. An index out of
// range is clamped, and an empty list is left alone.
void TFaspo_SelectText::SelectRow(std::int32_t Row)
{
	if (GetCount() == 0) return;
	const std::int32_t r = std::clamp(Row, 0, GetCount() - 1);
	SetItemIndex(r);
	ScrollTo(r);
	if (OnSelect) OnSelect(r);
}

void TFaspo_SelectText::AddRow(const std::string &text, std::int32_t record, const char *icon)
{
	// Taken before AddItem, so it is the index of the new row. Rows and RowIcons have ten slots
	// and must stay in step with the items, so an eleventh row is dropped whole.
	const std::int32_t row = GetCount();
	if (row >= 10) return;
	AddItem(text);
	Rows[static_cast<std::size_t>(row)] = record;
	RowIcons[static_cast<std::size_t>(row)] = UiPicIndex(icon);
}

// ---- TFaspo_Stage_MissionSubForm

TFaspo_Stage_MissionSubForm::TFaspo_Stage_MissionSubForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TFaspo_Stage_MissionSubForm";
	// The page starts without a size; Show copies the bounds of the stage window.
	Setup("", 0, 0, 0, 0);
	EscapeCloses = false;
	PrevButton = PageButton(this, "Btn_ArrowL_1", 151, 340, 17, 27, [this] { PrevPage(); });
	NextButton = PageButton(this, "Btn_ArrowR_1", 232, 340, 17, 27, [this] { NextPage(); });
	TeleportButton = PageButton(this, "btn_teleport_r2", 316, 394, 56, 25, [this] { TeleportClick(); });
	GuideButton = PageButton(this, "Btn_Guide_2", 260, 394, 56, 25, [this] { GuideClick(); });
	TeleportButton->Visible = false;
	GuideButton->Visible = false;
	MainTab = PageButton(this, "Btn_Main", 21, 51, 66, 22, [this] { MainTabClick(); });
	NormalTab = PageButton(this, "btn_NormalMission", 87, 51, 66, 22, [this] { NormalTabClick(); });
	MainMemo = PageMemo(this);
	NormalMemo = PageMemo(this);
	NormalMemo->Visible = false;
	MainList = MissionList(this);
	NormalList = MissionList(this);
	NormalList->Visible = false;
	for (TFaspo_SelectText *l : { MainList, NormalList }) {
		l->OnRowUp = [this](std::int32_t row) { RowReleased(row); };
		// Sets the index itself instead of relying on the releases of the double click, because a
		// second release on the same row can clear the selection in RowReleased. Row 3 on page 2
		// gives 3 + 10 = 13, and GuideClick then reads that index.
		l->OnRowDblClick = [this, l](std::int32_t row) {
			const std::int32_t idx = row + (ShownPage() - 1) * 10;
			(l == MainList ? MainSelected : NormalSelected) = idx;
			GuideClick();
		};
	}
	MissionFlowButton = PageButton(this, "Btn_MissionFlow", 300, 44, 67, 25, [this] { QuestTreeClick(); });
	MissionFlowButton->SetHint("Quest Tree");
	LookForGroupButton = PageButton(this, "Btn_LFG", 153, 51, 66, 22, [this] { LookForGroupClick(); });
	BuildMainLineTable();
}

TFaspo_Stage_MissionSubForm::~TFaspo_Stage_MissionSubForm()
{
	if (Faspo_Stage_MissionSubForm == this) Faspo_Stage_MissionSubForm = nullptr;
}

// Maps a mission's order to its record number, so MainLine[1] is the first main mission and slot 0
// stays 0. Only odd records are read, since the even ones carry the finish marks. MainLineCount
// counts the records stored but also serves as the last index to read, which relies on orders
// running 1, 2, 3 without gaps or repeats.
void TFaspo_Stage_MissionSubForm::BuildMainLineTable()
{
	MainLine.fill(0);
	MainLineCount = 0;
	TravelHost *host = Travel();
	if (host == nullptr) return;
	const std::int32_t count = host->MarkRecordCount();
	for (std::int32_t i = 1; i <= count; i += 2) {
		const TravelMarkRecord r = host->MarkRecord(i);
		// An order above 100 has no place in the main line: the record is left out.
		if (r.neverListed != 0 || r.order == 0 || r.order > 100) continue;
		MainLine[r.order] = static_cast<std::uint16_t>(i);
		++MainLineCount;
	}
}

// The finish mark sits in the record after the mission's own: mission 5 is passed when the mark of
// record 6 is set.
bool TFaspo_Stage_MissionSubForm::IsPassed(std::int32_t Record) const
{
	TravelHost *host = Travel();
	return host != nullptr && host->MarkSet(host->MarkRecord(Record + 1).markId);
}

// The host reports the state through the reference argument; the count it returns is not needed
// here. Without a host, or for record 0, the answer is false.
bool TFaspo_Stage_MissionSubForm::InProgress(std::int32_t Record) const
{
	TravelHost *host = Travel();
	if (host == nullptr || Record <= 0) return false;
	bool inProgress = false;
	(void)host->MarkListCount(host->MarkRecord(Record).listNo, inProgress);
	return inProgress;
}

// Lists the passed missions of the page and at most one unpassed mission after them, the taken one
// or the next on offer. With 1 to 12 passed and 13 taken, page 2 shows 11, 12 and 13. Clear
// empties only the items, so the icons and records are reset beside it.
void TFaspo_Stage_MissionSubForm::BuildMainPage(bool withCanPass)
{
	TravelHost *host = Travel();
	MainList->Clear();
	MainList->ClearRowIcons();
	MainList->Rows.fill(0);
	if (host == nullptr) return;
	for (std::int32_t k = 1; k <= 10; ++k) {
		const std::int32_t n = (MainPage - 1) * 10 + k;
		// The second test keeps n inside MainLine, whose last slot is 100.
		if (n > MainLineCount || n > 100) break;
		const std::int32_t r = MainLine[static_cast<std::size_t>(n)];
		if (r == 0) continue;
		const std::string name = host->MarkRecord(r).name;
		if (IsPassed(r)) {
			MainList->AddRow(name, r, "icon_pass_2");
			continue;
		}
		if (InProgress(r)) {
			MainList->AddRow(name, r, "icon_nopass_2");
			break;
		}
		// Looks at the table and not at the rows, so the first row of page 2 (n = 11) can depend
		// on mission 10 of page 1. For n = 1 the previous slot holds 0, and IsPassed then reads
		// the mark of record 1.
		if (withCanPass && IsPassed(MainLine[static_cast<std::size_t>(n - 1)])) {
			MainList->AddRow(name, r, "icon_canpass_2");
			break;
		}
	}
}

void TFaspo_Stage_MissionSubForm::CountMainShown()
{
	MainShownCount = 0;
	for (std::int32_t n = 1; n <= MainLineCount && n <= 100; ++n) {
		const std::int32_t r = MainLine[static_cast<std::size_t>(n)];
		if (r == 0) continue;
		if (IsPassed(r)) {
			++MainShownCount;
			continue;
		}
		// Only a taken entry counts besides the passed ones: the offered next one is shown on
		// its page but gives no page of its own.
		if (InProgress(r)) {
			++MainShownCount;
			break;
		}
	}
	// Rounds up: 23 missions give 2 + 1 = 3 pages, 20 give 2, and none give 0.
	MainPageCount = MainShownCount / 10 + (MainShownCount % 10 > 0 ? 1 : 0);
}

// An unpassed mission is listed only while the player stands on its map, so the normal list
// changes as the player travels.
bool TFaspo_Stage_MissionSubForm::IsNormalMissionListed(std::int32_t Record) const
{
	TravelHost *host = Travel();
	return host != nullptr
	    && (IsPassed(Record) || host->MarkRecord(Record).locationMap == host->PlayerFacts().mapNo);
}

// Collects all listed records first, because the page count needs the total before a page can be
// cut out. Page 2 of 14 records takes the entries 10 to 13.
void TFaspo_Stage_MissionSubForm::FillNormalPage()
{
	TravelHost *host = Travel();
	if (host == nullptr || ListKind == 1) return;
	std::vector<std::int32_t> listed;
	const std::int32_t count = host->MarkRecordCount();
	for (std::int32_t i = 1; i <= count; i += 2) {
		const TravelMarkRecord r = host->MarkRecord(i);
		// Order 0 marks a normal mission; the main line uses 1 to 100.
		if (r.neverListed == 0 && r.order == 0 && IsNormalMissionListed(i)) listed.push_back(i);
	}
	const auto total = static_cast<std::int32_t>(listed.size());
	NormalPageCount = total / 10 + (total % 10 != 0 ? 1 : 0);
	if (NormalPage > NormalPageCount) return;
	NormalList->Clear();
	NormalList->ClearRowIcons();
	NormalList->Rows.fill(0);
	for (std::int32_t n = (NormalPage - 1) * 10; n < NormalPage * 10 && n < total; ++n) {
		const std::int32_t r = listed[static_cast<std::size_t>(n)];
		NormalList->AddRow(host->MarkRecord(r).name, r, IsPassed(r) ? "icon_pass_2" : "icon_canpass_2");
	}
}

// Marks the selected row again after a refill if it lies on this page. Index 13 falls within 10 to
// 19, so page 2 marks row 3. An index of -1 is below the range of page 1 and marks nothing.
void TFaspo_Stage_MissionSubForm::ReselectOnPage()
{
	const std::int32_t page = ShownPage(), selected = ShownSelected();
	if (selected >= (page - 1) * 10 && selected < page * 10) Shown().SelectRow(selected % 10);
}

void TFaspo_Stage_MissionSubForm::PrevPage()
{
	// A reference to the page number of the shown list, so the refill below already reads the
	// changed value.
	std::int32_t &page = ShownPage();
	if (page > 1) --page;
	if (ListKind == 1)
		BuildMainPage(false);
	else
		FillNormalPage();
	ReselectOnPage();
}

void TFaspo_Stage_MissionSubForm::NextPage()
{
	std::int32_t &page = ShownPage();
	// With a page count of 0 the number stays at 1.
	if (page < (ListKind == 1 ? MainPageCount : NormalPageCount)) ++page;
	if (ListKind == 1)
		BuildMainPage(true);
	else
		FillNormalPage();
	ReselectOnPage();
}

void TFaspo_Stage_MissionSubForm::Show()
{
	if (Travel() != nullptr && Travel()->InterServer()) return;
	// Follows the stage window when it has moved or changed size. This comes before the early
	// return below, so a repeated Show during a drag still moves the page.
	if (const TFaspo_StageForm *f = Faspo_StageForm)
		if (f->Left != Left || f->Top != Top || f->Width != Width || f->Height != Height)
			Setup("", f->Left, f->Top, f->Width, f->Height);
	TJarvo_Form::Show();
	// The stage window calls Show again on clicks and drags just to raise the page. This return
	// keeps the tab, page and selection through those calls; the window sets the flag to 0 when it
	// wants a fresh list.
	if (MissionListBuilt == 1) return;
	if (MainLineCount == 0) BuildMainLineTable(); // the mark table was not loaded at creation
	NormalList->Visible = false;
	MainList->Visible = true;
	TeleportButton->Visible = false;
	MainTab->Sticky = true;
	NormalTab->Sticky = false;
	ListKind = 1;
	MainMemo->Visible = true;
	NormalMemo->Visible = false;
	MainMemo->Clear(false);
	NormalMemo->Clear(false);
	MissionListBuilt = 1;
	MainList->Clear();
	MainPage = 1;
	MainSelected = -1;
	MainList->SelectedRecord = -1;
	BuildMainPage(true);
	CountMainShown();
}

// Drops the rows but leaves MissionListBuilt as it is. They come back on a Show with that flag at
// 0, which the stage window sets when it opens the mission page.
void TFaspo_Stage_MissionSubForm::Hide()
{
	MainList->Clear();
	NormalList->Clear();
	TJarvo_Form::Hide();
}

void TFaspo_Stage_MissionSubForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseDown(Shift, X, Y);
	// The page covers the window, so the click is handed on to activate it. The window answers by
	// calling this page's Show, which stops at its early return.
	if (Faspo_StageForm != nullptr) Faspo_StageForm->MouseDown(Shift, X, Y);
}

void TFaspo_Stage_MissionSubForm::MainTabClick()
{
	if (MainTab->Sticky) return;
	MainTab->Sticky = true;
	NormalTab->Sticky = false;
	ListKind = 1;
	NormalList->Visible = false;
	MainList->Visible = true;
	TeleportButton->Visible = MainSelected != -1;
	MainMemo->Visible = true;
	NormalMemo->Visible = false;
}

void TFaspo_Stage_MissionSubForm::NormalTabClick()
{
	if (NormalTab->Sticky) return;
	NormalTab->Sticky = true;
	MainTab->Sticky = false;
	// Must be set before FillNormalPage, which does nothing while the main line is the shown list.
	// The refill on each switch picks up the player's current map and marks.
	ListKind = 0;
	MainList->Visible = false;
	NormalList->Visible = true;
	TeleportButton->Visible = NormalSelected != -1;
	NormalMemo->Visible = true;
	MainMemo->Visible = false;
	FillNormalPage();
}

// A description holds sections keyed by stage, with #99 for the closing text. From
// "#01Go#02Fight#99Done", stage 2 gives "Fight" and a passed mission gives the finished line and
// "Done". A stage without a section falls back to the closing text, stage 0 reads #01, and a
// description that does not start with # gives an empty line.
std::vector<std::string> TFaspo_Stage_MissionSubForm::DescriptionLines(
    bool passed, const std::string &d, std::uint8_t stage)
{
	const bool keyed = !d.empty() && d.front() == '#';
	const auto after99 = [&d]() -> std::string {
		const std::size_t at = d.find("#99");
		return at == std::string::npos ? std::string {} : d.substr(at + 3);
	};
	if (passed) return { "(Quest finished)", keyed ? after99() : std::string {} };
	if (!keyed) return { "" };
	const std::string key = stage == 0 ? "#01" : stage <= 9 ? "#0" + std::to_string(stage) : "#" + std::to_string(stage);
	if (const std::size_t at = d.find(key); at != std::string::npos) {
		const std::size_t start = at + 3;
		// The section ends at the next #, or at the end of the text when none follows.
		const std::size_t end = d.find('#', start);
		return { d.substr(start, end == std::string::npos ? std::string::npos : end - start) };
	}
	return { after99() };
}

void TFaspo_Stage_MissionSubForm::RowReleased(std::int32_t Row)
{
	TravelHost *host = Travel();
	TFaspo_SelectText &list = Shown();
	TJarvo_Memo &memo = ShownMemo();
	std::int32_t &selected = ShownSelected();
	const std::int32_t idx = Row + (ShownPage() - 1) * 10;
	// A second release on the selected row deselects it, but only while the teleport button shows.
	// Draw hides that button for a mission without a location, so there a second release just
	// fills the memo again.
	if (selected == idx && TeleportButton->Visible) {
		selected = -1;
		TeleportButton->Visible = false;
		memo.Clear(false);
		list.SelectedRecord = -1;
		return;
	}
	selected = idx;
	TeleportButton->Visible = true;
	memo.Clear(false);
	const std::int32_t r = list.Rows[static_cast<std::size_t>(Row)];
	memo.AddLine(list.GetItem(Row));
	memo.AddLine("");
	if (host != nullptr && r > 0) {
		const TravelMarkRecord rec = host->MarkRecord(r);
		bool inProgress = false;
		const std::uint8_t stage = host->MarkListCount(rec.listNo, inProgress);
		for (const std::string &line : DescriptionLines(IsPassed(r), rec.description, stage))
			memo.AddLine(line);
	}
	// Draw reads the location from this record, while the travel requests go through the stored
	// index and Rows.
	list.SelectedRecord = r;
}

void TFaspo_Stage_MissionSubForm::Draw()
{
	TravelHost *host = Travel();
	TFaspo_SelectText &list = Shown();
	const std::int32_t pageCount = ListKind == 1 ? MainPageCount : NormalPageCount;
	PageText = std::to_string(ShownPage()) + " / " + std::to_string(pageCount);
	LocationText.clear();
	// Visibility is decided anew on each draw and overrides what the click handlers set.
	TeleportButton->Visible = false;
	std::uint16_t map = 0;
	if (host != nullptr && ShownSelected() != -1 && list.SelectedRecord != -1) {
		const TravelMarkRecord rec = host->MarkRecord(list.SelectedRecord);
		map = rec.locationMap;
		if (map != 0) {
			const std::string name = host->SceneName(map);
			// A scene name of 20 bytes or more is left out; the coordinates are still written.
			LocationText = (name.size() < 20 ? name : std::string {}) + " X" + kWideColon
			    + std::to_string(rec.locationX) + " Y" + kWideColon + std::to_string(rec.locationY);
			TeleportButton->Visible = true;
		}
	}
	// Copied before the three maps are ruled out below, so a mission on one of them keeps its
	// guide button and loses only the teleport button.
	GuideButton->Visible = TeleportButton->Visible;
	if (TeleportButton->Visible && (map == 10081 || map == 10144 || map == 10145)) TeleportButton->Visible = false;
	TJarvo_Form::Draw();
	UiTextBox(Left + 180, Top + 346, 0, kMissionWhite, 0, static_cast<std::int32_t>(PageText.size()) * 8, 16, PageText);
	UiTextBox(Left + 50, Top + 396, 0, kMissionWhite, 0, static_cast<std::int32_t>(LocationText.size()) * 8, 16,
	    LocationText);
	std::int32_t m = 0;
	// The step of 27 matches the lists' line height plus gap, so the third icon stands at Top + 77
	// + 54, beside the third row.
	for (const std::int32_t icon : list.RowIcons)
		if (icon != -1) UiDrawPic(icon, Left + 30, Top + 77 + 27 * m++);
}

// Gives the record to travel to, or 0 when there is no host, no selection, an empty row or a
// mission without a location. Callers must stop on 0.
std::int32_t TFaspo_Stage_MissionSubForm::SelectedTarget()
{
	TravelHost *host = Travel();
	const std::int32_t selected = ShownSelected();
	if (host == nullptr || selected == -1) return 0;
	const std::int32_t r = Shown().Rows[static_cast<std::size_t>(selected % 10)];
	if (r == 0 || host->MarkRecord(r).locationMap == 0) return 0;
	return r;
}

void TFaspo_Stage_MissionSubForm::GuideClick()
{
	TravelHost *host = Travel();
	if (host == nullptr || host->IsTeleportBlocked()) return;
	const TravelPlayerFacts p = host->PlayerFacts();
	if (host->IsCityMap(p.mapNo)) {
		host->Notice("Can't go", 1000);
		return;
	}
	if (p.teamRole == 2) {
		host->Notice("Cant do in team", 1000);
		return;
	}
	const std::int32_t r = SelectedTarget();
	if (r == 0) return;
	// The host gets the mission's list number, not the record index that the page works with.
	host->Send(88, 11, host->MarkRecord(r).listNo);
	if (Faspo_StageForm != nullptr) Faspo_StageForm->Hide();
}

void TFaspo_Stage_MissionSubForm::TeleportClick()
{
	TravelHost *host = Travel();
	if (host == nullptr || host->IsTeleportBlocked()) return;
	if (host->PlayerFacts().teamRole == 2) {
		host->Notice("Cant do in team", 1000);
		return;
	}
	// The question is answered later, so the page must still exist when the callback runs.
	host->Ask("Teleport to mission cost 1 Point. Are you sure?", [this] { TeleportConfirmed(); }, [] {});
}

// Repeats the checks of TeleportClick, because the player may have been blocked or joined a team
// while the question was open. The target is also read only now.
void TFaspo_Stage_MissionSubForm::TeleportConfirmed()
{
	TravelHost *host = Travel();
	if (host == nullptr || host->IsTeleportBlocked()) return;
	if (host->PlayerFacts().teamRole == 2) {
		host->Notice("Cant do in team", 1000);
		return;
	}
	const std::int32_t r = SelectedTarget();
	if (r == 0) return;
	host->StopWalking();
	host->Send(88, 18, host->MarkRecord(r).listNo);
	if (Faspo_StageForm != nullptr) Faspo_StageForm->Hide();
}

void TFaspo_Stage_MissionSubForm::QuestTreeClick()
{
	TravelHost *host = Travel();
	if (host == nullptr || host->InterServer()) return;
	host->ShowWindow("Wenki_MissionList");
}

void TFaspo_Stage_MissionSubForm::LookForGroupClick()
{
	TravelHost *host = Travel();
	if (host == nullptr || host->InterServer()) return;
	Hide();
	if (Faspo_StageForm != nullptr) Faspo_StageForm->Hide();
	if (Wenki_LookForGroupForm == nullptr) return;
	// Show has matched this page to the stage window, so the group window opens where that one
	// stood.
	Wenki_LookForGroupForm->SetPosition(Left, Top);
	Wenki_LookForGroupForm->Show();
}

} // namespace orvel
