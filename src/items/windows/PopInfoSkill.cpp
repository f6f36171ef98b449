// The skill pop-ups: name, type, grade, the skill experience still needed (or, in the view
// window's forget mode, gathered within the grade), the skills to learn first, where the
// skill is learned, its description and its range pictures, for the player and a partner.
#include <algorithm>
#include <cstdint>
#include <string>

#include "data/DataTables.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "rules/TCalculator.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Builds the skill pop-ups for the player and partners, and in forget mode a short box with a note
// beside it. A menu entry's tag leads to a skill id, the id to its record, and the facts object to
// the stored grade and experience. Some of the pop-ups raise experience that is too low for its
// grade and write it back, so showing them can change stored progress. TJarvo_PopInfoForm serves
// the button and study windows, TJarvo_SkillInfoForm the view window with its range pictures. The
// facts pointer is not owned and must be set before a box can open.
SkillInfoFacts *gSkillInfoFacts = nullptr;

constexpr int kFollowerSlots = 10;
constexpr int kSkillStudyIds = 6;

// The skill id of a skill-menu entry; 0 for an entry outside 1..count.
std::uint16_t SkillOfEntry(int entry)
{
	// Entries are numbered from 1, and the count is also checked against the array's limit before
	// the read.
	if (entry < 1 || entry > SkillMenuEntryCount || entry > SkillMenuEntryMax) return 0;
	return SkillMenuEntries[static_cast<std::size_t>(entry)].Words[1];
}

std::uint16_t EntryWord(int entry, std::size_t word)
{
	// Has no bounds check of its own; callers pass an entry that SkillOfEntry or a loop has
	// already checked.
	return SkillMenuEntries[static_cast<std::size_t>(entry)].Words[word];
}

// The RangeValue of the first entry of a skill; 0 when none.
int SkillRangeOf(std::uint16_t skillId)
{
	for (int e = 1; e <= SkillMenuEntryCount && e <= SkillMenuEntryMax; ++e)
		if (EntryWord(e, 1) == skillId) return EntryWord(e, 13);
	return 0;
}

std::string TitleLine(const rSkillRec &rec) { return "[ " + rec.Name.substr(0, 20) + " ]"; }

std::string GradeLine(int grade, int maxGrade, bool withMax)
{
	return "Grade: " + std::to_string(grade) + (withMax ? "/" + std::to_string(maxGrade) : std::string());
}

std::int64_t GradeTotal(const rSkillRec &rec, std::uint16_t id, int grade, bool plainTotal)
{
	if (FSkill == nullptr) return 0;
	// Growth mode 0 has its own sum. The plain total serves mode 1, and other modes too when the
	// caller asks for it; the rest use the scaled total.
	if (rec.GrowthMode == 0) return FSkill->SeForGrade(id, grade);
	if (plainTotal || rec.GrowthMode == 1) return FSkill->TotalSeForGrade(id, grade);
	return FSkill->TotalSeForGradeScaled(id, grade);
}

// The stored experience raised to the total of the current grade when lower (not in growth
// mode 0 without experience per grade, nor in unknown modes).
std::int32_t Raised(const rSkillRec &rec, std::uint16_t id, int grade, std::int32_t exp, bool plainTotal)
{
	const bool counted = (rec.GrowthMode == 0 && rec.SePerGrade != 0) || rec.GrowthMode == 1 || rec.GrowthMode == 2
	    || (plainTotal && rec.GrowthMode != 0);
	if (!counted) return exp;
	const std::int64_t total = GradeTotal(rec, id, grade, plainTotal);
	// The 64-bit total is cut to the 32-bit range before the comparison. Stored experience of 120
	// in a grade whose total is 300 becomes 300, while 345 stays as it is.
	const auto clamped = static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
	return std::max(exp, clamped);
}

// The experience still needed for the next grade.
std::int64_t StillNeeded(const rSkillRec &rec, std::uint16_t id, int grade, std::int32_t exp)
{
	if (rec.GrowthMode == 0 && rec.SePerGrade == 0) {
		const std::int64_t total = Calculator != nullptr
		    ? Calculator->SkillGradeExpTotal(static_cast<std::uint8_t>(std::min(grade + 1, 255)))
		    : 0;
		// The grade is held at 255 so that the next one still fits the byte. A skill that is not
		// basic needs 20 more at grade 0: a total of 50 with 30 gathered leaves 20 + 20 = 40.
		return total - exp + (rec.Basic == 0 && grade == 0 ? 20 : 0);
	}
	if (rec.GrowthMode <= 2) return GradeTotal(rec, id, grade + 1, false) - exp;
	return 0;
}

void AddNextGradeLines(std::vector<std::string> &lines, int grade, int maxGrade, std::int64_t needed)
{
	if (grade < maxGrade) {
		lines.push_back("Next grade:" + std::to_string(grade + 1));
		lines.push_back("Required SE:" + std::to_string(needed));
	} else {
		lines.emplace_back("Reached max grade");
	}
}

void AddSourceLines(std::vector<std::string> &lines, std::uint32_t source)
{
	if (source == 0) return;
	// One number holds two kinds of source: above 100000 it is an NPC, so 100123 means NPC 123,
	// and below that a mark. An id beyond 16 bits, or an absent table, leaves an empty line
	// instead of a name.
	if (source > 100000) {
		lines.emplace_back("Learn from NPC:");
		const std::uint32_t npc = source - 100000;
		lines.push_back(FNpc != nullptr && npc <= 0xFFFF ? FNpc->GetNpcName(static_cast<std::uint16_t>(npc)) : "");
	} else {
		lines.emplace_back("Obtained from:");
		lines.push_back(FMark != nullptr && source <= 0xFFFF ? FMark->GetMarkName(static_cast<std::uint16_t>(source)) : "");
	}
	lines.emplace_back(" ");
}

std::string SkillName(std::uint16_t id) { return FSkill != nullptr ? FSkill->GetSkillName(id) : std::string(); }

// The grade of the player in a skill, by the skill's key.
SkillProgress PlayerProgress(const SkillInfoFacts &facts, std::uint16_t skillId)
{
	if (FSkill == nullptr) return {};
	return facts.PlayerSkill(FSkill->GetSkillKey(skillId));
}

bool PrerequisiteMet(std::uint16_t id, int grade)
{
	// Id 0 means there is no prerequisite, which counts as met. Otherwise the earlier skill must
	// have reached its maximum grade; having merely learned it is not enough.
	return id == 0 || (FSkill != nullptr && grade >= FSkill->GetSkillRecord(id).MaxGrade);
}

// Step 7: the "Learn:" list, or the next-grade lines when both prerequisites are met.
template <class GradeOf>
void AddPrerequisiteLines(std::vector<std::string> &lines, const rSkillRec &rec, GradeOf gradeOf, int grade,
    int maxGrade, std::int64_t needed)
{
	// The grade is asked for only when a prerequisite exists, so gradeOf is not called with id 0.
	const bool met1 = PrerequisiteMet(rec.Prereq1, rec.Prereq1 != 0 ? gradeOf(rec.Prereq1) : 0);
	const bool met2 = PrerequisiteMet(rec.Prereq2, rec.Prereq2 != 0 ? gradeOf(rec.Prereq2) : 0);
	if (met1 && met2) {
		AddNextGradeLines(lines, grade, maxGrade, needed);
		return;
	}
	lines.emplace_back("Learn:");
	if (!met1) lines.push_back(SkillName(rec.Prereq1));
	if (!met2) lines.push_back(SkillName(rec.Prereq2));
}

std::int32_t WrapRows(const std::string &description, std::int32_t width)
{
	// Counts 8 pixels per byte over the width less a margin of 20, so 100 bytes in a box of 196
	// make 800 / 176 = 4 rows. The width must not be 20.
	return static_cast<std::int32_t>(8 * static_cast<std::int64_t>(description.size()) / (width - 20));
}

} // namespace

void SetSkillInfoFacts(SkillInfoFacts *facts) { gSkillInfoFacts = facts; }
SkillInfoFacts *GetSkillInfoFacts() { return gSkillInfoFacts; }

void TJarvo_PopInfoForm::ShowSkillButtonInfo(const SkillElementAt &element)
{
	SkillInfoFacts *facts = gSkillInfoFacts;
	const std::uint16_t id = SkillOfEntry(element.Tag);
	if (facts == nullptr || FSkill == nullptr || id == 0) return;
	const rSkillRec &rec = FSkill->GetSkillRecord(id);
	SkillProgress p = facts->PlayerSkill(rec.Key);
	p.Exp = Raised(rec, id, p.Grade, p.Exp, true);
	// The raised value is stored again, so the shown need and the player's record agree.
	facts->SetPlayerSkillExp(rec.Key, p.Exp);
	Lines.clear();
	Lines.push_back(TitleLine(rec));
	Lines.push_back(GradeLine(p.Grade, rec.MaxGrade, false));
	AddNextGradeLines(Lines, p.Grade, rec.MaxGrade, StillNeeded(rec, id, p.Grade, p.Exp));
	Lines.push_back(rec.Description);
	Width = 164;
	// The text width serves as the divisor, and the height is set before PlaceBeside, which needs
	// it to keep the box on screen.
	FinishHeight(rec.Description.size(), Width - 20, 1);
	PlaceBeside(element.WindowLeft + element.Left, element.WindowTop + element.Top, element.Width, 10, 164);
	Show();
}

void TJarvo_PopInfoForm::ShowSkillStudyInfo(const SkillElementAt &element)
{
	SkillInfoFacts *facts = gSkillInfoFacts;
	const std::uint16_t id = SkillOfEntry(element.Tag);
	if (facts == nullptr || FSkill == nullptr || id == 0) return;
	const rSkillRec &rec = FSkill->GetSkillRecord(id);
	const SkillProgress p = facts->PlayerSkill(rec.Key);
	Lines.clear();
	Lines.push_back(TitleLine(rec));
	if (rec.Byte29 == 1) Lines.emplace_back("Type: Melee");
	if (rec.Byte29 == 2) Lines.emplace_back("Type: Magic");
	if (rec.Byte29 == 24) Lines.emplace_back("Type: Hybrid");
	Lines.push_back(GradeLine(p.Grade, rec.MaxGrade, true));
	const std::uint8_t formKind = facts->SkillFormKind();
	AddPrerequisiteLines(
	    Lines, rec,
	    [&](std::uint16_t prereq) {
		    // Skill 13708 is replaced by one that depends on the form kind before its grade is
		    // read. The replacement serves the grade alone: the "Learn:" list still names the
		    // skill from the record.
		    const std::uint16_t mapped = prereq == 13708 ? TFSkill::MapStudySkillId(formKind, prereq) : prereq;
		    return static_cast<int>(PlayerProgress(*facts, mapped).Grade);
	    },
	    p.Grade, rec.MaxGrade, StillNeeded(rec, id, p.Grade, p.Exp));
	AddSourceLines(Lines, rec.Source);
	Lines.push_back(rec.Description);
	Width = 196;
	FinishHeight(rec.Description.size(), Width - 20, 1);
	PlaceBeside(element.WindowLeft + element.Left, element.WindowTop + element.Top, element.Width, 10, 196);
	Show();
}

void TJarvo_PopInfoForm::ShowPartnerSkillStudyInfo(const SkillElementAt &element)
{
	SkillInfoFacts *facts = gSkillInfoFacts;
	// The tag is a zero-based place among the study ids here, not a menu entry number as in the
	// player's pop-ups.
	if (facts == nullptr || FSkill == nullptr || FNpc == nullptr || element.Tag < 0 || element.Tag >= kSkillStudyIds)
		return;
	const std::uint16_t id = facts->PartnerStudySkillId(element.Tag);
	if (id == 0 || FSkill->IndexOfId(id) == 0) return;
	int follower = 0;
	std::uint16_t npc = 0;
	// Takes the first follower that has a slot for the skill. The loop stops before reading
	// another slot, so npc still belongs to the follower found and the code below can use it.
	for (int slot = 1; slot <= kFollowerSlots && follower == 0; ++slot) {
		npc = facts->FollowerNpc(slot);
		if (npc != 0 && FNpc->SkillSlotOf(npc, id) != 0) follower = slot;
	}
	if (follower == 0) return;
	const rSkillRec &rec = FSkill->GetSkillRecord(id);
	const SkillProgress p = facts->PartnerSkill(follower, FNpc->SkillSlotOf(npc, id));
	Lines.clear();
	Lines.push_back(TitleLine(rec));
	AddPrerequisiteLines(
	    Lines, rec,
	    [&](std::uint16_t prereq) {
		    return static_cast<int>(facts->PartnerSkill(follower, FNpc->SkillSlotOf(npc, prereq)).Grade);
	    },
	    p.Grade, rec.MaxGrade, StillNeeded(rec, id, p.Grade, p.Exp));
	AddSourceLines(Lines, rec.Source);
	Lines.push_back(rec.Description);
	Width = 196;
	FinishHeight(rec.Description.size(), Width - 20, 1);
	PlaceBeside(element.WindowLeft + element.Left, element.WindowTop + element.Top, element.Width, 10, 196);
	Show();
}

void TJarvo_SkillInfoForm::LookUpRangePictures(std::uint16_t skillId, bool second)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	// The range value makes the picture names: 3 gives "SkRange3-1" and "SkRange3-2". A skill
	// without a menu entry uses 0.
	const std::string base = "SkRange" + std::to_string(SkillRangeOf(skillId));
	const auto look = [cache](const std::string &name) {
		std::int32_t pic = cache->GetPicIndex(name);
		// A picture not in the cache is loaded and then looked up again. If it is still missing,
		// the index stays -1, which ShowSkillView tests for when it sets the height.
		if (pic == -1) {
			cache->LoadPicFromArchives(name, 0, 0, true);
			pic = cache->GetPicIndex(name);
		}
		return pic;
	};
	RangePic1 = look(base + "-1");
	if (second) RangePic2 = look(base + "-2");
}

SkillInfoFacts *TJarvo_SkillInfoForm::OpenSkillView(const SkillElementAt &element, bool partner)
{
	SkillInfoFacts *facts = gSkillInfoFacts;
	if (facts == nullptr) return nullptr;
	ForgetMode = facts->ForgetMode();
	// In forget mode the whole box is drawn from here, and null tells the caller to stop.
	// Otherwise both pictures are cleared first, so none is left over from the skill shown before.
	if (ForgetMode) {
		ShowForgetInfo(element, partner);
		return nullptr;
	}
	RangePic1 = -1;
	RangePic2 = -1;
	return facts;
}

void TJarvo_SkillInfoForm::ShowSkillView(const SkillElementAt &element, const rSkillRec &rec, bool oneRange)
{
	Width = 196;
	// Eight lines and a description of 100 bytes give 160 + 20 + 80 + 20 = 280. A skill with one
	// range picture then gets 360, and others get 320 if at least one picture was found.
	const std::int32_t rows = 20 * static_cast<std::int32_t>(Lines.size()) + 20 + 20 * WrapRows(rec.Description, 196) + 20;
	// A skill with a single range picture keeps room for it even when the picture is missing.
	Height = oneRange ? rows + 80 : rows + (RangePic1 != -1 || RangePic2 != -1 ? 40 : 0);
	PlaceBeside(element.WindowLeft + element.BoxShiftX + element.Left, element.WindowTop + element.BoxShiftY + element.Top,
	    element.Width, 10, 196);
	ShowGuidance = rec.Source != 0;
	if (ShowGuidance) Height += 25;
	Show();
}

void TJarvo_SkillInfoForm::ShowSkillViewInfo(const SkillElementAt &element)
{
	SkillInfoFacts *facts = OpenSkillView(element, false);
	if (facts == nullptr) return;
	const std::uint16_t id = SkillOfEntry(element.Tag);
	if (FSkill == nullptr || id == 0) return;
	const rSkillRec &rec = FSkill->GetSkillRecord(id);
	SkillProgress p = facts->PlayerSkill(rec.Key);
	p.Exp = Raised(rec, id, p.Grade, p.Exp, false);
	facts->SetPlayerSkillExp(rec.Key, p.Exp);
	Lines.clear();
	Lines.push_back(TitleLine(rec));
	Lines.push_back(GradeLine(p.Grade, rec.MaxGrade, true));
	AddNextGradeLines(Lines, p.Grade, rec.MaxGrade, StillNeeded(rec, id, p.Grade, p.Exp));
	AddSourceLines(Lines, rec.Source);
	Lines.push_back(rec.Description);
	// These two skills have a single range picture, so the second one is not looked up.
	const bool oneRange = id == 13410 || id == 12410;
	LookUpRangePictures(id, !oneRange);
	ShowSkillView(element, rec, oneRange);
}

void TJarvo_SkillInfoForm::ShowPartnerSkillViewInfo(const SkillElementAt &element)
{
	SkillInfoFacts *facts = OpenSkillView(element, true);
	if (facts == nullptr) return;
	const std::uint16_t id = SkillOfEntry(element.Tag);
	if (FSkill == nullptr || FNpc == nullptr || id == 0) return;
	const rSkillRec &rec = FSkill->GetSkillRecord(id);
	const std::uint16_t npc = EntryWord(element.Tag, 6);
	const int slot = FNpc->SkillSlotOf(npc, id);
	const int row = FNpc->GetNpcByte105(npc);
	Lines.clear();
	Lines.push_back(TitleLine(rec));
	// Partners get the next grade without the experience it needs, unlike the player's view.
	const auto gradeLines = [&](int grade, bool gradeLine) {
		if (gradeLine) Lines.push_back(GradeLine(grade, rec.MaxGrade, true));
		if (grade < rec.MaxGrade)
			Lines.push_back("Next grade:" + std::to_string(grade + 1));
		else
			Lines.emplace_back("Reached max grade");
	};
	// Word 9 of the entry chooses whose grade is told. Case 0 shows the partner's, case 1 leaves
	// out the grade line once the partner has a grade, and case 2 uses the player's own grade and
	// adds nothing while it is 0.
	switch (EntryWord(element.Tag, 9)) {
	case 0:
		gradeLines(facts->PartnerGrades(row, slot), true);
		break;
	case 1: {
		const int g = facts->PartnerGrades(row, slot);
		gradeLines(g, g == 0);
		break;
	}
	case 2:
		if (const int g = PlayerProgress(*facts, id).Grade; g != 0) gradeLines(g, true);
		break;
	default:
		break;
	}
	AddSourceLines(Lines, rec.Source);
	Lines.push_back(rec.Description);
	LookUpRangePictures(id, true);
	ShowSkillView(element, rec, false);
}

std::string ForgetNoteText(std::uint16_t skillId, bool partner, int followerSlot)
{
	SkillInfoFacts *facts = gSkillInfoFacts;
	if (facts == nullptr || FSkill == nullptr) return {};
	const rSkillRec &rec = FSkill->GetSkillRecord(skillId);
	if (rec.Basic == 1 || rec.Basic == 2) return "Can't forget basic skill";
	const std::uint16_t npc = partner ? facts->FollowerNpc(followerSlot) : 0;
	// Records are numbered from 1, and the search ends at 2000 or at the end of the table,
	// whichever comes first.
	const int last = std::min<int>(2000, FSkill->RecordCount());
	for (int i = 1; i <= last; ++i) {
		const rSkillRec &other = FSkill->RecordAt(i);
		if (other.Prereq1 != skillId && other.Prereq2 != skillId) continue;
		const std::int32_t exp = partner
		    ? facts->PartnerSkill(followerSlot, FNpc != nullptr ? FNpc->SkillSlotOf(npc, other.Id) : 0).Exp
		    : facts->PlayerSkill(other.Key).Exp;
		// One learned skill that names this one as a direct prerequisite is enough to refuse.
		if (exp > 0) return "Learned skill does not allow";
	}
	return "Click to forget";
}

void TJarvo_SkillInfoForm::ShowForgetInfo(const SkillElementAt &element, bool partner)
{
	// Not tested for null here: OpenSkillView has done that before calling.
	SkillInfoFacts *facts = gSkillInfoFacts;
	if (FSkill == nullptr || element.Tag < 1 || element.Tag > SkillMenuEntryCount || element.Tag > SkillMenuEntryMax)
		return;
	const std::uint16_t id = SkillOfEntry(element.Tag);
	if (id == 0 || FSkill->IndexOfId(id) == 0) return;
	const rSkillRec &rec = FSkill->GetSkillRecord(id);
	const std::uint16_t entryNpc = EntryWord(element.Tag, 6);
	int follower = 0, slot = 0;
	if (partner) {
		follower = facts->PartnerSlotById(entryNpc);
		// A partner who is not among the ten follower slots, or who has no slot for the skill,
		// gets no forget box.
		if (follower < 1 || follower > kFollowerSlots || FNpc == nullptr) return;
		slot = FNpc->SkillSlotOf(facts->FollowerNpc(follower), id);
		if (slot == 0) return;
	}
	const std::int32_t x = element.WindowLeft + element.Left, y = element.WindowTop + element.Top;
	const std::int32_t line = partner ? facts->PartnerSkillExpOfEntry(element.Tag) : facts->SkillExpOfEntry(element.Tag);
	if (line > 0) {
		const std::string note = ForgetNoteText(id, partner, follower);
		// The note is painted straight onto the main surface, apart from the box's lines. Its
		// strip allows 8 pixels per character, so "Click to forget" with 15 characters is 124
		// wide.
		UiFillRectAlpha(MainSurface(), x + element.Width + 2, y + 2, 8 * static_cast<std::int32_t>(note.size()) + 4, 20,
		    0xF98B3D, 200);
		UiTextBox(x + element.Width + 3, y + 3, 2, 0xFFFFFF, 0x000000, 400, 16, note);
	}
	SkillProgress p = partner ? facts->PartnerSkill(follower, slot) : facts->PlayerSkill(rec.Key);
	std::int64_t remain = 0;
	// For a partner the experience counts only if the NPC's byte is above 0 and the skill is not
	// basic. Otherwise nothing is written back and the remainder stays 0.
	const bool counted = !partner || (FNpc->GetNpcByte105(entryNpc) > 0 && rec.Basic == 0);
	if (counted && rec.GrowthMode <= 2) {
		std::int64_t total = 0;
		if (rec.GrowthMode == 0 && rec.SePerGrade == 0)
			total = Calculator != nullptr ? Calculator->SkillGradeExpTotal(p.Grade) : 0;
		else
			total = GradeTotal(rec, id, p.Grade, false);
		p.Exp = Raised(rec, id, p.Grade, p.Exp, false);
		if (partner)
			facts->SetPartnerSkillExp(follower, slot, p.Exp);
		else
			facts->SetPlayerSkillExp(rec.Key, p.Exp);
		// The experience gathered within the current grade: 345 stored with a grade total of 300
		// gives 45. In the modes that Raised handles, raising first keeps this from going below 0.
		remain = p.Exp - total;
	}
	RangePic1 = -1;
	RangePic2 = -1;
	Lines.clear();
	Lines.push_back(TitleLine(rec));
	Lines.push_back(GradeLine(p.Grade, rec.MaxGrade, true));
	if (p.Grade < rec.MaxGrade) Lines.push_back("Proficiency remain: " + std::to_string(remain));
	// There is no description here, so the line count alone sets the height: three lines give 80.
	Height = 20 * static_cast<std::int32_t>(Lines.size()) + 20;
	// The box starts 20 pixels lower than its element, beneath most of the strip with the note.
	PlaceBeside(x + element.BoxShiftX, y + element.BoxShiftY + 20, element.Width, 10, 220);
	Show();
}

} // namespace orvel
