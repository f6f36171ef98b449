// The sample folder's pictures of the battle organisation window: the window, its buttons,
// the row state buttons and check boxes of every row state (three frame rows each), the
// manual mark, the disabled bar and the status pop-up with its choice buttons; the
// timed-effect bar's icons and context buttons, the minimap status icons and the module
// window. The plain check boxes and the automatic mark are the in-game windows' own.
#include <string>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

bool WriteBattleOrgPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb panel { 40, 52, 70 }, button { 150, 110, 60 }, rest { 110, 110, 120 }, fight { 60, 170, 80 },
	    main { 200, 160, 40 }, locked { 40, 120, 200 }, gray { 90, 90, 90 }, red { 190, 50, 50 };
	const SolidSkinPicture pictures[] = {
		{ "Form_BattleOrgan", 666, 497, panel },
		{ "Btn_HealAll", 88, 75, button },
		{ "Btn_AssignRest_1", 67, 75, rest },
		{ "Btn_Manual_s", 56, 75, button },
		{ "btn_Await", 67, 75, rest },
		{ "btn_MainPet", 67, 75, main },
		{ "Btn_AssignRide_1", 67, 75, button },
		{ "Btn_Make_1", 67, 75, button },
		{ "btn_AssignFight_1", 67, 75, fight },
		{ "Icon_ForbitFight", 67, 75, red },
		{ "Icon_AssignFight_gray", 67, 75, locked },
		{ "Icon_MainPet_gray", 67, 75, locked },
		{ "Btn_JoinedBattle", 67, 75, gray },
		{ "Btn_Check_2", 16, 48, locked },
		{ "Icon_uncheck_gray", 16, 48, gray },
		{ "Icon_DisableBar", 285, 30, gray },
		{ "Form_PetStatus", 73, 78, panel },
		{ "AutoplayTool_1", 49, 49, { 230, 120, 30 } },
		{ "Icon_Forbid_1", 31, 31, red },
		{ "Btn_GoToDup", 28, 84, locked },
		{ "Btn_VillExit", 43, 102, button },
		{ "Btn_ExitLT", 76, 132, button },
		{ "Btn_ExitRB", 76, 132, button },
		{ "Btn_JoinFight", 28, 84, fight },
		{ "1672", 49, 49, main },
		{ "2819", 49, 49, main },
		{ "3040", 49, 49, main },
		{ "4035", 49, 49, main },
		{ "4062", 49, 49, main },
		{ "5006", 49, 49, main },
		{ "Btn_Battle_3_1", 62, 144, button },
		// The bar's buttons stand 50 pixels apart: each but the rightmost is drawn on its first
		// 50 columns, so the next one's caption is not covered.
		{ "Btn_Battle_15", 62, 144, button, 50 },
		{ "Btn_Battle_16_1", 62, 144, button, 50 },
		{ "Btn_Battle_17", 62, 144, button, 50 },
		{ "Btn_Battle_18", 62, 144, button, 50 },
		{ "Btn_Battle_19", 62, 144, button, 50 },
		{ "Btn_Battle_20", 62, 144, button, 50 },
		{ "Icon_Complete1", 88, 75, button },
		{ "Icon_AutoTeach", 40, 40, main },
		{ "Icon_Blessing", 40, 40, fight },
		{ "form_module_1", 223, 223, panel },
		{ "btn_module_1", 56, 60, button },
		{ "btn_module_2", 75, 60, button },
		{ "Form_Computer_1", 287, 338, panel },
	};
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
