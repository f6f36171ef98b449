// Cutting a text into its lines.
#include "base/TextLines.h"

namespace orvel::base {

// Cuts at each LF and drops one CR before it; the views point into the caller's text, which must
// outlive them.
std::vector<std::string_view> SplitTextLines(std::string_view Text)
{
	std::vector<std::string_view> lines;
	while (!Text.empty()) {
		const std::size_t end = Text.find('\n');
		std::string_view line = Text.substr(0, end);
		if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
		lines.push_back(line);
		if (end == std::string_view::npos) break;
		// After "a\n" nothing is left here, so no empty last line is added.
		Text.remove_prefix(end + 1);
	}
	return lines;
}

} // namespace orvel::base
