// A hash of strings that looks up by a string view without making a string (for the
// name-keyed maps and sets the frame asks every tick).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace orvel::base {

struct StringHash {
	using is_transparent = void;
	std::size_t operator()(std::string_view name) const { return std::hash<std::string_view> {}(name); }
};

} // namespace orvel::base
