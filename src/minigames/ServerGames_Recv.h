// The received messages of the games played against the server and of the quiz windows
// (minigames).
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterServerGameReceive(net::ReceiveRegistry &registry);

} // namespace orvel
