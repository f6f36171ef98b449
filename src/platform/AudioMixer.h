// PCM formats, sound data sources and the software mixer that turns playing voices
// into interleaved 16-bit stereo output (platform layer). Not thread-safe by itself:
// the devices in platform/Audio.h guard it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace orvel::platform {

inline constexpr int DefaultOutputRate = 44100;
inline constexpr std::int32_t VolumeFull = 0;
inline constexpr std::int32_t VolumeSilent = -10000;
inline constexpr std::int32_t PanLeft = -10000;
inline constexpr std::int32_t PanRight = 10000;

// Layout of PCM bytes: 8-bit samples are unsigned, 16-bit signed little-endian;
// stereo frames hold left then right.
struct PcmFormat {
	int sampleRate = DefaultOutputRate;
	int channels = 2;
	int bitsPerSample = 16;

	// Wide enough for any file's 16-bit channel count and sample size.
	int BlockAlign() const { return static_cast<int>(std::int64_t { channels } * bitsPerSample / 8); }
	bool Playable() const;
	bool operator==(const PcmFormat &) const = default;
};

// Sound data held in memory, shared by every voice that plays it.
struct PcmBuffer {
	PcmFormat format;
	std::vector<std::uint8_t> bytes;

	std::uint64_t FrameCount() const;
};

// Sound data the mixer pulls, such as a decoder or a file reader.
class PcmSource {
public:
	virtual ~PcmSource() = default;
	virtual PcmFormat Format() const = 0;
	// Copies up to out.size() bytes of PCM from the current position and returns how
	// many; 0 at the end (or on a read failure, which ends the voice).
	virtual std::size_t Read(std::span<std::uint8_t> out) = 0;
	// Moves to a frame; false when the source cannot go there.
	virtual bool Seek(std::uint64_t frame) = 0;
	// The number of frames Read hands out from the start, when known without reading them:
	// a voice nobody hears then moves on without reading.
	virtual std::optional<std::uint64_t> KnownFrames() const { return std::nullopt; }
};

// A source over a shared buffer with its own read position.
class PcmBufferSource final : public PcmSource {
public:
	explicit PcmBufferSource(std::shared_ptr<const PcmBuffer> buffer);
	PcmFormat Format() const override { return buffer_->format; }
	std::size_t Read(std::span<std::uint8_t> out) override;
	bool Seek(std::uint64_t frame) override;
	std::optional<std::uint64_t> KnownFrames() const override { return buffer_->FrameCount(); }

private:
	std::shared_ptr<const PcmBuffer> buffer_;
	std::size_t offset_ = 0;
};

using VoiceId = std::uint32_t;
inline constexpr VoiceId NoVoice = 0;

struct VoiceSettings {
	std::int32_t volume = VolumeFull;
	std::int32_t pan = 0;
	bool looping = false;
	std::uint64_t startFrame = 0;
};

struct VoiceState {
	std::int32_t volume = VolumeFull;
	std::int32_t pan = 0;
	bool looping = false;
	// Frame of the voice's data that plays next (restarts at 0 on each loop pass).
	std::uint64_t position = 0;
	PcmFormat format;
};

// Gains of the two output sides for a volume and a pan: each side's attenuation is
// the volume plus the pan's cut on the far side, in hundredths of a decibel.
struct StereoGain {
	float left = 1.0f;
	float right = 1.0f;
};
StereoGain GainForVolumeAndPan(std::int32_t volume, std::int32_t pan);

class AudioMixer {
public:
	static constexpr std::size_t MaxVoices = 64;
	// Frames a voice reads from its source at a time: a stream's read is a system call,
	// so one piece lasts several of the device's buffers.
	static constexpr std::size_t ReadFrames = 4096;

	explicit AudioMixer(int outputRate = DefaultOutputRate);
	~AudioMixer();

	// The output: 16-bit stereo at the device's rate.
	const PcmFormat &OutputFormat() const { return output_; }

	VoiceId Start(std::shared_ptr<PcmSource> source, const VoiceSettings &settings);
	void Stop(VoiceId voice);
	void StopAll();
	bool IsPlaying(VoiceId voice) const;
	void SetVolume(VoiceId voice, std::int32_t volume);
	void SetPan(VoiceId voice, std::int32_t pan);
	void SetLooping(VoiceId voice, bool looping);
	void SetPosition(VoiceId voice, std::uint64_t frame);
	std::optional<VoiceState> State(VoiceId voice) const;
	std::size_t PlayingCount() const { return voices_.size(); }

	void SetMasterGain(float gain);
	float MasterGain() const { return master_; }

	// Mixes the next out.size() / 2 frames of every voice into `out` (interleaved
	// stereo; overwritten, not added to) and drops the voices that ended.
	void Mix(std::span<std::int16_t> out);
	// Moves every voice on by frames exactly as Mix would, without making the samples.
	void Advance(std::size_t frames);

private:
	struct Voice;

	Voice *Find(VoiceId voice) const;

	PcmFormat output_;
	float master_ = 1.0f;
	VoiceId nextId_ = 1;
	std::map<VoiceId, std::unique_ptr<Voice>> voices_;
	std::vector<float> accumulator_;
};

} // namespace orvel::platform
