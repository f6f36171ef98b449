// The sample folder's quest windows: the quest log's, hot-key help's, fee window's, the
// event calendar's, the battle description's, the quest list's, the story review's, the
// party finder's and the news windows' pictures, the quest list's cell and stroke files, the three text files they read, and a scene title strip of seven frames
// ("T10001", each frame its own colour) for the developer panel's light test.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"
#include "support/FixtureQuests.h"

namespace orvel::sample {

bool WriteQuestPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb paper { 200, 180, 130 }, panel { 46, 58, 80 }, button { 150, 120, 70 }, green { 60, 170, 80 },
	    grey { 110, 110, 120 }, gold { 230, 200, 40 };
	const SolidSkinPicture pictures[] = {
		{ "form_taskview_1", 432, 367, paper },
		{ "icon_pass_1", 16, 16, green },
		{ "icon_nopass_1", 16, 16, grey },
		{ "Arrow_L3", 21, 63, button },
		{ "Arrow_R3", 21, 63, button },
		{ "Icon_FormBase_1", 60, 24, button },
		{ "Btn_Delete_1", 56, 60, button },
		{ "btn_Model_1", 56, 60, button },
		{ "Form_onLineInfo_1", 469, 300, panel },
		{ "icon_info", 16, 16, gold },
		{ "rail_H4", 13, 152, grey },
		{ "Icon_ChargeWord_1", 60, 24, gold },
		{ "Btn_ChangeMode_1", 71, 20, button },
		// The event calendar, its detail window and the battle description.
		{ "Form_Activity", 393, 460, panel },
		{ "Btn_GoTo", 67, 75, button },
		{ "Form_ActivitySub", 212, 312, paper },
		{ "Form_Strategy", 787, 576, panel },
		{ "BattleDesc_12", 300, 200, gold },
		// The quest list, its detail window and the story review.
		{ "From_MissionList", 617, 600, paper },
		{ "Btn_MissonList", 134, 75, button },
		{ "Btn_MissonList_2", 134, 75, green },
		{ "Icon_MissonList_2", 134, 25, grey },
		{ "Icon_Group", 16, 16, gold },
		{ "Btn_Review", 134, 75, button },
		{ "Btn_Review_2", 134, 75, green },
		{ "Btn_Story_Tab", 86, 93, button },
		{ "Btn_MiniMission_Tab", 86, 93, button },
		{ "Btn_TopPage", 29, 63, button },
		{ "Btn_LastPage", 29, 63, button },
		{ "Btn_ArrowUp_4", 21, 63, button },
		{ "Btn_ArrowDn_4", 21, 63, button },
		{ "Form_MissonSubInfo", 212, 312, panel },
		{ "btn_Guide_2", 56, 75, button },
		{ "Btn_LFGBtn", 75, 75, button },
		{ "Form_MissionReview", 267, 596, panel },
		// The party finder and its posting window; the news and forum boards windows.
		{ "Form_LFG_1", 395, 486, panel },
		{ "Btn_JoinLFG", 75, 75, green },
		{ "Btn_DisbandQueue", 75, 75, button },
		{ "Btn_StartQueue", 75, 75, button },
		{ "LFG_KickTeammate", 75, 75, button },
		{ "Btn_LeaveLFG", 75, 75, button },
		{ "Btn_DisbandQueue_gray", 75, 25, grey },
		{ "Btn_StartQueue_Gray", 75, 25, grey },
		{ "LimitBlock", 157, 33, grey },
		{ "Form_InputLFG", 254, 180, panel },
		{ "Form_forum_1", 564, 384, paper },
		{ "Form_forum_3", 564, 417, paper },
		{ "Form_forum_4", 346, 345, paper },
		{ "btn_Forum1", 190, 144, button },
		{ "btn_Forum2", 192, 186, button },
	};
	if (!WriteSolidSkinPictures(folder, pictures)) return false;
	// The fourteen stroke pieces of the quest list's connectors.
	for (int piece = 1; piece <= 14; ++piece) {
		const SolidSkinPicture stroke[] = { { "Icon_Arrow_" + std::to_string(piece), 10, 10, gold } };
		if (!WriteSolidSkinPictures(folder, stroke)) return false;
	}
	// The quest list's cells: on the Story tab the harbour crates beside the story with the
	// party icon and the lost ring after them; on the Mission tab the crates again.
	const std::string cells1 = test::MissionCellFile({ "13010\t1\t2\t1\t0\t0\t0\t0\t0\t0\t1",
	    "13020\t1\t2\t2\t13010\t0\t0\t0\t0\t0\t0" });
	const std::string cells2 = test::MissionCellFile({ "13010\t1\t1\t1\t0\t0\t0\t0\t0\t5\t" });
	// Story page 1's fixed strokes: a run down from the first story row to the crates.
	const std::string strokes = test::MissionLineFile({ { 10, 8, 192, 100, 1, 1 }, { 9, 4, 270, 100, 1, 1 } });
	if (!folder.Write("Data\\MissionList.dat", cells1) || !folder.Write("Data\\MissionList2.dat", cells2)
	    || !folder.Write("Data\\MissionLine.dat", strokes))
		return false;

	// The title strip: seven frames of 240 x 60 stacked, red to violet.
	constexpr int width = 240, frame = 60;
	const test::Rgb colours[7] = { { 220, 40, 40 }, { 230, 140, 40 }, { 230, 220, 40 }, { 60, 190, 70 }, { 40, 170, 220 },
		{ 60, 70, 220 }, { 170, 60, 210 } };
	std::vector<test::Rgb> strip;
	for (int y = 0; y < 7 * frame; ++y)
		for (int x = 0; x < width; ++x)
			strip.push_back(colours[y / frame]);
	if (!folder.Write("menu\\skins\\default\\T10001.bmp", test::BmpFile24(width, 7 * frame, strip))) return false;

	// The hot-key help: three topics; the second's range holds an empty line.
	const std::string topics = "001 Walking\r\n"
	                           "\r\n"
	                           "003 Chatting\r\n"
	                           "006 Windows\r\n";
	const std::string help = "001 A click on the map walks there.\r\n"
	                         "002 The arrow keys walk too.\r\n"
	                         "003 Enter types a chat line.\r\n"
	                         "004 \r\n"
	                         "005 Enter again sends it.\r\n"
	                         "006 Ctrl+M shows the quest log.\r\n"
	                         "007 Escape closes the top window.\r\n";
	const std::string charge = "Play time is paid with Tembra points,\r\n"
	                           "or by the month in fee mode.\r\n";
	return folder.Write("txt\\hotkeyt.txt", topics) && folder.Write("txt\\hotkeye.txt", help)
	    && folder.Write("txt\\charge.txt", charge);
}

} // namespace orvel::sample
