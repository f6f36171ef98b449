// The event pack's index.
#include "features/sceneevents/Doska_EventPack.h"

#include <utility>

#include "base/ByteReader.h"
#include "data/EventTextTable.h"

namespace orvel {

// Keeps the whole pack in memory, lists its entries by scene number and hands out views into the
// kept bytes. Open drops the earlier pack first, so nothing of it survives an empty one.
// PackNames[i] belongs to PackIndex[i + 1], since only the index has an unused element 0. A view
// from Find is valid until the next Open or Close.
TEventPack::OpenResult TEventPack::Open(std::string Bytes)
{
	Close();
	bytes_ = std::move(Bytes);
	open_ = true;
	base::ByteReader reader(bytes_);
	reader.Skip(8);
	const std::uint32_t count = reader.ReadU32();
	// open_ is set by now, so IsOpen is true for an empty pack too.
	if (count == 0) return OpenResult::Empty;
	// An index longer than the pack ends where the pack does.
	const std::size_t records = std::min<std::size_t>(count, reader.Remaining() / 12);
	PackIndex.assign(1, {});
	PackNames.clear();
	std::int64_t tableAt = -1;
	for (std::size_t k = 1; k <= records; ++k) {
		const std::uint16_t number = reader.ReadU16();
		reader.Skip(2);
		const std::int32_t offset = reader.ReadI32();
		const std::int32_t length = reader.ReadI32();
		// Taken before the range check, so the last record read places the text table even when it
		// is skipped as an entry.
		tableAt = static_cast<std::int64_t>(offset) + length;
		if (offset < 0 || length < 0 || tableAt > static_cast<std::int64_t>(bytes_.size())) continue;
		PackIndex.push_back({ std::to_string(number), offset, length });
		PackNames.push_back(PackIndex.back().Name);
	}
	if (tableAt >= 0 && tableAt <= static_cast<std::int64_t>(bytes_.size())) {
		base::ByteReader table(std::string_view(bytes_).substr(static_cast<std::size_t>(tableAt)));
		LoadEventTextTable(table);
	}
	return OpenResult::Ok;
}

void TEventPack::Close()
{
	bytes_.clear();
	open_ = false;
	PackIndex.assign(1, {});
	PackNames.clear();
}

std::optional<std::span<const std::uint8_t>> TEventPack::Find(std::string_view Name) const
{
	for (std::size_t i = 0; i < PackNames.size(); ++i) {
		if (PackNames[i] != Name) continue;
		const EventPackEntry &e = PackIndex[i + 1];
		const auto *data = reinterpret_cast<const std::uint8_t *>(bytes_.data());
		return std::span<const std::uint8_t>(data + e.Offset, static_cast<std::size_t>(e.Length));
	}
	return std::nullopt;
}

} // namespace orvel
