// The picture cache (pictures subsystem): creation, archives, registration, release
// and accessors.
#include "gfx/Kilpa_texmgr.h"

#include <charconv>
#include <stdexcept>

#include "base/ByteReader.h"
#include "base/Installed.h"
#include "base/Log.h"
#include "gfx/BmpDecode.h"
#include "gfx/FrameJournal.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// What a cache made without a host asks (tests set a neutral one; the client passes its own).
base::Installed<PicCacheHost> gPicCacheHostFallback { "PicCacheHost" };

// Not owned: nothing here deletes the cache, and its destructor resets this pointer if it is still
// the installed one.
TJarvo_CachePicDB *g_picCache = nullptr;

std::optional<PicType> PreloadListType(std::string_view fileName)
{
	// The extension runs from the last dot and is compared without case: "maps.old.jls" gives
	// ".jls" and so Jpg. A dot only in a folder name yields a text that matches nothing.
	auto dot = fileName.rfind('.');
	if (dot == std::string_view::npos) return std::nullopt;
	std::string_view extension = fileName.substr(dot);
	if (platform::EqualsNoCase(extension, ".BLs")) return PicType::Bmp;
	if (platform::EqualsNoCase(extension, ".JLs")) return PicType::Jpg;
	if (platform::EqualsNoCase(extension, ".TLs")) return PicType::Tga;
	return std::nullopt;
}

// Lines of a text file without their CR/LF; a final line break adds no empty line.
std::vector<std::string> TexmgrLines(std::string_view text)
{
	std::vector<std::string> lines;
	std::size_t start = 0;
	while (start < text.size()) {
		std::size_t end = text.find('\n', start);
		std::string_view line
		    = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
		if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
		lines.emplace_back(line);
		// The last line has no break after it. Going on would add 1 to npos, which wraps to 0, and
		// the loop would start over without end.
		if (end == std::string_view::npos) break;
		start = end + 1;
	}
	return lines;
}

bool ParsePreloadCount(std::string_view line)
{
	while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
		line.remove_prefix(1);
	while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
		line.remove_suffix(1);
	// The number must fill the trimmed line: " 12 " passes, while "12x", "+12", an empty line and
	// a value too large for long fail.
	long value = 0;
	auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
	return ec == std::errc() && end == line.data() + line.size() && !line.empty();
}

// Use counts are one byte; they stop at 255 rather than wrap.
void RaiseUseCount(std::uint8_t &count)
{
	if (count < 255) ++count;
}

} // namespace

TJarvo_CachePicDB *GetPicCache() { return g_picCache; }
void SetPicCacheHostFallback(PicCacheHost *host) { gPicCacheHostFallback.SetFallback(host); }
void SetPicCache(TJarvo_CachePicDB *cache)
{
	g_picCache = cache;
	// Another cache can hold the same name under another index or not at all, so the revision
	// moves here as it does when a name is registered or released.
	++pic_detail::namesRevision;
}

TJarvo_CachePicDB::TJarvo_CachePicDB(PicCacheHost *host)
    : host_(host)
    , LruList(std::make_unique<TDbLinkList>())
    , Slots(SurfaceSlotCount)
    , AlphaScratch(AlphaScratchBytes, 0)
{
	// The host is held by pointer and called whenever a block is given or released, so it must
	// outlive those calls.
	if (host_ == nullptr) host_ = &gPicCacheHostFallback.Get();
}

TJarvo_CachePicDB::~TJarvo_CachePicDB()
{
	FreeAllPics();
	FreeJpgPics();
	FreeTgaPics();
	// Another cache may have been installed meanwhile; that one stays in place.
	if (g_picCache == this) SetPicCache(nullptr);
}

void TJarvo_CachePicDB::SetSkinDirs(std::string Dir1, std::string Dir2)
{
	SkinDir1 = std::move(Dir1);
	SkinDir2 = std::move(Dir2);
	// These names were noted as missed under the old folders; the new ones may well have them.
	MissedPics.Names.Clear();
}

// ---- Archives

bool TJarvo_CachePicDB::AddArchiveFile(std::string_view FileName)
{
	if (!platform::GameFileExists(FileName)) {
		Host().AddMemoLine("Not found: " + std::string(FileName));
		return false;
	}
	// A name of no known archive type is refused without a message, unlike a missing file, which
	// the host is told of, or a failed load, which is logged.
	auto type = ArchiveTypeForName(FileName, MrgKind32);
	if (!type) return false;
	if (auto error = ArchivesOf(*type)->AddArchive(FileName)) {
		base::LogWarn("picture archive skipped: " + error->Describe());
		return false;
	}
	return true;
}

// An empty result means only that there is no error to report: a missing file and a name of no
// known type give it too, with nothing added.
std::optional<base::LoadError> TJarvo_CachePicDB::AddArchiveFile36(std::string_view FileName)
{
	if (!platform::GameFileExists(FileName)) return std::nullopt;
	auto type = ArchiveTypeForName(FileName, MrgKind36);
	if (!type) return std::nullopt;
	return ArchivesOf(*type)->AddArchive36(FileName);
}

std::int32_t TJarvo_CachePicDB::GetArchiveEntrySize(std::uint8_t Kind, std::string_view Name) const
{
	// Kind is numbered differently here than in RetintPic, where 0 stands for bitmaps: 2 picks the
	// bitmap archives, 1 and 3 the JPEG ones, and other values return 0.
	const TMrgDataList *list = Kind == 1 || Kind == 3 ? &JpgArchives : Kind == 2 ? &BmpArchives : nullptr;
	if (list == nullptr || list->Count() == 0) return 0;
	// Only the first archive of the list is asked, so an entry that exists just in a later one
	// also gives 0.
	const TMrgDirEntry *entry = list->GetArchive(0)->FindEntry(Name);
	return entry == nullptr ? 0 : entry->Size;
}

TMrgDataList *TJarvo_CachePicDB::ArchivesOf(PicType Kind)
{
	switch (Kind) {
	case PicType::Bmp:
		return &BmpArchives;
	case PicType::Jpg:
		return &JpgArchives;
	case PicType::Tga:
		return &TgaArchives;
	}
	return &BmpArchives;
}

// ---- Registration

void TJarvo_CachePicDB::AllocCountedBlock(TJarvo_BmpMem &entry)
{
	GiveCountedBlock(entry, MakePixelBlock(entry.Width, entry.Height));
}

// The entry must hold no pixels yet and have its final Width and Height. An old block would be
// replaced without its bytes being taken off the host's count.
void TJarvo_CachePicDB::GiveCountedBlock(TJarvo_BmpMem &entry, PixelBlock pixels)
{
	TheFrameJournal().SourcesChanged();
	entry.PendingTicket = 0; // pixels given here leave a pending read nothing to give
	entry.Pixels = std::move(pixels);
	Host().AdjustPictureMemory(0, PixelBytesOf(entry.Width, entry.Height) + 16);
}

void TJarvo_CachePicDB::ReleaseBlock(TJarvo_BmpMem &entry)
{
	if (!entry.HasPixels()) return;
	TheFrameJournal().SourcesChanged();
	const std::int64_t bytes = PixelBytesOf(entry.Width, entry.Height);
	// The bytes must match what GiveCountedBlock reported, the 16 included. Both work them out
	// from Width and Height, so neither may change while the entry holds pixels.
	Host().AdjustPictureMemory(1, bytes + 16);
	// PixelBytes covers only entries without LoadNow, so the flag must not change while pixels are
	// held. Dropping the block last lets a second call return at the top instead of counting down
	// twice.
	if (!entry.LoadNow) PixelBytes -= bytes;
	entry.Pixels = PixelBlock();
}

// Does not look for a duplicate: callers must have searched NameList first. The index is the
// position in Entries, so with 5 entries the new one gets 5, and it keeps that index after
// release.
TJarvo_BmpMem &TJarvo_CachePicDB::AddEntry(std::string_view Name, std::string_view Dir, std::int32_t Width,
    std::int32_t Height, std::uint32_t Tint, bool LoadNow)
{
	const auto index = static_cast<std::int32_t>(Entries.size());
	TJarvo_BmpMem &entry = Entries.emplace_back();
	NameList.Add(Name, index);
	++pic_detail::namesRevision;
	entry.Width = Width;
	entry.Height = Height;
	entry.Registered = true;
	entry.LoadNow = LoadNow;
	entry.Name = std::string(Name);
	entry.Dir = std::string(Dir);
	entry.Tint = Tint;
	return entry;
}

void TJarvo_CachePicDB::RegisterNewEntry(
    const Bmp565Source &image, std::string_view Name, std::string_view Dir, std::uint32_t Tint, bool LoadNow)
{
	TJarvo_BmpMem &entry = AddEntry(Name, Dir, image.Width(), image.Height(), Tint, LoadNow);
	// Without LoadNow the image was opened only for its size, and the entry starts without pixels.
	if (LoadNow) GiveCountedBlock(entry, image.Convert(Tint, true));
}

// For a released entry, whose pixels are gone; this is what makes it possible to change LoadNow.
// Width and Height stay as they were last known.
void TJarvo_CachePicDB::Reregister(TJarvo_BmpMem &entry, std::string_view Dir, std::uint32_t Tint, bool LoadNow)
{
	entry.LoadNow = LoadNow;
	entry.Registered = true;
	++pic_detail::namesRevision;
	entry.Dir = std::string(Dir);
	entry.Tint = Tint;
}

void TJarvo_CachePicDB::RegisterBmpBytes(
    std::string_view Stream, std::string_view Name, std::string_view Dir, std::uint32_t Tint, bool LoadNow)
{
	const std::int32_t index = NameList.Find(Name);
	if (index >= 0 && Entry(index).Registered) return;
	// A new name needs the image for its size, and LoadNow needs it for the pixels. A released
	// name without LoadNow needs neither, so its bytes are not even parsed.
	auto image = index < 0 || LoadNow ? Bmp565Source::Open(base::AsBytes(Stream)) : std::nullopt;
	if (index < 0) {
		if (image) RegisterNewEntry(*image, Name, Dir, Tint, LoadNow);
		return;
	}
	// A released entry comes back under its old index; without LoadNow its pixels come
	// at the next draw.
	TJarvo_BmpMem &entry = Entry(index);
	Reregister(entry, Dir, Tint, LoadNow);
	// With LoadNow this is also the way out for bytes that do not open: the entry is registered
	// again but has no pixels.
	if (!image) return;
	// The picture may have another size than before its release, and GiveCountedBlock counts from
	// these two fields, so they are set first.
	entry.Width = image->Width();
	entry.Height = image->Height();
	GiveCountedBlock(entry, image->Convert(Tint, true));
}

void TJarvo_CachePicDB::LoadPicFile(std::string_view Dir, std::string_view Name, std::uint32_t Tint, bool LoadNow)
{
	const std::int32_t index = NameList.Find(Name);
	if (index >= 0 && Entry(index).Registered) return;
	// The size is known from the first load, so the file is not read. A new name has to go on,
	// since its entry cannot be made without the image.
	if (index >= 0 && !LoadNow) {
		Reregister(Entry(index), Dir, Tint, false);
		return;
	}
	// Dir must bring its own separator: "pics/" and "a" make "pics/a.bmp". If the file is missing,
	// a new name is not registered at all.
	auto bytes = platform::TryReadGameFile(std::string(Dir) + std::string(Name) + ".bmp");
	if (bytes)
		RegisterBmpBytes(*bytes, Name, Dir, Tint, LoadNow);
	else if (index >= 0)
		Reregister(Entry(index), Dir, Tint, LoadNow); // stays without pixels until found again
}

void TJarvo_CachePicDB::LoadBmpFromStream(
    std::string_view Stream, std::string_view Name, std::string_view Dir, std::uint32_t Tint, bool LoadNow)
{
	RegisterBmpBytes(Stream, Name, Dir, Tint, LoadNow);
}

void TJarvo_CachePicDB::RegisterFromArchiveStream(std::string_view Name, PicType Kind, std::uint32_t Tint, bool LoadNow)
{
	switch (Kind) {
	case PicType::Bmp: {
		// An already registered name is left as it is, so its archive copy is not read.
		std::int32_t index = NameList.Find(Name);
		if (index >= 0 && Entry(index).Registered) return;
		break;
	}
	case PicType::Jpg:
		if (std::int32_t index = FindJpgPic(Name); index >= 0) {
			// Asking again for a known JPEG adds a use instead of a second decoder; bitmaps keep
			// no such count here.
			RaiseUseCount(JpgDecoders[static_cast<std::size_t>(index)].UseCount);
			return;
		}
		break;
	case PicType::Tga:
		if (std::int32_t index = TgaNames.Find(Name); index >= 0) {
			RaiseUseCount(TgaRecords[static_cast<std::size_t>(index)].UseCount);
			return;
		}
		break;
	}
	std::string stream;
	if (!ArchivesOf(Kind)->ExtractLatest(Name, stream)) return;
	if (Kind == PicType::Bmp)
		LoadBmpFromStream(stream, Name, {}, Tint, LoadNow);
	else if (Kind == PicType::Jpg)
		LoadJpgFromStream(stream, Name);
	// TGA pictures are found and dropped: nothing here decodes them.
}

void TJarvo_CachePicDB::LoadPicFromArchives(std::string_view Name, std::uint8_t Kind, std::uint32_t Tint, bool LoadNow)
{
	// Must come before the cast, which would otherwise make a PicType outside the three archive
	// kinds.
	if (Kind > 2) return;
	RegisterFromArchiveStream(Name, static_cast<PicType>(Kind), Tint, LoadNow);
}

void TJarvo_CachePicDB::PreloadPicList(std::string_view FileName, std::uint32_t Tint, bool LoadNow)
{
	auto type = PreloadListType(FileName);
	if (!type) return;
	auto text = platform::TryReadGameFile(FileName);
	if (!text) return;
	std::vector<std::string> lines = TexmgrLines(*text);
	// The first line is a title; the second a count that is read but not used.
	if (lines.size() < 2 || !ParsePreloadCount(lines[1])) return;
	// An exception ends the list at that name, but pictures registered before it stay.
	try {
		// Every line after the count is used as a name, just as it stands: a count of 2 followed
		// by five names registers all five.
		for (std::size_t i = 2; i < lines.size(); ++i)
			RegisterFromArchiveStream(lines[i], *type, Tint, LoadNow);
	} catch (const std::exception &e) {
		base::LogWarn(std::string(FileName) + ": preload stopped: " + e.what());
	}
}

void TJarvo_CachePicDB::PreloadPicNames(
    std::span<const std::string> Names, std::uint8_t Kind, std::uint32_t Tint, bool LoadNow)
{
	for (const std::string &name : Names)
		LoadPicFromArchives(name, Kind, Tint, LoadNow);
}

void TJarvo_CachePicDB::RetintPic(std::string_view Name, std::uint8_t Kind, std::uint32_t Tint)
{
	// A tiled picture keeps the tint its tiles were decoded with, and TGA pictures are
	// never decoded, so only bitmaps change here.
	if (Kind != 0) return;
	const std::int32_t index = NameList.Find(Name);
	if (index < 0) return;
	std::string stream;
	// The pixels held already contain the old tint, so the new one needs the original bytes. A
	// bitmap with no archive copy therefore keeps its tint.
	if (!BmpArchives.ExtractLatest(Name, stream)) return;
	TJarvo_BmpMem &entry = Entry(index);
	entry.Tint = Tint;
	// Without pixels, recording the tint is enough.
	if (!entry.HasPixels()) return;
	auto image = Bmp565Source::Open(base::AsBytes(stream));
	if (!image) return;
	TheFrameJournal().SourcesChanged();
	// Written into the existing block at the entry's own size, so the memory counts stay right
	// without an adjustment.
	image->ConvertTo(entry.Pixels, entry.Width, entry.Height, Tint, true);
	// The surface copy is made again from the new pixels at the next draw.
	if (entry.SurfaceSlot >= 0 && entry.SurfaceSlot < SurfaceSlotCount) {
		FreeSlotSurface(entry.SurfaceSlot);
		entry.SurfaceSlot = -1;
	}
}

// ---- Release

void TJarvo_CachePicDB::FreePicData(std::int32_t Index)
{
	if (!ValidIndex(Index)) return;
	TJarvo_BmpMem &entry = Entry(Index);
	// The entry stays in Entries and NameList, which lets a later registration find it under the
	// same index.
	entry.Registered = false;
	++pic_detail::namesRevision;
	entry.PendingTicket = 0;
	// The slot may have passed to another picture, whose surface must not be freed; the entry's
	// own link is cleared in either case.
	if (entry.SurfaceSlot >= 0 && entry.SurfaceSlot < SurfaceSlotCount
	    && Slots[static_cast<std::size_t>(entry.SurfaceSlot)].PicIndex == Index)
		FreeSlotSurface(entry.SurfaceSlot);
	entry.SurfaceSlot = -1;
	if (entry.LruHandle) {
		entry.LruHandle->Remove();
		entry.LruHandle.reset();
	}
	ReleaseBlock(entry);
}

void TJarvo_CachePicDB::FreeAllSurfaces()
{
	for (std::int32_t s = 0; s < SlotCount; ++s) {
		TSurfaceSlot &slot = Slots[static_cast<std::size_t>(s)];
		// An entry that has since moved to another slot keeps its link. Pixels are not touched,
		// only surfaces.
		if (ValidIndex(slot.PicIndex) && Entry(slot.PicIndex).SurfaceSlot == s) Entry(slot.PicIndex).SurfaceSlot = -1;
		slot.Surface.reset();
		slot.PicIndex = -1;
	}
	SurfaceBytes = 0;
	SlotCount = 0;
}

// ---- Accessors

std::string TJarvo_CachePicDB::GetPicName(std::int32_t Index) const
{
	return ValidIndex(Index) ? Entries[static_cast<std::size_t>(Index)].Name : std::string();
}

// The pointer lasts only until the entry's block is released or replaced.
const std::uint16_t *TJarvo_CachePicDB::GetPicPixels(std::int32_t Index) const
{
	if (!ValidIndex(Index) || !Entries[static_cast<std::size_t>(Index)].HasPixels()) return nullptr;
	return Entries[static_cast<std::size_t>(Index)].Pixels.data();
}

// Released entries are returned too, so a caller that needs a live picture must look at
// Registered.
const TJarvo_BmpMem *TJarvo_CachePicDB::GetEntry(std::int32_t Index) const
{
	return ValidIndex(Index) ? &Entries[static_cast<std::size_t>(Index)] : nullptr;
}

bool TJarvo_CachePicDB::NameListInOrder() const
{
	// Checks one direction only: each listed name must lead to an entry of exactly that name. An
	// entry absent from the list goes unnoticed.
	for (const auto &[name, index] : NameList) {
		if (!ValidIndex(index) || Entries[static_cast<std::size_t>(index)].Name != name) return false;
	}
	return true;
}

} // namespace orvel
