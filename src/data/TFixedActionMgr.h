// The fixed actions `TFixedActionMgr` (data tables subsystem): 204-byte records of
// "Data\FixedAction.Dat", each an action id with the two texts announced when the action
// begins and when it ends.
#pragma once

#include <cstdint>
#include <string>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct rFixedActionRec {
	std::uint16_t Id = 0; // 0
	std::string Text1; // 2, short string, at most 100 characters
	std::string Text2; // 103, short string, at most 100 characters

	bool operator==(const rFixedActionRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rFixedActionRec> {
	static constexpr std::size_t Size = 204;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.U16(0, r.Id);
		v.Str(2, 101, r.Text1);
		v.Str(103, 101, r.Text2);
	}
};
} // namespace data

class TFixedActionMgr {
public:
	static constexpr data::TableFileSpec Spec { "Fixed action", "Data\\FixedAction.Dat", 204, 1000 };

	// Reads the actions (created at the last start-up step).
	bool Create();

	std::uint16_t IndexOfId(std::uint16_t id) const { return table_.Find(id); }
	std::uint16_t RecordCount() const { return table_.Count(); }
	// Text 1 or 2 of the action with that id; empty when none.
	std::string GetActionText(int textNo, std::uint16_t actionId) const;

private:
	data::FixedTable<rFixedActionRec> table_;
};

} // namespace orvel
