// The sample folder's pictures of the minigames: the start window's stand-in and its
// buttons, the arcade games' exit button, and the water-pipe and shoot-bird games' boards, pieces and bomb. Buttons hold
// three frames one under the other.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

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

} // namespace

bool WriteMinigamePictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb panel { 40, 70, 90 }, button { 170, 120, 60 }, board { 30, 60, 110 }, ground { 90, 80, 60 },
	    pipe { 150, 150, 150 }, water { 60, 140, 230 }, sky { 120, 170, 220 }, bomb { 200, 60, 40 },
	    label { 220, 220, 220 };
	std::vector<SolidSkinPicture> pictures {
		{ "Form_GameStart", 250, 100, panel },
		{ "btn_module_2", 75, 60, button },
		{ "MiniGame_Exit_Btn", 40, 60, button },
		{ "WaterManBackGround2", 540, 480, board },
		{ "WaterManGround", 44, 44, ground },
		{ "shootrobot", 800, 600, sky },
		{ "bomb1", 10, 20, bomb },
		{ "MiniGame_Score_1", 90, 20, label },
		{ "MiniGame_Time_1", 70, 20, label },
	};
	for (int piece = 0; piece <= 10; ++piece) {
		const std::string n = (piece < 10 ? "0" : "") + std::to_string(piece);
		pictures.push_back({ "WaterMan" + n, 44, 44, pipe });
		pictures.push_back({ "WaterFlowMan" + n, 44, 44, water });
	}
	if (!WriteSolidSkinPictures(folder, pictures)) return false;
	const auto frame = [&folder](const char *name, int w, int h, int border, test::Rgb colour) {
		return folder.Write(std::string("menu\\skins\\default\\") + name + ".bmp",
		    test::BmpFile24(w, h, MinigameFrame(w, h, border, colour)));
	};
	// The arcade window's own frame "WaterManBackGround" is left out: decoded black is drawn,
	// and the game lies under the window.
	return frame("WaterManChose", 52, 52, 3, label);
}

} // namespace orvel::sample
