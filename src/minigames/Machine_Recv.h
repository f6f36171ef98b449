// The paid machines' messages (minigames): kind 71 by game number (a message for a game
// whose object does not exist is ignored), the wheel's 57/14, and the point balance of
// 35/4 stored into the running machine after the balance's own handler.
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterMachineReceive(net::ReceiveRegistry &registry);

} // namespace orvel
