// The sound cues of an action: frame and time triggers, which cues need a name, the
// order they play in, and nothing while the sound device is not ready.
#include <gtest/gtest.h>

#include "PresentFakes.h"
#include "battle/Fivra_BattleSound.h"

namespace orvel {
namespace {

TEST(BattleSound, TriggersByFrameOrTime)
{
	struct Case {
		std::int32_t trigger;
		std::int32_t frame;
		std::uint32_t waited;
		bool plays;
	};
	const Case cases[] = {
		{ 0, 0, 0, true }, // a time cue of 0 ms, due at the first update
		{ 100, 99, 10000, false },
		{ 100, 100, 0, true },
		{ 101, 100, 100, false },
		{ 101, 0, 101, true },
	};
	for (const Case &c : cases) {
		test::PresentClock clock;
		test::PresentScope scope;
		Fivra_TBattleSound sound;
		sound.Cues[1] = { "SEB0001.WAV", c.trigger };
		sound.CueCount = 1;
		sound.RestartTimers();
		clock.Advance(c.waited);
		sound.Update(c.frame);
		sound.PlayDue();
		EXPECT_EQ(scope.sounds.played.size(), c.plays ? 1u : 0u) << "trigger " << c.trigger << " at " << c.frame;
	}
}

TEST(BattleSound, PlaysOnceInListOrderAndSkipsWhatIsNotCounted)
{
	test::PresentClock clock;
	test::PresentScope scope;
	Fivra_TBattleSound sound;
	sound.Cues[1] = { "main1", 1 };
	sound.Cues[2] = { "main2", 0 };
	sound.Cues[3] = { "beyond the count", 0 };
	sound.CueCount = 2;
	sound.ExtraCues[1] = { "extra", 0 };
	sound.ExtraCues[2] = { "", 0 }; // an empty extra name never comes due
	sound.MoreCues[5] = { "more", 2 };
	sound.FinalCue = { "final", 0 };
	sound.RestartTimers();
	for (int frame = 1; frame <= 3; ++frame) {
		sound.Update(frame);
		sound.PlayDue();
	}
	const std::vector<std::string> want = { "main1", "main2", "extra", "final", "more" };
	EXPECT_EQ(scope.sounds.played, want);
	sound.RestartTimers();
	sound.Update(3);
	sound.PlayDue();
	EXPECT_EQ(scope.sounds.played.size(), 10u); // the same five again after the restart
}

TEST(BattleSound, MainListTimeCueNeedsNoName)
{
	test::PresentClock clock;
	test::PresentScope scope;
	Fivra_TBattleSound sound;
	sound.Cues[1] = { "", 0 };
	sound.Cues[2] = { "", 5 }; // a frame cue needs its name
	sound.CueCount = 2;
	sound.RestartTimers();
	sound.Update(10);
	sound.PlayDue();
	EXPECT_EQ(scope.sounds.played, std::vector<std::string>({ "" }));
}

TEST(BattleSound, NothingWhileTheDeviceIsNotReady)
{
	test::PresentClock clock;
	test::PresentScope scope;
	scope.sounds.ready = false;
	Fivra_TBattleSound sound;
	EXPECT_EQ(sound.Cues[1].Stamp, 0u);
	sound.Cues[1] = { "cue", 0 };
	sound.CueCount = 1;
	sound.Update(1);
	sound.PlayDue();
	EXPECT_TRUE(scope.sounds.played.empty());
	EXPECT_EQ(sound.Cues[1].State, 0);
}

TEST(BattleSound, CuesFilledFromARecord)
{
	TSkillMotionRec rec;
	rec.SoundCueCount = 3;
	rec.SoundCues.resize(4);
	rec.SoundCues[1] = { 10012, 3, 0 };
	rec.SoundCues[2] = { 40007, 150, 0 };
	rec.SoundCues[3] = { 1234, 40, 0 }; // four digits: its first digit is still the kind
	rec.ClassSoundNos[2][1] = 10020;
	rec.ClassSoundTriggers[1] = 2;
	BattleCueSources from;
	from.gameDir = "G\\";
	from.voicePrefix = "kw_";
	from.targetSoundClass = 2;
	from.fileExists = [](const std::string &name) { return name != "G\\Sound\\SEB0012.WAV"; };
	from.voiceExists = [](const std::string &) { return true; };
	Fivra_TBattleSound sound;
	FillBattleCues(sound, rec, from);
	EXPECT_EQ(sound.CueCount, 3);
	EXPECT_EQ(sound.Cues[1].Name, "G\\Voice\\SEB0012.WAV"); // not under Sound: the voice folder's
	EXPECT_EQ(sound.Cues[1].Trigger, 3);
	EXPECT_EQ(sound.Cues[3].Name, "G\\Sound\\SEB1234.WAV");
	EXPECT_EQ(sound.MoreCues[1].Name, "kw_0007.ogg");
	EXPECT_EQ(sound.MoreCues[1].Trigger, 150);
	EXPECT_EQ(sound.ExtraCues[1].Name, "G\\Sound\\SEB0020.WAV");
	EXPECT_EQ(sound.ExtraCues[1].Trigger, 2);
}

} // namespace
} // namespace orvel
