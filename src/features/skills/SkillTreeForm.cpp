// The element skill tree: its cells, sheets and the learn request.
#include "features/skills/SkillTreeForm.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "data/TFSkillMenu.h"
#include "features/events/GormiWidgets.h"
#include "features/skills/SkillsHost.h"
#include "gfx/Kilpa_Chinese.h"
#include "ui/UiServices.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

// Builds the skill grid window once, with hidden cells in four parallel layers, then fills them
// from the global skill-menu entries. LayoutCells gives the entries of the current sheet and the
// player's element a slot and stores the entry number in the cells' Tag; RefreshCells, run from
// Draw, combines those tags with the player's learned table to set grades, icons, blink and glow.
// A click ends in LearnClick, which checks the local rules and sends the entry number, so a grade
// changes here only once the learned table does. A change of Sheet must be followed by
// LayoutCells, because RefreshCells skips entries of other sheets.
TSkillTreeForm *SkillTreeForm = nullptr;

namespace {

constexpr std::uint8_t kWaterElement = 2, kLastSheet = 4;

bool TreeLocalPlayer() { return Player != nullptr && Player->Kind == KindLocalPlayer; }

// The learned table is indexed by the skill's key, not its id, and byte 0 of a row is the grade.
// Key 0 or a key past the table reads as grade 0, the same as a skill not learned.
std::uint8_t TreeGradeOf(std::uint16_t skillId)
{
	if (Player == nullptr || FSkill == nullptr || skillId == 0) return 0;
	const std::uint16_t key = FSkill->GetSkillKey(skillId);
	return key != 0 && key < Player->LearnedSkills.size() ? Player->LearnedSkills[key][0] : 0;
}

std::uint8_t TreeMaxGradeOf(std::uint16_t skillId)
{
	return FSkill != nullptr ? FSkill->GetSkillRecord(skillId).MaxGrade : 0;
}

// Entries count from 1, and the number is tested against both the loaded count and the array's
// limit. A cleared cell has Tag 0 and so gets null here, which is how callers skip it.
const TSkillMenuEntry *TreeEntry(std::int32_t e)
{
	if (e < 1 || e > SkillMenuEntryCount || e > SkillMenuEntryMax) return nullptr;
	return &SkillMenuEntries[static_cast<std::size_t>(e)];
}

// Words 7, 8 and 9: the required skills, 0 none.
template <typename F> bool EveryRequirement(const TSkillMenuEntry &entry, F test)
{
	// Zero words are passed over, so an entry without requirements passes whatever test is given.
	for (const std::size_t w : { 7u, 8u, 9u })
		if (entry.Words[w] != 0 && !test(entry.Words[w])) return false;
	return true;
}

bool HasRequirements(const TSkillMenuEntry &entry)
{
	return entry.Words[7] != 0 || entry.Words[8] != 0 || entry.Words[9] != 0;
}

void SetCellPicture(TJarvo_GrBasic &cell, const std::string &name)
{
	cell.PicName = name;
	cell.PicIndex = name.empty() ? -1 : UiPicIndex(name);
}

void TreeNotice(std::string_view text)
{
	SkillsHostOf()->Notice(text, 1200);
}

} // namespace

// A one-digit grade starts 17 pixels into the cell and a longer one 12, which keeps the number
// roughly centred: in a cell at X 100, grade 7 is drawn at 117 and grade 12 at 112.
void DrawSkillCellGrade(const TJarvo_GrBasic &cell, std::uint8_t grade)
{
	if (grade == 0) return;
	const TPoint at = cell.GetScreenPos();
	TKilpa_Chinese::DrawTextBox(at.X + (grade < 10 ? 17 : 12), at.Y + 15, 2, cell.FontColor, 0, cell.Width, 15,
	    std::to_string(grade));
}

TSkillTreeButton::TSkillTreeButton(TJarvo_GrBasic *AParent)
    : TJarvo_FixedButton(AParent)
    , Glow(std::make_unique<TMLight>())
{
	FontSize = 0;
}

TSkillTreeButton::~TSkillTreeButton() = default;

void TSkillTreeButton::StartGlow(const char *code, std::uint8_t frames, std::uint8_t first, std::uint16_t interval)
{
	Glow->Start(code, frames, first, interval);
	GlowStarted = true;
}

void TSkillTreeButton::Draw()
{
	if (!Visible) return;
	TJarvo_FixedButton::Draw();
	DrawSkillCellGrade(*this, Grade);
	if (!GlowStarted) return;
	// Rewinding a finished light makes the glow loop for as long as the cell is visible.
	if (Glow->IsFinished()) Glow->Rewind();
	const TPoint at = GetScreenPos();
	Glow->Draw(at.X + 15, at.Y + 35);
}

TSkillTreeForm::TSkillTreeForm()
{
	ClassText = "TSkillTreeForm";
	Setup("Form_SKillFireS1", (ScreenWidth - 557) / 2, (ScreenHeight - 502) / 2, 557, 502);
	PixelHitTest = false;
	Visible = false;
	CloseSmallButton = gormi::FixedButton(this, "Btn_Close_S_1", 535, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = gormi::FixedButton(this, "Btn_Close_1", 237, 473, 88, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	SheetUpButton = gormi::FixedButton(this, "Btn_ArrowUp_4", 522, 200, 21, 21);
	SheetUpButton->OnMouseUp = [this] { SheetUpClick(); };
	SheetDownButton = gormi::FixedButton(this, "Btn_ArrowDn_4", 522, 300, 21, 21);
	SheetDownButton->OnMouseUp = [this] { SheetDownClick(); };
	const auto make = [this](std::array<TSkillTreeButton *, kCells + 1> &cells, const char *pic, std::int32_t size) {
		for (std::size_t i = 0; i <= kCells; ++i) {
			auto *b = new TSkillTreeButton(this);
			b->Setup(pic, 0, 0, size, size);
			b->Visible = false;
			// The slot number is only a starting value; LayoutCells replaces it with a menu entry
			// number or 0.
			b->Tag = static_cast<std::int32_t>(i);
			cells[i] = b;
		}
	};
	// Children paint from the last made to the first, so the icons are made first: the
	// cells draw blink, glow, button, icon, and an icon lies over its button for clicks.
	make(IconCells, "", 28);
	make(LearnedCells, "", 28);
	// These cells have no picture and no size; only their light is drawn, and it runs from here on
	// whether or not the cell shows.
	make(GlowCells, "", 0);
	for (TSkillTreeButton *b : GlowCells)
		b->StartGlow("S10679", 10, 0, 100);
	make(BlinkCells, "Btn_SKill1", 30);
	for (auto *cells : { &LearnedCells, &IconCells })
		for (TSkillTreeButton *b : *cells)
			b->OnMouseUpTag = [this](std::int32_t e) { LearnClick(e); };
	SkillTreeForm = this;
}

TSkillTreeForm::~TSkillTreeForm()
{
	// The global is cleared only while it still points at this form, so destroying an older form
	// leaves a newer one registered.
	if (SkillTreeForm == this) SkillTreeForm = nullptr;
}

// The name is the element's prefix plus the number, for example "Form_SKillFireS1"; an element
// other than water gets the fire picture.
void TSkillTreeForm::SetSheetPicture(std::uint8_t picture)
{
	if (!TreeLocalPlayer()) return;
	const bool water = Player->Element == kWaterElement;
	SetCellPicture(*this, std::string(water ? "Form_SKillWaterS" : "Form_SKillFireS") + std::to_string(picture));
}

void TSkillTreeForm::OpenTree()
{
	TJarvo_FixedForm::Show();
	SetSheetPicture(1);
	Sheet = 1;
	LayoutCells();
}

// Empties every slot first, then fills them from 1 in entry order and stops after kCells matches.
// Slots left over keep Tag 0, so RefreshCells passes over them. The glow cells are not hidden here
// because RefreshCells does that on each pass.
void TSkillTreeForm::LayoutCells()
{
	for (std::size_t i = 0; i <= kCells; ++i) {
		for (TSkillTreeButton *b : { LearnedCells[i], IconCells[i] }) {
			SetCellPicture(*b, "");
			b->SetHint("");
			b->Visible = false;
			b->Tag = 0;
		}
		BlinkCells[i]->Visible = false;
		BlinkCells[i]->StopBlink();
	}
	if (!TreeLocalPlayer() || SkillMenuEntryCount == 0 || FSkill == nullptr) return;
	std::size_t k = 1;
	const int count = std::min<int>(SkillMenuEntryCount, SkillMenuEntryMax);
	for (int e = 1; e <= count && k <= kCells; ++e) {
		const TSkillMenuEntry &entry = SkillMenuEntries[static_cast<std::size_t>(e)];
		const std::uint16_t skill = entry.Words[1];
		if (skill == 0 || entry.Words[4] != Sheet || entry.Words[5] != Player->Element) continue;
		const rSkillRec &rec = FSkill->GetSkillRecord(skill);
		// This needs one grade in each requirement, while RefreshCells asks for maxed requirements
		// before it turns a button on.
		const bool learned = TreeGradeOf(skill) > 0 && EveryRequirement(entry, [](std::uint16_t r) { return TreeGradeOf(r) > 0; });
		// Word 3 is the column and word 2 the row, both from 1: column 3, row 2 gives x = 36 + 80
		// = 116 and y = 73 + 34 = 107.
		const std::int32_t x = 36 + 40 * (entry.Words[3] - 1), y = 73 + 34 * (entry.Words[2] - 1);
		TSkillTreeButton *icon = IconCells[k], *button = LearnedCells[k];
		icon->Tag = e;
		SetCellPicture(*icon, "con_sk" + std::to_string(rec.MotionNo) + "_g");
		icon->SetPosition(x, y);
		icon->SetHint(rec.Name);
		button->Visible = learned;
		button->Tag = e;
		SetCellPicture(*button, "BtnSk" + std::to_string(skill));
		button->SetPosition(x, y);
		button->SetHint(rec.Name);
		BlinkCells[k]->SetPosition(x, y);
		GlowCells[k]->SetPosition(x, y);
		++k;
	}
}

// Derives the state of each cell from the current grades. With maxed requirements and a maximum of
// 5, grade 3 shows the icon, the blink and the button with a 3; at grade 5 the icon and blink go
// and the glow comes on.
void TSkillTreeForm::RefreshCells()
{
	if (!TreeLocalPlayer()) return;
	for (std::size_t i = 1; i <= kCells; ++i) {
		GlowCells[i]->Visible = false;
		const TSkillMenuEntry *entry = TreeEntry(LearnedCells[i]->Tag);
		if (entry == nullptr || entry->Words[1] == 0 || entry->Words[4] != Sheet || entry->Words[5] != Player->Element)
			continue;
		const std::uint8_t grade = TreeGradeOf(entry->Words[1]);
		const std::uint8_t max = TreeMaxGradeOf(entry->Words[1]);
		if (grade >= max) GlowCells[i]->Visible = true;
		const bool requirementsMaxed
		    = EveryRequirement(*entry, [](std::uint16_t r) { return TreeGradeOf(r) >= TreeMaxGradeOf(r); });
		IconCells[i]->Visible = (!HasRequirements(*entry) || requirementsMaxed) && grade < max;
		TSkillTreeButton *blink = BlinkCells[i];
		if (blink->Visible && grade >= max) {
			// The blink is switched only when its state has to change; starting it on every frame
			// would keep restarting the animation.
			blink->Visible = false;
		} else if (!blink->Visible && IconCells[i]->Visible && grade < max) {
			blink->Visible = true;
			blink->SetBlink("Btn_SKill1", 0, 0, 30, 30, 150, 0, 0);
			blink->StartBlink();
		}
		if (grade > 0 && requirementsMaxed) {
			LearnedCells[i]->Grade = grade;
			LearnedCells[i]->Visible = true;
		}
	}
}

// The refresh comes after the base draw, so what the base draw paints is the state left by the
// previous frame, and a changed grade shows one frame later.
void TSkillTreeForm::Draw()
{
	TJarvo_FixedForm::Draw();
	RefreshCells();
	const TPoint at = GetScreenPos();
	TKilpa_Chinese::DrawTextLine(at.X + 524, at.Y + 250, 2, 0xFFFFFF, 0, 0, 0, std::to_string(Sheet) + "/4");
}

// On the first sheet nothing is laid out again. Otherwise going up selects background 1 and going
// down background 2, whichever sheet is reached.
void TSkillTreeForm::SheetUpClick()
{
	if (Sheet <= 1) {
		Sheet = 1;
		return;
	}
	--Sheet;
	SetSheetPicture(1);
	LayoutCells();
}

void TSkillTreeForm::SheetDownClick()
{
	if (Sheet >= kLastSheet) {
		Sheet = kLastSheet;
		return;
	}
	++Sheet;
	SetSheetPicture(2);
	LayoutCells();
}

void TSkillTreeForm::LearnClick(std::int32_t Entry)
{
	if (Player != nullptr && Player->FightState != 0) {
		TreeNotice("Can't use here");
		return;
	}
	const TSkillMenuEntry *entry = TreeEntry(Entry);
	if (entry == nullptr) return;
	const std::uint16_t skill = entry->Words[1];
	// These two skills are refused before the grade test, so their notice appears even when the
	// grade is already at its maximum.
	if (skill == 12515 || skill == 13515) {
		TreeNotice("Zabri is closed");
		return;
	}
	if (!TreeLocalPlayer()) return;
	if (TreeGradeOf(skill) >= TreeMaxGradeOf(skill)) {
		TreeNotice("Reached max grade");
		return;
	}
	// The body is a 1 followed by the menu entry number, not the skill id, low byte first: entry
	// 300 becomes 01 2C 01.
	Body.assign(1, '\1');
	Body += static_cast<char>(Entry & 0xFF);
	Body += static_cast<char>((Entry >> 8) & 0xFF);
	SkillsHostOf()->Send(23, 139);
}

void TSkillTreeForm::Describe(std::string &out) const
{
	out += "skill-tree sheet " + std::to_string(Sheet) + "/4 picture " + PicName + "\n";
	for (std::size_t i = 1; i <= kCells; ++i) {
		// The icon's Tag is set for every filled slot even while the icon is hidden, so it decides
		// which cells are listed.
		const TSkillMenuEntry *entry = TreeEntry(IconCells[i]->Tag);
		if (entry == nullptr) continue;
		out += "skill-tree-cell " + std::to_string(entry->Words[1]) + " at " + std::to_string(IconCells[i]->Left) + ","
		    + std::to_string(IconCells[i]->Top) + " grade " + std::to_string(TreeGradeOf(entry->Words[1]));
		if (LearnedCells[i]->Visible) out += " learned " + std::to_string(LearnedCells[i]->Grade);
		if (IconCells[i]->Visible) out += " icon";
		if (BlinkCells[i]->Visible) out += " blink";
		if (GlowCells[i]->Visible) out += " glow";
		out += "\n";
	}
}

} // namespace orvel
