// The last picture step: every button picture of the folder carries the caption its name
// gives, drawn into each state's frame, and the windows carry the labels of the fields and
// numbers they show.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "SampleCaptions.h"
#include "SampleGame.h"

namespace orvel::sample {

namespace {

constexpr const char *CaptionSkin = "menu\\skins\\default\\";

// Where the windows draw their fields and numbers, in the windows' own pixels: the account
// window stands at (260, 87) with its boxes at (370, 230) and (370, 268); each character
// slot draws the name at (167, 110), the level at (190, 133), HP at (75, 195) and SP at
// (75, 212); the save-account mark stands at (382, 281), over the check box at (362, 305).
constexpr PictureLabel WindowLabels[] = {
	{ "Form_IDPassword_1", { 14, 143, 90, 15 }, "Account", TextAlign::Right },
	{ "Form_IDPassword_1", { 14, 181, 90, 15 }, "Password", TextAlign::Right },
	{ "Icon_SaveAcc", { 0, 24, 100, 16 }, "Save account", TextAlign::Left },
	{ "Form_SelectRole_Info_L", { 110, 110, 52, 20 }, "Name", TextAlign::Right },
	{ "Form_SelectRole_Info_L", { 130, 131, 56, 16 }, "Level", TextAlign::Right },
	{ "Form_SelectRole_Info_L", { 30, 193, 40, 16 }, "HP", TextAlign::Right },
	{ "Form_SelectRole_Info_L", { 30, 210, 40, 16 }, "SP", TextAlign::Right },
	{ "Form_SelectRole_Info_R", { 110, 110, 52, 20 }, "Name", TextAlign::Right },
	{ "Form_SelectRole_Info_R", { 130, 131, 56, 16 }, "Level", TextAlign::Right },
	{ "Form_SelectRole_Info_R", { 30, 193, 40, 16 }, "HP", TextAlign::Right },
	{ "Form_SelectRole_Info_R", { 30, 210, 40, 16 }, "SP", TextAlign::Right },
	// The EXP bar at (198, 155) is followed by the share of the level reached, in percent
	// (its last glyph is the digits' separator, as in "74/74").
	{ "Form_SelectRole_Info_L", { 140, 152, 54, 16 }, "EXP %", TextAlign::Right },
	{ "Form_SelectRole_Info_R", { 140, 152, 54, 16 }, "EXP %", TextAlign::Right },
	// The login screens' logo at the top right, the character window's title at (271, 40)
	// and the web button's three states (pressed at x 48..236, y 21..34 of each).
	{ "Icon_LoginLogo_1", {}, "Orvel Online", TextAlign::Centre },
	{ "Icon_SelectRole_1", {}, "Choose a character", TextAlign::Centre },
	{ "Web01", { 50, 21, 185, 14 }, "Web site", TextAlign::Centre },
	{ "Web01", { 50, 56, 185, 14 }, "Web site", TextAlign::Centre },
	{ "Web01", { 50, 91, 185, 14 }, "Web site", TextAlign::Centre },
	// The element icons (25 by 25) beside a character's name.
	{ "Icon_Element_0_1", {}, "None", TextAlign::Centre },
	{ "Icon_Element_1_1", {}, "Earth", TextAlign::Centre },
	{ "Icon_Element_2_1", {}, "Water", TextAlign::Centre },
	{ "Icon_Element_3_1", {}, "Fire", TextAlign::Centre },
	{ "Icon_Element_4_1", {}, "Wind", TextAlign::Centre },
	{ "Icon_Element_5_1", {}, "Light", TextAlign::Centre },
	{ "Icon_Element_6_1", {}, "Dark", TextAlign::Centre },
	// The word pictures the status panels draw before their numbers (a box of 0 is the
	// whole picture).
	{ "Main_Word_Hp", {}, "HP", TextAlign::Centre },
	{ "Main_Word_Sp", {}, "SP", TextAlign::Centre },
	{ "Main_Word_Lv", {}, "Lv", TextAlign::Centre },
	{ "Main_Word_Exp", {}, "EXP", TextAlign::Centre },
	{ "Main_Word_Gold", {}, "Gold", TextAlign::Centre },
	{ "Main_Word_Pow", {}, "Pow", TextAlign::Centre },
	{ "Word_Hp_1", {}, "HP", TextAlign::Centre },
	{ "Word_Sp_1", {}, "SP", TextAlign::Centre },
	{ "Word_Lv_1", {}, "Lv", TextAlign::Centre },
	// The system menu's other controls: the channel and player-information windows' set-up buttons
	// (132, 139 and 132, 168), the battle switch (132, 197) and the blacklist (132, 400); the
	// music switch (284, 80), the effects and voice switches (253 and 332, 150) and the two
	// volume rows' arrows (237, 113 and 237, 182).
	// The three server-kept switches at (131, 51), (132, 81) and (132, 110): PK, the one the
	// client only sends, and trade.
	{ "Form_System_2", { 20, 55, 106, 16 }, "PK", TextAlign::Right },
	{ "Form_System_2", { 20, 85, 106, 16 }, "Server switch", TextAlign::Right },
	{ "Form_System_2", { 20, 114, 106, 16 }, "Trade", TextAlign::Right },
	{ "Form_System_2", { 20, 143, 106, 16 }, "Chat channels", TextAlign::Right },
	{ "Form_System_2", { 20, 172, 106, 16 }, "Player info", TextAlign::Right },
	{ "Form_System_2", { 20, 201, 106, 16 }, "Battle switch", TextAlign::Right },
	{ "Form_System_2", { 20, 404, 106, 16 }, "Blacklist", TextAlign::Right },
	{ "Form_System_2", { 280, 64, 52, 15 }, "Music", TextAlign::Centre },
	{ "Form_System_2", { 248, 134, 52, 15 }, "Effects", TextAlign::Centre },
	{ "Form_System_2", { 328, 134, 52, 15 }, "Voice", TextAlign::Centre },
	{ "Form_System_2", { 201, 113, 34, 16 }, "Vol.", TextAlign::Right },
	{ "Form_System_2", { 201, 182, 34, 16 }, "Vol.", TextAlign::Right },
	// The punching game's score plates.
	{ "1st", {}, "1st", TextAlign::Centre },
	{ "2nd", {}, "2nd", TextAlign::Centre },
	{ "3rd", {}, "3rd", TextAlign::Centre },
	{ "left", {}, "Left", TextAlign::Centre },
	// The quiz's verdicts.
	{ "Icon_GotIt_1", {}, "Right answer!", TextAlign::Centre },
	{ "Icon_Lost_1", {}, "Wrong answer", TextAlign::Centre },
	// The NPC stores draw the cart's total and the coins that pay it right-aligned to x 144,
	// at y 432 and 454.
	{ "Form_ThingStore_1", { 150, 431, 90, 16 }, "Total", TextAlign::Left },
	{ "Form_ThingStore_1", { 150, 453, 90, 16 }, "Your coins", TextAlign::Left },
	{ "Form_EquipStore_1", { 150, 431, 90, 16 }, "Total", TextAlign::Left },
	{ "Form_EquipStore_1", { 150, 453, 90, 16 }, "Your coins", TextAlign::Left },
};

// The status window's full page and its page without the bag (the full page's left 200
// pixels: the numbers stand at the same places): the bars at x 43 (HP 297, SP 311, EXP 325,
// power 339), a partner's love value at (174, 344) (whose six values show while the pointer
// rests from x 138), the free points at (165, 359), and five rows from y 374, 14 apart, of
// combat values at x 44 and attributes at x 116. The bag's page (Form_RoleStatus_4_1) shows
// no numbers.
constexpr PictureLabel StatusPageLabels[] = {
	{ {}, { 4, 295, 36, 12 }, "HP", TextAlign::Right },
	{ {}, { 4, 309, 36, 12 }, "SP", TextAlign::Right },
	{ {}, { 0, 323, 40, 12 }, "EXP %", TextAlign::Right },
	{ {}, { 4, 337, 36, 12 }, "Pow", TextAlign::Right },
	{ {}, { 136, 343, 36, 12 }, "Love", TextAlign::Right },
	{ {}, { 100, 357, 62, 12 }, "Points", TextAlign::Right },
	{ {}, { 2, 372, 40, 12 }, "Atk", TextAlign::Right },
	{ {}, { 2, 386, 40, 12 }, "Def", TextAlign::Right },
	{ {}, { 2, 400, 40, 12 }, "M.Atk", TextAlign::Right },
	{ {}, { 2, 414, 40, 12 }, "M.Def", TextAlign::Right },
	{ {}, { 2, 428, 40, 12 }, "Speed", TextAlign::Right },
	{ {}, { 84, 372, 30, 12 }, "STR", TextAlign::Right },
	{ {}, { 84, 386, 30, 12 }, "CON", TextAlign::Right },
	{ {}, { 84, 400, 30, 12 }, "INT", TextAlign::Right },
	{ {}, { 84, 414, 30, 12 }, "WIS", TextAlign::Right },
	{ {}, { 84, 428, 30, 12 }, "AGI", TextAlign::Right },
};

std::vector<PictureLabel> AllWindowLabels()
{
	std::vector<PictureLabel> labels(std::begin(WindowLabels), std::end(WindowLabels));
	for (const std::string_view page : { "Form_RoleStatus_1_1", "Form_RoleStatus_2_1" })
		for (PictureLabel label : StatusPageLabels) {
			label.picture = page;
			labels.push_back(label);
		}
	return labels;
}

bool WriteLabels(SampleFolder &folder, const CaptionPen &pen)
{
	for (const PictureLabel &label : AllWindowLabels()) {
		const std::string name = CaptionSkin + std::string(label.picture) + ".bmp";
		Picture24 picture;
		if (!ReadBmp24(folder.Read(name), picture)) {
			folder.Fail("no picture " + name + " for the label " + std::string(label.text));
			return false;
		}
		PictureLabel placed = label;
		if (placed.box.width == 0) placed.box = { 0, 0, picture.width, picture.height };
		DrawLabel(picture, placed, pen);
		if (!folder.Write(name, test::BmpFile24(picture.width, picture.height, picture.pixels))) return false;
	}
	return true;
}

} // namespace

bool WriteButtonCaptions(SampleFolder &folder, const SampleGameOptions &options)
{
	const CaptionPen pen(options.captionFont);
	if (!pen.Ready()) {
		folder.Fail("cannot read " + options.captionFont.string() + " (Debian package fonts-dejavu-core)");
		return false;
	}
	// The names first: the pictures are rewritten in place.
	std::vector<std::pair<std::string, std::string>> buttons; // name, caption
	std::error_code ec;
	for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.Root(), ec)) {
		const std::filesystem::path &path = entry.path();
		if (!entry.is_regular_file() || path.extension() != ".bmp") continue;
		std::string caption = ButtonCaption(path.stem().string());
		if (!caption.empty())
			buttons.emplace_back(std::filesystem::relative(path, folder.Root()).string(), std::move(caption));
	}
	if (ec) {
		folder.Fail("cannot list " + folder.Root().string() + ": " + ec.message());
		return false;
	}
	// The pictures that carry their caption, for the road tests to read a window's buttons
	// by ("Btn_Close_1\tClose"); the client never reads it. A name is listed only when every
	// picture of that name (in any folder) took its caption.
	struct Listed {
		std::string name, caption;
		bool everywhere = true;
	};
	std::map<std::string, Listed> listed; // by the name in lower case
	for (const auto &[name, caption] : buttons) {
		Picture24 picture;
		// A caption too long for its button stays off; the picture is still the button.
		const bool drawn = ReadBmp24(folder.Read(name), picture) && CaptionButton(picture, caption, pen);
		if (drawn && !folder.Write(name, test::BmpFile24(picture.width, picture.height, picture.pixels))) return false;
		const std::string stem = std::filesystem::path(name).stem().string();
		std::string key = stem;
		std::transform(key.begin(), key.end(), key.begin(),
		    [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
		Listed &entry = listed.try_emplace(key, Listed { stem, caption }).first->second;
		entry.everywhere = entry.everywhere && drawn;
	}
	std::string list;
	for (const auto &[key, entry] : listed)
		if (entry.everywhere) list += entry.name + '\t' + entry.caption + '\n';
	return WriteLabels(folder, pen) && folder.Write(CaptionListName, list);
}

} // namespace orvel::sample
