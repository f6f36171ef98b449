// Texts of the game-master and monitor windows.
#include "tools/ToolsText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/Clock.h"
#include "platform/TextCodec.h"

namespace orvel {

namespace {

// Formats calendar parts as zero-padded date and time texts, converts between Big5 and UTF-8, and
// parses typed numbers. The two public date functions share the private formatters but differ at
// midnight: ToolsDateTimeText drops a zero time, ToolsNowText keeps it.
std::string ToolsDateText(const platform::DateParts &d)
{
	char text[32];
	std::snprintf(text, sizeof text, "%04d/%02d/%02d", d.year, d.month, d.day);
	return text;
}

std::string ToolsTimeText(const platform::DateParts &d)
{
	char text[32];
	std::snprintf(text, sizeof text, "%02d:%02d:%02d", d.hour, d.minute, d.second);
	return text;
}

} // namespace

std::string ToolsDateTimeText(double dateTime)
{
	// A letter dated outside the calendar shows no date.
	const std::optional<platform::DateParts> parts = platform::CalendarDate(dateTime);
	if (!parts) return {};
	const platform::DateParts &d = *parts;
	// Milliseconds count too, so half a second past midnight still shows 00:00:00.
	if (d.hour == 0 && d.minute == 0 && d.second == 0 && d.millisecond == 0) return ToolsDateText(d);
	return ToolsDateText(d) + " " + ToolsTimeText(d);
}

std::string ToolsNowText()
{
	const platform::DateParts d = platform::DecodeDateTime(platform::Now());
	return ToolsDateText(d) + " " + ToolsTimeText(d);
}

std::string ToolsShown(std::string_view big5) { return platform::Big5ToUtf8(big5); }

std::string ToolsBig5(std::string_view shown) { return platform::Utf8ToBig5(shown); }

bool ToolsReadInt(std::string_view text, std::int32_t &value)
{
	// from_chars takes a minus sign but no plus, so "+12" is cut to "12" first.
	if (!text.empty() && text.front() == '+') text.remove_prefix(1);
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	// The end check refuses trailing characters: "12a" returns false although value already holds
	// 12.
	return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace orvel
