// libmpg123 reading through a byte source, and the MP3 player's one channel.
#include "sound/TMp3Player.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace orvel {

// Reader state that libmpg123 passes back to the two callbacks. The decoder keeps a raw pointer to
// it, so it must stay at one address and live until the handle is closed.
struct Mp3Stream::Io {
	std::shared_ptr<ByteSource> source;
	std::int64_t pos = 0;
};

namespace {

mpg123_ssize_t Mp3IoRead(void *handle, void *buffer, size_t bytes)
{
	auto *io = static_cast<Mp3Stream::Io *>(handle);
	const std::size_t got = io->source->ReadAt(io->pos, std::span(static_cast<std::uint8_t *>(buffer), bytes));
	// A short read moves pos by the bytes really delivered; 0 bytes tells the decoder that the
	// data has ended.
	io->pos += static_cast<std::int64_t>(got);
	return static_cast<mpg123_ssize_t>(got);
}

off_t Mp3IoSeek(void *handle, off_t offset, int whence)
{
	auto *io = static_cast<Mp3Stream::Io *>(handle);
	std::int64_t target = offset;
	if (whence == SEEK_CUR)
		target += io->pos;
	else if (whence == SEEK_END)
		target += io->source->Size();
	// Standing exactly at the end is allowed: with 1000 bytes, 1000 is accepted and 1001 refused.
	// A refusal leaves pos as it was.
	if (target < 0 || target > io->source->Size())
		return -1;
	io->pos = target;
	return static_cast<off_t>(target);
}

bool Mp3LibraryReady()
{
	static std::once_flag once;
	static bool ready = false;
	// Runs once even when several threads open streams together; a failed start is remembered and
	// not tried again.
	std::call_once(once, [] { ready = mpg123_init() == MPG123_OK; });
	return ready;
}

} // namespace

std::shared_ptr<Mp3Stream> Mp3Stream::Open(std::shared_ptr<ByteSource> source)
{
	if (!source || !Mp3LibraryReady())
		return nullptr;
	std::shared_ptr<Mp3Stream> stream(new Mp3Stream());
	stream->io_ = std::make_unique<Io>();
	stream->io_->source = std::move(source);
	mpg123_handle *handle = mpg123_new(nullptr, nullptr);
	if (handle == nullptr)
		return nullptr;
	// Stored at once, so each early return below frees the handle through the destructor.
	stream->handle_ = handle;
	mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
	// Every rate, always 16-bit signed, so the format never changes mid-stream.
	mpg123_format_none(handle);
	const long *rates = nullptr;
	std::size_t rateCount = 0;
	mpg123_rates(&rates, &rateCount);
	for (std::size_t i = 0; i < rateCount; ++i)
		mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
	// The callbacks must be set before the open, which already reads through them. No cleanup
	// function is given, since the stream itself owns the Io.
	if (mpg123_replace_reader_handle(handle, Mp3IoRead, Mp3IoSeek, nullptr) != MPG123_OK
	    || mpg123_open_handle(handle, stream->io_.get()) != MPG123_OK)
		return nullptr;
	long rate = 0;
	int channels = 0;
	int encoding = 0;
	if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || encoding != MPG123_ENC_SIGNED_16)
		return nullptr;
	// Parsing the whole file makes the length exact; without it mpg123_length may only estimate,
	// and Seek compares against that length.
	mpg123_scan(handle);
	const off_t length = mpg123_length(handle);
	stream->format_ = { static_cast<int>(rate), channels, 16 };
	stream->frames_ = length > 0 ? static_cast<std::uint64_t>(length) : 0;
	stream->size_ = stream->frames_ * static_cast<std::uint64_t>(stream->format_.BlockAlign());
	return stream;
}

Mp3Stream::~Mp3Stream()
{
	if (handle_ != nullptr) {
		// Closed while the Io still exists: io_ is destroyed only after this body.
		mpg123_close(static_cast<mpg123_handle *>(handle_));
		mpg123_delete(static_cast<mpg123_handle *>(handle_));
	}
}

std::size_t Mp3Stream::Read(std::span<std::uint8_t> out)
{
	if (atEnd_)
		return 0;
	std::size_t filled = 0;
	while (filled < out.size()) {
		std::size_t done = 0;
		const int result = mpg123_read(static_cast<mpg123_handle *>(handle_), out.data() + filled, out.size() - filled, &done);
		// Counted before the result is tested, because a call that ends the loop can still deliver
		// bytes. A new-format result may bring none, so reading goes on after it.
		filled += done;
		if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
			break;
		if (done == 0 && result == MPG123_OK)
			break;
	}
	return filled;
}

bool Mp3Stream::Seek(std::uint64_t frame)
{
	if (frame > frames_)
		return false;
	// The end is held as a flag without moving the decoder; Read then returns 0 until a seek to an
	// earlier frame clears it.
	atEnd_ = frame == frames_;
	if (atEnd_)
		return true;
	return mpg123_seek(static_cast<mpg123_handle *>(handle_), static_cast<off_t>(frame), SEEK_SET) >= 0;
}

TMp3Player::TMp3Player(platform::AudioDevice *device)
{
	if (device != nullptr)
		channel_ = std::make_unique<AudioStream>(*device);
}

TMp3Player::~TMp3Player() = default;

bool TMp3Player::Play(std::string_view FileName, std::int32_t volume, bool looped)
{
	if (!channel_)
		return false;
	// The old stream goes first, so when the new file cannot be opened the channel is left without
	// a stream.
	channel_->SetWaveStream(nullptr);
	fileName_ = std::string(FileName);
	std::unique_ptr<ByteSource> file = OpenGameFileSource(FileName);
	std::shared_ptr<Mp3Stream> stream = file ? Mp3Stream::Open(std::move(file)) : nullptr;
	if (!stream)
		return false;
	channel_->SetWaveStream(std::move(stream));
	channel_->SetVolume(volume);
	channel_->SetLooped(looped);
	channel_->Play();
	return channel_->Playing();
}

void TMp3Player::Stop()
{
	if (channel_)
		channel_->Stop();
}

bool TMp3Player::Playing() const { return channel_ && channel_->Playing(); }

void TMp3Player::SetVolume(std::int32_t volume)
{
	if (channel_)
		channel_->SetVolume(volume);
}

} // namespace orvel
