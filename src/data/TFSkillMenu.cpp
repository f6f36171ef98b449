// The skill-menu table (data tables subsystem).
#include "data/TFSkillMenu.h"

namespace orvel {

// Loads the skill-menu records and flattens the unskipped ones into a shared global array,
// rewritten from scratch on each reload.
std::array<TSkillMenuEntry, SkillMenuEntryMax + 1> SkillMenuEntries {};
std::uint16_t SkillMenuEntryCount = 0;

bool TFSkillMenu::Reload()
{
	bool loaded = table_.Load(Spec, [](const rSkillMenuRec &) { return std::uint16_t { 0 }; });
	// Runs after a failed load too: the table is then empty, so the old entries are wiped.
	BuildCareerLists();
	return loaded;
}

void TFSkillMenu::BuildCareerLists() const
{
	SkillMenuEntries.fill(TSkillMenuEntry {});
	SkillMenuEntryCount = 0;
	for (int i = 1; i <= table_.Count() && SkillMenuEntryCount < SkillMenuEntryMax; ++i) {
		const rSkillMenuRec &r = table_.At(i);
		if (r.Skip != 0) continue;
		// Pre-increment leaves entry 0 blank. Skipped records take no slot: if record 1 is
		// skipped, record 2 becomes entry 1.
		TSkillMenuEntry &e = SkillMenuEntries[++SkillMenuEntryCount];
		e.Words = { 0, r.SkillId, r.Row, r.Column, r.Sheet, r.Element, r.PartnerNpcId, r.Requirement1, r.Requirement2,
			r.GradeSource, r.Column2, r.Sheet2, r.Page, r.RangeValue };
	}
}

std::uint16_t TFSkillMenu::ValueOfSkill(std::uint16_t skillId) const
{
	for (int i = 1; i <= table_.Count(); ++i) {
		const rSkillMenuRec &r = table_.At(i);
		if (r.Skip == 0 && r.SkillId == skillId) return r.QuestNo;
	}
	return 0;
}

} // namespace orvel
