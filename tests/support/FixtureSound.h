// Writes sound files for tests and sample content: RIFF wave files (any chunks, PCM
// and the two ADPCM encodings, with their exact decoded samples), packs with a
// trailing index (honest or lying records), and tones.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::test {

// One RIFF chunk; the writer pads odd sizes to an even length unless told not to.
struct WaveChunk {
	std::string id; // four characters
	std::string body;
	// Written as the chunk's size instead of the body's length, for lying headers.
	std::int64_t sizeOverride = -1;
	// False leaves out the pad byte after an odd-sized body, as some writers do.
	bool padded = true;
};

// "RIFF", the size, "WAVE", then the chunks in order.
std::string RiffWave(std::span<const WaveChunk> chunks);

// A PCM "fmt " chunk body (16 bytes).
std::string PcmFormatBody(int channels, int sampleRate, int bitsPerSample);
// Interleaved 16-bit samples as little-endian bytes.
std::string Pcm16Bytes(std::span<const std::int16_t> samples);
// A whole 16-bit PCM wave: "fmt ", the extra chunks, then "data".
std::string PcmWaveFile(int channels, int sampleRate, std::span<const std::int16_t> samples,
    std::span<const WaveChunk> before = {});

// Compressed wave data made by the fixture's own encoder, and the samples a correct
// decoder gives back for it.
struct EncodedWave {
	std::string formatBody; // "fmt " chunk body
	std::string data;       // "data" chunk body, whole blocks
	std::uint32_t frames = 0;
	std::vector<std::int16_t> decoded; // interleaved, `frames` frames
};
EncodedWave EncodeMsAdpcm(std::span<const std::int16_t> samples, int channels, int sampleRate, int blockAlign = 256);
EncodedWave EncodeImaAdpcm(std::span<const std::int16_t> samples, int channels, int sampleRate, int blockAlign = 256);
// "fmt ", "fact" (unless withFact is false) and "data" of an encoded wave.
std::string CompressedWaveFile(const EncodedWave &wave, bool withFact = true);

// Interleaved samples of a sine tone, the same on every channel.
std::vector<std::int16_t> SineSamples(double frequency, int sampleRate, int frames, int channels, double amplitude = 12000);

// MPEG-1 Layer III frames of silence (44,100 Hz mono, 128 kbit/s, 1,152 samples a
// frame): the smallest MP3 data a decoder reads.
std::string SilentMp3(int frames);

// A pack member written into the pack's data area.
struct PackMember {
	std::string name;
	std::string bytes;
};
// Members one after another, then an honest index and its count.
std::string PackFile(std::span<const PackMember> members);

// One index record as written, any values.
struct PackIndexRecord {
	std::string name;
	std::int32_t offset = 0;
	std::int32_t length = 0;
	int nameLength = -1; // the length byte; -1 writes the name's own length
};
// data, then the given records and a count (-1 writes the number of records).
std::string PackFileWithIndex(std::string_view data, std::span<const PackIndexRecord> records, int count = -1);

} // namespace orvel::test
