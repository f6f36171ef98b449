// Positional ambient sounds on channels 2 to 7.
#include "sound/Pulvi_sound.h"

#include <gtest/gtest.h>

#include "SoundModuleFixture.h"

namespace orvel {
namespace {

class AmbientTest : public test::SoundModuleTest {
protected:
	AmbientTest()
	{
		dir.Write("sound/wav0007.wav", test::SteadyWave(4410)); // 100 ms a pass
		// A base other than 0 shows that the distance is taken off the effects volume.
		SoundPlayer->EffectVolume = -500;
	}
	const std::string file = AmbientSoundFileName(7);
};

TEST_F(AmbientTest, StartsInRangeWithPanAndVolumeByDistance)
{
	struct Case {
		const char *what;
		int listenerX, listenerY, sourceX, sourceY, range;
		bool starts;
		std::int32_t pan, volume;
		bool optionSoundOn = true;
	};
	// Pan is ten times the source's X offset from the listener, and volume loses 3 per unit of
	// distance. For the first row the offsets 30 and 40 give distance 50, so pan 300 and volume
	// -650. The range itself is already too far: distance 50 with range 50 starts nothing.
	const Case cases[] = {
		{ "to the right", 100, 100, 130, 140, 60, true, 300, -500 - 3 * 50 },
		{ "to the left", 100, 100, 40, 100, 61, true, -600, -500 - 3 * 60 },
		{ "exactly at its range", 100, 100, 130, 140, 50, false, 0, 0 },
		{ "out of range", 0, 0, 300, 400, 100, false, 0, 0 },
		{ "options sound off: starts silent", 100, 100, 130, 140, 60, true, 300, -10000, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.optionSoundOn = c.optionSoundOn;
		// -1, -1 stops every ambient sound. One stop has a 50 ms pause on each side, so 100 ms
		// frees channel 2 for the next row.
		UpdateAmbientSounds(-1, -1);
		Run(100);
		PlayAmbientSound(file, c.listenerX, c.listenerY, c.sourceX, c.sourceY, c.range);
		EXPECT_EQ(Channel(2).Playing(), c.starts);
		if (!c.starts)
			continue;
		EXPECT_TRUE(Channel(2).Looped());
		EXPECT_EQ(Channel(2).Pan(), c.pan);
		EXPECT_EQ(Channel(2).Volume(), c.volume);
		EXPECT_EQ(AmbientSources[2].SourceX, c.sourceX);
		EXPECT_EQ(AmbientSources[2].SourceY, c.sourceY);
		EXPECT_EQ(AmbientSources[2].Range, c.range);
	}
}

TEST_F(AmbientTest, AKnownSourceFollowsTheListenerAndEndsOutOfRange)
{
	PlayAmbientSound(file, 0, 0, 0, 40, 100);
	ASSERT_EQ(PlayingChannels(), (std::vector<int> { 2 }));
	// The listener's move makes the X offset -30 and the distance 50.
	PlayAmbientSound(file, 30, 0, 0, 40, 100); // the same source: no second channel
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 2 }));
	EXPECT_EQ(Channel(2).Pan(), -300);
	EXPECT_EQ(Channel(2).Volume(), -500 - 3 * 50);

	host.optionSoundOn = false;
	PlayAmbientSound(file, 30, 0, 0, 40, 100);
	EXPECT_EQ(Channel(2).Volume(), -10000);
	host.optionSoundOn = true;

	UpdateAmbientSounds(0, 100); // distance 60, still in range: refreshed
	EXPECT_EQ(Channel(2).Volume(), -500 - 3 * 60);
	EXPECT_TRUE(Channel(2).Looped());
	PlayAmbientSound(file, 0, 140, 0, 40, 100); // the known source, distance 100 = range
	EXPECT_FALSE(Channel(2).Looped());
	EXPECT_EQ(Channel(2).Volume(), -500 - 3 * 60); // left as it was
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 2 }));
	// The request above has already ended the looping, so it is switched on again to let the
	// update's own range check show.
	Channel(2).SetLooped(true);
	UpdateAmbientSounds(0, 140); // distance 100 = range: stops looping
	EXPECT_FALSE(Channel(2).Looped());
	Run(150);
	EXPECT_TRUE(PlayingChannels().empty()); // ended after its pass
}

TEST_F(AmbientTest, SixChannelsAtMostAndTheSeventhSourceWaits)
{
	// The sources differ in X, so each counts as a new one. Those at 0 to 50 fill channels 2 to 7,
	// and the one at 60 finds none left and replaces nothing.
	for (int i = 0; i < 7; ++i)
		PlayAmbientSound(file, 0, 0, 10 * i, 0, 500);
	EXPECT_EQ(PlayingChannels(), (std::vector<int> { 2, 3, 4, 5, 6, 7 }));
	EXPECT_EQ(AmbientSources[7].SourceX, 50);
}

TEST_F(AmbientTest, StoppingAllAndMuting)
{
	PlayAmbientSound(file, 0, 0, 5000, 5000, 100000);
	PlayAmbientSound(file, 0, 0, -5000, 0, 100000);
	ASSERT_EQ(PlayingChannels().size(), 2u);

	SoundPlayer->EffectsMuted = 1;
	UpdateAmbientSounds(-1, -1); // muted: does nothing
	EXPECT_EQ(PlayingChannels().size(), 2u);
	SoundPlayer->EffectsMuted = 0;
	UpdateAmbientSounds(-1, -1); // far from any listener, stopped all the same, one by one
	EXPECT_EQ(PlayingChannels().size(), 2u);
	// The first stop comes after 50 ms. The second follows 100 ms later: the pause after the first
	// stop plus the one before its own.
	Run(50);
	EXPECT_EQ(PlayingChannels(), std::vector<int> { 3 });
	Run(100);
	EXPECT_TRUE(PlayingChannels().empty());

	PlayAmbientSound(file, 0, 0, 10, 0, 100);
	StopAmbientSounds(); // ends after the current pass
	EXPECT_TRUE(Channel(2).Playing());
	EXPECT_FALSE(Channel(2).Looped());

	SoundPlayer->EffectsMuted = 1;
	// Channel 2 was still in its last pass and no time has run since, so the muted request is
	// expected to end that sound as well as start nothing.
	PlayAmbientSound(file, 0, 0, 10, 0, 100);
	EXPECT_TRUE(PlayingChannels().empty());
}

TEST_F(AmbientTest, UpkeepSilencesAmbientSoundsWhenTheSystemSwitchIsOff)
{
	PlayAmbientSound(file, 0, 0, 10, 0, 100);
	host.systemSoundOn = false;
	// The sound is well inside its range, so only the system switch can bring the volume to
	// -10000.
	UpdateAmbientSounds(0, 0);
	EXPECT_EQ(Channel(2).Volume(), -10000);
	ClearSoundVolFormFlag();
	EXPECT_TRUE(host.volumeFlagCleared);
}

} // namespace
} // namespace orvel
