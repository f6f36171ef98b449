// The event text records (data tables subsystem).
#include "data/EventTextTable.h"

#include "base/Log.h"

namespace orvel {

TEventTextTable EventTextTable;

const rEventTextRec &TEventTextTable::RecordAt(int index) const
{
	if (index < 1 || index >= static_cast<int>(records_.size())) return records_[0];
	return records_[static_cast<std::size_t>(index)];
}

void TEventTextTable::Clear()
{
	records_.assign(1, rEventTextRec {});
	index_.Clear();
}

void TEventTextTable::Add(const rEventTextRec &rec)
{
	if (records_.size() > 65535) return;
	records_.push_back(rec);
	index_.Add(rec.Id, static_cast<std::uint16_t>(records_.size() - 1));
}

void LoadEventTextTable(base::ByteReader &stream)
{
	constexpr std::size_t size = data::RecordLayout<rEventTextRec>::Size;
	EventTextTable.Clear();
	std::size_t count = stream.ReadU16();
	if (!stream.ok()) {
		base::LogWarn("Event texts: no record count after the pack's last entry");
		return;
	}
	if (count > stream.Remaining() / size) {
		base::LogWarn("Event texts: " + std::to_string(count) + " records announced, "
		    + std::to_string(stream.Remaining() / size) + " present");
		count = stream.Remaining() / size;
	}
	for (std::size_t i = 0; i < count; ++i) {
		EventTextTable.Add(data::DecodeRecord<rEventTextRec>(stream.Rest().first(size)));
		stream.Skip(size);
	}
}

} // namespace orvel
