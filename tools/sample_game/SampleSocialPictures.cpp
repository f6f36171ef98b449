// The sample folder's social windows: the social window with its tabs, the 24 emotes and
// 24 actions, the saved mail box, the blacklist and the chat block list. The variant
// "social" also leaves the sample character a letter in the old letter log and a block
// list naming the second player, for the social road test.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "base/ByteWriter.h"
#include "features/social/BlockListFile.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

// The sample server's number (the one its sign-in answers with) and the sample character's id.
constexpr std::int32_t kSampleSocialServer = 1101, kSampleSocialCharacter = 1;
constexpr std::int32_t kSampleSocialRival = 5002;

bool WriteSocialVariantFiles(SampleFolder &folder)
{
	const std::string server = "user\\Server" + std::to_string(kSampleSocialServer);
	// One unread letter: sender id, name, text and the date 2023/03/15 18:00.
	base::ByteWriter letter;
	letter.I32(5001).FixedShortString("Visitor", 18).FixedShortString("A letter kept in the box", 153).F64(45000.75);
	if (!folder.Write(server + "\\MsgMailBoxLog" + std::to_string(kSampleSocialCharacter) + "\\UnReadMsg.dat",
	        letter.Data()))
		return false;
	return folder.Write(BlockListFileName(kSampleSocialServer, kSampleSocialCharacter),
	    EncodeBlockList({ "Rival" }, { kSampleSocialRival }, {}));
}

} // namespace

bool WriteSocialPictures(SampleFolder &folder, const SampleGameOptions &options)
{
	constexpr test::Rgb frame { 40, 50, 70 }, tab { 120, 90, 50 }, button { 150, 110, 60 };
	std::vector<SolidSkinPicture> pictures {
		{ "Form_Emotion_1", 334, 538, frame },
		{ "Form_Friend_2", 334, 538, { 50, 60, 80 } },
		{ "Form_PrivateSet_1", 334, 538, { 60, 50, 70 } },
		{ "Form_CMGame_1", 334, 538, { 40, 70, 60 } },
		{ "btn_friend_tab", 86, 93, tab },
		{ "btn_Action_tab_2", 86, 93, tab },
		{ "btn_Army_tab", 86, 93, tab },
		{ "Btn_EmuationalIcon_1", 66, 66, button },
		{ "Btn_PrivateSet", 66, 66, button },
		{ "Btn_CMGame", 66, 66, button },
		{ "Btn_FriendIcon_1", 66, 66, button },
		{ "Btn_Marry", 66, 66, button },
		{ "Form_MailBox_1", 604, 365, frame },
		{ "Btn_deleteMail_1", 67, 75, button },
		{ "form_BlackNameList", 262, 391, frame },
		{ "icon_block", 20, 20, tab },
		{ "icon_BlockMsg", 40, 20, tab },
		{ "btn_unBlock", 44, 60, button },
		{ "btn_Block", 44, 75, button },
		{ "icon_mail_1", 20, 15, tab },
	};
	// The emotes and actions, each its own shade so a slot shows which it holds.
	for (int n = 1; n <= 24; ++n) {
		const auto shade = static_cast<std::uint8_t>(40 + 8 * n);
		pictures.push_back({ "E" + std::to_string(100 + n), 32, 32, { shade, 200, 60 } });
		pictures.push_back({ "btn_Action_" + std::to_string(n), 32, 32, { 60, shade, 200 } });
	}
	for (int i = 1; i <= 5; ++i)
		pictures.push_back({ "Btn_Alt" + std::to_string(i) + "_1", 43, 48, button });
	if (!WriteSolidSkinPictures(folder, pictures)) return false;
	// The blacklist window's own picture, in the white skin: a shade the default skin's
	// stand-in does not have.
	constexpr test::Rgb whiteSkinBlacklist { 90, 40, 110 };
	if (!folder.Write("menu\\skins\\white\\form_BlackNameList.bmp",
	        test::BmpFile24(262, 391, test::SolidPixels(262, 391, whiteSkinBlacklist))))
		return false;
	return options.variant != "social" || WriteSocialVariantFiles(folder);
}

} // namespace orvel::sample
