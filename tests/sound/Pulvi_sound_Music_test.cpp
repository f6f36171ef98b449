// Background music on channel 0 and through the media player, and where it resumes.
#include "sound/Pulvi_sound.h"

#include <gtest/gtest.h>

#include "SoundModuleFixture.h"

namespace orvel {
namespace {

// A frame is 4 bytes, and channel positions are counted in bytes, so half a second is 88200. The
// media player counts in milliseconds instead.
constexpr std::uint32_t SecondBytes = 44100 * 4; // one second of the steady test wave

// Offers three waves of 3, 2 and 1 seconds and a media player on the same silent device, so that
// both ways of playing music can be tested. PlayMusic moves the module to channel 0; until then it
// is in media player mode.
class MusicTest : public test::SoundModuleTest {
protected:
	MusicTest()
	{
		dir.Write("Sound/BGM0013.wav", test::SteadyWave(44100 * 3));
		dir.Write("Sound/BGM0011.wav", test::SteadyWave(44100 * 2));
		dir.Write("Sound/BGM0014.wav", test::SteadyWave(44100));
		host.mediaPlayer = &media;
	}
	TKilpa_AudioFileStream &Music() { return Channel(MusicChannel); }

	TMediaPlayer media { &device };
};

TEST_F(MusicTest, PlaysLoopedOnChannel0WithTheSystemWindowsVolumes)
{
	// Each level below 10 costs 300: level 5 gives -1500 and level 8 gives -600.
	host.musicLevel = 5;
	host.soundLevel = 8;
	PlayMusic("Sound\\BGM0013.wav", false);
	EXPECT_EQ(MusicMode, MusicOnChannel);
	EXPECT_EQ(CurrentMusicName, "Sound\\BGM0013.wav");
	EXPECT_TRUE(Music().Playing());
	EXPECT_TRUE(Music().Looped());
	EXPECT_EQ(SoundPlayer->MusicVolume, -1500);
	EXPECT_EQ(SoundPlayer->EffectVolume, -600);
	EXPECT_EQ(Music().Volume(), -1500);
	Run(4000); // past its length: looped
	EXPECT_TRUE(Music().Playing());

	host.systemMusicOn = false;
	PlayMusic("Sound\\BGM0011.wav", false);
	EXPECT_EQ(SoundPlayer->MusicVolume, -10000);
	EXPECT_EQ(Music().FileName(), "Sound\\BGM0011.wav");
	EXPECT_FALSE(Music().Playing()); // a new file stops the old; music off starts nothing
}

TEST_F(MusicTest, RequestsThatChangeNothingOrOnlyTheName)
{
	struct Case {
		const char *what;
		bool shortMemory, muted, optionOn;
		const char *file;
		const char *currentAfter;
		bool loaded;
	};
	// The gates act at different depths. Short memory and a missing file leave even the name
	// alone, muting records the name but loads nothing, and the options switch lets the file load
	// without starting it.
	const Case cases[] = {
		{ "short memory", true, false, true, "Sound\\BGM0013.wav", "", false },
		{ "missing file", false, false, true, "Sound\\none.wav", "", false },
		{ "music muted", false, true, true, "Sound\\BGM0013.wav", "Sound\\BGM0013.wav", false },
		{ "options music off", false, false, false, "Sound\\BGM0013.wav", "Sound\\BGM0013.wav", true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// Name and channel are emptied for each row, so whatever is found afterwards came from
		// that row's request.
		CurrentMusicName.clear();
		Music().SetFileName({});
		host.shortMemory = c.shortMemory;
		SoundPlayer->MusicMuted = c.muted ? 1 : 0;
		host.optionMusicOn = c.optionOn;
		PlayMusic(c.file, false);
		EXPECT_EQ(CurrentMusicName, c.currentAfter);
		EXPECT_EQ(Music().HasFile(), c.loaded);
		EXPECT_FALSE(Music().Playing());
	}
	host.shortMemory = true;
	SoundPlayer->MusicMuted = 0;
	host.optionMusicOn = true;
	// The channel is driven directly here because PlayMusic would refuse under short memory.
	Music().SetFileName("Sound\\BGM0013.wav");
	Music().Play();
	StopMusic(); // short memory: nothing
	EXPECT_TRUE(Music().Playing());
	// Looping can be set only in channel mode, so the mode is fixed first to leave short memory as
	// the sole reason for the refusal.
	MusicMode = MusicOnChannel;
	Music().SetLooped(false);
	SetMusicLooped(true); // short memory: nothing either
	EXPECT_FALSE(Music().Looped());
}

TEST_F(MusicTest, SameMusicAgainMovesToTheStartPositionWithoutRestarting)
{
	host.sceneClass = 1;
	host.mapNumber = 10;
	PlayMusic("Sound\\BGM0013.wav", false);
	Run(1000);
	// The stream's address is kept to show that the second request does not open the file again.
	const WaveSource *stream = Music().WaveStream().get();
	// The channel stands at one second, so a remembered position of half a second shows which of
	// the two the request uses.
	host.music.LastMusicPos = SecondBytes / 2;
	PlayMusic("Sound\\BGM0013.wav", false); // the same map: resumes at LastMusicPos
	EXPECT_EQ(Music().WaveStream().get(), stream);
	EXPECT_TRUE(Music().Playing());
	EXPECT_EQ(SoundPlayer->MusicStartPos, SecondBytes / 2);
	EXPECT_EQ(Music().Position(), SecondBytes / 2);
}

TEST_F(MusicTest, MapsOfClassesOneAndTwoResumeWhereTheirMusicWasLeft)
{
	host.sceneClass = 1;
	host.mapNumber = 10;
	PlayMusic("Sound\\BGM0013.wav", false);
	EXPECT_EQ(SoundPlayer->MusicStartPos, 0u);
	EXPECT_EQ(host.music.LastMusicMap, 10);
	Run(1000);

	host.mapNumber = 20; // leaves map 10 one second in
	PlayMusic("Sound\\BGM0011.wav", false);
	// On a new map the old Last pair moves to Prev. Last then takes the new map's number together
	// with the position channel 0 had at the moment of the request, here one second into the music
	// of map 10.
	EXPECT_EQ(host.music.LastMusicMap, 20);
	EXPECT_EQ(host.music.LastMusicPos, SecondBytes);
	EXPECT_EQ(host.music.PrevMusicMap, 10);
	EXPECT_EQ(SoundPlayer->MusicStartPos, 0u);
	Run(500);

	host.mapNumber = 10; // back: starts where map 10 was remembered
	PlayMusic("Sound\\BGM0013.wav", false);
	EXPECT_EQ(host.music.PrevMusicMap, 20);
	EXPECT_EQ(host.music.LastMusicMap, 10);
	EXPECT_EQ(host.music.LastMusicPos, SecondBytes / 2);

	// A minigame or a set player state starts from 0 even on a remembered map.
	host.mapNumber = 20;
	// Map 20 is in the Prev pair by now, so without the minigame its remembered position would be
	// used.
	host.minigame = true;
	PlayMusic("Sound\\BGM0011.wav", false);
	EXPECT_EQ(SoundPlayer->MusicStartPos, 0u);
	host.minigame = false;

	// Other map classes leave the start position as it was.
	host.sceneClass = 0;
	// An arbitrary value that no rule would produce, so finding it again proves that it was not
	// written.
	SoundPlayer->MusicStartPos = 1234;
	PlayMusic("Sound\\BGM0013.wav", false);
	EXPECT_EQ(SoundPlayer->MusicStartPos, 1234u);
}

TEST_F(MusicTest, BattleAndEventMusicStartFromTheBeginning)
{
	host.mapNumber = 33;
	PlayMusic("Sound\\BGM0013.wav", false);
	Run(1000);
	host.inBattle = true;
	// The battle request first stores map 33 with the channel's position, one second in, and then
	// starts its own music from 0.
	PlayMusic("Sound\\BGM0011.wav", false);
	EXPECT_EQ(host.music.LastMusicMap, 33);
	EXPECT_EQ(host.music.LastMusicPos, SecondBytes);
	EXPECT_EQ(SoundPlayer->MusicStartPos, 0u);
	EXPECT_EQ(Music().Position(), 0u);

	host.inBattle = false;
	SoundPlayer->MusicStartPos = 999;
	// Channel 0 holds the battle's file, so this event loads a new one and resets the start
	// position from 999 to 0.
	PlayMusic("Sound\\BGM0013.wav", true);
	EXPECT_EQ(SoundPlayer->MusicStartPos, 0u);

	// Event music that channel 0 already holds keeps the start position, and an event
	// never consults the map's remembered positions.
	host.sceneClass = 1;
	// Class 1 would normally bring in the remembered positions, so keeping 1000 shows that the
	// event flag skips them.
	SoundPlayer->MusicStartPos = 1000;
	PlayMusic("Sound\\BGM0013.wav", true);
	EXPECT_EQ(SoundPlayer->MusicStartPos, 1000u);
	EXPECT_EQ(Music().Position(), 1000u);
}

TEST_F(MusicTest, RememberedMapPositionsComeFromTheMatchingPair)
{
	// Channel 0 stands at 0 when each request is made, so a position taken from the
	// channel shows as 0.
	const PlayerMusicMemory before { 10, 4000, 20, 8000 };
	struct Case {
		const char *what;
		int sceneClass;
		std::uint16_t map;
		bool minigame, playerState;
		std::uint32_t start;
		PlayerMusicMemory after;
	};
	// A map in the Last pair starts at that pair's position and changes nothing. Any other map of
	// class 1 or 2 shifts the pairs: for map 20, the start 8000 is read from Prev, then Prev
	// becomes 10 and 4000, and Last becomes 20 with the channel's 0. A minigame or the state byte
	// forces the start to 0 but still shifts. Class 3 touches neither the memory nor the start
	// position.
	const Case cases[] = {
		{ "the map left last", 1, 10, false, false, 4000, before },
		{ "the map before it", 2, 20, false, false, 8000, { 20, 0, 10, 4000 } },
		{ "a third map", 1, 30, false, false, 0, { 30, 0, 10, 4000 } },
		{ "the map before it during a minigame", 1, 20, true, false, 0, { 20, 0, 10, 4000 } },
		{ "the map before it with the state byte set", 2, 20, false, true, 0, { 20, 0, 10, 4000 } },
		{ "a map of another class", 3, 20, false, false, 1200, before },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// Without a file the channel has no position to hand over, and the request has to load the
		// music afresh.
		Music().SetFileName({});
		host.music = before;
		host.sceneClass = c.sceneClass;
		host.mapNumber = c.map;
		host.minigame = c.minigame;
		host.playerState = c.playerState;
		SoundPlayer->MusicStartPos = 1200;
		PlayMusic("Sound\\BGM0013.wav", false);
		EXPECT_EQ(SoundPlayer->MusicStartPos, c.start);
		EXPECT_EQ(Music().Position(), c.start);
		EXPECT_EQ(host.music.LastMusicMap, c.after.LastMusicMap);
		EXPECT_EQ(host.music.LastMusicPos, c.after.LastMusicPos);
		EXPECT_EQ(host.music.PrevMusicMap, c.after.PrevMusicMap);
		EXPECT_EQ(host.music.PrevMusicPos, c.after.PrevMusicPos);
	}
}

TEST_F(MusicTest, TitleMusicIsSwappedOnlyForTheMediaPlayer)
{
	struct Case {
		std::uint8_t mode;
		bool map;
		const char *requested;
		const char *actual;
	};
	// The swap needs both media player mode and an existing map. The name is matched without
	// regard to letter case or the direction of the slash.
	const Case cases[] = {
		{ MusicThroughMediaPlayer, true, "Sound\\BGM0003.wav", "Sound\\BGM0014.wav" },
		{ MusicThroughMediaPlayer, true, "sound/bgm0003.WAV", "Sound\\BGM0014.wav" },
		{ MusicOnChannel, true, "Sound\\BGM0003.wav", "Sound\\BGM0003.wav" },
		{ MusicThroughMediaPlayer, true, "Sound\\BGM0013.wav", "Sound\\BGM0013.wav" },
		{ MusicThroughMediaPlayer, false, "Sound\\BGM0003.wav", "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.requested);
		MusicMode = c.mode;
		host.mapExists = c.map;
		std::string actual;
		MapMusicFileName(c.requested, actual);
		EXPECT_EQ(actual, c.actual);
	}
}

TEST_F(MusicTest, PauseAndResumeOnChannel0)
{
	PlayMusic("Sound\\BGM0013.wav", false);
	Run(1000);
	PauseMusic();
	EXPECT_EQ(SoundPlayer->SavedMusicPos, SecondBytes);
	EXPECT_EQ(SoundPlayer->SavedMusicName, "Sound\\BGM0013.wav");
	// The stop comes 100 ms after the position was taken.
	Run(99);
	EXPECT_TRUE(Music().Playing());
	Run(1);
	EXPECT_FALSE(Music().Playing());
	// The position is moved away so that only SavedMusicPos can bring the music back to one
	// second.
	Music().SetPosition(0);
	ResumeMusic();
	EXPECT_TRUE(Music().Playing());
	EXPECT_EQ(Music().Position(), SecondBytes);
	// A resume before the paused music stopped keeps it playing.
	PauseMusic();
	// The 200 ms that follow go past the pause's 100 ms delay, so a stop that was still pending
	// would silence the music.
	ResumeMusic();
	Run(200);
	EXPECT_TRUE(Music().Playing());
}

// The system menu's volume pass: only a battle's playing music takes the new volume at once.
TEST_F(MusicTest, TheVolumePassReachesPlayingMusicOnlyInABattle)
{
	const struct {
		bool inBattle, shortMemory;
		std::int32_t heard;
	} cases[] = { { false, false, -1500 }, { true, false, -3000 }, { true, true, -1500 } };
	for (const auto &c : cases) {
		host.musicLevel = 5;
		// This must come before StopMusic, which does nothing under short memory. Each row then
		// starts the music anew at -1500.
		host.shortMemory = false;
		StopMusic();
		PlayMusic("Sound\\BGM0013.wav", false);
		ASSERT_EQ(Music().Volume(), -1500);
		MusicMode = 1;
		host.shortMemory = c.shortMemory;
		// Only the stored volume changes here; the channel stays at -1500 until something copies
		// the new value over.
		SoundPlayer->MusicVolume = -3000;
		UseMusicChannel(c.inBattle);
		EXPECT_EQ(MusicMode, MusicOnChannel);
		EXPECT_EQ(Music().Volume(), c.heard) << c.inBattle << c.shortMemory;
	}
}

TEST_F(MusicTest, MediaPlayerRoadRestartsLoopsAndStopsOutsideTheGame)
{
	ASSERT_EQ(MusicMode, MusicThroughMediaPlayer);
	media.FileName = "Sound\\BGM0011.wav";
	host.optionMusicOn = false;
	RestartMusic();
	EXPECT_FALSE(media.Playing());
	host.optionMusicOn = true;
	RestartMusic();
	EXPECT_TRUE(media.Enabled);
	EXPECT_TRUE(media.Playing());
	// The 2 second file measures 2000, in milliseconds.
	EXPECT_EQ(media.Length(), 2000u);

	Run(2100); // played to its end
	// The media player does not loop by itself: it rests at its end until UpdateMusicState starts
	// it again.
	EXPECT_EQ(media.Position(), media.Length());
	UpdateMusicState(); // loops it
	EXPECT_TRUE(media.Playing());
	Run(500);
	EXPECT_EQ(media.Position(), 500u);

	// On this road the saved position is in milliseconds and the music stops at once, where
	// channel 0 plays on for 100 ms.
	PauseMusic();
	EXPECT_EQ(SoundPlayer->SavedMusicPos, 500u);
	EXPECT_EQ(SoundPlayer->SavedMusicName, "Sound\\BGM0011.wav");
	EXPECT_FALSE(media.Playing());

	// PlayMusic, which records the current name, is never called in this test, so the name is set
	// by hand.
	CurrentMusicName = "Sound\\BGM0011.wav";
	ResumeMusic(); // the media player's resume waits 100 ms
	Run(99);
	EXPECT_FALSE(media.Playing());
	Run(1);
	EXPECT_TRUE(media.Playing());
	EXPECT_EQ(media.Position(), 500u);

	host.inGame = false;
	// Outside the game the media player is really stopped, while music on channel 0 is only turned
	// down to -10000.
	UpdateMusicState();
	EXPECT_FALSE(media.Playing());
}

TEST_F(MusicTest, UpkeepSilencesChannelMusicOutsideTheGameAndStopMusicStopsBoth)
{
	host.musicLevel = 7;
	PlayMusic("Sound\\BGM0013.wav", false);
	host.inGame = false;
	UpdateMusicState();
	EXPECT_EQ(Music().Volume(), -10000);
	host.inGame = true;
	// The volume is worked out again from the setting: level 7 is 3 steps of 300 below full, so
	// -900.
	UpdateMusicState();
	EXPECT_EQ(Music().Volume(), -900);

	media.FileName = "Sound\\BGM0011.wav";
	// The media player is started by hand beside channel 0, so that StopMusic has both to stop
	// whatever the mode.
	ASSERT_TRUE(media.Open());
	media.Play();
	StopMusic();
	EXPECT_FALSE(Music().Playing());
	EXPECT_FALSE(media.Playing());

	SetMusicLooped(false);
	EXPECT_FALSE(Music().Looped());
	MusicMode = MusicThroughMediaPlayer;
	SetMusicLooped(true); // only on the channel road
	EXPECT_FALSE(Music().Looped());
}

} // namespace
} // namespace orvel
