// The sound subsystem on the SDL sound device (dummy output): the title music and a
// converted effect are read by the output thread in real time.
#include "platform/sdl/AudioSdl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "sound/TMediaPlayer.h"
#include "support/FixtureSound.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

// Waits up to three seconds of real time for a condition.
template <typename Fn> bool WaitFor(Fn done)
{
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
	while (!done() && std::chrono::steady_clock::now() < deadline)
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	return done();
}

TEST(SoundOnSdlTest, TitleMusicAndAConvertedEffectPlayOutOnTheOutputThread)
{
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	std::unique_ptr<platform::AudioDevice> device = platform::sdl::OpenAudioDevice();
	ASSERT_NE(device, nullptr);
	if (device->IsSilent())
		GTEST_SKIP() << "no SDL audio output on this machine";

	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	dir.Write("Sound/BGM0013.wav", test::PcmWaveFile(1, 22050, test::SineSamples(440, 22050, 22050 * 2, 1)));
	const test::EncodedWave effect = test::EncodeMsAdpcm(test::SineSamples(880, 22050, 2205, 1), 1, 22050);
	dir.Write("sound/wav0151.wav", test::CompressedWaveFile(effect));

	TMediaPlayer title(device.get());
	title.FileName = "Sound\\BGM0013.wav";
	ASSERT_TRUE(title.Open());
	EXPECT_EQ(title.Length(), 2000u);
	title.Play();

	TKilpa_AudioFileStream channel(*device);
	ASSERT_TRUE(channel.SetFileName("sound\\wav0151.wav"));
	channel.Play();
	EXPECT_TRUE(WaitFor([&] { return !channel.Playing(); })) << "the 100 ms effect played to its end";
	EXPECT_EQ(channel.Position(), channel.Size());

	EXPECT_TRUE(WaitFor([&] { return title.Position() >= 300; }));
	EXPECT_TRUE(title.Playing());
	title.Stop();
	EXPECT_FALSE(title.Playing());
}

} // namespace
} // namespace orvel
