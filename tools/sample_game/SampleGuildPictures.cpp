// The sample folder's guild pictures: the guild window, member list, creation,
// declaration, command and alliance windows with their buttons and icons, the siege battle
// list, mercenary hiring and summoning and bulletin windows, the emblem
// editor's palette of the sixteen emblem colours, and two emblem files under "user".
#include <array>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

// The emblem colours as the palette picture shows them (the last is never drawn).
constexpr std::array<test::Rgb, 16> kEmblemColours { { { 128, 0, 0 }, { 248, 0, 0 }, { 248, 128, 0 }, { 248, 248, 0 },
	{ 0, 248, 0 }, { 0, 128, 0 }, { 0, 128, 248 }, { 128, 128, 248 }, { 0, 0, 160 }, { 128, 0, 128 },
	{ 248, 0, 128 }, { 248, 128, 192 }, { 0, 4, 0 }, { 128, 128, 128 }, { 248, 248, 248 }, { 0, 0, 0 } } };

// Two rows of eight 14-pixel cells, 15 apart, 4 pixels in.
std::string PalettePicture()
{
	// The size follows from the cells: the eighth column covers pixels 109 to 122 and the second
	// row 19 to 32, which leaves one pixel of ground at the right and the bottom. Larger cells or
	// wider spacing need w and h raised too, or the writes below run into the next row or past the
	// vector's end.
	constexpr int w = 124, h = 34;
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(w * h), test::Rgb { 60, 60, 60 });
	// The row is c / 8 and the column c % 8, so colour 9 lands in the second row's second cell,
	// with its top left pixel at 19, 19. Colour 15 gets a cell like the others.
	for (int c = 0; c < 16; ++c)
		for (int y = 0; y < 14; ++y)
			for (int x = 0; x < 14; ++x)
				pixels[static_cast<std::size_t>((4 + 15 * (c / 8) + y) * w + 4 + 15 * (c % 8) + x)] =
				    kEmblemColours[static_cast<std::size_t>(c)];
	return test::BmpFile24(w, h, pixels);
}

// A cross of colour 3 on colour 8, and a ring of colour 10 on a clear ground.
std::string CrossEmblem()
{
	// An emblem is 24 x 24 cells of four bits each, two to a byte: 576 / 2 = 288 bytes, with no
	// header.
	std::string e(288, '\0');
	for (int i = 0; i < 576; ++i) {
		const int x = i / 24, y = i % 24;
		// Both bars cover cells 10 to 13, four wide with ten cells on either side, so the cross is
		// centred.
		const int c = (x >= 10 && x <= 13) || (y >= 10 && y <= 13) ? 3 : 8;
		// The even cell must come first: it sets the whole byte with its colour in the high half,
		// and the odd cell then ORs its own into the low half. Cell 240 (x 10, y 0) gives 0x30 and
		// cell 241 makes that 0x33. The cast drops the sign bits a byte such as 0x80 picks up
		// where char is signed.
		e[static_cast<std::size_t>(i / 2)] = static_cast<char>(i % 2 == 0 ? c << 4 : (e[static_cast<std::size_t>(i / 2)] | c));
	}
	return e;
}

std::string RingEmblem()
{
	std::string e(288, '\0');
	for (int i = 0; i < 576; ++i) {
		// Offsets from cell 12, so they run from -12 to 11.
		const int x = i / 24 - 12, y = i % 24 - 12;
		const int d = x * x + y * y;
		// Squared distances need no root: 49 to 100 means a radius of 7 to 10. Offset 7, 7 gives
		// 98 and is on the ring, while 8, 8 gives 128 and stays clear (15). The ring spans cells 2
		// to 22 and so fits the 24.
		const int c = d >= 49 && d <= 100 ? 10 : 15;
		// Packed as in CrossEmblem: two ring cells make 0xAA, two clear ones 0xFF.
		e[static_cast<std::size_t>(i / 2)] = static_cast<char>(i % 2 == 0 ? c << 4 : (e[static_cast<std::size_t>(i / 2)] | c));
	}
	return e;
}

} // namespace

// The options go unused, but SampleSteps holds functions of this one signature. The first failed
// write ends the step with false, and the files written before it stay.
bool WriteGuildPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb panel { 46, 58, 78 }, button { 150, 110, 60 }, tab { 120, 90, 150 }, icon { 200, 160, 40 },
	    green { 60, 170, 80 }, gray { 100, 100, 110 }, red { 190, 50, 50 }, rail { 70, 70, 80 };
	// Names stand without folder and extension, which the loop below adds. Two that differ only in
	// case, as Icon_LV and icon_LV do, mean one file to the client, so keep their sizes and
	// colours equal.
	struct {
		std::string name;
		int width, height;
		test::Rgb colour;
	} pictures[] = {
		{ "form_modulePlus", 290, 474, panel },
		{ "form_module", 200, 180, panel },
		{ "form_Mailplus", 290, 418, panel },
		{ "Form_CreatArmyGroup_1", 210, 86, panel },
		{ "Form_EditRule_1", 334, 421, panel },
		{ "panel8", 50, 50, rail },
		{ "panel9", 50, 50, rail },
		{ "panel16", 50, 50, rail },
		{ "Btn_ArmyMail", 55, 90, tab },
		{ "btn_Resource", 55, 90, tab },
		{ "btn_weaponry", 55, 90, tab },
		{ "btn_ensign", 55, 90, tab },
		{ "btn_Donate", 70, 75, button },
		{ "btn_weaponBank", 70, 75, button },
		{ "btn_module1", 70, 75, button },
		{ "Btn_cmd1", 70, 75, green },
		{ "Btn_cmd1_", 70, 75, button },
		{ "btn_ok_s", 67, 75, button },
		{ "Btn_DisableAllyFunc", 110, 75, button },
		{ "Btn_UpdateAllyInfo", 80, 75, button },
		{ "btn_LeaveAlly", 80, 75, red },
		{ "Arrow_L2", 27, 57, button },
		{ "Arrow_R2", 27, 57, button },
		{ "Btn_ArrowUp_1", 17, 51, button },
		{ "Btn_ArrowDn_1", 17, 51, button },
		{ "rail_H3", 12, 130, rail },
		{ "bar_H3", 12, 130, gray },
		{ "Icon_PreviewFrame", 34, 34, gray },
		{ "icon_online", 14, 14, green },
		{ "icon_offline", 14, 14, gray },
		{ "online", 14, 14, green },
		{ "offline", 14, 14, gray },
		{ "OnBusy", 14, 14, red },
		{ "Away", 14, 14, icon },
		{ "icon_TaskMaster", 16, 16, icon },
		{ "icon_ArmyCmd1", 40, 16, icon },
		{ "icon_ArmyCmd2", 40, 16, icon },
		{ "icon_Army", 16, 16, icon },
		{ "icon_Member", 16, 16, icon },
		{ "icon_Resource", 16, 16, icon },
		{ "icon_allies", 16, 16, icon },
		{ "icon_Gift", 16, 16, icon },
		{ "icon_invitation", 16, 16, icon },
		{ "icon_AllyInfo", 16, 16, icon },
		{ "Icon_LV", 20, 12, icon },
		{ "icon_LV", 20, 12, icon },
		// The siege battle list, the mercenary summoning window and the bulletin.
		{ "Form_WarJoin_1", 423, 538, panel },
		{ "Btn_RiGuest_2", 63, 51, green },
		{ "Btn_RiJoin_2", 63, 51, button },
		{ "Icon_Smoke_1", 20, 20, gray },
		{ "Icon_Smoke_2", 20, 20, red },
		{ "Form_CallMerc", 312, 187, panel },
		{ "Btn_CallMerc_2", 56, 63, button },
		{ "panel45", 35, 15, rail },
		{ "Form_Bulletin", 520, 511, panel },
		{ "btn_WarList_1", 48, 63, green },
		// The mercenary hiring window.
		{ "Form_HireMerc", 206, 481, panel },
		{ "Btn_Hire", 56, 63, button },
	};
	for (const auto &pic : pictures) {
		const std::string name = "menu\\skins\\default\\" + pic.name + ".bmp";
		if (!folder.Write(
		        name, test::BmpFile24(pic.width, pic.height, test::SolidPixels(pic.width, pic.height, pic.colour))))
			return false;
	}
	// The same path and plain fill as the loop above, for names that end in a running number.
	const auto writeButton = [&folder](const std::string &name, int w, int h, test::Rgb colour) {
		return folder.Write("menu\\skins\\default\\" + name + ".bmp", test::BmpFile24(w, h, test::SolidPixels(w, h, colour)));
	};
	for (int i = 1; i <= 6; ++i)
		if (!writeButton("Btn_ArmyMain" + std::to_string(i), 70, 75, button)) return false;
	for (int i = 1; i <= 11; ++i)
		if (!writeButton("Btn_weapon" + std::to_string(i), 70, 75, button)) return false;
	for (int i = 1; i <= 4; ++i) {
		if (!writeButton("Btn_ArmyList" + std::to_string(i), 45, 75, button)) return false;
		if (!writeButton("Icon_ArmyType" + std::to_string(i), 16, 16, icon)) return false;
		if (!writeButton("btn_ArmyType" + std::to_string(i), 70, 75, green)) return false;
	}
	// The palette is no plain fill, so it cannot come from the table. The && chain stops at the
	// first write that fails.
	return folder.Write("menu\\skins\\default\\icon_mixpaints_1.bmp", PalettePicture())
	    && folder.Write("user\\Cross.ens", CrossEmblem()) && folder.Write("user\\Ring.ens", RingEmblem());
}

} // namespace orvel::sample
