// The status window's pictures of the sample game: its three page frames, buttons, power
// bars and rank icons (the status bar's pictures serve for the others), the digit fonts with their
// glyphs (bands 0..9 the digits, 10 and 11 a slash), and the footprint frames
// of the item grids, all in the default skin folder.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

constexpr const char *StatusSkin = "menu\\skins\\default\\";

struct StatusPicture {
	const char *name;
	int width, height, frames;
	test::Rgb colour;
};

constexpr test::Rgb StatusPanel { 50, 56, 88 }, StatusButton { 150, 110, 60 }, StatusArrow { 200, 200, 90 },
    StatusRed { 200, 50, 50 }, StatusBlueBar { 60, 90, 210 }, StatusGreenish { 90, 170, 90 }, StatusGrey { 70, 70, 78 },
    StatusArmy { 210, 150, 40 };

constexpr StatusPicture StatusPictures[] = {
	{ "Form_RoleStatus_1_1", 380, 468, 1, StatusPanel },
	{ "Form_RoleStatus_2_1", 200, 468, 1, StatusPanel },
	{ "Form_RoleStatus_4_1", 200, 420, 1, StatusPanel },
	{ "Btn_Minimize_1", 17, 51, 3, StatusButton },
	{ "Btn_Window_1", 17, 51, 3, StatusButton },
	{ "Btn_ArrowL_SH", 43, 63, 3, StatusButton },
	{ "Btn_ArrowR_SH", 43, 63, 3, StatusButton },
	{ "Btn_ArrowUp_5_1", 13, 39, 3, StatusArrow },
	{ "Btn_ArrowDn_5_1", 13, 39, 3, StatusArrow },
	{ "Btn_Depot", 40, 123, 3, StatusButton },
	{ "Btn_DropCan", 40, 123, 3, StatusRed },
	{ "btn_Compound", 40, 123, 3, StatusButton },
	{ "btn_pack", 40, 123, 3, StatusButton },
	{ "btn_EnhanceEquip", 56, 63, 3, StatusButton },
	{ "btn_potential", 56, 63, 3, StatusGreenish },
	{ "btn_equip", 56, 63, 3, StatusBlueBar },
	{ "Btn_EQChg_2", 44, 54, 3, StatusButton },
	{ "Toolicon", 44, 54, 3, StatusButton },
	{ "Oriicon", 44, 54, 3, StatusButton },
	{ "Belicon", 44, 54, 3, StatusButton },
	{ "Icon_EmptySpec", 34, 34, 1, StatusGrey },
	// The character's two transition icons, which the equipment window looks up.
	{ "icon_transition1", 34, 34, 1, StatusGreenish },
	{ "icon_transition2", 34, 34, 1, StatusBlueBar },
	{ "Main_Pow", 78, 7, 1, StatusArrow },
	{ "Main_Pow2", 78, 7, 1, StatusButton },
	{ "Form_ThrowThing", 208, 94, 1, StatusPanel },
	// The military rank icons 1..11, which the status bar shares.
	{ "Icon_Army_rookie", 16, 16, 1, StatusArmy },
	{ "Icon_Army_Private", 16, 16, 1, StatusArmy },
	{ "Icon_Army_PFC", 16, 16, 1, StatusArmy },
	{ "Icon_Army_Corp", 16, 16, 1, StatusArmy },
	{ "Icon_Army_Sgt", 16, 16, 1, StatusArmy },
	{ "Icon_Army_1stSgt", 16, 16, 1, StatusArmy },
	{ "Icon_Army_2ndLt", 16, 16, 1, StatusArmy },
	{ "Icon_Army_1stLt", 16, 16, 1, StatusArmy },
	{ "Icon_Army_Capt", 16, 16, 1, StatusArmy },
	{ "Icon_Army_major", 16, 16, 1, StatusArmy },
	{ "Icon_Army_major1", 16, 16, 1, StatusArmy },
};

// Bands of 10 x 12 glyphs drawn two pixels a dot: the ten digits and the two slashes. The client takes height div 11 as the band height, so the strip is 11 bands and
// the 10 rows of the slash tall.
constexpr int StatusGlyphW = 10, StatusGlyphH = 12, StatusStripH = 11 * StatusGlyphH + 10;

// A footprint frame: a rim of two pixels around a transparent inside.
std::vector<test::Rgb> StatusFrame(int w, int h, test::Rgb colour)
{
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(w) * h, test::Rgb { 0, 0, 0 });
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x)
			if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) pixels[static_cast<std::size_t>(y) * w + x] = colour;
	return pixels;
}

std::vector<test::Rgb> StatusPanelPixels(const StatusPicture &pic)
{
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(pic.width) * pic.height, pic.colour);
	const int frameHeight = pic.height / pic.frames;
	for (int y = 0; y < pic.height; ++y)
		for (int x = 0; x < pic.width; ++x) {
			const int inFrame = y % frameHeight;
			if (x == 0 || x == pic.width - 1 || inFrame == 0 || inFrame == frameHeight - 1)
				pixels[static_cast<std::size_t>(y) * pic.width + x] = { 230, 230, 230 };
		}
	return pixels;
}

} // namespace

std::vector<test::Rgb> SampleDigitStrip(
    test::Rgb colour, int glyphWidth, int glyphHeight, int bands, int height, bool narrowMiddle)
{
	// 3 x 5 dot patterns: the ten digits and two slashes. The status bar puts band 10
	// between a value and its maximum where the equipment window takes band 11, so both
	// read as a slash; band 10 after a percentage then reads as one too.
	static constexpr std::array<std::array<const char *, 5>, 12> Glyphs { {
		{ "###", "#.#", "#.#", "#.#", "###" },
		{ ".#.", "##.", ".#.", ".#.", "###" },
		{ "###", "..#", "###", "#..", "###" },
		{ "###", "..#", "###", "..#", "###" },
		{ "#.#", "#.#", "###", "..#", "..#" },
		{ "###", "#..", "###", "..#", "###" },
		{ "###", "#..", "###", "#.#", "###" },
		{ "###", "..#", ".#.", ".#.", ".#." },
		{ "###", "#.#", "###", "#.#", "###" },
		{ "###", "#.#", "###", "..#", "###" },
		{ "..#", "..#", ".#.", "#..", "#.." },
		{ "..#", "..#", ".#.", "#..", "#.." },
	} };
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(glyphWidth) * height, test::Rgb { 0, 0, 0 });
	const int dot = std::max(1, std::min(glyphWidth / 4, glyphHeight / 5));
	// A strip whose digits advance by its width - 4 keeps a column between them when the
	// middle column of dots is one pixel wide.
	const auto columnLeft = [&](int col) { return narrowMiddle && col == 2 ? dot + 1 : col * dot; };
	const auto columnWidth = [&](int col) { return narrowMiddle && col == 1 ? 1 : dot; };
	for (int band = 0; band < std::min<int>(bands, static_cast<int>(Glyphs.size())); ++band)
		for (int row = 0; row < 5; ++row)
			for (int col = 0; col < 3; ++col) {
				if (Glyphs[static_cast<std::size_t>(band)][static_cast<std::size_t>(row)][col] != '#') continue;
				for (int dy = 0; dy < dot; ++dy)
					for (int dx = 0; dx < columnWidth(col); ++dx) {
						const int x = columnLeft(col) + dx, y = band * glyphHeight + row * dot + dy;
						if (x < glyphWidth && y < height) pixels[static_cast<std::size_t>(y) * glyphWidth + x] = colour;
					}
			}
	return pixels;
}

bool WriteStatusPictures(SampleFolder &folder, const SampleGameOptions &)
{
	const auto write = [&folder](const std::string &name, int w, int h, const std::vector<test::Rgb> &pixels) {
		return folder.Write(std::string(StatusSkin) + name + ".bmp", test::BmpFile24(w, h, pixels));
	};
	for (const StatusPicture &pic : StatusPictures)
		if (!write(pic.name, pic.width, pic.height, StatusPanelPixels(pic))) return false;
	const struct {
		const char *name;
		test::Rgb colour;
	} fonts[] = { { "Num_MainInfo", { 250, 250, 250 } }, { "Num_MainInfo_2", { 120, 220, 250 } },
		{ "Num_MainInfo_Yellow", { 250, 250, 60 } }, { "Num_MainInfo_Red", { 250, 60, 60 } } };
	for (const auto &font : fonts)
		if (!write(font.name, StatusGlyphW, StatusStripH, SampleDigitStrip(font.colour, StatusGlyphW, StatusGlyphH, 12, StatusStripH, true)))
			return false;
	for (int w = 1; w <= 5; ++w)
		for (int h = 1; h <= 5; ++h) {
			const int pw = 32 * w + 2 * (w - 1), ph = 32 * h + 2 * (h - 1);
			const std::string name = std::to_string(w) + "x" + std::to_string(h) + "Grid";
			if (!write(name, pw, ph, StatusFrame(pw, ph, { 220, 180, 60 }))) return false;
			if (!write(name + "_2", pw, ph, StatusFrame(pw, ph, { 230, 60, 60 }))) return false;
		}
	return true;
}

} // namespace orvel::sample
