// The battle entry table (data tables subsystem).
#include "data/TFightEnterInfo.h"

#include <algorithm>

#include "base/Log.h"

namespace orvel {

// Loads the battle entries and looks them up by a 32-bit number. The table's own index takes
// 16-bit ids, so the load files nothing there (id 0) and builds a sorted list of key and record
// index, which FindEntry searches by halving.
bool TFightEnterInfo::LoadEnterFile()
{
	bool loaded = table_.Load(Spec, [](const rFightEnterInfo &) { return std::uint16_t { 0 }; });
	byKey_.clear();
	int cut = 0;
	int repeated = 0;
	auto &records = table_.Records();
	for (std::size_t i = 1; i < records.size(); ++i) {
		if (records[i].CellCount > rFightEnterInfo::MaxCells) {
			records[i].CellCount = rFightEnterInfo::MaxCells;
			++cut;
		}
		byKey_.emplace_back(records[i].Key, static_cast<std::uint16_t>(i));
	}
	std::sort(byKey_.begin(), byKey_.end());
	for (std::size_t i = 1; i < byKey_.size(); ++i) {
		if (byKey_[i].first == byKey_[i - 1].first) ++repeated;
	}
	if (cut != 0)
		base::LogWarn("Data\\Enter.dat: " + std::to_string(cut) + " entries list more than 200 cells, cut to 200");
	if (repeated != 0)
		base::LogWarn("Data\\Enter.dat: " + std::to_string(repeated)
		    + " entries repeat an earlier entry number; the earlier wins");
	return loaded;
}

std::uint16_t TFightEnterInfo::FindEntry(std::int32_t key) const
{
	// Record indexes start at 1, so index 0 sorts before them: with (7, 3) and (7, 9) listed, key
	// 7 stops at (7, 3).
	auto it = std::lower_bound(byKey_.begin(), byKey_.end(), std::pair<std::int32_t, std::uint16_t> { key, 0 });
	return it != byKey_.end() && it->first == key ? it->second : std::uint16_t { 0 };
}

} // namespace orvel
