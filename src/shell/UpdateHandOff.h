// The updater hand-off (client shell): when the updater has left "Mainupdate.exe" in
// the game folder, it becomes "Main.exe" before the game starts. The old program waits in
// "Main.tmp" (and in memory) until the update is in place and comes back when it cannot
// be put there.
//
// The updater has already fetched the file; the client only moves it. However a step
// fails, the old program is never lost: an empty program file is never written, and
// "Main.tmp" goes only once "Main.exe" holds the update or the old program again.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

inline constexpr std::string_view UpdateFile = "Mainupdate.exe";
inline constexpr std::string_view ProgramFile = "Main.exe";
inline constexpr std::string_view ProgramBackupFile = "Main.tmp";

enum class UpdateOutcome : std::uint8_t {
	NoUpdate, // no "Mainupdate.exe": nothing touched
	Installed, // "Main.exe" is the update
	Restored, // the update could not be put in place; "Main.exe" is the old program again
	Failed, // neither worked; "Main.tmp" (when there is one) keeps the old program
};

// Runs the hand-off on the game folder. Never raises.
UpdateOutcome UpdateMain();

} // namespace orvel
