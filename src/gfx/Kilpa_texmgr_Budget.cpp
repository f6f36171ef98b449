// The picture cache (pictures subsystem): the pixel budget with its least-recently-used
// release, the loading of dropped pixels and the reloading of a skin folder.
//
// Every pixel block of a picture that is not LoadNow is counted in PixelBytes and listed
// in LruList from the moment it is loaded, whichever call loads it, and every draw marks
// its picture as used; so the budget can always release what it counts. Blocks are
// also added to and taken from the program-wide picture memory count, so the two agree.
#include <set>
#include <stdexcept>

#include "base/ByteReader.h"
#include "gfx/BmpDecode.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Files.h"

namespace orvel {

namespace {

constexpr std::string_view PicFolder = "pic\\";

} // namespace

bool TJarvo_CachePicDB::PreparePic(std::int32_t Index)
{
	if (!ValidIndex(Index) || !Entry(Index).Registered) return false;
	if (!Entry(Index).HasPixels() && !LoadPicPixels(Index)) return false;
	if (!Entry(Index).LoadNow) MarkUsed(Index);
	return true;
}

void TJarvo_CachePicDB::MarkUsed(std::int32_t Index)
{
	TJarvo_BmpMem &entry = Entry(Index);
	if (entry.LruHandle)
		entry.LruHandle->MoveToBack();
	else
		entry.LruHandle = LruList->Add(Index);
}

void TJarvo_CachePicDB::AllocPicPixels(std::int32_t Index)
{
	TheFrameJournal().SourcesChanged();
	TJarvo_BmpMem &entry = Entry(Index);
	const std::int64_t n = PixelBytesOf(entry.Width, entry.Height);
	// The limit steers the release; it never refuses a picture.
	if (PixelBytes + n > PixelLimit) FreeOldPixels(PixelBytes + n - PixelLimit);
	entry.Pixels = MakePixelBlock(entry.Width, entry.Height);
	PixelBytes += n;
	Host().AdjustPictureMemory(0, n + 16);
}

void TJarvo_CachePicDB::FreeOldPixels(std::int64_t Bytes)
{
	std::int64_t freed = 0;
	IDbListIteratorRef walk = LruList->GetIterator();
	while (walk->HasNext()) {
		// Next steps on before the node is removed through the entry's own handle.
		const std::int32_t index = walk->Next();
		if (!ValidIndex(index)) continue;
		TJarvo_BmpMem &entry = Entry(index);
		if (entry.SurfaceSlot != -1) continue;
		freed += PixelBytesOf(entry.Width, entry.Height);
		ReleaseBlock(entry);
		if (entry.LruHandle) {
			entry.LruHandle->Remove();
			entry.LruHandle.reset();
		}
		if (freed >= Bytes) break;
	}
}

std::optional<std::string> TJarvo_CachePicDB::FindPicSource(const TJarvo_BmpMem &entry) const
{
	// The entry's own folder first, so a picture reloaded from the chosen skin stays
	// that skin's picture; then the skin folders, the picture folder and the archives.
	for (const std::string &dir : { entry.Dir, SkinDir1, SkinDir2, std::string(PicFolder) }) {
		if (dir.empty()) continue;
		if (auto bytes = platform::TryReadGameFile(dir + entry.Name + ".bmp")) return bytes;
	}
	std::string stream;
	if (BmpArchives.ExtractLatest(entry.Name, stream)) return stream;
	return std::nullopt;
}

bool TJarvo_CachePicDB::LoadPicPixels(std::int32_t Index)
{
	auto source = FindPicSource(Entry(Index));
	if (!source) return false;
	auto image = Bmp565Source::Open(base::AsBytes(*source));
	if (!image) return false;
	TJarvo_BmpMem &entry = Entry(Index);
	// The pixels take the file's size unless a surface copy still holds the old one.
	if (entry.SurfaceSlot == -1) {
		entry.Width = image->Width();
		entry.Height = image->Height();
	}
	if (entry.LoadNow) {
		AllocCountedBlock(entry);
	} else {
		AllocPicPixels(Index);
		MarkUsed(Index);
	}
	image->ConvertTo(entry.Pixels, entry.Width, entry.Height, entry.Tint, true);
	return true;
}

void TJarvo_CachePicDB::EnsurePicLoaded(std::int32_t Index)
{
	if (!ValidIndex(Index) || !Entry(Index).Registered || Entry(Index).HasPixels()) return;
	// A picture whose pixels are being read already has its size.
	if (Entry(Index).PendingTicket != 0) return;
	LoadPicPixels(Index);
}

void TJarvo_CachePicDB::ReloadFolder(std::string_view Dir, std::uint32_t Tint)
{
	// A picture's name is its file name up to the first point; two files that agree
	// there leave it unclear which is the picture, so the folder is refused whole.
	std::set<std::string, platform::NoCaseLess> names;
	for (const std::string &file : platform::ListGameFolder(Dir, "*.bmp"))
		if (!names.insert(file.substr(0, file.find('.'))).second)
			throw std::runtime_error("two pictures named " + file.substr(0, file.find('.')) + " in " + std::string(Dir));
	for (const std::string &name : names)
		ReloadPicFile(Dir, name, Tint);
}

void TJarvo_CachePicDB::ReloadPicFile(std::string_view Dir, std::string_view Name, std::uint32_t Tint)
{
	const std::int32_t index = NameList.Find(Name);
	if (index < 0) return;
	TJarvo_BmpMem &entry = Entry(index);
	entry.Dir = std::string(Dir);
	entry.Tint = Tint;
	if (entry.SurfaceSlot >= 0 && entry.SurfaceSlot < SurfaceSlotCount
	    && Slots[static_cast<std::size_t>(entry.SurfaceSlot)].PicIndex == index)
		FreeSlotSurface(entry.SurfaceSlot);
	entry.SurfaceSlot = -1;
	auto bytes = platform::TryReadGameFile(std::string(Dir) + std::string(Name) + ".bmp");
	auto image = bytes ? Bmp565Source::Open(base::AsBytes(*bytes)) : std::nullopt;
	if (!image) return;
	TheFrameJournal().SourcesChanged();
	if (!entry.HasPixels()) {
		entry.Width = image->Width();
		entry.Height = image->Height();
		return;
	}
	if (image->Width() != entry.Width || image->Height() != entry.Height) {
		const std::int64_t oldBytes = PixelBytesOf(entry.Width, entry.Height);
		const std::int64_t newBytes = PixelBytesOf(image->Width(), image->Height());
		Host().AdjustPictureMemory(1, oldBytes + 16);
		Host().AdjustPictureMemory(0, newBytes + 16);
		if (!entry.LoadNow) PixelBytes += newBytes - oldBytes;
		entry.Width = image->Width();
		entry.Height = image->Height();
		entry.Pixels = MakePixelBlock(entry.Width, entry.Height);
	}
	image->ConvertTo(entry.Pixels, entry.Width, entry.Height, Tint, true);
}

std::vector<std::int32_t> TJarvo_CachePicDB::LruOrder() const
{
	std::vector<std::int32_t> order;
	IDbListIteratorRef walk = LruList->GetIterator();
	while (walk->HasNext())
		order.push_back(walk->Next());
	return order;
}

} // namespace orvel
