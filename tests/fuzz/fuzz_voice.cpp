// Voice packs: a pack's trailing index as loaded at start-up, each clip it names read
// from the pack and decoded as Ogg Vorbis, and the clip played on the silent device.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Audio.h"
#include "sound/Hobra_WMG.h"
#include "sound/Tembra_Ogg.h"

namespace {

constexpr int MaxClips = 8;

void DecodeSome(orvel::TOggStream &ogg, std::uint64_t seekTo)
{
	if (!ogg.Open()) return;
	std::array<std::uint8_t, 4096> buffer {};
	for (int i = 0; i < 16 && ogg.Read(buffer) > 0; ++i) { }
	if (ogg.Seek(seekTo)) (void)ogg.Read(buffer);
	ogg.Close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const auto pack = static_cast<orvel::VoicePack>(input.Byte() % orvel::VoicePackCount);
	const std::uint64_t seekTo = input.U16();
	const std::string_view file = input.Rest();
	const std::string name(orvel::VoicePackFileName(pack));
	orvel::fuzz::WriteGameFile(name, file);

	// A bare clip, as the pack's members are.
	orvel::TOggMemStream bare { std::string(file) };
	DecodeSome(bare, seekTo);

	orvel::LoadVoicePacks();
	const orvel::THobra_WmgData &index = orvel::VoicePackIndex(pack);
	orvel::platform::SilentAudioDevice device;
	for (int i = 0; i < index.Count() && i < MaxClips; ++i) {
		const std::string clip = index.Record(i).Name;
		(void)index.OffsetOf(clip);
		(void)index.LengthOf(clip);
		if (auto bytes = index.ReadMember(clip)) {
			orvel::TOggMemStream ogg { std::move(*bytes) };
			DecodeSome(ogg, seekTo);
		}
		orvel::Taudioogg channel(device);
		if (channel.LoadFromPack(pack, clip)) {
			channel.Play();
			std::vector<std::int16_t> out(2 * 1024);
			device.Render(out);
			channel.Stop();
		}
	}
	orvel::FreeVoicePacks();
	orvel::fuzz::RemoveGameFile(name);
	return 0;
}
