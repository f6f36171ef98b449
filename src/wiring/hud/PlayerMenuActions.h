// The action routines the in-game menus start (wiring): each routine of another
// subsystem the player menu, the status bar and the developer menu start.
#pragma once

#include "hud/MenuAction.h"

namespace orvel {

// Runs the routine; the target of the player menus is the menu's own (its TargetId and
// ItemSlot).
void RunMenuAction(MenuAction routine);

} // namespace orvel
