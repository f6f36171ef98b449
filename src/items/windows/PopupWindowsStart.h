// The registrations of the information pop-ups and the garage windows (item windows).
#pragma once

namespace orvel {

// The window classes of the creation list: the two pop-ups and the two garage windows.
void RegisterPopupWindowClasses();

} // namespace orvel
