// The program's start (client shell): the warning scan of the start-up list, the
// agreement and launcher windows, the creation of the windows in their fixed order, the
// message loop and the end. main() only picks the platform and calls RunOrvelClient.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvel::platform {
class AudioDevice;
class Platform;
class RegistryStore;
} // namespace orvel::platform

namespace orvel {

class ShellHooks;
class StartupLoader;
struct StartupWiring;

// The start-up list the scan reads, under both roots of the program's registry store.
inline constexpr const char *RunKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\";

// Reports entries of the start-up list named KAVO... or KAVA..., or whose command runs
// KAVO.EXE, removing those of the current user's list; true when one was reported.
bool CheckRunKeyMalware(platform::RegistryStore &store);

struct ClientRun {
	std::vector<std::string> args; // the game's command-line parameters
	platform::AudioDevice *audio = nullptr;
	std::optional<std::uint32_t> frames; // stop after this many frames
	std::string screenshot; // save the last shown frame here (24-bit BMP)
	std::string script; // a headless run's input script (platform/HeadlessScript.h)
	std::string dumpDir; // where its dumps go
	// A headless run writes here one line per frame that ran: its wall time in microseconds
	// and whether the game was entered.
	std::string frameTimes;
	// A headless run checks each frame the journal skipped or drew in part against a whole
	// redraw (the road tests); timing runs turn it off.
	bool frameCheck = true;
	bool autoAccept = false; // a run without a player: agree and play by themselves
	ShellHooks *hooks = nullptr; // nullptr: the shell's own routines (a test seam)
	StartupLoader *loader = nullptr; // nullptr: the stand-in loader
	std::uint32_t standInLoadPauseMs = 40;
	const StartupWiring *wiring = nullptr; // the subsystems' glue (src/wiring); nullptr: none
};

// The program block; returns the exit code.
int RunOrvelClient(platform::Platform &platform, const ClientRun &run);

} // namespace orvel
