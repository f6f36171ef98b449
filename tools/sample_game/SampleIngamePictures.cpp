// The sample game's in-game window pictures: the status bar with its bars and digit
// strips, the system menu and its buttons, the small setting windows and the right-click
// menu's entries, flat colours with a dark rim in the default skin folder; the check boxes
// and the combo box's arrow drawn with their marks.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

struct SampleWindowPicture {
	const char *name;
	int width, height; // whole picture; buttons stack three frames
	test::Rgb colour;
};

// Never pure black (transparent) or pure green.
constexpr test::Rgb IngameNavy { 30, 50, 110 }, IngameSand { 200, 170, 110 }, IngameRed { 200, 40, 40 },
    IngameBlue { 40, 90, 220 }, IngameGold { 230, 200, 60 }, IngameStone { 110, 110, 120 };
// The key colour: a clear picture, drawn without a rim.
constexpr test::Rgb IngameClear { 0, 255, 0 };

constexpr SampleWindowPicture IngamePictures[] = {
	{ "Main_Status_1", 240, 120, IngameNavy },
	{ "Main_Hp", 80, 6, IngameRed },
	{ "Main_Sp", 80, 6, IngameBlue },
	{ "Main_Exp", 80, 6, IngameGold },
	{ "Main_Empty", 82, 8, IngameStone },
	{ "Main_Word_Lv", 20, 10, IngameSand },
	{ "Main_Word_Hp", 30, 10, IngameRed },
	{ "Main_Word_Sp", 30, 10, IngameBlue },
	{ "Main_Word_Exp", 30, 10, IngameGold },
	{ "Main_Word_Gold", 30, 10, IngameGold },
	{ "Main_Word_Pow", 30, 10, IngameSand },
	// The power gauge's three tiers (each revealed as a swept sector) and the element
	// panel's icons of a character without an element and of element 3.
	{ "Main_En_100", 96, 96, IngameGold },
	{ "Main_En_200", 96, 96, IngameRed },
	{ "Main_En_300", 96, 96, IngameBlue },
	{ "Icon_Element_0_1", 25, 25, IngameStone },
	{ "Icon_Element_3_1", 25, 25, IngameBlue },
	{ "Btn_AutoMagicBottle", 21, 63, IngameGold },
	{ "Form_System_2", 400, 480, IngameNavy },
	{ "Btn_On_1", 67, 75, IngameBlue },
	{ "Btn_Off_1", 67, 75, IngameStone },
	{ "MiniBtn_On_1", 43, 63, IngameBlue },
	{ "MiniBtn_Off_1", 43, 63, IngameStone },
	{ "Btn_ArrowL_12", 17, 51, IngameSand },
	{ "Btn_ArrowR_12", 17, 51, IngameSand },
	// The chat colour arrows stand beside the channel names ("Whisper" and "Alliance" reach
	// under the right one): clear but for their triangles (the captions' step draws them).
	{ "Btn_ArrowL_11", 17, 51, IngameClear },
	{ "Btn_ArrowR_11", 17, 51, IngameClear },
	{ "Panel29", 100, 10, IngameStone },
	{ "Panel30", 98, 8, IngameGold },
	{ "Btn_OfficialWeb_1", 88, 75, IngameSand },
	{ "Btn_Readme_1", 88, 75, IngameSand },
	{ "Btn_ReTurn_1", 88, 75, IngameSand },
	{ "Btn_ChangePassword_1", 88, 75, IngameSand },
	{ "Btn_BuyCardOnLine_1", 88, 75, IngameSand },
	{ "Btn_CheckNumber_1", 88, 75, IngameSand },
	{ "Btn_Logout_1", 88, 75, IngameRed },
	{ "Btn_Exit_2", 88, 75, IngameRed },
	{ "btn_SetMethod_1", 88, 75, IngameSand },
	{ "Btn_NewebPay_1", 88, 75, IngameSand },
	{ "Form_channel_1", 186, 258, IngameNavy },
	{ "Form_Huminfo_1", 186, 353, IngameNavy },
	{ "Btn_RiPk", 88, 75, IngameRed },
	{ "Btn_GetFriend", 88, 75, IngameSand },
	{ "Btn_RiInvite", 88, 75, IngameSand },
	{ "Btn_RiTeamQuery", 88, 75, IngameSand },
	{ "Btn_RiBlackList", 88, 75, IngameStone },
	{ "btn_trade_1", 88, 75, IngameGold },
	{ "Form_SelectMethodBtn_1", 254, 345, IngameNavy },
	// The auto-play tool window and its buttons.
	{ "form_autoPlay_1", 263, 504, IngameNavy },
	{ "Btn_PlusSet", 88, 75, IngameSand },
	{ "Btn_FlySave", 72, 63, IngameSand },
	{ "rail_w4", 143, 4, IngameStone },
	{ "bar_w3", 6, 8, IngameSand },
};

// A flat picture with a dark rim on each frame.
std::vector<test::Rgb> DrawIngamePicture(const SampleWindowPicture &pic)
{
	const int frames = pic.height % 3 == 0 && pic.height >= 45 && pic.width <= 88 ? 3 : 1;
	const int frameHeight = pic.height / frames;
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(pic.width) * pic.height, pic.colour);
	if (pic.colour == IngameClear) return pixels;
	for (int y = 0; y < pic.height; ++y)
		for (int x = 0; x < pic.width; ++x) {
			const int inFrame = y % frameHeight;
			if (x == 0 || x == pic.width - 1 || inFrame == 0 || inFrame == frameHeight - 1)
				pixels[static_cast<std::size_t>(y) * pic.width + x] = { 20, 20, 30 };
		}
	return pixels;
}

// A check box's three frames of 16 x 16: a light box with a dark rim, and in the ticked
// one a green tick, so ticked and clear read apart; a combo box's arrow button (three
// frames of 15 x 15): a grey cell with a dark triangle pointing down.
std::vector<test::Rgb> DrawMarkedButton(int size, bool box, bool marked)
{
	constexpr test::Rgb rim { 20, 20, 30 }, light { 240, 236, 220 }, grey { 150, 150, 160 }, tick { 30, 120, 50 };
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(size) * size * 3, box ? light : grey);
	const auto put = [&](int frame, int x, int y, test::Rgb c) {
		pixels[(static_cast<std::size_t>(frame) * size + y) * size + x] = c;
	};
	for (int frame = 0; frame < 3; ++frame)
		for (int i = 0; i < size; ++i) {
			put(frame, i, 0, rim);
			put(frame, i, size - 1, rim);
			put(frame, 0, i, rim);
			put(frame, size - 1, i, rim);
			if (marked && box) { // the tick's short stroke down, then its long one up
				if (i >= 3 && i <= 6) {
					put(frame, i, i + 4, tick);
					put(frame, i, i + 5, tick);
				}
				if (i >= 6 && i <= 12) {
					put(frame, i, 16 - i, tick);
					put(frame, i, 17 - i, tick);
				}
			}
			if (!box && i < 5) // the arrow: five rows narrowing to a point
				for (int x = 3 + i; x <= size - 4 - i; ++x)
					put(frame, x, 5 + i, rim);
		}
	return pixels;
}

} // namespace

bool WriteIngamePictures(SampleFolder &folder, const SampleGameOptions &)
{
	for (const SampleWindowPicture &pic : IngamePictures)
		if (!folder.Write(std::string("menu\\skins\\default\\") + pic.name + ".bmp",
		        test::BmpFile24(pic.width, pic.height, DrawIngamePicture(pic))))
			return false;
	if (!folder.Write("menu\\skins\\default\\btn_Check_1.bmp", test::BmpFile24(16, 48, DrawMarkedButton(16, true, true)))
	    || !folder.Write(
	        "menu\\skins\\default\\btn_UnCheck_1.bmp", test::BmpFile24(16, 48, DrawMarkedButton(16, true, false)))
	    || !folder.Write("menu\\skins\\default\\Btn_ComboBox_ArrowDn.bmp",
	        test::BmpFile24(15, 45, DrawMarkedButton(15, false, false))))
		return false;
	// The fixed mark the display window shows for the partner switches in the short memory
	// mode: one frame of the ticked box.
	std::vector<test::Rgb> mark = DrawMarkedButton(16, true, true);
	mark.resize(16 * 16);
	if (!folder.Write("menu\\skins\\default\\icon_check_1.bmp", test::BmpFile24(16, 16, mark))) return false;
	// The level's digits: ten bands of 11 rows, so the level reads as a number.
	constexpr int LevelGlyphW = 9, LevelGlyphH = 11;
	return folder.Write("menu\\skins\\default\\Num_White3_1.bmp",
	    test::BmpFile24(LevelGlyphW, 10 * LevelGlyphH, SampleDigitStrip({ 250, 250, 250 }, LevelGlyphW, LevelGlyphH, 10, 10 * LevelGlyphH)));
}

} // namespace orvel::sample
