// The sample folder's robot style window: its frame, buttons, style icons and variant
// marker, the three change lights, its sounds, and the robot body set "002".
#include <cstdint>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSound.h"
#include "support/FixtureSprite.h"

namespace orvel::sample {

namespace {

constexpr const char *FiguresSkin = "menu\\skins\\default\\";

struct FigurePicture {
	std::string name;
	int width, height;
	test::Rgb colour;
};

std::vector<FigurePicture> RobotWindowPictures()
{
	// Buttons hold three states stacked; never pure black or pure green.
	std::vector<FigurePicture> pictures {
		{ "Form_Style", 353, 333, { 50, 60, 90 } },
		{ "Btn_ArrowL_9", 15, 75, { 220, 150, 40 } },
		{ "Btn_ArrowR_9", 15, 75, { 220, 150, 40 } },
		{ "btn_replace", 67, 75, { 40, 130, 130 } },
		{ "btn_replace_g", 67, 25, { 90, 90, 96 } },
		{ "btn_Chg2Robot", 67, 75, { 40, 70, 140 } },
		{ "btn_Chg2Hum", 67, 75, { 140, 70, 40 } },
		{ "btn_Chg2Robot_g", 67, 25, { 90, 90, 96 } },
		{ "btn_Chg2Hum_g", 67, 25, { 90, 90, 96 } },
		{ "icon_Stylea1", 45, 45, { 240, 220, 60 } },
	};
	for (int row = 1; row <= 5; ++row)
		pictures.push_back({ "icon_Styleb" + std::to_string(row), 80, 80,
		    { static_cast<std::uint8_t>(40 * row), 90, static_cast<std::uint8_t>(200 - 30 * row) } });
	// The change lights: one frame of "S10154", eleven of "S10013", four of "S10155D"; the
	// battle's entry flash "S10132U" (frames 0..2).
	const struct {
		const char *code;
		int frames;
		test::Rgb colour;
	} lights[] = { { "S10154", 1, { 250, 240, 120 } }, { "S10013", 11, { 120, 200, 250 } },
		{ "S10155D", 4, { 250, 140, 200 } }, { "S10132U", 3, { 250, 250, 40 } } };
	for (const auto &light : lights)
		for (int f = 0; f < light.frames; ++f) {
			const std::string digits = (f < 10 ? "0" : "") + std::to_string(f);
			pictures.push_back({ std::string(light.code) + digits, 60, 90, light.colour });
		}
	return pictures;
}

// The robot body: one 24 by 40 figure in every motion, action 2001 of "002". The robot
// sets are drawn 68 pixels lower, so it stands on a canvas 68 pixels taller than a body's.
test::FixtureSpriteSet RobotBodySet()
{
	test::FixtureAction action;
	action.Name = "robot";
	action.Palette.Set(30, 200, 200, 210);
	test::FixtureFrame frame = test::FixtureFrame::Solid(24, 40, 30);
	frame.CanvasWidth = 64;
	frame.CanvasHeight = 148;
	frame.Left = 20;
	frame.Top = 24;
	for (auto &strip : action.Strips)
		strip.push_back(frame);
	test::FixtureSpriteSet set;
	set.Actions = { test::FixtureAction {}, action };
	return set;
}

// A short click for each of the window's sounds.
std::string ClickWave()
{
	std::vector<std::int16_t> samples(400);
	for (std::size_t i = 0; i < samples.size(); ++i)
		samples[i] = static_cast<std::int16_t>(i % 40 < 20 ? 3000 : -3000);
	return test::PcmWaveFile(1, 22050, samples);
}

} // namespace

bool WriteFigures(SampleFolder &folder, const SampleGameOptions &)
{
	for (const FigurePicture &pic : RobotWindowPictures())
		if (!folder.Write(std::string(FiguresSkin) + pic.name + ".bmp",
		        test::BmpFile24(pic.width, pic.height, test::SolidPixels(pic.width, pic.height, pic.colour))))
			return false;
	const test::FixtureSpriteSet robot = RobotBodySet();
	if (!folder.Write("jma\\002.jma", test::JmaFileBytes(robot))
	    || !folder.Write("jma\\002.jxa", test::JxaFileBytes(robot)))
		return false;
	const std::string click = ClickWave();
	for (const char *name : { "SEB0318.wav", "wav0151.wav", "SEB0066.WAV", "SEB0082.WAV", "SEB0137.WAV" })
		if (!folder.Write(std::string("sound\\") + name, click)) return false;
	return true;
}

} // namespace orvel::sample
