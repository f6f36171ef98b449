// The sample folder's travel maps and the pictures of the travel windows.
// The meadow (10003): 2,560 x 700, two background pieces side by side, so its small map
// builds two pieces over several frames; the pass (10004) and the castle city (10065): one
// screen, one piece. All carry an empty layout block, the mark of a map whose minimap frame
// shows.
// The pictures: the minimap frame's border pieces,
// shortcut panels and buttons (three frame rows each), the fighter and map signs, the stage
// window's two backgrounds and its buttons, the mission page's buttons and row icons and
// the help overlay's leave button; the recorded-point and destination windows and the
// instance windows with their buttons and objective icons. The loading picture and the
// minimise button are the loading screens' and hot-key bar's own.
#include "SampleTravel.h"

#include <string>

#include "SampleGame.h"
#include "support/FixtureBmp.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureWorld.h"

namespace orvel::sample {

namespace {

test::MapEntrySpec TravelMap(std::int32_t width, std::int32_t height, std::vector<test::MapPlacementSpec> pieces)
{
	test::MapEntrySpec map;
	map.width = width;
	map.height = height;
	map.placements = std::move(pieces);
	map.cols = static_cast<std::uint16_t>(width / 20);
	map.rows = static_cast<std::uint16_t>(height / 20);
	map.cells.assign(std::size_t { map.cols } * map.rows, 0);
	map.label = "Travel";
	map.keyR = map.keyG = map.keyB = 0;
	map.layoutBlock = true;
	return map;
}

} // namespace

void AddTravelMaps(std::vector<test::PackMember> &maps, test::FixtureArchive &pictures)
{
	maps.push_back({ "10003.Map", test::MapEntryBytes(TravelMap(2560, 700, { { 10007, 0, 0 }, { 10017, 1280, 0 } })) });
	maps.push_back({ "10004.Map", test::MapEntryBytes(TravelMap(800, 600, { { 10008, 0, 0 } })) });
	// The castle city of the guild war, on the pass's picture.
	maps.push_back({ "10065.Map", test::MapEntryBytes(TravelMap(800, 600, { { 10008, 0, 0 } })) });
	// Whole tiles of 64 x 64: each picture is cut a little larger than it shows.
	pictures.Add("10007.jpg", test::JpegFile(1344, 768, WorldGradient(1344, 768, { 60, 140, 60 }, { 120, 200, 90 })))
	    .Add("10017.jpg", test::JpegFile(1344, 768, WorldGradient(1344, 768, { 150, 120, 60 }, { 210, 180, 100 })))
	    .Add("10008.jpg", test::JpegFile(832, 640, WorldGradient(832, 640, { 110, 110, 140 }, { 170, 170, 200 })));
}

bool WriteTravelPictures(SampleFolder &folder, const SampleGameOptions &)
{
	// The door links: the harbour's walled door (660, 300) leads onto the snowfield, whose
	// west edge leads back.
	if (!folder.Write("Data\\RelateSceneDoor.dat",
	        "10001,1,(1,660,300|10002,0,0)\r\n"
	        "10002,1,(2,40,300|10001,0,0)\r\n"))
		return false;
	// The star sky's picture, loaded from "pic\" as the archives lack it.
	if (!folder.Write("pic\\Star_Sky.jpg", test::JpegFile(832, 600, WorldGradient(832, 600, { 10, 10, 60 }, { 40, 20, 90 }))))
		return false;
	// The spa pages: a heading, then each page's scene and name.
	if (!folder.Write("txt\\SPAName.txt",
	        "SPA\r\n11034 North spa\r\n10193 Glade spa\r\n11185 Hill spa\r\n11568 Bay spa\r\n13008 Snow spa\r\n"
	        "12965 Sand spa\r\n11911 Far spa\r\n"))
		return false;
	constexpr test::Rgb stone { 120, 100, 70 }, panel { 46, 58, 80 }, button { 150, 120, 70 }, blue { 40, 90, 220 },
	    red { 220, 40, 40 }, gold { 230, 200, 40 }, green { 60, 170, 80 }, grey { 110, 110, 120 },
	    teal { 40, 120, 120 }, violet { 90, 60, 40 }, plum { 70, 50, 110 };
	const SolidSkinPicture pictures[] = {
		{ "MiniMap_LowBound", 5, 3, stone },
		{ "MiniMap_LeftDown", 10, 31, stone },
		{ "MiniMap_RightUp_1", 61, 16, stone },
		{ "MiniMap_RightUp_2", 81, 16, stone },
		{ "MiniMap_RightDown", 10, 10, stone },
		{ "BBSPanel_1", 146, 22, panel },
		{ "BBSPanel_2", 146, 44, panel },
		{ "btn_ZoomIn", 17, 51, button },
		{ "btn_ZoomOut", 17, 51, button },
		{ "Btn_Reload", 17, 51, button },
		{ "btn_Activity", 30, 48, button },
		{ "btn_forum", 30, 48, button },
		{ "btn_GuideStory", 31, 48, button },
		{ "btn_GuideStory_2", 30, 48, button },
		{ "btn_Top100", 31, 48, button },
		{ "btn_Bulletin", 30, 48, button },
		{ "btn_OpenStage", 30, 48, gold },
		{ "Btn_ShowGame", 30, 48, button },
		{ "btn_Auction", 30, 48, button },
		{ "btn_Top100_2", 22, 66, button },
		{ "btn_Auc_2", 22, 66, button },
		// The three small buttons lie over its right end from column 79: its caption stays left.
		{ "Btn_WinLose", 125, 57, button, 79 },
		{ "btn_ShareWin", 74, 57, button },
		{ "Icon_ShareWin", 88, 20, gold },
		{ "Icon_VillageMap", 100, 90, stone },
		{ "Icon_Sign_1", 6, 6, red },
		{ "Icon_Sign_5", 6, 6, blue },
		{ "Icon_Sign_10", 6, 6, gold },
		{ "Form_StageInfo_1", 395, 486, panel },
		{ "Form_StageInfo_2", 319, 430, panel },
		{ "Form_StageMission_1", 395, 486, panel },
		{ "Btn_Mission_Tab", 86, 93, button },
		{ "Btn_Duplicate_Tab", 86, 93, button },
		{ "btn_teleport_r2", 56, 75, button },
		{ "Btn_Main", 66, 66, button },
		{ "btn_NormalMission", 66, 66, button },
		{ "Btn_LFG", 66, 66, button },
		{ "icon_pass_2", 16, 16, green },
		{ "icon_nopass_2", 16, 16, grey },
		{ "icon_canpass_2", 16, 16, gold },
		{ "btn_leave_2", 88, 75, button },
		// The magic map: the world, its destination buttons and close button.
		{ "GlobaMap", 526, 526, blue },
		{ "GlobaBtn", 18, 51, red },
		// The notebook's window and books, and three stars (two rows each).
		{ "Form_NoteBook", 200, 230, plum },
		{ "Btn_MissionBook", 110, 105, button },
		{ "Btn_MonsterBook", 110, 105, button },
		{ "Btn_StarBook", 110, 105, gold },
		{ "Star_3", 40, 40, gold },
		{ "Star_5", 40, 40, gold },
		{ "Star_2", 40, 40, red },
		// The spa window and the first spa's picture.
		{ "Form_SPA_1", 333, 376, panel },
		{ "Spa_11034", 200, 200, green },
		// The feather's target list and its message entry.
		{ "Form_Magnet_1", 228, 399, plum },
		{ "Flower", 76, 34, red },
		{ "GohereList", 163, 210, violet },
		{ "Form_DupEnterMsg_1", 262, 282, teal },
		// The sightseeing window's six places, its title and the affection panels.
		{ "Btn_SightSee1", 72, 75, green },
		{ "Btn_SightSee2", 72, 75, blue },
		{ "Btn_SightSee3", 72, 75, gold },
		{ "Btn_SightSee4", 72, 75, red },
		{ "Btn_SightSee5", 72, 75, violet },
		{ "Btn_SightSee6", 72, 75, plum },
		{ "Icon_ChoosePlace", 200, 20, gold },
		{ "Form_LoveDetail", 200, 90, panel },
		{ "Form_LoveDetail_2", 200, 60, panel },
		// The recorded-point window and the destination list.
		{ "GPS_Form", 340, 300, teal },
		{ "GPS_Form2", 333, 294, teal },
		{ "GPS_Form2_2", 333, 294, teal },
		// The GPS window's go-to page.
		{ "Form_NewGps", 340, 300, panel },
		// The guide book: its background under a small frame, the first double page's maps
		// and name labels, its buttons.
		{ "FirstBookForm", 850, 641, panel },
		{ "frist001", 8, 8, panel },
		{ "Map_01", 200, 136, green },
		{ "Map_n01", 123, 25, gold },
		{ "Map_02", 200, 136, blue },
		{ "Map_n02", 123, 25, gold },
		{ "Btn_BookJump", 78, 78, gold },
		{ "Btn_BookLeave", 78, 78, button },
		{ "Btn_BookDown", 67, 78, button },
		{ "Btn_BookClose1", 48, 78, button },
		{ "Btn_BookClose", 22, 66, red },
		{ "Btn_GPS_Tab", 86, 93, button },
		{ "Btn_Teleport_Tab", 86, 93, button },
		{ "Btn_Goto_Tab", 86, 93, button },
		{ "Btn_Order", 67, 75, green },
		{ "Btn_Teleport_r", 67, 75, gold },
		{ "Btn_Teleport", 67, 75, gold },
		{ "Btn_Goto", 67, 75, button },
		{ "Btn_Order2", 67, 25, grey },
		{ "Btn_Teleport2", 67, 25, grey },
		{ "Icon_Goto_Gray", 67, 25, grey },
		// The scene bonus list's grey go-to and teleport pictures.
		{ "Icon_GoTo_G", 67, 25, grey },
		{ "Icon_Teleport_r_G", 67, 25, grey },
		{ "paymoney", 100, 40, gold },
		// The instance windows.
		{ "Form_StageDup_1", 395, 486, violet },
		{ "Form_StageDup_2", 395, 486, violet },
		{ "Form_StageDup_3", 395, 486, plum },
		{ "Form_DupDetail", 298, 476, plum },
		{ "Form_CreateDupMis", 395, 486, plum },
		{ "Form_DupEnterMsg", 262, 224, panel },
		{ "Btn_Infomation_Tab", 86, 93, button },
		{ "btn_DupInfo", 66, 66, button },
		{ "btn_DupMember", 66, 66, button },
		{ "btn_ChoseDup", 66, 66, button },
		{ "Btn_CreateDup", 66, 66, button },
		{ "Btn_Join", 67, 75, green },
		{ "Btn_EnterDup", 88, 75, gold },
		{ "Btn_LeaveDup", 88, 75, red },
		{ "Btn_AssignLeave_1", 56, 75, red },
		{ "Icon_DupKillNum", 40, 20, red },
		{ "Icon_Beat", 40, 20, red },
		{ "Icon_Pass_1", 16, 16, green },
		{ "Icon_StartDupNum", 60, 20, gold },
	};
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
