// Wave files: the RIFF reader with its chunk walk, compressed data through the converter,
// reads and seeks of the stream, then the same file played on the silent device, whose
// mixer resamples and mixes it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Audio.h"
#include "sound/ByteSource.h"
#include "sound/Kilpa_WaveStream.h"

namespace {

constexpr std::size_t MaxBytesRead = 1 << 16;

void ReadSome(orvel::TKilpa_WaveStream &stream, std::uint64_t seekTo)
{
	std::array<std::uint8_t, 4096> buffer {};
	std::size_t total = 0;
	while (total < MaxBytesRead) {
		const std::size_t got = stream.Read(buffer);
		if (got == 0) break;
		total += got;
	}
	if (stream.Seek(seekTo)) (void)stream.Read(buffer);
	(void)stream.Seek(0);
	(void)stream.Read(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::uint64_t seekTo = input.U16();
	const std::int32_t volume = -static_cast<std::int32_t>(input.Byte()) * 40;
	const std::string file(input.Rest());

	auto stream = std::make_shared<orvel::TKilpa_WaveStream>(orvel::MakeMemorySource(file));
	if (stream->ReadHeader()) ReadSome(*stream, seekTo);

	orvel::fuzz::WriteGameFile("sound\\fuzz.wav", file);
	orvel::platform::SilentAudioDevice device;
	orvel::TKilpa_AudioFileStream channel(device);
	if (channel.SetFileName("sound\\fuzz.wav")) {
		channel.SetVolume(volume);
		channel.SetPan(volume * 2);
		channel.SetLooped(seekTo & 1);
		channel.Play();
		std::vector<std::int16_t> out(2 * 2048);
		for (int block = 0; block < 4 && channel.Playing(); ++block)
			device.Render(out);
		channel.SetPosition(static_cast<std::uint32_t>(seekTo * 4));
		device.Render(out);
		(void)channel.Position();
		channel.Stop();
	}
	return 0;
}
