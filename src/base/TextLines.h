// Cutting a text into its lines (base library).
#pragma once

#include <string_view>
#include <vector>

namespace orvel::base {

// The lines of a text without their CR LF or LF endings (a last line without an ending
// counts; an empty text has none).
std::vector<std::string_view> SplitTextLines(std::string_view Text);

} // namespace orvel::base
