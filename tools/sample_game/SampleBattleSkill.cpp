// The player's basic attack as the sample plays it: motion 1001, a step to the enemy's side
// and three hits of 33 % with a burst of its own, the hit wave and a voice clip of the
// sample body family in the voice pack. The variant "close-up" also saves the sample
// character's options with the battle close-up on; "name-voice" adds the name voice of the
// sample character's body type to the pack.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSkillMotion.h"
#include "support/FixtureSound.h"

namespace orvel::sample {

namespace {

constexpr test::Rgb StrikeSpark { 250, 90, 200 };

std::vector<std::int16_t> StrikeThud()
{
	std::vector<std::int16_t> samples;
	for (int i = 0; i < 1100; ++i)
		samples.push_back(static_cast<std::int16_t>(((i * 37) % 120 - 60) * (1100 - i) / 10));
	return samples;
}

// The options of the sample character (id 1): every key the system window reads, the
// close-up switch on.
std::string CloseUpOptions()
{
	std::string s = "User=1\r\n[System]\r\nmusicOn=0\r\nsoundOn=1\r\nphonicoOn=1\r\nmusicVolume=5\r\nsoundVolume=5\r\n";
	for (int k = 1; k <= 11; ++k)
		s += "HumInfo" + std::to_string(k) + "=1\r\n";
	for (int k = 1; k <= 6; ++k)
		s += "ChannelColor" + std::to_string(k) + "=1\r\n";
	return s + "BattleSwitch=0\r\nAutoReConnect=0\r\nSaveChatMessage=0\r\n";
}

} // namespace

test::MotionFileEntry SampleStrikeMotion()
{
	test::MotionBodySpec m;
	m.motionNo = 1001;
	m.param4 = 1; // the strike at the first key point
	m.damageSplitMode = 2;
	m.damageHits = { { 1, 33 }, { 2, 33 }, { 3, 33 } };
	for (int k = 0; k < 3; ++k) {
		test::MotionFrameSpec f;
		f.pose = 0;
		f.speed = 0.3;
		f.wait = 400;
		for (auto &p : f.key)
			p = { -30, 0 }; // beside the target, nearer than a neighbouring cell: the close-up shows
		m.frames.push_back(f);
	}
	test::MotionEffectSpec burst;
	burst.picNo = 9002;
	burst.path = { { 0, -40 } };
	burst.frameTime = 100;
	burst.endFrame = 4;
	burst.firstFrame = 1;
	burst.lastFrame = 4;
	burst.delay = 1;
	burst.playMode = 3;
	m.effects = { burst };
	m.cues = { { 10002, 1, 0 }, { 40001, 1, 0 } };
	return test::MotionFileEntry(1001, test::MotionBodyBytes(m));
}

bool WriteBattleSkill(SampleFolder &folder, const SampleGameOptions &options)
{
	for (int frame = 1; frame <= 4; ++frame) {
		std::vector<test::Rgb> px(48 * 48, test::Rgb { 0, 0, 0 });
		for (int i = 0; i < 48; ++i)
			px[static_cast<std::size_t>(i) * 48 + i] = px[static_cast<std::size_t>(i) * 48 + 47 - i] = StrikeSpark;
		if (!folder.Write("menu\\skins\\default\\S9002" + std::string(frame < 10 ? "0" : "") + std::to_string(frame) + ".bmp",
		        test::BmpFile24(48, 48, px)))
			return false;
	}
	if (!folder.Write("Sound\\SEB0002.WAV", test::PcmWaveFile(1, 22050, StrikeThud()))) return false;
	std::vector<test::PackMember> clips { { "am_0001.ogg", "OggS" } };
	// The name voice of body types 1 and 3, for the entry that waits for it.
	if (options.variant == "name-voice") clips.push_back({ "1001_nm01.ogg", "OggS" });
	if (!folder.Write("Voice\\Voice.dat", test::PackFile(clips))) return false;
	if (options.variant == "close-up" && !folder.Write("user\\save1.dat", CloseUpOptions())) return false;
	return true;
}

} // namespace orvel::sample
