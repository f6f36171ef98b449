// A picture index that a draw asks for by name every frame, kept by the caller while the
// picture cache's names answer as they did when it was found (PicNamesRevision). A name
// found nowhere is asked again on every call: the cache decides when to look for it again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/Kilpa_texmgr.h"

namespace orvel {

class HeldPicIndex {
public:
	HeldPicIndex() = default;
	explicit HeldPicIndex(std::string_view name)
	    : name_(name)
	{
	}

	// GetPicIndex of the held name.
	std::int32_t Get()
	{
		if (index_ >= 0 && revision_ == PicNamesRevision()) return index_;
		TJarvo_CachePicDB *cache = GetPicCache();
		index_ = cache != nullptr ? cache->GetPicIndex(name_) : -1;
		// Read after the look-up: a name found by it was registered by it.
		revision_ = PicNamesRevision();
		return index_;
	}
	// GetPicIndex of NAME, which is held from now on.
	std::int32_t Get(std::string_view name)
	{
		if (name != name_) {
			name_.assign(name);
			index_ = -1;
		}
		return Get();
	}

private:
	std::string name_;
	std::uint64_t revision_ = 0;
	std::int32_t index_ = -1;
};

} // namespace orvel
