// Channel state kept beside the device's voice, so it reads the same whether or not
// the channel plays.
#include "sound/AudioStream.h"

#include <algorithm>

namespace orvel {

// Drives one device voice from a wave stream and keeps position, volume, pan and looping in the
// channel, so they outlast the voice. Setters store the value first and then forward it to a live
// voice, and Play hands the stored values to a new one. A voice can end without a call from here,
// so Playing and Position ask the device and turn a finished voice into NoVoice with the position
// at Size().
AudioStream::~AudioStream() { Stop(); }

std::uint32_t AudioStream::BlockAlign() const
{
	// Never 0, because Play divides by it even when the format gives no alignment. For 16-bit
	// stereo it is 4, so byte 4000 is frame 1000.
	const int align = stream_ ? stream_->Format().BlockAlign() : 0;
	return align > 0 ? static_cast<std::uint32_t>(align) : 1u;
}

void AudioStream::Settle() const
{
	if (voice_ != platform::NoVoice && !device_.IsPlaying(voice_)) {
		voice_ = platform::NoVoice;
		position_ = Size();
	}
}

void AudioStream::SetWaveStream(std::shared_ptr<WaveSource> stream)
{
	// Must come before the swap: Stop works out the position with the old stream's alignment and
	// size, and ends the device's use of it.
	Stop();
	stream_ = std::move(stream);
	position_ = 0;
}

bool AudioStream::Playing() const
{
	Settle();
	return voice_ != platform::NoVoice;
}

void AudioStream::Play()
{
	// Playing() settles a voice that ran out, so a finished channel starts from its end unless it
	// was rewound.
	if (!stream_ || Playing())
		return;
	platform::VoiceSettings settings;
	settings.volume = volume_;
	settings.pan = pan_;
	settings.looping = looped_;
	settings.startFrame = position_ / BlockAlign();
	voice_ = device_.Play(std::static_pointer_cast<platform::PcmSource>(stream_), settings);
}

void AudioStream::Stop()
{
	if (voice_ == platform::NoVoice)
		return;
	const auto state = device_.State(voice_);
	if (state)
		position_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(state->position * BlockAlign(), Size()));
	else
		position_ = Size();
	device_.Stop(voice_);
	voice_ = platform::NoVoice;
}

std::uint32_t AudioStream::Position() const
{
	// Asked every frame of a playing tune: one look at the device tells both whether the
	// voice still plays and where it stands.
	if (voice_ != platform::NoVoice) {
		if (const auto state = device_.State(voice_))
			return static_cast<std::uint32_t>(std::min<std::uint64_t>(state->position * BlockAlign(), Size()));
		voice_ = platform::NoVoice;
		position_ = Size();
	}
	return position_;
}

void AudioStream::SetPosition(std::uint32_t bytes)
{
	position_ = std::min(bytes, Size());
	if (Playing())
		device_.SetPosition(voice_, position_ / BlockAlign());
}

std::uint32_t AudioStream::Size() const
{
	return stream_ ? static_cast<std::uint32_t>(std::min<std::uint64_t>(stream_->Size(), UINT32_MAX)) : 0;
}

void AudioStream::SetVolume(std::int32_t volume)
{
	volume_ = volume;
	if (Playing())
		device_.SetVolume(voice_, volume);
}

void AudioStream::SetPan(std::int32_t pan)
{
	pan_ = pan;
	if (Playing())
		device_.SetPan(voice_, pan);
}

void AudioStream::SetLooped(bool looped)
{
	looped_ = looped;
	if (Playing())
		device_.SetLooping(voice_, looped);
}

} // namespace orvel
