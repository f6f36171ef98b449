// The talk table `TFTalk` (data tables subsystem): 292-byte records of "Data\Talk.Dat",
// one line of NPC talk each, indexed by talk id.
#pragma once

#include <cstdint>
#include <string>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct rTalkRec {
	std::uint16_t Id = 0; // 0
	std::string Text; // 2, short string, at most 255 characters

	bool operator==(const rTalkRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rTalkRec> {
	static constexpr std::size_t Size = 292;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.U16(0, r.Id);
		v.Str(2, 256, r.Text);
	}
};
} // namespace data

class TFTalk {
public:
	static constexpr data::TableFileSpec Spec { "Talk", "Data\\Talk.Dat", 292, 20000 };

	bool ReadFile();

	std::uint16_t IndexOfId(std::uint16_t id) const { return table_.Find(id); }
	std::uint16_t RecordCount() const { return table_.Count(); }
	const rTalkRec &RecordAt(int index) const { return table_.At(index); }
	const rTalkRec &GetTalkRecord(std::uint16_t id) const { return table_.ById(id); }

private:
	data::FixedTable<rTalkRec> table_;
};

} // namespace orvel
