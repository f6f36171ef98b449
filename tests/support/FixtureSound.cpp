// RIFF wave, ADPCM and trailing-index pack writers.
#include "support/FixtureSound.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "base/ByteWriter.h"

namespace orvel::test {

namespace {

// Encodes samples into two ADPCM forms, wraps format and data bodies as RIFF chunks, and writes
// packs whose index follows the data. Each encoder runs the decoder's arithmetic while it codes,
// carrying forward the decoded value instead of the input, and so can return the exact samples a
// decoder should produce. Blocks are coded independently, with channel state rebuilt at each block
// start. The tables are shared by coding and prediction, so a changed entry alters both the bytes
// and the expected samples.
constexpr std::array<int, 16> MsAdpcmAdaptation = { 230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230 };
// Weights of the last two samples in 1/256 units. The encoder uses only the first pair, which
// repeats the previous sample, but the format body lists all seven.
constexpr std::array<std::array<int, 2>, 7> MsAdpcmCoefficients = { {
	{ 256, 0 }, { 512, -256 }, { 0, 0 }, { 192, 64 }, { 240, 0 }, { 460, -208 }, { 392, -232 } } };

// Indexed by the whole 4-bit code. Bit 3 is the sign, so both halves are equal: small magnitudes
// lower the step index by one, large ones raise it by up to 8.
constexpr std::array<int, 16> ImaIndexSteps = { -1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8 };
constexpr std::array<int, 89> ImaStepSizes = { 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41,
	45, 50, 55, 60, 66, 73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449,
	494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024,
	3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818,
	18500, 20350, 22385, 24623, 27086, 29794, 32767 };

int ClampSample(int v) { return std::clamp(v, -32768, 32767); }

// Sample of frame f, channel c; frames past the end repeat silence, so the last
// block is filled up.
int SampleAt(std::span<const std::int16_t> samples, int channels, std::size_t f, int c)
{
	const std::size_t at = f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c);
	return at < samples.size() ? samples[at] : 0;
}

// sample1 is the latest decoded sample and sample2 the one before it. delta is the size of one
// code step and starts at its lowest value, 16.
struct MsAdpcmChannel {
	int delta = 16;
	int sample1 = 0;
	int sample2 = 0;
};

// Codes one sample with predictor 0 and returns the nibble; the state follows the
// decoder exactly.
int MsAdpcmCode(MsAdpcmChannel &state, int sample, int &decoded)
{
	const auto &coef = MsAdpcmCoefficients[0];
	const int predict = (state.sample1 * coef[0] + state.sample2 * coef[1]) >> 8;
	const int error = sample - predict;
	// With sample1 100, delta 16 and sample 150, the error 50 rounds to code 3 and decodes to 148.
	// A sample of 1000 is cut to code 7, decodes to 212 and raises delta to 38.
	int code = static_cast<int>(std::lround(static_cast<double>(error) / state.delta));
	code = std::clamp(code, -8, 7);
	decoded = ClampSample(predict + code * state.delta);
	// Two's complement in four bits: -1 becomes 15, which also picks the adaptation entry.
	const int nibble = code & 0xF;
	// The floor of 16 keeps delta from shrinking to zero, by which the next call would divide.
	state.delta = std::max(16, (MsAdpcmAdaptation[static_cast<std::size_t>(nibble)] * state.delta) >> 8);
	// sample2 has to take the old sample1 before that is overwritten.
	state.sample2 = state.sample1;
	state.sample1 = decoded;
	return nibble;
}

// predictor is the last decoded sample; index points into the step table and stays within 0 to 88.
struct ImaChannel {
	int predictor = 0;
	int index = 0;
};

// Builds a sign bit and three magnitude bits by taking off the step, its half and its quarter in
// turn. At step 7 a difference of 10 sets bits 4 and 2, so the code is 6, the predictor moves by
// 10 and the index rises by 6.
int ImaCode(ImaChannel &state, int sample)
{
	const int step = ImaStepSizes[static_cast<std::size_t>(state.index)];
	int diff = sample - state.predictor;
	int code = 0;
	if (diff < 0) {
		code = 8;
		diff = -diff;
	}
	// This eighth of a step is part of every move, so code 0 also shifts the predictor once the
	// step is 8 or more.
	int delta = step >> 3;
	if (diff >= step) {
		code |= 4;
		diff -= step;
		delta += step;
	}
	if (diff >= step >> 1) {
		code |= 2;
		diff -= step >> 1;
		delta += step >> 1;
	}
	if (diff >= step >> 2) {
		code |= 1;
		delta += step >> 2;
	}
	// Moves by the rebuilt delta, not to the input sample, so that coding errors build up just as
	// they do in the decoder.
	state.predictor = ClampSample(code & 8 ? state.predictor - delta : state.predictor + delta);
	state.index = std::clamp(state.index + ImaIndexSteps[static_cast<std::size_t>(code)], 0, 88);
	return code;
}

std::string AdpcmFormatBody(std::uint16_t tag, int channels, int sampleRate, int blockAlign, int samplesPerBlock,
    std::string_view extra)
{
	// Widened before multiplying, as rate times block size could overflow an int.
	const auto avgBytes = static_cast<std::uint32_t>(static_cast<long long>(sampleRate) * blockAlign / samplesPerBlock);
	base::ByteWriter w;
	w.U16(tag).U16(static_cast<std::uint16_t>(channels)).U32(static_cast<std::uint32_t>(sampleRate)).U32(avgBytes);
	w.U16(static_cast<std::uint16_t>(blockAlign)).U16(4).U16(static_cast<std::uint16_t>(extra.size())).Bytes(extra);
	return w.Take();
}

} // namespace

std::string RiffWave(std::span<const WaveChunk> chunks)
{
	base::ByteWriter body;
	body.Bytes("WAVE");
	for (const WaveChunk &chunk : chunks) {
		assert(chunk.id.size() == 4);
		// An override of 0 counts as set. It replaces the number only; the whole body is still
		// written.
		const auto size = chunk.sizeOverride >= 0 ? static_cast<std::uint32_t>(chunk.sizeOverride)
		                                          : static_cast<std::uint32_t>(chunk.body.size());
		body.Bytes(chunk.id).U32(size).Bytes(chunk.body);
		// Padding goes by the real body length. The pad byte is left out of the chunk's own size
		// but is counted in the RIFF size below.
		if (chunk.body.size() % 2 != 0 && chunk.padded)
			body.U8(0);
	}
	base::ByteWriter w;
	w.Bytes("RIFF").U32(static_cast<std::uint32_t>(body.Size())).Bytes(body.Data());
	return w.Take();
}

std::string PcmFormatBody(int channels, int sampleRate, int bitsPerSample)
{
	// Bytes per frame over all channels: 16-bit stereo gives 4.
	const int align = channels * bitsPerSample / 8;
	base::ByteWriter w;
	w.U16(1).U16(static_cast<std::uint16_t>(channels)).U32(static_cast<std::uint32_t>(sampleRate));
	w.U32(static_cast<std::uint32_t>(sampleRate * align)).U16(static_cast<std::uint16_t>(align));
	w.U16(static_cast<std::uint16_t>(bitsPerSample));
	return w.Take();
}

std::string Pcm16Bytes(std::span<const std::int16_t> samples)
{
	base::ByteWriter w;
	for (std::int16_t s : samples)
		w.I16(s);
	return w.Take();
}

std::string PcmWaveFile(int channels, int sampleRate, std::span<const std::int16_t> samples, std::span<const WaveChunk> before)
{
	std::vector<WaveChunk> chunks { { "fmt ", PcmFormatBody(channels, sampleRate, 16) } };
	chunks.insert(chunks.end(), before.begin(), before.end());
	chunks.push_back({ "data", Pcm16Bytes(samples) });
	return RiffWave(chunks);
}

EncodedWave EncodeMsAdpcm(std::span<const std::int16_t> samples, int channels, int sampleRate, int blockAlign)
{
	// Each channel spends 7 header bytes: predictor, delta and two whole samples. The rest holds
	// two nibbles a byte, and the header samples add 2: 256 bytes give 500 samples in mono, 244
	// per channel in stereo.
	const int samplesPerBlock = (blockAlign - 7 * channels) * 8 / (4 * channels) + 2;
	base::ByteWriter extra;
	extra.U16(static_cast<std::uint16_t>(samplesPerBlock)).U16(static_cast<std::uint16_t>(MsAdpcmCoefficients.size()));
	for (const auto &coef : MsAdpcmCoefficients)
		extra.I16(static_cast<std::int16_t>(coef[0])).I16(static_cast<std::int16_t>(coef[1]));

	EncodedWave out;
	out.formatBody = AdpcmFormatBody(2, channels, sampleRate, blockAlign, samplesPerBlock, extra.Data());
	const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
	out.frames = static_cast<std::uint32_t>(frames);
	base::ByteWriter data;
	for (std::size_t start = 0; start < frames; start += static_cast<std::size_t>(samplesPerBlock)) {
		std::vector<MsAdpcmChannel> state(static_cast<std::size_t>(channels));
		std::vector<std::int16_t> block(static_cast<std::size_t>(samplesPerBlock * channels));
		for (int c = 0; c < channels; ++c) {
			// The block's first frame is the older sample, the second the newer one. The header
			// stores them newer first, while the decoded block puts them back in time order.
			state[static_cast<std::size_t>(c)].sample2 = SampleAt(samples, channels, start, c);
			state[static_cast<std::size_t>(c)].sample1 = SampleAt(samples, channels, start + 1, c);
		}
		// Header fields are grouped by field, not by channel: all predictors, then all deltas,
		// then both sets of samples.
		for (int c = 0; c < channels; ++c)
			data.U8(0); // predictor 0
		for (int c = 0; c < channels; ++c)
			data.I16(static_cast<std::int16_t>(state[static_cast<std::size_t>(c)].delta));
		for (int c = 0; c < channels; ++c)
			data.I16(static_cast<std::int16_t>(state[static_cast<std::size_t>(c)].sample1));
		for (int c = 0; c < channels; ++c)
			data.I16(static_cast<std::int16_t>(state[static_cast<std::size_t>(c)].sample2));
		for (int c = 0; c < channels; ++c) {
			block[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(state[static_cast<std::size_t>(c)].sample2);
			block[static_cast<std::size_t>(channels + c)] = static_cast<std::int16_t>(state[static_cast<std::size_t>(c)].sample1);
		}
		// The nibbles run through the block's samples 2 onwards, channels interleaved,
		// high nibble first.
		int pendingNibble = -1;
		for (int i = 2 * channels; i < samplesPerBlock * channels; ++i) {
			const int c = i % channels;
			int decoded = 0;
			const int nibble = MsAdpcmCode(state[static_cast<std::size_t>(c)],
			    SampleAt(samples, channels, start + static_cast<std::size_t>(i / channels), c), decoded);
			block[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(decoded);
			if (pendingNibble < 0) {
				pendingNibble = nibble;
			} else {
				data.U8(static_cast<std::uint8_t>((pendingNibble << 4) | nibble));
				pendingNibble = -1;
			}
		}
		// The last block is coded in full, but only real frames are expected back: 600 mono frames
		// at 500 per block keep 100 of the second.
		const std::size_t keep = std::min<std::size_t>(static_cast<std::size_t>(samplesPerBlock), frames - start);
		out.decoded.insert(out.decoded.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(keep * channels));
	}
	out.data = data.Take();
	return out;
}

EncodedWave EncodeImaAdpcm(std::span<const std::int16_t> samples, int channels, int sampleRate, int blockAlign)
{
	// The header takes 4 bytes per channel and holds one sample: 256 bytes give 505 samples in
	// mono, 249 per channel in stereo. Only whole groups of eight are coded, so blockAlign must be
	// a multiple of 4 * channels to be filled.
	const int samplesPerBlock = (blockAlign - 4 * channels) * 8 / (4 * channels) + 1;
	base::ByteWriter extra;
	extra.U16(static_cast<std::uint16_t>(samplesPerBlock));
	EncodedWave out;
	out.formatBody = AdpcmFormatBody(0x11, channels, sampleRate, blockAlign, samplesPerBlock, extra.Data());
	const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
	out.frames = static_cast<std::uint32_t>(frames);
	base::ByteWriter data;
	for (std::size_t start = 0; start < frames; start += static_cast<std::size_t>(samplesPerBlock)) {
		std::vector<ImaChannel> state(static_cast<std::size_t>(channels));
		std::vector<std::int16_t> block(static_cast<std::size_t>(samplesPerBlock * channels));
		for (int c = 0; c < channels; ++c) {
			ImaChannel &s = state[static_cast<std::size_t>(c)];
			// The first sample is stored whole in the header, so it decodes without loss and each
			// block can be decoded alone.
			s.predictor = SampleAt(samples, channels, start, c);
			block[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(s.predictor);
			data.I16(static_cast<std::int16_t>(s.predictor)).U8(static_cast<std::uint8_t>(s.index)).U8(0);
		}
		// Groups of eight samples per channel, four bytes each, low nibble first.
		for (int group = 0; group < (samplesPerBlock - 1) / 8; ++group) {
			// Channels alternate by four-byte runs here, not by nibble as in the other encoder.
			for (int c = 0; c < channels; ++c) {
				ImaChannel &s = state[static_cast<std::size_t>(c)];
				for (int pair = 0; pair < 4; ++pair) {
					int codes[2];
					for (int k = 0; k < 2; ++k) {
						// Skips the header sample: group 1, pair 2, k 1 is sample 14 of the block.
						const int index = 1 + group * 8 + pair * 2 + k;
						codes[k] = ImaCode(s, SampleAt(samples, channels, start + static_cast<std::size_t>(index), c));
						block[static_cast<std::size_t>(index * channels + c)] = static_cast<std::int16_t>(s.predictor);
					}
					data.U8(static_cast<std::uint8_t>(codes[0] | (codes[1] << 4)));
				}
			}
		}
		const std::size_t keep = std::min<std::size_t>(static_cast<std::size_t>(samplesPerBlock), frames - start);
		out.decoded.insert(out.decoded.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(keep * channels));
	}
	out.data = data.Take();
	return out;
}

std::string CompressedWaveFile(const EncodedWave &wave, bool withFact)
{
	std::vector<WaveChunk> chunks { { "fmt ", wave.formatBody } };
	// The fact chunk gives the true frame count, which whole blocks alone cannot show.
	if (withFact)
		chunks.push_back({ "fact", base::ByteWriter().U32(wave.frames).Take() });
	chunks.push_back({ "data", wave.data });
	return RiffWave(chunks);
}

std::vector<std::int16_t> SineSamples(double frequency, int sampleRate, int frames, int channels, double amplitude)
{
	std::vector<std::int16_t> out;
	out.reserve(static_cast<std::size_t>(frames * channels));
	constexpr double Pi = 3.14159265358979323846;
	for (int f = 0; f < frames; ++f) {
		// The amplitude has to stay within 32767 for the result to fit 16 bits.
		const auto v = static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * Pi * frequency * f / sampleRate)));
		for (int c = 0; c < channels; ++c)
			out.push_back(v);
	}
	return out;
}

std::string SilentMp3(int frames)
{
	// Header FF FB 90 C0: MPEG-1, layer III, no CRC, 128 kbit/s, 44,100 Hz, mono. Zero
	// side information and main data decode as silence.
	constexpr std::size_t FrameBytes = 144 * 128000 / 44100;
	// The division gives 417 whole bytes, the length of a frame whose header has the padding bit
	// clear, as here.
	std::string frame(FrameBytes, '\0');
	frame[0] = static_cast<char>(0xFF);
	frame[1] = static_cast<char>(0xFB);
	frame[2] = static_cast<char>(0x90);
	frame[3] = static_cast<char>(0xC0);
	std::string out;
	for (int i = 0; i < frames; ++i)
		out += frame;
	return out;
}

std::string PackFile(std::span<const PackMember> members)
{
	std::string data;
	std::vector<PackIndexRecord> records;
	for (const PackMember &member : members) {
		// The offset is the data size before the member is added: members of 3 and 5 bytes start
		// at 0 and 3.
		records.push_back({ member.name, static_cast<std::int32_t>(data.size()), static_cast<std::int32_t>(member.bytes.size()) });
		data += member.bytes;
	}
	return PackFileWithIndex(data, records);
}

std::string PackFileWithIndex(std::string_view data, std::span<const PackIndexRecord> records, int count)
{
	base::ByteWriter w;
	w.Bytes(data);
	for (const PackIndexRecord &record : records) {
		// A record is always 29 bytes: the length byte, 20 name bytes filled up with zeros, offset
		// and length. Longer names are cut; nameLength changes only the length byte.
		const std::string name = record.name.substr(0, 20);
		w.U8(static_cast<std::uint8_t>(record.nameLength >= 0 ? record.nameLength : static_cast<int>(name.size())));
		w.Bytes(name).Zeros(20 - name.size());
		w.I32(record.offset).I32(record.length);
	}
	// The count is the file's last two bytes, so a reader can step back from the end to the index.
	w.U16(static_cast<std::uint16_t>(count >= 0 ? count : static_cast<int>(records.size())));
	return w.Take();
}

} // namespace orvel::test
