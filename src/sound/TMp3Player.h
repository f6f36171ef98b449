// The MP3 player (sound subsystem): plays one MP3 file, such as "Mp3s\WM0001.mp3",
// decoded through libmpg123 while it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sound/AudioStream.h"
#include "sound/ByteSource.h"

namespace orvel {

// MP3 data from a byte source as 16-bit PCM.
class Mp3Stream final : public WaveSource {
public:
	// Nothing when the data holds no MPEG audio the decoder can read.
	static std::shared_ptr<Mp3Stream> Open(std::shared_ptr<ByteSource> source);
	~Mp3Stream() override;

	platform::PcmFormat Format() const override { return format_; }
	std::size_t Read(std::span<std::uint8_t> out) override;
	bool Seek(std::uint64_t frame) override;
	std::uint64_t Size() const override { return size_; }

	struct Io;

private:
	Mp3Stream() = default;

	std::unique_ptr<Io> io_;
	void *handle_ = nullptr; // mpg123_handle*, kept out of this header
	platform::PcmFormat format_;
	std::uint64_t frames_ = 0;
	std::uint64_t size_ = 0;
	bool atEnd_ = false;
};

class TMp3Player {
public:
	// Without a device nothing plays.
	explicit TMp3Player(platform::AudioDevice *device);
	~TMp3Player();

	// Stops what plays and plays FileName from its start; false when it is missing or
	// not MP3.
	bool Play(std::string_view FileName, std::int32_t volume = platform::VolumeFull, bool looped = false);
	void Stop();
	bool Playing() const;
	void SetVolume(std::int32_t volume);
	const std::string &FileName() const { return fileName_; }

private:
	std::unique_ptr<AudioStream> channel_;
	std::string fileName_;
};

} // namespace orvel
