// RIFF wave parsing, PCM hand-out and conversion of compressed data.
#include "sound/Kilpa_WaveStream.h"

#include <algorithm>
#include <cstring>

#include "base/ByteReader.h"
#include "sound/WaveConverter.h"

namespace orvel {

namespace {

constexpr std::size_t WaveChunkHeaderSize = 8;
constexpr std::size_t WaveFmtMinSize = 16;
constexpr std::size_t WaveConvertFrames = 4096;

} // namespace

TKilpa_WaveStream::TKilpa_WaveStream(std::shared_ptr<ByteSource> Stream, std::int64_t headerPos)
    : stream_(std::move(Stream)), headerPos_(headerPos)
{
}

TKilpa_WaveStream::~TKilpa_WaveStream() = default;

bool TKilpa_WaveStream::Fail(std::string text)
{
	error_ = std::move(text);
	converter_.reset();
	size_ = 0;
	return false;
}

bool TKilpa_WaveStream::ReadHeader()
{
	if (parsed_) {
		error_ = "Stream has already been opened"; // the parsed stream stays as it is
		return false;
	}
	parsed_ = true;
	std::string riff;
	if (!stream_ || !stream_->ReadExact(headerPos_, 12, riff) || riff.compare(0, 4, "RIFF") != 0
	    || riff.compare(8, 4, "WAVE") != 0)
		return Fail("Wave is invalid");

	std::string format;
	bool haveFact = false;
	if (!ReadChunks(headerPos_ + 12, stream_->Size(), format, haveFact))
		return false;

	base::ByteReader in(format);
	formatTag_ = in.ReadU16();
	fileFormat_.channels = in.ReadU16();
	fileFormat_.sampleRate = static_cast<int>(in.ReadU32());
	in.Skip(4); // average bytes per second
	const std::uint16_t blockAlign = in.ReadU16();
	fileFormat_.bitsPerSample = in.ReadU16();
	if (fileFormat_.channels == 0 || blockAlign == 0)
		return Fail("Wave is invalid");

	// Only Microsoft ADPCM is converted; any other data is handed out as it stands, in the
	// file's format, which the mixer refuses when it cannot play it.
	if (formatTag_ != WaveFormatMsAdpcm) {
		outFormat_ = fileFormat_;
		size_ = sourceSize_;
		sampleCount_ = sourceSize_ / blockAlign;
		return true;
	}
	return OpenConversion(haveFact);
}

// Walks the chunks after the RIFF header, each skipped by exactly its size: an odd size is
// not padded, so a pad byte after it is read as the start of the next chunk's id. A chunk
// that claims more than the file holds is cut at the file's end.
bool TKilpa_WaveStream::ReadChunks(std::int64_t at, std::int64_t end, std::string &format, bool &haveFact)
{
	bool haveFormat = false;
	std::string header;
	while (at + static_cast<std::int64_t>(WaveChunkHeaderSize) <= end && stream_->ReadExact(at, WaveChunkHeaderSize, header)) {
		base::ByteReader in(header);
		const std::string id = in.ReadBytes(4);
		const std::int64_t size = in.ReadU32();
		if (id == std::string(4, '\0'))
			break;
		const std::int64_t body = at + static_cast<std::int64_t>(WaveChunkHeaderSize);
		const std::int64_t available = std::min(size, end - body);
		if (id == "fmt ") {
			if (available < static_cast<std::int64_t>(WaveFmtMinSize)
			    || !stream_->ReadExact(body, static_cast<std::size_t>(available), format))
				return Fail("Wave is invalid");
			haveFormat = true;
		} else if (id == "data") {
			dataStart_ = static_cast<std::uint32_t>(body);
			sourceSize_ = static_cast<std::uint32_t>(available);
		} else if (id == "fact" && size == 4) {
			std::string count;
			// The frame count of Microsoft ADPCM; other data has no use for it.
			if (haveFormat && base::ByteReader(format).ReadU16() == WaveFormatMsAdpcm && stream_->ReadExact(body, 4, count)) {
				sampleCount_ = base::ByteReader(count).ReadU32();
				haveFact = true;
			}
		}
		at = body + size;
	}
	return haveFormat ? true : Fail("Wave is invalid");
}

bool TKilpa_WaveStream::OpenConversion(bool haveFact)
{
	std::string reason;
	converter_ = WaveConverter::Open(stream_, headerPos_, reason);
	if (!converter_)
		return Fail(reason);
	if (converter_->Channels() != fileFormat_.channels)
		return Fail("Open stream failed !");
	outFormat_ = { converter_->SampleRate(), converter_->Channels(), 16 };
	// The "fact" count says how many frames the data holds; without one there are none to
	// hand out, as the game's files expect.
	const std::int64_t decoded = std::max<std::int64_t>(converter_->Frames(), 0);
	const std::int64_t frames = haveFact ? std::min<std::int64_t>(sampleCount_, decoded) : 0;
	sampleCount_ = static_cast<std::uint32_t>(std::min<std::int64_t>(frames, UINT32_MAX / 4));
	size_ = static_cast<std::uint64_t>(sampleCount_) * static_cast<std::uint64_t>(Format().BlockAlign());
	return true;
}


std::optional<std::uint64_t> TKilpa_WaveStream::KnownFrames() const
{
	const auto align = static_cast<std::uint64_t>(Format().BlockAlign());
	if (!parsed_ || converter_ || align == 0) return std::nullopt;
	return size_ / align;
}

std::size_t TKilpa_WaveStream::Read(std::span<std::uint8_t> out)
{
	if (!parsed_ || pos_ >= size_)
		return 0;
	out = out.first(static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), size_ - pos_)));
	const std::size_t got = converter_ ? ReadConverted(out) : stream_->ReadAt(dataStart_ + static_cast<std::int64_t>(pos_), out);
	pos_ += got;
	return got;
}

std::size_t TKilpa_WaveStream::ReadConverted(std::span<std::uint8_t> out)
{
	std::size_t filled = 0;
	std::vector<std::int16_t> samples;
	while (filled < out.size()) {
		if (pendingAt_ < pending_.size()) {
			const std::size_t n = std::min(out.size() - filled, pending_.size() - pendingAt_);
			std::memcpy(out.data() + filled, pending_.data() + pendingAt_, n);
			filled += n;
			pendingAt_ += n;
			continue;
		}
		samples.resize(WaveConvertFrames * static_cast<std::size_t>(converter_->Channels()));
		const std::size_t frames = converter_->ReadFrames(samples);
		if (frames == 0)
			break;
		const std::size_t count = frames * static_cast<std::size_t>(converter_->Channels());
		pending_.resize(count * 2);
		for (std::size_t i = 0; i < count; ++i) {
			const auto value = static_cast<std::uint16_t>(samples[i]);
			pending_[2 * i] = static_cast<std::uint8_t>(value & 0xFF);
			pending_[2 * i + 1] = static_cast<std::uint8_t>(value >> 8);
		}
		pendingAt_ = 0;
	}
	return filled;
}

bool TKilpa_WaveStream::Seek(std::uint64_t frame)
{
	if (!parsed_)
		return false;
	const auto align = static_cast<std::uint64_t>(Format().BlockAlign());
	if (frame * align > size_)
		return false;
	if (converter_) {
		pending_.clear();
		pendingAt_ = 0;
		if (!converter_->SeekFrame(static_cast<std::int64_t>(frame))) {
			// A decoder that cannot seek restarts the conversion from the first block.
			if (frame != 0)
				return false;
			std::string reason;
			converter_ = WaveConverter::Open(stream_, headerPos_, reason);
			if (!converter_) {
				size_ = 0;
				return false;
			}
		}
	}
	pos_ = frame * align;
	return true;
}

std::shared_ptr<TKilpa_WaveFileStream> TKilpa_WaveFileStream::Create(std::string_view FileName)
{
	std::unique_ptr<ByteSource> file = OpenGameFileSource(FileName);
	if (!file)
		return nullptr;
	return std::make_shared<TKilpa_WaveFileStream>(std::shared_ptr<ByteSource>(std::move(file)));
}

bool TKilpa_AudioFileStream::SetFileName(std::string_view FileName)
{
	if (FileName == fileName_)
		return true;
	fileName_ = std::string(FileName);
	error_.clear();
	SetWaveStream(nullptr);
	if (fileName_.empty())
		return true;
	std::shared_ptr<TKilpa_WaveFileStream> wave = TKilpa_WaveFileStream::Create(fileName_);
	if (!wave) {
		error_ = "cannot open " + fileName_;
		return false;
	}
	if (!wave->ReadHeader()) {
		error_ = fileName_ + ": " + wave->Error();
		return false;
	}
	SetWaveStream(std::move(wave));
	return true;
}

} // namespace orvel
