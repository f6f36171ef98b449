/*
 * Steps through the text by whole characters and stops before the first one whose bytes would pass
 * the limit.
 */
#include "text/Big5Cut.h"

namespace orvel {

std::string CutBig5(std::string_view text, std::size_t limit)
{
	std::size_t end = 0;
	while (end < text.size()) {
		const bool pair = IsDoubleByteLead(static_cast<unsigned char>(text[end])) && end + 1 < text.size();
		const std::size_t width = pair ? 2 : 1;
		if (end + width > limit) break;
		end += width;
	}
	return std::string(text.substr(0, end));
}

} // namespace orvel
