// The MP3 player and the media player on the silent device.
#include "sound/TMp3Player.h"

#include <gtest/gtest.h>

#include "SoundModuleFixture.h"
#include "sound/TMediaPlayer.h"

namespace orvel {
namespace {

// Plays generated MP3 and wave files from a temporary game folder through the two players and
// checks what they report. Time passes for the device when Run advances the fake clock and then
// updates the silent device, so no test waits in real time. Each test writes its own files first
// and then opens them by game-style paths with backslashes.
class PlayerTest : public ::testing::Test {
protected:
	void Run(std::uint32_t ms)
	{
		clock.Advance(ms);
		device.Update();
	}

	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	platform::FakeClock clock { 50 };
	// Declared after the clock it installs, so it is destroyed first and the platform never holds
	// a pointer to a dead clock.
	test::ClockInstall clockInstall { clock };
	platform::SilentAudioDevice device;
};

TEST_F(PlayerTest, Mp3DecodesToItsLengthAndPlaysOrLoops)
{
	dir.Write("Mp3s/WM0001.mp3", test::SilentMp3(40));
	auto stream = Mp3Stream::Open(OpenGameFileSource("Mp3s\\WM0001.mp3"));
	ASSERT_NE(stream, nullptr);
	EXPECT_EQ(stream->Format(), (platform::PcmFormat { 44100, 1, 16 }));
	// 40 MPEG frames of 1152 samples at 2 bytes each make 92,160 bytes.
	EXPECT_EQ(stream->Size(), 40u * 1152 * 2);
	std::vector<std::uint8_t> all(stream->Size() + 100);
	// The buffer is 100 bytes too long, so the read has to stop at the end of the track.
	EXPECT_EQ(stream->Read(all), stream->Size());
	EXPECT_TRUE(stream->Seek(0));
	// Seek counts sample frames, not bytes: 46,080 is the end, and one more is refused.
	EXPECT_FALSE(stream->Seek(40 * 1152 + 1));

	TMp3Player player(&device);
	// The case differs from the name written above, so the lookup must ignore case.
	ASSERT_TRUE(player.Play("mp3s\\wm0001.MP3", -300));
	Run(2000); // the track is about 1 s
	EXPECT_FALSE(player.Playing());
	ASSERT_TRUE(player.Play("Mp3s\\WM0001.mp3", 0, true));
	// Long enough for two full passes of the track, so still playing means it looped.
	Run(2500);
	EXPECT_TRUE(player.Playing());
	player.Stop();
	EXPECT_FALSE(player.Playing());
}

TEST_F(PlayerTest, Mp3PlayerRefusesWhatIsNotMp3)
{
	dir.Write("Mp3s/text.mp3", std::string(3000, 'x'));
	TMp3Player player(&device);
	EXPECT_FALSE(player.Play("Mp3s\\missing.mp3"));
	EXPECT_FALSE(player.Play("Mp3s\\text.mp3"));
	EXPECT_FALSE(player.Playing());
	TMp3Player silent(nullptr);
	EXPECT_FALSE(silent.Play("Mp3s\\text.mp3"));
}

TEST_F(PlayerTest, MediaPlayerPositionsAreMillisecondsAndTheEndStays)
{
	dir.Write("Sound/BGM0013.wav", test::PcmWaveFile(1, 8000, test::SineSamples(440, 8000, 8000, 1)));
	TMediaPlayer media(&device);
	media.FileName = "Sound\\none.wav";
	EXPECT_FALSE(media.Open());
	EXPECT_EQ(media.Length(), 0u);
	media.Play();
	EXPECT_FALSE(media.Playing());

	media.FileName = "Sound\\BGM0013.wav";
	ASSERT_TRUE(media.Open());
	EXPECT_EQ(media.Length(), 1000u);
	media.Play();
	Run(400);
	EXPECT_NEAR(media.Position(), 400, 1);
	media.Stop();
	Run(400);
	EXPECT_NEAR(media.Position(), 400, 1);
	media.SetPosition(900);
	media.Play();
	// From 900 ms, 200 ms more runs past the 1000 ms length, and the position stops at the length.
	Run(200);
	EXPECT_FALSE(media.Playing());
	EXPECT_EQ(media.Position(), media.Length());
	media.Play(); // at its end it stays there
	Run(50);
	EXPECT_EQ(media.Position(), media.Length());
	media.Rewind();
	EXPECT_EQ(media.Position(), 0u);
	media.Play();
	EXPECT_TRUE(media.Playing());
	ASSERT_TRUE(media.Open()); // opening again starts afresh
	EXPECT_FALSE(media.Playing());
	EXPECT_EQ(media.Position(), 0u);
}

} // namespace
} // namespace orvel
