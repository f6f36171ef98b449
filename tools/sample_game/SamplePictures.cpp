// Placeholder pictures of the sample game: loose 24-bit bitmaps in "pic\" and in
// the default skin folder, sized as the screens that draw them expect. Frames of
// state pictures (buttons, signals, animations) are stacked top to bottom.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

enum class PictureLook { Gradient, Panel };

struct SamplePicture {
	const char *folder;
	const char *name;
	int width, height; // whole picture
	int frames;        // frames stacked vertically, each a lighter shade
	PictureLook look;
	test::Rgb colour;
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

// The server choice screen: frame halves, list frame, signal cells, buttons (normal,
// hover, pressed), and the launcher's web button.
constexpr SamplePicture LoginPictures[] = {
	{ SkinFolder, "LoginLeft", 263, 420, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "LoginRight", 259, 382, 1, PictureLook::Gradient, SampleSlate },
	{ SkinFolder, "Form_ServerList", 522, 420, 1, PictureLook::Panel, SampleBlue },
	{ SkinFolder, "icon_ServerSignal", 18, 90, 5, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Btn_Leave_2", 88, 75, 3, PictureLook::Panel, SampleRose },
	{ SkinFolder, "Btn_Next", 88, 75, 3, PictureLook::Panel, SampleTeal },
	{ SkinFolder, "Btn_Opening", 98, 75, 3, PictureLook::Panel, SampleAmber },
	{ SkinFolder, "Btn_ArrowUp_1_1", 11, 39, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Btn_ArrowDn_1_1", 11, 39, 3, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "bar_H4_1", 17, 11, 1, PictureLook::Panel, SampleGrey },
	{ SkinFolder, "Web01", 120, 90, 3, PictureLook::Panel, SampleBlue },
};

std::uint8_t Lighten(std::uint8_t c, int steps) { return static_cast<std::uint8_t>(std::min(255, c + steps * 30)); }

test::Rgb Shade(test::Rgb c, int steps) { return { Lighten(c.r, steps), Lighten(c.g, steps), Lighten(c.b, steps) }; }

std::vector<test::Rgb> DrawSamplePicture(const SamplePicture &pic)
{
	std::vector<test::Rgb> pixels(static_cast<std::size_t>(pic.width) * pic.height);
	const int frameHeight = pic.height / pic.frames;
	for (int y = 0; y < pic.height; ++y) {
		const int frame = std::min(y / frameHeight, pic.frames - 1);
		const int inFrame = y - frame * frameHeight;
		for (int x = 0; x < pic.width; ++x) {
			test::Rgb c = Shade(pic.colour, frame);
			if (pic.look == PictureLook::Gradient)
				c = Shade(c, inFrame * 3 / std::max(1, frameHeight));
			const bool border = x == 0 || x == pic.width - 1 || inFrame == 0 || inFrame == frameHeight - 1;
			if (border)
				c = Shade(c, 2);
			pixels[static_cast<std::size_t>(y) * pic.width + x] = c;
		}
	}
	return pixels;
}

bool WriteSamplePictures(SampleFolder &folder, std::span<const SamplePicture> pictures)
{
	for (const SamplePicture &pic : pictures) {
		const std::string name = std::string(pic.folder) + pic.name + ".bmp";
		if (!folder.Write(name, test::BmpFile24(pic.width, pic.height, DrawSamplePicture(pic))))
			return false;
	}
	return true;
}

} // namespace

bool WriteLoadingPictures(SampleFolder &folder, const SampleGameOptions &)
{
	return WriteSamplePictures(folder, LoadingPictures);
}

bool WriteLoginPictures(SampleFolder &folder, const SampleGameOptions &)
{
	return WriteSamplePictures(folder, LoginPictures);
}

} // namespace orvel::sample
