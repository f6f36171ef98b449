// Picture-name index (pictures subsystem): names compared without regard to the case of
// A..Z, each with an associated number; a name added twice keeps its first number. Used
// for archive directories and the picture cache's name lists, which the frame asks by
// name many times a tick, so it is hashed; it keeps no order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Files.h"

namespace orvel {

class PicNameIndex {
public:
	// Adds name with value; false (and no change) when the name is already present.
	bool Add(std::string_view name, std::int32_t value);
	// The value of name, or -1 when absent.
	std::int32_t Find(std::string_view name) const;
	bool Contains(std::string_view name) const { return names_.find(name) != names_.end(); }
	void Clear() { names_.clear(); }
	int Count() const { return static_cast<int>(names_.size()); }

	using Map = std::unordered_map<std::string, std::int32_t, platform::NoCaseHash, platform::NoCaseEqual>;
	Map::const_iterator begin() const { return names_.begin(); }
	Map::const_iterator end() const { return names_.end(); }

private:
	Map names_;
};

} // namespace orvel
