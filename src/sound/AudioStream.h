// One sound channel on the sound device (sound subsystem): a wave stream that feeds
// it, and the channel's playing state, position, volume, pan and looping. The effect
// and music channels, the voice channels, the media player and the MP3 player are
// built on it.
//
// Positions are bytes of the PCM the wave stream hands out. While the channel plays,
// its wave stream belongs to the device (the SDL device reads it on its own thread),
// so the stream is only replaced or moved through the channel.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Audio.h"

namespace orvel {

// PCM that a channel plays: a source the mixer pulls, with its length in bytes.
class WaveSource : public platform::PcmSource {
public:
	// Bytes of PCM the source hands out from its start to its end.
	virtual std::uint64_t Size() const = 0;
};

class AudioStream {
public:
	explicit AudioStream(platform::AudioDevice &device) : device_(device) {}
	virtual ~AudioStream();
	AudioStream(const AudioStream &) = delete;
	AudioStream &operator=(const AudioStream &) = delete;

	// Replacing the wave stream stops the channel and moves it to position 0.
	void SetWaveStream(std::shared_ptr<WaveSource> stream);
	const std::shared_ptr<WaveSource> &WaveStream() const { return stream_; }

	bool Playing() const;
	// Starts at the current position; nothing while already playing or without a stream.
	void Play();
	// Stops and keeps the position reached.
	void Stop();
	// The device's voice of the play going on, NoVoice while none: tells one play from the
	// next on the same channel.
	platform::VoiceId PlayingVoice() const { return Playing() ? voice_ : platform::NoVoice; }
	// Stops the play PlayingVoice named, when it still goes on.
	void StopPlay(platform::VoiceId voice)
	{
		if (voice != platform::NoVoice && PlayingVoice() == voice) Stop();
	}

	// A channel that played to its end stands at its end.
	std::uint32_t Position() const;
	// A playing channel jumps there (past the end it ends).
	void SetPosition(std::uint32_t bytes);
	std::uint32_t Size() const;

	std::int32_t Volume() const { return volume_; }
	void SetVolume(std::int32_t volume);
	std::int32_t Pan() const { return pan_; }
	void SetPan(std::int32_t pan);
	bool Looped() const { return looped_; }
	// A channel that stops looping ends at the end of its current pass.
	void SetLooped(bool looped);

	platform::AudioDevice &Device() const { return device_; }

private:
	std::uint32_t BlockAlign() const;
	// Notes a voice that ended on its own since the last look.
	void Settle() const;

	platform::AudioDevice &device_;
	std::shared_ptr<WaveSource> stream_;
	mutable platform::VoiceId voice_ = platform::NoVoice;
	mutable std::uint32_t position_ = 0;
	std::int32_t volume_ = platform::VolumeFull;
	std::int32_t pan_ = 0;
	bool looped_ = false;
};

} // namespace orvel
