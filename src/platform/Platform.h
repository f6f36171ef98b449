// One platform: the main window, the chat window, input and the main loop, from one back
// end chosen at start (platform layer). The game holds a Platform& and never knows which.
#pragma once

#include <memory>

#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/MainLoop.h"

namespace orvel::platform {

enum class PlatformKind : std::uint8_t {
	Sdl,      // real windows over SDL2 (also on SDL's dummy video driver)
	Headless, // no windows: a fake clock, scripted input, frames kept in memory
};

class Platform {
public:
	virtual ~Platform() = default;
	virtual PlatformKind Kind() const = 0;
	virtual Display &GetDisplay() = 0;
	virtual ChatWindow &GetChatWindow() = 0;
	virtual Input &GetInput() = 0;
	virtual MainLoop &GetLoop() = 0;
};

// Makes a platform of either kind; nullptr (with the reason logged) when the window system
// cannot start. Defined by the SDL back end's library (client_platform_sdl); a program
// built without SDL makes its headless platform with CreateHeadlessPlatform (Headless.h).
std::unique_ptr<Platform> CreatePlatform(PlatformKind kind);

} // namespace orvel::platform
