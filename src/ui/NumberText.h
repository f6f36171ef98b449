// A figure's text, formatted again only when the figure changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// Prefix, the number (or "first/second") and suffix. A window drawing the same figures
// every frame keeps their texts instead of formatting each one per frame.
class NumberText {
public:
	explicit NumberText(std::string_view prefix = {}, std::string_view suffix = {})
	    : prefix_(prefix)
	    , suffix_(suffix)
	{
	}

	const std::string &Of(std::int64_t first, std::optional<std::int64_t> second = std::nullopt)
	{
		if (made_ && first == first_ && second == second_) return text_;
		text_ = prefix_;
		text_ += std::to_string(first);
		if (second) {
			text_ += '/';
			text_ += std::to_string(*second);
		}
		text_ += suffix_;
		first_ = first;
		second_ = second;
		made_ = true;
		return text_;
	}

private:
	std::string prefix_, suffix_, text_;
	std::int64_t first_ = 0;
	std::optional<std::int64_t> second_;
	bool made_ = false;
};

} // namespace orvel
