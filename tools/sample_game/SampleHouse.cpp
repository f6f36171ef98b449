// The sample folder's house: the house map 10000 every house of an area without a map of
// its own draws on (one floor, 1,600 x 1,200, background picture 10005), the floor map
// 10081 of house area 2, and the pictures of its floor covering, wallpaper strips, border,
// furniture (with the storage pieces, the bed and the teleport piece) and furniture windows in the default skin folder. The house items and the stew recipe are in the
// sample tables.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SampleGame.h"
#include "SampleScene.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSound.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureWorld.h"

namespace orvel::sample {

test::MapEntrySpec SampleInnerMapSpec(std::string label)
{
	test::MapEntrySpec map;
	map.width = 1600;
	map.height = 1200;
	map.placements = { { 10005, 0, 0 } };
	map.cols = 80;
	map.rows = 60;
	map.fill = 1;
	map.label = std::move(label);
	map.keyR = 0;
	map.keyG = 0;
	map.keyB = 0;
	return map;
}

std::string SampleHouseMapBytes() { return test::MapEntryBytes(SampleInnerMapSpec("Sample house")); }

std::string SampleGardenMapBytes()
{
	test::MapEntrySpec map = SampleInnerMapSpec("Sample garden");
	map.cells.assign(std::size_t { map.cols } * map.rows, 0);
	return test::MapEntryBytes(map);
}

// A plain dark room the floor and walls are drawn on; cut a little larger than it shows.
std::string SampleHouseBackground()
{
	return test::JpegFile(1600, 1216, test::SolidPixels(1600, 1216, { 50, 40, 40 }));
}

bool WriteHousePictures(SampleFolder &folder, const SampleGameOptions &)
{
	const SolidSkinPicture pictures[] = {
		{ "8101", 120, 60, { 170, 120, 60 } }, // the oak floor tile, 2 x 2 cells
		{ "8102", 60, 90, { 60, 90, 170 } }, // the blue paper's top wall strip
		{ "8103", 60, 90, { 50, 80, 150 } }, // its left wall strip
		{ "8104", 20, 90, { 230, 210, 40 } }, // the trim: the paper's border, which the pillars show
		{ "8110", 60, 90, { 120, 80, 40 } }, // the cupboard
		{ "8111", 60, 90, { 120, 80, 40 } }, { "8112", 60, 100, { 200, 60, 60 } }, // the vending machine
		{ "8113", 60, 100, { 200, 60, 60 } }, { "8114", 80, 80, { 90, 90, 90 } }, // the oven and its crafting frames
		{ "8115", 80, 80, { 90, 90, 90 } }, { "8114-04", 80, 80, { 230, 120, 40 } },
		{ "8114-05", 80, 80, { 240, 150, 40 } }, { "8114-06", 80, 80, { 250, 180, 40 } },
		{ "2100", 32, 32, { 200, 170, 90 } }, // the stew's icon
		{ "8116", 60, 100, { 60, 170, 90 } }, { "8117", 60, 100, { 60, 170, 90 } }, // the vending machine
		{ "8118", 60, 90, { 200, 230, 240 } }, { "8119", 60, 90, { 200, 230, 240 } }, // the ice box
		{ "8120", 60, 80, { 150, 110, 200 } }, { "8121", 60, 80, { 150, 110, 200 } }, // the stall case
		{ "8122", 60, 100, { 240, 200, 60 } }, { "8123", 60, 100, { 240, 200, 60 } }, // the egg machine
		{ "8124", 60, 100, { 40, 120, 200 } }, { "8125", 60, 100, { 40, 120, 200 } }, // the teller
		// The housing windows' pictures.
		{ "Form_Vendingmachine_1", 408, 425, { 70, 60, 50 } }, { "Form_setPrice_1", 209, 87, { 60, 70, 50 } },
		{ "Form_IceBox", 225, 199, { 50, 70, 90 } }, { "Form_StallCase_1", 232, 181, { 80, 60, 90 } },
		{ "Form_BuyItemInHome_1", 223, 223, { 70, 50, 60 } }, { "Form_EggMachine_1", 223, 277, { 90, 80, 40 } },
		{ "Btn_setup_1", 39, 20, { 60, 150, 60 } },
		{ "btn_Rotate_1", 56, 20, { 120, 100, 60 } }, { "btn_Gather_1", 56, 20, { 120, 100, 60 } },
		// The storage pieces (bookcase, computer, door plate) and their windows.
		{ "8126", 60, 100, { 140, 90, 50 } }, { "8127", 60, 100, { 140, 90, 50 } },
		{ "8128", 60, 80, { 90, 110, 130 } }, { "8129", 60, 80, { 90, 110, 130 } },
		{ "8130", 40, 60, { 210, 190, 150 } }, { "8131", 40, 60, { 210, 190, 150 } },
		{ "8132", 60, 50, { 180, 90, 120 } }, { "8133", 60, 50, { 180, 90, 120 } },
		{ "8134", 60, 70, { 90, 200, 200 } }, { "8135", 60, 70, { 90, 200, 200 } },
		{ "Form_Cupboard_1_1", 214, 132, { 90, 60, 40 } }, { "Form_Cupboard_2", 209, 155, { 80, 60, 40 } },
		{ "Icon_BookCase_1", 60, 20, { 200, 180, 120 } }, { "Form1_doorplate_1", 209, 94, { 60, 50, 40 } },
		{ "Form_FNPCMake_1", 220, 260, { 50, 60, 50 } }, { "Form_CarCase", 380, 451, { 60, 60, 70 } },
		{ "Form_Parkinglot", 109, 38, { 200, 200, 90 } },
		// The home life pieces (music centre, piano, blackboard) and their windows.
		{ "8136", 50, 60, { 200, 80, 160 } }, { "8137", 50, 60, { 200, 80, 160 } },
		{ "8138", 60, 70, { 30, 30, 30 } }, { "8139", 60, 70, { 30, 30, 30 } },
		{ "8140", 60, 70, { 40, 100, 60 } }, { "8141", 60, 70, { 40, 100, 60 } },
		{ "form_MusicCenter", 242, 379, { 50, 40, 80 } }, { "btn_m_Play", 21, 21, { 60, 200, 60 } },
		{ "btn_m_Stop", 21, 21, { 200, 60, 60 } }, { "btn_m_Prev", 21, 21, { 60, 60, 200 } },
		{ "btn_m_Next", 21, 21, { 60, 60, 200 } }, { "Piano", 317, 200, { 240, 240, 235 } },
		{ "Piano_do", 42, 190, { 120, 180, 240 } }, { "Piano_re", 42, 190, { 120, 180, 240 } },
		{ "Piano_mi", 42, 190, { 120, 180, 240 } }, { "Piano_fa", 42, 190, { 120, 180, 240 } },
		{ "Piano_sol", 42, 190, { 120, 180, 240 } }, { "Piano_la", 42, 190, { 120, 180, 240 } },
		{ "Piano_ci", 42, 190, { 120, 180, 240 } }, { "Form_BlackBoard_1", 409, 348, { 30, 70, 50 } },
		{ "8142", 40, 60, { 220, 40, 40 } },
		{ "8143", 40, 60, { 220, 40, 40 } }, { "Form_MailBox", 257, 350, { 60, 50, 30 } },
		// The maid piece, turned and not, which her dialogue shows as its speaker.
		{ "8146", 40, 70, { 240, 120, 200 } }, { "8147", 40, 70, { 240, 120, 200 } },
		// The game machine, the video player and the television.
		{ "8148", 40, 50, { 230, 200, 40 } }, { "8149", 40, 50, { 230, 200, 40 } },
		{ "8150", 40, 30, { 40, 40, 40 } }, { "8151", 40, 30, { 40, 40, 40 } },
		{ "8152", 50, 40, { 90, 90, 120 } }, { "8153", 50, 40, { 90, 90, 120 } },
		// The mail writer's name panel: its title and the list's rail.
		{ "Form_NameList", 97, 30, { 90, 70, 40 } }, { "Rail_H6", 17, 202, { 70, 70, 90 } },
		// The fish bowl, its aquarium, fish (four frames by two rows), food and bubble.
		{ "8144", 50, 50, { 60, 160, 220 } }, { "8145", 50, 50, { 60, 160, 220 } },
		{ "fishbow", 560, 360, { 20, 60, 140 } }, { "FishFood", 6, 24, { 240, 220, 120 } },
		{ "Icon_Bubble_2", 8, 32, { 200, 230, 250 } }, { "fish_01", 160, 40, { 250, 130, 30 } },
		{ "fish_02", 160, 40, { 250, 200, 40 } }, { "fish_03", 160, 40, { 230, 60, 60 } },
		{ "fish_04", 160, 40, { 120, 220, 90 } }, { "fish_05", 120, 30, { 220, 220, 220 } },
		{ "fish_06", 200, 50, { 150, 90, 200 } }, { "fish_07", 200, 50, { 250, 120, 180 } },
	};
	// The music centre's two tunes of the sound folder, long enough to be listed.
	const std::string tune = test::PcmWaveFile(1, 22050, std::vector<std::int16_t>(18000, 0));
	if (!folder.Write("sound\\Harbour.wav", tune) || !folder.Write("sound\\Lullaby.wav", tune)) return false;
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
