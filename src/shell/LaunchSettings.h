// The launch settings of the client shell: "Sinfo.txt" (window or full screen,
// simplified or traditional texts, memory mode) and the three integer command-line
// parameters that override it. The agreement, the launcher and the main window each
// read them by their own rules.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// The lines of "Sinfo.txt" in the game folder (line endings dropped); nothing when the
// file is missing.
std::optional<std::vector<std::string>> ReadSinfoLines();

// A decimal integer (optionally signed, blanks around it allowed); nothing otherwise.
std::optional<std::int32_t> ParseIntParameter(std::string_view text);

struct AgreementSettings {
	std::uint8_t textMode = 2;   // 1 simplified, 2 traditional
	std::string baseName;        // "txt\Agrees", "txt\Agree" or empty (no file)
};
AgreementSettings AgreementLaunchSettings(std::span<const std::string> args,
    const std::optional<std::vector<std::string>> &sinfo);

struct LauncherSettings {
	std::int32_t screenMode = 1; // 1 full screen, 2 window
	std::int32_t textMode = 2;   // 1 simplified, 2 traditional
};
LauncherSettings LauncherLaunchSettings(std::span<const std::string> args,
    const std::optional<std::vector<std::string>> &sinfo);

struct MainSettings {
	std::uint8_t screenMode = 1; // 1 full screen, 2 window
	std::uint16_t textMode = 1;  // 0 simplified (GB2312), 1 traditional (Big5)
	std::uint8_t memoryMode = 0; // 0 full, 1 half, 2 short
};
// Starts from `current` (the memory mode is kept where no source sets it).
MainSettings MainLaunchSettings(std::span<const std::string> args, const std::optional<std::vector<std::string>> &sinfo,
    MainSettings current);

} // namespace orvel
