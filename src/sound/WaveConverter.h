// Turns compressed wave data (Microsoft and IMA ADPCM, A-law, mu-law, GSM, float and
// wide PCM) into 16-bit PCM, reading the whole RIFF file through libsndfile's virtual
// I/O over a byte source (sound subsystem; used by the wave streams only).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "sound/ByteSource.h"

namespace orvel {

class WaveConverter {
public:
	// Opens the RIFF file that starts at `start` in the source; nullptr with `error`
	// set when libsndfile cannot read it.
	static std::unique_ptr<WaveConverter> Open(std::shared_ptr<ByteSource> source, std::int64_t start, std::string &error);
	~WaveConverter();
	WaveConverter(const WaveConverter &) = delete;
	WaveConverter &operator=(const WaveConverter &) = delete;

	int Channels() const { return channels_; }
	int SampleRate() const { return rate_; }
	// Frames the decoder finds in the data.
	std::int64_t Frames() const { return frames_; }

	// Decodes up to out.size() / channels frames of interleaved 16-bit samples from the
	// current frame; returns the frames made (0 at the end or on a decode error).
	std::size_t ReadFrames(std::span<std::int16_t> out);
	// Moves to a frame; false when the decoder cannot go there.
	bool SeekFrame(std::int64_t frame);

	// The decoder's view of the source, for its I/O callbacks.
	struct Io;

private:
	WaveConverter() = default;

	std::unique_ptr<Io> io_;
	void *file_ = nullptr; // SNDFILE*, kept out of this header
	int channels_ = 0;
	int rate_ = 0;
	std::int64_t frames_ = 0;
};

} // namespace orvel
