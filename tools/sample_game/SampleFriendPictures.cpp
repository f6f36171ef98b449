// The sample folder's pictures of the friend list, the mail windows and the ranking
// windows: their frames, buttons and tabs, the state, element and mail icons, each a
// plain colour block.
#include <string>
#include <vector>

#include "SampleGame.h"

namespace orvel::sample {

// Builds one list of named pictures with their sizes and colours, a fixed table first and then the
// numbered and grouped names, and hands it to WriteSolidSkinPictures. Nothing is written until the
// list is complete, and the result is that writer's: false from the first picture that fails.
bool WriteFriendPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb panel { 45, 55, 75 }, button { 140, 105, 60 }, tab { 90, 110, 140 }, icon { 220, 190, 70 },
	    rank { 60, 45, 70 }, grey { 110, 110, 110 };
	// The names are bare, because the writer adds the skin folder and the .bmp ending.
	std::vector<SolidSkinPicture> pictures {
		{ "form_Mail", 290, 414, panel },
		{ "Btn_FriendMail", 55, 90, tab },
		{ "Btn_ArmyMail1", 70, 75, button },
		{ "btn_Mail", 70, 75, button },
		{ "btn_DeleteFriend", 70, 75, button },
		{ "icon_mail", 20, 16, icon },
		{ "anim_Gotmail", 70, 50, icon },
		{ "IcqMsg", 120, 40, panel },
		{ "Form_MailSend_1", 249, 376, panel },
		{ "btn_PastMail_1", 67, 75, button },
		{ "btn_Clear_1", 67, 75, button },
		{ "form_MailReceive_1", 253, 376, panel },
		{ "btn_reply_1", 67, 75, button },
		{ "btn_NextMail_1", 67, 75, button },
		{ "btn_PrevMail_1", 67, 75, button },
		{ "btn_NextMail_Gray_1", 67, 25, grey },
		{ "btn_PrevMail_Gray_1", 67, 25, grey },
		{ "icon_NextMail_1", 67, 25, grey },
		{ "icon_PrevMail_1", 67, 25, grey },
		{ "icon_bado02", 24, 24, icon },
		{ "Btn_LookUp", 20, 63, button },
		{ "Form_Top100IV", 219, 244, rank },
	};
	// These count from 0, unlike the numbered names below, which start at 1.
	for (int i = 0; i < 4; ++i)
		pictures.push_back({ "Btn_State" + std::to_string(i), 70, 75, button });
	// The number sets the green part: 60, 120, 180 and 240. A fifth would come to 300 and wrap to
	// 44 in the cast.
	for (int i = 1; i <= 4; ++i)
		pictures.push_back({ "btn_Element" + std::to_string(i), 28, 84, { 80, static_cast<std::uint8_t>(60 * i), 90 } });
	for (int i = 1; i <= 4; ++i)
		pictures.push_back({ "Form_Top100_" + std::to_string(i), 423, 538, rank });
	for (const char *t : { "Btn_TopLV_1", "Btn_TopGold_1", "Btn_TopPalmy_1", "Btn_TopPK_1", "Btn_TopIV_1", "Btn_TopAR_1",
	         "Btn_TopFNPCIV_1", "Btn_TopDEvent_1" })
		pictures.push_back({ t, 49, 66, tab });
	// These tabs are 88 wide instead of 49, so they stay out of the loop above.
	for (int i = 1; i <= 3; ++i)
		pictures.push_back({ "Btn_TopDPK_" + std::to_string(i), 88, 66, tab });
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
