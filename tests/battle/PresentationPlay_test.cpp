// One sample record played end to end on the fake clock: the fighter's glide through its
// key points, the camera script, the effect's frames and the sound cue each on its frame,
// at the recording picture cache and sound player.
#include <algorithm>

#include <gtest/gtest.h>

#include "PresentFakes.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/Fivra_BattleMotion.h"
#include "battle/Fivra_BattleSound.h"
#include "battle/Fivra_Light.h"
#include "support/FixtureSkillMotion.h"

namespace orvel {
namespace {

TEST(PresentationPlay, SampleStrikePlaysEndToEnd)
{
	test::PresentClock clock;
	test::PresentScope scope;
	for (int f = 1; f <= 4; ++f)
		scope.pics.Add("S90010" + std::to_string(f), 40, 40);
	Fivra_TMotionSkill store;
	ASSERT_TRUE(store.LoadSkillMotionBytes(test::SkillMotionFileBytes(test::SampleMotionEntries())));
	store.ParseMotions();
	const TSkillMotionRec *rec = store.Find(1);
	ASSERT_NE(rec, nullptr);

	Fivra_TBattleGround &ground = EnterBattleGround();
	test::FakeFighter fighter;
	Fivra_TBattleMotion motion;
	motion.Fighter = &fighter;
	const MotionPoint home { 2000, 1100 }, target { 1800, 1100 };
	BuildMotionFromRecord(motion, *rec, 6, home, home, target);
	ground.FillScript(*rec, false);
	ground.ResetScript();
	const SkillEffectEntry &e = rec->Effects[1];
	Fivra_TLight effect;
	effect.PicBaseName = MakeEffectPicName(e.EffectPicNo, e.EffectDir);
	effect.Path[1] = { target.x + e.EffectPaths[6][1].x, target.y + e.EffectPaths[6][1].y };
	effect.PathCount = 1;
	effect.Setup(e.EffectEndFrame, e.EffectFirstFrame, e.EffectLastFrame, effect.Path[1].x, effect.Path[1].y,
	    ground.ViewX, ground.ViewY, e.EffectLevel, e.EffectSpeed, e.EffectFrameTime, e.EffectPlayMode,
	    e.EffectModeCode % 100, e.EffectDelay, 0);
	Fivra_TBattleSound sound;
	BattleCueSources from;
	from.gameDir = "G\\";
	from.fileExists = [](const std::string &name) { return name == "G\\Sound\\SEB0001.WAV"; };
	FillBattleCues(sound, *rec, from);
	sound.RestartTimers();

	std::vector<std::string> events;
	std::int32_t lastFrame = -1;
	const auto done = [&] {
		return motion.Phase == 2 && motion.Arrived != 0 && ground.ScriptStep > ground.ScriptCount && effect.State == 2;
	};
	for (int tick = 0; tick < 400 && !done(); ++tick) {
		clock.Advance(30);
		if (motion.Phase < 2) {
			motion.FollowKeyPoints();
			motion.FrameStep();
			if (motion.KeysDone != 0 && motion.Finished != 0) motion.Phase = 2;
		} else {
			motion.MoveToTarget(true);
		}
		if (motion.Frame != lastFrame) events.push_back("frame " + std::to_string(motion.Frame));
		lastFrame = motion.Frame;
		if (ground.ScriptStep <= ground.ScriptCount) ground.RunCameraScript(motion.Frame);
		effect.Update(motion.Frame);
		const std::size_t drawn = scope.pics.draws.size();
		effect.Draw();
		if (scope.pics.draws.size() > drawn) {
			const std::string &d = scope.pics.draws.back();
			const std::string what = d.substr(0, d.find(' ', d.find(' ') + 1)); // "keyed S900101"
			if (events.back() != what) events.push_back(what);
		}
		const std::size_t played = scope.sounds.played.size();
		sound.Update(motion.Frame);
		sound.PlayDue();
		if (scope.sounds.played.size() > played) events.push_back("sound " + scope.sounds.played.back());
	}
	// The key points: on the spot, then 40 pixels toward the target and back home.
	EXPECT_EQ(motion.GroundX, home.x);
	EXPECT_EQ(motion.Phase, 2);
	EXPECT_EQ(fighter.x, motion.ScreenX);
	EXPECT_EQ(motion.ScreenX, home.x - motion.ScrollX);
	// Frame 2 brings the effect and the cue; the effect plays its four frames once.
	const auto at
	    = [&events](const std::string &what) { return std::find(events.begin(), events.end(), what) - events.begin(); };
	EXPECT_LT(at("frame 1"), at("frame 2"));
	EXPECT_LT(at("frame 2"), at("sound G\\Sound\\SEB0001.WAV"));
	EXPECT_LT(at("frame 2"), at("keyed S900101"));
	EXPECT_LT(at("keyed S900101"), at("keyed S900104"));
	EXPECT_EQ(std::count(scope.sounds.played.begin(), scope.sounds.played.end(), "G\\Sound\\SEB0001.WAV"), 1);
	EXPECT_EQ(effect.State, 2);
	// The camera script reached its one step's target: (418 - 18, 260 + 40).
	EXPECT_EQ(ground.ScriptStep, 2);
	EXPECT_EQ(ground.ViewX, 400);
	// The minor axis loses its rounding every frame and stops with the major one.
	EXPECT_GE(ground.ViewY, 300);
	EXPECT_LT(ground.ViewY, 330);
	FreeBattleGround();
}

} // namespace
} // namespace orvel
