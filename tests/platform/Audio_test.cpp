// The mixer on the silent device: format conversion, volume and pan, resampling,
// ends and loops, positions, and the clock-driven bookkeeping.
#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Clock.h"

namespace orvel::platform {
namespace {

// 16-bit PCM from sample values (interleaved when stereo).
std::shared_ptr<PcmBuffer> Pcm16(int rate, int channels, const std::vector<int> &samples)
{
	auto buffer = std::make_shared<PcmBuffer>();
	buffer->format = { rate, channels, 16 };
	for (int s : samples) {
		// Low byte first, as 16-bit PCM is stored: -1000 is 0xFC18 and becomes 18 FC.
		buffer->bytes.push_back(static_cast<std::uint8_t>(s & 0xFF));
		buffer->bytes.push_back(static_cast<std::uint8_t>((s >> 8) & 0xFF));
	}
	return buffer;
}

// A constant mono signal of `frames` frames at 44,100 Hz.
std::shared_ptr<PcmBuffer> Constant(int value, int frames) { return Pcm16(44100, 1, std::vector<int>(frames, value)); }

// Asks the device for this many stereo frames. The samples are interleaved, so frame k has its
// left sample at out[2 * k] and its right one at out[2 * k + 1]. Each call moves the voices on.
std::vector<std::int16_t> Render(SilentAudioDevice &device, std::size_t frames)
{
	std::vector<std::int16_t> out(frames * 2);
	device.Render(out);
	return out;
}

TEST(AudioMixerTest, EveryInputFormatBecomes16BitStereo)
{
	struct Case {
		const char *name;
		PcmFormat format;
		std::vector<std::uint8_t> bytes;
		std::int16_t left, right;
	};
	// 8-bit samples are unsigned with silence at 0x80, and are scaled by 256: 0xFF is 127 steps
	// above the middle and gives 32512, 0x00 gives -32768. 16-bit samples pass unchanged. A mono
	// sample goes to both sides at full level.
	const Case cases[] = {
		{ "8-bit mono, unsigned", { 44100, 1, 8 }, { 0xFF }, 127 * 256, 127 * 256 },
		{ "8-bit mono silence", { 44100, 1, 8 }, { 0x80 }, 0, 0 },
		{ "8-bit stereo", { 44100, 2, 8 }, { 0x00, 0xC0 }, -128 * 256, 64 * 256 },
		{ "16-bit mono", { 44100, 1, 16 }, { 0xE8, 0x03 }, 1000, 1000 },
		{ "16-bit stereo, little-endian signed", { 44100, 2, 16 }, { 0x18, 0xFC, 0xFF, 0x7F }, -1000, 32767 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SilentAudioDevice device;
		auto buffer = std::make_shared<PcmBuffer>(PcmBuffer { c.format, c.bytes });
		ASSERT_NE(device.Play(buffer), NoVoice);
		// One frame more than the data holds, to see that the output falls silent instead of
		// repeating the last sample.
		const auto out = Render(device, 2);
		EXPECT_EQ(out[0], c.left);
		EXPECT_EQ(out[1], c.right);
		EXPECT_EQ(out[2], 0) << "one frame of data, then silence";
	}
}

TEST(AudioMixerTest, VolumeAndPanFollowTheDecibelLaw)
{
	struct Case {
		std::int32_t volume, pan;
		float left, right;
	};
	// Volume and pan are in hundredths of a decibel and the gain is 10^(value / 2000): -2000 gives
	// 0.1. Pan only lowers the opposite side and adds to the volume, so -600 with pan -600 makes
	// the right side -1200, or 0.2512, and leaves the left at 0.5012. Values above full volume
	// count as full, and values below the silent limit give zero.
	const Case cases[] = {
		{ 0, 0, 1.0f, 1.0f },
		{ -2000, 0, 0.1f, 0.1f },       // -20 dB
		{ -600, -600, 0.5012f, 0.2512f }, // pan left turns the right side down by 6 dB more
		{ 0, 2000, 0.1f, 1.0f },
		{ 0, PanLeft, 1.0f, 0.0f },
		{ 0, PanRight, 0.0f, 1.0f },
		{ VolumeSilent, 0, 0.0f, 0.0f },
		{ -20000, 0, 0.0f, 0.0f },
		{ 500, 0, 1.0f, 1.0f }, // no gain above full
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.volume << "," << c.pan);
		const StereoGain gain = GainForVolumeAndPan(c.volume, c.pan);
		EXPECT_NEAR(gain.left, c.left, 0.0001f);
		EXPECT_NEAR(gain.right, c.right, 0.0001f);

		// The formula alone is not enough; the same gains must also come out of a voice that is
		// mixed.
		SilentAudioDevice device;
		device.Play(Constant(10000, 4), { c.volume, c.pan });
		const auto out = Render(device, 1);
		// The output is a whole number, so it may be off by up to one from the exact product.
		EXPECT_NEAR(out[0], 10000 * c.left, 1.0);
		EXPECT_NEAR(out[1], 10000 * c.right, 1.0);
	}
}

// A focused window nudges a stream's volume back and forth every frame; a setting met
// again must sound as it did, whichever of volume and pan changed in between.
TEST(AudioMixerTest, SettingsChangedBackAndForthKeepTheirLevels)
{
	struct Step {
		bool pan; // false: the volume is set
		std::int32_t value;
	};
	const Step steps[] = {
		{ false, -1999 }, { false, -2000 }, { false, -1999 }, { false, -2000 },
		{ true, -600 }, { false, -1999 }, { false, -2000 }, { true, 0 },
		{ false, -2000 }, { false, VolumeSilent }, { false, -1999 }, { false, VolumeSilent },
	};
	SilentAudioDevice device;
	// Every sample has the same value, so the output depends on the gain alone and not on the
	// position reached. The twelve steps mix one frame each.
	const VoiceId voice = device.Play(Pcm16(44100, 1, std::vector<int>(64, 10000)), { -2000, 0, true });
	// Copies of what the voice should hold. Each step sets only one of the two, so the expected
	// gain must combine it with the last value of the other.
	std::int32_t volume = -2000, pan = 0;
	for (std::size_t i = 0; i < std::size(steps); ++i) {
		SCOPED_TRACE(testing::Message() << "step " << i);
		(steps[i].pan ? pan : volume) = steps[i].value;
		if (steps[i].pan)
			device.SetPan(voice, pan);
		else
			device.SetVolume(voice, volume);
		const StereoGain gain = GainForVolumeAndPan(volume, pan);
		const auto out = Render(device, 1);
		EXPECT_NEAR(out[0], 10000 * gain.left, 1.0);
		EXPECT_NEAR(out[1], 10000 * gain.right, 1.0);
	}
}

TEST(AudioMixerTest, VoicesAddUpAndClipAtTheLimits)
{
	SilentAudioDevice device;
	device.Play(Pcm16(44100, 1, { 20000, -20000, 1000 }));
	device.Play(Pcm16(44100, 1, { 20000, -20000, 2000 }));
	const auto out = Render(device, 3);
	// 20000 + 20000 is clipped to 32767 and the negative sum to -32768, where a 16-bit sum would
	// wrap round and change sign. The third frame, 1000 + 2000, is within range and stays exact.
	EXPECT_EQ(out[0], 32767);
	EXPECT_EQ(out[2], -32768);
	EXPECT_EQ(out[4], 3000);

	// The first two voices have used up their three frames, so only the new one is heard: 3000 *
	// 0.5 is 1500.
	device.SetMasterVolume(0.5f);
	device.Play(Constant(3000, 2));
	EXPECT_EQ(Render(device, 1)[0], 1500);
	// The master volume can only turn the sound down; a setting above 1 is held at 1.
	device.SetMasterVolume(7.0f);
	EXPECT_FLOAT_EQ(device.MasterVolume(), 1.0f);
}

TEST(AudioMixerTest, HalvesRoundAwayFromZero)
{
	struct Case {
		int sample;
		std::int16_t out; // at half the master volume
	};
	// At half volume the odd samples land exactly between two integers: 1 becomes 0.5 and goes to
	// 1, -3 becomes -1.5 and goes to -2. Rounding towards zero or to even would fail some rows.
	// 32767 gives 16383.5 and so 16384, the same as -32768 with the sign turned.
	const Case cases[] = { { 1, 1 }, { -1, -1 }, { 3, 2 }, { -3, -2 }, { 5, 3 }, { -5, -3 }, { 2, 1 }, { 0, 0 },
		{ 32767, 16384 }, { -32768, -16384 }, { -32767, -16384 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.sample);
		SilentAudioDevice device;
		device.SetMasterVolume(0.5f);
		device.Play(Constant(c.sample, 1));
		EXPECT_EQ(Render(device, 1)[0], c.out);
	}
}

// A voice at the output's rate is mixed in runs over the frames read so far: every frame
// once, across the reads of a long sound, uneven mixes and loops.
TEST(AudioMixerTest, SameRateVoicesMixEveryFrameAcrossReadsAndLoops)
{
	struct Case {
		const char *what;
		int frames;
		bool looping;
		std::vector<std::size_t> mixes;
	};
	// The lengths are taken from the mixer's own read size, so the case still crosses two reads if
	// that size changes.
	constexpr int read = static_cast<int>(AudioMixer::ReadFrames);
	const Case cases[] = {
		{ "longer than two reads", 2 * read + 452, false, { 700, 4 * 1024 + 300, 600, 4 * 1024, 100 } },
		{ "looped", 300, true, { 250, 400, 1 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// Neighbouring frames differ by one, so a frame that is skipped, repeated or read twice at
		// a boundary gives a wrong value from there on.
		std::vector<int> ramp(static_cast<std::size_t>(c.frames));
		for (std::size_t k = 0; k < ramp.size(); ++k)
			ramp[k] = static_cast<int>(k) - 1000;
		SilentAudioDevice device;
		VoiceSettings settings;
		settings.looping = c.looping;
		ASSERT_NE(device.Play(Pcm16(44100, 1, ramp), settings), NoVoice);
		// Runs on across the mixes, since the voice must resume where the previous mix stopped.
		std::size_t at = 0;
		for (const std::size_t n : c.mixes) {
			const auto out = Render(device, n);
			for (std::size_t k = 0; k < n; ++k, ++at) {
				// A looped voice wraps: 651 frames of a 300-frame sound are two passes and 51
				// frames. A plain one gives zeros after its last frame.
				const int want = c.looping ? ramp[at % ramp.size()] : (at < ramp.size() ? ramp[at] : 0);
				ASSERT_EQ(out[2 * k], want) << "frame " << at;
				ASSERT_EQ(out[2 * k + 1], want) << "frame " << at;
			}
		}
	}
}

TEST(AudioMixerTest, OtherRatesAreResampledLinearly)
{
	// A ramp at half the output rate: every second output frame falls between two
	// input frames, and the clip lasts twice as many output frames. It is long enough
	// to be read in several pieces, and mixed in pieces that end between two frames.
	const int frames = 2 * static_cast<int>(AudioMixer::ReadFrames) + 700;
	std::vector<int> ramp;
	// At half the output rate, output frame j lies at input j / 2, whose value is 2 * (j / 2), so
	// the expected sample is simply j. Frame 3 lies halfway between the inputs 2 and 4 and gives
	// 3.
	for (int i = 0; i < frames; ++i)
		ramp.push_back(i * 2);
	SilentAudioDevice device;
	const VoiceId voice = device.Play(Pcm16(22050, 1, ramp));
	std::vector<std::int16_t> out;
	for (const int piece : { 1, 2048, 4097, 2 * frames }) {
		// The last piece is shortened to stop at output frame 2 * frames - 2. From there on no
		// second input frame is left to interpolate with.
		const auto part = Render(device, static_cast<std::size_t>(std::min(piece, 2 * frames - 2 - static_cast<int>(out.size() / 2))));
		out.insert(out.end(), part.begin(), part.end());
	}
	ASSERT_EQ(out.size(), static_cast<std::size_t>(2 * (2 * frames - 2)));
	for (int j = 0; j < 2 * frames - 2; ++j)
		ASSERT_EQ(out[2 * j], j) << "frame " << j;
	// Two output frames use up one input frame, so the position is now the last input frame and
	// the voice is still alive. Four more output frames take it past the end.
	EXPECT_EQ(device.State(voice)->position, static_cast<std::uint64_t>(frames - 1));
	Render(device, 4);
	EXPECT_FALSE(device.IsPlaying(voice));

	// Twice the output rate skips every other input frame.
	const VoiceId fast = device.Play(Pcm16(88200, 1, ramp));
	const auto fastOut = Render(device, 10);
	// Each output frame moves two input frames on and the ramp rises by 2 per frame, hence 4 per
	// output frame; ten of them leave the position at 20.
	for (int j = 0; j < 10; ++j)
		EXPECT_EQ(fastOut[2 * j], j * 4);
	EXPECT_EQ(device.State(fast)->position, 20u);
}

// Resampled voices are mixed in runs over the frames held; where a mix ends, a read
// ends or a loop restarts, the run must carry the position and its fraction on exactly.
TEST(AudioMixerTest, ResampledRunsDoNotDependOnWhereMixesEnd)
{
	struct Case {
		const char *what;
		int rate;
		int channels;
		VoiceSettings settings;
	};
	const Case cases[] = {
		{ "11,025 Hz stereo, panned", 11025, 2, { -600, 2500, false } },
		{ "32,000 Hz mono, looped", 32000, 1, { -1200, 0, true } },
		{ "48,000 Hz stereo, looped", 48000, 2, { VolumeFull, -4000, true } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		std::vector<int> wave;
		// A little longer than one read, so a read ends inside the sound. The looped cases also
		// restart within the frames mixed here.
		for (int i = 0; i < (static_cast<int>(AudioMixer::ReadFrames) + 333) * c.channels; ++i)
			wave.push_back(static_cast<int>(9000 * std::sin(i * 0.0137)) + (i % 7) * 31);
		const auto pcm = Pcm16(c.rate, c.channels, wave);
		constexpr std::size_t total = 3 * AudioMixer::ReadFrames;
		// Both mixers get the same voices and settings. One mixes everything at once and the other
		// in many pieces, so any difference comes from where the pieces end.
		AudioMixer whole, pieces;
		whole.Start(std::make_shared<PcmBufferSource>(pcm), c.settings);
		pieces.Start(std::make_shared<PcmBufferSource>(pcm), c.settings);
		// A second voice, so the first one's written frames are added to as well.
		whole.Start(std::make_shared<PcmBufferSource>(Constant(-77, 5000)), {});
		pieces.Start(std::make_shared<PcmBufferSource>(Constant(-77, 5000)), {});
		std::vector<std::int16_t> expected(2 * total);
		whole.Mix(expected);
		std::vector<std::int16_t> got;
		// Sizes run 1, 4, 13, 40, 121 and so on, which puts the ends at uneven positions; the last
		// is cut to the frames still missing.
		for (std::size_t n = 1; got.size() < 2 * total; n = n * 3 + 1) {
			std::vector<std::int16_t> part(2 * std::min(n, total - got.size() / 2));
			pieces.Mix(part);
			got.insert(got.end(), part.begin(), part.end());
		}
		// Compared for exact equality: a rounding error carried from one piece to the next is not
		// allowed either.
		EXPECT_EQ(got, expected);
	}
}

TEST(AudioMixerTest, VoicesEndLoopAndStopLooping)
{
	SilentAudioDevice device;
	const VoiceId once = device.Play(Constant(100, 100));
	const VoiceId looped = device.Play(Constant(100, 100), { VolumeFull, 0, true });
	Render(device, 64);
	EXPECT_TRUE(device.IsPlaying(once));
	EXPECT_EQ(device.State(once)->position, 64u);
	auto out = Render(device, 64);
	EXPECT_FALSE(device.IsPlaying(once));
	// 64 frames were mixed before, so frame 35 here is frame 99, the last of the first voice, and
	// frame 36 is already beyond it.
	EXPECT_EQ(out[2 * 35], 200) << "both voices while the first lasts";
	EXPECT_EQ(out[2 * 36], 100) << "the looped voice alone after it";
	// 64 + 64 + 122 makes 250 frames, two whole passes and 50.
	Render(device, 122);
	EXPECT_EQ(device.State(looped)->position, 50u) << "250 frames into a 100-frame loop";
	EXPECT_TRUE(device.State(looped)->looping);

	// Clearing the flag does not cut the voice off. From position 50, 49 frames leave one still to
	// play, and the next two take it past the end.
	device.SetLooping(looped, false);
	Render(device, 49);
	EXPECT_TRUE(device.IsPlaying(looped));
	Render(device, 2);
	EXPECT_FALSE(device.IsPlaying(looped)) << "ends at the end of its current pass";
	EXPECT_EQ(device.PlayingCount(), 0u);
}

TEST(AudioMixerTest, PositionsMoveAndStaleHandlesAreIgnored)
{
	SilentAudioDevice device;
	std::vector<int> ramp;
	for (int i = 0; i < 50; ++i)
		ramp.push_back(i);
	// The fourth setting is the start frame. The ramp's value equals its frame number, so each
	// sample tells which frame was read.
	const VoiceId voice = device.Play(Pcm16(44100, 1, ramp), { VolumeFull, 0, false, 10 });
	EXPECT_EQ(Render(device, 1)[0], 10) << "starts at the asked frame";
	device.SetPosition(voice, 40);
	EXPECT_EQ(device.State(voice)->position, 40u);
	EXPECT_EQ(Render(device, 1)[0], 40);
	device.SetPosition(voice, 51);
	EXPECT_FALSE(device.IsPlaying(voice)) << "a frame past the end ends the voice";

	// Started after the first voice has ended, so this voice could take over its place. Calls with
	// the old handle must not reach it, which is why the new handle has to differ.
	const VoiceId other = device.Play(Constant(5, 10));
	device.Stop(voice);
	device.SetVolume(voice, VolumeSilent);
	device.SetPosition(voice, 0);
	// The state is empty once a voice is gone, so callers must check it before reading from it.
	EXPECT_FALSE(device.State(voice).has_value());
	EXPECT_TRUE(device.IsPlaying(other));
	EXPECT_NE(other, voice);
	device.StopAll();
	EXPECT_FALSE(device.IsPlaying(other));
	EXPECT_EQ(Render(device, 1)[0], 0);
}

TEST(AudioMixerTest, UnplayableDataIsRefused)
{
	SilentAudioDevice device;
	// One fault in each format: three channels, 24 bits, a rate of zero and a rate far too high.
	const PcmFormat bad[] = { { 44100, 3, 16 }, { 44100, 2, 24 }, { 0, 1, 16 }, { 500000, 1, 8 } };
	for (const PcmFormat &format : bad)
		EXPECT_EQ(device.Play(std::make_shared<PcmBuffer>(PcmBuffer { format, { 0, 0, 0, 0 } })), NoVoice);
	// The null pointer is given its type so that the call is made with a buffer and not with a
	// stream.
	EXPECT_EQ(device.Play(std::shared_ptr<const PcmBuffer>()), NoVoice);
	EXPECT_EQ(device.Play(Constant(1, 4), { VolumeFull, 0, false, 5 }), NoVoice) << "start past the end";

	// The limit must still be reachable after the refusals above, so a refused sound may not
	// occupy a voice.
	for (std::size_t i = 0; i < AudioMixer::MaxVoices; ++i)
		ASSERT_NE(device.Play(Constant(1, 4)), NoVoice);
	EXPECT_EQ(device.Play(Constant(1, 4)), NoVoice);
}

// A stream that hands out its bytes a few at a time, cutting frames in two.
class TricklingStream final : public PcmSource {
public:
	explicit TricklingStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
	PcmFormat Format() const override { return { 44100, 2, 16 }; }
	std::size_t Read(std::span<std::uint8_t> out) override
	{
		// Three bytes are less than a four-byte stereo frame, so the reads keep ending inside a
		// frame. At the end of the data this gives 0, which tells the mixer that the stream is
		// over.
		const std::size_t n = std::min<std::size_t>({ 3, out.size(), bytes_.size() - at_ });
		std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), n, out.begin());
		at_ += n;
		return n;
	}
	bool Seek(std::uint64_t frame) override
	{
		// A frame is four bytes, two channels of two. Seeking exactly to the end is accepted, and
		// the next read then returns 0.
		at_ = static_cast<std::size_t>(frame) * 4;
		return at_ <= bytes_.size();
	}

private:
	std::vector<std::uint8_t> bytes_;
	std::size_t at_ = 0;
};

TEST(AudioMixerTest, StreamsMayDeliverPartialFrames)
{
	// Sixteen bytes arrive as five reads of three and one of one. The large last pair would show
	// bytes joined in the wrong order.
	const auto pcm = Pcm16(44100, 2, { 1, -1, 2, -2, 3, -3, 30000, -30000 });
	SilentAudioDevice device;
	const VoiceId voice = device.Play(std::make_shared<TricklingStream>(pcm->bytes));
	// One frame more than the stream holds, so the mixer meets the end and drops the voice.
	const auto out = Render(device, 5);
	EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 8),
	    (std::vector<std::int16_t> { 1, -1, 2, -2, 3, -3, 30000, -30000 }));
	EXPECT_FALSE(device.IsPlaying(voice));
}

TEST(AudioMixerTest, AdvanceMovesVoicesOnAsMixDoes)
{
	std::vector<int> ramp;
	for (int i = 0; i < 3000; ++i)
		ramp.push_back(i);
	struct Case {
		const char *name;
		std::shared_ptr<PcmBuffer> pcm;
		VoiceSettings settings;
	};
	// Advance must move a voice exactly as Mix does while producing no samples. The cases cover
	// loops, both directions of resampling and a later start, where an error in the fraction or in
	// the wrap would build up.
	const Case cases[] = {
		{ "plain", Pcm16(44100, 1, ramp), {} },
		{ "looped", Pcm16(44100, 1, ramp), { VolumeFull, 0, true } },
		{ "half rate", Pcm16(22050, 1, ramp), {} },
		{ "double rate, looped", Pcm16(88200, 2, ramp), { VolumeFull, 0, true } },
		{ "from a later frame", Pcm16(32000, 1, ramp), { VolumeFull, 0, false, 700 } },
	};
	// A source whose length the mixer learns only by reading it to its end.
	struct LengthUnknown final : PcmSource {
		explicit LengthUnknown(std::shared_ptr<PcmBuffer> pcm) : inner(std::move(pcm)) {}
		// The wrapper passes on the format, reads and seeks and nothing more, so the length that
		// the inner buffer knows does not get through.
		PcmFormat Format() const override { return inner.Format(); }
		std::size_t Read(std::span<std::uint8_t> out) override { return inner.Read(out); }
		bool Seek(std::uint64_t frame) override { return inner.Seek(frame); }
		PcmBufferSource inner;
	};
	for (const Case &c : cases) {
		for (const bool lengthKnown : { true, false }) {
			SCOPED_TRACE(std::string(c.name) + (lengthKnown ? ", length known" : ", length unknown"));
			AudioMixer mixed, advanced;
			const VoiceId a = mixed.Start(std::make_shared<PcmBufferSource>(c.pcm), c.settings);
			std::shared_ptr<PcmSource> source = std::make_shared<PcmBufferSource>(c.pcm);
			if (!lengthKnown) source = std::make_shared<LengthUnknown>(c.pcm);
			const VoiceId b = advanced.Start(source, c.settings);
			// 10,874 frames in total, in uneven steps. The plain 3,000-frame voice ends during the
			// third step, while the looped ones wrap several times.
			for (std::size_t frames : { 1u, 1000u, 4096u, 777u, 5000u }) {
				std::vector<std::int16_t> out(frames * 2);
				mixed.Mix(out);
				advanced.Advance(frames);
				ASSERT_EQ(mixed.IsPlaying(a), advanced.IsPlaying(b));
				// A voice that has ended has no state to compare; that both ended in the same step
				// was checked just before.
				if (mixed.IsPlaying(a)) {
					EXPECT_EQ(mixed.State(a)->position, advanced.State(b)->position);
				}
			}
			// Heard again, the advanced voice goes on with the same samples.
			std::vector<std::int16_t> heard(2 * 1500), expected(2 * 1500);
			// Equal positions are reported in whole frames only. The samples also reveal a
			// difference in the fraction between two frames. Where both voices have ended, both
			// outputs are silent.
			mixed.Mix(expected);
			advanced.Mix(heard);
			EXPECT_EQ(heard, expected);
		}
	}
}

TEST(SilentAudioDeviceTest, VoicesMoveOnWithTheClock)
{
	FakeClock clock(1000);
	// The clock is shared by the whole program, so it is replaced before the device is made and
	// put back at the end. The inner block destroys the device while the fake clock is still
	// alive.
	SetClock(&clock);
	{
		SilentAudioDevice device;
		const VoiceId second = device.Play(Constant(1, 44100));
		const VoiceId looped = device.Play(Constant(1, 44100), { -500, 300, true });
		// Half a second is 22,050 frames at 44,100 Hz.
		clock.Advance(500);
		device.Update();
		EXPECT_EQ(device.State(second)->position, 22050u);
		// 1,000 updates of 44.1 frames make 44,100. Dropping the fraction each time would give
		// only 44,000 and leave the looped voice 100 frames short.
		for (int i = 0; i < 1000; ++i) {
			clock.Advance(1); // 44.1 frames each: the fractions must add up
			device.Update();
		}
		EXPECT_FALSE(device.IsPlaying(second)) << "1.5 s into a 1 s clip";
		const auto state = device.State(looped);
		ASSERT_TRUE(state.has_value());
		// 66,150 frames in all, less one pass of 44,100, leaves 22,050.
		EXPECT_EQ(state->position, 22050u);
		EXPECT_EQ(state->volume, -500);
		EXPECT_EQ(state->pan, 300);
		EXPECT_TRUE(device.IsSilent());
	}
	// Must be done before the test returns, since the fake clock is a local and other tests would
	// be left with a dangling pointer.
	SetClock(nullptr);
}

} // namespace
} // namespace orvel::platform
