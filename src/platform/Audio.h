// The sound device (platform layer): PCM voices played, looped, stopped and mixed
// with volume and pan into one output, with a handle per playing voice.
//
// Volume and pan use the sound device units the game speaks: hundredths of a
// decibel, 0 full volume and -10000 silence; pan 0 centre, negative towards the left
// (the right side is turned down by that much), positive towards the right.
//
// Two devices: the SDL one plays through the desktop's audio output (platform/sdl/
// AudioSdl.h); the silent one plays nothing but keeps the same bookkeeping and moves
// on with the clock, for machines without audio and for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/AudioMixer.h"

namespace orvel::platform {

class AudioDevice {
public:
	virtual ~AudioDevice() = default;
	AudioDevice(const AudioDevice &) = delete;
	AudioDevice &operator=(const AudioDevice &) = delete;

	virtual bool IsSilent() const = 0;
	// Moves the device on; the main loop calls it once a frame. The silent device
	// advances its voices by the time the clock says has passed.
	virtual void Update() {}
	const PcmFormat &OutputFormat() const { return mixer_.OutputFormat(); }

	// Starts a voice; NoVoice when the data's format is not playable or too many
	// voices play. A buffer may be played by any number of voices at once.
	VoiceId Play(std::shared_ptr<const PcmBuffer> buffer, const VoiceSettings &settings = {});
	// A stream is read by this voice only, from the frame in settings on. With the SDL
	// device it is read on the audio output's thread: the caller leaves it alone while
	// the voice plays.
	VoiceId Play(std::shared_ptr<PcmSource> stream, const VoiceSettings &settings = {});

	// Operations on a voice that has ended or been stopped do nothing.
	void Stop(VoiceId voice);
	void StopAll();
	bool IsPlaying(VoiceId voice) const;
	void SetVolume(VoiceId voice, std::int32_t volume);
	void SetPan(VoiceId voice, std::int32_t pan);
	// A voice that stops looping ends at the end of its current pass.
	void SetLooping(VoiceId voice, bool looping);
	// Moves a playing voice to a frame of its data (a frame past the end ends it).
	void SetPosition(VoiceId voice, std::uint64_t frame);
	// What a playing voice is doing; nothing once it has ended.
	std::optional<VoiceState> State(VoiceId voice) const;
	std::size_t PlayingCount() const;

	// Linear gain over the whole output, 0 to 1 (the wave-out volume).
	void SetMasterVolume(float gain);
	float MasterVolume() const;

protected:
	explicit AudioDevice(int outputRate);
	// A voice just started (called without the output guard): an output that rests while
	// nothing plays wakes up here.
	virtual void VoiceStarted() { }
	// Guard the mixer against the output thread; a device without one needs nothing.
	virtual void LockOutput() const {}
	virtual void UnlockOutput() const {}

	// Holds the output guard for the length of one operation.
	class OutputGuard {
	public:
		explicit OutputGuard(const AudioDevice &device) : device_(device) { device_.LockOutput(); }
		~OutputGuard() { device_.UnlockOutput(); }
		OutputGuard(const OutputGuard &) = delete;
		OutputGuard &operator=(const OutputGuard &) = delete;

	private:
		const AudioDevice &device_;
	};

	AudioMixer mixer_;
};

// Plays nothing; Update() mixes the time that passed on the clock into a scratch
// buffer, so voices end, loop and report positions as on a real device.
class SilentAudioDevice final : public AudioDevice {
public:
	explicit SilentAudioDevice(int outputRate = DefaultOutputRate);
	bool IsSilent() const override { return true; }
	void Update() override;
	// Mixes the next frames into `out` (interleaved stereo) and advances the voices;
	// for tests that check what the mixer makes.
	void Render(std::span<std::int16_t> out);

private:
	std::uint32_t lastTick_;
	std::uint64_t pendingMicroFrames_ = 0; // remainder of elapsed time, in frames x 1000
};

} // namespace orvel::platform
