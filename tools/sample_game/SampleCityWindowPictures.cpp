// The sample folder's city building windows: the selected building panel, the production
// list, the soldier window, the placement bar, the change window and their buttons and icons.
#include <string>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

bool WriteCityWindowPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb panel { 64, 52, 36 }, bar { 40, 56, 72 }, button { 150, 110, 60 }, action { 90, 150, 90 },
	    icon { 200, 160, 40 }, ok { 70, 160, 80 };
	struct {
		const char *name;
		int width, height;
		test::Rgb colour;
	} pictures[] = {
		{ "Form_SelectedStruct", 140, 193, panel },
		{ "Form_StructProduce", 140, 205, panel },
		{ "Form_Soldier", 140, 205, bar },
		{ "Form_StructBottom", 161, 166, bar },
		{ "Form_StructBottom_1", 140, 163, bar },
		{ "Btn_StructUp", 35, 34, action },
		{ "Btn_StructRepair", 35, 34, action },
		{ "Btn_StructShop", 35, 34, action },
		{ "Btn_Search", 35, 34, action },
		{ "Btn_StructMill", 35, 34, action },
		{ "btn_AutoRepair", 36, 21, button },
		{ "btn_AutoRepair1", 36, 21, icon },
		{ "Btn_Shelter", 36, 21, button },
		{ "Btn_Ok_3", 56, 25, ok },
		{ "Btn_Redo_1", 33, 26, button },
		{ "Icon_Acquire", 74, 21, icon },
		{ "Icon_Complete", 90, 21, icon },
		{ "Icon_Time", 18, 16, icon },
		{ "Icon_Sand", 18, 16, icon },
		{ "Icon_StructFrame", 35, 34, button },
		{ "Icon_Making", 35, 34, action },
		{ "Icon_DelRoad", 60, 60, button },
		{ "Btn_MoveBuild", 67, 25, button },
		// The structure action bar's icons, the mill and sally windows.
		{ "Icon_Radar", 67, 25, icon },
		{ "Icon_Mill", 67, 25, icon },
		{ "Form_StructMill", 161, 166, bar },
		{ "Max", 34, 19, button },
		{ "SimulateForm", 209, 94, bar },
		{ "Btn_Sally", 67, 25, ok },
	};
	for (const auto &pic : pictures)
		if (!folder.Write(std::string("menu\\skins\\default\\") + pic.name + ".bmp",
		        test::BmpFile24(pic.width, pic.height, test::SolidPixels(pic.width, pic.height, pic.colour))))
			return false;
	return true;
}

} // namespace orvel::sample
