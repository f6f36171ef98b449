// The sample folder's guild tab of the social window: its page pictures and buttons, the
// member rows' icons, the emblem painter's tools, the permission windows, and the emblem
// "user\MySample.ens" in the painter's strip.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

// A diagonal stripe of colour 5 on clear cells.
std::string StripeEmblem()
{
	// Every byte 0xFF sets both of its cells to 15, the clear colour, so only the stripe's own
	// cells need writing.
	std::string e(288, '\xFF');
	for (int x = 0; x < 24; ++x) {
		// The cell at column x, row x is number 25 * x, from 0 to 575, the last of the 576.
		const int i = 24 * x + x;
		char &b = e[static_cast<std::size_t>(i / 2)];
		// Only the half byte of this cell changes and its neighbour stays clear: cell 0 turns byte
		// 0 into 0x5F, and cell 25 turns byte 12 into 0xF5.
		b = static_cast<char>(i % 2 == 0 ? (b & 0x0F) | 0x50 : (b & 0xF0) | 0x05);
	}
	return e;
}

} // namespace

// For the two variants tested at the end the emblem is left out and the step still succeeds; a
// file of that name would stand in the way of the folder.
bool WriteGuildTabPictures(SampleFolder &folder, const SampleGameOptions &options)
{
	constexpr test::Rgb page { 45, 55, 75 }, button { 150, 110, 60 }, grey { 90, 90, 90 }, icon { 200, 180, 70 };
	// A vector, as the loops below append the pictures that share a size and colour. Btn_OK_s
	// matches btn_ok_s of WriteGuildPictures in size and colour; keep them equal, since the client
	// takes both names for one file.
	std::vector<SolidSkinPicture> pictures {
		{ "Form_ArmyGrounpInfo_1", 334, 538, page },
		{ "Form_Emblem_1", 334, 538, { 50, 45, 70 } },
		{ "Form_OrgBattle", 334, 538, { 55, 45, 45 } },
		{ "Form_OrgNotice", 334, 538, { 45, 60, 50 } },
		{ "Form_setauthority_1", 186, 333, page },
		{ "Form_MYauthority_1", 186, 333, page },
		{ "Btn_OK_s", 67, 75, button },
		{ "Btn_Close_s", 67, 75, button },
		{ "Icon_online_1", 16, 16, { 60, 200, 60 } },
		{ "Icon_Busy_1", 16, 16, { 200, 60, 60 } },
		{ "Icon_inline_1", 16, 16, icon },
		{ "icon_offline_1", 16, 16, grey },
		{ "icon_mailGary_1", 20, 15, grey },
		{ "Icon_drafting_1", 248, 248, { 30, 30, 30 } },
		{ "icon_portentFram_1", 28, 28, grey },
		{ "icon_NoDefense1", 120, 40, grey },
		{ "icon_NoDefense2", 150, 40, grey },
		{ "SummMerc", 80, 16, icon },
		{ "Form_Alliance", 334, 538, { 50, 55, 65 } },
		{ "Form_Contribution", 223, 214, page },
		{ "btn_Contribution", 54, 57, button },
		{ "ICON_BelongOrg1", 30, 20, icon },
		{ "ICON_BelongOrg2", 30, 20, icon },
	};
	for (const char *b : { "Icon_Alliance1", "Icon_DisAlliance1", "Icon_GoinPlace" })
		pictures.push_back({ b, 88, 75, button });
	// The grey pictures are 25 high, a third of the coloured ones. Their names are spelled out
	// because the endings follow no single rule: Icon_GoinPlace goes with Icon_GoinPlace1_g.
	for (const char *b : { "Icon_Alliance1_g", "Icon_DisAlliance1_g", "Icon_GoinPlace1_g" })
		pictures.push_back({ b, 88, 25, grey });
	for (const char *b : { "Btn_ArmyGrounpinfo_1", "Btn_ArmyGrounpHum_1", "Btn_Emblem_1", "Btn_OrgNotice",
	         "Icon_alliance", "Icon_OrgBattle" })
		pictures.push_back({ b, 50, 66, button });
	for (const char *b : { "Btn_InviteJoin_1", "Btn_myauthority_1", "Btn_GoStronghold", "btn_exitgroup_1",
	         "Btn_dismiss_1", "Btn_edit_Rule_1", "Btn_groupMail_1", "Btn_setauthority_1", "Btn_Abdicate",
	         "Btn_fireMember_1" })
		pictures.push_back({ b, 74, 75, button });
	// Grey counterparts for six of the ten buttons above, here at the full 74 x 75.
	for (const char *b : { "Btn_InviteJoin_gary_1", "Btn_GoStronghold_g", "btn_exitgroup_gary_1",
	         "Btn_setauthority_gary_1", "Btn_Abdicate_Gary", "Btn_fireMember_gary_1" })
		pictures.push_back({ b, 74, 75, grey });
	// The last group; the whole list is then written in one call, and the emblem only if that
	// succeeds.
	for (const char *b : { "Btn_drawpoint_1", "Btn_drawLine_1", "Btn_drawsquare_1", "Btn_darwcircle_1",
	         "btn_fillColor_1", "Btn_Updo_1", "Btn_Delete_2", "Btn_readFile_1", "Btn_saveFile_1",
	         "Btn_UpLoad_1" })
		pictures.push_back({ b, 33, 78, button });
	// The variant of unwritable saves has a folder where the painter saves its emblem.
	return WriteSolidSkinPictures(folder, pictures)
	    && (options.variant == "unwritable-saves" || options.variant == "unwritable-emblem" || folder.Write("user\\MySample.ens", StripeEmblem()));
}

} // namespace orvel::sample
