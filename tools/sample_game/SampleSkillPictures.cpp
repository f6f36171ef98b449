// The sample folder's pictures of the skills and careers windows: the skill window's and
// the memory page's frames with its tabs 4 and 6, close and tree buttons and the icons
// of the sample's passive and energy skills, the job change window's frame, buttons and
// model cells (plain and chosen), the rename window's frame and cancel button, and the fire
// skill tree's two sheet frames, its blink strip and the tree cells of the four sample
// skills. Buttons hold three frames one under the other.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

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
		{ "Btn_Cancel_S", 67, 75, button },
		{ "Form_ChangeRoleName", 394, 434, panel },
		{ "Btn_Cancel_1", 88, 75, button },
	};
	constexpr test::Rgb fire { 120, 40, 30 }, blink { 250, 250, 250 }, learned { 40, 160, 220 };
	pictures.push_back({ "Form_SKillFireS1", 557, 502, fire });
	pictures.push_back({ "Form_SKillFireS2", 557, 502, fire });
	pictures.push_back({ "Btn_SKill1", 30, 60, blink });
	for (const int skill : { 10100, 10101, 10102, 10104 })
		pictures.push_back({ "BtnSk" + std::to_string(skill), 28, 84, learned });
	for (const int icon : { 1, 2, 3, 5 })
		pictures.push_back({ "con_sk" + std::to_string(icon) + "_g", 28, 84, grey });
	for (const int skill : { 4, 5 }) {
		pictures.push_back({ "Icon_sk" + std::to_string(skill) + "s", 30, 30, icon });
		pictures.push_back({ "Icon_sk" + std::to_string(skill) + "s_g", 30, 30, grey });
	}
	for (const int c : { 1, 2, 3, 4 }) {
		pictures.push_back({ "CareerBack_a" + std::to_string(c), 124, 116, cell });
		pictures.push_back({ "CareerBack_b" + std::to_string(c), 124, 116, chosen });
	}
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
