// MP3 music files: the decoder over the file's bytes, reads, seeks, and the player's
// stream played on the silent device.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Audio.h"
#include "sound/ByteSource.h"
#include "sound/TMp3Player.h"

// The same bytes take two paths, from memory through the decoder and then from a game file through
// the player. The input's first two bytes give the seek target, whose low bit is also Play's last
// argument.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::uint64_t seekTo = input.U16();
	const std::string file(input.Rest());

	if (auto stream = orvel::Mp3Stream::Open(orvel::MakeMemorySource(file))) {
		std::array<std::uint8_t, 4608> buffer {};
		// At most 16 reads of up to 4608 bytes, 73728 in all, so a long file cannot hold up the
		// run.
		for (int i = 0; i < 16 && stream->Read(buffer) > 0; ++i) { }
		if (stream->Seek(seekTo)) (void)stream->Read(buffer);
		(void)stream->Size();
	}

	orvel::fuzz::WriteGameFile("sound\\fuzz.mp3", file);
	orvel::platform::SilentAudioDevice device;
	orvel::TMp3Player player(&device);
	if (player.Play("sound\\fuzz.mp3", -200, seekTo & 1)) {
		std::vector<std::int16_t> out(2 * 2048);
		// Three blocks at most, fewer once the player stops playing.
		for (int block = 0; block < 3 && player.Playing(); ++block)
			device.Render(out);
		player.Stop();
	}
	return 0;
}
