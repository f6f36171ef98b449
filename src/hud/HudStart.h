// The main interface's start-up registrations (main interface and chat): its window
// classes for the window loader and its routes of received messages.
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

// The window classes this subsystem builds, under their class names.
void RegisterHudWindowClasses();
// Kind 2 chat (sub-codes 1 to 7, 11, 17), the hot-key records 40/1, the item reply line
// 23/139, and the hooks on kind 13 (team mode) and 23/17 (the headset map's switch).
void RegisterHudReceiveRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
