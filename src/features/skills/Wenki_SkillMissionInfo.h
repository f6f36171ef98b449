// The skill grade panel `TWenki_SkillMissionInfo` (skills and careers; global
// `Wenki_SkillMissionInfo`): the quest detail window put to another use. It shows one skill's
// grade, the skill experience still needed for the next one and where the skill is learned
// (an NPC or a quest); its guide button asks the way to the teaching NPC (88/15).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/events/Wenki_MissionList.h"

namespace orvel {

struct rSkillRec;
class TFSkill;

// The skill experience still needed for the next grade by the record's growth mode; the
// stored experience is first raised to the floor of the present grade where the mode has
// one. gradeExpTotal is the calculator's total for a grade (mode 0 without experience per
// grade).
std::int64_t SkillExpNeeded(const TFSkill &table, const rSkillRec &rec, std::uint8_t grade, std::uint32_t &exp,
    std::int64_t gradeExpTotal);

class TWenki_SkillMissionInfo : public TWenki_MissonSubInfo {
public:
	TWenki_SkillMissionInfo();
	~TWenki_SkillMissionInfo() override;

	std::uint16_t TeacherNpc = 0;
	std::uint16_t SkillIndex = 0;
	bool QuestLocked = false;

	void ShowTeacher(std::uint16_t NpcId);
	// Fills the panel for a skill-table record index (0 does nothing); the partner form
	// leaves QuestLocked as it was.
	void ShowSkill(std::uint16_t Index, bool Partner);
	void Draw() override;
	void GoToQuest() override;
	void GoToQuestPaid() override;
	// The lines the panel draws for its skill, as drawn (recomputed every frame).
	std::vector<std::string> InfoLines();

private:
	void PlaceButtons();
};

extern TWenki_SkillMissionInfo *Wenki_SkillMissionInfo;

void ShowSkillInfo(std::int32_t SkillIndex);
void ShowPartnerSkillInfo(std::int32_t SkillIndex);

} // namespace orvel
