// The sound module started on the silent device with a fake clock and a fake host,
// over a temporary game folder; shared by the module's tests.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "sound/Pulvi_sound.h"
#include "sound/TMediaPlayer.h"
#include "support/FixtureSound.h"
#include "support/TempDir.h"

namespace orvel::test {

// The game state the sound module reads, as plain fields a test sets.
class FakeSoundHost final : public SoundHost {
public:
	bool SystemMusicOn() const override { return systemMusicOn; }
	bool SystemSoundOn() const override { return systemSoundOn; }
	bool SystemVoiceOn() const override { return systemVoiceOn; }
	int SystemMusicLevel() const override { return musicLevel; }
	int SystemSoundLevel() const override { return soundLevel; }
	bool OptionMusicOn() const override { return optionMusicOn; }
	bool OptionSoundOn() const override { return optionSoundOn; }
	bool IsShortMemory() const override { return shortMemory; }
	TMediaPlayer *MusicMediaPlayer() override { return mediaPlayer; }
	bool InGame() const override { return inGame; }
	bool InBattle() const override { return inBattle; }
	bool MapExists() const override { return mapExists; }
	std::uint16_t CurrentMapNumber() const override { return mapNumber; }
	int CurrentSceneClass() const override { return sceneClass; }
	bool MinigameRunning() const override { return minigame; }
	bool PlayerStateSet() const override { return playerState; }
	PlayerMusicMemory GetPlayerMusicMemory() const override { return music; }
	void SetPlayerMusicMemory(const PlayerMusicMemory &memory) override { music = memory; }
	void ClearVolumeFormFlag() override { volumeFlagCleared = true; }
	// Timer events wait for the test's Run, in the order of their due times.
	void After(std::uint32_t ms, std::function<void()> step) override
	{
		timers.push_back({ now + ms, order++, std::move(step) });
	}
	// The first timer due by `until`; timers.end() when none.
	struct Timer {
		std::uint64_t due, order;
		std::function<void()> step;
	};
	std::vector<Timer>::iterator NextDue(std::uint64_t until)
	{
		auto due = std::min_element(timers.begin(), timers.end(),
		    [](const Timer &a, const Timer &b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
		return due != timers.end() && due->due <= until ? due : timers.end();
	}
	std::vector<Timer> timers;
	std::uint64_t now = 0, order = 0; // the timers' own clock, moved by Run

	bool systemMusicOn = true, systemSoundOn = true, systemVoiceOn = true;
	int musicLevel = 10, soundLevel = 10;
	bool optionMusicOn = true, optionSoundOn = true;
	bool shortMemory = false;
	TMediaPlayer *mediaPlayer = nullptr;
	bool inGame = true, inBattle = false, mapExists = true;
	std::uint16_t mapNumber = 1;
	int sceneClass = 0;
	bool minigame = false, playerState = false;
	PlayerMusicMemory music;
	bool volumeFlagCleared = false;
};

class ClockInstall {
public:
	explicit ClockInstall(platform::Clock &clock) { platform::SetClock(&clock); }
	~ClockInstall() { platform::SetClock(nullptr); }
	ClockInstall(const ClockInstall &) = delete;
	ClockInstall &operator=(const ClockInstall &) = delete;
};

// A wave of one steady level, 44,100 Hz stereo, so the mixer neither resamples nor
// blurs it: what the silent device renders is that level times the channel's gain.
inline std::string SteadyWave(int frames, std::int16_t level = 10000)
{
	return PcmWaveFile(2, 44100, std::vector<std::int16_t>(static_cast<std::size_t>(frames) * 2, level));
}

// Everything a source hands out from its position on, read in odd-sized pieces so
// hand-out across decode steps is exercised, as 16-bit samples.
inline std::vector<std::int16_t> ReadAllSamples(platform::PcmSource &source)
{
	std::vector<std::uint8_t> bytes;
	std::vector<std::uint8_t> piece(1001);
	while (std::size_t got = source.Read(piece))
		bytes.insert(bytes.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
	std::vector<std::int16_t> samples(bytes.size() / 2);
	for (std::size_t i = 0; i < samples.size(); ++i)
		samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
	return samples;
}

class SoundModuleTest : public ::testing::Test {
protected:
	SoundModuleTest()
	{
		MusicMode = MusicThroughMediaPlayer;
		CurrentMusicName.clear();
		InitSound(&device, &host);
	}
	~SoundModuleTest() override
	{
		FreeSound();
		FreeVoicePacks();
	}

	// Moves the clock on and lets the silent device play that time.
	void Run(std::uint32_t ms)
	{
		const std::uint64_t end = host.now + ms;
		// The device plays up to each timer's time before the timer runs.
		for (auto due = host.NextDue(end); due != host.timers.end(); due = host.NextDue(end)) {
			clock.Advance(static_cast<std::uint32_t>(due->due - host.now));
			device.Update();
			host.now = due->due;
			const std::function<void()> step = std::move(due->step);
			host.timers.erase(due);
			step();
		}
		clock.Advance(static_cast<std::uint32_t>(end - host.now));
		host.now = end;
		device.Update();
	}
	TKilpa_AudioFileStream &Channel(int i) { return *SoundPlayer->Channels[static_cast<std::size_t>(i)]; }
	std::vector<int> PlayingChannels()
	{
		std::vector<int> playing;
		for (int i = 0; i < SoundChannelCount; ++i)
			if (Channel(i).Playing())
				playing.push_back(i);
		return playing;
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	platform::FakeClock clock { 1000 };
	ClockInstall clockInstall { clock };
	platform::SilentAudioDevice device;
	FakeSoundHost host;
};

} // namespace orvel::test
