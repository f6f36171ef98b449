// The picture cache (pictures subsystem): TGA picture records — names from a folder scan,
// one record each, drawn by a per-pixel alpha map. Nothing here reads TGA files, so the
// records stay empty and draw nothing until a reader fills them.
#include <set>

#include "gfx/Blit16.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/AppState.h"
#include "platform/Files.h"

namespace orvel {

void TJarvo_CachePicDB::ScanTgaFolder(std::string_view Dir)
{
	// The folder part of Dir, up to its last separator.
	const auto cut = Dir.find_last_of("\\/");
	const std::string_view folder = cut == std::string_view::npos ? std::string_view() : Dir.substr(0, cut + 1);
	std::set<std::string, platform::NoCaseLess> names;
	for (const std::string &file : platform::ListGameFolder(folder, "*.tga"))
		names.insert(file.substr(0, file.find('.')));
	FreeTgaPics();
	// One record per base name, in name order, so a record's index is its name's position.
	for (const std::string &name : names) {
		TgaNames.Add(name, static_cast<std::int32_t>(TgaRecords.size()));
		AddTgaRecord(std::string(folder) + name + ".tga");
	}
}

void TJarvo_CachePicDB::AddTgaRecord(std::string_view) { TgaRecords.emplace_back(); }

std::int32_t TJarvo_CachePicDB::FindTgaPic(std::string_view Name) const { return TgaNames.Find(Name); }

std::int32_t TJarvo_CachePicDB::GetTgaHeight(std::int32_t Index) const
{
	return Index >= 0 && Index < TgaRecordCount() ? TgaRecords[static_cast<std::size_t>(Index)].Height : 0;
}

std::int32_t TJarvo_CachePicDB::GetTgaWidth(std::int32_t Index) const
{
	return Index >= 0 && Index < TgaRecordCount() ? TgaRecords[static_cast<std::size_t>(Index)].Width : 0;
}

std::uint8_t TJarvo_CachePicDB::GetTgaUseCount(std::int32_t Index) const
{
	return Index >= 0 && Index < TgaRecordCount() ? TgaRecords[static_cast<std::size_t>(Index)].UseCount : 0;
}

void TJarvo_CachePicDB::DrawTgaPic(
    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint8_t Level)
{
	if (platform::IsAppMinimised() || Index < 0 || Index >= TgaRecordCount() || !DestinationReady()) return;
	const TgaRecord &record = TgaRecords[static_cast<std::size_t>(Index)];
	const std::size_t pixels = std::size_t(std::max(record.Width, 0)) * std::size_t(std::max(record.Height, 0));
	if (pixels == 0 || record.Pixels.size() < pixels || record.Alpha.size() < pixels || pixels > AlphaScratch.size())
		return;
	// Level 32 keeps the alpha map as it is.
	for (std::size_t i = 0; i < pixels; ++i)
		AlphaScratch[i] = static_cast<std::uint8_t>((Level * record.Alpha[i]) >> 5);
	const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
	AlphaMapBlt16(dw, dh, BackBits, record.Pixels.data(), AlphaScratch.data(), dw * 2, record.Width * 2, X, Y, SrcRect,
	    record.Height);
}

void TJarvo_CachePicDB::FreeTgaPics()
{
	TgaRecords.clear();
	TgaNames.Clear();
}

} // namespace orvel
