// The picture cache (pictures subsystem): bitmaps registered before their pixels, whose
// files are read and decoded away from the main thread and handed back to the cache.
#include <algorithm>
#include <optional>
#include <string>

#include "base/ByteReader.h"
#include "gfx/BmpDecode.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// The first bytes of a game file; nothing when it cannot be opened.
std::optional<std::string> GameFileHead(const std::string &name, std::size_t bytes)
{
	platform::GameFileReader file;
	if (!file.Open(name)) return std::nullopt;
	return file.ReadAt(
	    0, static_cast<std::size_t>(std::min<std::int64_t>(file.Size(), static_cast<std::int64_t>(bytes))));
}

} // namespace

bool PendingBitmap::Read()
{
	std::optional<std::string> bytes;
	if (offset_ < 0) {
		bytes = platform::TryReadGameFile(file_);
	} else {
		platform::GameFileReader archive;
		if (archive.Open(file_)) bytes = archive.ReadAt(offset_, static_cast<std::size_t>(size_));
	}
	if (!bytes) return false;
	const auto image = Bmp565Source::Open(base::AsBytes(*bytes));
	if (!image || image->Width() != width_ || image->Height() != height_) return false;
	pixels_ = image->Convert(tint_, true);
	read_ = true;
	return true;
}

std::unique_ptr<PendingBitmap> TJarvo_CachePicDB::GetPicIndexLater(
    std::string_view Name, std::int32_t &Index, std::uint32_t Tint)
{
	// Known names, and names whose size cannot be read first, take GetPicIndex's own way.
	const auto atOnce = [&]() -> std::unique_ptr<PendingBitmap> {
		Index = GetPicIndex(Name);
		return nullptr;
	};
	if (Name.empty() || NameList.Find(Name) >= 0) return atOnce();
	auto job = std::make_unique<PendingBitmap>();
	std::optional<std::string> head;
	std::string dir;
	// Where GetPicIndex would find it: the skin folders, then the latest archive.
	const std::string file = std::string(Name) + ".bmp";
	for (const std::string *skin : { &SkinDir1, &SkinDir2 }) {
		if (skin->empty() || !platform::GameFileExists(*skin + file)) continue;
		dir = *skin;
		job->file_ = *skin + file;
		head = GameFileHead(job->file_, BmpHeadBytes);
		break;
	}
	if (job->file_.empty()) {
		if (TJarvo_MrgData *archive = BmpArchives.LatestHolding(Name)) {
			const TMrgDirEntry &entry = *archive->FindEntry(Name);
			job->file_ = archive->FileName();
			job->offset_ = entry.Offset;
			job->size_ = entry.Size;
			if (std::string bytes; archive->ExtractHead(entry, BmpHeadBytes, bytes)) head = std::move(bytes);
		}
	}
	const std::optional<BmpSize> size = head ? ReadBmpSize(base::AsBytes(*head)) : std::nullopt;
	if (!size && Tint != 0) {
		Index = -1;
		return nullptr;
	}
	if (!size) return atOnce();
	Index = EntryCount();
	TJarvo_BmpMem &entry = AddEntry(Name, dir, size->Width, size->Height, Tint, true);
	OnDemandNames.emplace_back(Name);
	if (++PendingTickets == 0) ++PendingTickets; // 0 marks no read on the way
	entry.PendingTicket = PendingTickets;
	job->index_ = Index;
	job->ticket_ = entry.PendingTicket;
	job->width_ = size->Width;
	job->height_ = size->Height;
	job->tint_ = entry.Tint;
	return job;
}

bool TJarvo_CachePicDB::TakePendingPixels(PendingBitmap &Job)
{
	if (Job.ticket_ == 0 || !ValidIndex(Job.index_) || Entry(Job.index_).PendingTicket != Job.ticket_) return true;
	TJarvo_BmpMem &entry = Entry(Job.index_);
	entry.PendingTicket = 0;
	Job.ticket_ = 0;
	if (!Job.read_) {
		entry.Registered = false;
		++pic_detail::namesRevision;
		return false;
	}
	GiveCountedBlock(entry, std::move(Job.pixels_));
	return true;
}

} // namespace orvel
