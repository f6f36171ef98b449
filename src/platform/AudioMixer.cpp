// Software mixing of PCM voices: format conversion, linear resampling, volume and pan
// (platform layer).
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "base/ByteReader.h"

namespace orvel::platform {

namespace {

constexpr int MixerMinSampleRate = 1000;
constexpr int MixerMaxSampleRate = 384000;

// A mixed sample rounded half away from zero as std::round does, then clipped: the
// part after the point is exact, and twice it truncates to the step away from zero
// (a mix of 64 voices stays far inside the integer range).
inline std::int16_t OutputSample(float sample)
{
	const auto whole = static_cast<std::int32_t>(sample);
	const float rest = sample - static_cast<float>(whole);
	const std::int32_t rounded = whole + static_cast<std::int32_t>(rest * 2.0f);
	return static_cast<std::int16_t>(std::min(std::max(rounded, -32768), 32767));
}

float GainForAttenuation(std::int32_t hundredthsOfDb)
{
	if (hundredthsOfDb <= VolumeSilent)
		return 0.0f;
	if (hundredthsOfDb >= 0)
		return 1.0f;
	return static_cast<float>(std::pow(10.0, hundredthsOfDb / 2000.0));
}

// Decodes whole frames of `format` into stereo float pairs in 16-bit sample units.
void DecodePcmFrames(const PcmFormat &format, const std::uint8_t *bytes, std::size_t frames, float *out)
{
	const bool stereo = format.channels == 2;
	for (std::size_t i = 0; i < frames; ++i) {
		float left;
		float right;
		if (format.bitsPerSample == 16) {
			const auto sample = [&](std::size_t at) {
				return static_cast<float>(static_cast<std::int16_t>(base::LoadU16(bytes + at)));
			};
			left = sample(0);
			right = stereo ? sample(2) : left;
		} else {
			left = (static_cast<float>(bytes[0]) - 128.0f) * 256.0f;
			right = stereo ? (static_cast<float>(bytes[1]) - 128.0f) * 256.0f : left;
		}
		out[2 * i] = left;
		out[2 * i + 1] = right;
		bytes += format.BlockAlign();
	}
}

} // namespace

bool PcmFormat::Playable() const
{
	return sampleRate >= MixerMinSampleRate && sampleRate <= MixerMaxSampleRate && (channels == 1 || channels == 2)
	    && (bitsPerSample == 8 || bitsPerSample == 16);
}

std::uint64_t PcmBuffer::FrameCount() const
{
	const int align = format.BlockAlign();
	return align > 0 ? bytes.size() / static_cast<std::size_t>(align) : 0;
}

PcmBufferSource::PcmBufferSource(std::shared_ptr<const PcmBuffer> buffer) : buffer_(std::move(buffer)) {}

std::size_t PcmBufferSource::Read(std::span<std::uint8_t> out)
{
	const std::size_t count = std::min(out.size(), buffer_->bytes.size() - offset_);
	std::memcpy(out.data(), buffer_->bytes.data() + offset_, count);
	offset_ += count;
	return count;
}

bool PcmBufferSource::Seek(std::uint64_t frame)
{
	const std::uint64_t frames = buffer_->FrameCount();
	if (frame > frames) {
		offset_ = buffer_->bytes.size();
		return false;
	}
	offset_ = static_cast<std::size_t>(frame) * static_cast<std::size_t>(buffer_->format.BlockAlign());
	return true;
}

StereoGain GainForVolumeAndPan(std::int32_t volume, std::int32_t pan)
{
	const std::int32_t v = std::clamp(volume, VolumeSilent, VolumeFull);
	const std::int32_t p = std::clamp(pan, PanLeft, PanRight);
	// Pan turns the far side down; the near side keeps the voice's volume.
	return { GainForAttenuation(p > 0 ? v - p : v), GainForAttenuation(p < 0 ? v + p : v) };
}

// One playing voice: its source, settings and a window of decoded frames around the
// read position. Frames are counted from the start of the data; the position moves in
// steps of source frames per output frame, in 32.32 fixed point.
struct AudioMixer::Voice {
	VoiceId id = NoVoice;
	std::shared_ptr<PcmSource> source;
	PcmFormat format;
	std::int32_t volume = VolumeFull;
	std::int32_t pan = 0;
	bool looping = false;
	StereoGain gain;
	// The setting before the current one and its gain: a focused window nudges a
	// stream's volume by one each frame, back and forth, so the gain comes back often.
	bool hasLast = false;
	std::int32_t lastVolume = 0;
	std::int32_t lastPan = 0;
	StereoGain lastGain;
	std::uint64_t step = 0;

	void Retune(std::int32_t newVolume, std::int32_t newPan)
	{
		if (newVolume == volume && newPan == pan) return;
		if (hasLast && newVolume == lastVolume && newPan == lastPan) {
			std::swap(volume, lastVolume);
			std::swap(pan, lastPan);
			std::swap(gain, lastGain);
			return;
		}
		hasLast = true;
		lastVolume = std::exchange(volume, newVolume);
		lastPan = std::exchange(pan, newPan);
		lastGain = std::exchange(gain, GainForVolumeAndPan(newVolume, newPan));
	}

	std::vector<float> frames;   // stereo pairs
	std::size_t frameCount = 0;  // valid pairs in `frames`
	std::uint64_t firstFrame = 0; // data frame held in frames[0]
	std::uint64_t position = 0;
	std::uint32_t fraction = 0;
	bool sourceEnded = false;
	bool finished = false;
	std::vector<std::uint8_t> raw;
	std::size_t carry = 0; // bytes of a partial frame waiting at the front of `raw`

	void ResetWindow(std::uint64_t frame)
	{
		frameCount = 0;
		firstFrame = frame;
		position = frame;
		fraction = 0;
		sourceEnded = false;
		carry = 0;
	}

	// Makes data frame k available; false when the data ends before it.
	bool EnsureFrame(std::uint64_t k)
	{
		const std::size_t align = static_cast<std::size_t>(format.BlockAlign());
		while (k >= firstFrame + frameCount) {
			if (sourceEnded)
				return false;
			// Keep the frames from the read position on: when the source is slower than
			// the output, the position stays on the current frame after the next one
			// has been fetched for interpolation.
			const std::uint64_t keepFrom = std::clamp(position, firstFrame, firstFrame + frameCount);
			const auto drop = static_cast<std::size_t>(keepFrom - firstFrame);
			std::copy(frames.begin() + static_cast<std::ptrdiff_t>(2 * drop),
			    frames.begin() + static_cast<std::ptrdiff_t>(2 * frameCount), frames.begin());
			frameCount -= drop;
			firstFrame = keepFrom;
			const std::size_t want = ReadFrames * align;
			raw.resize(carry + want);
			const std::size_t got = std::min(source->Read(std::span(raw.data() + carry, want)), want);
			if (got == 0) {
				sourceEnded = true;
				return false;
			}
			const std::size_t total = carry + got;
			const std::size_t whole = total / align;
			frames.resize(2 * (frameCount + whole));
			DecodePcmFrames(format, raw.data(), whole, frames.data() + 2 * frameCount);
			frameCount += whole;
			carry = total - whole * align;
			std::memmove(raw.data(), raw.data() + whole * align, carry);
		}
		return true;
	}

	bool RestartLoop()
	{
		if (!source->Seek(0))
			return false;
		ResetWindow(0);
		return EnsureFrame(0);
	}

	// Moves the voice on by outFrames output frames without reading its source, which
	// holds `length` frames: the same positions, end and loops as mixing them.
	void SkipFrames(std::uint64_t length, std::size_t outFrames)
	{
		std::uint64_t left = outFrames;
		while (left > 0) {
			if (position >= length) {
				if (!looping || length == 0 || !source->Seek(0)) {
					finished = true;
					return;
				}
				ResetWindow(0);
			}
			// Each frame mixed at a position before the end moves the position on by step;
			// the k-th of them reaches the end.
			// In chunks small enough that take * step cannot overflow.
			std::uint64_t take = std::min<std::uint64_t>(left, std::uint64_t { 1 } << 20);
			if (step != 0 && length - position < (std::uint64_t { 1 } << 31)) {
				const std::uint64_t toEnd = ((length - position) << 32) - fraction;
				take = std::min(take, toEnd / step + (toEnd % step != 0 ? 1 : 0));
			}
			const std::uint64_t sum = fraction + take * step;
			position += sum >> 32;
			fraction = static_cast<std::uint32_t>(sum);
			left -= take;
		}
		// The decoded frames are behind; the next mix reads from the new position.
		const std::uint32_t keep = fraction;
		const std::uint64_t at = position;
		source->Seek(std::min(at, length));
		ResetWindow(at);
		fraction = keep;
	}

	// Adds outFrames frames to out, or with no out only moves the voice on by them.
	// With `store` the frames are written instead of added (the first voice of a mix,
	// onto an accumulator nobody cleared); what the voice does not reach is then
	// cleared. Returns the frames that were mixed.
	std::size_t MixInto(float *out, std::size_t outFrames, bool store = false)
	{
		if (out == nullptr) {
			if (const std::optional<std::uint64_t> length = source->KnownFrames()) {
				SkipFrames(*length, outFrames);
				return outFrames;
			}
		}
		for (std::size_t i = 0; i < outFrames;) {
			if (!EnsureFrame(position) && !(looping && RestartLoop())) {
				finished = true;
				if (store) std::fill(out + 2 * i, out + 2 * outFrames, 0.0f);
				return i;
			}
			if (out != nullptr) {
				// The frames held from here on, a run at a time.
				const std::size_t run = MixRun(out + 2 * i, outFrames - i, store);
				if (run > 0) {
					i += run;
					continue;
				}
				if (store) {
					out[2 * i] = 0.0f;
					out[2 * i + 1] = 0.0f;
				}
				AddFrame(out + 2 * i);
			}
			const std::uint64_t sum = static_cast<std::uint64_t>(fraction) + (step & 0xFFFFFFFFu);
			position += (step >> 32) + (sum >> 32);
			fraction = static_cast<std::uint32_t>(sum);
			++i;
		}
		return outFrames;
	}

	static constexpr std::uint64_t SameRateStep = std::uint64_t { 1 } << 32;

	// Mixes up to `count` frames from the frames held, as AddFrame and the position's
	// step would one by one, and moves the position on; 0 where the next frame needed
	// is not held yet.
	std::size_t MixRun(float *out, std::size_t count, bool store)
	{
		const auto at = static_cast<std::size_t>(position - firstFrame);
		if (step == SameRateStep && fraction == 0) {
			// At the output's rate on a whole frame the frames add as they are.
			const std::size_t run = std::min(count, frameCount - at);
			if (store)
				StoreRun(out, frames.data() + 2 * at, run);
			else
				AddRun(out, frames.data() + 2 * at, run);
			position += run;
			return run;
		}
		// Resampled: each output frame reads the frame at the position and, between
		// frames, the next one; the run ends before a frame not held.
		std::size_t run = 0;
		std::uint64_t pos = position;
		std::uint32_t frac = fraction;
		const std::uint64_t held = firstFrame + frameCount;
		const float *data = frames.data();
		while (run < count && pos + (frac != 0 ? 1 : 0) < held) {
			const auto k = static_cast<std::size_t>(pos - firstFrame);
			float left = data[2 * k];
			float right = data[2 * k + 1];
			if (frac != 0) {
				const float t = static_cast<float>(frac) / 4294967296.0f;
				left += (data[2 * k + 2] - left) * t;
				right += (data[2 * k + 3] - right) * t;
			}
			if (store) {
				out[2 * run] = left * gain.left;
				out[2 * run + 1] = right * gain.right;
			} else {
				out[2 * run] += left * gain.left;
				out[2 * run + 1] += right * gain.right;
			}
			const std::uint64_t sum = static_cast<std::uint64_t>(frac) + (step & 0xFFFFFFFFu);
			pos += (step >> 32) + (sum >> 32);
			frac = static_cast<std::uint32_t>(sum);
			++run;
		}
		position = pos;
		fraction = frac;
		return run;
	}

	void AddRun(float *__restrict out, const float *__restrict from, std::size_t count) const
	{
		const float l = gain.left;
		const float r = gain.right;
		for (std::size_t k = 0; k < count; ++k) {
			out[2 * k] += from[2 * k] * l;
			out[2 * k + 1] += from[2 * k + 1] * r;
		}
	}

	void StoreRun(float *__restrict out, const float *__restrict from, std::size_t count) const
	{
		const float l = gain.left;
		const float r = gain.right;
		for (std::size_t k = 0; k < count; ++k) {
			out[2 * k] = from[2 * k] * l;
			out[2 * k + 1] = from[2 * k + 1] * r;
		}
	}

	// Adds the frame at the position (interpolated towards the next one) to out[0..1].
	void AddFrame(float *out)
	{
		const std::size_t at = static_cast<std::size_t>(position - firstFrame);
		const float aLeft = frames[2 * at];
		const float aRight = frames[2 * at + 1];
		float left = aLeft;
		float right = aRight;
		if (fraction != 0 && EnsureFrame(position + 1)) {
			const std::size_t next = static_cast<std::size_t>(position + 1 - firstFrame);
			const float t = static_cast<float>(fraction) / 4294967296.0f;
			left += (frames[2 * next] - aLeft) * t;
			right += (frames[2 * next + 1] - aRight) * t;
		}
		out[0] += left * gain.left;
		out[1] += right * gain.right;
	}
};

AudioMixer::AudioMixer(int outputRate) : output_ { outputRate, 2, 16 } {}

AudioMixer::~AudioMixer() = default;

AudioMixer::Voice *AudioMixer::Find(VoiceId voice) const
{
	const auto it = voices_.find(voice);
	return it == voices_.end() ? nullptr : it->second.get();
}

VoiceId AudioMixer::Start(std::shared_ptr<PcmSource> source, const VoiceSettings &settings)
{
	if (!source || voices_.size() >= MaxVoices)
		return NoVoice;
	const PcmFormat format = source->Format();
	if (!format.Playable())
		return NoVoice;
	if (settings.startFrame != 0 && !source->Seek(settings.startFrame))
		return NoVoice;
	if (settings.startFrame == 0)
		source->Seek(0);
	auto voice = std::make_unique<Voice>();
	voice->id = nextId_++;
	if (nextId_ == NoVoice)
		nextId_ = 1;
	voice->source = std::move(source);
	voice->format = format;
	voice->volume = settings.volume;
	voice->pan = settings.pan;
	voice->looping = settings.looping;
	voice->gain = GainForVolumeAndPan(settings.volume, settings.pan);
	voice->step = (static_cast<std::uint64_t>(format.sampleRate) << 32) / static_cast<std::uint64_t>(output_.sampleRate);
	voice->ResetWindow(settings.startFrame);
	const VoiceId id = voice->id;
	voices_.emplace(id, std::move(voice));
	return id;
}

void AudioMixer::Stop(VoiceId voice) { voices_.erase(voice); }

void AudioMixer::StopAll() { voices_.clear(); }

bool AudioMixer::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

void AudioMixer::SetVolume(VoiceId voice, std::int32_t volume)
{
	if (Voice *v = Find(voice)) v->Retune(volume, v->pan);
}

void AudioMixer::SetPan(VoiceId voice, std::int32_t pan)
{
	if (Voice *v = Find(voice)) v->Retune(v->volume, pan);
}

void AudioMixer::SetLooping(VoiceId voice, bool looping)
{
	if (Voice *v = Find(voice))
		v->looping = looping;
}

void AudioMixer::SetPosition(VoiceId voice, std::uint64_t frame)
{
	Voice *v = Find(voice);
	if (v == nullptr)
		return;
	if (!v->source->Seek(frame)) {
		voices_.erase(voice);
		return;
	}
	v->ResetWindow(frame);
}

std::optional<VoiceState> AudioMixer::State(VoiceId voice) const
{
	const Voice *v = Find(voice);
	if (v == nullptr)
		return std::nullopt;
	return VoiceState { v->volume, v->pan, v->looping, v->position, v->format };
}

void AudioMixer::SetMasterGain(float gain) { master_ = std::clamp(gain, 0.0f, 1.0f); }

void AudioMixer::Advance(std::size_t frames)
{
	for (auto it = voices_.begin(); it != voices_.end();) {
		Voice &voice = *it->second;
		voice.MixInto(nullptr, frames);
		it = voice.finished ? voices_.erase(it) : std::next(it);
	}
}

void AudioMixer::Mix(std::span<std::int16_t> out)
{
	const std::size_t frames = out.size() / 2;
	if (out.size() % 2 != 0)
		out.back() = 0;
	if (voices_.empty()) {
		std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(frames * 2), std::int16_t { 0 });
		return;
	}
	// The first voice writes the accumulator and clears what it leaves; the others add.
	if (accumulator_.size() < frames * 2) accumulator_.resize(frames * 2);
	float *const sum = accumulator_.data();
	bool first = true;
	for (auto it = voices_.begin(); it != voices_.end();) {
		Voice &voice = *it->second;
		voice.MixInto(sum, frames, first);
		first = false;
		it = voice.finished ? voices_.erase(it) : std::next(it);
	}
	const float master = master_;
	std::int16_t *const to = out.data();
	const std::size_t count = frames * 2;
	std::size_t i = 0;
	// Blocks of a fixed size, which the compiler vectorises; then the rest.
	constexpr std::size_t block = 16;
	for (; i + block <= count; i += block)
		for (std::size_t k = 0; k < block; ++k)
			to[i + k] = OutputSample(sum[i + k] * master);
	for (; i < count; ++i)
		to[i] = OutputSample(sum[i] * master);
}

} // namespace orvel::platform
