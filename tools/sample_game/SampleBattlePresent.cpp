// The battle presentation's sample content: the skill motion records (a strike of one
// hit, three hits of 33 %, the reaction the second links to) with their effect frames and
// cue sound, the conditions and victory banners, and the head window's frames and
// backgrounds, in the default skin folder.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSkillMotion.h"
#include "support/FixtureSound.h"

namespace orvel::sample {

namespace {

constexpr const char *PresentSkin = "menu\\skins\\default\\";

struct PresentPicture {
	const char *name;
	int width, height;
	test::Rgb colour;
};

constexpr test::Rgb PresentGold { 220, 180, 60 }, PresentRed { 190, 40, 40 }, PresentBlue { 40, 70, 190 },
    PresentSky { 90, 120, 170 }, PresentStone { 110, 100, 90 }, PresentSpark { 250, 230, 120 };

constexpr PresentPicture PresentPictures[] = {
	{ "Form_WinCdn", 340, 120, PresentBlue },
	{ "Form_LoseCdn", 340, 120, PresentRed },
	{ "BattleVictory", 300, 100, PresentGold },
	{ "EndBattleLabel_1", 120, 30, PresentStone },
	{ "EndBattleLabel_2", 120, 30, PresentStone },
	{ "EndBattleLabel_3", 30, 30, PresentStone },
	{ "EndBattleLabel_4", 30, 30, PresentStone },
	{ "EndBattleIcon_1", 24, 24, PresentGold },
	{ "EndBattleIcon_2", 24, 24, PresentGold },
	{ "FriendFrame_1", 128, 176, PresentGold },
	{ "EnemyFrame_1", 128, 176, PresentRed },
	{ "EnemyFrame_2", 128, 176, PresentRed },
	{ "test_bkpic_1", 120, 124, PresentSky },
	{ "BattleHeadBack_1", 120, 124, PresentSky },
	{ "sky_pic_2", 120, 124, PresentSky },
	{ "MiniMap_UpBound", 5, 3, PresentStone },
	{ "120Head_LowBound", 8, 6, PresentStone },
	{ "MiniMap_LeftBound", 3, 5, PresentStone },
	{ "MiniMap_RightBound", 3, 5, PresentStone },
	{ "MiniMap_LeftUp", 10, 10, PresentStone },
	{ "120Head_LeftDown", 11, 11, PresentStone },
	{ "MiniMap_RightUp", 34, 10, PresentStone },
	{ "120Head_RightDown", 11, 11, PresentStone },
};

// A ring that grows frame by frame, black around it (drawn additively).
std::vector<test::Rgb> PresentBurst(int size, int frame)
{
	std::vector<test::Rgb> px(static_cast<std::size_t>(size) * size, test::Rgb { 0, 0, 0 });
	const double radius = size / 8.0 * frame, c = size / 2.0;
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x)
			if (std::fabs(std::hypot(x - c, y - c) - radius) < 3)
				px[static_cast<std::size_t>(y) * size + x] = PresentSpark;
	return px;
}

std::vector<std::int16_t> PresentClap()
{
	std::vector<std::int16_t> samples;
	for (int i = 0; i < 2205; ++i)
		samples.push_back(
		    static_cast<std::int16_t>(std::lround(6000 * std::exp(-i / 300.0) * ((i * 7919) % 200 - 100) / 100.0)));
	return samples;
}

} // namespace

bool WriteBattlePresentation(SampleFolder &folder, const SampleGameOptions &options)
{
	std::vector<test::MotionFileEntry> motions = test::SampleMotionEntries();
	motions.push_back(SampleStrikeMotion());
	if (options.variant == "bad-motion-record") {
		// Motion 9 announces twelve sound cues and stores none.
		test::MotionBodySpec bad;
		bad.motionNo = 9;
		bad.cueCountOverride = 12;
		motions.insert(motions.begin() + 1, test::MotionFileEntry(9, test::MotionBodyBytes(bad)));
	}
	// The variant "no-motion-file" leaves the skill motion file out.
	if (options.variant != "no-motion-file" && !folder.Write("Data\\SkillData.MBTM", test::SkillMotionFileBytes(motions)))
		return false;
	for (const PresentPicture &p : PresentPictures) {
		const std::vector<test::Rgb> pixels(static_cast<std::size_t>(p.width) * p.height, p.colour);
		if (!folder.Write(std::string(PresentSkin) + p.name + ".bmp", test::BmpFile24(p.width, p.height, pixels)))
			return false;
	}
	for (int frame = 1; frame <= 4; ++frame) {
		if (!folder.Write(std::string(PresentSkin) + "S90010" + std::to_string(frame) + ".bmp",
		        test::BmpFile24(64, 64, PresentBurst(64, frame))))
			return false;
	}
	return folder.Write("Sound\\SEB0001.WAV", test::PcmWaveFile(1, 22050, PresentClap()));
}

} // namespace orvel::sample
