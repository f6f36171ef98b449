// The main window's media players (sound subsystem, used by the shell): a wave file
// opened by name and played, stopped and wound on the sound device, with positions
// in milliseconds as the system media player gives them. The title music plays on
// one; music mode 1 plays on another.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "sound/Kilpa_WaveStream.h"

namespace orvel {

class TMediaPlayer {
public:
	// Without a device nothing opens.
	explicit TMediaPlayer(platform::AudioDevice *device);
	~TMediaPlayer();

	// Opens FileName from its start; false when it is missing or not a playable wave
	// (the player then holds no track).
	bool Open();
	bool IsOpen() const;
	// Plays from the current position; a track that has played to its end stays there.
	void Play();
	void Stop();
	bool Playing() const;
	// Winds to StartPos.
	void Rewind();

	std::uint32_t Position() const;
	void SetPosition(std::uint32_t ms);
	std::uint32_t Length() const;
	std::uint32_t StartPos() const { return 0; }

	// The player's switch as the main window sets it; the music routines test it.
	bool Enabled = false;
	std::string FileName;

private:
	std::uint32_t BytesToMs(std::uint64_t bytes) const;

	std::unique_ptr<TKilpa_AudioFileStream> track_;
};

} // namespace orvel
