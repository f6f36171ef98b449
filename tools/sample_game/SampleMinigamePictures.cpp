// The sample folder's pictures of the minigames: the start window's explanation pictures
// (some left out, as a real folder may lack them) and its buttons, the arcade games' exit
// buttons, the whack game's hole and rabbits, the galleries' crosshair and hearts, the ball
// court's pictures, the skier and the ski road, the claw and the doll machine's buttons, the arcade games' sprites,
// the water-pipe and shoot-bird games' boards, pieces and bomb, and the tree-chopping game's trees. Buttons hold
// three frames one under the other.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"
#include "support/FixtureJpeg.h"

namespace orvel::sample {

namespace {

// A black picture with a border of the colour, width pixels wide.
std::vector<test::Rgb> MinigameFrame(int w, int h, int border, test::Rgb colour)
{
	std::vector<test::Rgb> px(static_cast<std::size_t>(w) * h, test::Rgb { 0, 0, 0 });
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x)
			if (x < border || y < border || x >= w - border || y >= h - border)
				px[static_cast<std::size_t>(y) * w + x] = colour;
	return px;
}

// A red heart on the key colour (pure green), 14 by 13: two lobes over a point. The ball and
// snowball games set a figure's hearts 15 pixels apart over its head; the galleries
// stretch it to their own size.
std::vector<test::Rgb> HeartPicture()
{
	constexpr int W = 14, H = 13;
	constexpr test::Rgb red { 220, 40, 60 }, shine { 250, 170, 180 };
	std::vector<test::Rgb> px(static_cast<std::size_t>(W) * H, test::Rgb { 0, 255, 0 });
	for (int y = 0; y < H; ++y)
		for (int x = 0; x < W; ++x) {
			const int lx = 2 * x - 7, rx = 2 * x - 19, dy = 2 * y - 7; // lobes about (3.5, 3.5), (9.5, 3.5)
			const bool lobe = lx * lx + dy * dy <= 49 || rx * rx + dy * dy <= 49;
			const bool point = y >= 4 && x >= y - 5 && x <= W - 1 - (y - 5);
			if (lobe || point) px[static_cast<std::size_t>(y) * W + x] = red;
		}
	px[2 * W + 3] = px[2 * W + 4] = px[3 * W + 3] = shine;
	return px;
}

// The power bar "Str_Bar", 12 by 30: its left half the empty bar (a dark well in a light
// rim), its right half the full one (yellow at the foot to red at the top, in the same rim),
// which the games draw over the empty one from the foot up as the power grows.
std::vector<test::Rgb> PowerBarPicture()
{
	constexpr int W = 12, H = 30, Half = 6;
	std::vector<test::Rgb> px(static_cast<std::size_t>(W) * H);
	for (int y = 0; y < H; ++y)
		for (int x = 0; x < W; ++x) {
			const int inHalf = x % Half;
			const bool rim = inHalf == 0 || inHalf == Half - 1 || y == 0 || y == H - 1;
			const auto g = static_cast<std::uint8_t>(40 + 200 * y / (H - 1));
			px[static_cast<std::size_t>(y) * W + x] = rim ? test::Rgb { 220, 220, 210 }
			    : x < Half                                 ? test::Rgb { 40, 40, 60 }
			                                               : test::Rgb { 240, g, 30 };
		}
	return px;
}

} // namespace

bool WriteMinigamePictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb panel { 40, 70, 90 }, button { 170, 120, 60 }, board { 30, 60, 110 }, ground { 90, 80, 60 },
	    pipe { 150, 150, 150 }, water { 60, 140, 230 }, sky { 120, 170, 220 }, bomb { 200, 60, 40 },
	    label { 220, 220, 220 }, lit { 250, 250, 200 };
	std::vector<SolidSkinPicture> pictures {
		{ "btn_Start_1", 67, 75, button },
		{ "btn_Leave_1", 67, 75, button },
		{ "Btn_Start_1", 67, 75, button },
		{ "Btn_Leave_1", 67, 75, button },
		{ "btn_close_s_3", 18, 54, button },
		{ "MiniGame_Exit_Btn", 40, 60, button },
		{ "Hunting_Exit_Btn", 57, 78, button },
		{ "ThrowGame_Exit_Btn", 40, 60, button },
		{ "HitMouse_Exit_Btn", 40, 60, button },
		{ "SnowGame_Exit_Btn", 40, 60, button },
		{ "Hole", 100, 60, ground },
		{ "Rabit_1", 50, 250, water },
		{ "Rabit_2", 50, 250, bomb },
		{ "RabitBomb", 50, 250, bomb },
		{ "sight", 28, 28, label },
		{ "59101", 1232, 218, ground },
		{ "59102", 1232, 100, water },
		{ "ObstacleRaceRoad", 600, 100, label },
		{ "CatchButton", 56, 132, button },
		{ "CatcherBasic", 154, 126, pipe },
		{ "CatcherMoving", 154, 1175, pipe },
		{ "Catching", 154, 1452, pipe },
		{ "CatcherDroping", 154, 640, pipe },
		{ "WaterManBackGround2", 540, 480, board },
		{ "WaterManGround", 44, 44, ground },
		{ "shootrobot", 800, 600, sky },
		{ "bomb1", 10, 20, bomb },
		// The prize machines: the egg machine's handle (8 rows of 125), egg (14 rows of 116)
		// and prize frame, the token toggle, and the wheel's window, buttons, frames and light.
		{ "TrunEggButton", 125, 1000, button },
		{ "TrunEgg2Button", 125, 1000, button },
		{ "TrunEggA", 193, 1624, label },
		{ "TrunEggItemDB", 45, 45, pipe },
		{ "CoinBtn", 30, 90, button },
		{ "CoinBG", 30, 30, label },
		{ "CoinAsk", 40, 20, label },
		{ "CoinUse", 40, 20, bomb },
		{ "Form_TurnGame", 640, 480, board },
		{ "Btn_TGFresh", 123, 99, button },
		{ "Btn_TGDouble", 123, 99, button },
		{ "Btn_TGStart", 123, 99, button },
		{ "Btn_TGReFill_1", 123, 99, button },
		{ "Icon_TGFresh_G", 123, 33, pipe },
		{ "Icon_TGDouble_G", 123, 33, pipe },
		{ "Icon_TGStart_G", 123, 33, pipe },
		{ "Icon_TGPrize_A", 48, 48, bomb },
		{ "Icon_TGPrize_B", 48, 48, label },
		{ "Icon_TGPrize_C", 48, 48, water },
		{ "Icon_TGGetPrize", 56, 56, lit },
		{ "Icon_UnKnow", 40, 40, ground },
		{ "Icon_X2", 30, 20, bomb },
		// The slot machines: the reel strip of 16 symbols of 122, the start button, the star
		// toggle, the text strip, the prize highlight (two rows of 40) and the price.
		{ "SlotmachRing", 127, 1952, label },
		{ "SlotmachBtnBG", 60, 180, button },
		{ "SlotmatchStarBtn", 30, 90, button },
		{ "SlotmachText", 300, 40, label },
		{ "SlotmachItemT", 202, 80, lit },
		{ "GamePoint5", 34, 30, label },
		// The reel games: three reels of 16 frames of 70, the win overlay's two looks, Start.
		{ "Mario_Up", 420, 1120, pipe },
		{ "Mario_Mid", 420, 1120, pipe },
		{ "Mario_Buttom", 420, 1120, pipe },
		{ "Mario_Bingo", 210, 420, lit },
		{ "Mario_Start", 84, 84, button },
		// The punching machine's meter frame, monster (4 rows of 305), score board and digits.
		{ "StrengthBarFrame", 575, 65, pipe },
		{ "BoxingGameMonst", 417, 1220, ground },
		{ "BoxerLose", 237, 85, label },
		{ "BoxerKo", 157, 108, lit },
		{ "1st", 73, 31, label },
		{ "2nd", 73, 31, label },
		{ "3rd", 73, 31, label },
		{ "left", 88, 30, label },
	};
	// The explanation pictures without a text of their own (the explanation step writes the
	// others).
	for (const char *name : { "Sheep_Exp_Form", "Pig_Exp_Form", "background5" })
		pictures.push_back({ name, 409, 525, panel });
	// The games' own sprites: the racing cars and stone, the dance arrows, the boxer, the
	// pumpkin game's bomb, the falling gifts, the whirlpool and the rock.
	constexpr test::Rgb car { 200, 40, 40 }, enemy { 40, 160, 60 }, arrow { 230, 200, 40 };
	for (int f = 1; f <= 8; ++f)
		pictures.push_back({ "Skiing" + std::to_string(f), 60, 80, car });
	for (int f = 1; f <= 4; ++f) {
		pictures.push_back({ "CarPlayer_" + std::to_string(f), 40, 80, car });
		pictures.push_back({ "CarEnemy1_" + std::to_string(f), 40, 80, enemy });
		pictures.push_back({ "CarEnemy2_" + std::to_string(f), 40, 80, enemy });
		pictures.push_back({ "WhirlPool_" + std::to_string(f), 60, 60, water });
	}
	for (const char *name : { "DDR_Top", "DDR_Right", "DDR_Down", "DDR_Left" }) {
		pictures.push_back({ name, 50, 50, arrow });
		pictures.push_back({ std::string(name) + "_N", 50, 50, lit });
	}
	pictures.insert(pictures.end(), { { "RacingStone", 40, 40, ground }, { "BoatingStone", 50, 50, ground },
		{ "BoxingGameBoxer", 339, 402, car }, { "BoxingBar", 284, 19, arrow }, { "1268", 30, 30, bomb },
		{ "1932", 30, 30, arrow }, { "S10428L01", 30, 30, bomb } });
	// The water pipes' pieces, with their openings, are SampleMinigames.cpp's.
	// The ice-cream shop: the counter, its exit button, the bins by stock state (the scoops'
	// and the cone's sixth state is "MEmpty"), the ice cream and the wishes' layers, the
	// customers of three kinds, the countdown, the hearts and the money figure.
	constexpr test::Rgb counter { 230, 205, 170 }, cone { 190, 140, 70 }, red { 220, 60, 80 },
	    yellow { 240, 220, 90 }, brown { 120, 70, 40 }, jam { 160, 20, 60 }, candy { 90, 200, 220 };
	pictures.insert(pictures.end(), { { "IceCream_frame", 800, 600, counter }, { "IceCreamGame_exit", 103, 56, button },
		{ "MEmpty", 152, 73, ground }, { "NpcQuery", 90, 80, label }, { "TrashCan_Idle", 98, 199, pipe },
		{ "TrashCan_Using", 98, 199, lit }, { "Heart", 40, 40, bomb }, { "Icecream_minus", 10, 20, label },
		{ "BigCross", 52, 48, bomb }, { "number_plus", 16, 20, lit }, { "number_minus", 16, 20, lit } });
	const std::pair<const char *, test::Rgb> bins[] = { { "MCone", cone }, { "MRed", red }, { "MYellow", yellow },
		{ "MBrown", brown }, { "MJam", jam }, { "MCandy", candy } };
	for (const auto &[stem, colour] : bins) {
		const bool jamBin = std::string(stem) == "MJam";
		const int last = jamBin || std::string(stem) == "MCandy" ? 6 : 5;
		for (int s = 1; s <= last; ++s)
			pictures.push_back({ std::string(stem) + "_" + std::to_string(s), jamBin ? 71 : 152, jamBin ? 167 : 73, colour });
	}
	const std::pair<const char *, test::Rgb> layers[] = { { "cone", cone }, { "red", red }, { "yellow", yellow },
		{ "brown", brown }, { "jam", jam }, { "candy", candy } };
	for (const auto &[layer, colour] : layers) {
		std::string model = std::string("Model_") + layer;
		model[6] = static_cast<char>(model[6] - 'a' + 'A');
		pictures.push_back({ model, 40, 30, colour });
		pictures.push_back({ std::string("pattern_") + layer, 20, 15, colour });
	}
	const int customerSize[3][2] = { { 95, 146 }, { 142, 145 }, { 134, 147 } };
	for (int kind = 1; kind <= 3; ++kind)
		for (const char *look : { "Angry", "Happy", "Left", "Right", "Stand" })
			pictures.push_back({ "NPC" + std::to_string(kind) + "_" + look, customerSize[kind - 1][0],
			    customerSize[kind - 1][1], kind == 1 ? enemy : (kind == 2 ? car : water) });
	for (int f = 1; f <= 5; ++f) {
		pictures.push_back({ "Start" + std::to_string(f), 200, 80, lit });
		pictures.push_back({ "Ready" + std::to_string(f), 200, 80, label });
	}
	for (int d = 0; d <= 9; ++d)
		pictures.push_back({ "number_" + std::to_string(d), 16, 20, lit });
	if (!WriteSolidSkinPictures(folder, pictures)) return false;
	if (!folder.Write("menu\\skins\\default\\Str_Bar.bmp", test::BmpFile24(12, 30, PowerBarPicture()))) return false;
	// The punching game's score digits: twelve bands of 31, the digits, then the glyph for no
	// value (a dash) and the closing glyph drawn after every number (a point).
	constexpr test::Rgb scoreInk { 250, 240, 200 };
	std::vector<test::Rgb> scoreDigits = SampleDigitStrip(scoreInk, 21, 31, 10, 12 * 31);
	for (int y = 0; y < 5; ++y)
		for (int x = 0; x < 15; ++x) {
			scoreDigits[static_cast<std::size_t>(10 * 31 + 10 + y) * 21 + x] = scoreInk;
			if (x < 5) scoreDigits[static_cast<std::size_t>(11 * 31 + 20 + y) * 21 + x] = scoreInk;
		}
	if (!folder.Write("menu\\skins\\default\\BoxingNumber.bmp", test::BmpFile24(21, 12 * 31, scoreDigits)))
		return false;
	for (const char *heart : { "icon_heart", "Icon_Heart" })
		if (!folder.Write(std::string("menu\\skins\\default\\") + heart + ".bmp", test::BmpFile24(14, 13, HeartPicture())))
			return false;
	const auto frame = [&folder](const char *name, int w, int h, int border, test::Rgb colour) {
		return folder.Write(std::string("menu\\skins\\default\\") + name + ".bmp",
		    test::BmpFile24(w, h, MinigameFrame(w, h, border, colour)));
	};
	// The tree-chopping game's trees come from the "pic\\" folder; its sky picture is left out.
	constexpr test::Rgb bark { 110, 70, 30 }, leaves { 40, 150, 50 }, stump { 150, 110, 60 };
	const auto tree = [&folder](const char *name, int w, int h, test::Rgb colour) {
		return folder.Write(std::string("pic\\") + name + ".bmp",
		    test::BmpFile24(w, h, std::vector<test::Rgb>(static_cast<std::size_t>(w) * h, colour)));
	};
	if (!tree("Treebotton", 60, 30, stump) || !tree("TreeRoot", 40, 20, bark) || !tree("smallTree", 60, 40, leaves)
	    || !tree("bigTree", 90, 60, leaves) || !tree("Ktree", 60, 20, bark) || !tree("Ktree2", 90, 20, bark))
		return false;
	if (!WriteSolidSkinPictures(folder,
	        std::vector<SolidSkinPicture> { { "49016", 800, 60, sky }, { "49083", 800, 180, ground } }))
		return false;
	// The robot gallery's stage is only a program folder's picture, in no archive.
	const std::vector<test::Rgb> robotStage(800 * 600, test::Rgb { 40, 90, 130 });
	if (!folder.Write("pic\\Bgp10007.jpg", test::JpegFile(800, 600, robotStage))) return false;
	// The arcade window's own frame "WaterManBackGround" is left out: decoded black is drawn,
	// and the game lies under the window.
	return frame("WaterManChose", 52, 52, 3, label);
}

} // namespace orvel::sample
