// libsndfile over a byte source: the RIFF file is read in place, never copied whole.
#include "sound/WaveConverter.h"

#include <sndfile.h>

#include <algorithm>

namespace orvel {

// The virtual file the decoder sees: the source from `start` on.
struct WaveConverter::Io {
	std::shared_ptr<ByteSource> source;
	// Source offset of virtual byte 0. With a 1000-byte source and start 200, length is 800 and
	// pos 50 reads source byte 250.
	std::int64_t start = 0;
	std::int64_t length = 0;
	// Relative to start and kept within 0..length.
	std::int64_t pos = 0;
};

namespace {

sf_count_t WaveIoLength(void *user) { return static_cast<WaveConverter::Io *>(user)->length; }

sf_count_t WaveIoSeek(sf_count_t offset, int whence, void *user)
{
	auto *io = static_cast<WaveConverter::Io *>(user);
	std::int64_t target = offset;
	if (whence == SEEK_CUR)
		target += io->pos;
	else if (whence == SEEK_END)
		target += io->length;
	// A target outside the data moves to the nearest end instead of failing; the decoder is told
	// the position really reached.
	io->pos = std::clamp<std::int64_t>(target, 0, io->length);
	return io->pos;
}

sf_count_t WaveIoRead(void *ptr, sf_count_t count, void *user)
{
	auto *io = static_cast<WaveConverter::Io *>(user);
	if (count <= 0 || io->pos >= io->length)
		return 0;
	const auto want = static_cast<std::size_t>(std::min<std::int64_t>(count, io->length - io->pos));
	const std::size_t got = io->source->ReadAt(io->start + io->pos, std::span(static_cast<std::uint8_t *>(ptr), want));
	io->pos += static_cast<std::int64_t>(got);
	return static_cast<sf_count_t>(got);
}

// The file is opened with SFM_READ, so this only fills the slot in the callback table.
sf_count_t WaveIoWrite(const void *, sf_count_t, void *) { return 0; }

sf_count_t WaveIoTell(void *user) { return static_cast<WaveConverter::Io *>(user)->pos; }

SF_VIRTUAL_IO WaveVirtualIo = { WaveIoLength, WaveIoSeek, WaveIoRead, WaveIoWrite, WaveIoTell };

} // namespace

std::unique_ptr<WaveConverter> WaveConverter::Open(std::shared_ptr<ByteSource> source, std::int64_t start, std::string &error)
{
	if (!source || start < 0 || start > source->Size()) {
		error = "Open stream failed !";
		return nullptr;
	}
	std::unique_ptr<WaveConverter> converter(new WaveConverter());
	converter->io_ = std::make_unique<Io>();
	converter->io_->source = std::move(source);
	converter->io_->start = start;
	// Taken through io_ because source was moved from above and is now empty.
	converter->io_->length = converter->io_->source->Size() - start;
	// libsndfile expects the format field to be zero when it opens a file for reading.
	SF_INFO info {};
	SNDFILE *file = sf_open_virtual(&WaveVirtualIo, SFM_READ, &info, converter->io_.get());
	if (file == nullptr) {
		error = std::string("Open stream failed ! ") + sf_strerror(nullptr);
		return nullptr;
	}
	// Stored before the channel check, so a failure there closes the file through the destructor.
	converter->file_ = file;
	// Float data is scaled to the 16-bit range rather than clipped.
	sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
	converter->channels_ = info.channels;
	converter->rate_ = info.samplerate;
	converter->frames_ = info.frames;
	// ReadFrames divides by the channel count, so a count of 0 must not get through.
	if (info.channels <= 0) {
		error = "Open stream failed !";
		return nullptr;
	}
	return converter;
}

WaveConverter::~WaveConverter()
{
	// The decoder is closed while its Io still exists; io_ is destroyed after this body.
	if (file_ != nullptr)
		sf_close(static_cast<SNDFILE *>(file_));
}

std::size_t WaveConverter::ReadFrames(std::span<std::int16_t> out)
{
	// Only whole frames are asked for: 1001 samples in stereo give 500 frames, and the last slot
	// stays untouched.
	const auto frames = static_cast<sf_count_t>(out.size() / static_cast<std::size_t>(channels_));
	if (frames == 0)
		return 0;
	const sf_count_t got = sf_readf_short(static_cast<SNDFILE *>(file_), out.data(), frames);
	return got > 0 ? static_cast<std::size_t>(got) : 0;
}

bool WaveConverter::SeekFrame(std::int64_t frame)
{
	// sf_seek returns the frame reached, or -1 on failure, so one comparison covers both.
	return sf_seek(static_cast<SNDFILE *>(file_), frame, SEEK_SET) == frame;
}

} // namespace orvel
