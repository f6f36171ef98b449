// The stall windows' pictures of the sample game: the item stall keeping window with its
// tabs, row faces, bulk buttons, sign arrows and grey faces, and the purchase window,
// plain colours in the default skin folder.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

constexpr const char *StallSkin = "menu\\skins\\default\\";

struct StallPicture {
	std::string name;
	int width, height;
	test::Rgb colour;
};

constexpr test::Rgb StallWindowColour { 70, 58, 44 }, StallButtonColour { 190, 150, 70 }, StallGrey { 110, 110, 110 };

// Buttons hold their three states one above the other.
StallPicture StallButton(const char *name, int w, int h) { return { name, w, 3 * h, StallButtonColour }; }

std::vector<StallPicture> StallPictures()
{
	return {
		{ "Form_KeepItemStall_1", 387, 454, StallWindowColour },
		{ "Form_BuyItemStall_1", 537, 459, StallWindowColour },
		StallButton("Btn_stop_2", 67, 25),
		StallButton("Btn_ChangVenderName", 48, 21),
		StallButton("Btn_ArrowL_1", 27, 17),
		StallButton("Btn_ArrowR_1", 27, 17),
		StallButton("Btn_Vending_Tab", 63, 20),
		StallButton("Btn_VendSupply_Tab", 63, 20),
		StallButton("btn_total", 44, 18),
		StallButton("btn_single", 44, 18),
		StallButton("btn_buysame_1", 21, 18),
		StallButton("btn_buysame_2", 21, 18),
		{ "btn_ok_gray", 67, 25, StallGrey },
		{ "btn_stop_gray", 67, 25, StallGrey },
		{ "btn_totalgray", 44, 18, StallGrey },
		{ "btn_singlegray", 44, 18, StallGrey },
		{ "btn_buysame_gray", 21, 18, StallGrey },
		{ "btn_buysame_gray_2", 21, 18, StallGrey },
		{ "VendingSupplyBG_Gray", 170, 170, StallGrey },
		{ "Icon_Card", 32, 32, { 230, 200, 60 } },
	};
}

} // namespace

bool WriteStallPictures(SampleFolder &folder, const SampleGameOptions &)
{
	for (const StallPicture &pic : StallPictures()) {
		const std::vector<test::Rgb> pixels(static_cast<std::size_t>(pic.width) * pic.height, pic.colour);
		if (!folder.Write(std::string(StallSkin) + pic.name + ".bmp", test::BmpFile24(pic.width, pic.height, pixels)))
			return false;
	}
	return true;
}

} // namespace orvel::sample
