// The event text records (data tables subsystem): a 16-bit count and that many 24-byte
// records read from the event pack after its last entry, indexed by id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ByteReader.h"
#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct rEventTextRec {
	std::uint16_t Id = 0; // 0
	std::uint8_t Sub = 0; // 2, sub-number
	std::string Text; // 3, short string, at most 20 characters

	bool operator==(const rEventTextRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rEventTextRec> {
	static constexpr std::size_t Size = 24;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.U16(0, r.Id);
		v.U8(2, r.Sub);
		v.Str(3, 21, r.Text);
	}
};
} // namespace data

// The loaded records, 1..Count(); record 0 is blank.
class TEventTextTable {
public:
	// The first record of an id (records of one id differ by sub-number); 0 when none.
	std::uint16_t IndexOfId(std::uint16_t id) const { return index_.Find(id); }
	std::uint16_t Count() const { return static_cast<std::uint16_t>(records_.size() - 1); }
	const rEventTextRec &RecordAt(int index) const;

	void Clear();
	void Add(const rEventTextRec &rec);

private:
	std::vector<rEventTextRec> records_ = std::vector<rEventTextRec>(1);
	data::IdIndex index_;
};

extern TEventTextTable EventTextTable;

// Reads the count and the records from `stream` into EventTextTable; records past the end
// of the stream are left out (logged). The stream is left after the records read.
void LoadEventTextTable(base::ByteReader &stream);

} // namespace orvel
