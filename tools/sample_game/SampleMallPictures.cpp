// The sample folder's pictures of the item mall: the mall window's backgrounds (in the white
// skin folder, where the window registers them), its buttons, tabs, side buttons, cell
// frame, price and badge icons and status bars, the game page's tiles and their hover
// highlight, and the quantity, gift, item information and cart windows.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

// The page arrows, 75 by 25 in three frames, are the mall's and the battle skill window's.
// In that window its Close button (88 by 25, at 77, 412) lies across their inner ends (up at
// 14, 399, down at 154, 399): those ends, with a pixel to spare, are left open (pure green,
// which the picture decoder turns transparent), so the arrows stop short of Close and the
// pointer there meets Close alone.
bool WritePageArrows(SampleFolder &folder, test::Rgb colour)
{
	constexpr int width = 75, frame = 25, open = 13;
	for (const bool up : { true, false }) {
		std::vector<test::Rgb> pixels = test::SolidPixels(width, 3 * frame, colour);
		for (int y = 0; y < 3 * frame; ++y)
			for (int x = up ? width - open : 0; x < (up ? width : open); ++x)
				pixels[static_cast<std::size_t>(y * width + x)] = { 0, 255, 0 };
		if (!folder.Write(std::string("menu\\skins\\default\\") + (up ? "Btn_ArrowUp_BS" : "Btn_ArrowDn_BS") + ".bmp",
		        test::BmpFile24(width, 3 * frame, pixels)))
			return false;
	}
	return true;
}

} // namespace

bool WriteMallPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb mall { 40, 60, 110 }, front { 60, 40, 110 }, saved { 40, 100, 70 }, game { 90, 60, 30 },
	    dialog { 70, 70, 90 }, button { 170, 120, 50 }, tab { 120, 150, 190 }, side { 150, 90, 150 },
	    cell { 30, 30, 40 }, icon { 230, 200, 60 }, hp { 220, 40, 40 }, sp { 40, 80, 220 }, frame { 20, 20, 20 },
	    tile { 50, 140, 90 }, lit { 200, 220, 120 };
	const std::pair<const char *, test::Rgb> backgrounds[] = { { "Form_Shopping_1", mall },
		{ "Form_Shopping_Index", front }, { "Form_Shopping_Mem", saved }, { "Form_Shopping_3", game } };
	for (const auto &[name, colour] : backgrounds)
		if (!folder.Write(std::string("menu\\skins\\white\\") + name + ".bmp",
		        test::BmpFile24(781, 568, test::SolidPixels(781, 568, colour))))
			return false;
	std::vector<SolidSkinPicture> pictures = {
		{ "Form_Shopping_2", 587, 549, dialog },
		{ "Form_ShopCount", 270, 223, dialog },
		{ "Form_ShopGift", 253, 446, dialog },
		{ "Form_ShopItemInfo", 272, 179, dialog },
		{ "btn_ShopBuy", 44, 75, button },
		{ "btn_GiveGift", 44, 75, button },
		{ "Btn_Exchange", 44, 75, button },
		{ "Btn_Store", 88, 75, button },
		{ "btn_ReFill_1", 88, 75, button },
		{ "Btn_Exit", 88, 75, button },
		{ "Btn_Max", 33, 69, button },
		{ "Btn_DelItem", 56, 75, button },
		{ "Btn_Return", 88, 75, button },
		{ "Btn_PayOff", 88, 75, button },
		{ "Icon_ShoppingItem", 64, 64, cell },
		{ "Icon_Shop_Price", 16, 12, icon },
		{ "Icon_New", 20, 12, icon },
		{ "Icon_BonusNum", 20, 12, icon },
		{ "Icon_GoldNum", 20, 12, icon },
		{ "Icon_normal", 60, 40, icon },
		{ "Icon_ShopMem", 60, 40, icon },
		{ "Panel31", 60, 6, hp },
		{ "Panel32", 60, 6, sp },
		{ "Panel33", 60, 6, icon },
		{ "Panel34", 64, 10, frame },
		{ "Panel35", 64, 10, frame },
		{ "Panel36", 64, 10, frame },
	};
	// The game page's seven tiles and the highlight (picture 0) drawn over the hovered one.
	pictures.push_back({ "Icon_Game777_0", 247, 72, lit });
	for (const int k : { 1, 3, 4, 6, 9, 10, 11 })
		pictures.push_back({ "Icon_Game777_" + std::to_string(k), 247, 72, tile });
	for (int n = 1; n <= 7; ++n)
		pictures.push_back({ "ShopTab_" + std::to_string(n), 59, 78, tab });
	for (const char *name :
	    { "Btn_NormalGoods", "Btn_ShopExchange", "Btn_GoldGoods", "Btn_ShopGame", "Btn_ShopMem", "Btn_ShopForge" })
		pictures.push_back({ name, 67, 198, side });
	return WriteSolidSkinPictures(folder, pictures) && WritePageArrows(folder, button);
}

} // namespace orvel::sample
