// Effects on channels 8 to 15, looped effects, the focus muting and what the silent
// device renders for a channel's volume and looping.
#include "sound/Pulvi_sound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SoundModuleFixture.h"

namespace orvel {
namespace {

class EffectTest : public test::SoundModuleTest {
protected:
	EffectTest()
	{
		dir.Write("sound/wav0151.wav", test::SteadyWave(4410)); // 100 ms
		dir.Write("Sound/BGM0013.wav", test::SteadyWave(44100));
	}
};

TEST_F(EffectTest, EachEffectTakesTheFirstIdleEffectChannelAndTheNinthIsDropped)
{
	for (int i = 0; i < 9; ++i)
		PlaySoundEffect("sound\\wav0151.wav", 0);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 8, 9, 10, 11, 12, 13, 14, 15 }));
	EXPECT_EQ(device.PlayingCount(), 8u);
	for (int i = 8; i <= 15; ++i)
		EXPECT_EQ(Channel(i).Volume(), 0);

	Run(150); // the effects end; their channels are idle again and keep their file
	EXPECT_TRUE(PlayingChannels().empty());
	PlaySoundEffect("SOUND\\WAV0151.WAV", 1000);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 8 }));
}

TEST_F(EffectTest, GatesThatLoadWithoutPlayingOrDropTheEffect)
{
	struct Case {
		const char *what;
		const char *file;
		bool soundOn, allowed, muted;
		bool loaded, plays;
	};
	const Case cases[] = {
		{ "plays", "sound\\wav0151.wav", true, true, false, true, true },
		{ "sound switched off", "sound\\wav0151.wav", false, true, false, true, false },
		{ "just after focus", "sound\\wav0151.wav", true, false, false, true, false },
		{ "effects muted", "sound\\wav0151.wav", true, true, true, false, false },
		{ "missing file", "sound\\wav9999.wav", true, true, false, false, false },
		{ "upper-case OGG is a file path", "sound\\wav0151.OGG", true, true, false, false, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Channel(8).SetFileName({});
		host.systemSoundOn = c.soundOn;
		SoundPlayer->EffectsAllowed = c.allowed ? 1 : 0;
		SoundPlayer->EffectsMuted = c.muted ? 1 : 0;
		PlaySoundEffect(c.file, 0);
		EXPECT_EQ(Channel(8).HasFile(), c.loaded);
		EXPECT_EQ(Channel(8).Playing(), c.plays);
		StopEffectChannel(0);
	}
}

TEST_F(EffectTest, LoopedEffectStopsTheChannelItReplaces)
{
	// An old channel of 0 is the music's: it stops.
	PlayMusic("Sound\\BGM0013.wav", false);
	ASSERT_TRUE(Channel(0).Playing());
	EXPECT_EQ(PlayLoopedSoundEffect("sound\\wav0151.wav", 0, 0), 8);
	EXPECT_FALSE(Channel(0).Playing());
	StopEffectChannel(8);
	PlayMusic("Sound\\BGM0013.wav", false);
	ASSERT_TRUE(Channel(0).Playing());
	const int channel = PlayLoopedSoundEffect("sound\\wav0151.wav", 0, NoEffectChannel);
	EXPECT_EQ(channel, 8);
	EXPECT_TRUE(Channel(0).Playing());
	EXPECT_TRUE(Channel(8).Looped());
	Run(500); // five passes of the effect
	EXPECT_TRUE(Channel(8).Playing());

	// Starting it again stops the old one first, so it takes the same channel.
	EXPECT_EQ(PlayLoopedSoundEffect("sound\\wav0151.wav", 0, channel), 8);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0, 8 }));

	EXPECT_EQ(PlayLoopedSoundEffect("sound\\missing.wav", 0, 8), NoEffectChannel);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0 }));
	EXPECT_FALSE(Channel(8).Looped());

	// The "no channel" answer, and values outside the sixteen channels, stop nothing.
	for (int old : { NoEffectChannel, 16, 99, 1 << 20 }) {
		SCOPED_TRACE(old);
		EXPECT_EQ(PlayLoopedSoundEffect("sound\\wav0151.wav", 0, old), 8);
		EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0, 8 }));
		StopEffectChannel(8);
	}
}

// Stopping them all stops one effect channel after another, 50 ms before and after each
// stop; an effect started meanwhile goes on.
TEST_F(EffectTest, StopEffectChannelStopsOnlyEffectChannels)
{
	PlayMusic("Sound\\BGM0013.wav", false);
	for (int i = 0; i < 3; ++i)
		PlayLoopedSoundEffect("sound\\wav0151.wav", 0, NoEffectChannel);
	StopEffectChannel(9);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0, 8, 10 }));
	StopEffectChannel(3);
	StopEffectChannel(16);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0, 8, 10 }));
	StopEffectChannel(0);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0, 8, 10 }));
	Run(49);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0, 8, 10 }));
	Run(1);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0, 10 }));
	EXPECT_EQ(PlayLoopedSoundEffect("sound\\wav0151.wav", 0, NoEffectChannel), 8);
	Run(99);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0, 8, 10 }));
	Run(1);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0, 8 }));
	Run(1000);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 0, 8 }));
}

TEST_F(EffectTest, EffectsStaySilentFor500MsAfterTheWindowIsActiveAgain)
{
	HandleSoundWindowFocus(false);
	EXPECT_EQ(SoundPlayer->EffectsAllowed, 0);
	EXPECT_EQ(SoundPlayer->Inactive, 1);
	Run(3000);
	HandleSoundWindowFocus(true);
	EXPECT_EQ(SoundPlayer->ActiveSince, 4000);

	const std::uint32_t steps[] = { 200, 300 };
	for (std::uint32_t ms : steps) {
		Run(ms);
		HandleSoundWindowFocus(true);
		PlaySoundEffect("sound\\wav0151.wav", 0);
		EXPECT_TRUE(PlayingChannels().empty()) << "after " << ms;
	}
	Run(1);
	HandleSoundWindowFocus(true);
	EXPECT_EQ(SoundPlayer->EffectsAllowed, 1);
	PlaySoundEffect("sound\\wav0151.wav", 0);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 8 }));
}

TEST_F(EffectTest, FocusSweepsMovePlayingVolumesByOneHundredth)
{
	host.musicLevel = 7;
	PlayMusic("Sound\\BGM0013.wav", false);
	ASSERT_EQ(Channel(0).Volume(), -900);
	SoundPlayer->EffectVolume = -600;
	PlaySoundEffect("sound\\wav0151.wav", 0);
	HandleSoundWindowFocus(true);
	EXPECT_EQ(Channel(8).Volume(), -601); // a multiple of 100 moves down
	EXPECT_EQ(Channel(0).Volume(), -901); // the music is swept too
	HandleSoundWindowFocus(true);
	EXPECT_EQ(Channel(8).Volume(), -600);
	EXPECT_EQ(Channel(0).Volume(), -900);
	SoundPlayer->EffectVolume = -700;
	HandleSoundWindowFocus(false); // the effects volume goes back onto every channel
	EXPECT_EQ(Channel(8).Volume(), -700);
	EXPECT_EQ(Channel(0).Volume(), -700); // the music channel included, until the upkeep
	UpdateMusicState();
	EXPECT_EQ(Channel(0).Volume(), -900);
}

TEST_F(EffectTest, DeviceRendersTheChannelVolumeAndLoopsPastTheEnd)
{
	struct Case {
		std::int32_t volume;
		double gain;
	};
	const Case cases[] = { { 0, 1.0 }, { -600, std::pow(10.0, -0.3) }, { -2000, 0.1 }, { -10000, 0.0 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.volume);
		StopEffectChannel(0);
		SoundPlayer->EffectVolume = c.volume;
		ASSERT_EQ(PlayLoopedSoundEffect("sound\\wav0151.wav", 0, 8), 8);
		// Three times the effect's length: a looped channel keeps its level throughout.
		std::vector<std::int16_t> out(4410 * 2 * 3);
		device.Render(out);
		for (std::size_t i : { std::size_t { 0 }, out.size() / 2, out.size() - 1 })
			EXPECT_NEAR(out[i], 10000 * c.gain, 1.0);
		EXPECT_TRUE(Channel(8).Playing());
	}
	StopEffectChannel(0);
	Run(100); // the stop's pauses
	SoundPlayer->EffectVolume = -1000;
	PlaySoundEffect("sound\\wav0151.wav", 0); // one pass only
	std::vector<std::int16_t> out(4410 * 2 * 2);
	device.Render(out);
	EXPECT_NEAR(out[100], 10000 * std::pow(10.0, -0.5), 1.0);
	EXPECT_EQ(out.back(), 0);
	EXPECT_FALSE(Channel(8).Playing());
}

TEST_F(EffectTest, SlowerRateEffectsRenderSteadilyAcrossTheMixersReadWindows)
{
	// The game's effects run at 22,050 Hz and below: the mixer interpolates between
	// source frames and fetches its next window while still on the old one's last frame.
	for (int rate : { 22050, 11025, 8000 }) {
		SCOPED_TRACE(rate);
		dir.Write("sound/wav0200.wav", test::PcmWaveFile(1, rate, std::vector<std::int16_t>(static_cast<std::size_t>(rate), 8000)));
		Channel(8).SetFileName({});
		PlaySoundEffect("sound\\wav0200.wav", 0);
		std::vector<std::int16_t> out(44100 * 2 * 9 / 10);
		device.Render(out);
		std::size_t steady = 0;
		while (steady < out.size() && out[steady] == 8000)
			++steady;
		EXPECT_EQ(steady, out.size());
		StopEffectChannel(0);
	}
}

TEST(SoundModuleOffTest, EveryRoutineIsSilentWithoutADevice)
{
	test::FakeSoundHost host;
	InitSound(nullptr, &host);
	EXPECT_EQ(SoundInitialised, 0);
	EXPECT_EQ(SoundPlayer, nullptr);
	PlaySoundEffect("sound\\wav0151.wav", 0);
	EXPECT_EQ(PlayLoopedSoundEffect("sound\\wav0151.wav", 0, 8), NoEffectChannel);
	PlayMusic("Sound\\BGM0013.wav", false);
	EXPECT_TRUE(CurrentMusicName.empty());
	StopMusic();
	PauseMusic();
	ResumeMusic();
	UpdateMusicState();
	UpdateAmbientSounds(-1, -1);
	PlayAmbientSound("sound\\wav0001.wav", 0, 0, 0, 0, 100);
	StopAllVoices();
	HandleSoundWindowFocus(true);
	FreeSound();
}

TEST(SoundNamesTest, AmbientFileNamesAndSettingVolumes)
{
	EXPECT_EQ(AmbientSoundFileName(7), "sound\\wav0007.wav");
	EXPECT_EQ(AmbientSoundFileName(255), "sound\\wav0255.wav");
	EXPECT_EQ(VolumeForSettingLevel(10, true), 0);
	EXPECT_EQ(VolumeForSettingLevel(5, true), -1500);
	EXPECT_EQ(VolumeForSettingLevel(0, true), -3000);
	EXPECT_EQ(VolumeForSettingLevel(7, false), -10000);
}

} // namespace
} // namespace orvel
