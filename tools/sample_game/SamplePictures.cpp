// Placeholder pictures of the sample game: loose 24-bit bitmaps in "pic\" and in
// the default skin folder, sized as the screens that draw them expect. Frames of
// state pictures (buttons, signals, animations) are stacked top to bottom.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

// Clear pictures are the key colour (pure green) throughout, for marks drawn over a window;
// frame pictures are a line round a clear inside, for a box whose text lies over the map.
enum class PictureLook { Gradient, Panel, Clear, Frame };

// The part of each frame a picture is drawn on, the rest clear: a button that another
// button overlaps, or a button on part of a strip; all zero, the whole frame.
struct DrawnPart {
	int left = 0, top = 0, right = 0, bottom = 0;
};

struct SamplePicture {
	const char *folder;
	const char *name;
	int width, height; // whole picture
	int frames; // frames stacked vertically, each a lighter shade
	PictureLook look;
	test::Rgb colour;
	DrawnPart drawn {};
};

// Never pure black (transparent) or pure green (turned transparent by the decoder).
constexpr test::Rgb SampleBlue { 40, 70, 140 }, SampleSlate { 60, 64, 80 }, SampleAmber { 220, 150, 40 },
    SampleTeal { 40, 130, 130 }, SampleRose { 170, 60, 90 }, SampleGrey { 90, 90, 96 };

constexpr const char *PicFolder = "pic\\";
constexpr const char *SkinFolder = "menu\\skins\\default\\";

constexpr SamplePicture LoadingPictures[] = {
	{ PicFolder, "startup", 800, 600, 1, PictureLook::Gradient, SampleBlue },
	{ PicFolder, "Anim_load0", 800, 600, 1, PictureLook::Gradient, SampleBlue },
	{ PicFolder, "Anim_load1", 800, 600, 1, PictureLook::Gradient, SampleSlate },
	{ PicFolder, "LoadingPic", 64, 256, 4, PictureLook::Panel, SampleAmber },
	{ PicFolder, "LoadingBarB", 300, 12, 1, PictureLook::Panel, SampleGrey },
	{ PicFolder, "LoadingBarF", 300, 12, 1, PictureLook::Panel, SampleAmber },
	{ PicFolder, "MiniMap_1", 160, 120, 1, PictureLook::Panel, SampleTeal },
	{ PicFolder, "MiniMap_2", 160, 120, 1, PictureLook::Panel, SampleTeal },
	{ PicFolder, "MiniMap_3", 160, 120, 1, PictureLook::Panel, SampleTeal },
	{ PicFolder, "MiniMap_4", 160, 120, 1, PictureLook::Panel, SampleTeal },
};

// The login screens: the server choice's frame halves, list frame, signal cells,
// buttons (normal, hover, pressed) and the launcher's web button; the account and
// character windows.
constexpr SamplePicture LoginPictures[] = {
	{ SkinFolder, "LoginLeft", 263, 420, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "LoginRight", 259, 382, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "Form_ServerList", 522, 420, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "icon_ServerSignal", 18, 90, 5, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Btn_Next", 88, 75, 3, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "Btn_Opening", 98, 75, 3, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Btn_ArrowUp_1_1", 11, 39, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Btn_ArrowDn_1_1", 11, 39, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "bar_H4_1", 17, 11, 1, PictureLook::Panel, SampleGrey },
	// The web button is drawn at (0, 555) and answers a press at x 48..236, y 576..589.
	{ SkinFolder, "Web01", 240, 105, 3, PictureLook::Panel, SampleBlue, { 48, 21, 237, 35 } },
	// The account window, tall enough for its last button (358, 435, 88 x 25) at (260, 87).
	{ SkinFolder, "Form_IDPassword_1", 280, 400, 1, PictureLook::Panel, SampleSlate },
	{ SkinFolder, "LoginAnime_02", 222, 160, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "Panel26", 104, 21, 1, PictureLook::Panel, SampleGrey },
	// The save-account mark: its text (drawn by the label step) ends on the check box's row.
	{ SkinFolder, "Icon_SaveAcc", 100, 40, 1, PictureLook::Clear, SampleAmber },
	// The character window's "Log in" (at 204, 485) ends where its "Delete Character" (at
	// 282, 499) begins: drawn on its first 76 columns, so the two never cover each other.
	{ SkinFolder, "Btn_Login_L", 88, 75, 3, PictureLook::Panel, SampleTeal, { 0, 0, 76, 25 } },
	{ SkinFolder, "Btn_Prev_L", 88, 75, 3, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Btn_applyID_1", 88, 75, 3, PictureLook::Panel, SampleAmber },
	// The character window.
	{ SkinFolder, "Form_SelectRole_Info_L", 316, 400, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Form_SelectRole_Empty_L", 316, 400, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "Form_SelectRole_Info_R", 316, 400, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Form_SelectRole_Empty_R", 316, 400, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "Icon_SelectRole_1", 258, 36, 1, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Btn_CreateCharacter", 88, 75, 3, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Btn_DeleteCharacter_1", 88, 75, 3, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Icon_Defender_2", 24, 24, 1, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "Icon_Berserker_2", 24, 24, 1, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Icon_Enchanter_2", 24, 24, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Icon_Speeder_2", 24, 24, 1, PictureLook::Panel, SampleAmber },
	// A slot's EXP bar: the frame, and the fill inside it, 2 pixels in.
	{ SkinFolder, "Login_Exp", 64, 10, 1, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Panel38", 60, 6, 1, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Form_PhoneLock", 750, 500, 1, PictureLook::Panel, SampleRose },
	// The creation window and the role password window.
	{ SkinFolder, "Form_CreateRole_1", 520, 400, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Form_CreateRole_2", 344, 400, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Form_CreateRole_3", 344, 400, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Form_CreateRole_4", 344, 400, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Form_CreateRole_5", 344, 400, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "CreateLeft", 263, 420, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "CreateRight", 259, 420, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "Btn_Next_2", 88, 75, 3, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "Btn_Prev_L_2", 88, 75, 3, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Btn_Default", 75, 75, 3, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "btn_ok_1", 88, 75, 3, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "Btn_ArrowL_4", 17, 81, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Btn_ArrowR_4", 17, 81, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Panel27", 110, 22, 1, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "SelectMale", 88, 21, 1, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "NotSelectMale", 88, 21, 1, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "SelectFeMale", 120, 21, 1, PictureLook::Panel, SampleRose },
	{ SkinFolder, "NotSelectFeMale", 120, 21, 1, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Form_InputPw_1", 800, 500, 1, PictureLook::Panel, SampleSlate },
	{ SkinFolder, "Form_InputPw_2", 800, 500, 1, PictureLook::Panel, SampleSlate },
};

// The main interface: the chat boxes, the hot-key bar, the two button bars, the disconnect
// window, and two item icons (items 1 and 2 by their picture numbers).
constexpr SamplePicture HudPictures[] = {
	// The chat box draws its picture as a frame around the box, its corners and edges cut
	// from the box's first size: a smaller picture left dark pieces behind the lines.
	{ SkinFolder, "Panel_TalkForm_1", 473, 86, 1, PictureLook::Frame, SampleSlate },
	{ SkinFolder, "panel_TalkForm2_1", 473, 86, 1, PictureLook::Frame, SampleSlate },
	{ SkinFolder, "panel15", 50, 50, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "editorBG", 50, 20, 1, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Btn_Resize_1", 15, 45, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Btn_Transition_1", 12, 39, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Btn_MsgLock_1", 12, 39, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Btn_MsgLock_2", 12, 39, 3, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Form_HotKey_V", 47, 261, 1, PictureLook::Panel, SampleSlate },
	{ SkinFolder, "Form_HotKey_H", 274, 56, 1, PictureLook::Panel, SampleSlate },
	{ SkinFolder, "Form_HotKey_Mini", 31, 33, 1, PictureLook::Panel, SampleSlate },
	{ SkinFolder, "Btn_ArrowL_3", 13, 39, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Btn_ArrowR_3", 13, 39, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "HotKeyPage_1", 10, 10, 1, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "HotKeyPage_2", 10, 10, 1, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "HotKeyPage_3", 10, 10, 1, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "icon_sk0s", 24, 24, 1, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "Btn_BackGround_2", 305, 59, 1, PictureLook::Gradient, SampleSlate },
	// The main bar's mastery strip under its buttons, and the bar in city mode, 43 pixels
	// wider; the strip's text is centred over the back, 65 pixels right of the bar's middle.
	{ SkinFolder, "MasteryBar_Back_s", 290, 11, 1, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "MasteryBar_empty_s", 160, 7, 1, PictureLook::Panel, SampleSlate },
	{ SkinFolder, "MasteryBar_s", 160, 7, 1, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Btn_BackGround_2_c", 348, 59, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "MasteryBar_Back", 333, 11, 1, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "MasteryBar_Empty", 203, 7, 1, PictureLook::Panel, SampleSlate },
	{ SkinFolder, "MasteryBar", 203, 7, 1, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Btn_BringUpFur_1", 28, 84, 3, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Btn_BackGround_1_1", 316, 36, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "Btn_11", 42, 129, 3, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Btn_12", 42, 129, 3, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "Btn_13", 42, 129, 3, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Btn_14", 42, 129, 3, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Btn_15", 42, 129, 3, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Btn_16", 42, 129, 3, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "Btn_17", 42, 129, 3, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Btn_1", 41, 105, 3, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Btn_2", 41, 105, 3, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Btn_3", 41, 105, 3, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "Btn_4", 41, 105, 3, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Btn_5", 41, 105, 3, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Btn_6", 41, 105, 3, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "Btn_8", 41, 105, 3, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "Btn_PrePage_2", 67, 75, 3, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "btn_Update", 67, 75, 3, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "btn_exit_3", 67, 75, 3, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Btn_Over", 67, 75, 3, PictureLook::Panel, SampleRose },
	{ PicFolder, "1", 24, 24, 1, PictureLook::Panel, SampleAmber },
	{ PicFolder, "2", 24, 24, 1, PictureLook::Panel, SampleTeal },
};

std::uint8_t Lighten(std::uint8_t c, int steps) { return static_cast<std::uint8_t>(std::min(255, c + steps * 30)); }

test::Rgb Shade(test::Rgb c, int steps) { return { Lighten(c.r, steps), Lighten(c.g, steps), Lighten(c.b, steps) }; }

std::vector<test::Rgb> DrawSamplePicture(const SamplePicture &pic)
{
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(pic.width) * pic.height);
	if (pic.look == PictureLook::Clear) return std::vector<test::Rgb>(pixels.size(), { 0, 255, 0 });
	const int frameHeight = pic.height / pic.frames;
	const bool whole = pic.drawn.right == 0;
	const int left = whole ? 0 : pic.drawn.left, right = whole ? pic.width : pic.drawn.right;
	const int top = whole ? 0 : pic.drawn.top, bottom = whole ? frameHeight : pic.drawn.bottom;
	for (int y = 0; y < pic.height; ++y) {
		const int frame = std::min(y / frameHeight, pic.frames - 1);
		const int inFrame = y - frame * frameHeight;
		for (int x = 0; x < pic.width; ++x) {
			test::Rgb c = Shade(pic.colour, frame);
			if (pic.look == PictureLook::Gradient) c = Shade(c, inFrame * 3 / std::max(1, frameHeight));
			const bool border = x == left || x == right - 1 || inFrame == top || inFrame == bottom - 1;
			if (border) c = Shade(c, 2);
			if (pic.look == PictureLook::Frame && !border) c = { 0, 255, 0 };
			if (x < left || x >= right || inFrame < top || inFrame >= bottom) c = { 0, 255, 0 };
			pixels[static_cast<std::size_t>(y) * pic.width + x] = c;
		}
	}
	return pixels;
}

bool WriteSamplePictures(SampleFolder &folder, std::span<const SamplePicture> pictures)
{
	for (const SamplePicture &pic : pictures) {
		const std::string name = std::string(pic.folder) + pic.name + ".bmp";
		const std::vector<test::Rgb> pixels = DrawSamplePicture(pic);
		if (!folder.Write(name, test::BmpFile24(pic.width, pic.height, pixels))) return false;
	}
	return true;
}

} // namespace

bool WriteLoadingPictures(SampleFolder &folder, const SampleGameOptions &)
{
	return WriteSamplePictures(folder, LoadingPictures);
}

namespace {

// A creation page portrait: a standing person on the page's blue (the window draws it
// opaque), its head, hair, coat, trousers and shoes; the unchosen sex's portrait ("_n") is
// drawn in greys.
std::vector<test::Rgb> CreationPortrait(int w, int h, test::Rgb coat, test::Rgb hair, bool chosen)
{
	const auto look = [chosen](test::Rgb c) {
		const auto grey = static_cast<std::uint8_t>((c.r + c.g + c.b) / 3);
		return chosen ? c : test::Rgb { grey, grey, grey };
	};
	std::vector<test::Rgb> px(static_cast<std::size_t>(w) * h, SampleBlue);
	const auto fill = [&](int x0, int y0, int x1, int y1, test::Rgb c) {
		for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
			for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
				px[static_cast<std::size_t>(y) * w + x] = look(c);
	};
	const int cx = w / 2, head = w / 5, top = h / 12;
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x) {
			const int dx = x - cx, dy = y - (top + head);
			if (dx * dx + dy * dy <= head * head) px[static_cast<std::size_t>(y) * w + x] = look({ 230, 190, 150 });
		}
	fill(cx - head, top, cx + head, top + head / 2, hair);
	fill(cx - w / 4, top + 2 * head + 4, cx + w / 4, h * 3 / 5, coat);
	fill(cx - w / 4, h * 3 / 5, cx - 3, h - h / 12, { 50, 50, 70 });
	fill(cx + 3, h * 3 / 5, cx + w / 4, h - h / 12, { 50, 50, 70 });
	fill(cx - w / 4 - 4, h - h / 12, cx + w / 4 + 4, h - h / 24, { 40, 30, 25 });
	return px;
}

bool WriteCreationPortraits(SampleFolder &folder)
{
	// The sizes the creation window shows each portrait at.
	constexpr int male[5][2] = { { 142, 333 }, { 142, 333 }, { 142, 332 }, { 139, 334 }, { 139, 334 } };
	constexpr int female[5][2] = { { 156, 342 }, { 156, 325 }, { 132, 327 }, { 156, 334 }, { 156, 334 } };
	constexpr test::Rgb hair[5] = { { 60, 40, 20 }, { 20, 20, 20 }, { 200, 160, 60 }, { 150, 60, 30 }, { 120, 120, 130 } };
	for (int n = 0; n < 5; ++n)
		for (const bool chosen : { true, false }) {
			const std::string suffix = std::to_string(n + 1) + (chosen ? "" : "_n") + ".bmp";
			const auto &[mw, mh] = male[n];
			const auto &[fw, fh] = female[n];
			if (!folder.Write(std::string(SkinFolder) + "Char_Male_" + suffix,
			        test::BmpFile24(mw, mh, CreationPortrait(mw, mh, { 40, 80, 170 }, hair[n], chosen)))
			    || !folder.Write(std::string(SkinFolder) + "Char_Female_" + suffix,
			        test::BmpFile24(fw, fh, CreationPortrait(fw, fh, { 190, 70, 120 }, hair[n], chosen))))
				return false;
		}
	return true;
}

} // namespace

bool WriteLoginPictures(SampleFolder &folder, const SampleGameOptions &)
{
	return WriteSamplePictures(folder, LoginPictures) && WriteCreationPortraits(folder);
}

bool WriteHudPictures(SampleFolder &folder, const SampleGameOptions &)
{
	return WriteSamplePictures(folder, HudPictures);
}

} // namespace orvel::sample
