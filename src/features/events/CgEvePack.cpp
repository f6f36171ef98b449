// The cut-scene pack: its index and its entries.
#include "features/events/CgEvePack.h"

#include "base/ByteReader.h"

namespace orvel {

// Reads the index of the cut-scene pack and hands out its entries by scene number. Open reads the
// head of the file, ParseCgPackIndex turns it into records, and names_ is built in the same order,
// so an index from Find fits Entry, which reads the data from the file still held open. Open must
// come first; when it fails both lists stay empty, and Find and Entry return nothing.
std::vector<CgPackRecord> ParseCgPackIndex(std::span<const std::uint8_t> head, std::uint64_t packSize)
{
	std::vector<CgPackRecord> records;
	if (head.size() < kCgPackHeadSize) return records;
	const std::uint32_t count = base::LoadU32(head.data() + 8);
	if (count > kCgPackMaxEntries) return records;
	for (std::uint32_t i = 0; i < count; ++i) {
		const std::size_t at = kCgPackHeadSize + static_cast<std::size_t>(i) * kCgPackRecordSize;
		if (at > head.size() || head.size() - at < kCgPackRecordSize) break;
		CgPackRecord record { base::LoadU32(head.data() + at), base::LoadU32(head.data() + at + 4),
			base::LoadU32(head.data() + at + 8) };
		// Added in 64 bits, because in 32 bits offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10
		// and pass.
		if (static_cast<std::uint64_t>(record.Offset) + record.Size > packSize) continue;
		records.push_back(record);
	}
	return records;
}

void CgEvePack::Open(std::string_view name)
{
	names_.clear();
	records_.clear();
	if (!file_.Open(name)) return;
	const std::size_t most = kCgPackHeadSize + kCgPackMaxEntries * kCgPackRecordSize;
	const std::size_t want = file_.Size() < static_cast<std::int64_t>(most) ? static_cast<std::size_t>(file_.Size()) : most;
	std::vector<std::uint8_t> head(want);
	// Cut to the bytes really read, so the parser does not take unread zeros for records.
	head.resize(file_.ReadSome(0, head));
	records_ = ParseCgPackIndex(head, static_cast<std::uint64_t>(file_.Size()));
	names_.reserve(records_.size());
	for (const CgPackRecord &record : records_)
		names_.push_back(std::to_string(record.SceneNo));
}

std::optional<std::size_t> CgEvePack::Find(std::string_view name) const
{
	for (std::size_t i = 0; i < names_.size(); ++i)
		if (names_[i] == name) return i;
	return std::nullopt;
}

std::optional<std::string> CgEvePack::Entry(std::size_t i) const
{
	if (i >= records_.size()) return std::nullopt;
	return file_.ReadAt(records_[i].Offset, records_[i].Size);
}

} // namespace orvel
