// The sample folder's pictures of the table games: the ZMChess piece sheet, action buttons,
// win marks, result and waiting frames; the big/small table's sides, value boxes and price
// icons; the ShiBaDou dice button and rules icon; the lotto's buttons and ball. Buttons hold
// three frames one under the other.
#include <string>
#include <vector>

#include "SampleGame.h"

namespace orvel::sample {

bool WriteTablePictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb button { 170, 120, 60 }, panel { 40, 70, 90 }, ivory { 230, 220, 190 }, mark { 230, 200, 40 },
	    big { 170, 50, 50 }, small { 50, 90, 170 };
	std::vector<SolidSkinPicture> pictures {
		{ "ZMC_Piece", 434, 124, ivory },
		{ "ZMC_Btn1", 72, 270, button },
		{ "ZMC_Btn2", 68, 270, button },
		{ "ZMC_Btn3", 72, 270, button },
		{ "ZMC_Btn4", 78, 270, button },
		{ "btn_readme", 70, 75, button },
		{ "btn_quit", 70, 75, button },
		{ "panel21", 50, 50, panel },
		{ "Panel10", 50, 50, panel },
		{ "btn_GetBill", 70, 75, button },
		{ "btn_WantQuit", 70, 75, button },
		{ "btn_WantConti", 70, 75, button },
		{ "btn_QuitGame", 70, 75, button },
		{ "BiDaXiao_Da", 248, 564, big },
		{ "BiDaXiao_Xiao", 250, 564, small },
		{ "Btn_TDice1", 36, 126, button },
		{ "icon_HELP", 32, 32, mark },
		{ "Btn_Makebet", 90, 90, button },
		{ "Btn_Sel", 90, 90, button },
		{ "Btn_ClearN", 90, 90, button },
		{ "Btn_LHelp", 90, 90, button },
		{ "Btn_Lexit", 90, 90, button },
		{ "Lottosball", 20, 20, mark },
	};
	for (int i = 1; i <= 7; ++i)
		pictures.push_back({ "ZMC_Bingo" + std::to_string(i), 60, 24, mark });
	for (int i = 1; i <= 4; ++i) {
		pictures.push_back({ "icon_price" + std::to_string(i), 16, 16, mark });
		pictures.push_back({ "Icon_Price" + std::to_string(i), 16, 16, mark });
	}
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
