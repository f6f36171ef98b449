// Wave file streams (sound subsystem): a RIFF wave parsed from a byte source and
// handed out as PCM. Microsoft ADPCM is turned into 16-bit PCM block by block while it
// plays; any other data is read as it stands, in the file's format.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/AudioStream.h"
#include "sound/ByteSource.h"

namespace orvel {

class WaveConverter;

inline constexpr std::uint16_t WaveFormatMsAdpcm = 2;

class TKilpa_WaveStream : public WaveSource {
public:
	// Reads the header from headerPos of Stream once ReadHeader is called.
	explicit TKilpa_WaveStream(std::shared_ptr<ByteSource> Stream, std::int64_t headerPos = 0);
	~TKilpa_WaveStream() override;

	// Parses the RIFF header and sets up the conversion. False, with Error() holding
	// "Wave is invalid", "Stream has already been opened" or the conversion's reason,
	// when the stream cannot be played.
	bool ReadHeader();
	const std::string &Error() const { return error_; }
	bool Parsed() const { return parsed_; }

	// The PCM handed out: 16-bit at the file's rate and channels while converting, else
	// the file's own format.
	// Kept from parsing, so the channel can ask while the device reads the stream.
	platform::PcmFormat Format() const override { return outFormat_; }
	std::size_t Read(std::span<std::uint8_t> out) override;
	bool Seek(std::uint64_t frame) override;
	// 0 until parsed.
	std::uint64_t Size() const override { return parsed_ ? size_ : 0; }
	// Plain PCM only: a conversion's length is known only by decoding it.
	std::optional<std::uint64_t> KnownFrames() const override;

	std::uint16_t FormatTag() const { return formatTag_; }
	bool Converting() const { return converter_ != nullptr; }
	std::uint32_t DataStart() const { return dataStart_; }
	std::uint32_t SourceSize() const { return sourceSize_; }
	std::uint32_t SampleCount() const { return sampleCount_; }

private:
	bool Fail(std::string text);
	bool ReadChunks(std::int64_t start, std::int64_t end, std::string &format, bool &haveFact);
	bool OpenConversion(bool haveFact);
	std::size_t ReadConverted(std::span<std::uint8_t> out);

	std::shared_ptr<ByteSource> stream_;
	std::int64_t headerPos_;
	bool parsed_ = false;
	std::string error_;
	std::uint16_t formatTag_ = 0;
	platform::PcmFormat fileFormat_;
	platform::PcmFormat outFormat_;
	std::uint32_t dataStart_ = 0;
	std::uint32_t sourceSize_ = 0;
	std::uint32_t sampleCount_ = 0;
	std::uint64_t size_ = 0;
	std::uint64_t pos_ = 0; // bytes handed out since the start
	std::unique_ptr<WaveConverter> converter_;
	std::vector<std::uint8_t> pending_; // converted bytes not yet handed out
	std::size_t pendingAt_ = 0;
};

// A wave stream over a game file that it opens and keeps open.
class TKilpa_WaveFileStream final : public TKilpa_WaveStream {
public:
	// Nothing when the file cannot be opened.
	static std::shared_ptr<TKilpa_WaveFileStream> Create(std::string_view FileName);
	explicit TKilpa_WaveFileStream(std::shared_ptr<ByteSource> file) : TKilpa_WaveStream(std::move(file)) {}
};

// The audio stream that plays one named wave file; the sixteen channels of the sound
// player are of this class.
class TKilpa_AudioFileStream final : public AudioStream {
public:
	explicit TKilpa_AudioFileStream(platform::AudioDevice &device) : AudioStream(device) {}

	// The name it already holds keeps the open stream and its position; another name
	// stops the channel, drops the old stream and opens and parses the new file (an
	// empty name leaves the channel without a stream). False, with the reason in
	// Error(), when the file is missing or not a playable wave; the name is kept.
	bool SetFileName(std::string_view FileName);
	const std::string &FileName() const { return fileName_; }
	bool HasFile() const { return WaveStream() != nullptr; }
	const std::string &Error() const { return error_; }

private:
	std::string fileName_;
	std::string error_;
};

} // namespace orvel
