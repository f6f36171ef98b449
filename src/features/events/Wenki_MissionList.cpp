// The quest list: its tables, pages and tabs, the per-frame drawing of the grid and the
// clicks that open the quest detail or the story review.
#include "features/events/Wenki_MissionList.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "features/events/QuestWidgets.h"
#include "features/events/QuestWindowHost.h"
#include "features/events/Wenki_MissionReviewForm.h"
#include "gfx/Kilpa_Chinese.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows quests of three tabs on one shared grid of buttons. The tables are loaded once at
// construction; after that Tab, Page and PageCount decide what is seen. Paging and tab clicks
// change those three and hide the grid, and the next Draw brings back the buttons the page needs,
// working out each quest's state afresh from the mark table and the player. ShowCell leaves the
// quest id in the button's Tag, which is how a later click knows what to open in the detail
// window.
TWenki_MissionList *Wenki_MissionList = nullptr;

namespace {

constexpr TColor kListWhite = 0xFFFFFF;
constexpr const char *kFinishedHint = "(Quest finished)";

// Columns and rows count from 1, relative to the window: column 3 stands at 58 + 344 = 402 and row
// 9 at 90 + 432 = 522.
std::int32_t MissionCellX(std::int32_t column) { return 58 + 172 * (column - 1); }
std::int32_t MissionCellY(std::int32_t row) { return 90 + 54 * (row - 1); }

// Page count of n entries at `size` a page.
std::uint8_t MissionPagesOf(std::size_t n, std::size_t size)
{
	// A remainder adds one page: 27 entries at 27 a page give 1, 28 give 2, and no entries give 0,
	// which the paging methods have to allow for.
	return static_cast<std::uint8_t>(n / size + (n % size != 0 ? 1 : 0));
}

} // namespace

TWenki_MissionList::TWenki_MissionList(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TWenki_MissionList";
	Setup("From_MissionList", (QuestScreenWidth() - 617) / 2, (QuestScreenHeight() - 600) / 2, 617, 600);
	Visible = false;
	for (TJarvo_FixedButton *b : { QuestButton(this, "Btn_Close_1", 265, 568, 88, 25, [this] { Hide(); }),
	         QuestButton(this, "Btn_Close_s_1", 593, 23, 17, 17, [this] { Hide(); }) }) {
		b->FocusCandidate = false;
		b->ReleaseSound = true;
	}
	QuestButton(this, "Btn_TopPage", 575, 230, 29, 21, [this] { FirstPage(); })->SetHint("First page");
	QuestButton(this, "Btn_ArrowUp_4", 583, 260, 21, 21, [this] { PrevPage(); })->SetHint("Previous");
	QuestButton(this, "Btn_ArrowDn_4", 583, 330, 21, 21, [this] { NextPage(); })->SetHint("Next");
	QuestButton(this, "Btn_LastPage", 575, 360, 29, 21, [this] { LastPage(); })->SetHint("Last page");
	StoryTabButton = QuestButton(this, "Btn_Story_Tab", 30, 45, 86, 31, [this] { TabClick(kStoryTab); });
	// The Mission and MiniMission tabs are each a pair of buttons on the same spot, one for the
	// chosen look and one for the plain one. TabClick keeps exactly one of each pair visible.
	MissionTabPressed = QuestButton(this, "Btn_Mission_Tab", 120, 45, 86, 31, [this] { TabClick(kMissionTab); });
	MissionTabPlain = QuestButton(this, "Btn_Mission_Tab", 120, 45, 86, 31, [this] { TabClick(kMissionTab); });
	MiniTabPressed = QuestButton(this, "Btn_MiniMission_Tab", 210, 45, 86, 31, [this] { TabClick(kMiniMissionTab); });
	MiniTabPlain = QuestButton(this, "Btn_MiniMission_Tab", 210, 45, 86, 31, [this] { TabClick(kMiniMissionTab); });
	MissionTabPressed->Sticky = true;
	MiniTabPressed->Sticky = true;
	StoryTabButton->Sticky = true;
	// The starting look has to agree with Tab's default, the Story tab, because TabClick does not
	// run here.
	MissionTabPressed->Visible = false;
	MiniTabPressed->Visible = false;
	for (std::int32_t c = 1; c <= 3; ++c)
		for (std::int32_t r = 1; r <= 9; ++r) {
			// The click handler is left empty because the button's quest changes from page to
			// page; the tag handler below passes on whatever id ShowCell stored last.
			TJarvo_FixedButton *b = QuestButton(this, "Btn_MissonList", MissionCellX(c), MissionCellY(r), 134, 25, {});
			b->OnMouseUpTag = [this](std::int32_t tag) { CellClick(static_cast<std::uint16_t>(tag)); };
			b->Visible = false;
			// Index 0 of both dimensions stays null, so loops over the grid must start at 1.
			Cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = b;
		}
	// The first cell is a placeholder position; DrawStoryRows moves the button to the row after
	// the last story quest.
	ReviewButton = QuestButton(this, "Btn_Review", MissionCellX(1), MissionCellY(1), 134, 25, [this] { ReviewClick(); });
	ReviewButton->Visible = false;
	LoadTables();
}

TWenki_MissionList::~TWenki_MissionList()
{
	// The global is cleared only when it points at this object, so destroying another instance
	// leaves the registered window reachable.
	if (Wenki_MissionList == this) Wenki_MissionList = nullptr;
}

void TWenki_MissionList::LoadTables()
{
	// Without a mark table the story line is not built, while the cell and stroke tables are still
	// loaded.
	if (FMark != nullptr) Story.Build(*FMark);
	MissionCells1 = LoadMissionCells("\\Data\\MissionList.dat", kMissionCells1, true);
	MissionCells2 = LoadMissionCells("\\Data\\MissionList2.dat", kMissionCells2, false);
	MissionCells3 = LoadMissionCells("\\Data\\MissionList3.dat", kMissionCells3, false);
	MissionLines = LoadMissionLines("data\\MissionLine.dat");
}

bool TWenki_MissionList::Restoring() const { return QuestWindows() != nullptr && QuestWindows()->Restoring(); }

bool TWenki_MissionList::IsStoryComplete() const
{
	// With no marks or player the story counts as complete, whereas NextStoryQuest answers 0 and
	// IsQuestLocked answers false in the same situation.
	if (FMark == nullptr || Player == nullptr) return true;
	return Story.IsStoryComplete(QuestRules(*FMark, *Player));
}

std::uint16_t TWenki_MissionList::NextStoryQuest() const
{
	if (FMark == nullptr || Player == nullptr) return 0;
	return Story.NextStoryQuest(QuestRules(*FMark, *Player), *FMark);
}

bool TWenki_MissionList::IsQuestLocked(std::uint16_t questId) const
{
	if (FMark == nullptr || Player == nullptr) return false;
	const QuestRules rules(*FMark, *Player);
	// One locked entry is enough, even if the same quest also stands elsewhere unlocked.
	// MiniMission cells are not searched, and a quest found in neither table counts as not locked.
	for (const MissionCellTable *t : { &MissionCells2, &MissionCells1 })
		for (std::size_t n = 1; n <= t->Visited(); ++n)
			if (t->Entries[n].QuestId == questId && rules.CellLocked(t->Entries[n])) return true;
	return false;
}

const MissionCellTable &TWenki_MissionList::CellsOf(std::uint8_t tab) const
{
	// Any value other than the Mission and MiniMission tabs falls back to the Story tab's cells.
	return tab == kMissionTab ? MissionCells2 : tab == kMiniMissionTab ? MissionCells3 : MissionCells1;
}

std::string TWenki_MissionList::PageText() const { return std::to_string(Page) + "/" + std::to_string(PageCount); }

void TWenki_MissionList::Show()
{
	if (Restoring()) return;
	TJarvo_FixedForm::Show();
	SetupPages();
	// Taken once per Show. DrawStoryRows reads this copy when it places the review button, instead
	// of going through the whole story line on each frame.
	StoryComplete = IsStoryComplete() ? 1 : 0;
	if (StoryComplete == 1) {
		const bool reviewed = Wenki_MissionReviewForm != nullptr && Wenki_MissionReviewForm->IsReviewComplete();
		ReviewButton->PicIndex = UiPicIndex(reviewed ? "Btn_Review_2" : "Btn_Review");
	}
}

// Draw turns buttons on but hides a cell only when its quest is locked. Every change of page or
// tab must therefore pass through here, or buttons of the former page would stay visible and
// clickable with their old ids.
void TWenki_MissionList::HideCells()
{
	for (std::size_t c = 1; c <= 3; ++c)
		for (std::size_t r = 1; r <= 9; ++r) {
			Cells[c][r]->Visible = false;
			Cells[c][r]->SetHint("");
		}
}

void TWenki_MissionList::SetupPages()
{
	Page = 1;
	PageCount = 1;
	if (Tab == kStoryTab) {
		const std::size_t n = Story.StoryCount;
		// The story uses one column, so nine quests fill a page. With 20 quests there are 3 pages
		// and the review button fits in row 3 of the last; with 18 both pages are full, so a
		// finished story needs a third page for the button.
		PageCount = MissionPagesOf(n, 9);
		if (n % 9 == 0 && IsStoryComplete()) ++PageCount; // the page of the review button
	} else {
		const MissionCellTable &t = CellsOf(Tab);
		// The count gives only a lower bound, because each entry names its own page: 30 entries
		// make 2 pages, but one entry placed on page 4 raises the result to 4.
		PageCount = MissionPagesOf(t.Count, 27);
		for (std::size_t n = 1; n <= t.Visited(); ++n)
			if (t.Entries[n].QuestId != 0 && t.Entries[n].Page > PageCount) PageCount = t.Entries[n].Page;
	}
	HideCells();
}

void TWenki_MissionList::FirstPage()
{
	if (Restoring()) return;
	Page = 1;
	HideCells();
}

// An empty tab has no pages: paging keeps it on page 1.
void TWenki_MissionList::PrevPage()
{
	if (Restoring()) return;
	Page = Page > 1 ? static_cast<std::uint8_t>(Page - 1) : 1;
	HideCells();
}

void TWenki_MissionList::NextPage()
{
	if (Restoring()) return;
	// With a PageCount of 0 the test fails and Page stays where it was.
	if (Page < PageCount) ++Page;
	HideCells();
}

void TWenki_MissionList::LastPage()
{
	if (Restoring()) return;
	// The test keeps Page from becoming 0 on an empty tab; DrawStoryRows works out its positions
	// from Page - 1.
	if (PageCount != 0) Page = PageCount;
	HideCells();
}

void TWenki_MissionList::TabClick(std::uint8_t tag)
{
	// Tags outside 1..3 are refused because Tab goes on to select the table and the strokes.
	if (Restoring() || tag < kStoryTab || tag > kMiniMissionTab) return;
	Tab = tag;
	// Must follow the assignment to Tab, which SetupPages reads to choose the way of counting
	// pages.
	SetupPages();
	StoryTabButton->Sticky = tag == kStoryTab;
	// On the MiniMission tab the staying Mission button stands in for the plain one, released.
	MissionTabPressed->Visible = tag != kStoryTab;
	MissionTabPressed->Sticky = tag == kMissionTab;
	MissionTabPlain->Visible = tag == kStoryTab;
	MiniTabPressed->Visible = tag == kMiniMissionTab;
	MiniTabPlain->Visible = tag != kMiniMissionTab;
}

void TWenki_MissionList::DrawStroke(std::uint32_t piece, std::uint8_t repeat, std::int32_t x, std::int32_t y)
{
	// The piece number is part of the picture's name. Only two pieces spread when repeated: 9
	// downwards and 10 to the right, 10 pixels a step; others are drawn again on the same spot.
	// Piece 9 repeated 15 times from y 60 has its last copy at 60 + 140 = 200.
	const std::int32_t pic = UiPicIndex("Icon_Arrow_" + std::to_string(piece));
	const TPoint at = GetScreenPos();
	for (std::int32_t j = 0; j < repeat; ++j) {
		const std::int32_t dx = piece == 10 ? 10 * j : 0, dy = piece == 9 ? 10 * j : 0;
		if (pic >= 0) UiDrawPic(pic, at.X + x + dx, at.Y + y + dy);
	}
}

void TWenki_MissionList::DrawLevel(std::int32_t cx, std::int32_t cy, std::uint8_t level)
{
	// Level 0 means the quest carries no level label.
	if (level == 0) return;
	const TPoint at = GetScreenPos();
	TKilpa_Chinese::DrawTextLine(at.X + cx + 90, at.Y + cy - 13, 0, kListWhite, 0, 60, 12, "LV" + std::to_string(level));
}

void TWenki_MissionList::DrawLocked(std::int32_t cx, std::int32_t cy, const std::string &name)
{
	const TPoint at = GetScreenPos();
	if (const std::int32_t pic = UiPicIndex("Icon_MissonList_2"); pic >= 0) UiDrawPic(pic, at.X + cx, at.Y + cy);
	// Centres the name in 110 pixels after a margin of 12, counting 8 pixels a byte: a name of 10
	// bytes leaves 30 over and starts at cx + 27. From 14 bytes on the remainder is negative and
	// the text starts left of the margin.
	const std::int32_t x = cx + 12 + (110 - 8 * static_cast<std::int32_t>(name.size())) / 2;
	TKilpa_Chinese::DrawTextBox(at.X + x, at.Y + cy + 4, 0, kListWhite, 0, 134, 16, name);
}

void TWenki_MissionList::ShowCell(TJarvo_FixedButton *b, QuestState state, const std::string &name, std::uint16_t id)
{
	// A locked quest has no clickable button: the button is hidden and a picture with the name is
	// drawn in its place. As it draws directly, this method belongs inside Draw, after the form
	// itself has been drawn.
	if (state == QuestState::Locked) {
		b->Visible = false;
		DrawLocked(b->Left, b->Top, name);
		return;
	}
	b->Visible = true;
	b->PicIndex = UiPicIndex(state == QuestState::Finished ? "Btn_MissonList_2" : "Btn_MissonList");
	b->SetCaption(name);
	// CellClick receives this tag and looks the quest up by it, so it must be the record's id and
	// not its index.
	b->Tag = id;
	// An available quest keeps whatever hint the button had; HideCells clears it on a page change
	// and DrawCells clears it itself.
	if (state == QuestState::Finished) b->SetHint(kFinishedHint);
}

void TWenki_MissionList::DrawStoryRows()
{
	// Dereferences both globals without a test; Draw has returned before this point if either is
	// null.
	const QuestRules rules(*FMark, *Player);
	bool reviewPlaced = false;
	for (std::size_t k = 1; k <= 9; ++k) {
		// Position in the whole story line, counted from 1: row 1 of page 2 is position 10.
		const std::size_t p = static_cast<std::size_t>(Page - 1) * 9 + k;
		TJarvo_FixedButton *cell = Cells[1][k];
		if (p > Story.StoryCount) {
			// The review button takes the first free row after the last quest. With 20 quests that
			// is position 21, row 3 of page 3.
			if (p == Story.StoryCount + 1u && StoryComplete == 1 && Page == PageCount) {
				ReviewButton->SetPosition(cell->Left, cell->Top);
				ReviewButton->Visible = true;
				reviewPlaced = true;
				shown_.push_back("review " + std::to_string(k));
			}
			break;
		}
		if (p > StoryLine::kPositions || Story.StoryList[p] == 0) continue; // a gap stays empty
		const rMarkRec &r = FMark->RecordAt(Story.StoryList[p]);
		DrawLevel(cell->Left, cell->Top, r.Level);
		const QuestState state = Story.RowState(rules, *FMark, p);
		ShowCell(cell, state, r.Name, r.Id);
		shown_.push_back("1," + std::to_string(k) + " " + std::string(state == QuestState::Finished ? "finished" : state == QuestState::Locked ? "locked" : "available") + " " + r.Name);
		// Joins the row to the one above. Rows are 54 apart and buttons 25 high, so three pieces
		// at 10, 20 and 30 above the button fill the gap of 29. The first row of a later page gets
		// them too, as its predecessor is on the page before.
		if (!(Page == 1 && k == 1)) {
			DrawStroke(2, 1, cell->Left + 62, cell->Top - 10);
			DrawStroke(9, 1, cell->Left + 62, cell->Top - 20);
			DrawStroke(9, 1, cell->Left + 62, cell->Top - 30);
		}
	}
	// Hidden on each frame that did not place it, since HideCells does not touch this button.
	if (!reviewPlaced) ReviewButton->Visible = false;
	// Row 4 of page 3 gets its joining strokes even without a quest there. With 21 story quests it
	// is the review button's row, which the loop leaves without strokes.
	if (Page == 3) {
		TJarvo_FixedButton *cell = Cells[1][4];
		DrawStroke(2, 1, cell->Left + 62, cell->Top - 10);
		DrawStroke(9, 1, cell->Left + 62, cell->Top - 20);
		DrawStroke(9, 1, cell->Left + 62, cell->Top - 30);
	}
}

void TWenki_MissionList::DrawCells(const MissionCellTable &table)
{
	const QuestRules rules(*FMark, *Player);
	const TPoint at = GetScreenPos();
	for (std::size_t n = 1; n <= table.Visited(); ++n) {
		const rMissionCellRec &e = table.Entries[n];
		if (e.QuestId == 0 || e.Page != Page) continue;
		TJarvo_FixedButton *cell = Cells[e.Column][e.Row]; // the load keeps cells inside the grid
		DrawLevel(cell->Left, cell->Top, e.Level);
		// The group icon depends on a different field by tab: the entry's Group on the Story tab,
		// a level other than 0 on the other two.
		const bool group = Tab == kStoryTab ? e.Group != 0 : e.Level != 0;
		if (const std::int32_t pic = UiPicIndex("Icon_Group"); group && pic >= 0)
			UiDrawPic(pic, at.X + cell->Left, at.Y + cell->Top - 16);
		const rMarkRec &r = FMark->RecordAt(FMark->IndexOfId(e.QuestId));
		const QuestState state = rules.CellState(e);
		ShowCell(cell, state, r.Name, r.Id);
		// Removes a finished hint left from an earlier frame, since ShowCell does not clear it.
		if (state == QuestState::Available) cell->SetHint("");
		shown_.push_back(std::to_string(e.Column) + "," + std::to_string(e.Row) + " "
		    + (state == QuestState::Finished ? "finished" : state == QuestState::Locked ? "locked" : "available") + " " + r.Name);
	}
}

// Returns references to static lists, so the result stays valid after the call; pages without
// fixed strokes share one empty list.
const std::vector<MissionStroke> &TWenki_MissionList::FixedStrokes(std::uint8_t tab, std::uint8_t page)
{
	static const std::vector<MissionStroke> none;
	static const std::vector<MissionStroke> missionPage2 { { 9, 15, 200, 60 }, { 7, 1, 200, 205 }, { 3, 1, 190, 205 },
		{ 9, 9, 208, 60 }, { 9, 1, 208, 144 }, { 7, 1, 208, 153 }, { 3, 1, 190, 153 }, { 10, 1, 198, 153 },
		{ 9, 15, 372, 60 }, { 7, 1, 372, 205 }, { 3, 1, 362, 205 } };
	return tab == kMissionTab && page == 2 ? missionPage2 : none;
}

void TWenki_MissionList::Draw()
{
	TJarvo_FixedForm::Draw();
	// Rebuilt on each Draw, so ShownCells reports the last drawn frame and is empty when marks or
	// player were missing.
	shown_.clear();
	const TPoint at = GetScreenPos();
	// From page 10 on the text is one digit longer and starts 6 pixels further left.
	TKilpa_Chinese::DrawTextLine(at.X + (Page >= 10 ? 577 : 583), at.Y + 303, 0, kListWhite, 0, 40, 12, PageText());
	if (FMark == nullptr || Player == nullptr) return;
	if (Tab == kStoryTab) {
		DrawStoryRows();
		// Drawn after the story column on the same grid, so if an entry names a cell the column
		// already used, that button ends up with the entry's quest.
		DrawCells(MissionCells1);
	} else {
		DrawCells(CellsOf(Tab));
		ReviewButton->Visible = false;
	}
	for (const MissionStroke &s : FixedStrokes(Tab, Page))
		DrawStroke(s.piece, s.repeat, s.x, s.y);
	// Count is held to the number of slots, so a larger count does not read past the array; slots
	// are used from 1.
	const std::size_t lines = std::min<std::size_t>(MissionLines.Count, kMissionLineSlots);
	for (std::size_t n = 1; n <= lines; ++n) {
		const rMissionLineRec &l = MissionLines.Slots[n];
		if (l.Piece != 0 && l.Tab == Tab && l.Page == Page) DrawStroke(l.Piece, l.Repeat, l.X, l.Y);
	}
}

std::vector<std::string> TWenki_MissionList::ShownCells() const { return shown_; }

void TWenki_MissionList::CellClick(std::uint16_t tag)
{
	if (tag == 0 || FMark == nullptr || FMark->IndexOfId(tag) == 0 || Wenki_MissonSubInfo == nullptr) return;
	// SetQuest must come first because it resets the travel point; in the other order the cell's
	// point would be lost.
	Wenki_MissonSubInfo->SetQuest(tag, true);
	GiveTravelPoint(tag);
}

void TWenki_MissionList::GiveTravelPoint(std::uint16_t questId) const
{
	const MissionCellTable &t = CellsOf(Tab);
	// The first entry of the quest ends the search even if its travel point is 0, so a later
	// entry's point is not used. Callers have already checked that the detail window exists.
	for (std::size_t n = 1; n <= t.Visited(); ++n)
		if (t.Entries[n].QuestId == questId) {
			if (t.Entries[n].TravelPoint != 0) Wenki_MissonSubInfo->SetTravelPoint(t.Entries[n].TravelPoint);
			return;
		}
}

void TWenki_MissionList::OpenQuestDetail(std::uint16_t questId, bool showTravel)
{
	if (questId == 0 || FMark == nullptr || FMark->IndexOfId(questId) == 0 || Wenki_MissonSubInfo == nullptr) return;
	Wenki_MissonSubInfo->SetQuest(questId, showTravel);
	if (Tab != kMiniMissionTab) GiveTravelPoint(questId);
}

void TWenki_MissionList::ReviewClick()
{
	// Asks the rules again instead of using the StoryComplete copy, which dates from the last
	// Show.
	if (!IsStoryComplete()) return;
	Hide();
	if (Wenki_MissionReviewForm != nullptr) Wenki_MissionReviewForm->Show();
}

} // namespace orvel
