// The skill study window: the offered skills, the chain walk and the study request.
#include "features/skills/SkillStudyForm.h"

#include <algorithm>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "data/TFNpc.h"
#include "data/TFSkillMenu.h"
#include "features/events/GormiWidgets.h"
#include "features/skills/SkillTreeForm.h"
#include "features/skills/SkillsHost.h"
#include "gfx/Kilpa_Chinese.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs two study windows, one for the player and one for the partners, each offering up to five
// skills. A server list fills the cells; while drawing, each cell is then moved back along the
// prerequisites of its offered skill to the one to study next, and a press on it sends a request.
// OfferedIds keeps what the list brought and StudyIds what the cell has come to show. Cell tags
// are menu entries in the player's window but cell numbers in the partners', so the two click
// handlers read their argument differently.
TSkillStudyForm *SkillStudyForm = nullptr;
TSkillNpcStudyForm *SkillNpcStudyForm = nullptr;

namespace {

constexpr std::int32_t kStudyWidth = 256, kStudyHeight = 179, kStudyCell = 28, kStudyTop = 87;

std::uint8_t StudyGradeOf(std::uint16_t skillId)
{
	// Grade 0 stands for an unlearned skill as well as for missing data, so callers need no tests
	// of their own.
	if (Player == nullptr || FSkill == nullptr || skillId == 0) return 0;
	const std::uint16_t key = FSkill->GetSkillKey(skillId);
	return key != 0 && key < Player->LearnedSkills.size() ? Player->LearnedSkills[key][0] : 0;
}

std::uint8_t StudyMaxOf(std::uint16_t skillId) { return FSkill != nullptr ? FSkill->GetSkillRecord(skillId).MaxGrade : 0; }

bool StudyKnown(std::uint16_t skillId) { return FSkill != nullptr && skillId != 0 && FSkill->IndexOfId(skillId) != 0; }

std::uint16_t StudyMapped(std::uint16_t id) { return TFSkill::MapStudySkillId(Player != nullptr ? Player->Element : 0, id); }

// A skill whose MaxGrade is 0 counts as maxed, and so does any id while no skill table is loaded,
// since both sides are then 0.
bool StudyMaxed(std::uint16_t id) { return StudyGradeOf(id) >= StudyMaxOf(id); }

void StudySetPicture(TJarvo_GrBasic &cell, const std::string &name)
{
	cell.PicName = name;
	cell.PicIndex = name.empty() ? -1 : UiPicIndex(name);
}

void StudyNotice(std::string_view text, std::int32_t ms)
{
	SkillsHostOf()->Notice(text, ms);
}

// The refusals both windows give first: a full bag, a battle.
bool StudyRefusedHere(SkillsHost &host)
{
	if (host.FreeBagSlots() == 0) {
		StudyNotice("Make sure to have 1 slot", 1200);
		return true;
	}
	// A missing player is refused like a battle. Once this function returns false, callers may use
	// Player without testing it.
	if (Player == nullptr || Player->FightState != 0) {
		StudyNotice("Can't use here", 1200);
		return true;
	}
	return false;
}

// The request body after kind and sub-code: who studies, the cell and the skill.
std::string StudyRequest(char who, std::size_t cell, std::uint16_t skill)
{
	std::string b(1, who);
	// Both numbers go low byte first: cell 2 and skill 12412 give 02 00 7C 30 after the first
	// byte.
	for (const auto v : { static_cast<std::uint16_t>(cell), skill }) {
		b += static_cast<char>(v & 0xFF);
		b += static_cast<char>(v >> 8);
	}
	return b;
}

} // namespace

std::pair<std::int32_t, std::int32_t> StudyCellPlaces(std::int32_t width, std::int32_t cellWidth, std::int32_t count)
{
	// Three cells in a width of 256 start at 34, 124 and 214. Counts of 0 and 1 also leave here,
	// before the division by count - 1 below.
	if (count <= 3) return { width / 2 - ((count - 1) * 80) / 2 - 14, 90 };
	// Four or five cells would pass the window's edges at 90 pixels apart.
	const std::int32_t step = std::min(90, (width - 2 * 8 - cellWidth) / (count - 1));
	// The row is centred with the step found above: five 28-pixel cells in 256 pixels get a step
	// of 53 and start at 8, so the last one ends at 248.
	return { (width - (cellWidth + step * (count - 1))) / 2, step };
}

TSkillStudy::TSkillStudy(TJarvo_GrBasic *AParent)
    : TJarvo_panel(AParent)
{
	SetBorder(0, 0, 0, 0);
}

void TSkillStudy::Draw()
{
	if (!Visible) return;
	TJarvo_panel::Draw();
	DrawSkillCellGrade(*this, Grade);
	if (Hint.empty()) return;
	const TPoint at = GetScreenPos();
	// The name is centred about a point 25 pixels into the cell, at four pixels to the left per
	// byte. Ten bytes start 15 pixels left of the cell.
	TKilpa_Chinese::DrawTextLine(at.X + 25 - 4 * static_cast<std::int32_t>(Hint.size()), at.Y + 35, 2, FontColor, 0, 0,
	    0, Hint);
}

// Draws the grade as the player's cell does but leaves out the name below it.
void TSkillNpcStudy::Draw()
{
	if (!Visible) return;
	TJarvo_panel::Draw();
	DrawSkillCellGrade(*this, Grade);
}

TSkillStudyForm::TSkillStudyForm()
    : TSkillStudyForm("TSkillStudyForm", false)
{
	// Set here and not in the shared constructor, so that building the partners' window does not
	// take over this global.
	SkillStudyForm = this;
}

TSkillStudyForm::TSkillStudyForm(const char *className, bool partnerCells)
{
	ClassText = className;
	Setup("SkillPointEve", (ScreenWidth - kStudyWidth) / 2, (ScreenHeight - kStudyHeight) / 2, kStudyWidth,
	    kStudyHeight);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = gormi::FixedButton(this, "Btn_Close_S_1", 234, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	CloseButton = gormi::FixedButton(this, "Btn_Close_1", 85, 150, 88, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	// The upper layer first: children paint from the last made, so it lies on top.
	for (auto *cells : { &StudyCells, &StudyIconCells })
		for (std::size_t i = 0; i <= kCells; ++i) {
			// Cells of both layers are made for index 0 too, which stays hidden; the lists use 1
			// to 5 so that an index matches the cell number sent to the server.
			TSkillStudy *c = !partnerCells ? new TSkillStudy(this)
			    : cells == &StudyCells     ? new TSkillNpcStudy(this)
			                               : new TSkillNpcStudyg(this);
			c->Setup("", 0, 0, kStudyCell, kStudyCell, true, 0, 0, kStudyCell, kStudyCell);
			c->Visible = false;
			c->Tag = static_cast<std::int32_t>(i);
			c->OnMouseUpTag = [this](std::int32_t e) { StudyClick(e); };
			(*cells)[i] = c;
		}
	for (TSkillStudy *c : StudyIconCells)
		c->HoverHighlight = false;
}

TSkillStudyForm::~TSkillStudyForm()
{
	// This also runs when the partners' window is destroyed; the comparison then leaves the
	// player's window registered.
	if (SkillStudyForm == this) SkillStudyForm = nullptr;
}

std::int32_t TSkillStudyForm::SkillMenuIndexOf(std::uint16_t Id)
{
	const int count = std::min<int>(SkillMenuEntryCount, SkillMenuEntryMax);
	// The first matching entry wins. A skill without one gives 0, and StudyClick ignores a press
	// on a cell with that tag.
	for (int e = 1; e <= count; ++e)
		if (SkillMenuEntries[static_cast<std::size_t>(e)].Words[1] == Id) return e;
	return 0;
}

std::int32_t TSkillStudyForm::RootEntryOf(std::uint16_t Id)
{
	// Other ids are turned away without a search. For these five an entry counts as a root when
	// its words 7 and 8 are both 0, and NextStudySkill then offers the skill itself without
	// walking back.
	if (Id != 14010 && Id != 14012 && Id != 14013 && Id != 14025 && Id != 14028) return 0;
	const int count = std::min<int>(SkillMenuEntryCount, SkillMenuEntryMax);
	for (int e = 1; e <= count; ++e) {
		const auto &w = SkillMenuEntries[static_cast<std::size_t>(e)].Words;
		if (w[1] == Id && w[7] == 0 && w[8] == 0) return e;
	}
	return 0;
}

void TSkillStudyForm::ClearCells()
{
	for (std::size_t i = 1; i <= kCells; ++i) {
		for (TSkillStudy *c : { StudyCells[i], StudyIconCells[i] }) {
			StudySetPicture(*c, "");
			c->Tag = 0;
			c->Visible = false;
		}
		// Both ids have to go: UpdateCells would otherwise fill the cell again from the list
		// before.
		StudyIds[i] = 0;
		OfferedIds[i] = 0;
	}
}

void TSkillStudyForm::ShowCellSkill(std::size_t i, std::uint16_t skill)
{
	SetCellPictures(i, skill, SkillMenuIndexOf(skill), StudyGradeOf(skill));
}

std::int32_t TSkillStudyForm::PlaceList(std::string_view payload)
{
	ClearCells();
	// Past the sub-code: the count, then the ids.
	const std::string_view list = payload.empty() ? payload : payload.substr(1);
	const auto byteAt = [list](std::size_t at) { return static_cast<std::uint8_t>(list[at]); };
	// A message that claims five skills but carries just four bytes after the count gives two
	// cells.
	const std::uint8_t listed = list.empty() ? 0 : byteAt(0);
	// The count is bounded by the five cells and by the ids the message holds.
	const auto count = static_cast<std::int32_t>(
	    std::min<std::size_t>({ listed, kCells, list.size() > 1 ? (list.size() - 1) / 2 : 0 }));
	const auto [first, step] = StudyCellPlaces(Width, kStudyCell, count);
	for (std::int32_t i = 1; i <= count; ++i) {
		const auto at = static_cast<std::size_t>(1 + 2 * (i - 1));
		// The ids arrive low byte first: 7C 30 is 12412.
		const auto s = static_cast<std::uint16_t>(byteAt(at) | byteAt(at + 1) << 8);
		const auto n = static_cast<std::size_t>(i);
		const std::int32_t x = first + step * (i - 1);
		StudyCells[n]->SetPosition(x, kStudyTop);
		StudyIconCells[n]->SetPosition(x, kStudyTop);
		// An id of 0 keeps its place in the row, but its upper picture stays hidden.
		if (s != 0) StudyCells[n]->Visible = true;
		StudyIds[n] = s;
		OfferedIds[n] = s;
	}
	return count;
}

void TSkillStudyForm::SetCellPictures(std::size_t i, std::uint16_t skill, std::int32_t tag, std::uint8_t grade)
{
	// The skill table must be loaded, which the callers test before they come here. Whether the
	// upper picture shows is left to them; the lower one is switched on below.
	const rSkillRec &rec = FSkill->GetSkillRecord(skill);
	TSkillStudy *up = StudyCells[i], *low = StudyIconCells[i];
	up->Tag = tag;
	StudySetPicture(*up, "BtnSk" + std::to_string(skill));
	up->SetHint(rec.Name);
	up->Grade = grade;
	low->Tag = tag;
	StudySetPicture(*low, "Icon_sk" + std::to_string(rec.IconNo) + "s_g");
	low->SetHint(rec.Name);
	low->Visible = true;
}

void TSkillStudyForm::RevStudyList(std::string_view payload)
{
	const std::int32_t count = PlaceList(payload);
	if (FSkill != nullptr)
		for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i)
			ShowCellSkill(i, OfferedIds[i]);
	// An empty list clears the cells but does not open the window.
	if (count >= 1) TJarvo_FixedForm::Show();
}

std::uint16_t TSkillStudyForm::NextStudySkill(std::uint16_t offered)
{
	if (!StudyKnown(offered)) return 0;
	// The root test is made once, for the offered skill, and holds for the whole walk.
	const std::int32_t root = RootEntryOf(offered);
	std::uint16_t c = offered;
	// As many steps as the table has records: a cycle in the data cannot hang the frame.
	for (std::uint32_t steps = 0; steps <= FSkill->RecordCount(); ++steps) {
		const rSkillRec &rec = FSkill->GetSkillRecord(c);
		// The walk ends at a root, at a skill with a second prerequisite or at one without a
		// first, as there is no single step further back.
		if (rec.Prereq2 != 0 || root != 0 || rec.Prereq1 == 0) return c;
		const std::uint16_t need = StudyMapped(rec.Prereq1);
		// The skill is the one to study when its prerequisite is at its maximum. If C needs B and
		// B needs A, with A maxed and B not, an offer of C shows B. Skill 14011 ends the walk
		// whatever its prerequisite's grade.
		if (StudyMaxed(need) || c == 14011) return c;
		c = rec.Prereq1;
		if (!StudyKnown(c)) return 0; // the cell keeps what it shows
	}
	return c;
}

void TSkillStudyForm::UpdateCells()
{
	if (FSkill == nullptr) return;
	for (std::size_t i = 1; i <= kCells; ++i) {
		if (OfferedIds[i] == 0) continue;
		// The walk starts from the offered id each time, not from the skill shown, so the cell
		// moves forward along the chain as the player's grades rise.
		const std::uint16_t c = NextStudySkill(OfferedIds[i]);
		if (c == 0) continue;
		ShowCellSkill(i, c);
		StudyIds[i] = c;
	}
	for (std::size_t i = 1; i <= kCells; ++i) {
		TSkillStudy *up = StudyCells[i];
		if (up->PicName.empty()) continue;
		// Hidden until both prerequisites are shown to be met, so that a cell which no longer
		// qualifies falls back to its lower icon.
		up->Visible = false;
		const std::uint16_t c = StudyIds[i];
		if (!StudyKnown(c)) continue;
		const rSkillRec &rec = FSkill->GetSkillRecord(c);
		up->Grade = StudyGradeOf(c);
		// For a root skill an empty prerequisite is not enough by itself, and the decision falls
		// to StudyMaxed.
		const bool plain = RootEntryOf(c) == 0;
		const bool first = (rec.Prereq1 == 0 && plain) || StudyMaxed(StudyMapped(rec.Prereq1));
		const bool second = (rec.Prereq2 == 0 && plain) || StudyMaxed(rec.Prereq2);
		up->Visible = first && second;
	}
}

void TSkillStudyForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// Repeating this at each draw keeps the cells in step with newly learned grades without
	// another list from the server.
	UpdateCells();
}

void TSkillStudyForm::StudyClick(std::int32_t Entry)
{
	SkillsHost *host = SkillsHostOf();
	if (Entry < 1 || Entry > SkillMenuEntryCount || Entry > SkillMenuEntryMax || FSkill == nullptr)
		return;
	if (StudyRefusedHere(*host)) return;
	const std::uint16_t skill = SkillMenuEntries[static_cast<std::size_t>(Entry)].Words[1];
	if (skill == 12515 || skill == 13515) {
		StudyNotice("Zabri is closed", 1200);
		return;
	}
	const std::int32_t strength = Player->GetAttr(28), intelligence = Player->GetAttr(27);
	// The difference must be at least 100: with 150 INT, 250 STR passes and 249 is refused. The
	// next test is the same with the two swapped.
	if ((skill == 12412 || skill == 13412) && strength < intelligence + 100) {
		StudyNotice("STR must be higher than INT by 100 to learn this skill", 1500);
		return;
	}
	if ((skill == 12712 || skill == 13710) && intelligence < strength + 100) {
		StudyNotice("INT must be higher than STR by 100 to learn this skill", 1500);
		return;
	}
	if (Player->Kind != KindLocalPlayer) return;
	const rSkillRec &rec = FSkill->GetSkillRecord(skill);
	for (const std::uint16_t need : { rec.Prereq1, rec.Prereq2 }) {
		// The prerequisite is tested and named by the id mapped for the player's element, so the
		// notice speaks of the skill this player can learn.
		const std::uint16_t mapped = StudyMapped(need);
		if (need == 0 || StudyMaxed(mapped)) continue;
		// The first cut leaves 20 bytes for the name after "Learn [", so the closing words fit:
		// the text is at most 40 bytes, within the 42 allowed below.
		const std::string text = ("Learn [" + FSkill->GetSkillName(mapped)).substr(0, 27) + "] to get this";
		StudyNotice(text.substr(0, 42), 1200);
		return;
	}
	if (StudyMaxed(skill)) {
		StudyNotice("Reached max grade", 1200);
		return;
	}
	// The request needs the cell as well as the skill. If two cells show the same skill the later
	// one is sent, and if none does, nothing is sent.
	std::size_t cell = 0;
	for (std::size_t i = 1; i <= kCells; ++i)
		if (StudyIds[i] == skill) cell = i;
	if (cell == 0) return;
	SendText = StudyRequest('\1', cell, skill);
	host->Send(23, 146);
}

void TSkillStudyForm::CloseClick()
{
	// The window cannot be closed during a battle. Without a player it still closes.
	if (Player != nullptr && Player->FightState != 0) return;
	SkillsHostOf()->EndEventWindow();
	TJarvo_FixedForm::Hide();
}

namespace {

// The partner's grade of a skill its kind has; 0 otherwise.
std::uint8_t PartnerGradeOf(const TFollowNpc &partner, std::uint16_t skill)
{
	if (FNpc == nullptr) return 0;
	const std::uint8_t slot = FNpc->SkillSlotOf(static_cast<std::uint16_t>(partner.Id), skill);
	// The range test keeps the index within the six skill slots; 0 means that the kind lacks the
	// skill.
	return slot >= 1 && slot <= 6 ? partner.SkillLearned[slot] : 0;
}

bool PartnerKindHas(const TFollowNpc &partner, std::uint16_t skill)
{
	return FNpc != nullptr && FNpc->SkillSlotOf(static_cast<std::uint16_t>(partner.Id), skill) != 0;
}

const TFollowNpc *StudyPartner(std::size_t slot)
{
	// Slot 0 gives nullptr, so the result of PartnerWithSkill can be passed in without a test.
	return Player != nullptr && slot >= 1 && slot <= 10 ? Player->PartnerSlot[slot].get() : nullptr;
}

} // namespace

TSkillNpcStudyForm::TSkillNpcStudyForm()
    : TSkillStudyForm("TSkillNpcStudyForm", true)
{
	StripPic = gormi::ArchivePicture("SkillPointEveNpc");
	SkillNpcStudyForm = this;
}

TSkillNpcStudyForm::~TSkillNpcStudyForm()
{
	if (SkillNpcStudyForm == this) SkillNpcStudyForm = nullptr;
}

std::size_t TSkillNpcStudyForm::PartnerWithSkill(std::uint16_t skill)
{
	// The lowest slot wins when several partners' kinds have the skill, whichever partner is
	// active.
	for (std::size_t slot = 1; slot <= 10; ++slot)
		if (const TFollowNpc *p = StudyPartner(slot); p != nullptr && PartnerKindHas(*p, skill)) return slot;
	return 0;
}

void TSkillNpcStudyForm::RevStudyList(std::string_view payload)
{
	const std::int32_t count = PlaceList(payload);
	const TFollowNpc *active = Player != nullptr ? StudyPartner(Player->ActivePartner) : nullptr;
	if (FSkill != nullptr)
		for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
			const std::uint16_t s = OfferedIds[i];
			const bool has = active != nullptr && PartnerKindHas(*active, s);
			// The tag is the cell number here, as StudyClick of this window expects. If the active
			// partner's kind lacks the skill, the cell keeps its earlier grade until UpdateCells
			// sets it.
			SetCellPictures(i, s, static_cast<std::int32_t>(i), has ? PartnerGradeOf(*active, s) : StudyCells[i]->Grade);
		}
	// Unlike the player's window, this one opens even for an empty list.
	TJarvo_FixedForm::Show();
}

std::uint16_t TSkillNpcStudyForm::NextPartnerSkill(std::uint16_t offered)
{
	// One partner is chosen by the offered skill and kept for the whole walk, so all grades
	// compared belong to the same partner.
	const TFollowNpc *p = StudyPartner(PartnerWithSkill(offered));
	if (p == nullptr || FSkill == nullptr) return 0;
	std::uint16_t c = offered;
	// As many steps as the table has records: a cycle in the data cannot hang the frame.
	for (std::uint32_t steps = 0; steps <= FSkill->RecordCount(); ++steps) {
		// A skill outside the partner kind's set breaks the chain; 0 tells UpdateCells to leave
		// the cell as it is.
		if (!StudyKnown(c) || !PartnerKindHas(*p, c)) return 0;
		const std::uint16_t need = FSkill->GetSkillRecord(c).Prereq1;
		if (need == 0) return c;
		if (!PartnerKindHas(*p, need)) return 0;
		if (PartnerGradeOf(*p, need) >= StudyMaxOf(need)) return c;
		const std::uint8_t basic = FSkill->GetSkillRecord(need).Basic;
		// A prerequisite whose Basic is neither 0 nor 2 is not offered for study, so the walk
		// stops at the skill that needs it.
		if (!StudyKnown(need) || (basic != 0 && basic != 2)) return c;
		c = need;
	}
	return c;
}

void TSkillNpcStudyForm::UpdateCells()
{
	if (FSkill == nullptr) return;
	for (std::size_t i = 1; i <= kCells; ++i) {
		if (OfferedIds[i] == 0) continue;
		const std::uint16_t c = NextPartnerSkill(OfferedIds[i]);
		if (c == 0) continue;
		// Looks for the partner by the offered skill, as the walk did, so that the grade shown is
		// that of the partner whose chain was followed.
		const TFollowNpc *p = StudyPartner(PartnerWithSkill(OfferedIds[i]));
		SetCellPictures(i, c, static_cast<std::int32_t>(i), p != nullptr ? PartnerGradeOf(*p, c) : 0);
		StudyIds[i] = c;
	}
	for (std::size_t i = 1; i <= kCells; ++i) {
		TSkillStudy *up = StudyCells[i];
		if (up->PicName.empty()) continue;
		up->Visible = false;
		const std::uint16_t c = StudyIds[i];
		const TFollowNpc *p = StudyPartner(PartnerWithSkill(c));
		if (!StudyKnown(c) || p == nullptr) continue;
		const std::uint8_t basic = FSkill->GetSkillRecord(c).Basic;
		// The same Basic values as in the walk decide here whether the upper picture may show.
		// Prerequisites are not tested again, unlike in the player's window.
		if (basic != 0 && basic != 2) continue;
		up->Grade = PartnerGradeOf(*p, c);
		up->Visible = true;
	}
}

void TSkillNpcStudyForm::Draw()
{
	TSkillStudyForm::Draw();
	// The strip is drawn after the window so that it lies over it; -1 means there is no picture to
	// draw.
	if (StripPic == -1) return;
	const TPoint at = GetScreenPos();
	UiDrawPicPart(StripPic, at.X + 24, at.Y + 55, 0, 0, 181, 19);
}

void TSkillNpcStudyForm::StudyClick(std::int32_t Cell)
{
	SkillsHost *host = SkillsHostOf();
	if (Cell < 1 || Cell > static_cast<std::int32_t>(kCells)) return;
	if (StudyRefusedHere(*host)) return;
	// The skill is taken from what the cell shows now, which may be an earlier one in the chain
	// than the skill offered.
	const std::uint16_t skill = StudyIds[static_cast<std::size_t>(Cell)];
	const TFollowNpc *p = StudyPartner(PartnerWithSkill(skill));
	if (p == nullptr) {
		host->ModalNotice("Partner absent", 2000);
		return;
	}
	if (!StudyKnown(skill)) return;
	if (PartnerGradeOf(*p, skill) >= StudyMaxOf(skill)) {
		StudyNotice("Reached max grade", 1200);
		return;
	}
	// The leading 2 marks a partner's study, where the player's own request has 1; the rest of the
	// body is laid out alike.
	SendText = StudyRequest('\2', static_cast<std::size_t>(Cell), skill);
	host->Send(23, 149);
}

void TSkillStudyForm::Describe(std::string &out) const
{
	for (std::size_t i = 1; i <= kCells; ++i) {
		// Cells without an offered skill are left out of the text.
		if (OfferedIds[i] == 0) continue;
		out += std::string(this == SkillNpcStudyForm ? "partner-study-cell " : "skill-study-cell ") + std::to_string(i) + " offered " + std::to_string(OfferedIds[i]) + " shows "
		    + std::to_string(StudyIds[i]) + " at " + std::to_string(StudyIconCells[i]->Left) + ","
		    + std::to_string(StudyIconCells[i]->Top) + (StudyCells[i]->Visible ? " studyable" : "") + "\n";
	}
}

} // namespace orvel
