// What the sound module asks of the rest of the game (sound subsystem): the sound
// switches and levels of the system and option windows, the memory mode and the music
// media player of the main window, and the game state that decides where music
// resumes. The shell provides it; tests use a fake.
#pragma once

#include <cstdint>
#include <functional>

namespace orvel {

class TMediaPlayer;

// The local player's music memory: where the music stood when a map was left, for
// the two maps seen last.
struct PlayerMusicMemory {
	std::uint16_t LastMusicMap = 0;
	std::uint32_t LastMusicPos = 0;
	std::uint16_t PrevMusicMap = 0;
	std::uint32_t PrevMusicPos = 0;
};

class SoundHost {
public:
	virtual ~SoundHost() = default;

	// System window: the switches "musicOn", "soundOn" and "phonicoOn" (true = 1), and
	// the music and effects levels 0 to 10.
	virtual bool SystemMusicOn() const = 0;
	virtual bool SystemSoundOn() const = 0;
	virtual bool SystemVoiceOn() const = 0;
	virtual int SystemMusicLevel() const = 0;
	virtual int SystemSoundLevel() const = 0;

	// Options window: its "musicOn" and "soundOn" switches.
	virtual bool OptionMusicOn() const = 0;
	virtual bool OptionSoundOn() const = 0;

	// Main window: memory mode "ShortMemory" (no music at all), and the media player
	// that plays music in music mode 1 (nullptr when there is none).
	virtual bool IsShortMemory() const = 0;
	virtual TMediaPlayer *MusicMediaPlayer() = 0;

	// Connection control: the player is in the game.
	virtual bool InGame() const = 0;
	// A battle ground exists.
	virtual bool InBattle() const = 0;
	// The map object exists; the current map number and its scene class.
	virtual bool MapExists() const = 0;
	virtual std::uint16_t CurrentMapNumber() const = 0;
	virtual int CurrentSceneClass() const = 0;
	// A minigame runs; the local player's state byte is set.
	virtual bool MinigameRunning() const = 0;
	virtual bool PlayerStateSet() const = 0;
	virtual PlayerMusicMemory GetPlayerMusicMemory() const = 0;
	virtual void SetPlayerMusicMemory(const PlayerMusicMemory &memory) = 0;

	// Volume window: clears its "effects level changed" flag.
	virtual void ClearVolumeFormFlag() = 0;

	// Runs step ms later on the main loop: the module's fixed pauses are timer events.
	virtual void After(std::uint32_t ms, std::function<void()> step) = 0;
};

} // namespace orvel
