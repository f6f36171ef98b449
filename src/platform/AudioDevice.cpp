// The sound device's voice operations and the silent device that follows the clock
// (platform layer).
#include "platform/Audio.h"

#include <algorithm>

#include "platform/Clock.h"

namespace orvel::platform {

AudioDevice::AudioDevice(int outputRate) : mixer_(outputRate) {}

VoiceId AudioDevice::Play(std::shared_ptr<const PcmBuffer> buffer, const VoiceSettings &settings)
{
	// Must be caught here: wrapped in a PcmBufferSource, a null buffer would get past the mixer's
	// own null check.
	if (!buffer)
		return NoVoice;
	// Each call makes its own source with its own read offset, which is what lets several voices
	// share one buffer.
	return Play(std::make_shared<PcmBufferSource>(std::move(buffer)), settings);
}

VoiceId AudioDevice::Play(std::shared_ptr<PcmSource> stream, const VoiceSettings &settings)
{
	VoiceId voice = NoVoice;
	{
		// The inner block releases the guard before VoiceStarted runs, as that hook expects to be
		// called without it.
		OutputGuard guard(*this);
		voice = mixer_.Start(std::move(stream), settings);
	}
	if (voice != NoVoice) VoiceStarted();
	return voice;
}

void AudioDevice::Stop(VoiceId voice)
{
	OutputGuard guard(*this);
	mixer_.Stop(voice);
}

void AudioDevice::StopAll()
{
	OutputGuard guard(*this);
	mixer_.StopAll();
}

bool AudioDevice::IsPlaying(VoiceId voice) const
{
	OutputGuard guard(*this);
	// The result is worked out before the guard's destructor releases the output.
	return mixer_.IsPlaying(voice);
}

void AudioDevice::SetVolume(VoiceId voice, std::int32_t volume)
{
	OutputGuard guard(*this);
	mixer_.SetVolume(voice, volume);
}

void AudioDevice::SetPan(VoiceId voice, std::int32_t pan)
{
	OutputGuard guard(*this);
	mixer_.SetPan(voice, pan);
}

void AudioDevice::SetLooping(VoiceId voice, bool looping)
{
	OutputGuard guard(*this);
	mixer_.SetLooping(voice, looping);
}

void AudioDevice::SetPosition(VoiceId voice, std::uint64_t frame)
{
	OutputGuard guard(*this);
	// The mixer erases the voice when its source refuses the seek, so its id may be dead after
	// this call.
	mixer_.SetPosition(voice, frame);
}

std::optional<VoiceState> AudioDevice::State(VoiceId voice) const
{
	OutputGuard guard(*this);
	return mixer_.State(voice);
}

std::size_t AudioDevice::PlayingCount() const
{
	OutputGuard guard(*this);
	return mixer_.PlayingCount();
}

void AudioDevice::SetMasterVolume(float gain)
{
	OutputGuard guard(*this);
	mixer_.SetMasterGain(gain);
}

float AudioDevice::MasterVolume() const
{
	OutputGuard guard(*this);
	return mixer_.MasterGain();
}

// Starting from the current tick keeps the first Update from counting time before the device
// existed.
SilentAudioDevice::SilentAudioDevice(int outputRate) : AudioDevice(outputRate), lastTick_(TickCount()) {}

void SilentAudioDevice::Update()
{
	const std::uint32_t now = TickCount();
	const std::uint32_t elapsed = TicksSince(now, lastTick_);
	// Moves on even while nothing plays, so a voice started after a quiet spell is not pushed
	// ahead by the idle time.
	lastTick_ = now;
	// Frames owed for the elapsed time; the remainder carries to the next update so
	// positions do not drift from the clock.
	pendingMicroFrames_ += static_cast<std::uint64_t>(elapsed) * static_cast<std::uint64_t>(OutputFormat().sampleRate);
	// Milliseconds times frames per second gives thousandths of a frame. At 44,100 Hz, 16 ms make
	// 705,600: 705 frames now and 600 carried, so the next 16 ms give 706.
	std::uint64_t frames = pendingMicroFrames_ / 1000;
	pendingMicroFrames_ %= 1000;
	// Nobody hears it: the voices only move on.
	if (frames > 0 && mixer_.PlayingCount() > 0) mixer_.Advance(static_cast<std::size_t>(frames));
}

// Leaves lastTick_ alone, so a later Update still advances the voices by the clock on top of the
// frames rendered here.
void SilentAudioDevice::Render(std::span<std::int16_t> out) { mixer_.Mix(out); }

} // namespace orvel::platform
