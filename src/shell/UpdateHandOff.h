// The updater hand-off (client shell): when the updater has left "Mainupdate.exe" in
// the game folder, it replaces "Main.exe" before the game starts, keeping the old
// program in "Main.tmp" until the replacement is in place.
//
// The replacement is downloaded code, so it is handed over only when it matches the
// SHA-256 digest the updater leaves beside it in "Mainupdate.exe.sha256"; otherwise the
// files stay as they are and the old program goes on. An empty program file is never
// written, and "Main.tmp" is deleted only once "Main.exe" is verified.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

inline constexpr std::string_view UpdateFile = "Mainupdate.exe";
inline constexpr std::string_view UpdateDigestFile = "Mainupdate.exe.sha256";
inline constexpr std::string_view ProgramFile = "Main.exe";
inline constexpr std::string_view ProgramBackupFile = "Main.tmp";

enum class UpdateOutcome : std::uint8_t {
	NoUpdate,  // no "Mainupdate.exe"
	Refused,   // missing or wrong digest: nothing touched
	Installed, // "Main.exe" is the verified update
	Restored,  // the update could not be put in place; the old program is back
	Failed,    // neither worked; "Main.tmp" (when there is one) keeps the old program
};

// Runs the hand-off on the game folder. Never raises.
UpdateOutcome UpdateMain();

} // namespace orvel
