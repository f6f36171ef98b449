// The skill grade panel: grade, needed skill experience and the skill's source.
#include "features/skills/Wenki_SkillMissionInfo.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "data/TFSkillMenu.h"
#include "features/events/QuestWindowHost.h"
#include "gfx/Kilpa_Chinese.h"
#include "rules/TCalculator.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Shows one skill in a panel built on the quest information window. ShowSkill reads the skill's
// source, sets the teacher or the quest and then the travel point. From then on each Draw builds
// the text anew through InfoLines and places the buttons again. TeacherNpc, set in ShowSkill,
// later decides which way GoToQuest takes.
TWenki_SkillMissionInfo *Wenki_SkillMissionInfo = nullptr;

namespace {

// Sources above this base name an NPC, so 100025 means NPC 25; sources from 1 up to the base
// itself name a quest, and 0 names neither.
constexpr std::uint32_t kNpcSourceBase = 100000;
constexpr std::uint16_t kPanelButtonsTop = 236;

// A learned skill's record holds the grade in byte 0 and the experience in bytes 1 to 4, lowest
// byte first: 300 is stored as 44, 1, 0, 0. Key 0 and keys past the table read as 0.
std::uint32_t StoredSkillExp(std::uint16_t key)
{
	if (Player == nullptr || key == 0 || key >= Player->LearnedSkills.size()) return 0;
	std::uint32_t exp = 0;
	for (std::size_t i = 0; i < 4; ++i)
		exp |= static_cast<std::uint32_t>(Player->LearnedSkills[key][1 + i]) << (8 * i);
	return exp;
}

// Must keep the byte order of StoredSkillExp; the grade in byte 0 stays as it is.
void StoreSkillExp(std::uint16_t key, std::uint32_t exp)
{
	if (Player == nullptr || key == 0 || key >= Player->LearnedSkills.size()) return;
	for (std::size_t i = 0; i < 4; ++i)
		Player->LearnedSkills[key][1 + i] = static_cast<std::uint8_t>(exp >> (8 * i));
}

std::uint8_t StoredGrade(std::uint16_t key)
{
	if (Player == nullptr || key == 0 || key >= Player->LearnedSkills.size()) return 0;
	return Player->LearnedSkills[key][0];
}

// The travel point of the first cell of a table that places quest `mark`; 0 when none.
std::uint16_t TravelPointOfMark(const MissionCellTable &cells, std::uint16_t mark)
{
	// Entries count from 1. A matching cell without a travel point is passed over, so a later cell
	// of the same quest can still answer.
	for (std::size_t n = 1; n <= cells.Visited(); ++n)
		if (cells.Entries[n].QuestId == mark && cells.Entries[n].TravelPoint != 0) return cells.Entries[n].TravelPoint;
	return 0;
}

} // namespace

// Returns the experience missing to the next grade and may raise exp, which the caller has to
// store. With a floor of 500 and a next step of 800, an exp of 450 becomes 500 and 300 is
// returned; an exp of 620 stays and gives 180.
std::int64_t SkillExpNeeded(const TFSkill &table, const rSkillRec &rec, std::uint8_t grade, std::uint32_t &exp,
    std::int64_t gradeExpTotal)
{
	const auto fromFloor = [&](std::uint32_t floor, std::uint32_t next) {
		if (floor > exp) exp = floor;
		// Widened to 64 bits before subtracting, so an exp of 900 against a next step of 800 gives
		// -100 instead of wrapping.
		return static_cast<std::int64_t>(next) - exp;
	};
	switch (rec.GrowthMode) {
	case 0:
		if (rec.SePerGrade != 0) return fromFloor(table.SeForGrade(rec.Id, grade), table.SeForGrade(rec.Id, grade + 1));
		// This branch has no floor and leaves exp alone. A skill with Basic 0 at grade 0 needs 20
		// more: a total of 100 with 30 gained gives 90.
		return gradeExpTotal - exp + (rec.Basic == 0 && grade == 0 ? 20 : 0);
	case 1: return fromFloor(table.TotalSeForGrade(rec.Id, grade), table.TotalSeForGrade(rec.Id, grade + 1));
	case 2:
		return fromFloor(table.TotalSeForGradeScaled(rec.Id, grade), table.TotalSeForGradeScaled(rec.Id, grade + 1));
	default: return 0;
	}
}

TWenki_SkillMissionInfo::TWenki_SkillMissionInfo()
{
	ClassText = "TWenki_SkillMissionInfo";
	SkillMission = true;
	RecruitButton->Visible = false;
	GuideButton->SetPosition(GuideButton->Left, kPanelButtonsTop);
	TeleportButton->SetPosition(TeleportButton->Left, kPanelButtonsTop);
	Wenki_SkillMissionInfo = this;
}

TWenki_SkillMissionInfo::~TWenki_SkillMissionInfo()
{
	// The global is cleared only if it still points here, so the end of an older panel does not
	// unhook a newer one.
	if (Wenki_SkillMissionInfo == this) Wenki_SkillMissionInfo = nullptr;
}

void TWenki_SkillMissionInfo::ShowTeacher(std::uint16_t NpcId)
{
	TeacherNpc = NpcId;
	Show();
}

void TWenki_SkillMissionInfo::ShowSkill(std::uint16_t Index, bool Partner)
{
	if (Index == 0 || FSkill == nullptr || Index > FSkill->RecordCount()) return;
	const rSkillRec &rec = FSkill->RecordAt(Index);
	const std::uint32_t q = rec.Source;
	std::uint16_t mission = 0;
	if (q > kNpcSourceBase) {
		mission = FSkillMenu != nullptr ? FSkillMenu->ValueOfSkill(rec.Id) : 0;
		ShowTeacher(static_cast<std::uint16_t>(q - kNpcSourceBase));
		if (!Partner && Wenki_MissionList != nullptr) QuestLocked = Wenki_MissionList->IsQuestLocked(rec.Id);
	} else if (q > 0) {
		TeacherNpc = 0;
		// The source is the quest number plus one, so 57 stands for quest 56.
		const auto mark = static_cast<std::uint16_t>(q - 1);
		if (Wenki_MissionList != nullptr) {
			// MissionCells2 has precedence; MissionCells1 is searched only when it gives no travel
			// point.
			mission = TravelPointOfMark(Wenki_MissionList->MissionCells2, mark);
			if (mission == 0) mission = TravelPointOfMark(Wenki_MissionList->MissionCells1, mark);
			if (mission != 0 && !Partner) QuestLocked = Wenki_MissionList->IsQuestLocked(mark);
		}
		SetQuest(mark, true);
	}
	SetTravelPoint(mission);
	SkillIndex = Index;
	// The quest detail window gets the same point because GoToQuest checks that window's
	// TravelPoint before sending 88/15 for a teacher.
	if (Wenki_MissonSubInfo != nullptr) Wenki_MissonSubInfo->SetTravelPoint(mission);
}

std::vector<std::string> TWenki_SkillMissionInfo::InfoLines()
{
	std::vector<std::string> lines;
	if (FSkill == nullptr || SkillIndex == 0 || SkillIndex > FSkill->RecordCount()) return lines;
	const rSkillRec &rec = FSkill->RecordAt(SkillIndex);
	const std::uint8_t grade = StoredGrade(rec.Key);
	lines.push_back("[ " + rec.Name.substr(0, 20) + " ]");
	lines.push_back("Grade: " + std::to_string(grade) + "/" + std::to_string(rec.MaxGrade));
	// The stored experience is raised to the grade's floor at every grade, the last one too.
	std::uint32_t exp = StoredSkillExp(rec.Key);
	const std::int64_t total = Calculator != nullptr ? Calculator->SkillGradeExpTotal(grade + 1) : 0;
	const std::uint32_t before = exp;
	const std::int64_t needed = SkillExpNeeded(*FSkill, rec, grade, exp, total);
	// Written back only when the floor raised it, so a redraw with nothing to correct leaves the
	// record untouched.
	if (exp != before) StoreSkillExp(rec.Key, exp);
	if (grade < rec.MaxGrade) {
		lines.push_back("Next grade:" + std::to_string(grade + 1));
		lines.push_back("Required SE:" + std::to_string(needed));
	} else {
		lines.emplace_back("Reached max grade");
	}
	if (rec.Source > kNpcSourceBase) {
		lines.emplace_back("Learn from NPC:");
		lines.push_back(FNpc != nullptr ? FNpc->GetNpcName(TeacherNpc) : std::string {});
	} else if (rec.Source > 0) {
		lines.emplace_back("Obtained from:");
		lines.push_back(FMark != nullptr ? FMark->GetMarkName(static_cast<std::uint16_t>(rec.Source)) : std::string {});
	}
	return lines;
}

void TWenki_SkillMissionInfo::PlaceButtons()
{
	std::uint16_t map = 0;
	// Without a slot or a quest host the map stays 0, which matches none of the maps below.
	if (TravelSlot != 0 && QuestWindows() != nullptr) map = QuestWindows()->RouteDestination(TravelSlot);
	const bool centred = map == 10081 || map == 10144 || map == 10145 || QuestLocked;
	TeleportButton->Visible = !centred;
	// When teleporting is not offered, the guide button moves from 36 to 81 to stand alone.
	GuideButton->SetPosition(centred ? 81 : 36, GuideButton->Top);
	RecruitButton->Visible = false;
}

void TWenki_SkillMissionInfo::Draw()
{
	TWenki_MissonSubInfo::Draw();
	const TPoint at = GetScreenPos();
	// At most six lines come back, 18 apart, so the last starts at 59 + 5 x 18 = 149, above the
	// buttons at 236.
	std::int32_t y = at.Y + 59;
	for (const std::string &line : InfoLines()) {
		TKilpa_Chinese::DrawTextBox(at.X + 40, y, 0, 0xFFFFFF, 0, 176, 16, line);
		y += 18;
	}
	PlaceButtons();
}

void TWenki_SkillMissionInfo::GoToQuest()
{
	if (TeacherNpc == 0) {
		TWenki_MissonSubInfo::GoToQuest();
		return;
	}
	// 88/15 carries the quest detail window's travel point.
	if (Wenki_MissonSubInfo == nullptr || Wenki_MissonSubInfo->TravelPoint == 0 || QuestWindows() == nullptr) return;
	QuestWindows()->Send(88, 15, 0);
}

void TWenki_SkillMissionInfo::GoToQuestPaid()
{
	// The slot is handed to the detail window before the inherited paid travel runs.
	if (Wenki_MissonSubInfo != nullptr) Wenki_MissonSubInfo->TravelSlot = TravelSlot;
	TWenki_MissonSubInfo::GoToQuestPaid();
}

void ShowSkillInfo(std::int32_t SkillIndex)
{
	// The range is checked before narrowing to 16 bits, as 65537 would otherwise turn into skill
	// 1.
	if (Wenki_SkillMissionInfo != nullptr && SkillIndex > 0 && SkillIndex <= 0xFFFF)
		Wenki_SkillMissionInfo->ShowSkill(static_cast<std::uint16_t>(SkillIndex), false);
}

void ShowPartnerSkillInfo(std::int32_t SkillIndex)
{
	if (Wenki_SkillMissionInfo != nullptr && SkillIndex > 0 && SkillIndex <= 0xFFFF)
		Wenki_SkillMissionInfo->ShowSkill(static_cast<std::uint16_t>(SkillIndex), true);
}

} // namespace orvel
