// Picture-name index (pictures subsystem): names compared without regard to the case of
// A..Z, each with an associated number; a name added twice keeps its first number. Used
// for archive directories and the picture cache's name lists, which the frame asks by
// name many times a tick, so it is a flat hashed table; it iterates in the order added.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/NameTable.h"

namespace orvel {

class PicNameIndex {
public:
	// Adds name with value; false (and no change) when the name is already present.
	bool Add(std::string_view name, std::int32_t value) { return names_.Add(name, value); }
	// The value of name, or -1 when absent.
	std::int32_t Find(std::string_view name) const
	{
		const std::int32_t *value = names_.Find(name);
		return value != nullptr ? *value : -1;
	}
	bool Contains(std::string_view name) const { return names_.Contains(name); }
	void Clear() { names_.Clear(); }
	int Count() const { return static_cast<int>(names_.Size()); }

	using Table = base::NameTable<std::int32_t, base::NameCase::IgnoreAscii>;
	auto begin() const { return names_.begin(); }
	auto end() const { return names_.end(); }

private:
	Table names_;
};

} // namespace orvel
