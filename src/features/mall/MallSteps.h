// What the shell calls of the item mall at its steps (item mall): the world entry, the
// return to the server choice, the main window's mouse release, the state dump.
#pragma once

#include <string>

namespace orvel {

// Entering the world: the forge page's request is forgotten and its selection released.
void MallResetWindow();
// The return to the server choice: both discounts off.
void MallClearLists();
// A left release while the mall window is shown and under the pointer.
void MallMouseUp();
// A left release while the index item window is shown.
void MallIndexMouseUp();

} // namespace orvel
