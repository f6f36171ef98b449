// Wave streams: RIFF parsing, PCM hand-out, ADPCM conversion, replays and seeks.
#include "sound/Kilpa_WaveStream.h"

#include <gtest/gtest.h>

#include "SoundModuleFixture.h"

namespace orvel {
namespace {

// Builds small wave files in memory, parses them and compares the format, size and bytes handed
// out with what went in. The header must be read before a stream has a size or samples, so
// ParsedWave does that first and most tests start from it; the header failures use the stream
// directly. PCM and unconverted formats are compared byte for byte, while Microsoft ADPCM is
// compared with the decoded samples its encoder supplies. The last test works one level higher, on
// a channel that opens streams by file name.
std::shared_ptr<TKilpa_WaveStream> ParsedWave(const std::string &bytes)
{
	auto wave = std::make_shared<TKilpa_WaveStream>(std::shared_ptr<ByteSource>(MakeMemorySource(bytes)));
	EXPECT_TRUE(wave->ReadHeader()) << wave->Error();
	return wave;
}

using test::ReadAllSamples;

// Chunks are skipped by exactly their size: after an odd-sized chunk written with its pad
// byte the next chunk is not found, so such a file has no samples; without the pad byte the
// next chunk follows at once.
TEST(WaveStreamTest, PcmAfterOtherChunksPlaysFromItsFirstSample)
{
	const auto samples = test::SineSamples(440, 22050, 300, 2);
	struct Case {
		const char *what;
		std::vector<test::WaveChunk> before;
		bool plays;
	};
	// In a chunk entry, -1 lets the real size stand and false leaves out the pad byte. After a
	// padded 3-byte "junk" the reader is one byte early and takes the pad byte and "dat" for the
	// next chunk's name. A second odd chunk does not bring it back into step, since the size it
	// reads there is wrong too.
	const Case cases[] = {
		{ "no extra chunk", {}, true },
		{ "LIST chunk", { { "LIST", std::string("INFOISFT\x05\0\0\0test\0\0", 18) } }, true },
		{ "odd-sized chunk, padded", { { "junk", "abc" } }, false },
		{ "two odd chunks, padded", { { "junk", "a" }, { "LIST", "INFOx" } }, false },
		{ "odd-sized chunk, unpadded", { { "junk", "abc", -1, false } }, true },
		{ "padded and unpadded odd chunks", { { "junk", "a" }, { "LIST", "INFOx", -1, false } }, false },
		{ "two odd chunks, unpadded", { { "junk", "a", -1, false }, { "LIST", "INFOx", -1, false } }, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		auto wave = ParsedWave(test::PcmWaveFile(2, 22050, samples, c.before));
		EXPECT_FALSE(wave->Converting());
		// The format is right even in the rows that lose their data, because the extra chunks
		// stand after the format chunk. Losing the data chunk is no header error; it only leaves a
		// size of 0.
		EXPECT_EQ(wave->Format(), (platform::PcmFormat { 22050, 2, 16 }));
		EXPECT_EQ(wave->Size(), c.plays ? samples.size() * 2 : 0u);
		EXPECT_EQ(ReadAllSamples(*wave), c.plays ? samples : std::vector<std::int16_t> {});
	}
}

// A PCM data chunk that ends inside a frame is handed out whole, its last part-frame too.
TEST(WaveStreamTest, PcmSizeIsTheDataChunksSize)
{
	const std::string bytes = "\x01\x02\x03\x04\x05";
	// Mono 16-bit takes 2 bytes a frame, so 5 bytes make 2 whole frames with one byte left over.
	// SampleCount rounds down, Size does not.
	const test::WaveChunk chunks[] = { { "fmt ", test::PcmFormatBody(1, 8000, 16) }, { "data", bytes, -1, false } };
	auto wave = ParsedWave(test::RiffWave(chunks));
	EXPECT_EQ(wave->Size(), 5u);
	EXPECT_EQ(wave->SampleCount(), 2u);
	std::vector<std::uint8_t> out(16);
	ASSERT_EQ(wave->Read(out), 5u);
	EXPECT_EQ(std::string(out.begin(), out.begin() + 5), bytes);
}

TEST(WaveStreamTest, BadHeadersFailWithTheirReason)
{
	const auto samples = test::SineSamples(440, 8000, 10, 1);
	std::string notRiff = test::PcmWaveFile(1, 8000, samples);
	notRiff[0] = 'X';
	const test::WaveChunk noFormat[] = { { "data", test::Pcm16Bytes(samples) } };
	const test::WaveChunk shortFormat[] = { { "fmt ", "\x01\0\x01\0" }, { "data", "ab" } };
	std::string zeroChannels = test::PcmWaveFile(1, 8000, samples);
	// Byte 22 is the low byte of the channel count: 12 bytes of RIFF header, 8 of chunk header and
	// 2 of format tag come before it. The high byte is already 0 for one channel.
	zeroChannels[22] = 0;
	struct Case {
		const char *what;
		std::string bytes;
	};
	const Case cases[] = {
		{ "not RIFF", notRiff },
		{ "no fmt chunk", test::RiffWave(noFormat) },
		{ "fmt chunk too short", test::RiffWave(shortFormat) },
		{ "no channels", zeroChannels },
		{ "cut inside the RIFF header", notRiff.substr(0, 6) },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		TKilpa_WaveStream wave(MakeMemorySource(c.bytes));
		EXPECT_FALSE(wave.ReadHeader());
		// These failures share one text, so the caller cannot tell them apart by it.
		EXPECT_EQ(wave.Error(), "Wave is invalid");
		EXPECT_EQ(wave.Size(), 0u);
	}

	TKilpa_WaveStream twice(MakeMemorySource(test::PcmWaveFile(1, 8000, samples)));
	EXPECT_TRUE(twice.ReadHeader());
	// A second header read is refused but leaves the first result in place, so the stream keeps
	// its size of 20 bytes.
	EXPECT_FALSE(twice.ReadHeader());
	EXPECT_EQ(twice.Error(), "Stream has already been opened");
	EXPECT_EQ(twice.Size(), samples.size() * 2);
}

TEST(WaveStreamTest, DataChunkClaimingMoreThanTheFileIsCutAtTheEnd)
{
	const auto samples = test::SineSamples(300, 8000, 50, 1);
	const test::WaveChunk chunks[] = {
		{ "fmt ", test::PcmFormatBody(1, 8000, 16) },
		{ "data", test::Pcm16Bytes(samples), 0x7FFFFFFF },
	};
	auto wave = ParsedWave(test::RiffWave(chunks));
	// The size is what the file really holds, 50 samples or 100 bytes, not the claimed 0x7FFFFFFF.
	EXPECT_EQ(wave->Size(), samples.size() * 2);
	EXPECT_EQ(ReadAllSamples(*wave), samples);
}

TEST(WaveStreamTest, EightBitPcmIsHandedOutAsItStands)
{
	const std::string bytes = "\x80\x90\xA0\x70";
	const test::WaveChunk chunks[] = { { "fmt ", test::PcmFormatBody(1, 11025, 8) }, { "data", bytes } };
	auto wave = ParsedWave(test::RiffWave(chunks));
	// The samples are not widened to 16 bits: four samples stay four bytes, and the format has to
	// say 8 bits for the device to play them correctly.
	EXPECT_EQ(wave->Format(), (platform::PcmFormat { 11025, 1, 8 }));
	std::vector<std::uint8_t> out(16);
	ASSERT_EQ(wave->Read(out), 4u);
	EXPECT_EQ(std::string(out.begin(), out.begin() + 4), bytes);
}

struct AdpcmCase {
	const char *what;
	int channels;
};

// Runs each test below once per channel count. The encoder returns the decoded samples along with
// the coded data; they are the reference for exact comparison, because ADPCM is lossy and never
// promises the original samples back.
class AdpcmWaveTest : public ::testing::TestWithParam<AdpcmCase> {
protected:
	test::EncodedWave Encode(const std::vector<std::int16_t> &samples) const
	{
		const AdpcmCase &c = GetParam();
		return test::EncodeMsAdpcm(samples, c.channels, 22050);
	}
};

TEST_P(AdpcmWaveTest, ConvertsToTheExactSamplesAndRestartsOnReplay)
{
	const int channels = GetParam().channels;
	// More than one conversion step of source data, ending inside a block.
	const auto samples = test::SineSamples(523.25, 22050, 30000, channels);
	const test::EncodedWave encoded = Encode(samples);
	auto wave = ParsedWave(test::CompressedWaveFile(encoded));
	ASSERT_TRUE(wave->Converting());
	EXPECT_EQ(wave->Format(), (platform::PcmFormat { 22050, channels, 16 }));
	// SampleCount counts frames, so it is 30000 for mono and stereo alike, while Size grows with
	// the channels: 60000 bytes for mono, 120000 for stereo.
	EXPECT_EQ(wave->SampleCount(), 30000u);
	EXPECT_EQ(wave->Size(), 30000u * 2 * static_cast<unsigned>(channels));

	const auto first = ReadAllSamples(*wave);
	ASSERT_EQ(first.size(), encoded.decoded.size());
	EXPECT_EQ(first, encoded.decoded);
	// The coding error stays small next to the tone's 12,000 amplitude.
	double error = 0;
	for (std::size_t i = 0; i < samples.size(); ++i)
		error += std::abs(first[i] - samples[i]);
	// On average a sample may be off by less than 600, a twentieth of the amplitude. This catches
	// an encoder and decoder that agree with each other but not with the tone.
	EXPECT_LT(error / static_cast<double>(samples.size()), 600);

	// The stream has just been read to its end. Going back to 0 must also restart the conversion,
	// or leftover decoder state would change the first samples.
	ASSERT_TRUE(wave->Seek(0));
	EXPECT_EQ(ReadAllSamples(*wave), first);

	const std::uint64_t middle = 12345;
	ASSERT_TRUE(wave->Seek(middle));
	const auto tail = ReadAllSamples(*wave);
	// Seek counts frames and the vector holds single values, so stereo resumes at 12345 x 2 =
	// 24690. The comparison runs over the tail alone and would pass for an empty one, which is why
	// its length is checked as well.
	EXPECT_TRUE(std::equal(tail.begin(), tail.end(), first.begin() + static_cast<std::ptrdiff_t>(middle * channels)));
	EXPECT_EQ(tail.size(), first.size() - middle * static_cast<std::size_t>(channels));
	EXPECT_FALSE(wave->Seek(30001));
}

// Without a "fact" chunk Microsoft ADPCM has a PCM size of 0 and plays nothing.
TEST_P(AdpcmWaveTest, WithoutFactChunk)
{
	const int channels = GetParam().channels;
	const auto samples = test::SineSamples(200, 22050, 2000, channels);
	const test::EncodedWave encoded = Encode(samples);
	// The false leaves out the "fact" chunk. The header still reads without error, so a caller
	// sees the missing length only as a size of 0.
	auto wave = ParsedWave(test::CompressedWaveFile(encoded, false));
	EXPECT_EQ(wave->Size(), 0u);
	EXPECT_TRUE(ReadAllSamples(*wave).empty());
}

// The case's text becomes part of the test's name, where GoogleTest allows no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, AdpcmWaveTest,
    ::testing::Values(AdpcmCase { "MsMono", 1 }, AdpcmCase { "MsStereo", 2 }),
    [](const ::testing::TestParamInfo<AdpcmCase> &info) { return std::string(info.param.what); });

// Only Microsoft ADPCM is converted: IMA ADPCM, a tag nothing decodes and 24-bit PCM are
// handed out as their data chunks hold them, in the file's format, "fact" or not.
TEST(WaveStreamTest, OtherTagsAreHandedOutAsTheyStand)
{
	const auto samples = test::SineSamples(200, 22050, 500, 1);
	test::EncodedWave unknown = test::EncodeMsAdpcm(samples, 1, 22050);
	// The tag is stored low byte first, so these bytes read as 0x7755. The rest of the ADPCM
	// format body stays, which is why this case still reports 4 bits a sample.
	unknown.formatBody[0] = 0x55; // a format tag nothing decodes here
	unknown.formatBody[1] = 0x77;
	test::EncodedWave wide;
	wide.formatBody = test::PcmFormatBody(1, 22050, 24);
	wide.data = "\x01\x02\x03\x04\x05\x06";
	struct Case {
		const char *what;
		test::EncodedWave wave;
		int bits;
	} cases[] = {
		{ "IMA ADPCM", test::EncodeImaAdpcm(samples, 1, 22050), 4 },
		{ "unknown tag", unknown, 4 },
		{ "24-bit PCM", wide, 24 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		auto wave = ParsedWave(test::CompressedWaveFile(c.wave));
		EXPECT_FALSE(wave->Converting());
		EXPECT_EQ(wave->Format().bitsPerSample, c.bits);
		EXPECT_EQ(wave->Size(), c.wave.data.size());
		// The buffer has 16 bytes to spare, so a stream handing out more than its data chunk would
		// show in the returned count.
		std::vector<std::uint8_t> out(c.wave.data.size() + 16);
		ASSERT_EQ(wave->Read(out), c.wave.data.size());
		EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(c.wave.data.size())), c.wave.data);
	}
}

TEST(AudioFileStreamTest, SameNameKeepsTheOpenStreamAndItsPosition)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	const auto samples = test::SineSamples(440, 8000, 800, 1);
	// Both files hold the same samples, so only the name can make the channel open a new stream.
	dir.Write("sound/a.wav", test::PcmWaveFile(1, 8000, samples));
	dir.Write("sound/b.wav", test::PcmWaveFile(1, 8000, samples));
	dir.Write("sound/bad.wav", "RIFX not a wave");
	platform::SilentAudioDevice device;
	TKilpa_AudioFileStream channel(device);

	ASSERT_TRUE(channel.SetFileName("sound\\a.wav"));
	const auto *stream = channel.WaveStream().get();
	// Half-way through the 800 samples, so a stream opened anew would show by its position of 0.
	channel.SetPosition(400);
	EXPECT_TRUE(channel.SetFileName("sound\\a.wav"));
	EXPECT_EQ(channel.WaveStream().get(), stream);
	EXPECT_EQ(channel.Position(), 400u);

	// The file on disk is sound/b.wav; the name is found despite its capitals and backslash.
	ASSERT_TRUE(channel.SetFileName("SOUND\\B.WAV"));
	EXPECT_NE(channel.WaveStream().get(), stream);
	EXPECT_EQ(channel.Position(), 0u);

	// A failed open drops the stream that was playing but keeps the new name, so HasFile, not
	// FileName, tells whether there is anything to play.
	EXPECT_FALSE(channel.SetFileName("sound\\bad.wav"));
	EXPECT_FALSE(channel.HasFile());
	EXPECT_EQ(channel.FileName(), "sound\\bad.wav");
	EXPECT_FALSE(channel.SetFileName("sound\\missing.wav"));
	EXPECT_FALSE(channel.HasFile());
}

} // namespace
} // namespace orvel
