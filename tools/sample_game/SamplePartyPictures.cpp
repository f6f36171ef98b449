// The sample folder's pictures of the partner and pet windows: the partner mini panel's
// level, HP and SP pieces (a white digit strip of ten rows, red and blue fills), the summon
// and foraging windows, the training, fusion and potential windows; and the player's
// forage file naming the three herbs.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "features/party/ForageFile.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

// The level digits: ten rows of 4 x 5, each a white bar as wide as its digit's number of
// pixels (0 the full width) over black, so the rows differ.
std::string SampleLevelDigits(test::Rgb ink)
{
	constexpr int w = 4, h = 5;
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(w * h * 10), test::Rgb { 0, 0, 0 });
	for (int d = 0; d < 10; ++d)
		for (int y = 1; y < h - 1; ++y)
			for (int x = 0; x < (d == 0 ? w : std::min(d, w)); ++x)
				pixels[static_cast<std::size_t>((d * h + y) * w + x)] = ink;
	return test::BmpFile24(w, h * 10, pixels);
}

} // namespace

bool WritePartyPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb panel { 50, 60, 80 }, frame { 20, 20, 20 }, hp { 220, 40, 40 }, sp { 40, 80, 220 },
	    word { 230, 230, 230 }, button { 150, 110, 60 };
	const SolidSkinPicture pictures[] = {
		{ "Word_Lv_1", 12, 6, word },
		{ "Word_Hp_1", 12, 6, word },
		{ "Word_Sp_1", 12, 6, word },
		{ "Pet_Frame_Hp", 29, 5, frame },
		{ "Pet_Frame_Sp", 29, 5, frame },
		{ "Pet_Bmp_Hp", 27, 3, hp },
		{ "Pet_Bmp_Sp", 27, 3, sp },
		{ "Icon_PetInCage", 30, 30, frame },
		{ "Icon_CageForm", 40, 20, button },
		{ "Form_NPCMake", 240, 292, panel },
		{ "Form_pickup", 188, 213, panel },
		{ "Btn_Cancel_3", 39, 60, button },
	};
	if (!WriteSolidSkinPictures(folder, pictures)) return false;
	// The training, fusion and potential windows: their frames and buttons, the six course
	// buttons and icons, and the egg's seven frames, each a shade lighter than the one before.
	constexpr test::Rgb train { 40, 70, 50 }, egg { 90, 60, 30 }, potential { 60, 40, 70 }, mark { 240, 200, 40 };
	std::vector<SolidSkinPicture> more {
		{ "Form_Train_2", 240, 292, train },
		{ "Form_class_chk", 209, 115, train },
		{ "Btn_Help_1", 67, 25, button },
		{ "bg_cls_set", 40, 40, frame },
		{ "Form_PetEgg", 395, 519, egg },
		{ "Form_PetEggInfo", 388, 512, egg },
		{ "Btn_Info", 88, 25, button },
		{ "Form_Potential_1", 268, 532, potential },
		{ "Btn_Strengthen", 67, 25, button },
		{ "btn_UsePoint", 67, 25, button },
		{ "Icon_PotentialMark_1", 12, 12, mark },
		// The mark of a partner in another NPC's look.
		{ "Icon_BodyOff_1", 16, 16, mark },
		// The memory drive's menu and the skill EXP share card window.
		{ "Btn_ReplenishMemHdd", 88, 25, button },
		{ "Btn_ToShare", 88, 25, button },
		{ "Form_ToShare", 215, 207, potential },
	};
	for (int c = 1; c <= 6; ++c) {
		const auto shade = static_cast<std::uint8_t>(60 + 30 * c);
		more.push_back({ "btn_cls_" + std::to_string(c), 32, 32, { shade, 120, 60 } });
		more.push_back({ "icon_cls_" + std::to_string(c), 32, 32, { 60, shade, 120 } });
	}
	for (int f = 1; f <= 7; ++f)
		more.push_back({ "petegg0" + std::to_string(f), 250, 150, { static_cast<std::uint8_t>(100 + 20 * f), 180, 90 } });
	if (!WriteSolidSkinPictures(folder, more)) return false;
	if (!folder.Write("menu\\skins\\default\\Pet_Num_Lv_White_1.bmp", SampleLevelDigits(word))) return false;
	if (!folder.Write("menu\\skins\\default\\Pet_Num_Lv_Black_1.bmp", SampleLevelDigits(frame))) return false;
	// The sample character (id 1) named the three herbs when it last went foraging.
	return folder.Write(ForageFileName(1), EncodeForageFile({ 0, 2001, 2002, 2003 }));
}

} // namespace orvel::sample
