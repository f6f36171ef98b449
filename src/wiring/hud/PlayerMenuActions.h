// The action routines the in-game menus name (wiring): each routine of another
// subsystem the player menu, the status bar and the developer menu start by its name.
#pragma once

#include <string_view>

namespace orvel {

// Runs the routine; the target of the player menus is the menu's own (its TargetId and
// ItemSlot). An unknown name is noted and does nothing.
void RunMenuAction(std::string_view routine);

} // namespace orvel
