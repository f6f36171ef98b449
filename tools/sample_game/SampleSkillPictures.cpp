// The sample folder's pictures of the skills and careers windows: the skill window's and
// the memory page's frames with its tabs 4 and 6, close and tree buttons and the icons
// of the sample's passive and energy skills, the job change window's frame, buttons and
// model cells (plain and chosen), the rename window's frame and cancel button, and the fire
// skill tree's two sheet frames, its blink strip and the tree cells of the four sample
// skills; the skill tree view's frames of both modes, page buttons, gray icons, the
// forget-mode line pieces and a label, the study window's frame, and its line file "data\SkMenuLine.dat" (the normal
// line pieces are the quest list's). Buttons hold three frames one under the other.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSkillLines.h"

namespace orvel::sample {

bool WriteSkillPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb panel { 46, 60, 52 }, button { 170, 120, 60 }, tab { 120, 120, 130 }, icon { 230, 210, 60 },
	    grey { 100, 100, 100 }, cell { 70, 80, 120 }, chosen { 200, 180, 80 };
	std::vector<SolidSkinPicture> pictures {
		{ "Form_Skill_2", 287, 483, panel },
		{ "form_Skill_rec", 287, 483, panel },
		{ "Btn_SkillIcon_4", 42, 22, tab },
		{ "Btn_SkillIcon_6", 42, 22, tab },
		{ "btn_Close_1", 88, 75, button },
		{ "Btn_MissionFlow", 67, 75, button },
		{ "Form_Career", 420, 544, panel },
		{ "Form_ChangeRoleName", 394, 434, panel },
		{ "Btn_Cancel_1", 88, 75, button },
	};
	constexpr test::Rgb fire { 120, 40, 30 }, blink { 250, 250, 250 }, learned { 40, 160, 220 };
	pictures.push_back({ "Form_SKillFireS1", 557, 502, fire });
	pictures.push_back({ "Form_SKillFireS2", 557, 502, fire });
	pictures.push_back({ "Btn_SKill1", 30, 60, blink });
	for (const int skill : { 10100, 10101, 10102, 10104 })
		pictures.push_back({ "BtnSk" + std::to_string(skill), 28, 84, learned });
	for (const int tree : { 11, 12, 13, 15 }) // the skills' motion numbers
		pictures.push_back({ "con_sk" + std::to_string(tree) + "_g", 28, 84, grey });
	constexpr test::Rgb view { 50, 70, 110 }, forget { 90, 40, 90 }, forgetLine { 240, 80, 200 }, label { 90, 220, 90 };
	pictures.push_back({ "Form_SkFormFire", 557, 502, view });
	pictures.push_back({ "Form_SkillDec", 557, 502, forget });
	for (int page = 1; page <= 6; ++page)
		pictures.push_back({ "Icon_SkillPage" + std::to_string(page), 86, 93, tab });
	for (const int icon : { 1, 2, 3 })
		pictures.push_back({ "Icon_sk" + std::to_string(icon) + "s_g", 28, 84, grey });
	for (const char *piece : { "Icon_Arrow_9d", "Icon_Arrow_10d", "Icon_Arrow_4d", "Icon_Arrow_3d" })
		pictures.push_back({ piece, 10, 10, forgetLine });
	pictures.push_back({ "Icon_SkMenuSkill", 40, 16, label });
	pictures.push_back({ "SkillPointEve", 256, 179, panel });
	for (const int skill : { 4, 5 }) {
		pictures.push_back({ "Icon_sk" + std::to_string(skill) + "s", 30, 30, icon });
		pictures.push_back({ "Icon_sk" + std::to_string(skill) + "s_g", 30, 30, grey });
	}
	for (const int c : { 1, 2, 3, 4 }) {
		pictures.push_back({ "CareerBack_a" + std::to_string(c), 124, 116, cell });
		pictures.push_back({ "CareerBack_b" + std::to_string(c), 124, 116, chosen });
	}
	if (!WriteSolidSkinPictures(folder, pictures)) return false;
	// The view's lines on page 1, sheet 1: a vertical run of three with its arrowhead in normal
	// mode, an empty record, a horizontal run with its arrowhead in forget mode and a label.
	using test::SkMenuLineRecord;
	return folder.Write("data\\SkMenuLine.dat",
	    SkMenuLineRecord(2, 3, 200, 300, 1, 1, 1) + SkMenuLineRecord(0, 0, 0, 0) + SkMenuLineRecord(3, 4, 250, 400, 1, 1, 2)
	        + SkMenuLineRecord(4, 1, 400, 100));
}

} // namespace orvel::sample
