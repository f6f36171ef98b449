// Picture-name index (pictures subsystem).
#include "gfx/PicNameIndex.h"

namespace orvel {

// Adding copies the name into an owned string key, while a lookup searches with the caller's view
// directly.
bool PicNameIndex::Add(std::string_view name, std::int32_t value)
{
	return names_.emplace(std::string(name), value).second;
}

std::int32_t PicNameIndex::Find(std::string_view name) const
{
	auto it = names_.find(name);
	return it == names_.end() ? -1 : it->second;
}

} // namespace orvel
