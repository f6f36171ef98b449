// The skill tree view: the line file, the pages and sheets, the cells and their grades.
#include "features/skills/SkillTreeViewForm.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "data/TFSkillMenu.h"
#include "features/events/GormiWidgets.h"
#include "data/TFItem.h"
#include "features/skills/SkillNpcViewForm.h"
#include "features/skills/SkillTreeForm.h"
#include "features/skills/SkillsHost.h"
#include "features/skills/Wenki_SkillMissionInfo.h"
#include "gfx/Kilpa_Chinese.h"
#include "platform/Files.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the player's skills on pages and sheets joined by lines, and in forget mode lets a press
// on a cell start a request to forget a skill. Draw lays the cells out again on every frame from
// Page, Sheet and the player's learned table; each cell keeps its menu entry number in Tag and its
// slot in CellSlot. Forgetting passes through TryForget, AskForget, ConfirmForget, AskGradeLeft
// and SendForget, with the chosen skill, cell and card held in members between the questions. Line
// records come from a game file and are filtered and expanded into pictures at draw time.
TSkillTreeViewForm *SkillTreeViewForm = nullptr;

namespace {

constexpr std::uint8_t kViewWaterElement = 2;

struct LineKindPictures {
	const char *normal, *forget;
};
// Indexed by a line record's Kind. Entry 0 only fills the place, since SkMenuLinePieces rejects
// kind 0; kinds 1 to 3 change picture in forget mode, and 4 to 10 use the same one in both.
constexpr std::array<LineKindPictures, 11> kLineKinds { {
    { "", "" },
    { "Icon_Arrow_StdR", "Icon_Arrow_StdL" },
    { "Icon_Arrow_9", "Icon_Arrow_9d" },
    { "Icon_Arrow_10", "Icon_Arrow_10d" },
    { "Icon_SkMenuSkill", "Icon_SkMenuSkill" },
    { "Icon_SkMenuSpell", "Icon_SkMenuSpell" },
    { "Icon_SkMenuMix", "Icon_SkMenuMix" },
    { "Icon_SkMenuHelp", "Icon_SkMenuHelp" },
    { "Icon_SkMenuPow", "Icon_SkMenuPow" },
    { "Icon_SkMenuBack", "Icon_SkMenuBack" },
    { "Icon_SkMenuPow2", "Icon_SkMenuPow2" },
} };

bool ViewLocalPlayer() { return Player != nullptr && Player->Kind == KindLocalPlayer; }

std::uint16_t ViewKeyOf(std::uint16_t skillId) { return FSkill != nullptr ? FSkill->GetSkillKey(skillId) : 0; }

// A row of the learned table holds the grade in byte 0 and the experience in bytes 1 to 4. Without
// a player, a table or a valid key the grade is 0, the same as not learned.
std::uint8_t ViewGradeOf(std::uint16_t skillId)
{
	const std::uint16_t key = ViewKeyOf(skillId);
	if (Player == nullptr || skillId == 0 || key == 0 || key >= Player->LearnedSkills.size()) return 0;
	return Player->LearnedSkills[key][0];
}

const TSkillMenuEntry *ViewEntry(std::int32_t e)
{
	if (e < 1 || e > SkillMenuEntryCount || e > SkillMenuEntryMax) return nullptr;
	return &SkillMenuEntries[static_cast<std::size_t>(e)];
}

void ViewSetPicture(TJarvo_GrBasic &cell, const std::string &name)
{
	cell.PicName = name;
	cell.PicIndex = name.empty() ? -1 : UiPicIndex(name);
}

// Reads four bytes, low byte first; the caller must make sure they exist. Each goes through an
// unsigned byte so that values from 0x80 up do not spread sign bits: F6 FF FF FF gives -10.
std::int32_t Le32(std::string_view b, std::size_t at)
{
	std::uint32_t v = 0;
	for (std::size_t i = 0; i < 4; ++i)
		v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
	return static_cast<std::int32_t>(v);
}

// These skills sit 17 pixels lower on page 1, half of the 34-pixel row step.
bool LowerOnFirstPage(std::uint16_t skill)
{
	return (skill >= 12406 && skill <= 12408) || (skill >= 13406 && skill <= 13408);
}

} // namespace

// Splits the file into fixed-size records numbered from 1. A trailing partial record is dropped by
// the division, and records beyond kSkMenuLineSlots are ignored.
SkMenuLineTable ParseSkMenuLines(std::string_view bytes)
{
	SkMenuLineTable table;
	const std::size_t records = std::min(bytes.size() / rSkMenuLineRec::Size, kSkMenuLineSlots);
	table.LineCount = static_cast<std::int32_t>(records);
	for (std::size_t n = 1; n <= records; ++n) {
		// Fields are read by byte offset because the record is packed: X begins at offset 5, right
		// after the one-byte count.
		const std::size_t at = (n - 1) * rSkMenuLineRec::Size;
		rSkMenuLineRec r;
		r.Kind = Le32(bytes, at);
		r.Count = static_cast<std::uint8_t>(bytes[at + 4]);
		r.X = Le32(bytes, at + 5);
		r.Y = Le32(bytes, at + 9);
		r.Sheet = static_cast<std::uint8_t>(bytes[at + 13]);
		r.Page = static_cast<std::uint8_t>(bytes[at + 14]);
		r.Arrow = static_cast<std::uint8_t>(bytes[at + 15]);
		// A record of kind 0 leaves its slot at the defaults but still counts in LineCount, so
		// slot numbers keep matching positions in the file.
		if (r.Kind != 0) table.Lines[n] = r;
	}
	return table;
}

// Expands a record into Count pictures; a count of 0 or an unknown kind gives none. An Arrow of 3
// or more is written back to the record as 0, which is why the line is taken by non-const
// reference.
std::vector<SkMenuLinePiece> SkMenuLinePieces(rSkMenuLineRec &line, bool forgetMode)
{
	std::vector<SkMenuLinePiece> out;
	if (line.Arrow >= 3) line.Arrow = 0;
	if (line.Kind < 1 || line.Kind > 10) return out;
	const LineKindPictures &pics = kLineKinds[static_cast<std::size_t>(line.Kind)];
	// Only kinds 2 and 3 advance: kind 2 at Y 100 with Count 3 gives pieces at 100, 110 and 120.
	// Other kinds repeat their picture in one place and never get an arrow head.
	const bool run = line.Kind == 2 || line.Kind == 3;
	// The places come from the file: kept within 32 bits however far they reach.
	const auto at = [](std::int32_t base, std::int64_t offset) {
		return static_cast<std::int32_t>(std::clamp<std::int64_t>(
		    base + offset, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
	};
	for (std::int32_t j = 1; j <= line.Count; ++j) {
		SkMenuLinePiece piece { forgetMode ? pics.forget : pics.normal, line.X, line.Y };
		if (line.Kind == 2) piece.Y = at(line.Y, 10 * (j - 1));
		if (line.Kind == 3) piece.X = at(line.X, 10 * (j - 1));
		out.push_back(piece);
		if (!run || line.Arrow == 0) continue;
		const bool vertical = line.Kind == 2;
		// Arrow 1 adds its head once, after the last piece, so it is painted over the run. It is
		// placed from the line's start: a vertical line at Y 100 has it at 105.
		if (line.Arrow == 1 && !forgetMode && j == line.Count)
			out.push_back(vertical ? SkMenuLinePiece { "Icon_Arrow_2", line.X, at(line.Y, 5) }
			                       : SkMenuLinePiece { "Icon_Arrow_1", at(line.X, 5), line.Y });
		// Arrow 2 counts only in forget mode. Its head follows the first piece, so later pieces
		// paint over it where they overlap.
		if (line.Arrow == 2 && forgetMode && j == 1)
			out.push_back(vertical ? SkMenuLinePiece { "Icon_Arrow_4d", line.X, at(line.Y, -5) }
			                       : SkMenuLinePiece { "Icon_Arrow_3d", line.X, line.Y });
	}
	return out;
}

// Scans the menu entries in order and returns word 13 of the first one with this skill, or 0 when
// none has it.
std::uint16_t SkillRangeOf(std::uint16_t Id)
{
	const int count = std::min<int>(SkillMenuEntryCount, SkillMenuEntryMax);
	for (int e = 1; e <= count; ++e)
		if (SkillMenuEntries[static_cast<std::size_t>(e)].Words[1] == Id) return SkillMenuEntries[static_cast<std::size_t>(e)].Words[13];
	return 0;
}

TSkillTreeView::TSkillTreeView(TJarvo_GrBasic *AParent)
    : TJarvo_panel(AParent)
{
	SetBorder(0, 0, 0, 0);
}

void TSkillTreeView::SetNamePicture(std::uint16_t SkillId)
{
	NameOffsetX = 0;
	NamePicName = "SkName" + std::to_string(SkillId);
	NamePic = UiPicIndex(NamePicName);
	const std::int32_t w = NamePic >= 0 ? UiPicWidth(NamePic) : 0;
	// Any width other than 30 starts the picture half the difference left of the cell.
	if (w != 30) {
		// A picture 50 wide gives 10, turned into -10, so the name overhangs a 30-pixel span by 10
		// on both sides.
		NameOffsetX = (w - 30) / 2;
		if (w > 30) NameOffsetX = -NameOffsetX;
	}
}

void TSkillTreeView::ClearNamePicture()
{
	NamePic = -1;
	NamePicName.clear();
	NameOffsetX = 0;
}

void TSkillTreeView::Draw()
{
	if (!Visible) return;
	TJarvo_panel::Draw();
	DrawSkillCellGrade(*this, Grade);
	if (NamePic >= 0) {
		const TPoint at = GetScreenPos();
		UiDrawPic(NamePic, at.X + NameOffsetX, at.Y + 31);
	}
}

// Null when the parent is not a skill tree view, which MouseDown tests before using it.
TSkillTreeViewForm *TSkillTreeView::View() const { return dynamic_cast<TSkillTreeViewForm *>(Parent); }

void TSkillTreeView::DblClick()
{
	// The forget mode is the player's window's, for the partner view too.
	if (SkillTreeViewForm == nullptr || SkillTreeViewForm->ForgetMode != 0 || FSkill == nullptr) return;
	const TSkillMenuEntry *entry = ViewEntry(Tag);
	if (entry == nullptr) return;
	const std::int32_t index = FSkill->IndexOfId(entry->Words[1]);
	// The parent decides whose details open: a cell of the registered player window shows the
	// player's skill, a cell of another view the partner's.
	if (View() == SkillTreeViewForm)
		ShowSkillInfo(index);
	else
		ShowPartnerSkillInfo(index);
}

// Passes on every press on a filled cell; TryForget itself returns unless forget mode is on. The
// slot goes along with the skill because the forget marks are kept by slot.
void TSkillTreeView::MouseDown(ShiftState, std::int32_t, std::int32_t)
{
	TSkillTreeViewForm *view = View();
	if (view == nullptr || FSkill == nullptr) return;
	const TSkillMenuEntry *entry = ViewEntry(Tag);
	if (entry != nullptr) view->TryForget(FSkill->IndexOfId(entry->Words[1]), CellSlot);
}

// Only this constructor registers the global. A form built through the other one leaves the
// player's window in place.
TSkillTreeViewForm::TSkillTreeViewForm()
    : TSkillTreeViewForm(true)
{
	SkillTreeViewForm = this;
}

// With readLines false the line table stays empty until Show, which reads the file whenever no
// lines are loaded.
TSkillTreeViewForm::TSkillTreeViewForm(bool readLines)
{
	ClassText = "TSkillTreeViewForm";
	Setup("Form_SKillFireS11", (ScreenWidth - 557) / 2, (ScreenHeight - 502) / 2, 557, 502);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = gormi::FixedButton(this, "Btn_Close_S_1", 535, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	CloseButton = gormi::FixedButton(this, "Btn_Close_1", 237, 473, 88, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	SheetUpButton = gormi::FixedButton(this, "Btn_ArrowUp_4", 522, 200, 21, 21);
	SheetUpButton->OnMouseUp = [this] { SheetUpClick(); };
	SheetDownButton = gormi::FixedButton(this, "Btn_ArrowDn_4", 522, 300, 21, 21);
	SheetDownButton->OnMouseUp = [this] { SheetDownClick(); };
	for (std::size_t i = 0; i <= kCells; ++i) {
		// The upper layer first: children paint from the last made, so it lies on top.
		for (auto *cells : { &LearnedCells, &IconCells }) {
			auto *c = new TSkillTreeView(this);
			c->Setup("", 0, 0, 28, 28, true, 0, 0, 28, 28);
			c->Visible = false;
			c->Tag = static_cast<std::int32_t>(i);
			c->CellSlot = static_cast<std::uint8_t>(i);
			(*cells)[i] = c;
		}
	}
	// Pages 1 to 5 belong to this window; the sixth tab switches to the partner view.
	const auto handler = [this](std::uint8_t n) {
		return [this, n] {
			if (n <= 5)
				SelectPage(n);
			else
				SelectPartnerPage();
		};
	};
	// Every mark before every button, so the shown mark lies over its neighbours' buttons
	// and takes their clicks there.
	for (std::uint8_t n = 6; n >= 1; --n) {
		auto *mark = new TJarvo_FixedButton(this);
		// Tabs are 86 wide but only 60 apart, so neighbours overlap by 26 pixels. The mark uses
		// the button's picture, cut 62 pixels further down.
		mark->Setup("Icon_SkillPage" + std::to_string(n), 138 + 60 * (n - 1), 13, 86, 31, true, 0, 62, 86, 31);
		mark->Visible = false;
		mark->FocusCandidate = false;
		mark->ReleaseSound = true;
		mark->OnMouseUp = handler(n);
		PageMarks[n] = mark;
	}
	for (std::uint8_t n = 1; n <= 6; ++n) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup("Icon_SkillPage" + std::to_string(n), 138 + 60 * (n - 1), 13, 86, 31, true, 0, 0, 86, 31);
		b->Sticky = n == 1;
		b->FocusCandidate = false;
		b->ReleaseSound = true;
		b->OnMouseUp = handler(n);
		PageButtons[n] = b;
	}
	if (readLines) ReadMenuLines();
}

TSkillTreeViewForm::~TSkillTreeViewForm()
{
	// The test matters because other views share this destructor: destroying one of them must not
	// unregister the player's window.
	if (SkillTreeViewForm == this) SkillTreeViewForm = nullptr;
}

// A missing file, or one shorter than a single record, leaves the table as it was.
void TSkillTreeViewForm::ReadMenuLines()
{
	const std::optional<std::string> bytes = platform::TryReadGameFile("data\\SkMenuLine.dat");
	if (!bytes || bytes->size() < rSkMenuLineRec::Size) return;
	MenuLines = ParseSkMenuLines(*bytes);
}

// Pages 2 to 4 have a single sheet. The 0 for other page numbers makes Draw leave out the sheet
// label.
std::uint8_t TSkillTreeViewForm::SheetsOfPage(std::uint8_t page)
{
	if (page == 1) return 4;
	if (page == 5) return 3;
	return page >= 2 && page <= 4 ? 1 : 0;
}

// Decides whether an entry belongs on the current page and sheet: it needs a skill, a zero word 6
// and the player's element. Page 1 takes its sheet from word 4, while the other pages match word
// 11 to the sheet and word 12 to the page.
bool TSkillTreeViewForm::EntryShownHere(std::int32_t e) const
{
	const TSkillMenuEntry *entry = ViewEntry(e);
	if (entry == nullptr || Player == nullptr) return false;
	const auto &w = entry->Words;
	if (w[1] == 0 || w[6] != 0 || w[5] != Player->Element) return false;
	return Page == 1 ? w[4] == Sheet : w[11] == Sheet && w[12] == Page;
}

// Empties every slot and fills them again from 1 in entry order, up to kCells. Marked is left
// alone, so forget marks survive the rebuild on each frame; since they belong to slots and not
// skills, whatever changes the page or sheet must also call ClearForgetMarks.
void TSkillTreeViewForm::LayoutCells()
{
	for (std::size_t i = 0; i <= kCells; ++i) {
		TSkillTreeView *up = LearnedCells[i], *low = IconCells[i];
		for (TSkillTreeView *c : { up, low }) {
			ViewSetPicture(*c, "");
			c->SetHint("");
			c->Tag = 0;
			c->CellSlot = static_cast<std::uint8_t>(i);
		}
		up->Visible = false;
		low->Visible = true;
		low->HoverHighlight = false;
		low->ClearNamePicture();
	}
	if (!ViewLocalPlayer() || SkillMenuEntryCount == 0 || FSkill == nullptr) return;
	std::size_t k = 1;
	const int count = std::min<int>(SkillMenuEntryCount, SkillMenuEntryMax);
	for (int e = 1; e <= count && k <= kCells; ++e) {
		if (!EntryShownHere(e)) continue;
		const auto &w = SkillMenuEntries[static_cast<std::size_t>(e)].Words;
		const rSkillRec &rec = FSkill->GetSkillRecord(w[1]);
		bool learned = ViewGradeOf(w[1]) > 0;
		for (const std::size_t r : { 7u, 8u, 9u })
			if (w[r] != 0 && ViewGradeOf(w[r]) == 0) learned = false;
		TSkillTreeView *up = LearnedCells[k], *low = IconCells[k];
		up->Visible = learned;
		up->Tag = e;
		ViewSetPicture(*up, "BtnSk" + std::to_string(w[1]));
		low->Tag = e;
		ViewSetPicture(*low, "Icon_sk" + std::to_string(rec.IconNo) + "s_g");
		low->SetNamePicture(w[1]);
		std::int32_t x = 0, y = 0;
		if (Page == 1) {
			x = 36 + 40 * (w[3] - 1);
			// Row 3 gives y = 73 + 68 = 141, or 158 for one of the lowered skills.
			y = 73 + 34 * (w[2] - 1) + (LowerOnFirstPage(w[1]) ? 17 : 0);
		} else {
			x = 36 + 40 * (w[10] - 1);
			y = 73 + 34 * (w[9] - 1);
		}
		up->SetPosition(x, y);
		low->SetPosition(x, y);
		up->SetHint(rec.Name);
		low->SetHint(rec.Name);
		++k;
	}
}

// Must run after LayoutCells, which hides the upper cells and sets their tags. It turns on the
// button of any shown skill that has a grade, even where LayoutCells left it hidden over a
// requirement.
void TSkillTreeViewForm::RefreshGrades()
{
	if (!ViewLocalPlayer()) return;
	for (std::size_t k = 1; k <= kCells; ++k) {
		TSkillTreeView *up = LearnedCells[k];
		if (!EntryShownHere(up->Tag)) continue;
		const std::uint8_t grade = ViewGradeOf(ViewEntry(up->Tag)->Words[1]);
		if (grade == 0) continue;
		up->Grade = grade;
		up->Visible = true;
	}
}

std::vector<SkMenuLinePiece> TSkillTreeViewForm::ShownLinePieces()
{
	std::vector<SkMenuLinePiece> out;
	// The count is limited to the slots before it is used to index the records.
	const auto count = static_cast<std::size_t>(std::clamp<std::int32_t>(MenuLines.LineCount, 0, kSkMenuLineSlots));
	for (std::size_t n = 1; n <= count; ++n) {
		rSkMenuLineRec &line = MenuLines.Lines[n];
		if (line.Kind == 0 || line.Sheet != Sheet || line.Page != Page) continue;
		for (SkMenuLinePiece &p : SkMenuLinePieces(line, ForgetMode == 1))
			out.push_back(std::move(p));
	}
	return out;
}

// The cells are laid out after the base draw, so a change of grade reaches the base draw on the
// next frame. The line pieces are drawn last and lie over what it painted.
void TSkillTreeViewForm::Draw()
{
	TJarvo_FixedForm::Draw();
	LayoutCells();
	RefreshGrades();
	const TPoint at = GetScreenPos();
	if (const std::uint8_t sheets = SheetsOfPage(Page); sheets != 0)
		TKilpa_Chinese::DrawTextLine(at.X + 524, at.Y + 250, 2, 0xFFFFFF, 0, 0, 0,
		    std::to_string(Sheet) + "/" + std::to_string(sheets));
	for (const SkMenuLinePiece &p : ShownLinePieces()) {
		const std::int32_t pic = UiPicIndex(p.Picture);
		// A picture index of 0 is skipped as well as a negative one.
		if (pic > 0) UiDrawPic(pic, at.X + p.X, at.Y + p.Y);
	}
}

void TSkillTreeViewForm::Show()
{
	if (MenuLines.LineCount < 1) ReadMenuLines();
	TJarvo_FixedForm::Show();
	// The sheet has to be reset here because RefreshPage keeps the current sheet when the page is
	// 1.
	Sheet = 1;
	Page = 1;
	ClearPageMarks();
	SelectPage(1);
	LayoutCells();
	ClearForgetMarks();
}

void TSkillTreeViewForm::ClearPageMarks()
{
	for (std::uint8_t n = 1; n <= 6; ++n) {
		PageButtons[n]->Sticky = false;
		PageButtons[n]->State = 0;
		PageMarks[n]->Visible = false;
	}
}

// Switches to one of this window's own pages and ignores other numbers. The old forget marks go
// first, as the same slots will hold other skills.
void TSkillTreeViewForm::SelectPage(std::uint8_t n)
{
	if (n < 1 || n > 5) return;
	ClearPageMarks();
	ClearForgetMarks();
	PageButtons[n]->Sticky = true;
	Page = n;
	RefreshPage();
	PageMarks[n]->Visible = true;
}

// Closes this window and opens the partner view at the same place, so the change looks like
// another tab. Without a partner form the window simply closes.
void TSkillTreeViewForm::SelectPartnerPage()
{
	ClearPageMarks();
	ClearForgetMarks();
	CloseClick();
	if (SkillNpcViewForm == nullptr) return;
	SkillNpcViewForm->SetPosition(Left, Top);
	SkillNpcViewForm->ShowView();
	SkillNpcViewForm->SelectPartnerPage();
}

void TSkillTreeViewForm::RefreshPage()
{
	// Only page 1 keeps its sheet: going from page 1, sheet 4 to page 5 lands on sheet 1, while
	// going from page 5, sheet 3 to page 1 stays on sheet 3.
	if (Page != 1 && Sheet >= 2) Sheet = 1;
	PickBackground();
	LayoutCells();
	ClearForgetMarks();
}

void TSkillTreeViewForm::SheetUpClick()
{
	if (Sheet <= 1) {
		Sheet = 1;
		return;
	}
	--Sheet;
	if (Page != 1 && Page != 5 && Sheet >= 2) Sheet = 1;
	PickBackground();
	LayoutCells();
	ClearForgetMarks();
}

void TSkillTreeViewForm::SheetDownClick()
{
	if (Sheet >= 4) {
		Sheet = 4;
		return;
	}
	++Sheet;
	// The step is taken first and then limited by page: page 3 goes from sheet 1 to 2 and back to
	// 1, and page 5 from 3 to 4 and back to 3.
	if (Page >= 2 && Page <= 4 && Sheet >= 2) Sheet = 1;
	if (Page == 5 && Sheet >= 3) Sheet = 3;
	PickBackground();
	LayoutCells();
	ClearForgetMarks();
}

void TSkillTreeViewForm::PickBackground()
{
	const bool water = Player != nullptr && Player->Element == kViewWaterElement;
	// Forget mode has its own background, which takes precedence over the element's.
	ViewSetPicture(*this, ForgetMode == 1 ? "Form_SkillDec" : water ? "Form_SkFormWater" : "Form_SkFormFire");
}

// The mission info window is closed too, so it does not stay open without this one.
void TSkillTreeViewForm::CloseClick()
{
	if (Wenki_SkillMissionInfo != nullptr && Wenki_SkillMissionInfo->Visible) Wenki_SkillMissionInfo->Hide();
	TJarvo_FixedForm::Hide();
}

// Entry 0 is read straight from the array because ViewEntry rejects it. The result is 0 when the
// entry, the skill or its row in the learned table cannot be found.
std::int32_t TSkillTreeViewForm::SkillExpOfEntry(std::int32_t Entry) const
{
	const TSkillMenuEntry *entry = Entry == 0 ? &SkillMenuEntries[0] : ViewEntry(Entry);
	if (entry == nullptr || FSkill == nullptr || Player == nullptr) return 0;
	const std::uint16_t index = FSkill->IndexOfId(entry->Words[1]);
	if (index == 0) return 0;
	const rSkillRec &rec = FSkill->RecordAt(index);
	if (rec.Id == 0 || rec.Key == 0 || rec.Key >= Player->LearnedSkills.size()) return 0;
	std::uint32_t exp = 0;
	// Bytes 1 to 4 of the row hold the experience, low byte first: 10 27 00 00 is 10000.
	for (std::size_t i = 0; i < 4; ++i)
		exp |= static_cast<std::uint32_t>(Player->LearnedSkills[rec.Key][1 + i]) << (8 * i);
	return static_cast<std::int32_t>(exp);
}

namespace {

constexpr std::uint16_t kForgetSkillBonus = 14014, kForgetFreeCellItem = 10001;
constexpr std::size_t kForgetQuestionMax = 35;

void ForgetNotice(std::string_view text)
{
	SkillsHostOf()->Notice(text, 1500);
}

std::uint32_t ForgetExpOfKey(std::uint16_t key)
{
	if (Player == nullptr || key == 0 || key >= Player->LearnedSkills.size()) return 0;
	std::uint32_t exp = 0;
	for (std::size_t i = 0; i < 4; ++i)
		exp |= static_cast<std::uint32_t>(Player->LearnedSkills[key][1 + i]) << (8 * i);
	return exp;
}

} // namespace

// Returns the bag slot of the card to use, or 0 when there is none. It notes the first usable slot
// of each kind and stops early once all three are found; kind 2 is preferred, then 3, then 1.
std::uint8_t FindForgetCard()
{
	SkillsHost *host = SkillsHostOf();
	std::array<std::uint8_t, 4> cards {}; // the first slot of each card kind 1..3
	for (int slot = 1; slot <= 50 && (cards[1] == 0 || cards[2] == 0 || cards[3] == 0); ++slot) {
		if (!host->BagSlotUsable(slot)) continue;
		const std::uint8_t kind = TFItem::GetItem34408Variant(host->BagItemId(slot));
		if (kind >= 1 && kind <= 3 && cards[kind] == 0) cards[kind] = static_cast<std::uint8_t>(slot);
	}
	return cards[2] != 0 ? cards[2] : cards[3] != 0 ? cards[3] : cards[1];
}

// The amount is capped at the experience the skill has. With bonus grade 2, a is 12000 and b
// 15600; a card worth 5000 makes that 10600, so a skill with 8000 loses all 8000 and one with
// 20000 keeps 9400.
std::int64_t ForgetTakenExp(std::uint8_t bonusGrade, std::uint16_t cardValue, std::uint32_t exp)
{
	const auto a = static_cast<std::int64_t>(std::lround(bonusGrade * 1000.0)) + 10000;
	const auto b = static_cast<std::int64_t>(std::lround(static_cast<double>(a) * 1.3));
	// Not limited below: a card worth more than B takes a negative amount.
	return b - cardValue <= exp ? b - cardValue : static_cast<std::int64_t>(exp);
}

// A negative amount raises what is left, so the result is limited to 32 bits before the grade
// lookup. FSkill must be loaded; ConfirmForget checks that before calling.
int ForgetGradeLeft(std::uint16_t skill, std::uint32_t exp, std::int64_t taken)
{
	const std::int64_t left = std::clamp<std::int64_t>(
	    static_cast<std::int64_t>(exp) - taken, 0, std::numeric_limits<std::uint32_t>::max());
	return FSkill->GradeForSe(skill, static_cast<std::uint32_t>(left));
}

void TSkillTreeViewForm::TryForget(std::int32_t SkillIndex, std::int32_t Cell)
{
	if (ForgetMode != 1) return;
	// The previous choice is dropped before any check, so after a refused press ConfirmForget
	// finds index 0 and does nothing.
	ForgetSkillIndex = 0;
	CardSlot = 0;
	ForgetCell = 0;
	SkillsHost *host = SkillsHostOf();
	if (Player == nullptr || Player->FightState != 0 || FSkill == nullptr) return;
	if (SkillIndex < 1 || SkillIndex > FSkill->RecordCount() || Cell < 0 || Cell > static_cast<std::int32_t>(kCells)) return;
	const rSkillRec &rec = FSkill->RecordAt(SkillIndex);
	// A skill without experience has nothing to forget and is passed over without a notice.
	if (ForgetExpOfKey(rec.Key) == 0) return;
	if (rec.Basic == 1 || rec.Basic == 2) {
		ForgetNotice("Can't forget basic skill");
		return;
	}
	if (host->FreeBagCellFor(kForgetFreeCellItem) == 0) {
		ForgetNotice("No inventory space");
		return;
	}
	const std::uint8_t card = FindForgetCard();
	if (card == 0) {
		ForgetNotice("Can't forget skill, no card");
		return;
	}
	// A skill cannot be forgotten while another that names it as a prerequisite still has
	// experience, so a chain has to be forgotten from its far end.
	for (std::uint16_t r = 1; r <= FSkill->RecordCount(); ++r) {
		const rSkillRec &other = FSkill->RecordAt(r);
		if ((other.Prereq1 == rec.Id || other.Prereq2 == rec.Id) && ForgetExpOfKey(other.Key) > 0) {
			ForgetNotice("Forget related skill first");
			return;
		}
	}
	AskForget(rec.Name, SkillIndex, Cell, card);
}

// Runs as the answer to the first question, possibly much later, so it checks the stored index
// again and reads the experience, card value and grade afresh.
void TSkillTreeViewForm::ConfirmForget()
{
	SkillsHost *host = SkillsHostOf();
	if (FSkill == nullptr || ForgetSkillIndex < 1 || ForgetSkillIndex > FSkill->RecordCount()) return;
	const rSkillRec &rec = FSkill->RecordAt(ForgetSkillIndex);
	const std::uint32_t exp = ForgetExpOfKey(rec.Key);
	const std::int64_t taken = ForgetTakenExp(ViewGradeOf(kForgetSkillBonus), host->BagItemValue(CardSlot), exp);
	AskGradeLeft(ViewGradeOf(rec.Id), ForgetGradeLeft(rec.Id, exp, taken));
}

void TSkillTreeViewForm::SendForget() { MarkAndSend(94, 8); }

// Marks the chosen slot in both layers before sending. The mark also lets a further press on that
// cell skip the first question in AskForget.
void TSkillTreeViewForm::MarkAndSend(std::uint8_t kind, std::uint8_t sub)
{
	if (ForgetCell < 0 || ForgetCell > static_cast<std::int32_t>(kCells)) return;
	LearnedCells[static_cast<std::size_t>(ForgetCell)]->Marked = 1;
	IconCells[static_cast<std::size_t>(ForgetCell)]->Marked = 1;
	SkillsHostOf()->Send(kind, sub);
}

void TSkillTreeViewForm::ClearForgetMarks()
{
	for (std::size_t i = 0; i <= kCells; ++i) {
		LearnedCells[i]->Marked = 0;
		IconCells[i]->Marked = 0;
	}
}

void TSkillTreeViewForm::Describe(std::string &out) const
{
	out += "skill-tree-view mode " + std::to_string(ForgetMode) + " page " + std::to_string(Page) + " sheet "
	    + std::to_string(Sheet) + "/" + std::to_string(SheetsOfPage(Page)) + " picture " + PicName + " lines "
	    + std::to_string(MenuLines.LineCount) + "\n";
	DescribeCells(out, "skill-tree-view-cell ");
}

void TSkillTreeViewForm::DescribeCells(std::string &out, std::string_view prefix) const
{
	for (std::size_t k = 1; k <= kCells; ++k) {
		const TSkillMenuEntry *entry = ViewEntry(IconCells[k]->Tag);
		// Tag 0 marks an empty slot, so only cells filled by the last layout are listed.
		if (entry == nullptr) continue;
		out += std::string(prefix) + std::to_string(entry->Words[1]) + " at " + std::to_string(IconCells[k]->Left) + ","
		    + std::to_string(IconCells[k]->Top);
		if (LearnedCells[k]->Visible) out += " learned " + std::to_string(LearnedCells[k]->Grade);
		if (IconCells[k]->Marked != 0) out += " marked";
		out += "\n";
	}
}

// The choice is stored before asking because ConfirmForget takes no arguments and reads it from
// the members.
void TSkillTreeViewForm::AskForget(std::string_view name, std::int32_t SkillIndex, std::int32_t Cell, std::uint8_t card)
{
	ForgetSkillIndex = SkillIndex;
	ForgetCell = Cell;
	CardSlot = card;
	if (IconCells[static_cast<std::size_t>(Cell)]->Marked != 0) {
		ConfirmForget();
		return;
	}
	SkillsHost *host = SkillsHostOf();
	// The opening words take 15 of the 35 characters, so at most 20 characters of the skill's name
	// remain.
	host->Ask(("Want to forget-" + std::string(name)).substr(0, kForgetQuestionMax), [this] { ConfirmForget(); },
	    [] {}, false);
}

void TSkillTreeViewForm::AskGradeLeft(int grade, int left)
{
	SkillsHost *host = SkillsHostOf();
	// When the grade would not drop, the second question is skipped and the request goes out at
	// once; a drop from 5 to 3 is asked about first.
	if (left == grade) {
		if (left == grade) SendForget();
		return;
	}
	// Asked from the first question's answer, which clears its own box afterwards.
	host->AskOnSecondBox(
	    "Skill Level" + std::to_string(grade) + "->" + std::to_string(left) + "Forget", [this] { SendForget(); }, [] {});
}

} // namespace orvel
