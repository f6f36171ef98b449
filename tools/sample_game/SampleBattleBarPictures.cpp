// The sample folder's pictures of the battle command interface: the command bar's buttons
// (plain and alternative), the bar's auto buttons, the fighter frame, the skill window with
// its tabs, arrows and the skills' icons (plain and grey), and the move-way menus' choices.
// Button 3's picture and the menus' frame are the battle organisation's.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

bool WriteBattleBarPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb panel { 40, 52, 70 }, small { 220, 140, 40 }, wide { 60, 150, 210 }, alt { 120, 120, 130 },
	    choice { 170, 70, 150 }, icon { 230, 210, 60 };
	std::vector<SolidSkinPicture> pictures {
		{ "Btn_auto_s", 42, 16, choice },
		{ "btn_auto_s", 42, 16, choice },
		{ "Icon_BattleNpcHead", 75, 35, panel },
		{ "Form_BattleSkill_1", 238, 441, panel },
		{ "Btn_Battle_13_3", 38, 28, alt },
	};
	// The small buttons 38 by 26 (13 by 28), the wide ones 62 by 48; button 3 is there.
	for (const int n : { 1, 2, 4, 5, 6, 7, 12, 13 }) {
		const bool isSmall = n == 1 || (n >= 4 && n <= 7) || n == 12 || n == 13;
		const int w = isSmall ? 38 : 62, h = n == 13 ? 28 : isSmall ? 26 : 48;
		for (const int variant : { 1, 2 })
			pictures.push_back({ "Btn_Battle_" + std::to_string(n) + "_" + std::to_string(variant), w, h,
			    variant == 1 ? (isSmall ? small : wide) : alt });
	}
	// The menus' choices: three frame rows of 24 lines each.
	for (const char *name : { "Btn_AutoNormal", "Btn_StandOrigin", "Btn_LockTarget", "Btn_AllAuto", "Btn_FollowPlayer",
	         "Btn_AdvSet", "Btn_Cancel_5" })
		pictures.push_back({ name, 67, 72, choice });
	for (const int tab : { 7, 1, 2, 3 })
		pictures.push_back({ "Btn_SkillIcon_" + std::to_string(tab), 42, 22, alt });
	// Their greyed looks are the skill window's.
	for (const int skill : { 1, 2, 3 })
		pictures.push_back({ "Icon_sk" + std::to_string(skill) + "s", 30, 30, icon });
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
