// Media player positions in milliseconds over a byte-positioned channel.
#include "sound/TMediaPlayer.h"

#include <algorithm>

namespace orvel {

// A null device leaves track_ empty, which the methods treat as nothing open.
TMediaPlayer::TMediaPlayer(platform::AudioDevice *device)
{
	if (device != nullptr)
		track_ = std::make_unique<TKilpa_AudioFileStream>(*device);
}

TMediaPlayer::~TMediaPlayer() = default;

bool TMediaPlayer::Open()
{
	if (!track_)
		return false;
	track_->SetFileName({}); // opening again starts the track afresh
	// With an empty FileName the track stays unloaded from the line above and the result is false.
	return !FileName.empty() && track_->SetFileName(FileName);
}

bool TMediaPlayer::IsOpen() const { return track_ && track_->HasFile(); }

void TMediaPlayer::Play()
{
	if (IsOpen())
		track_->Play();
}

void TMediaPlayer::Stop()
{
	if (track_)
		track_->Stop();
}

bool TMediaPlayer::Playing() const { return track_ && track_->Playing(); }

void TMediaPlayer::Rewind() { SetPosition(StartPos()); }

std::uint32_t TMediaPlayer::BytesToMs(std::uint64_t bytes) const
{
	if (!IsOpen())
		return 0;
	const platform::PcmFormat format = track_->WaveStream()->Format();
	const auto bytesPerSecond = static_cast<std::uint64_t>(format.BlockAlign()) * static_cast<std::uint64_t>(format.sampleRate);
	// The product is 64-bit because bytes x 1000 outgrows 32 bits after about 4.3 MB. At 44100 Hz
	// with 4-byte frames, 176400 bytes give 1000 ms.
	return bytesPerSecond == 0 ? 0 : static_cast<std::uint32_t>(bytes * 1000 / bytesPerSecond);
}

std::uint32_t TMediaPlayer::Position() const { return IsOpen() ? BytesToMs(track_->Position()) : 0; }

void TMediaPlayer::SetPosition(std::uint32_t ms)
{
	if (!IsOpen())
		return;
	const platform::PcmFormat format = track_->WaveStream()->Format();
	// Rounding down to whole frames before turning them into bytes keeps the position on a frame
	// boundary: 10 ms at 22050 Hz is 220 frames, or 880 bytes with 4-byte frames.
	const std::uint64_t frames = static_cast<std::uint64_t>(ms) * static_cast<std::uint64_t>(format.sampleRate) / 1000;
	const std::uint64_t bytes = frames * static_cast<std::uint64_t>(format.BlockAlign());
	// A time past the end lands on the end of the track.
	track_->SetPosition(static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, track_->Size())));
}

std::uint32_t TMediaPlayer::Length() const { return IsOpen() ? BytesToMs(track_->Size()) : 0; }

} // namespace orvel
