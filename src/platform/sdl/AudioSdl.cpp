// SDL audio output that pulls from the software mixer (SDL back end).
#include "platform/sdl/AudioSdl.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <string>

#include "base/Log.h"

namespace orvel::platform::sdl {

namespace {

// Frames per callback: about 46 ms at 44,100 Hz, the usual game latency, so an effect
// still starts promptly while the output thread wakes 22 times a second, not 43.
constexpr Uint16 SdlAudioFrames = 2048;

// What the callback mixes from; set once the device object exists.
struct SdlAudioTarget {
	AudioMixer *mixer = nullptr;
};

void SdlAudioCallback(void *userdata, Uint8 *stream, int length)
{
	auto *target = static_cast<SdlAudioTarget *>(userdata);
	auto samples = std::span(reinterpret_cast<std::int16_t *>(stream), static_cast<std::size_t>(length) / 2);
	if (target->mixer == nullptr) {
		std::fill(samples.begin(), samples.end(), std::int16_t { 0 });
		return;
	}
	target->mixer->Mix(samples); // SDL holds the device lock around the callback
}

class SdlAudioDevice final : public AudioDevice {
public:
	SdlAudioDevice(SDL_AudioDeviceID device, int rate, std::unique_ptr<SdlAudioTarget> target)
	    : AudioDevice(rate), device_(device), target_(std::move(target))
	{
		LockOutput();
		target_->mixer = &mixer_;
		UnlockOutput();
		// The output rests until the first voice starts.
	}
	~SdlAudioDevice() override
	{
		SDL_CloseAudioDevice(device_); // waits for a running callback
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
	}
	bool IsSilent() const override { return false; }
	// Once a frame: with no voice left the output rests, so the audio thread does not wake
	// every buffer to mix silence.
	void Update() override
	{
		if (!resting_ && PlayingCount() == 0) {
			SDL_PauseAudioDevice(device_, 1);
			resting_ = true;
		}
	}

protected:
	void VoiceStarted() override
	{
		if (!resting_) return;
		SDL_PauseAudioDevice(device_, 0);
		resting_ = false;
	}
	void LockOutput() const override { SDL_LockAudioDevice(device_); }
	void UnlockOutput() const override { SDL_UnlockAudioDevice(device_); }

private:
	SDL_AudioDeviceID device_;
	std::unique_ptr<SdlAudioTarget> target_;
	bool resting_ = true; // opened paused
};

} // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice()
{
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
		base::LogWarn(std::string("no audio output, sound stays silent: ") + SDL_GetError());
		return std::make_unique<SilentAudioDevice>();
	}
	auto target = std::make_unique<SdlAudioTarget>();
	SDL_AudioSpec wanted {};
	wanted.freq = DefaultOutputRate;
	wanted.format = AUDIO_S16SYS;
	wanted.channels = 2;
	wanted.samples = SdlAudioFrames;
	wanted.callback = SdlAudioCallback;
	wanted.userdata = target.get();
	SDL_AudioSpec obtained {};
	// SDL converts format and channel count itself; only the rate is taken as offered,
	// since the mixer resamples anyway.
	const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
	if (device == 0) {
		base::LogWarn(std::string("audio output could not open, sound stays silent: ") + SDL_GetError());
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return std::make_unique<SilentAudioDevice>();
	}
	return std::make_unique<SdlAudioDevice>(device, obtained.freq, std::move(target));
}

} // namespace orvel::platform::sdl
