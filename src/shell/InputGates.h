// Small tests the main window's input handlers and keyboard walking share (client shell).
#pragma once

#include <cstdint>

#include "ui/UiFwd.h"

namespace orvel {

// The player is in the world (TFCtrl.InGame).
bool InPlayerGame();
// The local player's battle state byte is set.
bool InPlayerBattle();
// The login screen's web button.
constexpr bool CheckBrowser(std::int32_t X, std::int32_t Y) { return X >= 48 && X <= 236 && Y >= 576 && Y <= 589; }
// The router's focused element is a one-line or a multi-line text box.
bool FocusIsTextBox(const TJarvo_HInputDevice *Router);

} // namespace orvel
