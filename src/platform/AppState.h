// Application-wide window state that drawing code asks about (platform layer).
#pragma once

namespace orvel::platform {

// True while the main window is minimised; draws return at once then.
bool IsAppMinimised();
// Set by the display back end when the window is minimised or restored.
void SetAppMinimised(bool minimised);

// True while the main window has the input focus (the sound rules mute when inactive).
bool IsAppActive();
void SetAppActive(bool active);

} // namespace orvel::platform
