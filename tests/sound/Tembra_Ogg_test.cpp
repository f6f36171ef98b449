// Ogg Vorbis clips decoded from memory: format, length, replay from the start, seeks
// and clips that are not Ogg Vorbis.
#include "sound/Tembra_Ogg.h"

#include <gtest/gtest.h>

#include <cmath>

#include "OggClip.h"
#include "SoundModuleFixture.h"

namespace orvel {
namespace {

// Encodes sine tones to Ogg Vorbis in memory, decodes them through the stream class and compares
// the result with the tone that went in. Vorbis is lossy, so lengths are compared exactly but the
// sound itself by loudness and by zero crossings. Other tests feed it foreign, cut and damaged
// bytes, and the last one drives the memory callbacks directly, without opening a clip.
std::vector<std::int16_t> DecodeAll(TOggStream &stream) { return test::ReadAllSamples(stream); }

// Measures pitch by counting how often the first channel crosses zero; the step of one frame skips
// the other channels. A 440 Hz tone crosses twice per cycle, so half a second gives about 440
// changes.
int SignChanges(std::span<const std::int16_t> samples, int channels)
{
	int changes = 0;
	for (std::size_t i = static_cast<std::size_t>(channels); i < samples.size(); i += static_cast<std::size_t>(channels))
		changes += (samples[i] >= 0) != (samples[i - static_cast<std::size_t>(channels)] >= 0);
	return changes;
}

// Root mean square, used as loudness. An empty span would divide zero by zero and give NaN, so
// callers pass samples.
double Rms(std::span<const std::int16_t> samples)
{
	double sum = 0;
	for (std::int16_t s : samples)
		sum += static_cast<double>(s) * s;
	return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(OggStreamTest, DecodesARealClipBackToItsToneAndLength)
{
	struct Case {
		int channels, rate, frames;
		double frequency;
	};
	const Case cases[] = { { 1, 22050, 11025, 440 }, { 2, 44100, 20000, 1000 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.channels);
		const auto tone = test::SineSamples(c.frequency, c.rate, c.frames, c.channels);
		TOggMemStream ogg(test::EncodeOggVorbis(tone, c.channels, c.rate));
		ASSERT_TRUE(ogg.Open()) << ogg.Error();
		EXPECT_EQ(ogg.Format(), (platform::PcmFormat { c.rate, c.channels, 16 }));
		// Size is in bytes of decoded 16-bit sound: 20,000 stereo frames give 80,000.
		EXPECT_EQ(ogg.Size(), static_cast<std::uint64_t>(c.frames) * static_cast<std::uint64_t>(c.channels) * 2);

		const auto decoded = DecodeAll(ogg);
		ASSERT_EQ(decoded.size(), tone.size());
		// Lossy, but the same tone: its loudness and its pitch.
		EXPECT_NEAR(Rms(decoded), Rms(tone), Rms(tone) * 0.1);
		EXPECT_NEAR(SignChanges(decoded, c.channels), SignChanges(tone, c.channels), 6);

		// A seek to 0 after the clip has played restarts from its first sample.
		ASSERT_TRUE(ogg.Seek(0));
		const auto again = DecodeAll(ogg);
		EXPECT_EQ(again, decoded);

		// Seek takes frames while the decoded size counts samples of all channels. For the mono
		// clip 11025 / 2 rounds down to 5512, leaving 5513 samples.
		ASSERT_TRUE(ogg.Seek(static_cast<std::uint64_t>(c.frames / 2)));
		EXPECT_EQ(DecodeAll(ogg).size(), tone.size() - static_cast<std::size_t>(c.frames / 2 * c.channels));
		// The end itself is a valid target with nothing left to read; one frame beyond it is
		// refused.
		EXPECT_TRUE(ogg.Seek(static_cast<std::uint64_t>(c.frames)));
		EXPECT_TRUE(DecodeAll(ogg).empty());
		EXPECT_FALSE(ogg.Seek(static_cast<std::uint64_t>(c.frames) + 1));
	}
}

TEST(OggStreamTest, RefusesDataThatIsNotOggVorbisAndASecondOpen)
{
	const auto tone = test::SineSamples(440, 8000, 4000, 1);
	const std::string clip = test::EncodeOggVorbis(tone, 1, 8000);
	struct Case {
		const char *what;
		std::string bytes;
	};
	const Case cases[] = {
		{ "empty", "" },
		{ "a wave file", test::PcmWaveFile(1, 8000, tone) },
		{ "cut inside the headers", clip.substr(0, 60) },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		TOggMemStream ogg(c.bytes);
		EXPECT_FALSE(ogg.Open());
		EXPECT_EQ(ogg.Error(), "Open ogg file failed !");
		EXPECT_EQ(ogg.Size(), 0u);
		std::vector<std::uint8_t> out(64);
		// A stream that failed to open still answers Read, with no bytes.
		EXPECT_EQ(ogg.Read(out), 0u);
	}

	TOggMemStream ogg(clip);
	ASSERT_TRUE(ogg.Open());
	EXPECT_FALSE(ogg.Open());
	EXPECT_EQ(ogg.Error(), "Stream has already been opened");
	ogg.Close();
	EXPECT_EQ(ogg.Size(), 0u);
	EXPECT_FALSE(ogg.Opened());
}

TEST(OggStreamTest, DamagedClipPlaysAtMostWhatItHolds)
{
	const auto tone = test::SineSamples(440, 8000, 16000, 1);
	const std::string clip = test::EncodeOggVorbis(tone, 1, 8000);
	std::string damaged = clip;
	// XOR with a nonzero value changes every one of the 200 bytes, from the middle of the clip on.
	for (std::size_t i = clip.size() / 2; i < clip.size() / 2 + 200; ++i)
		damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
	for (const std::string &bytes : { clip.substr(0, clip.size() / 2), damaged }) {
		TOggMemStream ogg(bytes);
		if (!ogg.Open())
			continue; // refused whole: the voice stays silent
		std::vector<std::int16_t> decoded;
		// DecodeAll stops at the first read that returns nothing. Further passes catch a stream
		// that would hand out more afterwards, and the sum must still stay below the full tone.
		for (int pass = 0; pass < 8; ++pass) {
			const auto more = DecodeAll(ogg);
			decoded.insert(decoded.end(), more.begin(), more.end());
		}
		EXPECT_LT(decoded.size(), tone.size());
	}
}

TEST(OggMemStreamTest, CallbacksStayInsideTheData)
{
	TOggMemStream mem(std::string("0123456789"));
	char buffer[16] = {};
	struct Case {
		std::int64_t offset;
		int whence;
		std::size_t expect;
	};
	// Each seek starts where the one before ended: 4, then 4 + 3 = 7, then 10 - 2 = 8. Targets
	// outside the ten bytes are clamped to 10 or 0, and the call still returns 0.
	const Case seeks[] = { { 4, SEEK_SET, 4 }, { 3, SEEK_CUR, 7 }, { -2, SEEK_END, 8 }, { 100, SEEK_SET, 10 },
		{ -100, SEEK_CUR, 0 }, { 5, 99, 0 } };
	for (const Case &c : seeks) {
		EXPECT_EQ(mem.SeekData(c.offset, c.whence), 0);
		EXPECT_EQ(mem.ReadPos(), c.expect);
	}
	mem.SeekData(6, SEEK_SET);
	EXPECT_EQ(mem.ReadData(buffer, 3, 5), 1u); // 4 bytes left: one whole item of 3
	// The odd byte after the whole item is consumed too, so the position reaches the end, not 9.
	EXPECT_EQ(mem.ReadPos(), 10u);
	EXPECT_EQ(mem.ReadData(buffer, 0, 5), 0u);
	mem.SetDataSize(4); // shrinks under the read position
	EXPECT_EQ(mem.DataSize(), 4u);
	// The position was 10 and is pulled back to the new end, so the next read finds nothing
	// instead of running past the data.
	EXPECT_EQ(mem.ReadPos(), 4u);
	EXPECT_EQ(mem.ReadData(buffer, 1, 16), 0u);
	mem.SeekData(1, SEEK_SET);
	EXPECT_EQ(mem.ReadData(buffer, 1, 16), 3u);
	EXPECT_EQ(std::string(buffer, 3), "123");
}

} // namespace
} // namespace orvel
