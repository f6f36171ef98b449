// Start-up of the program around a platform (platform layer): the command-line options
// the platform itself takes, the loop that runs the game's frame on each tick, and the
// placeholder client that main runs until the shell brings the game's own frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Platform.h"

namespace orvel::platform {

struct ClientOptions {
	PlatformKind kind = PlatformKind::Sdl;
	std::optional<std::uint32_t> frames; // stop after this many frames
	std::string screenshot;              // save the last frame here (24-bit BMP)
	std::string script;                  // a headless input script (platform/HeadlessScript.h)
	std::string dumpDir;                 // where the script's dumps go (default: the current folder)
	std::string frameTimes;              // each frame's work time is written here
	bool frameCheck = true;              // a headless run checks each frame the journal skipped
	std::vector<std::string> rest;       // arguments left for the game
	std::string error;                   // not empty when the command line was refused
};

// Reads "--frames N" (a headless run unless "--sdl" is given too), "--screenshot FILE",
// "--headless", "--sdl", "--script FILE" (a headless run), "--dump-dir DIR" and
// "--frame-times FILE" (each frame's work time, one line a frame: a headless run writes
// them at its end, a window after each frame with the loop's longest stretch beside; off
// unless given), "--no-frame-check" (timing runs: a headless run's skipped and
// partial frames are not checked against a whole redraw, which draws them twice);
// ORVEL_HEADLESS_FRAMES=N in the environment stands for
// "--frames N" when the command line gives none. Other arguments go to `rest` in order.
ClientOptions ParseClientOptions(int argc, const char *const *argv, const char *headlessFramesEnv);

// Runs `frame` on every tick until the loop quits (the main window's close button quits
// unless the game set a close handler) or, with options.frames, until that many frames
// ran. Headless platforms run through the frame driver, others through the main loop's tick.
// Returns the loop's exit code.
int RunClientLoop(Platform &platform, const ClientOptions &options, std::function<void()> frame);

// The stand-in picture: a dark screen with a small bar that moves with the frame number.
void DrawPlaceholderFrame(std::span<std::uint16_t> pixels, Size size, std::uint32_t frameNumber);

// Opens the main window ("Orvel Online", in a window), shows the stand-in picture on each
// tick and, when asked, saves the last one. Returns the exit code for main.
int RunPlaceholderClient(Platform &platform, const ClientOptions &options);

} // namespace orvel::platform
