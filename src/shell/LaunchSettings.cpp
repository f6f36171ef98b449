// Reading "Sinfo.txt" and the command-line parameters.
#include "shell/LaunchSettings.h"

#include <charconv>

#include "base/TextLines.h"
#include "platform/Files.h"
#include "shell/ShellHelpers.h"

namespace orvel {

namespace {

// Turns the command line or the lines of "Sinfo.txt" into three settings records. Each of the
// three functions takes the arguments only when there are exactly three; otherwise it uses the
// file lines it is given, and built-in values when there is no file. The same source can give
// different numbers: simplified text is 1 for the agreement and the launcher but 0 for the main
// window. Nothing is cached here, so the caller gets the lines from ReadSinfoLines and passes them
// in.
constexpr std::string_view kWindowScreen = "WindowScreen";
constexpr std::string_view kSimplified = "Simplified";

std::string_view SinfoLine(const std::vector<std::string> &lines, std::size_t index)
{
	// A line past the end reads as empty, which matches no keyword, so a short file falls to the
	// defaults. The view points into lines and must not outlive it.
	return index < lines.size() ? std::string_view(lines[index]) : std::string_view();
}

} // namespace

std::optional<std::vector<std::string>> ReadSinfoLines()
{
	const std::optional<std::string> text = platform::TryReadGameFile("Sinfo.txt");
	if (!text) return std::nullopt;
	std::vector<std::string> lines;
	for (const std::string_view line : base::SplitTextLines(*text))
		lines.emplace_back(line);
	return lines;
}

std::optional<std::int32_t> ParseIntParameter(std::string_view text)
{
	while (!text.empty() && text.front() == ' ')
		text.remove_prefix(1);
	while (!text.empty() && text.back() == ' ')
		text.remove_suffix(1);
	// std::from_chars accepts a minus sign but no plus, so the plus is dropped by hand.
	if (!text.empty() && text.front() == '+') text.remove_prefix(1);
	std::int32_t value = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	// The whole text must be used up: "12" gives 12, while "12x" and "2147483648" (too large for
	// 32 bits) give nothing.
	if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
	return value;
}

AgreementSettings AgreementLaunchSettings(
    std::span<const std::string> args, const std::optional<std::vector<std::string>> &sinfo)
{
	if (args.size() == 3) {
		const auto screen = ParseIntParameter(args[0]);
		const auto text = ParseIntParameter(args[1]);
		// A text mode that does not fit its byte counts as not a number.
		if (!screen || !text || *text < 0 || *text > 255) return { 2, {} };
		const auto mode = static_cast<std::uint8_t>(*text);
		// Only modes 1 and 2 name a file; "3" gives mode 3 with an empty name.
		return { mode, mode == 1 ? "txt\\Agrees" : mode == 2 ? "txt\\Agree" : "" };
	}
	if (!sinfo) return { 2, "txt\\Agree" };
	if (SinfoLine(*sinfo, 1) == kSimplified) return { 1, "txt\\Agrees" };
	return { 2, "txt\\Agree" };
}

LauncherSettings LauncherLaunchSettings(
    std::span<const std::string> args, const std::optional<std::vector<std::string>> &sinfo)
{
	if (args.size() == 3) {
		const auto screen = ParseIntParameter(args[0]);
		const auto text = ParseIntParameter(args[1]);
		if (!screen || !text) return { 1, 2 };
		return { *screen, *text };
	}
	if (!sinfo) return { 1, 2 };
	return { SinfoLine(*sinfo, 0) == kWindowScreen ? 2 : 1, SinfoLine(*sinfo, 1) == kSimplified ? 1 : 2 };
}

MainSettings MainLaunchSettings(
    std::span<const std::string> args, const std::optional<std::vector<std::string>> &sinfo, MainSettings current)
{
	MainSettings s = current;
	if (args.size() == 3) {
		const auto screen = ParseIntParameter(args[0]);
		const auto text = ParseIntParameter(args[1]);
		const auto memory = ParseIntParameter(args[2]);
		// Text that is no number gives 2, but a number other than 2 gives 1: "x" becomes 2 and "7"
		// becomes 1.
		s.screenMode = !screen ? 2 : *screen == 2 ? 2 : 1;
		s.textMode = text && *text == 1 ? 0 : 1;
		s.memoryMode = !memory ? 1 : *memory == 0 ? 0 : *memory == 1 ? 1 : 2;
		return s;
	}
	if (!sinfo) {
		s.screenMode = 1;
		s.textMode = 1;
		return s;
	}
	s.screenMode = SinfoLine(*sinfo, 0) == kWindowScreen ? 2 : 1;
	s.textMode = SinfoLine(*sinfo, 1) == kSimplified ? 0 : 1;
	// Another word, or a missing third line, leaves the caller's memory mode as it was.
	const std::string_view memory = SinfoLine(*sinfo, 2);
	if (memory == "FullMemory")
		s.memoryMode = 0;
	else if (memory == "HalfMemory")
		s.memoryMode = 1;
	else if (memory == "ShortMemory")
		s.memoryMode = 2;
	return s;
}

} // namespace orvel
