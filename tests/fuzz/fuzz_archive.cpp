// Picture archives as the game folder holds them: the directory of either layout, every
// entry extracted by name, and each entry's picture decoded as the archive's type says
// (bitmaps and JPEG pictures through the picture cache).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "support/NeutralPicCacheHost.h"
#include "base/ByteReader.h"
#include "gfx/BmpDecode.h"
#include "gfx/Jarvo_MrgData.h"
#include "gfx/Kilpa_texmgr.h"

namespace {

struct ArchiveName {
	const char *file;
	std::uint8_t kind;
};
// One name per extension rule, and one no rule knows.
constexpr std::array<ArchiveName, 7> Names { {
	{ "Data\\Fuzz.BMg", orvel::MrgKind32 },
	{ "Data\\Fuzz.JMg", orvel::MrgKind32 },
	{ "Data\\Fuzz.TMg", orvel::MrgKind32 },
	{ "Data\\Fuzz.BMeg", orvel::MrgKind36 },
	{ "Data\\Fuzz.ini", orvel::MrgKind36 },
	{ "Data\\Fuzz.TMeg", orvel::MrgKind36 },
	{ "Data\\Fuzz.dat", orvel::MrgKind32 },
} };

constexpr std::size_t MaxEntries = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const ArchiveName &name = Names[input.Byte() % Names.size()];
	orvel::fuzz::WriteGameFile(name.file, input.Rest());

	auto archive = orvel::TJarvo_MrgData::Create(name.file, name.kind);
	if (!archive) return 0;
	std::string bytes;
	std::size_t done = 0;
	for (const orvel::TMrgDirEntry &entry : (*archive)->Directory()) {
		if (++done > MaxEntries) break;
		if ((*archive)->Extract(entry.Name, bytes) && (*archive)->GetPicType() == orvel::PicType::Bmp)
			(void)orvel::LoadBmpImage(orvel::base::AsBytes(bytes));
	}
	(void)(*archive)->Extract("no such entry", bytes);

	// The picture cache registers the archive and decodes each entry it is asked for.
	orvel::TJarvo_CachePicDB cache;
	if (name.kind == orvel::MrgKind32)
		(void)cache.AddArchiveFile(name.file);
	else
		(void)cache.AddArchiveFile36(name.file);
	done = 0;
	const auto kind = static_cast<std::uint8_t>((*archive)->GetPicType());
	for (const orvel::TMrgDirEntry &entry : (*archive)->Directory()) {
		if (++done > MaxEntries) break;
		cache.LoadPicFromArchives(entry.Name, kind, 0x000102, true);
		const std::string_view stem = std::string_view(entry.Name).substr(0, entry.Name.rfind('.'));
		cache.LoadPicFromArchives(stem, kind, 0, true);
	}
	return 0;
}
