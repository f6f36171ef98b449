// The sample game's pictures of the chat input bars, the separate chat window's panes and
// bar, the copy pop-up's two buttons, and the thirty two-frame emoji "icon_expre_1" to
// "icon_expre_30", in the default skin folder. Frames are stacked top to bottom, each a lighter shade with a lighter rim.
#include <algorithm>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

constexpr const char *kChatSkinFolder = "menu\\skins\\default\\";

struct SampleChatPicture {
	std::string name;
	int width, height; // whole picture
	int frames;
	test::Rgb colour;
};

// Never pure black (transparent) or pure green.
constexpr test::Rgb kBarTeal { 30, 110, 120 }, kButtonAmber { 210, 140, 50 }, kPanelSlate { 56, 60, 84 },
    kEmojiRose { 200, 80, 120 }, kMarkGrey { 100, 100, 110 };

std::vector<SampleChatPicture> ChatPictures()
{
	std::vector<SampleChatPicture> pictures {
		{ "main_input_1", 491, 26, 1, kBarTeal },
		{ "main_input_s", 454, 23, 1, kBarTeal },
		{ "Btn_SwitchMsgForm_1", 21, 63, 3, kButtonAmber },
		{ "Btn_SwitchMsgForm_2", 21, 63, 3, kButtonAmber },
		{ "Btn_expression_1", 21, 63, 3, kButtonAmber },
		{ "panel_expression_1", 274, 79, 1, kPanelSlate },
		{ "back_Expre", 21, 19, 1, kMarkGrey },
		{ "back_expre", 21, 19, 1, kMarkGrey },
		{ "back_expre_2", 21, 19, 1, kButtonAmber },
		{ "back_expre_3", 21, 19, 1, kEmojiRose },
		{ "Btn_MsgUp", 11, 33, 3, kMarkGrey },
		{ "Btn_MsgDn", 11, 33, 3, kMarkGrey },
		{ "icon_Channelframe_1", 46, 107, 1, kPanelSlate },
		{ "icon_Channelframe_2", 46, 67, 1, kPanelSlate },
		{ "Anim_GotMailS_1", 21, 42, 2, kButtonAmber },
		// The chat line copy pop-up's buttons.
		{ "Btn_Copy", 56, 75, 3, kButtonAmber },
		{ "Btn_Cancel_4", 56, 75, 3, kEmojiRose },
		// The separate chat window.
		{ "Panel_TalkForm_2", 444, 471, 1, kPanelSlate },
		{ "Panel_Channel_1", 240, 28, 1, kBarTeal },
		{ "main_input_3", 240, 55, 1, kBarTeal },
		{ "panel43", 86, 22, 1, kMarkGrey },
		{ "btn_SaveChat", 21, 63, 3, kButtonAmber },
	};
	for (int n = 1; n <= 7; ++n)
		pictures.push_back({ "btn_channel_" + std::to_string(n) + "_1", 40, 60, 3,
		    { static_cast<std::uint8_t>(60 + 20 * n), 90, 170 } });
	// Number 13 is the scene step's ":)" face.
	for (int n = 1; n <= 30; ++n)
		if (n != 13) pictures.push_back({ "icon_expre_" + std::to_string(n), 16, 32, 2, kEmojiRose });
	return pictures;
}

std::uint8_t ChatLighten(std::uint8_t c, int steps) { return static_cast<std::uint8_t>(std::min(255, c + 30 * steps)); }

std::vector<test::Rgb> DrawChatPicture(const SampleChatPicture &pic)
{
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(pic.width) * pic.height);
	const int frameHeight = pic.height / pic.frames;
	for (int y = 0; y < pic.height; ++y) {
		const int frame = std::min(y / frameHeight, pic.frames - 1);
		const int inFrame = y - frame * frameHeight;
		for (int x = 0; x < pic.width; ++x) {
			const bool rim = x == 0 || x == pic.width - 1 || inFrame == 0 || inFrame == frameHeight - 1;
			const int steps = frame + (rim ? 2 : 0);
			pixels[static_cast<std::size_t>(y) * pic.width + x] = { ChatLighten(pic.colour.r, steps),
				ChatLighten(pic.colour.g, steps), ChatLighten(pic.colour.b, steps) };
		}
	}
	return pixels;
}

} // namespace

bool WriteChatPictures(SampleFolder &folder, const SampleGameOptions &)
{
	for (const SampleChatPicture &pic : ChatPictures())
		if (!folder.Write(
		        kChatSkinFolder + pic.name + ".bmp", test::BmpFile24(pic.width, pic.height, DrawChatPicture(pic))))
			return false;
	return true;
}

} // namespace orvel::sample
