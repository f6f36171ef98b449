// The in-game window creation of the start-up loader (client shell): the one list of the
// 493 windows and objects made at start-up, in their order, each with its class, the name
// of its global, its owning subsystem and the window handler it is registered with. Every
// entry is made through the window class registry, so a subsystem that builds a window
// class registers it and the list stays as it is; until then a plain window stands in.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/UiFwd.h"

namespace orvel {

class TForm1;

enum class WindowHandlerKind : std::uint8_t {
	Main, // registered with the main window handler
	Second, // registered with the separate chat window's handler
	Object, // not a window, not registered
};

struct WindowCreationEntry {
	std::string_view ClassName;
	std::string_view GlobalName;
	std::uint8_t Owner; // the owning subsystem
	WindowHandlerKind Handler;
};

inline constexpr std::size_t WindowCreationCount = 493;
extern const std::array<WindowCreationEntry, WindowCreationCount> WindowCreationList;

// A subsystem's own set-up of a window of its class, run right after the window is
// registered; Instance counts the class's entries from 1 (the two mail readers get their
// mail kind this way). An empty function removes it.
using WindowSetUp = std::function<void(TJarvo_GrBasic &Window, int Instance)>;
void SetWindowSetUp(std::string_view ClassName, WindowSetUp SetUp);
void ClearWindowSetUps();

struct WindowCreationReport {
	int Created = 0; // objects and windows made
	int MainRegistered = 0; // windows the list registered with the main handler
	int SecondRegistered = 0;
};

// Creates every entry in order (on the loading thread), redrawing the loading screen
// before entries 190, 226, 248, 276, 287, 302 and 308, and shows the server choice after
// entry 417. A constructor that raises ends the step with its exception.
WindowCreationReport CreateInGameWindows(TForm1 &Form);

} // namespace orvel
