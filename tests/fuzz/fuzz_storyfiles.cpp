// The story files: byte 0 picks the reader (0 a scene event file, 1 a cut-scene file, 2
// the cut-scene pack), the rest is the file. Every pack entry listed lies inside the pack.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "base/ByteReader.h"
#include "features/events/CgEvePack.h"
#include "features/events/Yorva_CgEveStruct.h"
#include "features/events/Zello_EveStruct.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::uint8_t choice = input.Byte();
	const std::string_view rest = input.Rest();
	const std::span<const std::uint8_t> bytes = orvel::base::AsBytes(rest);
	const orvel::EveReadReport quiet = [](std::string_view) {};
	switch (choice % 3) {
	case 0: {
		orvel::TZello_Scene scene;
		(void)orvel::ReadEventFile(bytes, scene, quiet);
		break;
	}
	case 1: {
		orvel::TCGScene scene;
		(void)orvel::ReadCgFile(bytes, scene, quiet);
		(void)scene.LumpAt(choice, choice / 2);
		break;
	}
	default: {
		orvel::fuzz::WriteGameFile("Data\\CGEve.cmg", rest);
		orvel::CgEvePack pack;
		pack.Open(orvel::kCgPackFile);
		for (std::size_t i = 0; i < pack.Records().size(); ++i) {
			const orvel::CgPackRecord &record = pack.Records()[i];
			if (static_cast<std::uint64_t>(record.Offset) + record.Size > rest.size()) __builtin_trap();
			const auto entry = pack.Entry(i);
			if (!entry || entry->size() != record.Size) __builtin_trap();
		}
		if (pack.Names().size() != pack.Records().size()) __builtin_trap();
		break;
	}
	}
	return 0;
}
